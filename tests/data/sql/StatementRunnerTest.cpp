/*
 * Runs CCookbookDatabase against a real SQLite cookbook file: highest ids, deletes in a
 * transaction, lookups by key, built INSERT, UPDATE and LIKE text, and prepared inserts. A test
 * sets up its rows with raw SQL on m_db, calls the method, and mostly reads the outcome back with
 * separate SQL through StoredText or StoredCount, so that the check does not lean on the method it
 * checks. Where a failure is shown to the user, a MessageBoxScript with a queued answer has to
 * exist before the call. Some tests open a second connection on the same file, which sees only
 * what was committed and trips over a lock left behind.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "ErrorReporter.h"
#include "FieldValue.h"
#include "MultiRecordColumn.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"
#include "SqlTestCookbook.h"
#include "SchemaIds.h"
#include "SqlText.h"

namespace {

// String ids of the store names, which the reads do not use.
enum : UINT { kStore = 9065, kStoreId = 9450 };

// One byte per accented letter, as in Windows-1252; the next constant is the same text in UTF-8
// with two bytes each. The literal is split before the last e because a hex escape takes in every
// hex digit that follows: \xE9e would be read as one value too big for a char.
const char kCremeBrulee[] = "Cr\xE8me br\xFBl\xE9" "e";
const char kCremeBruleeUtf8[] = "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e";
// The apostrophe in the first word would end a quoted SQL text early, and the rest closes a VALUES
// list, adds a statement of its own and comments out what follows. Only a value with its
// apostrophes doubled, or one bound as a parameter, is stored as it stands.
const char kHostile[] = "Grandma's \"best\" pie'); DROP TABLE RECIPE; --";

// The tests use m_db as already open on the cookbook at m_path, and put further copies into m_dir;
// all three come from the base class.
class StatementRunnerTest : public SqlCookbookTest {
protected:
    // For setup only: the result of ExecuteSQL is not looked at here, so the checks that follow
    // have to show whether the statement took effect.
    void Exec(const char* sql) { m_db.ExecuteSQL(sql); }
    // Reads the title through a recordset and its column id, the way that turns the stored UTF-8
    // back into Windows-1252, where StoredText with hex() shows the stored bytes. The id is pasted
    // between apostrophes as it is, so pass plain digits.
    CString Title(const char* id)
    {
        CPortRecordset rs(&m_db);
        rs.OpenQuery("RECIPE", CString("SELECT * FROM RECIPE WHERE RECIPE='") + id + "'", nullptr);
        CString title;
        rs.GetTextById(kRecipeTitle, title);
        return title;
    }
};

TEST_F(StatementRunnerTest, HighestIdOfEmptyAndFilledTables)
{
    EXPECT_STREQ(m_db.GetHighestId(kRecipeTable, kRecipeId).GetText(), "000000") << "an empty table";
    // The highest id stands in the middle, so taking the first or the last row inserted would give
    // a wrong answer.
    Exec("INSERT INTO RECIPE (RECIPE, TITLE) VALUES ('000003','a'),('000010','b'),('000002','c')");
    EXPECT_STREQ(m_db.GetHighestId(kRecipeTable, kRecipeId).GetText(), "000010");
    EXPECT_STREQ(m_db.GetHighestId(kMealPlanTable, kMealPlanId).GetText(), "000000") << "another empty table";

    CCookbookDatabase full;
    // In this copy the recipes have reached 999999, while the meal plans stop at 999998, one below
    // the value that also means failure. The two checks thus cover both sides of that limit.
    std::string maxIds = CopyBuildCookbook(VXC_COOKBOOK_MAXIDS13, m_dir, "maxids.prv");
    full.Open(nullptr, FALSE, FALSE, CookbookConnect(maxIds).c_str());
    EXPECT_STREQ(full.GetHighestId(kRecipeTable, kRecipeId).GetText(), "999999")
        << "used up: the same answer as a failure, so nothing is written";
    EXPECT_STREQ(full.GetHighestId(kMealPlanTable, kMealPlanId).GetText(), "999998");
}

// With MENU dropped the query itself fails. The caller then gets 999999 instead of an exception,
// and the driver's message is shown in exactly one box.
TEST_F(StatementRunnerTest, HighestIdOfAnUnreadableTableIsTheFailureValue)
{
    Exec("DROP TABLE MENU");
    MessageBoxScript boxes;
    // The box opens inside GetHighestId, so its answer has to be queued before the call.
    boxes.Answer(IDOK);
    EXPECT_STREQ(m_db.GetHighestId(kMealPlanTable, kMealPlanId).GetText(), "999999");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("no such table: MENU"), std::string::npos) << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Culinex Error Message");
}

// One delete to try: table, key, keyText and type are the arguments of DeleteRowsInTransaction,
// check is the query run afterwards, and left is the single text it must answer.
struct DeleteCase {
    UINT table;
    UINT key;
    const char* keyText;
    // The letter narrows the delete to rows of that kind; 'Z' leaves the kind out and deletes by
    // the key alone.
    char type;
    const char* check;    // the rows left, as "TYPE:ITEM,..." or a count query's answer
    const char* left;
    const char* why;
};

TEST_F(StatementRunnerTest, DeleteRowsInTransactionByKeyAndType)
{
    // Of the meal plan rows R:000005, M:000005 and I:000006, 'R' removes the first and 'Z' the
    // first two. Of the QUANTITY rows 000001I, 000001R and 000002I, item 000005 with 'R' removes
    // only 000001R, while recipe 000001 with 'I' removes both rows of that recipe, since the kind
    // counts only when the key is the item. Where two rows are left, group_concat reads from an
    // ordered subquery, because it promises no order of its own.
    const DeleteCase cases[] = {
        {kMealPlanItemTable, kMenuItemItem, "000005", 'R', "SELECT group_concat(TYPE||':'||ITEM) FROM (SELECT * FROM MN_ITEM ORDER BY MN_ITEM)",
         "M:000005,I:000006", "meal plan items of kind R only"},
        {kMealPlanItemTable, kMenuItemItem, "000005", 'Z', "SELECT group_concat(TYPE||':'||ITEM) FROM MN_ITEM",
         "I:000006", "Z: by item alone"},
        {kQuantityTable, kQuantityItem, "000005", 'R', "SELECT group_concat(RECIPE||TYPE) FROM (SELECT * FROM QUANTITY ORDER BY QUANTITY)",
         "000001I,000002I", "ingredient lines by item and type"},
        {kQuantityTable, kQuantityRecipe, "000001", 'I', "SELECT group_concat(RECIPE||TYPE) FROM QUANTITY",
         "000002I", "by recipe the type is not looked at"},
        {kRefItemTable, kRefItemLinkId, "000005", 'R', "SELECT group_concat(LINKTYPE) FROM REFITEM", "M", "reference links by kind"},
        {kCalendarTable, kCalendarItemId, "000005", 'M', "SELECT group_concat(ItemType) FROM CALENDAR", "R", "calendar entries by kind"},
    };
    for (const DeleteCase& c : cases) {
        // Each case empties and refills all four tables, so a delete in one case cannot change
        // what the next one finds.
        for (const char* sql : {
                 "DELETE FROM MN_ITEM", "DELETE FROM QUANTITY", "DELETE FROM REFITEM", "DELETE FROM CALENDAR",
                 "INSERT INTO MN_ITEM (MENU,TYPE,ITEM) VALUES ('000001','R','000005'),('000001','M','000005'),('000001','I','000006')",
                 "INSERT INTO QUANTITY (RECIPE,TYPE,ITEM) VALUES ('000001','I','000005'),('000001','R','000005'),('000002','I','000005')",
                 "INSERT INTO REFITEM (REFID,LINKTYPE,LINKID) VALUES ('000001','R','000005'),('000001','M','000005')",
                 "INSERT INTO CALENDAR (ItemId,ItemType) VALUES ('000005','R'),('000005','M')"})
            Exec(sql);
        EXPECT_TRUE(m_db.DeleteRowsInTransaction(c.table, c.key, c.keyText, c.type)) << c.why;
        EXPECT_EQ(StoredText(m_db, c.check), c.left) << c.why;
    }
}

// The trigger makes SQLite refuse the DELETE itself, so the failure happens inside the open
// transaction. The method must answer FALSE and roll back without showing anything.
TEST_F(StatementRunnerTest, AFailedDeleteRollsBackSilentlyAndLeavesAutocommit)
{
    Exec("INSERT INTO STORE (Store, Name) VALUES ('000001','Corner shop')");
    Exec("CREATE TRIGGER KeepStores BEFORE DELETE ON STORE BEGIN SELECT RAISE(ABORT, 'stores are kept'); END");
    // No message box may appear: the test's default handler fails on one.
    EXPECT_FALSE(m_db.DeleteRowsInTransaction(kStore, kStoreId, "000001", 'Z'));
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM STORE"), 1);

    // The connection is back in autocommit: another connection sees the next write.
    Exec("INSERT INTO STORE (Store, Name) VALUES ('000002','Market')");
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, CookbookConnect(m_path).c_str());
    // Two means the kept row and the new one. Were the transaction of the failed delete still
    // open, 'Market' would be an uncommitted part of it and this connection would count only one.
    EXPECT_EQ(StoredCount(other, "SELECT COUNT(*) FROM STORE"), 2);
    EXPECT_TRUE(other.BeginTrans()) << "and no lock is left behind";
    // A real write is needed to test for a lock: in SQLite a transaction begun in the default
    // deferred way takes the write lock only at its first write.
    other.ExecuteSQL("UPDATE STORE SET Name='Market hall' WHERE Store='000002'");
    EXPECT_TRUE(other.CommitTrans());
}

// Differs from the trigger test in where it fails: the DELETE succeeds and the COMMIT is refused.
// SQLite keeps a transaction open after such a refusal, so the method has to roll back itself;
// otherwise the lock would stay and the second connection below could not write.
TEST_F(StatementRunnerTest, ARefusedCommitIsAFailureAnsweredAndKeepsTheRows)
{
    // A deferred reference is checked at the commit, which then refuses.
    Exec("PRAGMA foreign_keys=ON");
    // DEFERRABLE INITIALLY DEFERRED is what moves the check from the DELETE to the COMMIT. With an
    // immediate reference the DELETE would fail and the commit would never be tried.
    Exec("CREATE TABLE SHELF (Store VARCHAR(6) REFERENCES STORE(Store) DEFERRABLE INITIALLY DEFERRED)");
    Exec("INSERT INTO STORE (Store, Name) VALUES ('000001','Corner shop')");
    Exec("INSERT INTO SHELF VALUES ('000001')");
    // Starts as TRUE so that the FALSE expected below can only come from the call.
    BOOL deleted = TRUE;
    EXPECT_NO_THROW(deleted = m_db.DeleteRowsInTransaction(kStore, kStoreId, "000001", 'Z'));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM STORE"), 1);

    // Nothing of the refused transaction is left open: another connection
    // can write, and sees the store.
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, CookbookConnect(m_path).c_str());
    EXPECT_EQ(StoredCount(other, "SELECT COUNT(*) FROM STORE"), 1);
    EXPECT_TRUE(other.ExecuteSQL("INSERT INTO STORE (Store, Name) VALUES ('000002','Market')"));
    // Read through m_db, so this also shows that the first connection is still usable and sees the
    // other one's row.
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM STORE"), 2);
}

// The good statement runs with no message script in place, so a box on success would fail the
// test. The bad one must give one warning box with the driver's text, and the same text in
// log.txt.
TEST_F(StatementRunnerTest, ExecuteStatementReportsTheDriversMessage)
{
    EXPECT_TRUE(m_db.ExecuteStatement("INSERT INTO COOKBOOK (COOKBOOK, TITLE) VALUES ('000001','Breads')"));
    EXPECT_EQ(StoredText(m_db, "SELECT TITLE FROM COOKBOOK"), "Breads");

    TempDir logFolder;
    CErrorReporter::SetLogFolder(logFolder.Path().c_str());
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_db.ExecuteStatement("INSERT INTO NOWHERE VALUES (1)"));
    // The log folder is static and outlives the test. It is reset before the first ASSERT, which
    // returns from the test when it fails and would otherwise leave the folder set for later
    // tests.
    CErrorReporter::SetLogFolder(nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.find("no such table: NOWHERE"), std::string::npos) << boxes.Boxes()[0].text;
    EXPECT_EQ(boxes.Boxes()[0].caption, "Culinex Error Message");
    EXPECT_EQ(boxes.Boxes()[0].type, static_cast<UINT>(MB_ICONWARNING));
    std::string log = ReadFileBytes(logFolder.File("log.txt"));
    EXPECT_NE(log.find("no such table: NOWHERE"), std::string::npos);
    EXPECT_NE(log.find("Database error. "), std::string::npos) << "the detail goes to the log";
}

TEST_F(StatementRunnerTest, UpdateColumnWritesALongTextWhole)
{
    // The steps are numbered so that a lost, doubled or shifted stretch shows up in the
    // comparison. Each also has an apostrophe, which must be quoted, and an accented letter, which
    // takes two bytes once stored as UTF-8.
    std::string directions;
    for (int i = 0; directions.size() < 100000; ++i)
        directions += "Step " + std::to_string(i) + ": whisk the cr\xE8me; don't let it boil. ";
    // The loop stops only after passing 100000, so the last step is cut to give an exact length.
    directions.resize(100000);
    Exec("INSERT INTO RECIPE (RECIPE, TITLE) VALUES ('000001','Custard')");
    EXPECT_TRUE(m_db.UpdateColumn(kRecipeTable, kRecipeDirections, directions.c_str(), kRecipeId, "000001"));

    CPortRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenQuery("RECIPE", "SELECT * FROM RECIPE WHERE RECIPE='000001'", nullptr));
    CString read;
    ASSERT_TRUE(rs.GetTextById(kRecipeDirections, read));
    // The length counts one character for each accented letter, so 100000 also shows that the text
    // was converted back on reading.
    ASSERT_EQ(read.GetLength(), 100000);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 100000
    // characters.
    EXPECT_TRUE(read.str() == directions);

    // Unlike ExecuteStatement, which shows a box and returns FALSE, UpdateColumn lets the
    // exception out, so its callers have to catch CDBException. No message script is set up here.
    EXPECT_THROW(m_db.UpdateColumn(kMealPlanTable, 9999, "1", kMealPlanId, "1"), CDBException)
        << "database failures reach the caller";
}

// LookupValue finds a row by one column and hands back an id from another. Whatever the key text
// holds, it must be compared as one value, and a key that cannot match is FALSE, not an error.
TEST_F(StatementRunnerTest, LookupValueQuotesItsKey)
{
    Exec("INSERT INTO INGREDNT (INGREDIENT, NAME) VALUES ('000012','O''Brien potatoes'),('000013','salt')");
    Exec("INSERT INTO MN_ITEM (MENU, TYPE, ITEM) VALUES ('000001','R','000042')");
    struct Row { UINT table, key; const char* keyText; UINT result; BOOL found; const char* id; const char* why; };
    // The insert gives the meal plan item no number and the first row is expected to get 1. Pasted
    // in unchecked, "1 OR 1=1" would match that row, so the FALSE shows that the key was not run
    // as SQL.
    const Row rows[] = {
        {kIngredientTable, kIngredientName, "O'Brien potatoes", kIngredientId, TRUE, "000012", "an apostrophe in the key"},
        {kIngredientTable, kIngredientName, "x' OR '1'='1", kIngredientId, FALSE, "", "hostile text is only a value"},
        {kIngredientTable, kIngredientName, "SALT", kIngredientId, TRUE, "000013", "names compare without regard to case"},
        {kMealPlanItemTable, kMenuItemNumber, "1", kMenuItemItem, TRUE, "000042", "a number key"},
        {kMealPlanItemTable, kMenuItemNumber, "1 OR 1=1", kMenuItemItem, FALSE, "", "a number key that is not a number"},
        {kIngredientTable, 9999, "x", kIngredientId, FALSE, "", "no such key column"},
    };
    for (const Row& r : rows) {
        CRecordId id;
        EXPECT_EQ(m_db.LookupValue(r.table, r.key, r.keyText, r.result, id), r.found) << r.why;
        // The id is checked only for a found row; the test promises nothing about its content
        // after FALSE.
        if (r.found) {
            EXPECT_STREQ(id.GetText(), r.id) << r.why;
        }
    }
}

TEST_F(StatementRunnerTest, TableExistsFindsTablesAndViewsByExactName)
{
    EXPECT_TRUE(m_db.TableExists(kRecipeTable));
    EXPECT_TRUE(m_db.TableExists(kShowIngredients)) << "a view";
    EXPECT_TRUE(m_db.TableExists(kNewShowIngredients)) << "an upgrade view of a 1.3 cookbook";
    EXPECT_FALSE(m_db.TableExists(kRecipeTitle)) << "a column name";

    // A second database object, so m_db stays on its 1.3 cookbook. kShowIngredients is found in
    // both, which shows that the FALSE for the upgrade view does not come from a cookbook that
    // failed to open.
    CCookbookDatabase old;
    std::string path = CopyBuildCookbook(VXC_COOKBOOK_EMPTY12, m_dir, "old.prv");
    old.Open(nullptr, FALSE, FALSE, CookbookConnect(path).c_str());
    EXPECT_FALSE(old.TableExists(kNewShowIngredients)) << "a 1.2 cookbook has no upgrade views";
    EXPECT_TRUE(old.TableExists(kShowIngredients));
}

// Every builder quotes what it is given: each hostile value goes in through
// each of them as one value and reads back as it was, and a key or search text
// never matches more than its own rows.
TEST_F(StatementRunnerTest, HostileValuesGoThroughEveryBuilderUnchanged)
{
    // "NULL" and "1 OR 1=1" must stay words and the empty text must stay a text. "100%_" holds
    // both LIKE wildcards, and the last entry would match every recipe if it were pasted in
    // unquoted.
    const char* const hostile[] = {"O'Brien", "NULL", "1 OR 1=1", "", kHostile, "'", "'' OR ''='", "100%_",
                                   "x' OR RECIPE LIKE '%"};
    // CObList keeps bare pointers and frees nothing, so the caller has to hold the returned
    // unique_ptr for as long as a list refers to the value.
    auto text = [](const char* t) {
        auto v = std::make_unique<CFieldValue>();
        v->m_nSqlType = SQL_VARCHAR;
        v->SetText(t);
        return v;
    };
    // The type is read along with the text, so the word NULL has to come back as "NULL|text". A
    // real null would make the whole concatenation null, and a number would show another type.
    auto readBack = [&](const char* column, const CString& id) {
        return StoredText(m_db, CString("SELECT ") + column + "||'|'||typeof(" + column + ") FROM RECIPE WHERE " +
                                    IdCondition(kRecipeId, id)).str();
    };
    // A bystander whose subtitle contains none of the non-empty hostile texts; it must come
    // through every search and delete below.
    Exec("INSERT INTO RECIPE (RECIPE, TITLE, SUBTITLE) VALUES ('999000','kept','kept')");
    int n = 0;
    for (const char* v : hostile) {
        CString id, bufferedId;
        id.Format("%06d", ++n);
        // Each pass has two rows, such as 000001 and 000501 in the first. The second belongs to
        // BuildInsertColumns and is given no subtitle, so the lookup and the delete by subtitle
        // can only concern the first.
        bufferedId.Format("%06d", 500 + n);
        const std::string expected = std::string(v) + "|text";

        auto idValue = text(id);
        auto value = text(v);
        CStringList columns;
        CObList values;
        columns.AddTail(CString("RECIPE"));
        columns.AddTail(CString("SUBTITLE"));
        // Columns and values are matched by position, so both lists must be filled in the same
        // order.
        values.AddTail(idValue.get());
        values.AddTail(value.get());
        ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildInsert("RECIPE", &columns, &values))) << v;
        EXPECT_EQ(readBack("SUBTITLE", id), expected) << "BuildInsert: " << v;

        CStringList set;
        CObList setValues;
        set.AddTail(CString("SOURCE"));
        setValues.AddTail(value.get());
        ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildUpdate("RECIPE", &set, &setValues, IdCondition(kRecipeId, id))));
        EXPECT_EQ(readBack("SOURCE", id), expected) << "BuildUpdate: " << v;

        EXPECT_TRUE(m_db.UpdateColumn(kRecipeTable, kRecipeDirections, v, kRecipeId, id));
        EXPECT_EQ(readBack("DIRECTIONS", id), expected) << "UpdateColumn: " << v;

        CMultiRecordColumn buffers[2];
        // The last argument is the column id. BuildInsertColumns receives only the table name and
        // the buffers, so the column names have to come from these ids.
        buffers[0].Init(SQL_VARCHAR, 6, 1, kRecipeId);
        buffers[1].Init(SQL_VARCHAR, 80, 1, kRecipeTitle);
        buffers[0].SetText(bufferedId);
        buffers[1].SetText(v);
        ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildInsertColumns("RECIPE", buffers, 2))) << v;
        EXPECT_EQ(readBack("TITLE", bufferedId), expected) << "BuildInsertColumns: " << v;

        CRecordId found;
        EXPECT_TRUE(m_db.LookupValue(kRecipeTable, kRecipeSubtitle, v, kRecipeId, found)) << v;
        EXPECT_STREQ(found.GetText(), id) << "LookupValue: " << v;

        // The search is for the text as typed: its own row is found, and a row
        // whose subtitle does not hold it is not.
        CString like = m_db.BuildLike("RECIPE", "SUBTITLE", v, FALSE);
        EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE WHERE " + like + " AND " + IdCondition(kRecipeId, id)), 1)
            << "BuildLike: " << v;
        // An empty search text is contained in every subtitle, 'kept' included, so only that pass
        // expects 1 here.
        EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE WHERE " + like + " AND RECIPE='999000'"), *v ? 0 : 1)
            << "BuildLike: " << v;

        // Exactly one row may go. A key read as a pattern or as a condition would take more, and
        // the count would drop below before - 1.
        int before = StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE");
        EXPECT_TRUE(m_db.DeleteRowsInTransaction(kRecipeTable, kRecipeSubtitle, v, 'Z')) << v;
        EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE"), before - 1) << "DeleteRowsInTransaction: " << v;
    }
    EXPECT_EQ(StoredText(m_db, "SELECT TITLE FROM RECIPE WHERE RECIPE='999000'"), "kept");
}

// The prepared INSERT of column buffers stores what the INSERT text would.
TEST_F(StatementRunnerTest, InsertColumnRowsStoresWhatTheInsertTextWould)
{
    const char* const titles[] = {"O'Brien", "NULL", "", kHostile, kCremeBrulee, "1 OR 1=1"};
    const int kRows = static_cast<int>(std::size(titles));
    // Fills one row per title, each SetText, SetShort or SetDouble adding the next row of its
    // column. The i - 2 covers negative, zero and positive numbers, and 0.5 * i covers whole
    // numbers and fractions. Both sets get the same content and differ only in their ids.
    auto fill = [&](CMultiRecordColumn (&c)[4], int firstId) {
        c[0].Init(SQL_VARCHAR, 6, kRows, kRecipeId);
        c[1].Init(SQL_VARCHAR, 80, kRows, kRecipeTitle);
        c[2].Init(SQL_SMALLINT, 0, kRows, 9246);  // SERVINGS
        c[3].Init(SQL_DOUBLE, 0, kRows, 9248);    // COST
        for (int i = 0; i < kRows; ++i) {
            CString id;
            id.Format("%06d", firstId + i);
            c[0].SetText(id);
            c[1].SetText(titles[i]);
            c[2].SetShort(static_cast<int16_t>(i - 2));
            c[3].SetDouble(0.5 * i);
        }
    };
    CMultiRecordColumn asText[4], asParameters[4];
    // Ids 000001 to 000006 go in as INSERT text and 000101 to 000106 as parameters, so 000100
    // separates the two sets in the comparison.
    fill(asText, 1);
    fill(asParameters, 101);
    // BuildInsertColumns is told no row number, so the buffers have to move on by themselves: six
    // calls on asText give six different rows. InsertColumnRows takes the row count and writes
    // them all in one call.
    for (int i = 0; i < kRows; ++i)
        ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildInsertColumns("RECIPE", asText, 4)));
    ASSERT_TRUE(m_db.InsertColumnRows("RECIPE", asParameters, 4, kRows));
    // Joins the rows of one range into a single text. The id is left out because it differs
    // between the sets; hex() compares titles byte by byte, and typeof() catches a number that was
    // stored as text.
    auto rows = [&](const char* range) {
        return StoredText(m_db, CString("SELECT group_concat(hex(TITLE)||typeof(TITLE)||SERVINGS||typeof(SERVINGS)||"
                                        "COST||typeof(COST), '/') FROM (SELECT * FROM RECIPE WHERE ") +
                                    range + " ORDER BY RECIPE)");
    };
    EXPECT_EQ(rows("RECIPE < '000100'"), rows("RECIPE > '000100'"));
    EXPECT_EQ(StoredCount(m_db, "SELECT COUNT(*) FROM RECIPE"), 2 * kRows);

    // Every digit of a number is kept.
    CMultiRecordColumn precise[2];
    precise[0].Init(SQL_VARCHAR, 6, 1, kRecipeId);
    precise[1].Init(SQL_DOUBLE, 0, 1, 9248);
    precise[0].SetText("000200");
    precise[1].SetDouble(0.1234567891);
    ASSERT_TRUE(m_db.InsertColumnRows("RECIPE", precise, 2, 1));
    // Ten decimals are printed because the value has ten. Written with the usual six, it would
    // come back as 0.1234570000.
    EXPECT_EQ(StoredText(m_db, "SELECT printf('%.10f', COST) FROM RECIPE WHERE RECIPE='000200'"), "0.1234567891");

    // A refused row is shown and answered.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    precise[0].SetText("000300");
    precise[1].SetDouble(1);
    EXPECT_FALSE(m_db.InsertColumnRows("NOWHERE", precise, 2, 1));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(StatementRunnerTest, BinaryValuesAreWrittenWhole)
{
    Exec("CREATE TABLE PICTURE (ID TEXT, DATA BLOB)");
    CFieldValue id, data;
    id.m_nSqlType = SQL_VARCHAR;
    id.SetText("000001");
    data.m_nSqlType = SQL_LONGVARBINARY;
    // 0x00 would end a C string, 0x27 is the apostrophe and 0xFF never occurs in UTF-8, so
    // treating the value as text at any point would cut or change it.
    for (int b : {0x00, 0x27, 0xFF, 0x27, 0x10})
        data.m_bytes.Add(static_cast<BYTE>(b));
    CStringList columns;
    CObList values;
    columns.AddTail(CString("ID"));
    columns.AddTail(CString("DATA"));
    values.AddTail(&id);
    values.AddTail(&data);
    ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildInsert("PICTURE", &columns, &values)));
    EXPECT_EQ(StoredText(m_db, "SELECT hex(DATA) FROM PICTURE"), "0027FF2710");

    data.m_bytes.RemoveAll();
    // 0x42 is also a plain letter, so hex() alone could not tell a text from a blob; the typeof()
    // below does.
    data.m_bytes.Add(0x42);
    CStringList set;
    CObList setValues;
    set.AddTail(CString("DATA"));
    setValues.AddTail(&data);
    ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildUpdate("PICTURE", &set, &setValues, SqlEquals("ID", "000001"))));
    EXPECT_EQ(StoredText(m_db, "SELECT hex(DATA)||typeof(DATA) FROM PICTURE"), "42blob")
        << "an update writes the bytes, not an empty text";
}

TEST_F(StatementRunnerTest, Windows1252TitlesAreStoredAsUtf8)
{
    CFieldValue id, title;
    id.m_nSqlType = title.m_nSqlType = SQL_VARCHAR;
    id.SetText("000001");
    title.SetText(kCremeBrulee);
    CStringList columns;
    CObList values;
    columns.AddTail(CString("RECIPE"));
    columns.AddTail(CString("TITLE"));
    values.AddTail(&id);
    values.AddTail(&title);
    ASSERT_TRUE(m_db.ExecuteStatement(m_db.BuildInsert("RECIPE", &columns, &values)));
    EXPECT_EQ(Title("000001"), kCremeBrulee);
    // Each accented letter has become two bytes: E8 is C3A8, FB is C3BB and E9 is C3A9. The check
    // before this one reads the same row back as Windows-1252.
    EXPECT_EQ(StoredText(m_db, "SELECT hex(TITLE) FROM RECIPE"), "4372C3A86D65206272C3BB6CC3A965");
    // The connection is closed before the raw file is read, so the search looks at the finished
    // file and not at one still in use.
    m_db.Close();
    std::string file = ReadFileBytes(m_path);
    EXPECT_NE(file.find(kCremeBruleeUtf8), std::string::npos);
}

}  // namespace
