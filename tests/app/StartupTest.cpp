// Start-up in its fixed order and shutdown, with the application objects run
// in this process on a program folder of the test's own.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AppGlobals.h"
#include "Vbx.h"
#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "CookbookStartup.h"
#include "ErrorReporter.h"
#include "FaceNames.h"
#include "FirstForm.h"
#include "StartupChecks.h"
#include "ShopMgr.h"
#include "System.h"
#include "TestForms.h"
#include "ToolForm.h"

namespace fs = std::filesystem;

namespace {

class StartupTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        AfxTermVBX();  // start-up step 9 turns it on again
        char temp[MAX_PATH] = {};
        m_hadTemp = ::GetEnvironmentVariableA("TEMP", temp, sizeof temp) > 0;
        m_temp = temp;
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        ::SetEnvironmentVariableA("TEMP", m_hadTemp ? m_temp.c_str() : nullptr);
    }

    bool m_hadTemp = false;
    std::string m_temp;
};

std::vector<std::string> Texts(const MessageBoxScript& boxes)
{
    std::vector<std::string> texts;
    for (const auto& b : boxes.Boxes())
        texts.push_back(b.text);
    return texts;
}

// Everything start-up makes, and where it leaves the program.
TEST_F(StartupTest, MakesTheWindowsAndObjectsInOrderAndOpensTheDefaultCookbook)
{
    StartNormally();
    CMJWindow* frame = MainFrame();

    // The main window: shown, titled with the cookbook's name, the main window
    // of the application and of the message boxes.
    EXPECT_TRUE(frame->IsWindowVisible());
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ("Vexlor Culinex - FAVORITE", title);
    EXPECT_EQ(frame->m_hWnd, VxcMainWindow());

    // The navigator with the tool bar and the start-up form, one history entry.
    EXPECT_EQ(FORM_START, Navigator().GetFormKind());
    EXPECT_EQ(1, Navigator().GetHistory().GetCount());
    ASSERT_NE(nullptr, Navigator().GetToolForm());
    EXPECT_TRUE(Navigator().GetCurrentForm()->IsKindOf(RUNTIME_CLASS(CFirstForm)));

    // The cookbook, opened and remembered: settings are written on open.
    ASSERT_NE(nullptr, g_pDatabase);
    EXPECT_TRUE(g_pDatabase->IsOpen());
    EXPECT_EQ(CookbookPath(), ReadSettingText("General", "LastUsed"));
    EXPECT_EQ(ProgramFile("FAVORITE\\"), ReadSettingText("FAVORITE", "DataPath"));

    // The program folder is the current one; the spin control library is loaded.
    char cwd[MAX_PATH] = {};
    ::GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(0, lstrcmpiA(ProgramFolder().c_str(), cwd)) << cwd;
    EXPECT_NE(nullptr, m_app->GetSpinLibrary());
    EXPECT_NE(nullptr, ::GetModuleHandleA("MUSCROLL.DLL"));

    // Step 9: the class library's VBX support.
    EXPECT_TRUE(AfxIsVBXEnabled());

    // The clipboard format, the help file and the faces.
    EXPECT_NE(0u, g_cfIngredient);
    char name[64] = {};
    ::GetClipboardFormatNameA(g_cfIngredient, name, sizeof name);
    EXPECT_STREQ("PRV_Ingredient", name);
    std::string help = m_app->m_pszHelpFilePath;
    EXPECT_EQ("\\VXCULINX.HLP", help.substr(help.rfind('\\')));
    EXPECT_TRUE(g_nSerifFaceId == 89 || g_nSerifFaceId == 92);
    EXPECT_TRUE(g_nSansFaceId == 88 || g_nSansFaceId == 93);

    // The application-wide objects of this build.
    EXPECT_NE(nullptr, g_pErrorReporter);
    EXPECT_NE(nullptr, g_pSystem);
    ASSERT_NE(nullptr, g_pBrowseList);
    EXPECT_EQ(GetBrowseLink(), g_pBrowseList);  // the database asks it for chosen servings
    EXPECT_TRUE(g_pBrowseList->GetRecipeList()->IsEmpty());
    ASSERT_NE(nullptr, g_pShopMgr);
    EXPECT_EQ("shopping", std::string(g_pShopMgr->GetListName()));

    // The grey dialog background.
    EXPECT_NE(nullptr, m_app->m_hDlgBkBrush);
    EXPECT_EQ(RGB(192, 192, 192), m_app->m_crDlgBkClr);
}

// The seven VBX event names have their ids from static construction on, each
// its own, as the class library gives them by name.
TEST(StartupVbxEvents, TheSevenEventNamesAreRegistered)
{
    const struct {
        uint16_t id;
        const char* name;
    } events[] = {{g_vbxTabActivate, "TABACTIVATE"}, {g_vbxClick, "CLICK"},   {g_vbxKeyPress, "KEYPRESS"},
                  {g_vbxKeyDown, "KEYDOWN"},         {g_vbxKeyUp, "KEYUP"},   {g_vbxMouseUp, "MOUSEUP"},
                  {g_vbxChange, "CHANGE"}};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_NE(0, events[i].id) << events[i].name;
        EXPECT_EQ(events[i].id, AfxFindVBEvent(events[i].name)) << events[i].name;
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(events[i].id, events[j].id) << events[i].name;
    }
}

// Failures of the machine or the program folder: each says what is wrong,
// start-up stops where the order puts it, and nothing stored is lost.
TEST_F(StartupTest, FailuresSayWhatIsWrongAndLoseNothing)
{
    struct Row {
        const char* comment;
        ProgramFolderParts parts;
        const char* temp;  // nullptr: TEMP not set; "" keeps the test's own
        bool damagedCookbook;
        BOOL starts;
        std::vector<std::string> boxes;
        bool cookbookOpened;
    };
    const std::string favorite = "Unable to locate or open ";
    const Row rows[] = {
        {"TEMP not set: start-up ends before the cookbook", {}, nullptr, false, FALSE,
         {"Unable to locate TEMP directory. Unable to run."}, false},
        {"TEMP without a drive", {}, "TEMP", false, FALSE,
         {"The drive specified for the temporary directory is invalid.  Unable to run."}, false},
        {"TEMP on a drive that does not exist", {}, "Q:\\TEMP", false, FALSE,
         {"The drive specified for the temporary directory is invalid.  Unable to run."}, false},
        {"no MUSCROLL.DLL: after the cookbook", {false, true, true}, "", false, FALSE,
         {"Unable to load MUSCROLL.DLL."}, true},
        {"no resource folder: only a warning, once all objects exist", {true, false, true}, "", false, TRUE,
         {"The RESOURCE directory does not exist below the Culinex directory.  Button pictures will not display."},
         true},
        {"no cookbook: the message, then the file dialog (cancelled)", {true, true, false}, "", false, FALSE,
         {"cookbook"}, false},
        {"a damaged cookbook: the same, and the file stays as it was", {true, true, false}, "", true, FALSE,
         {"cookbook"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.comment);
        // The current folder cannot be removed: step out of it meanwhile.
        fs::current_path(m_dir.Path());
        fs::remove_all(m_dir.File("program"));
        fs::remove(SettingsPath());
        MakeProgramFolder(row.parts);
        fs::current_path(m_dir.File("program"));
        const std::string garbage = "not a cookbook at all\r\n";
        if (row.damagedCookbook)
            WriteFileBytes(m_dir.File("program/FAVORITE/FAVORITE.PRV"), garbage);
        std::string cookbookBefore = ReadFileBytes(m_dir.File("program/FAVORITE/FAVORITE.PRV"));
        if (row.temp == nullptr)
            ::SetEnvironmentVariableA("TEMP", nullptr);
        else if (*row.temp)
            ::SetEnvironmentVariableA("TEMP", row.temp);
        int chosen = 0;
        SetCookbookFileChooser([&chosen](HWND, CString&, CString&) {
            ++chosen;
            return FALSE;
        });

        MessageBoxScript boxes;
        for (size_t i = 0; i < row.boxes.size(); ++i)
            boxes.Answer(IDOK);
        EXPECT_EQ(row.starts, Start());
        ::SetEnvironmentVariableA("TEMP", m_hadTemp ? m_temp.c_str() : nullptr);

        std::vector<std::string> texts = Texts(boxes);
        ASSERT_EQ(row.boxes.size(), texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            if (row.boxes[i] == "cookbook")
                EXPECT_EQ(0u, texts[i].find(favorite)) << texts[i];
            else
                EXPECT_EQ(row.boxes[i], texts[i]);
        }
        if (!row.cookbookOpened) {
            EXPECT_FALSE(fs::exists(SettingsPath())) << "no cookbook was opened, so nothing was written";
        }
        if (!row.parts.cookbook) {
            EXPECT_EQ(1, chosen);
        }
        // A failed start-up ran the shutdown: nothing is left behind.
        if (!row.starts) {
            EXPECT_EQ(nullptr, AfxGetMainWnd());
            EXPECT_EQ(nullptr, g_pNavigator);
            EXPECT_EQ(nullptr, g_pDatabase);
            EXPECT_EQ(nullptr, g_pErrorReporter);
            EXPECT_EQ(nullptr, g_pSystem);
            EXPECT_EQ(nullptr, g_pBrowseList);
            EXPECT_EQ(nullptr, g_pShopMgr);
        }
        EXPECT_EQ(cookbookBefore, ReadFileBytes(m_dir.File("program/FAVORITE/FAVORITE.PRV")));
        if (row.starts) {
            MessageBoxScript none;
            Shutdown();
        }
        m_app.reset();
    }
}

// Shutdown in its order: the objects go, the system data file is written, the
// spin library is freed and the work files are removed.
TEST_F(StartupTest, ShutdownRemovesTheWorkFilesAndTheObjects)
{
    StartNormally();
    WriteFileBytes(m_dir.File("program/LR4.CHK"), "x");
    WriteFileBytes(m_dir.File("program/ERR.001"), "x");
    WriteFileBytes(m_dir.File("program/keep.txt"), "x");
    ASSERT_FALSE(fs::exists(m_dir.File("program/mjinfo.dat")));

    MainFrame()->DestroyWindow();
    PumpAppMessages();

    EXPECT_EQ(nullptr, AfxGetMainWnd());
    EXPECT_EQ(nullptr, g_pNavigator);
    EXPECT_EQ(nullptr, g_pDatabase);
    EXPECT_EQ(nullptr, g_pSystem);
    EXPECT_EQ(nullptr, g_pBrowseList);
    EXPECT_EQ(nullptr, GetBrowseLink());
    EXPECT_EQ(nullptr, g_pErrorReporter);
    EXPECT_EQ(nullptr, m_app->GetSpinLibrary());
    EXPECT_EQ(nullptr, ::GetModuleHandleA("MUSCROLL.DLL"));
    EXPECT_EQ(0, CTestForm::s_nLive);
    EXPECT_FALSE(fs::exists(m_dir.File("program/LR4.CHK")));
    EXPECT_FALSE(fs::exists(m_dir.File("program/ERR.001")));
    EXPECT_TRUE(fs::exists(m_dir.File("program/keep.txt")));
    EXPECT_EQ(CSystem::kFileSize, static_cast<long>(fs::file_size(m_dir.File("program/mjinfo.dat"))));
    // The shopping-list manager went last, writing its standing lists.
    EXPECT_EQ(nullptr, g_pShopMgr);
    EXPECT_TRUE(fs::exists(m_dir.File("program/pantry.adf")));
    EXPECT_TRUE(fs::exists(m_dir.File("program/frequent.adf")));
}

// The error reporter made at start-up logs into the program folder.
TEST_F(StartupTest, AForcedErrorIsShownAndLoggedInTheProgramFolder)
{
    StartNormally();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ReportErrorById(2, "forced by the test");
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("A general error has occured in the database.", boxes.Boxes()[0].text);
    EXPECT_EQ("Culinex Error Message", boxes.Boxes()[0].caption);
    std::string log = ReadFileBytes(m_dir.File("program/log.txt"));
    EXPECT_EQ(0u, log.find("Logged on ")) << log;
    EXPECT_NE(std::string::npos, log.find("A general error has occured in the database.\r\nforced by the test\r\n\r\n"))
        << log;
}

// The machine checks' decisions.
TEST(StartupChecksTest, TempSpaceIsCountedInSixtyFourBits)
{
    const struct {
        const char* comment;
        uint64_t freeBytes;
        bool low;
    } rows[] = {
        {"one byte short of 2 MB warns", 2097151, true},
        {"exactly 2 MB does not", 2097152, false},
        {"an empty drive warns", 0, true},
        {"4 GB and 1 MB: the low 32 bits alone would read 1 MB", (uint64_t{1} << 32) + 1048576, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        EXPECT_EQ(row.low, TempSpaceIsLow(row.freeBytes));
    }
}

TEST(StartupChecksTest, TheTempDriveIsTheFirstCharacter)
{
    const struct {
        const char* comment;
        const char* temp;
        bool readable;
    } rows[] = {
        {"a folder on C:", "C:\\windows\\temp", true},
        {"the letter is upper-cased", "c:\\windows\\temp", true},
        {"only the drive", "C:", true},
        {"no colon", "TEMP", false},
        {"empty", "", false},
        {"no such drive", "Q:\\TEMP", false},
        {"not a letter", "1:\\TEMP", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        uint64_t freeBytes = 0;
        EXPECT_EQ(row.readable, ReadTempSpace(row.temp, freeBytes) != FALSE);
    }
}

TEST_F(StartupTest, ShareCheckLocksAByteOrIsSkipped)
{
    // A lock that succeeds: the work file stays, and the next start finds it.
    EXPECT_TRUE(CheckShareInstalled(nullptr));
    EXPECT_TRUE(fs::exists(m_dir.File("program/share.chk")));
    EXPECT_TRUE(CheckShareInstalled(nullptr)) << "a second start";
    // One that only reads (read-only attribute) is still locked.
    ASSERT_TRUE(::SetFileAttributesA("share.chk", FILE_ATTRIBUTE_READONLY));
    EXPECT_TRUE(CheckShareInstalled(nullptr)) << "a read-only work file";
    ::SetFileAttributesA("share.chk", FILE_ATTRIBUTE_NORMAL);
    // A work file that can be neither opened nor made (a folder of that name):
    // the test is skipped and passes, without a message.
    fs::remove(m_dir.File("program/share.chk"));
    fs::create_directories(m_dir.File("program/share.chk"));
    MessageBoxScript none;
    EXPECT_TRUE(CheckShareInstalled(nullptr));
}

}  // namespace
