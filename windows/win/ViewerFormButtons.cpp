/*
 * Drives the three viewer buttons, their lights and the commands of their menus on behalf of a
 * form, and adds a few helpers for menus, help and printing. Setup comes first, since it stores
 * the form that the other methods look their controls up in. SetPanel is then called with the
 * availability flags of the item on show, and RunCommand sorts a command id into a button, a menu
 * entry or a related link.
 */
#include "ViewerFormButtons.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "ListItem.h"
#include "Navigator.h"
#include "System.h"
#include "ToolForm.h"
#include "ViewerContent.h"
#include "ViewerIds.h"
#include "ViewerPanel.h"
#include "resource.h"

namespace {

// N, P and I in viewer-mode order, each with its availability bit, faces and light.
struct ViewerButtonFace {
    UINT id;
    int bit;
    const char* up;
    const char* down;
    const char* greyed;
    UINT light;
    const char* lights[4];  // available up and pressed, unavailable up and pressed
};
const ViewerButtonFace kFaces[3] = {
    {IDC_FORM_NUTRITION, kViewerHasItem, "NUTUP", "NUTDN", "NUTGR", IDC_LIGHT_NUTRITION,
     {"NUTLBRF", "NUTLBRD", "NUTLBGF", "NUTLBGD"}},
    {IDC_FORM_PHOTO, kViewerHasPhotos, "PHOTUP", "PHOTDN", "PHOTGR", IDC_LIGHT_PHOTO,
     {"PHOLBRF", "PHOLBRD", "PHOLBGF", "PHOLBGD"}},
    {IDC_FORM_INFO, kViewerHasInfo, "INFOUP", "INFODN", "INFOGR", IDC_LIGHT_INFO,
     {"INFLBRF", "INFLBRD", "INFLBGF", "INFLBGD"}},
};

// A related recipe or meal plan of the panel; nothing for another kind of entry.
void OpenRelatedItem(const CViewerItem* link)
{
    if (!link || link->m_strContent.IsEmpty() || !g_pDatabase || !g_pNavigator)
        return;
    // A link whose target is gone leads nowhere rather than to an empty item.
    if (link->m_cKind == 'M') {
        // Links carry only a title, so the plan is looked up by it, and its record id and index
        // are taken from the plan found.
        const MenuListItem* plan = g_pDatabase->FindMealPlan(link->m_strContent, 0);
        if (!plan)
            return;
        g_pNavigator->SetMealPlanId(plan->m_id);
        g_pNavigator->Navigate(NAV_GOTO, FORM_LINKED_MEALPLAN, plan->m_nIndex);
    } else if (link->m_cKind == 'R') {
        CRecipeListItem entry;
        entry.m_strName = link->m_strContent;
        // Looked up by title; the lookup fills in the id, and an empty id is treated as not found.
        if (!g_pDatabase->GetRecipeListItem(&entry, 0) || entry.m_id.IsEmpty())
            return;
        g_pNavigator->Navigate(NAV_GOTO, FORM_LINKED_RECIPE, static_cast<int32_t>(entry.m_id.GetNumber()));
    }
}

}  // namespace

void CViewerButtons::Setup(CWnd* pForm)
{
    m_pForm = pForm;
    for (int i = 0; i < 3; ++i) {
        const ViewerButtonFace& f = kFaces[i];
        m_lights[i].SetBitmapNames(f.lights[0], f.lights[1], f.lights[2], f.lights[3]);
        m_lights[i].Attach(f.light, pForm);
        SetupBitmapButton(pForm, m_buttons[i], static_cast<int>(f.id), f.up, f.down, f.up, f.greyed);
    }
    // Starts with nothing available, yet still presses the light of the current global viewer
    // mode.
    SetPanel(0);
}

void CViewerButtons::SetPanel(int flags)
{
    for (int i = 0; i < 3; ++i) {
        const bool has = (flags & kFaces[i].bit) != 0;
        if (CWnd* button = m_pForm ? m_pForm->GetDlgItem(static_cast<int>(kFaces[i].id)) : nullptr)
            button->EnableWindow(has);
        // Compared first, so a light is touched only when its state really changes.
        if ((m_lights[i].IsAvailable() != FALSE) != has)
            m_lights[i].SetAvailable(has);
        // Modes count from 1 and the array from 0, so index 0 is mode 1. This only presses a
        // light; releasing the others is left to Press.
        if (g_nViewerMode == i + 1 && !m_lights[i].IsPressed())
            m_lights[i].SetPressed(TRUE);
    }
}

void CViewerButtons::Press(int16_t mode)
{
    // Mode 2 presses the light at index 1 and releases indexes 0 and 2; lights already right are
    // left alone.
    for (int i = 0; i < 3; ++i)
        if ((m_lights[i].IsPressed() != FALSE) != (i + 1 == mode))
            m_lights[i].SetPressed(i + 1 == mode);
}

BOOL CViewerButtons::RunCommand(CViewerPanel& panel, UINT id, bool recipe, const CRecordId& recipeId,
                                const MenuListItem* pPlan)
{
    // Buttons are tried first, then menu entries, then the related range. An id in the related
    // range counts as handled even when its link opens nothing.
    if (RunButton(panel, id) || RunMenuCommand(panel, id, recipe, recipeId, pPlan))
        return TRUE;
    if (id < ID_RELATED_FIRST || id > ID_RELATED_LAST)
        return FALSE;
    OpenRelatedItem(panel.GetRelatedItem(static_cast<int>(id - ID_RELATED_FIRST)));
    return TRUE;
}

BOOL CViewerButtons::RunButton(CViewerPanel& panel, UINT id)
{
    if (!m_pForm)
        return FALSE;
    CWnd* button = m_pForm->GetDlgItem(static_cast<int>(id));
    switch (id) {
    case IDC_FORM_NUTRITION:
        // Nutrition presses its light as soon as the menu opens; photo and information do so only
        // once an entry is picked, in RunMenuCommand.
        Press(kViewerNutrition);
        panel.ShowNutritionMenu(m_pForm, button);
        return TRUE;
    case IDC_FORM_PHOTO: panel.ShowPhotoMenu(m_pForm, button); return TRUE;
    case IDC_FORM_INFO: panel.ShowInfoMenu(m_pForm, button); return TRUE;
    default: return FALSE;
    }
}

BOOL CViewerButtons::RunMenuCommand(CViewerPanel& panel, UINT id, bool recipe, const CRecordId& recipeId,
                                    const MenuListItem* pPlan)
{
    if (!m_pForm)
        return FALSE;
    if (id >= ID_VIEWER_INFO_FIRST && id <= ID_VIEWER_INFO_LAST) {
        Press(kViewerInfo);
        // The offset from the first id is the entry's index: the first id gives 0, the third gives
        // 2.
        panel.ShowInfoItem(m_pForm, static_cast<int>(id - ID_VIEWER_INFO_FIRST));
    } else if (id >= ID_VIEWER_PHOTO_FIRST && id <= ID_VIEWER_PHOTO_LAST) {
        Press(kViewerPhoto);
        panel.ShowPhoto(m_pForm, static_cast<int>(id - ID_VIEWER_PHOTO_FIRST));
    } else if (id == ID_VIEWER_NUTRITION_FACTS || id == ID_VIEWER_NUTRITION_CHART) {
        Press(kViewerNutrition);
        if (id == ID_VIEWER_NUTRITION_FACTS)
            recipe ? panel.ShowNutritionFacts(m_pForm, recipeId) : panel.ShowMealPlanNutrition(m_pForm, pPlan);
        else
            recipe ? panel.ShowNutritionChart(m_pForm, recipeId) : panel.ShowMealPlanChart(m_pForm, pPlan);
    } else {
        return FALSE;
    }
    return TRUE;
}

void EnableRelatedButton(int related)
{
    if (g_pNavigator)
        if (CToolForm* tools = g_pNavigator->GetToolForm())
            tools->EnableRelated(related);
}

void ShowViewerItemMenu(CViewerPanel& panel, CWnd* pForm, int16_t formKind, CPoint point)
{
    // The point is this function's own copy, so the caller still holds client coordinates
    // afterwards.
    pForm->ClientToScreen(&point);
    panel.ShowRatingMenu(formKind, point, pForm);
}

void ShowKitchenReference(HWND owner)
{
    CWaitCursor wait;
    ShowHelp(owner, LoadStringById(IDS_COOKING_HELP_FILE), HELP_INDEX, 0);
}

void PrintWithRecipes(const std::function<void()>& print)
{
    if (!g_pSystem) {
        print();
        return;
    }
    // A reference into the live settings, so the print callback sees the change. The callback must
    // finish its work before returning, because the old value is put back straight after.
    int16_t& withRecipes = g_pSystem->GetSettings().nMealPlanRecipes;
    const int16_t before = withRecipes;
    withRecipes = 1;
    print();
    withRecipes = before;
}
