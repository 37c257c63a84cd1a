/*
 * Routes keys, window messages and commands for the browsing forms. Each goes to the special
 * handlers first and reaches CFormView only if none of them takes it. PrepareForm loads the
 * accelerators that PreTranslateMessage tries before the form's own keys.
 */
#include "BrowsingFormView.h"

#include "AddToActions.h"
#include "BrowsingForms.h"
#include "DialogUtil.h"
#include "Navigator.h"
#include "ToolForm.h"
#include "VListBox.h"
#include "resource.h"

IMPLEMENT_DYNAMIC(CBrowsingFormView, CFormView)

BEGIN_MESSAGE_MAP(CBrowsingFormView, CFormView)
    ON_COMMAND(ID_FORM_HELP, OnHelp)
END_MESSAGE_MAP()

void CBrowsingFormView::PrepareForm()
{
    m_hAccel = ::LoadAcceleratorsA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_BROWSE_ACCEL));
    CNavigator::ScaleFormFont(this);
}

BOOL CBrowsingFormView::PreTranslateMessage(MSG* pMsg)
{
    // Without a loaded table or a window this step is skipped and the key goes on.
    if (m_hAccel && m_hWnd && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    if (PreTranslateFormKey(pMsg))
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

LRESULT CBrowsingFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The list is asked only while it has a window; a message it handles ends here with result 1.
    if (m_pNotifyingList && m_pNotifyingList->GetSafeHwnd() && m_pNotifyingList->Dispatch(message, wParam, lParam))
        return 1;
    return CFormView::WindowProc(message, wParam, lParam);
}

BOOL CBrowsingFormView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CToolForm::ForwardToolCommand(wParam, lParam))
        return TRUE;
    const CRecipeListItem* recipe = nullptr;
    const MenuListItem* plan = nullptr;
    const UINT id = LOWORD(wParam);
    // Only these four commands need the current item; for other ids both pointers stay null.
    if (id == ID_ADD_TO_MEAL_PLAN || id == ID_ADD_TO_CALENDAR || id == ID_ADD_TO_SPECIALS ||
        id == ID_ADD_TO_SHOPPING_LIST)
        GetAddToItem(recipe, plan);
    if (RunAddToCommand(this, id, recipe, plan) || AnswerAddToCommand(m_hWnd, id, recipe, plan))
        return TRUE;
    return CFormView::OnCommand(wParam, lParam);
}

void CBrowsingFormView::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}
