/*
 * Runs CPortRecordset against a scratch cookbook database and checks how it describes columns,
 * converts values, binds a parameter, changes rows and reports failures. A fixture adds a table of
 * mixed column types to a fresh cookbook before each of its tests. Small wrappers turn a getter's
 * outcome into text, so tables of cases can compare one string per getter and column. The wrappers
 * for numbers start from a marker value, which tells a getter that wrote its output from one that
 * left it alone. Where a message box is expected, the test queues the answer before the failing
 * call and reads the box afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "FieldValue.h"
#include "PortRecordset.h"
#include "SqlTestCookbook.h"

namespace {

// A column of every type the SQLite driver describes (it reports REAL and FLOAT
// as SQL_DOUBLE and CHAR as SQL_VARCHAR), with one row of edge values and one
// row of SQL NULLs. The BIGINT column is not bound; the columns after it must
// still be read from their own places.
const char kTypesTable[] =
    "CREATE TABLE TYPES (ID INTEGER, T_TEXT VARCHAR(30), T_LONG TEXT, T_INT INTEGER, T_SMALL SMALLINT, "
    "T_BIT BIT, T_TINY TINYINT, T_REAL REAL, T_FLOAT FLOAT, T_DOUBLE DOUBLE, T_BIG BIGINT, T_DATE DATE, "
    "T_CHAR CHAR(1), T_BLOB BLOB)";
// The values sit where conversions differ: -70000 does not fit 16 bits, -1 differs when read
// unsigned, 2e12 lies above the nutrient limit of 1e12, 65535.75 has a fraction to cut, and the
// empty T_CHAR has no first character. Changing one of them changes the expected texts in the
// getter cases.
const char kTypesRow[] =
    "INSERT INTO TYPES VALUES (1, '123abc', 'long text', -70000, -1, 1, 82, 2.5, 2e12, 65535.75, "
    "12345678901, '1996-03-01', '', x'0102FF')";
// Only ID is given, so every other column of this row is SQL NULL.
const char kNullRow[] = "INSERT INTO TYPES (ID) VALUES (2)";

class PortRecordsetTest : public SqlCookbookTest {
protected:
    void SetUp() override
    {
        // The base class opens m_db, so it has to run before the statements below.
        SqlCookbookTest::SetUp();
        m_db.ExecuteSQL(kTypesTable);
        m_db.ExecuteSQL(kTypesRow);
        m_db.ExecuteSQL(kNullRow);
    }
    // Positions rs on the one row with this ID. The return type must stay void, because gtest's
    // ASSERT macros return without a value.
    void OpenRow(CPortRecordset& rs, int id)
    {
        ASSERT_TRUE(rs.OpenQuery("TYPES", CString("SELECT * FROM TYPES WHERE ID=") + std::to_string(id).c_str(), nullptr));
        ASSERT_FALSE(rs.IsEOF());
    }
};

TEST_F(PortRecordsetTest, ColumnsAreDescribedWithTheirSqlTypes)
{
    CPortRecordset rs(&m_db);
    OpenRow(rs, 1);
    // A precision of -1 means that the column's precision is not compared.
    struct Row { const char* name; int16_t type; int32_t precision; };
    const Row rows[] = {
        {"ID", SQL_INTEGER, -1},   {"T_TEXT", SQL_VARCHAR, 30}, {"T_LONG", SQL_LONGVARCHAR, 4095},
        {"T_INT", SQL_INTEGER, -1}, {"T_SMALL", SQL_SMALLINT, -1}, {"T_BIT", SQL_BIT, -1},
        {"T_TINY", SQL_TINYINT, -1}, {"T_REAL", SQL_DOUBLE, -1}, {"T_FLOAT", SQL_DOUBLE, -1},
        {"T_DOUBLE", SQL_DOUBLE, -1}, {"T_BIG", SQL_BIGINT, -1}, {"T_DATE", SQL_DATE, -1},
        {"T_CHAR", SQL_VARCHAR, 1}, {"T_BLOB", SQL_BINARY, -1},
    };
    // This is an ASSERT because the loop indexes fourteen columns and would run past the end of a
    // shorter list.
    ASSERT_EQ(rs.m_columns.GetSize(), 14);
    for (int i = 0; i < 14; ++i) {
        // m_columns hands its elements back as a general pointer type, so each use casts to
        // CFieldValue.
        const CFieldValue* c = static_cast<CFieldValue*>(rs.m_columns[i]);
        EXPECT_EQ(c->m_strName, rows[i].name);
        EXPECT_EQ(c->m_nSqlType, rows[i].type) << rows[i].name;
        if (rows[i].precision >= 0) {
            EXPECT_EQ(c->m_lPrecision, rows[i].precision) << rows[i].name;
        }
    }
    // The count takes in T_BIG too, although that column's value is not bound.
    EXPECT_EQ(rs.m_nBoundColumns, 14);
}

// One expectation: get is run on the named column and its text compared with expected, while why
// is printed only when they differ.
struct GetterCase {
    const char* column;
    std::function<std::string(CPortRecordset&, const char*)> get;  // "FALSE" when refused
    const char* expected;
    const char* why;
};

// Gives a refused read the text FALSE and otherwise the number as std::to_string writes it. Reals
// therefore carry six decimals, so 2.5 is expected as 2.500000.
template <class T>
std::string Show(BOOL ok, const T& v)
{
    if (!ok)
        return "FALSE";
    return std::to_string(v);
}

// An id left alone would show the marker 777. The cases expect 000000 for a date or BIGINT column,
// so this getter must write 0 there, unlike the 16-bit getter, which leaves its output as it was.
std::string RecordIdOf(CPortRecordset& rs, const char* c) { CRecordId id(777u); return rs.GetRecordIdByName(c, id) ? id.GetText() : "FALSE"; }
std::string ShortOf(CPortRecordset& rs, const char* c) { int16_t v = 77; BOOL ok = rs.GetShortByName(c, v); return Show(ok, v); }
std::string WordOf(CPortRecordset& rs, const char* c) { uint16_t v = 77; BOOL ok = rs.GetWordByName(c, v); return Show(ok, v); }
std::string DoubleOf(CPortRecordset& rs, const char* c) { double v = 77; BOOL ok = rs.GetDoubleByName(c, v); return Show(ok, v); }
// The marker is negative on purpose. For a date column nothing is converted, yet the case expects
// 0.000000: the limit is applied to whatever the output holds, and -3 lies below 0.
std::string FloatOf(CPortRecordset& rs, const char* c) { float v = -3; BOOL ok = rs.GetFloatByName(c, v); return Show(ok, v); }
std::string CharOf(CPortRecordset& rs, const char* c) { char v = '#'; BOOL ok = rs.GetCharByName(c, v); return ok ? std::string(1, v) : "FALSE"; }
// The marker separates a getter that succeeds with an empty text, as for T_INT, from one that
// succeeds without writing.
std::string TextOf(CPortRecordset& rs, const char* c) { CString v = "unchanged"; BOOL ok = rs.GetTextByName(c, v); return ok ? v.str() : "FALSE"; }
std::string ShortValueOf(CPortRecordset& rs, const char* c) { int16_t v = 77; BOOL ok = rs.GetShortValueByName(c, v); return Show(ok, v); }
std::string LongValueOf(CPortRecordset& rs, const char* c) { int32_t v = 77; BOOL ok = rs.GetLongValueByName(c, v); return Show(ok, v); }
std::string DateOf(CPortRecordset& rs, const char* c)
{
    // The marker is 1000 seconds. Formatted as a date it could look the same as time 0, which a
    // NULL date gives, so the untouched case is recognised by its exact value and not by its text.
    CTime v(1000);
    if (!rs.GetDateByName(c, v))
        return "FALSE";
    return v.GetTime() == 1000 ? "unchanged" : v.Format("%Y-%m-%d").str();
}
// Each byte is followed by a blank, the last one included, so x'0102FF' becomes "1 2 255 " with a
// blank at the end.
std::string BytesOf(CPortRecordset& rs, const char* c)
{
    CByteArray v;
    if (!rs.GetBytesByName(c, v))
        return "FALSE";
    std::string s;
    for (int i = 0; i < v.GetSize(); ++i)
        s += std::to_string(v[i]) + " ";
    return s;
}

TEST_F(PortRecordsetTest, EveryGetterConvertsByTheColumnsType)
{
    // Worked numbers: -70000 + 65536 = -4464, the low 16 bits read as signed. 65535.75 is cut to
    // 65535, whose 16 bits are all ones, and that is -1 as a signed short. The same bits stored in
    // the SMALLINT column give 65535 through the unsigned getter, but -1.000000 through the double
    // getter, which keeps the sign. Unsuitable types still return success; FALSE is expected for
    // an unknown column name or an empty letter.
    const GetterCase cases[] = {
        {"T_TEXT", RecordIdOf, "000123", "a text's leading number"},
        {"T_INT", RecordIdOf, "000000", "no record id is negative"},
        {"T_SMALL", RecordIdOf, "000000", "a signed 16-bit -1 is no id either"},
        {"T_BIT", RecordIdOf, "000001", "a flag"},
        {"T_TINY", RecordIdOf, "000082", "the byte"},
        {"T_REAL", RecordIdOf, "000002", "truncated"},
        {"T_BIG", RecordIdOf, "000000", "an unbound type gives 0"},
        {"T_DOUBLE", RecordIdOf, "065535", "truncated"},
        {"T_DATE", RecordIdOf, "000000", "other types give 0"},
        {"T_TEXT", ShortOf, "123", "leading number of 123abc"},
        {"T_INT", ShortOf, "-4464", "low 16 bits of -70000"},
        {"T_SMALL", ShortOf, "-1", "signed as stored"},
        {"T_BIT", ShortOf, "1", "a flag"},
        {"T_TINY", ShortOf, "82", "the byte"},
        {"T_REAL", ShortOf, "2", "truncated"},
        {"T_DOUBLE", ShortOf, "-1", "truncated, low 16 bits"},
        {"T_DATE", ShortOf, "77", "other types leave the output"},
        {"T_BIG", ShortOf, "77", "so does an unbound one"},
        {"T_SMALL", WordOf, "65535", "the same bits unsigned"},
        {"T_TEXT", DoubleOf, "123.000000", "the text read as a real"},
        {"T_INT", DoubleOf, "-70000.000000", "signed"},
        {"T_SMALL", DoubleOf, "-1.000000", "a SMALLINT -1 is -1, not 65535"},
        {"T_BIT", DoubleOf, "1.000000", "a flag"},
        {"T_TINY", DoubleOf, "82.000000", "unsigned byte"},
        {"T_REAL", DoubleOf, "2.500000", "a REAL column is a double here"},
        {"T_DOUBLE", DoubleOf, "65535.750000", "copied"},
        {"T_DATE", DoubleOf, "77.000000", "other types leave the output"},
        {"T_FLOAT", FloatOf, "0.000000", "a nutrient above 1e12 is clamped to 0"},
        {"T_SMALL", FloatOf, "0.000000", "below 0 is clamped to 0"},
        {"T_DOUBLE", FloatOf, "65535.750000", "narrowed"},
        {"T_DATE", FloatOf, "0.000000", "an output left as it was is clamped too"},
        {"T_CHAR", CharOf, "FALSE", "an empty letter"},
        {"T_TEXT", CharOf, "1", "the first character"},
        {"T_TINY", CharOf, "R", "the low byte of a number: 82"},
        {"T_TEXT", TextOf, "123abc", "a text"},
        {"T_LONG", TextOf, "long text", "a long text"},
        {"T_INT", TextOf, "", "a number has no text"},
        {"T_SMALL", ShortValueOf, "-1", "the stored 16 bits"},
        {"T_BIT", ShortValueOf, "1", "a flag as stored"},
        {"T_INT", LongValueOf, "-70000", "the stored 32 bits"},
        {"T_DATE", DateOf, "1996-03-01", "a date"},
        {"T_TEXT", DateOf, "unchanged", "not a date: output left"},
        {"T_BLOB", BytesOf, "1 2 255 ", "the bytes"},
        {"NO_SUCH", TextOf, "FALSE", "an unknown column"},
        {"t_text", TextOf, "FALSE", "names compare with case"},
        {"NO_SUCH", ShortOf, "FALSE", "an unknown column"},
    };
    CPortRecordset rs(&m_db);
    // One open row serves every case, so a getter must neither move the record set nor change the
    // stored column values.
    OpenRow(rs, 1);
    for (const GetterCase& c : cases)
        EXPECT_EQ(c.get(rs, c.column), c.expected) << c.column << ": " << c.why;
}

// Types the SQLite driver never reports, set up as described columns.
TEST(PortRecordsetColumns, ConvertTheTypesTheDriverNeverReports)
{
    // No connection is needed, because the getters work from the entries in m_columns alone.
    CPortRecordset rs(nullptr);
    // Stands in for describing and fetching: it creates a column, names and types it, and lets
    // fill store the value in the member that belongs to that type. The column is allocated with
    // new and handed to rs.m_columns; the test itself does not delete it.
    auto add = [&](const char* name, int16_t type, const std::function<void(CFieldValue&)>& fill) {
        CFieldValue* c = new CFieldValue;
        c->m_strName = name;
        c->m_nSqlType = type;
        fill(*c);
        rs.m_columns.Add(c);
    };
    // REAL and FLOAT columns keep their value in the single member here, so the double getter has
    // to widen it. 2.5 is exact in both widths and compares cleanly as text.
    add("R_REAL", SQL_REAL, [](CFieldValue& c) { c.m_value.single = 2.5f; });
    add("R_FLOAT", SQL_FLOAT, [](CFieldValue& c) { c.m_value.single = 2e12f; });
    add("R_CHAR", SQL_CHAR, [](CFieldValue& c) { c.m_strText = "R"; });
    add("R_EMPTY", SQL_CHAR, [](CFieldValue&) {});
    add("R_LONG", SQL_LONGVARCHAR, [](CFieldValue& c) { c.m_strText = "Long"; });
    // A NUMERIC value is held as text. The double getter reads all of 12.5, while the record id
    // takes only the leading digits, giving 000012.
    add("R_NUMERIC", SQL_NUMERIC, [](CFieldValue& c) { c.m_strText = "12.5"; });
    const GetterCase cases[] = {
        {"R_REAL", DoubleOf, "2.500000", "widened"},
        {"R_REAL", FloatOf, "2.500000", "copied"},
        {"R_REAL", ShortOf, "2", "truncated"},
        {"R_FLOAT", FloatOf, "0.000000", "above 1e12: clamped"},
        {"R_CHAR", CharOf, "R", "the letter"},
        {"R_EMPTY", CharOf, "FALSE", "no letter"},
        {"R_LONG", CharOf, "L", "a long text's first character"},
        {"R_NUMERIC", DoubleOf, "12.500000", "a numeric text read as a real"},
        {"R_NUMERIC", RecordIdOf, "000012", "its leading number"},
    };
    for (const GetterCase& c : cases)
        EXPECT_EQ(c.get(rs, c.column), c.expected) << c.column << ": " << c.why;
}

TEST_F(PortRecordsetTest, SqlNullGivesZeroOrEmpty)
{
    // A NULL counts as a successful read of zero or empty text, so callers cannot tell it from a
    // stored 0. The letter getter is the exception: without a first character it returns FALSE.
    const GetterCase cases[] = {
        {"T_TEXT", TextOf, "", "text"},
        {"T_TEXT", RecordIdOf, "000000", "an empty text is id 0"},
        {"T_SMALL", ShortOf, "0", "16-bit"},
        {"T_DOUBLE", DoubleOf, "0.000000", "double"},
        {"T_CHAR", CharOf, "FALSE", "letter"},
        {"T_INT", LongValueOf, "0", "32-bit"},
        {"T_DATE", DateOf, "1970-01-01", "time 0"},
    };
    CPortRecordset rs(&m_db);
    OpenRow(rs, 2);
    for (const GetterCase& c : cases)
        EXPECT_EQ(c.get(rs, c.column), c.expected) << c.column << ": " << c.why;
}

TEST_F(PortRecordsetTest, GettersByStringIdReadTheCookbooksColumns)
{
    // RATING is -1 so that the signed getter is tested on a value that an unsigned read would turn
    // into 65535.
    m_db.ExecuteSQL("INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS, RATING, COST) "
                    "VALUES ('000001','000042','Apple Pie',8,-1,3.5)");
    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("RECIPE", "SELECT * FROM RECIPE", nullptr));
    CRecordId id;
    CString title;
    int16_t rating = 0;
    uint16_t servings = 0;
    double cost = 0;
    // The numbers are string ids standing for column names: 9241 is RECIPE and 9244 is TITLE. An
    // id whose column is not in this result makes the getter return FALSE, as the last check
    // shows.
    EXPECT_TRUE(rs.GetRecordIdById(9241, id));
    EXPECT_STREQ(id.GetText(), "000042");
    EXPECT_TRUE(rs.GetTextById(9244, title));
    EXPECT_EQ(title, "Apple Pie");
    EXPECT_TRUE(rs.GetShortById(9265, rating));
    EXPECT_EQ(rating, -1) << "skip it";
    EXPECT_TRUE(rs.GetWordById(9246, servings));
    EXPECT_EQ(servings, 8);
    EXPECT_TRUE(rs.GetDoubleById(9248, cost));
    EXPECT_EQ(cost, 3.5);
    EXPECT_FALSE(rs.GetTextById(9322, title)) << "a column of another table";
}

TEST_F(PortRecordsetTest, AParameterTakesTheTypeOfItsColumnAndRequeriesWithANewValue)
{
    m_db.ExecuteSQL("INSERT INTO QUANTITY (RECIPE, TYPE, ITEM) VALUES ('000001','I','000042'),"
                    "('000002','I','000042'),('000003','I','000007')");
    CPortRecordset rs(&m_db);
    // The count, the value and the column index are set before opening, since OpenQuery binds
    // them. Index 0 is ITEM, the first column of the select list and the one compared with the
    // question mark.
    rs.m_nParams = 1;
    rs.m_strParam = "000042";
    rs.m_nParamColumn = 0;
    ASSERT_TRUE(rs.OpenQuery("QUANTITY", "SELECT ITEM,RECIPE FROM QUANTITY WHERE ITEM=? ORDER BY RECIPE", nullptr));
    const CFieldValue* item = static_cast<CFieldValue*>(rs.m_columns[0]);
    EXPECT_EQ(item->m_nSqlType, SQL_VARCHAR);
    EXPECT_EQ(item->m_lPrecision, 6);
    EXPECT_FALSE(rs.CanUpdate()) << "a parameterised set opens read-only";
    CRecordId recipe;
    rs.GetRecordIdByName("RECIPE", recipe);
    EXPECT_STREQ(recipe.GetText(), "000001");
    // ORDER BY RECIPE fixes which of the two matching rows comes first, so 000002 must follow
    // 000001.
    rs.MoveNext();
    rs.GetRecordIdByName("RECIPE", recipe);
    EXPECT_STREQ(recipe.GetText(), "000002");

    // Only the value changes. The statement passed on is the one already open, so the new
    // parameter must be picked up by the requery; it matches the single row 000003.
    rs.m_strParam = "000007";
    ASSERT_TRUE(rs.RequeryOrOpen("QUANTITY", rs.m_strStatement, CRecordset::readOnly));
    rs.GetRecordIdByName("RECIPE", recipe);
    EXPECT_STREQ(recipe.GetText(), "000003");
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());

    // Pasted into the statement, this text would make the condition true for all three rows. Bound
    // as a value it is compared as a whole with ITEM and matches none, and an empty result still
    // counts as success.
    rs.m_strParam = "x' OR '1'='1";
    ASSERT_TRUE(rs.RequeryOrOpen("QUANTITY", rs.m_strStatement, CRecordset::readOnly));
    EXPECT_TRUE(rs.IsEOF()) << "the parameter is a value";
}

TEST_F(PortRecordsetTest, OpenAndRequeryFailuresShowTheirMessages)
{
    CPortRecordset rs(&m_db);
    {
        // Each failure gets its own scope and script, so a count of one box belongs to that call
        // alone.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(rs.OpenQuery("NOWHERE", "SELECT * FROM NOWHERE", nullptr));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(boxes.Boxes()[0].text.find("no such table: NOWHERE"), std::string::npos);
        EXPECT_FALSE(rs.IsOpen());
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        // The record set is still closed after the failed open above, so this call takes the
        // opening path and its message says "obtaining". The first argument only names the set in
        // the message; the missing table comes from the statement.
        EXPECT_FALSE(rs.RequeryOrOpen("ShowIngredients", "SELECT * FROM NOWHERE", CRecordset::none));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        // A find result of 0 means that the message begins with this text; the database's own
        // error follows it.
        EXPECT_EQ(boxes.Boxes()[0].text.find("Error obtaining ShowIngredients Recordset: \r\n"), 0u)
            << boxes.Boxes()[0].text;
        EXPECT_NE(boxes.Boxes()[0].text.find("no such table: NOWHERE"), std::string::npos);
        EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONSTOP));
    }
    m_db.ExecuteSQL("CREATE TABLE SCRATCH (A VARCHAR(6))");
    ASSERT_TRUE(rs.OpenQuery("SCRATCH", "SELECT * FROM SCRATCH", nullptr));
    // The set stays open while its table disappears, which makes the next call fail on the requery
    // path, with "requerying" in the message.
    m_db.ExecuteSQL("DROP TABLE SCRATCH");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(rs.RequeryOrOpen("SCRATCH", rs.m_strStatement, CRecordset::none));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text.find("Error requerying SCRATCH Recordset: \r\n"), 0u)
            << boxes.Boxes()[0].text;
    }
}

TEST_F(PortRecordsetTest, SafeUpdateWritesAndRefusesAReadOnlyCookbook)
{
    m_db.ExecuteSQL("INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS, COST) VALUES ('000001','000001','Pie',4,2.5)");
    // A text of 100000 characters with the byte E9 at every seventh place. A conversion that
    // widened that byte, or a read that stopped at a buffer's end, would make the copy differ from
    // the original.
    std::string directions(100000, 'x');
    for (size_t i = 0; i < directions.size(); i += 7)
        directions[i] = '\xE9';
    {
        CPortRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenQuery("RECIPE", "SELECT * FROM RECIPE WHERE RECIPE='000001'", nullptr));
        ASSERT_TRUE(rs.CanUpdate());
        // Edit comes before the columns are changed, since an update needs an edit in progress.
        // The new values are then written straight into the CFieldValue objects.
        rs.Edit();
        // SELECT * gives the columns in table order, so the indexes here and below depend on the
        // layout of RECIPE; the name check guards this one.
        CFieldValue* title = static_cast<CFieldValue*>(rs.m_columns[2]);
        ASSERT_EQ(title->m_strName, "TITLE");
        title->m_strText = "Baker's Pie";
        static_cast<CFieldValue*>(rs.m_columns[18])->m_strText = CString(directions);  // DIRECTIONS
        EXPECT_TRUE(rs.SafeUpdate());
    }
    EXPECT_EQ(StoredText(m_db, "SELECT TITLE FROM RECIPE"), "Baker's Pie");
    CPortRecordset check(&m_db);
    ASSERT_TRUE(check.OpenQuery("RECIPE", "SELECT * FROM RECIPE", nullptr));
    CString read;
    check.GetTextById(9263, read);
    // Compared as a truth value, so a mismatch does not print two texts of 100000 characters.
    EXPECT_TRUE(read.str() == directions) << "a long text written and read whole";
    // Closed first, because Reopen closes the connection that this set reads through.
    check.Close();

    Reopen(TRUE);
    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("RECIPE", "SELECT * FROM RECIPE", nullptr));
    // Reading still works on this connection, but SafeUpdate must return FALSE.
    EXPECT_FALSE(rs.SafeUpdate()) << "a read-only connection";
    EXPECT_FALSE(rs.CanUpdate());
}

TEST_F(PortRecordsetTest, SafeUpdateOfAVanishedRowReportsAndCloses)
{
    m_db.ExecuteSQL("INSERT INTO RECIPE (RECIPE, TITLE) VALUES ('000001','Pie')");
    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("RECIPE", "SELECT * FROM RECIPE", nullptr));
    rs.Edit();
    static_cast<CFieldValue*>(rs.m_columns[2])->m_strText = "Tart";
    // The row is removed behind the record set's back, between Edit and SafeUpdate, so the update
    // finds nothing to change. The count of 0 at the end shows that the row was not written anew.
    m_db.ExecuteSQL("DELETE FROM RECIPE");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(rs.SafeUpdate());
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(rs.IsOpen());
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE"), 0);
}

TEST_F(PortRecordsetTest, SafeDeleteAndDeleteRows)
{
    m_db.ExecuteSQL("INSERT INTO STORE (Store, Name) VALUES ('000001','Corner'),('000002','Market'),('000003','Mall')");
    CPortRecordset rs(&m_db);
    // Having nothing to delete is a plain FALSE, both for a closed set and for an open one without
    // rows.
    EXPECT_FALSE(rs.SafeDelete()) << "not open";
    ASSERT_TRUE(rs.OpenQuery("STORE", "SELECT * FROM STORE WHERE Store='000009'", nullptr));
    EXPECT_FALSE(rs.SafeDelete()) << "no rows";
    rs.Close();
    ASSERT_TRUE(rs.OpenQuery("STORE", "SELECT * FROM STORE WHERE Store='000002'", nullptr));
    EXPECT_TRUE(rs.SafeDelete());
    // group_concat joins the remaining names into one text, which shows that Market alone went.
    EXPECT_EQ(StoredText(m_db, "SELECT group_concat(Name) FROM STORE"), "Corner,Mall");

    EXPECT_TRUE(rs.DeleteRows("STORE", "Store='000001'"));
    EXPECT_EQ(StoredText(m_db, "SELECT group_concat(Name) FROM STORE"), "Mall");
    // This differs from BuildDelete, which returns no statement for an empty condition. A caller
    // of DeleteRows must make sure that its condition is filled unless the whole table is meant to
    // go.
    EXPECT_TRUE(rs.DeleteRows("STORE", "")) << "an empty condition deletes every row";
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM STORE"), 0);
    EXPECT_FALSE(rs.DeleteRows("", "x=1"));

    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(rs.DeleteRows("NOWHERE", ""));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(PortRecordsetTest, OpenSqlReopensWithTheDescribedColumns)
{
    m_db.ExecuteSQL("INSERT INTO STORE (Store, Name) VALUES ('000001','Corner'),('000002','Market')");
    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("STORE", "SELECT * FROM STORE", nullptr));
    rs.Close();
    // The columns described by the first OpenQuery are used again after Close, which lets
    // GetTextByName find Name. GetDefaultSQL lists those columns in quotes and leaves out the
    // WHERE of the statement just opened.
    ASSERT_TRUE(rs.OpenSql("SELECT * FROM STORE WHERE Store='000002'"));
    CString name;
    rs.GetTextByName("Name", name);
    EXPECT_EQ(name, "Market");
    EXPECT_EQ(rs.GetDefaultSQL(), "SELECT \"Store\",\"Name\" FROM STORE");
}

TEST_F(PortRecordsetTest, AnOwnerGivesItsConnectionOnOpen)
{
    CPortRecordset rs(&m_db, TRUE);
    // With TRUE as the second argument the connection is not set until OpenQuery runs, so
    // m_pDatabase is null before that.
    EXPECT_EQ(rs.m_pDatabase, nullptr);
    ASSERT_TRUE(rs.OpenQuery("STORE", "SELECT * FROM STORE", nullptr));
    EXPECT_EQ(rs.m_pDatabase, &m_db);
}

}  // namespace

namespace {

// Statements are described and prepared once per connection: opened again
// (by this record set or another) with a new key they read the new rows, and
// a change of the schema is seen by the next open.
TEST_F(PortRecordsetTest, PreparedAndDescribedOnceYetAlwaysCurrent)
{
    m_db.ExecuteSQL("INSERT INTO RECIPE (RECIPE, TITLE) VALUES ('000001','Pie'),('000002','Tart')");
    m_db.ExecuteSQL("CREATE VIEW TITLES AS SELECT RECIPE, TITLE FROM RECIPE");
    const char sql[] = "SELECT * FROM TITLES WHERE RECIPE=?";
    // Opens, reads one title and closes again, so that each call is a new open of the same
    // statement text. "(none)" comes back when the open fails or no row matches.
    auto titleOf = [&](CPortRecordset& rs, const char* id) {
        rs.m_nParams = 1;
        // Marks the parameter as a text without tying it to a result column's index, as the
        // QUANTITY test does.
        rs.m_nParamColumn = CPortRecordset::kTextParameter;
        rs.m_strParam = id;
        CString title = "(none)";
        if (rs.OpenQuery("TITLES", sql, nullptr) && !rs.IsEOF())
            rs.GetTextByName("TITLE", title);
        rs.Close();
        return std::string(title.c_str());
    };
    CPortRecordset first(&m_db), second(&m_db);
    EXPECT_EQ(titleOf(first, "000001"), "Pie");
    EXPECT_EQ(titleOf(first, "000002"), "Tart");
    EXPECT_EQ(titleOf(second, "000001"), "Pie") << "another record set on the same text";
    m_db.ExecuteSQL("UPDATE RECIPE SET TITLE='Apple pie' WHERE RECIPE='000001'");
    EXPECT_EQ(titleOf(first, "000001"), "Apple pie");

    m_db.ExecuteSQL("DROP VIEW TITLES");
    // SUBTITLE now stands where TITLE was. A description kept from the old view would take the
    // second column for the title and return "with cream" for 000002 in place of "Tart".
    m_db.ExecuteSQL("CREATE VIEW TITLES AS SELECT RECIPE, SUBTITLE, TITLE FROM RECIPE");
    m_db.ExecuteSQL("UPDATE RECIPE SET SUBTITLE='with cream' WHERE RECIPE='000002'");
    EXPECT_EQ(titleOf(first, "000002"), "Tart");
    // Opened directly this time, because titleOf closes the set before its columns can be looked
    // at. The parameter column is still the one titleOf set.
    first.m_nParams = 1;
    first.m_strParam = "000002";
    ASSERT_TRUE(first.OpenQuery("TITLES", sql, nullptr));
    EXPECT_EQ(first.m_columns.GetSize(), 3) << "the new view's columns";
    CString subtitle;
    EXPECT_TRUE(first.GetTextByName("SUBTITLE", subtitle));
    EXPECT_STREQ(subtitle, "with cream");
}

// A text longer than a bound buffer is read whole, among short ones.
TEST_F(PortRecordsetTest, LongTextsAmongShortOnesAreReadWhole)
{
    // Letters that depend on the position are placed every 97 characters: a at 0, t at 97 (97 mod
    // 26 = 19), m at 194. A piece lost, repeated or moved would break the pattern, which a run of
    // x alone would hide.
    std::string longText(70000, 'x');
    for (size_t i = 0; i < longText.size(); i += 97)
        longText[i] = static_cast<char>('a' + i % 26);
    CString insert = CString("INSERT INTO TYPES (ID, T_TEXT, T_LONG) VALUES (3, 'short', '") + longText.c_str() + "')";
    m_db.ExecuteSQL(insert);
    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("TYPES", "SELECT * FROM TYPES WHERE ID>=2 ORDER BY ID", nullptr));
    CString text, shortText;
    rs.MoveNext();  // the row of NULLs first
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_TRUE(rs.GetTextByName("T_LONG", text));
    EXPECT_EQ(text.str(), longText);
    EXPECT_TRUE(rs.GetTextByName("T_TEXT", shortText));
    EXPECT_STREQ(shortText, "short");
    // Going back from the long row must give an empty text, so nothing of the 70000 characters may
    // remain in the column.
    rs.MovePrev();
    EXPECT_TRUE(rs.GetTextByName("T_LONG", text));
    EXPECT_TRUE(text.IsEmpty()) << "the NULL row again";
}

}  // namespace
