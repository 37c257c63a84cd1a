/*
 * Answers the registered drop message with a button's command id, or 0 to refuse, judged by the
 * form kind and selection the navigator reports; running the command is left to the window that
 * asked.
 */
#include "ToolbarButton.h"

#include "Navigator.h"
#include "resource.h"

UINT g_msgDropQuery = 0;

IMPLEMENT_DYNCREATE(CToolbarButton, CBitmapButton)

BEGIN_MESSAGE_MAP(CToolbarButton, CBitmapButton)
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

void CToolbarButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (g_pNavigator)
        g_pNavigator->RemoveWindowListItems();
    CBitmapButton::OnLButtonDown(nFlags, point);
}

// The map holds the address of g_msgDropQuery, so the number the constructor registers later is
// the one that counts.
BEGIN_MESSAGE_MAP(CDragButton, CToolbarButton)
    ON_REGISTERED_MESSAGE(g_msgDropQuery, OnDropQuery)
END_MESSAGE_MAP()

CDragButton::CDragButton(int32_t lCommandId) : m_lCommandId(lCommandId)
{
    if (!g_msgDropQuery)
        g_msgDropQuery = ::RegisterWindowMessageA("WM_DROPQUERY");
}

LRESULT CDragButton::DropAnswer(int32_t lCommandId, int16_t nFormKind, int16_t nSelectionKind)
{
    switch (nFormKind) {
    case FORM_RECIPE_LIST:
    case FORM_MEALPLAN_LIST:
    case FORM_RECIPE_VIEW:
    case FORM_MEALPLAN_RECIPE:
    case FORM_SPECIALS_RECIPE:
    case FORM_LINKED_RECIPE:
    case FORM_MEALPLAN_VIEW:
    case FORM_LINKED_MEALPLAN:
    case FORM_SPECIALS:
        return lCommandId;
    case FORM_SHOPPING:
        // The form kind is that of the form on screen: here ID_ADD_TO_PANTRY is returned as it is,
        // while ID_ADD_TO_CALENDAR gives 0.
        return lCommandId == ID_ADD_TO_FREQUENT || lCommandId == ID_ADD_TO_PANTRY ? lCommandId : 0;
    case FORM_CONTENTS:
        // Only a recipe (1) or a meal plan (2) selected on the contents form.
        return nSelectionKind == 1 || nSelectionKind == 2 ? lCommandId : 0;
    default:
        return 0;
    }
}

LRESULT CDragButton::OnDropQuery(WPARAM, LPARAM)
{
    if (!g_pNavigator)
        return 0;
    return DropAnswer(m_lCommandId, g_pNavigator->GetFormKind(), g_pNavigator->GetSelectionKind());
}
