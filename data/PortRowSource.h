#pragma once
// The current row of a CPortRecordset as the record readers see it (CRowSource):
// the row readers of the records (CategoryListItem::Exchange,
// CCalendarItem::Exchange, CMenuItem::ReadItemRow) read through it.

#include "PortRecordset.h"
#include "RowSource.h"

class CPortRowSource : public CRowSource {
public:
    explicit CPortRowSource(CPortRecordset& rs) : m_rs(rs) {}

    BOOL GetRecordIdById(UINT nColumnId, CRecordId& rValue) override { return m_rs.GetRecordIdById(nColumnId, rValue); }
    BOOL GetTextById(UINT nColumnId, CString& rValue) override { return m_rs.GetTextById(nColumnId, rValue); }
    BOOL GetShortById(UINT nColumnId, int16_t& rValue) override { return m_rs.GetShortById(nColumnId, rValue); }
    BOOL GetShortValueById(UINT nColumnId, int16_t& rValue) override
    {
        return m_rs.GetShortValueById(nColumnId, rValue);
    }
    BOOL GetCharById(UINT nColumnId, char& rValue) override { return m_rs.GetCharById(nColumnId, rValue); }
    BOOL GetDateById(UINT nColumnId, CTime& rValue) override { return m_rs.GetDateById(nColumnId, rValue); }

private:
    CPortRecordset& m_rs;
};
