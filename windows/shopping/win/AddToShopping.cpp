/*
 * Lets the user pick a shopping list for a recipe or meal plan, adds the item and saves the list.
 * AddFormSelectionToShoppingList works out what the active form has selected and passes it to
 * AddToShoppingList. The dialog itself opens the chosen list in the shared shopping manager, so
 * the adding that follows goes into that list.
 */
#include "AddToShopping.h"

#include "BrowseList.h"
#include "DialogUtil.h"
#include "ListItem.h"
#include "FormKind.h"
#include "LoadStatus.h"
#include "Navigator.h"
#include "ObjectHolder.h"
#include "RecipeListForm.h"
#include "RecipeListItem.h"
#include "RecipeViewForm.h"
#include "SelectShopListDlg.h"
#include "ShopMgr.h"
#include "resource.h"

namespace {

constexpr UINT kBuildingListText = 12;  // "Building shopping list..."
constexpr UINT kBasketPicture = 30;     // "!MJADSHOP"
constexpr int kTwoLines = 2;

}  // namespace

void AddToShoppingList(CWnd* form, const CRecipeListItem* recipe, const MenuListItem* plan, CObjectHolder* holder)
{
    if (!g_pShopMgr || (!recipe && !plan))
        return;
    // The form's held object is released before the dialog runs and again at the end.
    if (holder)
        holder->ReleaseObject();
    g_pShopMgr->OpenList(g_pShopMgr->ReadListFileName());
    CSelectShopListDlg dlg(nullptr);
    // A recipe takes precedence if both pointers are given. The mode also decides which duplicate
    // check the dialog makes on OK: by record id for a recipe, by plan key for a meal plan.
    if (recipe) {
        dlg.m_nMode = CSelectShopListDlg::kRecipe;
        dlg.m_strItemName = recipe->m_strName;
        dlg.m_itemId = recipe->m_id;
    } else {
        dlg.m_nMode = CSelectShopListDlg::kMealPlan;
        dlg.m_strItemName = plan->m_strName;
        dlg.m_nPlanKey = static_cast<int16_t>(plan->m_nIndex);
    }
    if (dlg.DoModal() == IDOK) {
        CWaitCursor wait;
        std::unique_ptr<CLoadStatus> progress = MakeLoadStatus(kBuildingListText, kBasketPicture, 0, FALSE, kTwoLines);
        if (recipe) {
            // The servings chosen in the view are kept by the browse context too.
            int16_t servings = recipe->m_nChosenServings;
            // A count in the item itself wins; only 0 falls back to the browse context. An item
            // with 0 whose context count is 4 is added for 4.
            if (servings == 0 && g_pBrowseList)
                servings = g_pBrowseList->GetServings(recipe->m_id);
            g_pShopMgr->AddRecipe(*recipe, servings, progress.get());
        } else {
            MenuListItem entry(*plan);
            g_pShopMgr->AddMealPlan(entry, progress.get());
        }
    }
    // Saved in every case, as the list stood when the dialog closed.
    g_pShopMgr->SaveList();
    if (holder)
        holder->ReleaseObject();
    (void)form;
}

// Only windows already attached to a permanent object are found; another handle gives null, both
// casts fail and the answer is FALSE. TRUE means there was something to add, even if the user then
// cancels the dialog.
BOOL AddFormSelectionToShoppingList(HWND window)
{
    CWnd* form = CWnd::FromHandlePermanent(window);
    if (auto* view = dynamic_cast<CRecipeViewForm*>(form)) {
        // The same view class shows both recipes and meal plans, so the navigator's form kind
        // decides which item to read.
        const int16_t kind = g_pNavigator ? g_pNavigator->GetFormKind() : 0;
        const bool showsPlan = kind == FORM_MEALPLAN_VIEW || kind == FORM_LINKED_MEALPLAN;
        if (showsPlan) {
            if (!view->GetMealPlanItem())
                return FALSE;
            AddToShoppingList(view, nullptr, view->GetMealPlanItem(), view);
            return TRUE;
        }
        if (view->GetRecipeItem()) {
            AddToShoppingList(view, view->GetRecipeItem(), nullptr, view);
            return TRUE;
        }
        return FALSE;
    }
    if (auto* list = dynamic_cast<CRecipeListForm*>(form)) {
        if (list->GetFormKind() == FORM_MEALPLAN_LIST) {
            if (!list->GetMealPlanEntry())
                return FALSE;
            AddToShoppingList(list, nullptr, list->GetMealPlanEntry(), list);
            return TRUE;
        }
        if (!list->HasRecipeSelection())
            return FALSE;
        AddToShoppingList(list, &list->GetEntry(), nullptr, list);
        return TRUE;
    }
    return FALSE;
}
