/*
 * Paints an owner-drawn face: frame, background, bitmap and caption, as a FaceDescription tells.
 * Draw sets m_pDC and runs the steps in order; the frame shrinks the rectangle, then Layout stores
 * the caption and bitmap rectangles and the text format that the later steps read. The drawing
 * methods therefore rely on Draw having run Layout first. Distances are counted in the width of
 * the letter "c", and breaking the caption into lines or columns is left to BreakCaption and
 * SplitCaptionColumns.
 */
#include "Face.h"

#include <cstring>

#include "FaceNames.h"
#include "Picture.h"

namespace {

constexpr int kFramePen = 2;
constexpr int kMinLineHeight = 20;

FaceRect ToFace(const RECT& r)
{
    FaceRect f;
    f.left = r.left;
    f.top = r.top;
    f.right = r.right;
    f.bottom = r.bottom;
    return f;
}

CRect FromFace(const FaceRect& f)
{
    return CRect(f.left, f.top, f.right, f.bottom);
}

}  // namespace

void DefaultLogFont(LOGFONTA& font)
{
    // Fields not set below must be zero, which GDI takes as its defaults. The positive height 24
    // asks for a cell height; a negative one would ask for a character height.
    std::memset(&font, 0, sizeof font);
    font.lfHeight = 24;
    font.lfWeight = FW_NORMAL;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    VxcLoadString(g_nSerifFaceId, font.lfFaceName, sizeof font.lfFaceName);
}

void SetLogFont(LOGFONTA& font, int16_t height, UINT faceNameId, int16_t weight)
{
    // Changes just height, weight and face name; the other fields must already be valid, which is
    // why MakeLogFont runs DefaultLogFont first.
    font.lfHeight = height;
    font.lfWeight = weight;
    VxcLoadString(faceNameId, font.lfFaceName, sizeof font.lfFaceName);
}

void MakeLogFont(int16_t height, UINT faceNameId, int16_t weight, LOGFONTA& font)
{
    DefaultLogFont(font);
    SetLogFont(font, height, faceNameId ? faceNameId : g_nSerifFaceId, weight);
}

void InitFaceDescription(int16_t bitmapPosition, int16_t height, UINT faceNameId, FaceDescription& d)
{
    d.bitmapPosition = bitmapPosition;
    d.reserved = 0;
    // With 1 the bitmap is drawn through CPicture; with other values it is loaded by LoadBitmap at
    // each use.
    d.bitmapSource = 1;
    d.fill = 0;
    d.textColour = RGB(255, 0, 0);
    MakeLogFont(height, faceNameId, FW_NORMAL, d.font);
    d.frame = 1;
}

CFace::CFace()
{
    InitFaceDescription(kBitmapLeft, 24, 0, m_description);
}

CFace::CFace(const FaceDescription& description) : m_description(description) {}

CFace::CFace(const FaceDescription& description, const char* caption, const char* bitmapName)
    : m_description(description)
{
    // Comes first because the picture is opened by the stored name. m_pPicture stays null for an
    // empty name or another source, so its users test it.
    SetTexts(caption, bitmapName);
    if (m_description.bitmapSource == 1 && !m_strBitmapName.IsEmpty())
        m_pPicture = std::make_unique<CPicture>(m_strBitmapName);
}

// Defined here because unique_ptr can delete a CPicture only where that class is complete.
CFace::~CFace() = default;

void CFace::SetTexts(const char* caption, const char* bitmapName)
{
    m_strCaption = caption ? caption : "";
    m_strBitmapName = bitmapName ? bitmapName : "";
}

// Measures the font selected in the DC at the time of the call, so the unit can differ before and
// after DrawCaption selects its own font.
int CFace::CharWidths(int (&widths)[256])
{
    ::GetCharWidthA(m_pDC->GetSafeHdc(), 0, 255, widths);
    return widths[static_cast<unsigned char>('c')];
}

void CFace::Draw(LPDRAWITEMSTRUCT item, int16_t mode, DWORD options)
{
    m_pDC = CDC::FromHandle(item->hDC);
    CRect rect(item->rcItem);
    if (m_description.frame)
        DrawFrame(rect);
    // A copy, so the caller's structure keeps the outer rectangle while the later steps get the
    // one inside the frame.
    DRAWITEMSTRUCT inner = *item;
    inner.rcItem = rect;
    Layout(&inner);
    DrawBackground(&inner);
    // The background has been painted by now, even in this mode.
    if (mode == kFaceDrawFrameOnly)
        return;
    if (mode == kFaceDrawSeparator) {
        DrawSeparator();
        return;
    }
    DrawBitmap(&inner);
    DrawCaption(options);
}

void DrawSunkenFrame(CDC* pDC, const CRect& r)
{
    CPen shadow(PS_SOLID, kFramePen, RGB(128, 128, 128));
    CPen light(PS_SOLID, kFramePen, RGB(255, 255, 255));
    CPen* old = pDC->SelectObject(&shadow);
    pDC->MoveTo(r.left, r.bottom);
    pDC->LineTo(r.left, r.top);
    pDC->LineTo(r.right, r.top);
    pDC->SelectObject(&light);
    // Goes on from the top right corner, where the shadow lines ended, so the light pen draws the
    // right and bottom edges.
    pDC->LineTo(r.right, r.bottom);
    pDC->LineTo(r.left, r.bottom);
    // The old pen must be back before the two local pens are destroyed, as GDI does not delete a
    // pen that is still selected.
    pDC->SelectObject(old);
}

void CFace::DrawFrame(CRect& r)
{
    m_pDC->FillRect(&r, CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(LTGRAY_BRUSH))));
    DrawSunkenFrame(m_pDC, r);
    // Hands the inside back to Draw: a 100 by 40 face leaves 96 by 36.
    r.DeflateRect(kFramePen, kFramePen);
}

void CFace::Layout(LPDRAWITEMSTRUCT item)
{
    int bw = 0, bh = 0;
    bool hasBitmap = !m_strBitmapName.IsEmpty();
    if (hasBitmap) {
        if (m_description.bitmapSource == 1) {
            if (m_pPicture) {
                bw = m_pPicture->GetWidth();
                bh = m_pPicture->GetHeight();
            }
        } else {
            // A resource that cannot be loaded keeps the size of the one before.
            CBitmap bitmap;
            if (bitmap.LoadBitmap(m_strBitmapName))
                bitmap.GetBitmap(&m_bitmapInfo);
            bw = m_bitmapInfo.bmWidth;
            bh = m_bitmapInfo.bmHeight;
        }
    }
    int widths[256];
    const int unit = CharWidths(widths);
    // A bitmap name without a picture still counts as a bitmap, with the size 0 by 0.
    FaceLayoutResult r = LayoutFace(ToFace(item->rcItem), m_description.bitmapPosition, hasBitmap, bw, bh, unit);
    m_rectCaption = FromFace(r.caption);
    m_rectBitmap = FromFace(r.bitmap);
    m_nFormat = r.format;
}

void CFace::DrawBackground(LPDRAWITEMSTRUCT item)
{
    if (!m_description.fill)
        return;
    CRect r(item->rcItem);
    // DrawFocusRect inverts pixels, so a second call at the same place removes the rectangle. A
    // focus change therefore draws only that and leaves the fill alone.
    if (item->itemAction & ODA_FOCUS) {
        m_pDC->DrawFocusRect(&r);
        return;
    }
    CBrush brush((item->itemState & ODS_SELECTED) ? m_crSelected : m_crNormal);
    m_pDC->FillRect(&r, &brush);
}

void CFace::DrawSeparator()
{
    int widths[256];
    const int unit = CharWidths(widths);
    CPen pen(PS_SOLID, 1, m_description.textColour);
    CPen* old = m_pDC->SelectObject(&pen);
    m_pDC->MoveTo(m_rectCaption.left + unit, m_rectCaption.top);
    m_pDC->LineTo(m_rectCaption.right - unit, m_rectCaption.top);
    m_pDC->SelectObject(old);
}

void CFace::DrawBitmap(LPDRAWITEMSTRUCT item)
{
    if (m_strBitmapName.IsEmpty())
        return;
    if (m_description.bitmapSource == 1) {
        if (m_pPicture)
            m_pPicture->Paint(CWnd::FromHandle(item->hwndItem), m_pDC, m_rectBitmap);
        return;
    }
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(m_strBitmapName))
        return;
    // Created at the first need and kept for later paints. After a failure it is reset, so the
    // next paint tries again.
    if (!m_pMemDC) {
        m_pMemDC = std::make_unique<CDC>();
        if (!m_pMemDC->CreateCompatibleDC(m_pDC)) {
            m_pMemDC.reset();
            return;
        }
    }
    BITMAP info{};
    bitmap.GetBitmap(&info);
    CBitmap* old = m_pMemDC->SelectObject(&bitmap);
    // With SRCAND white bitmap pixels let the background through and black ones stay black. The
    // bitmap is drawn in its own size, without stretching.
    m_pDC->BitBlt(m_rectBitmap.left, m_rectBitmap.top, info.bmWidth, info.bmHeight, m_pMemDC.get(), 0, 0, SRCAND);
    // The memory DC outlives the local bitmap, which must be deselected before it is destroyed.
    m_pMemDC->SelectObject(old);
}

void CFace::DrawCaption(DWORD options)
{
    if (m_strCaption.IsEmpty())
        return;
    COLORREF oldColour = m_pDC->SetTextColor(m_description.textColour);
    int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    CFont font;
    CFont* oldFont = nullptr;
    // A nonzero low word asks for the description's font, a nonzero high word for wrapping. If the
    // font cannot be created, the text is drawn in the DC's current one and oldFont stays null, so
    // nothing is restored.
    if (LOWORD(options) && font.CreateFontIndirect(&m_description.font))
        oldFont = m_pDC->SelectObject(&font);
    if (HIWORD(options))
        DrawWrapped();
    else
        DrawColumns();
    if (oldFont)
        m_pDC->SelectObject(oldFont);
    m_pDC->SetBkMode(oldMode);
    m_pDC->SetTextColor(oldColour);
}

void CFace::DrawWrapped()
{
    int widths[256];
    const int unit = CharWidths(widths);
    CRect r = m_rectCaption;
    r.left += unit;
    // The height may be negative in a LOGFONT, but the line step must be positive.
    const int lineHeight = std::abs(m_description.font.lfHeight);
    const std::string text(m_strCaption.c_str());
    CRect line(r.left, r.top, r.right, r.top + lineHeight);
    bool first = true;
    for (const CaptionLine& l : BreakCaption(text, widths, r.Width(), 2 * unit)) {
        // DT_NOPREFIX shows an "&" in the caption as it is instead of underlining the next letter.
        m_pDC->DrawText(text.c_str() + l.start, static_cast<int>(l.length), &line, m_nFormat | DT_NOPREFIX);
        if (first) {
            // With a unit of 8 the first line starts 8 pixels inside the caption rectangle, the
            // others 24.
            line.left += 2 * unit;  // the lines after the first hang in
            first = false;
        }
        line.OffsetRect(0, lineHeight);
    }
}

void CFace::DrawColumns()
{
    int widths[256];
    const int unit = CharWidths(widths);
    CRect r = m_rectCaption;
    r.left += unit;
    int lineHeight = std::abs(m_description.font.lfHeight);
    if (lineHeight < kMinLineHeight)
        lineHeight = kMinLineHeight;
    r.bottom = r.top + lineHeight;
    CaptionColumns c = SplitCaptionColumns(std::string(m_strCaption.c_str()));
    CRect left = r;
    // Keeps the left text clear of the right one. For "250 g" and a unit of 8 it ends (5 + 4) * 8
    // = 72 pixels before the right edge. The right text is aligned in the full row.
    if (c.split)
        left.right -= (static_cast<int>(c.right.size()) + 4) * unit;
    m_pDC->DrawText(c.left.c_str(), static_cast<int>(c.left.size()), &left, m_nFormat | DT_NOPREFIX);
    if (c.split)
        m_pDC->DrawText(c.right.c_str(), static_cast<int>(c.right.size()), &r, DT_NOPREFIX | DT_RIGHT);
}
