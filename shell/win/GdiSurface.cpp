/*
 * Carries out the text engine's drawing calls on a device context that it borrows and does not
 * delete. Fonts form a stack: a push selects a new font and keeps the one it replaced, and pops
 * undo this newest first. While printing with a shared page flag, Text and Rule open the page just
 * before they draw and NewSheet closes it. The top font and the alignment are put back from the
 * members once a new page has started.
 */
#include "GdiSurface.h"

#include <cstring>

GdiSurface::GdiSurface(HDC dc) : m_dc(dc) {}

// Unwinds fonts still pushed, which selects into the device context, so that must outlive this
// object.
GdiSurface::~GdiSurface()
{
    while (!m_fonts.empty())
        PopFont();
}

int GdiSurface::LogPixelsX() { return ::GetDeviceCaps(m_dc, LOGPIXELSX); }
int GdiSurface::LogPixelsY() { return ::GetDeviceCaps(m_dc, LOGPIXELSY); }
int GdiSurface::HorzRes() { return ::GetDeviceCaps(m_dc, HORZRES); }
int GdiSurface::VertRes() { return ::GetDeviceCaps(m_dc, VERTRES); }

void GdiSurface::CurrentFont(int* height, int* aveCharWidth)
{
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(m_dc, &tm);
    *height = tm.tmHeight;
    *aveCharWidth = tm.tmAveCharWidth;
}

LOGFONTA GdiSurface::ToLogFont(const LogFont16& f)
{
    LOGFONTA lf = {};
    lf.lfHeight = f.lfHeight;
    lf.lfWidth = f.lfWidth;
    lf.lfEscapement = f.lfEscapement;
    lf.lfOrientation = f.lfOrientation;
    lf.lfWeight = f.lfWeight;
    lf.lfItalic = f.lfItalic;
    lf.lfUnderline = f.lfUnderline;
    lf.lfStrikeOut = f.lfStrikeOut;
    lf.lfCharSet = f.lfCharSet;
    lf.lfOutPrecision = f.lfOutPrecision;
    lf.lfClipPrecision = f.lfClipPrecision;
    lf.lfQuality = f.lfQuality;
    lf.lfPitchAndFamily = f.lfPitchAndFamily;
    // The byte count is the source array's, so that array must not be larger than LF_FACESIZE.
    std::memcpy(lf.lfFaceName, f.lfFaceName, sizeof f.lfFaceName);
    // A name that fills the whole field without a terminator is cut to its first 31 characters.
    lf.lfFaceName[LF_FACESIZE - 1] = '\0';
    return lf;
}

void GdiSurface::PushFont(const LogFont16& font, SurfaceFont* m)
{
    LOGFONTA lf = ToLogFont(font);
    HFONT f = ::CreateFontIndirectA(&lf);
    HGDIOBJ previous = f ? ::SelectObject(m_dc, f) : nullptr;
    // Pushed even when no font could be made, as a pair of nulls, so that one PopFont still
    // answers each PushFont. The metrics below then describe the font that was already selected.
    m_fonts.push_back({f, previous});
    TEXTMETRICA tm = {};
    ::GetTextMetricsA(m_dc, &tm);
    m->height = tm.tmHeight;
    m->aveCharWidth = tm.tmAveCharWidth;
    INT widths[256];
    // When the widths cannot be read, every character gets the average width.
    if (::GetCharWidthA(m_dc, 0, 255, widths)) {
        for (int i = 0; i < 256; ++i)
            m->widths[i] = widths[i];
    } else {
        for (int& w : m->widths)
            w = tm.tmAveCharWidth;
    }
}

void GdiSurface::PopFont()
{
    if (m_fonts.empty())
        return;
    Pushed p = m_fonts.back();
    m_fonts.pop_back();
    // The old font goes back first, because GDI does not delete a font properly while it is
    // selected.
    if (p.previous)
        ::SelectObject(m_dc, p.previous);
    if (p.font)
        ::DeleteObject(p.font);
}

namespace {
int CALLBACK FaceFound(const LOGFONTA* lf, const TEXTMETRICA*, DWORD, LPARAM wanted)
{
    // Goes on while the faces differ.
    return ::lstrcmpA(lf->lfFaceName, reinterpret_cast<const char*>(wanted)) != 0;
}
}  // namespace

bool GdiSurface::HasFace(const char* face)
{
    // The enumeration returns the callback's last value, so 0 means that FaceFound stopped it on a
    // match. The comparison minds case: "arial" does not find "Arial".
    return ::EnumFontFamiliesA(m_dc, nullptr, FaceFound, reinterpret_cast<LPARAM>(face)) == 0;
}

void GdiSurface::SetCentred(bool centred)
{
    // Kept as well as set, since RestoreAfterPage needs it on the next page.
    m_bCentred = centred;
    ::SetTextAlign(m_dc, centred ? TA_CENTER : (TA_LEFT | TA_TOP));
}

void GdiSurface::SetColours(uint32_t text, uint32_t background)
{
    ::SetTextColor(m_dc, text);
    ::SetBkColor(m_dc, background);
}

void GdiSurface::Text(int x, int y, const char* text, int length)
{
    OpenPage();
    ::TextOutA(m_dc, x, y, text, length);
}

int GdiSurface::TextWidth(const char* text, int length)
{
    SIZE size = {};
    ::GetTextExtentPoint32A(m_dc, text, length, &size);
    return size.cx;
}

void GdiSurface::Rule(int left, int right, int y, int thickness, uint32_t colour)
{
    OpenPage();
    HPEN pen = ::CreatePen(PS_SOLID, thickness, colour);
    HGDIOBJ old = ::SelectObject(m_dc, pen);
    ::MoveToEx(m_dc, left, y, nullptr);
    ::LineTo(m_dc, right, y);
    ::SelectObject(m_dc, old);
    ::DeleteObject(pen);
}

namespace {
// The region's font, colours and a transparent background for one drawing; the
// device's own are back afterwards.
class RegionStyle {
public:
    // Reads the alignment without changing it; callers set their own after construction, and the
    // destructor undoes that too.
    RegionStyle(HDC dc, const LogFont16& font, uint32_t text) : m_dc(dc)
    {
        LOGFONTA lf = GdiSurface::ToLogFont(font);
        m_font = ::CreateFontIndirectA(&lf);
        m_oldFont = ::SelectObject(dc, m_font);
        m_oldColour = ::SetTextColor(dc, text);
        m_oldMode = ::SetBkMode(dc, TRANSPARENT);
        m_oldAlign = ::GetTextAlign(dc);
    }
    ~RegionStyle()
    {
        ::SetTextAlign(m_dc, m_oldAlign);
        ::SetBkMode(m_dc, m_oldMode);
        ::SetTextColor(m_dc, m_oldColour);
        ::SelectObject(m_dc, m_oldFont);
        ::DeleteObject(m_font);
    }
    RegionStyle(const RegionStyle&) = delete;
    RegionStyle& operator=(const RegionStyle&) = delete;

private:
    HDC m_dc;
    HFONT m_font;
    HGDIOBJ m_oldFont;
    COLORREF m_oldColour;
    int m_oldMode;
    UINT m_oldAlign;
};

void Fill(HDC dc, const SurfaceRect& r, uint32_t colour)
{
    RECT rc = {r.left, r.top, r.right, r.bottom};
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rc, brush);
    ::DeleteObject(brush);
}
}  // namespace

void GdiSurface::HighlightLine(const SurfaceRect& r, uint32_t background, uint32_t text,
                               const LogFont16& font, const char* s, int length)
{
    Fill(m_dc, r, background);
    // Made after the fill, whose colour shows through behind the transparent text. With left 10
    // and right 110 the text is centred on x = 60.
    RegionStyle style(m_dc, font, text);
    ::SetTextAlign(m_dc, TA_CENTER | TA_TOP);
    ::TextOutA(m_dc, (r.left + r.right) / 2, r.top, s, length);
}

void GdiSurface::DrawRegion(const SurfaceRect& r, uint32_t background, uint32_t text,
                            const LogFont16& font, const char* s)
{
    Fill(m_dc, r, background);
    RegionStyle style(m_dc, font, text);
    ::SetTextAlign(m_dc, TA_LEFT | TA_TOP);
    // DrawText expects left and top alignment; the centring comes from DT_CENTER within this
    // rectangle. The length of -1 makes it read up to the terminating zero.
    RECT rc = {r.left, r.top, r.right, r.bottom};
    ::DrawTextA(m_dc, s, -1, &rc, DT_CENTER | DT_WORDBREAK);
}

void GdiSurface::NewSheet()
{
    if (!m_bPrinting)
        return;
    // Without a shared flag the next page starts at once. With one, the page is only ended, and
    // the next Text or Rule starts another.
    if (!m_pageOpen) {
        ::EndPage(m_dc);
        ::StartPage(m_dc);
        RestoreAfterPage();
        return;
    }
    // A break on a page still unopened is a blank sheet asked for on purpose.
    if (!*m_pageOpen)
        OpenPage();
    ::EndPage(m_dc);
    *m_pageOpen = false;
}

void GdiSurface::OpenPage()
{
    // Does nothing off the printer, without a shared flag, or on a page already open, so drawing
    // calls can call it each time.
    if (!m_bPrinting || !m_pageOpen || *m_pageOpen)
        return;
    ::StartPage(m_dc);
    *m_pageOpen = true;
    RestoreAfterPage();
}

void GdiSurface::RestoreAfterPage()
{
    // EndPage resets the device context: the font and alignment are put back.
    if (!m_fonts.empty() && m_fonts.back().font)
        ::SelectObject(m_dc, m_fonts.back().font);
    ::SetTextAlign(m_dc, m_bCentred ? TA_CENTER : (TA_LEFT | TA_TOP));
}
