// Choosing the cookbook at start-up and through File > Open, and the name of
// the open cookbook.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <filesystem>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "CookbookStartup.h"
#include "OdbcInstaller.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "ProgramPaths.h"
#include "ReadCookbook.h"
#include "Settings.h"

namespace {

// One connect string with what ParseConnectPath must return and leave in its two outputs. path and
// name are compared for rows with found false as well, so those rows also state what a failed
// parse leaves behind.
struct ParseRow {
    const char* comment;
    const char* connect;
    bool found;
    const char* path;
    const char* name;
};

TEST(ParseConnectPathTest, FileAndName)
{
    const ParseRow rows[] = {
        {"the Access form", "ODBC;DSN=x;DBQ=D:\\COOK\\FAVORITE\\FAVORITE.PRV;DefaultDir=D:\\COOK\\FAVORITE;", true,
         "D:\\COOK\\FAVORITE\\FAVORITE.PRV", "FAVORITE"},
        {"the driver's key", "ODBC;DSN=x;Database=/home/cook/Soups.v2.prv;NoCreat=1;", true,
         "/home/cook/Soups.v2.prv", "Soups.v2"},
        {"the case of the path is kept", "ODBC;DSN=x;Database=Z:\\Cook\\MyBook.Prv;", true, "Z:\\Cook\\MyBook.Prv",
         "MyBook"},
        {"only a folder", "ODBC;DSN=x;DefaultDir=D:\\FOX\\TABLES;", true, "D:\\FOX\\TABLES", "TABLES"},
        {"the value ends the text: no ;", "ODBC;DSN=x;DBQ=D:\\COOK\\FAVORITE.PRV", false, "", "unchanged"},
        {"no key", "ODBC;DSN=x;", false, "", "unchanged"},
        {"a key inside another key does not count", "ODBC;XDatabase=/a/b.prv;", false, "", "unchanged"},
        {"no folder: the name is left as it was", "ODBC;Database=plain.prv;", true, "plain.prv", "unchanged"},
    };
    for (const ParseRow& row : rows) {
        SCOPED_TRACE(row.comment);
        // path starts empty and name starts as "unchanged", so a value the parser did not write
        // can be told from one it did. For "ODBC;Database=plain.prv;" the path becomes plain.prv
        // while name still reads "unchanged".
        CString path, name = "unchanged";
        EXPECT_EQ(row.found, ParseConnectPath(row.connect, path, name) != FALSE);
        EXPECT_STREQ(row.path, path);
        EXPECT_STREQ(row.name, name);
    }
}

// The program folder holds FAVORITE\FAVORITE.PRV (a copy of the build's); the
// settings file is the test's own.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestEnv::Get();
        m_program = m_dir.File("program");
        // Only the folder is made here. PutFavorite needs it, since copying a file does not create
        // folders, and a test that does not call PutFavorite has no default cookbook.
        std::filesystem::create_directories(m_program + "/FAVORITE");
        SetProgramFolderForTest(m_program.c_str());
        SetSettingsFileOverride(m_dir.File("VXCULINX.INI").c_str());
        // The database pointer and the cookbook name are globals that outlive a test, so each test
        // starts with no object and an empty name. Deleting a null pointer does nothing.
        delete g_pDatabase;
        g_pDatabase = nullptr;
        g_strCookbookName.Empty();
    }
    void TearDown() override
    {
        // The chooser may hold this fixture's address or references to a test's local variables,
        // so it must not stay set once the test is over.
        SetCookbookFileChooser(nullptr);
        SetSettingsFileOverride(nullptr);
        // Deleted here rather than left to the next SetUp, because m_dir, which holds the cookbook
        // files, is destroyed after TearDown.
        delete g_pDatabase;
        g_pDatabase = nullptr;
    }
    void PutFavorite() { CopyCookbook(VXC_COOKBOOK_FAVORITE, m_dir, "program/FAVORITE/FAVORITE.PRV"); }
    // Gives the default cookbook's path as the program itself resolves it, so expected values
    // match in spelling and separators. It is also used where the file was never put there, for
    // the path named in the message.
    std::string Favorite() const
    {
        CString path;
        ResolveMediaPath(path, "FAVORITE", ".PRV");
        return path.c_str();
    }
    // The folder written for the cookbook, with "/" as its separator.
    std::string DataPath(const char* section)
    {
        CString value;
        ReadSetting(IDS_KEY_DATAPATH, section, value);
        std::string path = value.c_str();
        for (char& c : path)
            if (c == '\\')
                c = '/';
        return path;
    }
    // The chooser answers with path (or cancels when it is empty) and counts.
    void Choose(const std::string& path, const char* title)
    {
        // path is copied into the chooser, but title is kept as a pointer, so callers must pass
        // text that lives on, such as a literal. The count goes up before the test for an empty
        // path, so a cancel is counted too.
        SetCookbookFileChooser([this, path, title](HWND, CString& p, CString& t) {
            ++m_chosen;
            if (path.empty())
                return FALSE;
            p = path.c_str();
            t = title;
            return TRUE;
        });
    }

    TempDir m_dir;
    std::string m_program;
    int m_chosen = 0;
};

TEST_F(StartupTest, TheDefaultCookbookWhenNoneWasUsed)
{
    PutFavorite();
    BoxRecorder boxes;
    ASSERT_TRUE(OpenCookbookAtStartup(nullptr));
    ASSERT_NE(nullptr, g_pDatabase);
    EXPECT_TRUE(g_pDatabase->IsOpen());
    EXPECT_STREQ("FAVORITE", g_strCookbookName);
    EXPECT_EQ(Favorite(), std::string(ReadLastUsed().c_str()));
    // Cuts the 12 characters of FAVORITE.PRV and keeps the separator before them:
    // ".../FAVORITE/FAVORITE.PRV" gives ".../FAVORITE/". The stored data path is therefore
    // expected to end in a separator.
    CString folder = Favorite().substr(0, Favorite().size() - std::string("FAVORITE.PRV").size()).c_str();
    folder.Replace('\\', '/');
    EXPECT_EQ(std::string(folder.c_str()), DataPath("FAVORITE"));
    EXPECT_TRUE(boxes.Texts().empty());
}

// The last cookbook used opens through its data source entry as it stands.
TEST_F(StartupTest, TheLastCookbookThroughItsEntry)
{
    std::string soups = CopyCookbook(VXC_COOKBOOK_SMALL13, m_dir, "Soups.prv");
    {
        // This first open is done in a scope of its own, so its database object is gone before
        // start-up opens the same file. FAVORITE.PRV is not put in place, so the default cannot
        // stand in for Soups.prv.
        CLaterReadsDatabase db;
        ASSERT_TRUE(db.OpenCookbook(soups.c_str(), ""));
    }
    WriteLastUsed(soups.c_str());
    BoxRecorder boxes;
    ASSERT_TRUE(OpenCookbookAtStartup(nullptr));
    EXPECT_STREQ("Soups", g_strCookbookName);
    // Compares only the start of the stored path, as many characters as the test folder's path
    // plus one for the slash.
    EXPECT_EQ(m_dir.Path() + "/", DataPath("Soups").substr(0, m_dir.Path().size() + 1));
    EXPECT_EQ(0, m_chosen);
    EXPECT_TRUE(boxes.Texts().empty());
}

// Nothing to open: the message, then the dialog; cancelling fails start-up,
// choosing a cookbook opens it.
TEST_F(StartupTest, NothingToOpenAsksForAFile)
{
    const std::string chosen = CopyCookbook(VXC_COOKBOOK_SMALL13, m_dir, "Chosen.prv");
    struct {
        const char* comment;
        std::string answer;
        bool opens;
    } const rows[] = {
        {"cancelled", "", false},
        {"a cookbook chosen", chosen, true},
    };
    // The order of the rows matters. Cancelling leaves no cookbook name, so the second row also
    // starts with nothing to open; the other way round, Chosen.prv would already be the last one
    // used.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        m_chosen = 0;
        Choose(row.answer, "Chosen");
        BoxRecorder boxes;
        EXPECT_EQ(row.opens, OpenCookbookAtStartup(nullptr) != FALSE);
        EXPECT_EQ(1, m_chosen);
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_EQ("Unable to locate or open " + Favorite() + ".  Please select a cookbook file.", boxes.Texts()[0]);
        EXPECT_STREQ(row.opens ? "Chosen" : "", g_strCookbookName);
        if (row.opens) {
            EXPECT_EQ(chosen, std::string(ReadLastUsed().c_str()));
        }
    }
}

// Nothing to open and damaged files chosen: each failed choice is told and the
// dialog comes again, until a cookbook opens or the user cancels.
TEST_F(StartupTest, EveryFailedChoiceAtStartUpIsTold)
{
    const std::string later = CopyCookbook(VXC_COOKBOOK_VERSION20, m_dir, "Later.prv");
    const std::string damaged = m_dir.File("Damaged.prv");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "not a cookbook at all";
    }
    const std::string chosen = CopyCookbook(VXC_COOKBOOK_SMALL13, m_dir, "Chosen.prv");
    const std::string failed = "Unable to open selected cookbook file.";
    const struct {
        const char* comment;
        std::vector<std::string> answers;  // the last one may be a cancel ("")
        bool opens;
    } rows[] = {
        {"two damaged, then cancelled", {later, damaged, ""}, false},
        {"two damaged, then a cookbook", {damaged, later, chosen}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        size_t next = 0;
        // next and row are held by reference, so this chooser is good only for the current pass
        // and is replaced in the next one. A call beyond the listed answers cancels, which ends
        // the asking, and next then exceeds the number of answers. For later, damaged and "" it
        // ends at 3.
        SetCookbookFileChooser([&](HWND, CString& p, CString& t) {
            const std::string answer = next < row.answers.size() ? row.answers[next] : "";
            ++next;
            if (answer.empty())
                return FALSE;
            p = answer.c_str();
            t = "Chosen";
            return TRUE;
        });
        g_strCookbookName.Empty();
        BoxRecorder boxes;
        EXPECT_EQ(row.opens, OpenCookbookAtStartup(nullptr) != FALSE);
        EXPECT_EQ(row.answers.size(), next) << "the dialog again after each failure";
        ASSERT_FALSE(boxes.Texts().empty());
        EXPECT_NE(std::string::npos, boxes.Texts()[0].find("Please select a cookbook file."));
        // Counts exact matches only, so the opening message and other boxes between the failures
        // do not disturb the result.
        EXPECT_EQ(2, std::count(boxes.Texts().begin(), boxes.Texts().end(), failed)) << "each failure told";
        EXPECT_STREQ(row.opens ? "Chosen" : "", g_strCookbookName);
    }
}

// File > Open: the chosen cookbook replaces the database object; a failure
// says so and keeps the previous cookbook open in the new object; a cancel
// changes nothing.
TEST_F(StartupTest, FileOpen)
{
    // Takes the boxes of the whole test without checking them. The recorder in the inner scope
    // below replaces it for one failed open and then hands back to it.
    BoxRecorder unbuilt;
    PutFavorite();
    ASSERT_TRUE(OpenCookbookAtStartup(nullptr));
    CCookbookDatabase* before = g_pDatabase;

    Choose("", "");
    EXPECT_FALSE(SelectAndOpenCookbook(nullptr));
    EXPECT_EQ(before, g_pDatabase);
    EXPECT_STREQ("FAVORITE", g_strCookbookName);

    // The dialog starts in the open cookbook's folder.
    std::string startedIn;
    // On entry p carries the folder the dialog would start in. The chooser notes it and cancels,
    // so the open cookbook stays as it is.
    SetCookbookFileChooser([&startedIn](HWND, CString& p, CString&) {
        startedIn = p.c_str();
        return FALSE;
    });
    EXPECT_FALSE(SelectAndOpenCookbook(nullptr));
    std::string favorite = Favorite();
    for (std::string* text : {&favorite, &startedIn})
        std::replace(text->begin(), text->end(), '\\', '/');
    // Here the separator is cut as well, 13 characters in all, so the starting folder is expected
    // without a trailing slash, unlike the stored data path.
    EXPECT_EQ(favorite.substr(0, favorite.size() - std::string("/FAVORITE.PRV").size()), startedIn);

    std::string bad = CopyCookbook(VXC_COOKBOOK_VERSION20, m_dir, "Later.prv");
    Choose(bad, "Later");
    {
        BoxRecorder boxes;
        EXPECT_FALSE(SelectAndOpenCookbook(nullptr));
        EXPECT_EQ(std::vector<std::string>{"Unable to open selected cookbook file."}, boxes.Texts());
    }
    // The pointer in before is not compared or used from here on, since the object it points to
    // may have been deleted by the failed open. The checks go through g_pDatabase instead.
    ASSERT_NE(nullptr, g_pDatabase);
    EXPECT_TRUE(g_pDatabase->IsOpen());
    // Find gives -1 when the text is absent, so this asks only that the connect string holds the
    // path of FAVORITE.PRV somewhere.
    EXPECT_NE(-1, g_pDatabase->GetConnect().Find(OdbcDriverPath(Favorite().c_str())));
    EXPECT_STREQ("FAVORITE", g_strCookbookName);
    EXPECT_EQ(Favorite(), std::string(ReadLastUsed().c_str()));

    std::string good = CopyCookbook(VXC_COOKBOOK_SMALL13, m_dir, "Desserts.prv");
    Choose(good, "Desserts");
    EXPECT_TRUE(SelectAndOpenCookbook(nullptr));
    EXPECT_STREQ("Desserts", g_strCookbookName);
    EXPECT_EQ(good, std::string(ReadLastUsed().c_str()));
    EXPECT_EQ(m_dir.Path() + "/", DataPath("Desserts").substr(0, m_dir.Path().size() + 1));
}

}  // namespace
