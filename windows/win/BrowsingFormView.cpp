#include "BrowsingFormView.h"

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
    if (m_hAccel && m_hWnd && ::TranslateAcceleratorA(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    if (PreTranslateFormKey(pMsg))
        return TRUE;
    return CFormView::PreTranslateMessage(pMsg);
}

LRESULT CBrowsingFormView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pNotifyingList && m_pNotifyingList->GetSafeHwnd() && m_pNotifyingList->Dispatch(message, wParam, lParam))
        return 1;
    return CFormView::WindowProc(message, wParam, lParam);
}

BOOL CBrowsingFormView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CToolForm::ForwardToolCommand(wParam, lParam) || AnswerAddToCommand(m_hWnd, LOWORD(wParam)))
        return TRUE;
    return CFormView::OnCommand(wParam, lParam);
}

void CBrowsingFormView::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}
