// Meal plans on the road, in the application on FAVORITE: the start form's
// Meal Plans, the meal plan tree, a category's meal plans in the list form, a
// double click opening the meal plan view with its paragraphs, Prev and Next
// through the category's plans, a recipe line of the plan clicked and opened
// with View (the plan's recipes become the browse list), and Back each way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "FaceListBox.h"
#include "ListItem.h"
#include "PngImage.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

class MealPlanRoadTest : public BrowsingFormFixture {
protected:
    CRecipeViewForm* View() const { return Current<CRecipeViewForm>(); }
    bool Enabled(UINT id) const { return ::IsWindowEnabled(::GetDlgItem(View()->m_hWnd, static_cast<int>(id))) != FALSE; }
    // Meal Plans, then Entertaining: its meal plans in the list form.
    void OpenEntertaining()
    {
        ASSERT_TRUE(WalkFromStart(ID_FIRST_MEALPLANS, {3}));
        ASSERT_NE(nullptr, Current<CRecipeListForm>()) << "a category with meal plans opens the list form";
    }
    std::string PlanName() const
    {
        return View() && View()->GetMealPlanItem() ? View()->GetMealPlanItem()->m_strName.c_str() : "";
    }
};

TEST_F(MealPlanRoadTest, ListViewStepsARecipeLineAndBack)
{
    ASSERT_NO_FATAL_FAILURE(OpenEntertaining());
    CRecipeListForm* list = Current<CRecipeListForm>();
    EXPECT_EQ(FORM_MEALPLAN_LIST, list->GetFormKind());
    EXPECT_EQ("Entertaining", ControlText(list, IDC_FORM_TITLE));
    ASSERT_NE(nullptr, list->GetMealPlanList());
    EXPECT_EQ((std::vector<std::string>{"Holiday Feast", "Summer Picnic"}), Rows(*list->GetMealPlanList()));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(list->m_hWnd, IDC_SORT_COMBO))) << "meal plans have no sort";
    EXPECT_EQ(0, list->GetMealPlanList()->GetCurSel());
    EXPECT_EQ(list->GetMealPlanList()->m_hWnd, ::GetFocus()) << "the keys go to the rows";
    EXPECT_FALSE(list->HasRecipeSelection());

    // A double click on the first plan: the meal plan view.
    list->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MEALPLAN_LIST, LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(list->GetMealPlanList()->m_hWnd));
    PumpAppMessages();
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_MEALPLAN_VIEW, View()->GetFormKind());
    EXPECT_EQ("Holiday Feast", PlanName());
    EXPECT_EQ(2006u, g_nHelpContext);
    std::string text = Paragraphs(View());
    for (const char* shown : {"Holiday Feast", "A roast dinner with all the trimmings", "Lemon Herb Roast Chicken",
                              "Classic Apple Pie", "Lazy Sunday Brunch"})
        EXPECT_NE(std::string::npos, text.find(shown)) << shown << " in\n" << text;
    EXPECT_FALSE(Enabled(IDC_FORM_PREV)) << "the first plan";
    EXPECT_TRUE(Enabled(IDC_FORM_NEXT));
    EXPECT_FALSE(Enabled(IDC_FORM_VIEW)) << "until a recipe line is clicked";
    View()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("meal-plan-view.png"), picture));

    // The lights: each shows whether its button has content; the plan has no
    // photo, though the photo is the panel's mode. The nutrition facts press
    // the nutrition light and release the photo's.
    const CViewerButtons& buttons = View()->GetViewerButtons();
    const struct {
        int16_t mode;
        UINT button;
    } lights[] = {{kViewerNutrition, IDC_FORM_NUTRITION}, {kViewerPhoto, IDC_FORM_PHOTO}, {kViewerInfo, IDC_FORM_INFO}};
    for (const auto& l : lights)
        EXPECT_EQ(Enabled(l.button), buttons.Light(l.mode).IsAvailable() != FALSE) << l.mode;
    EXPECT_EQ(CString("PHOLBGD"), buttons.Light(kViewerPhoto).ShownBitmap());
    View()->SendMessage(WM_COMMAND, ID_VIEWER_NUTRITION_FACTS, 0);
    PumpAppMessages();
    EXPECT_EQ(CString("NUTLBRD"), buttons.Light(kViewerNutrition).ShownBitmap());
    EXPECT_EQ(CString("PHOLBGF"), buttons.Light(kViewerPhoto).ShownBitmap());
    EXPECT_FALSE(buttons.Light(kViewerInfo).IsPressed());

    // Next and Prev walk the category's plans, by their buttons or by the
    // arrow keys of the form's accelerators.
    const struct {
        UINT button;  // or 0 for the key
        UINT key;
        const char* plan;
        bool prev, next;
    } steps[] = {
        {IDC_FORM_NEXT, 0, "Summer Picnic", true, false},
        {IDC_FORM_NEXT, 0, "Summer Picnic", true, false},  // the button is off: nothing happens
        {0, VK_RIGHT, "Summer Picnic", true, false},
        {IDC_FORM_PREV, 0, "Holiday Feast", false, true},
        {0, VK_LEFT, "Holiday Feast", false, true},
        {0, VK_RIGHT, "Summer Picnic", true, false},
    };
    for (const auto& step : steps) {
        if (step.button) {
            Command(View(), step.button);
        } else {
            View()->PostMessage(WM_KEYDOWN, step.key, 0);
            PumpAppMessages();
        }
        EXPECT_EQ(step.plan, PlanName()) << step.button << " " << step.key;
        EXPECT_NE(std::string::npos, Paragraphs(View()).find(step.plan));
        EXPECT_EQ(step.prev, Enabled(IDC_FORM_PREV)) << step.plan;
        EXPECT_EQ(step.next, Enabled(IDC_FORM_NEXT)) << step.plan;
    }

    // A click on the potato salad's line enables View; View opens the recipe
    // with the plan's recipes behind Prev and Next.
    ASSERT_TRUE(ClickLine(View(), "Warm Potato Salad")) << Paragraphs(View());
    EXPECT_TRUE(Enabled(IDC_FORM_VIEW));
    Command(View(), IDC_FORM_VIEW);
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_MEALPLAN_RECIPE, View()->GetFormKind());
    ASSERT_NE(nullptr, View()->GetRecipeItem());
    EXPECT_EQ(CString("Warm Potato Salad"), View()->GetRecipeItem()->m_strName);
    EXPECT_NE(std::string::npos, Paragraphs(View()).find("Warm Potato Salad"));
    ASSERT_NE(nullptr, g_pBrowseList->GetRecipeList());
    EXPECT_EQ(5, g_pBrowseList->GetRecipeList()->GetSize()) << "the plan's five recipes";
    EXPECT_FALSE(Enabled(IDC_FORM_PREV));
    EXPECT_TRUE(Enabled(IDC_FORM_NEXT));
    Command(View(), IDC_FORM_NEXT);
    EXPECT_NE(std::string::npos, Paragraphs(View()).find("Crunchy Apple Coleslaw"));

    // Back: the plan stepped to, then the list.
    Command(View(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, View());
    EXPECT_EQ(FORM_MEALPLAN_VIEW, View()->GetFormKind());
    EXPECT_EQ("Summer Picnic", PlanName()) << "the history keeps the plan stepped to";
    Command(View(), IDC_FORM_BACK);
    list = Current<CRecipeListForm>();
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(FORM_MEALPLAN_LIST, list->GetFormKind());
    EXPECT_EQ(0, list->GetMealPlanList()->GetCurSel());
}

}  // namespace
