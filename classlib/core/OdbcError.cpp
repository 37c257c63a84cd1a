/*
 * Turns ODBC return codes into exceptions and reads the details back out of them. On a failure
 * OdbcCheck has MakeOdbcException collect the handle's records and pack them into two strings, one
 * for messages and one for state, native code and origin. The DbException functions parse those
 * strings, so separators and labels must match on both sides.
 */
#include "OdbcError.h"

#include <cstdlib>
#include <cstring>

#include "OdbcText.h"

namespace {

// "[unixODBC][SQLite]no such table" -> origin "[unixODBC][SQLite]", text "no such table".
void SplitOrigin(const CString& full, OdbcDiagnostic& d)
{
    int end = 0;
    // In [unixODBC][SQLite]no such table, end moves from 0 to 10 to 18. An unclosed bracket ends
    // the scan and stays in the message.
    while (end < full.GetLength() && full[end] == '[') {
        int close = full.Find(']', end);
        if (close < 0)
            break;
        end = close + 1;
    }
    d.origin = full.Left(end);
    d.message = full.Mid(end);
}

}  // namespace

std::vector<OdbcDiagnostic> ReadOdbcDiagnostics(SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt)
{
    std::vector<OdbcDiagnostic> out;
    // A handle has a bounded number of records; the cap guards against a
    // driver that never answers SQL_NO_DATA.
    for (int i = 0; i < 64; ++i) {
        SQLCHAR state[6] = {};
        SQLINTEGER native = 0;
        SQLCHAR text[1024] = {};
        SQLSMALLINT length = 0;
        // SQLError removes each record it returns, so calling again moves to the next one, and a
        // second read of the same failure finds nothing. When a statement is given, the other
        // handles are passed as null so that its records are read.
        SQLRETURN rc = SQLError(stmt ? SQL_NULL_HENV : env, stmt ? SQL_NULL_HDBC : dbc, stmt, state,
                                &native, text, sizeof text, &length);
        if (!OdbcSucceeded(rc))
            break;
        size_t n = strnlen(reinterpret_cast<const char*>(text), sizeof text);
        OdbcDiagnostic d;
        d.state = reinterpret_cast<const char*>(state);
        d.native = static_cast<int32_t>(native);
        SplitOrigin(OdbcTextFromDriver(reinterpret_cast<const char*>(text), n), d);
        out.push_back(d);
    }
    return out;
}

CDBException MakeOdbcException(SQLRETURN rc, SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt)
{
    CDBException e(static_cast<short>(rc));
    std::vector<OdbcDiagnostic> records;
    if (rc != SQL_INVALID_HANDLE)
        records = ReadOdbcDiagnostics(env, dbc, stmt);
    // A placeholder record keeps the message from being empty; its line reads
    // State:,Native:0,Origin: and parses back as an empty state and 0.
    if (records.empty()) {
        OdbcDiagnostic d;
        d.message = rc == SQL_INVALID_HANDLE ? "Invalid ODBC handle." : "The ODBC call failed.";
        records.push_back(d);
    }
    for (size_t i = 0; i < records.size(); ++i) {
        const OdbcDiagnostic& d = records[i];
        if (i)
            e.m_strError += "\n";
        e.m_strError += d.message;
        CString line;
        line.Format("State:%s,Native:%ld,Origin:%s\n", d.state.c_str(), static_cast<long>(d.native),
                    d.origin.c_str());
        e.m_strStateNativeOrigin += line;
    }
    return e;
}

CDBException MakeDbError(DbErrorCode code, const char* text)
{
    CDBException e(code);
    e.m_strError = text;
    return e;
}

SQLRETURN OdbcCheck(SQLRETURN rc, SQLHENV env, SQLHDBC dbc, SQLHSTMT stmt)
{
    switch (rc) {
    case SQL_SUCCESS:
    case SQL_SUCCESS_WITH_INFO:
    case SQL_NO_DATA:
    case SQL_NEED_DATA:
    case SQL_STILL_EXECUTING:
        return rc;
    default:
        // The diagnostics are taken at once, since the next ODBC call on the handle may discard
        // them.
        throw MakeOdbcException(rc, env, dbc, stmt);
    }
}

std::vector<CString> DbExceptionMessages(const CDBException& e)
{
    std::vector<CString> out;
    const CString& all = e.m_strError;
    int start = 0;
    while (start <= all.GetLength()) {
        int nl = all.Find('\n', start);
        CString line = nl < 0 ? all.Mid(start) : all.Mid(start, nl - start);
        if (!line.IsEmpty())
            out.push_back(line);
        if (nl < 0)
            break;
        start = nl + 1;
    }
    return out;
}

CString DbExceptionState(const CDBException& e)
{
    const CString& s = e.m_strStateNativeOrigin;
    if (s.Find("State:") != 0)
        return CString();
    int comma = s.Find(',');
    // For State:S0002,Native:1 the comma is at 11, so Mid(6, 5) gives S0002.
    return comma < 0 ? CString() : s.Mid(6, comma - 6);
}

int32_t DbExceptionNative(const CDBException& e)
{
    const CString& s = e.m_strStateNativeOrigin;
    int at = s.Find("Native:");
    int nl = s.Find('\n');
    // Only the first record counts, so a Native: found after the first newline is not used.
    if (at < 0 || (nl >= 0 && at > nl))
        return 0;
    return static_cast<int32_t>(std::strtol(s.c_str() + at + 7, nullptr, 10));
}
