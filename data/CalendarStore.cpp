// Calendar storage: one entry written, and the entries of a range of days
// deleted.

#include "CalendarItem.h"
#include "CookbookDatabase.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"

BOOL CRMDatabase::WriteCalendarEntries(CCalendarItem& entry)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kCalendarTable))
        return FALSE;
    CColumnValues values(*rs);
    values.Id(kCalendarItemId, entry.m_id)
        .Letter(kCalendarItemType, entry.m_cKind)
        .Text(kCalendarItemName, entry.m_strName)
        .Id(kCalendarParentId, entry.m_idParent)
        .Text(kCalendarParentType, entry.m_strParentType)
        .Short(kCalendarMeal, entry.m_nMeal)
        // Stored as the ISO text, which sorts as dates do.
        .Typed(kCalendarDate, SQL_DATE, entry.m_Date.Format("%Y-%m-%d"));
    rs->Close();
    CString sql =
        values.IsComplete() ? BuildInsert(SchemaName(kCalendarTable), &values.Names(), &values.Values()) : CString();
    return !sql.IsEmpty() && ExecuteStatement(sql);
}

BOOL CRMDatabase::DeleteCalendarRange(const char* firstDate, const char* lastDate)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    // Both ends included; the dates are quoted literals, never SQL of their own.
    CString date = "\"" + SchemaName(kCalendarDate) + "\"";
    CString condition = date + ">=" + SqlLiteral(firstDate ? firstDate : "") + " AND " + date + "<=" +
                        SqlLiteral(lastDate ? lastDate : "");
    return ExecuteStatement(BuildDelete(SchemaName(kCalendarTable), condition));
}
