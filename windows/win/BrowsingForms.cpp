#include "BrowsingForms.h"

#include <memory>

#include "AddToShopping.h"
#include "CategoryForm.h"
#include "ContentsForm.h"
#include "EditingForms.h"
#include "FormFrames.h"
#include "GenericDoc.h"
#include "MealPlanWindows.h"
#include "ListItem.h"
#include "Messages.h"
#include "ObjectHolder.h"
#include "RecipeListItem.h"
#include "Navigator.h"
#include "PrintSetup.h"
#include "RecipeDocuments.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "ShopForm.h"
#include "resource.h"

namespace {

void Register(CNavigator& navigator, FormTemplate slot, const CRuntimeClass* pDoc, const CRuntimeClass* pForm)
{
    auto* pTemplate = new CMultiDocTemplate(IDR_GENERIC_DOC, pDoc, RUNTIME_CLASS(CGenericFrame), pForm);
    if (!navigator.RegisterFormTemplate(slot, pTemplate))
        delete pTemplate;
}

}  // namespace

void RegisterBrowsingForms(CNavigator& navigator)
{
    Register(navigator, FormTemplate::Contents, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CTOCForm));
    Register(navigator, FormTemplate::Category, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CCategoryForm));
    Register(navigator, FormTemplate::List, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CRecipeListForm));
    Register(navigator, FormTemplate::RecipeView, RUNTIME_CLASS(CRcpDoc), RUNTIME_CLASS(CRecipeViewForm));
    Register(navigator, FormTemplate::MealPlanView, RUNTIME_CLASS(CMenuDoc), RUNTIME_CLASS(CRecipeViewForm));
    RegisterEditingForms(navigator);
    RegisterMealPlanWindows(navigator);
    Register(navigator, FormTemplate::Shopping, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CShopForm));
    // The viewer panels of these forms write nutrition facts through the
    // display jobs; without them every recipe would read "unavailable".
    InstallViewerDisplayJobs();
}

BOOL AnswerAddToCommand(HWND form, UINT id, const CRecipeListItem* recipe, const MenuListItem* plan)
{
    if (id != ID_ADD_TO_SHOPPING_LIST)
        return FALSE;
    if (AddFormSelectionToShoppingList(form))
        return TRUE;
    // The contents page: what it gives for its add-to commands. With nothing
    // chosen the command is disabled, so there is nothing to add.
    if (recipe || plan) {
        // Copies: the dialog may reload the lists the entries came from.
        auto r = recipe ? std::make_unique<CRecipeListItem>(*recipe) : nullptr;
        auto p = plan ? std::make_unique<MenuListItem>(*plan) : nullptr;
        CWnd* wnd = CWnd::FromHandlePermanent(form);
        AddToShoppingList(wnd, r.get(), p.get(), dynamic_cast<CObjectHolder*>(wnd));
    }
    return TRUE;
}
