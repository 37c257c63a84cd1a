#pragma once
// The application object: start-up and the message loop with idle processing,
// the document templates, the dialog background, help, and the class library's
// message boxes. One object of a class derived from CWinApp exists per program.

#include <memory>
#include <vector>

#include <windows.h>

#include "CString.h"
#include "CmdTarget.h"
#include "Collections.h"

class CDocTemplate;
class CDocument;
class CWnd;

// The string of the application's title (the main frame's title by default).
#define AFX_IDS_APP_TITLE 57344

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hPrevInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    // Texts the application may point elsewhere; by default they point at copies
    // the object keeps (SetHelpFilePath replaces the help path and keeps it).
    const char* m_pszAppName = nullptr;
    const char* m_pszExeName = nullptr;
    const char* m_pszHelpFilePath = nullptr;
    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur = {};

    // The dialog background of SetDialogBkColor (null until set).
    HBRUSH m_hDlgBkBrush = nullptr;
    COLORREF m_crDlgBkClr = RGB(192, 192, 192);
    COLORREF m_crDlgTextClr = RGB(0, 0, 0);

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // The message loop: idle processing while the queue is empty, until WM_QUIT.
    virtual int Run();
    // lCount counts the calls since the last message: 0 updates the command state
    // of the windows' buttons, 1 frees the temporary window and drawing objects.
    // Answer TRUE to be called again before the next message.
    virtual BOOL OnIdle(LONG lCount);
    // Offers a message to the windows it is for, from the window up to the main
    // window, before it is translated and dispatched.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Takes one message from the queue (waiting for it) and dispatches it; FALSE on WM_QUIT.
    BOOL PumpMessage();
    virtual BOOL IsIdleMessage(MSG* pMsg);

    // Templates belong to the application from here on.
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);

    // Every dialog (and message box) of the program gets this background and text colour.
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    // The brush for a dialog's WM_CTLCOLOR* message of the given type, after setting
    // the DC's colours; null when the control keeps its own colours.
    HBRUSH GrayCtlColor(HDC hDC, HWND hWndCtl, UINT nCtlColor) const;

    HCURSOR LoadCursor(LPCSTR lpszResourceName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadStandardCursor(LPCSTR lpszCursorName) const;
    HICON LoadIcon(LPCSTR lpszResourceName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadStandardIcon(LPCSTR lpszIconName) const;

    // The class library's VBX support (Vbx.h): dialogs made from here on get
    // their VBX controls; ExitInstance frees the control files.
    BOOL EnableVBX();

    void SetHelpFilePath(LPCSTR lpszPath);
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Help commands a program can name in its map.
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpUsing();

protected:
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    CString m_strAppName;
    CString m_strExeName;
    CString m_strHelpFilePath;
    POINT m_ptLastMouseMove = {-1, -1};
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The application's title: m_pszAppName, else the string AFX_IDS_APP_TITLE, else
// the program's file name.
const char* AfxGetAppName();

// The class library's message boxes: owned by the main window (or its active
// popup), captioned with the application's title, through the program's seam.
int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// The program's entry: runs the application object's start-up and loop.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

