// The editing pane's field table, limits and the rules of the typed texts.

#include <gtest/gtest.h>

#include <string>

#include "RecipeFields.h"
#include "resource.h"

namespace {

// Checks the field table and the text rules with plain values, without opening a window. A control
// id leads to its entry in the table, a servings text to a verdict and a number, a time or a
// broken line to the text shown, and a line count to the height a field gets. The tests share no
// state, so they can run in any order.
TEST(RecipeFields, LimitsAndStyles)
{
    const struct {
        unsigned id;
        const char* label;
        int limit;
        uint32_t style;
        bool strips;
    } rows[] = {
        {IDC_PANE_TITLE, "Title", 70, 0x1045, true},
        {IDC_PANE_SUBTITLE, "Subtitle", 70, 0x1045, true},
        {IDC_PANE_INTRO, "Introduction", 4095, 0x1044, false},
        {IDC_PANE_DIRECTIONS, "Directions", 4095, 0x1044, false},
        {IDC_PANE_SOURCE, "Source", 70, 0x1044, true},
        {IDC_PANE_YIELD, "Yield", 20, 0x45, true},
        {IDC_PANE_PREP_TIME, "Prep Time", 5, 0x45, false},
        {IDC_PANE_COOK_TIME, "Cook Time", 5, 0x45, false},
        {IDC_PANE_STAND_TIME, "Stand Time", 5, 0x45, false},
        {IDC_PANE_COST_UNIT, "Cost Unit", 20, 0x45, true},
        {IDC_PANE_DATE, "Date", 8, 0x45, true},
        {IDC_PANE_PAGE, "Page", 8, 0x45, true},
        {IDC_PANE_COST, "Cost", 0, 0x45, true},
        {IDC_PANE_LINES, "", 0, 0x9E1, false},
    };
    for (const auto& row : rows) {
        const RecipeFieldSpec* f = FindRecipeField(row.id);
        // Ends the test when an entry is missing, because the lines below dereference f.
        ASSERT_NE(nullptr, f) << row.label;
        EXPECT_STREQ(row.label, f->label);
        EXPECT_EQ(row.limit, f->limit) << row.label;
        EXPECT_EQ(row.style, f->style) << row.label;
        EXPECT_EQ(row.strips, f->stripsBreaks) << row.label;
    }
    // An id without an entry gives null rather than some default entry.
    EXPECT_EQ(nullptr, FindRecipeField(10015));
    // The list is the sixth field, between Servings | Yield and Directions.
    EXPECT_EQ(static_cast<unsigned>(IDC_PANE_LINES), RecipeFieldTable()[kIngredientListField].id);
}

TEST(RecipeFields, ServingsAsTyped)
{
    const struct {
        const char* text;
        ServingsVerdict verdict;
        int16_t servings;
    } rows[] = {
        {"", ServingsVerdict::nothing, 0},
        {"4", ServingsVerdict::accepted, 4},
        {"999", ServingsVerdict::accepted, 999},
        {"0", ServingsVerdict::outOfRange, 0},
        {"1000", ServingsVerdict::outOfRange, 0},
        {"12a", ServingsVerdict::notDigits, 0},
        {"-3", ServingsVerdict::notDigits, 0},
        {" 4", ServingsVerdict::notDigits, 0},
        // Only 15 characters are read: sixteen nines are still too many.
        {"9999999999999999", ServingsVerdict::outOfRange, 0},
        {"000000000000004x", ServingsVerdict::accepted, 4},  // the x is the 16th
    };
    for (const auto& row : rows) {
        // Starts at 0 for each row, so the servings column shows that a refused text leaves no
        // number behind: "1000" must not hand back 1000.
        int16_t servings = 0;
        EXPECT_EQ(row.verdict, JudgeServings(row.text, servings)) << row.text;
        EXPECT_EQ(row.servings, servings) << row.text;
    }
}

TEST(RecipeFields, TimesAndLineBreaksWhenLeft)
{
    // Minutes from 60 up carry into hours: 1:75 is one hour and 60 + 15 minutes, so 2:15. A number
    // without a colon counts as minutes, so 90 becomes 1:30. Negative hours count as none, and 200
    // hours are cut to 99.
    const struct {
        const char* typed;
        const char* shown;
    } times[] = {
        {"1:75", "2:15"}, {"90", "1:30"}, {"0:05", "0:05"}, {"", "0:00"}, {"-1:30", "0:30"}, {"200:00", "99:00"},
    };
    for (const auto& row : times)
        EXPECT_EQ(std::string(row.shown), std::string(NormalizedTime(row.typed))) << row.typed;
    // The break and the tab vanish without a space in their place; the spaces already typed keep
    // the words apart.
    EXPECT_EQ(std::string("Soup of the day"), std::string(WithoutLineBreaks("Soup of\r\n the \tday")));
    EXPECT_EQ(std::string(""), std::string(WithoutLineBreaks("\r\n")));
}

TEST(RecipeFields, FieldsGrowNeverShrink)
{
    // Typing: the caret on the last line adds one.
    EXPECT_EQ(5, LinesAfterTyping(4, 3));
    EXPECT_EQ(4, LinesAfterTyping(4, 2));
    EXPECT_EQ(4, LinesAfterTyping(4, 0));
    // Loading: directions of 12 lines make 13; a short text keeps the height.
    EXPECT_EQ(13, LinesAfterLoading(7, 12));
    EXPECT_EQ(7, LinesAfterLoading(7, 3));
    // The boundary: 6 lines and the spare one make exactly the 7 already there.
    EXPECT_EQ(7, LinesAfterLoading(7, 6));
}

}  // namespace
