/*
 * Keeps a column value in the member its SQL type selects: the eight-byte union, the text, the
 * bytes or the time. The setters switch on m_nSqlType, so the type must be in place before one is
 * called. A setter whose kind of value does not fit the type falls back to Reset, which empties
 * the type's member instead of converting. SqlValueLiteral switches on the same type to turn the
 * stored value into SQL text.
 */
#include "FieldValue.h"

#include <cmath>
#include <cstring>
#include <string>

#include "SqlText.h"

IMPLEMENT_DYNAMIC(CFieldValue, CObject)

BOOL IsSqlTextType(int sqlType)
{
    // The exact numerics count as text, so their digits never pass through a binary floating type
    // here.
    switch (sqlType) {
    case SQL_CHAR:
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
        return TRUE;
    default:
        return FALSE;
    }
}

int64_t Truncated(double v)
{
    // Converting a real outside the 64-bit range is undefined in C++, so such values, infinities
    // and NaN are caught first. The limit lies just below 2^63 (about 9.223e18). The cast cuts
    // toward zero: 12.7 gives 12 and -12.7 gives -12.
    if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18)
        return 0;
    return static_cast<int64_t>(v);
}

CString SqlValueLiteral(const CFieldValue& v)
{
    CString s;
    switch (v.m_nSqlType) {
    case SQL_BIT:
    case SQL_SMALLINT:
        s.Format("%d", v.FirstShort());
        return s;
    case SQL_TINYINT:
        // A number column: the byte as a decimal number, never a bare character.
        s.Format("%u", static_cast<unsigned>(v.m_value.byte));
        return s;
    case SQL_INTEGER:
        s.Format("%ld", static_cast<long>(v.m_value.long32));
        return s;
    case SQL_FLOAT:
    case SQL_REAL:
        s.Format("%.9g", static_cast<double>(v.m_value.single));  // every digit the value has
        return s;
    case SQL_DOUBLE:
        s.Format("%.17g", v.m_value.real);  // every digit: 1/3 reads back as 1/3
        return s;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY: {
        static const char kHex[] = "0123456789ABCDEF";
        std::string hex = "X'";
        // Two digits per byte, high half first: 175 is 10 * 16 + 15 and becomes AF. An empty array
        // leaves X'', an empty binary value.
        for (int i = 0; i < v.m_bytes.GetSize(); ++i) {
            BYTE b = v.m_bytes[i];
            hex += kHex[b >> 4];
            hex += kHex[b & 15];
        }
        return CString(hex + "'");
    }
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        return SqlLiteral(v.m_strText);
    default:
        return IsSqlTextType(v.m_nSqlType) ? SqlLiteral(v.m_strText) : CString();
    }
}

CFieldValue::CFieldValue()
    : m_nSqlType(0), m_lPrecision(0), m_value{}, m_nScale(0), m_nNullable(0), m_bEncrypted(0), m_nIndexed(0)
{
    // Clears all eight bytes whichever member is read first, so a value not yet set reads 0
    // through FirstShort and FirstLong.
    std::memset(&m_value, 0, sizeof m_value);
}

CFieldValue::CFieldValue(const CFieldValue& other) : CFieldValue()
{
    CopyFrom(other);
}

CFieldValue& CFieldValue::operator=(const CFieldValue& other)
{
    CopyFrom(other);
    return *this;
}

CFieldValue::~CFieldValue() = default;

void CFieldValue::CopyFrom(const CFieldValue& other)
{
    if (this == &other)
        return;
    m_nSqlType = other.m_nSqlType;
    m_lPrecision = other.m_lPrecision;
    m_strName = other.m_strName;
    // Copies the raw bytes, so it works for whichever union member the type uses.
    std::memcpy(&m_value, &other.m_value, sizeof m_value);
    m_strText = other.m_strText;
    m_bytes.Copy(other.m_bytes);
    m_time = other.m_time;
    m_nScale = other.m_nScale;
    m_nNullable = other.m_nNullable;
    m_bEncrypted = other.m_bEncrypted;
    m_nIndexed = other.m_nIndexed;
}

void CFieldValue::Reset()
{
    // The bounds are -7 and 12. ODBC 3 date types (91 to 93) and the wide character types (-8 and
    // below) lie outside and keep their contents.
    if (m_nSqlType < SQL_BIT || m_nSqlType > SQL_VARCHAR)
        return;
    if (IsSqlTextType(m_nSqlType)) {
        m_strText.Empty();
        return;
    }
    switch (m_nSqlType) {
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_BIT:
    case SQL_TINYINT:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
        std::memset(&m_value, 0, sizeof m_value);
        break;
    case SQL_DATE:
    case SQL_TIME:
    case SQL_TIMESTAMP:
        m_time = CTime();
        break;
    case SQL_LONGVARBINARY:
    case SQL_VARBINARY:
    case SQL_BINARY:
        m_bytes.RemoveAll();
        break;
    default:  // 0 and SQL_BIGINT hold nothing
        break;
    }
}

void CFieldValue::SetRecordId(const CRecordId& id)
{
    SetText(id.GetText());
}

void CFieldValue::SetText(const char* text)
{
    if (IsSqlTextType(m_nSqlType))
        m_strText = text;
    else
        Reset();
}

void CFieldValue::SetShort(int16_t value)
{
    // Clears all eight bytes first, because the cases below write only one, two or four of them
    // and FirstLong would otherwise pick up leftovers. For SQL_TINYINT, 300 is stored as 300 - 256
    // = 44.
    std::memset(&m_value, 0, sizeof m_value);
    switch (m_nSqlType) {
    case SQL_INTEGER:
        m_value.long32 = value;
        break;
    case SQL_SMALLINT:
    case SQL_BIT:
        m_value.short16 = value;
        break;
    case SQL_TINYINT:
        m_value.byte = static_cast<BYTE>(value);  // the low byte
        break;
    default:
        Reset();
        break;
    }
}

void CFieldValue::SetWord(uint16_t value)
{
    switch (m_nSqlType) {
    case SQL_INTEGER:
        std::memset(&m_value, 0, sizeof m_value);
        // The value is unsigned on the way in: 65535 stays 65535 in a 32-bit column, while the
        // 16-bit case below stores the same bits, which read back as -1.
        m_value.long32 = static_cast<int32_t>(value);
        break;
    case SQL_SMALLINT:
    case SQL_BIT:
        std::memset(&m_value, 0, sizeof m_value);
        m_value.short16 = static_cast<int16_t>(value);
        break;
    default:
        Reset();
        break;
    }
}

void CFieldValue::SetChar(char value)
{
    if (IsSqlTextType(m_nSqlType)) {
        m_strText = CString(value, 1);
    } else if (m_nSqlType == SQL_TINYINT) {
        std::memset(&m_value, 0, sizeof m_value);
        m_value.byte = static_cast<BYTE>(value);
    } else {
        Reset();
    }
}

void CFieldValue::SetDouble(double value)
{
    // Only the floating types take a real. For SQL_INTEGER, 2.5 is not rounded: Reset leaves 0.
    // The float cases clear the union because they fill four bytes; a double fills all eight.
    switch (m_nSqlType) {
    case SQL_FLOAT:
    case SQL_REAL:
        std::memset(&m_value, 0, sizeof m_value);
        m_value.single = static_cast<float>(value);
        break;
    case SQL_DOUBLE:
        m_value.real = value;
        break;
    default:
        Reset();
        break;
    }
}

int16_t CFieldValue::FirstShort() const
{
    int16_t v;
    // Copying bytes avoids reading a union member other than the one last written. On a
    // little-endian machine this is the low half: a long32 of 70000 gives 70000 - 65536 = 4464.
    std::memcpy(&v, m_value.raw, sizeof v);
    return v;
}

int32_t CFieldValue::FirstLong() const
{
    int32_t v;
    std::memcpy(&v, m_value.raw, sizeof v);
    return v;
}
