#pragma once
// The shopping form's item dialogs: the pantry or frequent-item list, edited
// as a copy that goes back to the manager on OK, and one shopping item's
// quantity, unit, ingredient and store section, edited in place.

#include <memory>
#include <vector>

#include "AutoCompleteCombo.h"
#include "ClassLibUi.h"
#include "FaceListBox.h"
#include "FormColours.h"
#include "HelpTopicKeeper.h"
#include "ShoppingList.h"

class CListItem;

// Prints the pantry or frequent list as the list box shows it, with the
// items' check marks; FALSE for an empty list (with a message) or an output
// that could not be opened.
BOOL PrintItemsListBox(CCheckListBox& list, const CShoppingList& items);

// The text of a frequent item's entry: name (plural for more than one),
// preparation, amount and unit.
CString FrequentItemText(const CShoppingListItem& item);

class CShopItemListDlg : public CDialog {
public:
    CShopItemListDlg(BOOL bFrequent, CWnd* pParent);
    ~CShopItemListDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    BOOL m_bFrequent;
    BOOL m_bAddedToShop = FALSE;
    CShoppingList m_list;

    CCheckListBox& GetListBox() { return m_listBox; }

protected:
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnNew();
    afx_msg void OnToggle();
    afx_msg void OnAddToShop();
    afx_msg void OnPrint();
    afx_msg void OnHelp();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    // The list box's check marks into the items.
    void TakeChecks();
    CShoppingListItem* SelectedItem();

    CCheckListBox m_listBox;
    std::vector<std::unique_ptr<CListItem>> m_rows;
    CFormColours m_colours;
    CHelpTopicKeeper m_helpTopic;
};

class CShopItemDlg : public CDialog {
public:
    CShopItemDlg(CShoppingListItem& item, CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString m_strIngredient;

protected:
    afx_msg void OnIngredientDropDown();
    afx_msg void OnIngredientEdit();
    afx_msg void OnIngredientCloseUp();
    afx_msg void OnIngredientKillFocus();
    DECLARE_MESSAGE_MAP()

private:
    // The store section combo follows the ingredient of that entry.
    void SectionFromIngredientEntry(int entry);
    int FindSectionEntry(const CRecordId& grouping) const;

    CShoppingListItem& m_item;
    CAutoCompleteCombo m_comboIngredient;
    CComboBox m_comboUnit;
    CComboBox m_comboSection;
};
