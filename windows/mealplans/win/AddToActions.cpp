/*
 * Carries out the "add to" commands of a browsing form. RunAddToCommand checks the command, copies
 * the selected entry and passes it to the function for its target. The meal plan functions fill a
 * dialog's item, let the user complete it and then write to the database themselves, while the
 * calendar functions leave the writing to their dialog. Longer actions put a progress window into
 * the form's CObjectHolder, after releasing what it held before.
 */
#include "AddToActions.h"

#include <memory>

#include "AddToRules.h"
#include "BrowseList.h"
#include "CalendarDialogs.h"
#include "CommandForm.h"
#include "CookbookDatabase.h"
#include "FormKind.h"
#include "ListItem.h"
#include "MealPlanDialogs.h"
#include "MenuData.h"
#include "Messages.h"
#include "Navigator.h"
#include "ObjectHolder.h"
#include "ProgressDlg.h"
#include "RecipeListItem.h"
#include "resource.h"

namespace {

// Does nothing unless the contents form is the current one. Callers pass the dialog's m_bCreated
// even after a cancel, so the form is also refreshed when the dialog was left without OK.
void RefreshContentsIfCreated(BOOL created)
{
    if (!created || !g_pNavigator || g_pNavigator->GetFormKind() != FORM_CONTENTS)
        return;
    if (auto* contents = dynamic_cast<CCommandForm*>(g_pNavigator->GetCurrentForm()))
        contents->RefreshContents();
}

CRecordId TargetPlan()
{
    return g_pNavigator ? g_pNavigator->GetSelectedMealPlanId() : CRecordId();
}

void DispatchPending()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // This loop took WM_QUIT out of the queue, so it is posted again for the outer message
        // loop; otherwise the program would not end.
        if (msg.message == WM_QUIT) {
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

}  // namespace

void AddRecipeToMealPlan(CWnd*, const CRecipeListItem& entry, CObjectHolder&)
{
    CAddToMealPlanDlg dialog;
    dialog.m_item.m_strText = entry.m_strName;
    dialog.m_item.m_strType = "R";
    dialog.m_item.m_idItem = entry.m_id;
    dialog.m_item.m_nServings = OfferedServings(entry);
    // TargetPlan is called after the dialog has closed, so a selection changed while it was open
    // counts.
    if (dialog.DoModal() == IDOK && g_pDatabase)
        g_pDatabase->AddMealPlanItem(TargetPlan(), dialog.m_item);
    RefreshContentsIfCreated(dialog.m_bCreated);
}

void AddMealPlanToMealPlan(CWnd* pForm, const MenuListItem& entry, CObjectHolder& holder)
{
    holder.ReleaseObject();
    CAddToMealPlanDlg dialog;
    dialog.m_item.m_strText = entry.m_strName;
    dialog.m_item.m_strType = "M";
    dialog.m_item.m_idItem = entry.m_id;
    dialog.m_item.m_nServings = entry.m_nServings;
    dialog.m_item.m_nMeal = 0;
    CMenuData source;
    source.m_idMenu = entry.m_id;
    // Loaded before the dialog opens, so a plan that cannot be read ends the command without a
    // question. The loop below walks this object in memory, so adding a plan to itself does not
    // run into the items just added.
    if (!g_pDatabase || g_pDatabase->LoadMealPlan(source) == 2)
        return;
    if (dialog.DoModal() == IDOK) {
        // Handles the messages still waiting, such as repaints after the dialog closed, before the
        // loop below keeps the thread busy.
        DispatchPending();
        auto* progress = new CProgressDlg(pForm, IDS_BUILDING_MEAL_PLAN, IDS_PICTURE_ADD_MENU, 0, 0, 0);
        holder.HoldObject(progress);
        const CRecordId target = TargetPlan();
        for (POSITION pos = source.GetItems().GetHeadPosition(); pos;) {
            auto* item = dynamic_cast<CMenuItem*>(source.GetItems().GetNext(pos));
            if (!item)
                continue;
            if (item->m_strType == "R")
                progress->SetLine(item->m_strText, 2);
            // The loaded item stays unchanged; only the copy's day is shifted by the day chosen in
            // the dialog. Meal, servings and type are those of the source item, not of the dialog.
            CMenuItem copy(*item);
            copy.m_nDay = ShiftedDay(item->m_nDay, dialog.m_item.m_nDay);
            g_pDatabase->AddMealPlanItem(target, copy);
        }
    }
    holder.ReleaseObject();
    RefreshContentsIfCreated(dialog.m_bCreated);
}

namespace {

// The dialog writes the calendar itself.
void RunAddToCalendar(const CListItem& entry, const char* type, int16_t servings)
{
    CAddToCalendarDlg dialog;
    dialog.m_item.m_strText = entry.m_strName;
    dialog.m_item.m_idItem = entry.m_id;
    dialog.m_item.m_strType = type;
    dialog.m_item.m_nServings = servings;
    dialog.DoModal();
}

}  // namespace

void AddRecipeToCalendar(CWnd*, const CRecipeListItem& entry, CObjectHolder&)
{
    RunAddToCalendar(entry, "R", entry.m_nChosenServings);
}

void AddMealPlanToCalendar(CWnd*, const MenuListItem& entry, CObjectHolder&)
{
    RunAddToCalendar(entry, "M", entry.m_nServings);
}

void AddRecipeToSpecials(CWnd* pForm, const CRecipeListItem& entry, CObjectHolder& holder)
{
    HWND owner = pForm ? pForm->GetSafeHwnd() : nullptr;
    if (ShowMessageById(owner, nullptr, IDS_SPECIALS_ADD_QUESTION, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    holder.ReleaseObject();
    holder.HoldObject(new CProgressDlg(pForm, IDS_SPECIALS_ADDING, IDS_PICTURE_ADD_MENU, 1, 0, 0));
    if (!g_pBrowseList || g_pBrowseList->AddToSpecials(entry) == -1) {
        // Gives up the progress window before the message opens, so that the two are not up
        // together.
        holder.ReleaseObject();
        ShowMessageById(owner, nullptr, IDS_SPECIALS_ALREADY, MB_OK | MB_ICONINFORMATION);
    }
}

BOOL RunAddToCommand(CWnd* pForm, UINT id, const CRecipeListItem* pRecipe, const MenuListItem* pPlan)
{
    if (id != ID_ADD_TO_MEAL_PLAN && id != ID_ADD_TO_CALENDAR && id != ID_ADD_TO_SPECIALS)
        return FALSE;
    // The form has to derive from CObjectHolder as well as CWnd. The cast gives null for a form
    // that does not, and also for a null pForm, and the command then counts as not handled.
    auto* holder = dynamic_cast<CObjectHolder*>(pForm);
    if (!holder)
        return FALSE;
    // The entries are copied: the dialogs may reload the lists they came from.
    std::unique_ptr<CRecipeListItem> recipe = pRecipe ? std::make_unique<CRecipeListItem>(*pRecipe) : nullptr;
    std::unique_ptr<MenuListItem> plan = pPlan ? std::make_unique<MenuListItem>(*pPlan) : nullptr;
    // With both entries given, the recipe is taken and the plan ignored.
    switch (id) {
    case ID_ADD_TO_MEAL_PLAN:
        if (recipe)
            AddRecipeToMealPlan(pForm, *recipe, *holder);
        else if (plan)
            AddMealPlanToMealPlan(pForm, *plan, *holder);
        break;
    case ID_ADD_TO_CALENDAR:
        if (recipe)
            AddRecipeToCalendar(pForm, *recipe, *holder);
        else if (plan)
            AddMealPlanToCalendar(pForm, *plan, *holder);
        break;
    // The test at the top leaves only ID_ADD_TO_SPECIALS for this branch. A meal plan has no
    // action here, yet the command still counts as handled.
    default:
        if (recipe)
            AddRecipeToSpecials(pForm, *recipe, *holder);
        break;
    }
    return TRUE;
}
