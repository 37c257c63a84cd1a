/*
 * Gives the tests forms that the navigator can open and that record what reaches them.
 * Construction goes through the constructor taking a template id, which keeps the counts. On its
 * first update a form has its font scaled, notes the navigator's record id and makes itself the
 * current form.
 */
#include "TestForms.h"

#include "AppTestResources.h"
#include "Navigator.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CTestForm, CFormView)
IMPLEMENT_DYNCREATE(CBigTestForm, CTestForm)
IMPLEMENT_DYNCREATE(CTestEditForm, CTestForm)
IMPLEMENT_DYNCREATE(CTestCommandForm, CTestEditForm)

BEGIN_MESSAGE_MAP(CTestForm, CFormView)
END_MESSAGE_MAP()

int CTestForm::s_nLive = 0;
int CTestForm::s_nMade = 0;

CTestForm::CTestForm() : CTestForm(IDD_TEST_FORM)
{
}

CTestForm::CTestForm(UINT nTemplate) : CFormView(nTemplate)
{
    ++s_nLive;
    m_nSerial = ++s_nMade;
}

CTestForm::~CTestForm()
{
    --s_nLive;
}

void CTestForm::OnInitialUpdate()
{
    m_fScale = CNavigator::ScaleFormFont(this);
    if (g_pNavigator) {
        m_lOpenedWith = g_pNavigator->GetCurrentRecordId();
        g_pNavigator->SetCurrentForm(this);
    }
}

void CTestForm::OnUpdate(CView*, LPARAM, CObject*)
{
    ++m_nUpdates;
}

BOOL CTestForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    m_nLastCommand = LOWORD(wParam);
    m_lLastValue = lParam;
    return CFormView::OnCommand(wParam, lParam);
}

BOOL CTestCommandForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A print command taken here never reaches CTestForm::OnCommand, so m_nLastCommand and
    // m_lLastValue keep the values of an earlier command.
    if (LOWORD(wParam) == IDM_FILE_PRINT_CHAPTER && m_bHandlesPrintChapter) {
        m_printChapterValues.push_back(lParam);
        return TRUE;
    }
    return CTestEditForm::OnCommand(wParam, lParam);
}

CBigTestForm::CBigTestForm() : CTestForm(IDD_TEST_BIG_FORM)
{
}
