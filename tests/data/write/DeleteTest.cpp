// Deleting recipes, meal plans and chapters: every table is counted before
// and after, and a failure on the way deletes nothing.

#include <map>
#include <string>

#include "CookbookPaths.h"
#include "ListItem.h"
#include "RecipeListItem.h"
#include "WriteTestSupport.h"

namespace {

using RowsGone = std::map<std::string, size_t>;

class DeleteTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    // Every table lost exactly the rows given, and no other.
    void ExpectGone(const CookbookRows& before, const RowsGone& gone)
    {
        CookbookRows after = AllRows();
        for (const auto& [table, rows] : before) {
            auto it = gone.find(table);
            size_t expected = rows.size() - (it == gone.end() ? 0 : it->second);
            EXPECT_EQ(expected, after[table].size()) << table;
        }
    }
};

struct RecipeDelete {
    const char* name;
    const char* id;
    bool alsoCalendar;
    RowsGone gone;
};

const RecipeDelete kRecipeDeletes[] = {
    // Its row (and its row of the list orders), its meal-plan item, five lines,
    // two category links, three reference links and two calendar entries.
    {"ApplePie", "000001", true,
     {{"RECIPE", 1}, {"RCP_LIST_ORDER", 1}, {"MN_ITEM", 1}, {"QUANTITY", 5}, {"RCP_CAT_ITEM", 2}, {"REFITEM", 3},
      {"CALENDAR", 2}}},
    {"ApplePieKeepingTheCalendar", "000001", false,
     {{"RECIPE", 1}, {"RCP_LIST_ORDER", 1}, {"MN_ITEM", 1}, {"QUANTITY", 5}, {"RCP_CAT_ITEM", 2}, {"REFITEM", 3}}},
    // Two own lines, two lines of Apple Pie that use it, its nutrition row
    // and a calendar entry.
    {"PieCrust", "000003", true,
     {{"RECIPE", 1}, {"RCP_LIST_ORDER", 1}, {"QUANTITY", 4}, {"RCP_NUTRITION", 1}, {"CALENDAR", 1}}},
};

class RecipeDeleteTest : public DeleteTest, public ::testing::WithParamInterface<RecipeDelete> {};

TEST_P(RecipeDeleteTest, LeavesNoRowThatNamesTheRecipe)
{
    const RecipeDelete& c = GetParam();
    ASSERT_EQ(4, m_db.GetRecipeCount());
    const CookbookRows before = AllRows();
    CRecipeListItem item;
    item.m_id.SetText(c.id);
    ASSERT_TRUE(m_db.DeleteRecipe(item, c.alsoCalendar ? TRUE : FALSE));
    ExpectGone(before, c.gone);
    EXPECT_EQ(3, m_db.GetRecipeCount());
}

INSTANTIATE_TEST_SUITE_P(EachRecipe, RecipeDeleteTest, ::testing::ValuesIn(kRecipeDeletes),
                         [](const ::testing::TestParamInfo<RecipeDelete>& info) { return info.param.name; });

TEST_F(DeleteTest, DeletedRecipeClearsTheFlagsOfCategoriesLeftEmpty)
{
    CRecipeListItem item;
    item.m_id.SetText("000001");
    ASSERT_TRUE(m_db.DeleteRecipe(item, TRUE));
    EXPECT_EQ("0", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000001'"));
    EXPECT_EQ("0", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000002'"));
}

TEST_F(DeleteTest, MealPlanGoesWithItsRowsButNotWithPlansThatContainIt)
{
    Exec({"INSERT INTO MENU (MENU, NAME, SERVINGS) VALUES ('000002', 'Holiday', 2)",
          "INSERT INTO MN_ITEM (MENU, TYPE, ITEM, STRING) VALUES ('000002', 'M', '000001', 'Weeknight Plan')"});
    const CookbookRows before = AllRows();
    MenuListItem plan;
    plan.m_id.SetText("000001");
    ASSERT_TRUE(m_db.DeleteMealPlan(plan, TRUE));
    ExpectGone(before, {{"MENU", 1}, {"MN_ITEM", 4}, {"MENU_CAT_ITEM", 1}, {"REFITEM", 1}, {"CALENDAR", 1}});
    EXPECT_EQ(1, Count("MN_ITEM", "MENU='000002' AND ITEM='000001'"));
    EXPECT_EQ("0", Query("SELECT HASMENUS FROM HICAT WHERE CATID='000004'"));
    EXPECT_EQ(1, m_db.GetMealPlanCache().GetSize());
}

TEST_F(DeleteTest, ChapterGoesWithAllItsRecipes)
{
    const CookbookRows before = AllRows();
    TOCListItem desserts("Desserts", 2, 'T');
    ASSERT_TRUE(m_db.DeleteChapter(desserts));
    // Apple Pie and Pie Crust with all their rows (the Pie Crust lines of
    // Apple Pie go with Apple Pie itself), and the chapter.
    ExpectGone(before, {{"COOKBOOK", 1},
                        {"RECIPE", 2},
                        {"RCP_LIST_ORDER", 2},
                        {"MN_ITEM", 1},
                        {"QUANTITY", 7},
                        {"RCP_CAT_ITEM", 2},
                        {"REFITEM", 3},
                        {"RCP_NUTRITION", 1},
                        {"CALENDAR", 3}});
    EXPECT_EQ("", std::string(m_db.FindChapterText(desserts.m_id).c_str()));
}

TEST_F(DeleteTest, EmptyChapterAndTheWholeCookbookEntry)
{
    Exec({"INSERT INTO COOKBOOK (COOKBOOK, TITLE) VALUES ('000007', 'Empty')"});
    const CookbookRows before = AllRows();
    TOCListItem all("All Recipes", 0, 'T');
    EXPECT_FALSE(m_db.DeleteChapter(all));
    EXPECT_EQ(before, AllRows());
    TOCListItem empty("Empty", 7, 'T');
    ASSERT_TRUE(m_db.DeleteChapter(empty));
    ExpectGone(before, {{"COOKBOOK", 1}});
}

TEST_F(DeleteTest, FailedChapterDeleteDeletesNothing)
{
    // Pie Crust, the second recipe of the chapter, cannot lose its nutrition row.
    FailWhen("DELETE", "RCP_NUTRITION", "OLD.ITEM_ID='000003'");
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    TOCListItem desserts("Desserts", 2, 'T');
    EXPECT_FALSE(m_db.DeleteChapter(desserts));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("injected failure"));
    EXPECT_EQ(before, AllRows());
    EXPECT_EQ("Desserts", std::string(m_db.FindChapterText(desserts.m_id).c_str()));
    EXPECT_EQ(4, m_db.GetRecipeCount());
}

}  // namespace
