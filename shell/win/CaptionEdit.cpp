/*
 * The label paints the caption and the edit makes room for it. Creating the edit creates the label
 * as its child; the label keeps no text of its own but asks its parent edit at each paint. The
 * edit's paint first lowers the text rectangle where the height allows, then lets the control
 * draw.
 */
#include "CaptionEdit.h"

#include <cstring>

namespace {

const COLORREF kCaptionColour = RGB(0, 128, 0);

// Filled once, when the first label is made.
LOGFONTA& CaptionFont()
{
    static LOGFONTA font;
    return font;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCaptionLabel, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CCaptionLabel::CCaptionLabel()
{
    static bool filled = false;
    if (filled)
        return;
    LOGFONTA& font = CaptionFont();
    std::memset(&font, 0, sizeof font);
    font.lfHeight = -11;
    font.lfWeight = 400;
    font.lfOutPrecision = OUT_STROKE_PRECIS;
    font.lfClipPrecision = CLIP_STROKE_PRECIS;
    font.lfQuality = DRAFT_QUALITY;
    std::strcpy(font.lfFaceName, "Arial");
    filled = true;
}

void CCaptionLabel::OnPaint()
{
    PAINTSTRUCT ps;
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    HFONT font = ::CreateFontIndirectA(&CaptionFont());
    HGDIOBJ old = ::SelectObject(dc, font);
    ::SetTextColor(dc, kCaptionColour);
    ::SetBkMode(dc, TRANSPARENT);
    // A parent without a permanent CCaptionEdit object gives null, and then no text is drawn.
    auto* owner = dynamic_cast<CCaptionEdit*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
    if (owner) {
        const CString& caption = owner->GetCaption();
        ::TextOutA(dc, 0, 0, caption.c_str(), caption.GetLength());
    }
    ::SelectObject(dc, old);
    ::DeleteObject(font);
    ::EndPaint(m_hWnd, &ps);
}

BEGIN_MESSAGE_MAP(CCaptionEdit, CEdit)
    ON_WM_CREATE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

int CCaptionEdit::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The control's own creation has to succeed first; -1 makes the window creation fail.
    if (static_cast<int>(Default()) == -1)
        return -1;
    const int width = lpCreateStruct->cx;
    // An edit 100 wide gets a label 88 wide, starting 4 from the left.
    m_label.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 4, 1, width - 8 - 4, 14 - 1, m_hWnd, nullptr);
    m_label.ShowWindow(SW_SHOW);
    return 0;
}

void CCaptionEdit::OnPaint()
{
    // Measured with the edit's own font, without taking the paint from the edit.
    HDC dc = ::GetDC(m_hWnd);
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, m_strCaption.c_str(), m_strCaption.GetLength(), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_hWnd, dc);
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    // With a caption 16 high in a client area 40 high, the text rectangle starts at 8; an area no
    // higher than the caption is left alone.
    if (rc.bottom - rc.top > size.cy) {
        rc.top += size.cy / 2;
        SendMessage(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&rc));
    }
    Default();
}
