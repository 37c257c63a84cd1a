#pragma once

#include <map>
#include <utility>
// The cookbook database object: one ODBC connection with the operations that
// read and write the cookbook. Every other module reaches the cookbook only
// through g_pDatabase and these virtual operations. CCookbookDatabase is the
// generic part (SQL text, statement runners, the read side, the caches);
// CRMDatabase (RMDatabase.h) is the concrete cookbook (opening, the schema
// upgrade, writes).
//
// Values reach SQL one way: SqlValueLiteral for typed values, SqlLiteral (and
// SqlEquals, IdCondition, SqlLike) for texts. Every key, value or search text
// an operation takes is the plain value, quoted by the operation; only the
// condition and ordering parameters of BuildSelect, BuildUpdate and
// BuildDelete are SQL, built with those functions.
//
// Reads share the main record set: each closes it first and leaves it open on
// its own result; a read that calls other reads while it walks its rows uses a
// record set of its own.
//
// The operations that depend on the concrete cookbook (opening, the schema
// upgrade, the entity writes and deletes, meal plans, the calendar, stores)
// belong to CRMDatabase; the generic part has no cookbook of its own and
// answers them with failure.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "CategoryArray.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "Database.h"
#include "Maps.h"
#include "ObList.h"
#include "RecordId.h"

class CFieldValue;
class CMultiRecordColumn;
class CGenericRecordset;
class CPortRecordset;
class CRecordset;
class CRecipeData;
class CIngData;
class CIngRec;
class CUnitRec;
class CMenuData;
class CMenuItem;
class CCalendarItem;
class CategoryListItem;
class CRecipeListItem;
class MenuListItem;
class RefListItem;
class TOCListItem;
class NUTRITION;

class CCookbookDatabase : public CDatabase {
    DECLARE_DYNAMIC(CCookbookDatabase)
public:
    CCookbookDatabase();
    ~CCookbookDatabase() override;

    // ---- Opening (the concrete cookbook) ----
    // Connects to the data source named by a string id, checks and upgrades
    // the schema and prepares the ingredient query.
    virtual BOOL OpenDataSource(UINT nDataSourceId) { return FALSE; }
    // Registers the data source for a cookbook file and opens it; on failure
    // reconnects to previousConnect when one is given.
    virtual BOOL OpenCookbook(const char* path, const char* previousConnect) { return FALSE; }

    virtual CPortRecordset* GetMainRecordset() { return m_pMainRecordset.get(); }
    virtual BOOL GetUpgradeError() { return m_bUpgradeError; }

    // ---- Searches and list entries ----
    virtual BOOL SearchRecipes(CCustObList& results, const char* text, int field);
    // Find's "Title Sounds Like": every recipe whose title has, for each word
    // of the text, a word of the same Soundex code (TitleSoundsLike), as
    // recipe entries in row order.
    virtual BOOL SearchRecipesBySound(CCustObList& results, const char* text);
    virtual BOOL SearchMealPlans(CCustObList& results, const char* text);
    virtual int SearchIngredients(CCustObList& results, const char* text, BOOL beginsWith, BOOL allRows);
    virtual int GetIngredientsInRange(CCustObList& results, const char* text, BOOL beginsWith,
                                      BOOL allRows);
    virtual BOOL GetIngredientCategoryItems(CStringList& ingredientIds, const CRecordId& categoryId);
    virtual BOOL GetRecipeQuantities(CStringList& ingredientIds, CMapStringToPtr& recipeIds);
    // mode 0: by the item's name (title); 1: by its record id.
    virtual BOOL GetRecipeListItem(CRecipeListItem* pItem, int mode);

    // ---- Nutrition of a recipe ----
    // The stored RCP_NUTRITION row into the recipe's nutrition record.
    virtual BOOL GetRecipeNutrition(CRecipeData& recipe);

    // ---- Meal plans and the calendar ----
    virtual MenuListItem* FindMealPlan(const char* key, int mode);
    virtual BOOL GetCalendarEntries(const char* firstDate, const char* lastDate, CItemArray& entries) { return FALSE; }

    // ---- Chapters ----
    // The chapters followed by the four fixed entries, rebuilt when marked.
    virtual CCustObArray& GetChapterList();
    // One TOCListItem per COOKBOOK row.
    virtual CCustObArray& ReadChapters(CCustObArray& chapters);
    // The name of the first entry of the chapter list with that id, or "".
    virtual CString FindChapterText(CRecordId chapterId);

    virtual int32_t GetRecipeCount();

    // ---- Recipe loading ----
    // Loads the parts of the mask (RECIPE_PART_*) that the recipe does not
    // hold yet: 0 when loaded, 2 when a needed query failed or the recipe has
    // no row.
    virtual int LoadRecipe(CRecipeData& recipe, BYTE parts);
    // Appends the recipe's lines that use other recipes, by line number.
    virtual void GetEmbeddedRecipes(const CRecordId& recipeId, CCustObList& lines);

    // ---- Nutrition reads ----
    virtual BOOL GetIngredientNutrition(CIngData& line);
    virtual BOOL GetMealPlanNutrition(CMenuData& plan);
    virtual BOOL GetNutritionById(CRecipeData& recipe, BOOL recompute, BOOL doNotStore);
    virtual BOOL HasNutritionRow(const CRecordId& recipeId, CPortRecordset* pRecordset);
    virtual BOOL GetRecipeIngredientNutrition(const CRecordId& recipeId);
    virtual BOOL GetEmbeddedRecipeNutrition(const CRecordId& recipeId, NUTRITION& nutrition);

    // SELECT * FROM the table or stored query, WHERE condition when given, on
    // the record set given or the main one (closed first).
    virtual BOOL OpenTable(UINT nameId, const char* condition = nullptr, CPortRecordset* pRecordset = nullptr);

    // ---- Ingredients, units, groupings ----
    virtual CCustObList& GetUnits();
    virtual CMapStringToString& GetGroupings();
    virtual CCustObList& GetBasicIngredients();
    // By id or by name (exactly one of them set).
    virtual BOOL GetIngredient(CIngRec& ingredient);
    virtual BOOL FindUnit(CUnitRec& unit);
    // Replaces the line's unit by the first unit of the same value and a lower id.
    virtual BOOL FindCachedUnit(CIngData& line);

    // ---- Meal plans ----
    virtual int LoadMealPlan(CMenuData& plan);
    virtual int FillMealPlanList(CItemArray& items, int32_t categoryId);
    virtual CItemArray& GetMealPlanCache();
    virtual CItemArray* GetMealPlans(int32_t categoryId, BOOL byCategory);
    virtual CItemArray& LoadMealPlanCache(CItemArray& items);
    // Reads the meal plan cache again keeping its entry objects: the forms
    // and dialogs that hold an entry keep a valid one (a deleted plan's entry
    // alone goes).
    void RefreshMealPlanCache();

    // ---- Categories ----
    virtual CategoryListItem* FindCategory(int32_t categoryId);
    virtual CategoryListItem& LoadCategory(CategoryListItem& node) { return node; }
    virtual CCategoryArray& LoadCategoryTree();
    virtual int GetAllCategories(CCategoryArray& target, int16_t unused);
    virtual int16_t GetSubCategories(CCategoryArray& target, int32_t parentId, int kind, BOOL reload);
    virtual CCategoryArray& ReadCategoryTable(CCategoryArray& cache) { return cache; }
    // The highest category key: 0 when there is none yet, -1 when it could
    // not be read (the database's message was shown).
    virtual int16_t GetHighestRelIndex() { return 0; }

    // The highest value of a key column: "000000" for an empty table, 999999
    // when it cannot be read (callers then refuse to write).
    virtual CRecordId GetHighestId(UINT tableId, UINT columnId);
    // The same, telling the two 999999s apart: FALSE (the database's message
    // shown) when the value could not be read.
    BOOL ReadHighestId(UINT tableId, UINT columnId, CRecordId& highest);

    // ---- References ----
    virtual int GetReferencesOfType(CRefList& list, int32_t itemNumber, char linkType) { return 0; }
    virtual int GetReferencesByType(CRefList& list, char refType) { return 0; }
    virtual int GetMealPlanReferences(CRefList& list, int32_t planNumber) { return 0; }

    // DELETE by key (and the table's type column, for the tables that have one)
    // in a transaction of its own; a database failure (the commit's and the
    // rollback's too) rolls back, FALSE, silent. keyText is the plain key.
    virtual BOOL DeleteRowsInTransaction(UINT tableId, UINT keyColumnId, const char* keyText, char typeLetter);

    // The basic ingredient of the line's ingredient (000000 and "" for none).
    virtual BOOL GetBasicIngredient(CIngData& line);

    // ---- Row readers of recipe loading ----
    virtual void ReadRecipeRow(CRecipeData& recipe, CPortRecordset& rs);
    virtual void ReadQuantityRow(CIngData& line, CPortRecordset& rs);

    virtual void ReadCategoryRow(CategoryListItem& node, CPortRecordset& rs);
    virtual BOOL GetItemCategories(const CRecordId& itemId, CCustObList& categories, char kind);

    // ---- Writes ----
    virtual BOOL UpdateMealPlan(CMenuData& plan, BOOL newId) { return FALSE; }
    virtual int StoreNewRecipe(CRecipeData& recipe, BOOL keepCategoryTree);
    virtual BOOL InsertCategory(CategoryListItem& node) { return FALSE; }
    virtual BOOL AddMealPlanItem(const CRecordId& planId, CMenuItem& item) { return FALSE; }
    virtual BOOL WriteCalendarEntries(CCalendarItem& entry) { return FALSE; }
    virtual BOOL UpdateRating(CRecipeListItem& item);
    virtual BOOL SaveIngredient(CIngData& ingredient, BOOL mayUpdate) { return FALSE; }
    virtual BOOL ReplaceMealPlan(CMenuData& plan) { return FALSE; }
    virtual BOOL SaveChapter(TOCListItem& chapter) { return FALSE; }
    virtual int SaveRecipe(CRecipeData& loaded, CRecipeData& edited) { return 2; }
    virtual BOOL UpdateMealPlanItemText(const CRecordId& recipeId, const char* title) { return FALSE; }
    virtual BOOL SaveIngredientCategories(const CRecordId& ingredientId, const CRecordId& basicId) { return FALSE; }
    virtual BOOL SaveReference(RefListItem& reference) { return FALSE; }
    virtual BOOL SaveCategory(CategoryListItem& node) { return FALSE; }
    virtual BOOL SaveMealPlanItems(CMenuData& plan) { return FALSE; }
    // Writes a nutrition row of kind I (ingredient) or R (recipe): UPDATE when
    // it exists, else INSERT. Another kind writes nothing.
    // FALSE when the statement failed (its message was shown) or the kind is unknown.
    virtual BOOL ExchangeNutritionRow(NUTRITION& nutrition, char kind, const CRecordId& id, BOOL exists);
    virtual BOOL AddNewRecipe(CRecipeData& recipe);
    virtual BOOL SaveQuantities(CRecipeData& recipe);
    virtual BOOL DeleteQuantities(const CRecordId& recipeId);
    virtual BOOL SaveCategoryItems(const CRecordId& itemId, CCustObList& links, char kind, BOOL keepCategoryTree);
    virtual BOOL DeleteCategoryItems(const CRecordId& itemId, char kind);
    virtual BOOL SaveItemReferences(const CRecordId& itemId, CRefList& references, char linkType);
    virtual BOOL DeleteItemReferences(const CRecordId& itemId, char linkType);
    virtual BOOL DeleteReference(RefListItem& reference) { return FALSE; }
    virtual BOOL DeleteIngredient(CIngData& ingredient) { return FALSE; }
    virtual BOOL DeleteMealPlan(CListItem& plan, BOOL alsoCalendar) { return FALSE; }
    virtual BOOL DeleteRecipe(CListItem& recipe, BOOL alsoCalendar) { return FALSE; }
    virtual BOOL DeleteChapter(TOCListItem& chapter) { return FALSE; }
    virtual BOOL DeleteCategory(CategoryListItem& node) { return FALSE; }
    virtual BOOL DeleteOrphanCategoryItems(char kind) { return FALSE; }
    virtual BOOL DeleteCalendarRange(const char* firstDate, const char* lastDate) { return FALSE; }

    // The entry of the meal plan cache at index, without loading it; 0 when none.
    virtual CListItem* GetMealPlanAt(int index);

    // ---- Stores ----
    virtual CCustObList& LoadStores() { return m_StoreList; }
    virtual BOOL SaveStore(CListItem& store) { return FALSE; }
    virtual BOOL DeleteStore(CListItem& store) { return FALSE; }
    virtual BOOL GetStoreName(int32_t storeId, CString& name) { return FALSE; }
    virtual CCustObList& GetStoreSections(int32_t storeId) { return m_StoreSectionList; }
    virtual BOOL SaveStoreSections(int32_t storeId, CCustObList& sections) { return FALSE; }

    // Closes the auxiliary and the main record set (the navigator calls it
    // before every form switch).
    virtual void CloseRecordsets();

    virtual int32_t LookupCategory(CategoryListItem& node) { return 0; }
    virtual BOOL UpdateCategoryFlags(CCustObList& links, char kind) { return FALSE; }

    // Requeries an open record set or opens a closed one as a snapshot;
    // failures are shown ("Error requerying ", "Error obtaining ").
    virtual BOOL RequeryRecordset(CRecordset& rs, const char* name, const char* sql);

    // ---- SQL text and statements ----
    // "SELECT list FROM name [WHERE condition] [ORDER BY ordering]"; empty for no name.
    virtual CString BuildSelect(const char* name, CStringList* columns, const char* condition,
                                const char* ordering);
    // Finds the row whose key column holds keyText and reads another column.
    virtual BOOL LookupValue(UINT tableId, UINT keyColumnId, const char* keyText, UINT resultColumnId,
                             CRecordId& id);
    // TRUE when the data source lists a table or view of exactly that name.
    virtual BOOL TableExists(UINT nameId);
    // "table.column LIKE 'value%'" (prefix) or "LIKE '%value%'"; the value is
    // the plain text, quoted here.
    virtual CString BuildLike(const char* table, const char* column, const char* value, BOOL prefix);
    // The INSERT of the buffers' current row (moving each buffer on); empty
    // when there are no buffers.
    virtual CString BuildInsertColumns(const char* table, CMultiRecordColumn* columns, int count);
    // INSERTs rows rows of the buffers (moving each buffer on), each as
    // BuildInsertColumns would form it, with the values as parameters
    // (numbers keep every digit); rows with the same columns go in one
    // statement. A failure is shown; FALSE, the statements before it done
    // (callers that want all or none run it in their transaction).
    virtual BOOL InsertColumnRows(const char* table, CMultiRecordColumn* columns, int count, int rows);
    // INSERT with the values formatted by FormatSqlValue; a value never
    // described is left out (its column keeps its default). Empty when it
    // could not be well formed.
    virtual CString BuildInsert(const char* table, CStringList* columns, CObList* values);
    // UPDATE; empty without a condition (an UPDATE of every row is never
    // built) or with a value that has no literal.
    virtual CString BuildUpdate(const char* table, CStringList* columns, CObList* values,
                                const char* condition);
    // DELETE; empty without a condition.
    virtual CString BuildDelete(const char* table, const char* condition);
    // The four-character sound code of a name (first letter kept, then digits).
    virtual CString& MakeSoundCode(CString& code, const char* name);
    // "UPDATE table SET column='valueText' WHERE keyColumn='keyText'", both
    // plain values quoted here; database exceptions pass to the caller.
    virtual BOOL UpdateColumn(UINT tableId, UINT columnId, const char* valueText, UINT keyColumnId,
                              const char* keyText);
    // "(a,b)".
    virtual CString BuildColumnList(CStringList* columns);
    // SqlValueLiteral: the value as an SQL literal by its SQL type.
    virtual CString FormatSqlValue(const CFieldValue& value);
    // The thirteen nutrient columns, then UNIT_TYPE and UNIT_QTY.
    virtual void GetNutrientColumns(CStringList& columns);

    virtual BOOL GetCategoryItemsById(CStringList& itemIds, const CRecordId& categoryId, const char* kind);
    virtual BOOL GetCategoryItems(const CRecordId& categoryId, char kind);

    // Prepares and executes one statement; driver failures are shown; FALSE.
    virtual BOOL ExecuteStatement(const char* sql);

    // ---- Schema upgrade ----
    virtual void UpgradeSchema() {}
    virtual BOOL DropTable(const char* name) { return FALSE; }
    virtual BOOL BuildIngredientViewColumns(CStringList& columns, BOOL baseTables) { return FALSE; }
    virtual CString BuildInnerJoin(UINT table1Id, UINT column1Id, UINT table2Id, UINT column2Id) { return CString(); }

    // The import of earlier products' cookbooks opens its private instance as
    // a source: no data source entry is needed and the version is not read.
    void SetImportSource(BOOL bImport) { m_bImportSource = bImport ? 1 : 0; }

    // The prepared ingredient-line query (for tests and the recipe store).
    CPortRecordset* GetIngredientRecordset() const { return m_pIngredientRecordset.get(); }

    // The SQL type and size of a table's columns by column id, as described
    // while the descriptions are current (emptied when they are forgotten).
    using ColumnTypes = std::map<UINT, std::pair<int16_t, int32_t>>;
    ColumnTypes& ColumnTypesOf(UINT tableId);

    // After a rolled-back write: every cache is read again on its next use,
    // since it may hold what was rolled back.
    void ForgetCaches();
    // Reads the category tree cache again at once (its entries are replaced).
    void ReloadCategoryTree();

protected:
    // The statement and name of the ingredient-line query: the view of
    // version 1.3, or the older query when the upgrade could not be made.
    void GetIngredientQuery(CString& name, CString& sql) const;
    // Closes the main record set when it is open.
    void CloseMain();
    // Opens sql, whose one parameter ("?") is the key text, on rs (closed
    // first): the statement is prepared once per cookbook and run again for
    // each key.
    BOOL OpenWithKey(CPortRecordset& rs, const char* name, const char* sql, const char* key);

    std::unique_ptr<CPortRecordset> m_pMainRecordset;
    std::map<UINT, ColumnTypes> m_columnTypes;
    unsigned m_nColumnTypesGeneration = 0;
    std::unique_ptr<CPortRecordset> m_pIngredientRecordset;
    std::unique_ptr<CPortRecordset> m_pIngredientNutritionRecordset;  // made on first use
    std::unique_ptr<CGenericRecordset> m_pAuxRecordset;
    int16_t m_bImportSource = 0;
    int16_t m_bUpgradeError = 0;
    int16_t m_bReloadChapters = 1;
    int16_t m_bReloadCategories = 1;
    int16_t m_bRefreshMealPlans = 0;
    CItemArray m_MealPlanCache;
    CCategoryArray m_CategoryCache;
    CCustObArray m_ChapterList;          // TOCListItem entries
    CCustObList m_UnitList;              // CUnitRec entries
    CMapStringToString m_GroupingMap{10};
    CCustObList m_BasicIngredientList;   // CListItem entries
    CMapStringToString m_UnitNameMap{10};
    int16_t m_nHighestRelIndex = -1;
    int32_t m_nRecipeCount = -1;
    CCustObList m_StoreList;
    CCustObList m_StoreSectionList;
    int32_t m_lSectionStoreId = 0;
};

// The one database object of the program (0 until start-up creates it).
extern CCookbookDatabase* g_pDatabase;

// The concrete cookbook, for the code that names it through this header.
#include "RMDatabase.h"
