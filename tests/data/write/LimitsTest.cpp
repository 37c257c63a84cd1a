// What no write may do: take an id past 999999 (or write the overflow id
// 888888), or change a read-only cookbook.

#include <functional>
#include <string>

#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "MenuData.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "WriteTestSupport.h"

namespace {

using Write = std::function<bool(CRMDatabase&)>;

// StoreNewRecipe answers 0 when the recipe is stored, so the comparison turns its code into the
// true-means-written answer that every Write gives.
bool AddRecipe(CRMDatabase& db)
{
    CRecipeData recipe;
    recipe.m_strTitle = "One more";
    return db.StoreNewRecipe(recipe, FALSE) == 0;
}

bool AddReference(CRMDatabase& db)
{
    // Id 0 asks for a new row with the next free id. The number of a stored reference would change
    // that one instead and never reach the limit.
    RefListItem reference("Tip", "Text", 0, 'K');
    return db.SaveReference(reference) != FALSE;
}

bool AddMealPlan(CRMDatabase& db)
{
    CMenuData plan;
    plan.m_strName = "Plan";
    return db.UpdateMealPlan(plan, TRUE) != FALSE;
}

bool AddCategory(CRMDatabase& db)
{
    // The counter outlives the call, so the limit test's two adds use different names and the
    // second refusal cannot be put down to a name already stored. It also runs on from test to
    // test in one process, so no test may rely on a particular number.
    static int n = 0;
    CategoryListItem node;
    node.m_strName = ("Category " + std::to_string(++n)).c_str();
    node.m_cKind = 'R';
    return db.InsertCategory(node) != FALSE;
}

bool AddIngredient(CRMDatabase& db)
{
    CIngData ingredient;
    ingredient.m_strName = "Ingredient";
    return db.SaveIngredient(ingredient, TRUE) != FALSE;
}

bool AddChapter(CRMDatabase& db)
{
    // Counts up across calls for the same reason as in AddCategory: two adds in one test must not
    // share a title.
    static int n = 0;
    TOCListItem chapter(("Chapter " + std::to_string(++n)).c_str(), 0, 'T');
    return db.SaveChapter(chapter) != FALSE;
}

bool AddStore(CRMDatabase& db)
{
    CListItem store("Store", 0, 'Z');
    return db.SaveStore(store) != FALSE;
}

// One case of the limit test. The key is kept as text because it becomes part of an SQL condition,
// and add must be a write that takes exactly one new id in the table.
struct IdLimit {
    const char* name;
    const char* table;
    const char* key;
    const char* lastRow;  // the row that makes 999998 the highest id
    Write add;
};

// Each lastRow must put 999998 into the key column, which leaves room for one more id. The
// category row also holds 999999 in PARENTID; that does not disturb the check, which counts on
// CATID.
const IdLimit kIdLimits[] = {
    {"Recipe", "RECIPE", "RECIPE", "INSERT INTO RECIPE (RECIPE, TITLE) VALUES ('999998', 'Last')", AddRecipe},
    {"Reference", "REFERENC", "REFID", "INSERT INTO REFERENC (REFID, NAME) VALUES ('999998', 'Last')", AddReference},
    {"MealPlan", "MENU", "MENU", "INSERT INTO MENU (MENU, NAME) VALUES ('999998', 'Last')", AddMealPlan},
    {"Category", "HICAT", "CATID",
     "INSERT INTO HICAT (CATID, PARENTID, NAME, TYPE, REL_INDEX) VALUES ('999998', '999999', 'Last', 'R', -1)",
     AddCategory},
    {"Ingredient", "INGREDNT", "INGREDIENT", "INSERT INTO INGREDNT (INGREDIENT, NAME) VALUES ('999998', 'Last')",
     AddIngredient},
    {"Chapter", "COOKBOOK", "COOKBOOK", "INSERT INTO COOKBOOK (COOKBOOK, TITLE) VALUES ('999998', 'Last')",
     AddChapter},
    {"Store", "STORE", "Store", "INSERT INTO STORE (Store, Name) VALUES ('999998', 'Last')", AddStore},
};

// The cookbook copy, the database object and the counting helpers come from WriteCookbookTest, the
// table under test from the parameter, so one test body serves all the rows.
class IdLimitTest : public WriteCookbookTest, public ::testing::WithParamInterface<IdLimit> {};

TEST_P(IdLimitTest, OneMoreIdThenTheMessageAndNoOverflowRow)
{
    const IdLimit& c = GetParam();
    OpenCopy(VXC_COOKBOOK_SMALL13);
    // Written with plain SQL to reach the limit in one step. The recipe numbers from 000005 to
    // 999997 stay unused, and still the second add must fail: new ids follow the highest one and
    // do not fill gaps.
    Exec({c.lastRow});
    ASSERT_TRUE(c.add(m_db));
    EXPECT_EQ(1, Count(c.table, std::string(c.key) + "='999999'"));
    // Taken after the add that succeeds, so that the later comparison covers the refused add
    // alone.
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(c.add(m_db));
    // Stops the test here when no box was shown, since reading Boxes()[0] from an empty list would
    // be undefined.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("This cookbook has no record numbers left for a new entry.  Nothing was saved.", boxes.Boxes()[0].text);
    EXPECT_EQ(before, AllRows());
    // The comparison above would miss an overflow row written by the first add, because the
    // snapshot already contains it. This count finds it whichever add wrote it.
    EXPECT_EQ(0, Count(c.table, std::string(c.key) + "='888888'"));
}

// The row's name becomes the end of the test name, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(EachTable, IdLimitTest, ::testing::ValuesIn(kIdLimits),
                         [](const ::testing::TestParamInfo<IdLimit>& info) { return info.param.name; });

// write answers true when the change went through, whatever codes the database call uses, so the
// test can expect false from every row.
struct RefusedWrite {
    const char* name;
    Write write;
};

const RefusedWrite kRefusedWrites[] = {
    {"NewRecipe", AddRecipe},
    {"EditedRecipe",
     [](CRMDatabase& db) {
         // SaveRecipe takes the recipe as loaded and as edited, so the change is made on a copy
         // and the loaded one stays as it was read.
         CRecipeData loaded;
         loaded.m_idRecipe.SetText("000002");
         db.LoadRecipe(loaded, 0x1B);
         CRecipeData edited(loaded);
         edited.m_strTitle = "Changed";
         // Code 3 is the refusal expected here. Any other code counts as written, even the 2 that
         // a failed save gives, so a save that starts and then breaks does not pass for a refusal.
         return db.SaveRecipe(loaded, edited) != 3;
     }},
    {"Rating",
     [](CRMDatabase& db) {
         CRecipeListItem item;
         item.m_id.SetText("000001");
         item.m_nRating = -1;
         return db.UpdateRating(item) != FALSE;
     }},
    {"Reference", AddReference},
    {"MealPlan", AddMealPlan},
    {"MealPlanItem",
     [](CRMDatabase& db) {
         CMenuItem item;
         item.m_strType = "E";
         // Plan 000001 exists in the sample. With 000000 the call would fail on a writable
         // cookbook too, and the case would prove nothing about the read-only mark.
         return db.AddMealPlanItem(CRecordId("000001"), item) != FALSE;
     }},
    {"Category", AddCategory},
    {"Ingredient", AddIngredient},
    {"Chapter", AddChapter},
    {"Store", AddStore},
    {"DeleteRecipe",
     [](CRMDatabase& db) {
         CRecipeListItem item;
         item.m_id.SetText("000001");
         return db.DeleteRecipe(item, TRUE) != FALSE;
     }},
    {"DeleteChapter",
     [](CRMDatabase& db) {
         TOCListItem chapter("Desserts", 2, 'T');
         return db.DeleteChapter(chapter) != FALSE;
     }},
    {"DeleteCalendar", [](CRMDatabase& db) { return db.DeleteCalendarRange("1990-01-01", "2000-01-01") != FALSE; }},
};

class ReadOnlyTest : public WriteCookbookTest, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(ReadOnlyTest, WriteIsRefusedWithTheMessageAndNothingChanges)
{
    OpenCopy(VXC_COOKBOOK_SMALL13);
    m_db.MarkReadOnly();
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // The edited recipe is also loaded inside this call, so the single box expected below shows
    // that reading a read-only cookbook raises no message of its own.
    EXPECT_FALSE(GetParam().write(m_db));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("The selected Cookbook is Read-Only.\r\nChanges will not be saved.", boxes.Boxes()[0].text);
    EXPECT_EQ(before, AllRows());
}

INSTANTIATE_TEST_SUITE_P(EachWrite, ReadOnlyTest, ::testing::ValuesIn(kRefusedWrites),
                         [](const ::testing::TestParamInfo<RefusedWrite>& info) { return info.param.name; });

}  // namespace
