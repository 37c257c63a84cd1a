#pragma once
// The item source of a virtual list box: the rows of a paged record set
// (recipes of a chapter, of the whole cookbook or of a category), handed out
// from a page cache of at most 50 rows. Rows are 0-based and 32-bit.
//
// The list control asks for the neighbours of rows it already holds; a request
// that does not adjoin the cached run (or comes while the cache is empty) is
// served like a jump: the cache starts again with the row fetched by number.

#include <cstdint>
#include <memory>

#include "RecipeListItem.h"
#include "VListCache.h"

class CRecordId;
class CVRecordset;

class CVListDataSource {
public:
    virtual ~CVListDataSource() = default;
    virtual int32_t GetCount() = 0;
    virtual CSortedRecipeListItem* GetFirst() = 0;
    virtual CSortedRecipeListItem* GetNext(int32_t row) = 0;
    virtual CSortedRecipeListItem* GetPrev(int32_t row) = 0;
    virtual CSortedRecipeListItem* GetLast(int32_t row) = 0;
    virtual CSortedRecipeListItem* GetAt(int32_t row) = 0;
};

enum VListSourceType : int16_t {
    kSourceChapter = 0,
    kSourceAllRecipes = 1,
    kSourceCategory = 2,
};

class CRecipeDataSource : public CVListDataSource {
public:
    CRecipeDataSource();
    ~CRecipeDataSource() override;
    CRecipeDataSource(const CRecipeDataSource&) = delete;
    CRecipeDataSource& operator=(const CRecipeDataSource&) = delete;

    // 0 when this open created the record set, 1 when it reused it. The page
    // cache is not emptied by an open.
    int Open(const CRecordId& key);
    int OpenSorted(const CRecordId& key, int16_t sortType);

    // 0 rows before the first open.
    int32_t GetCount() override;
    CSortedRecipeListItem* GetFirst() override;
    CSortedRecipeListItem* GetNext(int32_t row) override;
    CSortedRecipeListItem* GetPrev(int32_t row) override;
    CSortedRecipeListItem* GetLast(int32_t row) override;
    CSortedRecipeListItem* GetAt(int32_t row) override;

    void SetSourceType(int16_t type) { m_nSourceType = type; }
    int16_t GetSourceType() const { return m_nSourceType; }
    CVListCache& GetCache() { return m_Cache; }
    int32_t GetCurrentRow() const { return m_nCurrentRow; }

protected:
    // The record set of the source type, for the cookbook open now.
    virtual std::unique_ptr<CVRecordset> MakeRecordset(int16_t sourceType);

private:
    // Fetches the row by number into a cache of its own.
    CSortedRecipeListItem* Jump(int32_t row);
    CSortedRecipeListItem* Fetched(int16_t code, int32_t row, bool atEnd, bool restart);

    CVListCache m_Cache;
    CSortedRecipeListItem m_WorkItem;
    std::unique_ptr<CVRecordset> m_pRecordset;
    int32_t m_nCurrentRow = -1;
    int16_t m_nSourceType = kSourceAllRecipes;
};
