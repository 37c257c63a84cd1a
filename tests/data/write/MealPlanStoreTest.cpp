// Meal plans, calendar entries and stores written and read back; a failed
// replacement keeps the stored plan.

#include <string>
#include <vector>

#include "CalendarItem.h"
#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "ListItem.h"
#include "MenuData.h"
#include "WriteTestSupport.h"

namespace {

// Each test works on a fresh copy of the sample, and the expected ids rest on its contents: it has
// one meal plan, 000001, so the first new plan gets 000002. Another sample would need new numbers
// throughout.
class MealPlanStoreTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    // Makes the item with new because the plan's list holds pointers. Give each result to one list
    // only, since DeleteAll on two lists would free it twice.
    static CMenuItem* Item(const char* type, const char* id, const char* text, int day, int meal)
    {
        auto* item = new CMenuItem;
        item->m_strType = type;
        item->m_idItem.SetText(id);
        item->m_strText = text;
        item->m_nServings = 2;
        // Narrowed to 16 bits without a check, so day and meal must stay within the int16_t range.
        item->m_nDay = static_cast<int16_t>(day);
        item->m_nMeal = static_cast<int16_t>(meal);
        return item;
    }
    // Fills all but the id, which a new plan gets when it is written. The category and the
    // reference are added even when items is 0; the test of a plan without items depends on that.
    static void Fill(CMenuData& plan, int items)
    {
        plan.m_strName = "Week's Plan";
        plan.m_strDescription = "Nine items";
        plan.m_nServings = 3;
        // Even positions are free text with id 000000, odd ones recipe 000001, three to a day. For
        // nine items, 0 to 2 fall on day 1, 3 to 5 on day 2 and 6 to 8 on day 3.
        for (int i = 0; i < items; ++i)
            plan.GetItems().AddTail(Item(i % 2 ? "R" : "E", i % 2 ? "000001" : "000000",
                                         ("item " + std::to_string(i)).c_str(), 1 + i / 3, 1));
        auto* category = new CategoryListItem;
        category->m_id.SetText("000004");
        category->m_cKind = 'M';
        plan.GetCategories().AddTail(category);
        plan.GetReferences().Add(new RefListItem("Cold Butter", "", 1, 'K'));
    }
    // Turns a plan into texts so that two plans can be compared, and a mismatch printed, in one
    // step. Categories and references are left out; a test that cares about them has to check them
    // itself.
    static std::vector<std::string> Fields(CMenuData& plan)
    {
        std::vector<std::string> f = {plan.m_idMenu.GetText(), plan.m_strName.c_str(),
                                      plan.m_strDescription.c_str(), std::to_string(plan.m_nServings)};
        // GetNext returns the item at pos and moves pos on, to null after the last one. The cast
        // is unchecked, so the list may hold nothing but CMenuItem.
        for (POSITION pos = plan.GetItems().GetHeadPosition(); pos;) {
            auto* i = static_cast<CMenuItem*>(plan.GetItems().GetNext(pos));
            // Item 4 of Fill gives "E 000000 item 4 2/2/1": servings 2, day 1 + 4 / 3 = 2, meal 1.
            f.push_back(std::string(i->m_strType.c_str()) + " " + i->m_idItem.GetText() + " " + i->m_strText.c_str() +
                        " " + std::to_string(i->m_nServings) + "/" + std::to_string(i->m_nDay) + "/" +
                        std::to_string(i->m_nMeal));
        }
        return f;
    }
    // Reads into a fresh record, so nothing the test still holds in memory can hide a field that
    // was not stored. The check is an EXPECT because ASSERT returns without a value and does not
    // compile in a function that returns one.
    std::vector<std::string> Reload(const char* id)
    {
        CMenuData stored;
        stored.m_idMenu.SetText(id);
        EXPECT_EQ(0, m_db.LoadMealPlan(stored));
        return Fields(stored);
    }
};

TEST_F(MealPlanStoreTest, NewPlanIsStoredWithItsItemsLinksAndReferences)
{
    CMenuData plan;
    Fill(plan, 9);
    ASSERT_TRUE(m_db.UpdateMealPlan(plan, TRUE));
    // The write puts the new id into the plan itself. The comparison below needs that, as Fields
    // starts with the id.
    EXPECT_STREQ("000002", plan.m_idMenu.GetText());
    EXPECT_EQ(Fields(plan), Reload("000002"));
    EXPECT_EQ(9, Count("MN_ITEM", "MENU='000002'"));
    EXPECT_EQ(1, Count("MENU_CAT_ITEM", "ITEM='000002' AND CATID='000004'"));
    EXPECT_EQ(1, Count("REFITEM", "LINKID='000002' AND LINKTYPE='M' AND REFID='000001'"));
    CRefList references;
    EXPECT_EQ(1, m_db.GetMealPlanReferences(references, 2));
    EXPECT_NE(nullptr, m_db.FindMealPlan("000002", 1));
}

// The windows hold cache entries while plans are written: the entries stay
// the same objects with what is stored now.
// A plan without items keeps its categories and references when read, and a
// reload into a record that held items leaves none behind.
TEST_F(MealPlanStoreTest, APlanWithoutItemsReadsBackItsLinks)
{
    CMenuData plan;
    Fill(plan, 0);
    ASSERT_TRUE(m_db.UpdateMealPlan(plan, TRUE));
    CMenuData stored;
    // Only the id is taken over: the links must come from the cookbook, not from the plan that was
    // just written.
    stored.m_idMenu = plan.m_idMenu;
    stored.GetItems().AddTail(Item("E", "000000", "left over", 1, 1));
    ASSERT_EQ(0, m_db.LoadMealPlan(stored));
    EXPECT_EQ(0, stored.GetItems().GetCount());
    ASSERT_EQ(1, stored.GetCategories().GetCount());
    EXPECT_STREQ("000004", static_cast<CategoryListItem*>(stored.GetCategories().GetHead())->m_id.GetText());
    ASSERT_EQ(1, stored.GetReferences().GetSize());
    EXPECT_EQ(CString("Cold Butter"), stored.GetReferences().GetItem(0)->m_strName);
}

TEST_F(MealPlanStoreTest, WritingPlansKeepsTheCacheEntriesTheWindowsHold)
{
    MenuListItem* held = m_db.FindMealPlan("000001", 1);
    ASSERT_NE(nullptr, held);
    // Copied as text, because the entry behind held may be filled again by the writes below.
    const std::string name = held->m_strName.c_str();
    CMenuData plan;
    Fill(plan, 2);
    plan.m_strName = "Aaa First";  // sorts before the stored plan
    ASSERT_TRUE(m_db.UpdateMealPlan(plan, TRUE));
    EXPECT_EQ(held, m_db.FindMealPlan("000001", 1)) << "the same entry";
    EXPECT_EQ(name, held->m_strName.c_str());
    // The new plan sorts to position 0 and moves this one from 0 to 1. The index has to follow, or
    // it would lead to the wrong plan.
    EXPECT_EQ(1, held->m_nIndex) << "its position in the cache now";
    EXPECT_EQ(held, m_db.GetMealPlanAt(1));
    MenuListItem* created = m_db.FindMealPlan(plan.m_idMenu.GetText(), 1);
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(0, created->m_nIndex);
    // A failed write forgets what was read; the entries are read again into the same objects.
    CMenuData broken;
    // The first item can be written and the second cannot, so the write breaks off with part of
    // the plan already stored.
    Fill(broken, 1);
    broken.GetItems().AddTail(Item("E", "000000", "boom", 3, 1));
    FailWhen("INSERT", "MN_ITEM", "NEW.STRING='boom'");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_db.UpdateMealPlan(broken, TRUE));
    EXPECT_EQ(held, m_db.FindMealPlan("000001", 1));
    EXPECT_EQ(created, m_db.FindMealPlan(plan.m_idMenu.GetText(), 1));
    // The sample's plan and the created one; the plan that failed must leave no entry.
    EXPECT_EQ(2, m_db.GetMealPlanCache().GetSize());
    // Deleting one plan leaves the other's entry where the window has it.
    ASSERT_TRUE(m_db.DeleteMealPlan(*created, TRUE));
    EXPECT_EQ(held, m_db.FindMealPlan("000001", 1));
    EXPECT_EQ(0, held->m_nIndex);
    EXPECT_EQ(1, m_db.GetMealPlanCache().GetSize());
}

TEST_F(MealPlanStoreTest, ReplacedPlanKeepsItsIdAndCalendar)
{
    CMenuData plan;
    plan.m_idMenu.SetText("000001");
    ASSERT_EQ(0, m_db.LoadMealPlan(plan));
    // The old items go and the same recipe is added twice for one day and meal. Both must come
    // back, so equal items may not be merged.
    plan.GetItems().DeleteAll();
    plan.GetItems().AddTail(Item("R", "000003", "Pie Crust", 1, 2));
    plan.GetItems().AddTail(Item("R", "000003", "Pie Crust", 1, 2));
    plan.m_strName = "Renamed";
    ASSERT_TRUE(m_db.ReplaceMealPlan(plan));
    EXPECT_EQ(Fields(plan), Reload("000001"));
    // The calendar refers to the plan by id. Replacing deletes the old plan before writing the new
    // one, and this row must survive that.
    EXPECT_EQ(1, Count("CALENDAR", "ItemId='000001' AND ItemType='M'"));
    EXPECT_EQ(1, Count("MENU"));
}

TEST_F(MealPlanStoreTest, FailedReplacementKeepsTheStoredPlan)
{
    CMenuData plan;
    plan.m_idMenu.SetText("000001");
    ASSERT_EQ(0, m_db.LoadMealPlan(plan));
    plan.GetItems().AddTail(Item("E", "000000", "boom", 3, 1));
    // The last of five items cannot be written, after the old plan was deleted.
    FailWhen("INSERT", "MN_ITEM", "NEW.STRING='boom'");
    // Taken once the failure is set up, so that the only changes it can reveal are those of the
    // replacement.
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_db.ReplaceMealPlan(plan));
    EXPECT_EQ(before, AllRows());
    // The plan can still be found afterwards, so the list in memory agrees with the tables again.
    EXPECT_NE(nullptr, m_db.FindMealPlan("000001", 1));
    ASSERT_EQ(1u, boxes.Boxes().size());
}

TEST_F(MealPlanStoreTest, ItemsAreAddedOneByOne)
{
    CMenuItem item;
    item.m_strType = "R";
    item.m_idItem.SetText("000003");
    item.m_strText = "Pie Crust";
    EXPECT_TRUE(m_db.AddMealPlanItem(CRecordId("000001"), item));
    // Adding an equal item again is no error and makes a second row.
    EXPECT_TRUE(m_db.AddMealPlanItem(CRecordId("000001"), item));
    EXPECT_EQ(2, Count("MN_ITEM", "MENU='000001' AND ITEM='000003'"));
    const CookbookRows before = AllRows();
    // Id 000000 names no plan. The item is refused and no row is left without an owner.
    EXPECT_FALSE(m_db.AddMealPlanItem(CRecordId("000000"), item));
    EXPECT_EQ(before, AllRows());
}

TEST_F(MealPlanStoreTest, CalendarEntriesAreWrittenAndDeletedByRange)
{
    CCalendarItem entry;
    entry.m_id.SetText("000002");
    entry.m_cKind = 'R';
    // The apostrophe would end an SQL text early if it were not escaped or bound, so it has to
    // come back unchanged.
    entry.m_strName = "O'Brien Potatoes";
    entry.m_idParent.SetText("000001");
    entry.m_strParentType = "M";
    entry.m_nMeal = 3;
    // Noon keeps the date well away from midnight, where a shift of an hour could move the entry
    // to the next or previous day.
    entry.m_Date = CTime(1996, 3, 14, 12, 0, 0);
    ASSERT_TRUE(m_db.WriteCalendarEntries(entry));
    CItemArray entries;
    // The same day at both ends finds the entry, so a range of one day is not empty.
    ASSERT_TRUE(m_db.GetCalendarEntries("1996-03-14", "1996-03-14", entries));
    ASSERT_EQ(1, entries.GetSize());
    auto* back = dynamic_cast<CCalendarItem*>(entries.GetAt(0));
    ASSERT_NE(nullptr, back);
    EXPECT_EQ("1996-03-14", std::string(back->m_Date.Format("%Y-%m-%d").c_str()));
    EXPECT_EQ("O'Brien Potatoes", std::string(back->m_strName.c_str()));
    EXPECT_STREQ("000001", back->m_idParent.GetText());
    EXPECT_EQ(3, back->m_nMeal);

    // Both ends are included; a date text cannot become SQL of its own.
    ASSERT_TRUE(m_db.DeleteCalendarRange("1997-03-01", "1997-03-07"));
    EXPECT_EQ(3, Count("CALENDAR"));
    // If the quote ended the text, '1'='1' would hold for every row and the three entries would
    // go. As a plain value it matches no date, and deleting nothing still counts as success.
    EXPECT_TRUE(m_db.DeleteCalendarRange("x' OR '1'='1", "z"));
    EXPECT_EQ(3, Count("CALENDAR"));
}

TEST_F(MealPlanStoreTest, StoresAndTheirSections)
{
    CListItem store("Farmers' Market", 0, 'Z');
    ASSERT_TRUE(m_db.SaveStore(store));
    // The list below has no store 2, yet the new one gets 4: ids follow the highest and leave gaps
    // alone. The list comes in id order, not by name.
    EXPECT_STREQ("000004", store.m_id.GetText());
    EXPECT_EQ((std::vector<std::string>{"000001 Z Corner Shop", "000003 Z Baker's", "000004 Z Farmers' Market"}),
              Describe(m_db.LoadStores()));
    store.m_strName = "Market";
    // The first save gave the store its id, so this one changes row 000004 instead of adding
    // another.
    ASSERT_TRUE(m_db.SaveStore(store));
    CString name;
    EXPECT_TRUE(m_db.GetStoreName(4, name));
    EXPECT_EQ("Market", std::string(name.c_str()));
    // Asks the table as well, since the name above could come from a list held in memory.
    EXPECT_EQ("Market", Query("SELECT Name FROM STORE WHERE Store='000004'"));
    EXPECT_FALSE(m_db.GetStoreName(9, name));

    CCustObList sections;
    // A section is linked by its number alone, so the names can stay empty.
    sections.AddTail(new CListItem("", 3, 'Z'));
    sections.AddTail(new CListItem("", 101, 'Z'));
    ASSERT_TRUE(m_db.SaveStoreSections(4, sections));
    EXPECT_EQ((std::vector<std::string>{"000003", "000101"}), [&] {
        std::vector<std::string> ids;
        // Describe starts each text with the six-digit id. Cutting there leaves the section names
        // out of the comparison.
        for (const std::string& s : Describe(m_db.GetStoreSections(4)))
            ids.push_back(s.substr(0, 6));
        return ids;
    }());
    // An empty list clears the sections.
    CCustObList none;
    ASSERT_TRUE(m_db.SaveStoreSections(1, none));
    EXPECT_EQ(0, Count("STORE_SEC", "Store='000001'"));
    EXPECT_TRUE(m_db.GetStoreSections(1).IsEmpty());

    ASSERT_TRUE(m_db.DeleteStore(store));
    // Counts cannot be negative, so the sum is 0 only when both the store and its sections are
    // gone.
    EXPECT_EQ(0, Count("STORE", "Store='000004'") + Count("STORE_SEC", "Store='000004'"));
    EXPECT_EQ(2, m_db.LoadStores().GetCount());
}

TEST_F(MealPlanStoreTest, FailedStoreWriteLeavesTheListAsItWas)
{
    // The condition 1 holds for every row, so no UPDATE of STORE can succeed.
    FailWhen("UPDATE", "STORE", "1");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // Id 1 is a stored store, which makes the save an UPDATE and so meets the failure set above;
    // with id 0 it would be an INSERT.
    CListItem store("Renamed", 1, 'Z');
    EXPECT_FALSE(m_db.SaveStore(store));
    CString name;
    ASSERT_TRUE(m_db.GetStoreName(1, name));
    EXPECT_EQ("Corner Shop", std::string(name.c_str()));
}

}  // namespace
