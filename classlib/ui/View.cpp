/*
 * Paints a document's window inside a frame and adds scrolling to it. A view is listed with its
 * document while its window is being created, drops out of the frame's active view when that
 * window is destroyed, and is deleted after the window's last message; its destructor then leaves
 * the document. Painting runs from OnPaint through OnPrepareDC to OnDraw. CScrollView hooks into
 * that path by shifting the DC's origin by the scroll bar positions, which are its only record of
 * how far it has scrolled. It keeps its sizes in pixels, so SetScrollSizes must run before the
 * bars mean anything.
 */
#include "View.h"

#include "Controls.h"
#include "DC.h"
#include "Document.h"
#include "FrameWnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)
IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

// m_pDocument is null for a view that no document ever listed.
CView::~CView()
{
    if (m_pDocument)
        m_pDocument->RemoveView(this);  // may close the document
}

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, CCreateContext* pContext)
{
    // OnCreate runs inside CWnd::Create and reads the context from this member, so it has to be
    // set first. It is cleared afterwards because it is only wanted while the window is being
    // made.
    m_pCreateContext = pContext;
    BOOL ok = CWnd::Create(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
    // (On failure the object may be gone; touch nothing.)
    if (ok)
        m_pCreateContext = nullptr;
    return ok;
}

BOOL CView::PreCreateWindow(CREATESTRUCTA& cs)
{
    // A class the caller or an override already chose is kept; only a null one is filled in.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

int CView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base goes first: when it answers -1 the window is refused, and the document must not
    // list a view whose creation is failing.
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (m_pCreateContext && m_pCreateContext->m_pCurrentDoc)
        m_pCreateContext->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::PostNcDestroy()
{
    // Views are therefore made with new and never deleted by hand once their window exists. A
    // failed Create can end here too.
    delete this;
}

LRESULT CView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Handled ahead of the message map, so a derived class that maps WM_DESTROY without calling
    // its base still leaves the frame. At this point the parent chain that GetParentFrame climbs
    // is still intact.
    if (message == WM_DESTROY) {
        // The frame must not keep a view that is going.
        if (CFrameWnd* frame = GetParentFrame())
            if (frame->GetActiveView() == this)
                frame->SetActiveView(nullptr, FALSE);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    // OnPrepareDC comes before drawing so that OnDraw can work in logical coordinates, whatever
    // the scroll position.
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    // Goes through the virtual method, so a derived view's own first update runs.
    OnInitialUpdate();
    return 0;
}

void CView::OnInitialUpdate()
{
    // A null sender and hint mean that everything may have changed.
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPrepareDC(CDC*, void*)
{
}

void CView::OnActivateView(BOOL, CView*, CView*)
{
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, CmdHandlerInfo* pHandlerInfo)
{
    // The view's own handlers win over the document's for the same command. Without a document the
    // answer is FALSE and the command stays unhandled.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// --- scroll view --------------------------------------------------------------------

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = sizeTotal;
    // Device sizes through a screen DC in the view's mapping mode.
    CWindowDC dc(nullptr);
    dc.SetMapMode(nMapMode);
    CSize total = sizeTotal;
    dc.LPtoDP(&total);
    // Mapping modes whose y axis points up turn a positive height into a negative device value;
    // only the magnitude counts for a size.
    m_totalDev = CSize(total.cx < 0 ? -total.cx : total.cx, total.cy < 0 ? -total.cy : total.cy);
    CSize page = sizePage;
    dc.LPtoDP(&page);
    m_pageDev = CSize(page.cx < 0 ? -page.cx : page.cx, page.cy < 0 ? -page.cy : page.cy);
    CSize line = sizeLine;
    dc.LPtoDP(&line);
    m_lineDev = CSize(line.cx < 0 ? -line.cx : line.cx, line.cy < 0 ? -line.cy : line.cy);
    // The page must be settled before the line, which is derived from it. A total height of 1000
    // pixels with default sizes gives a page of 100 and a line of 10. A height of 50 gives a page
    // of 5 and a line of 0, which OnScroll treats as 1.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = m_pageDev.cx / 10;
    if (m_lineDev.cy == 0) m_lineDev.cy = m_pageDev.cy / 10;
    // Sizes may be set before the window exists; the first WM_SIZE then sets up the bars.
    if (m_hWnd)
        UpdateBars();
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(::GetScrollPos(m_hWnd, SB_HORZ), ::GetScrollPos(m_hWnd, SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint pt = GetDeviceScrollPosition();
    // In MM_TEXT one logical unit is one pixel, so the conversion is needed for the other modes
    // only.
    if (m_nMapMode != MM_TEXT) {
        CWindowDC dc(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.DPtoLP(&pt);
    }
    return pt;
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CPoint dev(pt);
    if (m_nMapMode != MM_TEXT) {
        CWindowDC dc(nullptr);
        dc.SetMapMode(m_nMapMode);
        dc.LPtoDP(&dev);
        // The scroll bar counts downwards from 0, while a y-up mapping mode names lower content
        // with negative logical y values and can yield a negative device y.
        if (dev.y < 0) dev.y = -dev.y;
    }
    ScrollTo(SB_HORZ, dev.x);
    ScrollTo(SB_VERT, dev.y);
}

void CScrollView::OnPrepareDC(CDC* pDC, void* pInfo)
{
    pDC->SetMapMode(m_nMapMode);
    CPoint pos = GetDeviceScrollPosition();
    // With the vertical bar at 120 the origin becomes -120, so content 120 pixels down lands on
    // the first row of the window.
    pDC->SetViewportOrg(-pos.x, -pos.y);
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars()
{
    // Showing or hiding a bar resizes the client area, which sends WM_SIZE and leads back here
    // through OnSize. The flag stops that recursion.
    if (m_bInsideUpdate || !m_hWnd)
        return;
    m_bInsideUpdate = TRUE;
    // Twice: a bar that appears narrows the other direction.
    for (int pass = 0; pass < 2; ++pass) {
        CRect client;
        GetClientRect(&client);
        const int bars[2] = {SB_HORZ, SB_VERT};
        const int total[2] = {m_totalDev.cx, m_totalDev.cy};
        const int view[2] = {client.Width(), client.Height()};
        for (int i = 0; i < 2; ++i) {
            SCROLLINFO si = {};
            si.cbSize = sizeof(si);
            si.fMask = SIF_RANGE | SIF_PAGE;
            si.nMin = 0;
            // The range is inclusive and the page is the visible part. For 1000 pixels of content
            // in a 300 pixel window it is 0 to 999 with a page of 300, so the last reachable
            // position is 700.
            si.nMax = total[i] > 0 ? total[i] - 1 : 0;
            si.nPage = total[i] > view[i] ? static_cast<UINT>(view[i]) : static_cast<UINT>(si.nMax + 1);
            if (total[i] <= view[i]) {
                // Content that fits must be back at its start before its bar disappears, or the
                // user could no longer reach the hidden part.
                ScrollTo(bars[i], 0);
                ::ShowScrollBar(m_hWnd, bars[i], FALSE);
            } else {
                ::ShowScrollBar(m_hWnd, bars[i], TRUE);
                ::SetScrollInfo(m_hWnd, bars[i], &si, TRUE);
                int maxPos = total[i] - view[i];
                if (::GetScrollPos(m_hWnd, bars[i]) > maxPos)
                    ScrollTo(bars[i], maxPos);
            }
        }
    }
    m_bInsideUpdate = FALSE;
}

void CScrollView::ScrollTo(int nBar, int nPos)
{
    int old = ::GetScrollPos(m_hWnd, nBar);
    if (nPos < 0)
        nPos = 0;
    if (old == nPos)
        return;
    ::SetScrollPos(m_hWnd, nBar, nPos, TRUE);
    // Windows limits the position to the bar's range, so the distance actually moved is read back.
    // Going from 100 to 140 scrolls the pixels by -40, that is upwards.
    int now = ::GetScrollPos(m_hWnd, nBar);
    if (nBar == SB_HORZ)
        ScrollWindow(old - now, 0);
    else
        ScrollWindow(0, old - now);
}

void CScrollView::OnScroll(int nBar, UINT nSBCode)
{
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_ALL;
    if (!::GetScrollInfo(m_hWnd, nBar, &si))
        return;
    // The SB_LINEUP and SB_PAGEUP family has the same values as the left and right codes, so one
    // switch serves both bars.
    int page = nBar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    int line = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int pos = si.nPos;
    switch (nSBCode) {
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = si.nMax; break;
    case SB_LINEUP: pos -= line > 0 ? line : 1; break;
    case SB_LINEDOWN: pos += line > 0 ? line : 1; break;
    case SB_PAGEUP: pos -= page > 0 ? page : 1; break;
    case SB_PAGEDOWN: pos += page > 0 ? page : 1; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: pos = si.nTrackPos; break;  // 32-bit, unlike the message's word
    default: return;
    }
    // A range end of 999 with a page of 300 gives 999 - 300 + 1 = 700. SB_BOTTOM asks for 999 and
    // is brought down to that here.
    int maxPos = si.nMax - static_cast<int>(si.nPage) + 1;
    if (pos > maxPos) pos = maxPos;
    if (pos < 0) pos = 0;
    ScrollTo(nBar, pos);
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    UpdateBars();
}

void CScrollView::OnVScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    // A null scroll bar means the window's own bar, which this view manages.
    if (pScrollBar && pScrollBar->m_hWnd) {
        Default();  // a scroll bar control of the view's own
        return;
    }
    OnScroll(SB_VERT, nSBCode);
}

void CScrollView::OnHScroll(UINT nSBCode, UINT, CScrollBar* pScrollBar)
{
    if (pScrollBar && pScrollBar->m_hWnd) {
        Default();
        return;
    }
    OnScroll(SB_HORZ, nSBCode);
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    CRect client;
    GetClientRect(&client);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // What the client area lacks is added to the frame's outer size, so borders and menu keep
    // their share. A total of 400 in a client width of 500 gives -100, and a frame 520 wide
    // becomes 420.
    int dx = m_totalDev.cx - client.Width();
    int dy = m_totalDev.cy - client.Height();
    if (bShrinkOnly) {
        // Drops growth and keeps shrinking, for each direction separately.
        if (dx > 0) dx = 0;
        if (dy > 0) dy = 0;
    }
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width() + dx, frameRect.Height() + dy,
                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
