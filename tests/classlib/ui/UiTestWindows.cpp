/*
 * Drives real frames, documents, views and dialogs and records which object handled what in one
 * shared list of text entries. Command and notification handlers append "who:id", and the
 * overridden callbacks append entries of their own, so the order of entries shows the order of
 * calls. A fixture builds the main frame on a single application object, opens documents through a
 * single template, and tears the frame down again. The application, the template and the log
 * outlive each fixture, so the log is emptied once the frame stands and leftover messages are
 * drained at the end.
 */
#include "UiTestWindows.h"

#include <gtest/gtest.h>

#include "UiTestResources.h"

std::vector<std::string>& Log()
{
    // Built on the first call, so it is ready whoever logs first, and kept until the program ends.
    // Callers get a reference to the one list.
    static std::vector<std::string> log;
    return log;
}

void ClearLog()
{
    Log().clear();
}

std::string LogText()
{
    std::string s;
    // The blank goes before every entry but the first: "view:48206" and "doc:48206" give
    // "view:48206 doc:48206". An empty log gives an empty string.
    for (const std::string& e : Log())
        s += (s.empty() ? "" : " ") + e;
    return s;
}

namespace {
void Note(const char* who, UINT id)
{
    Log().push_back(std::string(who) + ":" + std::to_string(id));
}
}  // namespace

// --- application ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_ROUTE_APP, OnRouteApp)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_UPDATE_COMMAND_UI(ID_ROUTE_APP, OnUpdateRouteApp)
END_MESSAGE_MAP()

CTestApp& TestApp()
{
    static CTestApp app;
    return app;
}

BOOL CTestApp::OnIdle(LONG lCount)
{
    // Recorded before the base class runs, so the list also holds the call that ends the loop.
    m_idleCounts.push_back(lCount);
    BOOL more = CWinApp::OnIdle(lCount);
    if (!more && m_quitWhenIdleDone) {
        // Cleared before the quit is posted, so one request ends one loop and later idle calls
        // post nothing until a test sets it again.
        m_quitWhenIdleDone = false;
        ::PostQuitMessage(m_quitCode);
    }
    return more;
}

void CTestApp::OnRouteApp() { Note("app", ID_ROUTE_APP); }
void CTestApp::OnRouteAll() { Note("app", ID_ROUTE_ALL); }
void CTestApp::OnUpdateRouteApp(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// --- main frame ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_ROUTE_MAIN, OnRouteMain)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND(ID_TEST_ENABLED, OnTestCommand)
    ON_COMMAND(ID_TEST_DISABLED, OnTestCommand)
    ON_COMMAND(ID_TEST_CMDONLY, OnTestCommand)
    ON_COMMAND(ID_TEST_CHECKED, OnTestCommand)
    ON_COMMAND(ID_TEST_TEXT, OnTestCommand)
    ON_COMMAND(ID_TEST_SUBFIRST, OnTestCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_ENABLED, OnUpdateEnabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_TEXT, OnUpdateText)
    ON_UPDATE_COMMAND_UI(ID_TEST_SUBFIRST, OnUpdateSubFirst)
    ON_COMMAND(ID_HELP, OnHelp)
END_MESSAGE_MAP()

void CTestMainFrame::OnRouteMain() { Note("main", ID_ROUTE_MAIN); }
void CTestMainFrame::OnRouteAll() { Note("main", ID_ROUTE_ALL); }
// One handler serves several commands, so the id is read from the message itself. The low word is
// the id and the high word is 1 for an accelerator: 0x1BBE4 is cut to 0xBBE4, which is 48100.
void CTestMainFrame::OnTestCommand() { Note("main", GetCurrentMessage()->wParam & 0xFFFF); }
void CTestMainFrame::OnUpdateEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
void CTestMainFrame::OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
void CTestMainFrame::OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
void CTestMainFrame::OnUpdateText(CCmdUI* pCmdUI) { pCmdUI->SetText("New text"); }

void CTestMainFrame::OnHelp() { Note("help", ID_HELP); }

void CTestMainFrame::OnUpdateSubFirst(CCmdUI* pCmdUI)
{
    // Asked once for the "Sub" popup item (greyed) and once for the item itself.
    if (pCmdUI->m_pSubMenu) {
        m_bSubMenuSeen = TRUE;
        pCmdUI->Enable(FALSE);
    } else {
        pCmdUI->Enable(TRUE);
    }
}

// --- document ------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

int CTestDoc::s_nLive = 0;

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_ROUTE_DOC, OnRouteDoc)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND_EX(ID_ROUTE_PASSON, OnRoutePassOn)
END_MESSAGE_MAP()

void CTestDoc::OnRouteDoc() { Note("doc", ID_ROUTE_DOC); }
void CTestDoc::OnRouteAll() { Note("doc", ID_ROUTE_ALL); }

BOOL CTestDoc::OnRoutePassOn(UINT nID)
{
    Note("doc", nID);
    return TRUE;  // the document takes what the view passed on
}

// --- child frame -----------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_ROUTE_CHILD, OnRouteChild)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
END_MESSAGE_MAP()

BOOL CTestChildFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Like the program's form frames: a plain child at the top left, no caption.
    cs.style = WS_CHILD | WS_VISIBLE;
    cs.x = 0;
    cs.y = 0;
    cs.cx = 520;
    cs.cy = 340;
    // The stock brush belongs to the system and needs no deletion.
    cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                       static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)));
    // Called last, so the base class works on the values set above.
    return CMDIChildWnd::PreCreateWindow(cs);
}

void CTestChildFrame::OnRouteChild() { Note("child", ID_ROUTE_CHILD); }
void CTestChildFrame::OnRouteAll() { Note("child", ID_ROUTE_ALL); }

// --- owner-drawn list ------------------------------------------------------------------------

void CTestListBox::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    // Windows sends item -1 when the list is empty and just the focus is to be shown; there is no
    // text to fetch and nothing to record.
    if (lpDIS->itemID == static_cast<UINT>(-1))
        return;
    m_drawn.push_back(lpDIS->itemID);
    // A wrapper around the caller's device context, which is not this method's to release.
    CDC* dc = CDC::FromHandle(lpDIS->hDC);
    CBrush brush(lpDIS->itemState & ODS_SELECTED ? RGB(0, 0, 160) : RGB(255, 255, 160));
    dc->FillRect(&lpDIS->rcItem, &brush);
    CString text;
    GetText(static_cast<int>(lpDIS->itemID), text);
    // Keeps the text from painting its own background over the fill, which shows the selection.
    dc->SetBkMode(TRANSPARENT);
    CRect r(lpDIS->rcItem);
    dc->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER);
}

void CTestListBox::MeasureItem(LPMEASUREITEMSTRUCT lpMIS)
{
    // Item 0 is 12 high and item 3 is 24, so a test can tell from the heights that each item was
    // measured by itself.
    lpMIS->itemHeight = 12 + 4 * lpMIS->itemID;
    Log().push_back("measure:" + std::to_string(lpMIS->itemID));
}

void CTestListBox::DeleteItem(LPDELETEITEMSTRUCT lpDIS)
{
    Log().push_back("delete:" + std::to_string(lpDIS->itemID));
}

// --- form ------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CTestForm, CFormView)

BEGIN_MESSAGE_MAP(CTestForm, CFormView)
    ON_COMMAND(ID_ROUTE_VIEW, OnRouteView)
    ON_COMMAND(ID_ROUTE_ALL, OnRouteAll)
    ON_COMMAND_EX(ID_ROUTE_PASSON, OnRoutePassOn)
    ON_COMMAND_RANGE(ID_ROUTE_RANGE1, ID_ROUTE_RANGE3, OnRouteRange)
    ON_COMMAND(ID_TEST_ACCEL, OnTestAccel)
    ON_UPDATE_COMMAND_UI(IDC_FORM_BUTTON, OnUpdateButton)
    ON_BN_CLICKED(IDC_FORM_BUTTON, OnButton)
    ON_EN_CHANGE(IDC_FORM_NAME, OnNameChange)
    ON_LBN_SELCHANGE(IDC_FORM_LIST, OnListSelChange)
END_MESSAGE_MAP()

int CTestForm::s_nFocusOnInit = 0;

CTestForm::CTestForm() : CFormView(IDD_TESTFORM)
{
}

void CTestForm::OnInitialUpdate()
{
    ++m_nInitialUpdates;
    // Attaches m_list to the control the dialog template made; until then the list's overrides get
    // no messages.
    m_list.SubclassDlgItem(IDC_FORM_LIST, this);
    CComboBox* combo = static_cast<CComboBox*>(GetDlgItem(IDC_FORM_COMBO));
    // The strings go in before the base class's initial update, so that "Pepper" can be selected
    // when the members are shown in the controls.
    combo->AddString("Salt");
    combo->AddString("Pepper");
    CFormView::OnInitialUpdate();
    // Done last, so the base class's update can't move the focus afterwards. The member is static
    // because the form is created by the template, and a test has to choose the control
    // beforehand.
    if (s_nFocusOnInit)
        GetDlgItem(s_nFocusOnInit)->SetFocus();
}

void CTestForm::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    Log().push_back("update:" + std::to_string(lHint));
    CFormView::OnUpdate(pSender, lHint, pHint);
}

// Runs both ways: members to controls, and back when saving. Each check directly follows the
// transfer of its own control, since a failed check returns the focus to the control last
// transferred. A failure while saving leaves by exception, so a bad count keeps the later members
// unchanged while the name is already stored.
void CTestForm::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FORM_NAME, m_strName);
    DDV_MaxChars(pDX, m_strName, 8);
    DDX_Text(pDX, IDC_FORM_COUNT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 1, 999);
    DDX_Text(pDX, IDC_FORM_RATIO, m_dRatio);
    DDV_MinMaxDouble(pDX, m_dRatio, 0.0, 10.0);
    DDX_Text(pDX, IDC_FORM_SMALL, m_nSmall);
    DDX_Check(pDX, IDC_FORM_CHECK, m_nCheck);
    // Names the first button of the group; the member is a zero-based index, so 2 means
    // IDC_FORM_RADIO3.
    DDX_Radio(pDX, IDC_FORM_RADIO1, m_nRadio);
    DDX_CBString(pDX, IDC_FORM_COMBO, m_strCombo);
}

void CTestForm::OnRouteView() { Note("view", ID_ROUTE_VIEW); }
// All five route targets map ID_ROUTE_ALL, so the log names the one that was reached first.
void CTestForm::OnRouteAll() { Note("view", ID_ROUTE_ALL); }

BOOL CTestForm::OnRoutePassOn(UINT nID)
{
    Note("view", nID);
    return FALSE;  // not taken: the route goes on to the document
}

// Called for both ends and the id between them, 48210 to 48212.
void CTestForm::OnRouteRange(UINT nID) { Note("range", nID); }
void CTestForm::OnTestAccel() { Note("view", ID_TEST_ACCEL); }
void CTestForm::OnUpdateButton(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bButtonEnabled); }
void CTestForm::OnButton() { Note("button", IDC_FORM_BUTTON); }
void CTestForm::OnNameChange() { Note("change", IDC_FORM_NAME); }
// Logs the selected index rather than the control id. With no selection, -1 becomes the largest
// UINT.
void CTestForm::OnListSelChange() { Note("selchange", static_cast<UINT>(m_list.GetCurSel())); }

// --- dialog --------------------------------------------------------------------------------

CTestDialog::CTestDialog(CWnd* pParent) : CDialog(IDD_TESTDIALOG, pParent)
{
}

BOOL CTestDialog::OnInitDialog()
{
    // Logged before the base class runs, so it precedes whatever that call causes.
    Log().push_back("initdialog");
    return CDialog::OnInitDialog();
}

void CTestDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DLG_SERVINGS, m_nServings);
    DDV_MinMaxInt(pDX, m_nServings, 1, 999);
}

// --- fixture -------------------------------------------------------------------------------

void DrainMessages()
{
    MSG msg;
    // Runs until the queue is empty, which includes messages posted by the handlers it dispatches
    // to.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT)
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

CMultiDocTemplate* UiFixtureWindows::Template() const
{
    // Made and registered once, on the first call; later fixtures get the same template, so the
    // application's list holds it a single time.
    static CMultiDocTemplate* tmpl = [] {
        auto* t = new CMultiDocTemplate(IDR_TESTDOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame),
                                        RUNTIME_CLASS(CTestForm));
        TestApp().AddDocTemplate(t);  // the application owns it from here
        return t;
    }();
    return tmpl;
}

UiFixtureWindows::UiFixtureWindows()
{
    CTestApp& app = TestApp();
    app.SetDialogBkColor(RGB(192, 192, 192), RGB(0, 0, 0));
    m_pFrame = new CTestMainFrame;
    if (!m_pFrame->LoadFrame(IDR_TESTFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        // m_hFrame is still null here, so the destructor won't touch the frame.
        m_pFrame = nullptr;  // it deleted itself with its window
        ADD_FAILURE() << "the main frame could not be made, error " << ::GetLastError();
        return;
    }
    app.m_pMainWnd = m_pFrame;
    m_hFrame = m_pFrame->m_hWnd;
    // Hidden: showing and hiding a top-level window costs a second each under
    // Wine without a window manager; the picture test shows it.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOZORDER | SWP_NOACTIVATE);
    // Drops whatever was logged while the frame was made, so a test starts with an empty log.
    ClearLog();
}

UiFixtureWindows::~UiFixtureWindows()
{
    // A test may have closed the frame already, and then m_pFrame dangles. The handle lookup
    // compares the pointer without following it, and the frame is destroyed only if it is still
    // the one attached.
    if (m_hFrame && CWnd::FromHandlePermanent(m_hFrame) == m_pFrame)
        m_pFrame->DestroyWindow();
    DrainMessages();  // includes the WM_QUIT the main window's end posted
    TestApp().OnIdle(1);
}

CTestDoc* UiFixtureWindows::OpenDocument()
{
    // A null path asks for a new, empty document; the cast passes a null result on.
    return dynamic_cast<CTestDoc*>(Template()->OpenDocumentFile(nullptr));
}

CTestForm* UiFixtureWindows::FormOf(CDocument* doc)
{
    if (!doc)
        return nullptr;
    // Looks at the first view alone; a document without views gives null.
    POSITION pos = doc->GetFirstViewPosition();
    return pos ? dynamic_cast<CTestForm*>(doc->GetNextView(pos)) : nullptr;
}
