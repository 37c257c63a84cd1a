#pragma once
// The shopping list form: the shopping-list manager's open list as the lines
// it formats, sorted by store section, ingredient, recipe or one store's
// order; its options, edits, the pantry and frequent lists, the stores, the
// list's name and file. Every edit saves the list at once.

#include <memory>

#include "ClassLibUi.h"
#include "CommandForm.h"
#include "DropListBox.h"
#include "FaceListBox.h"
#include "FormColours.h"
#include "HelpTopicKeeper.h"
#include "LineListOutput.h"
#include "ObjectHolder.h"
#include "ToolbarButton.h"

class CShoppingListItem;

class CShopForm : public CFormView, public CObjectHolder, public CDragPermission, public CCommandForm {
    DECLARE_DYNCREATE(CShopForm)
public:
    CShopForm();
    ~CShopForm() override;

    // Update hints: the sort combo, the lines.
    static constexpr LPARAM kHintStores = 1;
    static constexpr LPARAM kHintLines = 2;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL CanStartDrag() override;
    BOOL CanDrag() override { return CanStartDrag(); }
    BOOL HasSelectedIngredient() const override { return GetSelectedIngredient(TRUE) != nullptr; }
    void ApplyFont() override;

    // The manager's item behind the selected line: a detail line's item; a
    // summary line's combined item only when quiet (else a message); none
    // for other lines.
    CShoppingListItem* GetSelectedIngredient(BOOL quiet) const;

    CObjectListBox& GetLineList() { return *m_pLines; }
    const CLineListOutput& GetLines() const { return m_lines; }
    CComboBox& GetSortCombo() { return m_comboSort; }
    CComboBox& GetNameCombo() { return m_comboName; }
    const CString& GetListName() const { return m_strListName; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnBack();
    afx_msg void OnClear();
    afx_msg void OnDelete();
    afx_msg void OnEdit();
    afx_msg void OnPantry();
    afx_msg void OnFrequent();
    afx_msg void OnIncludeOption();
    afx_msg void OnRemovePantry();
    afx_msg void OnAddFrequent();
    afx_msg void OnSortChoice();
    afx_msg void OnNameTyped();
    afx_msg void OnNameChosen();
    afx_msg void OnSave();
    afx_msg void OnLineChange();
    afx_msg void OnLineDoubleClick();
    afx_msg void OnStoreSections();
    afx_msg void OnAddToFrequent();
    afx_msg void OnAddToPantry();
    afx_msg void OnPrint();
    afx_msg void OnHelp();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void SetUpButtons();
    void FillSortCombo();
    void ApplySortChoice();
    void RefillLines();
    void SetLineButtons(BOOL always);
    int16_t SelectedCode() const;
    void AddToStandingList(bool pantry);
    // The list the user chose; on a file that cannot be read the list shown before comes back.
    void SwitchList(const CString& name);

    CFormColours m_colours;
    CFont m_font;
    HACCEL m_hAccel = nullptr;
    std::unique_ptr<CObjectListBox> m_pLines;
    CLineListOutput m_lines;
    CBitmapButton m_btnClear, m_btnBack, m_btnSave, m_btnEdit, m_btnDelete, m_btnStores;
    CDragButton m_btnFrequent;
    CDragButton m_btnPantry;
    CButton m_checkDetailed, m_checkRecipeNames, m_checkUnassigned;
    CComboBox m_comboSort;
    CComboBox m_comboName;
    CString m_strListName;
    CString m_strPrevName;
    CHelpTopicKeeper m_helpTopic;
};

// The Clear Shopping List dialog: leave the cleared file or remove it.
class CClearShopListDlg : public CDialog {
public:
    explicit CClearShopListDlg(CWnd* pParent);
    BOOL OnInitDialog() override;
    void OnOK() override;

    BOOL m_bRemoveFile = FALSE;
};
