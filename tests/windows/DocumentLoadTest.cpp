// The load rules of the recipe and meal plan documents, against a database
// that counts its calls and keeps what it was asked for, and the parts the
// view's printing adds.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CookbookDatabase.h"
#include "CurrentRecipe.h"
#include "RecipeViewRules.h"

namespace {

// Behaves as the cookbook does: reads only the parts asked for and not yet
// held, then sets the loaded byte to the request; an unknown id empties the
// record and fails.
class CountingDatabase : public CCookbookDatabase {
public:
    // The only ids this database knows; any other recipe or plan id fails with 2, apart from the
    // ids in rowless.
    std::set<std::string> recipes{"000001", "000002"};
    std::set<std::string> plans{"000010"};
    int recipeCalls = 0;
    BYTE lastPartsRead = 0;
    int planCalls = 0;

    // The id to read comes in through the record itself, so the caller has to set m_idRecipe
    // before the call. The counter goes up first, so failed reads count too.
    int LoadRecipe(CRecipeData& recipe, BYTE parts) override
    {
        ++recipeCalls;
        if (!recipes.count(recipe.m_idRecipe.GetText())) {
            recipe.Clear();
            return 2;
        }
        // Bits asked for that the record does not hold yet: with 0x11 held and 0x15 asked, 0x04 is
        // left to read.
        lastPartsRead = static_cast<BYTE>(parts & ~recipe.m_byLoadedParts);
        if (lastPartsRead & RECIPE_PART_MAIN)
            recipe.m_strTitle = CString("Recipe ") + recipe.m_idRecipe.GetText();
        // Assigned, not or-ed in, so a narrower request drops bits: 0x1B held and 0x19 asked reads
        // nothing and leaves 0x19.
        recipe.m_byLoadedParts = parts;
        return 0;
    }
    std::set<std::string> rowless{"000012"};  // read "successfully" as nothing

    // Rowless ids are looked up first and return 0 with the name untouched, which gives the loader
    // a success that brought no data.
    int LoadMealPlan(CMenuData& plan) override
    {
        ++planCalls;
        if (rowless.count(plan.m_idMenu.GetText()))
            return 0;
        if (!plans.count(plan.m_idMenu.GetText()))
            return 2;
        plan.m_strName = "Weekend";
        return 0;
    }
};

class DocumentLoad : public ::testing::Test {
protected:
    // The current recipe is a global that outlives each test. Left filled, it could answer a later
    // test's first load from memory and throw its call counts off.
    void SetUp() override { g_CurrentRecipe.Clear(); }
    CountingDatabase db;
    CRecordId a{"000001"}, b{"000002"}, missing{"000099"};
};

TEST_F(DocumentLoad, EmptyIdEmptiesTheRecordWithoutTheDatabase)
{
    // Fills the record first, so that the checks below show it being emptied and not merely found
    // empty.
    ASSERT_NE(LoadCurrentRecipe(&db, a, 0x19), nullptr);
    for (BYTE mask : {BYTE(0x19), BYTE(0x1B), BYTE(0x00)}) {
        CRecipeData* r = LoadCurrentRecipe(&db, CRecordId("000000"), mask);
        ASSERT_EQ(r, &g_CurrentRecipe);
        EXPECT_EQ(r->m_byLoadedParts, 0);
        EXPECT_TRUE(r->m_idRecipe.IsEmpty());
        EXPECT_TRUE(r->m_strTitle.IsEmpty());
    }
    // The one call is the first load; the three loads of id 000000 added none.
    EXPECT_EQ(db.recipeCalls, 1);
}

// After another cookbook was opened the same id is another recipe: nothing
// held of the first stands for it.
TEST_F(DocumentLoad, AnotherCookbookReadsTheRecipeAfresh)
{
    ASSERT_NE(LoadCurrentRecipe(&db, a, 0x1B), nullptr);
    CountingDatabase other;
    // Id and mask both equal what is held, so only the different database can force this read. A
    // result of 0x1B means the loaded byte was 0 when the call arrived.
    CRecipeData* r = LoadCurrentRecipe(&other, a, 0x1B);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(other.recipeCalls, 1);
    EXPECT_EQ(other.lastPartsRead, 0x1B) << "every part read from the new cookbook";
}

TEST_F(DocumentLoad, SameIdAndMaskIsAnsweredFromMemory)
{
    CRecipeData* first = LoadCurrentRecipe(&db, a, 0x19);
    CRecipeData* second = LoadCurrentRecipe(&db, a, 0x19);
    EXPECT_EQ(first, second);
    EXPECT_EQ(db.recipeCalls, 1);
    EXPECT_EQ(second->m_strTitle, CString("Recipe 000001"));
}

// Only an equal mask is answered from memory. A subset of the held parts still goes to the
// database, which reads nothing but sets the byte to 0x19, so the third load with 0x19 adds no
// call.
TEST_F(DocumentLoad, NarrowerMaskAsksTheDatabaseAndNarrowsTheByte)
{
    LoadCurrentRecipe(&db, a, 0x1B);
    ASSERT_EQ(db.recipeCalls, 1);
    CRecipeData* r = LoadCurrentRecipe(&db, a, 0x19);
    EXPECT_EQ(db.recipeCalls, 2);
    EXPECT_EQ(db.lastPartsRead, 0) << "nothing new to read";
    EXPECT_EQ(r->m_byLoadedParts, 0x19);
    EXPECT_EQ(r->m_strTitle, CString("Recipe 000001")) << "the record was not emptied";
    LoadCurrentRecipe(&db, a, 0x19);
    EXPECT_EQ(db.recipeCalls, 2);
}

TEST_F(DocumentLoad, WiderMaskReadsOnlyTheNewParts)
{
    LoadCurrentRecipe(&db, a, 0x11);
    LoadCurrentRecipe(&db, a, 0x15);
    EXPECT_EQ(db.recipeCalls, 2);
    EXPECT_EQ(db.lastPartsRead, RECIPE_PART_NUTRITION);
}

TEST_F(DocumentLoad, AnotherRecipeInBetweenReloads)
{
    LoadCurrentRecipe(&db, a, 0x19);
    CRecipeData* r = LoadCurrentRecipe(&db, b, 0x19);
    EXPECT_EQ(r->m_strTitle, CString("Recipe 000002"));
    // There is one shared record, so loading b displaced a. The third call therefore has to ask
    // for all of 0x19 again.
    r = LoadCurrentRecipe(&db, a, 0x19);
    EXPECT_EQ(db.recipeCalls, 3);
    EXPECT_EQ(db.lastPartsRead, 0x19) << "read from scratch";
    EXPECT_EQ(r->m_strTitle, CString("Recipe 000001"));
}

TEST_F(DocumentLoad, MissingRecipeIsNullAndTheNextLoadWorks)
{
    LoadCurrentRecipe(&db, a, 0x19);
    // The failed load also costs the record held before it: recipe a's title and loaded byte are
    // gone, not kept as a fallback.
    EXPECT_EQ(LoadCurrentRecipe(&db, missing, 0x19), nullptr);
    EXPECT_TRUE(g_CurrentRecipe.m_strTitle.IsEmpty());
    EXPECT_EQ(g_CurrentRecipe.m_byLoadedParts, 0);
    CRecipeData* r = LoadCurrentRecipe(&db, b, 0x19);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_strTitle, CString("Recipe 000002"));
}

TEST_F(DocumentLoad, NoDatabaseIsAFailureNotACrash)
{
    EXPECT_EQ(LoadCurrentRecipe(nullptr, a, 0x19), nullptr);
    CMenuData plan;
    EXPECT_EQ(LoadMealPlanRecord(nullptr, plan, CRecordId("000010")), nullptr);
}

TEST_F(DocumentLoad, MealPlansAreReadEveryTime)
{
    CMenuData plan;
    plan.m_strName = "left over";
    // Id 000000 succeeds with an emptied plan and no database call, as it does for recipes; the
    // old name must not survive.
    CMenuData* p = LoadMealPlanRecord(&db, plan, CRecordId("000000"));
    ASSERT_EQ(p, &plan);
    EXPECT_TRUE(plan.m_strName.IsEmpty());
    EXPECT_EQ(db.planCalls, 0);

    // Two loads of the same id make two calls, since meal plans, unlike the current recipe, are
    // not answered from memory.
    EXPECT_EQ(LoadMealPlanRecord(&db, plan, CRecordId("000010")), &plan);
    EXPECT_EQ(LoadMealPlanRecord(&db, plan, CRecordId("000010")), &plan);
    EXPECT_EQ(db.planCalls, 2);
    EXPECT_EQ(plan.m_strName, CString("Weekend"));
    EXPECT_STREQ(plan.m_idMenu.GetText(), "000010");

    EXPECT_EQ(LoadMealPlanRecord(&db, plan, CRecordId("000011")), nullptr);
    // The database returns 0 for this id but fills in nothing, so a return code of 0 alone must
    // not count as a loaded plan.
    EXPECT_EQ(LoadMealPlanRecord(&db, plan, CRecordId("000012")), nullptr) << "no row, yet success";
    EXPECT_TRUE(plan.m_idMenu.IsEmpty());
}

}  // namespace

namespace {

TEST(RecipePrintParts, MaskAndReloadByPrintout)
{
    // The base mask is 0x11; nutrition adds 0x04 and templates 2 and 3 add 0x02, so both together
    // give 0x17. In these rows only the bare 0x11 needs no load.
    const struct {
        bool nutrition;
        int recipeTemplate;
        BYTE parts;
        bool load;
    } rows[] = {
        {false, 0, 0x11, false}, {false, 1, 0x11, false}, {true, 0, 0x15, true},
        {false, 2, 0x13, true},  {false, 3, 0x13, true},  {true, 3, 0x17, true},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.parts, RecipePrintParts(r.nutrition, r.recipeTemplate)) << r.recipeTemplate;
        EXPECT_EQ(r.load, PrintNeedsLoad(RecipePrintParts(r.nutrition, r.recipeTemplate)));
    }
}

// Printing with the nutrition after the view loaded 0x19: one database call
// for the nutrition, and the view's next load reads again what the byte lost.
TEST_F(DocumentLoad, PrintingAfterTheViewReadsOnlyWhatItAdds)
{
    // The byte goes from 0x19 to 0x15 and back to 0x19. The first step lacks 0x04 and the second
    // lacks 0x08, which the print mask dropped, so each step reads exactly one part.
    LoadCurrentRecipe(&db, a, 0x19);
    BYTE print = RecipePrintParts(true, 0);
    ASSERT_TRUE(PrintNeedsLoad(print));
    LoadCurrentRecipe(&db, a, print);
    EXPECT_EQ(db.lastPartsRead, RECIPE_PART_NUTRITION);
    LoadCurrentRecipe(&db, a, 0x19);
    EXPECT_EQ(db.recipeCalls, 3);
    EXPECT_EQ(db.lastPartsRead, RECIPE_PART_REFERENCES);
}

}  // namespace
