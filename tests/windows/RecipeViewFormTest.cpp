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
#include "RecipeViewForm.h"
#include "System.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "ViewerContent.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr int32_t kRoastChicken = 15;  // related: a recipe and a meal plan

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

}  // namespace
