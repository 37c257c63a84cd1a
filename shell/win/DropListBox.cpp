/*
 * Runs a mouse drag out of a list box and turns the drop into a command. A left press calls
 * StartDrag, which needs dragging enabled and a permission that agrees; mouse moves then update
 * the cursor through DragProtocol::Move, and the release calls End for the command. DragProtocol
 * holds no drag state itself: m_bDragging in the list decides whether moves and the release belong
 * to a drag.
 */
#include "DropListBox.h"

#include "Navigator.h"
#include "ToolbarButton.h"
#include "resource.h"

namespace {

constexpr UINT_PTR kDragTimer = 1;

void SetDragCursor(UINT id)
{
    ::SetCursor(::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
}

}  // namespace

void DragProtocol::Begin(CWnd* source)
{
    source->SetCapture();
    SetDragCursor(IDC_DRAG_CURSOR);
}

UINT DragProtocol::QueryMessage()
{
    // Windows gives every caller that registers the same string the same number, so targets
    // recognise the message.
    if (!g_msgDropQuery)
        g_msgDropQuery = ::RegisterWindowMessageA("WM_DROPQUERY");
    return g_msgDropQuery;
}

LRESULT DragProtocol::Ask(POINT screenPoint)
{
    HWND target = ::WindowFromPoint(screenPoint);
    if (!target)
        return 0;
    // SendMessage waits for the answer; a window that passes the unknown message to DefWindowProc
    // answers 0, meaning no drop.
    return ::SendMessageA(target, QueryMessage(), 0, 0);
}

void DragProtocol::Move(CWnd* source, POINT screenPoint)
{
    RECT own;
    source->GetWindowRect(&own);
    // Over the source itself the drag cursor stays without a query.
    if (::PtInRect(&own, screenPoint)) {
        SetDragCursor(IDC_DRAG_CURSOR);
        return;
    }
    if (!::WindowFromPoint(screenPoint))
        return;
    SetDragCursor(Ask(screenPoint) > 0 ? IDC_DRAG_CURSOR : IDC_NO_DROP_CURSOR);
}

UINT DragProtocol::End(POINT screenPoint)
{
    ::ClipCursor(nullptr);
    ::ReleaseCapture();
    ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
    LRESULT answer = Ask(screenPoint);
    // Only the low word is the command, and a negative answer counts as a refusal.
    return answer > 0 ? LOWORD(answer) : 0;
}

BEGIN_MESSAGE_MAP(CDropListBox, CListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CDropListBox::CDropListBox()
{
    if (g_pNavigator)
        m_nFormKind = g_pNavigator->GetFormKind();
}

BOOL CDropListBox::StartDrag()
{
    if (!m_bDragEnabled || !m_pPermission || !m_pPermission->CanDrag())
        return FALSE;
    m_bDragging = TRUE;
    DragProtocol::Begin(this);
    return TRUE;
}

void CDropListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bDragEnabled && !m_pPermission)
        return;  // a display-only list: no selection, no focus
    if (m_bDragEnabled)
        StartDrag();
    CListBox::OnLButtonDown(nFlags, point);
}

void CDropListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bDragEnabled && m_bDragging) {
        // Cleared first, because releasing the capture and running the command can bring further
        // messages to this list, which must no longer see a drag.
        m_bDragging = FALSE;
        CPoint screen = point;
        ClientToScreen(&screen);
        UINT command = DragProtocol::End(screen);
        if (command && GetParent())
            GetParent()->SendMessage(WM_COMMAND, command, 0);
    }
    CListBox::OnLButtonUp(nFlags, point);
}

void CDropListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CListBox::OnMouseMove(nFlags, point);
        return;
    }
    CPoint screen = point;
    ClientToScreen(&screen);
    DragProtocol::Move(this, screen);
}

void CDropListBox::OnRButtonDown(UINT nFlags, CPoint point)
{
    // A right click while the left button is down is ignored, so it cannot disturb a drag.
    if (nFlags & MK_LBUTTON)
        return;
    if (CWnd* parent = GetParent()) {
        CPoint p = point;
        ClientToScreen(&p);
        parent->ScreenToClient(&p);
        // The message carries coordinates in its receiver's client area, hence the way through
        // screen coordinates. Being posted, it reaches the parent only after this handler is done.
        parent->PostMessage(WM_RBUTTONDOWN, nFlags, MAKELPARAM(p.x, p.y));
    }
    CListBox::OnRButtonDown(nFlags, point);
}

void CDropListBox::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kDragTimer) {
        CListBox::OnTimer(nIDEvent);
        return;
    }
    // A window timer repeats until killed, so this keeps one timer from starting drag after drag.
    KillTimer(kDragTimer);
    StartDrag();
}
