#pragma once
// The Import dialog: the user picks an import type and a file, reads its
// titles, chooses some or all and a chapter of the open cookbook to receive
// them. The work is the import session's; the dialog holds its controls.

#include <vector>

#include "CommonDialogs.h"
#include "Controls.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "ImportSession.h"
#include "ListItem.h"
#include "resource.h"

class CCookbookDatabase;

// The Open dialog of one import type's files.
class CImportFileDlg : public CFileDialog {
public:
    CImportFileDlg(int type, const char* initialName, CWnd* pParent = nullptr);

private:
    CString m_strTitle;
};

class CImportDlg : public CDialog {
public:
    enum { IDD = IDD_IMPORT };
    CImportDlg(CCookbookDatabase& db, CWnd* pParent = nullptr);
    ~CImportDlg() override;

    // The dialog over the main window on the open cookbook; the number of
    // recipes it imported.
    static int Run(CWnd* pParent);

    CImportSession& GetSession() { return m_session; }
    int GetImportedCount() const { return m_nImported; }

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void MakeImporter();
    afx_msg void BrowseImportFile();
    afx_msg void OnReadTitles();
    afx_msg void SourceChapterChosen();
    afx_msg void UpdateImportCount();
    afx_msg void ImportSelected();
    afx_msg void OnImportAll();
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    void ReadImportTitles(const char* path);
    // The source's chapters into their list, the first one selected; the
    // number of chapters.
    int FillSourceChapters();
    void FillImportTitles();
    ImportProgressMaker Progress();
    void FillTargetList();

    CImportSession m_session;
    CComboBox m_typeList;
    CEdit m_fileBox;
    CListBox m_recipeList;
    CComboBox m_sourceChapters;
    // The source chapter list's entries, in the list's order.
    std::vector<TOCListItem> m_chapters;
    CComboBox m_targetList;
    // The target list's entries, in the list's order (it is unsorted).
    std::vector<TOCListItem> m_targets;
    int m_nImported = 0;
    CHelpTopicKeeper m_helpTopic;
};
