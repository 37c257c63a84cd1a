/*
 * Gives each test a cookbook of its own and leaves the build's files untouched. SetUp puts the
 * program folder, working directory, message box handler and the two globals in place, and
 * TearDown undoes these in an order that keeps the globals from pointing at destroyed objects.
 * Tests then copy a source, make a chapter and an importer on the open cookbook, and run
 * ImportChapter. The query helpers read the results back from that same database, so they need the
 * cookbook SetUp opened.
 */
#include "EarlierFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "CookbookPaths.h"
#include "DatabaseImporter.h"
#include "EarlierPaths.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "ProgramPaths.h"
#include "RecipeImport.h"

namespace fs = std::filesystem;

namespace {

// A file the build made, as the program names it (under Wine, its drive form).
std::string BuildPath(const char* path)
{
    return OdbcProgramPath(path).c_str();
}

}  // namespace

void EarlierFixture::SetUp()
{
    // Called before the cookbook is opened below, which goes through ODBC.
    OdbcTestEnv::Get();
    SetProgramFolderForTest(BuildPath(VXC_EARLIER_PROGRAM_DIR).c_str());
    m_old = fs::current_path().string();
    fs::current_path(m_dir.Path());
    // Answering with IDOK at once keeps a message from waiting for a user; the text goes to
    // m_boxes, which grows until a test clears it.
    m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
        m_boxes.push_back(text);
        return IDOK;
    });
    m_system = std::make_unique<CSystem>();
    g_pSystem = m_system.get();
    fs::create_directories(m_dir.File("cookbook"));
    m_cookbook = m_dir.File("cookbook/cook.prv");
    // The cookbook is a byte copy, so imports may write to it while the build's file stays the
    // same for the next test.
    WriteFileBytes(m_cookbook, ReadFileBytes(BuildPath(VXC_COOKBOOK_SMALL13)));
    m_db = std::make_unique<CRMDatabase>();
    ASSERT_TRUE(m_db->OpenCookbook(m_cookbook.c_str(), ""));
    g_pDatabase = m_db.get();
}

void EarlierFixture::TearDown()
{
    // Each global is cleared before its object is destroyed, and the database goes before the
    // system object, the reverse of SetUp.
    g_pDatabase = nullptr;
    m_db.reset();
    g_pSystem = nullptr;
    m_system.reset();
    SetMessageBoxHandler(std::move(m_previous));
    // Leaves the temporary folder while it still exists: m_dir is a member and is destroyed after
    // TearDown.
    fs::current_path(m_old);
}

const JsonValue& EarlierFixture::Expected()
{
    // Parsed at the first call and shared by later ones, hence the const reference.
    static const JsonValue expected = JsonValue::ParseFile(BuildPath(VXC_EARLIER_EXPECTED));
    return expected;
}

std::string EarlierFixture::CopySource(const std::string& folder, const char* file)
{
    fs::path from = fs::path(BuildPath(VXC_EARLIER_SOURCES)) / folder;
    fs::path to = fs::path(m_dir.Path()) / "sources" / folder;
    // File by file: the Windows build's library copies neither a folder onto
    // one nor a file over one.
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory())
            fs::create_directories(target);
        else
            WriteFileBytes(target.string(), ReadFileBytes(entry.path().string()));
    }
    return (to / file).string();
}

std::map<std::string, std::string> EarlierFixture::Snapshot(const std::string& folder)
{
    std::map<std::string, std::string> files;
    // Paths are relative with forward slashes, so snapshots of two different folders can be
    // compared.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path().string());
    return files;
}

TOCListItem EarlierFixture::MakeChapter(const char* name)
{
    TOCListItem chapter(name, 0, 'T');
    EXPECT_TRUE(m_db->SaveChapter(chapter));
    return chapter;
}

std::unique_ptr<CDatabaseImporter> EarlierFixture::MakeImporter(UINT kind, UINT type)
{
    auto importer = std::make_unique<CDatabaseImporter>(m_db.get());
    importer->m_nSourceKind = kind;
    importer->m_nSourceType = type;
    importer->m_strDisplayName = LoadStringById(type);
    return importer;
}

int EarlierFixture::ImportChapter(CDatabaseImporter& importer, const char* sourceChapter, const TOCListItem& target,
                                  std::vector<std::string>* failed)
{
    CCustObArray chapters;
    importer.GetChapterList(chapters);
    // A name that matches no chapter leaves the importer's chapter as it was; with two of the same
    // name the later one is taken.
    for (int i = 0; i < chapters.GetSize(); ++i) {
        auto* chapter = dynamic_cast<TOCListItem*>(chapters.GetAt(i));
        if (chapter && chapter->m_strName == sourceChapter)
            importer.m_idSourceChapter = chapter->m_id;
    }
    *importer.GetTitleItem() = target;
    // Every position in the title list is passed, so two recipes with one title are both imported.
    std::vector<int> indexes;
    for (int i = 0; i < static_cast<int>(importer.GetTitles().size()); ++i)
        indexes.push_back(i);
    ImportOutcome outcome = ImportRecipes(importer, *m_db, indexes, target);
    if (failed)
        for (const ImportFailure& f : outcome.failures)
            failed->push_back(f.title.c_str());
    return outcome.imported;
}

std::vector<std::vector<std::string>> EarlierFixture::Query(const std::string& sql)
{
    std::vector<std::vector<std::string>> rows;
    COdbcStatement stmt = m_db->AllocStatement();
    stmt.ExecDirect(sql.c_str());
    SQLSMALLINT columns = 0;
    stmt.NumResultCols(columns);
    while (stmt.Fetch() != SQL_NO_DATA) {
        std::vector<std::string> row;
        // ODBC numbers result columns from 1, while the row vector starts at 0.
        for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c) {
            CString value;
            stmt.GetText(c, value);
            row.push_back(value.c_str());
        }
        rows.push_back(row);
    }
    return rows;
}

std::string EarlierFixture::QueryOne(const std::string& sql)
{
    auto rows = Query(sql);
    // No row and an empty value both come back as an empty string.
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

std::vector<std::string> EarlierFixture::CategoryPath(const std::string& categoryId)
{
    std::vector<std::string> path;
    std::string id = categoryId;
    // Climbs from the category to its parents until the id is empty or "000000", or names no row.
    // The limit of 20 steps ends the walk if parents form a loop.
    for (int guard = 0; guard < 20 && !id.empty() && id != "000000"; ++guard) {
        auto rows = Query("SELECT NAME, PARENTID FROM HICAT WHERE CATID='" + id + "'");
        if (rows.empty())
            break;
        // Parents are met after their children, so each goes to the front: "Loaves" first, then
        // "Larderon Import" before it.
        path.insert(path.begin(), rows[0][0]);
        id = rows[0][1];
    }
    return path;
}
