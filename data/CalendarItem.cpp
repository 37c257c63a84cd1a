/*
 * Moves a calendar entry through an archive or out of a table row. The archive relies on field
 * order, with the base class part first, while row values are fetched by column id.
 */
#include "CalendarItem.h"

#include "RecordArchive.h"
#include "RowSource.h"
#include "SchemaIds.h"

IMPLEMENT_SERIAL(CCalendarItem, CListItem, 5)

void CCalendarItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveFields(ar, m_idCalendar, m_strParentType, m_idParent, m_nMeal, m_Date);
}

void CCalendarItem::Exchange(CRowSource& row)
{
    row.GetRecordIdById(kCalendarId, m_idCalendar);
    row.GetRecordIdById(kCalendarItemId, m_id);
    row.GetRecordIdById(kCalendarParentId, m_idParent);
    row.GetCharById(kCalendarItemType, m_cKind);
    row.GetTextById(kCalendarItemName, m_strName);
    row.GetTextById(kCalendarParentType, m_strParentType);
    row.GetShortById(kCalendarMeal, m_nMeal);
    row.GetDateById(kCalendarDate, m_Date);
}
