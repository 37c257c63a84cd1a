// The shared window functions: shrinking forms and dialogs larger than the
// form area, centring, the faces, and the colour tables of the forms.

#include <gtest/gtest.h>

#include <cstring>

#include "AppFixture.h"
#include "AppTestResources.h"
#include "ColourTable.h"
#include "FaceNames.h"
#include "TestForms.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

// The form area, the ratios and the scaled font are globals that outlive a test. They are reset
// once the application is up, so that each test begins unscaled, and again before the application
// is taken down.
class WindowLayoutTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        ResetFormScaling();
    }
    void TearDown() override
    {
        ResetFormScaling();
        AppFixture::TearDown();
    }
};

// A child window of a parent of the given class, at a rectangle of the
// parent's client area.
HWND MakeChild(HWND parent, const char* cls, int id, const RECT& r)
{
    // For a child window the menu parameter carries the control id, which is widened to pointer
    // size before the cast. The rectangle gives corners, while the call wants a width and a
    // height.
    return ::CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.right - r.left,
                             r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr,
                             nullptr);
}

CRect RectInParent(HWND child)
{
    // Mapping two points converts both corners of the rectangle in one call, from the screen to
    // the parent's client area, the coordinates MakeChild was given.
    CRect r;
    ::GetWindowRect(child, &r);
    ::MapWindowPoints(nullptr, ::GetParent(child), reinterpret_cast<LPPOINT>(&r), 2);
    return r;
}

LRESULT CALLBACK PlainProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    return ::DefWindowProcA(h, m, w, l);
}

TEST_F(WindowLayoutTest, ChildWindowsScaleByTheAreaOverTheDesign)
{
    WNDCLASSA wc = {};
    // The test makes its own window class named VList, with default behaviour only, so that the
    // last check below can create a parent of that class.
    wc.lpfnWndProc = PlainProc;
    wc.lpszClassName = "VList";
    ::RegisterClassA(&wc);
    HWND host = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, host);
    // An area of 400 x 300 against a design of 800 x 600 gives a ratio of one half both ways, so a
    // left edge of 100 moves to 50.
    g_sizeFormArea = CSize(400, 300);
    const CSize design(800, 600);
    // The two EDIT rows differ in their id: 2 is scaled, 1001 stays where it is. In the combo box
    // row a height of 24 scales to 12, and six of those put the bottom at 50 + 72 = 122.
    const struct {
        const char* comment;
        const char* cls;
        int id;
        CRect before;
        CRect after;
    } rows[] = {
        {"both ways halved", "STATIC", 1, CRect(100, 100, 300, 200), CRect(50, 50, 150, 100)},
        {"an edit is scaled like any child", "EDIT", 2, CRect(0, 40, 80, 60), CRect(0, 20, 40, 30)},
        {"the edit part of a combo box keeps its place", "EDIT", 1001, CRect(10, 10, 90, 30),
         CRect(10, 10, 90, 30)},
        {"a combo box gets six scaled visible heights", "COMBOBOX", 3, CRect(100, 100, 300, 124),
         CRect(50, 50, 150, 50 + 6 * 12)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        HWND child = MakeChild(host, row.cls, row.id, row.before);
        ASSERT_NE(nullptr, child);
        CRect before = RectInParent(child);  // a combo box may have its own height
        EXPECT_TRUE(ScaleChildWindowProc(child, design));
        CRect after = RectInParent(child);
        EXPECT_EQ(row.after.left, after.left);
        EXPECT_EQ(row.after.top, after.top);
        EXPECT_EQ(row.after.right, after.right);
        // The expected bottom of a combo box comes from the height measured before scaling,
        // because the control need not have taken the 24 asked for in the row.
        if (std::strcmp(row.cls, "COMBOBOX") == 0)
            EXPECT_EQ(row.after.top + 6 * ::MulDiv(before.Height(), 300, 600), after.top + after.Height());
        else
            EXPECT_EQ(row.after.bottom, after.bottom);
        ::DestroyWindow(child);
    }
    // Only the width too large: heights stay.
    HWND wide = MakeChild(host, "STATIC", 4, CRect(100, 100, 300, 200));
    // Against a design of 800 x 300 only the width is halved: 100 and 300 become 50 and 150, while
    // 100 and 200 stay as top and bottom.
    EXPECT_TRUE(ScaleChildWindowProc(wide, CSize(800, 300)));
    EXPECT_EQ(CRect(50, 100, 150, 200), RectInParent(wide));
    // The inner window of a virtual list box follows the list box.
    HWND list = MakeChild(host, "VList", 5, CRect(20, 20, 220, 120));
    HWND inner = MakeChild(list, "STATIC", 6, CRect(0, 0, 10, 10));
    EXPECT_TRUE(ScaleChildWindowProc(inner, design));
    CRect outer;
    ::GetWindowRect(list, &outer);
    ::MapWindowPoints(nullptr, list, reinterpret_cast<LPPOINT>(&outer), 2);
    // The inner window started at 10 x 10 and must now cover the whole list box, whatever the
    // ratio; the list box itself was not scaled.
    EXPECT_EQ(outer, RectInParent(inner));
    ::DestroyWindow(host);
}

// A form larger than the area shrinks with its font and its controls; a form
// that fits is never touched.
TEST_F(WindowLayoutTest, FormsLargerThanTheAreaAreScaled)
{
    RegisterTestTemplate(FormTemplate::Contents, RUNTIME_CLASS(CTestForm));
    RegisterTestTemplate(FormTemplate::Shopping, RUNTIME_CLASS(CBigTestForm));
    // Navigating creates the form and runs its first update, where CTestForm stores the answer of
    // ScaleFormFont in m_fScale.
    Navigator().Navigate(NAV_GOTO, FORM_CONTENTS, 0);
    auto* small = dynamic_cast<CTestForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, small);
    EXPECT_FLOAT_EQ(1.0f, small->m_fScale);
    EXPECT_EQ(nullptr, g_pScaledFormFont);

    // The unscaled font is read from the small form, since the big one already has the scaled font
    // once it is open. The comparison below relies on both templates using the same font.
    LOGFONTA designFont = {};
    ::GetObjectA(reinterpret_cast<HGDIOBJ>(small->SendMessage(WM_GETFONT)), sizeof designFont, &designFont);
    Navigator().Navigate(NAV_GOTO, FORM_SHOPPING, 0);
    auto* big = dynamic_cast<CTestForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, big);
    CSize design = big->GetTotalSize();
    // The template must exceed the area both ways, or one of the ratios below would not be tested
    // as a reduction.
    ASSERT_GT(design.cx, g_sizeFormArea.cx);
    ASSERT_GT(design.cy, g_sizeFormArea.cy);
    EXPECT_EQ(design, g_sizeFormDesign);
    // ScaleFormFont answers the vertical ratio; the horizontal one is read from g_fScaleX.
    EXPECT_FLOAT_EQ(static_cast<float>(g_sizeFormArea.cy) / design.cy, big->m_fScale);
    EXPECT_FLOAT_EQ(static_cast<float>(g_sizeFormArea.cx) / design.cx, g_fScaleX);
    // The template's font scaled by both ratios.
    ASSERT_NE(nullptr, g_pScaledFormFont);
    LOGFONTA scaled = {};
    g_pScaledFormFont->GetLogFont(&scaled);
    EXPECT_EQ(ScaleFontMeasure(designFont.lfHeight, g_fScaleY), scaled.lfHeight);
    EXPECT_EQ(ScaleFontMeasure(designFont.lfWidth, g_fScaleX), scaled.lfWidth);
    EXPECT_STREQ(designFont.lfFaceName, scaled.lfFaceName);
    // The button at the far corner now lies inside the area.
    CRect button;
    big->GetDlgItem(IDC_TEST_BIG_BUTTON)->GetWindowRect(&button);
    big->ScreenToClient(&button);
    EXPECT_LE(button.right, g_sizeFormArea.cx);
    EXPECT_LE(button.bottom, g_sizeFormArea.cy);
    // Comparing handles shows that the control was given the shared font object itself, not
    // another font with the same measures.
    EXPECT_EQ(g_pScaledFormFont->m_hObject,
              reinterpret_cast<HGDIOBJ>(big->GetDlgItem(IDC_TEST_BIG_BUTTON)->SendMessage(WM_GETFONT)));
}

TEST_F(WindowLayoutTest, ScaledFontMeasures)
{
    // Worked through: 13 x 0.5 = 6.5 gives 7, and -13 x 0.8 = -10.4 gives -10. Adding a half and
    // truncating would turn the latter into -9, so the sign has to be taken into account.
    const struct {
        const char* comment;
        LONG value;
        float ratio;
        LONG scaled;
    } rows[] = {
        {"rounded up at a half", 13, 0.5f, 7},
        {"rounded down below", 10, 0.54f, 5},
        {"a ratio of one keeps a negative height", -13, 1.0f, -13},
        {"negative heights round to the nearest too", -13, 0.8f, -10},
        {"and at a half away from zero", -13, 0.5f, -7},
        {"zero stays", 0, 0.5f, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        EXPECT_EQ(row.scaled, ScaleFontMeasure(row.value, row.ratio));
    }
}

TEST_F(WindowLayoutTest, DialogsLargerThanTheAreaShrinkToIt)
{
    g_sizeFormArea = CSize(300, 200);
    HWND dialog = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 10, 20, 600, 250, nullptr, nullptr, nullptr, nullptr);
    CWnd wnd;
    wnd.Attach(dialog);
    FitFormToScreen(&wnd);
    CRect r;
    wnd.GetWindowRect(&r);
    // The corner stays at 10, 20 and each side shrinks by its own ratio: 300 / 600 = 0.5 across
    // and 200 / 250 = 0.8 down. The proportions of the dialog are not kept.
    EXPECT_EQ(CRect(10, 20, 310, 220), r);
    EXPECT_FLOAT_EQ(0.5f, g_fScaleX);
    EXPECT_FLOAT_EQ(0.8f, g_fScaleY);
    // One that fits stays as it is.
    wnd.MoveWindow(10, 20, 200, 100, FALSE);
    FitFormToScreen(&wnd);
    wnd.GetWindowRect(&r);
    EXPECT_EQ(CRect(10, 20, 210, 120), r);
    wnd.Detach();
    ::DestroyWindow(dialog);
}

TEST_F(WindowLayoutTest, CentringOverAParent)
{
    // The odd size makes the halving inexact for an even client size, so the rounding counts too:
    // in a client area 800 wide the left edge is (800 - 101) / 2 = 349.
    HWND box = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 101, 51, nullptr, nullptr, nullptr, nullptr);
    CWnd wnd;
    wnd.Attach(box);
    CenterOverParent(nullptr, &wnd);  // over the main window
    CRect client;
    MainFrame()->GetClientRect(&client);
    POINT origin = {(client.Width() - 101) / 2, (client.Height() - 51) / 2};
    MainFrame()->ClientToScreen(&origin);
    CRect r;
    wnd.GetWindowRect(&r);
    EXPECT_EQ(origin.x, r.left);
    EXPECT_EQ(origin.y, r.top);
    EXPECT_EQ(101, r.Width());
    wnd.Detach();
    ::DestroyWindow(box);
}

TEST_F(WindowLayoutTest, FacesAndTheirFonts)
{
    // The expected ids depend on the fonts of the machine, so the test asks for each face first
    // and accepts the fallback id where it is absent.
    EXPECT_EQ(FaceIsInstalled(MainFrame(), "Times New Roman") ? 89 : 92, g_nSerifFaceId);
    EXPECT_EQ(FaceIsInstalled(MainFrame(), "Arial") ? 88 : 93, g_nSansFaceId);
    EXPECT_FALSE(FaceIsInstalled(MainFrame(), "No Such Face At All"));
    // The family byte joins pitch and family: 2 for variable pitch plus 16 for Roman is 18, plus
    // 32 for Swiss is 34. The last row takes the serif id not in use here, which shows that the
    // choice follows g_nSerifFaceId.
    const struct {
        const char* comment;
        UINT face;
        BYTE pitchFamily;
    } rows[] = {
        {"the serif face: variable pitch, Roman", g_nSerifFaceId, 18},
        {"the sans-serif face: variable pitch, Swiss", g_nSansFaceId, 34},
        {"any other face counts as sans-serif", IDS_FACE_SERIF_FALLBACK == g_nSerifFaceId ? 89u : 92u, 34},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        LOGFONTA lf = FaceLogFont(row.face, 14, 700);
        EXPECT_EQ(14, lf.lfHeight);
        EXPECT_EQ(700, lf.lfWeight);
        // A width of 0 leaves it to GDI to choose the character width that suits the height.
        EXPECT_EQ(0, lf.lfWidth);
        EXPECT_STREQ(LoadStringById(row.face), lf.lfFaceName);
        EXPECT_EQ(row.pitchFamily, lf.lfPitchAndFamily);
        EXPECT_EQ(4, lf.lfOutPrecision);
        EXPECT_EQ(2, lf.lfClipPrecision);
        EXPECT_EQ(1, lf.lfQuality);
        CFont font;
        EXPECT_TRUE(CreateFaceFont(font, row.face, 14, 700));
    }
}

TEST(ColourTableTest, NineDigitsMakeAColour)
{
    // The text is read in fixed groups of three characters, so a stray character does not shift
    // the next group: "12x0405x6" splits into "12x", "040" and "5x6", giving 12, 40 and 5.
    const struct {
        const char* comment;
        const char* text;
        COLORREF colour;
    } rows[] = {
        {"light grey", "192192192", RGB(192, 192, 192)},
        {"red", "255000000", RGB(255, 0, 0)},
        {"pure blue", "000000255", RGB(0, 0, 255)},
        {"blanks before a group's digits", "  1 20  3", RGB(1, 20, 3)},
        {"a group ends at its first other character", "12x0405x6", RGB(12, 40, 5)},
        {"a short text leaves the missing groups 0", "255", RGB(255, 0, 0)},
        {"nothing", "", RGB(0, 0, 0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        EXPECT_EQ(row.colour, ParseColourText(row.text));
    }
    // The forms' tables from the string table; an id of 0 leaves its entry.
    COLORREF colours[kColourTableSize];
    // The table is filled with a colour that none of the loaded entries has, so an entry left
    // alone can be told from one that was set.
    for (COLORREF& c : colours)
        c = RGB(1, 2, 3);
    // Only four ids are listed and the language sets the rest to 0, so entry 10 must keep its
    // colour just as entry 2 does.
    const UINT ids[kColourTableSize] = {800, 801, 0, 870};
    LoadColourTable(ids, colours);
    EXPECT_EQ(RGB(192, 192, 192), colours[0]);
    EXPECT_EQ(RGB(255, 0, 0), colours[1]);
    EXPECT_EQ(RGB(1, 2, 3), colours[2]);
    EXPECT_EQ(RGB(192, 192, 192), colours[3]);
    EXPECT_EQ(RGB(1, 2, 3), colours[10]);
}

}  // namespace
