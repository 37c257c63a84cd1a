/*
 * Converts ingredient lines to and from fixed 520-byte records and also joins plain text lines.
 * PackIngredientRecord and UnpackIngredientRecord share one table of field positions, so both
 * directions follow the same layout, and small helpers move numbers and texts through it. A reader
 * takes the number of records from IngredientRecordCount, then unpacks them one by one at
 * multiples of the record size. The record pointers are not checked, so the caller must supply a
 * full record each time.
 */
#include "IngredientRecord.h"

#include <cstring>

#include "IngData.h"

namespace {

// Byte offsets and sizes of the record's fields.
struct Field {
    std::size_t offset;
    std::size_t size;
};
// Each field starts where the one before ends, as with the plural at 78 + 5 = 83. Changing a size
// moves all the later offsets and makes records already written unreadable.
constexpr Field kLineKey{0, 4};
constexpr Field kItemId{4, 4};
constexpr Field kName{8, 70};
constexpr Field kPlural{78, 5};
constexpr Field kPreparation{83, 71};
constexpr Field kSeasoning{154, 2};
constexpr Field kItemKind{156, 2};
constexpr Field kMaxQty{158, 8};
constexpr Field kMinQty{166, 8};
constexpr Field kPieceWeight{174, 8};
constexpr Field kLiquidWeight{182, 8};
constexpr Field kDryWeight{190, 8};
constexpr Field kOptional{198, 2};
constexpr Field kSwitch{200, 2};
constexpr Field kBrandId{202, 4};
constexpr Field kBrand{206, 70};
constexpr Field kGroupingId{276, 4};
constexpr Field kGrouping{280, 70};
constexpr Field kBasicId{350, 4};
constexpr Field kBasic{354, 70};
constexpr Field kUnitId{424, 4};
constexpr Field kUnit{428, 70};
constexpr Field kUnitType{498, 2};
constexpr Field kFactor1{500, 8};
constexpr Field kFactor2{508, 8};
constexpr Field kSystem{516, 2};
constexpr Field kCount{518, 2};
// Checks the end of the last field only; a gap or overlap further up would pass unnoticed.
static_assert(kCount.offset + kCount.size == kIngredientRecordSize, "the fields fill the record");

// Must list every field that is read with GetText, since the terminator check in
// UnpackIngredientRecord goes by this list.
constexpr Field kTextFields[] = {kName, kPlural, kPreparation, kItemKind, kBrand, kGrouping, kBasic, kUnit};

void PutLE(uint8_t* r, Field f, uint64_t v)
{
    // Shifting out one byte at a time gives the same record whatever the machine's byte order: 520
    // (0x0208) in a two-byte field is stored as 08, 02.
    for (std::size_t i = 0; i < f.size; ++i)
        r[f.offset + i] = static_cast<uint8_t>(v >> (8 * i));
}

uint64_t GetLE(const uint8_t* r, Field f)
{
    uint64_t v = 0;
    // The byte is widened before the shift, because an int could not hold shifts of up to 56 bits.
    for (std::size_t i = 0; i < f.size; ++i)
        v |= static_cast<uint64_t>(r[f.offset + i]) << (8 * i);
    return v;
}

void Put16(uint8_t* r, Field f, int16_t v)
{
    PutLE(r, f, static_cast<uint16_t>(v));
}

int16_t Get16(const uint8_t* r, Field f)
{
    // Going back through the unsigned type of the same width restores negative numbers: the bytes
    // FF FF become -1.
    return static_cast<int16_t>(static_cast<uint16_t>(GetLE(r, f)));
}

void Put32(uint8_t* r, Field f, int32_t v)
{
    PutLE(r, f, static_cast<uint32_t>(v));
}

int32_t Get32(const uint8_t* r, Field f)
{
    return static_cast<int32_t>(static_cast<uint32_t>(GetLE(r, f)));
}

void PutReal(uint8_t* r, Field f, double v)
{
    uint64_t bits;
    // Copies the bit pattern unchanged, so the value comes back exactly and the record needs no
    // alignment.
    std::memcpy(&bits, &v, sizeof bits);
    PutLE(r, f, bits);
}

double GetReal(const uint8_t* r, Field f)
{
    uint64_t bits = GetLE(r, f);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// Mend: a longer text is cut to the field less its terminator.
void PutText(uint8_t* r, Field f, const CString& text)
{
    std::size_t n = static_cast<std::size_t>(text.GetLength());
    // One byte is kept for the terminator, so the five-byte plural field holds at most four
    // characters.
    if (n > f.size - 1)
        n = f.size - 1;
    // Clearing the field first supplies the terminator and leaves nothing of an earlier text
    // behind the new one.
    std::memset(r + f.offset, 0, f.size);
    std::memcpy(r + f.offset, static_cast<const char*>(text), n);
}

CString GetText(const uint8_t* r, Field f)
{
    const char* start = reinterpret_cast<const char*>(r + f.offset);
    // strnlen stops at the field's end even when no terminator is there.
    return CString(std::string(start, strnlen(start, f.size)).c_str());
}

bool Terminated(const uint8_t* r, Field f)
{
    return std::memchr(r + f.offset, 0, f.size) != nullptr;
}

}  // namespace

void PackIngredientRecord(const CIngData& line, int16_t nCount, uint8_t* r)
{
    std::memset(r, 0, kIngredientRecordSize);
    Put32(r, kLineKey, 0);
    Put32(r, kItemId, line.m_idItem.GetNumber());
    PutText(r, kName, line.m_strName);
    PutText(r, kPlural, line.m_strPlural);
    PutText(r, kPreparation, line.m_strPreparation);
    Put16(r, kSeasoning, line.m_nSeasoning);
    PutText(r, kItemKind, line.m_strType);
    PutReal(r, kMaxQty, line.m_dMaxQty);
    PutReal(r, kMinQty, line.m_dMinQty);
    PutReal(r, kPieceWeight, line.m_dPieceWeight);
    PutReal(r, kLiquidWeight, line.m_dLiquidWeight);
    PutReal(r, kDryWeight, line.m_dDryWeight);
    Put16(r, kOptional, line.m_nOptional);
    Put16(r, kSwitch, line.m_nSwitch);
    Put32(r, kBrandId, line.m_idBrand.GetNumber());
    PutText(r, kBrand, line.m_strBrand);
    Put32(r, kGroupingId, line.m_idGrouping.GetNumber());
    PutText(r, kGrouping, line.m_strGrouping);
    Put32(r, kBasicId, line.m_idBasic.GetNumber());
    PutText(r, kBasic, line.m_strBasic);
    Put32(r, kUnitId, line.m_idUnit.GetNumber());
    PutText(r, kUnit, line.m_strUnit);
    Put16(r, kUnitType, line.m_nUnitType);
    PutReal(r, kFactor1, line.m_dUnitFactor1);
    PutReal(r, kFactor2, line.m_dUnitFactor2);
    Put16(r, kSystem, line.m_nSystem);
    // The same total goes into each record of a block, though IngredientRecordCount reads only the
    // first.
    Put16(r, kCount, nCount);
}

bool UnpackIngredientRecord(const uint8_t* r, CIngData& line)
{
    // Mend: a record from another program may lack a terminator; it is refused
    // rather than read past its field.
    for (const Field& f : kTextFields)
        if (!Terminated(r, f))
            return false;
    // The last test that can refuse the record; it must stay ahead of the assignments so that a
    // refusal leaves the line as it was.
    if (r[kItemKind.offset] == 0)
        return false;
    // Records from PackIngredientRecord carry 0 here, so unpacking one replaces any key the line
    // had.
    line.m_lLineKey = Get32(r, kLineKey);
    line.m_idItem.SetNumber(static_cast<uint32_t>(Get32(r, kItemId)));
    line.m_strName = GetText(r, kName);
    line.m_strPlural = GetText(r, kPlural);
    line.m_strPreparation = GetText(r, kPreparation);
    line.m_nSeasoning = Get16(r, kSeasoning);
    line.m_strType = GetText(r, kItemKind);
    line.m_dMaxQty = GetReal(r, kMaxQty);
    line.m_dMinQty = GetReal(r, kMinQty);
    line.m_dPieceWeight = GetReal(r, kPieceWeight);
    line.m_dLiquidWeight = GetReal(r, kLiquidWeight);
    line.m_dDryWeight = GetReal(r, kDryWeight);
    line.m_nOptional = Get16(r, kOptional);
    line.m_nSwitch = Get16(r, kSwitch);
    line.m_idBrand.SetNumber(static_cast<uint32_t>(Get32(r, kBrandId)));
    line.m_strBrand = GetText(r, kBrand);
    line.m_idGrouping.SetNumber(static_cast<uint32_t>(Get32(r, kGroupingId)));
    line.m_strGrouping = GetText(r, kGrouping);
    line.m_idBasic.SetNumber(static_cast<uint32_t>(Get32(r, kBasicId)));
    line.m_strBasic = GetText(r, kBasic);
    line.m_idUnit.SetNumber(static_cast<uint32_t>(Get32(r, kUnitId)));
    line.m_strUnit = GetText(r, kUnit);
    line.m_nUnitType = Get16(r, kUnitType);
    line.m_dUnitFactor1 = GetReal(r, kFactor1);
    line.m_dUnitFactor2 = GetReal(r, kFactor2);
    line.m_nSystem = Get16(r, kSystem);
    return true;
}

int16_t IngredientRecordCount(const uint8_t* block, std::size_t size)
{
    if (!block || size < kIngredientRecordSize)
        return 0;
    int16_t count = Get16(block, kCount);
    // A negative count must go before the conversion to an unsigned type below, where it would
    // look huge.
    if (count <= 0)
        return 0;
    std::size_t whole = size / kIngredientRecordSize;
    // The count word is not relied on beyond the data: a block of 1200 bytes claiming 5 records
    // holds 2 whole ones, so 2 is returned. The narrowing cannot overflow, as it happens only when
    // `whole` is below an int16_t count.
    return static_cast<std::size_t>(count) > whole ? static_cast<int16_t>(whole) : count;
}

std::string BuildIngredientText(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        // The last line gets its break too, so the text ends with one.
        text += "\r\n";
    }
    return text;
}
