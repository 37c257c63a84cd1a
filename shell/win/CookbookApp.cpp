#include "CookbookApp.h"

#include <cstdio>
#include <optional>

#include "AboutDlg.h"
#include "AppGlobals.h"
#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "CookbookLink.h"
#include "ProgressLoadStatus.h"
#include "DataClasses.h"
#include "ErrorReporter.h"
#include "FaceButton.h"
#include "FaceNames.h"
#include "MJWindow.h"
#include "Messages.h"
#include "Navigator.h"
#include "ProgramPaths.h"
#include "ShopMgr.h"
#include "SplashLink.h"
#include "StartupChecks.h"
#include "System.h"
#include "WindowLayout.h"
#include "resource.h"

// Registered during static construction, before the class library's entry.
// (The main frame's run-time class registers itself the same way. Not yet:
// the VBX event names TABACTIVATE, CLICK, KEYPRESS, KEYDOWN, KEYUP, MOUSEUP
// and CHANGE are registered here once the class library hosts VBX controls.)
UINT g_msgCommdlgHelp = ::RegisterWindowMessageA("commdlg_help");
UINT g_msgBringToTop = ::RegisterWindowMessageA("BRING_TO_TOP");
UINT g_cfIngredient = 0;
uint32_t g_nHelpContext = 0;

namespace {

constexpr const char* kErrorWorkFile = "ERR.001";
constexpr int kHelpNameRoom = 16;  // 15 characters of the help file's name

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
    ON_COMMAND(IDM_FILE_EXIT, OnAppExit)
    ON_COMMAND(IDM_HELP_ABOUT, OnAppAbout)
    ON_COMMAND(IDM_VIEW_CONTENTS, OnViewContents)
    ON_COMMAND(IDM_VIEW_STARTUP, OnViewStartup)
    // Commands whose handlers come with the dialogs and forms they open stay
    // disabled until then.
    ON_UPDATE_COMMAND_UI(IDM_FILE_NEW, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_UNUSED, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_OPEN, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_IMPORT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_EXPORT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PAGE_SETUP, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_CHAPTER, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_PRINT_PREFS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_FILE_MEDIA_PATH, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CUT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_COPY, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_PASTE, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_DELETE, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_DUPLICATE, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_ADD_RECIPE, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_ADD_MEAL_PLAN, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_ADD_INGREDIENT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_FIND, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_INGREDIENT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CATEGORIES, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_CHAPTERS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_REFERENCES, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_EDIT_STORE_SECTIONS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_VIEW_FONT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_MEAL_PLAN, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_SHOPPING, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_CALENDAR, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_SERVINGS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_FREQUENT, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_PANTRY, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ASSIGN_RATING, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_SPELL_CHECK, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_TOOLS_ADD_SPECIALS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI_RANGE(IDM_RATING_FIRST, IDM_RATING_LAST, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_HELP_CONTENTS, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_HELP_SEARCH, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_HELP_USING, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_HELP_COOKING, OnUpdateNotYet)
    ON_UPDATE_COMMAND_UI(IDM_HELP_CONTEXT, OnUpdateNotYet)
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

    // 9. Not yet: the class library has no VBX host; the calendar and tab
    // controls' support is enabled here once it has.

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

void CCookbookApp::OnUpdateNotYet(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(FALSE);
}
