#include "CurrentRecipe.h"

#include "CookbookDatabase.h"

CRecipeData g_CurrentRecipe;

namespace {

// The database's answer for a recipe or plan it could not read.
constexpr int kLoadFailed = 2;

// The cookbook the held record came from: after another one was opened, the
// same id is another recipe, and nothing held may stand for it.
const CCookbookDatabase* g_pHeldFrom = nullptr;
CString g_strHeldConnect;

}  // namespace

CRecipeData* LoadCurrentRecipe(CCookbookDatabase* pDatabase, const CRecordId& id, BYTE parts)
{
    CRecipeData& recipe = g_CurrentRecipe;
    const CString connect = pDatabase ? pDatabase->GetConnect() : CString();
    if (pDatabase != g_pHeldFrom || connect != g_strHeldConnect) {
        recipe.Clear();
        g_pHeldFrom = pDatabase;
        g_strHeldConnect = connect;
    }
    if (id.IsEmpty()) {
        recipe.Clear();
        return &recipe;
    }
    if (recipe.m_idRecipe.EqualsText(id)) {
        // The whole byte must match: a narrower request still goes to the
        // database, which then narrows the byte to what was asked.
        if (recipe.m_byLoadedParts == parts)
            return &recipe;
    } else {
        recipe.Clear();
        recipe.m_idRecipe = id;
    }
    if (!pDatabase) {
        recipe.Clear();
        return nullptr;
    }
    if (pDatabase->LoadRecipe(recipe, parts) != 0) {
        // The database empties a record it could not fill; make sure of it, so
        // the next request for this id reads from scratch.
        recipe.Clear();
        return nullptr;
    }
    return &recipe;
}

CMenuData* LoadMealPlanRecord(CCookbookDatabase* pDatabase, CMenuData& plan, const CRecordId& id)
{
    plan.Clear();
    if (id.IsEmpty())
        return &plan;
    plan.m_idMenu = id;
    if (!pDatabase || pDatabase->LoadMealPlan(plan) == kLoadFailed)
        return nullptr;
    // The database answers success for an id without a meal plan row and
    // leaves the record empty: that plan is not there either.
    if (plan.m_strName.IsEmpty() && plan.GetItems().IsEmpty()) {
        plan.Clear();
        return nullptr;
    }
    return &plan;
}
