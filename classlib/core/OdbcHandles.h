#pragma once
// Owners of the ODBC environment, connection and statement handles. Each frees
// its handle when it goes away; none can be copied. Statement text, parameters
// and column values cross here, converted between Windows-1252 and the driver's
// UTF-8 (OdbcText.h), so no caller sees the driver's encoding.

#include <deque>
#include <memory>
#include <string>

#include "CString.h"
#include "OdbcApi.h"
#include "OdbcError.h"

// The process's one ODBC environment (ODBC 2 behaviour, so that a DATE column is
// described as SQL_DATE). Shared by the connections; freed with the last one.
class COdbcEnvironment {
public:
    static std::shared_ptr<COdbcEnvironment> Acquire();
    ~COdbcEnvironment();
    COdbcEnvironment(const COdbcEnvironment&) = delete;
    COdbcEnvironment& operator=(const COdbcEnvironment&) = delete;

    SQLHENV Handle() const { return m_henv; }

private:
    explicit COdbcEnvironment(SQLHENV henv) : m_henv(henv) {}
    SQLHENV m_henv;
};

// One connection handle; connected through Connect, disconnected and freed by
// Disconnect or the destructor.
class COdbcConnection {
public:
    COdbcConnection();
    ~COdbcConnection();
    COdbcConnection(const COdbcConnection&) = delete;
    COdbcConnection& operator=(const COdbcConnection&) = delete;

    SQLHDBC Handle() const { return m_hdbc; }
    SQLHENV EnvironmentHandle() const { return m_env->Handle(); }
    bool IsConnected() const { return m_bConnected; }

    SQLRETURN Check(SQLRETURN rc) const { return OdbcCheck(rc, m_env->Handle(), m_hdbc, SQL_NULL_HSTMT); }

    // Connects without prompting; returns the driver's completed connect text.
    CString Connect(const char* connectText);
    // Rolls back an open transaction, disconnects; never throws.
    void Disconnect();

private:
    std::shared_ptr<COdbcEnvironment> m_env;
    SQLHDBC m_hdbc = SQL_NULL_HDBC;
    bool m_bConnected = false;
};

// One statement handle. Every call answers through the funnel: a failure throws
// CDBException, other answers (no data, still executing) are returned.
class COdbcStatement {
public:
    COdbcStatement() = default;
    ~COdbcStatement();
    COdbcStatement(COdbcStatement&& other) noexcept;
    COdbcStatement& operator=(COdbcStatement&& other) noexcept;
    COdbcStatement(const COdbcStatement&) = delete;
    COdbcStatement& operator=(const COdbcStatement&) = delete;

    void Allocate(SQLHDBC hdbc);
    // Drops the statement (SQL_DROP); never throws.
    void Free();
    bool IsAllocated() const { return m_hstmt != SQL_NULL_HSTMT; }
    SQLHSTMT Handle() const { return m_hstmt; }

    SQLRETURN Check(SQLRETURN rc) const { return OdbcCheck(rc, SQL_NULL_HENV, SQL_NULL_HDBC, m_hstmt); }

    SQLRETURN Prepare(const char* sql);
    SQLRETURN Execute();
    SQLRETURN ExecDirect(const char* sql);
    SQLRETURN Fetch();
    // Closes the cursor and keeps the statement (SQL_CLOSE).
    SQLRETURN CloseCursor();

    // Input parameters, numbered from 1. The statement keeps the bound values
    // (texts converted) until ResetParameters or Free.
    SQLRETURN BindTextParameter(SQLUSMALLINT number, const char* text, size_t length,
                                SQLSMALLINT sqlType, SQLULEN columnSize);
    SQLRETURN BindNullParameter(SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT sqlType,
                                SQLULEN columnSize);
    SQLRETURN BindNumberParameter(SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT sqlType,
                                  const void* value, size_t size);
    SQLRETURN BindBytesParameter(SQLUSMALLINT number, const void* bytes, size_t size,
                                 SQLSMALLINT sqlType);
    void ResetParameters();

    // The catalogue's tables and views whose name matches (SQLTables).
    SQLRETURN Tables(const char* tableName);

    SQLRETURN NumResultCols(SQLSMALLINT& count);
    SQLRETURN RowCount(SQLLEN& count);
    // Describes result column n (from 1); the name is cut at maxName characters.
    SQLRETURN DescribeColumn(SQLUSMALLINT n, CString& name, SQLSMALLINT& sqlType,
                             SQLULEN& precision, SQLSMALLINT& scale, SQLSMALLINT& nullable,
                             int maxName = 255);

    // Column n of the current row, read whole in pieces: text converted to
    // Windows-1252, bytes as stored. FALSE for SQL NULL (out emptied).
    BOOL GetText(SQLUSMALLINT n, CString& out);
    BOOL GetBytes(SQLUSMALLINT n, std::string& out);
    // A fixed-size value of C type cType; FALSE for SQL NULL.
    BOOL GetValue(SQLUSMALLINT n, SQLSMALLINT cType, void* value, SQLLEN size);

private:
    BOOL GetPieces(SQLUSMALLINT n, SQLSMALLINT cType, std::string& out);
    SQLRETURN BindStored(SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT sqlType,
                         SQLULEN columnSize, std::string data, bool isNull);

    struct Parameter {
        std::string data;
        SQLLEN indicator;
    };

    SQLHSTMT m_hstmt = SQL_NULL_HSTMT;
    std::deque<Parameter> m_params;  // a deque keeps bound addresses stable
};
