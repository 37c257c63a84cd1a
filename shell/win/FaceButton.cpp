/*
 * Draws a button and the items of a popup menu through a CFace. The button's face gets its caption
 * and bitmap at construction, while the menu has one face for its items and loads text and bitmap
 * into it before each is drawn. Windows asks for an item's size through MeasureItem and has it
 * painted through DrawItem, and both find the text from the item's command number alone.
 */
#include "FaceButton.h"

#include "BitmapButton.h"
#include "FaceNames.h"
#include "PictureIds.h"
#include "resource.h"

namespace {

constexpr int kRatingGlyphRoom = 36;
constexpr int kMinRatingHeight = 20;

FaceDescription RatingDescription()
{
    FaceDescription d{};
    InitFaceDescription(kBitmapLeft, 14, g_nSansFaceId, d);
    d.font.lfWeight = 600;
    d.bitmapSource = 0;
    d.fill = 1;
    d.textColour = RGB(0, 0, 0);
    d.frame = 0;
    return d;
}

}  // namespace

CFaceButton::CFaceButton(const FaceDescription& description, const char* caption, const char* bitmapName)
    : m_face(description, caption, bitmapName)
{
}

void CFaceButton::DrawItem(LPDRAWITEMSTRUCT item)
{
    // The face is drawn whole every time, and the focus marked on top as a
    // standard button marks it, so that Tab shows where it is.
    DRAWITEMSTRUCT whole = *item;
    whole.itemAction = ODA_DRAWENTIRE;
    m_face.Draw(&whole, kFaceDrawContent, kFaceOwnFont | kFaceLinesByHand);
    DrawButtonFocus(item);
}

const char* CRatingMenu::BitmapFor(UINT command)
{
    switch (command) {
    case IDS_RATING_EXCELLENT: return "RTXCLNT";
    case IDS_RATING_GREAT: return "RTGREAT";
    case IDS_RATING_GOOD: return "RTGOOD";
    case IDS_RATING_NONE: return "R";
    case IDS_RATING_SKIP: return "RTBAD";
    default: return "";
    }
}

CRatingMenu::CRatingMenu() : m_face(RatingDescription())
{
    m_face.SetColors(RGB(255, 255, 255), RGB(128, 192, 255));
    CreatePopupMenu();
    // The command number doubles as string id and as case label in BitmapFor, so the IDM_RATING
    // range has to match the IDS_RATING ids.
    for (UINT id = IDM_RATING_FIRST; id <= IDM_RATING_LAST; ++id)
        AppendMenu(MF_OWNERDRAW, id, reinterpret_cast<LPCSTR>(static_cast<UINT_PTR>(id)));
}

void CRatingMenu::DrawItem(LPDRAWITEMSTRUCT item)
{
    if (static_cast<int>(item->itemID) < 0)
        return;
    m_face.SetTexts(LoadStringById(item->itemID), BitmapFor(item->itemID));
    m_face.Draw(item, kFaceDrawContent, 0);
}

void CRatingMenu::MeasureItem(LPMEASUREITEMSTRUCT item)
{
    CWnd* main = AfxGetMainWnd();
    // Without a main window the null handle gives the DC of the screen.
    HWND owner = main ? main->GetSafeHwnd() : nullptr;
    HDC dc = ::GetDC(owner);
    CString caption = LoadStringById(item->itemID);
    RECT r = {0, 0, 0, 0};
    ::DrawTextA(dc, caption, caption.GetLength(), &r, DT_CALCRECT | DT_SINGLELINE);
    int c = 0;
    ::GetCharWidthA(dc, 'c', 'c', &c);
    ::ReleaseDC(owner, dc);
    // A caption 60 wide and 16 high with a 'c' of 6 gives 6 + 60 + 36 = 102 by 20, the height
    // being raised to the minimum.
    item->itemWidth = static_cast<UINT>(c + (r.right - r.left) + kRatingGlyphRoom);
    const int height = r.bottom - r.top;
    item->itemHeight = static_cast<UINT>(height < kMinRatingHeight ? kMinRatingHeight : height);
}
