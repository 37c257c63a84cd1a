/*
 * Turns a dialog template into a scrolling child view and keeps the keyboard focus on its
 * controls. Create copies the template, forces child styles on the copy, makes the window from it
 * and takes its template size for scrolling. OnFormInitialUpdate runs the first data exchange and
 * then notes the focused control in m_hWndFocus. SaveFocusControl renews that handle when the view
 * is deactivated, and OnSetFocus uses it when the focus comes back.
 */
#include "FormView.h"

#include "Vbx.h"

#include "Dialog.h"
#include "FrameWnd.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CFormView, CScrollView)

BEGIN_MESSAGE_MAP(CFormView, CScrollView)
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_INITIALUPDATE, OnFormInitialUpdate)
END_MESSAGE_MAP()

CFormView::CFormView(UINT nIDTemplate) : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_nIDHelp(nIDTemplate)
{
}

// Only the pointer is kept, so the name must stay valid until Create has used it. m_nIDHelp stays
// 0 here.
CFormView::CFormView(LPCSTR lpszTemplateName) : m_lpszTemplateName(lpszTemplateName)
{
}

BOOL CFormView::PreCreateWindow(CREATESTRUCTA& cs)
{
    return TRUE;  // the template says what the window is
}

BOOL CFormView::Create(LPCSTR, LPCSTR, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                       CCreateContext* pContext)
{
    std::vector<BYTE> tmpl = VxcCopyDialogTemplate(m_lpszTemplateName);
    if (tmpl.empty() || !pParentWnd)
        return FALSE;  // no window was made: the caller deletes the object
    DWORD& style = VxcDialogTemplateStyle(tmpl);
    // WS_VISIBLE goes too, so the form stays hidden until it has its final place and size.
    style &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_BORDER | WS_VISIBLE | WS_DISABLED |
               DS_MODALFRAME | DS_SYSMODAL | DS_ABSALIGN | DS_CENTER | DS_CENTERMOUSE);
    style |= WS_CHILD | WS_CLIPSIBLINGS;
    if (!VxcPrepareVbxTemplate(tmpl))
        return FALSE;

    m_pCreateContext = pContext;
    HookNextCreation();
    HWND h = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()),
                                          pParentWnd->m_hWnd, VxcDlgProc, 0);
    VxcCancelWindowHook();
    if (!h)
        return FALSE;  // a window that was made has taken the object with it
    m_pCreateContext = nullptr;
    VxcApplyVbxInitData(h, m_lpszTemplateName);

    // The dialog call takes no control id, and the frame's RecalcLayout finds its pane by this
    // one.
    SetDlgCtrlID(static_cast<int>(nID));
    CRect design;
    // Measure before the move below: a 400 by 300 form placed in an empty rect still scrolls over
    // 400 by 300.
    GetWindowRect(&design);
    SetScrollSizes(MM_TEXT, design.Size());
    ::SetWindowPos(m_hWnd, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    if (dwStyle & WS_VISIBLE)
        ShowWindow(SW_SHOWNORMAL);
    return TRUE;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CScrollView::OnInitialUpdate();
}

void CFormView::OnDraw(CDC*)
{
    // The controls draw themselves.
}

void CFormView::SaveFocusControl()
{
    // Focus outside the form, or on the view window itself, leaves the remembered control as it
    // was.
    HWND focus = ::GetFocus();
    if (focus && ::IsChild(m_hWnd, focus))
        m_hWndFocus = focus;
}

void CFormView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    if (!bActivate)
        SaveFocusControl();
    CScrollView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

void CFormView::OnSetFocus(CWnd*)
{
    // The focus goes on to a control: the one left last, else the first tab stop.
    if (m_hWndFocus && ::IsWindow(m_hWndFocus) && ::IsChild(m_hWnd, m_hWndFocus)) {
        ::SetFocus(m_hWndFocus);
        return;
    }
    HWND first = ::GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (first)
        ::SetFocus(first);
}

BOOL CFormView::PreTranslateMessage(MSG* pMsg)
{
    // The dialog keys would swallow the frames' accelerators: the frames go first.
    for (CFrameWnd* frame = GetParentFrame(); frame; frame = frame->GetParentFrame())
        if (frame->PreTranslateMessage(pMsg))
            return TRUE;
    // TRUE means the key has already been handled and must not be dispatched again.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hWnd)
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

LRESULT CFormView::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_hWnd)
        UpdateDialogControls(this, FALSE);
    return 0;
}

LRESULT CFormView::OnFormInitialUpdate(WPARAM, LPARAM)
{
    OnInitialUpdate();
    if (m_hWnd)
        SaveFocusControl();
    return 0;
}
