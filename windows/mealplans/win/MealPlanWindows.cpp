/*
 * Connects the meal plan forms and dialogs to the rest of the program. RegisterMealPlanWindows
 * must run before the forms or tool bar buttons are used: it gives the navigator two form
 * templates, the tool bar two openers and the viewer a function that makes the item panel. The
 * openers then run a dialog and pass its outcome to the navigator or the contents form.
 */
#include "MealPlanWindows.h"

#include "BrowseList.h"
#include "CalendarDialogs.h"
#include "CommandForm.h"
#include "CookbookDatabase.h"
#include "FormFrames.h"
#include "FormKind.h"
#include "GenericDoc.h"
#include "ListItem.h"
#include "MealPlanDialogs.h"
#include "MenuEditForm.h"
#include "Navigator.h"
#include "RecipeDocuments.h"
#include "PersonalMenuForm.h"
#include "ToolForm.h"
#include "ViewerServices.h"
#include "resource.h"

namespace {

void Register(CNavigator& navigator, FormTemplate slot, const CRuntimeClass* pDoc, const CRuntimeClass* pForm)
{
    auto* pTemplate = new CMultiDocTemplate(IDR_GENERIC_DOC, pDoc, RUNTIME_CLASS(CGenericFrame), pForm);
    // An accepted template stays with the navigator; a refused one is still owned here and is
    // deleted.
    if (!navigator.RegisterFormTemplate(slot, pTemplate))
        delete pTemplate;
}

CMenuItemSidePanel* MakeMenuItemPanel(CWnd* pForm, const RECT& rect)
{
    return new CMenuItemPanel(pForm, rect);
}

CWnd* MainWindow()
{
    return AfxGetMainWnd();
}

}  // namespace

void RegisterMealPlanWindows(CNavigator& navigator)
{
    Register(navigator, FormTemplate::Specials, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CPersonalMenuForm));
    Register(navigator, FormTemplate::MealPlanEdit, RUNTIME_CLASS(CMenuDoc), RUNTIME_CLASS(CMenuEditForm));
    CToolForm::SetOpener(IDC_TOOL_MEALPLANS, OpenMealPlanFromToolBar);
    CToolForm::SetOpener(IDC_TOOL_CALENDAR, OpenCalendarFromToolBar);
    // One entry is changed in a copy and the whole set is written back, which keeps the services
    // already registered.
    ViewerServices services = GetViewerServices();
    services.makeMenuItemPanel = MakeMenuItemPanel;
    SetViewerServices(services);
}

void OpenMealPlanFromToolBar()
{
    CSelectMealPlanDlg dialog(MainWindow());
    if (dialog.DoModal() != IDOK || !g_pNavigator || !g_pDatabase)
        return;
    const MenuListItem* plan = g_pDatabase->FindMealPlan(dialog.m_planId.GetText(), 1);
    if (!plan)
        return;
    // The id is set before navigating, so that the form being opened can already read it.
    g_pNavigator->SetMealPlanId(plan->m_id);
    g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_VIEW, plan->m_nIndex);
}

void OpenCalendarFromToolBar()
{
    CCalendarDlg dialog(MainWindow());
    dialog.DoModal();
    // The dialog's result is not tested, since entries can be deleted in it without an OK.
    if (g_pNavigator && g_pNavigator->GetFormKind() == FORM_CONTENTS)
        if (auto* contents = dynamic_cast<CCommandForm*>(g_pNavigator->GetCurrentForm()))
            contents->RefreshContents();
}
