// Nutrition reads and the recipe nutrition computation on the small fixture.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CookbookPaths.h"
#include "IngData.h"
#include "MenuData.h"
#include "Nutrition.h"
#include "ReadCookbook.h"
#include "RecipeData.h"

namespace {

class NutritionReadTest : public ReadCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    double Stored(const char* column, const char* id)
    {
        std::string sql = std::string("SELECT ") + column + " FROM RCP_NUTRITION WHERE ITEM_ID='" + id + "'";
        return std::atof(QueryText(m_path, sql.c_str()).c_str());
    }
    int StoredRows(const char* table)
    {
        return std::atoi(QueryText(m_path, (std::string("SELECT COUNT(*) FROM ") + table).c_str()).c_str());
    }

    const CIngData* Line(CRecipeData& recipe, int key)
    {
        for (POSITION pos = recipe.GetIngredients().GetHeadPosition(); pos;) {
            auto* line = dynamic_cast<CIngData*>(recipe.GetIngredients().GetNext(pos));
            if (line->m_lLineKey == key)
                return line;
        }
        return nullptr;
    }
};

struct ComputedRow {
    const char* comment;
    const char* id;
    float protein, carbo, fat, sodium, calories;
};

// A recipe without a stored row: loading its nutrition computes it from its
// lines and the recipes they use, per serving, and stores it.
TEST_F(NutritionReadTest, LoadingComputesAndStoresMissingNutrition)
{
    const ComputedRow rows[] = {
        // Pie Crust's stored serving x its 8 servings x 1 (line 3), divided by
        // Apple Pie's 8 servings; the optional line 7, the optional chocolate,
        // flour without a row and water with unit quantity 0 add nothing.
        {"Apple Pie", "000001", 2, 15, 9, 80, 149},
        // Onion per 100 g x 110 g (one piece) / 4 servings; sea salt has no row.
        {"O'Brien Potatoes", "000002", 0.3025f, 2.5575f, 0.0275f, 1.1f, 11.6875f},
        // Servings 0: not divided; its one line's unit is not in the unit
        // table, so its two onions count as pieces.
        {"Onion Bread", "000004", 2.42f, 20.46f, 0.22f, 8.8f, 93.5f},
    };
    for (const ComputedRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CRecipeData recipe;
        recipe.m_idRecipe = CRecordId(row.id);
        ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_NUTRITION));
        EXPECT_EQ(RECIPE_PART_NUTRITION, recipe.m_byLoadedParts);
        // The computation needed the recipe row and the lines: both were read.
        EXPECT_FALSE(recipe.m_strTitle.IsEmpty());
        const NUTRITION* n = recipe.PeekNutrition();
        ASSERT_NE(nullptr, n);
        EXPECT_NEAR(row.protein, n->m_fProtein, 1e-4);
        EXPECT_NEAR(row.carbo, n->m_fCarbo, 1e-4);
        EXPECT_NEAR(row.fat, n->m_fTotalFat, 1e-4);
        EXPECT_NEAR(row.sodium, n->m_fSodium, 1e-4);
        EXPECT_NEAR(row.calories, n->m_fCalories, 1e-3);
        // Stored for the next load.
        EXPECT_NEAR(row.protein, Stored("PROTEIN", row.id), 1e-4);
        EXPECT_NEAR(row.sodium, Stored("SODIUM", row.id), 1e-4);
        EXPECT_NEAR(row.calories, Stored("CALORIES", row.id), 1e-3);

        // The next load reads the stored row alone.
        CRecipeData again;
        again.m_idRecipe = CRecordId(row.id);
        ASSERT_EQ(0, m_db.LoadRecipe(again, RECIPE_PART_NUTRITION));
        EXPECT_TRUE(again.m_strTitle.IsEmpty());
        ASSERT_NE(nullptr, again.PeekNutrition());
        EXPECT_NEAR(row.protein, again.PeekNutrition()->m_fProtein, 1e-4);
    }
}

// The lines' own nutrition records after a computation.
TEST_F(NutritionReadTest, LinesKeepTheirRowsValues)
{
    CRecipeData recipe;
    recipe.m_idRecipe = CRecordId("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_NUTRITION | RECIPE_PART_INGREDIENTS));
    // Water's row has unit quantity 0: it adds nothing, but the line got the row.
    const CIngData* water = Line(recipe, 5);
    ASSERT_NE(nullptr, water);
    ASSERT_NE(nullptr, water->PeekNutrition());
    EXPECT_FLOAT_EQ(4, water->PeekNutrition()->m_fUnitType);
    EXPECT_FLOAT_EQ(0, water->PeekNutrition()->m_fUnitQty);
    // Flour has no ingredient row, the chocolate is optional: neither was touched.
    EXPECT_EQ(nullptr, Line(recipe, 1)->PeekNutrition());
    EXPECT_EQ(nullptr, Line(recipe, 2)->PeekNutrition());
}

// One ingredient on two lines: each row counts for its own line.
TEST_F(NutritionReadTest, SameIngredientOnTwoLines)
{
    ExecuteOn(m_path, {"INSERT INTO QUANTITY (QUANTITY, RECIPE, TYPE, ITEM, MAX_QTY, MIN_QTY, UNIT) "
                       "VALUES (11, '000002', 'I', '000012', 3, 3, '000001')"});
    CRecipeData recipe;
    recipe.m_idRecipe = CRecordId("000002");
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_NUTRITION));
    // One onion and three onions: 4 x 1.21 protein over 4 servings.
    EXPECT_NEAR(1.21, recipe.PeekNutrition()->m_fProtein, 1e-4);
}

struct EmbeddedRow {
    const char* comment;
    const char* id;
    bool found;
    float protein;
};

TEST_F(NutritionReadTest, UsedRecipeNutritionIsTheWholeRecipe)
{
    const EmbeddedRow rows[] = {
        {"Pie Crust: one serving stored, 8 servings", "000003", true, 16},
        {"no stored row", "000002", false, 0},
        {"no recipe", "000050", false, 0},
    };
    for (const EmbeddedRow& row : rows) {
        SCOPED_TRACE(row.comment);
        NUTRITION n;
        EXPECT_EQ(row.found, m_db.GetEmbeddedRecipeNutrition(CRecordId(row.id), n) != FALSE);
        EXPECT_FLOAT_EQ(row.protein, n.m_fProtein);
    }
}

struct IngredientRow {
    const char* comment;
    const char* item;
    double minQty;
    int16_t unitType;
    double pieceWeight, liquidWeight, factor1;
    BOOL result;
    float protein;
};

TEST_F(NutritionReadTest, IngredientNutritionOfALine)
{
    const IngredientRow rows[] = {
        {"one onion of 110 g: 1.1 g protein per 100 g", "000012", 1, 0, 110, 0, 1, TRUE, 1.21f},
        {"two onions", "000012", 2, 0, 110, 0, 1, TRUE, 2.42f},
        {"no amount counts as one", "000012", 0, 0, 110, 0, 1, TRUE, 1.21f},
        {"1 fl oz of 30 g", "000012", 1, 1, 0, 30, 1, TRUE, 0.33f},
        {"no item: zeros", "000000", 1, 0, 110, 0, 1, TRUE, 0},
        {"no ingredient row: zeros", "000016", 1, 0, 110, 0, 1, TRUE, 0},
    };
    for (const IngredientRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CIngData line;
        line.m_idItem = CRecordId(row.item);
        line.m_dMinQty = row.minQty;
        line.m_nUnitType = row.unitType;
        line.m_dPieceWeight = row.pieceWeight;
        line.m_dLiquidWeight = row.liquidWeight;
        line.m_dUnitFactor1 = row.factor1;
        line.GetNutrition()->m_fProtein = 99;  // replaced, never added to
        EXPECT_EQ(row.result, m_db.GetIngredientNutrition(line));
        EXPECT_NEAR(row.protein, line.GetNutrition()->m_fProtein, 1e-4);
    }
}

// A meal plan's nutrition is the average of its planned days: items on days 2
// and 1 give two days.
TEST_F(NutritionReadTest, MealPlanAveragesItsDays)
{
    ExecuteOn(m_path, {"INSERT INTO RCP_NUTRITION (ITEM_ID, PROTEIN, UNIT_QTY) VALUES ('000001', 4, 1)",
                       "INSERT INTO RCP_NUTRITION (ITEM_ID, PROTEIN, UNIT_QTY) VALUES ('000002', 2, 1)"});
    CMenuData plan;
    plan.m_idMenu = CRecordId("000001");
    ASSERT_TRUE(m_db.GetMealPlanNutrition(plan));
    EXPECT_FLOAT_EQ(3, plan.GetNutrition()->m_fProtein);
    EXPECT_FLOAT_EQ(12, plan.GetNutrition()->m_fCalories);

    CMenuData none;
    none.m_idMenu = CRecordId("000040");
    none.GetNutrition()->m_fProtein = 5;
    ASSERT_TRUE(m_db.GetMealPlanNutrition(none));
    EXPECT_FLOAT_EQ(5, none.GetNutrition()->m_fProtein);
}

TEST_F(NutritionReadTest, ExchangeNutritionRowWritesByKind)
{
    NUTRITION n;
    n.m_fProtein = 7.5f;
    n.m_fSodium = 12;
    n.m_nReadOnly = 1;
    int ingredients = StoredRows("ING_NUTRITION"), recipes = StoredRows("RCP_NUTRITION");

    m_db.ExchangeNutritionRow(n, 'X', CRecordId("000016"), FALSE);
    EXPECT_EQ(ingredients, StoredRows("ING_NUTRITION"));
    EXPECT_EQ(recipes, StoredRows("RCP_NUTRITION"));

    m_db.ExchangeNutritionRow(n, 'I', CRecordId("000016"), FALSE);
    EXPECT_EQ(ingredients + 1, StoredRows("ING_NUTRITION"));
    EXPECT_EQ("7.5", QueryText(m_path, "SELECT PROTEIN FROM ING_NUTRITION WHERE ITEM_ID='000016'"));
    EXPECT_EQ("1", QueryText(m_path, "SELECT READ_ONLY FROM ING_NUTRITION WHERE ITEM_ID='000016'"));

    n.m_fProtein = 8;
    m_db.ExchangeNutritionRow(n, 'I', CRecordId("000016"), TRUE);
    EXPECT_EQ(ingredients + 1, StoredRows("ING_NUTRITION"));
    EXPECT_EQ("8.0", QueryText(m_path, "SELECT PROTEIN FROM ING_NUTRITION WHERE ITEM_ID='000016'"));
}

}  // namespace
