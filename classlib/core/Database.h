#pragma once
// The class library's ODBC database: one connection, opened with an "ODBC;"
// connect text, with its updatable flag, transactions and direct execution.

#include <memory>
#include <vector>

#include "CString.h"
#include "Object.h"
#include "OdbcApi.h"
#include "OdbcHandles.h"

class CRecordset;

class CDatabase : public CObject {
    DECLARE_DYNAMIC(CDatabase)
public:
    CDatabase();
    ~CDatabase() override;
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects to a data source. lpszDSN, when given, names it ("DSN=" is added
    // to the connect text); lpszConnect is "ODBC;" followed by more attributes.
    // The leading "ODBC;" is dropped before the driver manager sees the text.
    // Exclusive use is not supported and ignored. Throws CDBException on failure.
    virtual BOOL Open(LPCSTR lpszDSN, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      LPCSTR lpszConnect = "ODBC;");
    // Closes every record set of the connection, then disconnects.
    virtual void Close();
    BOOL IsOpen() const;

    // "ODBC;" followed by the connect text the driver completed.
    const CString& GetConnect() const { return m_strConnect; }
    BOOL CanUpdate() const { return IsOpen() && m_bUpdatable; }
    BOOL CanTransact() const { return IsOpen() && m_bTransactions; }

    // Manual commit between BeginTrans and CommitTrans or Rollback. FALSE when
    // the connection cannot transact or a transaction is already open.
    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();

    // Runs one statement directly; TRUE when it ran, CDBException otherwise.
    BOOL ExecuteSQL(LPCSTR lpszSQL);

    // Called between the tries of a call that answers SQL_STILL_EXECUTING, and
    // once with FALSE when it has finished.
    virtual void OnWaitForDataSource(BOOL bStillExecuting);
    // Called for every statement the class library allocates on the connection.
    virtual void OnSetOptions(SQLHSTMT hstmt);

    // Repeats call() while it answers SQL_STILL_EXECUTING, with the wait hook
    // between the tries; returns the last answer.
    template <class Call>
    SQLRETURN CallWaiting(Call call)
    {
        SQLRETURN rc;
        while ((rc = call()) == SQL_STILL_EXECUTING)
            OnWaitForDataSource(TRUE);
        OnWaitForDataSource(FALSE);
        return rc;
    }

    SQLHDBC GetConnectionHandle() const;
    SQLHENV GetEnvironmentHandle() const;
    // A new statement on the connection, with OnSetOptions applied.
    COdbcStatement AllocStatement();
    SQLRETURN Check(SQLRETURN rc) const;

protected:
    BOOL m_bUpdatable = FALSE;
    BOOL m_bTransactions = FALSE;
    CString m_strConnect;

private:
    friend class CRecordset;
    void AttachRecordset(CRecordset* rs);
    void DetachRecordset(CRecordset* rs);
    void ReadCapabilities();

    std::unique_ptr<COdbcConnection> m_connection;
    std::vector<CRecordset*> m_recordsets;  // open record sets on this connection, not owned
    BOOL m_bInTransaction = FALSE;
    int m_nWaitTries = 0;
};
