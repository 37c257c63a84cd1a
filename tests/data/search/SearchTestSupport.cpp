/*
 * Gives each test its own copy of a cookbook, made in the fixture's temporary directory, so rows
 * that a case inserts stay out of the built file. OpenCopy has to come first, because Exec and
 * Stored work on the connection it opens. IdsOf and NamesOf turn result lists into string vectors
 * that a test can compare in one expectation; an object of another class shows up there as
 * "(none)" instead of being skipped.
 */
#include "SearchTestSupport.h"

#include <filesystem>

#include "CategoryListItem.h"
#include "ListItem.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"

void CookbookTest::OpenCopy(const char* buildPath)
{
    OdbcTestEnv::Get();
    std::string from = OdbcProgramPath(buildPath).c_str();
    m_path = m_dir.File("cook.prv");
    std::filesystem::copy_file(from, m_path, std::filesystem::copy_options::overwrite_existing);
    m_db.Open(nullptr, FALSE, FALSE, SqliteConnectText(m_path).c_str());
}

void CookbookTest::Exec(const std::vector<std::string>& statements)
{
    // A failed ASSERT or FAIL returns from this helper only; a test body that calls it runs on.
    ASSERT_TRUE(m_db.BeginTrans());
    for (const std::string& s : statements) {
        try {
            m_db.ExecuteSQL(s.c_str());
        } catch (const CDBException& e) {
            // Has to come before FAIL, which returns: the statements that already succeeded are
            // undone with the failing one.
            m_db.Rollback();
            FAIL() << s << ": " << e.GetErrorText().c_str();
        }
    }
    ASSERT_TRUE(m_db.CommitTrans());
}

CString CookbookTest::Stored(const char* sql)
{
    COdbcStatement stmt = m_db.AllocStatement();
    stmt.ExecDirect(sql);
    CString value;
    // A query without rows gives an empty text.
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value;
}

std::vector<std::string> IdsOf(const CObList& items)
{
    std::vector<std::string> ids;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const CItem* item = dynamic_cast<const CItem*>(items.GetNext(pos));
        ids.push_back(item ? item->m_id.GetText() : "(none)");
    }
    return ids;
}

namespace {

// The name of a list item or a category node.
std::string NameOf(const CObject* object)
{
    if (const CListItem* item = dynamic_cast<const CListItem*>(object))
        return item->m_strName.c_str();
    if (const CategoryListItem* node = dynamic_cast<const CategoryListItem*>(object))
        return node->m_strName.c_str();
    return "(none)";
}

}  // namespace

std::vector<std::string> NamesOf(const CObList& items)
{
    std::vector<std::string> names;
    for (POSITION pos = items.GetHeadPosition(); pos;)
        names.push_back(NameOf(items.GetNext(pos)));
    return names;
}

std::vector<std::string> NamesOf(const CObArray& items)
{
    std::vector<std::string> names;
    for (int i = 0; i < items.GetSize(); ++i)
        names.push_back(NameOf(items.GetAt(i)));
    return names;
}
