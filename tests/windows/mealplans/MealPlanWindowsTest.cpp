// The meal plan windows in the application on FAVORITE, driven as a user
// drives them: a recipe of the Poultry list added to the Specials list and
// shown, removed and cleared there, with the nutrition of all its recipes;
// the Add To Meal Plan dialog's refusals and its new plan; the meal plan
// editor building, saving and refusing plans; the calendar control under the
// mouse with Ctrl and Shift; Add to Calendar and the Calendar dialog's
// entries, nutrition, meal plan and the shopping list chosen for them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "CalendarDays.h"
#include "CalendarDialogs.h"
#include "CalendarItem.h"
#include "CategoryForm.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "FirstForm.h"
#include "FormKind.h"
#include "ListItem.h"
#include "MealPlanDialogs.h"
#include "MealPlanTestSupport.h"
#include "MenuData.h"
#include "MenuEditForm.h"
#include "Nutrition.h"
#include "NutritionChartWnd.h"
#include "PageOutput.h"
#include "PngImage.h"
#include "RecipeData.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "ShopMgr.h"
#include "PersonalMenuForm.h"
#include "TestSupport.h"
#include "TextWindow.h"
#include "ToolForm.h"
#include "Vbx.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "ViewerPanel.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

std::string WindowText(HWND window)
{
    return ControlText(window);
}

// Joins the paragraphs a text window holds, one per line. A null window or one without output
// gives an empty string, so callers can print or search the result without a check of their own.
std::string Stored(CTextWindow* window)
{
    std::string all;
    if (window && window->GetOutput())
        for (const StoredParagraph& p : window->GetOutput()->Context().Stored())
            all += p.text + "\n";
    return all;
}

// Writes each item as type, text, day, meal and servings, such as "R:Chicken Curry with
// Coconut:d2:m5:s6". The result is sorted, so two plans compare equal when they hold the same
// items in a different order.
std::vector<std::string> ItemsOf(const CMenuData& plan)
{
    std::vector<std::string> items;
    for (POSITION pos = plan.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(plan.GetItems().GetNext(pos));
        items.push_back(std::string(item->m_strType.c_str()) + ":" + item->m_strText.c_str() + ":d" +
                        std::to_string(item->m_nDay) + ":m" + std::to_string(item->m_nMeal) + ":s" +
                        std::to_string(item->m_nServings));
    }
    std::sort(items.begin(), items.end());
    return items;
}

// A click on a day cell of the calendar control, with the MK_ keys held.
void ClickDay(HWND calendar, int day, WPARAM keys = 0)
{
    // Asks the control itself where the cell of this day lies, with the day as the property's
    // index. The month must therefore be set before the click, since the same day sits in another
    // cell in another month.
    auto value = [&](const char* name) {
        VBXPROPERTY p{};
        p.cbSize = sizeof p;
        p.nAction = VBXP_GET;
        p.pszName = name;
        p.nIndex = day;
        CVBControl::SendProperty(calendar, p);
        return static_cast<int>(p.dValue) / 15;  // cell units to pixels
    };
    // Aims at the middle of the cell: with a left edge of 60 pixels and a width of 30, the click
    // goes to x = 75. This keeps it clear of the borders to the neighbouring days.
    const int x = value("DayLeft") + value("DayWidth") / 2;
    const int y = value("DayTop") + value("DayHeight") / 2;
    ::SendMessageA(calendar, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(x, y));
    ::SendMessageA(calendar, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
}

// In the Edit Specials List dialog: the first entry removed, and OK.
void RemoveFirstSpecial(HWND dialog)
{
    HWND rows = FindChild(dialog, IDC_SPECIALS_LIST);
    ::SendMessageA(rows, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL does not notify the parent when it is sent from code, so the notification is
    // sent by hand. The dialog enables Remove in answer to it, and a click on a disabled button
    // would do nothing.
    SendNotification(rows, LBN_SELCHANGE);
    ClickButton(FindChild(dialog, IDC_SPECIALS_REMOVE));
    ClickButton(FindChild(dialog, IDOK));
}

// Adds to the browsing fixture what these tests share: a clean start for the remembered choices,
// the way to the Poultry list, and the filling of the Specials list from it.
class MealPlanWindowsTest : public BrowsingFormFixture {
protected:
    void SetUp() override
    {
        BrowsingFormFixture::SetUp();
        // These globals remember the last servings, day, meal and date across dialogs, and they
        // outlive a single test. Without the reset, the choices made in one test would be the
        // defaults offered in the next, and results would depend on the order of the tests.
        g_nSpecialsServings = 0;
        g_nLastDay = 0;
        g_nLastMeal = 0;
        g_lastCalendarDate = 0;
        g_nLastCalendarMeal = 0;
        // The plan chosen last is forgotten as well, so an Add To Meal Plan dialog does not start
        // from a plan that an earlier test made or used.
        if (g_pNavigator)
            g_pNavigator->SetSelectedMealPlanId(CRecordId());
    }
    // Start, Recipes, Main Ingredient, Poultry.
    CRecipeListForm* OpenPoultry()
    {
        // A walk that fails gives null instead of an assertion, because an assertion in a helper
        // would not end the calling test. Each caller asserts on the result itself.
        if (!WalkFromStart(ID_FIRST_RECIPES, {1, 1}))
            return nullptr;
        return Current<CRecipeListForm>();
    }
    // The list's rows from the current one down, each added to the Specials list.
    void AddRowsToSpecials(CRecipeListForm* list, int rows)
    {
        // Each round answers one box, the announcement of the add, so the rows must not be on the
        // Specials list yet: a recipe already there would raise a second box. The Down key moves
        // on after the last row too, so the list ends one row below the last recipe added.
        for (int row = 0; row < rows; ++row) {
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            Command(list, ID_ADD_TO_SPECIALS);
            list->GetRecipeList().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
            PumpAppMessages();
        }
    }
};

TEST_F(MealPlanWindowsTest, ARecipeGoesOnTheSpecialsListOnceAndTheFormShowsAndEditsIt)
{
    CRecipeListForm* list = OpenPoultry();
    ASSERT_NE(nullptr, list);
    // The recipe names expected below follow from starting on the first row, so a list that opened
    // elsewhere ends the test here.
    ASSERT_EQ(0, list->GetRecipeList().GetCurrentRow());
    {
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        Command(list, ID_ADD_TO_SPECIALS);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("The recipe you selected will be added to the Specials list.", boxes.Boxes()[0].text);
    }
    EXPECT_TRUE(g_pBrowseList->GetPersonalList().IsEmpty()) << "Cancel adds nothing";
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(list, ID_ADD_TO_SPECIALS);
        EXPECT_EQ(1u, boxes.Boxes().size());
    }
    // The held object tells the two endings apart. After a real add the progress window is still
    // held when the command returns; after the refusal of a duplicate further down it has already
    // been let go.
    EXPECT_NE(nullptr, list->GetHeldObject()) << "the progress window closes itself later";
    ASSERT_EQ(1, g_pBrowseList->GetPersonalList().GetSize());
    EXPECT_EQ(CString("Chicken Curry with Coconut"), g_pBrowseList->GetPersonalList().GetItem(0)->m_strName);
    {
        MessageBoxScript boxes;
        // Adding the same recipe again takes two answers: one for the usual announcement, then one
        // for the message that it is already on the list. The duplicate is found only after the
        // user has agreed to the add.
        boxes.Answer(IDOK);
        boxes.Answer(IDOK);
        Command(list, ID_ADD_TO_SPECIALS);
        ASSERT_EQ(2u, boxes.Boxes().size());
        EXPECT_EQ("The recipe you selected is already on the Specials list.", boxes.Boxes()[1].text);
    }
    EXPECT_EQ(nullptr, list->GetHeldObject()) << "the progress window went at once";
    EXPECT_EQ(1, g_pBrowseList->GetPersonalList().GetSize());
    // The second row too, through the Tools menu's command.
    list->GetRecipeList().SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    PumpAppMessages();
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        // The command goes to the main frame, as a menu choice does, and has to find its way to
        // the recipe list from there. The current row is now the second one, so this add is no
        // duplicate.
        MainFrame()->SendMessage(WM_COMMAND, IDM_TOOLS_ADD_SPECIALS, 0);
        PumpAppMessages();
    }
    ASSERT_EQ(2, g_pBrowseList->GetPersonalList().GetSize());

    MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_SPECIALS, 0);
    PumpAppMessages();
    auto* specials = Current<CPersonalMenuForm>();
    ASSERT_NE(nullptr, specials);
    EXPECT_EQ(FORM_SPECIALS, Navigator().GetFormKind());
    EXPECT_EQ(2011u, g_nHelpContext);
    const std::string shown = Stored(specials->GetTextWindow());
    EXPECT_NE(std::string::npos, shown.find("Chicken Curry with Coconut")) << shown;
    EXPECT_NE(std::string::npos, shown.find("Chicken Noodle Soup")) << shown;
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(specials->m_hWnd, IDC_FORM_VIEW))) << "until a line is clicked";
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(specials->m_hWnd, IDC_FORM_EDIT)));
    // The window is redrawn at once with all its children, and messages are pumped for a moment,
    // so the picture taken next shows the finished form rather than one that is partly painted.
    specials->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("personal-menu-form.png"), picture));

    // Edit: Remove works on a copy, so Cancel keeps both.
    {
        DialogScript script;
        // The command that opens the dialog does not return until the dialog closes, so what the
        // user does inside is registered first and runs while the command is still waiting.
        script.OnDialog("Edit Specials List", [](HWND d) {
            HWND rows = FindChild(d, IDC_SPECIALS_LIST);
            EXPECT_EQ((std::vector<std::string>{"Chicken Curry with Coconut", "Chicken Noodle Soup"}), ListBoxItems(rows));
            EXPECT_FALSE(::IsWindowEnabled(FindChild(d, IDC_SPECIALS_REMOVE)));
            ::SendMessageA(rows, LB_SETCURSEL, 0, 0);
            SendNotification(rows, LBN_SELCHANGE);
            EXPECT_TRUE(::IsWindowEnabled(FindChild(d, IDC_SPECIALS_REMOVE)));
            ClickButton(FindChild(d, IDC_SPECIALS_REMOVE));
            EXPECT_EQ((std::vector<std::string>{"Chicken Noodle Soup"}), ListBoxItems(rows));
            ClickButton(FindChild(d, IDCANCEL));
        });
        Command(specials, IDC_FORM_EDIT);
        // Shows that the dialog really opened and its handler ran. Without this, the expectations
        // inside the handler could be skipped unnoticed and the test would still pass.
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(2, g_pBrowseList->GetPersonalList().GetSize());
    // Remove and OK: the list and the form's view lose the entry.
    {
        DialogScript script;
        script.OnDialog("Edit Specials List", RemoveFirstSpecial);
        Command(specials, IDC_FORM_EDIT);
    }
    // OK hands the edited copy back: Curry, the first entry, is gone and the former second entry
    // now has index 0.
    ASSERT_EQ(1, g_pBrowseList->GetPersonalList().GetSize());
    EXPECT_EQ(CString("Chicken Noodle Soup"), g_pBrowseList->GetPersonalList().GetItem(0)->m_strName);
    EXPECT_EQ(std::string::npos, Stored(specials->GetTextWindow()).find("Chicken Curry")) << "the view is rebuilt";
    // Clear and OK empties the list and resets the list-wide servings.
    g_nSpecialsServings = 4;
    {
        DialogScript script;
        script.OnDialog("Edit Specials List", [](HWND d) {
            ClickButton(FindChild(d, IDC_SPECIALS_CLEAR));
            EXPECT_TRUE(ListBoxItems(FindChild(d, IDC_SPECIALS_LIST)).empty());
            EXPECT_FALSE(::IsWindowEnabled(FindChild(d, IDC_SPECIALS_CLEAR)));
            ClickButton(FindChild(d, IDOK));
        });
        Command(specials, IDC_FORM_EDIT);
    }
    EXPECT_TRUE(g_pBrowseList->GetPersonalList().IsEmpty());
    // The value was set to 4 just before the dialog, so a 0 here comes from the dialog and is not
    // left over from the fixture's setup.
    EXPECT_EQ(0, g_nSpecialsServings);
}

// Follows one recipe from the Specials list to the recipe view: a click on its line selects it,
// Show opens it, and the servings set for the whole list are carried over to the recipes on it.
TEST_F(MealPlanWindowsTest, ShowOpensTheClickedSpecialsRecipeWithTheListServings)
{
    CRecipeListForm* list = OpenPoultry();
    ASSERT_NE(nullptr, list);
    // Three rows are needed because Chicken Stock is the third recipe of the list, and a recipe
    // that is neither first nor second shows that the clicked line decides what is opened.
    AddRowsToSpecials(list, 3);
    ASSERT_EQ(3, g_pBrowseList->GetPersonalList().GetSize());
    Navigator().Navigate(NAV_GOTO, FORM_SPECIALS, 0);
    PumpAppMessages();
    auto* specials = Current<CPersonalMenuForm>();
    ASSERT_NE(nullptr, specials);
    g_nSpecialsServings = 4;
    // A click on the third recipe's line, then Show.
    CTextWindow* window = specials->GetTextWindow();
    // The window is painted before its regions are read, so the rectangles used for the click
    // match what is on the screen.
    window->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto& context = window->GetOutput()->Context();
    bool clicked = false;
    for (int i = 0; i < context.RegionCount() && !clicked; ++i) {
        const TextRegion& region = context.Region(i);
        // With a start position of 0, rfind matches only at the beginning of the text, so a region
        // that mentions Chicken Stock further on is passed over.
        if (region.text.rfind("Chicken Stock", 0) != 0)
            continue;
        // Clicks the middle of the region. The loop then stops, as the click may change the output
        // that is being walked through.
        ClickAt(window->m_hWnd, {(region.rect.left + region.rect.right) / 2, (region.rect.top + region.rect.bottom) / 2});
        PumpAppMessages();
        clicked = true;
    }
    ASSERT_TRUE(clicked) << Stored(window);
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(specials->m_hWnd, IDC_FORM_VIEW)));
    Command(specials, IDC_FORM_VIEW);
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(FORM_SPECIALS_RECIPE, view->GetFormKind());
    ASSERT_NE(nullptr, view->GetRecipeItem());
    EXPECT_EQ(CString("Chicken Stock"), view->GetRecipeItem()->m_strName) << "matched by record id";
    // The list-wide 4 is now the chosen servings of all three recipes, not just of the one that
    // was opened.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(4, g_pBrowseList->GetPersonalList().GetItem(i)->m_nChosenServings);
}

// The viewer beside the Specials list shows one sum over its recipes, as a text panel or as a
// chart. The expected numbers are read from the database first, then followed through both views,
// through the removal of one recipe and through the clearing of the list.
TEST_F(MealPlanWindowsTest, TheSpecialsListShowsTheNutritionOfAllItsRecipes)
{
    CRecipeListForm* list = OpenPoultry();
    ASSERT_NE(nullptr, list);
    AddRowsToSpecials(list, 2);
    const CRecipeList& picked = g_pBrowseList->GetPersonalList();
    ASSERT_EQ(2, picked.GetSize());
    // Each recipe's calories as stored, per serving.
    std::vector<double> calories;
    for (int i = 0; i < picked.GetSize(); ++i) {
        CRecipeData recipe;
        recipe.m_idRecipe = picked.GetItem(i)->m_id;
        // Only the nutrition part is asked for, and GetNutrition is read once the load has
        // returned 0, its sign of success.
        ASSERT_EQ(0, g_pDatabase->LoadRecipe(recipe, RECIPE_PART_NUTRITION));
        calories.push_back(recipe.GetNutrition()->m_fCalories);
    }
    // With 0 calories in the first recipe, the sum of both would equal the second one alone, and
    // the checks after the removal could not tell the two apart.
    ASSERT_GT(calories[0], 0) << "the fixture's recipes carry nutrition";
    // The value is rounded once, after adding: 210.4 and 180.3 give 390.7 and the text 391, where
    // rounding each recipe first would give 390. The line break at the end keeps 391 from matching
    // the start of a longer number.
    auto caloriesLine = [](double value) {
        char line[64];
        std::snprintf(line, sizeof line, "Calories  %.0lf\n", value);
        return std::string(line);
    };

    Navigator().Navigate(NAV_GOTO, FORM_SPECIALS, 0);
    PumpAppMessages();
    auto* specials = Current<CPersonalMenuForm>();
    ASSERT_NE(nullptr, specials);
    HWND form = specials->m_hWnd;
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(form, IDC_FORM_NUTRITION)));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(form, IDC_FORM_PHOTO))) << "the list has no photos";
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(form, IDC_FORM_INFO)));
    CViewerPanel& panel = specials->GetViewerPanel();
    EXPECT_EQ(nullptr, panel.GetTextWindow()) << "nothing shows until it is asked for";

    // The nutrition menu's Nutrition Facts: the panel of both recipes together.
    Command(specials, ID_VIEWER_NUTRITION_FACTS);
    const std::string facts = Stored(panel.GetTextWindow());
    // A result of 0 means that the text begins with this line, so no heading or recipe name stands
    // above the facts.
    EXPECT_EQ(0u, facts.rfind("Amount Per Serving\n", 0)) << facts;
    EXPECT_NE(std::string::npos, facts.find(caloriesLine(calories[0] + calories[1]))) << facts;
    EXPECT_TRUE(specials->GetViewerButtons().Light(kViewerNutrition).IsPressed());
    EXPECT_FALSE(specials->GetViewerButtons().Light(kViewerPhoto).IsPressed());
    EXPECT_EQ(kViewerNutrition, g_nViewerMode);
    specials->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("personal-menu-nutrition.png"), picture));

    // Nutrition Chart: the same sum drawn, in place of the facts.
    Command(specials, ID_VIEWER_NUTRITION_CHART);
    // Facts and chart take each other's place in the panel, so the text window must be gone once
    // the chart is there.
    EXPECT_EQ(nullptr, panel.GetTextWindow());
    ASSERT_NE(nullptr, panel.GetChartWindow());
    ASSERT_NE(nullptr, panel.GetChartWindow()->GetNutrition());
    // The chart is compared with the unrounded sum, unlike the facts, which show whole numbers
    // only.
    EXPECT_DOUBLE_EQ(calories[0] + calories[1], panel.GetChartWindow()->GetNutrition()->m_fCalories);
    EXPECT_EQ(1, g_bViewerChart);

    // The chart follows an edit of the list: the first recipe removed.
    {
        DialogScript script;
        script.OnDialog("Edit Specials List", RemoveFirstSpecial);
        Command(specials, IDC_FORM_EDIT);
        EXPECT_TRUE(script.Done());
    }
    // The chart window is asked for again instead of being kept from above, so the check also
    // holds when the edit puts a new window in its place.
    ASSERT_NE(nullptr, panel.GetChartWindow());
    EXPECT_DOUBLE_EQ(calories[1], panel.GetChartWindow()->GetNutrition()->m_fCalories);
    // Going back to the facts after the edit shows that they too are worked out from the shortened
    // list and not kept from before.
    Command(specials, ID_VIEWER_NUTRITION_FACTS);
    EXPECT_NE(std::string::npos, Stored(panel.GetTextWindow()).find(caloriesLine(calories[1])));

    // Cleared: nothing is left to show, and N goes off.
    {
        DialogScript script;
        script.OnDialog("Edit Specials List", [](HWND d) {
            ClickButton(FindChild(d, IDC_SPECIALS_CLEAR));
            ClickButton(FindChild(d, IDOK));
        });
        Command(specials, IDC_FORM_EDIT);
    }
    EXPECT_EQ(nullptr, panel.GetTextWindow());
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(form, IDC_FORM_NUTRITION)));
    // And so does the form opened anew on the empty list.
    Navigator().Navigate(NAV_GOTO, FORM_SPECIALS, 0);
    PumpAppMessages();
    // Navigating gives a new form, so the pointer is fetched again and the window handle is taken
    // from it. The handle stored in form belongs to the earlier form and must not be used from
    // here on.
    specials = Current<CPersonalMenuForm>();
    ASSERT_NE(nullptr, specials);
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(specials->m_hWnd, IDC_FORM_NUTRITION)));
}

// Takes the Add To Meal Plan dialog through its refusals in one go: no name, a day out of range,
// and No to a new plan. After each of them the same dialog stays open, and the last OK creates the
// plan, which is then read back from the database.
TEST_F(MealPlanWindowsTest, AddToMealPlanRefusesThenCreatesAPlanFromTheRecipeView)
{
    CRecipeListForm* list = OpenPoultry();
    ASSERT_NE(nullptr, list);
    Command(list, IDC_FORM_VIEW);
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(nullptr, view);
    // Six servings chosen in the view are offered.
    CRecipeListItem chosen(*view->GetRecipeItem());
    // The servings are changed on a copy, which is then given to the browse list. They come back
    // as s6 in the stored item at the end of the test.
    chosen.m_nChosenServings = 6;
    g_pBrowseList->SetServings(chosen);
    std::vector<std::string> seen;
    DialogScript script;
    // The texts are collected in a fixed order: the prompt, the number of plans, the day after its
    // correction, then the four boxes. That makes seven entries, and the checks after the dialog
    // go by these indexes.
    script.OnDialog("Add To Meal Plan", [&](HWND d) {
        seen.push_back(WindowText(FindChild(d, IDC_ADD_PLAN_PROMPT)));
        HWND plans = FindChild(d, IDC_PLAN_COMBO);
        seen.push_back(std::to_string(ComboBoxItems(plans).size()));
        EXPECT_TRUE(::IsWindowEnabled(FindChild(d, IDC_ADD_PLAN_MEAL)));
        EXPECT_EQ(2030u, g_nHelpContext);
        MessageBoxScript boxes;
        // No name.
        boxes.Answer(IDOK);
        ::SendMessageA(plans, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        SetControlText(plans, "");
        ClickButton(FindChild(d, IDOK));
        // Day 45, then 2; meal Dinner; a new plan, first refused.
        boxes.Answer(IDOK);
        HWND day = FindChild(d, IDC_ADD_PLAN_DAY);
        // The message about the range comes while the text is being set, not at OK, so its answer
        // was queued just before. The text is read back afterwards to see the corrected day.
        SetControlText(day, "45");
        seen.push_back(WindowText(day));
        SetControlText(day, "2");
        HWND meal = FindChild(d, IDC_ADD_PLAN_MEAL);
        ::SendMessageA(meal, CB_SETCURSEL, 5, 0);
        // CB_SETCURSEL changes the selection without telling the dialog, so the notification a
        // user's choice would cause is sent here. Index 5 is Dinner and is stored as m5.
        SendNotification(meal, CBN_SELCHANGE);
        SetControlText(plans, "Zz Test Dinners");
        // The name is not an existing plan, so OK asks whether to create it. No must neither close
        // the dialog nor clear its fields, since the second OK goes out without typing anything
        // again.
        boxes.Answer(IDNO);
        SendCommand(d, IDOK, BN_CLICKED, FindChild(d, IDOK));
        EXPECT_TRUE(::IsWindow(d)) << "No keeps the dialog";
        boxes.Answer(IDYES);
        SendCommand(d, IDOK, BN_CLICKED, FindChild(d, IDOK));
        // The box texts are added last, after everything read from the dialog itself, which puts
        // them at indexes 3 to 6.
        for (const auto& box : boxes.Boxes())
            seen.push_back(box.text);
    });
    Command(view, ID_ADD_TO_MEAL_PLAN);
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(7u, seen.size()) << ::testing::PrintToString(seen);
    EXPECT_EQ("Chicken Curry with Coconut will be added to Meal Plan indicated below.", seen[0]);
    EXPECT_EQ("30", seen[2]) << "a day beyond 30 is set to 30";
    EXPECT_EQ("You must provide a Meal Plan name.", seen[3]);
    EXPECT_EQ("Day must be between 0 and 30.", seen[4]);
    EXPECT_EQ("Zz Test Dinners does not exist.  Create it?", seen[5]);
    EXPECT_EQ("Zz Test Dinners does not exist.  Create it?", seen[6]);
    CMenuData plan;
    ASSERT_TRUE(ReadPlan("Zz Test Dinners", plan));
    EXPECT_EQ((std::vector<std::string>{"R:Chicken Curry with Coconut:d2:m5:s6"}), ItemsOf(plan));
    // The new plan becomes the selected one, and the day and meal are remembered for the next
    // dialog.
    EXPECT_EQ(plan.m_idMenu.GetNumber(), Navigator().GetSelectedMealPlanId().GetNumber());
    EXPECT_EQ(2, g_nLastDay);
    EXPECT_EQ(5, g_nLastMeal);
}

// Adds a whole plan to another. Adding Holiday Feast to itself is refused first, then the same
// dialog puts it into a new plan from day 5 on, and the stored result is compared item by item
// with the shifted source.
TEST_F(MealPlanWindowsTest, AMealPlanAddedToAnotherShiftsItsDaysAndIsRefusedIntoItself)
{
    ASSERT_TRUE(WalkFromStart(ID_FIRST_MEALPLANS, {3}));
    CRecipeListForm* list = Current<CRecipeListForm>();
    ASSERT_NE(nullptr, list);
    CMenuData source;
    // The source is read before anything is added, so the expected items do not depend on what the
    // command does.
    ASSERT_TRUE(ReadPlan("Holiday Feast", source));
    const std::vector<std::string> before = ItemsOf(source);
    std::string refusal;
    DialogScript script;
    script.OnDialog("Add To Meal Plan", [&](HWND d) {
        EXPECT_FALSE(::IsWindowEnabled(FindChild(d, IDC_ADD_PLAN_MEAL))) << "a plan keeps its meals";
        HWND plans = FindChild(d, IDC_PLAN_COMBO);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        SetControlText(plans, "holiday feast");  // another case: the same plan
        ClickButton(FindChild(d, IDOK));
        // The text is taken only if a box was shown. An empty string then fails the comparison
        // after the dialog, where reading the first box of an empty list would be undefined.
        refusal = boxes.Boxes().empty() ? "" : boxes.Boxes()[0].text;
        // The refusal leaves the dialog open, so another name can be typed. Feast Week is new, and
        // this answers the question whether to create it.
        boxes.Answer(IDYES);
        SetControlText(plans, "Feast Week");
        SetControlText(FindChild(d, IDC_ADD_PLAN_DAY), "5");
        ClickButton(FindChild(d, IDOK));
    });
    Command(list, ID_ADD_TO_MEAL_PLAN);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ("holiday feast -- cannot add a meal plan to itself.", refusal) << "the name as typed";
    EXPECT_EQ(nullptr, list->GetHeldObject()) << "the progress window is gone";
    CMenuData week;
    ASSERT_TRUE(ReadPlan("Feast Week", week));
    // Every item four days later: day 1 of the plan is day 5.
    std::vector<std::string> shifted;
    for (POSITION pos = source.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(source.GetItems().GetNext(pos));
        // Builds the same format as ItemsOf with only the day changed, so the two must be kept
        // alike. Sorting comes after the shift because the day is part of the text and can change
        // the order.
        shifted.push_back(std::string(item->m_strType.c_str()) + ":" + item->m_strText.c_str() + ":d" +
                          std::to_string(item->m_nDay + 4) + ":m" + std::to_string(item->m_nMeal) + ":s" +
                          std::to_string(item->m_nServings));
    }
    std::sort(shifted.begin(), shifted.end());
    EXPECT_EQ(shifted, ItemsOf(week));
    // An empty source would make both sides of the comparison above empty and equal; this rules
    // that out.
    EXPECT_FALSE(before.empty());
}

// Goes through the editor's whole life: a new plan, refused saves and servings, items entered with
// the keyboard, a first save, a save under a new name and a save under a name already taken. Later
// steps build on the items and the id that the earlier ones left behind.
TEST_F(MealPlanWindowsTest, TheEditorBuildsItemByItemAndSaves)
{
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_MEAL_PLAN, 0);
    PumpAppMessages();
    auto* form = Current<CMenuEditForm>();
    ASSERT_NE(nullptr, form);
    EXPECT_EQ(FORM_MEALPLAN_EDIT, Navigator().GetFormKind());
    CMenuContentsPane* pane = form->GetContents();
    ASSERT_NE(nullptr, pane);
    EXPECT_EQ("Servings not adjusted", WindowText(pane->GetServingsEdit().m_hWnd));
    EXPECT_EQ(0, form->GetModifiedFlag());

    // A nameless plan is refused and stays modified.
    Retype(pane->GetDescriptionEdit().m_hWnd, "Two dinners and a note");
    // Typing in the description alone marks the plan as modified. Retype sends real key strokes
    // for this, because setting the text from code would not count as a change in a multi-line
    // edit.
    EXPECT_EQ(1, form->GetModifiedFlag());
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(form, IDC_MEALPLAN_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Unable to save.  Meal plan must have a name.", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(1, form->GetModifiedFlag());
    Retype(pane->GetNameEdit().m_hWnd, "Test Week");
    // "1a" in the servings: the message, "Servings not adjusted" selected, and the change offered.
    form->ClearModifiedFlag();
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        // The first character gives a valid number and the second spoils it, so exactly one box
        // appears, and it does so while Retype is still typing. That is why the answer is queued
        // before the call.
        Retype(pane->GetServingsEdit().m_hWnd, "1a");
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Servings must be single whole number between 0 and 999.", boxes.Boxes()[0].text);
    }
    EXPECT_EQ("Servings not adjusted", WindowText(pane->GetServingsEdit().m_hWnd));
    // The restored text must be selected from start to end, so that the next key typed replaces it
    // instead of being added to it.
    DWORD start = 0, end = 0;
    ::SendMessageA(pane->GetServingsEdit().m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(0u, start);
    EXPECT_EQ(std::string("Servings not adjusted").size(), end);
    // The flag was cleared before the typing, so this 1 comes from the servings and not from the
    // name or description entered earlier.
    EXPECT_EQ(1, form->GetModifiedFlag()) << "a servings text that is no number marks the plan";

    // The item list takes the focus: the item panel shows the one empty item.
    pane->GetItemList().SetFocus();
    PumpAppMessages();
    ASSERT_TRUE(pane->IsPanelShown());
    auto* panel = dynamic_cast<CMenuItemPanel*>(form->GetViewerPanel().GetMenuItemPanel());
    ASSERT_NE(nullptr, panel);
    EXPECT_TRUE(::IsWindowVisible(panel->m_hWnd));
    ASSERT_NE(nullptr, panel->GetItem());
    HWND name = FindChild(panel->m_hWnd, IDC_ITEM_NAME);
    HWND day = FindChild(panel->m_hWnd, IDC_ITEM_DAY);
    // Fills the item panel: the type button first, then the day and the name. "R" picks a recipe
    // and "M" a meal plan; any other type picks a plain text.
    auto typeItem = [&](const char* type, const char* text, const char* dayText) {
        ClickButton(FindChild(panel->m_hWnd, static_cast<int>(std::string(type) == "R" ? IDC_ITEM_RECIPE
                                                                 : std::string(type) == "M" ? IDC_ITEM_MEALPLAN
                                                                                            : IDC_ITEM_TEXT)));
        SetControlText(day, dayText);
        SetControlText(name, text);
    };
    // The key is offered to the form the way the message loop would do it. PreTranslateMessage
    // must return true, meaning that the form has used the key to leave the item and it does not
    // go on to the edit field.
    auto down = [&]() {
        ::SetFocus(name);
        MSG msg{name, WM_KEYDOWN, VK_DOWN, 0, 0, {0, 0}};
        EXPECT_TRUE(form->PreTranslateMessage(&msg));
        PumpAppMessages();
    };
    typeItem("R", "Classic Apple Pie", "1");
    down();
    typeItem("R", "Lemon Herb Roast Chicken", "1");
    down();
    typeItem("E", "Buy flowers", "2");
    down();
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);  // the embedded plan's items come in
        typeItem("M", "Lazy Sunday Brunch", "3");
        down();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Items from Lazy Sunday Brunch  will be added to the current meal plan.", boxes.Boxes()[0].text);
    }
    // The plan's first item is current now; the last line and Down give a new empty item.
    ASSERT_NE(nullptr, panel->GetItem());
    // The embedded plan was entered as one item of type M. Its own items take its place, so
    // whatever is current afterwards must be of another type.
    EXPECT_NE(CString("M"), panel->GetItem()->m_strType) << "the plan item itself is gone";
    HWND rows = pane->GetItemList().m_hWnd;
    // The count is taken before moving to the last line, because the number of items that came in
    // with the brunch plan is not fixed by this test. Only the growth by one is checked.
    const int before = PlanItemCount(*form->GetMealPlan());
    ::SendMessageA(rows, LB_SETCURSEL, ::SendMessageA(rows, LB_GETCOUNT, 0, 0) - 1, 0);
    SendNotification(rows, LBN_SELCHANGE);
    down();
    EXPECT_EQ(before + 1, PlanItemCount(*form->GetMealPlan()));
    EXPECT_EQ(CString(""), panel->GetItem()->m_strText);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        typeItem("R", "No Such Recipe", "4");
        down();
        ASSERT_EQ(1u, boxes.Boxes().size());
        // The text stays and only the type changes, so the saved plan holds it as "E:No Such
        // Recipe:d4" further down.
        EXPECT_EQ("Recipe not found.  Item type will be changed to Text.", boxes.Boxes()[0].text);
    }
    form->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("meal-plan-editor.png"), picture));

    {
        // No answer is queued, as a complete plan must be saved without a question or message.
        MessageBoxScript none;
        Command(form, IDC_MEALPLAN_SAVE);
        EXPECT_TRUE(none.Boxes().empty());
    }
    EXPECT_EQ(0, form->GetModifiedFlag());
    CMenuData saved;
    // ReadPlan empties the plan cache first, so the plan comes from the database and not from an
    // entry made before the save.
    ASSERT_TRUE(ReadPlan("Test Week", saved));
    EXPECT_EQ(CString("Two dinners and a note"), saved.m_strDescription);
    const std::vector<std::string> items = ItemsOf(saved);
    // Compares the beginning of an item only, leaving out meal and servings. The prefix "M:"
    // therefore finds any embedded plan, and "E::" any text item without text.
    auto has = [&](const std::string& prefix) {
        return std::any_of(items.begin(), items.end(), [&](const std::string& i) { return i.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has("R:Classic Apple Pie:d1")) << ::testing::PrintToString(items);
    EXPECT_TRUE(has("R:Lemon Herb Roast Chicken:d1"));
    EXPECT_TRUE(has("E:Buy flowers:d2"));
    EXPECT_TRUE(has("E:No Such Recipe:d4"));
    EXPECT_FALSE(has("M:")) << "the embedded plan gave its items instead";
    EXPECT_FALSE(has("E::")) << "empty items are not written";
    CMenuData brunch;
    ASSERT_TRUE(ReadPlan("Lazy Sunday Brunch", brunch));
    // Whole strings are compared here, so the items must have come in with their own day, meal and
    // servings. The day 3 typed for the brunch plan does not shift them.
    for (const std::string& item : ItemsOf(brunch))
        EXPECT_NE(items.end(), std::find(items.begin(), items.end(), item)) << item << " in " << ::testing::PrintToString(items);
    const uint32_t id = saved.m_idMenu.GetNumber();
    EXPECT_NE(0u, id);

    // A second save replaces the stored rows under the same id.
    Retype(pane->GetNameEdit().m_hWnd, "Test Week Two");
    Command(form, IDC_MEALPLAN_SAVE);
    CMenuData again;
    ASSERT_TRUE(ReadPlan("Test Week Two", again));
    // The same id under the new name, together with the failed search for the old name below,
    // shows that the plan was renamed and not stored a second time.
    EXPECT_EQ(id, again.m_idMenu.GetNumber());
    EXPECT_EQ(items.size(), ItemsOf(again).size());
    CMenuData gone;
    EXPECT_FALSE(ReadPlan("Test Week", gone));

    // A name another plan has: refused, the texts kept, the stored plan whole.
    Retype(pane->GetNameEdit().m_hWnd, "Holiday Feast");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(form, IDC_MEALPLAN_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Unable to save meal plan.  Meal plan name may already be in use.", boxes.Boxes()[0].text);
    }
    // The refused save leaves the form modified, so the user can correct the name and save again
    // without losing anything.
    EXPECT_EQ(1, form->GetModifiedFlag());
    EXPECT_EQ("Holiday Feast", WindowText(pane->GetNameEdit().m_hWnd));
    CMenuData kept;
    ASSERT_TRUE(ReadPlan("Test Week Two", kept));
    // The plan's former name and all its items are still stored, so the refused save did not
    // delete the old rows before it failed.
    EXPECT_EQ(items.size(), ItemsOf(kept).size());
    // The form still holds the refused name. Clearing the flag lets it close without a question
    // about unsaved changes, for which no answer is queued.
    form->ClearModifiedFlag();
}

// An open plan keeps at least one item, so the panel has something to edit. The test deletes the
// only item, then uses the empty one that replaced it to check Insert.
TEST_F(MealPlanWindowsTest, DeletingTheOnlyItemLeavesAnEmptyTextItem)
{
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_MEAL_PLAN, 0);
    PumpAppMessages();
    auto* form = Current<CMenuEditForm>();
    ASSERT_NE(nullptr, form);
    CMenuContentsPane* pane = form->GetContents();
    // The item panel appears once the item list has the focus; this must happen before the panel's
    // controls are used.
    pane->GetItemList().SetFocus();
    PumpAppMessages();
    auto* panel = dynamic_cast<CMenuItemPanel*>(form->GetViewerPanel().GetMenuItemPanel());
    ASSERT_NE(nullptr, panel);
    SetControlText(FindChild(panel->m_hWnd, IDC_ITEM_NAME), "Only note");
    ClickButton(FindChild(panel->m_hWnd, IDC_ITEM_DELETE));
    ASSERT_EQ(1, PlanItemCount(*form->GetMealPlan()));
    const CMenuItem* left = PlanItemAt(*form->GetMealPlan(), 0);
    EXPECT_EQ(CString(""), left->m_strText);
    EXPECT_EQ(CString("E"), left->m_strType);
    // Insert puts an empty item before the selected one, on its day.
    SetControlText(FindChild(panel->m_hWnd, IDC_ITEM_DAY), "3");
    SetControlText(FindChild(panel->m_hWnd, IDC_ITEM_NAME), "Second");
    ClickButton(FindChild(panel->m_hWnd, IDC_ITEM_INSERT));
    ASSERT_EQ(2, PlanItemCount(*form->GetMealPlan()));
    // The new item is at position 0 and has taken day 3 from the item it was put in front of, but
    // not its text.
    EXPECT_EQ(3, PlanItemAt(*form->GetMealPlan(), 0)->m_nDay);
    EXPECT_EQ(CString(""), PlanItemAt(*form->GetMealPlan(), 0)->m_strText);
    // Plan and panel must share one object. If the panel held a copy, what is typed next would not
    // reach the plan.
    EXPECT_EQ(PlanItemAt(*form->GetMealPlan(), 0), panel->GetItem()) << "the new item is current";
    form->ClearModifiedFlag();
}

// The calendar's rules for the mouse, seen through the program's holder.
TEST_F(MealPlanWindowsTest, CalendarClicksSelectPlainCtrlAndShift)
{
    struct Step {
        int day;
        WPARAM keys;
        std::vector<int> selected;
    };
    // Each row starts from the selection the row before it left, so the order matters. Every click
    // moves the anchor: the first Shift click runs from 12, just switched off, to 16 and drops 10.
    // The next one runs from 16 back to 11.
    const Step steps[] = {
        {10, 0, {10}},
        {12, MK_CONTROL, {10, 12}},
        {14, MK_CONTROL, {10, 12, 14}},
        {12, MK_CONTROL, {10, 14}},           // Ctrl toggles
        {16, MK_SHIFT, {12, 13, 14, 15, 16}},  // from the anchor, the last click (a Ctrl one too)
        {11, MK_SHIFT, {11, 12, 13, 14, 15, 16}},  // before the anchor: the same days as the other way
        {20, 0, {20}},
    };
    std::vector<std::vector<int>> seen;
    std::vector<std::string> counts;
    DialogScript script;
    script.OnDialog("Add to Calendar", [&](HWND d) {
        HWND calendar = FindChild(d, IDC_CALENDAR);
        // A failed assertion leaves only this handler, not the test. The comparison of the number
        // of steps after the dialog then reports that the clicks did not take place.
        ASSERT_EQ("Mh3dCalendar", ClassNameOf(calendar));
        auto* dialog = dynamic_cast<CAddToCalendarDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(nullptr, dialog);
        CCalendarHolder& holder = dialog->GetCalendar();
        // Day 1 exists in every month, so setting it first lets year and month change one after
        // the other without passing through a date such as 29 February 2026.
        holder.SetDay(1);
        holder.SetYear(2026);
        holder.SetMonth(5);
        for (const Step& step : steps) {
            ClickDay(calendar, step.day, step.keys);
            std::vector<int> days;
            // The selected days are read by an index from 0 and are expected in rising order,
            // whatever the order of the clicks: 16 and then 11 still gives 11 to 16.
            for (long i = 0; i < holder.GetSelectedCount(); ++i)
                days.push_back(holder.GetDayArr(static_cast<int>(i)));
            seen.push_back(days);
            counts.push_back(WindowText(FindChild(d, IDC_ADD_CAL_COUNT)));
        }
        // A click on the title row changes nothing.
        ::SendMessageA(calendar, WM_LBUTTONUP, 0, MAKELPARAM(100, 3));
        // The single day still selected is 20, from the last step.
        EXPECT_EQ(1, holder.GetSelectedCount());
        // Space toggles the focus day and the count follows.
        ::SendMessageA(calendar, WM_KEYDOWN, VK_SPACE, 0);
        ::SendMessageA(calendar, WM_KEYUP, VK_SPACE, 0);
        // Day 20 has the focus and is the only one selected, so Space leaves nothing. This text is
        // added after those of the steps, which is why the last check reads the end of the list.
        counts.push_back(WindowText(FindChild(d, IDC_ADD_CAL_COUNT)));
        SaveWindowPng(d, BuildDir() + "/add-to-calendar.png");
        ClickButton(FindChild(d, IDCANCEL));
    });
    // The item to be added is filled in before the dialog opens, since the dialog takes its prompt
    // from it. Cancel ends the dialog, so this item is never put on the calendar.
    CAddToCalendarDlg dialog;
    dialog.m_item.m_strText = "Chicken Stock";
    dialog.m_item.m_strType = "R";
    dialog.m_item.m_idItem = CRecordId(45);
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(sizeof steps / sizeof steps[0], seen.size());
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(steps[i].selected, seen[i]) << "step " << i;
    // The count text follows each click: one day is singular and two are plural, while zero uses
    // the singular form.
    EXPECT_EQ("1 day selected", counts[0]);
    EXPECT_EQ("2 days selected", counts[1]);
    EXPECT_EQ("0 day selected", counts.back());
}

// Puts a plan on three calendar days, then works back from the calendar: its entries, their
// nutrition, a new meal plan and a shopping list are all made from the same selection. Each result
// is compared with the plan that was put in.
TEST_F(MealPlanWindowsTest, AMealPlanOnThreeDaysThenTheCalendarsEntriesNutritionPlanAndShopping)
{
    // Holiday Feast on 4, 6 and 7 May 2026 at the days its items give.
    CMenuData feast;
    ASSERT_TRUE(ReadPlan("Holiday Feast", feast));
    {
    DialogScript script;
    script.OnDialog("Add to Calendar", [&](HWND d) {
        EXPECT_EQ("Adding contents of meal plan: Holiday Feast", WindowText(FindChild(d, IDC_ADD_CAL_PROMPT)));
        auto* dialog = dynamic_cast<CAddToCalendarDlg*>(CWnd::FromHandle(d));
        CCalendarHolder& holder = dialog->GetCalendar();
        holder.SetDay(1);
        holder.SetYear(2026);
        holder.SetMonth(5);
        HWND calendar = FindChild(d, IDC_CALENDAR);
        ClickDay(calendar, 4);
        // A click on 4, Shift on 5 and Ctrl on 7 select 4, 5 and 7: the Shift click makes a range
        // from the first day, and the Ctrl click adds one more day without dropping it.
        ClickDay(calendar, 5, MK_SHIFT);
        ClickDay(calendar, 7, MK_CONTROL);
        EXPECT_EQ("3 days selected", WindowText(FindChild(d, IDC_ADD_CAL_COUNT)));
        ClickButton(FindChild(d, IDOK));
    });
    CAddToCalendarDlg add;
    add.m_item.m_strText = "Holiday Feast";
    add.m_item.m_strType = "M";
    add.m_item.m_idItem = feast.m_idMenu;
    ASSERT_EQ(IDOK, add.DoModal());
    EXPECT_TRUE(script.Done());
    }
    CItemArray entries;
    ASSERT_TRUE(g_pDatabase->GetCalendarEntries("2026-05-01", "2026-05-31", entries));
    // Each of the three selected days receives the whole plan, so a plan of 6 items would give 18
    // entries. The whole month is read, so items that fall on later days of the plan are counted
    // as well.
    EXPECT_EQ(3 * PlanItemCount(feast), entries.GetSize());
    for (int i = 0; i < entries.GetSize(); ++i) {
        const auto* entry = dynamic_cast<const CCalendarItem*>(entries.GetAt(i));
        // The entries keep the plan they came from, by type and id, although each one is a
        // separate item of its own.
        EXPECT_EQ(CString("M"), entry->m_strParentType);
        EXPECT_EQ(feast.m_idMenu.GetNumber(), entry->m_idParent.GetNumber());
    }

    // The Calendar dialog from the tool bar, on the same three days.
    std::string shown, nutrition, countText;
    bool buttonsOn = false;
    // The name is read before the dialog runs, because adding to a shopping list can change which
    // list the settings name.
    const std::string listFile = g_pShopMgr->ReadListFileName().c_str();
    DialogScript calendarScript;
    // Two further dialogs open from buttons inside this handler. Their handlers are registered
    // below, before the command that starts it all, so they are ready when the nested dialogs
    // appear.
    calendarScript.OnDialog("Calendar", [&](HWND d) {
        auto* dialog = dynamic_cast<CCalendarDlg*>(CWnd::FromHandle(d));
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(2031u, g_nHelpContext);
        CCalendarHolder& holder = dialog->GetCalendar();
        holder.SetDay(1);
        holder.SetYear(2026);
        holder.SetMonth(5);
        HWND calendar = FindChild(d, IDC_CALENDAR);
        ClickDay(calendar, 4);
        ClickDay(calendar, 5, MK_SHIFT);
        ClickDay(calendar, 7, MK_CONTROL);
        countText = WindowText(FindChild(d, IDC_CALENDAR_COUNT));
        shown = Stored(dialog->GetView());
        buttonsOn = ::IsWindowEnabled(FindChild(d, IDC_CALENDAR_MEAL_PLAN)) != FALSE;
        // One button switches between the two views and its caption names the other one. The
        // second click brings the entries back before the meal plan and the shopping list are made
        // from them.
        ClickButton(FindChild(d, IDC_CALENDAR_NUTRITION));
        nutrition = Stored(dialog->GetView());
        EXPECT_EQ("Show &Calendar", WindowText(FindChild(d, IDC_CALENDAR_NUTRITION)));
        SaveWindowPng(d, BuildDir() + "/calendar-dialog-nutrition.png");
        ClickButton(FindChild(d, IDC_CALENDAR_NUTRITION));
        SaveWindowPng(d, BuildDir() + "/calendar-dialog.png");
        // Make Meal Plan: a new plan, the first entry's day as day 1.
        ClickButton(FindChild(d, IDC_CALENDAR_MEAL_PLAN));
        ClickButton(FindChild(d, IDC_CALENDAR_SHOPPING));
        // An empty selection turns the actions off.
        ClickDay(calendar, 20);
        // The plain click leaves 20 as the only selected day, and the Ctrl click then takes it
        // off. Together they empty the selection, whatever was selected before.
        ClickDay(calendar, 20, MK_CONTROL);
        EXPECT_EQ("0 day selected", WindowText(FindChild(d, IDC_CALENDAR_COUNT)));
        EXPECT_FALSE(::IsWindowEnabled(FindChild(d, IDC_CALENDAR_PRINT)));
        ClickButton(FindChild(d, IDCANCEL));
    });
    calendarScript.OnDialog("Add To Meal Plan", [](HWND a) {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        SetControlText(FindChild(a, IDC_PLAN_COMBO), "From The Calendar");
        ClickButton(FindChild(a, IDOK));
    });
    // Add to Shopping asks for the list, offering the one in the settings.
    std::string shopPrompt, shopName;
    calendarScript.OnDialog("Select Shopping List", [&](HWND s) {
        HWND prompt = FindChild(s, IDC_SELECT_SHOP_PROMPT);
        // A hidden prompt is given its own text, so a prompt that has the right words but cannot
        // be seen fails the check as well.
        shopPrompt = ::IsWindowVisible(prompt) ? WindowText(prompt) : "hidden";
        shopName = WindowText(FindChild(s, IDC_SELECT_SHOP_NAME));
        MessageBoxScript boxes;
        boxes.Answer(IDYES);  // when the list has no file yet
        ClickButton(FindChild(s, IDOK));
    });
    // The command returns only after the Calendar dialog and the dialogs opened from it have
    // closed, so all the results are complete by the next check.
    Navigator().GetToolForm()->SendMessage(WM_COMMAND, IDC_TOOL_CALENDAR, 0);
    PumpAppMessages();
    EXPECT_TRUE(calendarScript.Done());
    EXPECT_EQ("3 days selected", countText);
    EXPECT_TRUE(buttonsOn);
    EXPECT_EQ("Items on selected days will be added to the shopping list indicated below.", shopPrompt);
    EXPECT_EQ(listFile, shopName);
    for (POSITION pos = feast.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(feast.GetItems().GetNext(pos));
        EXPECT_NE(std::string::npos, shown.find(item->m_strText.c_str())) << item->m_strText.c_str() << " in\n" << shown;
    }
    // The two views share one text window, so different texts show that the button really changed
    // what it holds.
    EXPECT_NE(shown, nutrition);
    EXPECT_FALSE(nutrition.empty());

    // The plan made from the calendar: every entry, numbered from day 1.
    CMenuData made;
    ASSERT_TRUE(ReadPlan("From The Calendar", made));
    // Both start outside the days expected, so the first item replaces them. If the plan held no
    // items, firstDay would stay 99 and the check below would fail.
    int firstDay = 99, lastDay = 0;
    for (POSITION pos = made.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(made.GetItems().GetNext(pos));
        firstDay = std::min<int>(firstDay, item->m_nDay);
        lastDay = std::max<int>(lastDay, item->m_nDay);
    }
    EXPECT_EQ(1, firstDay);
    // The entries shown were those of 4-5 and 7 May; their last day counts from the first.
    CItemArray shownEntries;
    // The second call is meant to add to the same array, which then holds the entries of 4, 5 and
    // 7 May in date order. Entries on 6 May are left out because that day was not selected.
    ASSERT_TRUE(g_pDatabase->GetCalendarEntries("2026-05-04", "2026-05-05", shownEntries));
    ASSERT_TRUE(g_pDatabase->GetCalendarEntries("2026-05-07", "2026-05-07", shownEntries));
    ASSERT_GT(shownEntries.GetSize(), 0);
    const time_t base = dynamic_cast<const CCalendarItem*>(shownEntries.GetAt(0))->m_Date.GetTime();
    const time_t last = dynamic_cast<const CCalendarItem*>(shownEntries.GetAt(shownEntries.GetSize() - 1))->m_Date.GetTime();
    // The first entry's day counts as day 1: with entries from 4 to 7 May there are 3 days between
    // them, so the last one falls on day 4. The unselected 6 May leaves a gap and does not move
    // later days up.
    EXPECT_EQ(CalendarDaysBetween(base, last) + 1, lastDay);
    EXPECT_EQ(shownEntries.GetSize(), PlanItemCount(made));

    // The shopping list holds the plan's recipes.
    ASSERT_TRUE(g_pShopMgr->OpenList(listFile.c_str()));
    for (POSITION pos = feast.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(feast.GetItems().GetNext(pos));
        // Only recipes are looked up by id; the plan's text items are not expected to be found as
        // recipes on the shopping list.
        if (item->m_strType == "R")
            EXPECT_TRUE(g_pShopMgr->HasRecipe(item->m_idItem)) << item->m_strText.c_str();
    }
}

// A shopping list other than the one offered can be named in the dialog. The test tries Cancel, No
// and Yes one after the other, then reads both lists from their files to see which of them
// received the recipe.
TEST_F(MealPlanWindowsTest, TheCalendarsShoppingGoesToTheListChosenForIt)
{
    // Chicken Stock on 12 May 2026.
    CRecipeListItem stock;
    stock.m_strName = "Chicken Stock";
    // The item is found by its name, and the call fills in the id that the calendar entry and the
    // later checks need.
    ASSERT_TRUE(g_pDatabase->GetRecipeListItem(&stock, 0));
    {
        DialogScript script;
        script.OnDialog("Add to Calendar", [&](HWND d) {
            CCalendarHolder& holder = dynamic_cast<CAddToCalendarDlg*>(CWnd::FromHandle(d))->GetCalendar();
            holder.SetDay(1);
            holder.SetYear(2026);
            holder.SetMonth(5);
            ClickDay(FindChild(d, IDC_CALENDAR), 12);
            ClickButton(FindChild(d, IDOK));
        });
        CAddToCalendarDlg add;
        add.m_item.m_strText = stock.m_strName;
        add.m_item.m_strType = "R";
        add.m_item.m_idItem = stock.m_id;
        ASSERT_EQ(IDOK, add.DoModal());
    }
    const std::string settingsList = g_pShopMgr->ReadListFileName().c_str();
    // If the settings already named this list, the test could not tell the chosen list from the
    // one offered.
    ASSERT_NE("weekend", settingsList);
    const std::string settingsFile = ProgramFile(settingsList + ".shp");
    const bool hadFile = FileExists(settingsFile);
    // The file's bytes are kept for the comparison at the end. The list may have no file yet, so
    // that case is remembered and not treated as a failure.
    const std::string before = hadFile ? ReadFileBytes(settingsFile) : std::string();

    // Each row: what the user does in the Select Shopping List dialog.
    const struct {
        const char* comment;
        const char* typed;  // nullptr: Cancel
        std::vector<int> answers;
        size_t boxes;
    } rows[] = {
        {"Cancel adds nothing", nullptr, {}, 0},
        {"No to creating keeps the dialog open", "weekend", {IDNO}, 1},
        {"a new list is made and takes the day's recipes", "weekend", {IDYES}, 1},
    };
    // The rows build on each other: the last one expects the question about creating the list,
    // which comes up only if Cancel and No before it have left no such list behind.
    for (const auto& r : rows) {
        size_t boxesShown = 0;
        DialogScript script;
        script.OnDialog("Calendar", [&](HWND d) {
            CCalendarHolder& holder = dynamic_cast<CCalendarDlg*>(CWnd::FromHandle(d))->GetCalendar();
            holder.SetDay(1);
            holder.SetYear(2026);
            holder.SetMonth(5);
            ClickDay(FindChild(d, IDC_CALENDAR), 12);
            ClickButton(FindChild(d, IDC_CALENDAR_SHOPPING));
            // The shopping list is dealt with by now, so closing the calendar with Cancel takes
            // nothing back.
            ClickButton(FindChild(d, IDCANCEL));
        });
        script.OnDialog("Select Shopping List", [&](HWND s) {
            MessageBoxScript boxes;
            for (int a : r.answers)
                boxes.Answer(a);
            if (!r.typed)
                SaveWindowPng(s, ScreenshotFile("calendar-select-shopping-list.png"));
            if (r.typed) {
                SetControlText(FindChild(s, IDC_SELECT_SHOP_NAME), r.typed);
                ClickButton(FindChild(s, IDOK));
            }
            // The number is copied out because the script and its boxes end with this handler,
            // while the check is made after both dialogs have closed.
            boxesShown = boxes.Boxes().size();
            // After Yes the dialog has already closed itself. After No, and in the row that types
            // nothing, it is still open and would keep the program waiting without this Cancel.
            if (::IsWindowVisible(s))
                ClickButton(FindChild(s, IDCANCEL));
        });
        Navigator().GetToolForm()->SendMessage(WM_COMMAND, IDC_TOOL_CALENDAR, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done()) << r.comment;
        EXPECT_EQ(r.boxes, boxesShown) << r.comment;
    }

    // Read back from the files by a manager of their own.
    CShopMgr reader;
    // A separate manager has nothing of this list in memory, so what it finds must have been
    // written to the file.
    ASSERT_TRUE(reader.OpenList("weekend"));
    EXPECT_TRUE(reader.HasRecipe(stock.m_id));
    EXPECT_GT(reader.GetMainList().GetSize(), 0) << "the recipe's ingredients";
    EXPECT_EQ(CString("weekend"), reader.ReadListFileName()) << "the chosen list is the settings' list now";
    if (hadFile) {
        EXPECT_EQ(before, ReadFileBytes(settingsFile)) << "the list offered first was left alone";
    }
    // The result is not checked, since the list offered first may have no file. Either way the
    // recipe must not be on it.
    reader.OpenList(settingsList.c_str());
    EXPECT_FALSE(reader.HasRecipe(stock.m_id));
}

// Without its control the calendar cannot show or select days, but the dialog must still open
// after the message, with the meal choice in place and a count of zero.
TEST_F(MealPlanWindowsTest, AMissingCalendarLibraryIsToldAndTheDialogStillOpens)
{
    // The setting must be in place before the dialog is made, because the control is loaded while
    // the dialog starts.
    VxcSetVbxFileMissing("mhgcal.vbx", TRUE);
    std::string box;
    bool meals = false;
    DialogScript script;
    script.OnDialog("Add to Calendar", [&](HWND d) {
        // Copied into a flag here because the window no longer exists when the check is made.
        meals = ::IsWindowVisible(FindChild(d, 731)) != FALSE;
        EXPECT_EQ("0 day selected", WindowText(FindChild(d, IDC_ADD_CAL_COUNT)));
        ClickButton(FindChild(d, IDCANCEL));
    });
    {
        MessageBoxScript boxes;
        // The box comes up while the dialog starts, so the answer is queued before DoModal. The
        // script lives until after the count, which shows that the failure is told only once.
        boxes.Answer(IDOK);
        CAddToCalendarDlg dialog;
        dialog.m_item.m_strText = "Chicken Stock";
        dialog.m_item.m_strType = "R";
        dialog.DoModal();
        ASSERT_EQ(1u, boxes.Boxes().size());
        box = boxes.Boxes()[0].text;
    }
    // Later tests open the same calendar in this process, so the library has to be found again.
    VxcSetVbxFileMissing("mhgcal.vbx", FALSE);
    EXPECT_TRUE(script.Done());
    // The text follows the same pattern as for other controls but names two files, as the calendar
    // control depends on a second library.
    EXPECT_EQ("Unable to load the VBX control.  Check your \\WINDOWS\\SYSTEM directory for:  mhgcal.vbx or mhrun400.dll",
              box);
    EXPECT_TRUE(meals) << "the meal choice is there without the calendar";
}

}  // namespace
