// The references linked to one item (a recipe or a meal plan), read into the
// item's reference list in the order the data source returns them.

#include "RMDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "ReferenceRows.h"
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
    AppendReferenceRows(*m_pMainRecordset, list);
    return list.GetSize();
}
