#pragma once
// The Find dialog (template 575): recipes, meal plans or
// ingredients searched by the tab and mode chosen, the found list narrowed by
// further searches; View (Paste in the editors' paste mode) ends the dialog
// with the found list in list-box order and the chosen entry. The rules live
// in FindSearch.h; this class reads and sets the controls.

#include <cstdint>

#include "AutoCompleteCombo.h"
#include "ClassLibUi.h"
#include "Maps.h"
#include "VbxHolder.h"

class CFindDlg : public CDialog {
public:
    // initialText may be null; bPaste: the editors' paste mode.
    CFindDlg(const char* initialText, BOOL bPaste, CWnd* pParent);
    ~CFindDlg() override;

    BOOL OnInitDialog() override;
    // Enter runs the default button (Start Search) only.
    void OnOK() override;

    // The results after IDOK (the found list itself is g_FindFoundList).
    int16_t m_nSelected = 0;
    CObject* m_pSelectedItem = nullptr;
    int16_t GetMode() const { return m_nMode; }
    const CString& GetSearchText() const { return m_strSearch; }

protected:
    afx_msg void OnStartSearch();
    afx_msg void OnSearchFoundList();
    afx_msg void OnView();
    afx_msg void OnListSelChange();
    afx_msg void OnRadio(UINT nID);
    afx_msg void OnFieldSetFocus();
    afx_msg void OnFieldSelChange();
    afx_msg void OnCategoryEditUpdate();
    // The list's selected entry into the text box (and text); false with none.
    bool TakeSelection(CComboBox& list, CString& text);
    afx_msg void OnCategorySelChange();
    afx_msg void OnIngredientSelChange();
    afx_msg void OnIngredientCloseUp();
    afx_msg void OnIngredientDropDown();
    afx_msg void OnIngredientEditUpdate();
    afx_msg void OnTabActivate(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnHelp();

    void SetUpTab();
    void SetUpMode(bool moveFocus = true);
    void RefillList();
    void RunSearch(bool narrow);
    void Tell(UINT id, const CString& argument, bool productCaption);
    CWnd* EntryBox(int mode);

    CString m_strSearch;
    BOOL m_bPaste;
    int16_t m_nMode = 1;
    CMapStringToOb m_categoryFilter;
    CString m_strTyped;
    CString m_strPrevTyped;
    uint32_t m_savedHelp = 0;
    HBRUSH m_hbrGrey = nullptr;

    CComboBox m_field;
    CComboBox m_text;
    CAutoCompleteCombo m_ingredient;
    CComboBox m_category;
    CListBox m_list;
    CTabCtlHolder m_tabs;

    DECLARE_MESSAGE_MAP()
};
