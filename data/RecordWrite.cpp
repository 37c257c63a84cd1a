#include "RecordWrite.h"

#include <memory>

#include "CookbookDatabase.h"
#include "ErrorReporter.h"
#include "Exceptions.h"
#include "FieldValue.h"
#include "Messages.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "resource.h"

CRecordTransaction::CRecordTransaction(CCookbookDatabase& db) : m_db(db)
{
    // BeginTrans answers FALSE inside an open transaction: that one is the outer.
    m_bOwner = db.CanTransact() && db.BeginTrans();
}

CRecordTransaction::~CRecordTransaction()
{
    if (!m_bFinished)
        RollbackQuietly();
}

void CRecordTransaction::RollbackQuietly()
{
    m_bFinished = true;
    if (!m_bOwner)
        return;
    try {
        m_db.Rollback();
    } catch (...) {
        // The connection is gone or broken: nothing more was written.
    }
    m_db.ForgetCaches();
}

BOOL CRecordTransaction::Finish(BOOL ok)
{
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
        if (CPortRecordset* rs = m_db.GetMainRecordset())
            rs->ReportError(e);
    }
    // A failed commit leaves nothing of the record behind.
    m_bFinished = false;
    RollbackQuietly();
    return FALSE;
}

int CRecordTransaction::FinishStatus(int status)
{
    if (status != 0) {
        RollbackQuietly();
        return status;
    }
    return Finish(TRUE) ? 0 : 2;
}

void CCookbookDatabase::ForgetCaches()
{
    m_MealPlanCache.DeleteAll();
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
    CRecordId next = db.GetHighestId(tableId, columnId);
    // 999999 is both "used up" and "could not be read"; either way no id is
    // given, and 999999 + 1 (the overflow text 888888) is never written.
    if (next.Increment() < 0) {
        CurrentErrorReporter().ShowErrorText(LoadStringById(IDS_NO_RECORD_IDS_LEFT), nullptr, MB_ICONSTOP);
        return FALSE;
    }
    id = next;
    return TRUE;
}

CColumnValues::~CColumnValues()
{
    for (POSITION pos = m_values.GetHeadPosition(); pos;)
        delete static_cast<CFieldValue*>(m_values.GetNext(pos));
}

CFieldValue* CColumnValues::Describe(UINT columnId)
{
    auto value = std::make_unique<CFieldValue>();
    if (!m_rs.GetFieldById(columnId, *value)) {
        m_bComplete = FALSE;
        return nullptr;
    }
    value->m_strName = LoadStringById(columnId);
    m_names.AddTail(value->m_strName);
    m_values.AddTail(value.get());
    return value.release();
}

CColumnValues& CColumnValues::Null(UINT columnId)
{
    if (CFieldValue* value = Describe(columnId))
        value->SetNull();
    return *this;
}

CColumnValues& CColumnValues::Text(UINT columnId, const char* text)
{
    if (CFieldValue* value = Describe(columnId)) {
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
        value->m_nSqlType = sqlType;
        value->m_strText = text ? text : "";
    }
    return *this;
}

BOOL DescribeTable(CPortRecordset& rs, UINT tableId)
{
    if (rs.IsOpen())
        rs.Close();
    CString table = LoadStringById(tableId);
    // No rows: the driver would otherwise read the whole table to open it.
    rs.m_nParams = 0;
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

BOOL InsertBufferedRows(CCookbookDatabase& db, UINT tableId, CMultiRecordColumn* buffers, int count, int rows)
{
    CString table = LoadStringById(tableId);
    for (int row = 0; row < rows; ++row) {
        CString sql = db.BuildInsertColumns(table, buffers, count);
        if (sql.IsEmpty() || !db.ExecuteStatement(sql))
            return FALSE;
    }
    return TRUE;
}
