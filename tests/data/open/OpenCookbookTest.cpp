// Opening cookbooks made by the build: the data source entry, the version
// check, the 1.2 to 1.3 upgrade and its failures, and reconnecting.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "CookbookStartup.h"
#include "OdbcInstaller.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"
#include "ReadCookbook.h"
#include "RecipeData.h"

namespace {

const char kDataSource[] = "Provendra 1.2 Database";
const char kNewLines[] = "SELECT * FROM NewShowIngredients WHERE RECIPE=? ORDER BY QUANTITY";
const char kOldLines[] = "SELECT * FROM ShowIngredients WHERE RECIPE=? ORDER BY QUANTITY";

std::string StringText(UINT id)
{
    CString s;
    s.LoadString(id);
    return s.c_str();
}

std::string ViewText(const std::string& path, const char* view)
{
    return QueryText(path, (std::string("SELECT sql FROM sqlite_master WHERE type='view' AND name='") + view + "'")
                               .c_str());
}

// The names of the recipe's lines, in order.
std::vector<std::string> LineNames(CCookbookDatabase& db, const char* recipeId)
{
    CRecipeData recipe;
    recipe.m_idRecipe = CRecordId(recipeId);
    EXPECT_EQ(0, db.LoadRecipe(recipe, RECIPE_PART_INGREDIENTS));
    std::vector<std::string> names;
    for (const std::string& line : DescribeLines(recipe.GetIngredients()))
        names.push_back(line.substr(line.find("name="), line.find(" plural") - line.find("name=")) + " " +
                        line.substr(line.find("grp="), line.find(" unit") - line.find("grp=")));
    return names;
}

const std::vector<std::string> kApplePieNames = {
    "name=flour grp=000003:Bakery",  "name=Baker's chocolate grp=000003:Bakery", "name=Pie Crust grp=000000:",
    "name=water grp=000000:",  // no grouping: kept
    "name=Pie Crust grp=000000:"};
// Sea salt's grouping 000005 is a unit's item, not a grouping: no name.
const std::vector<std::string> kPotatoNames = {"name=Onion grp=000101:Produce", "name=sea salt grp=000005:"};

class OpenCookbookTest : public ::testing::Test {
protected:
    void SetUp() override { OdbcTestEnv::Get(); }
    std::string Copy(const char* buildPath, const char* name = "cook.prv")
    {
        return CopyCookbook(buildPath, m_dir, name);
    }
    TempDir m_dir;
};

// A 1.2 cookbook on a writable file: both views made from the string table's
// texts, the version 1.3, the ingredient query on the new view; opened again
// it is left as it is.
TEST_F(OpenCookbookTest, UpgradesA12CookbookAndOpensItAgain)
{
    std::string path = Copy(VXC_COOKBOOK_SMALL12);
    std::string schemaBefore;
    {
        CLaterReadsDatabase db;
        ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
        EXPECT_FALSE(db.GetUpgradeError());
        EXPECT_TRUE(db.CanUpdate());
        CPortRecordset* lines = db.GetIngredientRecordset();
        EXPECT_STREQ("NewShowIngredients", lines->m_strName);
        EXPECT_STREQ(kNewLines, lines->m_strStatement);
        EXPECT_EQ(1u, lines->m_nParams);
        EXPECT_TRUE(lines->IsOpen());
        // Filled on opening.
        ASSERT_EQ(1, db.MealPlanCache().GetSize());
        EXPECT_STREQ("Weeknight Plan", db.MealPlanCache().GetItem(0)->m_strName);

        EXPECT_EQ(kApplePieNames, LineNames(db, "000001"));
        EXPECT_EQ(kPotatoNames, LineNames(db, "000002"));
        db.Close();
    }
    EXPECT_EQ("1.3", QueryText(path, "SELECT VERSION FROM DBVERSION"));
    EXPECT_EQ("CREATE VIEW NewShowIngredientsNoStores AS " + StringText(9118),
              ViewText(path, "NewShowIngredientsNoStores"));
    EXPECT_EQ("CREATE VIEW NewShowIngredients AS " + StringText(9119), ViewText(path, "NewShowIngredients"));
    schemaBefore = QueryText(path, "PRAGMA schema_version");

    CLaterReadsDatabase again;
    ASSERT_TRUE(again.OpenCookbook(path.c_str(), ""));
    EXPECT_FALSE(again.GetUpgradeError());
    EXPECT_EQ(kApplePieNames, LineNames(again, "000001"));
    again.Close();
    // Nothing was dropped or made.
    EXPECT_EQ(schemaBefore, QueryText(path, "PRAGMA schema_version"));
}

struct VersionRow {
    const char* comment;
    const char* cookbook;
    bool opens;
};

// Only 1.2 (upgraded) and 1.3 open; anything else is refused without a word
// (a box would fail the test) and the connection is closed.
TEST_F(OpenCookbookTest, VersionCheck)
{
    const VersionRow rows[] = {
        {"1.3", VXC_COOKBOOK_SMALL13, true},
        {"1.3 without rows", VXC_COOKBOOK_EMPTY13, true},
        {"1.2, upgraded", VXC_COOKBOOK_EMPTY12, true},
        {"1.1", VXC_COOKBOOK_VERSION11, false},
        {"2.0", VXC_COOKBOOK_VERSION20, false},
        {"no row in DBVERSION", VXC_COOKBOOK_NOVERSION, false},
        {"another first column: 1.2 before the upgrade, never 1.3", VXC_COOKBOOK_OTHERCOLUMN12, false},
    };
    for (const VersionRow& row : rows) {
        SCOPED_TRACE(row.comment);
        std::string path = Copy(row.cookbook);
        CLaterReadsDatabase db;
        EXPECT_EQ(row.opens, db.OpenCookbook(path.c_str(), "") != FALSE);
        EXPECT_EQ(row.opens, db.IsOpen() != FALSE);
        if (row.opens) {
            EXPECT_GE(db.GetChapterList().GetSize(), 4);
        }
    }
}

// A 1.3 cookbook whose views are gone gets them back instead of failing every
// open.
TEST_F(OpenCookbookTest, A13CookbookWithoutItsViewsIsMended)
{
    std::string path = Copy(VXC_COOKBOOK_SMALL13);
    ExecuteOn(path, {"DROP VIEW NewShowIngredients", "DROP VIEW NewShowIngredientsNoStores"});
    CLaterReadsDatabase db;
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    EXPECT_FALSE(db.GetUpgradeError());
    EXPECT_TRUE(db.TableExists(9116));
    EXPECT_TRUE(db.TableExists(9117));
    EXPECT_EQ(kApplePieNames, LineNames(db, "000001"));
}

// Views made by earlier builds joined the ingredient and unit rows inner and
// hid the lines that have none; a writable cookbook gets them made again.
TEST_F(OpenCookbookTest, ViewsThatHideStoredLinesAreMadeAgain)
{
    std::string path = Copy(VXC_COOKBOOK_SMALL13);
    ExecuteOn(path, {"DROP VIEW NewShowIngredients", "DROP VIEW NewShowIngredientsNoStores",
                     "CREATE VIEW NewShowIngredientsNoStores AS SELECT QUANTITY.RECIPE AS RcpItem,QUANTITY.*,"
                     "INGREDNT.NAME,INGREDNT.PLURAL,INGREDNT.GROUPING,INGREDNT.SEASONING,INGREDNT.FRACTIONAL,"
                     "INGREDNT.LIQUID,INGREDNT.DRY,MISC.STRING,MISC.VALUE,MISC.U_TYPE,MISC.U_FACTOR1,"
                     "MISC.U_FACTOR2,MISC.SYSTEM FROM (QUANTITY INNER JOIN MISC ON QUANTITY.UNIT = MISC.ITEM) "
                     "INNER JOIN INGREDNT ON QUANTITY.ITEM = INGREDNT.INGREDIENT "
                     "WHERE ((MISC.TYPE='U') AND (QUANTITY.TYPE='I'))",
                     "CREATE VIEW NewShowIngredients AS " + StringText(9119),
                     "INSERT INTO QUANTITY (QUANTITY, RECIPE, TYPE, ITEM, MAX_QTY, MIN_QTY, UNIT, PREPARATN) "
                     "VALUES (4000, '000001', 'I', '000000', 0, 0, '000001', 'To serve')"});
    CLaterReadsDatabase db;
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    EXPECT_FALSE(db.GetUpgradeError());
    std::vector<std::string> names = kApplePieNames;
    names.push_back("name= grp=000000:");
    EXPECT_EQ(names, LineNames(db, "000001"));
    db.Close();
    EXPECT_EQ("CREATE VIEW NewShowIngredientsNoStores AS " + StringText(9118),
              ViewText(path, "NewShowIngredientsNoStores"));
}

// A 1.2 cookbook that already has views of those names (an upgrade that
// stopped before the version was written): they are dropped as views and made
// again from the string table's texts.
TEST_F(OpenCookbookTest, ViewsOfAnEarlierAttemptAreMadeAgain)
{
    std::string path = Copy(VXC_COOKBOOK_SMALL13);
    ExecuteOn(path, {"UPDATE DBVERSION SET VERSION='1.2'", "DROP VIEW NewShowIngredients",
                     "CREATE VIEW NewShowIngredients AS SELECT * FROM NewShowIngredientsNoStores"});
    CLaterReadsDatabase db;
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    EXPECT_FALSE(db.GetUpgradeError());
    EXPECT_EQ(kApplePieNames, LineNames(db, "000001"));
    db.Close();
    EXPECT_EQ("1.3", QueryText(path, "SELECT VERSION FROM DBVERSION"));
    EXPECT_EQ("CREATE VIEW NewShowIngredients AS " + StringText(9119), ViewText(path, "NewShowIngredients"));
}

// The second view cannot be made (an index holds its name): the driver's text
// is shown, nothing of the upgrade stays, and the cookbook opens on the older
// query; the next open tries again and ends the same way.
TEST_F(OpenCookbookTest, AFailedUpgradeLeavesTheCookbookAsItWas)
{
    std::string path = Copy(VXC_COOKBOOK_SMALL12);
    ExecuteOn(path, {"CREATE INDEX NewShowIngredients ON QUANTITY (PREPARATN)"});
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        BoxRecorder boxes;
        CLaterReadsDatabase db;
        ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
        ASSERT_EQ(1u, boxes.Texts().size());
        EXPECT_NE(std::string::npos, boxes.Texts()[0].find("NewShowIngredients")) << boxes.Texts()[0];
        EXPECT_TRUE(db.GetUpgradeError());
        EXPECT_STREQ(kOldLines, db.GetIngredientRecordset()->m_strStatement);
        EXPECT_FALSE(db.TableExists(9116));
        EXPECT_EQ(kApplePieNames, LineNames(db, "000001"));
        db.Close();
        EXPECT_EQ("1.2", QueryText(path, "SELECT VERSION FROM DBVERSION"));
    }
}

TEST_F(OpenCookbookTest, MissingFileOrEntry)
{
    CLaterReadsDatabase db;
    EXPECT_FALSE(db.OpenCookbook(m_dir.File("absent.prv").c_str(), ""));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.OpenCookbook(nullptr, ""));

    // The entry names a file that is gone: the driver refuses to connect (it
    // makes no file of its own), and its text is shown.
    std::string path = Copy(VXC_COOKBOOK_SMALL13, "gone.prv");
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    db.Close();
    std::remove(path.c_str());
    BoxRecorder boxes;
    CLaterReadsDatabase later;
    EXPECT_FALSE(later.OpenDataSource(24843));
    EXPECT_FALSE(later.IsOpen());
    EXPECT_EQ(1u, boxes.Texts().size());
    EXPECT_FALSE(FileExists(path));
}

// A failed open goes back to the cookbook that was open, and the data source
// entry names that cookbook again.
TEST_F(OpenCookbookTest, AFailedOpenReconnectsToThePreviousCookbook)
{
    std::string good = Copy(VXC_COOKBOOK_SMALL13, "good.prv");
    std::string bad = Copy(VXC_COOKBOOK_VERSION20, "bad.prv");
    CString previous;
    {
        CLaterReadsDatabase first;
        ASSERT_TRUE(first.OpenCookbook(good.c_str(), ""));
        previous = first.GetConnect();
    }
    CLaterReadsDatabase second;
    EXPECT_FALSE(second.OpenCookbook(bad.c_str(), previous));
    EXPECT_TRUE(second.IsOpen());
    EXPECT_NE(-1, second.GetConnect().Find(OdbcDriverPath(good.c_str())));
    EXPECT_STREQ(OdbcDriverPath(good.c_str()), ReadDataSourceValue(kDataSource, "Database"));

    // Without a previous cookbook nothing is reconnected.
    CLaterReadsDatabase third;
    EXPECT_FALSE(third.OpenCookbook(bad.c_str(), ""));
    EXPECT_FALSE(third.IsOpen());
}

// A file name holding what separates or braces connect-text values opens
// that file, is named whole by the connect text, and is the cookbook a later
// failed open goes back to; a file that the name's first part names (a
// decoy) is never opened in its place.
TEST_F(OpenCookbookTest, HostileFileNamesOpenTheirOwnFile)
{
    const char* names[] = {"a;b.prv", "a;Database=decoy.prv", "a=b;c=d.prv", "a{b}.prv", "a}b{.prv", "x;.prv"};
    std::string decoy = Copy(VXC_COOKBOOK_EMPTY13, "a");
    std::filesystem::copy_file(decoy, m_dir.File("decoy.prv"));
    std::filesystem::copy_file(decoy, m_dir.File("x"));
    std::string bad = Copy(VXC_COOKBOOK_VERSION20, "bad.prv");
    auto title = [](CDatabase& db) {
        COdbcStatement st = db.AllocStatement();
        st.ExecDirect("SELECT TITLE FROM COOKBOOK WHERE COOKBOOK='000001'");
        CString text;
        if (st.Fetch() != SQL_NO_DATA)
            st.GetText(1, text);
        return std::string(text.c_str());
    };
    int n = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        // Marked under a plain name, then given the hostile one.
        std::string marked = Copy(VXC_COOKBOOK_SMALL13, "marked.prv");
        std::string marker = "Book " + std::to_string(++n);
        ExecuteOn(marked, {"UPDATE COOKBOOK SET TITLE='" + marker + "' WHERE COOKBOOK='000001'"});
        std::string path = m_dir.File(name);
        std::filesystem::rename(marked, path);

        CString previous;
        {
            CLaterReadsDatabase db;
            ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
            EXPECT_EQ(marker, title(db));
            CString file, base;
            ASSERT_TRUE(ParseConnectPath(db.GetConnect(), file, base)) << db.GetConnect().c_str();
            EXPECT_STREQ(OdbcDriverPath(path.c_str()), file);
            previous = db.GetConnect();
        }
        CLaterReadsDatabase second;
        EXPECT_FALSE(second.OpenCookbook(bad.c_str(), previous));
        ASSERT_TRUE(second.IsOpen());
        EXPECT_EQ(marker, title(second)) << "back to the previous cookbook";
        EXPECT_STREQ(OdbcDriverPath(path.c_str()), ReadDataSourceValue(kDataSource, "Database"));
    }
    EXPECT_EQ("", QueryText(decoy, "SELECT TITLE FROM COOKBOOK WHERE COOKBOOK='000001'")) << "the decoy is untouched";
}

// The import of earlier cookbooks opens its source without the version check.
TEST_F(OpenCookbookTest, ImportSourceSkipsTheVersion)
{
    struct {
        const char* comment;
        const char* cookbook;
        bool upgradeError;
    } const rows[] = {
        {"version 2.0 with the views", VXC_COOKBOOK_VERSION20, false},
        {"without the views: the older query", VXC_COOKBOOK_EMPTY12, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        std::string path = Copy(row.cookbook);
        CString driver = "Provendra Access Driver (*.prv)";
        FindOdbcDriver(driver);
        ASSERT_TRUE(RegisterDataSource(24838, driver, kDataSource, path.c_str()));
        CLaterReadsDatabase db;
        db.SetImportSource(TRUE);
        ASSERT_TRUE(db.OpenDataSource(24843));
        EXPECT_EQ(row.upgradeError, db.GetUpgradeError() != FALSE);
        EXPECT_EQ(CString(row.upgradeError ? kOldLines : kNewLines), db.GetIngredientRecordset()->m_strStatement);
        db.Close();
        EXPECT_EQ(row.upgradeError ? "1.2" : "2.0", QueryText(path, "SELECT VERSION FROM DBVERSION"));
    }
}

TEST(UpgradeTextTest, JoinAndColumnTexts)
{
    CRMDatabase db;
    EXPECT_STREQ("QUANTITY INNER JOIN MISC ON QUANTITY.UNIT = MISC.ITEM", db.BuildInnerJoin(9024, 9306, 9021, 9342));
    EXPECT_STREQ("QUANTITY INNER JOIN INGREDNT ON QUANTITY.ITEM = INGREDNT.INGREDIENT",
                 db.BuildInnerJoin(9024, 9303, 9020, 9320));

    struct {
        BOOL baseTables;
        const char* expected;
    } const rows[] = {
        {TRUE,
         "QUANTITY.RECIPE,QUANTITY.QUANTITY,QUANTITY.MIN_QTY,QUANTITY.MAX_QTY,QUANTITY.TYPE,QUANTITY.ITEM,"
         "QUANTITY.UNIT,QUANTITY.PREPARATN,QUANTITY.OPTIONAL,QUANTITY.SWITCH,INGREDNT.NAME,INGREDNT.PLURAL,"
         "INGREDNT.GROUPING,INGREDNT.SEASONING,INGREDNT.FRACTIONAL,INGREDNT.LIQUID,INGREDNT.DRY,MISC.STRING,"
         "MISC.VALUE,MISC.U_TYPE,MISC.U_FACTOR1,MISC.U_FACTOR2,MISC.SYSTEM"},
        {FALSE,
         "NewShowIngredientsNoStores.RECIPE,NewShowIngredientsNoStores.QUANTITY,NewShowIngredientsNoStores.MIN_QTY,"
         "NewShowIngredientsNoStores.MAX_QTY,NewShowIngredientsNoStores.TYPE,NewShowIngredientsNoStores.ITEM,"
         "NewShowIngredientsNoStores.UNIT,NewShowIngredientsNoStores.PREPARATN,NewShowIngredientsNoStores.OPTIONAL,"
         "NewShowIngredientsNoStores.SWITCH,NewShowIngredientsNoStores.NAME,NewShowIngredientsNoStores.PLURAL,"
         "NewShowIngredientsNoStores.GROUPING,NewShowIngredientsNoStores.SEASONING,"
         "NewShowIngredientsNoStores.FRACTIONAL,NewShowIngredientsNoStores.LIQUID,NewShowIngredientsNoStores.DRY,"
         "NewShowIngredientsNoStores.STRING,NewShowIngredientsNoStores.VALUE,NewShowIngredientsNoStores.U_TYPE,"
         "NewShowIngredientsNoStores.U_FACTOR1,NewShowIngredientsNoStores.U_FACTOR2,"
         "NewShowIngredientsNoStores.SYSTEM"},
    };
    for (const auto& row : rows) {
        CStringList columns;
        EXPECT_TRUE(db.BuildIngredientViewColumns(columns, row.baseTables));
        CString joined;
        for (POSITION pos = columns.GetHeadPosition(); pos;)
            joined += (joined.IsEmpty() ? "" : ",") + columns.GetNext(pos);
        EXPECT_STREQ(row.expected, joined);
    }
}

// A new database object: no upgrade error, no recipe count yet, nothing cached,
// and deleting it without a connection touches nothing.
TEST(DatabaseObjectTest, FreshObject)
{
    auto* db = new CRMDatabase;
    EXPECT_FALSE(db->GetUpgradeError());
    EXPECT_NE(nullptr, db->GetMainRecordset());
    EXPECT_NE(nullptr, db->GetIngredientRecordset());
    EXPECT_EQ(nullptr, db->GetMealPlanAt(0));
    EXPECT_EQ(nullptr, db->GetMealPlanAt(-1));
    EXPECT_FALSE(db->IsOpen());
    db->CloseRecordsets();
    EXPECT_TRUE(db->IsKindOf(RUNTIME_CLASS(CCookbookDatabase)));
    delete db;

    const CRuntimeClass* registered = CRuntimeClass::FromName("CRMDatabase");
    ASSERT_NE(nullptr, registered);
    EXPECT_TRUE(registered->IsDerivedFrom(RUNTIME_CLASS(CCookbookDatabase)));
    EXPECT_NE(nullptr, CRuntimeClass::FromName("CCookbookDatabase"));
}

}  // namespace
