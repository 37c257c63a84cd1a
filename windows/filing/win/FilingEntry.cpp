/*
 * Runs each attach dialog modally on the caller's record and returns true only if it closed with
 * its expected code and reports a change. The dialog keeps just the record's address, which stays
 * valid because DoModal returns first.
 */
#include "FilingEntry.h"

#include "AttachReferencesDlg.h"
#include "CategoryDialogs.h"

bool AttachRecipeCategories(CWnd* pParent, CRecipeData& recipe)
{
    CAttachCategoriesDlg dlg(pParent, CAttachCategoriesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    return dlg.DoModal() == IDOK && dlg.IsModified();
}

bool AttachRecipeReferences(CWnd* pParent, CRecipeData& recipe)
{
    CAttachReferencesDlg dlg(pParent, CAttachReferencesDlg::kRecipe);
    dlg.SetRecipe(&recipe);
    // The references dialog ends with its own kClosed code, not IDOK.
    return dlg.DoModal() == CAttachReferencesDlg::kClosed && dlg.IsModified();
}

bool AttachMealPlanCategories(CWnd* pParent, CMenuData& plan)
{
    CAttachCategoriesDlg dlg(pParent, CAttachCategoriesDlg::kMealPlan);
    dlg.SetMealPlan(&plan);
    return dlg.DoModal() == IDOK && dlg.IsModified();
}

bool AttachMealPlanReferences(CWnd* pParent, CMenuData& plan)
{
    CAttachReferencesDlg dlg(pParent, CAttachReferencesDlg::kMealPlan);
    dlg.SetMealPlan(&plan);
    return dlg.DoModal() == CAttachReferencesDlg::kClosed && dlg.IsModified();
}
