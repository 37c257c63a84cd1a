#pragma once
// The Edit References dialog: the cookbook's topics (Info page) and photos
// (Media page) listed, shown, added, edited and deleted in the database at
// once. A new photo is chosen through the file dialog and kept in the
// cookbook's data folder.

#include <memory>

#include "CustObArray.h"
#include "FilingDialog.h"

class RefListItem;

class CEditReferencesDlg : public CReferenceDialog {
public:
    static constexpr int16_t kMediaPage = 0;
    static constexpr int16_t kInfoPage = 1;

    explicit CEditReferencesDlg(CWnd* pParent);
    ~CEditReferencesDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override { EndDialog(IDOK); }

    int16_t Page() const { return m_nTab; }
    const CString& StoredPath() const { return m_strPath; }

protected:
    afx_msg void OnTabActivate(UINT nID, int nEvent, CWnd* pControl, LPVOID params);
    afx_msg void OnListSelChange();
    afx_msg void OnBoxChange();
    afx_msg void OnEdit();
    afx_msg void OnAdd();
    afx_msg void OnSave();
    afx_msg void OnDelete();
    afx_msg void OnDestroy();

private:
    enum Operation { kNone = 0, kEditing = 1, kAdding = 2, kDeleting = 3 };

    void SetUpPage(int16_t page);
    void ShowPage(int16_t page, bool show);
    void FillPage();
    int ListId() const;
    void SetReadOnly(bool readOnly);
    void PendingChangeCheck();
    void ChoosePhoto();
    bool NameTaken(const CString& name) const;

    int16_t m_nTab = -1;
    CRefList m_refs;
    RefListItem* m_pCurrent = nullptr;
    std::unique_ptr<RefListItem> m_pNew;
    int m_nOperation = kNone;
    bool m_bModified = false;
    CString m_strPath;
    CString m_strFileTitle;
    char m_chNewType = 'T';

    DECLARE_MESSAGE_MAP()
};
