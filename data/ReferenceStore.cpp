// Reference storage: the references of one kind, a reference stored or
// deleted with its links, and the links of one recipe or meal plan.

#include <memory>

#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "GenericRecordset.h"
#include "ListItem.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "SqlText.h"
#include "resource.h"

namespace {

// The order fixes the buffer indexes in SaveItemReferences: 0 is the reference, 1 the link type
// letter, 2 the item it is linked to.
const UINT kLinkColumns[] = {kRefItemRefId, kRefItemLinkType, kRefItemLinkId};
constexpr int kLinkColumnCount = sizeof kLinkColumns / sizeof kLinkColumns[0];

}  // namespace

int CRMDatabase::GetReferencesByType(CRefList& list, char refType)
{
    CloseMain();
    // Emptied before anything can fail, so a result of 0 means either no matching rows or a table
    // that did not open.
    if (!list.IsEmpty())
        list.DeleteAll();
    if (!m_pMainRecordset ||
        !OpenTable(kReferenceTable, SchemaName(kReferenceType) + "=" + SqlLiteral(CString(refType, 1))))
        return list.GetSize();
    CPortRecordset& rs = *m_pMainRecordset;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto reference = std::make_unique<RefListItem>();
        rs.GetRecordIdById(kReferenceId, reference->m_id);
        rs.GetTextById(kReferenceName, reference->m_strName);
        rs.GetTextById(kReferenceContent, reference->m_strContent);
        rs.GetCharById(kReferenceType, reference->m_cKind);
        list.Add(reference.get());
        // The list takes over the item only once Add has returned.
        reference.release();
    }
    return list.GetSize();
}

int CRMDatabase::GetMealPlanReferences(CRefList& list, int32_t planNumber)
{
    return GetReferencesOfType(list, planNumber, 'M');
}

BOOL CRMDatabase::SaveReference(RefListItem& reference)
{
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    // An id of 0 marks a reference that is not stored yet, and decides between INSERT and UPDATE.
    const bool isNew = reference.m_id.GetNumber() == 0;
    // A copy, so the caller's reference keeps its old id until the statement has succeeded.
    CRecordId id = reference.m_id;
    if (isNew && !TakeNextId(*this, kReferenceTable, kReferenceId, id))
        return FALSE;
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kReferenceTable))
        return FALSE;
    CColumnValues values(*rs);
    // The id is a value only in an INSERT; an UPDATE names it in its condition and leaves the
    // column as it is.
    if (isNew)
        values.Id(kReferenceId, id);
    values.Text(kReferenceName, reference.m_strName)
        .Letter(kReferenceType, reference.m_cKind)
        .Text(kReferenceContent, reference.m_strContent);
    rs->Close();
    if (!values.IsComplete())
        return FALSE;
    CString table = SchemaName(kReferenceTable);
    CString sql = isNew ? BuildInsert(table, &values.Names(), &values.Values())
                        : BuildUpdate(table, &values.Names(), &values.Values(), IdCondition(kReferenceId, id.GetText()));
    if (sql.IsEmpty() || !ExecuteStatement(sql))
        return FALSE;
    // From here on, saving the same object again updates its row instead of inserting a second
    // one.
    reference.m_id = id;
    return TRUE;
}

BOOL CRMDatabase::DeleteReference(RefListItem& reference)
{
    // A reference that was never stored has no row to delete, and this counts as a failure, unlike
    // in DeleteItemReferences.
    if (reference.m_id.GetNumber() == 0)
        return FALSE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    const CString key = reference.m_id.GetText();
    // The links and the reference go together or not at all. The links are
    // deleted by REFID of every link type: DeleteRowsInTransaction would add
    // a LINKTYPE condition for this table.
    CRecordTransaction transaction(*this);
    CloseMain();
    CString links = BuildDelete(SchemaName(kRefItemTable), IdCondition(kRefItemRefId, reference.m_id.GetText()));
    // If deleting the links fails, the reference is not tried, and Finish gets FALSE and rolls
    // back. Inside an outer transaction the caller must pass that FALSE on.
    return transaction.Finish(ExecuteStatement(links) &&
                              DeleteRowsInTransaction(kReferenceTable, kReferenceId, key, 'Z'));
}

BOOL CCookbookDatabase::SaveItemReferences(const CRecordId& itemId, CRefList& references, char linkType)
{
    if (references.IsEmpty())
        return TRUE;
    // Entries that are not a CItem are skipped, so the rows are counted first: the buffers are
    // sized for exactly this number.
    int count = 0;
    for (int i = 0; i < references.GetSize(); ++i)
        if (dynamic_cast<const CItem*>(references.GetAt(i)))
            ++count;
    if (count == 0)
        return TRUE;
    // The row count is passed on as a signed 16-bit number, whose highest value is 32767; 40000
    // would turn into -25536.
    if (count > 32767)
        return FALSE;
    CloseMain();
    CPortRecordset* rs = m_pMainRecordset.get();
    if (!rs || !DescribeTable(*rs, kRefItemTable))
        return FALSE;
    CMultiRecordColumn columns[kLinkColumnCount];
    // The buffers take their types and sizes from the open description, so they are set up before
    // the record set is closed.
    BOOL ok = InitColumnBuffers(*rs, kLinkColumns, columns, kLinkColumnCount, static_cast<int16_t>(count));
    rs->Close();
    if (!ok)
        return FALSE;
    for (int i = 0; i < references.GetSize(); ++i) {
        // The same test as in the counting loop, so the rows filled match the count given to the
        // insert.
        const auto* reference = dynamic_cast<const CItem*>(references.GetAt(i));
        if (!reference)
            continue;
        // Each link sets one value in each of the three buffers, which keeps their rows in step.
        columns[0].SetRecordId(reference->m_id);
        columns[1].SetChar(linkType);
        columns[2].SetRecordId(itemId);
    }
    // Every link must go in: one failure fails the whole list.
    return InsertBufferedRows(*this, kRefItemTable, columns, kLinkColumnCount, count);
}

BOOL CCookbookDatabase::DeleteItemReferences(const CRecordId& itemId, char linkType)
{
    // An item without an id cannot have stored links, so there is nothing to do and this is a
    // success, even in a read-only cookbook.
    if (itemId.GetNumber() == 0)
        return TRUE;
    if (!CanWriteCookbook(*this))
        return FALSE;
    CloseMain();
    CString table = SchemaName(kRefItemTable);
    // The type letter is needed beside the id: recipes and meal plans are numbered separately, so
    // the same number can stand for one of each.
    CString condition = IdCondition(kRefItemLinkId, itemId.GetText()) + " AND " + SchemaName(kRefItemLinkType) + "=" +
                        SqlLiteral(CString(linkType, 1));
    // This method begins no transaction of its own. A database exception is shown here and turned
    // into FALSE, so the caller has only the result to check.
    try {
        return ExecuteSQL(BuildDelete(table, condition));
    } catch (const CDBException& e) {
        ReportRecordsetFailure(IDS_SQL_ERROR_DELETING, table, e);
    }
    return FALSE;
}
