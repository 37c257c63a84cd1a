#include "RecipeImport.h"

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeImporter.h"
#include "RecordWrite.h"
#include "resource.h"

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
        CRecordTransaction transaction(db, CRecordTransaction::kSilent);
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
        // The import names each failed recipe in its report: no box per failure.
        const bool wrote = read == 1 && store == 0;
        bool ok = transaction.Finish(wrote) != FALSE;
        if (wrote && !ok)
            store = 2;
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
        ImportFailure failure{index, importer.GetError(), read == 1 ? store : 0};
        if (index >= 0 && index < static_cast<int>(titles.size()))
            failure.title = titles[index];
        failure.line = importer.GetLineNumber();
        outcome.failures.push_back(failure);
        if (outcome.cancelled)
            break;
    }
    if (!stored.IsEmpty())
        db.UpdateCategoryFlags(stored, 'R');
    return outcome;
}

CString DescribeImportFailure(const ImportFailure& failure)
{
    CString reason;
    if (failure.stored != 0)
        reason.LoadString(IDS_IMPORT_NOT_STORED);
    else
        reason.LoadString(kImportErrorTextBase + (failure.error < kImportOk || failure.error > kImportUnknown
                                                      ? kImportUnknown
                                                      : failure.error));
    CString format;
    format.LoadString(failure.line > 0 ? IDS_IMPORT_FAILED_AT_LINE : IDS_IMPORT_FAILED);
    CString text;
    if (failure.line > 0)
        text.Format(format, failure.title.c_str(), failure.line, reason.c_str());
    else
        text.Format(format, failure.title.c_str(), reason.c_str());
    return text;
}
