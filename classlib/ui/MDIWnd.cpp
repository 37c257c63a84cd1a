/*
 * Runs a multiple-document main frame and its document frames on top of the Windows MDI client.
 * Creating the main frame's client area stores the client's handle in m_hWndMDIClient, which must
 * exist before a document frame can be created. Most later work is a message sent to that client,
 * which keeps track of the active child. Commands and accelerators start at the main frame and try
 * the active child first, while unhandled messages end in the MDI default procedures instead of
 * the ordinary one.
 */
#include "MDIWnd.h"

#include "Document.h"
#include "Menu.h"
#include "View.h"
#include "WinApp.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
END_MESSAGE_MAP()

// --- main frame ----------------------------------------------------------------------

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // A class name already chosen by a derived frame is kept. The background is a system colour
    // index plus one, the form in which Windows takes a colour in place of a brush handle.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1), m_hIcon);
    return TRUE;
}

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    // The window list goes into the second-to-last popup of the menu.
    CMenu* windowMenu = nullptr;
    HMENU menu = ::GetMenu(m_hWnd);
    if (menu) {
        int n = ::GetMenuItemCount(menu);
        // Submenu positions count from zero, so with five top-level items the window list goes to
        // index 3. With fewer than two items windowMenu stays null and the client is made without
        // a list.
        if (n >= 2)
            windowMenu = CMenu::FromHandle(::GetSubMenu(menu, n - 2));
    }
    return CreateClient(lpcs, windowMenu);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu* pWindowMenu)
{
    CLIENTCREATESTRUCT ccs = {};
    ccs.hWindowMenu = pWindowMenu ? pWindowMenu->m_hMenu : nullptr;
    // Windows numbers the document windows upwards from this id and uses the numbers as command
    // ids in the window list, so other commands must stay out of that range.
    ccs.idFirstChild = AFX_IDM_FIRST_MDICHILD;
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    // All child styles: document frames may go without caption and border.
    m_hWndMDIClient = ::CreateWindowExA(0, "MDICLIENT", nullptr,
                                        WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE | MDIS_ALLCHILDSTYLES, 0, 0,
                                        client.Width(), client.Height(), m_hWnd,
                                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                        AfxGetInstanceHandle(), &ccs);
    return m_hWndMDIClient != nullptr;
}

void CMDIFrameWnd::RecalcLayout(BOOL)
{
    // The handle is null until CreateClient has run, so a layout asked for earlier does nothing.
    if (m_hWndMDIClient) {
        CRect client;
        ::GetClientRect(m_hWnd, &client);
        ::MoveWindow(m_hWndMDIClient, 0, 0, client.Width(), client.Height(), TRUE);
    }
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // DefFrameProc needs the client handle to carry out MDI work such as activating the child
    // picked from the window list. A handler that swallows those commands would stop the list from
    // working.
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    // A null pointer or an object without a window is ignored.
    if (pWndActivate && pWndActivate->m_hWnd)
        ::SendMessageA(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(pWndActivate->m_hWnd), 0);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    // Preset because without a client no message is sent to fill it in, yet the caller's flag is
    // still written.
    BOOL maximized = FALSE;
    HWND h = m_hWndMDIClient
                 ? reinterpret_cast<HWND>(::SendMessageA(m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                                         reinterpret_cast<LPARAM>(&maximized)))
                 : nullptr;
    if (pbMaximized)
        *pbMaximized = maximized;
    // Looks only among permanent objects, so no temporary wrapper is made for the handle. A window
    // wrapped by some other class yields null through the cast, so callers must be ready for null
    // even when a child is active.
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(h));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    // With no document open the main frame stands in for itself, so the result is not null.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child ? child->GetActiveDocument() : CFrameWnd::GetActiveDocument();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    // A child that handles the command ends the search; otherwise the base class tries the main
    // frame's own targets. The base call is qualified, so it does not come back here.
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Only keyboard messages can be accelerators, so the rest leave early, before the active child
    // is looked up.
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The MDI system keys, such as Ctrl+F4 to close a child and Ctrl+F6 to go to the next, come
    // before both accelerator tables, so a table entry for the same key is not reached.
    if (m_hWndMDIClient && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    // The active document frame's accelerators, then the main frame's, all
    // delivered to the main frame so the whole command route sees them.
    CMDIChildWnd* child = MDIGetActive();
    if (child && child->m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, child->m_hAccelTable, pMsg))
        return TRUE;
    // Reached when the child's table had no match, so a key in both tables gives the child's
    // command. FALSE lets the key go on to normal dispatch.
    return m_hAccelTable && ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
}

// --- document frames -------------------------------------------------------------------

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    HINSTANCE res = AfxGetResourceHandle();
    CString title;
    title.LoadString(nIDResource);
    int nl = title.Find('\n');
    // Only the part before the first newline is the title: "Sheet\nReport" gives "Sheet". Without
    // a newline Find returns a negative value and the whole string is used.
    m_strTitle = nl >= 0 ? title.Left(nl) : title;
    m_hIcon = ::LoadIconA(res, MAKEINTRESOURCEA(nIDResource));
    // A null parent or one of another class becomes null here, and Create then falls back to the
    // application's main window.
    CMDIFrameWnd* frame = dynamic_cast<CMDIFrameWnd*>(pParentWnd);
    if (!Create(nullptr, m_strTitle, dwDefaultStyle | WS_CHILD, CRect(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0), frame,
                pContext))
        return FALSE;
    m_hAccelTable = ::LoadAcceleratorsA(res, MAKEINTRESOURCEA(nIDResource));
    return TRUE;
}

BOOL CMDIChildWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                          CMDIFrameWnd* pParentWnd, CCreateContext* pContext)
{
    if (!pParentWnd)
        pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient)
        return FALSE;
    CREATESTRUCTA cs = {};
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle | WS_CHILD;
    // CW_USEDEFAULT in left stands for the whole rectangle. It is the lowest int, so working out
    // right - left from it would overflow.
    if (rect.left == CW_USEDEFAULT) {
        cs.x = cs.y = cs.cx = cs.cy = CW_USEDEFAULT;
    } else {
        cs.x = rect.left;
        cs.y = rect.top;
        cs.cx = rect.right - rect.left;
        cs.cy = rect.bottom - rect.top;
    }
    cs.hwndParent = pParentWnd->m_hWndMDIClient;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = pContext;
    // PreCreateWindow may change cs, so the MDI structure is filled only afterwards. Just the
    // fields copied below reach the new window; a change to the extended style, for example, does
    // not.
    if (!PreCreateWindow(cs)) {
        // No window exists, so no WM_NCDESTROY will arrive to trigger this call. An override may
        // delete the object here, so no member is touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    MDICREATESTRUCTA mcs = {};
    mcs.szClass = cs.lpszClass;
    mcs.szTitle = cs.lpszName;
    mcs.hOwner = cs.hInstance;
    mcs.x = cs.x;
    mcs.y = cs.y;
    mcs.cx = cs.cx;
    mcs.cy = cs.cy;
    // The child is created hidden and not maximized; the wish to be visible is remembered and
    // carried out once creation has succeeded.
    mcs.style = cs.style & ~(WS_MAXIMIZE | WS_VISIBLE);
    mcs.lParam = reinterpret_cast<LPARAM>(pContext);
    BOOL visible = (cs.style & WS_VISIBLE) != 0;
    // Creation messages arrive while SendMessage is still running, so the context and the hook
    // must both be in place before it. The hook is cancelled straight after, even on failure, so
    // that it cannot catch an unrelated window.
    m_pCreateContext = pContext;
    HookNextCreation();
    HWND h = reinterpret_cast<HWND>(
        ::SendMessageA(pParentWnd->m_hWndMDIClient, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    VxcCancelWindowHook();
    if (!h)
        return FALSE;
    m_pCreateContext = nullptr;
    // SW_SHOWNA shows the window without activating it; activation is left to ActivateFrame.
    if (visible)
        ::ShowWindow(h, SW_SHOWNA);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    // The direct parent is the MDI client, so the main frame is two steps up.
    HWND client = ::GetParent(m_hWnd);
    return client ? dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(client))) : nullptr;
}

void CMDIChildWnd::MDIDestroy()
{
    HWND client = ::GetParent(m_hWnd);
    ::SendMessageA(client, WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    HWND client = ::GetParent(m_hWnd);
    ::SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    // The MDI client must take its children down itself (window list, activation).
    MDIDestroy();
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    // -1 means no preference. A frame that is already visible keeps its present state, and
    // nCmdShow has no effect on it.
    if (nCmdShow == -1)
        nCmdShow = SW_SHOW;
    if (!::IsWindowVisible(m_hWnd))
        ShowWindow(nCmdShow);
    MDIActivate();
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG*)
{
    return FALSE;  // the main frame translates this frame's accelerators
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The MDI child procedure takes care of things the ordinary one does not know, such as
    // maximizing inside the client and moving between children by keyboard.
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    // A document frame shows its document's title; the main frame adds it to its own.
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc && (GetStyle() & FWS_ADDTOTITLE)) {
        CString current;
        GetWindowText(current);
        // The text is set only if it differs, which spares a caption repaint on repeated updates.
        if (current != doc->GetTitle())
            SetWindowText(doc->GetTitle());
    }
    // Done even when the child's own title was left alone, and after it, so the main frame sees
    // the current text.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        frame->OnUpdateFrameTitle(TRUE);
}
