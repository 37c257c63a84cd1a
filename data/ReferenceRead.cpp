// The references linked to one item (a recipe or a meal plan), read into the
// item's reference list in the order the data source returns them.

#include <memory>

#include "CookbookDatabase.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "SqlText.h"

namespace {

// Names in the string table.
enum : UINT {
    kShowReferences = 9104,
    kReferenceId = 9390,
    kReferenceType = 9391,
    kReferenceName = 9392,
    kReferenceContent = 9393,
    kRefItemLinkType = 9401,
    kRefItemLinkId = 9402,
};

}  // namespace

int CRMDatabase::GetReferencesOfType(CRefList& list, int32_t itemNumber, char linkType)
{
    list.DeleteAll();
    list.m_lOwner = itemNumber;
    CRecordId id(static_cast<uint32_t>(itemNumber < 0 ? 0 : itemNumber));
    CloseMain();
    if (!m_pMainRecordset)
        return list.GetSize();
    CString condition = LoadStringById(kRefItemLinkId) + "=" + SqlLiteral(id.GetText()) + " AND " +
                        LoadStringById(kRefItemLinkType) + "=" + SqlLiteral(CString(linkType, 1));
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
