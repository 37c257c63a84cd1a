// Operations of the database object whose modules are not part of this build
// yet. Each tells the user so through the error reporter and answers its
// failure value, so that every caller takes its failure path. A module that
// brings an operation removes it from here.

#include "RMDatabase.h"
#include "ErrorReporter.h"
#include "resource.h"

namespace {

void ReportNotBuilt(const char* operation)
{
    CString format, text;
    format.LoadString(IDS_NOT_IN_THIS_BUILD);
    text.Format(format, operation);
    CurrentErrorReporter().ShowErrorText(text);
}

}  // namespace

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
