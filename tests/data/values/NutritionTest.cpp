/*
 * Checks the NUTRITION record: calories and percentage shares derived from the nutrients, adding
 * and scaling, the valid range, comparison, and the fixed byte image. Setting a nutrient changes
 * nothing else, so the tests call Recalculate, or an operation that recalculates, before they read
 * a derived value. A nonzero m_nReadOnly makes the calories a given figure that Recalculate leaves
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "Nutrition.h"

TEST(Nutrition, NewRecordIsZero)
{
    NUTRITION n;
    EXPECT_EQ(0.0f, n.m_fCalories);
    EXPECT_EQ(0.0f, n.m_fProteinPct + n.m_fCarboPct + n.m_fAlcoholPct + n.m_fFatPct);
    EXPECT_EQ(0, n.m_nReadOnly);
    for (int i = 0; i < NUTRITION::kNutrients; ++i)
        EXPECT_EQ(0.0f, *n.Nutrient(i));
}

TEST(Nutrition, CaloriesAndSharesFollowTheNutrients)
{
    NUTRITION n;
    n.m_fProtein = 10;
    n.m_fCarbo = 20;
    n.m_fTotalFat = 5;
    n.Recalculate();
    // Protein and carbohydrate count 4 calories each and fat 9: 40 + 80 + 45 = 165. The shares are
    // parts of that sum, such as 40 / 165 = 24.24 percent.
    EXPECT_FLOAT_EQ(165.0f, n.m_fCalories);
    EXPECT_NEAR(24.24, n.m_fProteinPct, 0.005);
    EXPECT_NEAR(48.48, n.m_fCarboPct, 0.005);
    EXPECT_NEAR(0.0, n.m_fAlcoholPct, 0.005);
    EXPECT_NEAR(27.27, n.m_fFatPct, 0.005);
}

TEST(Nutrition, ReadOnlyCaloriesStayFixed)
{
    NUTRITION n;
    n.m_nReadOnly = 1;
    n.m_fCalories = 100;
    n.m_fProtein = 10;
    n.Recalculate();
    EXPECT_FLOAT_EQ(100.0f, n.m_fCalories);
    // The share is taken from the fixed figure: 10 of protein is 40 calories, and 40 of 100 is 40
    // percent.
    EXPECT_FLOAT_EQ(40.0f, n.m_fProteinPct);
    // Adding keeps them; scaling scales them with the amounts.
    NUTRITION more;
    more.m_fProtein = 5;
    n.Add(more);
    EXPECT_FLOAT_EQ(100.0f, n.m_fCalories);
    EXPECT_FLOAT_EQ(15.0f, n.m_fProtein);
    n.Multiply(2.0);
    EXPECT_FLOAT_EQ(200.0f, n.m_fCalories);
    EXPECT_FLOAT_EQ(30.0f, n.m_fProtein);
}

TEST(Nutrition, DivideAndMultiplyOnlyForSensibleFactors)
{
    // Protein is the only source of calories, so the sample has 40 calories and a protein share of
    // 100 percent.
    auto sample = [] {
        NUTRITION n;
        n.m_fProtein = 10;
        n.m_fSodium = 400;
        n.Recalculate();
        return n;
    };
    struct Row {
        const char* what;
        void (*op)(NUTRITION&);
        float protein;
        float sodium;
    } rows[] = {
        {"divide by 2 halves", [](NUTRITION& n) { n.Divide(2.0); }, 5, 200},
        {"divide by 0.5 does nothing", [](NUTRITION& n) { n.Divide(0.5); }, 10, 400},
        {"divide by 0 does nothing", [](NUTRITION& n) { n.Divide(0); }, 10, 400},
        {"divide by whole 4", [](NUTRITION& n) { n.Divide(4); }, 2.5f, 100},
        {"multiply by 3", [](NUTRITION& n) { n.Multiply(3.0); }, 30, 1200},
        {"multiply by -2.0 does nothing", [](NUTRITION& n) { n.Multiply(-2.0); }, 10, 400},
        {"multiply by whole -2 does nothing", [](NUTRITION& n) { n.Multiply(-2); }, 10, 400},
        {"multiply by 2e12 is out of range", [](NUTRITION& n) { n.Multiply(2e12); }, 10, 400},
    };
    for (const Row& r : rows) {
        NUTRITION n = sample();
        r.op(n);
        EXPECT_FLOAT_EQ(r.protein, n.m_fProtein) << r.what;
        EXPECT_FLOAT_EQ(r.sodium, n.m_fSodium) << r.what;
        // Holds for the refused factors too: the calories must match the protein whether or not
        // anything was scaled.
        EXPECT_FLOAT_EQ(r.protein * 4, n.m_fCalories) << r.what;
    }
    // The whole-number multiply recalculates the shares even when it scales nothing.
    NUTRITION stale = sample();
    // A wrong share is planted; the refused factor leaves the amounts alone, but the share must
    // return to 100.
    stale.m_fProteinPct = 12;
    stale.Multiply(-2);
    EXPECT_FLOAT_EQ(100.0f, stale.m_fProteinPct);
}

TEST(Nutrition, SetAllAndClampKeepTheValidRange)
{
    NUTRITION n;
    n.SetAll(-5);
    EXPECT_EQ(0.0f, n.m_fSugars);
    n.SetAll(2e12);
    EXPECT_EQ(0.0f, n.m_fUnitQty);
    n.SetAll(3);
    EXPECT_EQ(3.0f, n.m_fCalories);
    EXPECT_EQ(3.0f, n.m_fUnitType);

    NUTRITION c;
    c.m_fSodium = -1;
    // 1e12 is still valid and is kept. Anything above it becomes 0, not the limit, and so does
    // NaN, which fails every ordinary range comparison.
    c.m_fIron = 1e12f;
    c.m_fFiber = std::numeric_limits<float>::quiet_NaN();
    c.m_fUnitQty = 1e13f;
    c.ClampValues();
    EXPECT_EQ(0.0f, c.m_fSodium);
    EXPECT_EQ(1e12f, c.m_fIron);
    EXPECT_EQ(0.0f, c.m_fFiber);
    EXPECT_EQ(0.0f, c.m_fUnitQty);
}

TEST(Nutrition, ComparisonCoversUnitFields)
{
    NUTRITION a, b;
    a.m_fUnitQty = 1;
    EXPECT_TRUE(a != b);
    b.m_fUnitQty = 1;
    EXPECT_TRUE(a == b);
    b.m_nReadOnly = 1;
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(Nutrition, ImageIsEightySixBytesLittleEndian)
{
    NUTRITION n;
    n.m_fProtein = 1.0f;  // 0x3F800000
    // Two different bytes, so a swapped order would show at 76 and 77.
    n.m_nReadOnly = 0x0102;
    n.m_fUnitQty = 2.0f;  // 0x40000000
    n.Recalculate();
    uint8_t image[NUTRITION::kImageSize];
    n.WriteImage(image);
    // Protein is value 7: bytes 4 + 6 * 4.
    const uint8_t protein[] = {0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(0, std::memcmp(image + 28, protein, 4));
    EXPECT_EQ(0x02, image[76]);
    EXPECT_EQ(0x01, image[77]);
    const uint8_t qty[] = {0x00, 0x00, 0x00, 0x40};
    // These four bytes end at 86, the size of the whole image.
    EXPECT_EQ(0, std::memcmp(image + 82, qty, 4));
    // The header bytes carry nothing: a reader ignores them.
    image[0] = 0xEE;
    NUTRITION back;
    back.ReadImage(image);
    EXPECT_TRUE(back == n);
}
