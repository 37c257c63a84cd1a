/*
 * Turns recipe list entries into the form a shopping list archives, and finds them again by record
 * id. RecipeListItem copies what it needs from a CRecipeListItem, so it does not depend on that
 * entry afterwards.
 */
#include "RecipeList.h"

#include "RecipeListItem.h"
#include "RecordArchive.h"

IMPLEMENT_SERIAL(ListItem, CObject, 5)
IMPLEMENT_SERIAL(RecipeListItem, ListItem, 5)
IMPLEMENT_SERIAL(RecipeList, CCustObArray, 5)

void ListItem::Serialize(CArchive& ar)
{
    ArchiveFields(ar, m_strText, m_id, m_nValue);
}

RecipeListItem::RecipeListItem(const CRecipeListItem& recipe)
    : m_nServings(recipe.m_nServings),
      m_nChosenServings(recipe.m_nChosenServings),
      m_idChapter(recipe.m_idChapter)
{
    // The rating is not carried over, and m_nLast stays 0.
    m_strText = recipe.m_strName;
    m_id = recipe.m_id;
    m_nValue = recipe.m_nValue;
    m_Nutrition.CopyFrom(recipe.m_Nutrition);
}

void RecipeListItem::Serialize(CArchive& ar)
{
    ListItem::Serialize(ar);
    ArchiveFields(ar, m_nServings, m_nChosenServings, m_idChapter);
    m_Nutrition.SerializeImage(ar);
    ArchiveField(ar, m_nLast);
}

RecipeList::RecipeList() : CCustObArray(RUNTIME_CLASS(RecipeListItem))
{
}

RecipeListItem* RecipeList::Find(const CRecordId& id) const
{
    // Linear scan; empty positions are skipped, and with duplicate ids the lowest position wins.
    for (int i = 0; i < GetSize(); ++i) {
        RecipeListItem* entry = GetEntry(i);
        if (entry && entry->m_id == id)
            return entry;
    }
    return nullptr;
}
