// The paged lists read the same rows in the same order as the plain statement
// of their source, whichever way their windows are read: every sort order of
// the whole list (whose nutrition orders come through the order table kept by
// triggers), a chapter, a category and the photo list; the order table after
// every kind of write; and older cookbooks without it, writable (it is made at
// opening) or read-only (the lists sort as before).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "OdbcHandles.h"
#include "OdbcTestEnv.h"
#include "RecipeListItem.h"
#include "SchemaIds.h"
#include "SearchTestSupport.h"
#include "VRecordset.h"

namespace {

const int kRecipes = 300;

std::string Id(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%06d", n);
    return b;
}

// Recipes with equal titles (the same text, and texts equal without regard to
// case), equal sort values, no nutrition row (every 7th), a nutrition row of
// nulls (every 11th) or with only the calories null (every 13th); every 4th is
// in category 10, every 5th has a photo.
std::vector<std::string> FillStatements()
{
    std::vector<std::string> s;
    char b[512];
    for (int i = 1; i <= kRecipes; ++i) {
        std::snprintf(b, sizeof b,
                      "INSERT INTO RECIPE (COOKBOOK,RECIPE,TITLE,SERVINGS,RATING,PREP_MIN,TOTAL_MIN,COST) "
                      "VALUES ('%s','%s','%s %d',%d,%d,%d,%d,%.2f)",
                      Id(1 + i % 3).c_str(), Id(i).c_str(), i % 3 ? "stew" : "STEW", i % 40, i % 6, i % 5 - 1,
                      i % 9, i % 17, (i % 4) * 2.5);
        s.push_back(b);
        if (i % 7 == 0)
            continue;
        if (i % 11 == 0)
            std::snprintf(b, sizeof b, "INSERT INTO RCP_NUTRITION (ITEM_ID,CALORIES,PCNT_CAL_FAT,TOTAL_FAT,SODIUM,"
                                       "CHOLESTRL) VALUES ('%s',NULL,NULL,NULL,NULL,NULL)", Id(i).c_str());
        else
            std::snprintf(b, sizeof b, "INSERT INTO RCP_NUTRITION (ITEM_ID,CALORIES,PCNT_CAL_FAT,TOTAL_FAT,SODIUM,"
                                       "CHOLESTRL) VALUES ('%s',%s,%.1f,%.1f,%d,%.2f)", Id(i).c_str(),
                          i % 13 == 0 ? "NULL" : std::to_string((i % 8) * 50 - 50).c_str(), (i % 5) * 7.5,
                          (i % 6) * 1.5, (i % 10) * 100, (i % 3) * 0.25);
        s.push_back(b);
    }
    for (int i = 4; i <= kRecipes; i += 4)
        s.push_back("INSERT INTO RCP_CAT_ITEM (CATID,ITEM) VALUES ('000010','" + Id(i) + "')");
    s.push_back("INSERT INTO REFERENC (REFID,REFTYPE,NAME,CONTENT) VALUES ('000001','P','A photo','picture')");
    for (int i = 5; i <= kRecipes; i += 5)
        s.push_back("INSERT INTO REFITEM (REFID,LINKTYPE,LINKID) VALUES ('000001','R','" + Id(i) + "')");
    // A recipe with two photos is listed once; a photo of a recipe that is gone
    // and a video are not in the photo list.
    s.push_back("INSERT INTO REFERENC (REFID,REFTYPE,NAME,CONTENT) VALUES ('000002','P','Another photo','picture')");
    s.push_back("INSERT INTO REFERENC (REFID,REFTYPE,NAME,CONTENT) VALUES ('000003','V','A video','film')");
    for (const char* link : {"('000002','R','" , "('000003','R','"})
        s.push_back(std::string("INSERT INTO REFITEM (REFID,LINKTYPE,LINKID) VALUES ") + link + Id(10) + "')");
    s.push_back("INSERT INTO REFITEM (REFID,LINKTYPE,LINKID) VALUES ('000002','R','999000')");
    return s;
}

// What makes a cookbook as it was before the order table and the list-order
// indexes: the triggers go before their table.
std::vector<std::string> OlderCookbookStatements()
{
    std::vector<std::string> s;
    for (const char* t : {"RECIPE_INSERT", "RECIPE_UPDATE", "RECIPE_DELETE", "NUTRITION_INSERT", "NUTRITION_UPDATE",
                          "NUTRITION_DELETE"})
        s.push_back(std::string("DROP TRIGGER RCP_LIST_ORDER_") + t);
    s.push_back("DROP TABLE RCP_LIST_ORDER");
    for (const char* i : {"TITLE", "RATING", "TOTAL", "PREP", "COST"})
        s.push_back(std::string("DROP INDEX RECIPE_") + i + "_ORDER");
    return s;
}

struct Row {
    std::string id;
    std::string title;
    float value;
    bool operator==(const Row& o) const { return id == o.id && title == o.title && value == o.value; }
};

std::ostream& operator<<(std::ostream& os, const Row& r)
{
    return os << r.id << " '" << r.title << "' " << r.value;
}

Row RowOf(const CSortedRecipeListItem& item)
{
    return {item.m_id.GetText(), item.m_strName.c_str(), item.m_fSortValue};
}

enum class Variant { recipes, category };

struct List {
    const char* name;
    Variant variant;
    uint32_t key;
};

const List kLists[] = {
    {"whole list", Variant::recipes, 0},
    {"chapter 2", Variant::recipes, 2},
    {"category 10", Variant::category, 10},
    {"photos", Variant::recipes, kKeyRecipesWithPhotos},
};

class ListOrderTest : public CookbookTest {
protected:
    void Fill(bool older = false)
    {
        OpenCopy(VXC_COOKBOOK_EMPTY13);
        if (older)
            Exec(OlderCookbookStatements());
        Exec(FillStatements());
    }

    // The rows of the list's own statement with the record id as the last
    // order, read directly (the sort value of a null is 0, as the list shows it).
    std::vector<Row> Plain(const CVRecordset& rs)
    {
        std::vector<Row> rows;
        COdbcStatement st = m_db.AllocStatement();
        st.ExecDirect((rs.GetSqlText() + ",RECIPE").c_str());
        while (st.Fetch() != SQL_NO_DATA) {
            CString id, title;
            double value = 0;
            st.GetText(1, id);
            st.GetText(2, title);
            if (rs.GetSortMode() >= 1 && rs.GetSortMode() <= 9 && !st.GetValue(6, SQL_C_DOUBLE, &value, sizeof value))
                value = 0;
            rows.push_back({id.c_str(), title.c_str(), static_cast<float>(value)});
        }
        return rows;
    }

    // Forward, backward and by jumps around the window edges, the rows equal
    // the plain statement's.
    void ExpectListsAsPlain(const std::vector<int>& modes)
    {
        for (const List& list : kLists) {
            for (int mode : modes) {
                SCOPED_TRACE(std::string(list.name) + ", mode " + std::to_string(mode));
                CVRcpRecordset recipes(&m_db);
                CVCatRecordset category(&m_db);
                CVRecordset& rs = list.variant == Variant::recipes ? static_cast<CVRecordset&>(recipes) : category;
                ASSERT_TRUE(rs.OpenSorted(list.key, static_cast<int16_t>(mode)));
                const std::vector<Row> plain = Plain(rs);
                const int n = static_cast<int>(plain.size());
                ASSERT_GT(n, 20);
                ASSERT_EQ(rs.GetRowCount(), n);
                CSortedRecipeListItem item;
                std::vector<Row> forward, backward;
                for (int16_t code = rs.MoveFirst(item); code == kMoveLoaded; code = rs.MoveNext(item))
                    forward.push_back(RowOf(item));
                EXPECT_EQ(forward, plain);
                for (int16_t code = rs.MoveLast(item); code == kMoveLoaded; code = rs.MovePrev(item))
                    backward.push_back(RowOf(item));
                std::reverse(backward.begin(), backward.end());
                EXPECT_EQ(backward, plain);
                for (int index : {n / 2, 0, n - 1, 63, 64, 65, 1, n - 64, n - 65, n / 3, n - 2}) {
                    if (index < 0 || index >= n)
                        continue;
                    ASSERT_EQ(rs.MoveTo(item, index), kMoveLoaded) << index;
                    EXPECT_EQ(RowOf(item), plain[static_cast<size_t>(index)]) << index;
                    EXPECT_EQ(item.m_nIndex, index);
                }
            }
        }
    }

    // The rows of the order table are the view's, titles compared exactly.
    void ExpectOrderTableAsView()
    {
        const char columns[] = "RECIPE,hex(TITLE),CALORIES,PCNT_CAL_FAT,TOTAL_FAT,SODIUM,CHOLESTRL";
        const std::string table = std::string("SELECT ") + columns + " FROM RCP_LIST_ORDER";
        const std::string view = std::string("SELECT ") + columns + " FROM ShowSortedRecipes";
        EXPECT_EQ(Stored(("SELECT COUNT(*) FROM (" + table + " EXCEPT " + view + ")").c_str()), "0");
        EXPECT_EQ(Stored(("SELECT COUNT(*) FROM (" + view + " EXCEPT " + table + ")").c_str()), "0");
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM RCP_LIST_ORDER"), Stored("SELECT COUNT(*) FROM RECIPE"));
    }

    // The order table's objects, as the cookbook's schema holds them.
    std::vector<std::string> OrderTableSchema()
    {
        std::vector<std::string> objects;
        COdbcStatement st = m_db.AllocStatement();
        st.ExecDirect("SELECT type,name,sql FROM sqlite_master WHERE tbl_name='RCP_LIST_ORDER' OR "
                      "name LIKE 'RCP_LIST_ORDER%' ORDER BY name");
        while (st.Fetch() != SQL_NO_DATA) {
            CString type, name, sql;
            st.GetText(1, type);
            st.GetText(2, name);
            st.GetText(3, sql);
            std::string text = sql.c_str();
            text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }),
                       text.end());
            objects.push_back(std::string(type.c_str()) + " " + name.c_str() + ": " + text);
        }
        return objects;
    }
};

const std::vector<int> kEveryMode = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> kNutritionModes = {2, 3, 4, 5, 6};

TEST_F(ListOrderTest, EveryListInEveryOrderReadsThePlainStatementsRows)
{
    Fill();
    ASSERT_TRUE(m_db.TableExists(kListOrderTable));
    ExpectOrderTableAsView();
    ExpectListsAsPlain(kEveryMode);
}

TEST_F(ListOrderTest, TheOrderTableFollowsEveryWrite)
{
    Fill();
    const char* const writes[] = {
        // a recipe without nutrition, then its nutrition, then a value made null
        "INSERT INTO RECIPE (COOKBOOK,RECIPE,TITLE) VALUES ('000001','000900','Stew 7')",
        "INSERT INTO RCP_NUTRITION (ITEM_ID,CALORIES,SODIUM) VALUES ('000900',100,300)",
        "UPDATE RCP_NUTRITION SET CALORIES=NULL,TOTAL_FAT=4.5 WHERE ITEM_ID='000900'",
        // a new title, then a new record id (the nutrition row stays behind)
        "UPDATE RECIPE SET TITLE='aaa first' WHERE RECIPE='000900'",
        "UPDATE RECIPE SET RECIPE='000901' WHERE RECIPE='000900'",
        "UPDATE RCP_NUTRITION SET ITEM_ID='000901' WHERE ITEM_ID='000900'",
        // rows replaced whole
        "INSERT OR REPLACE INTO RCP_NUTRITION (ITEM_ID,CALORIES) VALUES ('000901',5)",
        "INSERT OR REPLACE INTO RECIPE (COOKBOOK,RECIPE,TITLE) VALUES ('000001','000901','zzz last')",
        "UPDATE OR REPLACE RECIPE SET RECIPE='000002' WHERE RECIPE='000003'",
        // nutrition of no recipe, then its recipe
        "INSERT INTO RCP_NUTRITION (ITEM_ID,CALORIES,PCNT_CAL_FAT) VALUES ('000950',1,2)",
        "INSERT INTO RECIPE (COOKBOOK,RECIPE,TITLE) VALUES ('000002','000950','STEW 7')",
        // a nutrition row moved onto another recipe's, whose row it replaces
        "UPDATE OR REPLACE RCP_NUTRITION SET ITEM_ID='000950' WHERE ITEM_ID='000010'",
        // deletes of one row and of many
        "DELETE FROM RCP_NUTRITION WHERE ITEM_ID='000901'",
        "DELETE FROM RECIPE WHERE RECIPE='000901'",
        "DELETE FROM RCP_NUTRITION WHERE ITEM_ID>'000280'",
        "DELETE FROM RECIPE WHERE RECIPE<'000040'",
    };
    for (const char* sql : writes) {
        SCOPED_TRACE(sql);
        Exec({sql});
        ExpectOrderTableAsView();
    }
    ExpectListsAsPlain(kNutritionModes);
}

TEST_F(ListOrderTest, AnOlderWritableCookbookGetsTheOrderTableAtOpening)
{
    OpenCopy(VXC_COOKBOOK_EMPTY13);
    const std::vector<std::string> made = OrderTableSchema();
    ASSERT_FALSE(made.empty());
    Exec(OlderCookbookStatements());
    Exec(FillStatements());
    ASSERT_FALSE(m_db.TableExists(kListOrderTable));
    ExpectListsAsPlain(kNutritionModes);  // sorted by the view itself
    EnsureListOrderIndexes(m_db);
    // The same objects as a new cookbook's, and rows made from the cookbook's.
    EXPECT_EQ(OrderTableSchema(), made);
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE 'RECIPE\\_%\\_ORDER' ESCAPE '\\'"), "5");
    ExpectOrderTableAsView();
    ExpectListsAsPlain(kNutritionModes);
    // Once there, it is left as it is.
    EnsureListOrderIndexes(m_db);
    EXPECT_EQ(OrderTableSchema(), made);
}

TEST_F(ListOrderTest, AnOlderReadOnlyCookbookListsWithoutTheOrderTable)
{
    Fill(true);
    m_db.Close();
    // The driver keeps no read-only mode of its own; the file opened as a
    // read-only URI refuses every write, as a file the user cannot write does.
    std::string connect = SqliteConnectText(m_path);
    connect.insert(connect.find("Database=") + 9, "file:");
    connect.insert(connect.find(";NoCreat"), "?mode=ro");
    m_db.Open(nullptr, FALSE, TRUE, connect.c_str());
    EXPECT_THROW(m_db.ExecuteSQL("CREATE INDEX RECIPE_TITLE_ORDER ON RECIPE (TITLE, RECIPE)"), CDBException);
    MessageBoxScript boxes;
    EnsureListOrderIndexes(m_db);  // nothing is made, and nothing is shown
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(m_db.TableExists(kListOrderTable));
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM sqlite_master WHERE name LIKE '%ORDER%'"), "0");
    ExpectListsAsPlain(kEveryMode);
}

}  // namespace
