// The edit controls' rules: character masks, spin steps, two-state pictures
// and the caret after an edit.

#include <gtest/gtest.h>

#include "EditRules.h"

namespace {

// Each row gives a mask and two strings. Every character of the first must be let through and
// every character of the second refused. Backspace, control characters and tab appear only as
// allowed, so even mask 0 passes them. Mask 7 joins the classes of 1, 2 and 4.
TEST(EditRules, MasksLetThroughTheirClasses)
{
    struct Row {
        uint16_t mask;
        const char* allowed;
        const char* refused;
    } rows[] = {
        {1, "0129\b\x01\x1f", "aZ- .+"},
        {129, "0129\b", "aZ- "},  // only bits 1, 2 and 4 are classes
        {2, "aZqz\b", "09 -"},
        {4, "- .+$\xe9", "0aZ"},
        {7, "0aZ- ", ""},
        {0, "\b\t", "0a-"},
    };
    for (const Row& r : rows) {
        // The cast keeps \xe9 at 233; where char is signed it would otherwise be negative.
        for (const char* p = r.allowed; *p; ++p)
            EXPECT_TRUE(CharacterAllowed(r.mask, static_cast<unsigned char>(*p))) << r.mask << " '" << *p << "'";
        for (const char* p = r.refused; *p; ++p)
            EXPECT_FALSE(CharacterAllowed(r.mask, static_cast<unsigned char>(*p))) << r.mask << " '" << *p << "'";
    }
}

TEST(EditRules, SpinStepsWithinTheRange)
{
    struct Row {
        unsigned code;
        bool isNumber;
        int number;
        int16_t min, max;
        SpinOutcome outcome;
        int result;
    } rows[] = {
        {0, true, 5, 0, 30, SpinOutcome::stepped, 6},
        {1, true, 5, 0, 30, SpinOutcome::stepped, 4},
        {0, true, 30, 0, 30, SpinOutcome::refused, 0},  // at the maximum
        {1, true, 0, 0, 30, SpinOutcome::refused, 0},
        {0, false, 0, 0, 30, SpinOutcome::refused, 0},  // an empty or foreign text
        {1, true, -5, -10, 10, SpinOutcome::stepped, -6},
        {0, true, 32767, 0, 32767, SpinOutcome::refused, 0},
        {5, true, 5, 0, 30, SpinOutcome::ignored, 0},   // SB_THUMBPOSITION
        {8, true, 5, 0, 30, SpinOutcome::ignored, 0},   // SB_ENDSCROLL
    };
    for (const Row& r : rows) {
        // Starting from 0 shows that a refused or ignored step leaves no new number behind.
        int result = 0;
        EXPECT_EQ(SpinStep(r.code, r.isNumber, r.number, r.min, r.max, result), r.outcome) << r.code << " " << r.number;
        EXPECT_EQ(result, r.result) << r.code << " " << r.number;
    }
}

TEST(EditRules, TwoStatePictures)
{
    // A true first argument adds 1 and a false second argument adds 2.
    EXPECT_EQ(TwoStateBitmapIndex(false, true), 0);
    EXPECT_EQ(TwoStateBitmapIndex(true, true), 1);
    EXPECT_EQ(TwoStateBitmapIndex(false, false), 2);
    EXPECT_EQ(TwoStateBitmapIndex(true, false), 3);
}

TEST(EditRules, CaretAfterAnEdit)
{
    // After a replacement or insertion the caret stands one past the first difference: "milk" to
    // "mick" differs at 2 and gives 3. After a deletion it stands at the difference itself, so
    // "mik" gives 2. An empty previous text gives one less than the new length, and equal texts
    // give the end.
    struct Row {
        const char* previous;
        const char* current;
        int caret;
    } rows[] = {
        {"", "", 0},       {"", "m", 0},        {"", "milk", 3},   {"milk", "", 0},
        {"mi", "mil", 3},  {"milk", "mick", 3}, {"milk", "mik", 2}, {"milk", "milk", 4},
        {"m", "am", 1},    {"mil", "mi", 2},    {"abc", "xbc", 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CaretAfterEdit(r.previous, r.current), r.caret) << r.previous << " -> " << r.current;
}

}  // namespace
