/*
 * Gives each test a fresh folder, a cookbook copy and a system object, published through g_pSystem
 * and g_pDatabase, and takes them down in reverse order. PrintTo only sets where and how the next
 * print job writes, so it comes before the job; ReadText and ExpectGolden then check the file.
 */
#include "ReportFixture.h"

#include <cstdlib>
#include <fstream>

#include "CookbookPaths.h"
#include "OdbcTestEnv.h"
#include "PrintJobs.h"
#include "Settings.h"

void ReportFixture::SetUp()
{
    OdbcTestEnv::Get();
    m_old = std::filesystem::current_path();
    std::filesystem::current_path(m_dir.Path());
    // Under Wine a bare settings file name is the Windows folder's, which
    // every test program shares: the shopping list kept there would follow.
    SetSettingsFileOverride(m_dir.File("VXCULINX.INI").c_str());
    m_system = std::make_unique<CSystem>();
    g_pSystem = m_system.get();
    m_cookbook = m_dir.File("cook.prv");
    WriteFileBytes(m_cookbook, ReadFileBytes(VXC_COOKBOOK_FAVORITE));
    m_db = std::make_unique<CRMDatabase>();
    ASSERT_TRUE(m_db->OpenCookbook(m_cookbook.c_str(), ""));
    g_pDatabase = m_db.get();
}

void ReportFixture::TearDown()
{
    // The globals are cleared before their objects go, so neither ever points at a destroyed one.
    g_pDatabase = nullptr;
    m_db.reset();
    g_pSystem = nullptr;
    m_system.reset();
    SetSettingsFileOverride(nullptr);
    std::filesystem::current_path(m_old);
}

std::string ReportFixture::PrintTo(const char* name, int16_t format)
{
    std::string path = m_dir.File(name);
    Settings().nPrintToFile = 1;
    g_strPrintFile = path.c_str();
    g_nOutputFormat = format;
    return path;
}

std::string ReadText(const std::string& path)
{
    std::string bytes = ReadFileBytes(path), text;
    // Only a CR directly before an LF is dropped: "a\r\nb\rc" becomes "a\nb\rc".
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n'))
            text += bytes[i];
    return text;
}

void ExpectGolden(const std::string& text, const char* name)
{
    std::string path = SourceDir() + "/tests/output/golden/" + name;
    if (std::getenv("VXC_UPDATE_GOLDEN")) {
        WriteFileBytes(path, text);
        return;
    }
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(FileExists(path)) << path;
    EXPECT_EQ(ReadFileBytes(path), text) << "differs from " << path;
}
