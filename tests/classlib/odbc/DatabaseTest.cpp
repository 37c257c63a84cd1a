/*
 * Runs CDatabase through the ODBC driver manager against a small SQLite file that the fixture
 * makes anew for each test. Work done on the connection under test is counted twice where it
 * matters: through that connection, which sees its own open transaction, and through a second one,
 * which sees only what was committed. Derived classes override virtual methods to make the end of
 * a transaction fail on demand or to record the wait hook. The last test ties a record set to the
 * connection to see it closed along with it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Database.h"
#include "OdbcError.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "Recordset.h"
#include "TestSupport.h"

namespace {

// Reads the first column of the first row as text, on its own statement.
CString QueryText(CDatabase& db, const char* sql)
{
    COdbcStatement stmt = db.AllocStatement();
    stmt.ExecDirect(sql);
    CString value;
    // With no row the value stays empty, so a caller can't tell that from an empty column.
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value;
}

// Gives each test its own file with three rows, the number that the committed counts below start
// from.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = m_dir.File("kitchen.db");
        CreateSqliteFile(m_path, {
            "CREATE TABLE SHELF (ID VARCHAR(6), NAME VARCHAR(30))",
            "INSERT INTO SHELF VALUES ('000001','flour')",
            "INSERT INTO SHELF VALUES ('000002','sugar')",
            "INSERT INTO SHELF VALUES ('000003','salt')",
        });
    }
    // Without a data source name the connect text has to name driver and file itself. The two
    // FALSE arguments ask for a shared and updatable connection.
    void OpenDb(CDatabase& db) { db.Open(nullptr, FALSE, FALSE, SqliteConnectText(m_path).c_str()); }
    // Rows as another connection sees them, so only committed work counts.
    int CommittedRows()
    {
        // A new connection for each count, closed on return, so it carries no earlier view of the
        // file into the next one.
        CDatabase other;
        OpenDb(other);
        return std::atoi(QueryText(other, "SELECT COUNT(*) FROM SHELF"));
    }

    TempDir m_dir;
    std::string m_path;
};

TEST_F(DatabaseTest, OpenDropsTheOdbcPrefixAndGivesTheCompletedConnectText)
{
    CDatabase db;
    EXPECT_FALSE(db.IsOpen());
    OpenDb(db);
    ASSERT_TRUE(db.IsOpen());
    CString connect = db.GetConnect();
    EXPECT_EQ(connect.Find("ODBC;"), 0) << connect;
    // The search from position 1 shows that the prefix stands there once and was not put in front
    // of a text that already had it.
    EXPECT_EQ(connect.Find("ODBC;", 1), -1) << connect;
    // The path is compared in the form the driver is given, which OdbcDriverPath makes from the
    // local one.
    EXPECT_GE(connect.Find(CString("Database=") + OdbcDriverPath(m_path.c_str())), 0) << connect;
    EXPECT_TRUE(db.CanUpdate());
    EXPECT_TRUE(db.CanTransact());
    db.Close();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_TRUE(db.GetConnect().IsEmpty());
}

TEST_F(DatabaseTest, OpensARegisteredDataSourceByName)
{
    // A name of its own each time: the driver manager keeps what it read of
    // odbc.ini for 20 seconds, and this entry is written by hand.
    static int run = 0;
    std::string name = "Kitchen Source " + std::to_string(++run);
    const OdbcTestEnv& env = OdbcTestEnv::Get();
    // The entry holds driver, file and NoCreat, so Open needs nothing but the name, and its
    // connect text is the bare prefix.
    WriteFileBytes(env.OdbcIni(), "[" + name + "]\nDriver=" + kTestOdbcAccessDriver +
                                      "\nDatabase=" + OdbcDriverPath(m_path.c_str()).c_str() +
                                      "\nNoCreat=1\n");
    CDatabase db;
    db.Open(name.c_str(), FALSE, FALSE, "ODBC;");
    EXPECT_EQ(db.GetConnect().Find(("ODBC;DSN=" + name + ";").c_str()), 0) << db.GetConnect();
    EXPECT_EQ(QueryText(db, "SELECT NAME FROM SHELF WHERE ID='000002'"), "sugar");
}

// One way for Open to fail. dsn may be null, and connect then describes the source by itself.
struct OpenFailure {
    const char* dsn;
    std::string connect;
    const char* why;
};

TEST_F(DatabaseTest, FailedOpensThrowTheDriverManagersDiagnostics)
{
    const OpenFailure cases[] = {
        {"No Such Source", "ODBC;", "a data source that is not registered"},
        {nullptr, "ODBC;DRIVER={No Such Driver};Database=x", "a driver that is not installed"},
        {nullptr, SqliteConnectText(m_dir.File("missing.db")), "a missing file with NoCreat=1"},
    };
    for (const OpenFailure& c : cases) {
        CDatabase db;
        try {
            db.Open(c.dsn, FALSE, FALSE, c.connect.c_str());
            // ADD_FAILURE notes the failure and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "opened: " << c.why;
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_nRetCode, SQL_ERROR) << c.why;
            EXPECT_FALSE(e.GetErrorText().IsEmpty()) << c.why;
            EXPECT_EQ(e.m_strStateNativeOrigin.Find("State:"), 0) << c.why;
        }
        // Stands after the try block so that it is checked whether or not Open threw: a failed
        // open must not leave the object half open.
        EXPECT_FALSE(db.IsOpen()) << c.why;
    }
}

TEST_F(DatabaseTest, ExecuteSqlThrowsStateNativeCodeAndMessage)
{
    CDatabase db;
    OpenDb(db);
    try {
        db.ExecuteSQL("DELETE FROM NOSUCHTABLE");
        FAIL() << "statement ran";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, SQL_ERROR);
        EXPECT_EQ(DbExceptionState(e), "S1000");  // the ODBC 2 state of a general error
        EXPECT_EQ(DbExceptionNative(e), 1);  // SQLITE_ERROR
        EXPECT_GE(e.GetErrorText().Find("no such table: NOSUCHTABLE"), 0) << e.GetErrorText();
        EXPECT_EQ(e.GetErrorText().Find("["), -1) << "the origin is kept apart: " << e.GetErrorText();
    }
    // The failed statement must leave the connection usable. This one removes one row of three.
    EXPECT_TRUE(db.ExecuteSQL("DELETE FROM SHELF WHERE ID='000003'"));
    EXPECT_EQ(CommittedRows(), 2);
}

TEST_F(DatabaseTest, RollbackLeavesTheRowsAndCommitRemovesThem)
{
    CDatabase db;
    OpenDb(db);
    ASSERT_TRUE(db.BeginTrans());
    // The second call is refused with FALSE, not an exception, and the first transaction goes on:
    // the rollback below still succeeds.
    EXPECT_FALSE(db.BeginTrans()) << "one transaction at a time";
    db.ExecuteSQL("DELETE FROM SHELF");
    EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM SHELF"), "0") << "the connection sees its own work";
    EXPECT_EQ(CommittedRows(), 3) << "others do not, before the commit";
    ASSERT_TRUE(db.Rollback());
    EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM SHELF"), "3");
    EXPECT_EQ(CommittedRows(), 3);

    ASSERT_TRUE(db.BeginTrans());
    db.ExecuteSQL("DELETE FROM SHELF WHERE ID='000001'");
    ASSERT_TRUE(db.CommitTrans());
    EXPECT_EQ(CommittedRows(), 2);
    EXPECT_FALSE(db.CommitTrans()) << "no transaction is open any more";

    // Autocommit is back: a statement after the transaction is committed at once.
    db.ExecuteSQL("DELETE FROM SHELF WHERE ID='000002'");
    EXPECT_EQ(CommittedRows(), 1);
}

// A connection whose next endings of a transaction fail as a driver's can.
class CFailingEnds : public CDatabase {
public:
    // How many of the next commits or rollbacks fail; each failure takes one off.
    int m_nFailCommits = 0;
    int m_nFailRollbacks = 0;

protected:
    SQLRETURN EndTransaction(SQLSMALLINT completion) override
    {
        // A reference, so that the decrement below reaches the counter of the kind that was asked
        // for.
        int& fails = completion == SQL_COMMIT ? m_nFailCommits : m_nFailRollbacks;
        if (fails > 0) {
            --fails;
            // The driver is never called here, so the transaction really is still open after the
            // reported failure. That is the state in which turning autocommit on would commit the
            // delete.
            return SQL_ERROR;
        }
        return CDatabase::EndTransaction(completion);
    }
};

// Autocommit turned on over a transaction that is still open commits it.
TEST_F(DatabaseTest, AFailedRollbackNeverCommits)
{
    // CDatabase tries a failed rollback once more. With one failure the second try ends the
    // transaction and the connection stays open; with two it is closed. A refused commit goes the
    // same way, so {true, 1} uses up one failed commit and one failed rollback before the rollback
    // that works.
    struct Case {
        bool commitFirst;  // a refused commit rolls back too
        int failedRollbacks;
        bool staysOpen;
        const char* what;
    } cases[] = {
        {false, 1, true, "a second rollback ends it"},
        {false, 2, false, "neither rollback: the connection is closed"},
        {true, 1, true, "a refused commit, then a second rollback"},
        {true, 2, false, "a refused commit, then no rollback"},
    };
    for (const Case& c : cases) {
        CFailingEnds db;
        OpenDb(db);
        ASSERT_TRUE(db.BeginTrans()) << c.what;
        db.ExecuteSQL("DELETE FROM SHELF");
        db.m_nFailRollbacks = c.failedRollbacks;
        bool threw = false;
        try {
            if (c.commitFirst) {
                db.m_nFailCommits = 1;
                db.CommitTrans();
            } else {
                db.Rollback();
            }
        } catch (const CDBException&) {
            threw = true;
        }
        // A refused commit throws even when the rollback after it succeeds. A rollback on its own
        // throws only if both tries fail, so {false, 1} is the one case without an exception.
        EXPECT_EQ(threw, c.commitFirst || !c.staysOpen) << c.what;
        // A delete committed by accident would show as 0 here. The count comes from a plain
        // CDatabase, which the failures set up above don't touch.
        EXPECT_EQ(CommittedRows(), 3) << c.what;
        EXPECT_EQ(bool(db.IsOpen()), c.staysOpen) << c.what;
        if (c.staysOpen) {
            EXPECT_EQ(QueryText(db, "SELECT COUNT(*) FROM SHELF"), "3") << c.what;
            db.ExecuteSQL("INSERT INTO SHELF VALUES ('000004','oats')");
            EXPECT_EQ(CommittedRows(), 4) << c.what << ": autocommit is back";
            // The cases share one file, so the extra row is taken out again and the next case
            // starts from three.
            db.ExecuteSQL("DELETE FROM SHELF WHERE ID='000004'");
        }
    }
}

TEST_F(DatabaseTest, ClosingWithAnOpenTransactionGivesItsWorkUp)
{
    {
        // The inner block ends the connection by its destructor, without Close or Rollback, before
        // the rows are counted.
        CDatabase db;
        OpenDb(db);
        ASSERT_TRUE(db.BeginTrans());
        db.ExecuteSQL("DELETE FROM SHELF");
    }
    EXPECT_EQ(CommittedRows(), 3);
}

TEST_F(DatabaseTest, ReadOnlyOpenClearsTheUpdatableFlag)
{
    CDatabase db;
    // The third argument asks for read-only; the other tests pass FALSE there.
    db.Open(nullptr, FALSE, TRUE, SqliteConnectText(m_path).c_str());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_FALSE(db.CanUpdate());
}

class CountingDatabase : public CDatabase {
public:
    void OnWaitForDataSource(BOOL bStillExecuting) override { m_calls.push_back(bStillExecuting); }
    std::vector<BOOL> m_calls;
};

TEST(DatabaseWait, StillExecutingCallsAreRepeatedWithTheWaitHookBetween)
{
    CountingDatabase db;
    int tries = 0;
    // The call is made three times: the first two answer that they are still executing and each
    // brings a hook call with TRUE, the third succeeds and brings the closing FALSE. No connection
    // is needed, as the lambda stands in for the driver.
    SQLRETURN rc = db.CallWaiting([&] { return ++tries < 3 ? SQL_STILL_EXECUTING : SQL_SUCCESS; });
    EXPECT_EQ(rc, SQL_SUCCESS);
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(db.m_calls, (std::vector<BOOL>{TRUE, TRUE, FALSE}));
}

class ShelfSet : public CRecordset {
public:
    // m_nFields must match the number of RFX calls in DoFieldExchange, here two.
    explicit ShelfSet(CDatabase* db) : CRecordset(db) { m_nFields = 2; }
    CString GetDefaultSQL() override { return "SHELF"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        // The field type has to be set before the RFX calls, which act on the kind of field chosen
        // last. Their final numbers are the column widths of the SHELF table.
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Text(pFX, "ID", m_strId, 6);
        RFX_Text(pFX, "NAME", m_strName, 30);
    }
    CString m_strId;
    CString m_strName;
};

TEST_F(DatabaseTest, CloseClosesTheRecordSetsOfTheConnection)
{
    CDatabase db;
    OpenDb(db);
    // Declared after db, so it is destroyed first and its pointer to the connection stays valid.
    ShelfSet rs(&db);
    rs.Open();
    ASSERT_TRUE(rs.IsOpen());
    db.Close();
    EXPECT_FALSE(rs.IsOpen());
    // Both ends at once mean that there is no current record, so a loop that runs until IsEOF
    // stops at once.
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
}

}  // namespace
