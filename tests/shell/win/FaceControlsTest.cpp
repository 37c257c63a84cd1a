// Owner-drawn controls under Wine: a face list with type glyphs (screenshot and
// pixel checks), the check list's clicks, the object list's separator and half
// lines, a display-only list, the rating menu's items and the faces' helpers.

#include <gtest/gtest.h>

#include <memory>

#include "FaceButton.h"
#include "FaceListBox.h"
#include "ListItem.h"
#include "ShellDialogTestWindows.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// Grants drag permission whenever asked, so a list built with it accepts clicks. The object list
// test passes null instead, and there the same kind of click selects nothing.
class AllowDrag : public CDragPermission {
public:
    BOOL CanDrag() override { return 1; }
};

// With LBS_OWNERDRAWVARIABLE the list box asks for a row's height as the row is added, so a test
// that needs a certain font height sets it before its first AddString. LBS_HASSTRINGS makes the
// box keep the text itself, which leaves the item data free for a type or a pointer.
constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY;

// The parent is a popup without border or caption at the screen's origin, so its client
// coordinates are also the pixel coordinates of a capture. A control created at (10, 10) therefore
// starts at pixel (10, 10). Most tests build their control as a local, which is gone before
// TearDown destroys the parent.
class FaceControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Faces", WS_POPUP | WS_VISIBLE, 0, 0, 420, 300,
                                      nullptr, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }
    FaceDescription ListFace()
    {
        FaceDescription d{};
        InitFaceDescription(kBitmapLeft, 16, 0, d);
        // Replaces the red text colour that InitFaceDescription sets, so this has to come after
        // the call.
        d.textColour = RGB(0, 0, 0);
        return d;
    }
    CWnd m_parent;
    AllowDrag m_allow;
};

TEST_F(FaceControlsTest, AFaceListWithTypeGlyphs)
{
    CFaceListBox list(&m_allow, ListFace(), RGB(255, 255, 160), RGB(128, 192, 255), MAKELONG(0, 1));
    // The sign is dropped for the row height: -16 has to give rows of 16 pixels, as checked below.
    list.Face().Description().font.lfHeight = -16;  // as the display font leaves it
    ASSERT_TRUE(list.Create(kListStyle, CRect(10, 10, 310, 290), &m_parent, 1));
    const struct {
        const char* text;
        int type;
    } items[] = {{"Chicken soup", kTypeRecipe},
                 {"Grilled fish with lemon, garlic and a handful of fresh herbs", kTypeRecipeWithPhoto},
                 {"Sunday dinner", kTypeMealPlan},
                 {"Desserts", kTypeCategory},
                 {"Something else", 999}};
    for (const auto& item : items) {
        int i = list.AddString(item.text);
        // The type goes into the high word of the item data. 999 stands for a kind that has no
        // glyph.
        list.SetItemData(i, MAKELONG(0, item.type));
    }
    list.SetCurSel(2);
    // Paints the pending rows and the new selection at once, so that the capture does not show an
    // earlier state.
    list.UpdateWindow();
    RgbImage image;
    ASSERT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
    WritePngFile(BuildDir() + "/face-list-glyphs.png", image);

    EXPECT_EQ(16, static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 0))) << "one line, from a negative font height";
    // A wrapped name needs at least two lines of 16 pixels, hence 32.
    EXPECT_GE(static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 1)), 32) << "the long name wraps";
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(items[i].text);
        CRect r;
        list.GetItemRect(i, &r);
        // The glyph's frame at the item's left edge, where a caption never starts
        // (it keeps the width of a 'c' clear).
        const uint32_t background = i == 2 ? 0x80C0FF : 0xFFFFA0;
        // The pixels read red first: the constructor's RGB(128, 192, 255) appears as 0x80C0FF on
        // the selected row 2, and RGB(255, 255, 160) as 0xFFFFA0 on the others.
        int ink = 0;
        for (int y = r.top; y < r.top + 14 && y < r.bottom; ++y)
            for (int x = r.left; x < r.left + 3; ++x) {
                // The row's rectangle is relative to the list, and the list sits at (10, 10) in
                // the captured parent, so 10 is added both ways.
                uint32_t p = image.Pixel(10 + x, 10 + y);
                // White is left out along with the background, so the count holds only pixels that
                // were drawn in some other colour.
                ink += p != background && p != 0xFFFFFF;
            }
        if (items[i].type == 999)
            EXPECT_EQ(0, ink) << "no glyph for an unknown kind";
        else
            EXPECT_GT(ink, 5) << "the type glyph";

        EXPECT_EQ(background, image.Pixel(10 + r.right - 30, 10 + r.top + 1)) << "the item's background";
    }
    EXPECT_STREQ("RP", TypeGlyphName(kTypeRecipeWithPhoto));
}

TEST_F(FaceControlsTest, CheckListTogglesInItsLeftTwentyPixels)
{
    CCheckListBox list(&m_allow);
    ASSERT_TRUE(list.Create(kListStyle, CRect(10, 10, 310, 200), &m_parent, 2));
    CListItem salt("Salt", 1, 'I'), pepper("Pepper", 2, 'I');
    // The tick is kept in the item's m_nIndex: 1 is ticked, 0 is not.
    pepper.m_nIndex = 1;
    // The list holds a pointer to the item, not a copy, which is why the clicks below show up in
    // salt itself.
    list.SetItemDataPtr(list.AddString("Salt"), &salt);
    list.SetItemDataPtr(list.AddString("Pepper"), &pepper);
    int blank = list.AddString("No item");
    // -1 marks a row without an item. It must not be followed as a pointer: GetCheck answers FALSE
    // for it and SetCheck does nothing.
    list.SetItemData(blank, static_cast<DWORD_PTR>(-1));
    EXPECT_FALSE(list.GetCheck(0));
    EXPECT_TRUE(list.GetCheck(1));
    EXPECT_FALSE(list.GetCheck(blank));
    list.SetCheck(blank, TRUE);  // not written
    EXPECT_FALSE(list.GetCheck(blank));

    CRect r;
    list.GetItemRect(0, &r);
    // x = 100 lies right of the twenty-pixel glyph area, while the x = 5 used further down lies
    // inside it.
    ClickAt(list.m_hWnd, {r.left + 100, r.top + 3});
    EXPECT_EQ(0, list.GetCurSel()) << "a click on the text selects";
    EXPECT_EQ(0, salt.m_nIndex) << "and does not tick";
    ClickAt(list.m_hWnd, {r.left + 5, r.top + 3});
    EXPECT_EQ(1, salt.m_nIndex) << "a click in the glyph area ticks";
    // Works on the selected row, still row 0 after the clicks, and takes its tick from 1 back to
    // 0.
    EXPECT_TRUE(list.ToggleCurrent());
    EXPECT_EQ(0, salt.m_nIndex);
    list.UpdateWindow();
    SaveWindowPng(m_parent.m_hWnd, BuildDir() + "/face-check-list.png");
    list.SetCurSel(-1);
    EXPECT_FALSE(list.ToggleCurrent()) << "nothing selected";
}

TEST_F(FaceControlsTest, ObjectListSeparatorsAndDisplayOnlyClicks)
{
    CObjectListBox list(nullptr);  // no permission: display only
    list.Face().Description().font.lfHeight = 20;
    ASSERT_TRUE(list.Create(kListStyle, CRect(10, 10, 310, 200), &m_parent, 3));
    CListEntry text("Milk", ENTRY_TEXT, 30), rule("__", ENTRY_SEPARATOR, -1), blank(" ", ENTRY_BLANK, -1);
    // The entry is attached only after its string is added, yet each row must end up with the
    // height of its kind: 20 for text, 1 for the separator and 10, half a line, for the blank.
    for (CListEntry* e : {&text, &rule, &blank})
        list.SetItemDataPtr(list.AddString(e->m_strText), e);
    EXPECT_EQ(20, static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 0)));
    EXPECT_EQ(1, static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 1)));
    EXPECT_EQ(10, static_cast<int>(list.SendMessage(LB_GETITEMHEIGHT, 2)));
    CRect r;
    list.GetItemRect(0, &r);
    ClickAt(list.m_hWnd, {r.left + 50, r.top + 5});
    EXPECT_EQ(LB_ERR, list.GetCurSel()) << "a display-only list ignores clicks";
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(FaceControlsTest, RightClicksGoToTheParentUnlessTheLeftButtonIsHeld)
{
    RightClickRecorder parent;
    CFaceListBox list(&m_allow);
    ASSERT_TRUE(list.Create(kListStyle, CRect(20, 30, 220, 180), &parent, 4));
    list.AddString("One");
    ::SendMessageA(list.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 6));
    // Delivers whatever is still queued before the count is read. After the second click this also
    // shows that no late message raises it.
    PumpQueuedMessages();
    EXPECT_EQ(1, parent.clicks);
    // The point arrives in the parent's coordinates: the list's corner (20, 30) plus the click at
    // (5, 6) gives (25, 36).
    EXPECT_EQ(25, parent.at.x);
    EXPECT_EQ(36, parent.at.y);
    ::SendMessageA(list.m_hWnd, WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, MAKELPARAM(5, 6));
    PumpQueuedMessages();
    EXPECT_EQ(1, parent.clicks) << "ignored while the left button is held";
    list.DestroyWindow();
}

TEST_F(FaceControlsTest, RatingMenuItems)
{
    CRatingMenu menu;
    ASSERT_EQ(5u, menu.GetMenuItemCount());
    const char* texts[5] = {"Excellent", "Great", "Good", "No Rating", "Skip it"};
    const char* bitmaps[5] = {"RTXCLNT", "RTGREAT", "RTGOOD", "R", "RTBAD"};
    for (int i = 0; i < 5; ++i) {
        UINT id = menu.GetMenuItemID(i);
        EXPECT_EQ(static_cast<UINT>(IDM_RATING_FIRST + i), id);
        EXPECT_EQ(texts[i], std::string(LoadStringById(id)));
        EXPECT_STREQ(bitmaps[i], CRatingMenu::BitmapFor(id));
        CBitmap b;
        EXPECT_TRUE(b.LoadBitmap(bitmaps[i])) << "the picture is in the program";
        MEASUREITEMSTRUCT m{};
        // The structure is filled in by hand as Windows would do it for a menu item, so the size
        // can be checked without opening the menu.
        m.CtlType = ODT_MENU;
        m.itemID = id;
        menu.MeasureItem(&m);
        EXPECT_GE(static_cast<int>(m.itemHeight), 20);
        EXPECT_GT(static_cast<int>(m.itemWidth), 36);
    }
    EXPECT_EQ(600, menu.Face().Description().font.lfWeight);
    EXPECT_EQ(14, menu.Face().Description().font.lfHeight);
}

TEST_F(FaceControlsTest, DescriptionsAndAFaceButton)
{
    FaceDescription d{};
    InitFaceDescription(kBitmapAbove, 24, 0, d);
    EXPECT_EQ(kBitmapAbove, d.bitmapPosition);
    EXPECT_EQ(1, d.bitmapSource);
    EXPECT_EQ(0, d.fill);
    EXPECT_EQ(RGB(255, 0, 0), d.textColour);
    EXPECT_EQ(24, d.font.lfHeight);
    EXPECT_EQ(400, d.font.lfWeight);
    EXPECT_EQ(OUT_TT_ONLY_PRECIS, d.font.lfOutPrecision);
    EXPECT_EQ(1, d.frame);

    d.bitmapSource = 0;
    CFaceButton button(d, "Recipes", "CHKYES");
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(320, 10, 410, 90), &m_parent, 5));
    button.UpdateWindow();
    RgbImage image;
    ASSERT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
    WritePngFile(BuildDir() + "/face-button.png", image);
    EXPECT_EQ(0xC0C0C0u, image.Pixel(320 + 40, 10 + 70)) << "a framed face is light grey";
    EXPECT_EQ(0x808080u, image.Pixel(320, 10 + 40)) << "with a dark left edge";

    // With the focus, the face is marked just inside its edge, as Tab leaves it.
    button.SetFocus();
    button.UpdateWindow();
    RgbImage focused;
    ASSERT_TRUE(CaptureWindow(m_parent.m_hWnd, focused));
    int marked = 0;
    // Compares one row of pixels, four in from the top edge, with the capture made before the
    // focus: x runs from 324 to 405, 82 pixels, of which more than 10 must differ.
    for (int x = 320 + 4; x < 410 - 4; ++x)
        marked += focused.Pixel(x, 10 + 4) != image.Pixel(x, 10 + 4) ? 1 : 0;
    EXPECT_GT(marked, 10) << "the focus line along the top";
    EXPECT_EQ(focused.Pixel(320 + 40, 10 + 70), image.Pixel(320 + 40, 10 + 70)) << "the face itself unchanged";
}

}  // namespace
