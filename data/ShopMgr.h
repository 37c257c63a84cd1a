#pragma once
// The shopping-list manager: the open shopping list with the recipes and meal
// plans it was built from, the pantry and frequent-item lists, their files,
// adding recipes and meal plans at scaled quantities, and the lines of the
// list's summary and printout.
//
// Files are opened by bare name in the current folder (start-up makes it the
// program folder): "pantry.adf", "frequent.adf" and "<list name>.shp". Every
// save writes a new file and renames it over the old one. A file that exists
// but cannot be read is reported once and never written over by an empty list.

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "CString.h"
#include "CustObArray.h"
#include "Object.h"
#include "RecipeList.h"
#include "ShopLines.h"
#include "ShoppingList.h"

class CLoadStatus;
class CRecipeListItem;
class MenuListItem;

class CShopMgr : public CObject {
    DECLARE_SERIAL(CShopMgr)
public:
    enum Layout : int16_t { kAllSections = 0, kByIngredient = 1, kByRecipe = 2, kStoreSections = 3 };
    enum State : int16_t { kNothingLoaded = 0, kLoaded = 1, kModified = 2 };

    static constexpr const char* kPantryFile = "pantry.adf";
    static constexpr const char* kFrequentFile = "frequent.adf";
    static constexpr const char* kListExtension = ".shp";
    static constexpr const char* kOldListFile = "shopping.adf";
    static constexpr const char* kUnassignedSection = "000001";

    // Renames an old "shopping.adf", reads the list name from the settings
    // and the pantry and frequent files. Opens no shopping list.
    CShopMgr();
    // Writes the pantry and frequent files; not the open list.
    ~CShopMgr() override;
    CShopMgr(const CShopMgr&) = delete;
    CShopMgr& operator=(const CShopMgr&) = delete;

    // ---- Files ----
    BOOL LoadItemLists();  // TRUE always; an unreadable file leaves its list empty
    BOOL SaveItemLists();  // TRUE always
    CString ReadListFileName();
    // Letters and digits only ("Illegal character in filename." otherwise);
    // the name is kept and written to the settings.
    BOOL SetListName(const char* name);
    // Makes the named list the open one, saving a modified list first. FALSE
    // when that save fails (the open list stays), the name is refused or the
    // file cannot be read (an empty list, state 0).
    BOOL OpenList(const char* name);
    // Writes the open list to "<name>.shp". FALSE, with the list kept and
    // marked modified, when nothing could be written.
    BOOL SaveList();
    // The list file's form: main list, recipes, meal plans, three options.
    void Serialize(CArchive& ar) override;
    void SetModified(BOOL bModified);
    BOOL IsModified() const { return m_nState == kModified; }
    int16_t GetState() const { return m_nState; }
    const CString& GetListName() const { return m_strListName; }
    // The open list's file exists but could not be read (OpenList said so).
    bool IsListRefused() const { return m_bListRefused; }
    // The "Detailed Items List" option, kept in the stored options.
    int16_t GetDisplayMode();
    void SetDisplayMode(int16_t nValue);

    // ---- Adding to the list ----
    BOOL AddRecipe(const CRecipeListItem& recipe, int16_t nServings, CLoadStatus* pProgress);
    BOOL AddRecipeById(const char* recipeId, int16_t nServings, CLoadStatus* pProgress);
    BOOL AddRecipes(const CCustObArray& items, int16_t nServings, CLoadStatus* pProgress);
    BOOL AddMealPlan(MenuListItem& plan, CLoadStatus* pProgress);
    BOOL AddItem(const CShoppingListItem* pItem);
    CShoppingListItem* FindItem(uint32_t number, int* pIndex = nullptr) const;
    BOOL RemoveItem(uint32_t number);
    BOOL RemoveRecipe(const char* name);
    void ClearAll();
    int AddPantryItem(const CShoppingListItem& item);
    int AddFrequentItem(const CShoppingListItem& item);
    BOOL HasRecipe(const CRecordId& id) const;
    BOOL HasMealPlanEntry(int16_t nValue) const;

    // ---- Summary and printout lines ----
    // The list as the shopping window shows it; rebuilds the summary that
    // FindItem also searches.
    BOOL FormatLines(ShopLines& lines, int16_t nLayout, int32_t lStore);
    // The list as printed, with its title; the summary is built afresh for
    // the printout, so it is never older than the list.
    BOOL PrintLines(ShopLines& lines, int16_t nLayout, int32_t lStore);

    // The lists and options, for the shopping window and its dialogs.
    CShoppingList& GetMainList() { return m_MainList; }
    CShoppingList& GetSummaryList() { return m_SummaryList; }
    CShoppingList& GetPantryList() { return m_PantryList; }
    CShoppingList& GetFrequentList() { return m_FrequentList; }
    RecipeList& GetRecipes() { return m_Recipes; }
    CItemArray& GetMealPlans() { return m_MealPlans; }

    CString m_strAdditional;           // "Additional Items"
    int16_t m_nShowDetail = 0;         // "Detailed Items List"
    int16_t m_nRecipeNames = 0;        // "Recipe Names"
    int16_t m_nUnassignedSections = 1; // "Unassigned Store Sections"
    int16_t m_nRemovePantry = 0;       // "Remove Pantry Items"
    int16_t m_nAddFrequent = 0;        // "Add Frequent Items"
    int16_t m_nLayout = kAllSections;
    int32_t m_lStore = 0;
    int16_t m_nPrinting = 0;

private:
    enum class Transfer { ok, missing, refused, failed };

    void ResetList();
    Transfer ReadListFile();
    BOOL WriteListFile();
    Transfer ReadItemList(const char* fileName, CShoppingList& list);
    void WriteItemList(const char* fileName, CShoppingList& list, bool refused);
    BOOL AddRecipeLines(const CRecipeListItem& recipe, int16_t nServings, CLoadStatus* pProgress);
    int AddStandingItem(CShoppingList& list, const CShoppingListItem& item, UINT textId);

    // Summary and printout (ShopSummary.cpp).
    using ItemRefs = std::vector<CShoppingListItem*>;
    void WriteList(ShopLines& lines, CShoppingList& summary);
    void MarkExcluded();
    ItemRefs Gather(const CShoppingList& list, bool withFrequent) const;
    void SortItems(ItemRefs& items, int16_t nLayout) const;
    void BuildSummary(CShoppingList& summary);
    void BuildSectionOrder();
    int SectionPosition(const CIngData& line) const;
    void WriteSummary(ShopLines& lines, CShoppingList& summary);
    void WriteStoreSummary(ShopLines& lines, CShoppingList& summary);
    void WriteDetail(ShopLines& lines);
    bool WriteItems(ShopLines& lines, const ItemRefs& items, bool summary, CString& previousKey);
    void WriteGroupHeading(ShopLines& lines, const CShoppingListItem& item, CString& previousKey);
    CString ItemText(const CShoppingListItem& item, bool summary) const;

    CShoppingList m_MainList;
    CShoppingList m_SummaryList;
    CShoppingList m_PantryList;
    CShoppingList m_FrequentList;
    RecipeList m_Recipes;
    CItemArray m_MealPlans;
    CString m_strListName;
    int16_t m_nState = kNothingLoaded;

    // Files that exist but could not be read: not written over by an empty list.
    bool m_bListRefused = false;
    bool m_bPantryRefused = false;
    bool m_bFrequentRefused = false;
    // Recipes being added, outermost first: a recipe that uses itself through
    // others is not added again inside itself.
    std::set<std::string> m_AddingRecipes;
    // Grouping id text to its place in the store of the last store layout.
    std::unordered_map<std::string, int> m_SectionOrder;
};

// The one shopping-list manager of the program (0 until start-up makes it).
extern CShopMgr* g_pShopMgr;
