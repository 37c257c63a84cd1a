/*
 * Checks how a field value stores data when its SQL type decides which member is in use. Each row
 * of the setter table starts from a value filled with old data, calls one setter and looks at the
 * member that belongs to the type. A setter of a kind that does not fit must clear that member and
 * not leave the old data in it. The second test copies a filled value in two ways and then changes
 * the source to show that the byte array is separate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "FieldValue.h"

namespace {

// A value of the type with something in every member, so a Reset shows.
CFieldValue Filled(int16_t type)
{
    // The members are written directly, because the setters would store by type and could not fill
    // the members that belong to other types.
    CFieldValue v;
    v.m_nSqlType = type;
    v.m_strText = "old";
    v.m_value.real = 9.5;
    v.m_bytes.Add(7);
    v.m_time = CTime(1000000);
    return v;
}

// The set function acts on a freshly filled value and holds judges the result; why is the text
// shown when a row fails.
struct SetterCase {
    int16_t type;
    std::function<void(CFieldValue&)> set;
    std::function<bool(const CFieldValue&)> holds;
    const char* why;
};

// A setter that does not fit resets and does not convert: SetShort(5) on a text type leaves an
// empty text, neither "5" nor "old".
TEST(FieldValue, SettersStoreOnlyIntoTheMemberOfTheirType)
{
    // The numbers follow from the width of the member. 65535 has 16 one bits, which read as -1 in
    // a signed 16-bit member but stay 65535 when widened without sign. 300 is 256 + 44, so a byte
    // keeps 44. The single-precision row compares with 1.1f, since 1.1 rounded to a float no
    // longer equals the double 1.1.
    const SetterCase cases[] = {
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetText("Pie"); }, [](const CFieldValue& v) { return v.m_strText == "Pie"; }, "text into a text type"},
        {SQL_LONGVARCHAR, [](CFieldValue& v) { v.SetRecordId(CRecordId(42u)); }, [](const CFieldValue& v) { return v.m_strText == "000042"; }, "a record id as its six digits"},
        {SQL_CHAR, [](CFieldValue& v) { v.SetChar('R'); }, [](const CFieldValue& v) { return v.m_strText == "R"; }, "a character becomes a one-letter text"},
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetShort(5); }, [](const CFieldValue& v) { return v.m_strText.IsEmpty(); }, "a number resets a text"},
        {SQL_INTEGER, [](CFieldValue& v) { v.SetShort(-1); }, [](const CFieldValue& v) { return v.m_value.long32 == -1; }, "signed 16-bit is sign-extended"},
        {SQL_INTEGER, [](CFieldValue& v) { v.SetWord(65535); }, [](const CFieldValue& v) { return v.m_value.long32 == 65535; }, "unsigned 16-bit is zero-extended"},
        {SQL_INTEGER, [](CFieldValue& v) { v.SetDouble(2.5); }, [](const CFieldValue& v) { return v.m_value.long32 == 0; }, "a real resets an integer"},
        {SQL_SMALLINT, [](CFieldValue& v) { v.SetWord(65535); }, [](const CFieldValue& v) { return v.m_value.short16 == -1; }, "16 bits stored as they are"},
        {SQL_BIT, [](CFieldValue& v) { v.SetShort(1); }, [](const CFieldValue& v) { return v.FirstShort() == 1; }, "a flag"},
        {SQL_SMALLINT, [](CFieldValue& v) { v.SetChar('R'); }, [](const CFieldValue& v) { return v.m_value.short16 == 0; }, "a character resets a number"},
        {SQL_TINYINT, [](CFieldValue& v) { v.SetChar('R'); }, [](const CFieldValue& v) { return v.m_value.byte == 'R'; }, "the byte takes the character"},
        {SQL_TINYINT, [](CFieldValue& v) { v.SetShort(300); }, [](const CFieldValue& v) { return v.m_value.byte == 44; }, "the byte takes the low byte"},
        {SQL_REAL, [](CFieldValue& v) { v.SetDouble(1.1); }, [](const CFieldValue& v) { return v.m_value.single == 1.1f; }, "narrowed to single precision"},
        {SQL_FLOAT, [](CFieldValue& v) { v.SetShort(3); }, [](const CFieldValue& v) { return v.m_value.single == 0.0f; }, "a whole number resets a real"},
        {SQL_DOUBLE, [](CFieldValue& v) { v.SetDouble(1.1); }, [](const CFieldValue& v) { return v.m_value.real == 1.1; }, "stored"},
        {SQL_DATE, [](CFieldValue& v) { v.SetText("1996-03-01"); }, [](const CFieldValue& v) { return v.m_time.GetTime() == 0 && v.m_strText == "old"; }, "a date is reset, its text untouched"},
        {SQL_LONGVARBINARY, [](CFieldValue& v) { v.SetShort(1); }, [](const CFieldValue& v) { return v.m_bytes.GetSize() == 0; }, "bytes emptied"},
        {SQL_BIGINT, [](CFieldValue& v) { v.Reset(); }, [](const CFieldValue& v) { return v.m_value.real == 9.5 && v.m_strText == "old"; }, "a big integer holds nothing to reset"},
        {99, [](CFieldValue& v) { v.Reset(); }, [](const CFieldValue& v) { return v.m_value.real == 9.5 && v.m_bytes.GetSize() == 1; }, "an unknown type is left alone"},
    };
    for (const SetterCase& c : cases) {
        CFieldValue v = Filled(c.type);
        c.set(v);
        EXPECT_TRUE(c.holds(v)) << c.why;
    }
}

TEST(FieldValue, CopiesEveryMember)
{
    CFieldValue a = Filled(SQL_VARCHAR);
    a.m_lPrecision = 30;
    a.m_strName = "TITLE";
    a.m_nScale = 2;
    a.m_nNullable = 1;
    a.m_bEncrypted = 1;
    a.m_nIndexed = 1;
    // A second byte after the 7 from Filled makes the size 2, so a copy that took just the first
    // byte would fail.
    a.m_bytes.Add(8);
    // CopyFrom writes over an existing value and the copy constructor makes a new one; the loop
    // puts both results through the same checks.
    CFieldValue b;
    b.CopyFrom(a);
    CFieldValue c(a);
    for (const CFieldValue* v : {&b, &c}) {
        EXPECT_EQ(v->m_nSqlType, SQL_VARCHAR);
        EXPECT_EQ(v->m_lPrecision, 30);
        EXPECT_EQ(v->m_strName, "TITLE");
        EXPECT_EQ(v->m_strText, "old");
        EXPECT_EQ(v->m_value.real, 9.5);
        // Asserted, not just expected, because the next line reads index 1.
        ASSERT_EQ(v->m_bytes.GetSize(), 2);
        EXPECT_EQ(v->m_bytes[1], 8);
        EXPECT_EQ(v->m_time.GetTime(), 1000000);
        EXPECT_EQ(v->m_nScale, 2);
        EXPECT_EQ(v->m_bEncrypted, 1);
        EXPECT_EQ(v->m_nIndexed, 1);
    }
    // The source changes after the copy was made, so b would show 1 here if both used the same
    // array.
    a.m_bytes.SetAt(0, 1);
    EXPECT_EQ(b.m_bytes[0], 7) << "the bytes are copied, not shared";
}

}  // namespace
