// What OK of the nutrition edit dialog does with the texts: kept when shown
// unchanged, read when typed, refused when negative, then recalculated.

#include <gtest/gtest.h>

#include <string>

#include "NutritionEdit.h"

namespace {

// Puts ApplyNutritionTexts through an OK of the dialog without a window. Two arrays of texts,
// parallel to the table of NutritionFields, stand for what was shown and what was typed. Shown
// fills both alike from a NUTRITION, a test then overwrites single typed entries at the place
// Index finds, and the call changes the values or names the refused field.
struct Texts {
    CString shown[kNutritionFieldCount];
    CString typed[kNutritionFieldCount];
};

Texts Shown(const NUTRITION& n)
{
    Texts t;
    for (int i = 0; i < kNutritionFieldCount; ++i) {
        // The table holds pointers to members, so one loop reads each listed float of n.
        t.shown[i] = NutritionText(n.*(NutritionFields()[i].value));
        t.typed[i] = t.shown[i];
    }
    return t;
}

// Finds a member's place in the table, so the tests don't depend on its order. The result is used
// directly as a subscript, so the member has to be one the table lists.
int Index(float NUTRITION::*member)
{
    for (int i = 0; i < kNutritionFieldCount; ++i)
        if (NutritionFields()[i].value == member)
            return i;
    return -1;
}

TEST(NutritionEdit, ShownAsWholeNumbers)
{
    EXPECT_EQ(std::string("13"), std::string(NutritionText(12.6f)));
    EXPECT_EQ(std::string("12"), std::string(NutritionText(12.4f)));
    EXPECT_EQ(std::string("0"), std::string(NutritionText(0)));
}

TEST(NutritionEdit, OkWithoutEditsKeepsEveryValue)
{
    NUTRITION n;
    n.m_fSodium = 12.6f;
    n.m_fProtein = 3.3f;
    // At 4 calories a gram the values already agree, so recalculating leaves them alone. Reading
    // the shown "3" back instead would give 12.
    n.m_fCalories = 13.2f;  // 3.3 g protein makes 13.2
    n.Recalculate();
    const NUTRITION before = n;
    Texts t = Shown(n);
    int refused = -1;
    ASSERT_TRUE(ApplyNutritionTexts(n, t.shown, t.typed, false, refused));
    EXPECT_FLOAT_EQ(12.6f, n.m_fSodium) << "not rounded to 13";
    EXPECT_TRUE(n == before);
}

TEST(NutritionEdit, TypedValuesAndTheRecalculation)
{
    const struct {
        const char* comment;
        const char* calories;
        const char* protein;
        // Without keep the typed calories give way to 10 g of protein times 4, which is 40. With
        // it they stay, even where "5g" would make 20, and m_nReadOnly becomes 1.
        bool keep;
        float expected;
    } rows[] = {
        {"recalculated from the protein", "100", "10", false, 40},
        {"kept as typed", "100", "10", true, 100},
        {"the leading number of a text", "250 kcal", "5g", true, 250},
        {"no number reads as 0", "lots", "10", false, 40},
    };
    for (const auto& row : rows) {
        NUTRITION n;
        Texts t = Shown(n);
        t.typed[Index(&NUTRITION::m_fCalories)] = row.calories;
        t.typed[Index(&NUTRITION::m_fProtein)] = row.protein;
        int refused = -1;
        ASSERT_TRUE(ApplyNutritionTexts(n, t.shown, t.typed, row.keep, refused)) << row.comment;
        EXPECT_FLOAT_EQ(row.expected, n.m_fCalories) << row.comment;
        EXPECT_EQ(row.keep ? 1 : 0, n.m_nReadOnly) << row.comment;
    }
}

TEST(NutritionEdit, NegativeValuesAreRefused)
{
    NUTRITION n;
    n.m_fFiber = 4;
    const NUTRITION before = n;
    Texts t = Shown(n);
    // A valid change goes along with the negative one, so the comparison at the end also catches
    // values stored before the refusal.
    t.typed[Index(&NUTRITION::m_fCalories)] = "120";
    t.typed[Index(&NUTRITION::m_fIron)] = "-1";
    int refused = -1;
    EXPECT_FALSE(ApplyNutritionTexts(n, t.shown, t.typed, true, refused));
    EXPECT_EQ(Index(&NUTRITION::m_fIron), refused);
    EXPECT_STREQ("Iron", NutritionFields()[refused].name);
    EXPECT_TRUE(n == before) << "nothing is taken from a refused OK";
}

}  // namespace
