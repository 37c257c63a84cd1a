/*
 * Gives the write tests a disposable cookbook database, plain SQL to change and inspect it, and
 * two ways to make an operation fail. OpenCopy has to run first, because the other fixture methods
 * go through the connection it opens in m_db. Failures are injected at two levels: a record set
 * that swaps its query for a broken one, and a database trigger that aborts matching statements.
 * Query and AllRows close the database's record sets before reading, so a test can't count on one
 * staying open across them.
 */
#include "WriteTestSupport.h"

#include <algorithm>
#include <filesystem>

#include "CategoryListItem.h"
#include "Exceptions.h"
#include "ListItem.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"

namespace {

class CFailingRecordset : public CPortRecordset {
public:
    CFailingRecordset(CDatabase* db, std::string marker) : CPortRecordset(db), m_marker(std::move(marker)) {}
    BOOL OpenQuery(const char* name, const char* sql, CStringList* columns) override
    {
        // The SQL pointer may be null, and such a call passes through unchanged. The search is
        // case-sensitive and matches anywhere in the text.
        if (sql && std::string(sql).find(m_marker) != std::string::npos)
            return CPortRecordset::OpenQuery("NOSUCHTABLE", "SELECT NOSUCHCOLUMN FROM NOSUCHTABLE", nullptr);
        return CPortRecordset::OpenQuery(name, sql, columns);
    }

private:
    std::string m_marker;
};

}  // namespace

void CTestCookbook::FailMainQueries(const char* marker)
{
    // The current main record set is closed before the assignment destroys it and puts the failing
    // one in its place.
    CloseMain();
    m_pMainRecordset = std::make_unique<CFailingRecordset>(this, marker);
}

void WriteCookbookTest::OpenCopy(const char* buildPath)
{
    OdbcTestEnv::Get();
    std::string from = OdbcProgramPath(buildPath).c_str();
    m_path = m_dir.File("cook.prv");
    // copy_file throws when the target exists, while remove accepts a missing file, so a second
    // OpenCopy in one test also works.
    std::filesystem::remove(m_path);
    std::filesystem::copy_file(from, m_path);
    ASSERT_TRUE(m_db.OpenCookbook(m_path.c_str(), ""));
}

void WriteCookbookTest::Exec(const std::vector<std::string>& statements)
{
    for (const std::string& s : statements) {
        try {
            m_db.ExecuteSQL(s.c_str());
        } catch (const CDBException& e) {
            // FAIL returns from Exec only: later statements are not run, but the calling test goes
            // on.
            FAIL() << s << ": " << e.GetErrorText().c_str();
        }
    }
}

std::string WriteCookbookTest::Query(const std::string& sql)
{
    m_db.CloseRecordsets();
    COdbcStatement stmt = m_db.AllocStatement();
    stmt.ExecDirect(sql.c_str());
    CString value;
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value.c_str();
}

int WriteCookbookTest::Count(const std::string& table, const std::string& condition)
{
    // Count("T", "A=1") runs SELECT COUNT(*) FROM T WHERE A=1. COUNT yields a row even for an
    // empty table, so stoi gets a number.
    std::string sql = "SELECT COUNT(*) FROM " + table + (condition.empty() ? "" : " WHERE " + condition);
    return std::stoi(Query(sql));
}

CookbookRows WriteCookbookTest::AllRows()
{
    m_db.CloseRecordsets();
    std::vector<std::string> tables;
    {
        // The inner block ends this statement's life before the tables themselves are read.
        COdbcStatement stmt = m_db.AllocStatement();
        stmt.ExecDirect("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
        while (stmt.Fetch() != SQL_NO_DATA) {
            CString name;
            stmt.GetText(1, name);
            tables.push_back(name.c_str());
        }
    }
    CookbookRows rows;
    for (const std::string& table : tables) {
        COdbcStatement stmt = m_db.AllocStatement();
        stmt.ExecDirect(("SELECT * FROM " + table).c_str());
        SQLSMALLINT columns = 0;
        stmt.NumResultCols(columns);
        // Indexing creates the entry even when no row follows, so an empty table still differs
        // from a dropped one.
        std::vector<std::string>& list = rows[table];
        while (stmt.Fetch() != SQL_NO_DATA) {
            std::string row;
            for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columns); ++c) {
                CString value;
                stmt.GetText(c, value);
                row += std::string(value.c_str()) + "|";
            }
            list.push_back(row);
        }
        // SELECT without ORDER BY promises no order, so sorting keeps two pictures of equal data
        // equal.
        std::sort(list.begin(), list.end());
    }
    return rows;
}

void WriteCookbookTest::FailWhen(const std::string& what, const std::string& table, const std::string& condition)
{
    // The trigger is named after operation and table, as in injected_DELETE_T, so a second call
    // for the same pair fails in Exec. AllRows lists tables only, so the trigger does not show
    // there.
    Exec({"CREATE TRIGGER injected_" + what + "_" + table + " BEFORE " + what + " ON " + table + " WHEN " +
          condition + " BEGIN SELECT RAISE(ABORT, 'injected failure'); END"});
}

std::vector<std::string> Describe(const CObList& items)
{
    std::vector<std::string> out;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const CObject* object = items.GetNext(pos);
        // Both casts give null for a null entry, which then yields "(none)" and keeps the
        // positions of the output in step with the list.
        if (const auto* node = dynamic_cast<const CategoryListItem*>(object))
            out.push_back(std::string(node->m_id.GetText()) + " " + node->m_cKind + " " + node->m_strName.c_str());
        else if (const auto* item = dynamic_cast<const CListItem*>(object))
            out.push_back(std::string(item->m_id.GetText()) + " " + item->m_cKind + " " + item->m_strName.c_str());
        else
            out.push_back("(none)");
    }
    return out;
}
