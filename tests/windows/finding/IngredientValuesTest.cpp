// The ingredient dialog's arithmetic as tables of cases: values
// stored per 100 grams, loaded per gram, shown for the gram basis; the basis
// range.

#include <gtest/gtest.h>

#include "IngredientValues.h"
#include "Nutrition.h"

namespace {

TEST(IngredientValues, ShownForTheBasisAndStoredPerHundredGrams)
{
    const struct {
        float basis;
        float typed;     // the fat typed into its box
        float stored;    // per 100 grams
        float perGram;   // as the cookbook's load gives it (stored / 100)
    } cases[] = {
        {200, 50, 25, 0.25f}, {100, 7, 7, 0.07f}, {12.5f, 1, 8, 0.08f}, {999, 999, 100, 1},
        {1, 3, 300, 3},       {0.5f, 3, 300, 3},  // a basis below 1 is not divided by
    };
    for (const auto& c : cases) {
        NUTRITION shown;
        shown.m_fTotalFat = c.typed;
        shown.m_fProtein = c.typed;
        shown.m_fUnitQty = c.basis;
        ingredient::ToStored(shown);
        EXPECT_FLOAT_EQ(shown.m_fTotalFat, c.stored) << c.basis;
        EXPECT_FLOAT_EQ(shown.m_fProtein, c.stored) << c.basis;
        EXPECT_FLOAT_EQ(shown.m_fUnitQty, c.basis) << "the basis itself is kept";
        // Loaded again per gram, shown for the same basis (a basis below 1
        // is shown unscaled... and refused by its box).
        NUTRITION loaded;
        loaded.m_fTotalFat = c.perGram;
        loaded.m_fProtein = c.perGram;
        loaded.m_fUnitQty = c.basis;
        NUTRITION again = ingredient::Shown(loaded);
        if (c.basis >= 1) {
            EXPECT_NEAR(again.m_fTotalFat, c.typed, 1e-3) << c.basis;
        }
        // Calories from fat 9 and protein 4 per gram, for the basis.
        EXPECT_NEAR(again.m_fCalories, 13 * again.m_fTotalFat, 1e-2) << c.basis;
        EXPECT_FLOAT_EQ(loaded.m_fTotalFat, c.perGram) << "the record itself stays per gram";
    }
}

TEST(IngredientValues, ABasisOfZeroShowsThePerGramValues)
{
    NUTRITION perGram;
    perGram.m_fTotalFat = 0.5f;
    NUTRITION shown = ingredient::Shown(perGram);
    EXPECT_FLOAT_EQ(shown.m_fTotalFat, 0.5f);
    EXPECT_FLOAT_EQ(shown.m_fCalories, 4.5f);
}

TEST(IngredientValues, ReadOnlyCaloriesAreNotRecomputed)
{
    NUTRITION perGram;
    perGram.m_nReadOnly = 1;
    perGram.m_fCalories = 2;
    perGram.m_fTotalFat = 1;
    perGram.m_fUnitQty = 10;
    NUTRITION shown = ingredient::Shown(perGram);
    EXPECT_FLOAT_EQ(shown.m_fCalories, 20);
}

TEST(IngredientValues, TheBasisRangeIsOneTo999)
{
    const struct {
        double value;
        bool accepted;
    } cases[] = {{0, false}, {0.5, false}, {0.999, false}, {1, true}, {12.5, true},
                 {100, true}, {999, true}, {999.01, false}, {1000, false}, {-5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ingredient::BasisAccepted(c.value), c.accepted) << c.value;
}

}  // namespace
