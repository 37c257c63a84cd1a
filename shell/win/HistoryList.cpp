/*
 * A stack over the pointer list: entries are heap objects pushed at the tail, and Pop deletes the
 * tail, so pointers from Push or Last die with their entry.
 */
#include "HistoryList.h"

CHistoryItem* CHistoryList::Push(const char* title, int32_t recordId, int16_t formKind)
{
    auto* item = new CHistoryItem;
    item->m_strTitle = title ? title : "";
    item->m_lRecordId = recordId;
    item->m_nFormKind = formKind;
    AddTail(item);
    return item;
}

CHistoryItem* CHistoryList::Pop()
{
    if (IsEmpty())
        return nullptr;
    delete static_cast<CHistoryItem*>(RemoveTail());
    return Last();
}

void CHistoryList::RemoveAll()
{
    while (!IsEmpty())
        Pop();
}

CHistoryItem* CHistoryList::Last() const
{
    return IsEmpty() ? nullptr : static_cast<CHistoryItem*>(GetTail());
}
