/*
 * Carries out the writes of cookbook records. A transaction object begins a transaction or joins
 * the open one, and its Finish, or else its destructor, decides the outcome. Single rows go
 * through CColumnValues, which opens the table without rows on the main record set, types each
 * value by its column and builds one statement from them. Bulk rows go through column buffers that
 * are sized the same way and then inserted together. Both borrow the main record set, so a caller
 * must have finished reading from it first.
 */
#include "RecordWrite.h"

#include <memory>

#include "CookbookDatabase.h"
#include "ErrorReporter.h"
#include "Exceptions.h"
#include "FieldValue.h"
#include "Messages.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "SchemaIds.h"
#include "resource.h"

CRecordTransaction::CRecordTransaction(CCookbookDatabase& db, Failures failures) : m_db(db), m_failures(failures)
{
    // BeginTrans answers FALSE inside an open transaction: that one is the outer.
    try {
        // When this is false, the object neither commits nor rolls back; it only passes the
        // outcome on through Finish.
        m_bOwner = db.CanTransact() && db.BeginTrans();
    } catch (const CDBException& e) {
        // The statements then run one by one, as on a connection that cannot
        // transact.
        Report(e);
        m_bOwner = false;
    }
}

void CRecordTransaction::Report(const CDBException& e)
{
    // Kept before the silent check, so GetFailure answers in both modes.
    m_bFailed = true;
    m_failure = e;
    if (m_failures == kSilent)
        return;
    if (CPortRecordset* rs = m_db.GetMainRecordset())
        rs->ReportError(e);
}

CRecordTransaction::~CRecordTransaction()
{
    if (!m_bFinished)
        RollbackQuietly();
}

void CRecordTransaction::RollbackQuietly()
{
    // Set before the owner check, so an inner transaction counts as finished too and its
    // destructor does nothing more. An inner one undoes nothing here: its caller has to pass the
    // FALSE on to the outer Finish, or the inner statements are committed with the rest.
    m_bFinished = true;
    if (!m_bOwner)
        return;
    // No exception may leave this block: the destructor calls this method, perhaps while another
    // exception unwinds the stack, and a second one would end the program.
    try {
        m_db.Rollback();
    } catch (const CDBException& e) {
        // The connection was closed: nothing more was written.
        m_bFailed = true;
        m_failure = e;
    } catch (...) {
    }
    // Reached after a failed rollback as well, so the caches are dropped in either case.
    m_db.ForgetCaches();
}

BOOL CRecordTransaction::Finish(BOOL ok)
{
    // A second call changes nothing and answers FALSE, even when the first one committed.
    if (m_bFinished)
        return FALSE;
    if (!ok) {
        RollbackQuietly();
        return FALSE;
    }
    m_bFinished = true;
    if (!m_bOwner)
        return TRUE;
    try {
        if (m_db.CommitTrans())
            return TRUE;
    } catch (const CDBException& e) {
        Report(e);
    }
    // A failed commit leaves nothing of the record behind.
    m_bFinished = false;
    // Reached when CommitTrans answered FALSE as well as when it threw; only the exception leaves
    // a failure for GetFailure.
    RollbackQuietly();
    return FALSE;
}

int CRecordTransaction::FinishStatus(int status)
{
    // A nonzero status comes back unchanged after the rollback, so 5 stays 5. A status of 0
    // becomes 2 when Finish does not succeed, which a caller cannot tell from a 2 it passed in
    // itself.
    if (status != 0) {
        RollbackQuietly();
        return status;
    }
    return Finish(TRUE) ? 0 : 2;
}

void CCookbookDatabase::ForgetCaches()
{
    // Read again on next use, into the entries the windows may hold.
    m_bRefreshMealPlans = 1;
    m_bReloadCategories = 1;
    m_nHighestRelIndex = -1;
    m_bReloadChapters = 1;
    m_nRecipeCount = -1;
    m_StoreList.DeleteAll();
    m_StoreSectionList.DeleteAll();
    m_lSectionStoreId = 0;
}

BOOL CanWriteCookbook(CCookbookDatabase& db)
{
    if (db.CanUpdate())
        return TRUE;
    ShowMessageById(nullptr, nullptr, IDS_COOKBOOK_READ_ONLY, MB_OK);
    return FALSE;
}

BOOL TakeNextId(CCookbookDatabase& db, UINT tableId, UINT columnId, CRecordId& id)
{
    // The work is done on a local id, so both failure paths leave the caller's id alone.
    CRecordId next;
    // A failed read was shown once already; 999999 + 1 (the overflow text
    // 888888) is never written.
    if (!db.ReadHighestId(tableId, columnId, next))
        return FALSE;
    if (next.Increment() < 0) {
        CurrentErrorReporter().ShowErrorText(LoadStringById(IDS_NO_RECORD_IDS_LEFT), nullptr, MB_ICONSTOP);
        return FALSE;
    }
    // With 000041 as the highest id, the caller gets 000042. Nothing is written here: the id is
    // taken only once the caller inserts its row.
    id = next;
    return TRUE;
}

CColumnValues::CColumnValues(CCookbookDatabase& db, UINT tableId)
    : m_db(db), m_rs(db.GetMainRecordset()), m_strTable(LoadStringById(tableId))
{
    // Without a main record set, or when the table does not open, this stays false; the adding
    // methods then do nothing and Write answers FALSE.
    m_bComplete = m_rs && DescribeTable(*m_rs, tableId);
}

CColumnValues::~CColumnValues()
{
    // The list holds plain pointers, so the values are deleted one by one here.
    for (POSITION pos = m_values.GetHeadPosition(); pos;)
        delete static_cast<CFieldValue*>(m_values.GetNext(pos));
}

CFieldValue* CColumnValues::Describe(UINT columnId)
{
    if (!m_bComplete)
        return nullptr;
    auto value = std::make_unique<CFieldValue>();
    if (!m_rs->GetFieldById(columnId, *value)) {
        // One missing column spoils the whole set: later calls return null and Write refuses, so
        // no row is written with a value left out.
        m_bComplete = FALSE;
        return nullptr;
    }
    value->m_strName = LoadStringById(columnId);
    // Name and value are added in step, since the statement builders get them as two parallel
    // lists.
    m_names.AddTail(value->m_strName);
    m_values.AddTail(value.get());
    // Ownership passes to the list only after AddTail has succeeded.
    return value.release();
}

CColumnValues& CColumnValues::Key(UINT keyColumnId, const CRecordId& id, bool isNew)
{
    // A new record's key is an ordinary value, and comes first only if Key is called before the
    // other adders. An existing record's key is kept apart for the WHERE condition.
    if (isNew)
        return Id(keyColumnId, id);
    m_nKeyColumn = keyColumnId;
    m_key = id;
    return *this;
}

BOOL CColumnValues::Write(const char* condition)
{
    // The description is closed before the statement runs, and also when the set is incomplete.
    // Add all values before calling Write, since Describe reads from the open record set.
    if (m_rs && m_rs->IsOpen())
        m_rs->Close();
    if (!m_bComplete)
        return FALSE;
    // A key set by Key wins over the condition. An empty result selects the INSERT, so an empty
    // condition never means an UPDATE of all rows.
    CString where = m_nKeyColumn ? IdCondition(m_nKeyColumn, m_key.GetText()) : CString(condition ? condition : "");
    CString sql = where.IsEmpty() ? m_db.BuildInsert(m_strTable, &m_names, &m_values)
                                  : m_db.BuildUpdate(m_strTable, &m_names, &m_values, where);
    return !sql.IsEmpty() && m_db.ExecuteStatement(sql);
}

CColumnValues& CColumnValues::Text(UINT columnId, const char* text)
{
    if (CFieldValue* value = Describe(columnId)) {
        // Null becomes an empty string. With a precision of 30, a text of 34 characters loses its
        // last 4; a long text column, or a precision of 0, sets no limit.
        CString s = text ? text : "";
        // The driver does not hold a text to its declared size: cut it here.
        if (value->m_nSqlType != SQL_LONGVARCHAR && value->m_lPrecision > 0 &&
            s.GetLength() > value->m_lPrecision)
            s = s.Left(value->m_lPrecision);
        value->SetText(s);
    }
    return *this;
}

CColumnValues& CColumnValues::Letter(UINT columnId, char letter)
{
    if (CFieldValue* value = Describe(columnId))
        value->SetChar(letter);
    return *this;
}

CColumnValues& CColumnValues::Short(UINT columnId, int16_t number)
{
    if (CFieldValue* value = Describe(columnId))
        value->SetShort(number);
    return *this;
}

CColumnValues& CColumnValues::Double(UINT columnId, double number)
{
    if (CFieldValue* value = Describe(columnId))
        value->SetDouble(number);
    return *this;
}

CColumnValues& CColumnValues::Typed(UINT columnId, int16_t sqlType, const char* text)
{
    if (CFieldValue* value = Describe(columnId)) {
        // Replaces the described type and sets the text directly, so the cut made in Text does not
        // apply here.
        value->m_nSqlType = sqlType;
        value->m_strText = text ? text : "";
    }
    return *this;
}

BOOL DeleteRecordRows(CCookbookDatabase& db, UINT tableId, UINT keyColumnId, const CRecordId& key,
                      UINT typeColumnId, char type)
{
    CString condition = IdCondition(keyColumnId, key.GetText());
    // A type column of 0 leaves the key as the only condition, so rows of every type with that key
    // are deleted.
    if (typeColumnId)
        condition += " AND " + IdCondition(typeColumnId, CString(type, 1));
    CString sql = db.BuildDelete(LoadStringById(tableId), condition);
    return !sql.IsEmpty() && db.ExecuteStatement(sql);
}

BOOL DescribeTable(CPortRecordset& rs, UINT tableId)
{
    if (rs.IsOpen())
        rs.Close();
    CString table = LoadStringById(tableId);
    // No rows: the driver would otherwise read the whole table to open it.
    rs.m_nParams = 0;
    // On success the record set stays open, because GetFieldById reads the descriptions from it;
    // the caller closes it.
    return rs.OpenQuery(table, CString("SELECT * FROM ") + table + " WHERE 0=1", nullptr);
}

BOOL InitColumnBuffers(CPortRecordset& described, const UINT* columnIds, CMultiRecordColumn* buffers, int count,
                       int16_t rows)
{
    for (int i = 0; i < count; ++i) {
        CFieldValue column;
        if (!described.GetFieldById(columnIds[i], column))
            return FALSE;
        buffers[i].Init(column.m_nSqlType, column.m_lPrecision, rows, columnIds[i]);
        if (buffers[i].GetRowCount() != rows)
            return FALSE;  // out of memory (shown)
    }
    return TRUE;
}

BOOL InitTableBuffers(CCookbookDatabase& db, UINT tableId, const UINT* columnIds, CMultiRecordColumn* buffers,
                      int count, int16_t rows)
{
    // A reference into the database object's own store, so the types added below serve later calls
    // too.
    CCookbookDatabase::ColumnTypes& types = db.ColumnTypesOf(tableId);
    bool known = true;
    for (int i = 0; i < count && known; ++i)
        known = types.count(columnIds[i]) != 0;
    if (!known) {
        CPortRecordset* rs = db.GetMainRecordset();
        if (!rs || !DescribeTable(*rs, tableId))
            return FALSE;
        // One unknown column is enough to describe all the requested ones again; known entries are
        // simply overwritten.
        for (int i = 0; i < count; ++i) {
            CFieldValue column;
            if (!rs->GetFieldById(columnIds[i], column)) {
                rs->Close();
                return FALSE;
            }
            types[columnIds[i]] = {column.m_nSqlType, column.m_lPrecision};
        }
        rs->Close();
    }
    for (int i = 0; i < count; ++i) {
        const auto& type = types[columnIds[i]];
        buffers[i].Init(type.first, type.second, rows, columnIds[i]);
        if (buffers[i].GetRowCount() != rows)
            return FALSE;  // out of memory (shown)
    }
    return TRUE;
}

BOOL InsertBufferedRows(CCookbookDatabase& db, UINT tableId, CMultiRecordColumn* buffers, int count, int rows)
{
    // One prepared statement, kept by the connection for the next record.
    return db.InsertColumnRows(LoadStringById(tableId), buffers, count, rows);
}
