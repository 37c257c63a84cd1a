#pragma once
// The engine that reads recipes out of the earlier products' cookbooks (and out
// of cookbooks in this system's own schema) and turns them into recipe records
// of the open cookbook. Every source is reached through ODBC. For the earlier
// products a configuration database says, per kind of source, which source
// table carries each of seventeen logical tables and which column each
// logical field; the engine opens one record set per logical table the source
// has, matches the configured fields to the source's columns and indexes the
// columns it filters on.
//
// The user's file is never written: the engine copies it into a scratch folder
// of its own and connects to the copy, so the indexes (and anything a driver
// might write on connecting) land in the copy, which goes with the engine.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CString.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "ListItem.h"
#include "Maps.h"
#include "ObArray.h"
#include "ObList.h"
#include "Object.h"
#include "RecordId.h"

#ifdef _WIN32
#include "CmdTarget.h"
#endif

class CCookbookDatabase;
class CConfigDB;
class CPortRecordset;
class CRMDatabase;
class CRecipeData;
class CRecipeImporter;
class CategoryListItem;
class CFieldValue;
class CIngData;
class CRecipeListItem;

// The chapter list the engine answers: TOCListItem entries, owned.
using CChapterArray = CCustObArray;

// The string ids of the source kinds and types.
constexpr UINT kSourceKindAccessData = 24835;   // "Access Data (*.mdb)"
constexpr UINT kSourceKindFoxPro = 24836;       // Larderon and Marjolane tables
constexpr UINT kSourceKindWatcom = 24837;       // not read
constexpr UINT kSourceKindProvendra = 24838;    // Provendra and current-schema cookbooks
constexpr UINT kSourceLarderonImport = 24839;
constexpr UINT kSourceLarderonMaster = 24840;
constexpr UINT kSourceMarjolaneImport = 24841;
constexpr UINT kSourceMarjolaneMaster = 24842;
constexpr UINT kSourceProvendra12Database = 24843;
constexpr UINT kSourceProvendraImport = 24844;
constexpr UINT kSourceProvendra12Import = 24845;

// The logical tables, by their number in the engine.
enum ArbiterTable : int {
    kTableChapter = 0,
    kTableRecipe = 1,
    kTableCategory = 2,
    kTableCatItem = 3,
    kTableQuantity = 4,
    kTableIngredient = 5,
    kTableMenu = 6,
    kTableMenuItem = 7,
    kTableShopList = 8,
    kTableShopItem = 9,
    kTableMisc = 10,
    kTableBasic = 11,
    kTableReference = 12,
    kTableRefItem = 13,
    kTableHiCat = 14,
    kTableCalendar = 15,
    kTableNutrition = 16,
    kLogicalTableCount = 17,
};

// The logical table's name: its column in TableOfTables and its descriptor table.
const char* LogicalTableName(int index);

#ifdef _WIN32
using CArbiterBase = CCmdTarget;
#else
// The native build has no window layer; the engine is never in a command route.
using CArbiterBase = CObject;
#endif

class CArbiter : public CArbiterBase {
    DECLARE_DYNCREATE(CArbiter)
public:
    CArbiter();
    explicit CArbiter(CRecipeImporter* owner);
    // Attaches the source at once, then takes the target database.
    CArbiter(UINT sourceKind, UINT sourceType, const char* path, CCookbookDatabase* target);
    ~CArbiter() override;
    CArbiter(const CArbiter&) = delete;
    CArbiter& operator=(const CArbiter&) = delete;

    // ---- Attaching and opening a source ----
    virtual BOOL Init(CRecipeImporter* owner);
    virtual BOOL OpenOrRequery(CPortRecordset*& rs);
    virtual BOOL ReconnectSource();
    virtual BOOL OpenConfigDatabase();
    virtual BOOL CreateIndexes(CPortRecordset*& rs);
    virtual BOOL DropIndexes(CPortRecordset*& rs);
    virtual BOOL CheckSourceVersion(UINT sourceType);
    virtual BOOL OpenSource(UINT sourceKind, UINT sourceType, const char* path);
    virtual BOOL LoadTableOfTables(UINT sourceType);
    virtual BOOL OpenSourceTables(CRMDatabase* source);
    virtual BOOL LoadFieldList(CPortRecordset*& rs, CPortRecordset*& descriptors);
    // TRUE when owner is none.
    virtual BOOL SetOwner(CRecipeImporter* owner);
    // The logical table's record set, closed; none when the source lacks it.
    virtual CPortRecordset* GetSourceTable(int index);
    // Closes the record set; FALSE.
    virtual BOOL CloseAndFail(CPortRecordset*& rs);

    // ---- Chapters, titles, recipes and ingredient lines ----
    virtual CChapterArray& GetChapterList();
    // Fills titles and numbers (same order) with the chapter's recipes; chapter
    // none means every recipe. A repeat of the last chapter answers at once.
    virtual BOOL ReadTitles(std::vector<CString>& titles, std::vector<int64_t>& numbers, const CRecordId* chapterId);
    virtual BOOL ImportFromCookbook(const char* title, CRecipeData* recipe);
    virtual CRecordId& FindCategoryId(CRecordId& result, const char* name, const CRecordId& parentId);
    virtual BOOL ImportRecipeByTitle(const char* title, CRecipeData* recipe);
    virtual BOOL ImportRecipe(int32_t number, CRecipeData* recipe);
    virtual BOOL ImportRecipeRow(CPortRecordset*& rs, CRecipeData* recipe);
    virtual BOOL ImportQuantities(const CString& recipeId, CCustObList& lines);
    virtual BOOL ImportIngredients(CCustObList& lines);
    virtual BOOL ImportEmbeddedRecipeNames(CCustObList& lines);
    virtual BOOL ImportEmbeddedRecipes(CCustObList& lines);
    virtual BOOL ImportBasicIngredients(CCustObList& lines);
    virtual BOOL ImportNutrition(CCustObList& lines);
    virtual BOOL SaveIngredients(CCustObList& lines);

    // ---- Categories, references and photos ----
    virtual BOOL EnsureImportRoot(UINT nameId);
    virtual BOOL AddCategory(CategoryListItem* item);
    virtual BOOL AddMappedCategory(CategoryListItem* item);
    virtual BOOL ImportCategories(const CString& recipeId, CCustObList& categories);
    virtual BOOL ImportHierarchicalCategories(const CString& recipeId, CCustObList& categories);
    virtual BOOL ImportReferences(const CString& recipeId, CRefList& references);
    virtual BOOL RemoveRecipeItems(CCustObArray& items);
    virtual BOOL CopyPhotos(CRefList& references);
    virtual BOOL CollectRecipeCategoryIds(const CString& recipeId, CPortRecordset*& links, CStringList& ids);
    virtual BOOL LoadSourceCategoryTree(CPortRecordset*& hiCat);

    virtual void SetTargetDatabase(CCookbookDatabase* target);
    // nameId -1: the configuration database's data source name.
    virtual BOOL RegisterSource(UINT sourceKind, int nameId, const char* path);

    // ---- Read by the importer and the tests ----
    TOCListItem& TitleItem() { return m_TitleItem; }
    CConfigDB* ConfigDatabase() const { return m_pConfigDB; }
    CRMDatabase* SourceDatabase() const { return m_pSourceDB; }
    CCookbookDatabase* TargetDatabase() const;
    UINT SourceKind() const { return m_nSourceKind; }
    UINT SourceType() const { return m_nSourceType; }
    // The user's file as given to OpenSource (case kept): photos are copied
    // from beside it. The driver reads a scratch copy, whose name its connect
    // text carries instead.
    const CString& OriginalPath() const { return m_strOriginalPath; }
    // The folder of the original file, with a trailing separator ("" when none).
    CString OriginalFolder() const;
    // The copy the source database is connected to ("" before OpenSource).
    const CString& ScratchPath() const { return m_strScratchPath; }
    BOOL TablesReady() const { return m_bTablesReady; }
    // The indexes the engine made on a source table (names as created).
    std::vector<CString> IndexesOn(const char* table) const;

    // Forgets which cookbook categories the source's categories became: a
    // recipe rolled back takes its new categories with it, so each recipe
    // finds its categories again by name and parent.
    void ForgetImportedCategories();

    // Field k of the table's field list; none past its end.
    CFieldValue* FieldAt(CPortRecordset* rs, int k) const;
    // The field that descriptor row k matched; none when it matched no column.
    CFieldValue* OrdinalAt(CPortRecordset* rs, int k) const;

    // Embedded recipes nest at most this deep.
    static constexpr int kMaxEmbeddedDepth = 16;

    // ---- Members, in the engine's order ----
    TOCListItem m_TitleItem;          // the open cookbook's chapter that receives the recipes
    CString m_strName;                // not read
    CConfigDB* m_pConfigDB = nullptr;             // owned
    CCookbookDatabase* m_pTargetDB = nullptr;     // not owned; none: g_pDatabase
    CRMDatabase* m_pSourceDB = nullptr;           // owned
    CRecipeImporter* m_pOwner = nullptr;          // receives the progress texts
    CMapWordToPtr m_TableMap;         // logical table -> its CPortRecordset (not owning)
    CObArray m_TableArray;            // every source record set made (owned)
    uint16_t m_nSourceKind = 0;
    uint16_t m_nSourceType = 0;
    CString m_strSourcePath;          // the path given, upper-cased (extension tests)
    CString m_strLastCategoryId;      // of the last AddCategory
    CString m_strImportRootId;        // the root category of this import
    CMapStringToString m_SourceCategoryIds{10};  // source category id -> cookbook category id
    // Source category number -> its node (owned).
    std::map<uint32_t, std::unique_ptr<CategoryListItem>> m_SourceCategoryTree;
    CMapStringToString m_OtherMap{10};  // not read
    CStringList m_CreatedIndexes{10};   // names of the indexes made on source tables
    BOOL m_bTablesReady = FALSE;
    CChapterArray m_ChapterList;
    CRecordId m_idLastChapter;

protected:
#ifdef _WIN32
    afx_msg void OnFileNew() {}
    afx_msg void OnFileOpen() {}
    DECLARE_MESSAGE_MAP()
#endif

private:
    // ---- Engine internals (Arbiter.cpp, ArbiterRecipes.cpp), for every file of the engine ----
    // The target database: the one set, else the program's open cookbook.
    CCookbookDatabase* Target() const;
    // A progress line (1 or 2) of the owner; TRUE when the user cancelled.
    BOOL Progress(const char* text, int line);
    // A column name as the statements write it: in double quotation marks.
    static CString Quoted(const CFieldValue* field);
    // Opens (or requeries) rs on every column of its field list with the
    // filter (no parameter); the label names the set in failure messages.
    BOOL OpenFiltered(CPortRecordset* rs, const CString& filter, const char* label);
    // Parameter mode on rs (closed first): the filter's one "?" takes the type
    // of the column that descriptor row k matched. FALSE when it matched none.
    BOOL SetOrdinalParameter(CPortRecordset* rs, int k);
    // The parameter's value, as text and as a number.
    void SetParameterText(CPortRecordset* rs, const CString& text);
    // OpenFiltered with the filter's one "?" bound to the parameter; the column of
    // descriptor row ordinal gives its type. FALSE when that row is unmatched.
    BOOL OpenWithParameter(CPortRecordset* rs, const CString& filter, int ordinal, const CString& parameter,
                           const char* label);
    // The current row's field k read by name; FALSE past the field list (the
    // output then keeps its value).
    template <typename T>
    BOOL FieldByName(CPortRecordset* rs, int k, BOOL (CPortRecordset::*get)(const char*, T&), T& out);
    BOOL TextField(CPortRecordset* rs, int k, CString& out);
    BOOL RecordIdField(CPortRecordset* rs, int k, CRecordId& out);
    BOOL ShortValueField(CPortRecordset* rs, int k, int16_t& out);
    BOOL ShortField(CPortRecordset* rs, int k, int16_t& out);
    BOOL WordField(CPortRecordset* rs, int k, uint16_t& out);
    BOOL DoubleField(CPortRecordset* rs, int k, double& out);
    BOOL FloatField(CPortRecordset* rs, int k, float& out);
    // A column's value (any SQL type) as a six-digit record id.
    static void ValueToRecordId(const CFieldValue& value, CRecordId& id);
    // Copies the user's file (and, for the FoxPro kind, its sibling tables)
    // into a fresh scratch folder; the copy's name, or "" when it failed.
    CString MakeScratchCopy(const char* path);
    void RemoveScratchCopy();
    // Deletes the source record sets and the source database, then the copy.
    void ReleaseSource();
    // SQLite keeps index names per database and knows IF NOT EXISTS.
    bool SourceIsSqlite() const;
    // Reads the recipe the Recipe table's filter finds into the record.
    BOOL ImportRecipeWhere(const CString& filter, CRecipeData* recipe);
    // TRUE when the source recipe is already being read (a recipe that uses
    // itself, directly or through others) or the chain is as deep as it may be.
    bool IsRefusedRead(const CString& sourceId) const;
    // Marks a source recipe as being read for as long as it lives.
    class CReadingRecipe {
    public:
        CReadingRecipe(CArbiter& engine, const CString& sourceId) : m_reading(engine.m_ReadingRecipes)
        {
            m_reading.push_back(sourceId);
        }
        ~CReadingRecipe() { m_reading.pop_back(); }
        CReadingRecipe(const CReadingRecipe&) = delete;
        CReadingRecipe& operator=(const CReadingRecipe&) = delete;

    private:
        std::vector<CString>& m_reading;
    };
    // A line that uses a recipe: linked to the open cookbook's recipe of that
    // title when there is one (TRUE); FALSE when there is none.
    BOOL LinkKnownRecipe(const CString& title, CIngData& line);
    // The recipe read from the source joins the open cookbook as a new recipe,
    // and the line links to it; FALSE when it cannot be stored.
    BOOL StoreUsedRecipe(CRecipeData& used, CIngData& line);
    CString m_strOriginalPath;    // as given, case kept
    CString m_strScratchFolder;   // made for the copy, removed with the engine
    CString m_strScratchPath;     // the copy the driver reads
    // Indexes made per source table (the list above holds only names).
    std::map<std::string, std::vector<CString>> m_TableIndexes;
    // Source recipe numbers being read, outermost first: an embedded recipe
    // already among them is refused.
    std::vector<CString> m_ReadingRecipes;
    // Per source record set: descriptor row -> position in its field list.
    std::map<const CPortRecordset*, std::map<int, int>> m_PositionMaps;
    bool m_bSourceIsSqlite = false;

    // ==== Private helpers of ArbiterCategories.cpp and ArbiterCookbook.cpp ====
    // (current-schema sources: chapters and titles of the second cookbook)
    BOOL ReadCookbookChapters(CChapterArray& chapters);
    BOOL ReadCookbookTitles(std::vector<CString>& titles, std::vector<int64_t>& numbers, const CRecordId& chapterId);
    // Further helpers of those two files go below this line.
    // The import category of a current-schema source, found or made in the
    // open cookbook; FALSE when its look-up could not run or it cannot be made.
    BOOL EnsureCookbookImportCategory(CRecordId& importId);
    // P, S, T and V: the kinds of reference an import keeps.
    static BOOL IsKeptReference(char kind);
    // Stores a kept reference in the open cookbook as a new one (a photo's
    // content reduced to its file name); FALSE when it cannot be stored.
    BOOL StoreImportedReference(RefListItem& reference);
    // The ids of the categories linked to the recipe (after the progress
    // line when report is set).
    BOOL CollectLinkedCategories(const CString& recipeId, CStringList& ids, bool report = true);
    // A current-schema recipe found in the source, read into the record
    // (ImportFromCookbook once the recipe is found and not already being read).
    BOOL ReadCookbookRecipe(const CRecipeListItem& found, CRecipeData* recipe);
    // A line that uses another recipe links to the open cookbook's recipe of
    // that title, or to the source's, which joins the cookbook first.
    BOOL LinkCookbookRecipe(CIngData& line);
    // ==== end of the categories/references/current-schema helpers ====
};
