#pragma once
// The Export dialog: the user picks a format, a file, a chapter and some or
// all of its recipes; the export session checks the file and the space and
// writes them. The dialog stays open for further exports.

#include <vector>

#include "CommonDialogs.h"
#include "Controls.h"
#include "Dialog.h"
#include "ExportSession.h"
#include "HelpTopicKeeper.h"
#include "resource.h"

class CCookbookDatabase;

// The Open dialog (not Save: the export checks the file itself) of one
// export format's files.
class CExportFileDlg : public CFileDialog {
public:
    CExportFileDlg(int type, const char* initialName, CWnd* pParent = nullptr);

private:
    CString m_strTitle;
};

class CExportDlg : public CDialog {
public:
    enum { IDD = IDD_EXPORT };
    CExportDlg(CCookbookDatabase& db, CWnd* pParent = nullptr);
    ~CExportDlg() override;

    // The dialog over the main window on the open cookbook.
    static INT_PTR Run(CWnd* pParent);

    CExportSession& GetSession() { return m_session; }

protected:
    BOOL OnInitDialog() override;
    // Enter does not export.
    void OnOK() override {}
    afx_msg void OnDestroy();
    afx_msg void ExportTypeChanged();
    afx_msg void BrowseExportFile();
    afx_msg void OnChapterChosen();
    afx_msg void UpdateExportCount();
    afx_msg void ExportSelected();
    afx_msg void OnExportAll();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void FillExportRecipes(uint32_t chapter);

    CExportSession m_session;
    CComboBox m_typeList;
    CEdit m_fileBox;
    CListBox m_recipeList;
    CComboBox m_chapterList;
    CHelpTopicKeeper m_helpTopic;
};
