/*
 * Runs the Find, Add Ingredient and Edit Ingredient commands by opening their dialogs and acting
 * on the outcome. After a Find that ends with OK, g_FindTab decides where the chosen entry goes:
 * to the recipe view, the meal plan view or the ingredient dialog. The entry still belongs to
 * g_FindFoundList, so that list must stay filled until the command is done with it.
 */
#include "FindCommands.h"

#include <memory>

#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "FindDlg.h"
#include "FindSearch.h"
#include "IngData.h"
#include "IngredientDlg.h"
#include "ListItem.h"
#include "Navigator.h"

void HandFoundRecipesToBrowseContext(int selected)
{
    int32_t i = 0;
    // Entries are renumbered because the dialog may have reordered the list. The count also passes
    // over entries of other types, so an index stays a list position.
    for (POSITION pos = g_FindFoundList.GetHeadPosition(); pos; ++i)
        if (auto* item = dynamic_cast<CListItem*>(g_FindFoundList.GetNext(pos)))
            item->m_nIndex = i;
    if (g_pBrowseList)
        g_pBrowseList->FillRecipeItems(g_FindFoundList, selected);
}

void RunFindCommand()
{
    CFindDlg dlg(nullptr, FALSE, nullptr);
    if (dlg.DoModal() != IDOK)
        return;
    auto* chosen = dynamic_cast<CListItem*>(dlg.m_pSelectedItem);
    switch (g_FindTab) {
    case 0:
        if (!chosen || !g_pNavigator)
            return;
        HandFoundRecipesToBrowseContext(dlg.m_nSelected);
        g_pNavigator->Navigate(NAV_GOTO, FORM_RECIPE_VIEW, static_cast<int32_t>(chosen->m_id.GetNumber()));
        return;
    case 1: {
        if (!chosen || !g_pNavigator || !g_pDatabase)
            return;
        const MenuListItem* cached = g_pDatabase->FindMealPlan(chosen->m_id.GetText(), 1);
        if (!cached)
            return;
        // Unlike a recipe, a meal plan is opened by the index of the database's cached entry, not
        // by its line in the found list.
        const int32_t index = cached->m_nIndex;
        if (g_pBrowseList)
            g_pBrowseList->FillMealPlanItems(g_FindFoundList, index);
        g_pNavigator->SetMealPlanId(chosen->m_id);
        g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_VIEW, index);
        return;
    }
    case 2: {
        if (!chosen)
            return;
        // The dialog holds a plain pointer to this record. Declared first, the record is destroyed
        // after the dialog.
        auto ingredient = std::make_unique<CIngData>();
        ingredient->m_idItem = chosen->m_id;
        ingredient->m_strName = chosen->m_strName;
        auto ingDlg = std::make_unique<CIngredientDlg>(nullptr, ingredient.get(), CIngredientDlg::kEditMode);
        ingDlg->DoModal();
        return;
    }
    default:
        return;
    }
}

void RunAddIngredientCommand()
{
    auto ingredient = std::make_unique<CIngData>();
    auto dlg = std::make_unique<CIngredientDlg>(nullptr, ingredient.get(), CIngredientDlg::kAddMode);
    dlg->DoModal();
}

void RunEditIngredientCommand()
{
    auto ingredient = std::make_unique<CIngData>();
    auto dlg = std::make_unique<CIngredientDlg>(nullptr, ingredient.get(), CIngredientDlg::kEditMode);
    dlg->DoModal();
}
