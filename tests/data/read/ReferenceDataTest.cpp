// Units, groupings, basic ingredients, single ingredients, the chapter list
// and the shared operations of the read side, on the small fixture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "ReadCookbook.h"

namespace {

// gtest builds a new fixture for each test, so each one works on its own copy of the cookbook and
// the rows it adds are seen by no other test.
class ReferenceDataTest : public ReadCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }
};

struct IngredientRow {
    const char* comment;
    const char* id;
    const char* name;
    bool found;
    const char* expected;  // id|name|plural|grouping|piece/liquid/dry|seasoning
};

// GetIngredient wants exactly one key: an id other than 000000 or a name that is not empty. Both
// or neither is refused, so the row with id 000012 and name Onion fails although that is the
// onion's own id.
TEST_F(ReferenceDataTest, IngredientByIdOrName)
{
    // The names with apostrophes test the quoting. The last one, put into the statement as it
    // stands, would give a condition that is true for every row; finding nothing shows that the
    // whole text is compared as one name.
    const IngredientRow rows[] = {
        {"by name", "000000", "Onion", true, "000012|Onion|s|000101|110/0/160|0"},
        {"by name, the apostrophe doubled", "000000", "Baker's chocolate", true,
         "000013|Baker's chocolate||000003|0/0/170|0"},
        {"by id", "000015", "", true, "000015|sea salt||000005|0.4/0/292|1"},
        {"both id and name: refused", "000012", "Onion", false, ""},
        {"neither: refused", "000000", "", false, ""},
        {"no such name", "000000", "Shallot", false, ""},
        {"a name that would end the literal", "000000", "x' OR '1'='1", false, ""},
    };
    for (const IngredientRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CIngRec ingredient(CRecordId(row.id), row.name);
        ASSERT_EQ(row.found, m_db.GetIngredient(ingredient) != FALSE);
        if (!row.found)
            continue;
        char text[256];
        std::snprintf(text, sizeof text, "%s|%s|%s|%s|%g/%g/%g|%d", ingredient.m_idIngredient.GetText(),
                      ingredient.m_strName.c_str(), ingredient.m_strPlural.c_str(),
                      ingredient.m_idGrouping.GetText(), ingredient.m_dPieceWeight, ingredient.m_dLiquidWeight,
                      ingredient.m_dDryWeight, ingredient.m_nSeasoning);
        EXPECT_EQ(row.expected, std::string(text));
    }
}

struct UnitRow {
    const char* comment;
    const char* id;
    const char* name;
    bool found;
    const char* expected;  // id|name|value|system|type|factors
};

TEST_F(ReferenceDataTest, UnitByIdOrName)
{
    // The same item number can name a grouping and a unit: 000003 is both Bakery and cup, 000101
    // only a grouping. A search by number alone could return the grouping, so these two rows check
    // that the kind of row counts as well.
    const UnitRow rows[] = {
        {"by id", "000017", "", true, "000017|Cup|236.58823|0|3|8/1"},
        {"by name", "000000", "imperial pint", true, "000006|imperial pint|568.261|2|1|19.2152/0"},
        {"grouping 000101 is no unit", "000101", "", false, ""},
        {"an item that is both: the unit", "000003", "", true, "000003|cup|236.58823|0|3|8/1"},
        {"both set: refused", "000003", "cup", false, ""},
    };
    for (const UnitRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CUnitRec unit(CRecordId(row.id), row.name);
        ASSERT_EQ(row.found, m_db.FindUnit(unit) != FALSE);
        if (!row.found)
            continue;
        char text[256];
        // Nine digits are needed here: plain %g keeps six and would print 236.58823 as 236.588.
        std::snprintf(text, sizeof text, "%s|%s|%.9g|%d|%d|%.9g/%.9g", unit.m_idUnit.GetText(),
                      unit.m_strText.c_str(), unit.m_dValue, unit.m_nSystem, unit.m_nType, unit.m_dFactor1,
                      unit.m_dFactor2);
        EXPECT_EQ(row.expected, std::string(text));
    }
}

struct CanonicalRow {
    const char* comment;
    const char* unit;
    double value;
    const char* expectedUnit;
};

TEST_F(ReferenceDataTest, CanonicalUnitIsTheFirstOfItsValueWithALowerId)
{
    // Cup (000017) and cup (000003) share the value 236.58823, and 3 is below 17, so the line is
    // moved to cup. For cup itself the only other unit of that value has a higher id, so nothing
    // changes and the name, which the test never sets, stays empty.
    const CanonicalRow rows[] = {
        {"Cup becomes cup", "000017", 236.58823, "000003:cup"},
        {"cup stays", "000003", 236.58823, "000003:"},
        {"a value no other unit has", "000005", 1000001, "000005:"},
    };
    for (const CanonicalRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CIngData line;
        line.m_idUnit = CRecordId(row.unit);
        line.m_dUnitValue = row.value;
        // The result is true in all three rows, so it does not tell a caller whether the unit was
        // changed.
        EXPECT_TRUE(m_db.FindCachedUnit(line));
        EXPECT_EQ(row.expectedUnit, std::string(line.m_idUnit.GetText()) + ":" + line.m_strUnit.c_str());
    }
}

// The caches are read once for the life of the database object.
TEST_F(ReferenceDataTest, CachesAreReadOnce)
{
    std::vector<std::string> units;
    for (POSITION pos = m_db.GetUnits().GetHeadPosition(); pos;) {
        auto* unit = dynamic_cast<CUnitRec*>(m_db.GetUnits().GetNext(pos));
        units.push_back(std::string(unit->m_idUnit.GetText()) + ":" + unit->m_strText.c_str());
    }
    // In the order the data source returns the unit rows (by their key).
    EXPECT_EQ((std::vector<std::string>{"000001:", "000003:cup", "000005:gram", "000006:imperial pint",
                                         "000017:Cup"}),
              units);

    // Groupings are a map from the six-digit text to the name, so the test looks entries up and
    // relies on no order.
    CMapStringToString& groupings = m_db.GetGroupings();
    CString name;
    EXPECT_EQ(2, groupings.GetCount());
    EXPECT_TRUE(groupings.Lookup("000101", name));
    EXPECT_STREQ("Produce", name);
    EXPECT_TRUE(groupings.Lookup("000003", name));
    EXPECT_STREQ("Bakery", name);

    std::vector<std::string> basics;
    for (POSITION pos = m_db.GetBasicIngredients().GetHeadPosition(); pos;) {
        auto* item = dynamic_cast<CListItem*>(m_db.GetBasicIngredients().GetNext(pos));
        basics.push_back(std::string(item->m_id.GetText()) + ":" + item->m_strName.c_str());
    }
    EXPECT_EQ((std::vector<std::string>{"000001:Vegetables", "000002:Baking"}), basics);

    // All three caches have been filled by the reads above; without those reads the first access
    // would come after these inserts and see the new rows. The rows go in through another
    // connection, and the counts below must stay at 5, 2 and 2.
    ExecuteOn(m_path, {"INSERT INTO MISC (TYPE, ITEM, STRING, VALUE) VALUES ('U', '000030', 'pinch', 3)",
                       "INSERT INTO MISC (TYPE, ITEM, STRING) VALUES ('G', '000102', 'Dairy')",
                       "INSERT INTO BASIC (ID, NAME) VALUES ('000003', 'Dairy')"});
    EXPECT_EQ(5, m_db.GetUnits().GetCount());
    EXPECT_EQ(2, m_db.GetGroupings().GetCount());
    EXPECT_EQ(2, m_db.GetBasicIngredients().GetCount());
}

struct BasicRow {
    const char* comment;
    const char* item;
    BOOL result;
    const char* expected;
};

TEST_F(ReferenceDataTest, BasicIngredientOfALine)
{
    const BasicRow rows[] = {
        {"onion: Vegetables", "000012", TRUE, "000001:Vegetables"},
        {"water's category is 000000, which is no basic ingredient", "000014", TRUE, "000000:"},
        {"sea salt's category 000077 does not exist", "000015", TRUE, "000000:"},
        {"an ingredient without a category", "000013", TRUE, "000000:"},
        {"no item", "000000", FALSE, "000009:left"},
    };
    for (const BasicRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CIngData line;
        line.m_idItem = CRecordId(row.item);
        // Marks put in beforehand tell a cleared field from an untouched one. An item without a
        // usable category still gives TRUE and overwrites them with 000000 and an empty name; a
        // line with no item gives FALSE and keeps 000009 and left.
        line.m_idBasic = CRecordId("000009");
        line.m_strBasic = "left";
        EXPECT_EQ(row.result, m_db.GetBasicIngredient(line));
        EXPECT_EQ(row.expected, std::string(line.m_idBasic.GetText()) + ":" + line.m_strBasic.c_str());
    }
}

std::vector<std::string> Chapters(CCustObArray& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(std::string(list.GetItem(i)->m_id.GetText()) + " " + list.GetItem(i)->m_cKind + " " +
                      list.GetItem(i)->m_strName.c_str());
    return out;
}

TEST_F(ReferenceDataTest, ChapterListInStoredOrderThenTheFixedEntries)
{
    // Desserts (000002) comes before Breads (000001), which shows that the chapters are not sorted
    // by id. The fixed entries all share id 000000.
    EXPECT_EQ((std::vector<std::string>{"000002 T Desserts", "000001 T Breads", "000000 T All Recipes",
                                         "000000 T All Recipes with Photos", "000000 T All Meal Plans",
                                         "000000 T All Categories"}),
              Chapters(m_db.GetChapterList()));

    // Four list entries have id 000000, and the text expected for it is that of the first of them.
    // An id with no chapter gives an empty string, not null: EXPECT_STREQ treats the two as
    // different.
    struct {
        const char* id;
        const char* text;
    } const rows[] = {
        {"000002", "Desserts"},
        {"000001", "Breads"},
        {"000000", "All Recipes"},  // a recipe without a chapter
        {"000044", ""},
    };
    for (const auto& row : rows)
        EXPECT_STREQ(row.text, m_db.FindChapterText(CRecordId(row.id))) << row.id;

    // Kept until a chapter write marks it: a chapter added behind its back is
    // not seen by this object.
    ExecuteOn(m_path, {"INSERT INTO COOKBOOK (COOKBOOK, TITLE) VALUES ('000003', 'Soups')"});
    EXPECT_STREQ("", m_db.FindChapterText(CRecordId("000003")));
}

TEST(ChapterListEmpty, ACookbookWithoutChaptersListsTheFixedEntries)
{
    TempDir dir;
    CLaterReadsDatabase db;
    std::string path = CopyCookbook(VXC_COOKBOOK_EMPTY13, dir);
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    EXPECT_EQ((std::vector<std::string>{"000000 T All Recipes", "000000 T All Recipes with Photos",
                                         "000000 T All Meal Plans", "000000 T All Categories"}),
              Chapters(db.GetChapterList()));
}

// Counts from the current row and leaves the record set at its end, so each count needs a fresh
// open or requery before it.
int Rows(CPortRecordset& rs)
{
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++n;
    return n;
}

TEST_F(ReferenceDataTest, OpenTableWithAndWithoutCondition)
{
    CPortRecordset& main = *m_db.GetMainRecordset();
    ASSERT_TRUE(m_db.OpenTable(9017));  // COOKBOOK
    EXPECT_EQ(2, Rows(main));
    ASSERT_TRUE(m_db.OpenTable(9017, "COOKBOOK='000001'"));
    EXPECT_EQ(1, Rows(main));

    CPortRecordset own(&m_db);
    ASSERT_TRUE(m_db.OpenTable(9018, nullptr, &own));  // RECIPE, on a record set of its own
    EXPECT_EQ(4, Rows(own));
    EXPECT_TRUE(main.IsOpen());
}

TEST_F(ReferenceDataTest, RequeryRecordsetRequeriesOrOpens)
{
    CPortRecordset& main = *m_db.GetMainRecordset();
    ASSERT_TRUE(m_db.OpenTable(9017));
    // A copy of the statement, since it is handed back after CloseRecordsets has closed the record
    // set it came from.
    CString sql = main.m_strStatement;
    // Open: run again, seeing the row added since.
    m_db.ExecuteSQL("INSERT INTO COOKBOOK (COOKBOOK, TITLE) VALUES ('000003', 'Soups')");
    ASSERT_TRUE(m_db.RequeryRecordset(main, "COOKBOOK", sql));
    EXPECT_EQ(3, Rows(main));
    // Closed: opened.
    m_db.CloseRecordsets();
    EXPECT_FALSE(main.IsOpen());
    ASSERT_TRUE(m_db.RequeryRecordset(main, "COOKBOOK", sql));
    EXPECT_TRUE(main.IsOpen());
    EXPECT_EQ(3, Rows(main));
    // Closing what is closed does nothing.
    m_db.CloseRecordsets();
    m_db.CloseRecordsets();
    EXPECT_FALSE(main.IsOpen());
    // The ingredient query stays open across form switches.
    EXPECT_TRUE(m_db.GetIngredientRecordset()->IsOpen());
}

TEST_F(ReferenceDataTest, RequeryFailureNamesTheRecordset)
{
    struct {
        const char* comment;
        bool open;
        const char* text;
    } const rows[] = {
        {"open: requeried", true, "Error requerying ShowIngredients Recordset: \r\n"},
        {"closed: opened", false, "Error obtaining ShowIngredients Recordset: \r\n"},
    };
    m_db.ExecuteSQL("CREATE TABLE Doomed (A INTEGER)");
    // Each round needs the table to open the query and then needs it gone, so that running the
    // statement again fails; the last line of the loop makes it anew for the next round.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        CPortRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenQuery("Doomed", "SELECT * FROM Doomed", nullptr));
        // Whether the record set is open picks the path: an open one is run again, a closed one is
        // opened, and each path has its own message.
        if (!row.open)
            rs.Close();
        m_db.ExecuteSQL("DROP TABLE Doomed");
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        // The name passed here differs from the one given to OpenQuery, and the message must begin
        // with this one. It must also mention Doomed, so that it says more than the name it was
        // given.
        EXPECT_FALSE(m_db.RequeryRecordset(rs, "ShowIngredients", rs.m_strStatement));
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ(0u, boxes.Boxes()[0].text.find(row.text)) << boxes.Boxes()[0].text;
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Doomed")) << boxes.Boxes()[0].text;
        m_db.ExecuteSQL("CREATE TABLE Doomed (A INTEGER)");
    }
}

}  // namespace
