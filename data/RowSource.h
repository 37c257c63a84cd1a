#pragma once
// The current row of a record set as the record readers see it: typed column
// getters by the string id of the column name. The cookbook's record set
// offers getters of these names and meanings; a one-class adapter (or the
// record set itself) implements this interface, and tests fake it.
//
// Every getter returns FALSE and leaves its output unchanged when the row has
// no column of that name.

#include <cstdint>

#include "CString.h"
#include "RecordId.h"
#include "Time.h"
#include "WinSeam.h"

class CRowSource {
public:
    virtual ~CRowSource() = default;

    // The column's number as a six-digit id.
    virtual BOOL GetRecordIdById(UINT nColumnId, CRecordId& rValue) = 0;
    virtual BOOL GetTextById(UINT nColumnId, CString& rValue) = 0;
    // The value converted to a signed 16-bit number.
    virtual BOOL GetShortById(UINT nColumnId, int16_t& rValue) = 0;
    // The stored 16-bit value as it is (flags: SQL_SMALLINT, SQL_BIT columns).
    virtual BOOL GetShortValueById(UINT nColumnId, int16_t& rValue) = 0;
    // The first character of a text column, else the value's low byte.
    virtual BOOL GetCharById(UINT nColumnId, char& rValue) = 0;
    virtual BOOL GetDateById(UINT nColumnId, CTime& rValue) = 0;

protected:
    CRowSource() = default;
    CRowSource(const CRowSource&) = default;
    CRowSource& operator=(const CRowSource&) = default;
};
