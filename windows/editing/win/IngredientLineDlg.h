#pragma once
// The ingredient line editor: a small modeless popup laid over the line it
// edits in the editing pane's list. Moving to another line, tabbing out,
// closing or Enter commits the line: the unit and the ingredient (or, for a
// line that stands for a recipe, the recipe's title) are looked up in the
// cookbook, and the line's text in the list follows.

#include <cstdint>

#include "AutoCompleteCombo.h"
#include "ClassLibUi.h"

class CIngData;
class CRcpScrollWnd;

// Adds the ingredient named by the line to the cookbook and gives the line
// its record id; TRUE when it did. By default the name alone is stored; the
// ingredient dialog, once in the program, takes its place.
using IngredientAdder = BOOL (*)(CWnd* pParent, CIngData& line);
IngredientAdder SetIngredientAdder(IngredientAdder adder);

class CIngredientLineDlg : public CDialog {
public:
    // Made over the pane's current line and shown at once.
    CIngredientLineDlg(CRcpScrollWnd* pPane, CListBox* pList);
    ~CIngredientLineDlg() override;

    void LoadLine(CIngData* pLine);
    void MoveToLine(int index);
    // Validates the unit and the name and refreshes the line in the list;
    // TRUE when the line is valid.
    BOOL Commit();
    void FocusLastField();
    const CString& GetNameText() const { return m_strName; }
    CIngData* GetLine() const { return m_pLine; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnOK() override;

    afx_msg void OnQuantityChange();
    afx_msg void OnUnitEditChange();
    afx_msg void OnUnitChosen();
    afx_msg void OnIngredientEditUpdate();
    afx_msg void OnIngredientEditChange();
    afx_msg void OnIngredientDropDown();
    afx_msg void OnIngredientChosen();
    afx_msg void OnRecipeChange();
    afx_msg void OnPreparationChange();
    afx_msg void OnFieldFocus(UINT nId);

protected:
    DECLARE_MESSAGE_MAP()

private:
    BOOL ValidateUnit();
    BOOL ValidateName();
    // PLURAL, SEASONING, TYPE, the weights and the store section of the
    // line's ingredient.
    void ReloadIngredientData();
    // The ingredient dialog in add mode; TRUE when it stored the ingredient.
    BOOL AddIngredient();
    void ShowNameControl();
    void GoToLine(int index);

    CString m_strName;
    // The line's kind when its name was last found: a line switched between
    // ingredient and recipe is looked up again.
    CString m_strValidatedType;
    CString m_strQuantity;
    CEdit m_editQuantity;
    CComboBox m_comboUnit;
    CAutoCompleteCombo m_comboIngredient;
    CEdit m_editRecipe;
    CEdit m_editPreparation;
    CString m_strUnit;
    CString m_strPreviousUnit;
    CRcpScrollWnd* m_pPane;
    CListBox* m_pList;
    CIngData* m_pLine;  // the pane's current line, not owned
    HACCEL m_hAccel = nullptr;
    int16_t m_nChanged = 0;
    CWnd* m_pFocused = nullptr;
    CFont m_labelFont;
    // Texts the editor writes itself raise no edits.
    bool m_bLoading = false;
    bool m_bMoving = false;
};
