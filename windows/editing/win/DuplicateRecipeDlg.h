#pragma once
// The duplicate recipe dialog: a new title and a chapter for a copy of the
// recipe selected in the contents form; OK stores the copy.

#include <cstdint>

#include "ClassLibUi.h"
#include "HelpTopicKeeper.h"
#include "RecordId.h"

class CDuplicateRecipeDlg : public CDialog {
public:
    explicit CDuplicateRecipeDlg(CWnd* pParent);

    // Stores the copy: 0 stored, 2 failure, 3 read-only cookbook.
    int DuplicateRecipe();

    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnTitleChange();
    afx_msg void OnHelpButton();
    afx_msg void OnDestroy();

    // Set by the caller before the modal run.
    CRecordId m_idSource;
    CRecordId m_idSourceChapter;
    CString m_strSourceTitle;
    // Taken at OK.
    CString m_strNewTitle;
    uint32_t m_nChapter = 0;
    CString m_strChapter;
    CRecordId m_idCopy;  // the stored copy's id

protected:
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comboChapter;
    CEdit m_editTitle;
    CHelpTopicKeeper m_helpTopic;
};
