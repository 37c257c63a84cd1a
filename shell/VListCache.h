#pragma once
// The page cache of a virtual list: copies of up to 50 consecutive rows, in
// row order. Reading on forward or backward keeps the rows nearest to the
// reading position; a jump starts again with one row.
//
// The cache keeps its first row itself and finds an item by its position;
// each item's index field holds its row as well.

#include <cstdint>

#include "CustObList.h"

class CSortedRecipeListItem;

class CVListCache : public CCustObList {
public:
    static constexpr int kCapacity = 50;

    CVListCache() = default;

    // A copy of the item for the row, at the end (the row after the last) or
    // at the front (the row before the first, or the first of an empty
    // cache); the oldest row at the other end goes when the cache is full. A
    // row that adjoins neither end empties the cache first.
    // 0, and the cache unchanged, when no copy can be made.
    CSortedRecipeListItem* AddCopy(const CSortedRecipeListItem& item, int32_t row, bool atEnd);
    // Deletes the items; the first row becomes -1.
    void Empty();

    bool Contains(int32_t row) const;
    // The cached item of the row, or 0.
    CSortedRecipeListItem* ItemAt(int32_t row) const;
    int32_t GetFirstRow() const { return m_nFirstRow; }
    int32_t GetLastRow() const { return m_nFirstRow < 0 ? -1 : m_nFirstRow + GetCount() - 1; }

private:
    int32_t m_nFirstRow = -1;
};
