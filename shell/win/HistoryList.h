#pragma once
// The forms the user went through, oldest first: what Back, Up and the
// category levels return to.

#include <cstdint>

#include "CString.h"
#include "ObList.h"

class CHistoryItem : public CObject {
public:
    int32_t m_lRecordId = 0;
    CString m_strTitle;
    int16_t m_nFormKind = 0;
    // The selection the list or category form had when the user went on.
    int16_t m_nListIndex = 1;
};

// Owns its entries.
class CHistoryList : public CObList {
public:
    CHistoryList() : CObList(10) {}
    ~CHistoryList() override { RemoveAll(); }

    CHistoryItem* Push(const char* title, int32_t recordId, int16_t formKind);
    // Removes and deletes the last entry; the new last one, or null when none
    // is left (also when the list was empty).
    CHistoryItem* Pop();
    void RemoveAll();

    CHistoryItem* Last() const;
};
