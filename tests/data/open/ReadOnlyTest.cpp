// A cookbook file that cannot be written: message 597, the connection marked
// read-only, a 1.2 cookbook read through the older ingredient query, and
// reads that never try to write. As
// root every file can be written, so the check then runs in a child process of
// the unprivileged user "nobody" (setpriv), on copies in a folder that user can
// read but not write.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"
#include "ReadCookbook.h"
#include "RecipeData.h"

namespace {

namespace fs = std::filesystem;

const char kReadOnlyText[] = "The selected Cookbook is Read-Only.\r\nChanges will not be saved.";
const char kFolderVariable[] = "VXC_READONLY_FOLDER";
const char kDoneFile[] = "done";
const uid_t kNobody = 65534;

// The checks on the copies small12.prv and small13.prv in folder.
void CheckReadOnlyCookbooks(const std::string& folder)
{
    struct {
        const char* file;
        bool upgradeError;
        const char* statement;
        const char* version;
    } const rows[] = {
        // 1.2 cannot be upgraded: the older query, the file untouched
        {"small12.prv", true, "SELECT * FROM ShowIngredients WHERE RECIPE=? ORDER BY QUANTITY", "1.2"},
        // 1.3 opens as usual
        {"small13.prv", false, "SELECT * FROM NewShowIngredients WHERE RECIPE=? ORDER BY QUANTITY", "1.3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        std::string path = folder + "/" + row.file;
        // Readable, not writable: what the open has to find out for itself.
        ASSERT_EQ(0, access(path.c_str(), R_OK));
        ASSERT_NE(0, access(path.c_str(), W_OK));
        BoxRecorder boxes;
        CLaterReadsDatabase db;
        ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
        EXPECT_EQ(std::vector<std::string>{kReadOnlyText}, boxes.Texts());
        EXPECT_FALSE(db.CanUpdate());
        EXPECT_EQ(row.upgradeError, db.GetUpgradeError() != FALSE);
        EXPECT_STREQ(row.statement, db.GetIngredientRecordset()->m_strStatement);

        CRecipeData recipe;
        recipe.m_idRecipe = CRecordId("000001");
        ASSERT_EQ(0, db.LoadRecipe(recipe, RECIPE_PART_INGREDIENTS | RECIPE_PART_MAIN));
        EXPECT_STREQ("Apple Pie", recipe.m_strTitle);
        std::vector<std::string> lines = DescribeLines(recipe.GetIngredients());
        ASSERT_EQ(5u, lines.size());
        // The line without a grouping is there, from either query.
        EXPECT_NE(std::string::npos, lines[3].find("name=water")) << lines[3];

        // Viewing a recipe computes its nutrition; on a read-only cookbook it
        // stays in memory, and nothing is tried that would fail.
        CRecipeData viewed;
        viewed.m_idRecipe = CRecordId("000001");
        ASSERT_EQ(0, db.LoadRecipe(viewed, RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS | RECIPE_PART_NUTRITION));
        EXPECT_TRUE(viewed.m_byLoadedParts & RECIPE_PART_NUTRITION);
        EXPECT_EQ(std::vector<std::string>{kReadOnlyText}, boxes.Texts()) << "no database error";
        db.Close();
        EXPECT_EQ(row.version, QueryText(path, "SELECT VERSION FROM DBVERSION"));
        EXPECT_EQ("1", QueryText(path, "SELECT COUNT(*) FROM RCP_NUTRITION"));
    }
}

void PutCopies(const std::string& folder)
{
    fs::create_directories(folder);
    for (const char* from : {VXC_COOKBOOK_SMALL12, VXC_COOKBOOK_SMALL13}) {
        std::string to = folder + "/" + fs::path(from).filename().string();
        fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        chmod(to.c_str(), 0444);
    }
    chmod(folder.c_str(), 0555);
}

// Run by the test below in a process of its own, as the user nobody.
TEST(ReadOnlyAsUser, DISABLED_OpensReadOnly)
{
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_NE(nullptr, folder);
    OdbcTestEnv::Get();
    CheckReadOnlyCookbooks(folder);
    if (!::testing::Test::HasFailure())
        std::ofstream(std::string(std::getenv("ODBCSYSINI")) + "/" + kDoneFile) << "ok";
}

TEST(ReadOnlyCookbookTest, OpensWithMessageAndOlderQuery)
{
    TempDir dir;
    std::string folder = dir.File("readonly");
    PutCopies(folder);
    if (geteuid() != 0) {
        OdbcTestEnv::Get();
        CheckReadOnlyCookbooks(folder);
    } else {
        // The child's own ini files, in a folder it may write.
        std::string odbc = dir.File("odbc");
        fs::create_directories(odbc);
        ASSERT_EQ(0, chown(odbc.c_str(), kNobody, kNobody));
        ASSERT_EQ(0, chown(dir.Path().c_str(), 0, 0));
        chmod(dir.Path().c_str(), 0755);
        std::string self = fs::read_symlink("/proc/self/exe").string();
        std::string output = odbc + "/output.txt";
        std::string command = "env " + std::string(kFolderVariable) + "='" + folder + "' ODBCSYSINI='" + odbc +
                              "' ODBCINI='" + odbc + "/odbc.ini' setpriv --reuid=" + std::to_string(kNobody) +
                              " --regid=" + std::to_string(kNobody) + " --clear-groups '" + self +
                              "' --gtest_also_run_disabled_tests --gtest_filter=ReadOnlyAsUser.* > '" + output +
                              "' 2>&1";
        int status = std::system(command.c_str());
        EXPECT_EQ(0, status) << ReadFileBytes(output);
        EXPECT_TRUE(FileExists(odbc + "/" + kDoneFile)) << ReadFileBytes(output);
    }
    chmod(folder.c_str(), 0755);
}

}  // namespace
