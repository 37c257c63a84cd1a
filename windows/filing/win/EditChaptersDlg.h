#pragma once
// The Edit Chapters dialog: lists the cookbook's chapters and adds one,
// renames one in its place or deletes one with all its recipes, each written
// to the cookbook at once.

#include "FilingDialog.h"

class CEditChaptersDlg : public CFilingDialog {
public:
    explicit CEditChaptersDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    // Close: asks about a name typed and not saved.
    void OnOK() override;

    // A chapter was added, renamed or deleted: the contents form must be shown again.
    bool ChangedChapters() const { return m_bChanged; }

protected:
    afx_msg void OnListSelChange();
    afx_msg void OnNameChange();
    afx_msg void OnAdd();
    afx_msg void OnSave();
    afx_msg void OnDelete();
    afx_msg void OnDestroy();

private:
    bool m_bModified = false;
    bool m_bFilling = false;
    bool m_bChanged = false;

    DECLARE_MESSAGE_MAP()
};
