// The formula evaluator: one table of formulas with their status and value,
// the text given back upper-cased, and the refusals.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "FormulaEvaluator.h"

namespace {

// One formula with the values of X and Y. Status is 1 when the formula is accepted and 0 when it
// is refused; a refused one must also give the value 0.
struct Case {
    const char* comment;
    const char* text;
    double x;
    double y;
    int16_t status;
    double value;
};

// Some values follow from integer conversion. ROUND adds 0.5 and truncates: 2.5 becomes 3.0 and
// gives 3, -2.5 becomes -2.0 and gives -2. TRUNC(40000) keeps 16 signed bits, 40000 - 65536 =
// -25536, and the indefinite 32-bit integer has zero low bits, hence 0. Names that begin alike,
// such as SQR and SQRT or COS and COSH, need rows of their own, because a match on the shorter
// name would leave letters over.
const Case kCases[] = {
    {"products bind tighter than sums", "2+3*4", 0, 0, 1, 14},
    {"parentheses first", "(2+3)*4", 0, 0, 1, 20},
    {"power groups from the right", "2^3^2", 0, 0, 1, 512},
    {"unary minus binds tighter than power", "-2^2", 0, 0, 1, 4},
    {"a minus behind an operator", "2*-3", 0, 0, 1, -6},
    {"a minus behind the power operator", "2^-1", 0, 0, 1, 0.5},
    {"two minus signs in a row", "--2", 0, 0, 0, 0},
    {"subtraction groups from the left", "10-4-3", 0, 0, 1, 3},
    {"division groups from the left", "64/4/2", 0, 0, 1, 8},
    {"the variable X", "x*2", 1.5, 0, 1, 3},
    {"the variable Y", "Y-X", 2, 7, 1, 5},
    {"blanks are skipped", "  1 +  2 ", 0, 0, 1, 3},
    {"SQR squares", "SQR(3)", 0, 0, 1, 9},
    {"SQRT after SQR in the name list", "sqrt(16)", 0, 0, 1, 4},
    {"POW10", "POW10(2)", 0, 0, 1, 100},
    {"LOG10 before LOG", "LOG10(1000)", 0, 0, 1, 3},
    {"LOG is the natural logarithm", "LOG(1)", 0, 0, 1, 0},
    {"COSH before COS", "COSH(0)+COS(0)", 0, 0, 1, 2},
    {"ROUND of 2.5", "ROUND(2.5)", 0, 0, 1, 3},
    {"ROUND of -2.5 truncates -2.0 toward zero", "ROUND(-2.5)", 0, 0, 1, -2},
    {"TRUNC toward zero", "TRUNC(-2.7)", 0, 0, 1, -2},
    {"TRUNC keeps the low 16 bits", "TRUNC(40000)", 0, 0, 1, -25536},
    {"TRUNC beyond 32 bits gives the indefinite integer", "TRUNC(1E100)", 0, 0, 1, 0},
    {"ABS of a negated value", "ABS(-3)", 0, 0, 1, 3},
    {"nested functions", "ABS(SIN(0)-2)", 0, 0, 1, 2},
    {"division by zero gives the largest double", "1/0", 0, 0, 1, DBL_MAX},
    {"an exponent", "1.5E2", 0, 0, 1, 150},
    {"a signed three-digit exponent", "1E+003", 0, 0, 1, 1000},
    {"a fourth exponent digit starts a second number", "1E1234", 0, 0, 0, 0},
    {"a lone point", ".", 0, 0, 0, 0},
    {"a leading point", ".5", 0, 0, 1, 0.5},
    {"a second point ends the number", "1.2.3", 0, 0, 0, 0},
    {"a function needs its parenthesis", "SIN 1", 0, 0, 0, 0},
    {"nothing is required behind a name: COS then X", "COSX", 0, 0, 0, 0},
    {"a name that is no function", "FOO(1)", 0, 0, 0, 0},
    {"a colon is accepted nowhere", "1:2", 0, 0, 0, 0},
    {"a stray character", "2#3", 0, 0, 0, 0},
    {"an unclosed parenthesis", "(1+2", 0, 0, 0, 0},
    {"an unopened parenthesis", "1+2)", 0, 0, 0, 0},
    {"an empty text", "", 0, 0, 0, 0},
    {"a blank text", "   ", 0, 0, 0, 0},
    {"eight parentheses deep fits the stack", "((((((((1))))))))", 0, 0, 1, 1},
    {"twenty parentheses deep does not", "((((((((((((((((((((1))))))))))))))))))))", 0, 0, 0, 0},
};

TEST(FormulaEvaluatorTest, TableOfFormulas)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.comment);
        // The evaluator writes into its text, so each formula is copied from the constant table
        // into a writable buffer.
        char text[kFormulaTextMax + 1] = {};
        std::snprintf(text, sizeof text, "%s", c.text);
        // -1 is neither outcome, so a status that was never set shows up as a failure.
        int16_t status = -1;
        double* result = FormulaEvaluator(text, &status, c.x, c.y);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(status, c.status);
        // The largest double is a fixed substitute, not a computed number, so it must match
        // exactly; the others may differ by rounding.
        if (c.value == DBL_MAX)
            EXPECT_EQ(*result, DBL_MAX);
        else
            EXPECT_NEAR(*result, c.value, 1e-12);
        if (c.status == 0) {
            EXPECT_STREQ(text, c.text) << "a failure leaves the text alone";
        }
    }
}

TEST(FormulaEvaluatorTest, SuccessGivesTheTextBackUpperCased)
{
    // An array rather than a pointer to a literal, since the text is rewritten in place. The value
    // is 2 * 2 + 3 * cos(0) = 7.
    char text[] = "sqr(x)+y*cos(0)";
    int16_t status = 0;
    EXPECT_DOUBLE_EQ(*FormulaEvaluator(text, &status, 2, 3), 7);
    EXPECT_EQ(status, 1);
    EXPECT_STREQ(text, "SQR(X)+Y*COS(0)");
}

TEST(FormulaEvaluatorTest, TheResultIsOneStaticValue)
{
    char first[] = "1+1";
    char second[] = "2*5";
    int16_t status = 0;
    // Both calls return the same address, so after the second one the first pointer reads 10, not
    // 2. A caller that needs a result later has to copy it before evaluating again.
    double* a = FormulaEvaluator(first, &status, 0, 0);
    double* b = FormulaEvaluator(second, &status, 0, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, 10);
    char bad[] = "+";
    FormulaEvaluator(bad, &status, 0, 0);
    EXPECT_EQ(*a, 0.0) << "a failure resets the result";
}

TEST(FormulaEvaluatorTest, ATextLongerThanTheWorkingCopyIsRefused)
{
    // The longest accepted text: a 1 and blanks up to exactly kFormulaTextMax characters. Two more
    // make a formula that would be valid by its grammar but is refused for its length.
    std::string fits(kFormulaTextMax, ' ');
    fits[0] = '1';
    std::string longer = fits + "+1";
    int16_t status = 0;
    EXPECT_EQ(*FormulaEvaluator(fits.data(), &status, 0, 0), 1);
    EXPECT_EQ(status, 1);
    // Kept to show that the refusal leaves the caller's text as it was.
    std::string before = longer;
    EXPECT_EQ(*FormulaEvaluator(longer.data(), &status, 0, 0), 0.0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(longer, before);
}

TEST(FormulaEvaluatorTest, DomainErrorsFollowTheMathLibrary)
{
    char text[] = "SQRT(-1)";
    int16_t status = 0;
    double value = *FormulaEvaluator(text, &status, 0, 0);
    // Status 1 means only that the formula was evaluated; the value can still be NaN, which a
    // caller has to test for separately.
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::isnan(value));
}

}  // namespace
