// The main program: one application object, built before the class
// library's entry routine runs it. The program's own object adds what lives
// above the shell: the registrar of the browsing forms, named before start-up
// makes the navigator, printing's set-up dialogs, the printer for the jobs and
// the viewer panels' nutrition display, and the import and export dialogs.

#include "BrowsingForms.h"
#include "CategoryDialogs.h"
#include "CommandForm.h"
#include "CookbookApp.h"
#include "CookbookDatabase.h"
#include "EditChaptersDlg.h"
#include "EditReferencesDlg.h"
#include "ExportDlg.h"
#include "FindCommands.h"
#include "FormKind.h"
#include "ImportDlg.h"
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
    // Find, Add Ingredient, Edit Ingredient (their dialogs live above the shell).
    afx_msg void OnEditFind() { RunFindCommand(); }
    afx_msg void OnAddIngredient() { RunAddIngredientCommand(); }
    afx_msg void OnEditIngredient() { RunEditIngredientCommand(); }
    afx_msg void OnUpdateFind(CCmdUI* pCmdUI) { pCmdUI->Enable(g_pDatabase != nullptr && g_pDatabase->IsOpen()); }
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
    ON_COMMAND(IDM_EDIT_STORE_SECTIONS, OnStoreSections)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PAGE_SETUP, OnUpdateWithSettings)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_PREFS, OnUpdateWithSettings)
    ON_COMMAND(IDM_EDIT_CATEGORIES, OnEditCategories)
    ON_COMMAND(IDM_EDIT_CHAPTERS, OnEditChapters)
    ON_COMMAND(IDM_EDIT_REFERENCES, OnEditReferences)
    ON_COMMAND(IDM_EDIT_FIND, OnEditFind)
    ON_COMMAND(IDM_ADD_INGREDIENT, OnAddIngredient)
    ON_COMMAND(IDM_EDIT_INGREDIENT, OnEditIngredient)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_FIND, OnUpdateFind)
    ON_UPDATE_COMMAND_UI(IDM_ADD_INGREDIENT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_INGREDIENT, OnUpdateCommand)
    ON_COMMAND(IDM_FILE_IMPORT, OnImport)
    ON_COMMAND(IDM_FILE_EXPORT, OnExport)
    // Import writes: the application's rule (a writable cookbook).
    ON_UPDATE_COMMAND_UI(IDM_FILE_IMPORT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_FILE_EXPORT, OnUpdateWithCookbook)
END_MESSAGE_MAP()

CVxcMgrApp theApp;
