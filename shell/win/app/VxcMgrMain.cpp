// The main program: one application object, built before the class
// library's entry routine runs it. The program's own object adds what lives
// above the shell: the registrar of the browsing forms, named before start-up
// makes the navigator, printing's set-up dialogs, the printer for the jobs and
// the viewer panels' nutrition display.

#include "BrowsingForms.h"
#include "CookbookApp.h"
#include "Navigator.h"
#include "PrintSetup.h"
#include "ShopForm.h"
#include "StoreDlgs.h"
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
    // Tools > Store Sections; a shopping form on screen shows what changed.
    afx_msg void OnStoreSections()
    {
        CAssignStoreSectionsDlg dlg(m_pMainWnd);
        dlg.DoModal();
        auto* shop = g_pNavigator ? dynamic_cast<CShopForm*>(g_pNavigator->GetCurrentForm()) : nullptr;
        LPARAM hint = (dlg.m_bStoresChanged ? CShopForm::kHintStores : 0) |
                      (dlg.m_bSectionsChanged ? CShopForm::kHintLines : 0);
        if (shop && hint)
            shop->OnUpdate(nullptr, hint, nullptr);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CVxcMgrApp, CCookbookApp)
    ON_COMMAND(IDM_FILE_PAGE_SETUP, OnPageSetup)
    ON_COMMAND(IDM_FILE_PRINT_PREFS, OnPrintPreferences)
    ON_COMMAND(IDM_EDIT_STORE_SECTIONS, OnStoreSections)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PAGE_SETUP, OnUpdateWithSettings)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_PREFS, OnUpdateWithSettings)
END_MESSAGE_MAP()

CVxcMgrApp theApp;
