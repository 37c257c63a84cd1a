#pragma once
// The servings dialog (180): halve, double, set or restore the servings a
// viewed recipe, meal plan or the Specials list is scaled to. The caller reads
// the result after OK; after Cancel it holds the current servings.

#include <cstdint>

#include "Controls.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "NumericEdit.h"
#include "ServingsRules.h"

class CServingsDlg : public CDialog {
public:
    CServingsDlg(CWnd* pParent, int16_t nFormKind, int16_t nStoredServings, int16_t nCurrentServings);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // The first selected of Halve, Double, Set to and Restore; 0 when none is.
    int16_t GetCheckedChoice() const;
    int16_t GetResult() const { return m_nResult; }

    int16_t m_nStoredServings;
    int16_t m_nCurrentServings;
    int16_t m_nResult;
    int16_t m_nFormKind;

protected:
    afx_msg void OnEditChange();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();

    CButton m_Choices[4];  // Halve, Double, Set to, Restore
    CNumericEdit m_Edit;  // the Set to number: digits, stepped within 1 to 999
    CSpinControl m_Spin;
    CHelpTopicKeeper m_helpTopic;
    bool m_bOpened = false;  // the edit's own first text is no typing

    DECLARE_MESSAGE_MAP()
};
