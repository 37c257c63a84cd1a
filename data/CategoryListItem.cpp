/*
 * Compares category tree nodes, moves one to or from an archive, and fills one from the current
 * row of a record set. Exchange assigns the fields one after another and does not move the row
 * set, so the caller positions it first.
 */
#include "CategoryListItem.h"

#include "RecordArchive.h"
#include "RowSource.h"
#include "SchemaIds.h"

IMPLEMENT_SERIAL(CategoryListItem, CLinkItem, 5)

bool CategoryListItem::IsEqual(const CategoryListItem& other) const
{
    return CLinkItem::IsEqual(other) && VxcCompareNames(m_strName, other.m_strName) == 0 &&
           m_nHasRecipes == other.m_nHasRecipes && m_nHasMenus == other.m_nHasMenus &&
           m_nRelIndex == other.m_nRelIndex && m_nFirstKid == other.m_nFirstKid &&
           m_nSibling == other.m_nSibling;
}

void CategoryListItem::Serialize(CArchive& ar)
{
    // The base part must come first and the field order must stay fixed, since both form the
    // archived layout that goes with schema number 5.
    CLinkItem::Serialize(ar);
    ArchiveFields(ar, m_strName, m_nHasRecipes, m_nHasMenus, m_nRelIndex, m_nFirstKid, m_nSibling);
}

void CategoryListItem::Exchange(CRowSource& row)
{
    row.GetRecordIdById(kCategoryId, m_id);
    row.GetRecordIdById(kCategoryParent, m_idLink);
    row.GetTextById(kCategoryName, m_strName);
    row.GetShortValueById(kCategoryHasRecipes, m_nHasRecipes);  // flags as stored
    row.GetShortValueById(kCategoryHasMenus, m_nHasMenus);
    row.GetShortById(kCategoryRelIndex, m_nRelIndex);
    row.GetShortById(kCategoryFirstKid, m_nFirstKid);
    row.GetShortById(kCategorySibling, m_nSibling);
    row.GetCharById(kCategoryType, m_cKind);
}
