/*
 * Compares and archives recipe list entries, each class handling its base part first and then its
 * own fields. Equality covers more than the archive does: value and rating are compared but never
 * written.
 */
#include "RecipeListItem.h"

#include "RecordArchive.h"

IMPLEMENT_SERIAL(CRecipeListItem, CListItem, 5)
IMPLEMENT_SERIAL(CSortedRecipeListItem, CRecipeListItem, 5)

bool CRecipeListItem::IsEqual(const CRecipeListItem& other) const
{
    // An entry with rating 3 that is archived and read into a new object comes back with rating 0,
    // so the two compare unequal.
    return CListItem::IsEqual(other) && m_nServings == other.m_nServings &&
           m_nChosenServings == other.m_nChosenServings && m_idChapter.EqualsText(other.m_idChapter) &&
           m_nValue == other.m_nValue && m_nRating == other.m_nRating &&
           m_Nutrition.IsEqual(other.m_Nutrition);
}

void CRecipeListItem::Serialize(CArchive& ar)
{
    CListItem::Serialize(ar);
    ArchiveFields(ar, m_nChosenServings, m_idChapter);
    m_Nutrition.SerializeImage(ar);  // the record keeps its own header
    ArchiveField(ar, m_nServings);
}

bool CSortedRecipeListItem::IsEqual(const CSortedRecipeListItem& other) const
{
    // The sort value is compared exactly, with no tolerance for rounding.
    return CRecipeListItem::IsEqual(other) && m_strSortText == other.m_strSortText &&
           m_fSortValue == other.m_fSortValue;
}

void CSortedRecipeListItem::Serialize(CArchive& ar)
{
    CRecipeListItem::Serialize(ar);
    ArchiveFields(ar, m_fSortValue, m_strSortText);
}
