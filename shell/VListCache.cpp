/*
 * Keeps a sliding run of consecutive rows as copies that the cache owns. m_nFirstRow is the row of
 * the list's head, and lookups count from it, so any change at the head must change it as well.
 */
#include "VListCache.h"

#include <memory>
#include <new>

#include "RecipeListItem.h"

CSortedRecipeListItem* CVListCache::AddCopy(const CSortedRecipeListItem& item, int32_t row, bool atEnd)
{
    std::unique_ptr<CSortedRecipeListItem> copy(new (std::nothrow) CSortedRecipeListItem(item));
    if (!copy)
        return nullptr;
    copy->m_nIndex = row;
    // A row that does not adjoin the cached run starts the cache again.
    if (!IsEmpty() && row != (atEnd ? GetLastRow() + 1 : m_nFirstRow - 1))
        Empty();
    if (IsEmpty())
        m_nFirstRow = row;
    if (atEnd) {
        // With rows 10 to 59 cached, adding row 60 deletes row 10 and the first row becomes 11.
        if (GetCount() >= kCapacity) {
            delete RemoveHead();
            ++m_nFirstRow;
        }
        AddTail(copy.get());
    } else {
        if (GetCount() >= kCapacity)
            delete RemoveTail();
        AddHead(copy.get());
        m_nFirstRow = row;
    }
    // The list deletes the copy later; the caller must not.
    return copy.release();
}

void CVListCache::Empty()
{
    DeleteAll();
    m_nFirstRow = -1;
}

bool CVListCache::Contains(int32_t row) const
{
    return !IsEmpty() && m_nFirstRow != -1 && m_nFirstRow <= row && row <= GetLastRow();
}

CSortedRecipeListItem* CVListCache::ItemAt(int32_t row) const
{
    if (!Contains(row))
        return nullptr;
    POSITION pos = FindIndex(row - m_nFirstRow);
    return pos ? dynamic_cast<CSortedRecipeListItem*>(GetAt(pos)) : nullptr;
}
