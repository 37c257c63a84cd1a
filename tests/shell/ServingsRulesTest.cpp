// The servings dialog's OK for each choice, with the range kept.

#include <gtest/gtest.h>

#include "ServingsRules.h"

namespace {

TEST(ServingsRulesTest, EachChoiceWithinOneTo999)
{
    // Halve, double and restore start from `stored`; `edit` matters for SetTo alone. In refused
    // rows `servings` is only a filler and is not compared.
    struct Row {
        const char* comment;
        ServingsChoice choice;
        int16_t stored;
        const char* edit;
        bool accepted;
        int16_t servings;
    };
    // The range applies to the result, not to the input: 1 / 2 gives 0 and 2 * 600 gives 1200,
    // both refused. The 14-digit text fits neither 16 nor 32 bits, so a conversion that wraps must
    // not slip into the range. Restore skips the range check and hands even a stored 0 back.
    const Row rows[] = {
        {"halve rounds down", ServingsChoice::Halve, 5, "", true, 2},
        {"halve of 2", ServingsChoice::Halve, 2, "", true, 1},
        {"halve of 1 would give 0", ServingsChoice::Halve, 1, "", false, 0},
        {"double", ServingsChoice::Double, 4, "", true, 8},
        {"double to 998", ServingsChoice::Double, 499, "", true, 998},
        {"double of 600 would pass 999", ServingsChoice::Double, 600, "", false, 0},
        {"set to 999", ServingsChoice::SetTo, 4, "999", true, 999},
        {"set to 1000", ServingsChoice::SetTo, 4, "1000", false, 0},
        {"set to a huge number", ServingsChoice::SetTo, 4, "99999999999999", false, 0},
        {"set to 0", ServingsChoice::SetTo, 4, "0", false, 0},
        {"set to 1", ServingsChoice::SetTo, 4, "1", true, 1},
        {"set to a text that is no number", ServingsChoice::SetTo, 4, "six", false, 0},
        {"set to nothing", ServingsChoice::SetTo, 4, "", false, 0},
        {"set to a negative number", ServingsChoice::SetTo, 4, "-3", false, 0},
        {"set to a number with blanks", ServingsChoice::SetTo, 4, " 12 ", true, 12},
        {"restore", ServingsChoice::Restore, 6, "", true, 6},
        {"restore gives the stored servings back as they are", ServingsChoice::Restore, 0, "", true, 0},
    };
    for (const Row& r : rows) {
        ServingsOutcome o = ChooseServings(r.choice, r.stored, r.edit);
        EXPECT_EQ(o.bAccepted, r.accepted) << r.comment;
        // The range message belongs to each refusal, also for a text that is no number, and never
        // comes with an accepted value.
        EXPECT_EQ(o.bTellRange, !r.accepted) << r.comment;
        if (r.accepted) {
            EXPECT_EQ(o.nServings, r.servings) << r.comment;
        }
    }
}

}  // namespace
