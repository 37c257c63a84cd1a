// The ingredient clipboard's 520-byte record against bytes written out by
// hand, the round trip, over-long texts, damaged records and the count word.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "IngData.h"
#include "IngredientRecord.h"

namespace {

// The numbers in this line are picked so that a wrong width, sign or byte order shows in the
// record. The tests change copies of it, and ExpectedSampleBytes has to be changed with it, field
// for field.
CIngData SampleLine()
{
    CIngData line;
    line.m_lLineKey = 4711;  // never copied: pasted lines are new
    line.m_idItem = CRecordId("012345");
    line.m_strName = "tomato";
    line.m_strPlural = "es";
    line.m_strPreparation = "peeled";
    line.m_nSeasoning = -2;
    line.m_strType = "I";
    line.m_dMaxQty = 2.5;
    line.m_dMinQty = 1.0;
    line.m_dPieceWeight = 123.0;
    line.m_dLiquidWeight = 0.5;
    line.m_dDryWeight = -1.0;
    line.m_nOptional = 1;
    // Two different bytes, so a swapped order shows: the record must hold 02 01, not 01 02.
    line.m_nSwitch = 0x0102;
    line.m_idBrand = CRecordId("000010");
    line.m_strBrand = "Acme";
    line.m_idGrouping = CRecordId("000300");
    line.m_strGrouping = "Vegetables";
    line.m_idBasic = CRecordId("999999");
    line.m_strBasic = "tomato";
    line.m_idUnit = CRecordId("000007");
    line.m_strUnit = "cup";
    line.m_nUnitType = 1;
    line.m_dUnitFactor1 = 16.0;
    line.m_dUnitFactor2 = 0.25;
    line.m_nSystem = 3;
    return line;
}

// The bytes of SampleLine's record with count 2, written out field by field.
std::vector<uint8_t> ExpectedSampleBytes()
{
    // The zero fill is part of the expectation: it supplies the terminator of each text and the
    // unused rest of its field, so the packer has to clear those bytes too.
    std::vector<uint8_t> b(520, 0);
    auto bytes = [&b](size_t at, std::initializer_list<uint8_t> v) {
        for (uint8_t x : v)
            b[at++] = x;
    };
    // strlen leaves the terminator out; the zero already in the buffer ends the text.
    auto text = [&b](size_t at, const char* t) { std::memcpy(&b[at], t, std::strlen(t)); };
    bytes(0, {0, 0, 0, 0});                     // line key 0
    // An id travels as a 32-bit number, low byte first, not as its digits: "012345" becomes 12345
    // = 0x3039, stored as 39 30 00 00.
    bytes(4, {0x39, 0x30, 0x00, 0x00});         // item 12345
    text(8, "tomato");
    text(78, "es");
    // The fields follow each other without alignment gaps: the plural takes 5 bytes (78 to 82), so
    // the preparation starts at the odd offset 83 and has 71 bytes, up to the seasoning at 154.
    text(83, "peeled");
    bytes(154, {0xFE, 0xFF});                   // seasoning -2
    text(156, "I");
    // Doubles are IEEE 754, low byte first. 2.5 is 1.25 * 2, which gives 0x4004000000000000, so
    // only the last two bytes are not zero.
    bytes(158, {0, 0, 0, 0, 0, 0, 0x04, 0x40});  // 2.5
    bytes(166, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});  // 1.0
    bytes(174, {0, 0, 0, 0, 0, 0xC0, 0x5E, 0x40});  // 123.0
    bytes(182, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F});  // 0.5
    bytes(190, {0, 0, 0, 0, 0, 0, 0xF0, 0xBF});  // -1.0
    bytes(198, {0x01, 0x00});                   // optional
    bytes(200, {0x02, 0x01});                   // switch 0x0102
    bytes(202, {0x0A, 0, 0, 0});                // brand 10
    text(206, "Acme");
    bytes(276, {0x2C, 0x01, 0, 0});             // grouping 300
    text(280, "Vegetables");
    bytes(350, {0x3F, 0x42, 0x0F, 0x00});       // basic 999999
    text(354, "tomato");
    bytes(424, {0x07, 0, 0, 0});                // unit 7
    text(428, "cup");
    bytes(498, {0x01, 0x00});                   // unit type
    bytes(500, {0, 0, 0, 0, 0, 0, 0x30, 0x40});  // 16.0
    bytes(508, {0, 0, 0, 0, 0, 0, 0xD0, 0x3F});  // 0.25
    bytes(516, {0x03, 0x00});                   // measuring system
    // The count shares the record with the line: it fills bytes 518 and 519, the last two of the
    // 520.
    bytes(518, {0x02, 0x00});                   // count 2
    return b;
}

TEST(IngredientRecordTest, PackedBytesMatchTheFormat)
{
    // 0xAA occurs nowhere in the expected bytes, so a byte the packer leaves unwritten fails the
    // comparison instead of passing as a zero.
    std::vector<uint8_t> record(kIngredientRecordSize, 0xAA);
    PackIngredientRecord(SampleLine(), 2, record.data());
    std::vector<uint8_t> expected = ExpectedSampleBytes();
    for (size_t i = 0; i < record.size(); ++i)
        ASSERT_EQ(record[i], expected[i]) << "byte " << i;
}

TEST(IngredientRecordTest, UnpackingGivesTheLineBackAsANewLine)
{
    // Starts from the bytes written by hand rather than from the packer's output; an error made
    // the same way in packing and unpacking would otherwise cancel out.
    std::vector<uint8_t> record = ExpectedSampleBytes();
    CIngData line;
    ASSERT_TRUE(UnpackIngredientRecord(record.data(), line));
    CIngData sample = SampleLine();
    EXPECT_EQ(line.m_lLineKey, 0);
    // The leading zeros are not in the record: unpacking has to format 12345 back to six digits.
    EXPECT_STREQ(line.m_idItem.GetText(), "012345");
    EXPECT_STREQ(line.m_idBrand.GetText(), "000010");
    EXPECT_STREQ(line.m_idGrouping.GetText(), "000300");
    EXPECT_STREQ(line.m_idBasic.GetText(), "999999");
    EXPECT_STREQ(line.m_idUnit.GetText(), "000007");
    EXPECT_EQ(std::string(line.m_strName), "tomato");
    EXPECT_EQ(std::string(line.m_strPlural), "es");
    EXPECT_EQ(std::string(line.m_strPreparation), "peeled");
    EXPECT_EQ(std::string(line.m_strType), "I");
    EXPECT_EQ(std::string(line.m_strBrand), "Acme");
    EXPECT_EQ(std::string(line.m_strGrouping), "Vegetables");
    EXPECT_EQ(std::string(line.m_strBasic), "tomato");
    EXPECT_EQ(std::string(line.m_strUnit), "cup");
    EXPECT_EQ(line.m_nSeasoning, -2);
    // Exact comparison works here because 2.5 and the other sample numbers have an exact binary
    // form.
    EXPECT_EQ(line.m_dMaxQty, 2.5);
    EXPECT_EQ(line.m_dMinQty, 1.0);
    EXPECT_EQ(line.m_dPieceWeight, 123.0);
    EXPECT_EQ(line.m_dLiquidWeight, 0.5);
    EXPECT_EQ(line.m_dDryWeight, -1.0);
    EXPECT_EQ(line.m_nOptional, 1);
    EXPECT_EQ(line.m_nSwitch, 0x0102);
    EXPECT_EQ(line.m_nUnitType, 1);
    EXPECT_EQ(line.m_dUnitFactor1, 16.0);
    EXPECT_EQ(line.m_dUnitFactor2, 0.25);
    EXPECT_EQ(line.m_nSystem, 3);
    EXPECT_EQ(line.m_dUnitValue, 0.0) << "not carried";
    EXPECT_EQ(line.PeekNutrition(), nullptr) << "not carried";
    // Packed again it gives the same bytes.
    std::vector<uint8_t> again(kIngredientRecordSize);
    // This buffer starts as zeros, so it cannot show unwritten bytes; the test with the 0xAA fill
    // does that.
    PackIngredientRecord(line, 2, again.data());
    EXPECT_EQ(again, record);
}

TEST(IngredientRecordTest, LongTextsAreCutKeepingTheirTerminators)
{
    CIngData line = SampleLine();
    line.m_strName = CString(std::string(100, 'n').c_str());
    line.m_strPlural = "suffix";
    line.m_strPreparation = CString(std::string(80, 'p').c_str());
    line.m_strType = "IR";
    line.m_strUnit = CString(std::string(75, 'u').c_str());
    std::vector<uint8_t> record(kIngredientRecordSize);
    PackIngredientRecord(line, 1, record.data());
    // Byte 77 is the last one of the 70-byte name field. Of the 100 letters 69 stay, and the
    // plural at 78 begins undamaged.
    EXPECT_EQ(record[8 + 69], 0) << "name: 69 characters and the terminator";
    EXPECT_EQ(record[8 + 68], 'n');
    EXPECT_EQ(record[78], 's');
    EXPECT_EQ(record[82], 0) << "plural: 4 characters";
    EXPECT_EQ(record[83 + 70], 0) << "preparation: 70 characters";
    // The preparation's terminator is at 153; one byte more would overwrite this low byte of the
    // seasoning.
    EXPECT_EQ(record[154], 0xFE) << "the seasoning after it is untouched";
    EXPECT_EQ(record[156], 'I');
    EXPECT_EQ(record[157], 0) << "kind: one letter";
    EXPECT_EQ(record[428 + 69], 0);
    EXPECT_EQ(record[498], 0x01) << "the unit type after the unit text is untouched";
    CIngData back;
    // A cut text is still a valid record, because its terminator was kept; only the characters
    // past the field are lost.
    ASSERT_TRUE(UnpackIngredientRecord(record.data(), back));
    EXPECT_EQ(back.m_strName.GetLength(), 69);
    EXPECT_EQ(std::string(back.m_strPlural), "suff");
    EXPECT_EQ(back.m_strPreparation.GetLength(), 70);
    EXPECT_EQ(std::string(back.m_strType), "I");
}

TEST(IngredientRecordTest, ADamagedRecordIsRefused)
{
    // Each row overwrites `length` bytes from offset `from` with `fill`. The first four rows fill
    // a text field to its last byte, which removes the terminator; the last one leaves a
    // terminated but empty kind.
    struct Row {
        const char* comment;
        size_t from;
        size_t length;
        uint8_t fill;
    };
    const Row rows[] = {
        {"a name without its terminator", 8, 70, 'x'},
        {"a plural without its terminator", 78, 5, 'x'},
        {"a unit text without its terminator", 428, 70, 'x'},
        {"a kind without its terminator", 156, 2, 'I'},
        {"no kind letter", 156, 2, 0},
    };
    for (const Row& r : rows) {
        // A fresh record for each row, so that one damaged field alone has to cause the refusal.
        std::vector<uint8_t> record = ExpectedSampleBytes();
        std::memset(&record[r.from], r.fill, r.length);
        CIngData line;
        // Marks the target. The name comes before the unit text in the record, so code that copied
        // field by field and stopped at the bad unit would already have put "tomato" here. The
        // checks must come before the first assignment.
        line.m_strName = "untouched";
        EXPECT_FALSE(UnpackIngredientRecord(record.data(), line)) << r.comment;
        EXPECT_EQ(std::string(line.m_strName), "untouched") << r.comment;
    }
}

TEST(IngredientRecordTest, TheCountIsBoundedByTheWholeRecords)
{
    // 3 * 520 + 100 = 1660 bytes: three whole records and a rest that must not count as a fourth.
    std::vector<uint8_t> block(3 * kIngredientRecordSize + 100, 0);
    // Writes the count word of the first record, low byte first; -1 becomes FF FF and has to be
    // read back as negative, not as 65535.
    auto count = [&block](int16_t n) {
        block[518] = static_cast<uint8_t>(n & 0xFF);
        block[519] = static_cast<uint8_t>((n >> 8) & 0xFF);
    };
    count(2);
    EXPECT_EQ(IngredientRecordCount(block.data(), block.size()), 2);
    count(7);
    EXPECT_EQ(IngredientRecordCount(block.data(), block.size()), 3) << "three whole records";
    count(-1);
    EXPECT_EQ(IngredientRecordCount(block.data(), block.size()), 0);
    count(0);
    EXPECT_EQ(IngredientRecordCount(block.data(), block.size()), 0);
    count(1);
    // The count word says 1, so the 0 can only come from the size: 519 bytes are one short of a
    // record and even cut the count word in half.
    EXPECT_EQ(IngredientRecordCount(block.data(), 519), 0) << "no whole record";
    EXPECT_EQ(IngredientRecordCount(nullptr, 0), 0);
}

TEST(IngredientRecordTest, TheTextFormEndsEachLine)
{
    // CR LF follows the last line too, while an empty list gives no line end at all. Tabs inside a
    // line stay.
    EXPECT_EQ(BuildIngredientText({"1\t cup flour", "2 eggs"}), "1\t cup flour\r\n2 eggs\r\n");
    EXPECT_EQ(BuildIngredientText({}), "");
}

}  // namespace
