/*
 * Runs one ODBC connection and what lives on it: the open record sets, the remembered column
 * descriptions, the kept prepared statements and the manual transaction. Open builds the connect
 * text, connects and asks the driver what it can do, and those answers decide what CanUpdate,
 * CanTransact and CanGetBoundData say. BeginTrans turns autocommit off, and CommitTrans and
 * Rollback turn it back on once the transaction has ended. Close takes things down in the order of
 * their dependence: record sets, kept statements, then the connection.
 */
#include "Database.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

#include "OdbcDataSources.h"
#include "Recordset.h"

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

const char kOdbcPrefix[] = "ODBC;";
// Must equal the length of kOdbcPrefix without its terminator, since Open cuts this many
// characters.
const int kOdbcPrefixLength = 5;

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    int n = static_cast<int>(std::strlen(prefix));
    return text.GetLength() >= n && text.Left(n).CompareNoCase(prefix) == 0;
}

}  // namespace

CDatabase::CDatabase() = default;

// Inside a destructor the call runs CDatabase::Close, even if a derived class overrides it.
CDatabase::~CDatabase()
{
    try {
        Close();
    } catch (...) {
        // A destructor releases quietly.
    }
}

BOOL CDatabase::IsOpen() const
{
    return m_connection && m_connection->IsConnected();
}

SQLHDBC CDatabase::GetConnectionHandle() const
{
    return m_connection ? m_connection->Handle() : SQL_NULL_HDBC;
}

SQLHENV CDatabase::GetEnvironmentHandle() const
{
    return m_connection ? m_connection->EnvironmentHandle() : SQL_NULL_HENV;
}

SQLRETURN CDatabase::Check(SQLRETURN rc) const
{
    return OdbcCheck(rc, GetEnvironmentHandle(), GetConnectionHandle(), SQL_NULL_HSTMT);
}

BOOL CDatabase::Open(LPCSTR lpszDSN, BOOL bExclusive, BOOL bReadOnly, LPCSTR lpszConnect)
{
    (void)bExclusive;
    if (IsOpen())
        Close();

    CString connect = lpszConnect ? lpszConnect : "";
    if (StartsWithNoCase(connect, kOdbcPrefix))
        connect = connect.Mid(kOdbcPrefixLength);
    // The data source goes in front: "Sales" with "ODBC;UID=x" gives "DSN=Sales;UID=x". ODBC takes
    // the first of repeated keywords, so lpszDSN wins over a DSN already in lpszConnect.
    if (lpszDSN && *lpszDSN) {
        CString dsn = CString("DSN=") + lpszDSN;
        connect = connect.IsEmpty() ? dsn : dsn + ";" + connect;
    }

    // Held locally until Connect has succeeded; if it throws, the object stays closed and the new
    // connection is released.
    auto connection = std::make_unique<COdbcConnection>();
    if (bReadOnly) {
        // Drivers that know no read-only mode refuse it; the flag below still
        // keeps the class library's own writes away.
        try {
            connection->Check(SQLSetConnectOption(connection->Handle(), SQL_ACCESS_MODE,
                                                  SQL_MODE_READ_ONLY));
        } catch (const CDBException&) {
        }
    }
    OdbcConnectPlan plan = OdbcPlanConnect(connect);
    CString completed = OdbcRestoreDataSource(connection->Connect(plan.text), plan.dsn);
    m_connection = std::move(connection);
    // The prefix is put back so that GetConnect's text can be passed to Open again, which strips
    // it.
    m_strConnect = CString(kOdbcPrefix) + completed;
    m_bInTransaction = FALSE;
    ReadCapabilities();
    // Must follow ReadCapabilities, which sets the flag from the driver's answer.
    if (bReadOnly)
        m_bUpdatable = FALSE;
    return TRUE;
}

void CDatabase::ReadCapabilities()
{
    SQLHDBC hdbc = m_connection->Handle();
    // Zeroed, so an answer that leaves the buffer empty counts as updatable; a "Y" marks a
    // read-only source.
    char readOnly[8] = {};
    SQLSMALLINT length = 0;
    Check(SQLGetInfo(hdbc, SQL_DATA_SOURCE_READ_ONLY, readOnly, sizeof readOnly, &length));
    m_bUpdatable = readOnly[0] != 'Y';

    SQLUSMALLINT txn = SQL_TC_NONE;
    Check(SQLGetInfo(hdbc, SQL_TXN_CAPABLE, &txn, sizeof txn, &length));
    m_bTransactions = txn != SQL_TC_NONE;

    SQLUINTEGER getData = 0;
    // The two questions above go through Check; a driver that cannot answer this one still opens,
    // and bound columns are then taken as unreadable by SQLGetData.
    if (SQL_SUCCEEDED(SQLGetInfo(hdbc, SQL_GETDATA_EXTENSIONS, &getData, sizeof getData, &length)))
        m_bGetDataBound = (getData & SQL_GD_BOUND) != 0;
    else
        m_bGetDataBound = FALSE;
}

// The pointer refers into the map. Remembering other texts leaves it valid, but ForgetDescriptions
// and Close end it, and remembering the same text replaces what it points to.
const std::vector<CDatabase::ColumnDescription>* CDatabase::FindDescription(const CString& sql) const
{
    auto it = m_descriptions.find(sql);
    return it == m_descriptions.end() ? nullptr : &it->second;
}

void CDatabase::RememberDescription(const CString& sql, std::vector<ColumnDescription> columns)
{
    m_descriptions[sql] = std::move(columns);
}

// A kept statement leaves the list when taken, so two users of the same text do not share one
// handle or its cursor. With prepared FALSE the caller still has to prepare the statement.
// OnSetOptions runs for a new statement and is not repeated for a kept one.
COdbcStatement CDatabase::TakePreparedStatement(const CString& sql, BOOL& prepared)
{
    for (auto it = m_prepared.begin(); it != m_prepared.end(); ++it) {
        if (it->first == sql) {
            COdbcStatement stmt = std::move(it->second);
            m_prepared.erase(it);
            prepared = TRUE;
            return stmt;
        }
    }
    prepared = FALSE;
    return AllocStatement();
}

void CDatabase::KeepPreparedStatement(const CString& sql, COdbcStatement stmt)
{
    const size_t kKept = 32;
    if (!IsOpen() || !stmt.IsAllocated())
        return;
    SQLHSTMT h = stmt.Handle();
    if (!SQL_SUCCEEDED(SQLFreeStmt(h, SQL_CLOSE)) || !SQL_SUCCEEDED(SQLFreeStmt(h, SQL_UNBIND)))
        return;  // dropped with stmt
    // Parameters left bound would point at members of the record set that used the statement,
    // which may be gone by the next run.
    try {
        stmt.ResetParameters();
    } catch (const CDBException&) {
        return;
    }
    // The same text may be in the list more than once, when several record sets gave theirs back;
    // Take finds the newest first. A 33rd entry pushes out the oldest.
    m_prepared.emplace_front(sql, std::move(stmt));
    while (m_prepared.size() > kKept)
        m_prepared.pop_back();
}

BOOL CDatabase::ChangesSchema(const char* sql)
{
    if (!sql)
        return FALSE;
    while (*sql == ' ' || *sql == '\t' || *sql == '\r' || *sql == '\n')
        ++sql;
    // Compares beginnings without regard to case: "  drop table t" skips two blanks and matches
    // DROP. A longer word such as "CREATED" matches too, which merely costs a new description. The
    // end of sql stops the inner loop, as it differs from each letter.
    for (const char* word : {"CREATE", "DROP", "ALTER"}) {
        size_t i = 0;
        while (word[i] && std::toupper(static_cast<unsigned char>(sql[i])) == word[i])
            ++i;
        if (!word[i])
            return TRUE;
    }
    return FALSE;
}

void CDatabase::Close()
{
    // Closing a record set detaches it, so walk a copy.
    std::vector<CRecordset*> open = m_recordsets;
    for (CRecordset* rs : open)
        rs->Close();
    m_recordsets.clear();
    // Cleared after the loop above, so that a statement given back while a record set closes is
    // dropped as well.
    m_prepared.clear();  // the statements go before their connection
    m_connection.reset();
    m_bInTransaction = FALSE;
    m_bUpdatable = FALSE;
    m_bTransactions = FALSE;
    m_bGetDataBound = FALSE;
    ForgetDescriptions();
    m_strConnect.Empty();
}

// Adding a set twice has no effect. The pointer is not owned, so a set must be detached before it
// is destroyed, or Close would call into freed memory.
void CDatabase::AttachRecordset(CRecordset* rs)
{
    if (std::find(m_recordsets.begin(), m_recordsets.end(), rs) == m_recordsets.end())
        m_recordsets.push_back(rs);
}

void CDatabase::DetachRecordset(CRecordset* rs)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), rs), m_recordsets.end());
}

BOOL CDatabase::BeginTrans()
{
    if (!CanTransact() || m_bInTransaction)
        return FALSE;
    Check(SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_OFF));
    // Set after Check has passed: when the driver refuses, the exception leaves the object outside
    // a transaction.
    m_bInTransaction = TRUE;
    return TRUE;
}

SQLRETURN CDatabase::EndTransaction(SQLSMALLINT completion)
{
    return SQLEndTran(SQL_HANDLE_DBC, GetConnectionHandle(), completion);
}

// Lets Check build the exception with the driver's message and catches it, so the caller can clean
// up before throwing. If Check does not throw, the result carries the return code alone.
CDBException CDatabase::FailureOf(SQLRETURN rc) const
{
    CDBException failure(rc);
    try {
        Check(rc);
    } catch (const CDBException& e) {
        failure = e;
    }
    return failure;
}

BOOL CDatabase::EndWithRollback(int attempts)
{
    // Autocommit turned back on over an open transaction commits it: only a
    // transaction that is really ended goes back to autocommit. After the
    // last try the connection is closed, which gives the work up.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (SQL_SUCCEEDED(EndTransaction(SQL_ROLLBACK)))
            return SQL_SUCCEEDED(SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON));
    }
    // This also closes the record sets and empties the connect text, so callers must not count on
    // an open connection after FALSE.
    Close();
    return FALSE;
}

BOOL CDatabase::CommitTrans()
{
    if (!m_bInTransaction)
        return FALSE;
    // Cleared before the driver is asked, so no outcome leaves the object claiming an open
    // transaction.
    m_bInTransaction = FALSE;
    SQLRETURN ended = EndTransaction(SQL_COMMIT);
    if (!SQL_SUCCEEDED(ended)) {
        // A refused commit (a deferred constraint, a busy file) leaves the
        // transaction open: roll it back, so nothing of it is kept and no
        // later statement joins it, then report the commit's own failure.
        CDBException failure = FailureOf(ended);
        // The failure is read before this call, because further calls on the handle replace its
        // diagnostics and Close releases it.
        EndWithRollback(2);
        throw failure;
    }
    // Back to autocommit, so no later statement is left waiting in an open
    // transaction.
    SQLRETURN restored = SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    Check(restored);
    return TRUE;
}

BOOL CDatabase::Rollback()
{
    if (!m_bInTransaction)
        return FALSE;
    m_bInTransaction = FALSE;
    SQLRETURN ended = EndTransaction(SQL_ROLLBACK);
    if (!SQL_SUCCEEDED(ended)) {
        CDBException failure = FailureOf(ended);
        // With the try above this makes two in all. A second try that works counts as a successful
        // rollback; otherwise the first failure is reported.
        if (!EndWithRollback(1))  // the second rollback
            throw failure;
        return TRUE;
    }
    SQLRETURN restored = SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    Check(restored);
    return TRUE;
}

COdbcStatement CDatabase::AllocStatement()
{
    if (!IsOpen())
        throw MakeDbError(kDbErrorNotOpen, "The database is not open.");
    COdbcStatement stmt;
    stmt.Allocate(GetConnectionHandle());
    OnSetOptions(stmt.Handle());
    return stmt;
}

BOOL CDatabase::ExecuteSQL(LPCSTR lpszSQL)
{
    // Done before the statement runs, so the memory is emptied even when it then fails. Record
    // sets notice through the changed generation number.
    if (ChangesSchema(lpszSQL)) {
        ForgetDescriptions();
        ForgetPreparedStatements();
    }
    COdbcStatement stmt = AllocStatement();
    // A driver working asynchronously expects the same call on the same handle until it is done,
    // so the whole ExecDirect is repeated.
    CallWaiting([&] { return stmt.ExecDirect(lpszSQL ? lpszSQL : ""); });
    return TRUE;
}

void CDatabase::OnWaitForDataSource(BOOL bStillExecuting)
{
    // Back off a little more on each try of one call, up to a tenth of a second.
    if (!bStillExecuting) {
        m_nWaitTries = 0;
        return;
    }
    // Successive waits are 1, 2, 4, 8, 16, 32 and 64 ms, then 100, as 1 << 7 is 128 and is capped.
    // The inner limit keeps the shift small however long the wait lasts.
    int ms = std::min(100, 1 << std::min(m_nWaitTries, 7));
    ++m_nWaitTries;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CDatabase::OnSetOptions(SQLHSTMT)
{
}
