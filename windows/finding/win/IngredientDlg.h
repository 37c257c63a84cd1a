#pragma once
// The ingredient dialog (template 578): adds an ingredient (mode
// 20) or edits one (mode 21) with its store section, category, seasoning
// flag, plural suffix, whole and cup weights and nutrient values for a gram
// basis; copies the values of another ingredient; deletes one. Run modally
// on a heap object over the caller's record; ends with 565 (Close) or
// IDCANCEL. The arithmetic and name rules are in IngredientValues.h.
//
// Mended: a failed save keeps the modified flag (and Close's Yes stays open
// when the save did not succeed); Delete deletes the ingredient the user
// confirmed by name; the dialog's own writes into the value boxes do not
// count as edits (a refused gram basis still does).

#include <cstdint>

#include "AutoCompleteCombo.h"
#include "ClassLibUi.h"
#include "RecordId.h"

class CIngData;

class CIngredientDlg : public CDialog {
public:
    enum Mode : int16_t { kAddMode = 20, kEditMode = 21 };
    static constexpr int kCloseResult = 565;

    CIngredientDlg(CWnd* pParent, CIngData* pIngredient, int16_t nMode);

    BOOL OnInitDialog() override;
    void OnOK() override {}  // Enter does nothing
    void OnCancel() override;

    int16_t IsModified() const { return m_bModified; }
    const CRecordId& GetLoadedId() const { return m_loadedId; }
    const CString& GetName() const { return m_strName; }
    // Save (547); TRUE when the ingredient was written.
    BOOL Save();

protected:
    afx_msg void OnNameCloseUp();
    afx_msg void OnNameKillFocus();
    afx_msg void OnNameDropDown();
    afx_msg void OnNameEditUpdate();
    afx_msg void OnAddNameChange();
    afx_msg void OnSectionChosen();
    afx_msg void OnCategoryChosen();
    afx_msg void OnValueChange();
    afx_msg void OnValueChangeRange(UINT) { OnValueChange(); }
    afx_msg void OnBasisUpdate();
    afx_msg void OnCopyClicked();
    afx_msg void OnCopyCloseUp();
    afx_msg void OnCopyKillFocus();
    afx_msg void OnCopyDropDown();
    afx_msg void OnCopyEditUpdate();
    afx_msg void OnSave();
    afx_msg void OnClear();
    afx_msg void OnDelete();
    afx_msg void OnCloseButton();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();

    void ExchangeIn();
    void ExchangeOut();
    void LoadIngredient(const CRecordId& id);
    void SwitchToLine(int line);
    void SelectSection();
    void SelectCategory();
    void CopyFrom(const CRecordId& id);

    CIngData* m_pIngredient;
    int16_t m_nMode;
    int16_t m_bModified = 0;
    CRecordId m_loadedId;
    CString m_strName;
    CString m_strLoadedName;
    CString m_strCopyFrom;
    CString m_strCaption;
    uint32_t m_savedHelp = 0;
    int m_nInternal = 0;  // the dialog is writing its boxes

    CAutoCompleteCombo m_nameCombo;
    CEdit m_nameEdit;
    CComboBox m_section;
    CComboBox m_category;
    CAutoCompleteCombo m_copyFrom;

    DECLARE_MESSAGE_MAP()
};
