/*
 * Wraps the record set calls that can throw CDBException, so callers get a BOOL instead of an
 * exception. The guarded update and delete, and the direct DELETE, close the record set when the
 * driver fails, so a caller must check IsOpen before using it again. Opening goes through
 * RequeryOrOpenRecordset, which also serves record sets of other classes and words its message by
 * what was attempted.
 */
#include "GenericRecordset.h"

#include <vector>

#include "ErrorReporter.h"
#include "OdbcError.h"
#include "SplashLink.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CGenericRecordset, CRecordset)

namespace {


// The log's detail line of a driver failure: its SQLSTATE, native code and origin.
CString LogDetail(const CDBException& e)
{
    CString d = e.m_strStateNativeOrigin;
    d.TrimRight();
    return d;
}

// Returns FALSE on both paths, so the ReportError overloads can pass the result straight on.
BOOL ShowDriverMessages(const std::vector<CString>& messages)
{
    CString detail = LoadStringById(IDS_SQL_DATABASE_ERROR);
    if (messages.empty()) {
        CurrentErrorReporter().ShowErrorById(2, detail);
        return FALSE;
    }
    for (const CString& m : messages)
        CurrentErrorReporter().ShowErrorText(m, detail);
    return FALSE;
}

}  // namespace

CGenericRecordset::CGenericRecordset(CDatabase* pDatabase) : CRecordset(pDatabase) {}

BOOL CGenericRecordset::SafeUpdate()
{
    if (!m_pDatabase || !m_pDatabase->CanUpdate())
        return FALSE;
    try {
        // Update needs a preceding AddNew or Edit. A FALSE from Update itself is passed on without
        // a message and leaves the record set open.
        return Update();
    } catch (const CDBException& e) {
        CurrentErrorReporter().ShowErrorText(e.GetErrorText(), LogDetail(e));
        Close();
        return FALSE;
    }
}

BOOL CGenericRecordset::SafeDelete()
{
    // Both ends at once means an empty result, with no row to delete. After a successful delete
    // the caller must move off the deleted row before reading fields.
    if (!IsOpen() || (IsBOF() && IsEOF()))
        return FALSE;
    try {
        Delete();
        return TRUE;
    } catch (const CDBException&) {
        Close();
        return FALSE;
    }
}

BOOL CGenericRecordset::DeleteRows(const char* table, const char* condition)
{
    if (!table || !*table || !m_pDatabase)
        return FALSE;
    CString sql = LoadStringById(9005) + table;  // "DELETE FROM "
    // The condition is appended as it stands, so values in it must already be written as SQL
    // literals.
    if (condition && *condition)
        sql += CString(" WHERE ") + condition;
    try {
        return m_pDatabase->ExecuteSQL(sql);
    } catch (const CDBException& e) {
        Close();
        CurrentErrorReporter().ShowErrorText(e.GetErrorText(), LogDetail(e));
        return FALSE;
    }
}

BOOL CGenericRecordset::OpenSql(const char* sql)
{
    // The field count must be set before the open, since the record set binds that many columns.
    m_nFields = m_nBoundColumns;
    return RequeryOrOpenRecordset(*this, MessageName(), sql, none);
}

BOOL CGenericRecordset::ReportError(SQLHSTMT hstmt)
{
    KillSplashScreen();
    SQLHSTMT h = hstmt ? hstmt : GetStatementHandle();
    std::vector<CString> messages;
    // Without any statement handle the list stays empty, and error code 2 is shown instead.
    if (h)
        for (const OdbcDiagnostic& d : ReadOdbcDiagnostics(SQL_NULL_HENV, SQL_NULL_HDBC, h))
            if (!d.message.IsEmpty())
                messages.push_back(d.message);
    return ShowDriverMessages(messages);
}

BOOL CGenericRecordset::ReportError(const CDBException& e)
{
    KillSplashScreen();
    return ShowDriverMessages(DbExceptionMessages(e));
}

BOOL RequeryOrOpenRecordset(CRecordset& rs, const char* name, const char* sql, DWORD options)
{
    // Noted before the attempt, because the catch block needs to know which call failed and the
    // open state may have changed by then. When requerying, sql and options are not used: the set
    // runs its existing statement again.
    bool requery = rs.IsOpen();
    try {
        if (requery)
            return rs.Requery();
        return rs.Open(CRecordset::snapshot, sql, options);
    } catch (const CDBException& e) {
        ReportRecordsetFailure(requery ? IDS_SQL_ERROR_REQUERYING : IDS_SQL_ERROR_OBTAINING, name, e);
        return FALSE;
    }
}

int ReportRecordsetFailure(UINT prefixId, const char* name, const CDBException& e)
{
    CString text = LoadStringById(prefixId) + (name ? name : "") + LoadStringById(IDS_SQL_RECORDSET_SUFFIX) +
                   e.GetErrorText();
    return CurrentErrorReporter().ShowErrorText(text, LogDetail(e), MB_ICONSTOP);
}
