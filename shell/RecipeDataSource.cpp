/*
 * Serves list rows from a record set by way of the page cache. A row already cached is returned
 * from there; otherwise the record set moves, reads into m_WorkItem, and Fetched stores a copy and
 * returns the cached item. The cache holds one unbroken run of rows, and m_nCurrentRow tells which
 * row was fetched last, so a neighbour can be read by a single step.
 */
#include "RecipeDataSource.h"

#include "CookbookDatabase.h"
#include "RecordId.h"
#include "VRecordset.h"

CRecipeDataSource::CRecipeDataSource() = default;
CRecipeDataSource::~CRecipeDataSource() = default;

std::unique_ptr<CVRecordset> CRecipeDataSource::MakeRecordset(int16_t sourceType)
{
    // Chapters and the whole cookbook share the recipe record set, as does any other type value.
    if (sourceType == kSourceCategory)
        return std::make_unique<CVCatRecordset>(g_pDatabase);
    return std::make_unique<CVRcpRecordset>(g_pDatabase);
}

int CRecipeDataSource::Open(const CRecordId& key)
{
    return OpenSorted(key, 0);
}

int CRecipeDataSource::OpenSorted(const CRecordId& key, int16_t sortType)
{
    // The open's own result is not used: a failed open was shown and leaves no rows.
    if (m_pRecordset) {
        // The first record set is reused, so a source type set after it was made does not change
        // its class.
        m_pRecordset->OpenSorted(static_cast<uint32_t>(key.GetNumber()), sortType);
        m_nCurrentRow = -1;
        return 1;
    }
    m_pRecordset = MakeRecordset(m_nSourceType);
    if (m_pRecordset)
        m_pRecordset->OpenSorted(static_cast<uint32_t>(key.GetNumber()), sortType);
    m_nCurrentRow = -1;
    return 0;
}

int32_t CRecipeDataSource::GetCount()
{
    return m_pRecordset ? m_pRecordset->GetRowCount() : 0;
}

CSortedRecipeListItem* CRecipeDataSource::Fetched(int16_t code, int32_t row, bool atEnd, bool restart)
{
    // A failed move returns before the cache is emptied, so the rows held so far stay.
    if (code != kMoveLoaded)
        return nullptr;
    if (restart)
        m_Cache.Empty();
    m_nCurrentRow = row;
    m_WorkItem.m_nIndex = row;
    return m_Cache.AddCopy(m_WorkItem, row, atEnd);
}

// Callers check m_pRecordset first; it is used here without a test.
CSortedRecipeListItem* CRecipeDataSource::Jump(int32_t row)
{
    return Fetched(m_pRecordset->MoveTo(m_WorkItem, row), row, false, true);
}

CSortedRecipeListItem* CRecipeDataSource::GetFirst()
{
    if (m_Cache.Contains(0))
        return m_Cache.ItemAt(0);
    if (!m_pRecordset)
        return nullptr;
    return Fetched(m_pRecordset->MoveFirst(m_WorkItem), 0, false, true);
}

CSortedRecipeListItem* CRecipeDataSource::GetNext(int32_t row)
{
    const int32_t next = row + 1;
    if (!m_pRecordset || next > GetCount() - 1 || next < 0)
        return nullptr;
    if (m_Cache.Contains(next))
        return m_Cache.ItemAt(next);
    // Only a row right after the cached run extends it.
    if (m_Cache.IsEmpty() || next != m_Cache.GetLastRow() + 1)
        return Jump(next);
    // A single step is right only from the row fetched last. With rows 5 to 9 cached, GetPrev(5)
    // fetches row 4; GetNext(9) must then go to row 10 by number, as MoveNext would carry on from
    // 4.
    const int16_t code = m_nCurrentRow == row ? m_pRecordset->MoveNext(m_WorkItem) : m_pRecordset->MoveTo(m_WorkItem, next);
    return Fetched(code, next, true, false);
}

CSortedRecipeListItem* CRecipeDataSource::GetPrev(int32_t row)
{
    const int32_t prev = row - 1;
    if (!m_pRecordset || prev < 0 || prev > GetCount() - 1)
        return nullptr;
    if (m_Cache.Contains(prev))
        return m_Cache.ItemAt(prev);
    // The row must directly precede the cached run, or the run would get a gap.
    if (m_Cache.IsEmpty() || prev != m_Cache.GetFirstRow() - 1)
        return Jump(prev);
    const int16_t code = m_nCurrentRow == row ? m_pRecordset->MovePrev(m_WorkItem) : m_pRecordset->MoveTo(m_WorkItem, prev);
    return Fetched(code, prev, false, false);
}

CSortedRecipeListItem* CRecipeDataSource::GetLast(int32_t row)
{
    if (m_Cache.Contains(row))
        return m_Cache.ItemAt(row);
    if (!m_pRecordset || row < 0)
        return nullptr;
    // A last row right after the cached run extends it: a list that shows all
    // its rows keeps them all.
    const bool adjoins = !m_Cache.IsEmpty() && row == m_Cache.GetLastRow() + 1;
    // The record set finds its last row itself, but the item is filed under the caller's number,
    // so row must be GetCount() - 1.
    return Fetched(m_pRecordset->MoveLast(m_WorkItem), row, adjoins, !adjoins);
}

CSortedRecipeListItem* CRecipeDataSource::GetAt(int32_t row)
{
    if (m_Cache.Contains(row))
        return m_Cache.ItemAt(row);
    if (!m_pRecordset || row < 0 || row > GetCount() - 1)
        return nullptr;
    return Jump(row);
}
