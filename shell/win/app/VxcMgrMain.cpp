// The main program: one application object, built before the class
// library's entry routine runs it. The program's own object adds what lives
// above the shell: the registrar of the browsing forms, named before start-up
// makes the navigator, printing's set-up dialogs, the printer for the jobs and
// the viewer panels' nutrition display, and the import and export dialogs.

#include "BrowsingForms.h"
#include "CommandForm.h"
#include "CookbookApp.h"
#include "CookbookDatabase.h"
#include "ExportDlg.h"
#include "ImportDlg.h"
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
    afx_msg void OnImport()
    {
        CImportDlg::Run(m_pMainWnd);
        // The contents page shows the new chapters and recipes at once.
        if (g_pNavigator)
            if (auto* form = dynamic_cast<CCommandForm*>(g_pNavigator->GetCurrentForm()))
                form->RefreshContents();
    }
    afx_msg void OnExport() { CExportDlg::Run(m_pMainWnd); }
    afx_msg void OnUpdateWithCookbook(CCmdUI* pCmdUI) { pCmdUI->Enable(g_pDatabase != nullptr); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVxcMgrApp, CCookbookApp)
    ON_COMMAND(IDM_FILE_PAGE_SETUP, OnPageSetup)
    ON_COMMAND(IDM_FILE_PRINT_PREFS, OnPrintPreferences)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PAGE_SETUP, OnUpdateWithSettings)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_PREFS, OnUpdateWithSettings)
    ON_COMMAND(IDM_FILE_IMPORT, OnImport)
    ON_COMMAND(IDM_FILE_EXPORT, OnExport)
    // Import writes: the application's rule (a writable cookbook).
    ON_UPDATE_COMMAND_UI(IDM_FILE_IMPORT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_FILE_EXPORT, OnUpdateWithCookbook)
END_MESSAGE_MAP()

CVxcMgrApp theApp;
