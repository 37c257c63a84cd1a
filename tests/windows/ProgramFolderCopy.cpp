/*
 * Gives each test of the real program a folder of its own to run from and the means to watch it
 * from outside. The folder is copied first, the program is then started with it as working
 * directory, and its windows are found by title, process and control id. List rows are read by
 * messages across the process boundary.
 */
#include "ProgramFolderCopy.h"

#include <filesystem>

#include "ChildProcess.h"
#include "CookbookPaths.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace fs = std::filesystem;

std::string CopyProgramFolder(const TempDir& dir)
{
    OdbcTestEnv::Get();
    fs::path app(VXC_APP_DIR);
    fs::path to(dir.File("program"));
    fs::create_directories(to / "FAVORITE");
    for (const char* f : {"vxcmgr.exe", "MUSCROLL.DLL", "TNVLIST.DLL", "DADEZIV.dll", "fptab10.vbx", "MHGCAL.VBX"})
        fs::copy_file(app / f, to / f);
    fs::copy(app / "resource", to / "resource", fs::copy_options::recursive);
    // The .PRV files are left out because the cookbook is copied separately below, and copy_file
    // throws when its target already exists.
    for (const auto& entry : fs::directory_iterator(app / "FAVORITE"))
        if (entry.path().extension() != ".PRV")
            fs::copy_file(entry.path(), to / "FAVORITE" / entry.path().filename());
    fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_FAVORITE).c_str(), to / "FAVORITE" / "FAVORITE.PRV");
    return WindowsPath(to.string());
}

std::vector<std::string> RemoteListRows(HWND list)
{
    std::vector<std::string> rows;
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        // Leaves room for the terminator in 256 characters. A longer row is skipped, so later rows
        // then sit at a lower index than in the list.
        if (::SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >= 255)
            continue;
        ::SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        char narrow[512] = {};
        ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        rows.push_back(narrow);
    }
    return rows;
}

HWND ProgramTest::Start(const char* mainTitle)
{
    if (!m_program.Start(m_folder + "\\vxcmgr.exe", "", SW_SHOWNORMAL, m_folder))
        return nullptr;
    WindowQuery q;
    q.title = mainTitle;
    // Ties the search to this process, so a window of the same title from another program is not
    // taken.
    q.processId = m_program.Id();
    return WaitForTopLevelWindow(q, kStartMs);
}

HWND ProgramTest::WaitForControl(HWND main, int id)
{
    HWND found = nullptr;
    PumpUntil([&] { return (found = FindChild(main, id)) != nullptr && ::IsWindowVisible(found); }, kStartMs);
    return found;
}
