#include "Database.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "OdbcDataSources.h"
#include "Recordset.h"

IMPLEMENT_DYNAMIC(CDatabase, CObject)

namespace {

const char kOdbcPrefix[] = "ODBC;";
const int kOdbcPrefixLength = 5;

bool StartsWithNoCase(const CString& text, const char* prefix)
{
    int n = static_cast<int>(std::strlen(prefix));
    return text.GetLength() >= n && text.Left(n).CompareNoCase(prefix) == 0;
}

}  // namespace

CDatabase::CDatabase() = default;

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
    if (lpszDSN && *lpszDSN) {
        CString dsn = CString("DSN=") + lpszDSN;
        connect = connect.IsEmpty() ? dsn : dsn + ";" + connect;
    }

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
    m_strConnect = CString(kOdbcPrefix) + completed;
    m_bInTransaction = FALSE;
    ReadCapabilities();
    if (bReadOnly)
        m_bUpdatable = FALSE;
    return TRUE;
}

void CDatabase::ReadCapabilities()
{
    SQLHDBC hdbc = m_connection->Handle();
    char readOnly[8] = {};
    SQLSMALLINT length = 0;
    Check(SQLGetInfo(hdbc, SQL_DATA_SOURCE_READ_ONLY, readOnly, sizeof readOnly, &length));
    m_bUpdatable = readOnly[0] != 'Y';

    SQLUSMALLINT txn = SQL_TC_NONE;
    Check(SQLGetInfo(hdbc, SQL_TXN_CAPABLE, &txn, sizeof txn, &length));
    m_bTransactions = txn != SQL_TC_NONE;
}

void CDatabase::Close()
{
    // Closing a record set detaches it, so walk a copy.
    std::vector<CRecordset*> open = m_recordsets;
    for (CRecordset* rs : open)
        rs->Close();
    m_recordsets.clear();
    m_connection.reset();
    m_bInTransaction = FALSE;
    m_bUpdatable = FALSE;
    m_bTransactions = FALSE;
    m_strConnect.Empty();
}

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
    m_bInTransaction = TRUE;
    return TRUE;
}

BOOL CDatabase::CommitTrans()
{
    if (!m_bInTransaction)
        return FALSE;
    m_bInTransaction = FALSE;
    SQLRETURN ended = SQLEndTran(SQL_HANDLE_DBC, GetConnectionHandle(), SQL_COMMIT);
    if (!SQL_SUCCEEDED(ended)) {
        // A refused commit (a deferred constraint, a busy file) leaves the
        // transaction open: roll it back, so nothing of it is kept and no
        // later statement joins it, then report the commit's own failure.
        CDBException failure(ended);
        try {
            Check(ended);
        } catch (const CDBException& e) {
            failure = e;
        }
        SQLEndTran(SQL_HANDLE_DBC, GetConnectionHandle(), SQL_ROLLBACK);
        SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
        throw failure;
    }
    // Back to autocommit, so no later statement is left waiting in an open
    // transaction.
    SQLRETURN restored = SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    Check(ended);
    Check(restored);
    return TRUE;
}

BOOL CDatabase::Rollback()
{
    if (!m_bInTransaction)
        return FALSE;
    m_bInTransaction = FALSE;
    SQLRETURN ended = SQLEndTran(SQL_HANDLE_DBC, GetConnectionHandle(), SQL_ROLLBACK);
    SQLRETURN restored = SQLSetConnectOption(GetConnectionHandle(), SQL_AUTOCOMMIT, SQL_AUTOCOMMIT_ON);
    Check(ended);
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
    COdbcStatement stmt = AllocStatement();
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
    int ms = std::min(100, 1 << std::min(m_nWaitTries, 7));
    ++m_nWaitTries;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CDatabase::OnSetOptions(SQLHSTMT)
{
}
