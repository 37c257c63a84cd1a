#include "CalendarItem.h"

#include "RecordArchive.h"
#include "RowSource.h"

IMPLEMENT_SERIAL(CCalendarItem, CListItem, 5)

namespace {

// Column names of CALENDAR in the string table.
enum : UINT {
    kColCalendarId = 9210,
    kColItemId = 9211,
    kColItemType = 9212,
    kColItemName = 9213,
    kColParentId = 9214,
    kColParentType = 9215,
    kColMeal = 9216,
    kColDate = 9217,
};

}  // namespace

void CCalendarItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveFields(ar, m_idCalendar, m_strParentType, m_idParent, m_nMeal, m_Date);
}

void CCalendarItem::Exchange(CRowSource& row)
{
    row.GetRecordIdById(kColCalendarId, m_idCalendar);
    row.GetRecordIdById(kColItemId, m_id);
    row.GetRecordIdById(kColParentId, m_idParent);
    row.GetCharById(kColItemType, m_cKind);
    row.GetTextById(kColItemName, m_strName);
    row.GetTextById(kColParentType, m_strParentType);
    row.GetShortById(kColMeal, m_nMeal);
    row.GetDateById(kColDate, m_Date);
}
