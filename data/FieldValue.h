#pragma once
// One typed column value: SQL type, size, name and value. A record set keeps one
// per result column (its bound buffer); the statement builders receive them.

#include <cstdint>

#include "CString.h"
#include "ObArray.h"
#include "Object.h"
#include "OdbcApi.h"
#include "RecordId.h"
#include "Time.h"

// SQL_CHAR, SQL_NUMERIC, SQL_DECIMAL, SQL_VARCHAR and SQL_LONGVARCHAR: values
// held as text and written as quoted literals.
BOOL IsSqlTextType(int sqlType);

class CFieldValue;
// The whole-number part of a real; 0 when it has none a 64-bit number can hold.
int64_t Truncated(double v);
// The one formatter of a typed value as SQL text: numbers as numbers, texts
// and dates through SqlLiteral (an empty text is an empty text, the text NULL
// is that text), binary values as X'hex', NULL only for a value set to null. Empty for a type without a literal
// (a value never described), which the builders leave out.
CString SqlValueLiteral(const CFieldValue& value);

class CFieldValue : public CObject {
    DECLARE_DYNAMIC(CFieldValue)
public:
    CFieldValue();
    CFieldValue(const CFieldValue& other);
    CFieldValue& operator=(const CFieldValue& other);
    ~CFieldValue() override;

    void CopyFrom(const CFieldValue& other);
    // Empties the member its SQL type uses; a type outside -7 to 12 is left alone.
    void Reset();

    // Each stores only into the member its SQL type uses, else Reset.
    void SetRecordId(const CRecordId& id);
    void SetText(const char* text);
    void SetText(const CString& text) { SetText(text.c_str()); }
    void SetShort(int16_t value);
    void SetChar(char value);
    void SetWord(uint16_t value);
    void SetDouble(double value);
    void SetNull() { m_bNull = true; }

    // The value member's first 16 or 32 bits, whatever the type.
    int16_t FirstShort() const;
    int32_t FirstLong() const;

    // The 8-byte value, by SQL type. Record set fields bind to these members.
    union Value {
        BYTE byte;       // SQL_TINYINT
        int16_t short16; // SQL_SMALLINT
        BOOL boolean;    // SQL_BIT (0 or 1; its first 16 bits read as the flag)
        int32_t long32;  // SQL_INTEGER
        float single;    // SQL_FLOAT, SQL_REAL
        double real;     // SQL_DOUBLE
        unsigned char raw[8];
    };

    int16_t m_nSqlType;    // 0 until described
    int32_t m_lPrecision;  // column size; 4095 for SQL_LONGVARCHAR
    CString m_strName;     // at most 32 characters
    Value m_value;
    CString m_strText;     // the text types
    CByteArray m_bytes;    // the binary types
    CTime m_time;          // SQL_DATE, SQL_TIME, SQL_TIMESTAMP
    int16_t m_nScale;
    int16_t m_nNullable;
    int16_t m_bEncrypted;  // the text is stored scrambled (import sources)
    int16_t m_nIndexed;    // copied with the value, otherwise unused
    // The SQL null value, asked for explicitly: no text (not even "NULL") is one.
    bool m_bNull = false;
};
