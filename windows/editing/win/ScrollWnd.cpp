/*
 * Scrolls a table of child controls by whole text lines and keeps their rectangles, the scroll
 * range and the scroll position in step. The derived class gives the size through SetPaneSize and
 * fills m_fields; LayOutNewFields then measures the line height and makes the controls, while
 * Relayout moves existing ones. Both end in SetScrollRangeFromContent. Scroll requests from code
 * are turned into a line number and sent through OnVScroll, so the bar and the program share one
 * path, which ends in OnScrolled.
 */
#include "ScrollWnd.h"

IMPLEMENT_DYNAMIC(CScrollWnd, CWnd)

BEGIN_MESSAGE_MAP(CScrollWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

CScrollWnd::CScrollWnd() = default;

CScrollWnd::~CScrollWnd() = default;

void CScrollWnd::SetPaneSize(int width, int height)
{
    m_nPaneHeight = static_cast<int16_t>(height);
    // The scroll bar's width is taken off here, so the size must be set before the fields are laid
    // out against m_nContentWidth.
    m_nContentWidth = static_cast<int16_t>(width - ::GetSystemMetrics(SM_CXVSCROLL));
}

int CScrollWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The base creation comes first because the controls need this window's handle as their
    // parent.
    CreateFields();
    return 0;
}

std::vector<PaneRow> CScrollWnd::Rows() const
{
    std::vector<PaneRow> rows;
    rows.reserve(m_fields.size());
    for (const Field& f : m_fields)
        rows.push_back(PaneRow{f.nLines, f.nColumn, f.nColumns, f.bIsList});
    return rows;
}

void CScrollWnd::SetScrollRangeFromContent(int lastBottom)
{
    // The bottom is measured from the window's top, so the lines scrolled off above are added
    // back: with 16-pixel lines, a bottom of 320 at position 5 gives 20 + 5 = 25 lines.
    m_nContentHeight = static_cast<int16_t>(lastBottom / m_nLineHeight + m_nScrollPos);
    m_nScrollMax = PaneScrollMaximum(m_nContentHeight, m_nPaneHeight, m_nLineHeight);
    SetScrollRange(SB_VERT, 0, m_nScrollMax, FALSE);
}

void CScrollWnd::LayOutNewFields()
{
    {
        // The line is the height of the window's own (default) font.
        CClientDC dc(this);
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(dc.GetSafeHdc(), &metrics);
        // A failed measurement leaves the default of 16; the height is a divisor elsewhere and
        // must not become 0.
        if (metrics.tmHeight > 0)
            m_nLineHeight = static_cast<int16_t>(metrics.tmHeight);
    }
    std::vector<PaneRect> rects;
    const int bottom = LayOutPane(Rows(), m_nContentWidth, m_nLineHeight, 0, true, rects);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const PaneRect& r = rects[i];
        const RECT rect{r.left, r.top, r.right, r.bottom};
        m_fields[i].pWnd = MakeField(m_fields[i], rect);
        m_fields[i].nTop = static_cast<int16_t>(r.top);
    }
    SetScrollRangeFromContent(bottom);
}

void CScrollWnd::Relayout()
{
    std::vector<PaneRect> rects;
    const int scrolled = m_nScrollPos * m_nLineHeight;
    const int bottom = LayOutPane(Rows(), m_nContentWidth, m_nLineHeight, -scrolled, false, rects);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const PaneRect& r = rects[i];
        if (m_fields[i].pWnd && m_fields[i].pWnd->GetSafeHwnd())
            m_fields[i].pWnd->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
        // Turned back into content pixels: at position 3 with 16-pixel lines, a window top of -16
        // is stored as 48 - 16 = 32.
        m_fields[i].nTop = static_cast<int16_t>(scrolled + r.top);
    }
    SetScrollRangeFromContent(bottom);
}

int CScrollWnd::FindField(HWND hWnd) const
{
    // A control whose window is gone also has a null handle and would match a null argument.
    if (!hWnd)
        return -1;
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].pWnd && m_fields[i].pWnd->GetSafeHwnd() == hWnd)
            return static_cast<int>(i);
    return -1;
}

void CScrollWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int step = PaneScrollStep(static_cast<int>(nSBCode), static_cast<int>(nPos), m_nScrollPos, m_nScrollMax,
                                    m_nPaneHeight, m_nLineHeight);
    if (step == 0)
        return;
    m_nScrollPos = static_cast<int16_t>(m_nScrollPos + step);
    // A positive step moves the picture up. With no rectangle given, ScrollWindow shifts the child
    // controls too, so no Relayout is needed.
    ScrollWindow(0, -step * m_nLineHeight);
    SetScrollPos(SB_VERT, m_nScrollPos, TRUE);
    UpdateWindow();
    OnScrolled();
}

void CScrollWnd::ScrollToLine(int line)
{
    OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(line < 0 ? 0 : line), nullptr);
}

void CScrollWnd::ScrollByPixels(int pixels)
{
    ScrollToLine(pixels / m_nLineHeight + m_nScrollPos);
}

void CScrollWnd::ScrollPointIntoView(int y)
{
    int thumb = 0;
    if (PaneVisibleThumb(y, m_nScrollPos, m_nPaneHeight, m_nLineHeight, thumb))
        ScrollToLine(thumb);
}

void CScrollWnd::OnPaint()
{
    {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        CBrush brush;
        brush.CreateSolidBrush(m_crBackground);
        dc.SetBkColor(m_crBackground);
        dc.SetTextColor(m_crText);
        dc.SetBkMode(TRANSPARENT);
        dc.FillRect(&client, &brush);
    }
    // The range is set without a redraw because setting the position redraws the bar.
    SetScrollRange(SB_VERT, 0, m_nScrollMax, FALSE);
    SetScrollPos(SB_VERT, m_nScrollPos, TRUE);
}
