#include "ViewerFormButtons.h"

#include "AppGlobals.h"
#include "Navigator.h"
#include "ToolForm.h"
#include "ViewerIds.h"
#include "ViewerPanel.h"
#include "resource.h"

void SetViewerButtons(CWnd* pForm, int flags)
{
    const struct {
        UINT id;
        int bit;
    } buttons[] = {{IDC_FORM_NUTRITION, kViewerHasItem}, {IDC_FORM_PHOTO, kViewerHasPhotos}, {IDC_FORM_INFO, kViewerHasInfo}};
    for (const auto& b : buttons)
        if (CWnd* button = pForm->GetDlgItem(b.id))
            button->EnableWindow((flags & b.bit) != 0);
}

void EnableRelatedButton(int related)
{
    if (g_pNavigator)
        if (CToolForm* tools = g_pNavigator->GetToolForm())
            tools->EnableRelated(related);
}

BOOL RunViewerButton(CViewerPanel& panel, CWnd* pForm, UINT id)
{
    CWnd* button = pForm->GetDlgItem(static_cast<int>(id));
    switch (id) {
    case IDC_FORM_NUTRITION: panel.ShowNutritionMenu(pForm, button); return TRUE;
    case IDC_FORM_PHOTO: panel.ShowPhotoMenu(pForm, button); return TRUE;
    case IDC_FORM_INFO: panel.ShowInfoMenu(pForm, button); return TRUE;
    default: return FALSE;
    }
}

BOOL RunViewerMenuCommand(CViewerPanel& panel, CWnd* pForm, UINT id, bool recipe, const CRecordId& recipeId,
                          const MenuListItem* pPlan)
{
    if (id >= ID_VIEWER_INFO_FIRST && id <= ID_VIEWER_INFO_LAST)
        panel.ShowInfoItem(pForm, static_cast<int>(id - ID_VIEWER_INFO_FIRST));
    else if (id >= ID_VIEWER_PHOTO_FIRST && id <= ID_VIEWER_PHOTO_LAST)
        panel.ShowPhoto(pForm, static_cast<int>(id - ID_VIEWER_PHOTO_FIRST));
    else if (id == ID_VIEWER_NUTRITION_FACTS)
        recipe ? panel.ShowNutritionFacts(pForm, recipeId) : panel.ShowMealPlanNutrition(pForm, pPlan);
    else if (id == ID_VIEWER_NUTRITION_CHART)
        recipe ? panel.ShowNutritionChart(pForm, recipeId) : panel.ShowMealPlanChart(pForm, pPlan);
    else
        return FALSE;
    return TRUE;
}

void ShowViewerItemMenu(CViewerPanel& panel, CWnd* pForm, int16_t formKind, CPoint point)
{
    pForm->ClientToScreen(&point);
    panel.ShowRatingMenu(formKind, point, pForm);
}
