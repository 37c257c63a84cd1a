/*
 * Checks the helpers that put text and dates into SQL, using tables of inputs and expected
 * results. The functions under test change their argument in place, so each case works on a fresh
 * CString.
 */
#include <gtest/gtest.h>

#include "SqlText.h"

namespace {

struct QuoteCase {
    const char* text;
    const char* quoted;
    const char* why;
};

const QuoteCase kQuotes[] = {
    {"Bob's", "Bob''s", "an apostrophe is doubled"},
    {"", "", "empty stays empty"},
    {"plain", "plain", "no apostrophe, no change"},
    {"Rock ''n'' roll", "Rock ''''n'''' roll", "a text holding a pair keeps both: every one is doubled"},
    {"'", "''", "a lone apostrophe"},
    {"x'); DROP TABLE RECIPE; --", "x''); DROP TABLE RECIPE; --", "SQL-looking text stays inside the literal"},
    {"Cr\xE8me br\xFBl\xE9" "e", "Cr\xE8me br\xFBl\xE9" "e", "Windows-1252 letters pass"},
};

TEST(QuoteForSql, DoublesEveryApostropheOnce)
{
    for (const QuoteCase& c : kQuotes) {
        CString text = c.text;
        QuoteForSql(text);
        EXPECT_EQ(text, c.quoted) << c.why;
        // SqlLiteral gets the raw text: it doubles the apostrophes itself and adds the outer pair,
        // so text already quoted would be doubled twice.
        EXPECT_EQ(SqlLiteral(c.text), CString("'") + c.quoted + "'") << c.why;
    }
}

struct DateCase {
    const char* text;
    int result;
    const char* after;
    const char* why;
};

// The result is 1 only when the text was rewritten. The last two cases have ten characters as
// well, so length alone is not enough.
const DateCase kDates[] = {
    {"03/01/1996", 1, "1996-03-01", "mm/dd/yyyy"},
    {"12-31-1999", 1, "1999-12-31", "any separators"},
    {"7/4/1995", 0, "7/4/1995", "8 characters: unchanged"},
    {"", 0, "", "empty"},
    {"1'/2'/3456", 0, "1'/2'/3456", "a quote where a digit stands: unchanged"},
    {"ab/cd/efgh", 0, "ab/cd/efgh", "no digits"},
};

TEST(FormatSqlDate, ReordersOnlyATenCharacterDate)
{
    for (const DateCase& c : kDates) {
        CString text = c.text;
        EXPECT_EQ(FormatSqlDate(text), c.result) << c.why;
        EXPECT_EQ(text, c.after) << c.why;
    }
}

}  // namespace
