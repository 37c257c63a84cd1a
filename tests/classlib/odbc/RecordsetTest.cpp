/*
 * Runs a CRecordset subclass against a SQLite file reached through ODBC, from opening and moving
 * to writing, parameters and text encoding. The fixture creates a three-row table before each test
 * and opens one connection, which the recordsets and the direct queries share. Values travel from
 * the bound members through Update into the table, and the tests then read the table with a
 * statement of their own. That keeps a value held only in the recordset's snapshot from passing as
 * a stored one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Database.h"
#include "OdbcError.h"
#include "OdbcTestEnv.h"
#include "Recordset.h"
#include "TestSupport.h"

namespace {

// The literal is split before the last e because a hex escape takes every hex digit that follows;
// unsplit, the e would become part of \xE9.
const char kCremeBrulee[] = "Cr\xE8me br\xFBl\xE9" "e";            // Windows-1252
const char kCremeBruleeUtf8[] = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e";

class PantrySet : public CRecordset {
public:
    // m_nFields counts the eight output-column calls in DoFieldExchange. The parameter is not
    // included; it is counted in m_nParams.
    explicit PantrySet(CDatabase* db) : CRecordset(db) { m_nFields = 8; }
    // A bare table name rather than a SELECT: Open builds the statement from it, the bound column
    // names, the filter and the sort.
    CString GetDefaultSQL() override { return "PANTRY"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        // The calls stand in the table's column order, so SELECT * delivers its columns in the
        // same order as the generated statement.
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "ID", m_lId);
        RFX_Text(pFX, "NAME", m_strName, 30);
        RFX_Int(pFX, "COUNT", m_nCount);
        RFX_Double(pFX, "WEIGHT", m_dWeight);
        RFX_Single(pFX, "PRICE", m_fPrice);
        RFX_Bool(pFX, "FRESH", m_bFresh);
        RFX_Date(pFX, "BOUGHT", m_tBought, SQL_DATE);
        // The 4095 does not cap this column: the long text test expects 100000 characters to pass
        // through here whole.
        RFX_Text(pFX, "NOTES", m_strNotes, 4095, SQL_LONGVARCHAR);
        // Exchanged only if the caller set m_nParams, since the SQL of most tests has no ? for a
        // value to go to.
        if (m_nParams) {
            pFX->SetFieldType(CFieldExchange::param);
            RFX_Text(pFX, "NAME", m_strNameParam, 30);
        }
    }
    int32_t m_lId = 0;
    CString m_strName;
    int16_t m_nCount = 0;
    double m_dWeight = 0;
    float m_fPrice = 0;
    BOOL m_bFresh = FALSE;
    CTime m_tBought;
    CString m_strNotes;
    CString m_strNameParam;
};

// Returns the first column of the first row. A query without rows gives an empty string, so tests
// that must tell the two apart select a count or a joined text.
CString QueryText(CDatabase& db, const char* sql)
{
    COdbcStatement stmt = db.AllocStatement();
    stmt.ExecDirect(sql);
    CString value;
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value;
}

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.File("pantry.db");
        // Corn leaves six columns NULL, and the negative count of apples shows whether the sign
        // survives. NOCASE on NAME is what lets the parameter test find corn by "CORN".
        CreateSqliteFile(m_path, {
            "CREATE TABLE PANTRY (ID INTEGER, NAME VARCHAR(30) COLLATE NOCASE, COUNT SMALLINT, "
            "WEIGHT DOUBLE, PRICE REAL, FRESH BIT, BOUGHT DATE, NOTES TEXT)",
            "INSERT INTO PANTRY VALUES (1,'apples',-3,1.25,0.5,1,'1996-03-01','crisp')",
            "INSERT INTO PANTRY VALUES (2,'beans',12,0.5,2.25,0,'1995-12-31','dried')",
            "INSERT INTO PANTRY (ID,NAME) VALUES (3,'corn')",
        });
        m_db.Open(nullptr, FALSE, FALSE, SqliteConnectText(m_path).c_str());
    }
    CString Stored(const char* sql) { return QueryText(m_db, sql); }

    // Members are destroyed in reverse order, so m_db goes before the directory that holds its
    // file.
    TempDir m_dir;
    std::string m_path;
    CDatabase m_db;
};

TEST_F(RecordsetTest, ATableNameSelectsTheBoundFieldsWithFilterAndSort)
{
    PantrySet rs(&m_db);
    rs.m_strFilter = "COUNT>0";
    rs.m_strSort = "NAME";
    rs.Open();
    EXPECT_EQ(rs.GetSQL(),
              "SELECT ID,NAME,COUNT,WEIGHT,PRICE,FRESH,BOUGHT,NOTES FROM PANTRY WHERE COUNT>0 ORDER BY NAME");
    EXPECT_EQ(rs.GetTableName(), "PANTRY");
    EXPECT_TRUE(rs.CanUpdate());
    // Only beans passes the filter: apples has -3, and corn's NULL compared with 0 is not true.
    EXPECT_EQ(rs.m_strName, "beans");
}

TEST_F(RecordsetTest, ReadsEveryFieldTypeAndSqlNull)
{
    PantrySet rs(&m_db);
    rs.Open(CRecordset::snapshot, "SELECT * FROM PANTRY ORDER BY ID");
    EXPECT_EQ(rs.m_lId, 1);
    EXPECT_EQ(rs.m_strName, "apples");
    EXPECT_EQ(rs.m_nCount, -3) << "SMALLINT is signed";
    EXPECT_DOUBLE_EQ(rs.m_dWeight, 1.25);
    EXPECT_FLOAT_EQ(rs.m_fPrice, 0.5f);
    EXPECT_TRUE(rs.m_bFresh);
    EXPECT_EQ(rs.m_tBought.GetYear(), 1996);
    EXPECT_EQ(rs.m_tBought.GetMonth(), 3);
    EXPECT_EQ(rs.m_tBought.GetDay(), 1);
    EXPECT_EQ(rs.m_strNotes, "crisp");
    EXPECT_FALSE(rs.IsFieldNull(&rs.m_nCount));

    rs.MoveLast();
    EXPECT_EQ(rs.m_strName, "corn");
    // IsFieldNull identifies a field by the address of its bound member, so members of different
    // types fit in one list of void pointers.
    for (void* field : std::vector<void*>{&rs.m_nCount, &rs.m_dWeight, &rs.m_fPrice, &rs.m_bFresh,
                                          &rs.m_tBought, &rs.m_strNotes})
        EXPECT_TRUE(rs.IsFieldNull(field));
    // NULL must clear the members; otherwise they would still show the values of apples, such as
    // the count of -3.
    EXPECT_EQ(rs.m_nCount, 0);
    EXPECT_EQ(rs.m_dWeight, 0.0);
    EXPECT_TRUE(rs.m_strNotes.IsEmpty());
    EXPECT_EQ(rs.m_tBought.GetTime(), 0);
}

struct MoveStep {
    const char* move;
    const char* name;  // the current row's NAME, or "" past either end
    bool bof;
    bool eof;
};

TEST_F(RecordsetTest, MovesBothWaysAndStopsAtTheEnds)
{
    // The steps run in turn on one recordset, so each expectation depends on the row before it.
    // The second "next" past the end must not count further: a single "prev" then still lands on
    // corn.
    const MoveStep steps[] = {
        {"open", "apples", false, false},
        {"next", "beans", false, false},
        {"next", "corn", false, false},
        {"next", "", false, true},    // past the last row
        {"next", "", false, true},    // and it stays there
        {"prev", "corn", false, false},
        {"first", "apples", false, false},
        {"prev", "", true, false},    // before the first row
        {"next", "apples", false, false},
        {"move2", "corn", false, false},
        {"move-1", "beans", false, false},
        {"last", "corn", false, false},
    };
    PantrySet rs(&m_db);
    rs.m_strSort = "ID";
    for (const MoveStep& s : steps) {
        std::string m = s.move;
        if (m == "open") rs.Open();
        else if (m == "next") rs.MoveNext();
        else if (m == "prev") rs.MovePrev();
        else if (m == "first") rs.MoveFirst();
        else if (m == "last") rs.MoveLast();
        else if (m == "move2") rs.Move(2);
        else if (m == "move-1") rs.Move(-1);
        EXPECT_EQ(rs.m_strName, s.name) << "after " << m;
        // The double negation turns a BOOL into a bool, so that any nonzero value equals true.
        EXPECT_EQ(!!rs.IsBOF(), s.bof) << "after " << m;
        EXPECT_EQ(!!rs.IsEOF(), s.eof) << "after " << m;
    }
    EXPECT_EQ(rs.GetRecordCount(), 3);
}

TEST_F(RecordsetTest, AnEmptyResultAndAClosedSetAreAtBothEnds)
{
    PantrySet rs(&m_db);
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    rs.m_strFilter = "ID>100";
    rs.Open();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    // Moving in an empty set is harmless and changes neither end flag, whereas Edit needs a
    // current row and throws.
    rs.MoveNext();
    rs.MoveLast();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_THROW(rs.Edit(), CDBException);
}

TEST_F(RecordsetTest, EditWritesTheChangedFieldsOfThatRowOnly)
{
    PantrySet rs(&m_db);
    rs.m_strSort = "ID";
    rs.Open();
    rs.MoveNext();  // beans
    rs.Edit();
    rs.m_nCount = -7;
    rs.m_strNotes = "soaked";
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.m_nCount, -7) << "the snapshot keeps its own change";
    // Leaving the row and coming back reloads the members, so the next check sees the snapshot's
    // value and not the one assigned above.
    rs.MovePrev();
    rs.MoveNext();
    EXPECT_EQ(rs.m_strNotes, "soaked");
    EXPECT_EQ(Stored("SELECT COUNT || '/' || NOTES FROM PANTRY WHERE ID=2"), "-7/soaked");
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM PANTRY WHERE NOTES='soaked'"), "1");
    EXPECT_EQ(Stored("SELECT NOTES FROM PANTRY WHERE ID=1"), "crisp");

    rs.Edit();
    EXPECT_FALSE(rs.Update()) << "nothing changed, nothing written";
}

TEST_F(RecordsetTest, UpdateRefusesARowThatVanishedOrCannotBeToldApart)
{
    PantrySet rs(&m_db);
    rs.m_strSort = "ID";
    rs.Open();
    rs.Edit();
    rs.m_strNotes = "late";
    // The row is deleted behind the recordset's back; the set still holds it, and only Update
    // finds out that nothing matches.
    m_db.ExecuteSQL("DELETE FROM PANTRY WHERE ID=1");
    try {
        rs.Update();
        // Reached only if Update did not throw; FAIL also returns from the test.
        FAIL() << "updated a row that is gone";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, kDbErrorNoRowsAffected);
    }

    // This row equals the fixture's corn in every column, so no comparison of values can pick one
    // of the two.
    m_db.ExecuteSQL("INSERT INTO PANTRY (ID,NAME) VALUES (3,'corn')");
    PantrySet twins(&m_db);
    twins.m_strFilter = "ID=3";
    twins.Open();
    twins.Edit();
    twins.m_strNotes = "one of two";
    try {
        twins.Update();
        FAIL() << "updated one of two equal rows";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, kDbErrorMultipleRowsAffected);
    }
    // The refused update must leave neither twin changed, so the exception alone is not enough.
    EXPECT_EQ(Stored("SELECT COUNT(*) FROM PANTRY WHERE NOTES IS NOT NULL AND ID=3"), "0");
}

TEST_F(RecordsetTest, AddNewInsertsTheFieldsThatWereSet)
{
    PantrySet rs(&m_db);
    rs.m_strSort = "ID";
    rs.Open();
    rs.MoveNext();
    rs.AddNew();
    rs.m_lId = 4;
    rs.m_strName = "dates";
    rs.m_tBought = CTime(1997, 7, 4, 0, 0, 0);
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.m_strName, "beans") << "back on the row that was current";
    // The trailing 1 means COUNT is NULL: a field not assigned after AddNew gets neither 0 nor the
    // 12 of beans, the row that was current.
    EXPECT_EQ(Stored("SELECT NAME || '/' || BOUGHT || '/' || (COUNT IS NULL) FROM PANTRY WHERE ID=4"),
              "dates/1997-07-04/1");
    // The new row is looked for after a fresh query, where ID 4 sorts it last.
    rs.Requery();
    rs.MoveLast();
    EXPECT_EQ(rs.m_strName, "dates");
    EXPECT_EQ(rs.GetRecordCount(), 4);
}

TEST_F(RecordsetTest, DeleteRemovesTheRowAndMovesSkipIt)
{
    PantrySet rs(&m_db);
    rs.m_strSort = "ID";
    rs.Open();
    // Deleting the middle row leaves a neighbour on each side, so both directions have to step
    // over the gap. The set stays on the deleted row until it is moved.
    rs.MoveNext();
    rs.Delete();
    EXPECT_TRUE(rs.IsDeleted());
    EXPECT_THROW(rs.Edit(), CDBException);
    rs.MoveNext();
    EXPECT_EQ(rs.m_strName, "corn");
    rs.MovePrev();
    EXPECT_EQ(rs.m_strName, "apples");
    EXPECT_EQ(Stored("SELECT group_concat(NAME) FROM PANTRY"), "apples,corn");
}

TEST_F(RecordsetTest, AParameterIsBoundAndRequeriedWithItsNewValue)
{
    PantrySet rs(&m_db);
    // Must be set before Open, because DoFieldExchange reads it to decide whether to bind the
    // parameter.
    rs.m_nParams = 1;
    rs.m_strFilter = "NAME=?";
    rs.m_strNameParam = "beans";
    rs.Open();
    EXPECT_EQ(rs.m_lId, 2);
    rs.m_strNameParam = "CORN";  // the column compares without regard to case
    rs.Requery();
    EXPECT_EQ(rs.m_lId, 3);
    // Pasted between quotes this would read NAME='x' OR '1'='1' and match every row; as a bound
    // value it is compared with the names and matches none.
    rs.m_strNameParam = "x' OR '1'='1";
    rs.Requery();
    EXPECT_TRUE(rs.IsEOF()) << "a parameter is a value, never SQL";
}

TEST_F(RecordsetTest, AReadOnlySetRefusesWrites)
{
    PantrySet rs(&m_db);
    rs.Open(CRecordset::snapshot, nullptr, CRecordset::readOnly);
    EXPECT_FALSE(rs.CanUpdate());
    EXPECT_FALSE(rs.CanAppend());
    EXPECT_THROW(rs.Edit(), CDBException);
    EXPECT_THROW(rs.AddNew(), CDBException);
    EXPECT_THROW(rs.Delete(), CDBException);

    PantrySet joined(&m_db);
    // P.* supplies the same eight columns as the table itself, so the second table in FROM is the
    // only reason to refuse writing.
    joined.Open(CRecordset::snapshot, "SELECT P.* FROM PANTRY P, PANTRY Q WHERE P.ID=Q.ID");
    EXPECT_FALSE(joined.CanUpdate()) << "a join has no one table to write";
}

TEST_F(RecordsetTest, LongTextsAreReadAndWrittenWhole)
{
    std::string directions;
    // The step numbers make the sentences differ, so a lost or repeated piece would show. Whole
    // sentences are added until the text is long enough, then it is cut to exactly 100000 bytes.
    // In UTF-8 it is longer, since each \xE8 takes two bytes there.
    for (int i = 0; directions.size() < 100000; ++i)
        directions += "Step " + std::to_string(i) + ": fold the cr\xE8me in gently. ";
    directions.resize(100000);
    PantrySet rs(&m_db);
    rs.m_strFilter = "ID=1";
    rs.Open();
    rs.Edit();
    rs.m_strNotes = CString(directions);
    ASSERT_TRUE(rs.Update());
    rs.Requery();
    ASSERT_EQ(rs.m_strNotes.GetLength(), 100000);
    // Compared inside EXPECT_TRUE, so a failure does not print both long texts.
    EXPECT_TRUE(rs.m_strNotes.str() == directions);
}

TEST_F(RecordsetTest, Windows1252TextIsStoredAsUtf8AndReadBackTheSame)
{
    // Row 10 carries the text inside the SQL statement and row 11 through a bound member, which
    // covers both ways into the driver.
    m_db.ExecuteSQL((std::string("INSERT INTO PANTRY (ID,NAME) VALUES (10,'") + kCremeBrulee + "')").c_str());
    PantrySet rs(&m_db);
    rs.Open();
    rs.AddNew();
    rs.m_lId = 11;
    rs.m_strName = kCremeBrulee;
    rs.Update();
    // Filter and sort are changed on the open set; Requery has to take them up for row 10 to come
    // first.
    rs.m_strFilter = "ID>=10";
    rs.m_strSort = "ID";
    rs.Requery();
    EXPECT_EQ(rs.m_strName, kCremeBrulee) << "written as SQL text";
    rs.MoveNext();
    EXPECT_EQ(rs.m_strName, kCremeBrulee) << "written as a parameter";
    EXPECT_EQ(Stored("SELECT hex(NAME) FROM PANTRY WHERE ID=11"), "4372C3A86D65206272C3BB6CC3A965")
        << "the file holds UTF-8";
    m_db.Close();
    std::string file = ReadFileBytes(m_path);
    // Both searches are needed: the first would pass if only one of the two rows were stored as
    // UTF-8, the second catches the other.
    EXPECT_NE(file.find(kCremeBruleeUtf8), std::string::npos);
    EXPECT_EQ(file.find(kCremeBrulee), std::string::npos);
}

TEST_F(RecordsetTest, MoreFieldsThanColumnsIsRefused)
{
    PantrySet rs(&m_db);
    try {
        // Two columns cannot fill eight bound fields, and the failed Open must leave the set
        // closed.
        rs.Open(CRecordset::snapshot, "SELECT ID,NAME FROM PANTRY");
        FAIL() << "opened";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, kDbErrorFieldMismatch);
    }
    EXPECT_FALSE(rs.IsOpen());
}

}  // namespace
