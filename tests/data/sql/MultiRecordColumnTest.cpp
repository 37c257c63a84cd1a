/*
 * Exercises a buffer that holds several rows of one column, filled by setters and read by getters
 * that each move on by a row. Init fixes the type, text length and number of rows and has to come
 * before any other call. The tests cover the fixed slots for texts, number conversion by the
 * buffer's type, the text a value takes in an INSERT statement, and an allocation that fails.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MultiRecordColumn.h"
#include "SchemaIds.h"
#include "TestSupport.h"

namespace {

// One column id serves buffers of every type here, since the type handed to Init decides how
// values are stored.
const UINT kTitleId = kRecipeTitle;

TEST(MultiRecordColumn, PackedTextsReadBackInOrderAndWrap)
{
    CMultiRecordColumn c;
    c.Init(SQL_VARCHAR, 30, 3, kTitleId);
    EXPECT_EQ(c.GetName(), "TITLE");
    // 30 characters and the terminating zero.
    EXPECT_EQ(c.GetElementSize(), 31);
    // The empty text takes a whole slot like the others; without that, "de" would come back on the
    // second read.
    for (const char* t : {"abc", "", "de"})
        EXPECT_TRUE(c.SetText(t));
    const char* expected[] = {"abc", "", "de", "abc"};  // the fourth read wraps to the first row
    for (const char* e : expected) {
        CString s;
        EXPECT_TRUE(c.GetText(s));
        EXPECT_EQ(s, e);
    }
}

TEST(MultiRecordColumn, ALongTextIsCutAndTheNextRowsStayInPlace)
{
    CMultiRecordColumn c;
    // A slot holds 4 characters and a terminator. The long text is cut to "abcd" and still
    // reported as stored, and "xy" starts in its own slot, untouched by the excess.
    c.Init(SQL_VARCHAR, 4, 2, kTitleId);
    EXPECT_TRUE(c.SetText("abcdefgh"));
    EXPECT_TRUE(c.SetText("xy"));
    CString a, b;
    c.GetText(a);
    c.GetText(b);
    EXPECT_EQ(a, "abcd");
    EXPECT_EQ(b, "xy");
}

// A double can hold each number used here exactly or as written, so one field serves the different
// setters; the test casts it to the setter's own type.
struct NumberCase {
    int16_t type;
    const char* setter;
    double in;
    double out;  // read back with the double getter
    bool accepted;
    const char* why;
};

TEST(MultiRecordColumn, NumbersConvertByTheBuffersType)
{
    // 70000 does not fit in 16 bits and keeps 70000 - 65536 = 4464. A refused row is not read
    // back, so its out value plays no part.
    const NumberCase cases[] = {
        {SQL_DOUBLE, "word", 65535, 65535.0, true, "unsigned 16-bit into a double"},
        {SQL_DOUBLE, "short", -1, -1.0, true, "signed 16-bit into a double"},
        {SQL_INTEGER, "double", 42.9, 42.0, true, "a real is truncated into an integer"},
        {SQL_SMALLINT, "long", 70000, 4464.0, true, "a 32-bit number keeps its low 16 bits"},
        {SQL_REAL, "double", 0.5, 0.5, true, "narrowed"},
        {SQL_INTEGER, "flag", 1, 0.0, false, "the flag setter refuses an integer buffer"},
        {SQL_SMALLINT, "flag", 1, 1.0, true, "and takes a 16-bit one"},
        {SQL_VARCHAR, "double", 1.5, 0.0, false, "a text buffer takes no number"},
    };
    for (const NumberCase& n : cases) {
        CMultiRecordColumn c;
        c.Init(n.type, 10, 1, kTitleId);
        std::string s = n.setter;
        // The word picks the setter, and any word not named here ends up at SetDouble.
        BOOL ok = s == "word" ? c.SetWord(static_cast<uint16_t>(n.in))
                : s == "short" ? c.SetShort(static_cast<int16_t>(n.in))
                : s == "long" ? c.SetLong(static_cast<int32_t>(n.in))
                : s == "flag" ? c.SetFlag(static_cast<int16_t>(n.in))
                              : c.SetDouble(n.in);
        // The double negation turns a BOOL into a plain true or false, so that it can be compared
        // with a bool.
        EXPECT_EQ(!!ok, n.accepted) << n.why;
        double d = 0;
        if (n.accepted) {
            EXPECT_TRUE(c.GetDouble(d)) << n.why;
            EXPECT_EQ(d, n.out) << n.why;
        }
    }
}

struct FormatCase {
    int16_t type;
    std::function<void(CMultiRecordColumn&)> fill;
    const char* text;
    const char* why;
};

TEST(MultiRecordColumn, FormatValueGivesTheInsertText)
{
    // Seventeen significant digits are enough to read a double back unchanged, which is why 1.0 /
    // 3 ends in 31 and 1e-7 appears as 9.9999999999999995e-08. A quote inside a text is doubled,
    // as an SQL literal requires.
    const FormatCase cases[] = {
        {SQL_INTEGER, [](CMultiRecordColumn& c) { c.SetLong(42); }, "42", "an integer"},
        {SQL_INTEGER, [](CMultiRecordColumn& c) { c.SetLong(-5); }, "-5", "a negative integer stays negative"},
        {SQL_SMALLINT, [](CMultiRecordColumn& c) { c.SetShort(-1); }, "-1", "a 16-bit number"},
        {SQL_DOUBLE, [](CMultiRecordColumn& c) { c.SetDouble(1.5); }, "1.5", "a double"},
        {SQL_DOUBLE, [](CMultiRecordColumn& c) { c.SetDouble(1.0 / 3); }, "0.33333333333333331",
         "every digit of a double, not six decimals"},
        {SQL_DOUBLE, [](CMultiRecordColumn& c) { c.SetDouble(1e-7); }, "9.9999999999999995e-08", "a small amount"},
        {SQL_REAL, [](CMultiRecordColumn& c) { c.SetFloat(0.25f); }, "0.25", "a single"},
        {SQL_TINYINT, [](CMultiRecordColumn& c) { c.SetChar('R'); }, "82", "a byte is a number, never a bare letter"},
        {SQL_VARCHAR, [](CMultiRecordColumn& c) { c.SetText("Bob's"); }, "'Bob''s'", "texts as literals"},
        {SQL_VARCHAR, [](CMultiRecordColumn& c) { c.SetText(""); }, "''", "an empty text is a value"},
        {SQL_VARCHAR, [](CMultiRecordColumn& c) { c.SetText("I"); }, "'I'", "a letter"},
        {SQL_DATE, [](CMultiRecordColumn&) {}, "", "no text for dates"},
    };
    for (const FormatCase& f : cases) {
        CMultiRecordColumn c;
        // Only texts need a length; 6 leaves room for the five characters of "Bob's".
        c.Init(f.type, f.type == SQL_VARCHAR ? 6 : 0, 1, kTitleId);
        f.fill(c);
        EXPECT_EQ(c.FormatValue(), f.text) << f.why;
    }
}

TEST(MultiRecordColumn, ALetterColumnUsesItsTwoByteSlot)
{
    CMultiRecordColumn c;
    // Length 1 gives two bytes a row, the letter and its terminator, so the empty middle row must
    // not shift the "I" after it.
    c.Init(SQL_VARCHAR, 1, 3, kTitleId);
    c.SetText("R");
    c.SetText("");
    c.SetText("I");
    const char* expected[] = {"R", "", "I"};
    for (const char* e : expected) {
        CString s;
        EXPECT_TRUE(c.GetText(s));
        EXPECT_EQ(s, e);
    }
    CRecordId id;
    CMultiRecordColumn ids;
    // Record ids are stored as six-digit texts, which sets the length of 6; 42 comes back as
    // "000042".
    ids.Init(SQL_VARCHAR, 6, 2, kTitleId);
    ids.SetRecordId(CRecordId(42u));
    ids.SetRecordId(CRecordId(7u));
    ids.GetRecordId(id);
    EXPECT_STREQ(id.GetText(), "000042");
    ids.GetRecordId(id);
    EXPECT_STREQ(id.GetText(), "000007");
}

TEST(MultiRecordColumn, AFailedAllocationIsShownAndLeavesNoRows)
{
    // More than 4 GB: refused before anything is allocated.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CMultiRecordColumn c;
    // About two billion bytes a row times 30000 rows is far beyond 32 bits, so a size worked out
    // in 32 bits would wrap to a smaller number.
    c.Init(SQL_VARCHAR, 0x7FFFFFF0, 30000, kTitleId);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Memory allocation *FAILED* in CMultiRecordColumn::Init() for m_pBufferArray");
    // The row count falls to 0 and not to the 30000 asked for, so the setter below refuses and
    // does not write to a buffer that does not exist.
    EXPECT_EQ(c.GetRowCount(), 0);
    EXPECT_FALSE(c.SetText("x"));
}

}  // namespace
