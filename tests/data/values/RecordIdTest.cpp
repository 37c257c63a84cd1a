#include <gtest/gtest.h>

#include <cstring>

#include "RecordId.h"

TEST(RecordId, NewIdIsEmpty)
{
    CRecordId id;
    EXPECT_STREQ("000000", id.GetText());
    EXPECT_EQ(0, id.GetNumber());
    EXPECT_TRUE(id.EqualsNumber(0));
    EXPECT_TRUE(id.IsEmpty());
}

TEST(RecordId, NumbersAreWrittenWithSixDigits)
{
    struct Row {
        uint32_t number;
        const char* text;
    } rows[] = {
        {42, "000042"},
        {999999, "999999"},
        {1000000, "888888"},                           // too large for six digits
        {static_cast<uint32_t>(-5), "888888"},         // a negative number taken as unsigned
        {0, "000000"},
    };
    for (const Row& r : rows) {
        CRecordId id;
        id.SetNumber(r.number);
        EXPECT_STREQ(r.text, id.GetText()) << r.number;
        EXPECT_STREQ(r.text, CRecordId(r.number).GetText()) << r.number;
    }
}

TEST(RecordId, TextsAreCutPaddedAndReadAsNumbers)
{
    struct Row {
        const char* text;
        const char* held;
        int32_t number;
    } rows[] = {
        {"1234567", "123456", 123456},  // only six characters are kept
        {"12", "12", 12},               // a short text keeps its length
        {"AB0012", "AB0012", 0},        // letters first: number 0
        {" -0042", " -0042", -42},      // blanks, then one sign
        {"", "", 0},
    };
    for (const Row& r : rows) {
        CRecordId id(r.text);
        EXPECT_STREQ(r.held, id.GetText()) << r.text;
        EXPECT_EQ(r.number, id.GetNumber()) << r.text;
        EXPECT_EQ('\0', id.Bytes()[6]);
    }
    // A short text zero-pads the remaining bytes.
    CRecordId shortId("12");
    EXPECT_EQ(0, std::memcmp(shortId.Bytes(), "12\0\0\0\0\0", 7));
    // Equal numbers but different texts are different ids.
    EXPECT_FALSE(shortId.EqualsText(CRecordId(12u)));
    EXPECT_TRUE(shortId.DiffersText(CRecordId(12u)));
    EXPECT_EQ(shortId.GetNumber(), CRecordId(12u).GetNumber());
}

TEST(RecordId, IncrementMovesOnButNeverOverflowsIntoAStoredId)
{
    CRecordId id(41u);
    EXPECT_EQ(42, id.Increment());
    EXPECT_STREQ("000042", id.GetText());
    // "888888" is an ordinary id: the next one is 888889.
    CRecordId marker("888888");
    EXPECT_EQ(888889, marker.Increment());
    EXPECT_STREQ("888889", marker.GetText());
    // 999999 has no next id: it stays and the caller learns of it.
    CRecordId top(999999u);
    EXPECT_EQ(-1, top.Increment());
    EXPECT_STREQ("999999", top.GetText());
}

TEST(RecordId, SetFromStringAndCopies)
{
    CRecordId id;
    id.SetFromString(CString("000777xyz"));
    EXPECT_STREQ("000777", id.GetText());
    CRecordId copy = id;
    EXPECT_TRUE(copy == id);
    copy.SetNumber(1);
    EXPECT_STREQ("000777", id.GetText());
}
