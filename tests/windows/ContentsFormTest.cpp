// The contents form in the application on FAVORITE: the chapters and fixed
// entries, what each fills on the right, the sort order it shares with the
// list form, ratings, deletes answered by the Yes/No box, Print Chapter's
// enabling, View on each kind, and the place kept across visits.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingForms.h"
#include "CategoryListItem.h"
#include "ContentsForm.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "DialogUtil.h"
#include "FaceListBox.h"
#include "FormListRows.h"
#include "ListItem.h"
#include "PngImage.h"
#include "RecipeData.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "ShopMgr.h"
#include "TestSupport.h"
#include "ToolForm.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// FAVORITE's chapters, then the fixed entries.
const std::vector<std::string> kContents = {
    "Breakfast & Brunch", "Soups & Salads", "Main Dishes",  "Side Dishes",          "Breads & Baking", "Desserts",
    "Sauces & Basics",    "All Recipes",    "All Recipes with Photos", "All Meal Plans", "All Categories"};
// kContents holds seven chapters at rows 0 to 6, so the fixed entries begin at 7. These numbers
// hold only while the cookbook has seven chapters: one chapter more moves each fixed entry down by
// one, and tests that add a chapter must allow for that.
constexpr int kAllRecipesRow = 7;
constexpr int kPhotosRow = 8;
constexpr int kMealPlansRow = 9;
constexpr int kCategoriesRow = 10;
// Breakfast & Brunch by title.
const std::vector<std::string> kBreakfastByName = {"Banana Walnut Muffins",       "Buttermilk Pancakes",
                                                   "Cr\xEApes with Lemon and Sugar", "Honey Almond Granola",
                                                   "Overnight Oats with Berries", "Shakshuka",
                                                   "Spinach and Feta Omelette"};
// Compared whole with ItemRows(), so the order matters as well as the names.
const std::vector<std::string> kMealPlansByName = {"Holiday Feast", "Lazy Sunday Brunch", "Meatless Week",
                                                   "Summer Picnic", "Weeknight Dinners"};

// Drives the contents form by setting a control's selection and then sending the notification a
// click would send. Nothing about the form is cached: each helper asks the navigator again,
// because opening an item replaces the current form and pointers to the old one must not be kept.
class ContentsFormTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // These globals outlive a single test in the same process. Without the reset, the place
        // left by one test would be the starting place of the next, and the checks for row 0 on
        // opening would depend on test order.
        g_nTocContentsSel = 0;
        g_nTocItemSel = 0;
        g_nTocMode = 0;
        g_nLastListSel = 0;
        // Set before any test starts the application, since StartNormally and Start are called
        // from the test bodies.
        CNavigator::SetFormRegistrar(RegisterBrowsingForms);
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // Taken away only after the base class has shut the application down, so the registrar
        // stays in force as long as the application runs.
        CNavigator::SetFormRegistrar(nullptr);
    }
    // View > Contents, as the menu sends it.
    void OpenContents()
    {
        // SendMessage returns once the handler has run, but work the handler posts is still
        // queued. The pump runs it before the form is looked at.
        MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_CONTENTS, 0);
        PumpAppMessages();
        ASSERT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
        ASSERT_NE(nullptr, Form()) << "the real contents form, not a refusal";
    }
    void StartAndOpen()
    {
        // A fatal assertion in a helper leaves only that helper. The wrapper passes the failure
        // on, so OpenContents is not tried after a failed start, and tests wrap StartAndOpen for
        // the same reason.
        ASSERT_NO_FATAL_FAILURE(StartNormally());
        ASSERT_NO_FATAL_FAILURE(OpenContents());
    }
    // Gives nullptr when another kind of form is current, which the tests use to show that the
    // page was left. The helpers below use the result unchecked, so call them only while the
    // contents form is open.
    CTOCForm* Form() const { return dynamic_cast<CTOCForm*>(Navigator().GetCurrentForm()); }
    // The reference belongs to the form now showing. Ask again after a navigation.
    CRecipeVListBox& Recipes() const { return Form()->GetRecipeList(); }
    std::vector<std::string> ContentsRows() const { return ListBoxRows(*Form()->GetContentsList()); }
    std::vector<std::string> ItemRows() const { return ListBoxRows(*Form()->GetItemList()); }
    std::vector<std::string> RecipeRows() const { return VListRows(Recipes()); }
    // The item list's row of that text; fails the test when there is none.
    int ItemRowOf(const std::string& text) const
    {
        // On a miss the expectation fails but the test goes on, with a row one past the last.
        const auto rows = ItemRows();
        const auto at = std::find(rows.begin(), rows.end(), text);
        EXPECT_NE(rows.end(), at) << text;
        return static_cast<int>(at - rows.begin());
    }
    std::string Text(UINT id) const
    {
        // Longer text is cut to 199 characters and a terminator. The zeroed buffer gives an empty
        // string when there is no such control.
        char text[200] = {};
        ::GetDlgItemTextA(Form()->m_hWnd, id, text, sizeof text);
        return text;
    }
    // IsWindowVisible also needs every parent window to be visible, so the main frame must be
    // showing. A control that does not exist reads as hidden.
    bool Visible(UINT id) const { return ::IsWindowVisible(::GetDlgItem(Form()->m_hWnd, id)) != FALSE; }
    // The first match wins and -1 means none, so this cannot reach a fixed entry when a chapter
    // above it has the same title.
    int RowOf(const std::string& text) const
    {
        const auto rows = ContentsRows();
        const auto at = std::find(rows.begin(), rows.end(), text);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    }
    // A click on a contents row.
    void ChooseContents(int row)
    {
        CListBox& list = *Form()->GetContentsList();
        // Setting the selection from code sends no LBN_SELCHANGE, so the message has to follow by
        // hand. Without it the row would be highlighted but the right side would not be refilled.
        list.SetCurSel(row);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CONTENTS_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        PumpAppMessages();
    }
    void ChooseItem(int row)
    {
        // The item list is filled by the meal plan and category entries, so choose one of those
        // with ChooseContents first.
        CListBox& list = *Form()->GetItemList();
        list.SetCurSel(row);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TOC_ITEM_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        PumpAppMessages();
    }
    void ChooseRecipe(int row)
    {
        // The row selected and the notification a click sends.
        SendVListCommand(&Recipes(), kVListSelectRow, row);
        // The notification carries only the control id and the code, not the row. The row must
        // therefore be selected before this is sent, and as it goes through SendVListCommand as a
        // plain int, it is not squeezed into a message word.
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(Recipes().m_hWnd));
        PumpAppMessages();
    }
    void ChooseSort(int sort)
    {
        // As with the list boxes, a selection set from code raises no CBN_SELCHANGE. The tests use
        // 0 for the name order and 1 for the rating order, highest first.
        Form()->GetSortCombo().SetCurSel(sort);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SORT_COMBO, CBN_SELCHANGE),
                            reinterpret_cast<LPARAM>(Form()->GetSortCombo().m_hWnd));
        PumpAppMessages();
    }
    LRESULT Command(CWnd* form, UINT id, LPARAM value = 0)
    {
        // The answer is kept before pumping, because posted work may replace the form. Do not use
        // the form pointer after this call unless the command is known to stay on the page. The
        // value travels in lParam, as the ratings do.
        LRESULT answer = form->SendMessage(WM_COMMAND, id, value);
        PumpAppMessages();
        return answer;
    }
    // Enter in the item list, through the page's message translation as the
    // application's loop offers it; whether it was taken.
    bool EnterKey()
    {
        // The message is built by hand and offered straight to the form, so focus and the real
        // keyboard state play no part in who receives it. The pump afterwards runs whatever
        // command the key led to.
        MSG msg{Form()->GetItemList()->m_hWnd, WM_KEYDOWN, VK_RETURN, 0, 0, {}};
        const bool taken = Form()->PreTranslateMessage(&msg) != FALSE;
        PumpAppMessages();
        return taken;
    }
    int16_t StoredRating(uint32_t id) const
    {
        // Reads the database, not the list's rows, so a test can tell a stored rating from one
        // that is merely shown. LoadRecipe answers 0 on success.
        CRecipeData recipe;
        recipe.m_idRecipe.SetNumber(id);
        EXPECT_EQ(0, g_pDatabase->LoadRecipe(recipe, RECIPE_PART_MAIN));
        return recipe.m_nRating;
    }
    bool RecipeStored(uint32_t id) const
    {
        CRecipeData recipe;
        recipe.m_idRecipe.SetNumber(id);
        // A failed load is an ordinary answer here, meaning the recipe is gone, so unlike
        // StoredRating it raises no test failure.
        return g_pDatabase->LoadRecipe(recipe, RECIPE_PART_MAIN) == 0;
    }
    uint32_t RecipeIdAt(int row) const
    {
        const CSortedRecipeListItem* item = Recipes().GetItem(row);
        // 0 stands for no such row, so a test that relies on the id should check that it is not 0.
        return item ? static_cast<uint32_t>(item->m_id.GetNumber()) : 0;
    }
};

// SetUp has zeroed the remembered place, so this opens on row 0 of both lists. The second half
// leaves for the start form and comes back by the tool bar, which must lead to the same chapter.
TEST_F(ContentsFormTest, TheFirstVisitShowsTheFirstChapterAndItsFirstRecipe)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    EXPECT_EQ(kContents, ContentsRows());
    EXPECT_EQ(0, Form()->GetContentsList()->GetCurSel());
    EXPECT_EQ(kBreakfastByName, RecipeRows());
    EXPECT_EQ(0, Recipes().GetCurrentRow());
    EXPECT_EQ(TOC_CHAPTER, g_nTocMode);
    EXPECT_TRUE(Visible(kVListControlId));
    EXPECT_TRUE(Visible(IDC_SORT_COMBO));
    EXPECT_FALSE(Visible(IDC_TOC_HEADING));
    EXPECT_FALSE(Visible(IDC_TOC_ITEM_LIST));
    EXPECT_EQ("Recipe Name", Text(IDC_SORT_COMBO));
    EXPECT_EQ("Contents:", Text(IDC_CONTENTS_LABEL));
    EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_TOC_KEY))) << "the key only shows its picture";
    // The form answers 100 for a recipe; the next test sees 200 for a meal plan and 0 for a
    // category.
    EXPECT_EQ(100, Form()->GetSelectionKind());
    // The same number must reach the help handler when help is asked for, as the last test checks.
    EXPECT_EQ(2010u, g_nHelpContext);
    // One snapshot serves these three checks. Call MenuStates() again after anything that changes
    // the selection.
    auto menu = MenuStates();
    EXPECT_TRUE(menu[IDM_EDIT_DELETE].enabled);
    EXPECT_EQ("Delete Recipe", menu[IDM_EDIT_DELETE].text);
    EXPECT_TRUE(menu[IDM_EDIT_DUPLICATE].enabled) << "a recipe is selected";

    // RDW_UPDATENOW paints the form and its children at once, and the pump lets the rest of the
    // window settle, so that the capture does not catch a half-drawn page.
    Form()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    // The picture is only written out; no stored image is compared with it.
    EXPECT_TRUE(WritePngFile(ScreenshotFile("contents.png"), picture));

    // The tool bar's Contents reaches the same page from the start form.
    Navigator().Navigate(NAV_HOME);
    PumpAppMessages();
    ASSERT_EQ(FORM_START, Navigator().GetFormKind());
    Command(reinterpret_cast<CWnd*>(Navigator().GetToolForm()), IDC_TOOL_CONTENTS);
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(kBreakfastByName, RecipeRows());
}

// Walks the entries in one session, so each step also checks that the previous entry's controls
// were put away. Recipes use the recipe list with its sort box; meal plans and categories use the
// item list with its heading.
TEST_F(ContentsFormTest, EachEntryFillsTheRightSide)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    struct Row {
        int contentsRow;
        int16_t mode;
        uint16_t kind;
        int rows;
        const char* oneRow;   // a row the list holds
        const char* heading;  // shown for the item list only
    };
    // Starts at row 2 because row 0 is already chosen on opening. The last line returns to row 0
    // after two item-list entries, to prove that the recipe list and sort box come back and that
    // the count is 7 again rather than left over.
    const Row rows[] = {
        {2, TOC_CHAPTER, TOC_KIND_RECIPE, 10, nullptr, nullptr},
        {kAllRecipesRow, TOC_ALL_RECIPES, TOC_KIND_RECIPE, 48, "Buttermilk Pancakes", nullptr},
        {kPhotosRow, TOC_RECIPES_WITH_PHOTOS, TOC_KIND_RECIPE, 7, "Lemon Herb Roast Chicken", nullptr},
        {kMealPlansRow, TOC_MEAL_PLANS, TOC_KIND_MEAL_PLAN, 5, "Holiday Feast", "All Meal Plans:"},
        {kCategoriesRow, TOC_CATEGORIES, TOC_KIND_CATEGORY, 41, "Poultry", "All Categories:"},
        {0, TOC_CHAPTER, TOC_KIND_RECIPE, 7, "Shakshuka", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(kContents[r.contentsRow]);
        ChooseContents(r.contentsRow);
        EXPECT_EQ(r.mode, g_nTocMode);
        EXPECT_EQ(r.kind, Form()->GetSelKind());
        // One flag decides all four visibility checks: the recipe list and sort box show together,
        // and the item list and heading show exactly when those two are hidden.
        const bool recipes = r.kind == TOC_KIND_RECIPE;
        EXPECT_EQ(recipes, Visible(kVListControlId));
        EXPECT_EQ(recipes, Visible(IDC_SORT_COMBO));
        EXPECT_EQ(!recipes, Visible(IDC_TOC_ITEM_LIST));
        EXPECT_EQ(!recipes, Visible(IDC_TOC_HEADING));
        const std::vector<std::string> listed = recipes ? RecipeRows() : ItemRows();
        EXPECT_EQ(r.rows, static_cast<int>(listed.size()));
        if (r.oneRow) {
            EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), r.oneRow));
        }
        if (r.heading) {
            EXPECT_EQ(r.heading, Text(IDC_TOC_HEADING));
        }
        // A new entry starts at row 0.
        EXPECT_EQ(0, recipes ? Recipes().GetCurrentRow() : Form()->GetItemList()->GetCurSel());
        // Each item's data carries its kind in the high word, so every row is checked, not just
        // the selected one.
        if (!recipes) {
            for (int i = 0; i < Form()->GetItemList()->GetCount(); ++i)
                EXPECT_EQ(r.kind, HIWORD(Form()->GetItemList()->GetItemData(i))) << "the row's mark";
        }
        // Print Chapter: only a chapter row.
        EXPECT_EQ(r.mode == TOC_CHAPTER ? 1 : 0, Command(Form(), IDM_FILE_PRINT_CHAPTER, 0));
        // The menu must agree with the form's own answer to the command: 1 on a chapter, 0 on a
        // fixed entry.
        EXPECT_EQ(r.mode == TOC_CHAPTER, MenuStates()[IDM_FILE_PRINT_CHAPTER].enabled);
    }
    ChooseContents(kMealPlansRow);
    EXPECT_EQ(kMealPlansByName, ItemRows());
    EXPECT_EQ(200, Form()->GetSelectionKind());
    EXPECT_EQ("Delete Meal Plan", MenuStates()[IDM_EDIT_DELETE].text);
    ChooseContents(kCategoriesRow);
    EXPECT_EQ(0, Form()->GetSelectionKind()) << "a category is neither deleted nor rated here";
    Form()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(MainFrame()->m_hWnd, picture));
    EXPECT_TRUE(WritePngFile(ScreenshotFile("contents-categories.png"), picture));
    // Greyed in the menu, yet the form still answers the command when it is sent directly, with a
    // message box, as DeletesAskFirst shows.
    EXPECT_FALSE(MenuStates()[IDM_EDIT_DELETE].enabled);
}

// A chapter called like a fixed entry lists its own recipes; an empty chapter
// lets nothing be dragged, while the meal plans showing over its empty list can be.
TEST_F(ContentsFormTest, ChaptersNamedLikeFixedEntriesAndTheListThatShowsAnswersDrags)
{
    // The cookbook is changed before Start, so the application reads these chapters when it first
    // opens the file.
    MakeProgramFolder();
    ExecuteOnCookbook(CookbookPath(), "UPDATE COOKBOOK SET TITLE='All Meal Plans' WHERE COOKBOOK='000002'");
    // The new chapter is given no recipes, which supplies the empty list needed below. There are
    // now eight chapters and four fixed entries, twelve rows in all.
    ExecuteOnCookbook(CookbookPath(), "INSERT INTO COOKBOOK VALUES ('000008', 'Drinks')");
    {
        MessageBoxScript none;
        ASSERT_TRUE(Start());
    }
    ASSERT_NO_FATAL_FAILURE(OpenContents());
    const auto rows = ContentsRows();
    ASSERT_EQ(12u, rows.size());
    EXPECT_EQ("All Meal Plans", rows[1]) << "the chapter keeps its place";
    ChooseContents(1);
    // The entry's mode must not be worked out from its title, since two rows now share one.
    EXPECT_EQ(TOC_CHAPTER, g_nTocMode);
    EXPECT_EQ(7, Recipes().GetRowCount()) << "Soups & Salads' recipes";
    EXPECT_EQ(1, Command(Form(), IDM_FILE_PRINT_CHAPTER, 0));
    // The fixed entry of that name still lists the meal plans.
    ChooseContents(static_cast<int>(rows.size()) - 2);
    EXPECT_EQ(TOC_MEAL_PLANS, g_nTocMode);
    EXPECT_EQ(kMealPlansByName, ItemRows());

    // Looking up by text is all right here because only one row is called Drinks.
    ChooseContents(RowOf("Drinks"));
    EXPECT_EQ(0, Recipes().GetRowCount());
    EXPECT_FALSE(Form()->CanStartDrag());
    // Cleared so that the 2 expected below cannot be left over from an earlier step.
    Navigator().SetSelectionKind(0);
    // Counted from the end: 12 - 2 = 10. The constant kMealPlansRow is 9, which the added chapter
    // has turned into the photos entry.
    ChooseContents(static_cast<int>(rows.size()) - 2);
    EXPECT_TRUE(Form()->CanStartDrag()) << "the meal plans show, though the hidden recipe list is empty";
    // The navigator's numbering differs from the form's GetSelectionKind: here 2 goes with meal
    // plans and 1 with recipes, where the form says 200 and 100.
    EXPECT_EQ(2, Navigator().GetSelectionKind());
    ChooseContents(static_cast<int>(rows.size()) - 1);
    EXPECT_FALSE(Form()->CanStartDrag()) << "a category is never dragged";
    ChooseContents(0);
    EXPECT_TRUE(Form()->CanStartDrag());
    EXPECT_EQ(1, Navigator().GetSelectionKind());
}

// Changing the sort keeps the row number, not the recipe: row 3 may hold another recipe
// afterwards. The order is shared through g_pBrowseList, which is how the list form comes to open
// with it.
TEST_F(ContentsFormTest, TheSortKeepsTheRowAndIsTheListFormsToo)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    ChooseRecipe(3);
    const std::vector<std::string> byName = RecipeRows();
    ChooseSort(1);
    EXPECT_EQ(1, Form()->GetSortType());
    EXPECT_EQ(1, g_pBrowseList->GetSortOrder());
    EXPECT_EQ(3, Recipes().GetCurrentRow()) << "the same row number";
    std::vector<std::string> byRating = RecipeRows();
    // Must come before the sort below, which puts byRating itself into alphabetical order and
    // would destroy the order being tested.
    EXPECT_NE(byName, byRating);
    std::sort(byRating.begin(), byRating.end());
    std::vector<std::string> sortedNames = byName;
    // Both copies are sorted by the same plain byte comparison, so the check does not depend on
    // how the application orders accented letters.
    std::sort(sortedNames.begin(), sortedNames.end());
    EXPECT_EQ(sortedNames, byRating) << "the same recipes";
    // Starts at 1 because each row is compared with the one above it. Equal ratings are allowed in
    // any order.
    for (int row = 1; row < Recipes().GetRowCount(); ++row)
        EXPECT_GE(Recipes().GetItem(row - 1)->m_nRating, Recipes().GetItem(row)->m_nRating);

    // Poultry from All Categories opens in the list form sorted the same way.
    ChooseContents(kCategoriesRow);
    ChooseItem(ItemRowOf("Poultry"));
    Command(Form(), IDC_FORM_VIEW);
    auto* list = dynamic_cast<CRecipeListForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, list);
    EXPECT_EQ(1, list->GetSortType());
}

// One recipe, the omelette, is followed by its id through each step, because its row changes with
// the sort.
TEST_F(ContentsFormTest, RatingsResortUnderTheRatingSortOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    // Name order: the row keeps its place and shows the new rating.
    const std::vector<std::string> byName = RecipeRows();
    ChooseRecipe(6);
    const uint32_t omelette = RecipeIdAt(6);
    // The cast makes -1 into 65535, which fills the low word and leaves the high word of lParam
    // zero. A plain -1 would set every bit. Taken as a signed 16-bit number, 65535 is -1 again,
    // the value expected in the database.
    Command(Form(), ID_ASSIGN_RATING, static_cast<uint16_t>(-1));
    EXPECT_EQ(-1, StoredRating(omelette));
    EXPECT_EQ(byName, RecipeRows());
    // The row in memory must change along with the database, as the list is not sorted or read
    // again here.
    EXPECT_EQ(-1, Recipes().GetItem(6)->m_nRating);

    // Rating order: the skipped omelette sinks to the end; rated excellent it rises.
    ChooseSort(1);
    // With seven recipes this is row 6. The rating of -1 is the lowest, so the descending order
    // puts the omelette there.
    const int last = Recipes().GetRowCount() - 1;
    EXPECT_EQ(omelette, RecipeIdAt(last));
    ChooseRecipe(last);
    Command(Form(), ID_ASSIGN_RATING, 3);
    EXPECT_EQ(3, StoredRating(omelette));
    EXPECT_NE(omelette, RecipeIdAt(last)) << "sorted again at once";
    // The selection stays at row 6, which now holds a different recipe, since the omelette has
    // moved up.
    EXPECT_EQ(last, Recipes().GetCurrentRow()) << "the same row number";

    // A refused write: the cached row goes on showing what is stored.
    ChooseSort(0);
    // Back in name order the omelette is the seventh title again, so row 6 is the right one
    // whatever its rating.
    ChooseRecipe(6);
    // The trigger aborts each UPDATE on RECIPE, so the rating cannot be saved while the recipe can
    // still be read.
    ExecuteOnCookbook(CookbookPath(),
                      "CREATE TRIGGER refuse BEFORE UPDATE ON RECIPE BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(Form(), ID_ASSIGN_RATING, 1);
        EXPECT_EQ(1u, boxes.Boxes().size()) << "the refusal is told";
    }
    ExecuteOnCookbook(CookbookPath(), "DROP TRIGGER refuse");
    // Still 3 from the earlier step, in the database and in the list, not the refused 1.
    EXPECT_EQ(3, StoredRating(omelette));
    EXPECT_EQ(3, Recipes().GetItem(6)->m_nRating);
}

// The cases share one cookbook and build on each other, so their order matters: each delete is
// declined first and then accepted on the same row, giving 7 then 6 recipes and 5 then 4 meal
// plans.
TEST_F(ContentsFormTest, DeletesAskFirst)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    struct Row {
        const char* comment;
        int contentsRow;
        int itemRow;
        int answer;
        const char* question;
        int rowsAfter;
    };
    const Row rows[] = {
        {"a declined recipe delete", 0, 2, IDNO, "Delete selected recipe: Cr\xEApes with Lemon and Sugar?", 7},
        {"a recipe", 0, 2, IDYES, "Delete selected recipe: Cr\xEApes with Lemon and Sugar?", 6},
        {"a declined meal plan delete", kMealPlansRow, 1, IDNO, "Delete selected meal plan: Lazy Sunday Brunch?", 5},
        {"a meal plan", kMealPlansRow, 1, IDYES, "Delete selected meal plan: Lazy Sunday Brunch?", 4},
        {"a category", kCategoriesRow, 3, IDOK, "To delete a category, use the Edit - Categories command.", 41},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comment);
        ChooseContents(r.contentsRow);
        const bool recipes = r.contentsRow == 0;
        if (recipes)
            ChooseRecipe(r.itemRow);
        else
            ChooseItem(r.itemRow);
        // Read before the command, because after a delete the row belongs to another recipe.
        const uint32_t recipe = recipes ? RecipeIdAt(r.itemRow) : 0;
        const int plans = g_pDatabase->GetMealPlanCache().GetSize();
        {
            // The answer is queued before the command is sent, as the box opens and closes inside
            // that call.
            MessageBoxScript boxes;
            boxes.Answer(r.answer);
            Command(Form(), IDM_EDIT_DELETE);
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(r.question, boxes.Boxes()[0].text);
            EXPECT_EQ("Culinex", boxes.Boxes()[0].caption);
        }
        // The category case answers IDOK, so it counts as not deleted and its 41 rows and row 3
        // must stay.
        const bool deleted = r.answer == IDYES;
        if (recipes) {
            EXPECT_EQ(!deleted, RecipeStored(recipe));
            EXPECT_EQ(r.rowsAfter, Recipes().GetRowCount());
            // After a delete the selection goes to the first row; after a refusal it stays on the
            // row chosen.
            EXPECT_EQ(deleted ? 0 : r.itemRow, Recipes().GetCurrentRow());
        } else {
            EXPECT_EQ(r.rowsAfter, Form()->GetItemList()->GetCount());
            EXPECT_EQ(deleted ? 0 : r.itemRow, Form()->GetItemList()->GetCurSel());
            // Checks the database's cached meal plans as well as the list, so a row that vanished
            // only from the screen would be noticed.
            EXPECT_EQ(plans - (deleted ? 1 : 0), g_pDatabase->GetMealPlanCache().GetSize());
        }
        EXPECT_EQ(r.contentsRow, Form()->GetContentsList()->GetCurSel());
    }
    ChooseContents(kMealPlansRow);
    EXPECT_EQ(std::vector<std::string>({"Holiday Feast", "Meatless Week", "Summer Picnic", "Weeknight Dinners"}),
              ItemRows());
}

// View opens each kind's own form; Back returns to the contents page where it was.
TEST_F(ContentsFormTest, ViewOpensTheItemAndBackReturnsToTheSamePlace)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    struct Row {
        const char* comment;
        int contentsRow;
        const char* item;  // nullptr: the recipe row below
        int recipeRow;
        int16_t opens;
    };
    // Each case begins on the page that the previous case's Back restored, so a failed return
    // stops the whole loop. Categories open one of four forms, by whether they are for recipes or
    // meal plans and whether they have levels below.
    const Row rows[] = {
        {"a recipe", 0, nullptr, 5, FORM_RECIPE_VIEW},
        {"a meal plan", kMealPlansRow, "Meatless Week", 0, FORM_MEALPLAN_VIEW},
        {"a category with recipes", kCategoriesRow, "Poultry", 0, FORM_RECIPE_LIST},
        {"a category with levels below", kCategoriesRow, "Cuisine", 0, FORM_RECIPE_CATEGORIES},
        {"a meal plan category", kCategoriesRow, "Summer", 0, FORM_MEALPLAN_LIST},
        {"a meal plan category with levels below", kCategoriesRow, "Seasons", 0, FORM_MEALPLAN_CATEGORIES},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comment);
        ASSERT_NE(nullptr, Form());
        ChooseContents(r.contentsRow);
        int row = r.recipeRow;
        if (r.item) {
            row = ItemRowOf(r.item);
            ChooseItem(row);
        } else {
            ChooseRecipe(row);
        }
        // Taken now because the list goes away with the form when the item opens.
        const uint32_t recipe = r.item ? 0 : RecipeIdAt(row);
        // A double click posts View.
        const UINT list = r.item ? IDC_TOC_ITEM_LIST : kVListControlId;
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(list, LBN_DBLCLK),
                            reinterpret_cast<LPARAM>(::GetDlgItem(Form()->m_hWnd, list)));
        PumpAppMessages();
        ASSERT_EQ(r.opens, Navigator().GetFormKind());
        ASSERT_EQ(nullptr, Form());
        if (r.opens == FORM_RECIPE_VIEW) {
            EXPECT_EQ(static_cast<int32_t>(recipe), Navigator().GetCurrentRecordId());
            ASSERT_NE(nullptr, g_pBrowseList->GetRecipeList());
            // All seven rows of the first chapter are handed over, not only the opened recipe, so
            // that the view can step through them.
            EXPECT_EQ(7, g_pBrowseList->GetRecipeList()->GetSize()) << "the rows the list holds";
        }
        if (r.opens == FORM_MEALPLAN_VIEW) {
            auto* view = dynamic_cast<CRecipeViewForm*>(Navigator().GetCurrentForm());
            ASSERT_NE(nullptr, view);
            ASSERT_NE(nullptr, view->GetMealPlanItem());
            EXPECT_EQ(CString(r.item), view->GetMealPlanItem()->m_strName);
            EXPECT_EQ(view->GetMealPlanItem()->m_id.GetNumber(), Navigator().GetMealPlanId().GetNumber());
            // Prev and Next walk every meal plan, from this one.
            CItemArray* plans = g_pBrowseList->GetMealPlanList();
            // The addresses are compared: the browse list must point at the database's own meal
            // plans, with the current position set to the plan just opened.
            ASSERT_EQ(&g_pDatabase->GetMealPlanCache(), plans);
            ASSERT_NE(nullptr, plans->GetItem(plans->GetCurrent()));
            EXPECT_EQ(CString(r.item), plans->GetItem(plans->GetCurrent())->m_strName);
        }
        CWnd* opened = Navigator().GetCurrentForm();
        ASSERT_NE(nullptr, opened);
        // Sent to the form that was opened, since Form() is nullptr while another kind of form is
        // current.
        Command(opened, IDC_FORM_BACK);
        ASSERT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
        ASSERT_NE(nullptr, Form());
        EXPECT_EQ(r.contentsRow, Form()->GetContentsList()->GetCurSel());
        // The row in the right-hand list must come back too, not just the entry on the left.
        EXPECT_EQ(row, r.item ? Form()->GetItemList()->GetCurSel() : Recipes().GetCurrentRow());
    }
    // Back from the contents page: the start form it came from.
    Command(Form(), IDC_FORM_BACK);
    EXPECT_EQ(FORM_START, Navigator().GetFormKind());
}

// Guards against a row number passing through a 16-bit value anywhere between the double click,
// the recipe view and the way back.
TEST_F(ContentsFormTest, ARecipeRowPastSixteenBitsOpensStepsAndComesBack)
{
    MakeProgramFolder();
    AddFillerRecipes(CookbookPath(), 33000);
    {
        MessageBoxScript none;
        ASSERT_TRUE(Start());
    }
    ASSERT_NO_FATAL_FAILURE(OpenContents());
    ChooseContents(kAllRecipesRow);
    ASSERT_GT(Recipes().GetRowCount(), 33000);
    // The largest signed 16-bit number is 32767. Cut to 16 bits, 32800 would turn into 32800 -
    // 65536 = -32736, a row that does not exist.
    const int row = 32800;
    ChooseRecipe(row);
    const uint32_t recipe = RecipeIdAt(row);
    ASSERT_NE(0u, recipe);
    Form()->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK), reinterpret_cast<LPARAM>(Recipes().m_hWnd));
    PumpAppMessages();
    ASSERT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind());
    EXPECT_EQ(static_cast<int32_t>(recipe), Navigator().GetCurrentRecordId());
    // The view steps from the recipe opened, through the rows the list held.
    const CRecipeListItem* current = g_pBrowseList->GetCurrentRecipe();
    ASSERT_NE(nullptr, current);
    EXPECT_EQ(recipe, static_cast<uint32_t>(current->m_id.GetNumber()));
    CWnd* view = Navigator().GetCurrentForm();
    ASSERT_NE(nullptr, view);
    // Both buttons are live because the row is neither the first nor the last. A lost or shortened
    // position could grey one of them.
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_PREV)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(view->m_hWnd, IDC_FORM_NEXT)));
    Command(view, IDC_FORM_BACK);
    ASSERT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(row, Recipes().GetCurrentRow()) << "the same row again";
}

// Covers two cases with nothing to open: no row selected, and a row whose category cannot be
// found. In both the contents form must stay current.
TEST_F(ContentsFormTest, EnterWithoutASelectionAndAVanishedCategoryDoNothingHarmful)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    ChooseContents(kMealPlansRow);
    // An index of -1 clears the selection.
    Form()->GetItemList()->SetCurSel(-1);
    EXPECT_TRUE(EnterKey()) << "the page's accelerators take Enter";
    EXPECT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    // The View command, sent directly, must cope with the empty selection just as the key does.
    Command(Form(), IDC_FORM_VIEW);
    EXPECT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    // With a row, the same key opens it.
    ChooseItem(0);
    EnterKey();
    EXPECT_EQ(FORM_MEALPLAN_VIEW, Navigator().GetFormKind());
    Command(Navigator().GetCurrentForm(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, Form());

    // A category no longer in the cookbook (its id beyond 16 bits as well): told, and the list is read again.
    ChooseContents(kCategoriesRow);
    ChooseItem(2);
    // Position 2 in the form's category array goes with row 2 of the item list.
    auto* listed = dynamic_cast<CategoryListItem*>(Form()->GetCategories().GetAt(2));
    ASSERT_NE(nullptr, listed);
    // Only the copy in memory is changed, so the database still has the category but not under
    // this id. Cut to 16 bits the id would be 70002 - 65536 = 4466, so a shortened id would not be
    // the one looked up.
    listed->m_id.SetNumber(70002);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(Form(), IDC_FORM_ENTER);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("That category is no longer in the cookbook.", boxes.Boxes()[0].text);
    }
    ASSERT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ(41, Form()->GetItemList()->GetCount());
    EXPECT_EQ(0, Form()->GetItemList()->GetCurSel());
    // Fetched from the array again and not through the earlier pointer, because reading the list
    // again may have replaced the items. An id other than 70002 shows that the altered entry is
    // gone.
    EXPECT_NE(70002, dynamic_cast<CategoryListItem*>(Form()->GetCategories().GetAt(2))->m_id.GetNumber());
}

// Adding to a shopping list from the page: the chosen recipe goes onto the
// list named in the select dialog, as from the recipe view.
TEST_F(ContentsFormTest, AddToShoppingListPutsTheChosenRecipeOnTheList)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    // Row 2, not the row selected on opening, so that adding the first recipe by mistake would be
    // noticed.
    ChooseRecipe(2);
    ASSERT_NE(nullptr, g_pShopMgr);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);  // the new list is made
        DialogScript script;
        // The dialog is modal and runs inside the command below, so its script has to be in place
        // before the command is sent.
        script.OnDialog("Select Shopping List", [&](HWND d) {
            SetControlText(FindChild(d, IDC_SELECT_SHOP_NAME), "page");
            ClickButton(FindChild(d, IDOK));
        });
        Command(Form(), ID_ADD_TO_SHOPPING_LIST);
        PumpAppMessages();
        EXPECT_TRUE(script.Done()) << "the select dialog opened";
    }
    EXPECT_EQ(CString("page"), g_pShopMgr->GetListName());
    EXPECT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    // Opening the same selection in the recipe view gives the recipe item whose id is then looked
    // up in the shopping list.
    Command(Form(), IDC_FORM_VIEW);
    ASSERT_EQ(FORM_RECIPE_VIEW, Navigator().GetFormKind());
    auto* view = dynamic_cast<CRecipeViewForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->GetRecipeItem());
    EXPECT_TRUE(g_pShopMgr->HasRecipe(view->GetRecipeItem()->m_id)) << "the recipe chosen on the page";
    EXPECT_GT(g_pShopMgr->GetMainList().GetSize(), 0);
}

// A category whose record id does not fit 16 bits opens as any other.
TEST_F(ContentsFormTest, ACategoryIdBeyondSixteenBitsOpensWhole)
{
    MakeProgramFolder();
    // Both tables need the new id. Changing only this one would leave the category without its
    // recipes, and the count of 4 below would fail.
    ExecuteOnCookbook(CookbookPath(), "UPDATE HICAT SET CATID='070008' WHERE CATID='000008'");
    ExecuteOnCookbook(CookbookPath(), "UPDATE RCP_CAT_ITEM SET CATID='070008' WHERE CATID='000008'");
    {
        MessageBoxScript none;
        ASSERT_TRUE(Start());
    }
    ASSERT_NO_FATAL_FAILURE(OpenContents());
    ChooseContents(kCategoriesRow);
    ChooseItem(ItemRowOf("Poultry"));
    Command(Form(), IDC_FORM_VIEW);
    auto* list = dynamic_cast<CRecipeListForm*>(Navigator().GetCurrentForm());
    ASSERT_NE(nullptr, list);
    // The whole number must arrive: cut to 16 bits it would be 70008 - 65536 = 4472.
    EXPECT_EQ(70008, Navigator().GetCurrentRecordId());
    EXPECT_EQ(4, list->GetRecipeList().GetRowCount()) << "Poultry's recipes";
}

// After a chapter is added elsewhere (an import, Edit Chapters), the page reads the contents again.
TEST_F(ContentsFormTest, RefreshReadsTheContentsAgainAtTheSameRow)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    ChooseContents(kPhotosRow);
    TOCListItem chapter("Drinks", 0, 'T');
    // Saved straight to the database, so the open page knows nothing of it until RefreshContents
    // is called.
    ASSERT_TRUE(g_pDatabase->SaveChapter(chapter));
    dynamic_cast<CCommandForm*>(Form())->RefreshContents();
    PumpAppMessages();
    const auto rows = ContentsRows();
    ASSERT_EQ(12u, rows.size());
    // The new chapter takes row 7 and pushes the fixed entries down by one.
    EXPECT_EQ("Drinks", rows[7]) << "after the other chapters";
    // The same row, whatever it holds now.
    EXPECT_EQ(kPhotosRow, Form()->GetContentsList()->GetCurSel());
    EXPECT_EQ("All Recipes", rows[kPhotosRow]);
    // The selection stays on row 8, which has changed from the photos entry to All Recipes. The
    // mode and the right side must follow the new entry: 48 recipes instead of 7.
    EXPECT_EQ(TOC_ALL_RECIPES, g_nTocMode);
    EXPECT_EQ(48, Recipes().GetRowCount());
}

// Print Chapter on a chapter row asks for the printer first (cancelled here:
// nothing is printed); F1 opens the page's own help topic.
TEST_F(ContentsFormTest, PrintChapterAsksForThePrinterAndF1OpensTheTopic)
{
    ASSERT_NO_FATAL_FAILURE(StartAndOpen());
    // Sent to the form itself with no dialog script in place, so a Print dialog is not expected
    // here.
    EXPECT_EQ(1, Command(Form(), IDM_FILE_PRINT_CHAPTER, MAKELPARAM(0, 1))) << "a high word: answered, nothing done";
    {
        DialogScript script;
        // Cancel is posted, not sent, so the dialog handles it from its own message loop after
        // this callback has returned.
        script.OnDialog("Print", [](HWND dlg) { ::PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0); });
        // Goes through the main frame, as a menu choice does, unlike the direct call above.
        MainFrame()->SendMessage(WM_COMMAND, IDM_FILE_PRINT_CHAPTER, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done()) << "the Print dialog was shown";
    }
    EXPECT_EQ(FORM_CONTENTS, Navigator().GetFormKind());

    struct Asked {
        std::string file;
        UINT command = 0;
        DWORD_PTR data = 0;
    } asked;
    // Stands in for the real help call, so no help window opens. The handler keeps a reference to
    // a local variable and must not stay installed after this test.
    HelpHandler previous = SetHelpHandler([&asked](HWND, const char* file, UINT command, DWORD_PTR data) {
        asked = {file ? file : "", command, data};
        return TRUE;
    });
    Command(Form(), ID_FORM_HELP);
    // Put back before the checks and before the captured variable goes out of scope.
    SetHelpHandler(previous);
    EXPECT_EQ("VXCULINX.HLP", asked.file);
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), asked.command);
    // The same topic number that the page sets in g_nHelpContext when it opens.
    EXPECT_EQ(2010u, asked.data);
}

}  // namespace
