#pragma once
// The Select Shopping List dialog: chooses, or names anew, the shopping list
// an action works on. On OK the manager's open list is the chosen one and
// exists as a file; a list file that cannot be read is refused with a message
// (and left as it is), the dialog staying open.

#include <cstdint>

#include "ClassLibUi.h"
#include "HelpTopicKeeper.h"
#include "RecordId.h"

class CSelectShopListDlg : public CDialog {
public:
    enum Mode : int16_t { kChoose = 0, kRecipe = 1, kMealPlan = 2, kDays = 3 };

    explicit CSelectShopListDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    int16_t m_nMode = kChoose;
    CString m_strItemName;  // the recipe or meal plan about to be added
    CRecordId m_itemId;     // the recipe (mode 1)
    int16_t m_nPlanKey = 0; // the meal plan entry (mode 2)
    CString m_strListName;  // the combo's text

protected:
    afx_msg void OnEditChange();
    afx_msg void OnSelectEntry();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // Opens the list named in the combo, creating it when asked; FALSE keeps
    // the dialog open.
    BOOL OpenChosenList();

    CComboBox m_combo;
    CString m_strPrevName;
    CHelpTopicKeeper m_helpTopic;
};
