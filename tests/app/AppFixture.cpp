/*
 * Runs the cookbook application inside the test process, on a program folder and settings file
 * that lie in the test's own temporary folder. SetUp redirects the paths, MakeProgramFolder fills
 * the folder, and Start builds the application object and runs its start-up, in that order.
 * Shutdown takes the application down again and is called by TearDown, so a test need not call it.
 * The message helpers keep the shared thread queue in step between tests: one dispatches what is
 * queued but leaves a WM_QUIT, the other removes it. MenuStates walks the live menu bar and gives
 * a snapshot that tests can look up by command id.
 */
#include "AppFixture.h"

#include <functional>

#include <direct.h>

#include <filesystem>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "CookbookStartup.h"
#include "Database.h"
#include "ErrorReporter.h"
#include "FormFrames.h"
#include "GenericDoc.h"
#include "MJWindow.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "ProgramPaths.h"
#include "Settings.h"
#include "System.h"
#include "TestForms.h"
#include "WindowLayout.h"
#include "resource.h"

namespace fs = std::filesystem;

std::string Backslashed(std::string path)
{
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

void PumpAppMessages()
{
    MSG msg;
    // Looked at without removal first, so that a WM_QUIT can be recognised and left in the queue.
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT)
            return;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
        CWinApp* app = AfxGetApp();
        // A message that the application has used up, such as an accelerator key, must not be
        // dispatched a second time.
        if (app && app->PreTranslateMessage(&msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

void DropQuitMessage()
{
    MSG msg;
    // A WM_QUIT left behind would make PumpAppMessages return early in the next test of this
    // process.
    while (::PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
}

void ExecuteOnCookbook(const std::string& path, const char* sql)
{
    CDatabase db;
    // The third argument is the read-only flag; it is FALSE here because the statements usually
    // write.
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path).c_str());
    db.ExecuteSQL(sql);
    db.Close();
}

void AddFillerRecipes(const std::string& path, int count)
{
    // The query counts i from 1 up to count, so a count of 3 gives the ids 500001 to 500003 and
    // the titles "Zz Filler 00001" to "Zz Filler 00003". The first row does not depend on count,
    // so at least one recipe is added. The zero padding keeps title order equal to number order.
    const std::string sql =
        "INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS) "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(count) + ") "
        "SELECT '000001', printf('%06d', 500000 + i), printf('Zz Filler %05d', i), 4 FROM n";
    ExecuteOnCookbook(path, sql.c_str());
}

void AppFixture::SetUp()
{
    OdbcTestEnv::Get();
    m_startFolder = fs::current_path().string();
    m_program = Backslashed(m_dir.File("program"));
    m_settings = Backslashed(m_dir.File("VXCULINX.INI"));
    fs::create_directories(m_dir.File("program"));
    SetProgramFolderForTest(m_program.c_str());
    SetSettingsFileOverride(m_settings.c_str());
    // This is a global, so a name set by an earlier test in the process would otherwise carry
    // over.
    g_strCookbookName.Empty();
    // share.chk is made in the current folder, which the program's start-up
    // finds already set by whoever started it.
    ::_chdir(m_program.c_str());
}

void AppFixture::TearDown()
{
    // Shutdown comes first, while the overrides still stand, so that settings written on closing
    // go to the test's file.
    Shutdown();
    SetCookbookFileChooser(nullptr);
    SetSettingsFileOverride(nullptr);
    ::_chdir(m_startFolder.c_str());
}

// May be called again with other parts: the old cookbook and library are removed even when they
// are not asked for, so a part left out is really absent.
void AppFixture::MakeProgramFolder(const ProgramFolderParts& parts)
{
    fs::path program = m_dir.File("program");
    fs::create_directories(program / "FAVORITE");
    // Replacing a file fails with MinGW's library: each is removed first.
    fs::remove(program / "FAVORITE" / "FAVORITE.PRV");
    fs::remove(program / "MUSCROLL.DLL");
    if (parts.cookbook) {
        const fs::path cookbook = OdbcProgramPath(VXC_COOKBOOK_FAVORITE).c_str();
        fs::copy_file(cookbook, program / "FAVORITE" / "FAVORITE.PRV", fs::copy_options::overwrite_existing);
        // The cookbook's photos stand beside it, where the viewer looks for them.
        std::error_code ignored;
        // With an error code the iterator does not throw: a folder that cannot be read gives an
        // empty loop, and a photo that cannot be copied is passed over. The cookbook copy above
        // has no error code and throws.
        for (const auto& entry : fs::directory_iterator(cookbook.parent_path(), ignored)) {
            const fs::path name = entry.path().filename();
            if (name == "FAVORITE.PRV" || !entry.is_regular_file())
                continue;
            fs::remove(program / "FAVORITE" / name, ignored);
            fs::copy_file(entry.path(), program / "FAVORITE" / name, ignored);
        }
    }
    if (parts.spinLibrary)
        fs::copy_file(VXC_MUSCROLL_DLL, program / "MUSCROLL.DLL", fs::copy_options::overwrite_existing);
    if (parts.resourceFolder)
        fs::create_directories(program / "resource");
}

BOOL AppFixture::Start()
{
    m_app = std::make_unique<CCookbookApp>();
    if (!m_app->InitApplication())
        return FALSE;
    BOOL ok = m_app->InitInstance();
    if (!ok) {
        // As the class library's entry does after a failed start-up.
        if (m_app->m_pMainWnd && m_app->m_pMainWnd->m_hWnd)
            m_app->m_pMainWnd->DestroyWindow();
        // Must come before the pump, which stops at a WM_QUIT and would leave the messages behind
        // it undispatched.
        DropQuitMessage();
    }
    PumpAppMessages();
    return ok;
}

void AppFixture::StartNormally()
{
    MakeProgramFolder();
    MessageBoxScript none;
    // A failed ASSERT leaves only this function; the caller's next lines still run.
    ASSERT_TRUE(Start());
    ASSERT_NE(MainFrame(), nullptr);
    ASSERT_NE(g_pNavigator, nullptr);
}

void AppFixture::Shutdown()
{
    // Makes a second call harmless, as when a test shuts down by itself and TearDown follows.
    if (!m_app)
        return;
    if (m_app->m_pMainWnd && m_app->m_pMainWnd->m_hWnd)
        m_app->m_pMainWnd->DestroyWindow();
    PumpAppMessages();
    DropQuitMessage();
    // The application object goes last, because the pump above still offers it messages.
    m_app.reset();
}

void AppFixture::RegisterTestTemplate(FormTemplate slot, const CRuntimeClass* pFormClass)
{
    auto* t = new CMultiDocTemplate(IDR_GENERIC_DOC, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CGenericFrame),
                                    pFormClass);
    // On success the navigator keeps the template; otherwise it is still ours and is deleted here.
    if (!g_pNavigator || !g_pNavigator->RegisterFormTemplate(slot, t)) {
        delete t;
        ADD_FAILURE() << "the template slot " << static_cast<int>(slot) << " was taken";
    }
}

void AppFixture::RegisterTestForms()
{
    for (FormTemplate slot : {FormTemplate::Contents, FormTemplate::Category, FormTemplate::List,
                              FormTemplate::Shopping})
        RegisterTestTemplate(slot, RUNTIME_CLASS(CTestForm));
    RegisterTestTemplate(FormTemplate::RecipeEdit, RUNTIME_CLASS(CTestEditForm));
}

std::map<UINT, AppFixture::MenuItemState> AppFixture::MenuStates() const
{
    std::map<UINT, MenuItemState> items;
    HMENU bar = ::GetMenu(MainFrame()->m_hWnd);
    // A std::function, because the lambda has to call itself for nested popups.
    std::function<void(HMENU, int)> visit = [&](HMENU popup, int index) {
        // The frame updates the items on this message, so it is sent before any state is read.
        MainFrame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(index, FALSE));
        for (int i = 0; i < ::GetMenuItemCount(popup); ++i) {
            UINT id = ::GetMenuItemID(popup, i);
            char text[128] = {};
            ::GetMenuStringA(popup, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            UINT state = ::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
            bool enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
            // GetMenuItemID answers -1 for an item that opens a popup.
            if (id == static_cast<UINT>(-1)) {
                HMENU sub = ::GetSubMenu(popup, i);
                visit(sub, i);
                // Read again: updating the popup's items may grey the popup item.
                state = ::GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION);
                // A popup whose first item has the id 0x1234 is stored under 0x11234. Command ids
                // fit in 16 bits, so the two ranges do not meet.
                items[kPopupKey | ::GetMenuItemID(sub, 0)] = {(state & (MF_GRAYED | MF_DISABLED)) == 0, text, true};
                continue;
            }
            // Separators have the id 0 and are left out.
            if (id != 0)
                items[id] = {enabled, text, false};
        }
    };
    for (int p = 0; p < ::GetMenuItemCount(bar); ++p)
        visit(::GetSubMenu(bar, p), p);
    return items;
}

CMJWindow* AppFixture::MainFrame() const
{
    return dynamic_cast<CMJWindow*>(AfxGetMainWnd());
}

std::string AppFixture::ReadSettingText(const char* section, const char* key) const
{
    char value[300] = {};
    ::GetPrivateProfileStringA(section, key, "", value, sizeof value, m_settings.c_str());
    return value;
}
