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

// ---- Reference storage ----

// ---- Category tree storage ----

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
