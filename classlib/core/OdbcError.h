#pragma once
// The one funnel for ODBC return codes: every call's answer passes OdbcCheck,
// which turns a failure into a CDBException carrying the driver's diagnostics.
// Success with information counts as success. Only the releases of handles in
// destructors (free, disconnect) go unchecked: they must not throw, and nothing
// could be done about their failure.

#include <cstdint>
#include <vector>

#include "CString.h"
#include "Exceptions.h"
#include "OdbcApi.h"

// One diagnostic record of the driver manager or the driver.
struct OdbcDiagnostic {
    CString state;    // SQLSTATE, five characters
    int32_t native = 0;
    CString origin;   // the bracketed components in front of the text, "[unixODBC][Driver Manager]"
    CString message;  // the text after them
};

// Failures found by the class library itself (CDBException::m_nRetCode); the
// driver's own failures carry the ODBC return code (SQL_ERROR, ...).
enum DbErrorCode : short {
    kDbErrorNoRowsAffected = 1001,        // the row to change is no longer there
    kDbErrorMultipleRowsAffected = 1002,  // the row cannot be told from others
    kDbErrorNotUpdatable = 1003,          // read-only record set or connection
    kDbErrorNoRowKey = 1004,              // no column identifies the current row
    kDbErrorNotOpen = 1005,
    kDbErrorNoCurrentRecord = 1006,
    kDbErrorEmptySql = 1007,
    kDbErrorFieldMismatch = 1008,         // more bound fields than result columns
    kDbErrorParameterMismatch = 1009,     // bound parameters differ from the count
};

inline bool OdbcSucceeded(SQLRETURN rc)
{
    return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO;
}

// Drains the diagnostic records of the most specific handle given.
std::vector<OdbcDiagnostic> ReadOdbcDiagnostics(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt);

// The exception for a failed call, built from the handle's diagnostics:
// m_strError holds the messages (one a line), m_strStateNativeOrigin one
// "State:...,Native:...,Origin:..." line per record.
CDBException MakeOdbcException(SQLRETURN rc, SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt);
// A failure of the class library's own, with its text.
CDBException MakeDbError(DbErrorCode code, const char* text);

// Returns rc when it is an answer (success, success with information, no data,
// need data, still executing); throws MakeOdbcException for anything else.
SQLRETURN OdbcCheck(SQLRETURN rc, SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt);

// The messages of an exception built by MakeOdbcException, one per record.
std::vector<CString> DbExceptionMessages(const CDBException& e);
// The SQLSTATE and native code of its first record ("" and 0 when none).
CString DbExceptionState(const CDBException& e);
int32_t DbExceptionNative(const CDBException& e);
