/*
 * Paints stored paragraphs through an output context, which also holds the scroll position, and
 * turns mouse input into messages for the parent. SetOutput hands over the device; without one
 * nothing is drawn and clicks are ignored. m_bRecalc ties painting to scrolling: a new device or a
 * general repaint sets it, and the next paint then measures every paragraph and sets the scroll
 * range that later scrolling works with. A drag runs from press through moves to release, asking
 * the window under the pointer whether it takes the drop.
 */
#include "TextWindow.h"

#include <cstring>

#include "DialogUtil.h"
#include "GdiSurface.h"
#include "PageOutput.h"
#include "TextScroll.h"
#include "ToolbarButton.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CTextWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

namespace {
constexpr int kLine = COutputContext::kLinePixels;

HCURSOR Cursor(UINT id)
{
    return ::LoadCursorA(VxcResourceInstance(), MAKEINTRESOURCEA(id));
}

// The window's own font stands in for the display font during a paint, and the
// settings are put back however the paint ends.
class DisplayFontSwap {
public:
    // Stays inactive without settings or while the window's font has no positive height; the
    // display font is then used as it stands. Without m_active the destructor would write zeroed
    // members over the settings.
    DisplayFontSwap(SystemSettings* s, const LogFont16& own) : m_s(s)
    {
        if (!s || own.lfHeight <= 0)
            return;
        m_active = true;
        m_fixed = s->nFixedFont;
        m_font = s->font;
        s->nFixedFont = 0;
        s->font = own;
    }
    ~DisplayFontSwap()
    {
        if (!m_active)
            return;
        m_s->nFixedFont = m_fixed;
        m_s->font = m_font;
    }
    DisplayFontSwap(const DisplayFontSwap&) = delete;
    DisplayFontSwap& operator=(const DisplayFontSwap&) = delete;

private:
    SystemSettings* m_s;
    bool m_active = false;
    int16_t m_fixed = 0;
    LogFont16 m_font{};
};
}  // namespace

CTextWindow::CTextWindow(const RECT& rect, CWnd* pParent)
{
    Make(rect, pParent);
}

CTextWindow::CTextWindow(CWnd* pParent, const RECT& rect, BOOL bDrag) : m_bDragEnabled(bDrag ? 1 : 0)
{
    Make(rect, pParent);
}

void CTextWindow::Make(const RECT& rect, CWnd* pParent)
{
    m_nClientHeight = rect.bottom - rect.top;
    Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP, rect, pParent, 0);
}

CTextWindow::~CTextWindow()
{
    // Destroyed here, while the object is still a CTextWindow, so that OnDestroy of this class
    // runs; from the base destructor it would no longer be reached.
    if (m_hWnd)
        DestroyWindow();
}

void CTextWindow::SetColors(COLORREF background, COLORREF text, COLORREF hiBackground, COLORREF hiText)
{
    m_colours[0] = background;
    m_colours[1] = text;
    m_colours[2] = hiBackground;
    m_colours[3] = hiText;
}

void CTextWindow::SetFont(int height, UINT faceId)
{
    m_logFont.lfHeight = static_cast<int16_t>(height);
    CString face = LoadStringById(faceId);
    std::strncpy(m_logFont.lfFaceName, face, sizeof m_logFont.lfFaceName - 1);
    m_logFont.lfFaceName[sizeof m_logFont.lfFaceName - 1] = '\0';
}

const char* CTextWindow::GetSelectedItem() const
{
    return m_pOutput ? m_pOutput->Context().GetSelectedText() : nullptr;
}

void CTextWindow::SetOutput(CPageOutput* pOutput)
{
    // Resetting the pointer to the device it already owns would delete that device and leave the
    // pointer dangling.
    if (m_pOutput.get() == pOutput)
        return;
    m_pOutput.reset(pOutput);
    // A new device: its paragraphs are measured again at the next paint.
    m_bRecalc = 1;
}

int CTextWindow::GetFirstLine() const
{
    return m_pOutput ? m_pOutput->Context().GetFirstLine() : 0;
}

int CTextWindow::GetLastLine() const
{
    return m_pOutput ? m_pOutput->Context().GetLastLine() : 0;
}

void CTextWindow::OnPaint()
{
    if (g_bRepaintAll) {
        // Must come before CPaintDC, which takes over the update region and clips to it.
        Invalidate(TRUE);
        g_bRepaintAll = false;
        m_bRecalc = 1;  // the new font changes every height: the range is measured again
    }
    // Made even without a device, because it validates the update region; otherwise WM_PAINT would
    // keep coming.
    CPaintDC paint(this);
    if (!m_pOutput)
        return;
    BeginWait();
    HDC dc = paint.m_hDC;
    ::SetBkColor(dc, m_colours[0]);
    ::SetTextColor(dc, m_colours[1]);
    ::SetBkMode(dc, TRANSPARENT);
    COutputContext& ctx = m_pOutput->Context();
    {
        DisplayFontSwap swap(ctx.ResolveSettings(), m_logFont);
        RECT client;
        GetClientRect(&client);
        HBRUSH brush = ::CreateSolidBrush(::GetBkColor(dc));
        ::FillRect(dc, &client, brush);
        ::DeleteObject(brush);

        GdiSurface surface(dc);
        ctx.SetMode(OutputMode::Screen);
        ctx.SetDC(&surface);
        ctx.SetColors(m_colours[0], m_colours[1], m_colours[2], m_colours[3]);
        ctx.SetClientSize(client.right, client.bottom);
        const int first = ctx.GetFirstLine();
        ctx.BeginOutput(nullptr, m_hWnd, first);
        const int stopAt = first * kLine + m_nClientHeight;
        int sum = 0;
        for (StoredParagraph& p : ctx.Stored()) {
            // Paragraphs wholly above the window are passed over by their stored height. A
            // measuring paint may not do this, since nCount is what it has to find out.
            if (!m_bRecalc && ctx.Y() + p.nCount < 0) {
                ctx.Skip(p.nCount);
                sum += p.nCount;
                continue;
            }
            const int height = ctx.OutputText(p.text.c_str(), p.format, m_hWnd);
            p.nCount = static_cast<int16_t>(height);
            sum += height;
            if (!m_bRecalc && sum > stopAt)
                break;
        }
        ctx.EndOutput(true);
        // The surface is local to this block, so the context must let go of it here.
        ctx.SetDC(nullptr);
        if (m_bRecalc) {
            m_bRecalc = 0;
            // Only a measuring paint has added up every paragraph, so only then does the sum give
            // a scroll range. Shorter text can leave the first line beyond the new end; it is
            // pulled back.
            const int last = TextScrollRange(sum, m_nClientHeight);
            ctx.SetLastLine(last);
            if (ctx.GetFirstLine() > last)
                ctx.SetFirstLine(last);
            ::SetScrollRange(m_hWnd, SB_VERT, 0, last, FALSE);
            ::SetScrollPos(m_hWnd, SB_VERT, ctx.GetFirstLine(), TRUE);
        }
    }
    EndWait();
}

void CTextWindow::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (m_pOutput) {
        COutputContext& ctx = m_pOutput->Context();
        const int step = TextScrollStep(static_cast<int>(nSBCode), static_cast<int>(nPos), ctx.GetFirstLine(),
                                        ctx.GetLastLine(), m_nClientHeight);
        if (step != 0) {
            // A step of 3 moves the contents up by 3 * kLine pixels; UpdateWindow then paints the
            // uncovered strip at once.
            ctx.SetFirstLine(ctx.GetFirstLine() + step);
            ::ScrollWindow(m_hWnd, 0, -step * kLine, nullptr, nullptr);
            ::SetScrollPos(m_hWnd, SB_VERT, ctx.GetFirstLine(), TRUE);
            UpdateWindow();
        }
    }
    Default();
}

void CTextWindow::OnDestroy()
{
    CWnd::OnDestroy();
    if (m_pOutput) {
        m_pOutput->Context().FreeStoredParagraphs();
        m_pOutput.reset();
    }
}

// m_pOutput must be set; both callers check it. The surface of a paint is gone by now, so one is
// made on a client DC.
bool CTextWindow::HitTest(CPoint point)
{
    CClientDC dc(this);
    GdiSurface surface(dc.m_hDC);
    return m_pOutput->Context().HitTest(point.x, point.y, &surface);
}

void CTextWindow::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pOutput)
        return;
    if (m_bDragEnabled) {
        m_bDragging = 1;
        // The capture brings in the moves and the release outside the window as well.
        SetCapture();
        ::SetCursor(Cursor(IDC_DRAG_CURSOR));
    }
    if (HitTest(point))
        GetParent()->PostMessage(WM_COMMAND, m_nClickCommand, 0);
}

void CTextWindow::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!m_pOutput)
        return;
    if (HitTest(point))
        GetParent()->SendMessage(WM_COMMAND, kDoubleClickCommand, 0);
}

LRESULT CTextWindow::AskDropTarget(POINT screen) const
{
    // Registering the same name gives the same number, so it does not matter whether this window
    // or a CDragButton comes first.
    if (!g_msgDropQuery)
        g_msgDropQuery = ::RegisterWindowMessageA("WM_DROPQUERY");
    HWND under = ::WindowFromPoint(screen);
    if (!under)
        return -1;
    return ::SendMessageA(under, g_msgDropQuery, 0, 0);
}

void CTextWindow::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging)
        return;
    POINT screen = point;
    ClientToScreen(&screen);
    RECT own;
    GetWindowRect(&own);
    if (::PtInRect(&own, screen)) {
        ::SetCursor(Cursor(IDC_DRAG_CURSOR));
        return;
    }
    if (!::WindowFromPoint(screen))
        return;
    ::SetCursor(Cursor(AskDropTarget(screen) > 0 ? IDC_DRAG_CURSOR : IDC_NO_DROP_CURSOR));
}

void CTextWindow::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragEnabled)
        return;
    m_bDragging = 0;
    ::ClipCursor(nullptr);
    ::ReleaseCapture();
    ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    POINT screen = point;
    ClientToScreen(&screen);
    const LRESULT answer = AskDropTarget(screen);
    // Both -1 (no window) and 0, the default answer of a window that does not know the message,
    // send no command.
    if (static_cast<int32_t>(answer) > 0)
        GetParent()->SendMessage(WM_COMMAND, LOWORD(answer), 0);
}

void CTextWindow::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (nFlags & MK_LBUTTON)
        return;
    // The message carries coordinates of the window that receives it: with this window at (20, 50)
    // in the parent, a click at (5, 5) is passed on as (25, 55).
    POINT p = point;
    ::MapWindowPoints(m_hWnd, ::GetParent(m_hWnd), &p, 1);
    GetParent()->PostMessage(WM_RBUTTONDOWN, nFlags, MAKELPARAM(p.x, p.y));
}
