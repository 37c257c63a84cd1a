/*
 * Owns the ODBC environment, connection and statement handles and passes call results through
 * Check, so that a failure throws while the end of data comes back as a return code. Connections
 * alive at the same time share one environment. A statement is allocated first, then runs its SQL
 * by Prepare and Execute or by ExecDirect, and is then fetched and read column by column. Bound
 * values are kept in m_params, because the driver reads them only at execution.
 */
#include "OdbcHandles.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "OdbcText.h"

std::shared_ptr<COdbcEnvironment> COdbcEnvironment::Acquire()
{
    static std::mutex guard;
    // A weak pointer lets the environment be freed with its last user; the next Acquire then makes
    // a new one. The lock keeps two threads from each creating one.
    static std::weak_ptr<COdbcEnvironment> shared;
    std::lock_guard<std::mutex> lock(guard);
    if (auto env = shared.lock())
        return env;
    SQLHENV henv = SQL_NULL_HENV;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &henv);
    if (!OdbcSucceeded(rc))
        throw MakeOdbcException(rc, SQL_NULL_HENV, SQL_NULL_HDBC, SQL_NULL_HSTMT);
    // Owned before the attribute is set, so a throw from OdbcCheck still frees the handle, after
    // its diagnostics were read. The version must be set before a connection is allocated;
    // SQL_OV_ODBC2 selects the ODBC 2 SQLSTATEs, such as S0002 where ODBC 3 has 42S02.
    std::shared_ptr<COdbcEnvironment> env(new COdbcEnvironment(henv));
    OdbcCheck(SQLSetEnvAttr(henv, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC2), 0),
              henv, SQL_NULL_HDBC, SQL_NULL_HSTMT);
    shared = env;
    return env;
}

COdbcEnvironment::~COdbcEnvironment()
{
    SQLFreeHandle(SQL_HANDLE_ENV, m_henv);
}

COdbcConnection::COdbcConnection() : m_env(COdbcEnvironment::Acquire())
{
    OdbcCheck(SQLAllocHandle(SQL_HANDLE_DBC, m_env->Handle(), &m_hdbc), m_env->Handle(),
              SQL_NULL_HDBC, SQL_NULL_HSTMT);
}

COdbcConnection::~COdbcConnection()
{
    // A connected handle cannot be freed, so the disconnect comes first. m_env is released after
    // this body, which keeps the environment alive until the connection handle is gone.
    Disconnect();
    SQLFreeHandle(SQL_HANDLE_DBC, m_hdbc);
}

CString COdbcConnection::Connect(const char* connectText)
{
    std::string in = OdbcTextToDriver(connectText, std::strlen(connectText));
    std::vector<SQLCHAR> out(4096);
    SQLSMALLINT outLength = 0;
    // SQL_DRIVER_NOPROMPT makes an incomplete text an error instead of a dialog. Check throws
    // before m_bConnected is set, so a failed connect leaves nothing for Disconnect to do.
    Check(SQLDriverConnect(m_hdbc, nullptr, reinterpret_cast<SQLCHAR*>(&in[0]),
                           static_cast<SQLSMALLINT>(in.size()), out.data(),
                           static_cast<SQLSMALLINT>(out.size()), &outLength, SQL_DRIVER_NOPROMPT));
    m_bConnected = true;
    const char* text = reinterpret_cast<const char*>(out.data());
    return OdbcTextFromDriver(text, strnlen(text, out.size()));
}

void COdbcConnection::Disconnect()
{
    if (!m_bConnected)
        return;
    // An open transaction would make the disconnect fail; its work is given up.
    SQLULEN autocommit = SQL_AUTOCOMMIT_ON;
    if (OdbcSucceeded(SQLGetConnectOption(m_hdbc, SQL_AUTOCOMMIT, &autocommit)) &&
        autocommit == SQL_AUTOCOMMIT_OFF)
        SQLEndTran(SQL_HANDLE_DBC, m_hdbc, SQL_ROLLBACK);
    SQLDisconnect(m_hdbc);
    m_bConnected = false;
}

COdbcStatement::~COdbcStatement()
{
    Free();
}

// The parameters travel with the handle, which holds addresses into them; the source handle
// becomes null so that its destructor frees nothing.
COdbcStatement::COdbcStatement(COdbcStatement&& other) noexcept
    : m_hstmt(other.m_hstmt), m_params(std::move(other.m_params))
{
    other.m_hstmt = SQL_NULL_HSTMT;
}

COdbcStatement& COdbcStatement::operator=(COdbcStatement&& other) noexcept
{
    if (this != &other) {
        Free();
        m_hstmt = other.m_hstmt;
        m_params = std::move(other.m_params);
        other.m_hstmt = SQL_NULL_HSTMT;
    }
    return *this;
}

void COdbcStatement::Allocate(SQLHDBC hdbc)
{
    Free();
    // A local takes the new handle, so a failed allocation leaves m_hstmt null after the Free.
    SQLHSTMT h = SQL_NULL_HSTMT;
    OdbcCheck(SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &h), SQL_NULL_HENV, hdbc, SQL_NULL_HSTMT);
    m_hstmt = h;
}

void COdbcStatement::Free()
{
    if (m_hstmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
    m_hstmt = SQL_NULL_HSTMT;
    m_params.clear();
}

SQLRETURN COdbcStatement::Prepare(const char* sql)
{
    std::string text = OdbcTextToDriver(sql, std::strlen(sql));
    return Check(SQLPrepare(m_hstmt, reinterpret_cast<SQLCHAR*>(&text[0]),
                            static_cast<SQLINTEGER>(text.size())));
}

SQLRETURN COdbcStatement::Execute()
{
    return Check(SQLExecute(m_hstmt));
}

SQLRETURN COdbcStatement::ExecDirect(const char* sql)
{
    std::string text = OdbcTextToDriver(sql, std::strlen(sql));
    return Check(SQLExecDirect(m_hstmt, reinterpret_cast<SQLCHAR*>(&text[0]),
                               static_cast<SQLINTEGER>(text.size())));
}

SQLRETURN COdbcStatement::Fetch()
{
    return Check(SQLFetch(m_hstmt));
}

SQLRETURN COdbcStatement::CloseCursor()
{
    // SQL_CLOSE drops the pending rows but keeps the prepared statement and its bindings, so it
    // can be executed again; having no open cursor is no error.
    return Check(SQLFreeStmt(m_hstmt, SQL_CLOSE));
}

SQLRETURN COdbcStatement::BindStored(SQLUSMALLINT number, SQLSMALLINT cType, SQLSMALLINT sqlType,
                                     SQLULEN columnSize, std::string data, bool isNull)
{
    // SQLBindParameter stores the addresses of the data and the indicator, so both live in
    // m_params and must stay in place until the parameters are reset or the handle is freed.
    m_params.push_back({std::move(data), 0});
    Parameter& p = m_params.back();
    p.indicator = isNull ? SQL_NULL_DATA : static_cast<SQLLEN>(p.data.size());
    // A zero-length value still needs a valid address.
    if (p.data.empty())
        p.data.reserve(1);
    // A column size of 0 is taken from the data: 4 bytes give 4, an empty value gives 1.
    SQLULEN size = columnSize ? columnSize : (p.data.empty() ? 1 : p.data.size());
    return Check(SQLBindParameter(m_hstmt, number, SQL_PARAM_INPUT, cType, sqlType, size, 0,
                                  &p.data[0], static_cast<SQLLEN>(p.data.size()), &p.indicator));
}

SQLRETURN COdbcStatement::BindTextParameter(SQLUSMALLINT number, const char* text, size_t length,
                                            SQLSMALLINT sqlType, SQLULEN columnSize)
{
    std::string data = OdbcTextToDriver(text, length);
    // The driver's column size counts bytes of the converted text.
    if (columnSize < data.size())
        columnSize = data.size();
    return BindStored(number, SQL_C_CHAR, sqlType, columnSize, std::move(data), false);
}

SQLRETURN COdbcStatement::BindNullParameter(SQLUSMALLINT number, SQLSMALLINT cType,
                                            SQLSMALLINT sqlType, SQLULEN columnSize)
{
    // The 16 zero bytes only provide an address to bind; the SQL_NULL_DATA indicator makes the
    // driver ignore them.
    return BindStored(number, cType, sqlType, columnSize, std::string(16, '\0'), true);
}

SQLRETURN COdbcStatement::BindNumberParameter(SQLUSMALLINT number, SQLSMALLINT cType,
                                              SQLSMALLINT sqlType, const void* value, size_t size)
{
    std::string data(static_cast<const char*>(value), size);
    return BindStored(number, cType, sqlType, 0, std::move(data), false);
}

SQLRETURN COdbcStatement::BindBytesParameter(SQLUSMALLINT number, const void* bytes, size_t size,
                                             SQLSMALLINT sqlType)
{
    std::string data(static_cast<const char*>(bytes), size);
    return BindStored(number, SQL_C_BINARY, sqlType, size, std::move(data), false);
}

void COdbcStatement::ResetParameters()
{
    // The driver forgets the addresses before the buffers go; if this call throws, the buffers
    // stay.
    if (m_hstmt != SQL_NULL_HSTMT)
        Check(SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS));
    m_params.clear();
}

SQLRETURN COdbcStatement::Tables(const char* tableName)
{
    std::string name = OdbcTextToDriver(tableName, std::strlen(tableName));
    // The name acts as a search pattern in which % and _ are wildcards. Null catalog, schema and
    // type leave those unrestricted, and the matches arrive as a result set for Fetch.
    return Check(SQLTables(m_hstmt, nullptr, 0, nullptr, 0, reinterpret_cast<SQLCHAR*>(&name[0]),
                           static_cast<SQLSMALLINT>(name.size()), nullptr, 0));
}

SQLRETURN COdbcStatement::NumResultCols(SQLSMALLINT& count)
{
    count = 0;
    return Check(SQLNumResultCols(m_hstmt, &count));
}

SQLRETURN COdbcStatement::RowCount(SQLLEN& count)
{
    count = 0;
    return Check(SQLRowCount(m_hstmt, &count));
}

SQLRETURN COdbcStatement::DescribeColumn(SQLUSMALLINT n, CString& name, SQLSMALLINT& sqlType,
                                         SQLULEN& precision, SQLSMALLINT& scale,
                                         SQLSMALLINT& nullable, int maxName)
{
    SQLCHAR buffer[512] = {};
    SQLSMALLINT length = 0;
    sqlType = 0;
    precision = 0;
    scale = 0;
    nullable = 0;
    SQLRETURN rc = Check(SQLDescribeCol(m_hstmt, n, buffer, sizeof buffer, &length, &sqlType,
                                        &precision, &scale, &nullable));
    const char* text = reinterpret_cast<const char*>(buffer);
    name = OdbcTextFromDriver(text, strnlen(text, sizeof buffer));
    if (name.GetLength() > maxName)
        name = name.Left(maxName);
    return rc;
}

// Returns FALSE for a null value, leaving out empty, and TRUE for an empty one.
BOOL COdbcStatement::GetPieces(SQLUSMALLINT n, SQLSMALLINT cType, std::string& out)
{
    out.clear();
    // A text piece ends with a terminator that is not part of the value.
    const SQLLEN terminator = cType == SQL_C_CHAR ? 1 : 0;
    char buffer[8192];
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc = Check(SQLGetData(m_hstmt, n, cType, buffer, sizeof buffer, &indicator));
        if (rc == SQL_NO_DATA)
            return TRUE;  // the last piece was read by the previous call
        if (indicator == SQL_NULL_DATA)
            return FALSE;
        const SQLLEN room = static_cast<SQLLEN>(sizeof buffer) - terminator;
        // The indicator gives the length left before this call. A text of 20000 bytes arrives as
        // 8191, 8191 and 3618: the indicators 20000 and 11809 exceed the room, 3618 does not.
        // SQL_NO_TOTAL means the length is unknown, so a full piece is taken and the loop asks
        // again.
        bool more = indicator == SQL_NO_TOTAL || indicator > room;
        out.append(buffer, static_cast<size_t>(more ? room : indicator));
        if (!more)
            return TRUE;
    }
}

BOOL COdbcStatement::GetText(SQLUSMALLINT n, CString& out)
{
    std::string raw;
    BOOL present = GetPieces(n, SQL_C_CHAR, raw);
    out = OdbcTextFromDriver(raw);
    return present;
}

BOOL COdbcStatement::GetBytes(SQLUSMALLINT n, std::string& out)
{
    return GetPieces(n, SQL_C_BINARY, out);
}

BOOL COdbcStatement::GetValue(SQLUSMALLINT n, SQLSMALLINT cType, void* value, SQLLEN size)
{
    SQLLEN indicator = 0;
    SQLRETURN rc = Check(SQLGetData(m_hstmt, n, cType, value, size, &indicator));
    // FALSE tells the caller not to use value: the column is null or its data was already read.
    return rc != SQL_NO_DATA && indicator != SQL_NULL_DATA;
}
