// The user's stores and the sections of each store, kept in memory by the
// database object and written through to STORE and STORE_SEC. The lists in
// memory change only once their statements have succeeded.

#include <memory>

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// The order fixes the buffer positions in SaveStoreSections: columns[0] is the store, columns[1]
// the section.
const UINT kSectionColumns[] = {kStoreSectionStore, kStoreSectionSection};

}  // namespace

// Reads the table once and answers from memory afterwards. An empty list counts as not loaded, so
// a failed query, or a table without stores, is tried again on the next call.
CCustObList& CRMDatabase::LoadStores()
{
    if (!m_StoreList.IsEmpty())
        return m_StoreList;
    CloseMain();
    if (!m_pMainRecordset)
        return m_StoreList;
    CString table = SchemaName(kStoreTable);
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, BuildSelect(table, nullptr, nullptr, SchemaName(kStoreId)), nullptr))
        return m_StoreList;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto store = std::make_unique<CListItem>();
        rs.GetTextById(kStoreName, store->m_strName);
        rs.GetRecordIdById(kStoreId, store->m_id);
        // The list takes the raw pointer first and the unique_ptr lets go afterwards, so a
        // throwing AddTail leaks nothing.
        m_StoreList.AddTail(store.get());
        store.release();
    }
    rs.Close();
    return m_StoreList;
}

BOOL CRMDatabase::SaveStore(CListItem& store)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    // The list must be filled before the statement runs. A new store appended to an unloaded list
    // would make it look loaded with that one store, and loading after the insert would hold the
    // new store twice.
    LoadStores();
    // Id number 0 marks a store not yet in the table. The new id stays in a local until the
    // statement succeeds, so a failed save leaves the caller's store still marked as new.
    const bool isNew = store.m_id.GetNumber() == 0;
    CRecordId id = store.m_id;
    if (isNew && !TakeNextId(*this, kStoreTable, kStoreId, id))
        return FALSE;
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kStoreTable))
        return FALSE;
    CColumnValues values(*rs);
    if (isNew)
        values.Id(kStoreId, id);
    values.Text(kStoreName, store.m_strName);
    rs->Close();
    CString table = SchemaName(kStoreTable);
    // Incomplete values give an empty statement, which the next check turns into a failure. An
    // update names the id only in its condition, an insert among its values.
    CString sql = !values.IsComplete() ? CString()
                  : isNew ? BuildInsert(table, &values.Names(), &values.Values())
                          : BuildUpdate(table, &values.Names(), &values.Values(), IdCondition(kStoreId, id.GetText()));
    if (sql.IsEmpty() || !ExecuteStatement(sql))
        return FALSE;
    store.m_id = id;
    if (isNew) {
        m_StoreList.AddTail(new CListItem(store));
    } else {
        for (POSITION pos = m_StoreList.GetHeadPosition(); pos;) {
            auto* member = static_cast<CListItem*>(m_StoreList.GetNext(pos));
            if (member && member->m_id.EqualsText(id))
                member->m_strName = store.m_strName;
        }
    }
    return TRUE;
}

BOOL CRMDatabase::DeleteStore(CListItem& store)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    LoadStores();
    const CString key = store.m_id.GetText();
    // The store and its section rows go in one transaction. If the first delete fails, the second
    // is not tried and Finish receives the failure.
    CRecordTransaction transaction(*this);
    if (!transaction.Finish(DeleteRowsInTransaction(kStoreTable, kStoreId, key, 'Z') &&
                            DeleteRowsInTransaction(kStoreSectionTable, kStoreSectionStore, key, 'Z')))
        return FALSE;
    for (POSITION pos = m_StoreList.GetHeadPosition(); pos;) {
        // GetNext moves pos on, so the member's own position is kept for RemoveAt.
        POSITION here = pos;
        auto* member = static_cast<CListItem*>(m_StoreList.GetNext(pos));
        if (member && member->m_id.EqualsText(store.m_id)) {
            m_StoreList.RemoveAt(here);
            delete member;
            break;
        }
    }
    // The section list holds one store at a time; it is dropped only when it belongs to the
    // deleted store.
    if (m_lSectionStoreId == store.m_id.GetNumber()) {
        m_StoreSectionList.DeleteAll();
        m_lSectionStoreId = 0;
    }
    return TRUE;
}

// The name is left untouched when no store has the id.
BOOL CRMDatabase::GetStoreName(int32_t storeId, CString& name)
{
    if (m_StoreList.IsEmpty())
        LoadStores();
    for (POSITION pos = m_StoreList.GetHeadPosition(); pos;) {
        const auto* member = static_cast<const CListItem*>(m_StoreList.GetNext(pos));
        if (member && member->m_id.GetNumber() == storeId) {
            name = member->m_strName;
            return TRUE;
        }
    }
    return FALSE;
}

// Keeps the sections of the last store asked for, so asking for another store replaces the
// contents of the list returned earlier. A store without sections is queried on every call, since
// an empty list is not taken as a cached answer.
CCustObList& CRMDatabase::GetStoreSections(int32_t storeId)
{
    if (!m_StoreSectionList.IsEmpty() && m_lSectionStoreId == storeId)
        return m_StoreSectionList;
    m_StoreSectionList.DeleteAll();
    m_lSectionStoreId = storeId;
    CloseMain();
    if (!m_pMainRecordset)
        return m_StoreSectionList;
    // A negative id becomes 0 instead of wrapping to a huge unsigned number.
    CRecordId store(static_cast<uint32_t>(storeId < 0 ? 0 : storeId));
    CString table = SchemaName(kStoreSectionTable);
    // A store's sections come in the order they were saved.
    CString sql = BuildSelect(table, nullptr, IdCondition(kStoreSectionStore, store.GetText()),
                              SchemaName(kStoreSectionKey));
    CPortRecordset& rs = *m_pMainRecordset;
    rs.m_nParams = 0;
    if (!rs.OpenQuery(table, sql, nullptr))
        return m_StoreSectionList;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto section = std::make_unique<CListItem>();
        rs.GetRecordIdById(kStoreSectionSection, section->m_id);
        m_StoreSectionList.AddTail(section.get());
        section.release();
    }
    rs.Close();
    return m_StoreSectionList;
}

BOOL CRMDatabase::SaveStoreSections(int32_t storeId, CCustObList& sections)
{
    // The cached sections go first, so after any failure below the next GetStoreSections reads the
    // table again.
    m_StoreSectionList.DeleteAll();
    m_lSectionStoreId = 0;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CRecordId store(static_cast<uint32_t>(storeId < 0 ? 0 : storeId));
    int count = 0;
    // Counts with the same cast as the loop that fills the buffers, so the row count given to the
    // insert matches the rows written.
    for (POSITION pos = sections.GetHeadPosition(); pos;)
        if (dynamic_cast<const CItem*>(sections.GetNext(pos)))
            ++count;
    // The buffers take the count as a 16-bit value; 40000 would turn into -25536.
    if (count > 32767)
        return FALSE;
    // An empty list clears the store's sections.
    CRecordTransaction transaction(*this);
    // The old rows are deleted before the new ones are inserted, in the same transaction, so a
    // save replaces the whole set.
    BOOL ok = DeleteRowsInTransaction(kStoreSectionTable, kStoreSectionStore, store.GetText(), 'Z');
    if (ok && count > 0) {
        CloseMain();
        CPortRecordset* rs = m_pMainRecordset.get();
        CMultiRecordColumn columns[2];
        ok = rs && DescribeTable(*rs, kStoreSectionTable) &&
             InitColumnBuffers(*rs, kSectionColumns, columns, 2, static_cast<int16_t>(count));
        if (rs && rs->IsOpen())
            rs->Close();
        // Skipped when the buffers could not be prepared. Each section sets both columns once,
        // which keeps the store and section values of a row aligned.
        for (POSITION pos = sections.GetHeadPosition(); ok && pos;) {
            const auto* section = dynamic_cast<const CItem*>(sections.GetNext(pos));
            if (!section)
                continue;
            columns[0].SetRecordId(store);
            columns[1].SetRecordId(section->m_id);
        }
        ok = ok && InsertBufferedRows(*this, kStoreSectionTable, columns, 2, count);
    }
    if (!transaction.Finish(ok))
        return FALSE;
    // The cache gets its own copies, and only after the transaction has finished; the caller keeps
    // its list. The store id is set last, marking whose sections these are.
    for (POSITION pos = sections.GetHeadPosition(); pos;)
        if (const auto* section = dynamic_cast<const CListItem*>(sections.GetNext(pos)))
            m_StoreSectionList.AddTail(new CListItem(*section));
    m_lSectionStoreId = storeId;
    return TRUE;
}
