/*
 * Checks the text that CCookbookDatabase builds for SQL statements, conditions, literals and sound
 * codes. The database object is never opened here, since building a statement only joins strings.
 * Column names and values travel in two parallel lists, and a small helper fills both and owns the
 * values. Two rules return throughout: a value is quoted at the moment it is written, without
 * being changed, and a builder that lacks a needed part returns an empty text in place of a broken
 * statement.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "CookbookDatabase.h"
#include "FieldValue.h"
#include "MultiRecordColumn.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// Column and value lists for the builders; the values are owned here.
struct Lists {
    CStringList columns;
    // Holds bare pointers to the objects in owned, so it must not be used after the Lists object
    // is gone. Entry n belongs to entry n of columns.
    CObList values;
    std::vector<std::unique_ptr<CFieldValue>> owned;

    // Returns the object itself, so that calls can be chained in column order.
    Lists& Text(const char* column, const char* text, int16_t type = SQL_VARCHAR)
    {
        auto v = std::make_unique<CFieldValue>();
        v->m_nSqlType = type;
        v->SetText(text);
        return Add(column, std::move(v));
    }
    Lists& Short(const char* column, int16_t n)
    {
        auto v = std::make_unique<CFieldValue>();
        v->m_nSqlType = SQL_SMALLINT;
        v->SetShort(n);
        return Add(column, std::move(v));
    }
    Lists& Add(const char* column, std::unique_ptr<CFieldValue> v)
    {
        columns.AddTail(CString(column));
        // The bare pointer is taken before the move below, which leaves v empty.
        values.AddTail(v.get());
        owned.push_back(std::move(v));
        return *this;
    }
};

// Appends to the list without clearing it first.
CStringList* Names(CStringList& list, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        list.AddTail(CString(n));
    return &list;
}

TEST(StatementBuilder, SelectTexts)
{
    CCookbookDatabase db;
    CStringList cols;
    Names(cols, {"TITLE", "SUBTITLE"});
    CStringList empty;
    struct Row { const char* name; CStringList* cols; const char* cond; const char* order; const char* sql; const char* why; };
    // The first two rows show that a null argument and an empty one mean the same: that part of
    // the statement is left out.
    const Row rows[] = {
        {"RECIPE", nullptr, nullptr, nullptr, "SELECT * FROM RECIPE", "all columns, every row"},
        {"RECIPE", &empty, "", "", "SELECT * FROM RECIPE", "an empty list and empty texts count as none"},
        {"RECIPE", &cols, "RECIPE='000001'", "TITLE", "SELECT TITLE,SUBTITLE FROM RECIPE WHERE RECIPE='000001' ORDER BY TITLE", "the full form"},
        {"", &cols, "x", "y", "", "no name, no statement"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(db.BuildSelect(r.name, r.cols, r.cond, r.order), r.sql) << r.why;
}

TEST(StatementBuilder, AColumnEqualsAValueOneWay)
{
    struct Row { const char* value; const char* condition; } const rows[] = {
        {"000012", "RECIPE='000012'"},
        {"12'4", "RECIPE='12''4'"},
        {"1 OR 1=1", "RECIPE='1 OR 1=1'"},
        {"", "RECIPE=''"},
    };
    // Both helpers must agree. For 12'4 the apostrophe is doubled inside the literal, and "1 OR
    // 1=1" stays one value between quotes.
    for (const Row& r : rows) {
        EXPECT_EQ(IdCondition(kRecipeId, r.value), r.condition) << r.value;
        EXPECT_EQ(SqlEquals("RECIPE", r.value), r.condition) << r.value;
    }
    EXPECT_EQ(ParameterCondition(kRecipeId), "RECIPE=?");
}

TEST(StatementBuilder, LikeConditions)
{
    // The last argument chooses the match: TRUE puts a percent sign only after the text, for a
    // beginning, and FALSE puts one on each side, for a match anywhere.
    CCookbookDatabase db;
    EXPECT_EQ(db.BuildLike("INGREDNT", "SOUND_NAME", "P1", TRUE), "INGREDNT.SOUND_NAME LIKE 'P1%'");
    EXPECT_EQ(db.BuildLike("RECIPE", "TITLE", "pie", FALSE), "RECIPE.TITLE LIKE '%pie%'");
    EXPECT_EQ(db.BuildLike("RECIPE", "TITLE", "Mom's", TRUE), "RECIPE.TITLE LIKE 'Mom''s%'") << "the text is quoted here";
    // The text's own wildcards stand for themselves (the Find dialog's fault mended).
    EXPECT_EQ(db.BuildLike("RECIPE", "TITLE", "50%", FALSE), "RECIPE.TITLE LIKE '%50!%%' ESCAPE '!'");
    // The underscore becomes !_ and the exclamation mark becomes !!, since a single one would
    // escape the character after it. The final percent sign is added by the builder and stays a
    // wildcard. The ESCAPE clause is absent from the plain texts above.
    EXPECT_EQ(db.BuildLike("RECIPE", "TITLE", "a_b!", TRUE), "RECIPE.TITLE LIKE 'a!_b!!%' ESCAPE '!'");
}

TEST(StatementBuilder, InsertWritesEveryValueAsItIs)
{
    CCookbookDatabase db;
    Lists a;
    a.Text("RECIPE", "000012").Text("TYPE", "I").Text("PREPARATN", "").Short("OPTIONAL", -1);
    EXPECT_EQ(db.BuildInsert("QUANTITY", &a.columns, &a.values),
              "INSERT INTO QUANTITY(\"RECIPE\",\"TYPE\",\"PREPARATN\",\"OPTIONAL\") VALUES ('000012','I','',-1)")
        << "an empty text is stored as an empty text";
    Lists b;
    b.Text("NAME", "O'Brien").Text("PLURAL", "NULL");
    EXPECT_EQ(db.BuildInsert("INGREDNT", &b.columns, &b.values),
              "INSERT INTO INGREDNT(\"NAME\",\"PLURAL\") VALUES ('O''Brien','NULL')")
        << "the text NULL is a text";
    EXPECT_EQ(db.BuildInsert("INGREDNT", &b.columns, &b.values),
              "INSERT INTO INGREDNT(\"NAME\",\"PLURAL\") VALUES ('O''Brien','NULL')")
        << "building twice gives the same text: the values are not changed";

    // Two columns but one value: without the refusal, names and values would no longer pair up.
    Lists uneven;
    uneven.Text("NAME", "x");
    uneven.columns.AddTail(CString("PLURAL"));
    Lists blank;
    blank.Add("NAME", std::make_unique<CFieldValue>());  // never described: no literal
    EXPECT_EQ(db.BuildInsert("INGREDNT", &uneven.columns, &uneven.values), "") << "lists of unequal length";
    EXPECT_EQ(db.BuildInsert("", &b.columns, &b.values), "") << "no table";
    EXPECT_EQ(db.BuildInsert("INGREDNT", nullptr, &b.values), "") << "no column list";
    // The lists have equal length, but the only value has no literal, so no column is left to
    // write.
    EXPECT_EQ(db.BuildInsert("INGREDNT", &blank.columns, &blank.values), "") << "nothing to insert";
}

TEST(StatementBuilder, UpdateAndDeleteNeedACondition)
{
    CCookbookDatabase db;
    Lists a;
    a.Text("TITLE", "Mom's Pie").Short("SERVINGS", 4).Text("SUBTITLE", "");
    EXPECT_EQ(db.BuildUpdate("RECIPE", &a.columns, &a.values, "RECIPE='000001'"),
              "UPDATE RECIPE SET TITLE='Mom''s Pie',SERVINGS=4,SUBTITLE='' WHERE RECIPE='000001'");
    // Refusing a missing condition keeps a forgotten WHERE from changing the whole table; callers
    // have to treat the empty text as "do not run".
    EXPECT_EQ(db.BuildUpdate("RECIPE", &a.columns, &a.values, ""), "") << "never every row";
    EXPECT_EQ(db.BuildUpdate("RECIPE", &a.columns, &a.values, nullptr), "");
    EXPECT_EQ(db.BuildDelete("RECIPE", "RECIPE='000001'"), "DELETE FROM RECIPE WHERE RECIPE='000001'");
    EXPECT_EQ(db.BuildDelete("RECIPE", ""), "") << "never every row";
    EXPECT_EQ(db.BuildDelete("", "x=1"), "");
}

TEST(StatementBuilder, ColumnLists)
{
    CCookbookDatabase db;
    CStringList cols;
    // An empty list still gives the brackets, so the caller must check for columns before using
    // the result.
    EXPECT_EQ(db.BuildColumnList(&cols), "()");
    Names(cols, {"TITLE", "SUBTITLE"});
    EXPECT_EQ(db.BuildColumnList(&cols), "(TITLE,SUBTITLE)");
}

struct LiteralCase {
    int16_t type;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*fill)(CFieldValue&);
    const char* literal;
    const char* why;
};

TEST(StatementBuilder, FormatSqlValueByType)
{
    // The third of 1 needs 17 significant digits to read back as the same double, hence the long
    // literal. The blob holds 27 hex, the code of an apostrophe, which needs no doubling because
    // bytes are written as hex digits.
    const LiteralCase cases[] = {
        {SQL_BIT, [](CFieldValue& v) { v.SetShort(1); }, "1", "a flag"},
        {SQL_TINYINT, [](CFieldValue& v) { v.SetChar('R'); }, "82", "a byte as a number, not a bare letter"},
        {SQL_INTEGER, [](CFieldValue& v) { v.SetShort(-5); }, "-5", "signed 32-bit"},
        {SQL_SMALLINT, [](CFieldValue& v) { v.SetShort(-1); }, "-1", "signed 16-bit"},
        {SQL_REAL, [](CFieldValue& v) { v.SetDouble(1.5); }, "1.5", "a single's digits"},
        {SQL_DOUBLE, [](CFieldValue& v) { v.SetDouble(2.25); }, "2.25", "a double's digits"},
        {SQL_DOUBLE, [](CFieldValue& v) { v.SetDouble(1.0 / 3); }, "0.33333333333333331", "not cut to six decimals"},
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetText("O'Brien"); }, "'O''Brien'", "quoted, apostrophes doubled"},
        {SQL_LONGVARCHAR, [](CFieldValue& v) { v.SetText("''"); }, "''''''", "a doubled pair is doubled again"},
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetText("NULL"); }, "'NULL'", "the text NULL is a text like any other"},
        {SQL_VARBINARY, [](CFieldValue& v) { v.m_bytes.Add(0); v.m_bytes.Add(0x27); v.m_bytes.Add(0xAB); }, "X'0027AB'", "bytes as a blob literal"},
        {SQL_LONGVARBINARY, [](CFieldValue&) {}, "X''", "no bytes"},
        {0, [](CFieldValue&) {}, "", "a value never described has no literal"},
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetText(""); }, "''", "an empty text"},
        {SQL_DATE, [](CFieldValue& v) { v.m_strText = "1996-03-01"; }, "'1996-03-01'", "a date's text, quoted"},
        {SQL_VARCHAR, [](CFieldValue& v) { v.SetText("x'); DROP TABLE RECIPE; --"); }, "'x''); DROP TABLE RECIPE; --'", "hostile text stays a literal"},
    };
    CCookbookDatabase db;
    for (const LiteralCase& c : cases) {
        CFieldValue v;
        // The type is in place before fill runs, so the setters work on a described value.
        v.m_nSqlType = c.type;
        c.fill(v);
        // Formatting twice and comparing with this copy shows that quoting leaves the value alone.
        // Were it done in place, O'Brien would become O''Brien, and the second call would double
        // those two apostrophes again.
        CFieldValue before(v);
        EXPECT_EQ(db.FormatSqlValue(v), c.literal) << c.why;
        EXPECT_EQ(db.FormatSqlValue(v), c.literal) << c.why << " (second time)";
        EXPECT_EQ(v.m_strText, before.m_strText) << c.why;
    }
}

TEST(StatementBuilder, NutrientColumnsInIdOrder)
{
    CCookbookDatabase db;
    CStringList list;
    // An old entry that must be gone afterwards: the list is replaced, not extended, so the count
    // is 15 and not 16.
    list.AddTail(CString("stale"));
    db.GetNutrientColumns(list);
    const char* expected[] = {"PROTEIN", "CARBO", "ALCOHOL", "TOTAL_FAT", "SAT_FAT", "CHOLESTRL", "SODIUM",
                              "IRON", "VITAMIN_C", "VITAMIN_A", "FIBER", "CALCIUM", "SUGARS", "UNIT_TYPE",
                              "UNIT_QTY"};
    // An ASSERT, because the loop below takes one entry for each expected name and must not step
    // past the end.
    ASSERT_EQ(list.GetCount(), 15);
    POSITION pos = list.GetHeadPosition();
    for (const char* e : expected)
        EXPECT_EQ(list.GetNext(pos), e);
}

TEST(StatementBuilder, SoundCodes)
{
    struct Row { const char* name; const char* code; const char* why; };
    // Codes are a letter and three digits, but differ from standard Soundex, which merges equal
    // neighbours. In pepper both later p's give 1 and r gives 6: P116. In Ashcraft s and c give 2
    // each, h gives nothing and r gives 6, which fills the code at A226.
    const Row rows[] = {
        {"  pepper", "P116", "leading blanks skipped, repeated digits kept"},
        {"Lee", "L000", "padded with zeros"},
        {"Bob", "B100", "the second B is coded"},
        {"Ashcraft", "A226", "stops after four characters"},
        {"", "", "empty"},
        {"   ", "", "blanks only"},
        {"sea salt", "S243", "blanks inside are skipped"},
        {"o'brien", "O165", "lower case first letter raised; punctuation adds nothing"},
    };
    CCookbookDatabase db;
    for (const Row& r : rows) {
        // The old content has to be overwritten even when the name is empty or blank. The code is
        // both returned and stored in the argument.
        CString code = "stale";
        EXPECT_EQ(db.MakeSoundCode(code, r.name), r.code) << r.why;
        EXPECT_EQ(code, r.code) << r.why;
    }
}

TEST(StatementBuilder, InsertFromColumnBuffersRowByRow)
{
    CCookbookDatabase db;
    // Each SetText adds the value of the next row to its column, so the columns have to be filled
    // equally often to keep the rows together. Each BuildInsertColumns call then takes one row
    // from all of them, in the order they were added.
    CMultiRecordColumn cols[3];
    // The last argument is the string id from which the column name in the statement comes, as
    // 9240 gives COOKBOOK.
    cols[0].Init(SQL_VARCHAR, 6, 2, 9240);   // COOKBOOK
    cols[1].Init(SQL_VARCHAR, 6, 2, 9241);   // RECIPE
    cols[2].Init(SQL_VARCHAR, 80, 2, 9244);  // TITLE
    cols[0].SetText("000001");
    cols[1].SetText("000042");
    cols[2].SetText("Apple Pie");
    cols[0].SetText("000001");
    cols[1].SetText("000043");
    cols[2].SetText("");
    EXPECT_EQ(db.BuildInsertColumns("RECIPE", cols, 3),
              "INSERT INTO RECIPE (\"COOKBOOK\",\"RECIPE\",\"TITLE\") VALUES ('000001','000042','Apple Pie')");
    EXPECT_EQ(db.BuildInsertColumns("RECIPE", cols, 3),
              "INSERT INTO RECIPE (\"COOKBOOK\",\"RECIPE\",\"TITLE\") VALUES ('000001','000043','')")
        << "the next row; its empty title is an empty text";
    EXPECT_EQ(db.BuildInsertColumns("RECIPE", nullptr, 3), "");

    CMultiRecordColumn mixed[2];
    mixed[0].Init(SQL_VARCHAR, 80, 1, 9244);
    mixed[1].Init(SQL_SMALLINT, 0, 1, 9246);  // SERVINGS
    mixed[0].SetText("Baker's '); DROP TABLE RECIPE; --");
    // A SMALLINT is written as a bare number with its sign, while the text beside it is quoted and
    // its apostrophe doubled.
    mixed[1].SetShort(-2);
    EXPECT_EQ(db.BuildInsertColumns("RECIPE", mixed, 2),
              "INSERT INTO RECIPE (\"TITLE\",\"SERVINGS\") VALUES ('Baker''s ''); DROP TABLE RECIPE; --',-2)");
}

}  // namespace
