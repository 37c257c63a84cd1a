#include <gtest/gtest.h>

#include <string>

#include "ConfigDB.h"
#include "CookbookPaths.h"
#include "OdbcInstaller.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "SqlTestCookbook.h"
#include "resource.h"

namespace {

TEST(OdbcInstaller, FindsAnInstalledDriverByPartOfItsName)
{
    OdbcTestEnv::Get();
    struct Row { const char* text; const char* found; const char* why; };
    const Row rows[] = {
        {"Provendra Access Driver (*.prv)", "Provendra Access Driver (*.prv)", "the full name"},
        {"Provendra Driver", "Provendra Driver (*.mdb)", "part of a name"},
        {"Provendra", "Provendra Access Driver (*.prv)", "the first that matches"},
        {"provendra driver", "", "case counts"},
        {"FoxPro", "Provendra FoxPro Driver (*.dbf)", "the earlier products' tables"},
        {"WATCOM", "", "a driver without a counterpart is not installed"},
    };
    for (const Row& r : rows) {
        CString text = r.text;
        FindOdbcDriver(text);
        EXPECT_EQ(text, r.found) << r.why;
    }
}

class RegisterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestEnv::Get();
        m_path = CopyBuildCookbook(VXC_COOKBOOK_SMALL13, m_dir, "Small Cook.prv");
    }
    TempDir m_dir;
    std::string m_path;
};

TEST_F(RegisterTest, ADataSourceNamesTheFileAndConnectsByName)
{
    CString driver = "Provendra Access Driver";
    FindOdbcDriver(driver);
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_PROVENDRA, driver, "Provendra 1.2 Database", m_path.c_str()));
    EXPECT_EQ(ReadDataSourceValue("Provendra 1.2 Database", "Driver"), driver);
    EXPECT_EQ(ReadDataSourceValue("Provendra 1.2 Database", "Database"), OdbcDriverPath(m_path.c_str()))
        << "the path keeps its case";
    EXPECT_EQ(ReadDataSourceValue("Provendra 1.2 Database", "NoCreat"), "1");

    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, "ODBC;DSN=Provendra 1.2 Database");
    EXPECT_EQ(db.GetConnect().Find("ODBC;DSN=Provendra 1.2 Database;"), 0) << db.GetConnect();
    EXPECT_EQ(StoredText(db, "SELECT TITLE FROM COOKBOOK WHERE COOKBOOK='000001'"), "Breads");
    db.Close();

    // Registering again points the same name at another file, at once (the
    // driver manager's cache still holds the first file).
    std::string other = CopyBuildCookbook(VXC_COOKBOOK_EMPTY13, m_dir, "other.prv");
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_PROVENDRA, driver, "Provendra 1.2 Database", other.c_str()));
    db.Open(nullptr, FALSE, FALSE, "ODBC;DSN=Provendra 1.2 Database");
    EXPECT_EQ(StoredCount(db, "SELECT COUNT(*) FROM COOKBOOK"), 0);
}

TEST_F(RegisterTest, AMissingFileIsNeverCreated)
{
    std::string missing = m_dir.File("missing.prv");
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_PROVENDRA, kTestOdbcAccessDriver, "Missing Source", missing.c_str()));
    CDatabase db;
    EXPECT_THROW(db.Open("Missing Source", FALSE, FALSE, "ODBC;"), CDBException);
    EXPECT_FALSE(FileExists(missing));
}

TEST_F(RegisterTest, FoxProSourcesNameTheFolderOfTheirTables)
{
    std::string table = m_dir.Path() + "\\LR4001.DBF";
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_FOXPRO, kTestOdbcAccessDriver, "Larderon Import", table.c_str()));
    EXPECT_EQ(ReadDataSourceValue("Larderon Import", "Database"), OdbcDriverPath(m_dir.Path().c_str()));
    EXPECT_FALSE(RegisterDataSource(IDS_SOURCE_PROVENDRA, "", "Nameless", m_path.c_str())) << "no driver";
}

// The FoxPro table sets are stood in for by one SQLite file under the first
// table's name: the driver must open that file, and connects by the name.
TEST_F(RegisterTest, AFoxProTableSetHeldInOneSqliteFileNamesThatFile)
{
    std::string table = m_dir.File("LR4001.DBF");
    WriteFileBytes(table, ReadFileBytes(m_path));
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_FOXPRO, kTestOdbcAccessDriver, "Larderon Import", table.c_str()));
    EXPECT_EQ(ReadDataSourceValue("Larderon Import", "Database"), OdbcDriverPath(table.c_str()));
    CDatabase db;
    db.Open("Larderon Import", FALSE, TRUE, "ODBC;");
    EXPECT_TRUE(db.IsOpen());
    db.Close();

    // Anything else under that name is taken as a folder's first table.
    WriteFileBytes(table, "This is a text file, not a table.");
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_FOXPRO, kTestOdbcAccessDriver, "Larderon Import", table.c_str()));
    EXPECT_EQ(ReadDataSourceValue("Larderon Import", "Database"), OdbcDriverPath(m_dir.Path().c_str()));
}

TEST_F(RegisterTest, TheConfigurationDatabaseFindsItsDriversAndOpensOnceRegistered)
{
    CConfigDB config("Configuration Database");
    EXPECT_EQ(config.m_bOpen, 0) << "not registered yet; SQL_ERROR shows no box";
    EXPECT_FALSE(config.IsOpen());
    EXPECT_EQ(config.m_strDriverName, "Provendra Driver (*.mdb)");

    config.m_strSourceDriverName = "before";
    EXPECT_FALSE(config.GetDriverName(IDS_SOURCE_PROVENDRA));
    EXPECT_EQ(config.m_strSourceDriverName, "before") << "an unknown kind changes nothing";
    EXPECT_TRUE(config.GetDriverName(IDS_SOURCE_ACCESS_DATA));
    EXPECT_EQ(config.m_strSourceDriverName, "Provendra Driver (*.mdb)");
    EXPECT_TRUE(config.GetDriverName(IDS_SOURCE_FOXPRO));
    EXPECT_EQ(config.m_strSourceDriverName, "Provendra FoxPro Driver (*.dbf)");

    // Right after the failed lookup: the driver manager still holds "not found"
    // in its cache, so the open must not depend on it.
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_PROVENDRA, config.m_strDriverName, "Configuration Database",
                                   m_path.c_str()));
    EXPECT_TRUE(config.Open("Configuration Database")) << "a later open that works says so";
    EXPECT_EQ(config.m_bOpen, 1);
    EXPECT_TRUE(config.IsOpen());
    EXPECT_TRUE(config.GetTableList()->IsEmpty());
}

#ifdef _WIN32
// Under Wine the program writes unixODBC's file itself: the user's other
// data sources survive a registration, and a file that cannot be read is
// never written again from the nothing that was read.
TEST_F(RegisterTest, TheUsersOtherDataSourcesAreKept)
{
    const std::string ini = OdbcTestEnv::Get().OdbcIni();
    const std::string before = ReadFileBytes(ini);
    const std::string theirs = "[Their Source]\nDriver=Their Driver\nDatabase=/home/them/book.db\n";
    WriteFileBytes(ini, theirs);
    ASSERT_TRUE(RegisterDataSource(IDS_SOURCE_PROVENDRA, kTestOdbcAccessDriver, "Kept Source", m_path.c_str()));
    std::string after = ReadFileBytes(ini);
    EXPECT_EQ(0u, after.find(theirs)) << after;
    EXPECT_NE(std::string::npos, after.find("[Kept Source]")) << after;
    EXPECT_FALSE(FileExists(ini + ".new"));

    // Held open by another program that lets it be written but not read.
    HANDLE held = CreateFileA(ini.c_str(), GENERIC_WRITE, FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_FALSE(RegisterDataSource(IDS_SOURCE_PROVENDRA, kTestOdbcAccessDriver, "Lost Source", m_path.c_str()));
    CloseHandle(held);
    EXPECT_EQ(after, ReadFileBytes(ini)) << "nothing written from a failed read";
    WriteFileBytes(ini, before);
}
#endif

}  // namespace
