#pragma once
// The class library's ODBC database: one connection, opened with an "ODBC;"
// connect text, with its updatable flag, transactions and direct execution.

#include <list>
#include <map>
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
    // The driver reads a column with SQLGetData after binding it
    // (SQL_GD_BOUND): record sets then bind and fall back for long values.
    BOOL CanGetBoundData() const { return IsOpen() && m_bGetDataBound; }

    // One result column as the driver describes it.
    struct ColumnDescription {
        CString name;
        SQLSMALLINT sqlType = 0;
        SQLULEN precision = 0;
        SQLSMALLINT scale = 0;
        SQLSMALLINT nullable = 0;
    };
    // The description of a statement's columns, remembered for the connection
    // by the statement's text: a statement is described once, not each time
    // it is opened. A statement that changes the schema (CREATE, DROP, ALTER)
    // run through ExecuteSQL, and Close, forget every description.
    const std::vector<ColumnDescription>* FindDescription(const CString& sql) const;
    void RememberDescription(const CString& sql, std::vector<ColumnDescription> columns);
    void ForgetDescriptions()
    {
        m_descriptions.clear();
        ++m_nDescriptionGeneration;
    }
    // Counts the times descriptions were forgotten: columns made from a
    // description of an older generation may be out of date.
    unsigned GetDescriptionGeneration() const { return m_nDescriptionGeneration; }
    // TRUE for a statement that may change what a description says.
    static BOOL ChangesSchema(const char* sql);

    // Prepared statements kept for the connection by their text, so that a
    // record set opened again on the same text (with new parameters) runs
    // what the driver prepared before. Take gives a kept one (prepared TRUE)
    // or a new one; Keep takes it back with its cursor closed and its
    // parameters and columns unbound (a few of the last used are kept).
    COdbcStatement TakePreparedStatement(const CString& sql, BOOL& prepared);
    void KeepPreparedStatement(const CString& sql, COdbcStatement stmt);
    void ForgetPreparedStatements() { m_prepared.clear(); }

    // Manual commit between BeginTrans and CommitTrans or Rollback. FALSE when
    // the connection cannot transact or a transaction is already open. A
    // rollback that cannot end the transaction (nor a second try) closes the
    // connection, so nothing of it is ever committed, and throws.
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
    // SQLEndTran on the connection (a seam for tests of failed endings).
    virtual SQLRETURN EndTransaction(SQLSMALLINT completion);

    BOOL m_bUpdatable = FALSE;
    BOOL m_bTransactions = FALSE;
    CString m_strConnect;

private:
    std::map<CString, std::vector<ColumnDescription>> m_descriptions;
    unsigned m_nDescriptionGeneration = 0;
    std::list<std::pair<CString, COdbcStatement>> m_prepared;  // the last kept first
    BOOL m_bGetDataBound = FALSE;
    friend class CRecordset;
    void AttachRecordset(CRecordset* rs);
    void DetachRecordset(CRecordset* rs);
    void ReadCapabilities();
    CDBException FailureOf(SQLRETURN rc) const;
    // Rolls back the open transaction (up to attempts tries) and restores
    // autocommit; FALSE when it could not be ended and the connection was
    // closed instead.
    BOOL EndWithRollback(int attempts);

    std::unique_ptr<COdbcConnection> m_connection;
    std::vector<CRecordset*> m_recordsets;  // open record sets on this connection, not owned
    BOOL m_bInTransaction = FALSE;
    int m_nWaitTries = 0;
};
