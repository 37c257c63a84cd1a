#include "CookbookApp.h"

#include <cstdio>
#include <optional>

#include "AboutDlg.h"
#include "AppGlobals.h"
#include "BrowseList.h"
#include "CommandForm.h"
#include "CookbookDatabase.h"
#include "CookbookLink.h"
#include "CookbookStartup.h"
#include "DataClasses.h"
#include "DialogUtil.h"
#include "DisplayFont.h"
#include "GdiSurface.h"
#include "OutputContext.h"
#include "EditableForm.h"
#include "ErrorReporter.h"
#include "FaceButton.h"
#include "FaceNames.h"
#include "HelpTopicKeeper.h"
#include "MediaPathDialog.h"
#include "Messages.h"
#include "MJWindow.h"
#include "Navigator.h"
#include "ProgramPaths.h"
#include "ProgressLoadStatus.h"
#include "ShopMgr.h"
#include "SplashLink.h"
#include "StartupChecks.h"
#include "System.h"
#include "WindowLayout.h"
#include "resource.h"

// Registered during static construction, before the class library's entry.
// (The main frame's run-time class registers itself the same way.)
UINT g_msgCommdlgHelp = ::RegisterWindowMessageA("commdlg_help");
UINT g_msgBringToTop = ::RegisterWindowMessageA("BRING_TO_TOP");
// The VBX event names, in this order.
uint16_t g_vbxTabActivate = AfxRegisterVBEvent("TABACTIVATE");
uint16_t g_vbxClick = AfxRegisterVBEvent("CLICK");
uint16_t g_vbxKeyPress = AfxRegisterVBEvent("KEYPRESS");
uint16_t g_vbxKeyDown = AfxRegisterVBEvent("KEYDOWN");
uint16_t g_vbxKeyUp = AfxRegisterVBEvent("KEYUP");
uint16_t g_vbxMouseUp = AfxRegisterVBEvent("MOUSEUP");
uint16_t g_vbxChange = AfxRegisterVBEvent("CHANGE");
UINT g_cfIngredient = 0;
uint32_t g_nHelpContext = 0;

namespace {

constexpr const char* kErrorWorkFile = "ERR.001";
constexpr int kHelpNameRoom = 16;  // 15 characters of the help file's name
constexpr uint32_t kFontHelpContext = 2022;

const COLORREF kDialogBackground = RGB(192, 192, 192);
const COLORREF kDialogText = RGB(0, 0, 0);

// Mouse messages queued while start-up was busy: WM_MOUSEMOVE to WM_MBUTTONDBLCLK.
constexpr UINT kFirstMouseMessage = 0x200;
constexpr UINT kLastMouseMessage = 0x209;

CMJWindow* MainFrame()
{
    return dynamic_cast<CMJWindow*>(AfxGetMainWnd());
}

// The frame that could not be made may have deleted itself with its window.
void DiscardFailedFrame(CMJWindow* frame)
{
    if (VxcLastNcDestroyed() != frame)
        delete frame;
}

}  // namespace

BEGIN_MESSAGE_MAP(CCookbookApp, CWinApp)
    // File
    ON_COMMAND(IDM_FILE_OPEN, OnFileOpen)
    ON_COMMAND(IDM_FILE_PRINT_CHAPTER, OnFilePrintChapter)
    ON_COMMAND(IDM_FILE_MEDIA_PATH, OnFileMediaPath)
    ON_COMMAND(IDM_FILE_EXIT, OnAppExit)
    // Edit
    ON_COMMAND(IDM_ADD_RECIPE, OnAddRecipe)
    ON_COMMAND(IDM_ADD_MEAL_PLAN, OnAddMealPlan)
    // View
    ON_COMMAND(IDM_VIEW_CONTENTS, OnViewContents)
    ON_COMMAND(IDM_VIEW_STARTUP, OnViewStartup)
    ON_COMMAND(IDM_VIEW_SPECIALS, OnViewSpecials)
    ON_UPDATE_COMMAND_UI(IDM_VIEW_SPECIALS, OnUpdateViewSpecials)
    ON_COMMAND(IDM_VIEW_FONT, OnViewFont)
    // Help
    ON_COMMAND(IDM_HELP_CONTENTS, OnHelpContents)
    ON_COMMAND(IDM_HELP_SEARCH, OnHelpSearch)
    ON_COMMAND(IDM_HELP_USING, OnHelpOnHelp)
    ON_COMMAND(IDM_HELP_COOKING, OnHelpCooking)
    ON_COMMAND(IDM_HELP_CONTEXT, OnHelpContext)
    ON_COMMAND(IDM_HELP_ABOUT, OnAppAbout)
    // Item commands, passed on to the form on screen.
    ON_COMMAND_EX(IDM_FILE_PRINT, OnForwardCommand)
    ON_COMMAND_EX(IDM_EDIT_CUT, OnForwardCommand)
    ON_COMMAND_EX(IDM_EDIT_COPY, OnForwardCommand)
    ON_COMMAND_EX(IDM_EDIT_PASTE, OnForwardCommand)
    ON_COMMAND_EX(IDM_EDIT_DELETE, OnForwardCommand)
    ON_COMMAND_EX(IDM_EDIT_DUPLICATE, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_MEAL_PLAN, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_SHOPPING, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_CALENDAR, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_SERVINGS, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_FREQUENT, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_PANTRY, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_SPELL_CHECK, OnForwardCommand)
    ON_COMMAND_EX(IDM_TOOLS_ADD_SPECIALS, OnForwardCommand)
    ON_COMMAND_RANGE(IDM_RATING_FIRST, IDM_RATING_LAST, OnRating)

    // The application's rules for the items' state and text.
    ON_UPDATE_COMMAND_UI(IDM_FILE_NEW, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_FILE_UNUSED, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_CHAPTER, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CUT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_COPY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_PASTE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_DELETE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_DUPLICATE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_ADD_RECIPE, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_ADD_MEAL_PLAN, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_MEAL_PLAN, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_SHOPPING, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_CALENDAR, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_SERVINGS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_FREQUENT, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_PANTRY, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_SPELL_CHECK, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_SPECIALS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI_RANGE(IDM_RATING_FIRST, IDM_RATING_LAST, OnUpdateRating)
    // Commands whose dialogs come with later parts of the program stay
    // disabled until then.
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CATEGORIES, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CHAPTERS, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_REFERENCES, OnUpdateCommand)
    // A plain item until the rating popup replaces it at start-up.
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ASSIGN_RATING, OnUpdateNotYet)
END_MESSAGE_MAP()

int AppStartHook()
{
    return 0;
}

int AppEndHook()
{
    return 0;
}

CCookbookApp::CCookbookApp() = default;

CCookbookApp::~CCookbookApp()
{
    FreeSpinLibrary();
}

BOOL CCookbookApp::InitInstance()
{
    // Archives create the data layer's classes by name.
    RegisterDataClasses();

    // 1. The program takes no arguments: the command line is not read.
    // 2. The main frame from resource 562 (menu, icon, accelerators, title).
    auto* frame = new CMJWindow;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr)) {
        DiscardFailedFrame(frame);
        return FALSE;
    }
    // 3.
    m_pMainWnd = frame;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    ChooseFaceNames(frame);

    // 4. The splash program closes now that the main window shows.
    std::optional<CWaitCursor> wait(std::in_place);
    KillSplashScreen();

    // 5. The navigator: the tool bar and the start-up form appear.
    g_pNavigator = new CNavigator(frame);
    g_pNavigator->CreateDocTemplates();
    g_pNavigator->Navigate(NAV_START);

    // 6. On failure the class library destroys the frame, which runs the shutdown.
    if (!CheckTempSpace(frame) || !CheckShareInstalled(frame))
        return FALSE;

    // 7.
    SetDialogBkColor(kDialogBackground, kDialogText);

    // 8. Long reads of the opening (the category tree) show the progress window.
    InstallProgressLoadStatus();
    if (!OpenStartupCookbook(frame->m_hWnd)) {
        frame->DestroyWindow();
        return FALSE;
    }

    // 9. The class library's VBX support: the tab and calendar controls of
    // the dialogs load from here on (their files beside the program).
    EnableVBX();

    // 10.
    InitProgramFolder();
    ChangeToProgramFolder();

    // 11.
    m_hSpinLibrary = LoadSpinLibrary(kSpinLibrary);
    if (!m_hSpinLibrary) {
        frame->DestroyWindow();
        return FALSE;
    }

    // 12.
    AppStartHook();

    // 13.
    BuildRatingMenu();

    // 14.
    g_cfIngredient = ::RegisterClipboardFormatA(LoadStringById(IDS_CLIPBOARD_INGREDIENT));

    // 15. The help file beside the program.
    CString help = m_pszHelpFilePath ? m_pszHelpFilePath : "";
    int slash = help.ReverseFind('\\');
    if (slash >= 0) {
        char name[kHelpNameRoom] = {};
        VxcLoadString(IDS_HELP_FILE, name, sizeof name);
        SetHelpFilePath(help.Left(slash + 1) + name);
    }

    // 16. The application-wide objects, in this order.
    g_pErrorReporter = new CErrorReporter;
    g_pSystem = new CSystem;  // reads the system data file
    g_pBrowseList = new CBrowseList;
    // The shopping-list manager reads the pantry and frequent-item lists and
    // the name of the list to open.
    g_pShopMgr = new CShopMgr;

    // 17. Clicks made during start-up are dropped.
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, kFirstMouseMessage, kLastMouseMessage, PM_REMOVE)) {
    }
    wait.reset();

    // 18. The program runs on without button pictures.
    if (!FolderExists(LoadStringById(IDS_RESOURCE_FOLDER)))
        VxcMessageBox(nullptr, LoadStringById(IDS_RESOURCE_MISSING), LoadStringById(IDS_APP_TITLE),
                      MB_OK | MB_ICONWARNING);
    return TRUE;
}

constexpr int kMenuTextRoom = 256;

void CCookbookApp::BuildRatingMenu()
{
    m_pRatingMenu = std::make_unique<CRatingMenu>();
    CWnd* main = AfxGetMainWnd();
    CMenu* menu = main ? main->GetMenu() : nullptr;
    if (!menu)
        return;
    char text[kMenuTextRoom] = {};
    menu->GetMenuString(IDM_TOOLS_ASSIGN_RATING, text, sizeof text, MF_BYCOMMAND);
    menu->ModifyMenu(IDM_TOOLS_ASSIGN_RATING, MF_BYCOMMAND | MF_POPUP,
                     reinterpret_cast<UINT_PTR>(m_pRatingMenu->GetSafeHmenu()), text);
}

void CCookbookApp::DestroyRatingMenu()
{
    if (!m_pRatingMenu)
        return;
    // Taken out of the menu bar first, which would otherwise destroy it again.
    HMENU popup = m_pRatingMenu->GetSafeHmenu();
    CWnd* main = AfxGetMainWnd();
    if (HMENU bar = main && main->GetSafeHwnd() ? ::GetMenu(main->GetSafeHwnd()) : nullptr)
        for (int i = 0, n = ::GetMenuItemCount(bar); i < n; ++i)
            if (HMENU sub = ::GetSubMenu(bar, i))
                for (int j = ::GetMenuItemCount(sub) - 1; j >= 0; --j)
                    if (::GetSubMenu(sub, j) == popup)
                        ::RemoveMenu(sub, static_cast<UINT>(j), MF_BYPOSITION);
    m_pRatingMenu->DestroyMenu();
    m_pRatingMenu.reset();
}

HMODULE CCookbookApp::LoadSpinLibrary(const char* name)
{
    HMODULE library = ::LoadLibraryA(name);
    if (library)
        return library;
    CWnd* main = AfxGetMainWnd();
    ShowMessageById(main ? main->GetSafeHwnd() : nullptr, name, IDS_UNABLE_TO_LOAD, MB_OK);
    return nullptr;
}

void CCookbookApp::FreeSpinLibrary()
{
    if (m_hSpinLibrary) {
        ::FreeLibrary(m_hSpinLibrary);
        m_hSpinLibrary = nullptr;
    }
}

void RunShutdownSequence()
{
    // 1, 2. The form's frame goes, then the navigator.
    if (g_pNavigator) {
        g_pNavigator->Navigate(NAV_CLOSE);
        delete g_pNavigator;
        g_pNavigator = nullptr;
    }
    // 3.
    delete g_pDatabase;
    g_pDatabase = nullptr;
    // 4.
    delete g_pBrowseList;
    g_pBrowseList = nullptr;
    // 5. Its destructor writes the system data file.
    delete g_pSystem;
    g_pSystem = nullptr;
    // 6.
    delete g_pErrorReporter;
    g_pErrorReporter = nullptr;
    // 7. Its destructor writes the pantry and frequent-item lists.
    delete g_pShopMgr;
    g_pShopMgr = nullptr;
    // 8.
    ResetFormScaling();
    // 9.
    if (auto* app = dynamic_cast<CCookbookApp*>(AfxGetApp()))
        app->FreeSpinLibrary();
    // 10.
    AppEndHook();
    // 11.
    if (auto* app = dynamic_cast<CCookbookApp*>(AfxGetApp()))
        app->DestroyRatingMenu();
    // 12. The work files, in the current directory.
    std::remove(LoadStringById(IDS_WORK_FILE_LR4));
    std::remove(kErrorWorkFile);
}

void CCookbookApp::OnAppExit()
{
    if (CMJWindow* main = MainFrame())
        main->AskAndClose();
}

void CCookbookApp::OnAppAbout()
{
    CAboutDlg about(AfxGetMainWnd());
    about.DoModal();
}

void CCookbookApp::OnViewContents()
{
    if (g_pNavigator && g_pNavigator->GetFormKind() != FORM_CONTENTS)
        g_pNavigator->Navigate(NAV_GOTO, FORM_CONTENTS, 0);
}

void CCookbookApp::OnViewStartup()
{
    if (g_pNavigator && g_pNavigator->GetFormKind() != FORM_START)
        g_pNavigator->Navigate(NAV_HOME);
}

void CCookbookApp::OnViewSpecials()
{
    if (g_pNavigator && g_pNavigator->GetFormKind() != FORM_SPECIALS)
        g_pNavigator->Navigate(NAV_GOTO, FORM_SPECIALS, 0);
}

void CCookbookApp::OnUpdateViewSpecials(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(g_pNavigator && g_pNavigator->CanOpenKind(FORM_SPECIALS));
}

void CCookbookApp::OnUpdateNotYet(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}

CommandContext CCookbookApp::GetCommandContext(UINT nId) const
{
    CommandContext c;
    c.bWritable = g_pDatabase && g_pDatabase->CanUpdate();
    if (!g_pNavigator)
        return c;
    c.nFormKind = g_pNavigator->GetFormKind();
    CFormView* form = g_pNavigator->GetCurrentForm();
    auto* answers = dynamic_cast<CCommandForm*>(form);
    if (!answers)
        return c;
    switch (c.nFormKind) {
    case FORM_RECIPE_EDIT:
        c.bIngredientSelection = answers->HasIngredientSelection() != FALSE;
        c.bCanPaste = answers->CanPaste() != FALSE;
        // Only the Paste item looks at the clipboard, and only where a paste can go.
        if (nId == IDM_EDIT_PASTE && c.bCanPaste && m_pMainWnd && ::OpenClipboard(m_pMainWnd->m_hWnd)) {
            c.bClipboardOpens = true;
            c.bClipboardHasIngredients = g_cfIngredient && ::IsClipboardFormatAvailable(g_cfIngredient);
            ::CloseClipboard();
        }
        break;
    case FORM_CONTENTS:
        c.nContentsSelection = answers->GetSelectionKind();
        break;
    case FORM_RECIPE_LIST:
        c.bRecipeSelection = answers->HasRecipeSelection() != FALSE;
        break;
    case FORM_SHOPPING:
        c.bShoppingIngredient = answers->HasSelectedIngredient() != FALSE;
        break;
    default:
        break;
    }
    // The contents form says whether there is a chapter to print by handling
    // the command with 0.
    if (nId == IDM_FILE_PRINT_CHAPTER && c.nFormKind == FORM_CONTENTS && form->GetSafeHwnd())
        c.bChapterPrintable = ::SendMessageA(form->m_hWnd, WM_COMMAND, IDM_FILE_PRINT_CHAPTER, 0) != 0;
    return c;
}

void CCookbookApp::OnUpdateCommand(CCmdUI* pCmdUI)
{
    CommandState state;
    if (!GetCommandState(pCmdUI->m_nID, GetCommandContext(pCmdUI->m_nID), state))
        return;
    // Adding opens an edit form: not before its form is in the program.
    if (pCmdUI->m_nID == IDM_ADD_RECIPE || pCmdUI->m_nID == IDM_ADD_MEAL_PLAN) {
        int16_t kind = pCmdUI->m_nID == IDM_ADD_RECIPE ? FORM_RECIPE_EDIT : FORM_MEALPLAN_EDIT;
        state.bEnabled = state.bEnabled && g_pNavigator && g_pNavigator->CanOpenKind(kind);
    }
    // Duplicating opens its dialog: not before the form has one.
    if (pCmdUI->m_nID == IDM_EDIT_DUPLICATE && state.bEnabled) {
        auto* answers = g_pNavigator ? dynamic_cast<CCommandForm*>(g_pNavigator->GetCurrentForm()) : nullptr;
        state.bEnabled = answers && answers->CanDuplicate();
    }
    pCmdUI->Enable(state.bEnabled ? TRUE : FALSE);
    if (state.nTextId)
        pCmdUI->SetText(LoadStringById(state.nTextId));
}

void CCookbookApp::OnUpdateRating(CCmdUI* pCmdUI)
{
    // The rule greys the popup that holds the ratings; items elsewhere keep their state.
    if (!pCmdUI->m_pMenu)
        return;
    CommandState state;
    if (GetCommandState(pCmdUI->m_nID, GetCommandContext(pCmdUI->m_nID), state))
        pCmdUI->Enable(state.bEnabled ? TRUE : FALSE);
}

LRESULT CCookbookApp::ForwardToForm(UINT nFormCommand, int32_t lValue)
{
    CFormView* form = g_pNavigator ? g_pNavigator->GetCurrentForm() : nullptr;
    if (!form || !form->GetSafeHwnd())
        return 0;
    return ::SendMessageA(form->m_hWnd, WM_COMMAND, nFormCommand, static_cast<LPARAM>(lValue));
}

BOOL CCookbookApp::OnForwardCommand(UINT nId)
{
    UINT formCommand = 0;
    int32_t value = 0;
    if (!GetForwardedCommand(nId, formCommand, value))
        return FALSE;
    ForwardToForm(formCommand, value);
    return TRUE;
}

void CCookbookApp::OnRating(UINT nId)
{
    OnForwardCommand(nId);
}

void CCookbookApp::OnFileOpen()
{
    SelectAndOpenCookbook(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr);
}

void CCookbookApp::OnFilePrintChapter()
{
    if (g_pNavigator && g_pNavigator->GetFormKind() == FORM_CONTENTS)
        ForwardToForm(IDM_FILE_PRINT_CHAPTER, 1);
}

void CCookbookApp::OnFileMediaPath()
{
    MediaPathDialog dlg(m_pMainWnd);
    dlg.DoModal();
}

// Adding a recipe or a meal plan: an edit form with unsaved changes asks first;
// then the edit form shows a new record.
void CCookbookApp::AddRecord(int16_t nEditKind)
{
    if (!g_pNavigator)
        return;
    CFormView* form = g_pNavigator->GetCurrentForm();
    bool shown = g_pNavigator->GetFormKind() == nEditKind && form;
    if (shown) {
        auto* editable = dynamic_cast<CEditableForm*>(form);
        if (editable && editable->GetModifiedFlag() == 1) {
            HWND owner = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
            int answer = ShowMessageById(owner, nullptr, IDS_SAVE_CHANGES, MB_YESNOCANCEL);
            if (answer == IDCANCEL)
                return;
            // A save that did not go through has said why; the form keeps the text.
            if (answer == IDYES && editable->SaveIfModified() == IDCANCEL)
                return;
            // No drops the changes: the new record starts unchanged.
            if (answer == IDNO)
                editable->ClearModifiedFlag();
        }
    }
    if (nEditKind == FORM_RECIPE_EDIT)
        g_pNavigator->SetEditRecipeId(CRecordId());
    else
        g_pNavigator->SetMealPlanId(CRecordId());
    if (shown) {
        form->OnUpdate(nullptr, 0, nullptr);
    } else {
        g_pNavigator->Navigate(NAV_GOTO, nEditKind, 0);
    }
}

void CCookbookApp::OnAddRecipe()
{
    AddRecord(FORM_RECIPE_EDIT);
}

void CCookbookApp::OnAddMealPlan()
{
    AddRecord(FORM_MEALPLAN_EDIT);
}

void CCookbookApp::OnViewFont()
{
    if (!g_pSystem)
        return;
    CHelpTopicKeeper helpTopic;
    helpTopic.Keep(kFontHelpContext);
    SystemSettings& settings = g_pSystem->GetSettings();
    LOGFONTA font = GdiSurface::ToLogFont(settings.font);
    font.lfWidth = 0;  // the stored width is the point size, not a character width
    // Screen fonts: the printer's device context belongs to the print set-up.
    CFontDialog dlg(&font, CF_SCREENFONTS | CF_SHOWHELP, nullptr, m_pMainWnd);
    if (dlg.DoModal() == IDOK) {
        LOGFONTA chosen{};
        dlg.GetCurrentFont(&chosen);
        settings.font = SettingsFromLogFont(chosen, dlg.GetSize());
        settings.nFixedFont = 0;
        // The text windows lay out anew on their next paint.
        g_bRepaintAll = true;
        RedrawForFont();
    }
}

void CCookbookApp::RedrawForFont()
{
    if (!g_pNavigator)
        return;
    CFormView* form = g_pNavigator->GetCurrentForm();
    if (!form || !form->GetSafeHwnd())
        return;
    switch (g_pNavigator->GetFormKind()) {
    case FORM_RECIPE_VIEW:
    case FORM_MEALPLAN_VIEW:
    case FORM_MEALPLAN_RECIPE:
    case FORM_LINKED_RECIPE:
    case FORM_LINKED_MEALPLAN:
        form->Invalidate(TRUE);
        form->UpdateWindow();
        break;
    case FORM_SHOPPING:
        if (auto* shop = dynamic_cast<CCommandForm*>(form))
            shop->ApplyFont();
        break;
    default:
        break;
    }
}

void CCookbookApp::OnHelpContents()
{
    ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, HELP_INDEX, 0);
}

void CCookbookApp::OnHelpSearch()
{
    static const char kEmptyKey[] = "";
    ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, HELP_PARTIALKEY,
             reinterpret_cast<DWORD_PTR>(kEmptyKey));
}

void CCookbookApp::OnHelpOnHelp()
{
    ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, HELP_HELPONHELP, 0);
}

void CCookbookApp::OnHelpCooking()
{
    CWaitCursor wait;
    ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, LoadStringById(IDS_COOKING_HELP_FILE), HELP_INDEX, 0);
}

void CCookbookApp::OnHelpContext()
{
    ShowHelp(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_pszHelpFilePath, HELP_CONTEXT, g_nHelpContext);
}
