// The servings of a viewed recipe, in the application on FAVORITE: the
// servings command opens the dialog on the recipe's own servings; a new
// number scales the ingredient amounts shown and stays with the recipe in the
// browse context (also when it is opened again); Cancel changes nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "ListItem.h"
#include "Navigator.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "VListBox.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr uint32_t kRoastChicken = 15;  // serves 4

class RecipeViewServingsTest : public BrowsingFormFixture {
protected:
    CRecipeViewForm* View() const { return Current<CRecipeViewForm>(); }
    // Poultry's last row, the roast chicken, double-clicked.
    void OpenRoastChicken()
    {
        ASSERT_TRUE(WalkFromStart(ID_FIRST_RECIPES, {1, 1}));
        ASSERT_NO_FATAL_FAILURE(DoubleClickRoastChicken());
    }
    void DoubleClickRoastChicken()
    {
        ASSERT_NO_FATAL_FAILURE(DoubleClickRow(3));
        ASSERT_EQ(kRoastChicken, View()->GetRecipeItem()->m_id.GetNumber());
    }
    void DoubleClickRow(int row)
    {
        CRecipeListForm* list = Current<CRecipeListForm>();
        ASSERT_NE(nullptr, list);
        SendVListCommand(&list->GetRecipeList(), kVListSelectRow, row);
        list->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK),
                          reinterpret_cast<LPARAM>(list->GetRecipeList().m_hWnd));
        PumpAppMessages();
        ASSERT_NE(nullptr, View());
        ASSERT_NE(nullptr, View()->GetRecipeItem());
    }
    // The Holiday Feast (serves 8) in its view, its roast chicken line
    // double-clicked: the chicken as one of the plan's recipes, at 8.
    void OpenFeastsRoastChicken()
    {
        const MenuListItem* feast = g_pDatabase->FindMealPlan("Holiday Feast", 0);
        ASSERT_NE(nullptr, feast);
        Navigator().Navigate(NAV_GOTO, FORM_MEALPLAN_VIEW, feast->m_nIndex);
        PumpAppMessages();
        ASSERT_NE(nullptr, View());
        ASSERT_TRUE(ClickLine(View(), "Lemon Herb Roast Chicken", true)) << Paragraphs(View());
        ASSERT_NE(nullptr, View());
        ASSERT_EQ(FORM_MEALPLAN_RECIPE, View()->GetFormKind());
        EXPECT_NE(std::string::npos, Paragraphs(View()).find(" 8  Servings  (Originally served  4)")) << Paragraphs(View());
    }
    // The servings dialog answered with one of its choices and OK.
    void ChooseServingsOption(int option)
    {
        DialogScript script;
        script.OnDialog("", [&](HWND d) {
            ClickButton(FindChild(d, option));
            ClickButton(FindChild(d, IDOK));
        });
        View()->SendMessage(WM_COMMAND, ID_NUMBER_OF_SERVINGS, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done()) << "the servings command opens the dialog";
    }
    // The servings command with the dialog answered: "Set to" the number, then
    // OK or Cancel. What the dialog showed at first comes back.
    std::string ChooseServings(const std::string& number, int button)
    {
        std::string shown;
        DialogScript script;
        script.OnDialog("", [&](HWND d) {
            shown = ::ControlText(FindChild(d, IDC_SERVINGS_EDIT));
            SetControlText(FindChild(d, IDC_SERVINGS_EDIT), number);  // typing chooses Set to
            ClickButton(FindChild(d, button));
        });
        View()->SendMessage(WM_COMMAND, ID_NUMBER_OF_SERVINGS, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done()) << "the servings command opens the dialog";
        return shown;
    }
};

TEST_F(RecipeViewServingsTest, ANewNumberScalesTheAmountsAndIsKept)
{
    ASSERT_NO_FATAL_FAILURE(OpenRoastChicken());
    const std::string atFour = Paragraphs(View());
    EXPECT_NE(std::string::npos, atFour.find("\n1\twhole chicken")) << atFour;

    // Each row: the number typed, the button, the servings kept afterwards and
    // ingredient lines the text then shows. Seasonings grow by half as much.
    const struct {
        const char* number;
        int button;
        const char* before;
        int16_t kept;
        std::vector<std::string> lines;
    } cases[] = {
        {"8", IDOK, "4", 8, {"\n2\twhole chicken", "\n8\tclove garlic", "\n1 1/2\tteaspoons salt", " 8  Servings"}},
        {"2", IDCANCEL, "8", 8, {"\n2\twhole chicken", "\n8\tclove garlic", " 8  Servings"}},
        {"2", IDOK, "8", 2, {"\n1/2\twhole chicken", "\n2\tclove garlic", "\n1/4\tteaspoon black pepper", " 2  Servings"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.before, ChooseServings(c.number, c.button)) << c.number;
        EXPECT_EQ(c.kept, g_pBrowseList->GetServings(View()->GetRecipeItem()->m_id));
        const std::string text = Paragraphs(View());
        for (const std::string& line : c.lines)
            EXPECT_NE(std::string::npos, text.find(line)) << line << " at " << c.number << " in\n" << text;
    }

    // The recipe opened again from the list keeps its servings.
    Command(View(), IDC_FORM_BACK);
    ASSERT_NO_FATAL_FAILURE(DoubleClickRoastChicken());
    EXPECT_NE(std::string::npos, Paragraphs(View()).find("\n1/2\twhole chicken")) << Paragraphs(View());
}

// Doubling one recipe and stepping on with Next: the next recipe shows its own
// servings, and stepping back finds the doubled one still doubled.
TEST_F(RecipeViewServingsTest, ADoubledRecipeKeepsItsServingsToItself)
{
    ASSERT_TRUE(WalkFromStart(ID_FIRST_RECIPES, {1, 1}));
    ASSERT_NO_FATAL_FAILURE(DoubleClickRow(2));
    const CRecordId doubled = View()->GetRecipeItem()->m_id;
    const std::string before = Paragraphs(View());
    ASSERT_NO_FATAL_FAILURE(ChooseServingsOption(IDC_SERVINGS_DOUBLE));
    const int16_t twice = g_pBrowseList->GetServings(doubled);
    ASSERT_GT(twice, 0);
    EXPECT_NE(std::string::npos, Paragraphs(View()).find("Originally served")) << Paragraphs(View());

    Command(View(), IDC_FORM_NEXT);
    ASSERT_EQ(kRoastChicken, View()->GetRecipeItem()->m_id.GetNumber());
    const std::string next = Paragraphs(View());
    EXPECT_EQ(std::string::npos, next.find("Originally served")) << next;
    EXPECT_NE(std::string::npos, next.find(" 4  Servings")) << next;
    EXPECT_NE(std::string::npos, next.find("\n1\twhole chicken")) << next;
    EXPECT_EQ(0, g_pBrowseList->GetServings(View()->GetRecipeItem()->m_id));

    Command(View(), IDC_FORM_PREV);
    ASSERT_TRUE(View()->GetRecipeItem()->m_id == doubled);
    EXPECT_NE(std::string::npos, Paragraphs(View()).find("Originally served")) << Paragraphs(View());
    EXPECT_EQ(twice, g_pBrowseList->GetServings(doubled));
}

// A meal plan's servings scale its recipes while they are the list; the same
// recipe opened from its category afterwards shows its own servings.
TEST_F(RecipeViewServingsTest, AMealPlansServingsStayWithThePlan)
{
    ASSERT_NO_FATAL_FAILURE(OpenFeastsRoastChicken());

    Navigator().Navigate(NAV_HOME);
    PumpAppMessages();
    ASSERT_NO_FATAL_FAILURE(OpenRoastChicken());
    const std::string own = Paragraphs(View());
    EXPECT_EQ(std::string::npos, own.find("Originally served")) << own;
    EXPECT_NE(std::string::npos, own.find("\n1\twhole chicken")) << own;
}

// From the plan's roast chicken, its related recipe (the mashed potatoes, also
// on the plan) opens by its record id, not as one of the plan's recipes: it
// shows and offers its own servings. Back on the plan's recipe, the plan's.
TEST_F(RecipeViewServingsTest, ARecipeOpenedByItsIdFromThePlanShowsItsOwnServings)
{
    ASSERT_NO_FATAL_FAILURE(OpenFeastsRoastChicken());

    UINT related = 0;
    const ViewerItems& items = View()->GetViewerPanel().GetRelatedItems();
    for (size_t i = 0; i < items.size() && !related; ++i)
        if (items[i]->m_cKind == 'R')
            related = ID_RELATED_FIRST + static_cast<UINT>(i);
    ASSERT_NE(0u, related);
    View()->SendMessage(WM_COMMAND, related, 0);
    PumpAppMessages();
    ASSERT_NE(nullptr, View());
    ASSERT_EQ(FORM_LINKED_RECIPE, View()->GetFormKind());
    const std::string linked = Paragraphs(View());
    ASSERT_NE(std::string::npos, linked.find("Garlic Mashed Potatoes")) << linked;
    EXPECT_EQ(std::string::npos, linked.find("Originally served")) << linked;
    EXPECT_NE(std::string::npos, linked.find("\n 6  Servings\n")) << linked;
    EXPECT_EQ("6", ChooseServings("5", IDCANCEL)) << "the dialog starts from the recipe's own";
    EXPECT_EQ(0, View()->GetRecipeItem()->m_nChosenServings) << "none chosen for it: the add-to commands offer its own";

    Command(View(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, View());
    ASSERT_EQ(FORM_MEALPLAN_RECIPE, View()->GetFormKind());
    EXPECT_NE(std::string::npos, Paragraphs(View()).find(" 8  Servings  (Originally served  4)")) << Paragraphs(View());
}

}  // namespace
