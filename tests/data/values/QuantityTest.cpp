/*
 * Checks amounts on their way to and from text: fractions and ranges are formatted, ingredient
 * lines are scaled to a fitting unit with its plural, typed amounts are parsed, and amounts are
 * converted to weights and volumes for nutrition. Most tests walk a table of rows and name the
 * failing row in the message. A CQuantityScaler gets its settings through Init before it scales;
 * Scale takes a ScaleLine and ScaleIngredient a CIngData, and both return the same Result.
 */
#include <gtest/gtest.h>

#include <string>

#include "AmountText.h"
#include "IngData.h"
#include "Quantity.h"

TEST(Quantity, FormatFractionPicksTheKitchenFraction)
{
    // The fraction is not simply the nearest: 25.3 gives 1/4 although 1/3 is closer. With drop
    // set, the fraction goes once the whole part is more than 20 times as large: 10 / 0.5 is 20
    // and keeps it, 11 / 0.5 is 22 and loses it.
    struct Row {
        double value;
        bool drop;
        const char* text;
    } rows[] = {
        {1.5, false, "1 1/2"},
        {0.33, false, "1/3"},
        {2.97, false, "3"},       // close to the next whole number
        {0.02, false, "0"},
        {25.3, true, "25"},       // a small fraction of a large amount dropped
        {25.3, false, "25 1/4"},
        {0.95, false, "1"},
        {0.125, false, "1/8"},
        {0.07, false, "1/16"},
        {2.66, false, "2 2/3"},
        {40.9, true, "41"},       // dropped upwards past 0.5833
        {21.5, true, "21"},       // a half is below the cut-off: dropped downwards
        {21.58, true, "21"},      // just below the cut-off
        {21.59, true, "22"},      // just past it
        {10.5, true, "10 1/2"},   // whole part 20 times the fraction: kept
        {11.5, true, "11"},       // over 20 times: dropped
        {3e9, false, "0"},        // beyond 32 bits the whole part is lost
    };
    for (const Row& r : rows)
        EXPECT_EQ(std::string(r.text), FormatFraction(r.value, r.drop)) << r.value;
}

TEST(Quantity, FormatAmountRangeSnapsAndJoins)
{
    // A maximum of 0, or one equal to the minimum, means a single amount. The decimal form keeps
    // three significant digits, so 126.2 becomes 126.
    struct Row {
        bool decimal;
        double minimum;
        double maximum;
        const char* text;
    } rows[] = {
        {false, 0.999, 0, "1"},          // snapped to the whole number
        {false, 1, 2, "1 to 2"},
        {false, 1, 1.0005, "1"},         // no range for a tiny difference
        {false, 0, 0, ""},
        {true, 1.5, 1.5, "1.5"},
        {true, 0.33333, 0, "0.333"},
        {true, 126.2, 0, "126"},
        {true, 1234, 0, "1.23e+03"},     // exponent form from 1000 on
        {true, 0.5, 2.25, "0.5 to 2.25"},
    };
    for (const Row& r : rows) {
        char buf[41];
        // The result is 1 even for the row whose text is empty.
        EXPECT_EQ(1, FormatAmountRange(buf, sizeof buf, r.decimal, r.minimum, r.maximum, true));
        EXPECT_STREQ(r.text, buf) << r.minimum << " " << r.maximum;
    }
    // Room for four characters and the terminator, so "1 to 2" loses its end.
    char small[5];
    FormatAmountRange(small, sizeof small, false, 1, 2, false);
    EXPECT_STREQ("1 to", small);  // cut to the buffer, terminator kept
}

TEST(Quantity, ScalingChoosesTheBestUnit)
{
    // For types 1 and 2 the factor is the unit's size in fluid ounces: a cup is 8, so 1 cup
    // doubled is 16 ounces, or 2 cups. Seasoning grows more slowly: 3 teaspoons doubled are taken
    // 1.5 times, and 4.5 teaspoons are 1 1/2 tablespoons. For the counted range 1 to 3 the middle,
    // 2, doubles to 4 and the width stays, which gives 3 to 5. An unknown type or a zero scale
    // leaves the amount empty and the unit as it was.
    struct Row {
        const char* what;
        double min, max;
        int16_t system, type;
        double factor;
        int16_t seasoning;
        double scale;
        const char* amount;
        const char* unit;
    } rows[] = {
        {"1 cup doubled", 1, 1, 0, 1, 8, 0, 2, "2", "cups"},
        {"3 tsp seasoning doubled uses 1.5", 3, 3, 0, 2, 1.0 / 6, 1, 2, "1 1/2", "tablespoons"},
        {"1500 ml", 1500, 1500, 1, 1, 1 / 29.57353, 0, 1, "1 1/2", "liters"},
        {"900 ml stays in milliliters", 900, 900, 1, 1, 1 / 29.57353, 0, 1, "900", "milliliters"},
        {"counted range keeps its width", 1, 3, 0, 0, 1, 0, 2, "3 to 5", "each"},
        {"counted line is not converted", 2, 2, 0, 5, 1, 0, 1.5, "3", "each"},
        {"unknown unit type", 1, 1, 0, 7, 1, 0, 2, "", "each"},
        {"zero scale", 1, 1, 0, 1, 8, 0, 0, "", "each"},
        {"16 oz weight is a pound", 16, 16, 0, 4, 1, 0, 1, "1", "pound"},
        {"odd system counts as US", 2, 2, 9, 4, 1, 0, 1, "2", "ounces"},
    };
    for (const Row& r : rows) {
        ScaleLine line;
        line.dMin = r.min;
        line.dMax = r.max;
        line.nSystem = r.system;
        line.nUnitType = r.type;
        line.dUnitFactor1 = r.factor;
        line.nSeasoning = r.seasoning;
        line.strUnit = "each";
        line.strName = "carrot";
        // A new scaler for each row, so no row depends on the one before.
        CQuantityScaler scaler;
        scaler.Init(3, 0, 1, 150);
        CQuantityScaler::Result res = scaler.Scale(line, r.scale);
        EXPECT_STREQ(r.amount, res.amount) << r.what;
        EXPECT_STREQ(r.unit, res.unit) << r.what;
    }
}

TEST(Quantity, NameTakesThePluralOfTheIngredient)
{
    ScaleLine line;
    line.dMin = line.dMax = 2;
    line.nUnitType = 0;
    line.strUnit = "";
    line.strName = "berry";
    // The leading minus takes off the last letter before the rest is added: "berry" becomes "berr"
    // and then "berries".
    line.strPlural = "-ies";
    CQuantityScaler scaler;
    scaler.Init(3, 0, 1, 150);
    EXPECT_STREQ("berries", scaler.Scale(line, 1).name);
    line.dMin = line.dMax = 1;
    EXPECT_STREQ("berry", scaler.Scale(line, 1).name);
}

TEST(Quantity, ScaleIngredientReadsTheLine)
{
    CIngData line;
    line.m_dMinQty = line.m_dMaxQty = 1;
    line.m_nSystem = 0;
    line.m_nUnitType = 1;
    line.m_dUnitFactor1 = 8;
    line.m_strUnit = "cup";
    line.m_strName = "milk";
    CQuantityScaler scaler;
    scaler.Init(3, 0, 1, 150);
    // One cup of 8 fluid ounces scaled by 2 must give the same amount and unit as the first row of
    // the table above, here read from a CIngData. The name has no plural set and stays "milk".
    CQuantityScaler::Result res = scaler.ScaleIngredient(line, 2);
    EXPECT_STREQ("2", res.amount);
    EXPECT_STREQ("cups", res.unit);
    EXPECT_STREQ("milk", res.name);
}

TEST(AmountText, ParsesAmountsAndRanges)
{
    struct Row {
        const char* text;
        double low, high;
    } rows[] = {
        {"2 to 3", 2, 3},
        {"1 1/2-2", 1.5, 2},
        {"3", 3, 3},
        {"4 to 2", 4, 4},     // the high end is never below the low
        {"1/0", 0, 0},        // a zero denominator adds nothing
        {"1/2 cup", 0.5, 0.5},
        {".5", 0.5, 0.5},
        {"cup", 0, 0},
        {"2 TO 4", 2, 4},
    };
    for (const Row& r : rows) {
        // Starting at -1 shows that the function really writes both ends, even when the answer is
        // 0. A single amount fills both.
        double low = -1, high = -1;
        ParseAmountRange(r.text, &low, &high);
        EXPECT_DOUBLE_EQ(r.low, low) << r.text;
        EXPECT_DOUBLE_EQ(r.high, high) << r.text;
    }
    double a = -1;
    ParseAmount("1/2 cup", &a);
    EXPECT_DOUBLE_EQ(0.5, a);
}

TEST(AmountText, PluralRules)
{
    struct Row {
        const char* text;
        double amount;
        const char* suffix;
        bool always;
        const char* result;
    } rows[] = {
        {"cup", 1.03, "s", false, "cup"},     // a little above one reads as one
        {"cup", 1.5, "s", false, "cups"},
        {"berry", 2, "-ies", false, "berries"},
        {"cup ", 2, "s ", false, "cups"},     // trailing blanks removed
        {"cup", 1, "s", true, "cups"},        // always
        {"cup", 5, " ", false, "cup"},        // a blank suffix changes nothing
    };
    for (const Row& r : rows) {
        CString t = r.text;
        AppendPluralSuffix(t, r.amount, r.suffix, r.always);
        EXPECT_STREQ(r.result, t) << r.text << " " << r.amount;
    }
    // At 1 the bracket is removed. Above it, "(es)" is added to the name while "(leaves)" replaces
    // it, and a bracket that is never closed leaves the name untouched.
    struct Form {
        const char* name;
        double amount;
        const char* result;
    } forms[] = {
        {"tomato(es)", 1, "tomato"},
        {"tomato(es)", 2, "tomatoes"},
        {"leaf(leaves)", 3, "leaves"},
        {"egg", 3, "egg"},
        {"onion(s", 2, "onion(s"},
    };
    for (const Form& f : forms) {
        CString n = f.name;
        ApplyPluralForm(n, f.amount);
        EXPECT_STREQ(f.result, n) << f.name;
    }
}

TEST(AmountText, UnitFactors)
{
    double low = 1, high = 2;
    // Type 1 converts fluid ounces to milliliters: 1 * 8 * 29.57353 = 236.58824. Type 4 below
    // turns ounces into grams at 28.3495 each. Both ends are changed in place.
    ScaleAmountRange(&low, &high, 1, 8);
    EXPECT_NEAR(236.58824, low, 1e-4);
    EXPECT_NEAR(473.17648, high, 1e-4);
    low = high = 1;
    ScaleAmountRange(&low, &high, 4, 1);
    EXPECT_DOUBLE_EQ(28.3495, low);
    // The arguments 2 and 3 are the two unit factors, and 50, 30 and 10 the weights. Types 0 and 5
    // use 50, types 1 and 3 use 30, type 2 uses 10, and an unknown type gives 1. In the last check
    // the liquid weight is 0, so type 3 turns to 3 * 10 = 30.
    struct Row {
        int type;
        double expected;
    } rows[] = {{0, 2 * 50}, {5, 2 * 50}, {1, 2 * 30}, {2, 2 * 10}, {3, 2 * 30}, {4, 2 * 28.3495}, {9, 1}};
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(r.expected, IngredientNutritionFactor(r.type, 2, 3, 50, 30, 10)) << r.type;
    // Liquid-or-dry without a liquid weight uses the dry weight with the second factor.
    EXPECT_DOUBLE_EQ(30, IngredientNutritionFactor(3, 2, 3, 50, 0, 10));
}
