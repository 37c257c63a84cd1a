#pragma once
// A typed buffer for one column over a number of rows. The writers fill one per
// column, row after row, and the statement builder turns the current row of
// each into an INSERT; the paged record sets bind one-row buffers to result
// columns. Every read and write converts between the column's SQL type and the
// caller's.
//
// Layout: numbers sit in fixed slots (row r at r times the slot width: 4 for
// SQL_INTEGER and SQL_REAL, 8 for SQL_FLOAT and SQL_DOUBLE, both held as
// doubles, 2 for SQL_SMALLINT and SQL_BIT); a single character sits in a 2-byte
// slot (the character and a zero). Texts are packed: each row's text starts
// right after the terminator of the previous row's, so row r begins after the
// r-th zero byte of the zero-filled buffer, and rows are written in order.
//
// One cursor serves every read and write: before an access a cursor that has
// reached the row count goes back to 0, and each successful access moves it on.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "CString.h"
#include "FieldValue.h"
#include "OdbcApi.h"
#include "RecordId.h"

class CMultiRecordColumn {
public:
    CMultiRecordColumn();
    virtual ~CMultiRecordColumn();
    CMultiRecordColumn(const CMultiRecordColumn&) = delete;
    CMultiRecordColumn& operator=(const CMultiRecordColumn&) = delete;

    // Allocates rows elements for the SQL type; an allocation failure is shown
    // in a message box and leaves the buffer without rows.
    void Init(int16_t sqlType, int32_t precision, int16_t rows, UINT nameId);
    void Clear();

    int16_t GetRowCount() const { return m_nRowCount; }
    int16_t GetSqlType() const { return m_nSqlType; }
    const CString& GetName() const { return m_strName; }
    int32_t GetElementSize() const { return m_lElementSize; }
    uint32_t GetTotalSize() const { return m_lTotalSize; }
    int16_t GetCursor() const { return m_nCursor; }
    // For binding to a result column: the values and one length per row.
    BYTE* GetBufferArray() { return m_pBufferArray.get(); }
    SQLLEN* GetFieldSizeArray() { return m_pFieldSizeArray.get(); }

    // Getters: TRUE when the buffer's type can give the value; a refusal leaves
    // the cursor where it was and the output unchanged.
    BOOL GetShort(int16_t& value);
    BOOL GetWord(uint16_t& value);
    BOOL GetFlag(int16_t& value);
    BOOL GetLong(int32_t& value);
    BOOL GetULong(uint32_t& value);
    BOOL GetFloat(float& value);
    BOOL GetDouble(double& value);
    BOOL GetChar(char& value);
    BOOL GetText(char* text, size_t size);
    BOOL GetText(CString& text);
    BOOL GetRecordId(CRecordId& id);

    // Setters: TRUE when the buffer's type can take the value.
    BOOL SetShort(int16_t value);
    BOOL SetWord(uint16_t value);
    BOOL SetUnsignedShort(uint16_t value);
    BOOL SetLong(int32_t value);
    BOOL SetULong(uint32_t value);
    BOOL SetFloat(float value);
    BOOL SetDouble(double value);
    BOOL SetFlag(int16_t value);  // SQL_SMALLINT and SQL_BIT only
    BOOL SetChar(char value);
    // Texts longer than the element allows are cut to fit (a row always keeps
    // its terminator, so the rows after it stay where they are).
    BOOL SetText(const char* text);
    BOOL SetRecordId(const CRecordId& id);

    // The current row as an SQL literal for an INSERT (moving the cursor on),
    // texts through SqlValueLiteral; empty for a type without a literal,
    // which leaves the column out.
    CString FormatValue();

    // Init with the described column's type and precision, then the setter.
    void InitText(int16_t rows, const CFieldValue& column, UINT nameId, const char* text);
    void InitDouble(int16_t rows, const CFieldValue& column, UINT nameId, double value);
    void InitFlag(int16_t rows, const CFieldValue& column, UINT nameId, int16_t value);
    void InitRecordId(int16_t rows, const CFieldValue& column, UINT nameId, const CRecordId& id);
    void InitWord(int16_t rows, const CFieldValue& column, UINT nameId, uint16_t value);

private:
    enum class Slot { none, int32, real32, real64, int16 };

    void WrapCursor();
    Slot NumberSlot() const;
    BYTE* SlotAt(int row, size_t width);
    bool ReadNumber(double& d, int64_t& n, bool& isReal);
    bool WriteWhole(int64_t n, bool refuseInteger = false);
    bool WriteReal(double d);
    // Offset of row's packed text, or m_lTotalSize when the buffer ends first.
    size_t TextOffset(int row);
    size_t CharOffset(int row) const;

    int16_t m_nRowCount = 0;
    uint32_t m_lTotalSize = 0;  // bytes: rows times element size
    int32_t m_lElementSize = 0;
    int16_t m_nCursor = 0;
    int16_t m_nSqlType = 0;
    std::unique_ptr<BYTE[]> m_pBufferArray;
    std::unique_ptr<SQLLEN[]> m_pFieldSizeArray;  // SQLLEN: the driver's length width
    CString m_strName;
    // The last packed text found, so that walking rows in order stays linear.
    int m_nKnownTextRow = 0;
    size_t m_nKnownTextOffset = 0;
};
