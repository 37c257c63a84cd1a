/*
 * A function-local map keyed by build path owns the connections; a failed open is reported to the
 * running test, but the object is still kept and returned to later callers.
 */
#include "ControlTestCookbooks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "CookbookDatabase.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"

CRMDatabase& ReadOnlyCookbook(const char* buildPath)
{
    static std::map<std::string, std::unique_ptr<CRMDatabase>> open;
    std::unique_ptr<CRMDatabase>& db = open[buildPath];
    if (!db) {
        OdbcTestEnv::Get();
        db = std::make_unique<CRMDatabase>();
        std::string path = OdbcProgramPath(buildPath).c_str();
        EXPECT_TRUE(db->Open(nullptr, FALSE, TRUE, SqliteConnectText(path).c_str()));
    }
    return *db;
}
