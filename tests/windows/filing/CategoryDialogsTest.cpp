// The category dialogs on FAVORITE, driven as a user drives them: a recipe
// filed under leaf categories, the refusals and questions, the record's
// list brought into line on OK; both trees edited in the cookbook.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "CategoryDialogs.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "FilingDialogsFixture.h"
#include "FilingEntry.h"
#include "MenuData.h"
#include "RecipeData.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// Opens the attach and the edit dialog, works their controls from a callback and checks what the
// user saw and what was kept. A test queues its message box answers before Run, in the order the
// boxes will come. The callback only copies texts, lines and button states into locals, and the
// expectations follow once the dialog is closed. The attach dialog changes the list of a record in
// memory, whereas the edit dialog writes to the cookbook, which is read back by SQL.
class CategoryDialogsTest : public FilingDialogsFixture {};

// Copies the names in list order, so the result stays valid when the dialog changes the list
// later. GetNext moves pos on, which is why the loop has no step of its own. Entries that are not
// a CategoryListItem are skipped.
std::vector<std::string> Names(const CCustObList& categories)
{
    std::vector<std::string> names;
    for (POSITION pos = categories.GetHeadPosition(); pos;)
        if (const auto* c = dynamic_cast<const CategoryListItem*>(categories.GetNext(pos)))
            names.push_back(c->m_strName.c_str());
    return names;
}

// Takes one recipe through a refused category, a double attach and two leaves at different depths,
// then checks both the dialog's lists and the recipe itself.
TEST_F(CategoryDialogsTest, ARecipeIsFiledUnderLeafCategoriesOnly)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 1);  // Buttermilk Pancakes
    // Taken before the dialog opens, because OK changes this list. The later counts build on it:
    // one more after Fruit, two more after Christmas.
    const std::vector<std::string> before = Names(recipe.GetCategories());
    ASSERT_FALSE(before.empty());
    // Any topic other than the dialog's own 2023 will do; it must be back after closing.
    g_nHelpContext = 5;
    CAttachCategoriesDlg dlg(MainFrame(), CAttachCategoriesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    // For the refusal of Main Ingredient, the one box of this run.
    boxes.Answer(IDOK);
    std::string caption, path;
    std::vector<std::string> top, fruitLevel, attached, afterTwice;
    // Both start as the opposite of what is expected, so a callback that never reads the buttons
    // fails the test.
    bool attachAtStart = true, attachOnHeading = true;
    uint32_t help = 0;
    INT_PTR result = Run(dlg, [&](HWND d) {
        caption = ::ControlText(d);
        help = g_nHelpContext;
        top = Lines(d, IDC_CAT_ALL_LIST);
        attachAtStart = Enabled(d, IDC_CAT_ATTACH);
        // A category with sub-categories is refused.
        ChooseText(d, IDC_CAT_ALL_LIST, "    Main Ingredient");
        Press(d, IDC_CAT_ATTACH);
        // A double click on an indented line goes down. The list then begins with the opened
        // category without indent, and a double click on that heading goes up again.
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Main Ingredient");
        fruitLevel = Lines(d, IDC_CAT_ALL_LIST);
        Choose(d, IDC_CAT_ALL_LIST, 0);
        attachOnHeading = Enabled(d, IDC_CAT_ATTACH);
        ChooseText(d, IDC_CAT_ALL_LIST, "    Fruit");
        Press(d, IDC_CAT_ATTACH);
        Press(d, IDC_CAT_ATTACH);  // twice: still one line
        afterTwice = Lines(d, IDC_CAT_ATTACHED_LIST);
        // Attached lines carry the bare name without indent. Choosing one shows its path too, just
        // as a line of the tree does.
        ChooseText(d, IDC_CAT_ATTACHED_LIST, "Fruit");
        path = Text(d, IDC_CAT_PATH);
        // Up again by the heading, down into Occasion > Holiday > Christmas.
        DoubleClick(d, IDC_CAT_ALL_LIST, "Main Ingredient");
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Occasion");
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Holiday");
        ChooseText(d, IDC_CAT_ALL_LIST, "    Christmas");
        Press(d, IDC_CAT_ATTACH);
        attached = Lines(d, IDC_CAT_ATTACHED_LIST);
        // The picture has to be taken before OK, while the window is still there.
        SaveWindowPng(d, ScreenshotFile("attach-categories.png"));
        Press(d, IDOK);
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ("Attach Categories:  Buttermilk Pancakes", caption);
    EXPECT_EQ(2023u, help);
    EXPECT_EQ(5u, g_nHelpContext) << "the topic comes back";
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    Main Ingredient", "    Cuisine", "    Occasion", "    Diet"}), top);
    EXPECT_FALSE(attachAtStart);
    EXPECT_FALSE(attachOnHeading);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Category has sub-categories -- can't attach recipe at this level.", boxes.Boxes()[0].text);
    EXPECT_EQ("Main Ingredient", fruitLevel.front());
    EXPECT_EQ("    Fruit", fruitLevel.back());
    // Attaching Fruit a second time neither adds a line nor brings a box.
    EXPECT_EQ(before.size() + 1, afterTwice.size());
    EXPECT_EQ("Recipes\n  Main Ingredient\n    Fruit\n", path);
    EXPECT_EQ(before.size() + 2, attached.size());
    EXPECT_TRUE(dlg.IsModified());
    std::vector<std::string> expected = before;
    expected.push_back("Fruit");
    expected.push_back("Christmas");
    // New categories go behind the old ones, in the order they were attached.
    EXPECT_EQ(expected, Names(recipe.GetCategories()));
    // Looked up by name, since Fruit is not the last entry: Christmas was attached after it.
    const CategoryListItem* fruit = nullptr;
    for (POSITION pos = recipe.GetCategories().GetHeadPosition(); pos;)
        if (const auto* c = dynamic_cast<const CategoryListItem*>(recipe.GetCategories().GetNext(pos));
            c && c->m_strName == "Fruit")
            fruit = c;
    ASSERT_NE(nullptr, fruit);
    EXPECT_EQ(15, fruit->m_id.GetNumber());
    EXPECT_EQ(1, fruit->m_nHasRecipes);
    EXPECT_EQ('R', fruit->m_cKind);
}

// The same dialog in its meal plan mode shows the other tree under the same rule: Seasons has
// children and is refused with a box, Entertaining is a leaf and is attached.
TEST_F(CategoryDialogsTest, MealPlanCategoriesWithChildrenAreNotAttachable)
{
    CMenuData plan;
    plan.m_strName = "Sunday Lunch";
    CAttachCategoriesDlg dlg(MainFrame(), CAttachCategoriesDlg::kMealPlan);
    dlg.SetMealPlan(&plan);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    std::vector<std::string> top, attached;
    Run(dlg, [&](HWND d) {
        top = Lines(d, IDC_CAT_ALL_LIST);
        ChooseText(d, IDC_CAT_ALL_LIST, "    Seasons");  // Spring, Summer, ... below
        // Uses up the only queued answer; attaching Entertaining below must not bring a box.
        Press(d, IDC_CAT_ATTACH);
        ChooseText(d, IDC_CAT_ALL_LIST, "    Entertaining");
        Press(d, IDC_CAT_ATTACH);
        attached = Lines(d, IDC_CAT_ATTACHED_LIST);
        Press(d, IDOK);
    });
    EXPECT_EQ((std::vector<std::string>{"Meal Plans", "    Seasons", "    Family Meals", "    Entertaining"}), top);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ((std::vector<std::string>{"Entertaining"}), attached);
    // The list must hold its one entry before the head is read.
    ASSERT_EQ(1, plan.GetCategories().GetCount());
    const auto* entertaining = dynamic_cast<const CategoryListItem*>(plan.GetCategories().GetHead());
    // In a meal plan the item is marked as used by menus and not by recipes, the reverse of what
    // the recipe test finds on Fruit.
    EXPECT_EQ(1, entertaining->m_nHasMenus);
    EXPECT_EQ(0, entertaining->m_nHasRecipes);
}

// Detach is tried twice, first refused and then confirmed, and Clear removes the rest. Only OK
// carries the empty list over to the recipe.
TEST_F(CategoryDialogsTest, DetachAndClearAskFirstAndOkEmptiesTheRecordsList)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 1);
    const size_t before = recipe.GetCategories().GetCount();
    // At least two, so that Clear still has a line to remove after one is detached.
    ASSERT_GE(before, 2u);
    CAttachCategoriesDlg dlg(MainFrame(), CAttachCategoriesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    boxes.Answer(IDCANCEL);  // detach: no
    boxes.Answer(IDOK);      // detach: yes
    boxes.Answer(IDOK);      // clear: yes
    size_t afterCancel = 0, afterDetach = 0;
    // Start as true, so that the false expected below can only come from the buttons.
    bool detachAfter = true, clearAfter = true;
    Run(dlg, [&](HWND d) {
        Choose(d, IDC_CAT_ATTACHED_LIST, 0);
        Press(d, IDC_CAT_DETACH);
        afterCancel = Lines(d, IDC_CAT_ATTACHED_LIST).size();
        // Works on the line chosen before: after a cancelled question the selection is still
        // there, and nothing is chosen again.
        Press(d, IDC_CAT_DETACH);
        afterDetach = Lines(d, IDC_CAT_ATTACHED_LIST).size();
        // The selected line is gone, so Detach has nothing left to act on.
        detachAfter = Enabled(d, IDC_CAT_DETACH);
        Press(d, IDC_CAT_CLEAR);
        clearAfter = Enabled(d, IDC_CAT_CLEAR);
        Press(d, IDOK);
    });
    // Three boxes for three presses; the count also guards the indexes 0 and 2 used below.
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("Remove selected item from the Attached Categories list?", boxes.Boxes()[0].text);
    EXPECT_EQ("Remove all items from the Attached Categories list?", boxes.Boxes()[2].text);
    EXPECT_EQ(before, afterCancel);
    EXPECT_EQ(before - 1, afterDetach);
    EXPECT_FALSE(detachAfter);
    EXPECT_FALSE(clearAfter);
    EXPECT_EQ(0, recipe.GetCategories().GetCount());
}

// The entry point's answer is true only for OK after a change. OK without a change gives false,
// and so does Cancel after an attach, which also leaves the plan empty.
TEST_F(CategoryDialogsTest, TheEditFormsEntryTellsWhetherTheRecordChanged)
{
    struct Row {
        int button;
        bool attach;
        bool changed;
    };
    const Row rows[] = {{IDOK, true, true}, {IDOK, false, false}, {IDCANCEL, true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.button) + (row.attach ? " attach" : ""));
        // A new plan for each row, so the count at the end is 1 or 0 and carries nothing over from
        // the row before.
        CMenuData plan;
        DialogScript script;
        // The dialog opens inside AttachMealPlanCategories, which returns only when it is closed,
        // so the script has to be in place before the call.
        script.OnDialog("", [&](HWND d) {
            if (row.attach) {
                ChooseText(d, IDC_CAT_ALL_LIST, "    Entertaining");
                Press(d, IDC_CAT_ATTACH);
            }
            if (row.button == IDOK)
                Press(d, IDOK);
            else
                Press(d, IDCANCEL);
        });
        EXPECT_EQ(row.changed, AttachMealPlanCategories(MainFrame(), plan));
        // Shows that the dialog really came up. Without this the row with OK and no attach would
        // also pass if none had opened.
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(row.changed ? 1 : 0, plan.GetCategories().GetCount());
    }
}

// The recipe holds one category from outside the tree and one from inside. The dialog lists only
// the second, so clearing its list must not cost the recipe the first.
TEST_F(CategoryDialogsTest, CategoriesOutsideTheTreeAreNotShownAndStayOnTheRecord)
{
    CRecipeData recipe;
    recipe.m_strTitle = "Imported Loaf";
    auto* outside = new CategoryListItem;
    outside->m_id = CRecordId(6u);
    // No category of the tree hangs under 999999, which keeps this one off the dialog's lists.
    outside->m_idLink = CRecordId(999999u);
    outside->m_strName = "Detached";
    recipe.GetCategories().AddTail(outside);
    auto* fruit = new CategoryListItem;
    fruit->m_id = CRecordId(15u);
    fruit->m_idLink = CRecordId(1u);
    fruit->m_strName = "Fruit";
    recipe.GetCategories().AddTail(fruit);
    CAttachCategoriesDlg dlg(MainFrame(), CAttachCategoriesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // clear
    std::vector<std::string> shown;
    Run(dlg, [&](HWND d) {
        shown = Lines(d, IDC_CAT_ATTACHED_LIST);
        Press(d, IDC_CAT_CLEAR);
        Press(d, IDOK);
    });
    EXPECT_EQ((std::vector<std::string>{"Fruit"}), shown);
    // Clear was confirmed, yet Detached survives: OK takes away only what the user could see and
    // remove.
    EXPECT_EQ((std::vector<std::string>{"Detached"}), Names(recipe.GetCategories()));
}

// A confirmed Clear followed by Cancel: the dialog works on lines of its own until OK, so the
// recipe keeps the same names in the same order.
TEST_F(CategoryDialogsTest, CancelLeavesTheRecordAsItWas)
{
    CRecipeData recipe;
    LoadRecipe(recipe, 1);
    const std::vector<std::string> before = Names(recipe.GetCategories());
    CAttachCategoriesDlg dlg(MainFrame(), CAttachCategoriesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(IDCANCEL, Run(dlg, [&](HWND d) {
        Press(d, IDC_CAT_CLEAR);
        Press(d, IDCANCEL);
    }));
    EXPECT_EQ(before, Names(recipe.GetCategories()));
}

// One long session in which each step starts on the level where the step before ended, so steps
// cannot be reordered alone. The two refusals come first, then two adds, a rename, a move and a
// delete, matching the queued answers one by one.
TEST_F(CategoryDialogsTest, EditCategoriesAddsRenamesMovesAndDeletesInTheCookbook)
{
    CEditCategoriesDlg dlg(MainFrame(), 0);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);   // "cuisine" exists
    boxes.Answer(IDOK);   // no children under Poultry, which has recipes
    boxes.Answer(IDYES);  // add Breakfast at the top
    boxes.Answer(IDYES);  // add Griddle under Breakfast
    boxes.Answer(IDYES);  // rename Griddle to Griddle Cakes
    boxes.Answer(IDYES);  // move Holiday under Breakfast
    boxes.Answer(IDYES);  // delete Breakfast with its sub-categories
    std::vector<std::string> top, breakfast, moved, afterDelete;
    std::string label, path;
    Run(dlg, [&](HWND d) {
        label = Text(d, IDC_CAT_LIST_LABEL);
        // Names are compared without regard to case: "cuisine" collides with the existing Cuisine.
        Type(d, IDC_CAT_NAME, "cuisine");
        Press(d, IDC_FILING_ADD);
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Main Ingredient");
        // Poultry opens as a level although recipes hang on it; only adding a child there is
        // refused.
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Poultry");
        Type(d, IDC_CAT_NAME, "Roasts");
        Press(d, IDC_FILING_ADD);
        // Up by two headings, from Poultry over Main Ingredient to the top, where Breakfast is to
        // be added.
        DoubleClick(d, IDC_CAT_ALL_LIST, "Poultry");
        DoubleClick(d, IDC_CAT_ALL_LIST, "Main Ingredient");
        Type(d, IDC_CAT_NAME, "Breakfast");
        Press(d, IDC_FILING_ADD);
        top = Lines(d, IDC_CAT_ALL_LIST);
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Breakfast");
        Type(d, IDC_CAT_NAME, "Griddle");
        Press(d, IDC_FILING_ADD);
        // The line is chosen first and the name typed after it, so that Save renames Griddle.
        ChooseText(d, IDC_CAT_ALL_LIST, "    Griddle");
        Type(d, IDC_CAT_NAME, "Griddle Cakes");
        Press(d, IDC_FILING_SAVE);
        breakfast = Lines(d, IDC_CAT_ALL_LIST);
        // Holiday (with Christmas and Thanksgiving) goes under Breakfast.
        DoubleClick(d, IDC_CAT_ALL_LIST, "Breakfast");
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Occasion");
        ChooseText(d, IDC_CAT_ALL_LIST, "    Holiday");
        // Moving takes two presses: this one picks Holiday up, and the one on the level reached
        // next puts it down there. Together they ask one question.
        Press(d, IDC_CAT_MOVE);
        DoubleClick(d, IDC_CAT_ALL_LIST, "Occasion");
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Breakfast");
        Press(d, IDC_CAT_MOVE);
        moved = Lines(d, IDC_CAT_ALL_LIST);
        // Goes into the moved category to see that its children came along; the path of Christmas
        // now leads over Breakfast.
        DoubleClick(d, IDC_CAT_ALL_LIST, "    Holiday");
        ChooseText(d, IDC_CAT_ALL_LIST, "    Christmas");
        path = Text(d, IDC_CAT_PATH);
        DoubleClick(d, IDC_CAT_ALL_LIST, "Holiday");
        SaveWindowPng(d, ScreenshotFile("edit-categories.png"));
        // The heading inside a level stands for the level's own category.
        Choose(d, IDC_CAT_ALL_LIST, 0);
        Press(d, IDC_FILING_DELETE);
        // The level shown has just been deleted, so the list is expected to be back at the top.
        afterDelete = Lines(d, IDC_CAT_ALL_LIST);
        Press(d, IDOK);
    });
    EXPECT_EQ("All Recipe &Categories:", label);
    // Comparing the texts as one list checks wording, order and number of the boxes at once.
    std::vector<std::string> asked;
    for (const auto& box : boxes.Boxes())
        asked.push_back(box.text);
    EXPECT_EQ((std::vector<std::string>{
                  "Category already exists.",
                  "Cannot add a category at this level since recipes or meal plans are already attached.  Detach "
                  "recipes or meal plans and try again.",
                  "Add category Breakfast?", "Add category Griddle?", "Change category name to Griddle Cakes?",
                  "Move category Holiday to this level?", "Delete category Breakfast and all its sub-categories?"}),
              asked);
    EXPECT_EQ("    Breakfast", top.back());
    EXPECT_EQ((std::vector<std::string>{"Breakfast", "    Griddle Cakes"}), breakfast);
    // Children stand in the order of their keys: Holiday's is the older.
    EXPECT_EQ((std::vector<std::string>{"Breakfast", "    Holiday", "    Griddle Cakes"}), moved);
    EXPECT_EQ("Recipes\n  Breakfast\n    Holiday\n      Christmas\n", path);
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    Main Ingredient", "    Cuisine", "    Occasion", "    Diet"}),
              afterDelete);
    // Breakfast, Griddle Cakes, Holiday, Christmas and Thanksgiving are gone with their links.
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM HICAT WHERE NAME IN ('Breakfast','Griddle Cakes','Holiday','Christmas',"
                       "'Thanksgiving')"));
    // The refused name must not have left a row behind.
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM HICAT WHERE NAME = 'Roasts'"));
    EXPECT_EQ(0, Orphans());
}

// The button switches an edit dialog begun on the recipe tree to the meal plan tree; label, lines
// and the target of Add all follow.
TEST_F(CategoryDialogsTest, TheMealPlanTreeIsEditedThroughItsButton)
{
    CEditCategoriesDlg dlg(MainFrame(), 0);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);  // add Picnics to the meal plan tree
    std::string label;
    std::vector<std::string> plans;
    Run(dlg, [&](HWND d) {
        Press(d, IDC_CAT_MEALPLAN_TREE);
        label = Text(d, IDC_CAT_LIST_LABEL);
        Type(d, IDC_CAT_NAME, "Picnics");
        Press(d, IDC_FILING_ADD);
        plans = Lines(d, IDC_CAT_ALL_LIST);
        Press(d, IDOK);
    });
    EXPECT_EQ("All Meal Plan &Categories:", label);
    EXPECT_EQ((std::vector<std::string>{"Meal Plans", "    Seasons", "    Family Meals", "    Entertaining", "    Picnics"}),
              plans);
    // Parent 000000 marks a category at the top, and type M puts it in the meal plan tree.
    EXPECT_EQ("M", Query("SELECT TYPE FROM HICAT WHERE NAME='Picnics' AND PARENTID='000000'"));
}

// A new name is typed and OK pressed without Save. Cancel keeps the dialog open, No closes it and
// drops the name, Yes closes it after the rename.
TEST_F(CategoryDialogsTest, CloseAsksAboutANameNotSaved)
{
    struct Row {
        int answer;
        bool closes;
        const char* stored;
    };
    // The rows share one cookbook, so the Yes row must stay last: it renames Diet, which the other
    // two still look for by name.
    const Row rows[] = {
        {IDCANCEL, false, "Diet"},
        {IDNO, true, "Diet"},
        {IDYES, true, "Eating Well"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.answer);
        // Opened with 2 the dialog keeps to the recipe tree, and the button for the meal plan tree
        // is disabled; opened with 0 it can be pressed.
        CEditCategoriesDlg dlg(MainFrame(), 2);
        MessageBoxScript boxes;
        boxes.Answer(row.answer);
        if (row.answer == IDYES)
            boxes.Answer(IDYES);  // the rename's own question
        bool stillOpen = false, mealPlansLocked = false;
        Run(dlg, [&](HWND d) {
            mealPlansLocked = !Enabled(d, IDC_CAT_MEALPLAN_TREE);
            ChooseText(d, IDC_CAT_ALL_LIST, "    Diet");
            Type(d, IDC_CAT_NAME, "Eating Well");
            Press(d, IDOK);
            // Both checks are needed: a dialog that is ending is hidden first and destroyed only
            // after the running message returns, so its window can still exist here.
            stillOpen = ::IsWindow(d) && ::IsWindowVisible(d);
            // A dialog kept open by Cancel has to be closed in another way, or Run would not come
            // back.
            if (stillOpen)
                ::SendMessageA(d, WM_COMMAND, IDCANCEL, 0);  // what Escape sends
        });
        EXPECT_TRUE(mealPlansLocked);
        EXPECT_EQ(!row.closes, stillOpen);
        // Asked by key, because the name is what changes.
        EXPECT_EQ(row.stored, Query("SELECT NAME FROM HICAT WHERE CATID='000004'"));
    }
}

}  // namespace
