#pragma once
// The program's base record set: guarded update and delete, a direct DELETE,
// opening by SQL text, and the reporting of driver failures through the error
// reporter.

#include "CString.h"
#include "Database.h"
#include "Exceptions.h"
#include "OdbcApi.h"
#include "Recordset.h"

class CGenericRecordset : public CRecordset {
    DECLARE_DYNAMIC(CGenericRecordset)
public:
    // The record set uses the connection of pDatabase (the cookbook database
    // object, or another connection such as the configuration database).
    explicit CGenericRecordset(CDatabase* pDatabase);

    // FALSE on a read-only connection; a driver failure is shown, the record
    // set closed, and FALSE returned.
    virtual BOOL SafeUpdate();
    // FALSE when there is no current row; a driver failure closes the record
    // set silently.
    virtual BOOL SafeDelete();
    // "DELETE FROM table" with " WHERE condition" when one is given (an empty
    // condition deletes every row); a failure is shown and closes the record set.
    virtual BOOL DeleteRows(const char* table, const char* condition);
    // Opens (or requeries) with the SQL text, messages on failure.
    virtual BOOL OpenSql(const char* sql);
    // Shows each of the statement's pending driver messages through the error
    // reporter (detail "Database error. "); error code 2 when there is none.
    // Null takes the record set's own statement. Always FALSE.
    virtual BOOL ReportError(SQLHSTMT hstmt = SQL_NULL_HSTMT);
    // The same for the messages an exception carries.
    BOOL ReportError(const CDBException& e);

    WORD m_nBoundColumns = 0;  // columns of the last describe

protected:
    // The name failure messages give the record set.
    virtual CString MessageName() const { return GetTableName(); }
};

// Requeries an open record set or opens a closed one as a snapshot. A database
// exception shows "Error requerying " (or "Error obtaining ") + name +
// " Recordset: \r\n" + the driver's text with the stop icon and gives FALSE.
BOOL RequeryOrOpenRecordset(CRecordset& rs, const char* name, const char* sql, DWORD options);

// Shows prefix (a string id: "Error Updating ", ...) + name + " Recordset: \r\n"
// + the exception's text through the error reporter, with the stop icon.
int ReportRecordsetFailure(UINT prefixId, const char* name, const CDBException& e);
