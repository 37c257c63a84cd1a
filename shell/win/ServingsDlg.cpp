/*
 * Lets the user choose a new number of servings by halving, doubling, setting or restoring it.
 * OnInitDialog adapts help, prompt and choices to the form kind and starts on Restore; a change in
 * the edit moves the selection to Set to. OnOK hands the choice, the stored servings and the
 * edit's text to ChooseServings and closes only when the outcome is accepted. The caller reads the
 * number from m_nResult.
 */
#include "ServingsDlg.h"

#include <cstdio>

#include "AppGlobals.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "Messages.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

constexpr uint32_t kRecipeServingsHelp = 2007;
constexpr uint32_t kMealPlanServingsHelp = 2008;
// The position in this table is the number GetCheckedChoice returns and OnOK casts to
// ServingsChoice, so the order must match that enumeration.
const UINT kChoiceIds[4] = {IDC_SERVINGS_HALVE, IDC_SERVINGS_DOUBLE, IDC_SERVINGS_SET, IDC_SERVINGS_RESTORE};

}  // namespace

BEGIN_MESSAGE_MAP(CServingsDlg, CDialog)
    ON_EN_CHANGE(IDC_SERVINGS_EDIT, OnEditChange)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CServingsDlg::CServingsDlg(CWnd* pParent, int16_t nFormKind, int16_t nStoredServings, int16_t nCurrentServings)
    : CDialog(IDD_SERVINGS, pParent),
      m_nStoredServings(nStoredServings),
      m_nCurrentServings(nCurrentServings),
      m_nResult(nCurrentServings),
      m_nFormKind(nFormKind)
{
}

BOOL CServingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // 1. The help topic by the calling form's kind.
    uint32_t topic = 0;  // other kinds keep the topic in front
    switch (m_nFormKind) {
    case FORM_RECIPE_LIST:
    case FORM_RECIPE_VIEW:
    case FORM_MEALPLAN_RECIPE:
    case FORM_SPECIALS_RECIPE: topic = kRecipeServingsHelp; break;
    case FORM_MEALPLAN_LIST:
    case FORM_MEALPLAN_VIEW:
    case FORM_SPECIALS: topic = kMealPlanServingsHelp; break;
    default: break;
    }
    // The topic stays in force until OnDestroy restores the previous one.
    m_helpTopic.Keep(topic);
    // 2.
    for (int i = 0; i < 4; ++i)
        m_Choices[i].SubclassDlgItem(kChoiceIds[i], this);
    // CheckRadioButton clears the other buttons between the first and last id, so the four ids
    // must lie in one range.
    CheckRadioButton(IDC_SERVINGS_HALVE, IDC_SERVINGS_RESTORE, IDC_SERVINGS_RESTORE);
    // 3.
    m_Edit.SubclassDlgItem(IDC_SERVINGS_EDIT, this, kCharDigits);
    m_Edit.SetRange(kMinServings, kMaxServings);
    char text[16];
    // Current servings of 0 are shown as 1, because 0 lies below the edit's range.
    std::snprintf(text, sizeof text, "%d", m_nCurrentServings == 0 ? 1 : static_cast<int>(m_nCurrentServings));
    m_Edit.SetWindowText(text);
    if (m_Spin.SubclassDlgItem(IDC_SERVINGS_SPIN, this))
        m_Spin.SetPartner(&m_Edit);
    // 4. A meal plan and the Specials list scale many recipes: no halving or doubling.
    CString prompt;
    if (m_nFormKind == FORM_MEALPLAN_VIEW || m_nFormKind == FORM_SPECIALS) {
        m_Choices[0].EnableWindow(FALSE);
        m_Choices[1].EnableWindow(FALSE);
        prompt = LoadStringById(IDS_SERVINGS_MEAL_PLAN);
    } else {
        char stored[16];
        // Stored servings of 4 appear as "(4)".
        std::snprintf(stored, sizeof stored, "(%d)", static_cast<int>(m_nStoredServings));
        SetDlgItemText(IDC_SERVINGS_STORED, stored);
        prompt = LoadStringById(IDS_SERVINGS_RECIPE);
    }
    SetDlgItemText(IDC_SERVINGS_PROMPT, prompt);
    // 5.
    m_Edit.SetSel(0, -1);
    m_Edit.SetFocus();
    CenterOverParent(m_pParentWnd, this);
    // Set last, because SetWindowText above already sends a change notification, which would
    // otherwise move the selection from Restore to Set to.
    m_bOpened = true;
    return FALSE;  // the focus is set
}

void CServingsDlg::OnEditChange()
{
    // Typing (and the spin's steps) choose "Set to".
    if (m_bOpened)
        CheckRadioButton(IDC_SERVINGS_HALVE, IDC_SERVINGS_RESTORE, IDC_SERVINGS_SET);
}

int16_t CServingsDlg::GetCheckedChoice() const
{
    // The handle test lets this run before the buttons are attached; the answer is then 0, the
    // same as for Halve.
    for (int16_t i = 0; i < 4; ++i)
        if (m_Choices[i].GetSafeHwnd() && m_Choices[i].GetCheck() == BST_CHECKED)
            return i;
    return 0;
}

void CServingsDlg::OnOK()
{
    CString text;
    m_Edit.GetWindowText(text);
    ServingsOutcome outcome =
        ChooseServings(static_cast<ServingsChoice>(GetCheckedChoice()), m_nStoredServings, text);
    if (!outcome.bAccepted) {
        // Mend: a refusal says why instead of leaving the dialog open silently.
        if (outcome.bTellRange)
            ShowServingsRangeMessage();
        // Only Set to uses the typed number, so only then does the focus return to it, fully
        // selected for the next typing to replace.
        if (GetCheckedChoice() == static_cast<int16_t>(ServingsChoice::SetTo)) {
            m_Edit.SetFocus();
            m_Edit.SetSel(0, -1);
        }
        return;
    }
    m_nResult = outcome.nServings;
    EndDialog(IDOK);
}

void CServingsDlg::OnCancel()
{
    // Cancel puts back the value the constructor started with.
    m_nResult = m_nCurrentServings;
    EndDialog(IDCANCEL);
}

void CServingsDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CServingsDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
