// The Find dialog's rules below the window: opening resets,
// tab and mode choices, the six modes' searches with narrowing, the
// messages, the history and the found list in list-box order; over an
// in-memory cookbook.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "FindSearch.h"
#include "IngData.h"
#include "ListItem.h"
#include "RecipeListItem.h"
#include "TextUtil.h"
#include "WinSeam.h"
#include "resource.h"

namespace {

using Names = std::vector<std::string>;

// Both sides are lowercased on copies, so the match ignores case, and an empty needle is found in
// any text. The fake's title, meal plan and ingredient searches all rest on it: "garlic" matches
// both "garlic" and "garlic powder".
bool Contains(const std::string& hay, const std::string& needle)
{
    std::string h = hay, n = needle;
    std::transform(h.begin(), h.end(), h.begin(), ::tolower);
    std::transform(n.begin(), n.end(), n.begin(), ::tolower);
    return h.find(n) != std::string::npos;
}

// Answers the cookbook queries from the tables below, so the searches run without a database file.
// The six-digit ids tie the tables together: a category gives ingredient ids, and those give
// recipe ids. Changing a row changes the expected lists in the tests that follow.
class CFindFakeCookbook : public CCookbookDatabase {
public:
    struct Row {
        std::string id, name;
    };
    // Kept in id order, not name order, so a sorted result shows that sorting took place.
    std::vector<Row> recipes = {{"000001", "Apple Pie"},     {"000002", "Pie Crust"},
                                {"000003", "Garlic Bread"},  {"000004", "Chicken Curry"},
                                {"000005", "Roast Chicken"}, {"000006", "100% Rye"}};
    std::vector<Row> plans = {{"000101", "Weekday Dinners"}, {"000102", "Holiday Dinner"}, {"000103", "Picnic"}};
    std::vector<Row> ingredients = {{"000201", "apple"},         {"000202", "flour"},   {"000203", "garlic"},
                                    {"000204", "garlic powder"}, {"000205", "chicken"}, {"000206", "butter"}};
    // basic category -> ingredients
    std::vector<Row> basics = {{"000301", "Fruit"}, {"000302", "Spices"}, {"000303", "Meat"}, {"000304", "Empty"}};
    // Two rows are there for edge cases: 000299 has no ingredient row, so reading it fails, and
    // category 000304 has no entry here, so it yields no ids.
    std::map<std::string, std::vector<std::string>> categoryItems = {
        {"000301", {"000201"}}, {"000302", {"000203", "000204"}}, {"000303", {"000205", "000299"}}};
    // ingredient -> recipes using it
    std::map<std::string, std::vector<std::string>> uses = {
        {"000201", {"000001"}},           {"000202", {"000001", "000002", "000003"}},
        {"000203", {"000003", "000004"}}, {"000204", {"000005"}},
        {"000205", {"000004", "000005"}}, {"000206", {"000002"}}};
    std::vector<std::string> calls;

    BOOL SearchRecipes(CCustObList& results, const char* text, int field) override
    {
        calls.push_back("SearchRecipes " + std::to_string(field));
        results.DeleteAll();
        // Only field 0 is matched against titles. Another field succeeds with an empty result, as
        // the list has been cleared already.
        if (field != 0)
            return TRUE;
        for (const Row& r : recipes)
            if (Contains(r.name, text))
                results.AddTail(Recipe(r));
        return TRUE;
    }
    BOOL SearchRecipesBySound(CCustObList& results, const char* text) override
    {
        calls.push_back("SearchRecipesBySound");
        results.DeleteAll();
        // Room for 16 words, each code being four characters and a terminating null.
        char codes[16][5];
        int n = 0;
        // The text is coded once and each title is tested against the codes. "Chiken" gives C250,
        // the same as "Chicken", so a misspelt word still finds both chicken recipes.
        SoundexWords(text, codes, 16, &n);
        for (const Row& r : recipes)
            if (TitleSoundsLike(r.name.c_str(), codes, n))
                results.AddTail(Recipe(r));
        return TRUE;
    }
    BOOL SearchMealPlans(CCustObList& results, const char* text) override
    {
        results.DeleteAll();
        for (const Row& r : plans)
            if (Contains(r.name, text)) {
                auto* m = new MenuListItem;
                m->m_id = CRecordId(r.id.c_str());
                m->m_strName = r.name.c_str();
                m->m_cKind = 'M';
                results.AddTail(m);
            }
        return TRUE;
    }
    // Returns the number of matches where the other searches return a success flag, and ignores
    // the two switches.
    int SearchIngredients(CCustObList& results, const char* text, BOOL, BOOL) override
    {
        results.DeleteAll();
        for (const Row& r : ingredients)
            if (Contains(r.name, text)) {
                auto* i = new CIngItem;
                i->m_id = CRecordId(r.id.c_str());
                i->m_strName = r.name.c_str();
                i->m_cKind = 'I';
                results.AddTail(i);
            }
        return results.GetCount();
    }
    CCustObList& GetBasicIngredients() override
    {
        // Filled on the first call only; later calls return the same entries, so the categories
        // are not added twice.
        if (m_BasicIngredientList.IsEmpty())
            for (const Row& r : basics)
                m_BasicIngredientList.AddTail(new CListItem(r.name.c_str(), std::stoul(r.id), 'B'));
        return m_BasicIngredientList;
    }
    // Ids are appended to what the caller passes in. An unknown or empty category still returns
    // TRUE, so the caller learns of it from the empty list, not from the return value.
    BOOL GetIngredientCategoryItems(CStringList& ids, const CRecordId& category) override
    {
        calls.push_back(std::string("CategoryItems ") + category.GetText());
        auto it = categoryItems.find(category.GetText());
        if (it != categoryItems.end())
            for (const std::string& id : it->second)
                ids.AddTail(CString(id.c_str()));
        return TRUE;
    }
    // The map serves as a set: only its keys count, so a recipe reached through two ingredients is
    // entered once. Garlic (000003, 000004) and garlic powder (000005) together give three
    // recipes. Ingredients without an entry are passed over, and the result is FALSE when the map
    // ends up empty.
    BOOL GetRecipeQuantities(CStringList& ids, CMapStringToPtr& recipeIds) override
    {
        for (POSITION pos = ids.GetHeadPosition(); pos;) {
            auto it = uses.find(ids.GetNext(pos).str());
            if (it != uses.end())
                for (const std::string& r : it->second)
                    recipeIds.SetAt(r.c_str(), nullptr);
        }
        return recipeIds.GetCount() > 0;
    }
    // The caller sets the id and this fills in the rest. Only mode 1 is answered; another mode
    // fails as an unknown id does.
    BOOL GetRecipeListItem(CRecipeListItem* item, int mode) override
    {
        for (const Row& r : recipes)
            if (mode == 1 && r.id == item->m_id.GetText()) {
                item->m_strName = r.name.c_str();
                // A fixed value by which RecipeModesGiveRecipeEntries can tell that an entry was
                // filled in here.
                item->m_nServings = 4;
                return TRUE;
            }
        return FALSE;
    }
    // Looks up by the id already in the record and leaves the record untouched when it returns
    // FALSE, as for 000299.
    BOOL GetIngredient(CIngRec& rec) override
    {
        for (const Row& r : ingredients)
            if (r.id == rec.m_idIngredient.GetText()) {
                rec.m_strName = r.name.c_str();
                return TRUE;
            }
        return FALSE;
    }

private:
    // Sets neither servings nor index, which is why the tests check those two only on entries that
    // do not come straight from a title search.
    static CRecipeListItem* Recipe(const Row& r)
    {
        auto* item = new CRecipeListItem;
        item->m_id = CRecordId(r.id.c_str());
        item->m_strName = r.name.c_str();
        item->m_cKind = 'R';
        return item;
    }
};

// Gives the names in sorted order, so the expected lists in the tests are written alphabetically
// and not in the order the entries were appended.
Names FoundNames()
{
    Names out;
    for (const CString& n : find::SortedNames(g_FindFoundList))
        out.push_back(n.str());
    return out;
}

// Keeps order and repeats, so a comparison also checks which message comes first.
std::vector<UINT> Ids(const std::vector<find::Message>& messages)
{
    std::vector<UINT> out;
    for (const auto& m : messages)
        out.push_back(m.id);
    return out;
}

// The Find state lives in globals that outlast a test, so it is reset on both sides of each one.
// The cookbook is a member and therefore new for each test, which lets a test change its tables
// freely.
class FindSearchTest : public ::testing::Test {
protected:
    void SetUp() override { ResetFindState(); }
    void TearDown() override { ResetFindState(); }
    std::vector<find::Message> New(int tab, int mode, const char* text, int field = 0)
    {
        return find::Search(m_db, tab, mode, text, field, false);
    }
    std::vector<find::Message> Narrow(int tab, int mode, const char* text, int field = 0)
    {
        return find::Search(m_db, tab, mode, text, field, true);
    }
    CFindFakeCookbook m_db;
};

TEST_F(FindSearchTest, OpeningResetsTheModeAndListWhenTheTabOrTextChanged)
{
    // Each case sets the remembered tab and text, opens with the given text, and tells whether the
    // mode and list must survive. An empty text takes over the last one only on the same tab: {0,
    // 0, "", "pie"} starts with "pie", but {2, 0, "", "pie"} starts empty.
    struct Case {
        int tab, lastTab;
        const char* initial;
        const char* lastText;
        const char* text;  // the text the dialog starts with
        bool reset;
    } cases[] = {
        {0, 0, "", "pie", "pie", false},         // empty text takes the last one
        {0, 0, nullptr, "pie", "pie", false},
        {0, 0, "pie", "pie", "pie", false},      // the same text keeps everything
        {0, 0, "Pie", "pie", "Pie", true},       // compared with case
        {0, 0, "tart", "pie", "tart", true},     // another text resets
        {2, 0, "", "pie", "", true},             // another tab: reset, text as given
        {1, 0, "tart", "pie", "tart", true},
        {2, 2, "", "", "", false},
    };
    for (const Case& c : cases) {
        ResetFindState();
        g_FindTab = static_cast<int16_t>(c.tab);
        g_FindLastTab = static_cast<int16_t>(c.lastTab);
        g_FindLastText = c.lastText;
        g_FindRecipeMode = 3;
        g_FindMealPlanMode = 4;
        g_FindIngredientMode = 7;
        // A marker entry: it is still in the list afterwards exactly when nothing was reset.
        g_FindFoundList.AddTail(new CListItem("kept", 1, 'R'));
        CString text = find::ApplyOpeningRules(c.initial);
        EXPECT_EQ(text.str(), c.text) << c.tab << " " << (c.initial ? c.initial : "(null)");
        EXPECT_EQ(g_FindFoundList.IsEmpty() != FALSE, c.reset) << c.tab << " " << (c.initial ? c.initial : "");
        // Without a reset the mode must be the one set above for that tab (3, 4 or 7); with one it
        // must be the tab's default.
        EXPECT_EQ(find::TabMode(c.tab), c.reset ? find::DefaultMode(c.tab) : (c.tab == 0 ? 3 : c.tab == 1 ? 4 : 7));
    }
}

TEST_F(FindSearchTest, ModesBoxesPromptsAndTabs)
{
    // Modes 1 to 3 belong to the recipe tab, 4 to meal plans, 6 and 7 to ingredients. Modes 0 and
    // 5 have no tab (-1) but still answer with the free text box and the recipe prompt.
    struct Case {
        int mode;
        find::Box box;
        UINT prompt;
        int tab;
    } cases[] = {
        {0, find::kFreeTextBox, IDS_FIND_PROMPT_RECIPE, -1},
        {1, find::kFreeTextBox, IDS_FIND_PROMPT_RECIPE, 0},
        {2, find::kCategoryBox, IDS_FIND_PROMPT_CATEGORY, 0},
        {3, find::kIngredientNameBox, IDS_FIND_PROMPT_INGREDIENT, 0},
        {4, find::kFreeTextBox, IDS_FIND_PROMPT_MEALPLAN, 1},
        {5, find::kFreeTextBox, IDS_FIND_PROMPT_RECIPE, -1},
        {6, find::kIngredientNameBox, IDS_FIND_PROMPT_INGREDIENT, 2},
        {7, find::kCategoryBox, IDS_FIND_PROMPT_CATEGORY, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find::BoxOf(c.mode), c.box) << c.mode;
        EXPECT_EQ(find::PromptOf(c.mode), c.prompt) << c.mode;
        EXPECT_EQ(find::TabOfMode(c.mode), c.tab) << c.mode;
    }
    // The sounds-like field replaces the prompt that mode 1 otherwise has.
    EXPECT_EQ(find::PromptOf(1, find::kSoundsLike), static_cast<UINT>(IDS_FIND_PROMPT_SOUNDS_LIKE));
    EXPECT_EQ(find::HelpContextOf(0), 2016u);
    EXPECT_EQ(find::HelpContextOf(1), 2017u);
    EXPECT_EQ(find::HelpContextOf(2), 2018u);
    EXPECT_EQ(find::FoundLabelOf(1), static_cast<UINT>(IDS_FIND_FOUND_MEALPLANS));
}

TEST_F(FindSearchTest, ATabOrModeChoiceEmptiesTheFoundList)
{
    // The list must hold something first, or the checks for an empty list below would prove
    // nothing. The search is repeated before the tab change for the same reason.
    New(0, 1, "pie");
    ASSERT_FALSE(g_FindFoundList.IsEmpty());
    find::ChooseMode(0, 3);
    EXPECT_EQ(g_FindRecipeMode, 3);
    EXPECT_TRUE(g_FindFoundList.IsEmpty());
    New(0, 1, "pie");
    find::ActivateTab(2);
    EXPECT_EQ(g_FindTab, 2);
    EXPECT_TRUE(g_FindFoundList.IsEmpty());
    find::ChooseMode(2, 7);
    EXPECT_EQ(g_FindIngredientMode, 7);
    // Stores the text together with the current tab, 2 since ActivateTab. These are the two values
    // the opening rules compare with next time.
    find::RememberOnClose("garlic");
    EXPECT_EQ(g_FindLastTab, 2);
    EXPECT_EQ(g_FindLastText.str(), "garlic");
}

TEST_F(FindSearchTest, NewSearchesAndNarrowingKeepTheIntersection)
{
    // The steps run as one sequence on shared state, without a reset between them, so a narrowing
    // row depends on the rows above it. Moving or inserting a row changes what later rows should
    // expect.
    struct Step {
        int tab, mode;
        const char* text;
        bool narrow;
        int field;
        Names expected;
        std::vector<UINT> messages;
    } steps[] = {
        {0, 1, "pie", false, 0, {"Apple Pie", "Pie Crust"}, {}},
        {0, 1, "crust", true, 0, {"Pie Crust"}, {}},
        {0, 1, "apple", true, 0, {}, {IDS_FIND_NONE_FOUND}},
        {0, 1, "bread", true, 0, {}, {IDS_FIND_CANT_NARROW}},
        {0, 1, "chicken", false, 0, {"Chicken Curry", "Roast Chicken"}, {}},
        {0, 3, "garlic", true, 0, {"Chicken Curry", "Roast Chicken"}, {}},   // garlic and garlic powder
        {0, 2, "spices", true, 0, {"Chicken Curry", "Roast Chicken"}, {}},
        {0, 2, "FRUIT", true, 0, {}, {IDS_FIND_NONE_FOUND}},                 // Apple Pie only: no overlap
        {0, 3, "garlic", false, 0, {"Chicken Curry", "Garlic Bread", "Roast Chicken"}, {}},
        {0, 2, "fruit", false, 0, {"Apple Pie"}, {}},
        {0, 1, "Chiken", false, find::kSoundsLike, {"Chicken Curry", "Roast Chicken"}, {}},
        {0, 1, "Curee", true, find::kSoundsLike, {"Chicken Curry"}, {}},
        {1, 4, "dinner", false, 0, {"Holiday Dinner", "Weekday Dinners"}, {}},
        {1, 4, "week", true, 0, {"Weekday Dinners"}, {}},
        {2, 6, "garlic", false, 0, {"garlic", "garlic powder"}, {}},
        {2, 6, "powder", true, 0, {"garlic powder"}, {}},
        {2, 7, "spices", false, 0, {"garlic", "garlic powder"}, {}},
        {2, 7, "meat", false, 0, {"chicken"}, {}},                            // 000299 cannot be read: skipped
        {2, 7, "spices", false, 0, {"garlic", "garlic powder"}, {}},
        {2, 6, "garlic p", true, 0, {"garlic powder"}, {}},
        // A second narrowing in mode 7 tests against that category only.
        {2, 7, "spices", true, 0, {"garlic powder"}, {}},
        {2, 7, "fruit", true, 0, {}, {IDS_FIND_NONE_FOUND}},
    };
    // The first rows show the pattern: "pie" finds two recipes, "crust" keeps Pie Crust, and
    // "apple" matches only Apple Pie, which is no longer in the list, so nothing remains.
    // Narrowing that empty list is then refused with a different message.
    for (const Step& s : steps) {
        auto messages = find::Search(m_db, s.tab, s.mode, s.text, s.field, s.narrow);
        EXPECT_EQ(FoundNames(), s.expected) << s.mode << " " << s.text << (s.narrow ? " narrowed" : "");
        EXPECT_EQ(Ids(messages), s.messages) << s.mode << " " << s.text;
    }
}

TEST_F(FindSearchTest, RecipeModesGiveRecipeEntries)
{
    for (int mode : {1, 2, 3}) {
        // Mode 2 takes a category name, the other two a title word or an ingredient name; each
        // text is chosen to find at least one recipe.
        const char* text = mode == 1 ? "chicken" : mode == 2 ? "Spices" : "chicken";
        New(0, mode, text);
        ASSERT_FALSE(g_FindFoundList.IsEmpty()) << mode;
        int index = 0;
        for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos;) {
            // The list holds base class pointers, so the cast checks the real type. An entry of
            // another class gives null and stops the test before it is used.
            auto* item = dynamic_cast<CRecipeListItem*>(g_FindFoundList.GetNext(pos));
            ASSERT_NE(item, nullptr) << "mode " << mode;
            EXPECT_EQ(item->m_cKind, 'R');
            // Modes 2 and 3 reach recipes through ingredient ids and load each entry by its id, so
            // index and servings are filled in there. Title search entries are taken as the
            // cookbook returned them.
            if (mode != 1) {
                EXPECT_EQ(item->m_nIndex, index++);  // numbered in the order appended
                EXPECT_EQ(item->m_nServings, 4);
            }
        }
    }
}

TEST_F(FindSearchTest, MessagesOfTheSearchSteps)
{
    // The last column tells whether the text entered the history. It does even when nothing is
    // found, but not for an empty text, a refused narrowing or a mode outside the known ones.
    struct Case {
        int tab, mode;
        const char* text;
        bool narrow;
        std::vector<UINT> messages;
        bool productCaption;
        const char* argument;
        bool historyAdded;
    } cases[] = {
        {0, 1, "", false, {IDS_FIND_EMPTY_TEXT}, false, "", false},
        {0, 1, "pie", true, {IDS_FIND_CANT_NARROW}, false, "", false},
        {0, 1, "zzz", false, {IDS_FIND_NONE_FOUND}, false, "", true},
        {0, 2, "Nuts", false, {IDS_FIND_NO_CATEGORY, IDS_FIND_NONE_FOUND}, true, "Nuts", true},
        {0, 2, "Empty", false, {IDS_FIND_NO_CATEGORY_ITEMS, IDS_FIND_NONE_FOUND}, true, "Empty", true},
        {0, 3, "zzz", false, {IDS_FIND_NO_INGREDIENT, IDS_FIND_NONE_FOUND}, true, "", true},
        {2, 7, "Nuts", false, {IDS_FIND_NO_CATEGORY, IDS_FIND_NONE_FOUND}, true, "Nuts", true},
        {0, 0, "pie", false, {}, false, "", false},   // mode 0 searches nothing
        {0, 8, "pie", false, {}, false, "", false},
        {1, 1, "pie", false, {IDS_FIND_NONE_FOUND}, false, "", true},  // a mode of another tab does nothing
    };
    for (const Case& c : cases) {
        // Needed for each case: the history count can then only be 0 or 1, and the narrowing case
        // really meets an empty list.
        ResetFindState();
        auto messages = find::Search(m_db, c.tab, c.mode, c.text, 0, c.narrow);
        EXPECT_EQ(Ids(messages), c.messages) << c.mode << " " << c.text;
        // Caption and argument are checked on the first message only, and there may be none to
        // index.
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].productCaption, c.productCaption) << c.mode << " " << c.text;
            EXPECT_EQ(messages[0].argument.str(), c.argument) << c.mode << " " << c.text;
        }
        EXPECT_EQ(g_FindHistory.GetCount(), c.historyAdded ? 1 : 0) << c.mode << " " << c.text;
    }
    // Ingredients with no recipe: the recipes message.
    m_db.uses.erase("000201");
    // The list must be empty here, since the none-found message is expected as well. Fruit leads
    // to apple, which no longer has any recipe.
    ResetFindState();
    EXPECT_EQ(Ids(New(0, 2, "fruit")), std::vector<UINT>({IDS_FIND_NO_RECIPES, IDS_FIND_NONE_FOUND}));
    // A message leaves the found list as it was.
    New(0, 1, "pie");
    // Only one message this time: the failed category lookup leaves the two pies in the list, so
    // the none-found message does not follow.
    EXPECT_EQ(Ids(New(0, 2, "Nuts")), std::vector<UINT>({IDS_FIND_NO_CATEGORY}));
    EXPECT_EQ(FoundNames(), Names({"Apple Pie", "Pie Crust"}));
}

TEST_F(FindSearchTest, TheHistoryKeepsEightNewestFirstWithRepeats)
{
    // Nine texts for eight places, so "a1" drops out at the end. "a3" is entered twice in a row to
    // show that repeats are kept. None of them matches a recipe, yet all are recorded.
    const char* texts[] = {"a1", "a2", "a3", "a3", "a5", "a6", "a7", "a8", "a9"};
    for (const char* t : texts)
        New(0, 1, t);
    std::vector<std::string> history;
    for (POSITION pos = g_FindHistory.GetHeadPosition(); pos;)
        history.push_back(g_FindHistory.GetNext(pos).str());
    EXPECT_EQ(history, std::vector<std::string>({"a9", "a8", "a7", "a6", "a5", "a3", "a3", "a2"}));
}

TEST_F(FindSearchTest, ViewRewritesTheFoundListInListBoxOrder)
{
    New(0, 1, "i");  // Apple Pie, Pie Crust, Garlic Bread, Chicken Curry, Roast Chicken
    // Copies of the pointers, not of the entries: the reordering is given the very objects that
    // the list already holds.
    std::vector<CObject*> entries;
    for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos;)
        entries.push_back(g_FindFoundList.GetNext(pos));
    // The list box sorts by name: the lines' entries in that order.
    std::vector<CObject*> lines = entries;
    // Sorts with the program's own name comparison, so the order agrees with the one FoundNames is
    // checked against below.
    std::sort(lines.begin(), lines.end(), [](CObject* a, CObject* b) {
        return VxcCompareNames(static_cast<CListItem*>(a)->m_strName, static_cast<CListItem*>(b)->m_strName) < 0;
    });
    find::ReorderFoundList(lines);
    Names inOrder;
    for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos;)
        inOrder.push_back(static_cast<CListItem*>(g_FindFoundList.GetNext(pos))->m_strName.str());
    EXPECT_EQ(inOrder, FoundNames());
    EXPECT_EQ(inOrder.front(), "Apple Pie");
    // A line without an entry ("<None found>" has none) keeps the list's
    // own entry at that position.
    std::vector<CObject*> again = lines;
    // The list is already in line order by now, so its own entry at position 0 is lines[0], and
    // that one must stay.
    again[0] = nullptr;
    find::ReorderFoundList(again);
    EXPECT_EQ(g_FindFoundList.GetHead(), lines[0]);
}

TEST(FindSoundAlike, WordCodesAsATable)
{
    // The codes follow the usual Soundex rules. Robert: R, b=1, r=6, t=3 gives R163. In Ashcraft
    // the h does not separate s and c, so they count once: A261. In Tymczak the vowel separates z
    // and k, so 2 appears twice: T522. The f of Pfister merges with the P. The apostrophe in
    // O'Brien does not split the word, and short codes are filled with zeros, as A000.
    const struct {
        const char* word;
        const char* code;
    } cases[] = {{"Chicken", "C250"}, {"Chiken", "C250"}, {"Robert", "R163"}, {"Rupert", "R163"},
                 {"Ashcraft", "A261"}, {"Tymczak", "T522"}, {"Pfister", "P236"}, {"O'Brien", "O165"},
                 {"a", "A000"},       {"lasagna", "L225"}};
    for (const auto& c : cases) {
        char codes[4][5];
        int n = 0;
        SoundexWords(c.word, codes, 4, &n);
        // Stops before the code is read if the word was not taken as exactly one, since the buffer
        // is not initialised.
        ASSERT_EQ(n, 1) << c.word;
        EXPECT_STREQ(codes[0], c.code) << c.word;
    }
    char codes[8][5];
    int n = 0;
    // Digits and signs give no code, and the underscore separates words, so only Rye, bread and
    // more remain, in that order.
    SoundexWords(" 100% Rye_bread, & more ", codes, 8, &n);
    ASSERT_EQ(n, 3);
    EXPECT_STREQ(codes[0], "R000");
    EXPECT_STREQ(codes[1], "B630");
    EXPECT_STREQ(codes[2], "M600");
    // Every code must occur in the title, but in any order. "Bread and Rye" fails below because no
    // word in it gives M600.
    EXPECT_TRUE(TitleSoundsLike("Bread, More & Rye", codes, n));
    EXPECT_FALSE(TitleSoundsLike("Bread and Rye", codes, n));
    // With no codes nothing matches, so a search text without words does not list the whole
    // cookbook.
    EXPECT_FALSE(TitleSoundsLike("Anything", codes, 0));
}

}  // namespace
