/*
 * Runs a program from start-up to exit code. Constructing the CWinApp object records it as the one
 * the global functions use; AfxWinMain then fills in the entry parameters, runs InitApplication
 * and InitInstance, and hands over to Run. Run alternates between OnIdle while the queue is empty
 * and PumpMessage, which offers each message to the windows concerned before dispatching it. The
 * loop ends on WM_QUIT, and ExitInstance supplies the return value. The same object owns the
 * document templates and the brush for dialog backgrounds.
 */
#include "WinApp.h"

#include "Vbx.h"

#include <cstring>

#include "DC.h"
#include "DocTemplate.h"
#include "Document.h"
#include "Gdi.h"
#include "Menu.h"
#include "Wnd.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {
// The one application object (it registers itself when constructed).
CWinApp* g_pApp = nullptr;

// POSITION of a template list entry: its index plus one, so 0 is the end.
POSITION IndexToPos(size_t i) { return reinterpret_cast<POSITION>(i + 1); }
// The inverse of IndexToPos; a position must not be null here, since null stands for the end of
// the list.
size_t PosToIndex(POSITION p) { return reinterpret_cast<size_t>(p) - 1; }
// Idle update of a top-level window of the library other than the main window.
BOOL CALLBACK UpdateTopLevelWindow(HWND hWnd, LPARAM main)
{
    // Windows that have no permanent library object are passed over. The main window is left out
    // because OnIdle has already updated it.
    CWnd* p = CWnd::FromHandlePermanent(hWnd);
    if (p && hWnd != reinterpret_cast<HWND>(main) && ::IsWindowVisible(hWnd)) {
        p->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        p->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
    }
    // TRUE keeps the enumeration going to the next window.
    return TRUE;
}
}  // namespace

CWinApp::CWinApp(LPCSTR lpszAppName)
{
    // From here on AfxGetApp finds this object, so it must be constructed before AfxWinMain runs.
    g_pApp = this;
    m_hInstance = ::GetModuleHandleA(nullptr);
    if (lpszAppName) {
        m_strAppName = lpszAppName;
        // The public pointer refers to the text held by the string member, so whoever changes that
        // string must set the pointer again.
        m_pszAppName = m_strAppName;
    }
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // The help file beside the program, named after it.
    CString helpPath(path);
    // "C:\my.dir\TOOL" shows why both positions are compared: its last dot belongs to the folder
    // and must not be cut at. "C:\DIR\TOOL.EXE" becomes "C:\DIR\TOOL.HLP".
    int dot = helpPath.ReverseFind('.');
    int slash = helpPath.ReverseFind('\\');
    if (dot > slash)
        helpPath = helpPath.Left(dot);
    m_strHelpFilePath = helpPath + ".HLP";
    m_pszHelpFilePath = m_strHelpFilePath;
    CString exe(path);
    // Without a backslash slash is -1, so the whole path is taken as the file name.
    exe = exe.Mid(slash + 1);
    dot = exe.ReverseFind('.');
    // A dot in first place is kept, otherwise the name would come out empty.
    if (dot > 0)
        exe = exe.Left(dot);
    m_strExeName = exe;
    m_pszExeName = m_strExeName;
}

CWinApp::~CWinApp()
{
    // The templates go while g_pApp is still set, so code that runs during their destruction can
    // still find the application.
    m_templates.clear();
    if (m_hDlgBkBrush)
        ::DeleteObject(m_hDlgBkBrush);
    if (g_pApp == this)
        g_pApp = nullptr;
}

BOOL CWinApp::InitApplication()
{
    VxcInstallWindowHook();
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

BOOL CWinApp::EnableVBX()
{
    return AfxEnableVBX();
}

int CWinApp::ExitInstance()
{
    AfxTermVBX();
    // After a normal run m_msgCur is the WM_QUIT message, whose wParam is the code given to
    // PostQuitMessage. It is zero when start-up failed before any message was taken.
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::IsIdleMessage(MSG* pMsg)
{
    // Mouse moves that do not move, paints and the caret's timer do not end idleness.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // Windows can send a mouse move although the pointer has stayed put; counting it would
        // restart idle work again and again.
        if (pMsg->pt.x == m_ptLastMouseMove.x && pMsg->pt.y == m_ptLastMouseMove.y)
            return FALSE;
        m_ptLastMouseMove = pMsg->pt;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinApp::PumpMessage()
{
    // GetMessageA answers zero for WM_QUIT, and that message stays in m_msgCur for ExitInstance.
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    // A message consumed here is neither translated nor dispatched, yet it still counts as pumped.
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinApp::Run()
{
    // Idle work starts before the first message, so command states are right as soon as the
    // windows appear.
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        MSG peek;
        // With an empty queue this calls OnIdle(0), which asks for more, then OnIdle(1), which
        // answers FALSE. The loop then leaves for PumpMessage, which waits without using the
        // processor.
        while (bIdle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        // Drains the queue before idling again. One message that counts is enough to start the
        // idle calls over from 0.
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // Buttons and frames bring their command state up to date: the main
        // window's and those of the library's other top-level windows (modeless
        // dialogs).
        if (m_pMainWnd && m_pMainWnd->m_hWnd) {
            m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
        }
        ::EnumThreadWindows(::GetCurrentThreadId(), UpdateTopLevelWindow,
                            reinterpret_cast<LPARAM>(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr));
        // Asks for a second call, with count 1, to free the temporary objects.
        return TRUE;
    }
    if (lCount == 1) {
        // Pointers from the FromHandle functions can die here, so they must not be kept beyond the
        // handling of a message.
        CWnd::DeleteTempMap();
        CDC::DeleteTempMap();
        CMenu::DeleteTempMap();
        CGdiObject::DeleteTempMap();
    }
    return FALSE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    HWND main = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    bool mainAsked = false;
    // For popups GetParent gives the owner, so the climb from a control in an owned dialog can go
    // on to the main window.
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        CWnd* p = CWnd::FromHandlePermanent(h);
        if (p && p->PreTranslateMessage(pMsg))
            return TRUE;
        if (h == main) {
            mainAsked = true;
            break;
        }
    }
    // A message whose chain did not pass through the main window, or one without a window, is
    // still offered to it, but not twice.
    if (!mainAsked && m_pMainWnd && main && m_pMainWnd->PreTranslateMessage(pMsg))
        return TRUE;
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // The list takes ownership, so the caller must not delete the template.
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    return m_templates.empty() ? nullptr : IndexToPos(0);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // With two templates the positions run 1, 2, null: position 1 gives the first template and
    // leaves 2, and position 2 gives the second and leaves null.
    size_t i = PosToIndex(pos);
    CDocTemplate* t = i < m_templates.size() ? m_templates[i].get() : nullptr;
    pos = i + 1 < m_templates.size() ? IndexToPos(i + 1) : nullptr;
    return t;
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    // Only the template added first is asked; without templates the result is null.
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(lpszFileName);
}

BOOL CWinApp::SaveAllModified()
{
    // The first template that answers FALSE stops the round, and the later ones are not asked.
    for (auto& t : m_templates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (auto& t : m_templates)
        t->CloseAllDocuments(bEndSession);
}

void CWinApp::SetDialogBkColor(COLORREF clrCtlBk, COLORREF clrCtlText)
{
    if (m_hDlgBkBrush)
        ::DeleteObject(m_hDlgBkBrush);
    // The object owns this brush; it is replaced here and deleted in the destructor. A brush that
    // exists is also the sign, for the hook and GrayCtlColor, that a background was set.
    m_hDlgBkBrush = ::CreateSolidBrush(clrCtlBk);
    m_crDlgBkClr = clrCtlBk;
    m_crDlgTextClr = clrCtlText;
    // The background also reaches dialogs of others through the hook, so it must be in place even
    // if InitApplication was overridden.
    VxcInstallWindowHook();
}

HBRUSH CWinApp::GrayCtlColor(HDC hDC, HWND hWndCtl, UINT nCtlColor) const
{
    // Null tells the callers to fall back on the normal handling of the message.
    if (!m_hDlgBkBrush || !hDC)
        return nullptr;
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
    case CTLCOLOR_MSGBOX:
        ::SetBkColor(hDC, m_crDlgBkClr);
        ::SetTextColor(hDC, m_crDlgTextClr);
        return m_hDlgBkBrush;
    case CTLCOLOR_STATIC:
    case CTLCOLOR_BTN: {
        // Win32 sends the static colour also for read-only and disabled edits,
        // which keep their own look.
        char cls[16] = {};
        // Without a control the class name stays empty and the colours are applied.
        if (hWndCtl)
            ::GetClassNameA(hWndCtl, cls, sizeof(cls));
        if (lstrcmpiA(cls, "Edit") == 0)
            return nullptr;
        ::SetBkMode(hDC, TRANSPARENT);
        ::SetBkColor(hDC, m_crDlgBkClr);
        ::SetTextColor(hDC, m_crDlgTextClr);
        return m_hDlgBkBrush;
    }
    default:
        // List boxes, edits and scroll bars end up here and keep their own colours.
        return nullptr;
    }
}

HCURSOR CWinApp::LoadCursor(LPCSTR lpszResourceName) const { return ::LoadCursorA(AfxGetResourceHandle(), lpszResourceName); }
HCURSOR CWinApp::LoadCursor(UINT nIDResource) const { return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)); }
HCURSOR CWinApp::LoadStandardCursor(LPCSTR lpszCursorName) const { return ::LoadCursorA(nullptr, lpszCursorName); }
HICON CWinApp::LoadIcon(LPCSTR lpszResourceName) const { return ::LoadIconA(AfxGetResourceHandle(), lpszResourceName); }
HICON CWinApp::LoadIcon(UINT nIDResource) const { return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)); }
HICON CWinApp::LoadStandardIcon(LPCSTR lpszIconName) const { return ::LoadIconA(nullptr, lpszIconName); }

void CWinApp::SetHelpFilePath(LPCSTR lpszPath)
{
    // A null path is stored as an empty text. The pointer is set after the string, whose buffer
    // may have moved.
    m_strHelpFilePath = lpszPath ? lpszPath : "";
    m_pszHelpFilePath = m_strHelpFilePath;
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
    ::WinHelpA(owner, m_pszHelpFilePath, nCmd, dwData);
}

void CWinApp::OnHelpIndex()
{
    // Goes through the virtual WinHelp, so an override sees the help commands as well.
    WinHelp(0, HELP_INDEX);
}

void CWinApp::OnHelpUsing()
{
    WinHelp(0, HELP_HELPONHELP);
}

// --- globals -------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
    return g_pApp;
}

CWnd* AfxGetMainWnd()
{
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    // Usable even before the application object exists or knows its instance.
    return g_pApp && g_pApp->m_hInstance ? g_pApp->m_hInstance : ::GetModuleHandleA(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return VxcResourceInstance();
}

const char* AfxGetAppName()
{
    if (!g_pApp)
        return "";
    if (!g_pApp->m_pszAppName) {
        // Static, so the returned pointer stays valid after the call.
        static CString title;
        if (!title.LoadString(AFX_IDS_APP_TITLE))
            title = g_pApp->m_pszExeName ? g_pApp->m_pszExeName : "";
        return title;
    }
    return g_pApp->m_pszAppName;
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT)
{
    HWND owner = VxcMainWindow();
    if (CWnd* main = AfxGetMainWnd())
        owner = main->m_hWnd;
    // A box asked for while a dialog is up belongs to that dialog.
    if (owner) {
        // Gives the owner itself when it has no popup. A disabled popup is not used, since it
        // could not take the input back after the box closes.
        HWND popup = ::GetLastActivePopup(owner);
        if (popup && ::IsWindowEnabled(popup))
            owner = popup;
    }
    return VxcMessageBox(owner, lpszText ? lpszText : "", AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    // No application object was constructed, so there is nothing to run.
    if (!app)
        return -1;
    // These are set before the two start-up calls, which may read them.
    app->m_hInstance = hInstance;
    app->m_hPrevInstance = hPrevInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;
    if (!app->InitApplication() || !app->InitInstance()) {
        // A main window left by a failed start-up is destroyed, which runs its teardown.
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
            app->m_pMainWnd->DestroyWindow();
        // The loop is never entered, but ExitInstance still frees the VBX control files.
        return app->ExitInstance();
    }
    return app->Run();
}
