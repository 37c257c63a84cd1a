// The start-up form: its accelerators, the clicks on its framed areas and the
// title picture by the display's colours.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppFixture.h"
#include "FirstForm.h"
#include "PictureWnd.h"
#include "WindowHarness.h"
#include "TestForms.h"
#include "resource.h"

namespace {

// Tests of this fixture drive a running program. The base set-up comes first, then the program
// starts, and only then are the test forms registered, so that leaving the start form has
// somewhere to go. Results are read back from the navigator, by form kind or through Form().
class FirstFormTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        RegisterTestForms();
    }
    // Gives null when the form on screen is of another class. Navigation can replace the form
    // object, so the tests call this again after each switch and do not keep the pointer.
    CFirstForm* Form() const { return dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm()); }

    // Alt and a letter, as the keyboard delivers them to the form, through the
    // application's message handling.
    void PressAlt(char letter)
    {
        // The whole table is read first, so that writing it back changes the Alt key alone.
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        BYTE saved = keys[VK_MENU];
        // The high bit of a key's byte means that it is held down. A message built by hand does
        // not touch the keyboard state, so code that asks GetKeyState for Alt would find it up
        // without this.
        keys[VK_MENU] = 0x80;
        ::SetKeyboardState(keys);
        MSG msg = {};
        // MFC offers a message to the window it is addressed to and then to that window's parents,
        // so accelerators of the form and of the frame can both answer.
        msg.hwnd = Form()->m_hWnd;
        msg.message = WM_SYSKEYDOWN;
        // The virtual-key code of a letter is its capital: 'R' is 0x52, while a small 'r' (0x72)
        // would be the F3 key.
        msg.wParam = static_cast<WPARAM>(letter);
        msg.lParam = 0x20000001;  // one repeat, the Alt key down
        // A nonzero result means that the key was used up as an accelerator. Dispatching it as
        // well would handle it twice, so the two calls below follow the order of a normal message
        // loop.
        if (!AfxGetApp()->PreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
        // Alt is released before the pending messages run, so that their handlers and the next key
        // press do not find it still held.
        keys[VK_MENU] = saved;
        ::SetKeyboardState(keys);
        PumpAppMessages();
    }
};

TEST_F(FirstFormTest, AcceleratorsOfTheStartForm)
{
    const struct {
        const char* comment;
        char key;
        int16_t kind;       // the kind on screen afterwards
        const char* box;    // the message shown, or nullptr
    } rows[] = {
        {"Alt+G: the start form is shown already", 'G', FORM_START, nullptr},
        {"Alt+R: the recipe categories", 'R', FORM_RECIPE_CATEGORIES, nullptr},
        {"Alt+M: the meal plan categories", 'M', FORM_MEALPLAN_CATEGORIES, nullptr},
        {"Alt+C: the tool bar's Contents", 'C', FORM_CONTENTS, nullptr},
        {"Alt+L: the tool bar's Meal Plans, whose dialog is not in this build", 'L', FORM_START,
         "This command is not available in this build."},
        {"Alt+S: the tool bar's Shopping opens the shopping form", 'S', FORM_SHOPPING, nullptr},
        {"Alt+A: the tool bar's Calendar, the same", 'A', FORM_START, "This command is not available in this build."},
        {"Alt+P: Print goes to the form, which prints nothing", 'P', FORM_START, nullptr},
    };
    // The rows share one run of the program. A row that leaves the start form goes Home at its
    // end, because the next key has to meet the start form again.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        ASSERT_NE(nullptr, Form());
        MessageBoxScript boxes;
        // The answer is queued before the key press, since the box opens and must be answered
        // while PressAlt is still running.
        if (row.box)
            boxes.Answer(IDOK);
        PressAlt(row.key);
        EXPECT_EQ(row.kind, Navigator().GetFormKind());
        if (row.box) {
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(row.box, boxes.Boxes()[0].text);
        } else {
            EXPECT_TRUE(boxes.Boxes().empty());
        }
        if (row.kind != FORM_START)
            Navigator().Navigate(NAV_HOME);
    }
}

TEST_F(FirstFormTest, ClicksOnTheFramedAreas)
{
    auto centre = [](const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); };
    const CRect& recipes = Form()->GetArea(CFirstForm::kRecipes)->FrameRect();
    const CRect& plans = Form()->GetArea(CFirstForm::kMealPlans)->FrameRect();
    const struct {
        const char* comment;
        // In client coordinates, like the area rectangles. The point between the areas is halfway
        // between two edges: with Recipes ending at 200 and Meal Plans starting at 240 it would be
        // 220. All points are computed before the first click, so the loop does not read
        // rectangles of a form that has been replaced.
        CPoint point;
        int16_t kind;
    } rows[] = {
        {"inside Recipes", centre(recipes), FORM_RECIPE_CATEGORIES},
        {"inside Meal Plans", centre(plans), FORM_MEALPLAN_CATEGORIES},
        {"between the areas: nothing", CPoint((recipes.right + plans.left) / 2, centre(recipes).y), FORM_START},
        {"above them: nothing", CPoint(centre(recipes).x, recipes.top - 4), FORM_START},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        ASSERT_NE(nullptr, Form());
        MessageBoxScript none;
        // The button's release is sent without a press before it, so the release alone must start
        // the command.
        Form()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(row.point.x, row.point.y));
        PumpAppMessages();
        EXPECT_EQ(row.kind, Navigator().GetFormKind());
        if (row.kind != FORM_START)
            Navigator().Navigate(NAV_HOME);
    }
}

// The framed areas take the places of the template's controls, which hide.
TEST_F(FirstFormTest, FramedAreasTakeThePlacesOfTheTemplatesControls)
{
    CFirstForm* form = Form();
    ASSERT_NE(nullptr, form);
    const struct {
        const char* comment;
        CFirstForm::Area area;
        // Zero means that the area has no such control, and the loop below skips it.
        UINT frame, picture, caption;
        const char* text;
        // A null name leaves the check to the end of the test, as the title's picture depends on
        // the display; an empty one demands that the area has no picture name.
        const char* picture_name;
    } rows[] = {
        {"title", CFirstForm::kTitle, 0, IDC_FIRST_TITLE_PICTURE, 0, "", nullptr},
        {"stripe", CFirstForm::kStripe, 0, IDC_FIRST_STRIPE_PICTURE, 0, "", "!MJSTRIPE"},
        {"logo", CFirstForm::kLogo, 0, IDC_FIRST_LOGO_PICTURE, 0, "", "!LOGO"},
        {"Recipes", CFirstForm::kRecipes, IDC_FIRST_RECIPES_FRAME, 0, IDC_FIRST_RECIPES_TEXT, "&Recipes", ""},
        {"Meal Plans", CFirstForm::kMealPlans, IDC_FIRST_MEALPLANS_FRAME, 0, IDC_FIRST_MEALPLANS_TEXT,
         "&Meal Plans", ""},
        {"Information", CFirstForm::kInformation, IDC_FIRST_INFO_FRAME, 0, IDC_FIRST_INFO_TEXT, "&Information", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        const CFramedPicture* area = form->GetArea(row.area);
        ASSERT_NE(nullptr, area);
        EXPECT_TRUE(area->IsShown()) << "painted once";
        EXPECT_STREQ(row.text, area->Caption());
        if (row.picture_name) {
            EXPECT_STREQ(row.picture_name, area->PictureName());
        }
        for (UINT id : {row.frame, row.picture, row.caption}) {
            if (!id)
                continue;
            CWnd* control = form->GetDlgItem(static_cast<int>(id));
            ASSERT_NE(nullptr, control);
            EXPECT_FALSE(control->IsWindowVisible());
            CRect r;
            control->GetWindowRect(&r);
            // GetWindowRect answers in screen coordinates, the areas keep client coordinates.
            form->ScreenToClient(&r);
            // The id tells which of the three rectangles to compare. Zero ids were skipped above,
            // so an unused column cannot match here.
            const CRect& taken = id == row.frame ? area->FrameRect()
                                 : id == row.picture ? area->PictureRect()
                                                     : area->CaptionRect();
            EXPECT_EQ(r.left, taken.left);
            EXPECT_EQ(r.bottom, taken.bottom);
        }
    }
    // Xvfb runs at 24 bits a pixel: the 256-colour title.
    CClientDC dc(form);
    // Colour depth is planes times bits: 1 x 24 gives 24 and the 256-colour title, 4 x 1 gives 4
    // and the 16-colour one.
    bool many = dc.GetDeviceCaps(PLANES) * dc.GetDeviceCaps(BITSPIXEL) >= 8;
    EXPECT_STREQ(many ? "!TITLE256" : "!TITLE16", form->GetArea(CFirstForm::kTitle)->PictureName());
}

}  // namespace

// The form's pictures from the program's "resource" folder: the title by the
// display's colours, the stripe and the logo, each in its picture window.
class FirstFormPicturesTest : public AppFixture {};

TEST_F(FirstFormPicturesTest, TheStartFormShowsItsPictures)
{
    // The folder and its pictures have to be in place before Start, which brings up the start
    // form.
    MakeProgramFolder();
    namespace fs = std::filesystem;
    const fs::path built = fs::path(BuildDir()) / "app" / "resource";
    for (const char* name : {"TITLE256.bmp", "TITLE16.bmp", "MJSTRIPE.bmp", "LOGO.bmp"})
        fs::copy_file(built / name, fs::path(ProgramFile("resource")) / name, fs::copy_options::overwrite_existing);
    MessageBoxScript none;
    ASSERT_TRUE(Start());
    auto* form = dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, form);
    MainFrame()->ShowWindow(SW_SHOW);
    MainFrame()->UpdateWindow();
    PumpAppMessages();

    RgbImage image;
    ASSERT_TRUE(CaptureWindow(form->m_hWnd, image));
    WritePngFile(BuildDir() + "/start-form-pictures.png", image);
    // The capture's pixels do not start at the client area, so this offset is added to client
    // coordinates below.
    const POINT origin = ClientOriginInCapture(form->m_hWnd);
    const struct {
        CFirstForm::Area area;
        int width, height;  // of the picture file
    } rows[] = {{CFirstForm::kTitle, 480, 72}, {CFirstForm::kStripe, 27, 336}, {CFirstForm::kLogo, 132, 64}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(form->GetArea(row.area)->PictureName()));
        CPictureWnd* wnd = form->GetArea(row.area)->GetPictureWnd();
        ASSERT_NE(nullptr, wnd);
        EXPECT_TRUE(wnd->IsWindowVisible());
        // Compared as strings, so the text counts and not the pointers. It shows that the window
        // loaded the picture its area names.
        EXPECT_EQ(std::string(form->GetArea(row.area)->PictureName()), std::string(wnd->GetLoadedName()));
        EXPECT_EQ(row.width, wnd->GetPicture().GetWidth());
        EXPECT_EQ(row.height, wnd->GetPicture().GetHeight());
        // The picture covers its window's corner: not the form's grey throughout.
        CRect r = form->GetArea(row.area)->PictureRect();
        // Counts the pixels of the 8 x 8 corner, 64 in all, that differ from the grey; a single
        // one is enough.
        int notGrey = 0;
        for (int y = r.top; y < r.top + 8; ++y)
            for (int x = r.left; x < r.left + 8; ++x)
                notGrey += image.Pixel(origin.x + x, origin.y + y) != 0xC0C0C0u;
        EXPECT_GT(notGrey, 0) << "the picture's corner is not painted";
        EXPECT_TRUE(form->GetArea(row.area)->HitTest(CPoint(r.left + 2, r.top + 2))) << "the picture is part of the area";
    }
}
