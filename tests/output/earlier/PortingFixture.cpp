/*
 * Gives each test a writable cookbook of its own and puts global state back afterwards. SetUp
 * redirects message boxes into m_boxes, points the program folder at the earlier program and calls
 * FreshTarget, which copies the default cookbook, opens it as m_db and publishes it through
 * g_pDatabase. Attach connects an engine to that database, while Query, Count, CategoryPath and
 * Files read the results back. g_pDatabase only borrows what m_db owns, so it is cleared before
 * m_db is reset.
 */
#include "PortingFixture.h"

#include <filesystem>

#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "EarlierPaths.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "ProgramPaths.h"

namespace fs = std::filesystem;


void PortingTest::SetUp()
{
    OdbcTestEnv::Get();
    // The handler captures this, so TearDown has to put the previous one back before the fixture
    // is destroyed. Answering IDOK lets code that shows a box carry on without a user.
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
        m_boxes.push_back(text ? text : "");
        return IDOK;
    });
    SetProgramFolderForTest(OdbcProgramPath(VXC_EARLIER_PROGRAM_DIR).c_str());
    FreshTarget();
}

void PortingTest::FreshTarget()
{
    g_pDatabase = nullptr;
    // The database is closed before its folder is deleted, since Windows does not remove a file
    // that is held open. If the open further down fails, ASSERT_TRUE leaves this method with
    // g_pDatabase still null.
    m_db.reset();
    m_boxes.clear();
    m_targetFolder = m_dir.File("target");
    fs::remove_all(m_targetFolder);
    fs::create_directories(m_targetFolder);
    m_target = m_targetFolder + "/cook.prv";
    fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_FAVORITE).c_str(), m_target);
    m_db = std::make_unique<CRMDatabase>();
    ASSERT_TRUE(m_db->OpenCookbook(m_target.c_str(), ""));
    g_pDatabase = m_db.get();
}

void PortingTest::TearDown()
{
    g_pDatabase = nullptr;
    m_db.reset();
    SetMessageBoxHandler(std::move(m_previous));
}

// ADD_FAILURE records the failure without ending the test, so callers must check for null. The
// engine is given a bare pointer; m_db stays the owner.
std::unique_ptr<CArbiter> PortingTest::Attach(UINT kind, UINT type, const std::string& path)
{
    auto engine = std::make_unique<CArbiter>();
    engine->SetTargetDatabase(m_db.get());
    if (!engine->OpenSource(kind, type, path.c_str())) {
        ADD_FAILURE() << "cannot attach " << path;
        return nullptr;
    }
    return engine;
}

std::string PortingTest::CopySource(const std::string& name)
{
    const fs::path from = fs::path(OdbcProgramPath(VXC_EARLIER_SOURCES).c_str()) / name;
    const fs::path to = fs::path(m_dir.Path()) / "sources" / name;
    // File by file: the MinGW library's copies refuse what exists already.
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        // Keeps the place below the source folder: from/BITMAPS/TART.BMP becomes
        // to/BITMAPS/TART.BMP. The iterator gives a folder before its contents, so the parent
        // exists by the time a file is written.
        const fs::path copy = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(copy);
        else
            WriteFileBytes(copy.string(), ReadFileBytes(entry.path().string()));
    }
    return to.string();
}

std::string PortingTest::Query(const std::string& sql, CCookbookDatabase* db)
{
    if (!db)
        db = m_db.get();
    db->CloseRecordsets();
    COdbcStatement stmt = db->AllocStatement();
    stmt.ExecDirect(sql.c_str());
    CString value;
    // No row leaves value empty, so a caller cannot tell a missing row from an empty text.
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value.c_str();
}

int PortingTest::Count(const std::string& table, const std::string& condition)
{
    return std::stoi(Query("SELECT COUNT(*) FROM " + table + (condition.empty() ? "" : " WHERE " + condition)));
}

void PortingTest::Exec(const std::string& sql)
{
    m_db->CloseRecordsets();
    m_db->ExecuteSQL(sql.c_str());
}

std::vector<std::string> PortingTest::CategoryPath(const CRecordId& id)
{
    std::vector<std::string> path;
    std::string at = id.GetText();
    // Climbs parent by parent until the root id 000000, putting each name in front: Tarts, then
    // Desserts, gives Desserts, Tarts. The limit of 20 ends the climb when parent links form a
    // loop.
    for (int depth = 0; depth < 20 && at != "000000" && !at.empty(); ++depth) {
        const std::string name = Query("SELECT NAME FROM HICAT WHERE CATID='" + at + "'");
        if (name.empty()) {
            // A broken link stays visible as the first element instead of passing for a shorter
            // path.
            path.insert(path.begin(), "<no category " + at + ">");
            break;
        }
        path.insert(path.begin(), name);
        at = Query("SELECT PARENTID FROM HICAT WHERE CATID='" + at + "'");
    }
    return path;
}

std::vector<std::vector<std::string>> PortingTest::CategoryPaths(const CCustObList& categories)
{
    std::vector<std::vector<std::string>> paths;
    for (POSITION pos = categories.GetHeadPosition(); pos;)
        if (auto* item = dynamic_cast<const CategoryListItem*>(categories.GetNext(pos)))
            paths.push_back(CategoryPath(item->m_id));
    return paths;
}

std::map<std::string, std::string> PortingTest::Files()
{
    std::map<std::string, std::string> files;
    // Keys are relative with forward slashes, such as target/cook.prv, so maps taken before and
    // after a step compare directly.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir.Path()))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), m_dir.Path()).generic_string()] = ReadFileBytes(entry.path().string());
    return files;
}
