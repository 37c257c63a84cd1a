#include "CategoryListItem.h"

#include "RecordArchive.h"
#include "RowSource.h"

IMPLEMENT_SERIAL(CategoryListItem, CLinkItem, 5)

namespace {

// Column names of HICAT in the string table.
enum : UINT {
    kColCatId = 9290,
    kColParentId = 9291,
    kColName = 9292,
    kColType = 9293,
    kColHasRecipes = 9294,
    kColHasMenus = 9295,
    kColRelIndex = 9296,
    kColFirstKid = 9297,
    kColSibling = 9298,
};

}  // namespace

bool CategoryListItem::IsEqual(const CategoryListItem& other) const
{
    return CLinkItem::IsEqual(other) && VxcCompareNames(m_strName, other.m_strName) == 0 &&
           m_nHasRecipes == other.m_nHasRecipes && m_nHasMenus == other.m_nHasMenus &&
           m_nRelIndex == other.m_nRelIndex && m_nFirstKid == other.m_nFirstKid &&
           m_nSibling == other.m_nSibling;
}

void CategoryListItem::Serialize(CArchive& ar)
{
    CLinkItem::Serialize(ar);
    ArchiveFields(ar, m_strName, m_nHasRecipes, m_nHasMenus, m_nRelIndex, m_nFirstKid, m_nSibling);
}

void CategoryListItem::Exchange(CRowSource& row)
{
    row.GetRecordIdById(kColCatId, m_id);
    row.GetRecordIdById(kColParentId, m_idLink);
    row.GetTextById(kColName, m_strName);
    row.GetShortValueById(kColHasRecipes, m_nHasRecipes);  // flags as stored
    row.GetShortValueById(kColHasMenus, m_nHasMenus);
    row.GetShortById(kColRelIndex, m_nRelIndex);
    row.GetShortById(kColFirstKid, m_nFirstKid);
    row.GetShortById(kColSibling, m_nSibling);
    row.GetCharById(kColType, m_cKind);
}
