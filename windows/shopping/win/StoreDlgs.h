#pragma once
// The store dialogs: which store sections each store has and in which order
// (Assign Store Sections), and the stores themselves (Edit Stores). Stores
// are written at once; a store's section order when the user saves it.

#include <cstdint>

#include "ClassLibUi.h"
#include "HelpTopicKeeper.h"

// Run-long: the store position last chosen, -1 when there are no stores.
extern int16_t g_nLastStoreIndex;

class CAssignStoreSectionsDlg : public CDialog {
public:
    explicit CAssignStoreSectionsDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // Read by the caller however the dialog ended: stores changed through
    // Edit Stores are in the cookbook even after Cancel.
    BOOL m_bStoresChanged = FALSE;
    BOOL m_bSectionsChanged = FALSE;
    BOOL m_bModified = FALSE;

protected:
    afx_msg void OnStoreChosen();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnEditStores();
    afx_msg void OnSelectionChange();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillStores();
    void ShowAssigned();
    void ShowAll();
    void UpdateButtons();
    void Save();
    void Move(int step);
    int32_t ChosenStore() const;

    CComboBox m_comboStore;
    CListBox m_listAssigned;
    CListBox m_listAll;
    CBitmapButton m_btnUp;
    CBitmapButton m_btnDown;
    int m_nShownStore = -1;
    CHelpTopicKeeper m_helpTopic;
};

class CEditStoresDlg : public CDialog {
public:
    explicit CEditStoresDlg(CWnd* pParent);

    BOOL OnInitDialog() override;

    BOOL m_bStoresChanged = FALSE;

protected:
    afx_msg void OnAdd();
    afx_msg void OnDelete();
    afx_msg void OnRename();
    afx_msg void OnCopyFrom();
    afx_msg void OnStoreSelected();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FillCopyFrom();
    void RefillCopyFromWhenEnabled();

    CListBox m_listStores;
    CComboBox m_comboCopyFrom;
    CHelpTopicKeeper m_helpTopic;
};
