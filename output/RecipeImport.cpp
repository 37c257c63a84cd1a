#include "RecipeImport.h"

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeImporter.h"
#include "RecordWrite.h"

ImportOutcome ImportRecipes(CRecipeImporter& importer, CCookbookDatabase& db, const std::vector<int>& indexes,
                            const TOCListItem& chapter)
{
    ImportOutcome outcome;
    CCustObList stored(RUNTIME_CLASS(CategoryListItem));
    const std::vector<CString>& titles = importer.GetTitles();
    for (int index : indexes) {
        if (index >= 0 && index < static_cast<int>(titles.size()) && importer.UpdateProgress(titles[index], 1)) {
            outcome.cancelled = true;
            break;
        }
        CRecordTransaction transaction(db);
        CRecipeData recipe;
        recipe.m_idChapter = chapter.m_id;
        recipe.m_strChapter = chapter.m_strName;
        int read = 0;
        int store = 0;
        try {
            read = importer.ReadRecipeAt(index, &recipe);
            if (read == 1)
                store = db.StoreNewRecipe(recipe, TRUE);
        } catch (const CDBException&) {
            read = read == 1 ? 1 : 0;
            store = 2;
        }
        bool ok = transaction.Finish(read == 1 && store == 0) != FALSE;
        db.CloseRecordsets();
        if (ok) {
            importer.CommitAdded();
            stored.AppendCopies<CategoryListItem>(recipe.GetCategories());
            ++outcome.imported;
            continue;
        }
        if (importer.GetError() == kImportCancelled)
            outcome.cancelled = true;
        importer.ForgetAdded();
        // The rolled-back categories must leave the database's cache too.
        CCategoryArray level;
        db.GetSubCategories(level, 0, 1, TRUE);
        outcome.failures.push_back({index, importer.GetError(), read == 1 ? store : 0});
        if (outcome.cancelled)
            break;
    }
    if (!stored.IsEmpty())
        db.UpdateCategoryFlags(stored, 'R');
    return outcome;
}
