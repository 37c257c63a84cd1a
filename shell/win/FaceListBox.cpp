/*
 * Measures and paints list rows through one CFace per list, which is loaded with a row's caption
 * and bitmap just before that row is drawn. The base list takes the bitmap from a type code in the
 * item data, while the check list and the object list read the data as a pointer. Measuring and
 * drawing share ItemWidth and the face's font, so that a caption breaks at the width its height
 * was worked out for. A change to either has to reach both paths.
 */
#include "FaceListBox.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "ListItem.h"
#include "System.h"

namespace {

constexpr COLORREF kNormal = RGB(255, 255, 160);
constexpr COLORREF kSelected = RGB(128, 192, 255);
constexpr int kGlyphRoom = 36;
constexpr int kCheckArea = 20;
constexpr const char* kSeparatorText = "__";

FaceDescription ListDescription(int16_t bitmapSource)
{
    FaceDescription d{};
    InitFaceDescription(kBitmapLeft, 24, 0, d);
    d.bitmapSource = bitmapSource;
    d.fill = 1;
    d.frame = 0;
    return d;
}

// The text being measured: the list holds the item already when it asks.
CString MeasuredText(const CListBox& list, LPMEASUREITEMSTRUCT item)
{
    CString text;
    if (static_cast<int>(item->itemID) >= 0 && static_cast<int>(item->itemID) < list.GetCount())
        list.GetText(static_cast<int>(item->itemID), text);
    return text;
}

// Zero is item data that was never set, and -1 is LB_ERR, which GetItemData returns for a bad
// index. Both are turned away before the value is cast to a pointer.
bool ValidData(DWORD_PTR data)
{
    return data != 0 && data != static_cast<DWORD_PTR>(-1) && data != static_cast<DWORD_PTR>(LB_ERR);
}

}  // namespace

const char* TypeGlyphName(int typeCode)
{
    switch (typeCode) {
    case kTypeRecipe: return "R";
    case kTypeRecipeWithPhoto: return "RP";
    case kTypeMealPlan: return "M";
    case kTypeCategory: return "C";
    default: return "";
    }
}

CFaceListBox::CFaceListBox(CDragPermission* permission) : m_face(ListDescription(1))
{
    m_face.SetColors(kNormal, kSelected);
    SetPermission(permission);
}

CFaceListBox::CFaceListBox(CDragPermission* permission, const FaceDescription& description, COLORREF normal,
                           COLORREF selected, DWORD flags)
    : m_face(description)
{
    // These four fields are set over whatever the caller's description holds; its font and text
    // colour are kept.
    m_face.Description().bitmapPosition = kBitmapLeft;
    m_face.Description().bitmapSource = 0;
    m_face.Description().fill = 1;
    m_face.Description().frame = 0;
    m_face.SetColors(normal, selected);
    // Flags of 0x10000 turn the glyphs on, while 1 has a high word of 0 and leaves them off.
    m_bTypeGlyphs = HIWORD(flags) != 0;
    SetPermission(permission);
}

int CFaceListBox::ItemWidth() const
{
    CRect r;
    GetWindowRect(&r);
    // The scroll bar's width is taken off whether or not the bar is showing, so captions keep
    // their line breaks when it appears.
    return r.Width() - ::GetSystemMetrics(SM_CXVSCROLL);
}

void CFaceListBox::SaveSelection()
{
    m_nSavedSelection = GetCurSel();
    m_nSavedTop = GetTopIndex();
}

void CFaceListBox::RestoreSelection()
{
    const int count = GetCount();
    const int top = RestoredTopIndex(m_nSavedTop, count);
    // The list is scrolled first because the selection test needs the new top index. SetCurSel can
    // scroll again if its item is out of view.
    SetTopIndex(top);
    if (RestoresSelection(m_nSavedSelection, top, count))
        SetCurSel(m_nSavedSelection);
}

// Copies the user's font from the settings into the face, with height and width converted for the
// display's vertical resolution. Rows measured earlier are not measured again here, so call it
// before the list is filled. Without a system object the face keeps its font.
void CFaceListBox::UseDisplayFont()
{
    if (!g_pSystem)
        return;
    const LogFont16& f = g_pSystem->GetSettings().font;
    CClientDC dc(this);
    ListFontSize size = ListFontFromSettings(f.lfHeight, f.lfWidth, dc.GetDeviceCaps(LOGPIXELSY));
    LOGFONTA& font = m_face.Description().font;
    font.lfHeight = size.height;
    font.lfWidth = size.width;
    font.lfWeight = f.lfWeight;
    std::memcpy(font.lfFaceName, f.lfFaceName, sizeof font.lfFaceName);
    // The copy fills the whole array, so the terminator is forced in case the stored name has
    // none.
    font.lfFaceName[sizeof font.lfFaceName - 1] = '\0';
}

void CFaceListBox::MeasureText(const char* text, LPMEASUREITEMSTRUCT item)
{
    CClientDC dc(this);
    CFont font;
    CFont* old = nullptr;
    // If the font cannot be made, the widths below come from the font already in the DC.
    if (font.CreateFontIndirect(&m_face.Description().font))
        old = dc.SelectObject(&font);
    int widths[256];
    ::GetCharWidthA(dc.GetSafeHdc(), 0, 255, widths);
    const int unit = widths[static_cast<unsigned char>('c')];
    // Glyph rows lose room at the left: with a width of 200 and a 'c' of 7, 200 - (7 + 36) leaves
    // 157 for the text.
    int available = ItemWidth();
    if (m_bTypeGlyphs)
        available -= unit + kGlyphRoom;
    const int lines = CountCaptionLines(text ? text : "", widths, available);
    // The font's height is negative after UseDisplayFont: the item still is not.
    item->itemHeight = static_cast<UINT>(FaceItemHeight(lines, m_face.Description().font.lfHeight));
    // The local font is destroyed before the DC, so it must be selected out here; GDI does not
    // delete a font still in use.
    if (old)
        dc.SelectObject(old);
}

void CFaceListBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    MeasureText(MeasuredText(*this, item), item);
}

void CFaceListBox::DrawWithFace(LPDRAWITEMSTRUCT item, const char* caption, const char* bitmap, int16_t mode)
{
    m_face.SetTexts(caption, bitmap);
    // A copy is narrowed, so the caller's structure keeps its rectangle.
    DRAWITEMSTRUCT d = *item;
    d.rcItem.right = d.rcItem.left + ItemWidth();
    m_face.Draw(&d, mode, kFaceOwnFont | kFaceLinesByHand);
}

void CFaceListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    // Windows sends an itemID of -1 for an empty list that has the focus; there is no row to draw
    // then.
    if (static_cast<int>(item->itemID) < 0)
        return;
    CString text;
    GetText(static_cast<int>(item->itemID), text);
    // Item data of 0x00650000 has 101 in its high word and gives "RP"; an unknown code gives an
    // empty name.
    const char* glyph = m_bTypeGlyphs ? TypeGlyphName(HIWORD(item->itemData)) : "";
    DrawWithFace(item, text, glyph, kFaceDrawContent);
}

// ---- check list ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCheckListBox, CFaceListBox)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CCheckListBox::CCheckListBox(CDragPermission* permission) : CFaceListBox(permission)
{
    m_face.Description().bitmapSource = 0;
}

CListItem* CCheckListBox::ItemAt(int index) const
{
    DWORD_PTR data = GetItemData(index);
    return ValidData(data) ? reinterpret_cast<CListItem*>(data) : nullptr;
}

BOOL CCheckListBox::GetCheck(int index) const
{
    CListItem* item = ItemAt(index);
    return item && item->m_nIndex != 0;
}

void CCheckListBox::SetCheck(int index, BOOL check)
{
    if (CListItem* item = ItemAt(index))
        item->m_nIndex = check ? 1 : 0;
}

BOOL CCheckListBox::ToggleCurrent()
{
    int sel = GetCurSel();
    if (sel == LB_ERR)
        return FALSE;
    // The flag lives in the item, not in the list, and no redraw is asked for here, so the caller
    // has to repaint the row.
    SetCheck(sel, !GetCheck(sel));
    return TRUE;
}

void CCheckListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (static_cast<int>(item->itemID) < 0)
        return;
    CString text;
    GetText(static_cast<int>(item->itemID), text);
    DrawWithFace(item, text, GetCheck(static_cast<int>(item->itemID)) ? "CHKYES" : "CHKNO", kFaceDrawContent);
}

void CCheckListBox::OnLButtonDown(UINT nFlags, CPoint point)
{
    // Calling CListBox by name passes over a CDropListBox handler, if there is one, so a press
    // here only selects.
    CListBox::OnLButtonDown(nFlags, point);
}

void CCheckListBox::OnLButtonUp(UINT nFlags, CPoint point)
{
    int sel = GetCurSel();
    if (sel != LB_ERR) {
        CRect r;
        GetItemRect(sel, &r);
        // PtInRect leaves out the right edge: a release at x = 19 flips the check, one at x = 20
        // does not.
        r.right = kCheckArea;
        if (r.PtInRect(point)) {
            SetCheck(sel, !GetCheck(sel));
            InvalidateRect(&r, TRUE);
            CRect whole;
            GetItemRect(sel, &whole);
            InvalidateRect(&whole, TRUE);
        }
    }
    // The base handler runs last, so a notification it sends to the parent finds the new flag.
    CListBox::OnLButtonUp(nFlags, point);
}

// ---- object list --------------------------------------------------------------------------

CObjectListBox::CObjectListBox(CDragPermission* permission) : CFaceListBox(permission)
{
    m_face.Description().bitmapSource = 0;
}

CObjectListBox::CObjectListBox(CDragPermission* permission, const FaceDescription& description, COLORREF normal,
                               COLORREF selected, DWORD flags)
    : CFaceListBox(permission, description, normal, selected, flags)
{
}

void CObjectListBox::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (static_cast<int>(item->itemID) < 0 || !ValidData(item->itemData))
        return;
    auto* entry = reinterpret_cast<CListEntry*>(item->itemData);
    // The entry's kind is passed on as the drawing mode, so ListEntryKind and FaceDrawMode must
    // keep the same numbers: 0 text, 1 blank, 2 separator.
    DrawWithFace(item, entry->m_strText, "", entry->m_nKind);
}

void CObjectListBox::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    const CString text = MeasuredText(*this, item);
    // The height follows the list's string, not the entry's kind, so a separator entry needs the
    // text "__" as well as its kind.
    if (text == kSeparatorText) {
        item->itemHeight = 1;
        return;
    }
    if (text == " ") {
        // The height may be negative, as after UseDisplayFont: -17 gives 17 / 2 = 8 pixels.
        item->itemHeight = static_cast<UINT>(std::abs(m_face.Description().font.lfHeight) / 2);
        return;
    }
    MeasureText(text, item);
}
