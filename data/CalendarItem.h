#pragma once
// One entry of the meal calendar (a CALENDAR row): record id ItemId, kind
// ItemType, name ItemName, and where and when it is placed.

#include <cstdint>

#include "ListItem.h"
#include "Time.h"

class CRowSource;

class CCalendarItem : public CListItem {
    DECLARE_SERIAL(CCalendarItem)
public:
    CCalendarItem() = default;
    CCalendarItem(const CCalendarItem&) = default;
    CCalendarItem& operator=(const CCalendarItem&) = default;

    // Comparison is CListItem's.
    void CopyFrom(const CCalendarItem& other) { *this = other; }
    void Clear() { *this = CCalendarItem(); }
    // CListItem form, calendar id, parent type, parent id, meal, date (32-bit seconds).
    void Serialize(CArchive& ar) override;

    // Reads the current CALENDAR row.
    void Exchange(CRowSource& row);

    CRecordId m_idCalendar;    // CalendarId
    CString m_strParentType;   // ParentType
    CRecordId m_idParent;      // ParentId
    int16_t m_nMeal = 0;       // Meal: index into the meal names
    CTime m_Date;              // Date
};
