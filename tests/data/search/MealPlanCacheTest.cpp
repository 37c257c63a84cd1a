// The meal plan cache, loading one meal plan, the meal plans of a category and
// the calendar entries of date ranges, over the small cookbook of the build and
// a few more rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarItem.h"
#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "ListItem.h"
#include "MenuData.h"
#include "SearchTestSupport.h"

namespace {

using Ids = std::vector<std::string>;

class MealPlanCacheTest : public CookbookTest {
protected:
    void SetUp() override
    {
        OpenCopy(VXC_COOKBOOK_SMALL13);
        // A plan named like another plan's id, and an item of plan 000001 that
        // stands for plan 000003 under an old name.
        Exec({"INSERT INTO MENU (MENU, NAME, SERVINGS, DESCRIPTION) VALUES "
              "('000002', 'apple day', 2, 'One day.'), ('000003', 'Brunch', 6, NULL), "
              "('000004', '000003', 1, NULL)",
              "INSERT INTO MN_ITEM (MENU, TYPE, ITEM, STRING, SERVINGS, MEAL, DAY) VALUES "
              "('000001', 'M', '000003', 'Old brunch name', 0, 2, 1)",
              "INSERT INTO MENU_CAT_ITEM (CATID, ITEM) VALUES ('000004', '000003'), ('000004', '000099')"});
    }
};

TEST_F(MealPlanCacheTest, CacheHoldsEveryPlanInNameOrder)
{
    CItemArray& cache = m_db.GetMealPlanCache();
    struct Row {
        const char* id;
        const char* name;
        int16_t servings;
    };
    const Row rows[] = {
        {"000004", "000003", 1},          // digits sort first
        {"000002", "apple day", 2},       // names sort without regard to case
        {"000003", "Brunch", 6},
        {"000001", "Weeknight Plan", 4},
    };
    ASSERT_EQ(cache.GetSize(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto* plan = dynamic_cast<const MenuListItem*>(cache.GetAt(i));
        ASSERT_NE(plan, nullptr);
        EXPECT_TRUE(plan->m_id.EqualsText(rows[i].id)) << i;
        EXPECT_EQ(plan->m_strName, rows[i].name);
        EXPECT_EQ(plan->m_nServings, rows[i].servings);
        EXPECT_EQ(plan->m_nIndex, i);
    }
    // The cache is not read again while it holds entries.
    Exec({"DELETE FROM MENU WHERE MENU='000002'"});
    EXPECT_EQ(m_db.GetMealPlanCache().GetSize(), 4);
    // A refill reads the table again.
    EXPECT_EQ(m_db.LoadMealPlanCache(m_db.GetMealPlanCache()).GetSize(), 3);
}

TEST_F(MealPlanCacheTest, FindByNameOrById)
{
    struct Row {
        const char* key;
        int mode;
        const char* found;  // id of the plan found, or null
    };
    const Row rows[] = {
        {"Brunch", 0, "000003"},
        {"brunch", 0, nullptr},          // exact comparison: another case finds nothing
        {"000002", 0, nullptr},          // mode 0 looks at names only
        {"000002", 1, "000002"},         // by id
        {"Brunch", 1, "000003"},         // by id, else by name
        {"000003", 1, "000004"},         // a name and an id: the first entry in name order wins
        {"000003", 0, "000004"},
        {"Brunch", 2, nullptr},          // no such mode
        {"Supper", 1, nullptr},
    };
    for (const Row& r : rows) {
        MenuListItem* plan = m_db.FindMealPlan(r.key, r.mode);
        if (!r.found) {
            EXPECT_EQ(plan, nullptr) << r.key << " mode " << r.mode;
        } else {
            ASSERT_NE(plan, nullptr) << r.key << " mode " << r.mode;
            EXPECT_TRUE(plan->m_id.EqualsText(r.found)) << r.key << " mode " << r.mode;
        }
    }
    // The entries found belong to the cache.
    EXPECT_EQ(m_db.FindMealPlan("Brunch", 0), m_db.GetMealPlanCache().GetAt(2));
}

TEST_F(MealPlanCacheTest, MealPlansOfACategoryInNameOrder)
{
    CItemArray plans;
    // The link to plan 000099 names no plan and is passed over; the link to
    // 000003 is Brunch, not the plan named "000003".
    EXPECT_EQ(m_db.FillMealPlanList(plans, 4), 2);
    EXPECT_EQ(NamesOf(plans), (std::vector<std::string>{"Brunch", "Weeknight Plan"}));
    EXPECT_EQ(m_db.FillMealPlanList(plans, 5), 0);
    EXPECT_TRUE(plans.IsEmpty());
    EXPECT_EQ(m_db.GetMealPlans(0, FALSE), &m_db.GetMealPlanCache());
}

TEST_F(MealPlanCacheTest, LoadMealPlanReadsItemsByDayAndMeal)
{
    CMenuData plan;
    plan.m_idMenu.SetText("000001");
    ASSERT_EQ(m_db.LoadMealPlan(plan), 0);
    EXPECT_EQ(plan.m_strName, "Weeknight Plan");
    EXPECT_EQ(plan.m_strDescription, "Two days.");
    EXPECT_EQ(plan.m_nServings, 4);

    struct Row {
        const char* type;
        const char* item;
        const char* text;
        int16_t day;
        int16_t meal;
    };
    const Row rows[] = {
        {"M", "000003", "Brunch", 1, 2},            // another plan: its current name (not the plan named 000003)
        {"R", "000002", "O'Brien Potatoes", 1, 3},
        {"M", "000099", "Old Plan", 1, 3},          // a plan that is gone keeps the stored text
        {"E", "000000", "Eat out", 1, 5},
        {"R", "000001", "Apple Pie", 2, 1},         // day 2 after every item of day 1
    };
    const CCustObList& items = plan.GetItems();
    ASSERT_EQ(items.GetCount(), 5);
    POSITION pos = items.GetHeadPosition();
    for (const Row& r : rows) {
        const auto* item = dynamic_cast<const CMenuItem*>(items.GetNext(pos));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_strType, r.type);
        EXPECT_TRUE(item->m_idItem.EqualsText(r.item)) << r.text;
        EXPECT_EQ(item->m_strText, r.text);
        EXPECT_EQ(item->m_nDay, r.day) << r.text;
        EXPECT_EQ(item->m_nMeal, r.meal) << r.text;
    }
    EXPECT_EQ(NamesOf(plan.GetCategories()), (std::vector<std::string>{"Weeknight Plans"}));
    ASSERT_EQ(plan.GetReferences().GetSize(), 1);
    EXPECT_EQ(plan.GetReferences().GetItem(0)->m_strName, "Cold Butter");
    EXPECT_EQ(plan.GetReferences().GetItem(0)->m_cKind, 'K');
    // The cached plan named by the item is still in the cache.
    EXPECT_NE(m_db.FindMealPlan("Brunch", 0), nullptr);

    // Loading again gives the same items, not twice as many.
    ASSERT_EQ(m_db.LoadMealPlan(plan), 0);
    EXPECT_EQ(plan.GetItems().GetCount(), 5);
    EXPECT_EQ(plan.GetCategories().GetCount(), 1);
}

TEST_F(MealPlanCacheTest, PlansWithoutItemsOrWithoutId)
{
    CMenuData empty;
    empty.m_idMenu.SetText("000002");
    EXPECT_EQ(m_db.LoadMealPlan(empty), 0);
    EXPECT_EQ(empty.m_strName, "apple day");
    EXPECT_EQ(empty.m_nServings, 2);
    EXPECT_TRUE(empty.GetItems().IsEmpty());

    CMenuData none;
    none.m_strName = "unsaved";
    EXPECT_EQ(m_db.LoadMealPlan(none), 0);  // id 0: nothing is read
    EXPECT_EQ(none.m_strName, "unsaved");

    CMenuData missing;
    missing.m_idMenu.SetText("000050");
    missing.m_strName = "kept";
    EXPECT_EQ(m_db.LoadMealPlan(missing), 0);
    EXPECT_EQ(missing.m_strName, "kept");  // no MENU row: the record keeps its fields
}

TEST_F(MealPlanCacheTest, MealPlanWhoseItemsCannotBeReadFails)
{
    Exec({"ALTER TABLE MN_ITEM RENAME TO MN_ITEM_GONE"});
    MessageBoxScript boxes;
    for (int i = 0; i < 8; ++i)
        boxes.Answer(IDOK);
    CMenuData plan;
    plan.m_idMenu.SetText("000001");
    EXPECT_EQ(m_db.LoadMealPlan(plan), 2);
    EXPECT_EQ(plan.m_strName, "Weeknight Plan");  // what the MENU row gave stays
    EXPECT_FALSE(boxes.Boxes().empty());          // the record set layer said why
}

std::vector<std::string> DatesOf(const CItemArray& entries)
{
    std::vector<std::string> dates;
    for (int i = 0; i < entries.GetSize(); ++i)
        dates.push_back(static_cast<const CCalendarItem*>(entries.GetAt(i))->m_Date.Format("%Y-%m-%d").c_str());
    return dates;
}

TEST_F(MealPlanCacheTest, CalendarRangeIncludesBothEnds)
{
    CItemArray entries;
    ASSERT_TRUE(m_db.GetCalendarEntries("1997-03-01", "1997-03-07", entries));
    EXPECT_EQ(DatesOf(entries), (std::vector<std::string>{"1997-03-01", "1997-03-04", "1997-03-07"}));
    ASSERT_EQ(entries.GetSize(), 3);
    const auto* potatoes = static_cast<const CCalendarItem*>(entries.GetAt(1));
    EXPECT_TRUE(potatoes->m_id.EqualsText("000002"));
    EXPECT_EQ(potatoes->m_cKind, 'R');
    EXPECT_EQ(potatoes->m_strName, "O'Brien Potatoes");
    EXPECT_TRUE(potatoes->m_idParent.EqualsText("000001"));
    EXPECT_EQ(potatoes->m_strParentType, "M");
    EXPECT_EQ(potatoes->m_nMeal, 3);

    // A second range without entries adds nothing and keeps the first.
    ASSERT_TRUE(m_db.GetCalendarEntries("1998-01-01", "1998-01-31", entries));
    EXPECT_EQ(entries.GetSize(), 3);
    // Dates from outside go in as text, never as SQL.
    ASSERT_TRUE(m_db.GetCalendarEntries("9999-01-01' OR ''='", "9999-12-31", entries));
    EXPECT_EQ(entries.GetSize(), 3);
}

TEST_F(MealPlanCacheTest, CalendarRangesAcrossDaylightSavingChanges)
{
    // One entry a day around the changes of 1997 (European and the North
    // American rules of then and of now), two meals on one day.
    std::vector<std::string> days = {"1997-03-08", "1997-03-09", "1997-03-10", "1997-03-29", "1997-03-30",
                                     "1997-03-31", "1997-04-05", "1997-04-06", "1997-04-07", "1997-10-25",
                                     "1997-10-26", "1997-10-27", "1997-11-01", "1997-11-02", "1997-11-03"};
    std::vector<std::string> inserts = {"DELETE FROM CALENDAR"};
    for (const std::string& d : days)
        inserts.push_back("INSERT INTO CALENDAR (ItemId, ItemType, ItemName, Meal, Date) VALUES ('000001', 'R', "
                          "'Apple Pie', 3, '" + d + "')");
    inserts.push_back("INSERT INTO CALENDAR (ItemId, ItemType, ItemName, Meal, Date) VALUES "
                      "('000003', 'R', 'Pie Crust', 1, '1997-04-06')");
    Exec(inserts);

    struct Row {
        const char* first;
        const char* last;
        std::vector<std::string> dates;
    };
    const Row rows[] = {
        {"1997-03-09", "1997-04-06",  // the changes of spring inside, both ends on change days
         {"1997-03-09", "1997-03-10", "1997-03-29", "1997-03-30", "1997-03-31", "1997-04-05", "1997-04-06",
          "1997-04-06"}},
        {"1997-03-30", "1997-03-30", {"1997-03-30"}},              // one day: a change day
        {"1997-10-26", "1997-11-02", {"1997-10-26", "1997-10-27", "1997-11-01", "1997-11-02"}},
        {"1997-11-03", "1997-10-26", {}},                          // first after last
    };
    for (const Row& r : rows) {
        CItemArray entries;
        ASSERT_TRUE(m_db.GetCalendarEntries(r.first, r.last, entries));
        EXPECT_EQ(DatesOf(entries), r.dates) << r.first << " to " << r.last;
    }
    // On one day the meals come in their order.
    CItemArray day;
    ASSERT_TRUE(m_db.GetCalendarEntries("1997-04-06", "1997-04-06", day));
    ASSERT_EQ(day.GetSize(), 2);
    EXPECT_EQ(static_cast<const CCalendarItem*>(day.GetAt(0))->m_nMeal, 1);
    EXPECT_EQ(static_cast<const CCalendarItem*>(day.GetAt(1))->m_nMeal, 3);
}

TEST_F(MealPlanCacheTest, CalendarThatCannotBeReadFails)
{
    Exec({"DROP TABLE CALENDAR"});
    MessageBoxScript boxes;
    for (int i = 0; i < 8; ++i)
        boxes.Answer(IDOK);
    CItemArray entries;
    EXPECT_FALSE(m_db.GetCalendarEntries("1997-03-01", "1997-03-07", entries));
    EXPECT_TRUE(entries.IsEmpty());
}

}  // namespace
