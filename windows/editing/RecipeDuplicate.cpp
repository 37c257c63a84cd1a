/*
 * Copies a recipe by loading all the parts named below into a working record, stripping its stored
 * identity and inserting it as new.
 */
#include "RecipeDuplicate.h"

#include "CookbookDatabase.h"
#include "IngData.h"
#include "RecipeData.h"

int DuplicateRecipe(CCookbookDatabase& db, const CRecordId& sourceId, const char* title, const CRecordId& chapterId,
                    const char* chapterName, CRecordId* newId)
{
    CRecipeData copy;
    copy.m_idRecipe = sourceId;
    if (sourceId.IsEmpty() || db.LoadRecipe(copy, RECIPE_PART_MAIN | RECIPE_PART_REFERENCES | RECIPE_PART_NUTRITION |
                                                       RECIPE_PART_CATEGORIES | RECIPE_PART_INGREDIENTS) != 0)
        return 2;
    // The source id was needed for loading and must not go into the insert.
    copy.m_idRecipe = CRecordId();
    copy.m_strTitle = title ? title : "";
    copy.m_idChapter = chapterId;
    copy.m_strChapter = chapterName ? chapterName : "";
    // The lines become the copy's own rows.
    CCustObList& lines = copy.GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;)
        if (auto* line = dynamic_cast<CIngData*>(lines.GetNext(pos)))
            line->m_lLineKey = 0;
    const int result = db.StoreNewRecipe(copy, FALSE);
    // The caller's id is written only on success, from the record after the store.
    if (result == 0 && newId)
        *newId = copy.m_idRecipe;
    return result;
}
