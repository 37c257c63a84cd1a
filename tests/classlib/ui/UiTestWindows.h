#pragma once
// The windows, documents and application object the window-layer tests drive:
// each handler writes what it saw into the log, so a test can tell which object
// handled a message and with what.

#include <string>
#include <vector>

#include "ClassLibUi.h"

// What the handlers saw, in order ("view:62200", "measure:3" ...).
std::vector<std::string>& Log();
void ClearLog();
std::string LogText();  // the entries joined with blanks

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("UI Test") {}

    // Idle calls seen by OnIdle; with quitWhenIdleDone the loop ends with quitCode
    // once idle processing has nothing more to do.
    std::vector<LONG> m_idleCounts;
    bool m_quitWhenIdleDone = false;
    int m_quitCode = 0;

    BOOL OnIdle(LONG lCount) override;

    afx_msg void OnRouteApp();
    afx_msg void OnRouteAll();
    afx_msg void OnUpdateRouteApp(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};

CTestApp& TestApp();

class CTestMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTestMainFrame)
public:
    BOOL m_bSubMenuSeen = FALSE;  // the popup item's update saw m_pSubMenu

    afx_msg void OnRouteMain();
    afx_msg void OnRouteAll();
    afx_msg void OnTestCommand();
    afx_msg void OnUpdateEnabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateDisabled(CCmdUI* pCmdUI);
    afx_msg void OnUpdateChecked(CCmdUI* pCmdUI);
    afx_msg void OnUpdateText(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSubFirst(CCmdUI* pCmdUI);
    afx_msg void OnHelp();

    DECLARE_MESSAGE_MAP()
};

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CTestDoc() { ++s_nLive; }
    ~CTestDoc() override { --s_nLive; }
    static int s_nLive;  // documents that exist now

    afx_msg void OnRouteDoc();
    afx_msg void OnRouteAll();
    afx_msg BOOL OnRoutePassOn(UINT nID);

    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    afx_msg void OnRouteChild();
    afx_msg void OnRouteAll();

    DECLARE_MESSAGE_MAP()
};

// An owner-drawn list: item n is 12 + 4n pixels high.
class CTestListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
    std::vector<UINT> m_drawn;  // item ids drawn, in order
};

class CTestForm : public CFormView {
    DECLARE_DYNCREATE(CTestForm)
public:
    CTestForm();

    CString m_strName = "Soup";
    int m_nCount = 3;
    double m_dRatio = 0.5;
    short m_nSmall = 7;
    int m_nCheck = 1;
    int m_nRadio = 2;
    CString m_strCombo = "Pepper";
    int m_nInitialUpdates = 0;
    BOOL m_bButtonEnabled = TRUE;
    static int s_nFocusOnInit;  // a control the first update gives the focus, or 0
    CTestListBox m_list;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnRouteView();
    afx_msg void OnRouteAll();
    afx_msg BOOL OnRoutePassOn(UINT nID);
    afx_msg void OnRouteRange(UINT nID);
    afx_msg void OnTestAccel();
    afx_msg void OnUpdateButton(CCmdUI* pCmdUI);
    afx_msg void OnButton();
    afx_msg void OnNameChange();
    afx_msg void OnListSelChange();

    DECLARE_MESSAGE_MAP()
};

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(CWnd* pParent = nullptr);
    int m_nServings = 4;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};

// The main frame, a document template on the form and the dialog background, made
// fresh for each test and taken down after it.
class UiFixtureWindows {
public:
    UiFixtureWindows();
    ~UiFixtureWindows();
    UiFixtureWindows(const UiFixtureWindows&) = delete;
    UiFixtureWindows& operator=(const UiFixtureWindows&) = delete;

    CTestMainFrame* Frame() const { return m_pFrame; }
    CMultiDocTemplate* Template() const;
    // A new document with its child frame and form; null when that failed.
    CTestDoc* OpenDocument();
    static CTestForm* FormOf(CDocument* doc);

private:
    CTestMainFrame* m_pFrame = nullptr;  // deletes itself with its window
    HWND m_hFrame = nullptr;             // to tell whether it is still there
};

// Dispatches what is queued, without ending at a WM_QUIT of an earlier test.
void DrainMessages();
