// The list form in the application on FAVORITE: Poultry's recipes reached
// through the category form, the preview that waits for the selection to
// rest, the sort combo, ratings written to the cookbook (and a refused one
// taken back), and View handing the list's rows to the browse context.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "BrowsingForms.h"
#include "CategoryForm.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "DialogUtil.h"
#include "FirstForm.h"
#include "FormListRows.h"
#include "PngImage.h"
#include "RecipeData.h"
#include "TestSupport.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "System.h"
#include "TextWindow.h"
#include "ToolForm.h"
#include "PageOutput.h"
#include "PictureWnd.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "TestForms.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// FAVORITE's Poultry recipes by title, and their ids.
const std::vector<std::string> kPoultryByName = {"Chicken Curry with Coconut", "Chicken Noodle Soup", "Chicken Stock",
                                                 "Lemon Herb Roast Chicken"};
constexpr uint32_t kCurry = 20;
constexpr uint32_t kStock = 45;
constexpr uint32_t kRoastChicken = 15;

class RecipeListFormTest : public BrowsingFormFixture {
protected:
    CRecipeListForm* Form() const { return dynamic_cast<CRecipeListForm*>(Navigator().GetCurrentForm()); }
    // Start, Recipes, Main Ingredient, Poultry.
    void OpenPoultry()
    {
        auto* start = dynamic_cast<CFirstForm*>(Navigator().GetCurrentForm());
        ASSERT_NE(nullptr, start);
        start->SendMessage(WM_COMMAND, ID_FIRST_RECIPES, 0);
        PumpAppMessages();
        auto* tree = dynamic_cast<CCategoryForm*>(Navigator().GetCurrentForm());
        ASSERT_NE(nullptr, tree);
        tree->GetList().SetCurSel(1);
        Command(tree, IDC_FORM_VIEW);
        tree->GetList().SetCurSel(1);
        Command(tree, IDC_FORM_VIEW);
        ASSERT_NE(nullptr, Form()) << "a category with recipes opens the list form";
    }
    CRecipeVListBox& List() const { return Form()->GetRecipeList(); }
    std::vector<std::string> Rows() const { return VListRows(List()); }
    std::string Text(UINT id) const
    {
        char text[200] = {};
        ::GetDlgItemTextA(Form()->m_hWnd, id, text, sizeof text);
        return text;
    }
    void Key(UINT key)
    {
        List().SendMessage(WM_KEYDOWN, key, 0);
        PumpAppMessages();
    }
    void ChooseSort(int sort)
    {
        Form()->GetSortCombo().SetCurSel(sort);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SORT_COMBO, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(Form()->GetSortCombo().m_hWnd));
        PumpAppMessages();
    }
    int16_t StoredRating(uint32_t id) const
    {
        CRecipeData recipe;
        recipe.m_idRecipe.SetNumber(id);
        EXPECT_EQ(0, g_pDatabase->LoadRecipe(recipe, RECIPE_PART_MAIN));
        return recipe.m_nRating;
    }
};

// The kitchen reference opens its own help file at the index; Print with
// Recipes asks for the printer (cancelled here) with the plans' recipes on,
// and leaves the user's own choice as it was.
TEST_F(RecipeListFormTest, KitchenReferenceAndPrintWithRecipes)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    const AskedHelp asked = HelpAskedBy(Form(), ID_KITCHEN_REFERENCE);
    EXPECT_EQ("ZAVUDO.HLP", asked.file);
    EXPECT_EQ(static_cast<UINT>(HELP_INDEX), asked.command);

    int16_t& withRecipes = g_pSystem->GetSettings().nMealPlanRecipes;
    const int16_t saved = withRecipes;
    for (int16_t choice : {int16_t(0), int16_t(1)}) {
        for (UINT command : {ID_PRINT_CURRENT, ID_PRINT_WITH_RECIPES}) {
            withRecipes = choice;
            int16_t whilePrinting = -1;
            DialogScript script;
            script.OnDialog("Print", [&](HWND dlg) {
                whilePrinting = g_pSystem->GetSettings().nMealPlanRecipes;
                ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
            });
            Form()->SendMessage(WM_COMMAND, command, 0);
            PumpAppMessages();
            EXPECT_TRUE(script.Done()) << command << " asks for the printer";
            EXPECT_EQ(command == ID_PRINT_WITH_RECIPES ? 1 : choice, whilePrinting) << command;
            EXPECT_EQ(choice, withRecipes) << command << ": the user's choice comes back";
        }
    }
    withRecipes = saved;
}

TEST_F(RecipeListFormTest, PoultryListsItsRecipesAndPreviewsTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    EXPECT_EQ(FORM_RECIPE_LIST, Form()->GetFormKind());
    EXPECT_EQ("Poultry", Text(IDC_FORM_TITLE));
    EXPECT_EQ(kPoultryByName, Rows());
    EXPECT_EQ("Recipe Name", Text(IDC_SORT_COMBO));
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(Form()->m_hWnd, IDC_SORT_COMBO)));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(Form()->m_hWnd, IDC_MEALPLAN_LIST)));
    EXPECT_EQ(0, List().GetCurrentRow());
    EXPECT_TRUE(Form()->HasRecipeSelection());
    EXPECT_EQ(kCurry, Form()->GetEntry().m_id.GetNumber());
    EXPECT_EQ(CString("Chicken Curry with Coconut"), Form()->GetEntry().m_strName);
    EXPECT_EQ(int64_t(kCurry), g_LastPreviewedRecipe) << "the first row is shown at once";
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_FORM_NUTRITION)));
    EXPECT_EQ(2003u, g_nHelpContext);

    Form()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-list.png"), picture));

    // The selected row: the list's text colour (blue) on its selection colour
    // (light cyan), as the other rows; never white, which cannot be read there.
    RgbImage list;
    ASSERT_TRUE(CaptureWindow(List().m_hWnd, list));
    RECT row{};
    VListNotify record{};
    record.value = 0;
    record.text = &row;
    List().SendMessage(VLM_GETROWRECT, 0, reinterpret_cast<LPARAM>(&record));
    const POINT origin = ClientOriginInCapture(List().m_hWnd);
    int cyan = 0, blue = 0, white = 0;
    for (int y = row.top; y < row.bottom; ++y)
        for (int x = row.left + 40; x < row.right - 4; ++x) {  // past the rating picture
            const uint32_t p = list.Pixel(origin.x + x, origin.y + y);
            cyan += p == 0x80FFFF;
            blue += p == 0x0000FF;
            white += p == 0xFFFFFF;
        }
    EXPECT_GT(cyan, 0) << "the selection colour";
    EXPECT_GT(blue, 20) << "the caption in the list's text colour";
    EXPECT_EQ(0, white);
}

TEST_F(RecipeListFormTest, ThePreviewWaitsForTheSelectionToRest)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    // Down three times at once: the rows pass, nothing is previewed yet.
    Key(VK_DOWN);
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(3, List().GetCurrentRow());
    EXPECT_EQ(3, g_nLastListSel);
    EXPECT_EQ(kRoastChicken, Form()->GetEntry().m_id.GetNumber());
    EXPECT_EQ(int64_t(kCurry), g_LastPreviewedRecipe);
    EXPECT_TRUE(Form()->GetPreview().IsWaiting());
    // Once the delay is over, the last row alone is shown, with its photo.
    PumpFor(CPreviewDelay::kDelayMs + 400);
    EXPECT_FALSE(Form()->GetPreview().IsWaiting());
    EXPECT_EQ(int64_t(kRoastChicken), g_LastPreviewedRecipe);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_FORM_PHOTO))) << "the roast chicken has a photo";
}

// The keys a user presses first go to the rows: Down moves to the next row
// rather than choosing the next sort order in the box above the list.
TEST_F(RecipeListFormTest, TheRowsHaveTheKeysWhenTheListOpens)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    PumpFor(100);
    EXPECT_EQ(List().m_hWnd, ::GetFocus());
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_DOWN, 0);
    PumpAppMessages();
    EXPECT_EQ(0, Form()->GetSortType());
    EXPECT_EQ("Recipe Name", Text(IDC_SORT_COMBO));
    EXPECT_EQ(1, List().GetCurrentRow());
    EXPECT_EQ(kPoultryByName, Rows());
    // Enter opens the row.
    ::PostMessageA(::GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
    PumpAppMessages();
    EXPECT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind());
    auto* view = dynamic_cast<CRecipeViewForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->GetRecipeItem());
    EXPECT_EQ(CString("Chicken Noodle Soup"), view->GetRecipeItem()->m_strName);
}

TEST_F(RecipeListFormTest, SortsAndRatings)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    ChooseSort(1);
    EXPECT_EQ(1, Form()->GetSortType());
    EXPECT_EQ(1, g_pBrowseList->GetSortOrder()) << "the next list opens in the same order";
    std::vector<std::string> byRating = Rows();
    ASSERT_EQ(4u, byRating.size());
    EXPECT_EQ("Chicken Stock", byRating.back()) << "the one recipe rated 2 comes last";

    // Chicken Stock rated excellent: stored, and the rating sort puts it among the others.
    SendVListCommand(&List(), kVListSelectRow, 3);
    Form()->SendMessage(WM_COMMAND, IDM_RATING_FIRST, 0);
    PumpAppMessages();
    EXPECT_EQ(3, StoredRating(kStock));
    EXPECT_NE("Chicken Stock", Rows().back());

    // Back to name order; a refused rating change leaves the row as stored.
    ChooseSort(0);
    EXPECT_EQ(kPoultryByName, Rows());
    ExecuteOnCookbook(CookbookPath(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON RECIPE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    SendVListCommand(&List(), kVListSelectRow, 2);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Form()->SendMessage(WM_COMMAND, ID_ASSIGN_RATING, 1);
        PumpAppMessages();
        ASSERT_EQ(1u, boxes.Boxes().size()) << "the refusal is told";
    }
    EXPECT_EQ(3, StoredRating(kStock));
    ASSERT_NE(nullptr, List().GetItem(2));
    EXPECT_EQ(3, List().GetItem(2)->m_nRating) << "the cached row is not left showing the refused rating";
    ExecuteOnCookbook(CookbookPath(), "DROP TRIGGER refuse");
}

// The popup on screen while the tool bar's Related button tracks it: its
// entries are read, then it is closed without a choice.
std::vector<std::string> g_popupEntries;
void CALLBACK ReadPopupAndClose(HWND, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(nullptr, timer);
    HWND popup = ::FindWindowA("#32768", nullptr);
    auto menu = popup ? reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0)) : nullptr;
    for (int i = 0; menu && i < ::GetMenuItemCount(menu); ++i) {
        char text[120] = {};
        ::GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        g_popupEntries.push_back(std::to_string(::GetMenuItemID(menu, i)) + " " + text);
    }
    ::EndMenu();
}

// The roast chicken's related recipe and meal plan: the tool bar's Related
// button lights up with its preview, lists them under the button, and the
// chosen entry opens the linked recipe.
TEST_F(RecipeListFormTest, RelatedItemsOfThePreviewOpenFromTheToolBar)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    CToolForm* tools = Navigator().GetToolForm();
    ASSERT_NE(nullptr, tools);
    HWND related = ::GetDlgItem(tools->m_hWnd, IDC_TOOL_RELATED);
    EXPECT_FALSE(::IsWindowEnabled(related)) << "the curry has no related items";
    SendVListCommand(&List(), kVListSelectRow, 3);
    Form()->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(List().m_hWnd));
    PumpFor(CPreviewDelay::kDelayMs + 400);
    ASSERT_EQ(int64_t(kRoastChicken), g_LastPreviewedRecipe);
    EXPECT_TRUE(::IsWindowEnabled(related));

    g_popupEntries.clear();
    ::SetTimer(nullptr, 0, 300, ReadPopupAndClose);
    tools->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOOL_RELATED, BN_CLICKED), reinterpret_cast<LPARAM>(related));
    PumpAppMessages();
    const std::vector<std::string> entries = {"320 Tip: Resting Roast Meat", "321 Recipe: Serve with mashed potatoes",
                                              "322 Meal plan: Part of the holiday menu"};
    EXPECT_EQ(entries, g_popupEntries);
    EXPECT_EQ(FORM_RECIPE_LIST, Navigator().GetFormKind()) << "closed without a choice";

    // A tip opens nothing; the recipe entry, as the popup sends it to the tool bar, opens the recipe.
    tools->SendMessage(WM_COMMAND, ID_RELATED_FIRST, 0);
    PumpAppMessages();
    EXPECT_EQ(FORM_RECIPE_LIST, Navigator().GetFormKind());
    tools->SendMessage(WM_COMMAND, ID_RELATED_FIRST + 1, 0);
    PumpAppMessages();
    EXPECT_EQ(FORM_LINKED_RECIPE, Navigator().GetFormKind());
    EXPECT_EQ(25, Navigator().GetCurrentRecordId()) << "Garlic Mashed Potatoes";
    ASSERT_NE(nullptr, dynamic_cast<CRecipeViewForm*>(Navigator().GetCurrentForm()));
}

// The road: a double click opens the recipe view on the row, with its text,
// photo and nutrition; Prev walks the rows the list held; Back returns to the
// list at the same row, and the list's Back climbs to the tree.
TEST_F(RecipeListFormTest, ARowPastSixteenBitsOpensStepsAndComesBack)
{
    AddFillerRecipes(CookbookPath(), 33000);
    ExecuteOnCookbook(CookbookPath(), "INSERT INTO RCP_CAT_ITEM (CATID, ITEM) "
                                      "SELECT (SELECT CATID FROM HICAT WHERE NAME = 'Poultry'), RECIPE FROM RECIPE "
                                      "WHERE TITLE LIKE 'Zz Filler %'");
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    ASSERT_GT(List().GetRowCount(), 33000);
    const int row = 32800;
    SendVListCommand(&List(), kVListSelectRow, row);
    List().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);  // the rows around it, as shown
    PumpAppMessages();
    const CSortedRecipeListItem* item = List().GetItem(row);
    ASSERT_NE(nullptr, item);
    const int32_t recipe = static_cast<int32_t>(item->m_id.GetNumber());
    Form()->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK), reinterpret_cast<LPARAM>(List().m_hWnd));
    PumpAppMessages();
    ASSERT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind());
    EXPECT_EQ(recipe, Navigator().GetCurrentRecordId());
    const CRecipeListItem* current = g_pBrowseList->GetCurrentRecipe();
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(recipe, static_cast<int32_t>(current->m_id.GetNumber())) << "Prev and Next step from the recipe opened";
    CWnd* view = Navigator().GetCurrentForm();
    ASSERT_NE(nullptr, view);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_PREV)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_NEXT)));
    Command(view, IDC_FORM_BACK);
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(row, List().GetCurrentRow()) << "the same row again";
}

TEST_F(RecipeListFormTest, TheRoadThroughTheRecipeViewAndBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    // The rows the list painted are the rows it holds.
    List().RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpAppMessages();
    SendVListCommand(&List(), kVListSelectRow, 3);
    Form()->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK), reinterpret_cast<LPARAM>(List().m_hWnd));
    PumpAppMessages();
    ASSERT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind());
    auto* view = dynamic_cast<CRecipeViewForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(int32_t(kRoastChicken), Navigator().GetCurrentRecordId());
    ASSERT_NE(nullptr, g_pBrowseList->GetRecipeList());
    EXPECT_EQ(4, g_pBrowseList->GetRecipeList()->GetSize()) << "the rows the list holds";
    EXPECT_EQ(2005u, g_nHelpContext);

    std::string text = Paragraphs(view);
    EXPECT_NE(std::string::npos, text.find("Lemon Herb Roast Chicken")) << text;
    EXPECT_NE(std::string::npos, text.find("Crisp skin, juicy meat")) << text;
    HWND prev = ::GetDlgItem(view->m_hWnd, IDC_FORM_PREV);
    HWND next = ::GetDlgItem(view->m_hWnd, IDC_FORM_NEXT);
    EXPECT_TRUE(::IsWindowEnabled(prev));
    EXPECT_FALSE(::IsWindowEnabled(next)) << "the last row";
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_PHOTO)));

    // The photo, then the nutrition chart, in the viewer panel.
    view->SendMessage(WM_COMMAND, ID_VIEWER_PHOTO_FIRST, 0);
    PumpAppMessages();
    ASSERT_NE(nullptr, view->GetViewerPanel().GetPictureWindow());
    EXPECT_FALSE(view->GetViewerPanel().GetPictureWindow()->GetLoadedName().IsEmpty()) << "the photo file was read";
    EXPECT_FALSE(view->GetViewerPanel().GetPhotoName().IsEmpty());
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-view.png"), picture));
    view->SendMessage(WM_COMMAND, ID_VIEWER_NUTRITION_CHART, 0);
    PumpAppMessages();
    EXPECT_NE(nullptr, view->GetViewerPanel().GetChartWindow());
    view->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-view-nutrition.png"), picture));

    // Prev: Chicken Stock, the row before; Next is open again.
    Command(view, IDC_FORM_PREV);
    ASSERT_NE(nullptr, view->GetRecipeItem());
    EXPECT_EQ(kStock, view->GetRecipeItem()->m_id.GetNumber());
    EXPECT_NE(std::string::npos, Paragraphs(view).find("Chicken Stock"));
    EXPECT_TRUE(::IsWindowEnabled(next));

    Command(view, IDC_FORM_BACK);
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(3, List().GetCurrentRow()) << "the row View was given";
    EXPECT_EQ(kRoastChicken, Form()->GetEntry().m_id.GetNumber());

    Command(Form(), IDC_FORM_BACK);
    EXPECT_EQ(FORM_RECIPE_CATEGORIES, Navigator().GetFormKind());
    EXPECT_EQ(0, g_nLastListSel);
}

}  // namespace


namespace {

// With the panel on nutrition facts, the preview that waits for the selection
// writes the previewed recipe's facts, as the recipe view does: the curry's
// stored nutrition, never "unavailable".
TEST_F(RecipeListFormTest, TheDelayedPreviewShowsTheRecipesNutritionFacts)
{
    struct ModesBack {
        ~ModesBack() { ResetViewerModes(); }
    } modesBack;
    ASSERT_NO_FATAL_FAILURE(OpenPoultry());
    g_nViewerMode = kViewerNutrition;
    g_bViewerChart = 0;
    Key(VK_DOWN);
    PumpFor(CPreviewDelay::kDelayMs + 400);
    ASSERT_NE(int64_t(kCurry), g_LastPreviewedRecipe) << "the next row is shown";
    Key(VK_UP);
    PumpFor(CPreviewDelay::kDelayMs + 400);
    ASSERT_EQ(int64_t(kCurry), g_LastPreviewedRecipe);
    CTextWindow* panel = Form()->GetViewerPanel().GetTextWindow();
    ASSERT_NE(nullptr, panel);
    const std::string facts = Paragraphs(panel);
    EXPECT_EQ(std::string::npos, facts.find("unavailable")) << facts;
    EXPECT_EQ(0u, facts.find("Amount Per Serving\nCalories  385\n")) << facts;
    EXPECT_NE(std::string::npos, facts.find("Protein\t\t25\tg")) << facts;

    Form()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("recipe-list-nutrition.png"), picture));
}

}  // namespace
