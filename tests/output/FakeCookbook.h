#pragma once
// An in-memory cookbook behind the database object's virtual operations, for
// the importers' tests: units, ingredients, a category tree, references,
// recipe titles and stored recipes. Every write can be made to fail.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "ImportProgress.h"
#include "IngData.h"
#include "ListItem.h"
#include "RecipeData.h"

class CFakeCookbook : public CCookbookDatabase {
public:
    CFakeCookbook();

    void AddUnit(const char* id, const char* name);
    void AddIngredient(const char* name);
    // A category under the parent (id text); answers its id.
    CRecordId AddCategoryNode(const char* name, const char* parent, char kind = 'R');
    void AddRecipeTitle(const char* title, const char* id);

    CCategoryArray& LoadCategoryTree() override;
    BOOL InsertCategory(CategoryListItem& node) override;
    CCustObList& GetUnits() override;
    BOOL GetIngredient(CIngRec& ingredient) override;
    BOOL SaveIngredient(CIngData& line, BOOL mayUpdate) override;
    BOOL SaveReference(RefListItem& reference) override;
    BOOL GetRecipeListItem(CRecipeListItem* item, int mode) override;
    int StoreNewRecipe(CRecipeData& recipe, BOOL keepCategoryTree) override;
    BOOL UpdateCategoryFlags(CCustObList& links, char kind) override;
    int16_t GetSubCategories(CCategoryArray& target, int32_t parentId, int kind, BOOL reload) override;

    bool m_bFailWrites = false;
    bool m_bFailStore = false;
    int m_nInsertedCategories = 0;
    int m_nTreeLoads = 0;
    int m_nFlagUpdates = 0;
    std::vector<std::string> m_Lookups;  // ingredient names asked for, in order
    std::vector<std::string> m_SavedIngredients;
    std::vector<std::string> m_SavedReferences;
    std::vector<std::unique_ptr<CRecipeData>> m_Stored;

private:
    std::vector<CIngRec> m_Ingredients;
    std::map<std::string, std::string> m_RecipeTitles;
    int m_nNextId = 100;
    int16_t m_nNextKey = 0;
};

// A progress display that records its lines and cancels at a chosen call.
class CFakeProgress : public CImportProgress {
public:
    explicit CFakeProgress(std::vector<std::string>* lines, int cancelAt = -1) : m_pLines(lines), m_nCancelAt(cancelAt) {}
    int16_t SetStatus(const char* text, int nLine) override;

private:
    std::vector<std::string>* m_pLines;
    int m_nCancelAt;
    int m_nCalls = 0;
};

// The path of a fixture file of tests/output/fixtures.
std::string OutputFixture(const char* name);
