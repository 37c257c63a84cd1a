// Find and the ingredient dialog in the application of the test's own
// process, on a copy of FAVORITE: the lists of the three recipe searches
// against the cookbook's own rows, narrowing, View into the recipe view and
// Next through the results, the tab control by click, Ctrl+Tab and arrow
// keys with the current tab set from code raising nothing, and an
// ingredient added with nutrients for 200 grams found and shown again.

#include <gtest/gtest.h>

#include <windows.h>

#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingFormFixture.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "FindCommands.h"
#include "FindSearch.h"
#include "IngData.h"
#include "IngredientDlg.h"
#include "FormKind.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "RecipeViewForm.h"
#include "TestSupport.h"
#include "TextUtil.h"
#include "WindowHarness.h"
#include "WinSeam.h"
#include "resource.h"

namespace {

using Names = std::vector<std::string>;

// The first column of every row of a query on the open cookbook.
Names Query(const std::string& sql)
{
    Names out;
    // A statement that fails gives an empty result just like one that finds no rows. Callers
    // therefore assert the sizes they depend on.
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, g_pDatabase->GetConnectionHandle(), &stmt)))
        return out;
    if (SQL_SUCCEEDED(SQLExecDirect(stmt, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql.c_str())), SQL_NTS))) {
        while (SQL_SUCCEEDED(SQLFetch(stmt))) {
            // Zeroed for each row, so a NULL column comes out as an empty string and not as the
            // previous row's text. Values are cut at 511 bytes.
            char text[512] = {};
            SQLLEN len = 0;
            SQLGetData(stmt, 1, SQL_C_CHAR, text, sizeof text, &len);
            // The cookbook holds UTF-8; the program's texts are Windows-1252.
            wchar_t wide[512] = {};
            ::MultiByteToWideChar(CP_UTF8, 0, text, -1, wide, 512);
            // The text goes through UTF-16, as Windows has no direct conversion between the two
            // code pages. An e with an acute accent, two bytes in UTF-8, becomes the single byte
            // 0xE9 that the window texts use.
            char ansi[512] = {};
            ::WideCharToMultiByte(1252, 0, wide, -1, ansi, sizeof ansi, nullptr, nullptr);
            out.push_back(ansi);
        }
    }
    SQLFreeHandle(SQL_HANDLE_STMT, stmt);
    return out;
}

// Names in the order of a sorted list box.
Names ListOrder(Names names)
{
    // The tests compare whole vectors, so expected names must be sorted by the program's own
    // comparison. Plain byte order would put capitals and accented letters elsewhere.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return VxcCompareNames(a.c_str(), b.c_str()) < 0; });
    return names;
}

Names Unique(Names names)
{
    // Sorting comes first because std::unique removes only neighbouring duplicates. Removal is by
    // exact text, so names that differ just in case would both stay.
    names = ListOrder(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Ends inside an open LIKE pattern that the caller must finish: adding garlic%' gives LIKE
// '%garlic%'. The join keeps to quantity lines of type I, and DISTINCT drops recipes using several
// matching ingredients.
const char kUsingIngredient[] =
    "SELECT DISTINCT R.TITLE FROM RECIPE R JOIN QUANTITY Q ON Q.RECIPE=R.RECIPE "
    "JOIN INGREDNT I ON I.INGREDIENT=Q.ITEM WHERE Q.TYPE='I' AND I.NAME LIKE '%";

HWND Item(HWND dlg, int id)
{
    return ::GetDlgItem(dlg, id);
}

// A click on a button as the user makes it (radio buttons check themselves).
void Click(HWND dlg, int id)
{
    // Queued messages are run before returning, so the caller can read the controls right after a
    // click.
    ClickButton(Item(dlg, id));
    PumpQueuedMessages();
}

bool Visible(HWND dlg, int id)
{
    return ::IsWindowVisible(Item(dlg, id)) != FALSE;
}

// Runs the real Find command with a script playing the user in the dialog. Handlers must be
// registered before the command starts, since it does not return until the dialog is done.
// Expected lists come from SQL on the open cookbook rather than fixed names, and so follow its
// contents.
class FindDialogTest : public BrowsingFormFixture {
protected:
    void SetUp() override
    {
        BrowsingFormFixture::SetUp();
        // The current tab and the found list are globals that outlive a dialog, so without this a
        // test would start from what the previous one found.
        ResetFindState();
    }
    void TearDown() override
    {
        ResetFindState();
        BrowsingFormFixture::TearDown();
    }
    // Types into an entry box and starts the search (or narrows).
    static Names Search(HWND dlg, int box, const char* text, bool narrow = false)
    {
        ::SetWindowTextA(Item(dlg, box), text);
        // Setting the text from code is not typing, so the notification that an edit would bring
        // is sent by hand.
        if (box == IDC_FIND_INGREDIENT_NAME)
            SendNotification(Item(dlg, box), CBN_EDITUPDATE);
        // Start begins a new result list, while Narrow searches within the one already shown.
        Click(dlg, narrow ? IDC_FIND_NARROW : IDC_FIND_START);
        return ListBoxItems(Item(dlg, IDC_FIND_LIST));
    }
    // A number property of the tab control (the dialog's holder has its window).
    static int Num(HWND tab, const char* name, int index = 0)
    {
        VBXPROPERTY p{};
        p.nAction = VBXP_GET;
        p.pszName = name;
        p.nIndex = index;
        // A property that cannot be read gives -1, which no tab test expects, so a failed read
        // cannot pass for tab 0.
        return CVBControl::SendProperty(tab, p) ? static_cast<int>(p.dValue) : -1;
    }
    static POINT TabPoint(HWND tab, int i)
    {
        // The middle of a tab across, and just below the middle of its row. With edges at 10 and
        // 90 and a row height of 20, the point is (50, 11).
        return POINT{(Num(tab, "TabLeft", i) + Num(tab, "TabRight", i)) / 2, Num(tab, "RowHeight") / 2 + 1};
    }
};

// Runs three kinds of recipe search and one narrowing in a single dialog, then follows a chosen
// result into the recipe view and on to the next one.
TEST_F(FindDialogTest, TitleIngredientAndSoundAlikeListWhatTheCookbookHolds)
{
    const Names soups = ListOrder(Query("SELECT TITLE FROM RECIPE WHERE TITLE LIKE '%soup%'"));
    const Names garlic = Unique(Query(std::string(kUsingIngredient) + "garlic%'"));
    const Names oil = Unique(Query(std::string(kUsingIngredient) + "oil%'"));
    Names garlicAndOil;
    // Narrowing garlic by oil must leave the recipes that use both. set_intersection needs its
    // inputs sorted by the comparison it is given, which Unique has done.
    std::set_intersection(garlic.begin(), garlic.end(), oil.begin(), oil.end(), std::back_inserter(garlicAndOil),
                          [](const std::string& a, const std::string& b) { return VxcCompareNames(a.c_str(), b.c_str()) < 0; });
    // The sound-alike rule over every title.
    Names soundAlike;
    // Room for four words of up to four characters plus the terminator. n receives the number of
    // words coded.
    char codes[4][5];
    int n = 0;
    SoundexWords("Shakshouka", codes, 4, &n);
    for (const std::string& t : Query("SELECT TITLE FROM RECIPE"))
        if (TitleSoundsLike(t.c_str(), codes, n))
            soundAlike.push_back(t);
    soundAlike = ListOrder(soundAlike);
    ASSERT_GE(soups.size(), 2u);
    // The test views the second garlic recipe and then steps to the third, so there must be at
    // least three.
    ASSERT_GE(garlic.size(), 3u);
    ASSERT_FALSE(garlicAndOil.empty());
    // If the recipes with both were as many as those with garlic, a Narrow that did nothing would
    // pass unnoticed.
    ASSERT_LT(garlicAndOil.size(), garlic.size());
    ASSERT_EQ(soundAlike, Names({"Shakshuka"}));

    Names byTitle, byIngredient, narrowed, bySound;
    std::string prompt, label, viewText, chosen;
    DialogScript script;
    script.OnDialog("Find", [&](HWND dlg) {
        viewText = ::ControlText(Item(dlg, IDC_FIND_VIEW));
        byTitle = Search(dlg, IDC_FIND_TEXT, "soup");
        label = ::ControlText(Item(dlg, IDC_FIND_FOUND_LABEL));
        Click(dlg, IDC_FIND_RECIPE_INGREDIENT);
        prompt = ::ControlText(Item(dlg, IDC_FIND_PROMPT));
        byIngredient = Search(dlg, IDC_FIND_INGREDIENT_NAME, "garlic");
        EXPECT_EQ(::ControlText(Item(dlg, IDC_FIND_COUNT)), std::to_string(byIngredient.size()));
        narrowed = Search(dlg, IDC_FIND_INGREDIENT_NAME, "oil", true);
        Click(dlg, IDC_FIND_RECIPE_CONTENTS);
        HWND field = Item(dlg, IDC_FIND_FIELD);
        ::SendMessageA(field, CB_SETCURSEL, find::kSoundsLike, 0);
        // CB_SETCURSEL changes the selection without telling the parent, so the dialog would not
        // learn of the new field without this.
        SendNotification(field, CBN_SELCHANGE);
        bySound = Search(dlg, IDC_FIND_TEXT, "Shakshouka");
        // Back to the garlic recipes, the second line chosen.
        Click(dlg, IDC_FIND_RECIPE_INGREDIENT);
        Search(dlg, IDC_FIND_INGREDIENT_NAME, "garlic");
        EXPECT_TRUE(SaveWindowPng(dlg, ScreenshotFile("find-dialog.png")));
        HWND list = Item(dlg, IDC_FIND_LIST);
        ::SendMessageA(list, LB_SETCURSEL, 1, 0);
        // LB_SETCURSEL is silent in the same way. The dialog has to be told before View is
        // pressed.
        SendNotification(list, LBN_SELCHANGE);
        // Remembered by text, since the list box is gone by the time the view is checked.
        chosen = ListBoxItems(list)[1];
        Click(dlg, IDC_FIND_VIEW);
    });
    RunFindCommand();
    // Messages still waiting after the command are run before the current view is examined.
    PumpAppMessages();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(viewText, "Vi&ew");
    EXPECT_EQ(label, "Recipes found:");
    EXPECT_EQ(prompt, "E&nter ingredient name or partial name:");
    EXPECT_EQ(byTitle, soups);
    EXPECT_EQ(byIngredient, garlic);
    EXPECT_EQ(narrowed, garlicAndOil);
    EXPECT_EQ(bySound, soundAlike);

    // The recipe view shows the chosen recipe; Next steps to the next result.
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetRecipeItem(), nullptr);
    EXPECT_EQ(std::string(view->GetRecipeItem()->m_strName), chosen);
    Command(view, IDC_FORM_NEXT);
    // The form is looked up again after the command and the old pointer is not reused, because
    // Next may put another form in its place.
    view = Current<CRecipeViewForm>();
    ASSERT_NE(view, nullptr);
    // View opened index 1 of the found list, so one Next must arrive at index 2.
    EXPECT_EQ(std::string(view->GetRecipeItem()->m_strName), garlic[2]);
    // The browse context holds recipe entries, in list order.
    CRecipeList* list = g_pBrowseList->GetRecipeList();
    ASSERT_NE(list, nullptr);
    // The recipe view steps through the complete result, not just the recipe that was chosen.
    ASSERT_EQ(list->GetSize(), static_cast<int>(garlic.size()));
    for (int i = 0; i < list->GetSize(); ++i)
        EXPECT_NE(dynamic_cast<CRecipeListItem*>(list->GetAt(i)), nullptr);
}

// Opens Find with a list kept from an earlier run, then changes tabs by mouse, arrow key and
// Ctrl+Tab, taking a snapshot after each step. Setting the tab at opening must keep the list,
// while a user's change of tab empties it.
TEST_F(FindDialogTest, TheTabsSwitchByClickAndKeysAndOpeningSetsThemSilently)
{
    // A first run leaves a found list on the ingredients tab.
    g_FindTab = 2;
    g_FindLastTab = 2;
    {
        // The inner block ends this script before the second one registers its own handler for the
        // same dialog title.
        DialogScript script;
        script.OnDialog("Find", [&](HWND dlg) {
            Search(dlg, IDC_FIND_INGREDIENT_NAME, "garlic");
            Click(dlg, IDCANCEL);
        });
        RunFindCommand();
        EXPECT_TRUE(script.Done());
    }
    // With an empty list, the later check that opening keeps the list would prove nothing.
    ASSERT_FALSE(g_FindFoundList.IsEmpty());
    const int kept = g_FindFoundList.GetCount();

    // What the dialog looks like at one moment: the current tab, the result lines, which controls
    // are visible and the label above the list.
    struct Seen {
        int current;
        Names lines;
        bool group, recipeRadios, ingredientRadios;
        std::string label;
    };
    std::vector<Seen> seen;
    DialogScript script;
    script.OnDialog("Find", [&](HWND dlg) {
        HWND tab = Item(dlg, IDC_FIND_TABS);
        auto look = [&] {
            seen.push_back({Num(tab, "ActiveTab"), ListBoxItems(Item(dlg, IDC_FIND_LIST)),
                            Visible(dlg, IDC_FIND_BY_GROUP), Visible(dlg, IDC_FIND_RECIPE_CONTENTS),
                            Visible(dlg, IDC_FIND_ING_NAME), ::ControlText(Item(dlg, IDC_FIND_FOUND_LABEL))});
        };
        look();                                  // opened on tab 2, the list kept
        ClickAt(tab, TabPoint(tab, 0));          // a click
        look();
        ::SetFocus(tab);
        // The click left tab 0 current, so one step to the right must give tab 1.
        PressKey(tab, VK_RIGHT);                 // an arrow key
        look();
        BYTE keys[256];
        ::GetKeyboardState(keys);
        BYTE saved[256];
        std::copy(keys, keys + 256, saved);
        // The high bit of a key's byte marks it as held down. The posted Tab message carries no
        // Ctrl state of its own, so the thread's keyboard state has to supply it.
        keys[VK_CONTROL] = 0x80;
        ::SetKeyboardState(keys);
        ::PostMessageA(Item(dlg, IDC_FIND_TEXT), WM_KEYDOWN, VK_TAB, 1);  // Ctrl+Tab from the text box
        // The Tab message must be handled while Ctrl still counts as down. Restoring the state
        // before this would turn it into a plain Tab.
        PumpFor(50);
        ::SetKeyboardState(saved);
        look();
        Click(dlg, IDCANCEL);
    });
    // Set again right before the command, so the dialog opens on the ingredients tab whatever the
    // first run left here.
    g_FindTab = 2;
    RunFindCommand();
    EXPECT_TRUE(script.Done());
    // The checks below index four snapshots: at opening, after the click, after the arrow key and
    // after Ctrl+Tab.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].current, 2);
    EXPECT_EQ(static_cast<int>(seen[0].lines.size()), kept) << "setting the tab from code emptied nothing";
    EXPECT_EQ(seen[0].label, "Ingredients found:");
    EXPECT_TRUE(seen[0].ingredientRadios);
    EXPECT_FALSE(seen[0].recipeRadios);
    EXPECT_EQ(seen[1].current, 0);
    // An empty result is not an empty list box: it holds this one line.
    EXPECT_EQ(seen[1].lines, Names({"<None found>"}));
    EXPECT_TRUE(seen[1].recipeRadios);
    EXPECT_EQ(seen[1].label, "Recipes found:");
    EXPECT_EQ(seen[2].current, 1);
    EXPECT_FALSE(seen[2].group);
    EXPECT_FALSE(seen[2].recipeRadios);
    EXPECT_EQ(seen[2].label, "Meal Plans found:");
    EXPECT_EQ(seen[3].current, 2);
    EXPECT_EQ(seen[3].label, "Ingredients found:");
    EXPECT_EQ(g_FindLastTab, 2);
}

// Searches by category on the recipe and ingredient tabs and by name on the meal plan tab, with an
// unknown category in between that must be reported by a message box.
TEST_F(FindDialogTest, CategoryModesMealPlansAndTheirViews)
{
    // Used as a subquery twice: once to name the ingredients themselves, once to find the recipes
    // with a line using one of them.
    const char kInCategory[] =
        "SELECT I.INGREDIENT FROM INGREDNT I JOIN ING_CAT_ITEM C ON C.ITEM=I.INGREDIENT JOIN BASIC B "
        "ON B.ID=C.CATID WHERE B.NAME='Herbs & Spices'";
    const Names spices = ListOrder(Query(std::string("SELECT NAME FROM INGREDNT WHERE INGREDIENT IN (") + kInCategory + ")"));
    const Names spicedRecipes = Unique(Query(
        std::string("SELECT DISTINCT R.TITLE FROM RECIPE R JOIN QUANTITY Q ON Q.RECIPE=R.RECIPE WHERE Q.TYPE='I' "
                    "AND Q.ITEM IN (") + kInCategory + ")"));
    const Names dinners = ListOrder(Query("SELECT NAME FROM MENU WHERE NAME LIKE '%e%'"));
    ASSERT_FALSE(spices.empty());
    ASSERT_FALSE(spicedRecipes.empty());
    ASSERT_GE(dinners.size(), 2u);

    Names byCategory, ingredientsByCategory, plans;
    std::vector<std::string> categories;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    DialogScript script;
    script.OnDialog("Find", [&](HWND dlg) {
        Click(dlg, IDC_FIND_RECIPE_CATEGORY);
        categories = ComboBoxItems(Item(dlg, IDC_FIND_CATEGORY));
        EXPECT_TRUE(Visible(dlg, IDC_FIND_CATEGORY));
        EXPECT_FALSE(Visible(dlg, IDC_FIND_TEXT));
        byCategory = Search(dlg, IDC_FIND_CATEGORY, "herbs & SPICES");  // without regard to case
        // The returned list is ignored here. What counts is the single message box, which repeats
        // the text as typed.
        Search(dlg, IDC_FIND_CATEGORY, "No Such Category");              // told with the text
        // The ingredients tab, by category.
        HWND tab = Item(dlg, IDC_FIND_TABS);
        ClickAt(tab, TabPoint(tab, 2));
        Click(dlg, IDC_FIND_ING_CATEGORY);
        ingredientsByCategory = Search(dlg, IDC_FIND_CATEGORY, "Herbs & Spices");
        // The meal plans tab, by name; View on the first.
        ClickAt(tab, TabPoint(tab, 1));
        plans = Search(dlg, IDC_FIND_TEXT, "e");
        // No line has been chosen, so View falls back on the first plan found, dinners[0].
        Click(dlg, IDC_FIND_VIEW);
    });
    RunFindCommand();
    PumpAppMessages();
    EXPECT_TRUE(script.Done());
    // The combo offers the names of the BASIC table, in the order of a sorted list.
    EXPECT_EQ(categories, ListOrder(Query("SELECT NAME FROM BASIC")));
    EXPECT_EQ(byCategory, spicedRecipes);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can't find ingredient category: No Such Category.");
    EXPECT_EQ(ingredientsByCategory, spices);
    EXPECT_EQ(plans, dinners);
    // The meal plan view shows the first found plan.
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(view, nullptr);
    // Recipes and meal plans share one form class, so finding the view is not enough: its kind
    // tells which of the two it shows.
    EXPECT_EQ(view->GetFormKind(), FORM_MEALPLAN_VIEW);
    ASSERT_NE(view->GetMealPlanItem(), nullptr);
    EXPECT_EQ(std::string(view->GetMealPlanItem()->m_strName), dinners[0]);
}

// Opens the ingredient dialog directly in add mode with a line that has just a name. The name must
// appear in the edit field, with the combo hidden and Delete disabled.
TEST_F(FindDialogTest, TheLineEditorsAddModeStartsWithTheLinesName)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // gram basis 0
    std::string name, caption;
    // Both flags start as the opposite of what is expected, so a handler that never ran cannot
    // pass.
    bool deleteEnabled = true, comboShown = true;
    DialogScript script;
    script.OnDialog("Add Ingredient", [&](HWND dlg) {
        name = ::ControlText(Item(dlg, IDC_ING_NAME_EDIT));
        deleteEnabled = ::IsWindowEnabled(Item(dlg, IDC_ING_DELETE)) != FALSE;
        comboShown = Visible(dlg, IDC_ING_NAME_COMBO);
        // Escape (Cancel) closes without asking.
        ::SetWindowTextA(Item(dlg, IDC_ING_FAT), "3");
        Click(dlg, IDCANCEL);
    });
    CIngData line;
    line.m_strName = "fresh tarragon";
    CIngredientDlg dlg(nullptr, &line, CIngredientDlg::kAddMode);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(name, "fresh tarragon");
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(comboShown);
    // The one box is the message about the gram basis. A question about the changed fat value on
    // Cancel would be a second.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// Follows a new ingredient the whole way: entered for 200 grams, stored per 100, shown again for
// 200, and finally counted into a recipe's nutrition facts.
TEST_F(FindDialogTest, AnIngredientAddedForTwoHundredGramsIsFoundAndShownAgain)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // the new ingredient's gram basis 0 is told and becomes 100
    std::string basisShown;
    {
        DialogScript script;
        script.OnDialog("Add Ingredient", [&](HWND dlg) {
            // Read before anything is typed, when the basis of 0 has already been replaced. The
            // later 200 is the test's own entry.
            basisShown = ::ControlText(Item(dlg, IDC_ING_BASIS));
            ::SetWindowTextA(Item(dlg, IDC_ING_NAME_EDIT), "Test Root");
            ::SetWindowTextA(Item(dlg, IDC_ING_BASIS), "200");
            ::SetWindowTextA(Item(dlg, IDC_ING_FAT), "50");
            ::SetWindowTextA(Item(dlg, IDC_ING_PROTEIN), "20");
            ::SetWindowTextA(Item(dlg, IDC_ING_SODIUM), "300");
            ::SetWindowTextA(Item(dlg, IDC_ING_CUP), "240");
            HWND section = Item(dlg, IDC_ING_CATEGORY);
            ::SendMessageA(section, CB_SETCURSEL, 0, 0);
            // Choosing the entry from code sends nothing, so the closing of the drop-down is
            // reported by hand.
            SendNotification(section, CBN_CLOSEUP);
            Click(dlg, IDC_ING_SAVE);
            EXPECT_TRUE(SaveWindowPng(dlg, ScreenshotFile("ingredient-dialog.png")));
            Click(dlg, IDC_ING_CLOSE);
        });
        RunAddIngredientCommand();
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(basisShown, "100.");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Value must be between 1 and 999.");
    // Stored per 100 grams.
    Names fat = Query("SELECT N.TOTAL_FAT FROM ING_NUTRITION N JOIN INGREDNT I ON I.INGREDIENT=N.ITEM_ID WHERE I.NAME='Test Root'");
    ASSERT_EQ(fat.size(), 1u);
    // 50 g of fat entered for 200 g is 50 * 100 / 200 = 25 g per 100 g.
    EXPECT_EQ(std::stod(fat[0]), 25.0);

    // Found again by Find on the ingredients tab and shown for 200 grams.
    std::string shownFat, shownProtein, shownBasis, shownName, caption;
    Names found;
    DialogScript script;
    script.OnDialog("Find", [&](HWND dlg) {
        found = Search(dlg, IDC_FIND_INGREDIENT_NAME, "test r");
        // View on an ingredient leads to the edit dialog, whose handler below must be in place
        // before the Find command runs.
        Click(dlg, IDC_FIND_VIEW);
    });
    script.OnDialog("Edit Ingredient", [&](HWND dlg) {
        char text[64];
        ::GetWindowTextA(dlg, text, sizeof text);
        caption = text;
        shownFat = ::ControlText(Item(dlg, IDC_ING_FAT));
        shownProtein = ::ControlText(Item(dlg, IDC_ING_PROTEIN));
        shownBasis = ::ControlText(Item(dlg, IDC_ING_BASIS));
        shownName = ::ControlText(Item(dlg, IDC_ING_NAME_COMBO));
        Click(dlg, IDCANCEL);
    });
    // Makes Find open on the ingredients tab, where the name box searches ingredients and not
    // recipes.
    g_FindTab = 2;
    RunFindCommand();
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(found, Names({"Test Root"}));
    EXPECT_EQ(caption, "Edit Ingredient");
    EXPECT_EQ(shownName, "Test Root");
    // The basis of 200 was kept with the ingredient, so the stored 25 g of fat is scaled back to
    // 50, and the protein likewise to the 20 entered.
    EXPECT_EQ(shownBasis, "200.");
    EXPECT_EQ(shownFat, "50.");
    EXPECT_EQ(shownProtein, "20.");

    // Used on a recipe line (100 grams), its nutrition reaches the recipe's
    // nutrition facts: 25 g of fat more, a quarter of it for each of the
    // recipe's four servings.
    const Names ids = Query("SELECT RECIPE FROM RECIPE WHERE TITLE='Red Lentil Soup'");
    const Names ingredientId = Query("SELECT INGREDIENT FROM INGREDNT WHERE NAME='Test Root'");
    ASSERT_EQ(ids.size(), 1u);
    ASSERT_EQ(ingredientId.size(), 1u);
    // Reads the recipe's stored fat anew at each call, so it can be used before and after a save.
    // A recipe without a nutrition row counts as 0.
    auto fatOf = [&] {
        Names v = Query("SELECT TOTAL_FAT FROM RCP_NUTRITION WHERE ITEM_ID='" + ids[0] + "'");
        return v.empty() ? 0.0 : std::stod(v[0]);
    };
    CRecipeData loaded;
    loaded.m_idRecipe = CRecordId(ids[0].c_str());
    ASSERT_EQ(g_pDatabase->LoadRecipe(loaded, 0x1F), 0);
    CRecipeData unchanged(loaded);
    // Saving without a change has the facts computed from the present lines. The later difference
    // then comes from the new line alone, not from figures that were out of step beforehand.
    ASSERT_EQ(g_pDatabase->SaveRecipe(loaded, unchanged), 0);  // the facts from its lines as they are
    const double before = fatOf();
    CRecipeData edited(loaded);
    CUnitRec gram;
    gram.m_strText = "gram";
    // Looks the unit up by its text, so the line carries the cookbook's own gram record and its
    // quantity can be converted to weight.
    ASSERT_TRUE(g_pDatabase->FindUnit(gram));
    auto* line = new CIngData;
    line->m_idItem = CRecordId(ingredientId[0].c_str());
    line->m_strName = "Test Root";
    // Equal minimum and maximum make this a single quantity instead of a range.
    line->m_dMinQty = line->m_dMaxQty = 100;
    line->SetUnit(gram);
    edited.GetIngredients().AddTail(line);
    ASSERT_EQ(g_pDatabase->SaveRecipe(loaded, edited), 0);
    // The expected rise depends on this divisor: 25 g over 4 servings is 6.25 g, and the tolerance
    // of 0.0625 is one percent of that.
    ASSERT_EQ(loaded.m_nServings, 4);
    // Within 1 %: the gram unit goes through the ounce (0.035274 of them).
    EXPECT_NEAR(fatOf() - before, 25.0 / 4, 0.0625);
}

}  // namespace
