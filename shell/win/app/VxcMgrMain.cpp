// The main program: one application object, built before the class
// library's entry routine runs it. The program's own object adds what lives
// above the shell: the registrar of the browsing forms, named before start-up
// makes the navigator, printing's set-up dialogs, the printer for the jobs and
// the viewer panels' nutrition display.

#include "BrowsingForms.h"
#include "CategoryDialogs.h"
#include "CommandForm.h"
#include "CookbookApp.h"
#include "EditChaptersDlg.h"
#include "EditReferencesDlg.h"
#include "FormKind.h"
#include "Navigator.h"
#include "PrintSetup.h"
#include "System.h"
#include "resource.h"

namespace {

const bool kFormsRegistered = (CNavigator::SetFormRegistrar(RegisterBrowsingForms), true);

}  // namespace

class CVxcMgrApp : public CCookbookApp {
public:
    BOOL InitInstance() override
    {
        InstallWindowsPrintHost();
        InstallViewerDisplayJobs();
        return CCookbookApp::InitInstance();
    }

protected:
    afx_msg void OnPageSetup()
    {
        if (g_pSystem)
            CPageSetupDlg::Run(g_pSystem->GetSettings());
    }
    afx_msg void OnPrintPreferences()
    {
        if (g_pSystem)
            CPrintPrefsDlg::Run(g_pSystem->GetSettings());
    }
    afx_msg void OnUpdateWithSettings(CCmdUI* pCmdUI) { pCmdUI->Enable(g_pSystem != nullptr); }
    afx_msg void OnEditCategories()
    {
        CEditCategoriesDlg dlg(nullptr, 0);
        dlg.DoModal();
    }
    afx_msg void OnEditChapters()
    {
        CEditChaptersDlg dlg(nullptr);
        dlg.DoModal();
        // The contents form lists the chapters: it shows them again.
        if (dlg.ChangedChapters() && g_pNavigator && g_pNavigator->GetFormKind() == FORM_CONTENTS)
            if (auto* contents = dynamic_cast<CCommandForm*>(g_pNavigator->GetCurrentForm()))
                contents->RefreshContents();
    }
    afx_msg void OnEditReferences()
    {
        CEditReferencesDlg dlg(nullptr);
        dlg.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVxcMgrApp, CCookbookApp)
    ON_COMMAND(IDM_FILE_PAGE_SETUP, OnPageSetup)
    ON_COMMAND(IDM_FILE_PRINT_PREFS, OnPrintPreferences)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PAGE_SETUP, OnUpdateWithSettings)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_PREFS, OnUpdateWithSettings)
    ON_COMMAND(IDM_EDIT_CATEGORIES, OnEditCategories)
    ON_COMMAND(IDM_EDIT_CHAPTERS, OnEditChapters)
    ON_COMMAND(IDM_EDIT_REFERENCES, OnEditReferences)
END_MESSAGE_MAP()

CVxcMgrApp theApp;
