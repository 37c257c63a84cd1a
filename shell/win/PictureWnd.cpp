/*
 * Paints the named picture, loading it when the name differs from the last one tried, and passes
 * right clicks to the parent window.
 */
#include "PictureWnd.h"

BEGIN_MESSAGE_MAP(CPictureWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CPictureWnd::CPictureWnd(CWnd* pParent, const RECT& rect)
{
    // Created without WS_VISIBLE, so the window stays hidden until it is shown.
    Create(nullptr, nullptr, WS_CHILD, rect, pParent, 0);
}

CPictureWnd::~CPictureWnd()
{
    m_picture.Release();
    if (m_hWnd)
        DestroyWindow();
}

void CPictureWnd::OnPaint()
{
    // Made before the name is tested: it validates the window, and without that WM_PAINT would
    // keep coming.
    CPaintDC dc(this);
    if (m_strName.IsEmpty())
        return;
    CWaitCursor wait;
    // Compared as they stand: a name loads once however often it is painted.
    if (m_strName != m_strLoadedName) {
        m_picture.Load(m_strName);
        // Noted even when loading failed, so a missing picture is not looked for again at each
        // paint.
        m_strLoadedName = m_strName;
    }
    CRect client;
    GetClientRect(&client);
    m_picture.Paint(this, &dc, client);
}

void CPictureWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    // The parent expects the point in its own client coordinates, so it goes there by way of the
    // screen's.
    ClientToScreen(&point);
    parent->ScreenToClient(&point);
    parent->PostMessage(WM_RBUTTONDOWN, nFlags, MAKELPARAM(point.x, point.y));
}
