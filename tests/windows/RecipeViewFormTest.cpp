// The recipe view reached other ways than through a list, in the application
// on FAVORITE: related items opening linked recipes and meal plans (no Prev
// or Next there), an item that is gone, a read-only cookbook's Edit, the keys
// that scroll the text, the kitchen reference and the print commands.

#include <gtest/gtest.h>

#include <string>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "DialogUtil.h"
#include "ListItem.h"
#include "NutritionChartWnd.h"
#include "PictureWnd.h"
#include "PngImage.h"
#include "RecipeViewForm.h"
#include "System.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr int32_t kRoastChicken = 15;  // related: a recipe and a meal plan
constexpr int32_t kCurry = 20;         // no photo

// Closes the popup menu on screen without a choice.
void CALLBACK CloseMenuUnchosen(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    ::EndMenu();
}

// Whether a pixel of the named bitmap of the program's resources has that colour.
bool BitmapHasColour(const char* name, COLORREF colour)
{
    HBITMAP bitmap = ::LoadBitmapA(AfxGetResourceHandle(), name);
    if (!bitmap)
        return false;
    BITMAP info{};
    ::GetObjectA(bitmap, sizeof info, &info);
    BITMAPINFO header{};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    std::vector<uint32_t> pixels(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = ::GetDC(nullptr);
    ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, screen);
    ::DeleteObject(bitmap);
    const uint32_t wanted = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    for (uint32_t p : pixels)
        if ((p & 0xFFFFFF) == wanted)
            return true;
    return false;
}

class RecipeViewFormTest : public BrowsingFormFixture {
protected:
    CRecipeViewForm* View() const { return Current<CRecipeViewForm>(); }
    bool Enabled(UINT id) const { return ::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, static_cast<int>(id))) != FALSE; }
    void Open(int16_t kind, int32_t id)
    {
        Navigator().Navigate(NAV_GOTO, kind, id);
        PumpAppMessages();
        ASSERT_NE(nullptr, View());
        ASSERT_EQ(kind, View()->GetFormKind());
    }
    // The command of the view's related entry of that kind; 0 when none.
    UINT RelatedCommand(char kind) const
    {
        const ViewerItems& related = View()->GetViewerPanel().GetRelatedItems();
        for (size_t i = 0; i < related.size(); ++i)
            if (related[i]->m_cKind == kind)
                return ID_RELATED_FIRST + static_cast<UINT>(i);
        return 0;
    }
    // Each way of stepping: the buttons and the arrow keys.
    void StepEveryWay()
    {
        for (UINT id : {IDC_FORM_PREV, IDC_FORM_NEXT})
            Command(View(), id);
        for (WPARAM key : {VK_LEFT, VK_RIGHT}) {
            View()->PostMessage(WM_KEYDOWN, key, 0);
            PumpAppMessages();
        }
    }
    std::string RecipeName() const
    {
        return View() && View()->GetRecipeItem() ? View()->GetRecipeItem()->m_strName.c_str() : "";
    }
    std::string PlanName() const
    {
        return View() && View()->GetMealPlanItem() ? View()->GetMealPlanItem()->m_strName.c_str() : "";
    }
};

// A related recipe opens as a linked recipe, a related meal plan as a linked
// plan; neither steps, by button or key. A link whose recipe is gone leads
// nowhere.
TEST_F(RecipeViewFormTest, RelatedItemsOpenWithoutStepping)
{
    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
    EXPECT_FALSE(Enabled(IDC_FORM_PREV)) << "no list behind a recipe opened by its id";
    EXPECT_FALSE(Enabled(IDC_FORM_NEXT));

    const struct {
        char kind;
        int16_t form;
        const char* name;
    } links[] = {
        {'R', FORM_LINKED_RECIPE, "Garlic Mashed Potatoes"},
        {'M', FORM_LINKED_MEALPLAN, "Holiday Feast"},
    };
    for (const auto& link : links) {
        const UINT command = RelatedCommand(link.kind);
        ASSERT_NE(0u, command) << link.kind;
        View()->SendMessage(WM_COMMAND, command, 0);
        PumpAppMessages();
        ASSERT_NE(nullptr, View()) << link.kind;
        EXPECT_EQ(link.form, View()->GetFormKind());
        EXPECT_EQ(link.name, link.kind == 'R' ? RecipeName() : PlanName());
        EXPECT_NE(std::string::npos, Paragraphs(View()).find(link.name));
        EXPECT_FALSE(Enabled(IDC_FORM_PREV)) << link.name;
        EXPECT_FALSE(Enabled(IDC_FORM_NEXT)) << link.name;
        StepEveryWay();
        EXPECT_EQ(link.name, link.kind == 'R' ? RecipeName() : PlanName()) << "nothing steps";
        Command(View(), IDC_FORM_BACK);
        ASSERT_NE(nullptr, View());
        ASSERT_EQ(FORM_RECIPE_VIEW, View()->GetFormKind());
    }

    ExecuteOnCookbook(CookbookPath(), "UPDATE RECIPE SET TITLE = 'Mashed Potatoes' WHERE TITLE = 'Garlic Mashed Potatoes'");
    MessageBoxScript none;
    View()->SendMessage(WM_COMMAND, RelatedCommand('R'), 0);
    PumpAppMessages();
    EXPECT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind()) << "a link to a recipe that is gone stays put";
    EXPECT_TRUE(none.Boxes().empty());
}

// A related tip shows its text in the viewer panel, with the information
// light pressed; the form stays where it is.
TEST_F(RecipeViewFormTest, ARelatedTipShowsItsText)
{
    const int16_t mode = g_nViewerMode;  // the panel's mode outlives the test otherwise
    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
    const UINT tip = RelatedCommand('K');
    ASSERT_NE(0u, tip);
    View()->SendMessage(WM_COMMAND, tip, 0);
    PumpAppMessages();
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_RECIPE_VIEW, View()->GetFormKind());
    CTextWindow* panel = View()->GetViewerPanel().GetTextWindow();
    ASSERT_NE(nullptr, panel) << "the tip shows in a text window";
    const std::string shown = Paragraphs(panel);
    EXPECT_NE(std::string::npos, shown.find("Let roasted meat rest")) << shown;
    EXPECT_EQ(kViewerInfo, g_nViewerMode);
    g_nViewerMode = mode;
}

// A line of the lasagne that uses another recipe is clickable; a double
// click opens that recipe as a linked recipe, and Back returns.
TEST_F(RecipeViewFormTest, ADoubleClickOnALineUsingARecipeOpensIt)
{
    constexpr int32_t kLasagne = 17;
    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kLasagne));
    ASSERT_TRUE(ClickLine(View(), "BASIC TOMATO SAUCE", true, true)) << Paragraphs(View());
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_LINKED_RECIPE, View()->GetFormKind());
    EXPECT_EQ("Basic Tomato Sauce", RecipeName());
    Command(View(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(kLasagne, static_cast<int32_t>(View()->GetRecipeItem()->m_id.GetNumber()));
}

// A recipe or meal plan that is not in the cookbook is told, not shown.
TEST_F(RecipeViewFormTest, AnItemThatIsGoneIsTold)
{
    const struct {
        int16_t kind;
        int32_t id;
        const char* told;
    } cases[] = {
        {FORM_RECIPE_VIEW, 999999, "Recipe not found."},
        {FORM_LINKED_RECIPE, 999999, "Recipe not found."},
        {FORM_LINKED_MEALPLAN, 99, "Meal Plan not found."},
    };
    for (const auto& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        ASSERT_NO_FATAL_FAILURE(Open(c.kind, c.id));
        ASSERT_EQ(1u, boxes.Boxes().size()) << c.kind;
        EXPECT_EQ(c.told, boxes.Boxes()[0].text);
        EXPECT_EQ(std::string(LoadStringById(IDS_PRODUCT_CAPTION)), boxes.Boxes()[0].caption);
        EXPECT_EQ("", Paragraphs(View()));
        StepEveryWay();  // nothing to step from
        Command(View(), IDC_FORM_BACK);
    }
}

// In a read-only cookbook Edit is off, and its key does not open the editor
// either; in a writable one it opens the editor on the recipe.
TEST_F(RecipeViewFormTest, EditIsOffInAReadOnlyCookbookAlsoByItsKey)
{
    for (bool readOnly : {false, true}) {
        if (readOnly) {
            CString connect = g_pDatabase->GetConnect();
            ASSERT_TRUE(g_pDatabase->Open(nullptr, FALSE, TRUE, connect));
            ASSERT_FALSE(g_pDatabase->CanUpdate());
        }
        ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
        EXPECT_EQ(!readOnly, Enabled(IDC_FORM_EDIT));
        MessageBoxScript none;
        View()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FORM_EDIT, 1), 0);  // as Alt+D sends it
        PumpAppMessages();
        if (readOnly) {
            EXPECT_EQ(kRoastChicken, Navigator().GetCurrentRecordId());
            EXPECT_NE(nullptr, View());
        } else {
            EXPECT_EQ(FORM_RECIPE_EDIT, Navigator().GetFormKind()) << "the editor opens on the recipe";
            EXPECT_EQ(kRoastChicken, Navigator().GetEditRecipeId().GetNumber());
        }
    }
}

// Page Down and Up scroll the recipe's text; the kitchen reference opens its
// own help file at the index.
TEST_F(RecipeViewFormTest, KeysScrollTheTextAndTheKitchenReferenceOpens)
{
    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
    CTextWindow* text = View()->GetTextWindow();
    ASSERT_NE(nullptr, text);
    text->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(0, text->GetFirstLine());
    View()->PostMessage(WM_KEYDOWN, VK_NEXT, 0);
    PumpAppMessages();
    const int afterPage = text->GetFirstLine();
    EXPECT_GT(afterPage, 0) << "Page Down scrolls";
    View()->PostMessage(WM_KEYDOWN, VK_UP, 0);
    PumpAppMessages();
    EXPECT_EQ(afterPage - 1, text->GetFirstLine()) << "Up scrolls a line";
    View()->PostMessage(WM_KEYDOWN, VK_PRIOR, 0);
    PumpAppMessages();
    EXPECT_EQ(0, text->GetFirstLine());

    const AskedHelp asked = HelpAskedBy(View(), ID_KITCHEN_REFERENCE);
    EXPECT_EQ("ZAVUDO.HLP", asked.file);
    EXPECT_EQ(static_cast<UINT>(HELP_INDEX), asked.command);
}

// A double click on a meal plan's recipe line, which shows the servings in
// brackets, opens that recipe with the plan's recipes behind Prev and Next.
TEST_F(RecipeViewFormTest, ADoubleClickOnAPlansRecipeLineOpensIt)
{
    const MenuListItem* picnic = g_pDatabase->FindMealPlan("Summer Picnic", 0);
    ASSERT_NE(nullptr, picnic);
    ASSERT_NO_FATAL_FAILURE(Open(FORM_MEALPLAN_VIEW, picnic->m_nIndex));
    const std::string text = Paragraphs(View());
    const size_t line = text.find("Warm Potato Salad");
    ASSERT_NE(std::string::npos, line) << text;
    EXPECT_NE(std::string::npos, text.find(')', line)) << "the line shows its servings in brackets:\n" << text;
    ASSERT_TRUE(ClickLine(View(), "Warm Potato Salad", true));
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_MEALPLAN_RECIPE, View()->GetFormKind());
    EXPECT_EQ("Warm Potato Salad", RecipeName());
    ASSERT_NE(nullptr, g_pBrowseList->GetRecipeList());
    EXPECT_EQ(5, g_pBrowseList->GetRecipeList()->GetSize()) << "the plan's recipes";
}

// Print and Print with Recipes ask for the printer first (cancelled here);
// Print with Recipes leaves the user's own choice as it was.
TEST_F(RecipeViewFormTest, PrintWithRecipesKeepsTheUsersChoice)
{
    ASSERT_NO_FATAL_FAILURE(Open(FORM_MEALPLAN_VIEW, 0));
    int16_t& withRecipes = g_pSystem->GetSettings().nMealPlanRecipes;
    const int16_t saved = withRecipes;
    for (int16_t choice : {int16_t(1), int16_t(0)}) {
        for (UINT command : {ID_PRINT_CURRENT, ID_PRINT_WITH_RECIPES}) {
            withRecipes = choice;
            DialogScript script;
            script.OnDialog("Print", [](HWND dlg) { ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0); });
            View()->SendMessage(WM_COMMAND, command, 0);
            PumpAppMessages();
            EXPECT_TRUE(script.Done()) << command << " asks for the printer";
            EXPECT_EQ(choice, withRecipes) << command;
        }
    }
    withRecipes = saved;
}

// The lights mark what the panel shows. Without a photo the photo mode shows
// the no-photo card, and its light, though without content, reads as the
// marked one (lit colour, not plain grey); a nutrition menu closed without a
// choice leaves the photo's light marked; a chosen chart stays the panel's
// content in the next form. The default cookbook's photo shows whole.
TEST_F(RecipeViewFormTest, TheMarkedLightIsWhatThePanelShows)
{
    ResetViewerModes();
    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
    CViewerPanel& panel = View()->GetViewerPanel();
    const CViewerButtons& buttons = View()->GetViewerButtons();
    ASSERT_NE(nullptr, panel.GetPictureWindow());
    CPictureWnd& picture = *panel.GetPictureWindow();
    picture.UpdateWindow();
    PumpFor(200);
    EXPECT_EQ(CString("roastchk"), picture.GetLoadedName());
    EXPECT_EQ(CString("PHOLBRD"), buttons.Light(kViewerPhoto).ShownBitmap());
    CRect shown;
    picture.GetClientRect(&shown);
    ASSERT_GT(picture.GetPicture().GetWidth(), 0);
    EXPECT_LE(picture.GetPicture().GetWidth(), shown.Width()) << "the photo shows whole";
    EXPECT_LE(picture.GetPicture().GetHeight(), shown.Height());
    RgbImage image;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, image));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-view-photo.png"), image));

    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kCurry));
    CViewerPanel& curry = View()->GetViewerPanel();
    const CViewerButtons& lights = View()->GetViewerButtons();
    ASSERT_NE(nullptr, curry.GetPictureWindow());
    EXPECT_EQ(CString(LoadStringById(IDS_VIEWER_NO_PHOTO)), curry.GetPictureWindow()->GetPictureName());
    EXPECT_EQ(CString("PHOLBGD"), lights.Light(kViewerPhoto).ShownBitmap());
    EXPECT_EQ(CString("NUTLBRF"), lights.Light(kViewerNutrition).ShownBitmap());
    EXPECT_TRUE(BitmapHasColour("PHOLBGD", RGB(255, 0, 0))) << "the marked light without content keeps its colour";
    EXPECT_FALSE(BitmapHasColour("PHOLBGF", RGB(255, 0, 0)));

    ::SetTimer(nullptr, 0, 300, CloseMenuUnchosen);
    Command(View(), IDC_FORM_NUTRITION);
    PumpFor(100);
    EXPECT_EQ(kViewerPhoto, g_nViewerMode);
    EXPECT_TRUE(lights.Light(kViewerPhoto).IsPressed()) << "the menu closed without a choice";
    EXPECT_FALSE(lights.Light(kViewerNutrition).IsPressed());

    View()->SendMessage(WM_COMMAND, ID_VIEWER_NUTRITION_CHART, 0);
    PumpAppMessages();
    EXPECT_NE(nullptr, curry.GetChartWindow());
    EXPECT_TRUE(lights.Light(kViewerNutrition).IsPressed());
    EXPECT_FALSE(lights.Light(kViewerPhoto).IsPressed());
    View()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(200);
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, image));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-view-chart.png"), image));

    ASSERT_NO_FATAL_FAILURE(Open(FORM_RECIPE_VIEW, kRoastChicken));
    EXPECT_NE(nullptr, View()->GetViewerPanel().GetChartWindow()) << "the chart carries over";
    EXPECT_FALSE(View()->GetViewerPanel().GetPictureWindow()->IsWindowVisible());
    EXPECT_TRUE(View()->GetViewerButtons().Light(kViewerNutrition).IsPressed());
    EXPECT_FALSE(View()->GetViewerButtons().Light(kViewerPhoto).IsPressed());
    ResetViewerModes();
}

}  // namespace
