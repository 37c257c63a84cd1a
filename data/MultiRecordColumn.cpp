/*
 * Holds the values of one SQL column for several rows in a single zero-filled byte buffer and
 * converts them on the way in and out. Init sizes the buffer from the SQL type; after that each
 * getter or setter wraps the cursor, finds the current row's bytes, converts, and steps the cursor
 * only on success. Numbers go through ReadNumber, WriteWhole and WriteReal, texts through
 * TextOffset, and single characters through CharOffset. FormatValue is built on the same getters,
 * so it also uses up a row.
 */
#include "MultiRecordColumn.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>

#include "resource.h"

namespace {

// Bytes reserved per row. Character and decimal types are held as text and get one byte more than
// the precision for the terminator, so precision 30 gives 31. A negative precision leaves just the
// terminator, and the largest int32 value is returned as it is because adding 1 would overflow. An
// unlisted type gives 0, which leaves a buffer that refuses every access.
int32_t ElementSizeOf(int16_t sqlType, int32_t precision)
{
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_VARCHAR:
        return precision < 0 ? 1 : (precision >= 0x7FFFFFFF ? 0x7FFFFFFF : precision + 1);
    case SQL_LONGVARCHAR:
        return 4095;
    case SQL_INTEGER:
    case SQL_REAL:
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return 4;
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return 8;
    case SQL_SMALLINT:
    case SQL_BIT:
        return 2;
    case SQL_TINYINT:
        return 1;
    default:
        return 0;
    }
}

void ShowAllocationFailure(UINT id)
{
    CString text = LoadStringById(id);
    VxcMessageBox(VxcMainWindow(), text, "", MB_OK);
}

}  // namespace

CMultiRecordColumn::CMultiRecordColumn() = default;

CMultiRecordColumn::~CMultiRecordColumn()
{
    Clear();
}

// The known text position is reset along with the buffer, since it is an offset into the old
// contents. The SQL type and the name are left as they were.
void CMultiRecordColumn::Clear()
{
    m_pBufferArray.reset();
    m_pFieldSizeArray.reset();
    m_nRowCount = 0;
    m_lTotalSize = 0;
    m_lElementSize = 0;
    m_nCursor = 0;
    m_nKnownTextRow = 0;
    m_nKnownTextOffset = 0;
}

// Rebuilds the column from scratch. The fields that describe the buffer are set only after both
// allocations have succeeded, so a failure leaves the row count and sizes at the zeros from Clear,
// and later reads and writes are refused.
void CMultiRecordColumn::Init(int16_t sqlType, int32_t precision, int16_t rows, UINT nameId)
{
    Clear();
    if (rows < 0)
        rows = 0;
    m_pFieldSizeArray.reset(new (std::nothrow) SQLLEN[static_cast<size_t>(rows) + 1]);
    if (!m_pFieldSizeArray) {
        ShowAllocationFailure(IDS_SQL_NO_SIZE_ARRAY);
        return;
    }
    int32_t element = ElementSizeOf(sqlType, precision);
    // Multiplied in 64 bits because the product can pass 32: precision 200000 over 32767 rows
    // needs 200001 * 32767 = 6553432767 bytes. Such a total skips the allocation and is reported
    // below like a failed one.
    uint64_t total = static_cast<uint64_t>(element) * static_cast<uint64_t>(rows);
    if (total <= 0xFFFFFFFFu)
        m_pBufferArray.reset(new (std::nothrow) BYTE[total ? total : 1]);
    if (!m_pBufferArray) {
        ShowAllocationFailure(IDS_SQL_NO_BUFFER_ARRAY);
        return;
    }
    // TextOffset finds rows by counting zero bytes, so the buffer has to start out as zeros; a
    // text row not yet written then reads as empty.
    std::memset(m_pBufferArray.get(), 0, total ? total : 1);
    // SetText takes these sizes as the room each row may fill.
    for (int16_t i = 0; i < rows; ++i)
        m_pFieldSizeArray[i] = element;
    m_nSqlType = sqlType;
    m_nRowCount = rows;
    m_lElementSize = element;
    m_lTotalSize = static_cast<uint32_t>(total);
    m_nCursor = 0;
    m_strName = LoadStringById(nameId);
}

// Wrapping happens before an access, not after it. With 3 rows the cursor stands at 3 after the
// last one, and the next access starts again at row 0, so a filled buffer can be read back without
// a rewind.
void CMultiRecordColumn::WrapCursor()
{
    if (m_nCursor >= m_nRowCount || m_nCursor < 0)
        m_nCursor = 0;
}

// Dates and times take 4 bytes a row but have no number slot, so the numeric getters and setters
// refuse them, as they do texts and SQL_TINYINT.
CMultiRecordColumn::Slot CMultiRecordColumn::NumberSlot() const
{
    switch (m_nSqlType) {
    case SQL_INTEGER: return Slot::int32;
    case SQL_REAL: return Slot::real32;
    case SQL_FLOAT:
    case SQL_DOUBLE: return Slot::real64;
    case SQL_SMALLINT:
    case SQL_BIT: return Slot::int16;
    default: return Slot::none;
    }
}

// Null when there is no buffer or the slot would end beyond it. Three SQL_INTEGER rows make 12
// bytes: row 2 covers bytes 8 to 11 and passes, while row 3 would need 16.
BYTE* CMultiRecordColumn::SlotAt(int row, size_t width)
{
    size_t offset = static_cast<size_t>(row) * width;
    if (!m_pBufferArray || offset + width > m_lTotalSize)
        return nullptr;
    return m_pBufferArray.get() + offset;
}

// The current row's number; n for whole-number slots, d for real ones.
bool CMultiRecordColumn::ReadNumber(double& d, int64_t& n, bool& isReal)
{
    Slot s = NumberSlot();
    if (s == Slot::none || m_nRowCount <= 0)
        return false;
    // Values are copied with memcpy because the buffer is plain bytes, which must not be read
    // through a pointer to another type.
    BYTE* p = nullptr;
    switch (s) {
    case Slot::int32: {
        if (!(p = SlotAt(m_nCursor, 4))) return false;
        int32_t v; std::memcpy(&v, p, 4); n = v; d = v; isReal = false;
        return true;
    }
    case Slot::int16: {
        if (!(p = SlotAt(m_nCursor, 2))) return false;
        int16_t v; std::memcpy(&v, p, 2); n = v; d = v; isReal = false;
        return true;
    }
    case Slot::real32: {
        if (!(p = SlotAt(m_nCursor, 4))) return false;
        float v; std::memcpy(&v, p, 4); d = v; n = Truncated(v); isReal = true;
        return true;
    }
    case Slot::real64: {
        if (!(p = SlotAt(m_nCursor, 8))) return false;
        double v; std::memcpy(&v, p, 8); d = v; n = Truncated(v); isReal = true;
        return true;
    }
    case Slot::none: break;
    }
    return false;
}

// Stores a whole number in whatever number slot the column has; the cursor is left to the caller.
// Narrow slots keep the low bits instead of refusing a large value.
bool CMultiRecordColumn::WriteWhole(int64_t n, bool refuseInteger)
{
    Slot s = NumberSlot();
    BYTE* p = nullptr;
    switch (s) {
    case Slot::int32: {
        if (refuseInteger || !(p = SlotAt(m_nCursor, 4))) return false;
        int32_t v = static_cast<int32_t>(n); std::memcpy(p, &v, 4);
        return true;
    }
    case Slot::int16: {
        if (!(p = SlotAt(m_nCursor, 2))) return false;
        // Keeps the low 16 bits: 70000 is stored as 4464, and 65535 as -1, which GetWord turns
        // back into 65535.
        int16_t v = static_cast<int16_t>(static_cast<uint16_t>(n & 0xFFFF)); std::memcpy(p, &v, 2);
        return true;
    }
    case Slot::real32: {
        if (refuseInteger || !(p = SlotAt(m_nCursor, 4))) return false;
        float v = static_cast<float>(n); std::memcpy(p, &v, 4);
        return true;
    }
    case Slot::real64: {
        if (refuseInteger || !(p = SlotAt(m_nCursor, 8))) return false;
        double v = static_cast<double>(n); std::memcpy(p, &v, 8);
        return true;
    }
    case Slot::none: break;
    }
    return false;
}

// Real slots take the value directly; whole-number slots take it through Truncated and then follow
// the rules of WriteWhole.
bool CMultiRecordColumn::WriteReal(double d)
{
    Slot s = NumberSlot();
    BYTE* p = nullptr;
    switch (s) {
    case Slot::real32: {
        if (!(p = SlotAt(m_nCursor, 4))) return false;
        float v = static_cast<float>(d); std::memcpy(p, &v, 4);
        return true;
    }
    case Slot::real64: {
        if (!(p = SlotAt(m_nCursor, 8))) return false;
        std::memcpy(p, &d, 8);
        return true;
    }
    case Slot::int32:
    case Slot::int16:
        return WriteWhole(Truncated(d));
    case Slot::none: break;
    }
    return false;
}

BOOL CMultiRecordColumn::GetShort(int16_t& value)
{
    WrapCursor();
    double d; int64_t n; bool real;
    if (!ReadNumber(d, n, real))
        return FALSE;
    // A wider column is cut to its low 16 bits, so 70000 in an SQL_INTEGER row reads as 4464.
    value = static_cast<int16_t>(static_cast<uint16_t>(n & 0xFFFF));
    ++m_nCursor;
    return TRUE;
}

// Reads through GetShort and reinterprets the sign, so a stored -1 comes out as 65535. The local
// variable keeps the caller's value unchanged on a refusal.
BOOL CMultiRecordColumn::GetWord(uint16_t& value)
{
    int16_t v = 0;
    if (!GetShort(v))
        return FALSE;
    value = static_cast<uint16_t>(v);
    return TRUE;
}

BOOL CMultiRecordColumn::GetFlag(int16_t& value)
{
    return GetShort(value);
}

BOOL CMultiRecordColumn::GetLong(int32_t& value)
{
    WrapCursor();
    double d; int64_t n; bool real;
    if (!ReadNumber(d, n, real))
        return FALSE;
    value = static_cast<int32_t>(n);
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::GetULong(uint32_t& value)
{
    int32_t v = 0;
    if (!GetLong(v))
        return FALSE;
    value = static_cast<uint32_t>(v);
    return TRUE;
}

BOOL CMultiRecordColumn::GetFloat(float& value)
{
    WrapCursor();
    double d; int64_t n; bool real;
    if (!ReadNumber(d, n, real))
        return FALSE;
    // Uses the real form of the number, so fractions survive; the whole-number getters use n
    // instead.
    value = static_cast<float>(d);
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::GetDouble(double& value)
{
    WrapCursor();
    double d; int64_t n; bool real;
    if (!ReadNumber(d, n, real))
        return FALSE;
    value = d;
    ++m_nCursor;
    return TRUE;
}

size_t CMultiRecordColumn::CharOffset(int row) const
{
    // One-byte elements have no room for the zero of a 2-byte slot.
    return static_cast<size_t>(row) * (m_lElementSize >= 2 ? 2 : 1);
}

BOOL CMultiRecordColumn::GetChar(char& value)
{
    WrapCursor();
    size_t at = CharOffset(m_nCursor);
    // The offset is checked against the buffer's size, which also refuses a column with no rows,
    // as its total is 0.
    if (!m_pBufferArray || at >= m_lTotalSize)
        return FALSE;
    value = static_cast<char>(m_pBufferArray[at]);
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetChar(char value)
{
    WrapCursor();
    size_t at = CharOffset(m_nCursor);
    if (!m_pBufferArray || at >= m_lTotalSize)
        return FALSE;
    m_pBufferArray[at] = static_cast<BYTE>(value);
    // Writes the slot's second byte too, so that no part of an earlier value follows the
    // character.
    if (m_lElementSize >= 2 && at + 1 < m_lTotalSize)
        m_pBufferArray[at + 1] = 0;
    ++m_nCursor;
    return TRUE;
}

// Finds a row by skipping one terminator for each row before it. With "Ann" and "Bo" stored, the
// bytes are Ann, zero, Bo, zero: row 0 starts at 0, row 1 at 4 and row 2 at 7. The search resumes
// from the last row found unless an earlier row is wanted, which starts it over at 0.
size_t CMultiRecordColumn::TextOffset(int row)
{
    if (!m_pBufferArray)
        return m_lTotalSize;
    int from = 0;
    size_t at = 0;
    if (row >= m_nKnownTextRow) {
        from = m_nKnownTextRow;
        at = m_nKnownTextOffset;
    }
    const BYTE* buffer = m_pBufferArray.get();
    for (; from < row; ++from) {
        const void* zero = at < m_lTotalSize ? std::memchr(buffer + at, 0, m_lTotalSize - at) : nullptr;
        // The total size is no valid offset, so callers take it as a refusal. The known position
        // stays as it was.
        if (!zero)
            return m_lTotalSize;
        at = static_cast<size_t>(static_cast<const BYTE*>(zero) - buffer) + 1;
    }
    // An earlier row replaces a later one here. After the cursor wraps to row 0, the rows behind
    // it are searched for again, which matters because rewriting a text can move their starts.
    m_nKnownTextRow = row;
    m_nKnownTextOffset = at;
    return at;
}

BOOL CMultiRecordColumn::GetText(char* text, size_t size)
{
    WrapCursor();
    size_t at = TextOffset(m_nCursor);
    if (at >= m_lTotalSize || !text || size == 0)
        return FALSE;
    const char* start = reinterpret_cast<const char*>(m_pBufferArray.get() + at);
    // The count stops at the buffer's end, so a last text without a terminator is not read past
    // it. A text too long for the caller is cut to size - 1 characters.
    size_t length = strnlen(start, m_lTotalSize - at);
    if (length >= size)
        length = size - 1;
    std::memcpy(text, start, length);
    text[length] = '\0';
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::GetText(CString& text)
{
    // An element this small holds a single letter in the slot layout, so GetChar has to find it; a
    // zero character becomes an empty string.
    if (m_lElementSize <= 2) {
        char c = 0;
        if (!GetChar(c))
            return FALSE;
        text = c ? CString(c, 1) : CString();
        return TRUE;
    }
    WrapCursor();
    size_t at = TextOffset(m_nCursor);
    if (at >= m_lTotalSize)
        return FALSE;
    const char* start = reinterpret_cast<const char*>(m_pBufferArray.get() + at);
    text = CString(start, static_cast<int>(strnlen(start, m_lTotalSize - at)));
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::GetRecordId(CRecordId& id)
{
    char text[CRecordId::kLength + 1] = {};
    if (!GetText(text, sizeof text))
        return FALSE;
    id.SetText(text);
    return TRUE;
}

// Writes the current row's text and clears the rest of its room. With precision 5 the room is 6
// bytes, so "Parmesan" is stored as "Parme" and a zero.
BOOL CMultiRecordColumn::SetText(const char* text)
{
    if (!text)
        text = "";
    // Letters (one character and its zero) use the 2-byte slot, as their reader does.
    if (m_lElementSize > 0 && m_lElementSize <= 2)
        return SetChar(text[0]);
    WrapCursor();
    size_t at = TextOffset(m_nCursor);
    if (at >= m_lTotalSize)
        return FALSE;
    size_t room = static_cast<size_t>(m_pFieldSizeArray[m_nCursor]);
    // Near the end of the buffer only the bytes that remain count as room.
    if (room > m_lTotalSize - at)
        room = m_lTotalSize - at;
    size_t length = std::strlen(text);
    if (length >= room)
        length = room - 1;
    BYTE* p = m_pBufferArray.get() + at;
    std::memcpy(p, text, length);
    // Clearing can reach past the start of the next row: "Egg" in a 6-byte room clears bytes 3 to
    // 5, while row 1 begins at byte 4. Rows must therefore be filled from the first one on, and
    // rewriting one calls for rewriting those after it.
    std::memset(p + length, 0, room - length);
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetRecordId(const CRecordId& id)
{
    return SetText(id.GetText());
}

BOOL CMultiRecordColumn::SetShort(int16_t value)
{
    WrapCursor();
    if (!WriteWhole(value))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetWord(uint16_t value)
{
    WrapCursor();
    // Widened without a sign, so 65535 stays 65535 in an integer or real slot and becomes -1 only
    // in a 16-bit one.
    if (!WriteWhole(static_cast<int64_t>(value)))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetUnsignedShort(uint16_t value)
{
    return SetWord(value);
}

BOOL CMultiRecordColumn::SetLong(int32_t value)
{
    WrapCursor();
    if (!WriteWhole(value))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetULong(uint32_t value)
{
    WrapCursor();
    // 4000000000 keeps its value in a double slot. A 4-byte integer slot holds it as -294967296,
    // and GetULong gives the original back.
    if (!WriteWhole(static_cast<int64_t>(value)))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetFloat(float value)
{
    WrapCursor();
    if (!WriteReal(value))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetDouble(double value)
{
    WrapCursor();
    if (!WriteReal(value))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

BOOL CMultiRecordColumn::SetFlag(int16_t value)
{
    WrapCursor();
    if (NumberSlot() != Slot::int16 || !WriteWhole(value))
        return FALSE;
    ++m_nCursor;
    return TRUE;
}

// Picks the getter by SQL type, and that getter moves the cursor; if it refuses, the result is
// empty. Dates and times have no case here and also come out empty.
CString CMultiRecordColumn::FormatValue()
{
    char number[64];
    switch (m_nSqlType) {
    case SQL_BIT:
    case SQL_SMALLINT: {
        int16_t v = 0;
        if (!GetShort(v))
            return CString();
        std::snprintf(number, sizeof number, "%d", v);
        return CString(number);
    }
    case SQL_TINYINT: {
        // A number column: its byte as a decimal number.
        char c = 0;
        if (!GetChar(c))
            return CString();
        std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(static_cast<unsigned char>(c)));
        return CString(number);
    }
    case SQL_INTEGER: {
        int32_t v = 0;
        if (!GetLong(v))
            return CString();
        std::snprintf(number, sizeof number, "%ld", static_cast<long>(v));
        return CString(number);
    }
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        double v = 0;
        if (!GetDouble(v))
            return CString();
        CString s;
        // This format writes six digits after the point, so 0.5 becomes 0.500000 and smaller
        // fractions are rounded.
        s.Format("%lf", v);
        return s;
    }
    case SQL_REAL: {
        float v = 0;
        if (!GetFloat(v))
            return CString();
        CString s;
        s.Format("%f", static_cast<double>(v));
        return s;
    }
    case SQL_CHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR: {
        CFieldValue value;
        value.m_nSqlType = m_nSqlType;
        if (!GetText(value.m_strText))
            return CString();
        return SqlValueLiteral(value);
    }
    default:
        return CString();
    }
}

// Init leaves the cursor at row 0, so the value lands there and the cursor moves to 1. In a
// one-row column the next access wraps back, and FormatValue then reads the value just set. The
// other Init helpers below work the same way.
void CMultiRecordColumn::InitText(int16_t rows, const CFieldValue& column, UINT nameId, const char* text)
{
    Init(column.m_nSqlType, column.m_lPrecision, rows, nameId);
    SetText(text);
}

void CMultiRecordColumn::InitDouble(int16_t rows, const CFieldValue& column, UINT nameId, double value)
{
    Init(column.m_nSqlType, column.m_lPrecision, rows, nameId);
    SetDouble(value);
}

void CMultiRecordColumn::InitFlag(int16_t rows, const CFieldValue& column, UINT nameId, int16_t value)
{
    Init(column.m_nSqlType, column.m_lPrecision, rows, nameId);
    SetFlag(value);
}

void CMultiRecordColumn::InitRecordId(int16_t rows, const CFieldValue& column, UINT nameId, const CRecordId& id)
{
    Init(column.m_nSqlType, column.m_lPrecision, rows, nameId);
    SetRecordId(id);
}

void CMultiRecordColumn::InitWord(int16_t rows, const CFieldValue& column, UINT nameId, uint16_t value)
{
    Init(column.m_nSqlType, column.m_lPrecision, rows, nameId);
    SetWord(value);
}
