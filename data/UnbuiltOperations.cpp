// Operations of the database object whose modules are not part of this build
// yet. Each tells the user so through the error reporter and answers its
// failure value, so that every caller takes its failure path. A module that
// brings an operation removes it from here.

#include "CookbookDatabase.h"
#include "ErrorReporter.h"
#include "resource.h"

namespace {

void ReportNotBuilt(const char* operation)
{
    CString format, text;
    format.LoadString(IDS_NOT_IN_THIS_BUILD);
    text.Format(format, operation);
    if (g_pErrorReporter) {
        g_pErrorReporter->ShowErrorText(text);
    } else {
        CErrorReporter early;
        early.ShowErrorText(text);
    }
}

}  // namespace

// ---- Recipe search and recipe lists ----

BOOL CCookbookDatabase::SearchRecipes(CCustObList&, const char*, int)
{
    ReportNotBuilt("SearchRecipes");
    return FALSE;
}

BOOL CCookbookDatabase::SearchMealPlans(CCustObList&, const char*)
{
    ReportNotBuilt("SearchMealPlans");
    return FALSE;
}

int CCookbookDatabase::SearchIngredients(CCustObList&, const char*, BOOL, BOOL)
{
    ReportNotBuilt("SearchIngredients");
    return 0;
}

int CCookbookDatabase::GetIngredientsInRange(CCustObList&, const char*, BOOL, BOOL)
{
    ReportNotBuilt("GetIngredientsInRange");
    return 0;
}

BOOL CCookbookDatabase::GetIngredientCategoryItems(CStringList&, const CRecordId&)
{
    ReportNotBuilt("GetIngredientCategoryItems");
    return FALSE;
}

BOOL CCookbookDatabase::GetRecipeQuantities(CStringList&, CMapStringToPtr&)
{
    ReportNotBuilt("GetRecipeQuantities");
    return FALSE;
}

BOOL CCookbookDatabase::GetRecipeListItem(CRecipeListItem*, int)
{
    ReportNotBuilt("GetRecipeListItem");
    return FALSE;
}

int16_t CCookbookDatabase::GetRecipeCount()
{
    ReportNotBuilt("GetRecipeCount");
    return 0;
}

BOOL CCookbookDatabase::GetCategoryItemsById(CStringList&, const CRecordId&, const char*)
{
    ReportNotBuilt("GetCategoryItemsById");
    return FALSE;
}

BOOL CCookbookDatabase::GetCategoryItems(const CRecordId&, char)
{
    ReportNotBuilt("GetCategoryItems");
    return FALSE;
}

// ---- Meal plan reads, the meal plan cache and calendar entries ----

MenuListItem* CCookbookDatabase::FindMealPlan(const char*, int)
{
    ReportNotBuilt("FindMealPlan");
    return nullptr;
}

BOOL CRMDatabase::GetCalendarEntries(const char*, const char*, CItemArray&)
{
    ReportNotBuilt("GetCalendarEntries");
    return FALSE;
}

int CCookbookDatabase::LoadMealPlan(CMenuData&)
{
    ReportNotBuilt("LoadMealPlan");
    return 2;
}

int CCookbookDatabase::FillMealPlanList(CItemArray&, int32_t)
{
    ReportNotBuilt("FillMealPlanList");
    return 0;
}

CItemArray& CCookbookDatabase::GetMealPlanCache()
{
    ReportNotBuilt("GetMealPlanCache");
    return m_MealPlanCache;
}

CItemArray* CCookbookDatabase::GetMealPlans(int32_t, BOOL)
{
    ReportNotBuilt("GetMealPlans");
    return nullptr;
}

CItemArray& CCookbookDatabase::LoadMealPlanCache(CItemArray& items)
{
    ReportNotBuilt("LoadMealPlanCache");
    return items;
}

// ---- Category tree cache and category lists ----

CategoryListItem* CCookbookDatabase::FindCategory(int32_t)
{
    ReportNotBuilt("FindCategory");
    return nullptr;
}

CCategoryArray& CCookbookDatabase::LoadCategoryTree()
{
    ReportNotBuilt("LoadCategoryTree");
    return m_CategoryCache;
}

int CCookbookDatabase::GetAllCategories(CCategoryArray&, int16_t)
{
    ReportNotBuilt("GetAllCategories");
    return 0;
}

int16_t CCookbookDatabase::GetSubCategories(CCategoryArray&, int32_t, int, BOOL)
{
    ReportNotBuilt("GetSubCategories");
    return 0;
}

void CCookbookDatabase::ReadCategoryRow(CategoryListItem&, CPortRecordset&)
{
    ReportNotBuilt("ReadCategoryRow");
}

BOOL CCookbookDatabase::GetItemCategories(const CRecordId&, CCustObList&, char)
{
    ReportNotBuilt("GetItemCategories");
    return FALSE;
}

// ---- Meal plan, calendar and store storage ----

BOOL CRMDatabase::UpdateMealPlan(CMenuData&, BOOL)
{
    ReportNotBuilt("UpdateMealPlan");
    return FALSE;
}

BOOL CRMDatabase::SaveMealPlanItems(CMenuData&)
{
    ReportNotBuilt("SaveMealPlanItems");
    return FALSE;
}

BOOL CRMDatabase::WriteCalendarEntries(CCalendarItem&)
{
    ReportNotBuilt("WriteCalendarEntries");
    return FALSE;
}

BOOL CRMDatabase::DeleteCalendarRange(const char*, const char*)
{
    ReportNotBuilt("DeleteCalendarRange");
    return FALSE;
}

CCustObList& CRMDatabase::LoadStores()
{
    ReportNotBuilt("LoadStores");
    return m_StoreList;
}

BOOL CRMDatabase::SaveStore(CListItem&)
{
    ReportNotBuilt("SaveStore");
    return FALSE;
}

BOOL CRMDatabase::DeleteStore(CListItem&)
{
    ReportNotBuilt("DeleteStore");
    return FALSE;
}

BOOL CRMDatabase::GetStoreName(int32_t, CString&)
{
    ReportNotBuilt("GetStoreName");
    return FALSE;
}

CCustObList& CRMDatabase::GetStoreSections(int32_t)
{
    ReportNotBuilt("GetStoreSections");
    return m_StoreSectionList;
}

BOOL CRMDatabase::SaveStoreSections(int32_t, CCustObList&)
{
    ReportNotBuilt("SaveStoreSections");
    return FALSE;
}

// ---- Recipe storage ----

int CCookbookDatabase::StoreNewRecipe(CRecipeData&, BOOL)
{
    ReportNotBuilt("StoreNewRecipe");
    return 2;
}

BOOL CCookbookDatabase::AddNewRecipe(CRecipeData&)
{
    ReportNotBuilt("AddNewRecipe");
    return FALSE;
}

int CRMDatabase::SaveRecipe(CRecipeData&, CRecipeData&)
{
    ReportNotBuilt("SaveRecipe");
    return 2;
}

BOOL CCookbookDatabase::SaveQuantities(CRecipeData&)
{
    ReportNotBuilt("SaveQuantities");
    return FALSE;
}

BOOL CCookbookDatabase::DeleteQuantities(const CRecordId&)
{
    ReportNotBuilt("DeleteQuantities");
    return FALSE;
}

BOOL CCookbookDatabase::UpdateRating(CRecipeListItem&)
{
    ReportNotBuilt("UpdateRating");
    return FALSE;
}

BOOL CRMDatabase::UpdateMealPlanItemText(const CRecordId&, const char*)
{
    ReportNotBuilt("UpdateMealPlanItemText");
    return FALSE;
}

// ---- Reference storage ----

int CRMDatabase::GetReferencesOfType(CRefList&, int32_t, char)
{
    ReportNotBuilt("GetReferencesOfType");
    return 0;
}

int CRMDatabase::GetReferencesByType(CRefList&, char)
{
    ReportNotBuilt("GetReferencesByType");
    return 0;
}

int CRMDatabase::GetMealPlanReferences(CRefList&, int32_t)
{
    ReportNotBuilt("GetMealPlanReferences");
    return 0;
}

BOOL CRMDatabase::SaveReference(RefListItem&)
{
    ReportNotBuilt("SaveReference");
    return FALSE;
}

BOOL CRMDatabase::DeleteReference(RefListItem&)
{
    ReportNotBuilt("DeleteReference");
    return FALSE;
}

BOOL CCookbookDatabase::SaveItemReferences(const CRecordId&, CRefList&, char)
{
    ReportNotBuilt("SaveItemReferences");
    return FALSE;
}

BOOL CCookbookDatabase::DeleteItemReferences(const CRecordId&, char)
{
    ReportNotBuilt("DeleteItemReferences");
    return FALSE;
}

// ---- Category tree storage ----

CCategoryArray& CRMDatabase::ReadCategoryTable(CCategoryArray& cache)
{
    ReportNotBuilt("ReadCategoryTable");
    return cache;
}

CategoryListItem& CRMDatabase::LoadCategory(CategoryListItem& node)
{
    ReportNotBuilt("LoadCategory");
    return node;
}

int16_t CRMDatabase::GetHighestRelIndex()
{
    ReportNotBuilt("GetHighestRelIndex");
    return 0;
}

int32_t CRMDatabase::LookupCategory(CategoryListItem&)
{
    ReportNotBuilt("LookupCategory");
    return 0;
}

BOOL CRMDatabase::InsertCategory(CategoryListItem&)
{
    ReportNotBuilt("InsertCategory");
    return FALSE;
}

BOOL CRMDatabase::SaveCategory(CategoryListItem&)
{
    ReportNotBuilt("SaveCategory");
    return FALSE;
}

BOOL CRMDatabase::DeleteCategory(CategoryListItem&)
{
    ReportNotBuilt("DeleteCategory");
    return FALSE;
}

BOOL CRMDatabase::DeleteOrphanCategoryItems(char)
{
    ReportNotBuilt("DeleteOrphanCategoryItems");
    return FALSE;
}

BOOL CRMDatabase::UpdateCategoryFlags(CCustObList&, char)
{
    ReportNotBuilt("UpdateCategoryFlags");
    return FALSE;
}

BOOL CCookbookDatabase::SaveCategoryItems(const CRecordId&, CCustObList&, char, BOOL)
{
    ReportNotBuilt("SaveCategoryItems");
    return FALSE;
}

BOOL CCookbookDatabase::DeleteCategoryItems(const CRecordId&, char)
{
    ReportNotBuilt("DeleteCategoryItems");
    return FALSE;
}

// ---- Ingredient and chapter storage ----

BOOL CRMDatabase::SaveIngredient(CIngData&, BOOL)
{
    ReportNotBuilt("SaveIngredient");
    return FALSE;
}

BOOL CRMDatabase::SaveIngredientCategories(const CRecordId&, const CRecordId&)
{
    ReportNotBuilt("SaveIngredientCategories");
    return FALSE;
}

BOOL CRMDatabase::DeleteIngredient(CIngData&)
{
    ReportNotBuilt("DeleteIngredient");
    return FALSE;
}

BOOL CRMDatabase::SaveChapter(TOCListItem&)
{
    ReportNotBuilt("SaveChapter");
    return FALSE;
}

// ---- Deleting recipes, chapters and meal plans ----

BOOL CRMDatabase::DeleteRecipe(CListItem&, BOOL)
{
    ReportNotBuilt("DeleteRecipe");
    return FALSE;
}

BOOL CRMDatabase::DeleteMealPlan(CListItem&, BOOL)
{
    ReportNotBuilt("DeleteMealPlan");
    return FALSE;
}

BOOL CRMDatabase::DeleteChapter(TOCListItem&)
{
    ReportNotBuilt("DeleteChapter");
    return FALSE;
}

// ---- Meal plan replacement and item insertion ----

BOOL CRMDatabase::ReplaceMealPlan(CMenuData&)
{
    ReportNotBuilt("ReplaceMealPlan");
    return FALSE;
}

BOOL CRMDatabase::AddMealPlanItem(const CRecordId&, CMenuItem&)
{
    ReportNotBuilt("AddMealPlanItem");
    return FALSE;
}
