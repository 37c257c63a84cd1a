/*
 * Runs a frame window from creation to deletion and passes focus, commands and titles through its
 * active view. LoadFrame and Create park the creation context in a member, because WM_CREATE
 * arrives while CreateEx is still running; OnCreate then hands it to OnCreateClient, which makes
 * the view, and RecalcLayout stretches the view over the client area. InitialUpdateFrame later
 * picks the active view, sends the first updates and shows the frame. m_pViewActive is the state
 * these steps share. A frame must be allocated with new, since PostNcDestroy deletes it.
 */
#include "FrameWnd.h"

#include "Document.h"
#include "Menu.h"
#include "View.h"
#include "WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_INITMENUPOPUP()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    // This runs inside CreateEx, so LoadFrame has to load m_hIcon before that call. The brush is a
    // system colour index plus one, the form Windows expects in a window class.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), m_hIcon);
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    HINSTANCE res = AfxGetResourceHandle();
    CString title;
    title.LoadString(nIDResource);
    // A string "Editor\nText" gives the title "Editor"; without a newline the whole string is
    // used.
    int nl = title.Find('\n');
    m_strTitle = nl >= 0 ? title.Left(nl) : title;
    m_hIcon = ::LoadIconA(res, MAKEINTRESOURCEA(nIDResource));
    // Frames with a parent are document frames: their menu is the main frame's.
    HMENU menu = pParentWnd ? nullptr : ::LoadMenuA(res, MAKEINTRESOURCEA(nIDResource));
    // The local copy of the handle serves the failure path below, where the members may already be
    // gone.
    m_hMenuDefault = menu;
    m_pCreateContext = pContext;
    CRect rect(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);
    if (!CreateEx(0, nullptr, m_strTitle, dwDefaultStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext)) {
        // The window could not be made; the object may have deleted itself.
        if (menu && !::IsMenu(menu))
            menu = nullptr;
        if (menu)
            ::DestroyMenu(menu);
        return FALSE;
    }
    m_pCreateContext = nullptr;
    m_hAccelTable = ::LoadAcceleratorsA(res, MAKEINTRESOURCEA(nIDResource));
    // With a context the first update is left to InitialUpdateFrame, which sends the same message;
    // sending it here as well would update the views twice.
    if (!pContext)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU menu = lpszMenuName ? ::LoadMenuA(AfxGetResourceHandle(), lpszMenuName) : nullptr;
    m_hMenuDefault = menu;
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    m_pCreateContext = pContext;
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    // A default left edge stands for the whole rectangle: position and size are all left to
    // Windows.
    if (rect.left == CW_USEDEFAULT)
        x = y = cx = cy = CW_USEDEFAULT;
    if (!CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, menu, pContext)) {
        // A window that got as far as owning the menu destroys it on its way out, so the handle is
        // tested before it is destroyed here.
        if (menu && ::IsMenu(menu))
            ::DestroyMenu(menu);
        return FALSE;
    }
    m_pCreateContext = nullptr;
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(LPCSTR lpszResourceName)
{
    // A frame keeps its first table: after a LoadFrame that found one, this call changes nothing
    // and returns FALSE.
    if (m_hAccelTable)
        return FALSE;
    m_hAccelTable = ::LoadAcceleratorsA(AfxGetResourceHandle(), lpszResourceName);
    return m_hAccelTable != nullptr;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The first top-level frame owns the program's message boxes.
    if (!(GetStyle() & WS_CHILD) && !VxcMainWindow())
        VxcSetMainWindow(m_hWnd);
    // The view has to exist before RecalcLayout, which looks it up by its control id. Returning -1
    // makes the window creation fail.
    if (!OnCreateClient(lpCreateStruct, m_pCreateContext))
        return -1;
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    // A frame without a view class is valid and simply has no pane.
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    CWnd* view = dynamic_cast<CWnd*>(made);
    // Reached for an object that is no window as well as for a null one; deleting null does
    // nothing.
    if (!view) {
        delete made;
        return nullptr;
    }
    // The empty rectangle is enough here, because OnCreate lays the pane out once the view exists.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext)) {
        // A view whose window existed has deleted itself on its last message.
        if (VxcLastNcDestroyed() != view)
            delete view;
        return nullptr;
    }
    // The pane may be some other kind of window; only a real view is reported back through the
    // context.
    if (CView* v = dynamic_cast<CView*>(view))
        pContext->m_pLastView = v;
    return view;
}

void CFrameWnd::OnDestroy()
{
    // WM_DESTROY reaches the frame before its children are destroyed, so from here on no focus,
    // command or title request goes to a view that is about to disappear.
    m_pViewActive = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::PostNcDestroy()
{
    // Frames are made with new (by templates or the program) and go with their window.
    delete this;
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    // Closing the main frame puts every document at stake, so the application asks about them all;
    // another frame asks only its own document. A refusal leaves the window open.
    if (app && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
    } else if (CDocument* doc = GetActiveDocument()) {
        if (!doc->CanCloseFrame(this))
            return;
    }
    // This ends in PostNcDestroy and delete this, so no member may be touched after it.
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized frame has no useful client area; the pane keeps its last size.
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::RecalcLayout(BOOL)
{
    // The pane fills the client area.
    HWND pane = ::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST);
    if (pane) {
        CRect r;
        ::GetClientRect(m_hWnd, &r);
        ::MoveWindow(pane, 0, 0, r.Width(), r.Height(), TRUE);
    }
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive && m_pViewActive->m_hWnd)
        ::SetFocus(m_pViewActive->m_hWnd);
    else
        CWnd::OnSetFocus(pOldWnd);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    // The member changes before the notifications, so a handler that asks the frame already gets
    // the new view. Setting the same view again skips the deactivation but still sends the
    // activation, which InitialUpdateFrame relies on.
    CView* old = m_pViewActive;
    m_pViewActive = pViewNew;
    if (old && old != pViewNew && bNotify)
        old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew && bNotify) {
        pViewNew->OnActivateView(TRUE, pViewNew, old);
        // The view takes the focus unless it (or one of its controls) has it.
        HWND focus = ::GetFocus();
        bool inView = focus && (focus == pViewNew->m_hWnd || ::IsChild(pViewNew->m_hWnd, focus));
        // SetFocus would activate this frame's top-level window, so the focus is moved only when
        // that window is active already.
        if (pViewNew->m_hWnd && !inView && ::GetActiveWindow() == ::GetAncestor(m_hWnd, GA_ROOT))
            ::SetFocus(pViewNew->m_hWnd);
    }
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive ? m_pViewActive->GetDocument() : nullptr;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    // By default a visible frame is shown without being activated, and a hidden one is shown and
    // activated.
    if (nCmdShow == -1)
        nCmdShow = ::IsWindowVisible(m_hWnd) ? SW_SHOWNA : SW_SHOW;
    ShowWindow(nCmdShow);
    if (!(GetStyle() & WS_CHILD))
        ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    // The view is set silently first, so commands and titles can reach it during the first update;
    // its activation is announced only after the frame is shown.
    CView* view = m_pViewActive;
    if (!view) {
        CWnd* pane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        view = dynamic_cast<CView*>(pane);
        if (view)
            SetActiveView(view, FALSE);
    }
    if (bMakeVisible) {
        // Every view of the frame gets its first update before the frame shows.
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE);
        ActivateFrame();
        if (view && m_hWnd)
            SetActiveView(view, TRUE);
    }
    if (m_hWnd)
        OnUpdateFrameTitle(pDoc != nullptr);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    // With m_strTitle "Editor" and a document "a.txt" the caption becomes "Editor - a.txt"; with
    // an empty m_strTitle it is just "a.txt".
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && doc && !doc->GetTitle().IsEmpty()) {
        if (title.IsEmpty())
            title = doc->GetTitle();
        else
            title = title + " - " + doc->GetTitle();
    }
    // This also runs at idle time, so the caption is written only when it differs, which spares
    // needless repainting.
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    OnUpdateFrameTitle(TRUE);
    return 0;
}

// The first receiver that returns TRUE ends the search, so a view's handler hides one for the same
// command in the frame or the application.
BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    // The active view first (it asks its document), then the frame itself.
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // The application last; a document's frame leaves that to the main frame,
    // whose route follows its own.
    if (!(GetStyle() & WS_CHILD)) {
        CWinApp* app = AfxGetApp();
        if (app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    return FALSE;
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // On a match Windows sends the command itself, and the nonzero result keeps the key from being
    // dispatched as well. A form view calls this for each frame above it.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable)
        return ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
    return FALSE;
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (bSysMenu || !pPopupMenu)
        return;
    UpdateMenuItems(pPopupMenu);
}

void CFrameWnd::UpdateMenuItems(CMenu* pPopupMenu)
{
    CCmdUI state;
    state.m_pMenu = pPopupMenu;
    UINT count = pPopupMenu->GetMenuItemCount();
    state.m_nIndexMax = count;
    for (state.m_nIndex = 0; state.m_nIndex < count; ++state.m_nIndex) {
        state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;  // separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            // A popup item: its state follows the route of its first item's command.
            HMENU sub = ::GetSubMenu(pPopupMenu->m_hMenu, static_cast<int>(state.m_nIndex));
            if (!sub)
                continue;
            // An empty popup or one that starts with another popup gives -1, and one that starts
            // with a separator gives 0; neither has a command to follow.
            state.m_nID = ::GetMenuItemID(sub, 0);
            if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1))
                continue;
            state.m_pSubMenu = CMenu::FromHandle(sub);
            state.DoUpdate(this, FALSE);
            // The same state object serves the next item, which would otherwise still be taken for
            // a popup.
            state.m_pSubMenu = nullptr;
        } else if (state.m_nID < AFX_IDM_FIRST_MDICHILD) {
            // Window-list entries and system commands belong to Windows.
            state.DoUpdate(this, m_bAutoMenuEnable && state.m_nID < 0xF000);
        }
        // A handler may have removed items.
        UINT now = pPopupMenu->GetMenuItemCount();
        if (now < count) {
            // Stepping back keeps the loop from skipping items: if the handler at index 2 of 5
            // removes one, the index drops to 1, the loop raises it to 2 again, and the count is
            // 4.
            state.m_nIndex -= (count - now);
            count = now;
            state.m_nIndexMax = now;
        }
    }
}
