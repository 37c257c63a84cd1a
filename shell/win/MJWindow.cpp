/*
 * Sets up the fixed frame window and routes its closing. The system menu's Close goes through
 * AskAndClose and the end of a Windows session through OnQueryEndSession; both put the navigator's
 * save question before DestroyWindow, and WM_DESTROY then leads to the shutdown sequence in
 * OnDestroy.
 */
#include "MJWindow.h"

#include "AppGlobals.h"
#include "CookbookApp.h"
#include "Messages.h"
#include "Navigator.h"
#include "SplashLink.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CMJWindow, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CMJWindow, CMDIFrameWnd)
    ON_REGISTERED_MESSAGE(g_msgCommdlgHelp, OnCommdlgHelp)
    ON_REGISTERED_MESSAGE(g_msgBringToTop, OnBringToTop)
    ON_WM_QUERYENDSESSION()
    ON_WM_SYSCOMMAND()
    ON_WM_DESTROY()
    ON_WM_PAINT()
END_MESSAGE_MAP()

BOOL CMJWindow::PreCreateWindow(CREATESTRUCTA& cs)
{
    // Centres the frame: on a 1920 x 1080 screen x is (1920 - 640) / 2 = 640 and y is 300.
    cs.x = (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    cs.y = (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    cs.cx = kWidth;
    cs.cy = kHeight;
    // A fixed size: no sizing border, no maximize box.
    cs.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    cs.lpszClass = AfxRegisterWndClass(0, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                       static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH)),
                                       ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_MAINFRAME)));
    return CMDIFrameWnd::PreCreateWindow(cs);
}

LRESULT CMJWindow::OnCommdlgHelp(WPARAM, LPARAM)
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(g_nHelpContext, HELP_CONTEXT);
    return 0;
}

LRESULT CMJWindow::OnBringToTop(WPARAM, LPARAM)
{
    KillSplashScreen();
    SetActiveWindow();
    return 0;
}

BOOL CMJWindow::OnQueryEndSession()
{
    if (g_pNavigator && g_pNavigator->QuerySaveCurrent() == IDCANCEL)
        return FALSE;
    DestroyWindow();
    return TRUE;
}

BOOL CMJWindow::AskAndClose()
{
    CString text = LoadStringById(IDS_CONFIRM_EXIT);
    CString caption = LoadStringById(IDS_PRODUCT_CAPTION);
    if (VxcMessageBox(m_hWnd, text, caption, MB_YESNO) == IDNO)
        return FALSE;
    if (g_pNavigator && g_pNavigator->QuerySaveCurrent() == IDCANCEL)
        return FALSE;
    DestroyWindow();
    return TRUE;
}

void CMJWindow::OnSysCommand(UINT nID, LPARAM lParam)
{
    // Windows uses the low four bits of the command itself, so they are masked off before
    // comparing: 0xF063 still counts as SC_CLOSE, 0xF060.
    if ((nID & 0xFFF0) == SC_CLOSE) {
        AskAndClose();
        return;
    }
    CMDIFrameWnd::OnSysCommand(nID, lParam);
}

void CMJWindow::OnDestroy()
{
    CMDIFrameWnd::OnDestroy();
    RunShutdownSequence();
}

// CPaintDC must be constructed even with nothing to draw: it validates the window, and without it
// WM_PAINT would keep coming.
void CMJWindow::OnPaint()
{
    // The tool bar and the form cover the client area.
    CPaintDC dc(this);
}
