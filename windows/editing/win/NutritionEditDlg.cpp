/*
 * Shows the recipe's nutrition values as text and applies the typed text when OK is pressed. The
 * texts first shown stay in m_shown and go with the typed ones to ApplyNutritionTexts, which names
 * the field it refuses. NutritionFields, m_edits and m_shown share one index.
 */
#include "NutritionEditDlg.h"

#include "Messages.h"
#include "RecipeData.h"
#include "WindowLayout.h"
#include "resource.h"

CNutritionEditDlg::CNutritionEditDlg(CRecipeData* pRecipe, CWnd* pParent)
    : CDialog(IDD_NUTRITION_EDIT, pParent), m_pRecipe(pRecipe)
{
}

void CNutritionEditDlg::DoDataExchange(CDataExchange* pDX)
{
    // Binds controls only, no values; CDialog::OnInitDialog runs this before the members are used.
    DDX_Control(pDX, IDC_NUTRITION_TITLE, m_title);
    for (int i = 0; i < kNutritionFieldCount; ++i)
        DDX_Control(pDX, static_cast<int>(NutritionFields()[i].id), m_edits[i]);
    DDX_Control(pDX, IDC_NUTRITION_READ_ONLY, m_readOnly);
}

BOOL CNutritionEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(LoadStringById(IDS_NUTRITION_EDIT_CAPTION));
    FitFormToScreen(this);
    // The values are read through a reference below, so a recipe without a record gets an empty
    // one first.
    if (!m_pRecipe->PeekNutrition()) {
        const NUTRITION empty;
        m_pRecipe->SetNutrition(&empty);
    }
    const NUTRITION& nutrition = *m_pRecipe->GetNutrition();
    m_title.SetWindowText(m_pRecipe->m_strTitle);
    for (int i = 0; i < kNutritionFieldCount; ++i) {
        m_shown[i] = NutritionText(nutrition.*(NutritionFields()[i].value));
        m_edits[i].SetWindowText(m_shown[i]);
    }
    m_readOnly.SetCheck(nutrition.m_nReadOnly ? BST_CHECKED : BST_UNCHECKED);
    CenterOverParent(nullptr, this);
    return TRUE;
}

void CNutritionEditDlg::OnOK()
{
    NUTRITION* nutrition = m_pRecipe->PeekNutrition() ? m_pRecipe->GetNutrition() : nullptr;
    if (!nutrition) {
        CDialog::OnOK();
        return;
    }
    CString typed[kNutritionFieldCount];
    for (int i = 0; i < kNutritionFieldCount; ++i)
        m_edits[i].GetWindowText(typed[i]);
    int refused = -1;
    // On refusal, refused holds the index of the field, and returning without CDialog::OnOK keeps
    // the dialog open.
    if (!ApplyNutritionTexts(*nutrition, m_shown, typed, m_readOnly.GetCheck() == BST_CHECKED, refused)) {
        ShowMessageById(m_hWnd, NutritionFields()[refused].name, IDS_NUTRITION_NEGATIVE, MB_OK | MB_ICONEXCLAMATION);
        m_edits[refused].SetFocus();
        m_edits[refused].SetSel(0, -1);
        return;
    }
    CDialog::OnOK();
}
