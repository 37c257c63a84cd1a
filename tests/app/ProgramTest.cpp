// The program as the user starts it: the splash program in a program folder
// of the test's own starts vxcmgr.exe on the default cookbook; the test
// watches its windows from outside, as a user would.

#include <gtest/gtest.h>

#include <algorithm>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "CookbookPaths.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "PngImage.h"
#include "SavedSettings.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace fs = std::filesystem;

namespace {

const char kSplashClass[] = "TessalynSplashWindow";
const char kMainTitle[] = "Vexlor Culinex - FAVORITE";
constexpr DWORD kStartMs = 60000;  // a first start under Wine is slow

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestEnv::Get();
        m_folder = WindowsPath(m_dir.File("program"));
        fs::path app(VXC_APP_DIR);
        fs::path to(m_dir.File("program"));
        fs::create_directories(to / "FAVORITE");
        for (const char* f : {"vxcmgr.exe", "splash.exe", "MUSCROLL.DLL", "DADEZIV.dll"})
            if (fs::exists(app / f))
                fs::copy_file(app / f, to / f);
        fs::copy(app / "resource", to / "resource", fs::copy_options::recursive);
        fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_FAVORITE).c_str(), to / "FAVORITE" / "FAVORITE.PRV");
    }
    void TearDown() override
    {
        // A program still running from the folder is ended.
        for (HWND w : MainWindows()) {
            ChildProcess leftOver;
            if (leftOver.Attach(ProcessOf(w)))
                leftOver.Terminate();
        }
    }

    std::string File(const std::string& name) const { return m_dir.File("program/" + name); }
    std::vector<HWND> MainWindows() const
    {
        WindowQuery q;
        q.title = kMainTitle;
        return FindTopLevelWindows(q);
    }
    HWND WaitForMainWindow() const
    {
        WindowQuery q;
        q.title = kMainTitle;
        return WaitForTopLevelWindow(q, kStartMs);
    }
    // The message box of the program's process with that caption.
    static HWND WaitForBox(DWORD process, const char* caption)
    {
        WindowQuery q;
        q.className = "#32770";
        q.title = caption;
        q.processId = process;
        return WaitForTopLevelWindow(q, kStartMs);
    }
    static std::string BoxText(HWND box)
    {
        return ControlText(FindChild(box, 0xFFFF));
    }

    TempDir m_dir;
    std::string m_folder;
};

bool IsInk(uint32_t pixel)
{
    return (pixel >> 16 & 0xFF) < 64 && (pixel >> 8 & 0xFF) < 64 && (pixel & 0xFF) < 64;
}

bool CloseButtonShowsCross(const RgbImage& picture, POINT clientOrigin)
{
    // The close button is the rightmost of the caption, above the menu bar.
    const int x0 = picture.width - ::GetSystemMetrics(SM_CXSIZE) - 8;
    const int y1 = clientOrigin.y - ::GetSystemMetrics(SM_CYMENU);
    int left = picture.width, right = -1, top = y1, bottom = -1;
    for (int y = 0; y < y1; ++y)
        for (int x = x0; x < picture.width; ++x)
            if (IsInk(picture.Pixel(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right - left < 4 || bottom - top < 4)
        return false;
    auto inkNear = [&](int cx, int cy) {
        for (int y = cy - 1; y <= cy + 1; ++y)
            for (int x = cx - 1; x <= cx + 1; ++x)
                if (x >= left && x <= right && y >= top && y <= bottom && IsInk(picture.Pixel(x, y)))
                    return true;
        return false;
    };
    return inkNear(left, top) && inkNear(right, top) && inkNear(left, bottom) && inkNear(right, bottom) &&
           inkNear((left + right) / 2, (top + bottom) / 2);
}

// Start through the splash program: the splash closes, the main window comes up
// titled with the cookbook, the settings of the open are written; closing asks,
// No keeps it running, Yes ends it and removes the work files.
TEST_F(ProgramTest, StartsThroughTheSplashAndClosesWhenAsked)
{
    SavedSettings settings;
    WriteFileBytes(File("LR4.CHK"), "x");
    WriteFileBytes(File("ERR.001"), "x");
    ChildProcess splash;
    ASSERT_TRUE(splash.Start(m_folder + "\\splash.exe", "", SW_SHOWNORMAL, m_folder));
    HWND main = WaitForMainWindow();
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    DWORD process = ProcessOf(main);

    // The main window is up, so the splash program has been told to go.
    EXPECT_TRUE(splash.WaitForExit(kStartMs));
    WindowQuery splashWindow;
    splashWindow.className = kSplashClass;
    splashWindow.visibleOnly = false;
    EXPECT_EQ(nullptr, FindTopLevelWindow(splashWindow));

    EXPECT_EQ(m_folder + "\\FAVORITE\\FAVORITE.PRV", settings.Read("General", "LastUsed"));
    EXPECT_EQ(m_folder + "\\FAVORITE\\", settings.Read("FAVORITE", "DataPath"));

    // The picture of the main window with the tool bar and the start-up form.
    PumpFor(1500);
    RgbImage picture;
    ASSERT_TRUE(CaptureWindow(main, picture));
    EXPECT_TRUE(WritePngFile("main-window.png", picture));
    RECT client;
    ::GetClientRect(main, &client);
    POINT origin = ClientOriginInCapture(main);
    // The form's grey below the tool bar, well inside the client area.
    EXPECT_EQ(0xC0C0C0u, picture.Pixel(origin.x + client.right / 2, origin.y + client.bottom - 10));
    // The close button shows the cross of the Marlett font, not the letter "r"
    // that stands for it: its black ink reaches all four corners of its box.
    EXPECT_TRUE(CloseButtonShowsCross(picture, origin)) << "the caption buttons draw as letters";

    // Close: No keeps the program running.
    ::PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    HWND box = WaitForBox(process, "Culinex");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Are you sure you want to exit from Culinex?", BoxText(box));
    ClickButton(FindChild(box, IDNO));
    ASSERT_TRUE(WaitForWindowGone(box));
    PumpFor(500);
    EXPECT_TRUE(::IsWindow(main));

    // Yes ends it: the shutdown removes the work files and writes the system file.
    ChildProcess program;
    ASSERT_TRUE(program.Attach(process));
    ::PostMessageA(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    box = WaitForBox(process, "Culinex");
    ASSERT_NE(nullptr, box);
    ClickButton(FindChild(box, IDYES));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(kStartMs, &exitCode));
    EXPECT_EQ(0u, exitCode);
    EXPECT_FALSE(FileExists(File("LR4.CHK")));
    EXPECT_FALSE(FileExists(File("ERR.001")));
    EXPECT_TRUE(FileExists(File("mjinfo.dat")));
    EXPECT_TRUE(FileExists(File("share.chk")));

    // The next start finds the work file of this one and comes up again.
    ChildProcess again;
    ASSERT_TRUE(again.Start(m_folder + "\\vxcmgr.exe", "", SW_SHOWNORMAL, m_folder));
    EXPECT_NE(nullptr, WaitForMainWindow()) << "a second start in the same folder";
    again.Terminate();
}

// Without the spin control library the program says so and ends; the cookbook
// it had opened is as it was.
TEST_F(ProgramTest, MissingSpinLibraryEndsStartUpWithItsMessage)
{
    SavedSettings settings;
    fs::remove(m_dir.File("program/MUSCROLL.DLL"));
    std::string before = ReadFileBytes(File("FAVORITE/FAVORITE.PRV"));
    ChildProcess program;
    ASSERT_TRUE(program.Start(m_folder + "\\vxcmgr.exe", "", SW_SHOWNORMAL, m_folder));
    HWND box = WaitForBox(program.Id(), "Culinex");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Unable to load MUSCROLL.DLL.", BoxText(box));
    ClickButton(FindChild(box, IDOK));
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(kStartMs, &exitCode));
    EXPECT_EQ(before, ReadFileBytes(File("FAVORITE/FAVORITE.PRV")));
    EXPECT_TRUE(MainWindows().empty());
}

// The Help menu's About command shows the box with the build date.
TEST_F(ProgramTest, AboutCommandShowsTheBuildDate)
{
    SavedSettings settings;
    ChildProcess program;
    ASSERT_TRUE(program.Start(m_folder + "\\vxcmgr.exe", "", SW_SHOWNORMAL, m_folder));
    HWND main = WaitForMainWindow();
    ASSERT_NE(nullptr, main);
    ::PostMessageA(main, WM_COMMAND, 40040, 0);
    HWND about = WaitForBox(program.Id(), "About Vexlor Culinex");
    ASSERT_NE(nullptr, about);
    EXPECT_EQ("Jul 19 1995", ControlText(FindChild(about, 24833)));
    ClickButton(FindChild(about, IDOK));
    EXPECT_TRUE(WaitForWindowGone(about));
    program.Terminate();
}

}  // namespace
