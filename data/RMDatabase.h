#pragma once
// The concrete cookbook database object.

#include "CookbookDatabase.h"

// The concrete cookbook: opening and the schema upgrade, the writes and
// deletes, meal plans, the calendar and stores; recipe loading that also reads
// references.
class CRMDatabase : public CCookbookDatabase {
    DECLARE_DYNAMIC(CRMDatabase)
public:
    CRMDatabase();
    ~CRMDatabase() override;

    BOOL OpenDataSource(UINT nDataSourceId) override;
    BOOL OpenCookbook(const char* path, const char* previousConnect) override;
    BOOL GetCalendarEntries(const char* firstDate, const char* lastDate, CItemArray& entries) override;
    int LoadRecipe(CRecipeData& recipe, BYTE parts) override;
    CategoryListItem& LoadCategory(CategoryListItem& node) override;
    CCategoryArray& ReadCategoryTable(CCategoryArray& cache) override;
    int16_t GetHighestRelIndex() override;
    int GetReferencesOfType(CRefList& list, int32_t itemNumber, char linkType) override;
    int GetReferencesByType(CRefList& list, char refType) override;
    int GetMealPlanReferences(CRefList& list, int32_t planNumber) override;
    BOOL UpdateMealPlan(CMenuData& plan, BOOL newId) override;
    BOOL InsertCategory(CategoryListItem& node) override;
    BOOL AddMealPlanItem(const CRecordId& planId, CMenuItem& item) override;
    BOOL WriteCalendarEntries(CCalendarItem& entry) override;
    BOOL SaveIngredient(CIngData& ingredient, BOOL mayUpdate) override;
    BOOL ReplaceMealPlan(CMenuData& plan) override;
    BOOL SaveChapter(TOCListItem& chapter) override;
    int SaveRecipe(CRecipeData& loaded, CRecipeData& edited) override;
    BOOL UpdateMealPlanItemText(const CRecordId& recipeId, const char* title) override;
    BOOL SaveIngredientCategories(const CRecordId& ingredientId, const CRecordId& basicId) override;
    BOOL SaveReference(RefListItem& reference) override;
    BOOL SaveCategory(CategoryListItem& node) override;
    BOOL SaveMealPlanItems(CMenuData& plan) override;
    BOOL DeleteReference(RefListItem& reference) override;
    BOOL DeleteIngredient(CIngData& ingredient) override;
    BOOL DeleteMealPlan(CListItem& plan, BOOL alsoCalendar) override;
    BOOL DeleteRecipe(CListItem& recipe, BOOL alsoCalendar) override;
    BOOL DeleteChapter(TOCListItem& chapter) override;
    BOOL DeleteCategory(CategoryListItem& node) override;
    BOOL DeleteOrphanCategoryItems(char kind) override;
    BOOL DeleteCalendarRange(const char* firstDate, const char* lastDate) override;
    CCustObList& LoadStores() override;
    BOOL SaveStore(CListItem& store) override;
    BOOL DeleteStore(CListItem& store) override;
    BOOL GetStoreName(int32_t storeId, CString& name) override;
    CCustObList& GetStoreSections(int32_t storeId) override;
    BOOL SaveStoreSections(int32_t storeId, CCustObList& sections) override;
    int32_t LookupCategory(CategoryListItem& node) override;
    BOOL UpdateCategoryFlags(CCustObList& links, char kind) override;
    void UpgradeSchema() override;
    BOOL DropTable(const char* name) override;
    BOOL BuildIngredientViewColumns(CStringList& columns, BOOL baseTables) override;
    CString BuildInnerJoin(UINT table1Id, UINT column1Id, UINT table2Id, UINT column2Id) override;

private:
    // The recipe's references (ShowReferences by LINKID, LINKTYPE R) on a
    // record set of their own.
    void ReadRecipeReferences(CRecipeData& recipe);
    // Checks and upgrades the schema version on the open connection; FALSE
    // (connection closed where the check says so) when the cookbook is refused.
    BOOL CheckVersion();
    // Removes the upgrade views that exist, newest first; FALSE when a drop failed.
    BOOL DropUpgradeViews();
    // TRUE when both views of version 1.3 are listed.
    BOOL HasUpgradeViews();
    // TRUE when the line view reads fewer lines than are stored (views made
    // by earlier builds joined the ingredient and unit rows inner).
    BOOL ViewDropsLines();
};
