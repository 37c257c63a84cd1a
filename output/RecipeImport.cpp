#include "RecipeImport.h"

#include <memory>

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "Exceptions.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeImporter.h"
#include "RecordWrite.h"
#include "resource.h"

namespace {

// Recipes stored under one transaction, each inside a savepoint of its own:
// a commit per recipe would make the import wait on the disk for each.
constexpr size_t kRecipesPerTransaction = 250;
const char kSavepoint[] = "vxc_import_recipe";

bool Execute(CCookbookDatabase& db, const CString& sql)
{
    try {
        return db.ExecuteSQL(sql) != FALSE;
    } catch (const CDBException&) {
        return false;
    }
}

class CImportRun {
public:
    CImportRun(CRecipeImporter& importer, CCookbookDatabase& db, const TOCListItem& chapter, ImportOutcome& outcome)
        : m_importer(importer), m_db(db), m_chapter(chapter), m_outcome(outcome), m_titles(importer.GetTitles())
    {
    }
    ~CImportRun()
    {
        EndBatch();
        if (!m_stored.IsEmpty())
            m_db.UpdateCategoryFlags(m_stored, 'R');
    }

    // False once the import is to stop (cancelled).
    bool Import(int index)
    {
        if (index >= 0 && index < static_cast<int>(m_titles.size()) &&
            m_importer.UpdateProgress(m_titles[index], 1)) {
            m_outcome.cancelled = true;
            return false;
        }
        if (!m_bBatch && m_bBatches) {
            // Only a transaction of our own can hold a batch (inside another
            // one, each recipe's statements join that).
            m_pBatch = std::make_unique<CRecordTransaction>(m_db, CRecordTransaction::kSilent);
            m_bBatch = m_pBatch->IsOwner();
            if (!m_bBatch)
                m_pBatch.reset();
            m_bBatches = m_bBatch;
        }
        if (m_bBatch && !Execute(m_db, CString("SAVEPOINT ") + kSavepoint)) {
            // Without savepoints each recipe gets a transaction of its own.
            EndBatch();
            m_bBatches = false;
        }
        if (!m_bBatch)
            return ImportAlone(index);

        CRecipeImporter::AddedMark mark = m_importer.MarkAdded();
        CRecipeData recipe;
        int read = 0, store = 0;
        ReadAndStore(index, recipe, read, store);
        bool ok = read == 1 && store == 0 && Execute(m_db, CString("RELEASE ") + kSavepoint);
        m_db.CloseRecordsets();
        if (ok) {
            m_batch.push_back(index);
            m_batchCategories.AppendCopies<CategoryListItem>(recipe.GetCategories());
            if (m_batch.size() >= kRecipesPerTransaction)
                EndBatch();
            return true;
        }
        if (!Execute(m_db, CString("ROLLBACK TO ") + kSavepoint) || !Execute(m_db, CString("RELEASE ") + kSavepoint)) {
            // The transaction is in no state to go on: what it held is tried alone.
            m_pBatch->Finish(FALSE);
            m_pBatch.reset();
            m_importer.ForgetAdded();
            m_bBatch = false;
            m_bBatches = false;
            RetryAlone();
        } else {
            m_importer.ForgetAddedSince(mark);
            // The database's caches may hold what the savepoint took back.
            m_db.ForgetCaches();
        }
        return Failed(index, read, store);
    }

    void EndBatch()
    {
        if (!m_bBatch)
            return;
        m_bBatch = false;
        BOOL committed = m_pBatch->Finish(TRUE);
        m_pBatch.reset();
        if (committed) {
            m_importer.CommitAdded();
            m_stored.AppendCopies<CategoryListItem>(m_batchCategories);
            m_outcome.imported += static_cast<int>(m_batch.size());
            m_batch.clear();
            m_batchCategories.DeleteAll();
            return;
        }
        // A refused commit (a constraint the database checks at the end, a
        // busy file) took the whole batch with it: each of its recipes is
        // stored again alone, so that only the one at fault fails.
        m_importer.ForgetAdded();
        RetryAlone();
    }

private:
    void RetryAlone()
    {
        RefreshCategories();
        std::vector<int> batch;
        batch.swap(m_batch);
        m_batchCategories.DeleteAll();
        for (int index : batch)
            ImportAlone(index);
    }

    void ReadAndStore(int index, CRecipeData& recipe, int& read, int& store)
    {
        recipe.m_idChapter = m_chapter.m_id;
        recipe.m_strChapter = m_chapter.m_strName;
        try {
            read = m_importer.ReadRecipeAt(index, &recipe);
            if (read == 1)
                store = m_db.StoreNewRecipe(recipe, TRUE);
        } catch (const CDBException&) {
            read = read == 1 ? 1 : 0;
            store = 2;
        }
    }

    bool ImportAlone(int index)
    {
        CRecordTransaction transaction(m_db, CRecordTransaction::kSilent);
        CRecipeData recipe;
        int read = 0, store = 0;
        ReadAndStore(index, recipe, read, store);
        // The import names each failed recipe in its report: no box per failure.
        const bool wrote = read == 1 && store == 0;
        bool ok = transaction.Finish(wrote) != FALSE;
        if (wrote && !ok)
            store = 2;
        m_db.CloseRecordsets();
        if (ok) {
            m_importer.CommitAdded();
            m_stored.AppendCopies<CategoryListItem>(recipe.GetCategories());
            ++m_outcome.imported;
            return true;
        }
        m_importer.ForgetAdded();
        return Failed(index, read, store);
    }

    // Records the failure; false when it was the user's cancel.
    bool Failed(int index, int read, int store)
    {
        if (m_importer.GetError() == kImportCancelled)
            m_outcome.cancelled = true;
        RefreshCategories();
        ImportFailure failure{index, m_importer.GetError(), read == 1 ? store : 0};
        if (index >= 0 && index < static_cast<int>(m_titles.size()))
            failure.title = m_titles[index];
        failure.line = m_importer.GetLineNumber();
        m_outcome.failures.push_back(failure);
        return !m_outcome.cancelled;
    }

    // The rolled-back categories must leave the database's cache too.
    void RefreshCategories()
    {
        CCategoryArray level;
        m_db.GetSubCategories(level, 0, 1, TRUE);
    }

    CRecipeImporter& m_importer;
    CCookbookDatabase& m_db;
    const TOCListItem& m_chapter;
    ImportOutcome& m_outcome;
    const std::vector<CString>& m_titles;
    CCustObList m_stored{RUNTIME_CLASS(CategoryListItem)};
    CCustObList m_batchCategories{RUNTIME_CLASS(CategoryListItem)};
    std::unique_ptr<CRecordTransaction> m_pBatch;
    std::vector<int> m_batch;  // stored in the open transaction
    bool m_bBatch = false;     // a transaction of several recipes is open
    bool m_bBatches = true;    // such transactions can be had
};

}  // namespace

ImportOutcome ImportRecipes(CRecipeImporter& importer, CCookbookDatabase& db, const std::vector<int>& indexes,
                            const TOCListItem& chapter)
{
    ImportOutcome outcome;
    {
        CImportRun run(importer, db, chapter, outcome);
        for (int index : indexes)
            if (!run.Import(index))
                break;
    }
    return outcome;
}

CString DescribeImportFailure(const ImportFailure& failure)
{
    CString reason;
    if (failure.stored != 0)
        reason.LoadString(IDS_IMPORT_NOT_STORED);
    else
        reason.LoadString(kImportErrorTextBase + (failure.error < kImportOk || failure.error > kImportUnknown
                                                      ? static_cast<int>(kImportUnknown)
                                                      : static_cast<int>(failure.error)));
    CString format;
    format.LoadString(failure.line > 0 ? IDS_IMPORT_FAILED_AT_LINE : IDS_IMPORT_FAILED);
    CString text;
    if (failure.line > 0)
        text.Format(format, failure.title.c_str(), failure.line, reason.c_str());
    else
        text.Format(format, failure.title.c_str(), reason.c_str());
    return text;
}
