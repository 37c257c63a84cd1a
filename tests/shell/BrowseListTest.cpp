// The browse context: servings, layouts, the lists it fills, stepping and the
// Specials list; the meal plan lists against a copy of a real cookbook.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BrowseList.h"
#include "CookbookPaths.h"
#include "MenuData.h"
#include "RecipeListItem.h"
#include "SearchTestSupport.h"
#include "System.h"

namespace {

// Drives a CBrowseList, the context that remembers chosen servings, holds the current recipe and
// meal plan lists and steps through them. The helpers build recipes and plan items, which the
// tests release into source lists; the browse list fills itself from these with copies. The first
// fixture points g_pSystem at its own CSystem, from which print layouts are taken. The second
// points g_pDatabase at an opened copy of a cookbook, and its tests also check the way back, where
// the database asks the living browse list for chosen servings and plan lists.
std::unique_ptr<CRecipeListItem> Recipe(const char* id, const char* name, int32_t index, int16_t servings = 0)
{
    auto item = std::make_unique<CRecipeListItem>();
    item->m_id.SetText(id);
    item->m_strName = name;
    item->m_nIndex = index;
    item->m_nServings = servings;
    return item;
}

std::unique_ptr<CMenuItem> PlanItem(const char* type, const char* id, const char* text, int16_t servings)
{
    auto item = std::make_unique<CMenuItem>();
    item->m_strType = type;
    item->m_idItem.SetText(id);
    item->m_strText = text;
    item->m_nServings = servings;
    return item;
}

// A meal plan of recipe A, an ingredient, recipe B (item servings 2 and 6).
std::unique_ptr<CMenuData> PlanAB(int16_t planServings)
{
    auto plan = std::make_unique<CMenuData>();
    // Zero leaves each item its own servings; another value replaces them for all the recipes of
    // the plan.
    plan->m_nServings = planServings;
    plan->GetItems().AddTail(PlanItem("R", "000011", "A", 2).release());
    // The ingredient between the recipes makes plan position and list position differ: B is item 2
    // of the plan but entry 1 of the recipe list.
    plan->GetItems().AddTail(PlanItem("I", "000050", "salt", 1).release());
    plan->GetItems().AddTail(PlanItem("R", "000012", "B", 6).release());
    return plan;
}

class BrowseListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Recognizable values, so that the layout tests can tell a copy of the system layout from
        // an empty record.
        m_system.GetLayout().nWord0 = 1234;
        m_system.GetLayout().nBeep = 1;
        g_pSystem = &m_system;
    }
    // The system object dies with the fixture, so the global pointer must not outlive it.
    void TearDown() override { g_pSystem = nullptr; }

    // Three entries with index fields 10, 11, 12, current at the position.
    void FillThree(int32_t currentIndex)
    {
        // The source list ends with this helper, so the tests that use it depend on the fill
        // making copies.
        CCustObList source;
        source.AddTail(Recipe("000001", "one", 10).release());
        source.AddTail(Recipe("000002", "two", 11).release());
        source.AddTail(Recipe("000003", "three", 12).release());
        m_browse.FillRecipeItems(source, currentIndex);
    }

    TempDir m_dir;
    CSystem m_system;
    CBrowseList m_browse;
};

TEST_F(BrowseListTest, ServingsMapByRecordId)
{
    CRecordId id;
    id.SetText("000007");
    // Zero stands for nothing remembered.
    EXPECT_EQ(m_browse.GetServings(id), 0);
    auto entry = Recipe("000007", "soup", 0, 4);
    // The chosen 6 is remembered, not the recipe's own 4.
    entry->m_nChosenServings = 6;
    EXPECT_TRUE(m_browse.SetServings(*entry));
    EXPECT_EQ(m_browse.GetServings(id), 6);
    EXPECT_TRUE(m_browse.SetServings(*entry));
    EXPECT_EQ(m_browse.GetServings(id), 6);
    // A later choice replaces the earlier one under the same id.
    entry->m_nChosenServings = 2;
    m_browse.SetServings(*entry);
    EXPECT_EQ(m_browse.GetServings(id), 2);
    id.SetText("000008");
    EXPECT_EQ(m_browse.GetServings(id), 0);
}

TEST_F(BrowseListTest, LayoutsScaleOnlyToOtherServings)
{
    // A scaled layout exists only where servings are remembered and differ from the recipe's own:
    // 4 with 8 gives one, 4 with 4 does not. A recipe without own servings counts as different, so
    // 0 with 3 gives one too.
    struct Row {
        int16_t own;
        int16_t remembered;  // 0: none stored
        bool layout;
    } rows[] = {
        {4, 4, false}, {4, 8, true}, {4, 0, false}, {0, 3, true},
    };
    for (const Row& r : rows) {
        CBrowseList browse;
        auto entry = Recipe("000021", "stew", 0, r.own);
        if (r.remembered) {
            entry->m_nChosenServings = r.remembered;
            browse.SetServings(*entry);
        }
        // A value that fits no row, to show that GetScaledLayout writes the remembered servings
        // into the entry, and writes 0 where none are stored.
        entry->m_nChosenServings = 99;
        PrintLayout* layout = browse.GetScaledLayout(*entry);
        EXPECT_EQ(entry->m_nChosenServings, r.remembered) << r.own << "/" << r.remembered;
        ASSERT_EQ(layout != nullptr, r.layout) << r.own << "/" << r.remembered;
        if (layout) {
            EXPECT_EQ(layout->nServings, r.remembered);
            EXPECT_EQ(0, std::memcmp(&layout->layout, &m_system.GetLayout(), sizeof(SystemLayout)));
        }
    }
    auto none = Recipe("000022", "toast", 0, 0);
    // GetItemLayout goes by the recipe's own servings, and without them there is no layout.
    EXPECT_EQ(m_browse.GetItemLayout(*none), nullptr);
    auto four = Recipe("000023", "salad", 0, 4);
    PrintLayout* own = m_browse.GetItemLayout(*four);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->nServings, 4);
    // Unlike the two calls above, this one gives a record even for 0. It also changes what own
    // points to, so own had to be checked before; a caller must use a layout before asking for the
    // next.
    PrintLayout* zero = m_browse.MakeLayout(0);
    EXPECT_EQ(zero, own);  // one record, rewritten by every call
    EXPECT_EQ(zero->nServings, 0);
    EXPECT_EQ(zero->layout.nWord0, 1234);
}

TEST_F(BrowseListTest, FillFromMealPlanIndexesAndServings)
{
    struct Row {
        int16_t planServings;
        int16_t servingsA, servingsB;
    } rows[] = {{0, 2, 6}, {4, 4, 4}};
    for (const Row& r : rows) {
        CBrowseList browse;
        auto plan = PlanAB(r.planServings);
        CRecipeList* list = browse.FillFromMealPlan(plan.get(), 12);
        ASSERT_EQ(list, browse.GetRecipeList());
        ASSERT_EQ(list->GetSize(), 2);
        EXPECT_EQ(list->GetItem(0)->m_nIndex, 0);
        // The index field is the place in the plan, where the ingredient counts, not the place in
        // this list.
        EXPECT_EQ(list->GetItem(1)->m_nIndex, 2);
        EXPECT_EQ(list->GetItem(0)->m_nChosenServings, r.servingsA);
        EXPECT_EQ(list->GetItem(1)->m_nChosenServings, r.servingsB);
        EXPECT_EQ(list->GetItem(1)->m_cKind, 'R');
        // The plan's number goes into the chosen servings alone; the recipe's own servings are not
        // known from the plan.
        EXPECT_EQ(list->GetItem(1)->m_nServings, 0);
        EXPECT_EQ(list->m_lOwner, 999999);
        EXPECT_EQ(list->GetCurrent(), 1);  // recipe 12 is B
        EXPECT_EQ(browse.GetServings(list->GetItem(0)->m_id), r.servingsA);
        // Shown afterwards, B scales to the plan's servings.
        auto shown = Recipe("000012", "B", 2, 5);
        PrintLayout* layout = browse.GetScaledLayout(*shown);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->nServings, r.servingsB);
    }
    // The plan's servings hold while its recipes are the list; the user's own
    // choice goes first and stays after the list is filled anew, the plan's do not.
    {
        CBrowseList browse;
        auto plan = PlanAB(8);
        auto chosenA = Recipe("000011", "A", 0, 2);
        chosenA->m_nChosenServings = 3;
        // Stored before the fill, so that the plan's 8 meets a choice that is already there.
        browse.SetServings(*chosenA);
        browse.FillFromMealPlan(plan.get(), 12);
        EXPECT_EQ(3, browse.GetServings(chosenA->m_id));
        auto b = Recipe("000012", "B", 0, 5);
        EXPECT_EQ(8, browse.GetServings(b->m_id));
        // GetChosenLayout looks at the user's own choice only, while GetScaledLayout also takes
        // the servings that come from the plan.
        EXPECT_EQ(nullptr, browse.GetChosenLayout(*b)) << "a printed chapter keeps B's own";
        CObList none;
        // Any new fill, even with an empty list, drops the plan's servings: B falls from 8 to 0,
        // and A keeps 3.
        browse.FillRecipeItems(none, 0);
        EXPECT_EQ(0, browse.GetServings(b->m_id));
        EXPECT_EQ(nullptr, browse.GetScaledLayout(*b));
        EXPECT_EQ(3, browse.GetServings(chosenA->m_id));
        PrintLayout* a = browse.GetChosenLayout(*chosenA);
        ASSERT_NE(nullptr, a);
        EXPECT_EQ(3, a->nServings);
    }
    // A recipe number the plan does not hold leaves the first recipe current;
    // the kind test is exact.
    auto plan = PlanAB(0);
    plan->GetItems().AddTail(PlanItem("r", "000013", "lower case", 1).release());
    // Makes B current first, so that position 0 after the next fill is a real reset and not just
    // the starting value.
    m_browse.FillFromMealPlan(plan.get(), 12);
    CRecipeList* list = m_browse.FillFromMealPlan(plan.get(), 99);
    EXPECT_EQ(list->GetSize(), 2);
    EXPECT_EQ(list->GetCurrent(), 0);

    // A null plan gives the emptied list, not a null pointer, so callers can use the result
    // without a test.
    CRecipeList* empty = m_browse.FillFromMealPlan(nullptr, 0);
    EXPECT_EQ(empty, m_browse.GetRecipeList());
    EXPECT_TRUE(empty->IsEmpty());
    EXPECT_EQ(m_browse.GetCurrentRecipe(), nullptr);
}

TEST_F(BrowseListTest, FillRecipeItemsCopiesAndSelects)
{
    CCustObList source;
    source.AddTail(Recipe("000031", "first", 5).release());
    source.AddTail(static_cast<CObject*>(nullptr));
    source.AddTail(Recipe("000032", "second", 0).release());
    // The number is matched against the index fields, not the positions: it counts as 0, which is
    // the index of "second", so position 1 becomes current. The null entry in the source is
    // skipped.
    m_browse.FillRecipeItems(source, -3);  // negative counts as 0
    CRecipeList* list = m_browse.GetRecipeList();
    ASSERT_EQ(list->GetSize(), 2);
    EXPECT_EQ(list->GetItem(0)->m_nIndex, 5);
    EXPECT_EQ(std::string(list->GetItem(1)->m_strName), "second");
    EXPECT_EQ(list->GetCurrent(), 1);
    EXPECT_EQ(list->m_lOwner, 999999);
    EXPECT_NE(list->GetAt(0), source.GetHead());  // copies
    source.RemoveAt(source.Find(nullptr));
}

TEST_F(BrowseListTest, SteppingCodes)
{
    // The code describes where the step ends. From index 11, the middle entry, a step forward
    // reaches the end and gives kStepAtLast; from 12 nothing is left, so kStepNoNext comes back,
    // the position stays and no entry is handed out.
    struct Row {
        int32_t startIndex;
        bool next;
        int code;
        int32_t endPosition;
        const char* handed;  // the entry handed out, or 0 for none
    } rows[] = {
        {11, true, kStepAtLast, 2, "three"},
        {12, true, kStepNoNext, 2, nullptr},
        {11, false, kStepAtFirst, 0, "one"},
        {10, false, kStepNoPrev, 0, nullptr},
        {10, true, kStepMoved, 1, "two"},
        {12, false, kStepMoved, 1, "two"},
    };
    for (const Row& r : rows) {
        // Filled anew for each row, because a step moves the current position.
        FillThree(r.startIndex);
        CRecipeListItem* entry = nullptr;
        int code = r.next ? m_browse.NextRecipe(entry) : m_browse.PrevRecipe(entry);
        EXPECT_EQ(code, r.code) << r.startIndex << (r.next ? " next" : " prev");
        EXPECT_EQ(m_browse.GetRecipeList()->GetCurrent(), r.endPosition) << r.startIndex;
        if (r.handed) {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(std::string(entry->m_strName), r.handed);
        } else {
            EXPECT_EQ(entry, nullptr);
        }
    }
    CCustObList none;
    m_browse.FillRecipeItems(none, 0);
    CRecipeListItem* entry = nullptr;
    // An empty list answers like a list standing at its end, or at its start for the step back.
    EXPECT_EQ(m_browse.NextRecipe(entry), kStepNoNext);
    EXPECT_EQ(m_browse.PrevRecipe(entry), kStepNoPrev);
    EXPECT_EQ(m_browse.GetCurrentRecipe(), nullptr);
}

TEST_F(BrowseListTest, NavStateOnlyForTheCurrentEntry)
{
    FillThree(11);
    // Both start as TRUE, so the FALSE expected for an entry that is not current must have been
    // written by the call.
    BOOL prev = TRUE, next = TRUE;
    auto other = Recipe("000001", "one", 10);
    m_browse.GetRecipeNavState(*other, prev, next);
    EXPECT_FALSE(prev);
    EXPECT_FALSE(next);
    auto shown = Recipe("000002", "two", 11);
    m_browse.GetRecipeNavState(*shown, prev, next);
    EXPECT_TRUE(prev);
    EXPECT_TRUE(next);

    CCustObList one;
    one.AddTail(Recipe("000002", "two", 0).release());
    m_browse.FillRecipeItems(one, 0);
    m_browse.GetRecipeNavState(*shown, prev, next);
    EXPECT_FALSE(prev);
    EXPECT_FALSE(next);

    // The Specials list has no stepping: the caller's flags stay.
    prev = next = TRUE;
    m_browse.GetPersonalNavState(*shown, prev, next);
    EXPECT_TRUE(prev && next);
}

TEST_F(BrowseListTest, SpecialsListKeepsWhatIsAdded)
{
    EXPECT_TRUE(m_browse.GetPersonalList().IsEmpty());
    EXPECT_EQ(m_browse.GetCurrentPersonalItem(), nullptr);
    auto pie = Recipe("000041", "pie", 3, 8);
    pie->m_nChosenServings = 2;
    EXPECT_EQ(m_browse.AddToSpecials(*pie), 0);
    // The temporary recipe is gone after this statement, so the list has to keep a copy.
    EXPECT_EQ(m_browse.AddPersonalItem(*Recipe("000042", "tart", 1)), 0);
    // The record id alone decides; another name and index do not make it a new entry.
    EXPECT_EQ(m_browse.AddPersonalItem(*Recipe("000041", "pie again", 9)), -1);  // already there
    CRecipeList& specials = m_browse.GetPersonalList();
    ASSERT_EQ(specials.GetSize(), 2);
    EXPECT_EQ(specials.GetItem(0)->m_nChosenServings, 2);
    // Adding a second entry leaves the first one current.
    EXPECT_EQ(std::string(m_browse.GetCurrentPersonalItem()->m_strName), "pie");

    // The edit dialog works on copies and hands its list back on OK.
    CRecipeList edited;
    edited.Add(new CRecipeListItem(*specials.GetItem(1)));
    // The contents are replaced inside the same list object, so the reference specials stays valid
    // and shows the new entries.
    m_browse.SetPersonalList(edited);
    ASSERT_EQ(specials.GetSize(), 1);
    EXPECT_EQ(std::string(specials.GetItem(0)->m_strName), "tart");
    EXPECT_NE(specials.GetAt(0), edited.GetAt(0));
    // Emptying the target before copying would lose the entries here, as source and target are the
    // same.
    m_browse.SetPersonalList(specials);  // itself: unchanged
    EXPECT_EQ(specials.GetSize(), 1);
    m_browse.SetPersonalList(CRecipeList());
    EXPECT_TRUE(specials.IsEmpty());
    // Only entries now in the list count as duplicates, so pie can be added again after the list
    // was emptied.
    EXPECT_EQ(m_browse.AddPersonalItem(*pie), 0);
}

TEST_F(BrowseListTest, SortOrderIsShared)
{
    EXPECT_EQ(m_browse.GetSortOrder(), 0);
    m_browse.SetSortOrder(7);
    EXPECT_EQ(m_browse.GetSortOrder(), 7);
}

// Against the small cookbook: the meal plan lists and what the database asks
// of the browse context.
class BrowseCookbookTest : public CookbookTest {
protected:
    void SetUp() override
    {
        OpenCopy(VXC_COOKBOOK_SMALL13);
        // Category 000004 also names plan 000099, which has no MENU row, so the lists must cope
        // with a reference that leads nowhere.
        Exec({"INSERT INTO MENU (MENU, NAME, SERVINGS, DESCRIPTION) VALUES "
              "('000002', 'apple day', 2, 'One day.'), ('000003', 'Brunch', 6, NULL)",
              "INSERT INTO MENU_CAT_ITEM (CATID, ITEM) VALUES ('000004', '000003'), ('000004', '000099')"});
        // The browse list is never handed a database by these tests; it works through this global,
        // which must be set before a test body runs.
        g_pDatabase = &m_db;
    }
    void TearDown() override { g_pDatabase = nullptr; }
};

TEST_F(BrowseCookbookTest, MealPlanListsFromTheCache)
{
    CBrowseList browse;
    // The items carry nothing but ids; the names found below come from the cache.
    CCustObList ids;
    for (const char* id : {"000003", "000099", "000002"}) {
        auto item = std::make_unique<CItem>();
        item->m_id.SetText(id);
        ids.AddTail(item.release());
    }
    // The selection goes by the copies' index fields (their rows in the cache).
    browse.FillMealPlanItems(ids, m_db.FindMealPlan("000003", 1)->m_nIndex);
    CItemArray* list = browse.GetMealPlanList();
    EXPECT_EQ(NamesOf(*list), (std::vector<std::string>{"Brunch", "apple day"}));  // 000099 skipped
    EXPECT_NE(list->GetAt(0), m_db.FindMealPlan("000003", 1));  // copies of the cache's entries
    EXPECT_EQ(list->m_lOwner, 999999);
    EXPECT_EQ(list->GetCurrent(), 0);
    MenuListItem* entry = nullptr;
    // The list has two entries, so one step forward already reaches the last and one step back the
    // first.
    EXPECT_EQ(browse.NextMealPlan(entry), kStepAtLast);
    EXPECT_EQ(std::string(entry->m_strName), "apple day");
    EXPECT_EQ(browse.PrevMealPlan(entry), kStepAtFirst);

    // A category's plans, also as the database hands them out.
    int32_t category = 4;
    CItemArray* ofCategory = browse.SelectMealPlanList(&category);
    EXPECT_EQ(ofCategory, browse.GetMealPlanList());
    // A category's list carries the category as owner, not the 999999 of lists filled from items.
    EXPECT_EQ(ofCategory->m_lOwner, 4);
    std::vector<std::string> names = NamesOf(*ofCategory);
    EXPECT_EQ(names, (std::vector<std::string>{"Brunch", "Weeknight Plan"}));
    // With TRUE the database hands out the browse list's own list object, so a later selection
    // changes what the caller holds. With FALSE it gives the whole cache despite the category.
    EXPECT_EQ(m_db.GetMealPlans(4, TRUE), ofCategory);
    EXPECT_EQ(m_db.GetMealPlans(4, FALSE), &m_db.GetMealPlanCache());

    // Without a category the cache becomes current and the items stay.
    CItemArray* cache = browse.SelectMealPlanList(nullptr);
    EXPECT_EQ(cache, &m_db.GetMealPlanCache());
    ASSERT_NE(browse.GetCurrentMealPlan(), nullptr);
    EXPECT_EQ(std::string(browse.GetCurrentMealPlan()->m_strName), "Brunch");
    BOOL prev = FALSE, next = FALSE;
    MenuListItem first(*static_cast<MenuListItem*>(cache->GetAt(0)));
    browse.GetMealPlanNavState(first, prev, next);
    EXPECT_FALSE(prev);
    // The cache holds at least the two inserted plans and Weeknight Plan, so a next one is
    // expected.
    EXPECT_EQ(next, cache->GetSize() > 1);
}

TEST_F(BrowseCookbookTest, RecipeListItemCarriesChosenServings)
{
    CRecipeListItem byId;
    byId.m_id.SetText("000003");
    ASSERT_TRUE(m_db.GetRecipeListItem(&byId, 1));
    EXPECT_EQ(byId.m_nChosenServings, 0);  // no browse context
    {
        // Constructing the browse list is enough for the database to find it; no call connects the
        // two.
        CBrowseList browse;
        ASSERT_TRUE(m_db.GetRecipeListItem(&byId, 1));
        EXPECT_EQ(byId.m_nChosenServings, 0);
        byId.m_nChosenServings = 3;
        browse.SetServings(byId);
        // Cleared so that the 3 can only come back from the browse list.
        byId.m_nChosenServings = 0;
        ASSERT_TRUE(m_db.GetRecipeListItem(&byId, 1));
        EXPECT_EQ(byId.m_nChosenServings, 3);
        EXPECT_EQ(byId.m_nServings, 8);
    }
    // The browse context gone, the database asks nothing of it.
    EXPECT_EQ(m_db.GetMealPlans(4, TRUE), nullptr);
    // The item still holds the 3 from before, so the 0 below shows that the field is written even
    // without a browse list.
    ASSERT_TRUE(m_db.GetRecipeListItem(&byId, 1));
    EXPECT_EQ(byId.m_nChosenServings, 0);
}

}  // namespace
