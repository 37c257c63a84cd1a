/*
 * Gives each test an open copy of the default cookbook in a temporary folder that is also the
 * current directory. SetUp installs the recording message box handler first, then creates the
 * system data and the cookbook and publishes them through g_pSystem and g_pDatabase; TearDown
 * takes these down again and restores the handler and the directory. QueryOne, Exec and
 * ReadBackTitles work on m_db, so they need a SetUp that has run through.
 */
#include "TransferFixture.h"

#include <filesystem>

#include "CookbookPaths.h"
#include "ImportSession.h"
#include "OdbcHandles.h"
#include "OdbcTestEnv.h"

void CopyFolderFiles(const std::string& from, const std::string& to)
{
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path copy = fs::path(to) / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(copy);
        else
            WriteFileBytes(copy.string(), ReadFileBytes(entry.path().string()));
    }
}

void TransferFixture::SetUp()
{
    OdbcTestEnv::Get();
    m_old = std::filesystem::current_path().string();
    std::filesystem::current_path(m_dir.Path());
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT type) {
        m_boxes.push_back(text);
        // The low four bits hold the button set: MB_OK with an icon still gets IDOK, while
        // MB_YESNO (4) gets m_nAnswer.
        if ((type & 0xF) == MB_OK)
            return IDOK;
        return m_nAnswer;
    });
    m_system = std::make_unique<CSystem>();
    g_pSystem = m_system.get();
    m_cookbook = m_dir.File("cook.prv");
    WriteFileBytes(m_cookbook, ReadFileBytes(VXC_COOKBOOK_FAVORITE));
    m_db = std::make_unique<CScratchCookbook>();
    ASSERT_TRUE(m_db->OpenCookbook(m_cookbook.c_str(), ""));
    g_pDatabase = m_db.get();
}

void TransferFixture::TearDown()
{
    // Each global is cleared before its object is destroyed, so that it never points at a dead
    // one.
    g_pDatabase = nullptr;
    m_db.reset();
    g_pSystem = nullptr;
    m_system.reset();
    SetMessageBoxHandler(std::move(m_previous));
    std::filesystem::current_path(m_old);
}

std::string TransferFixture::QueryOne(const std::string& sql)
{
    CString value;
    COdbcStatement stmt = m_db->AllocStatement();
    stmt.ExecDirect(sql.c_str());
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value.c_str();
}

void TransferFixture::Exec(const std::string& sql)
{
    m_db->ExecuteSQL(sql.c_str());
}

std::string TransferFixture::Fixture(const char* name)
{
    return SourceDir() + "/tests/output/transfer/fixtures/" + name;
}

std::vector<std::string> TransferFixture::ReadBackTitles(int exportType, const std::string& file)
{
    static const int importTypes[] = {kImportTaggedText, kImportMealMaster, kImportMasterCook};
    std::vector<std::string> titles;
    CImportSession reader(*m_db);
    // The range test must come first, because exportType indexes the array in the next condition.
    if (exportType < 0 || exportType > 2 || !reader.ChooseType(importTypes[exportType]) ||
        !reader.ReadTitles(file.c_str()))
        return titles;
    for (const CString& title : reader.GetTitles())
        titles.push_back(title.c_str());
    return titles;
}
