/*
 * Gives each test its own copy of a built cookbook, so changes never reach the built file, and
 * reads stored values back past the record set classes.
 */
#include "SqlTestCookbook.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "CookbookPaths.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"

std::string CopyBuildCookbook(const char* buildPath, const TempDir& dir, const char* name)
{
    std::string from = OdbcProgramPath(buildPath).c_str();
    std::string to = dir.File(name);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
}

std::string CookbookConnect(const std::string& path)
{
    return SqliteConnectText(path, false);
}

CString StoredText(CDatabase& db, const char* sql)
{
    COdbcStatement stmt = db.AllocStatement();
    stmt.ExecDirect(sql);
    CString value;
    // Without a row the text stays empty, which StoredCount turns into 0.
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value;
}

int StoredCount(CDatabase& db, const char* sql)
{
    return std::atoi(StoredText(db, sql));
}

void SqlCookbookTest::SetUp()
{
    OdbcTestEnv::Get();
    m_path = CopyBuildCookbook(VXC_COOKBOOK_EMPTY13, m_dir);
    m_db.Open(nullptr, FALSE, FALSE, CookbookConnect(m_path).c_str());
}

void SqlCookbookTest::Reopen(BOOL readOnly)
{
    // m_path is unchanged, so the same copy is opened again with the rows already written to it.
    m_db.Close();
    m_db.Open(nullptr, FALSE, readOnly, CookbookConnect(m_path).c_str());
}
