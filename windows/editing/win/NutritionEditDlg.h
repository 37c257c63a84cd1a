#pragma once
// The recipe nutrition edit dialog: the fourteen values of the recipe being
// edited as whole numbers, and whether they are kept as typed ("Do not
// recalculate on save"). OK writes the values into the recipe's nutrition
// record; the recipe's save takes them to the cookbook.

#include "ClassLibUi.h"
#include "NutritionEdit.h"

class CRecipeData;

class CNutritionEditDlg : public CDialog {
public:
    CNutritionEditDlg(CRecipeData* pRecipe, CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CRecipeData* m_pRecipe;  // the edit form's working recipe
    CStatic m_title;
    CEdit m_edits[kNutritionFieldCount];
    CButton m_readOnly;
    CString m_shown[kNutritionFieldCount];
};
