// The references linked to one item (a recipe or a meal plan), read into the
// item's reference list in the order the data source returns them.

#include <memory>

#include "RMDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "SqlText.h"
#include "SchemaIds.h"

int CRMDatabase::GetReferencesOfType(CRefList& list, int32_t itemNumber, char linkType)
{
    list.DeleteAll();
    list.m_lOwner = itemNumber;
    CRecordId id(static_cast<uint32_t>(itemNumber < 0 ? 0 : itemNumber));
    CloseMain();
    if (!m_pMainRecordset)
        return list.GetSize();
    CString condition = IdCondition(kRefItemLinkId, id.GetText()) + " AND " +
                        IdCondition(kRefItemLinkType, CString(linkType, 1));
    if (!OpenTable(kShowReferences, condition))
        return list.GetSize();
    CPortRecordset& rs = *m_pMainRecordset;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        auto reference = std::make_unique<RefListItem>();
        rs.GetRecordIdById(kReferenceId, reference->m_id);
        rs.GetTextById(kReferenceName, reference->m_strName);
        rs.GetTextById(kReferenceContent, reference->m_strContent);
        rs.GetCharById(kReferenceType, reference->m_cKind);
        list.Add(reference.get());
        reference.release();
    }
    return list.GetSize();
}
