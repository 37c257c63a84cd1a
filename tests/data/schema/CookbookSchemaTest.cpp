// The cookbook files the build makes, checked with the SQLite library against the
// names of the string table: tables, columns and their types, the stored queries,
// the two upgrade views, the fixtures and the sample cookbook FAVORITE.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "TestSupport.h"
#include "WinSeam.h"

namespace {

// Gives the string table entry for an id, so the tests look for the same names the program uses. A
// missing entry throws instead of giving an empty name, because an empty name pasted into SQL
// would fail later with a message that hides the cause.
std::string S(unsigned id)
{
    char buffer[4096];
    int n = VxcLoadString(id, buffer, sizeof buffer);
    if (n <= 0)
        throw std::runtime_error("string " + std::to_string(id) + " is missing");
    // A length of 4095 fills the buffer up to its terminator and can't be told from a text that
    // was cut, so 4094 is the longest text accepted.
    if (n >= static_cast<int>(sizeof buffer) - 1)
        throw std::runtime_error("string " + std::to_string(id) + " is too long for the test");
    return std::string(buffer, n);
}

using Cell = std::optional<std::string>;
using Row = std::vector<Cell>;

// Owns one prepared statement and turns SQLite errors into exceptions that carry the message. Bind
// parameters count from 1, columns from 0. A statement must be gone before its connection is
// closed, since sqlite3_close refuses to close while one is still open; declaring it after its
// Cookbook in the same scope gives that order.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK) {
            // The message is copied before the next SQLite call can replace it. The finalize is
            // done by hand because a destructor does not run when its constructor throws;
            // finalizing a null statement does nothing.
            std::string error = sqlite3_errmsg(db);
            sqlite3_finalize(m_stmt);
            throw std::runtime_error(sql + ": " + error);
        }
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int index, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the argument may be a temporary that
        // is gone before the first Step.
        sqlite3_bind_text(m_stmt, index, text.c_str(), -1, SQLITE_TRANSIENT);
    }
    // Moves to the next row: true with a row to read, false at the end. The value getters read the
    // current row, so they are meaningful only after a true result, while column names, count and
    // declared types are known as soon as the statement is prepared.
    bool Step()
    {
        int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw std::runtime_error(std::string("step: ") + sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
    }
    int Columns() const { return sqlite3_column_count(m_stmt); }
    std::string Name(int i) const { return sqlite3_column_name(m_stmt, i); }
    std::string DeclType(int i) const
    {
        // SQLite gives null for a column that is an expression. A view column that passes a table
        // column through reports the type declared in that table, which lets views and tables be
        // compared by type.
        const char* t = sqlite3_column_decltype(m_stmt, i);
        return t ? t : "";
    }
    Cell Text(int i) const
    {
        // The type is asked first because reading a number as text may convert the value, after
        // which its type is no longer defined. NULL becomes an empty optional and so stays
        // distinct from an empty text.
        if (sqlite3_column_type(m_stmt, i) == SQLITE_NULL)
            return std::nullopt;
        const unsigned char* t = sqlite3_column_text(m_stmt, i);
        // The byte count is asked after the text, when it is the length of the UTF-8 form just
        // produced. Numbers arrive as text too: an integer 8 as "8", a real 149 as "149.0", which
        // is how the expected rows below spell them.
        return std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(m_stmt, i));
    }
    int Type(int i) const { return sqlite3_column_type(m_stmt, i); }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Owns one connection to a cookbook file and offers short ways to query it. Files open read-only
// unless a test asks otherwise, because several tests read the same built files. There is no
// create flag, so a wrong path throws instead of leaving a new, empty database behind.
class Cookbook {
public:
    explicit Cookbook(const std::string& path, bool writable = false) : m_path(path)
    {
        int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails; it carries the message
            // and must still be closed. The handle is null only when there was no memory for it,
            // and then there is nothing to ask for a message.
            std::string error = m_db ? sqlite3_errmsg(m_db) : "out of memory";
            sqlite3_close(m_db);
            throw std::runtime_error(path + ": " + error);
        }
    }
    ~Cookbook() { sqlite3_close(m_db); }
    Cookbook(const Cookbook&) = delete;
    Cookbook& operator=(const Cookbook&) = delete;

    sqlite3* Handle() const { return m_db; }
    const std::string& Path() const { return m_path; }

    void Exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message was allocated by SQLite, so it is copied and then released with
            // sqlite3_free before the throw.
            std::string text = error ? error : "";
            sqlite3_free(error);
            throw std::runtime_error(sql + ": " + text);
        }
    }
    // Reads a whole result into memory, each cell as text or NULL. The parameters fill the ? marks
    // from left to right. The statement is finalized on return, so the caller may change or close
    // the database while still holding the rows.
    std::vector<Row> Rows(const std::string& sql, const std::vector<std::string>& params = {})
    {
        Statement st(m_db, sql);
        // SQLite numbers parameters from 1, so params[0] goes to position 1.
        for (size_t i = 0; i < params.size(); ++i)
            st.Bind(static_cast<int>(i) + 1, params[i]);
        std::vector<Row> rows;
        while (st.Step()) {
            Row row;
            for (int c = 0; c < st.Columns(); ++c)
                row.push_back(st.Text(c));
            rows.push_back(row);
        }
        return rows;
    }
    // Gives the first column of the first row as an integer. A query without a row is an error
    // here, whereas COUNT(*) answers with one row even on an empty table.
    long long Count(const std::string& sql)
    {
        Statement st(m_db, sql);
        if (!st.Step())
            throw std::runtime_error(sql + ": no row");
        return ToInt(st.Text(0));
    }
    std::vector<std::string> ColumnNames(const std::string& relation)
    {
        // Preparing is enough to learn the column names, so an empty table or view works as well.
        // The relation name is pasted into the SQL because a parameter can stand for a value but
        // not for a name; a relation that does not exist throws.
        Statement st(m_db, "SELECT * FROM " + relation);
        std::vector<std::string> names;
        for (int c = 0; c < st.Columns(); ++c)
            names.push_back(st.Name(c));
        return names;
    }
    // Schema objects of one type ("table" or "view"), by exact name.
    std::set<std::string> Objects(const std::string& type)
    {
        std::set<std::string> names;
        for (const Row& r : Rows("SELECT name FROM sqlite_master WHERE type=?", {type}))
            names.insert(*r[0]);
        return names;
    }

private:
    // NULL counts as 0. A cell that does not begin with a number makes stoll throw.
    static long long ToInt(const Cell& c) { return c ? std::stoll(*c) : 0; }

    sqlite3* m_db = nullptr;
    std::string m_path;
};

// How the program reads and writes a column, and the SQL type that gives it.
enum class Form { Id, Text, LongText, Letter, Int16, RowNumber, Real, Date };

// What one column must look like: the string id of its name, the form that decides its SQL type,
// and whether its collation must be NOCASE or BINARY.
struct ColumnSpec {
    unsigned id;
    Form form;
    bool nocase;  // names and titles compare without regard to case
};

// The columns a table must have. The schema test looks up each one by name, so their order here
// does not matter and further columns in the file are not reported.
struct TableSpec {
    unsigned id;
    std::vector<ColumnSpec> columns;
};

// The columns shared by the tables with ids 9025 and 9026, which must have the same layout: one
// query further down joins them with SELECT * and UNION ALL, and that pairs columns by position.
// The nutrition views below ask for the same ids.
const std::vector<ColumnSpec>& NutritionColumns()
{
    static const std::vector<ColumnSpec> columns = {
        {9411, Form::Id, false},    {9417, Form::Real, false}, {9415, Form::Real, false},
        {9416, Form::Real, false},  {9418, Form::Real, false}, {9419, Form::Real, false},
        {9420, Form::Real, false},  {9421, Form::Real, false}, {9422, Form::Real, false},
        {9423, Form::Real, false},  {9424, Form::Real, false}, {9425, Form::Real, false},
        {9426, Form::Real, false},  {9427, Form::Real, false}, {9435, Form::Real, false},
        {9436, Form::Real, false},  {9434, Form::Real, false}, {9430, Form::Real, false},
        {9429, Form::Real, false},  {9428, Form::Real, false}, {9413, Form::Int16, false},
    };
    return columns;
}

// Every table of the cookbook with its columns and forms, by string id.
const std::vector<TableSpec>& Tables()
{
    using F = Form;
    // Holds ids and not names, so building the list needs no string table; S resolves each id
    // while a test runs, and a missing string then fails that test. Some column ids serve several
    // tables, such as 9281 and 9283 in tables 9033 to 9035.
    static const std::vector<TableSpec> tables = {
        {9016, {{9202, F::Text, false}}},
        {9017, {{9220, F::Id, false}, {9221, F::Text, true}}},
        {9018, {{9240, F::Id, false}, {9241, F::Id, false}, {9244, F::Text, true},
                {9245, F::Text, true}, {9246, F::Int16, false}, {9265, F::Int16, false},
                {9247, F::Text, true}, {9248, F::Real, false}, {9249, F::Text, false},
                {9252, F::Int16, false}, {9254, F::Int16, false}, {9256, F::Int16, false},
                {9266, F::Int16, false}, {9257, F::Text, true}, {9258, F::Text, true},
                {9259, F::Text, false}, {9260, F::Text, false}, {9262, F::LongText, false},
                {9263, F::LongText, false}}},
        {9020, {{9320, F::Id, false}, {9321, F::Id, false}, {9322, F::Text, true},
                {9323, F::Text, false}, {9324, F::Text, false}, {9325, F::Int16, false},
                {9326, F::Int16, false}, {9327, F::Real, false}, {9328, F::Real, false},
                {9329, F::Real, false}, {9330, F::Text, false}}},
        {9021, {{9340, F::Letter, false}, {9341, F::Int16, false}, {9342, F::Id, false},
                {9343, F::Text, true}, {9344, F::Real, false}, {9345, F::Int16, false},
                {9346, F::Real, false}, {9347, F::Real, false}}},
        {9022, {{9200, F::Id, false}, {9201, F::Text, true}}},
        {9024, {{9300, F::RowNumber, false}, {9301, F::Id, false}, {9302, F::Letter, false},
                {9303, F::Id, false}, {9304, F::Real, false}, {9305, F::Real, false},
                {9306, F::Id, false}, {9307, F::Text, false}, {9308, F::Int16, false},
                {9309, F::Int16, false}, {9310, F::Id, false}}},
        {9025, NutritionColumns()},
        {9026, NutritionColumns()},
        {9032, {{9290, F::Id, false}, {9291, F::Id, false}, {9292, F::Text, true},
                {9293, F::Letter, false}, {9294, F::Int16, false}, {9295, F::Int16, false},
                {9296, F::Int16, false}, {9297, F::Int16, false}, {9298, F::Int16, false}}},
        {9033, {{9281, F::Id, false}, {9283, F::Id, false}}},
        {9034, {{9281, F::Id, false}, {9283, F::Id, false}}},
        {9035, {{9281, F::Id, false}, {9283, F::Id, false}}},
        {9047, {{9390, F::Id, false}, {9391, F::Letter, false}, {9392, F::Text, true},
                {9393, F::Text, false}}},
        {9048, {{9400, F::RowNumber, false}, {9403, F::Id, false}, {9401, F::Letter, false},
                {9402, F::Id, false}}},
        {9051, {{9210, F::RowNumber, false}, {9211, F::Id, false}, {9212, F::Letter, false},
                {9213, F::Text, true}, {9214, F::Id, false}, {9215, F::Text, false},
                {9216, F::Int16, false}, {9217, F::Date, false}, {9218, F::Int16, false}}},
        {9063, {{9350, F::Id, false}, {9351, F::Text, true}, {9352, F::Int16, false},
                {9353, F::Text, false}, {9354, F::Date, false}}},
        {9064, {{9360, F::RowNumber, false}, {9361, F::Id, false}, {9362, F::Letter, false},
                {9363, F::Id, false}, {9364, F::Text, true}, {9365, F::Int16, false},
                {9366, F::Int16, false}, {9367, F::Int16, false}}},
        {9065, {{9450, F::Id, false}, {9451, F::Text, true}}},
        {9066, {{9460, F::RowNumber, false}, {9461, F::Id, false}, {9462, F::Id, false},
                {9463, F::Text, false}}},
    };
    return tables;
}

// What a stored query must offer. Without exactOrder the view may have further columns in any
// order, apart from a fixed first one. With exactOrder its column list must equal this one from
// start to end.
struct ViewSpec {
    unsigned id;
    std::vector<std::string> columns;  // the columns its readers ask for
    std::string first;                 // the first column ("" when free)
    bool exactOrder;                   // the columns in exactly this order
};

// Resolves the ids in the order given, which matters for the views whose column order is checked.
// One missing string throws for the whole list.
std::vector<std::string> Names(std::initializer_list<unsigned> ids)
{
    std::vector<std::string> names;
    for (unsigned id : ids)
        names.push_back(S(id));
    return names;
}

// Takes the first list by value, so appending to it leaves the caller's list as it was and one
// list can be the start of several views.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<ViewSpec>& Views()
{
    // The lambda runs once, on the first call, because it needs the string table. If a string is
    // missing it throws, the static stays unset and the next test that calls Views tries again.
    static const std::vector<ViewSpec> views = [] {
        const auto line = Names({9301, 9300, 9305, 9304, 9302, 9303, 9306, 9307, 9308, 9309,
                                 9322, 9323, 9321, 9325, 9327, 9328, 9329,
                                 9343, 9344, 9345, 9346, 9347, 9341});
        const auto nutrition = Names({9411, 9417, 9415, 9416, 9418, 9419, 9420, 9421, 9422,
                                      9423, 9424, 9425, 9426, 9427, 9435, 9436, 9434, 9430,
                                      9429, 9428, 9413});
        const auto category = Names({9290, 9291, 9292, 9293, 9294, 9295, 9296, 9297, 9298});
        const auto sorted = Names({9241, 9244, 9240, 9246, 9265, 9252, 9434, 9429, 9418, 9421,
                                   9420, 9266, 9248});
        // The lists above are building blocks: line serves 9100, 9116 and 9117, and sorted serves
        // 9111, 9112 and 9113. Views 9100 and 9117 offer the same columns, but only 9117 must keep
        // their exact order. RcpItem is written out because it is the one view column here that is
        // not taken from the string table.
        return std::vector<ViewSpec>{
            {9100, Join(line, Names({9331})), S(9301), false},
            {9101, Join(Names({9283}), category), S(9283), false},
            {9108, Join(Names({9283}), category), S(9283), false},
            {9102, Names({9301, 9300, 9305, 9304, 9302, 9303, 9306, 9307, 9308, 9309}), "", false},
            {9103, Names({9241, 9244, 9240, 9246}), "", false},
            {9104, Names({9390, 9391, 9392, 9393, 9402, 9401}), "", false},
            {9105, Join(Names({9301}), nutrition), S(9301), false},
            {9106, Join(nutrition, Names({9246})), "", false},
            {9107, Join(Names({9361, 9367}), nutrition), "", false},
            {9109, Names({9283, 9200, 9201}), "", false},
            {9111, sorted, "", false},
            {9113, Join(sorted, Names({9391})), "", false},
            {9112, Join(sorted, Names({9281})), "", false},
            {9114, Names({9241, 9244, 9240, 9246, 9265, 9252, 9266, 9248, 9281}), "", false},
            {9116, Join({"RcpItem"}, line), "RcpItem", true},
            {9117, Join(line, Names({9331})), S(9301), true},
        };
    }();
    return views;
}

// The views present in version 1.3 cookbooks and absent from version 1.2 ones. The version tests
// check them as a pair.
const unsigned kUpgradeViews[] = {9116, 9117};

struct ColumnInfo {
    std::string type;
    std::string collation;
    bool primaryKey;
    bool autoIncrement;
};

// Asks SQLite how a table column was declared. A column without a COLLATE clause reports BINARY.
// The call fails for an unknown column and also for a view, so it serves tables only. The lookup
// ignores case, so it can't tell whether a name is spelled as in the string table.
ColumnInfo Describe(Cookbook& db, const std::string& table, const std::string& column)
{
    const char* type = nullptr;
    const char* collation = nullptr;
    int notNull = 0, pk = 0, autoinc = 0;
    if (sqlite3_table_column_metadata(db.Handle(), nullptr, table.c_str(), column.c_str(), &type,
                                      &collation, &notNull, &pk, &autoinc) != SQLITE_OK)
        throw std::runtime_error(table + "." + column + ": " + sqlite3_errmsg(db.Handle()));
    // The type and collation pointers belong to SQLite and hold only for a while, so they are
    // copied into strings before returning.
    return {type ? type : "", collation ? collation : "", pk != 0, autoinc != 0};
}

// Compares the declared type letter by letter, so INT does not pass for INTEGER although SQLite
// treats numbers in both alike. Each form has one accepted type, except Text, which takes a range
// of lengths.
bool TypeFitsForm(const std::string& type, Form form)
{
    switch (form) {
    case Form::Id: return type == "VARCHAR(6)";
    case Form::Letter: return type == "VARCHAR(1)";
    case Form::Text: {
        // VARCHAR(n) with room for more than one letter.
        if (type.rfind("VARCHAR(", 0) != 0 || type.back() != ')')
            return false;
        // The prefix has 8 characters, so VARCHAR(40) leaves "40)" and stoi stops at the bracket
        // with 40. VARCHAR(1) is refused here and fits Letter alone, which keeps one-letter codes
        // apart from texts.
        return std::stoi(type.substr(8)) >= 2;
    }
    case Form::LongText: return type == "TEXT";
    case Form::Int16: return type == "SMALLINT";
    case Form::RowNumber: return type == "INTEGER";
    case Form::Real: return type == "DOUBLE";
    case Form::Date: return type == "DATE";
    }
    return false;
}

// ---------------------------------------------------------------------------

TEST(CookbookSchema, EveryTableHasItsColumnsWithTheTypesOfTheirForms)
{
    // The schema is the same with or without rows, so the empty cookbook is enough here.
    Cookbook db(VXC_COOKBOOK_EMPTY13);
    std::set<std::string> tables = db.Objects("table");
    for (const TableSpec& t : Tables()) {
        const std::string table = S(t.id);
        ASSERT_EQ(1u, tables.count(table)) << table << " (string " << t.id << ")";
        // The names are collected so that std::find can compare them with regard to case. SQLite
        // would accept "recipe" for "RECIPE", so the lookup in Describe alone would let a
        // different spelling pass.
        std::vector<std::string> present;
        for (const Row& r : db.Rows("SELECT name FROM pragma_table_info(?)", {table}))
            present.push_back(*r[0]);
        for (const ColumnSpec& c : t.columns) {
            const std::string column = S(c.id);
            SCOPED_TRACE(table + "." + column);
            // The program names columns exactly as the string table spells them.
            ASSERT_NE(present.end(), std::find(present.begin(), present.end(), column));
            ColumnInfo info = Describe(db, table, column);
            EXPECT_TRUE(TypeFitsForm(info.type, c.form)) << info.type;
            EXPECT_EQ(c.nocase ? "NOCASE" : "BINARY", info.collation);
            // These columns must be filled by SQLite itself. AUTOINCREMENT also keeps it from
            // giving the number of a deleted row to a new one.
            if (c.form == Form::RowNumber) {
                EXPECT_TRUE(info.primaryKey && info.autoIncrement);
            }
        }
    }
}

TEST(CookbookSchema, VersionIsTheFirstColumnOfDbversion)
{
    Cookbook db(VXC_COOKBOOK_EMPTY13);
    auto rows = db.Rows("SELECT name FROM pragma_table_info(?) WHERE cid=0", {S(9016)});
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(S(9202), *rows[0][0]);
}

TEST(CookbookSchema, RecordIdsStayTextAndNamesCompareWithoutCase)
{
    Cookbook db(VXC_COOKBOOK_SMALL13);
    // Each query answers with one row of one column. The count for 'CUP' is 2 because the fixture
    // has the units "cup" and "Cup", and a NOCASE column finds both equal to it.
    struct Case {
        const char* sql;
        const char* expected;
    } cases[] = {
        // A numeric type would turn "000001" into 1.
        {"SELECT typeof(RECIPE) || ':' || RECIPE FROM RECIPE WHERE TITLE='Apple Pie'", "text:000001"},
        // Names and titles match whatever their case, as the program expects.
        {"SELECT INGREDIENT FROM INGREDNT WHERE NAME='onion'", "000012"},
        {"SELECT COUNT(*) FROM MISC WHERE TYPE='U' AND STRING='CUP'", "2"},
        {"SELECT RECIPE FROM RECIPE WHERE TITLE='o''brien potatoes'", "000002"},
        {"SELECT MENU FROM MENU WHERE NAME='WEEKNIGHT PLAN'", "000001"},
        // The highest id is found by text, and an empty table gives no row.
        {"SELECT Max(RECIPE.RECIPE) AS RECIPE FROM RECIPE HAVING Max(RECIPE.RECIPE) IS NOT NULL",
         "000004"},
    };
    for (const Case& c : cases) {
        auto rows = db.Rows(c.sql);
        ASSERT_EQ(1u, rows.size()) << c.sql;
        EXPECT_EQ(c.expected, rows[0][0].value_or("NULL")) << c.sql;
    }
    // An aggregate over an empty table still gives one row, holding NULL. The HAVING clause
    // removes that row, so a reader sees "no rows" and need not test for NULL.
    Cookbook empty(VXC_COOKBOOK_EMPTY13);
    EXPECT_TRUE(empty.Rows("SELECT Max(RECIPE.RECIPE) AS RECIPE FROM RECIPE "
                           "HAVING Max(RECIPE.RECIPE) IS NOT NULL").empty());
}

TEST(CookbookSchema, EveryStoredQueryAnswersWithTheColumnsItsReadersAskFor)
{
    // The empty file proves that the views resolve without data; the other two also run their
    // joins over real rows.
    for (const char* path : {VXC_COOKBOOK_EMPTY13, VXC_COOKBOOK_SMALL13, VXC_COOKBOOK_FAVORITE}) {
        Cookbook db(path);
        std::set<std::string> views = db.Objects("view");
        for (const ViewSpec& v : Views()) {
            const std::string view = S(v.id);
            SCOPED_TRACE(std::string(path) + ": " + view);
            ASSERT_EQ(1u, views.count(view));
            // The names come from the prepared statement, so they are the ones a reader sees,
            // including any renaming SQLite has done.
            std::vector<std::string> names = db.ColumnNames(view);
            // Unique, unqualified names: SQLite would rename a duplicate "NAME:1".
            std::set<std::string> unique(names.begin(), names.end());
            EXPECT_EQ(unique.size(), names.size());
            for (const std::string& n : names)
                EXPECT_EQ(std::string::npos, n.find_first_of(":.")) << n;
            for (const std::string& c : v.columns)
                EXPECT_EQ(1u, unique.count(c)) << "column " << c;
            if (!v.first.empty()) {
                // Readers that take column 0 without naming it depend on this position. at()
                // throws if the view had no columns.
                EXPECT_EQ(v.first, names.at(0));
            }
            if (v.exactOrder) {
                EXPECT_EQ(v.columns, names);
            }
            // Every row can be read.
            Statement st(db.Handle(), "SELECT * FROM " + view);
            // The body is empty because Step does the work: an error while computing a row throws,
            // and the exception fails the test.
            while (st.Step()) {
            }
        }
    }
}

TEST(CookbookSchema, VersionTwelveLacksExactlyTheTwoUpgradeViews)
{
    Cookbook v12(VXC_COOKBOOK_EMPTY12);
    Cookbook v13(VXC_COOKBOOK_EMPTY13);
    // Equal table sets mean that an upgrade has to add views and change the version but create no
    // table.
    EXPECT_EQ(v13.Objects("table"), v12.Objects("table"));
    std::set<std::string> missing;
    std::set<std::string> views12 = v12.Objects("view");
    for (const std::string& v : v13.Objects("view"))
        if (!views12.count(v))
            missing.insert(v);
    EXPECT_EQ((std::set<std::string>{S(9116), S(9117)}), missing);
    // The set above holds only views that 1.3 has and 1.2 lacks. The sizes catch the other
    // direction: if 14 views were shared and 1.2 had one more of its own, the sum would be 17
    // against 16 while the set still looked right.
    EXPECT_EQ(views12.size() + 2, v13.Objects("view").size());
}

TEST(CookbookSchema, FilesCarryTheirVersionInTheFirstColumn)
{
    // The version text and the views are set independently: the files with versions 1.1 and 2.0
    // and the one without a version row do hold both upgrade views. Their presence therefore says
    // nothing about the version.
    struct Case {
        const char* path;
        const char* version;  // the first column's text; nullptr: no row
        bool upgradeViews;
    } cases[] = {
        {VXC_COOKBOOK_EMPTY12, "1.2", false},
        {VXC_COOKBOOK_EMPTY13, "1.3", true},
        {VXC_COOKBOOK_SMALL12, "1.2", false},
        {VXC_COOKBOOK_SMALL13, "1.3", true},
        {VXC_COOKBOOK_VERSION11, "1.1", true},     // unknown version: refused
        {VXC_COOKBOOK_VERSION20, "2.0", true},     // later version: refused
        {VXC_COOKBOOK_NOVERSION, nullptr, true},   // no row: refused
        {VXC_COOKBOOK_OTHERCOLUMN12, "1.2", false}, // another column first
        {VXC_COOKBOOK_MAXIDS13, "1.3", true},
        {VXC_COOKBOOK_GENERATED300, "1.3", true},
        {VXC_COOKBOOK_FAVORITE, "1.3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Cookbook db(c.path);
        // Selects * and reads cell 0, so the test sees the version by position and not by column
        // name. This matters for the file whose first column has another name.
        auto rows = db.Rows("SELECT * FROM " + S(9016));
        if (!c.version) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_EQ(1u, rows.size());
            EXPECT_EQ(c.version, rows[0][0].value_or(""));
        }
        std::set<std::string> views = db.Objects("view");
        // Both views must be there or both absent; a file with one of the two fails.
        for (unsigned id : kUpgradeViews)
            EXPECT_EQ(c.upgradeViews ? 1u : 0u, views.count(S(id)));
    }
    // The column that VERSION names is not the first one here: the upgrade writes
    // VERSION and leaves the first column as it was.
    Cookbook other(VXC_COOKBOOK_OTHERCOLUMN12);
    EXPECT_NE(S(9202), other.ColumnNames(S(9016)).at(0));
}

TEST(CookbookSchema, StringTableViewTextsUpgradeAVersionTwelveCookbook)
{
    TempDir dir;
    const std::string copy = dir.File("upgrade.prv");
    // The upgrade works on a copy in a temporary directory, because the built file is shared with
    // tests that expect it to be version 1.2.
    WriteFileBytes(copy, ReadFileBytes(VXC_COOKBOOK_EMPTY12));
    Cookbook db(copy, true);
    // What the program runs: CREATE VIEW name AS text, both views, then the version.
    db.Exec("CREATE VIEW " + S(9116) + " AS " + S(9118));
    db.Exec("CREATE VIEW " + S(9117) + " AS " + S(9119));
    // There is no WHERE clause, so each row is changed; the table of this file holds a single row.
    // The column is addressed by its name, and the last check of this test then reads it by
    // position.
    db.Exec("UPDATE " + S(9016) + " SET " + S(9202) + "='1.3'");

    Cookbook built(VXC_COOKBOOK_EMPTY13);
    for (unsigned id : kUpgradeViews) {
        const std::string view = S(id);
        SCOPED_TRACE(view);
        // The build made its views from the same texts.
        const std::string sql = "SELECT sql FROM sqlite_master WHERE type='view' AND name=?";
        // sqlite_master keeps the text of the statement as it was given, so even a different space
        // or line break between the two views would show here.
        EXPECT_EQ(built.Rows(sql, {view}), db.Rows(sql, {view}));
        // CREATE VIEW stores its text without looking up the tables and columns in it. Preparing a
        // SELECT is the first time they are resolved, so a wrong name in the string table texts
        // throws here. No row is read, since only the columns are compared.
        Statement a(db.Handle(), "SELECT * FROM " + view);
        Statement b(built.Handle(), "SELECT * FROM " + view);
        ASSERT_EQ(b.Columns(), a.Columns());
        for (int i = 0; i < a.Columns(); ++i) {
            EXPECT_EQ(b.Name(i), a.Name(i));
            EXPECT_EQ(b.DeclType(i), a.DeclType(i)) << a.Name(i);
        }
    }
    EXPECT_EQ("1.3", db.Rows("SELECT * FROM " + S(9016)).at(0).at(0).value_or(""));
}

// The ingredient lines of the small fixture as the line views give them, by recipe.
// Grouping 000003 shares its ITEM with the unit "cup"; no grouping has ITEM 000005
// (the unit "gram" has); line 10 has a unit that is not in the unit table.
TEST(CookbookSchema, IngredientViewsKeepLinesWithoutAGroupingOrUnit)
{
    // One expected line. The grouping is an optional cell because NULL is the result under test;
    // the unit uses the word "NULL" for a null, to keep it apart from an empty unit name.
    struct Line {
        const char* quantity;
        Cell group;
        const char* unit;
    };
    // The lines are listed in order of their line number. The recipe 000009 has an empty list, so
    // the view must give no row for it.
    struct Case {
        const char* recipe;
        std::vector<Line> lines;
    } cases[] = {
        {"000001", {{"1", "Bakery", "cup"}, {"2", "Bakery", "gram"}, {"5", std::nullopt, "Cup"}}},
        {"000002", {{"4", "Produce", ""}, {"6", std::nullopt, ""}}},   // grouping 000005 unknown
        {"000003", {{"8", "Bakery", "cup"}, {"9", std::nullopt, "imperial pint"}}},  // none
        {"000004", {{"10", "Produce", "NULL"}}},  // a unit that is not in the unit table (1.3 views)
        {"000009", {}},  // no such recipe
    };
    struct Source {
        const char* path;
        unsigned view;
    } sources[] = {{VXC_COOKBOOK_SMALL13, 9117}, {VXC_COOKBOOK_SMALL12, 9100}};
    // The new view of the 1.3 file and the older view of the 1.2 file must give the same lines for
    // the same recipes, so a reader may use either. The second source also shows that the older
    // view alone is enough in a 1.2 cookbook.
    for (const Source& src : sources) {
        Cookbook db(src.path);
        // Readers select by RECIPE and order by the line number.
        const std::string sql = "SELECT " + S(9300) + ", " + S(9331) + ", " + S(9343) + " FROM " +
                                S(src.view) + " WHERE " + S(9301) + "=? ORDER BY " + S(9300);
        for (const Case& c : cases) {
            SCOPED_TRACE(S(src.view) + " recipe " + c.recipe);
            auto rows = db.Rows(sql, {c.recipe});
            // An ASSERT, because the loop below uses the row number to index the expected lines
            // and must not run past them.
            ASSERT_EQ(c.lines.size(), rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                EXPECT_EQ(c.lines[i].quantity, rows[i][0].value_or(""));
                // Compares the cells as optionals, so a missing grouping must be NULL; an empty
                // text would fail.
                EXPECT_EQ(c.lines[i].group, rows[i][1]);
                EXPECT_EQ(c.lines[i].unit, rows[i][2].value_or("NULL"));
            }
        }
    }
    // The first view carries the recipe a second time as RcpItem.
    Cookbook db(VXC_COOKBOOK_SMALL13);
    const std::string noStores = S(9116);
    EXPECT_EQ(8, db.Count("SELECT COUNT(*) FROM " + noStores)) << "every line of type I";
    // IS NOT compares NULL like a value. With <> a row with a NULL on one side would give NULL,
    // drop out of the count and go unnoticed.
    EXPECT_EQ(0, db.Count("SELECT COUNT(*) FROM " + noStores + " WHERE RcpItem IS NOT " + S(9301)));
}

TEST(CookbookSchema, StoredQueriesSelectTheRowsTheirReadersExpect)
{
    Cookbook db(VXC_COOKBOOK_SMALL13);
    // Each case holds a description, the query and its full result as text cells. An empty
    // expected list means that the query must run and find nothing. Queries that expect several
    // rows have an ORDER BY, since SQL promises no order without one and the rows are compared in
    // sequence.
    struct Case {
        const char* what;
        std::string sql;
        std::vector<Row> expected;
    } cases[] = {
        {"embedded recipe lines, the view aliased to the table name its readers qualify with",
         "SELECT QUANTITY, TITLE, UNIT FROM " + S(9102) +
             " AS QUANTITY WHERE QUANTITY.RECIPE='000001' ORDER BY QUANTITY.QUANTITY",
         {{"3", "Pie Crust", "000001"}, {"7", "Pie Crust", "000099"}}},
        {"a chapter's recipes sorted by title; one without a nutrition row is listed too",
         "SELECT RECIPE, CALORIES FROM " + S(9111) + " WHERE COOKBOOK='000002' ORDER BY TITLE",
         {{"000001", std::nullopt}, {"000003", "149.0"}}},
        {"recipes with a photo, each once",
         "SELECT RECIPE FROM " + S(9113) + " WHERE REFTYPE='P'", {{"000001"}}},
        {"no recipe has a video", "SELECT RECIPE FROM " + S(9113) + " WHERE REFTYPE='V'", {}},
        {"the recipes of a category",
         "SELECT RECIPE FROM " + S(9112) + " WHERE CATID='000002'", {{"000001"}}},
        {"the same for the sort modes without a sort column",
         "SELECT RECIPE, TITLE FROM " + S(9114) + " WHERE CATID='000001'",
         {{"000001", "Apple Pie"}}},
        {"categories of a recipe",
         "SELECT CATID, NAME, REL_INDEX FROM " + S(9101) + " WHERE ITEM='000001' ORDER BY CATID",
         {{"000001", "Sweets", "1"}, {"000002", "Pies", "2"}}},
        {"a link to a category that is gone gives no row",
         "SELECT CATID FROM " + S(9101) + " WHERE ITEM='000002'", {}},
        {"categories of a meal plan", "SELECT NAME FROM " + S(9108) + " WHERE ITEM='000001'",
         {{"Weeknight Plans"}}},
        {"references of a recipe",
         "SELECT REFID, REFTYPE, CONTENT FROM " + S(9104) +
             " WHERE LINKID='000001' AND LINKTYPE='R' ORDER BY REFID",
         {{"000001", "K", "Keep the butter cold so the crust flakes."},
          {"000002", "P", "applepie"},
          {"000003", "R", "A Recipe That Is Gone"}}},
        {"a recipe's list entry", "SELECT TITLE, COOKBOOK, SERVINGS FROM " + S(9103) +
                                      " WHERE RECIPE='000002'",
         {{"O'Brien Potatoes", "000001", "4"}}},
        {"nutrition of a recipe's ingredient lines",
         "SELECT ITEM_ID, UNIT_QTY FROM " + S(9105) + " WHERE RECIPE='000003' ORDER BY QUANTITY",
         {{"000014", "0.0"}}},
        {"stored nutrition of a recipe used as an ingredient, with its servings",
         "SELECT CALORIES, SERVINGS FROM " + S(9106) + " WHERE ITEM_ID='000003'",
         {{"149.0", "8"}}},
        {"the basic ingredient of an ingredient",
         "SELECT ID, NAME FROM " + S(9109) + " WHERE ITEM='000012'", {{"000001", "Vegetables"}}},
        {"an ingredient filed under no basic ingredient",
         "SELECT ID FROM " + S(9109) + " WHERE ITEM='000014'", {}},
    };
    // Compares whole results, so a missing row, an extra or doubled row, another order or a NULL
    // in place of a text each fail. The description names the case in the message.
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, db.Rows(c.sql)) << c.what;

    // The left count is the number of recipe items in the plan, the right one the rows of the
    // view. If they agree, the join has neither dropped an item for want of a nutrition row nor
    // listed one twice.
    Cookbook fav(VXC_COOKBOOK_FAVORITE);
    // A meal plan's recipes with their nutrition rows, one per item.
    EXPECT_EQ(fav.Count("SELECT COUNT(*) FROM MN_ITEM WHERE MENU='000001' AND TYPE='R'"),
              fav.Count("SELECT COUNT(*) FROM " + S(9107) + " WHERE MENU='000001'"));
}

// ---------------------------------------------------------------------------
// Consistency of generated and sample cookbooks: each query counts rows that break
// a rule, so every one must answer 0.

const char* const kViolations[][2] = {
    {"recipe in a missing chapter",
     "SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK NOT IN (SELECT COOKBOOK FROM COOKBOOK)"},
    {"line of a missing recipe",
     "SELECT COUNT(*) FROM QUANTITY WHERE RECIPE NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"ingredient line naming a missing ingredient",
     "SELECT COUNT(*) FROM QUANTITY WHERE TYPE='I' AND ITEM NOT IN (SELECT INGREDIENT FROM INGREDNT)"},
    {"recipe line naming a missing recipe",
     "SELECT COUNT(*) FROM QUANTITY WHERE TYPE='R' AND ITEM NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"recipe used in itself", "SELECT COUNT(*) FROM QUANTITY WHERE TYPE='R' AND ITEM=RECIPE"},
    {"line of another kind", "SELECT COUNT(*) FROM QUANTITY WHERE TYPE NOT IN ('I','R')"},
    {"line with a missing unit",
     "SELECT COUNT(*) FROM QUANTITY WHERE UNIT NOT IN (SELECT ITEM FROM MISC WHERE TYPE='U')"},
    {"range whose top is below its bottom", "SELECT COUNT(*) FROM QUANTITY WHERE MAX_QTY < MIN_QTY"},
    {"ingredient line missing from the line view",
     "SELECT COUNT(*) FROM QUANTITY WHERE TYPE='I' AND QUANTITY NOT IN "
     "(SELECT QUANTITY FROM NewShowIngredients)"},
    {"ingredient in a missing grouping",
     "SELECT COUNT(*) FROM INGREDNT WHERE GROUPING<>'000000' AND GROUPING NOT IN "
     "(SELECT ITEM FROM MISC WHERE TYPE='G')"},
    {"ingredient whose sound code is not four characters",
     "SELECT COUNT(*) FROM INGREDNT WHERE length(SOUND_NAME)<>4"},
    {"ingredient filed under a missing basic ingredient",
     "SELECT COUNT(*) FROM ING_CAT_ITEM WHERE CATID<>'000000' AND CATID NOT IN (SELECT ID FROM BASIC)"},
    {"basic ingredient link of a missing ingredient",
     "SELECT COUNT(*) FROM ING_CAT_ITEM WHERE ITEM NOT IN (SELECT INGREDIENT FROM INGREDNT)"},
    {"nutrition of a missing ingredient",
     "SELECT COUNT(*) FROM ING_NUTRITION WHERE ITEM_ID NOT IN (SELECT INGREDIENT FROM INGREDNT)"},
    {"ingredient nutrition without its gram basis",
     "SELECT COUNT(*) FROM ING_NUTRITION WHERE UNIT_QTY<=0"},
    {"nutrition of a missing recipe",
     "SELECT COUNT(*) FROM RCP_NUTRITION WHERE ITEM_ID NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"recipe without a nutrition row",
     "SELECT COUNT(*) FROM RECIPE WHERE RECIPE NOT IN (SELECT ITEM_ID FROM RCP_NUTRITION)"},
    {"calories that disagree with the nutrients",
     "SELECT COUNT(*) FROM (SELECT * FROM RCP_NUTRITION UNION ALL SELECT * FROM ING_NUTRITION) "
     "WHERE READ_ONLY=0 AND abs(CALORIES-(4*PROTEIN+4*CARBO+9*TOTAL_FAT+7*ALCOHOL))>0.05"},
    {"total time that is not the sum of the times",
     "SELECT COUNT(*) FROM RECIPE WHERE TOTAL_MIN<>PREP_MIN+COOK_MIN+STND_MIN"},
    {"rating out of range", "SELECT COUNT(*) FROM RECIPE WHERE RATING NOT BETWEEN -1 AND 3"},
    {"category under a missing parent",
     "SELECT COUNT(*) FROM HICAT WHERE PARENTID<>'000000' AND PARENTID NOT IN (SELECT CATID FROM HICAT)"},
    {"category of another kind than its parent",
     "SELECT COUNT(*) FROM HICAT C JOIN HICAT P ON C.PARENTID=P.CATID WHERE C.TYPE<>P.TYPE"},
    {"category of an unknown kind", "SELECT COUNT(*) FROM HICAT WHERE TYPE NOT IN ('R','M')"},
    {"two categories with one index",
     "SELECT COUNT(*) FROM (SELECT REL_INDEX FROM HICAT GROUP BY REL_INDEX HAVING COUNT(*)>1)"},
    {"first child that is not a child",
     "SELECT COUNT(*) FROM HICAT P WHERE FIRSTKID<>-1 AND NOT EXISTS (SELECT 1 FROM HICAT C "
     "WHERE C.REL_INDEX=P.FIRSTKID AND C.PARENTID=P.CATID)"},
    {"sibling under another parent",
     "SELECT COUNT(*) FROM HICAT A WHERE SIBLING<>-1 AND NOT EXISTS (SELECT 1 FROM HICAT B "
     "WHERE B.REL_INDEX=A.SIBLING AND B.PARENTID=A.PARENTID)"},
    {"has-recipes flag that disagrees with the links",
     "SELECT COUNT(*) FROM HICAT WHERE HASRECIPES <> (CATID IN (SELECT CATID FROM RCP_CAT_ITEM))"},
    {"has-meal-plans flag that disagrees with the links",
     "SELECT COUNT(*) FROM HICAT WHERE HASMENUS <> (CATID IN (SELECT CATID FROM MENU_CAT_ITEM))"},
    {"recipe filed under a missing or meal plan category",
     "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT WHERE TYPE='R')"},
    {"category link of a missing recipe",
     "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"meal plan filed under a missing or recipe category",
     "SELECT COUNT(*) FROM MENU_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT WHERE TYPE='M')"},
    {"category link of a missing meal plan",
     "SELECT COUNT(*) FROM MENU_CAT_ITEM WHERE ITEM NOT IN (SELECT MENU FROM MENU)"},
    {"reference of an unknown kind",
     "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE NOT IN ('K','T','P','V','S','R','M')"},
    {"related recipe that does not exist",
     "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='R' AND CONTENT NOT IN (SELECT TITLE FROM RECIPE)"},
    {"related meal plan that does not exist",
     "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='M' AND CONTENT NOT IN (SELECT NAME FROM MENU)"},
    {"link of a missing reference",
     "SELECT COUNT(*) FROM REFITEM WHERE REFID NOT IN (SELECT REFID FROM REFERENC)"},
    {"reference linked to a missing recipe",
     "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE='R' AND LINKID NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"reference linked to a missing meal plan",
     "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE='M' AND LINKID NOT IN (SELECT MENU FROM MENU)"},
    {"reference linked to another kind", "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE NOT IN ('R','M')"},
    {"item of a missing meal plan", "SELECT COUNT(*) FROM MN_ITEM WHERE MENU NOT IN (SELECT MENU FROM MENU)"},
    {"meal plan item naming a missing recipe or another title",
     "SELECT COUNT(*) FROM MN_ITEM WHERE TYPE='R' AND NOT EXISTS (SELECT 1 FROM RECIPE "
     "WHERE RECIPE=MN_ITEM.ITEM AND TITLE=MN_ITEM.STRING)"},
    {"meal plan item naming a missing meal plan",
     "SELECT COUNT(*) FROM MN_ITEM WHERE TYPE='M' AND ITEM NOT IN (SELECT MENU FROM MENU)"},
    {"meal plan item naming a missing ingredient",
     "SELECT COUNT(*) FROM MN_ITEM WHERE TYPE='I' AND ITEM NOT IN (SELECT INGREDIENT FROM INGREDNT)"},
    {"meal plan item of another kind", "SELECT COUNT(*) FROM MN_ITEM WHERE TYPE NOT IN ('R','M','I','E')"},
    {"meal out of range", "SELECT COUNT(*) FROM MN_ITEM WHERE MEAL NOT BETWEEN 0 AND 6"},
    {"calendar entry of a missing recipe",
     "SELECT COUNT(*) FROM CALENDAR WHERE ItemType='R' AND ItemId NOT IN (SELECT RECIPE FROM RECIPE)"},
    {"calendar entry of a missing meal plan",
     "SELECT COUNT(*) FROM CALENDAR WHERE ItemType='M' AND ItemId NOT IN (SELECT MENU FROM MENU)"},
    {"calendar entry under a missing meal plan",
     "SELECT COUNT(*) FROM CALENDAR WHERE ParentId<>'000000' AND ParentId NOT IN (SELECT MENU FROM MENU)"},
    {"calendar date that is not an ISO date",
     "SELECT COUNT(*) FROM CALENDAR WHERE date(Date) IS NOT Date"},
    {"calendar meal out of range", "SELECT COUNT(*) FROM CALENDAR WHERE Meal NOT BETWEEN 0 AND 6"},
    {"section of a missing store",
     "SELECT COUNT(*) FROM STORE_SEC WHERE Store NOT IN (SELECT Store FROM STORE)"},
    {"store section that is not a grouping",
     "SELECT COUNT(*) FROM STORE_SEC WHERE Section NOT IN (SELECT ITEM FROM MISC WHERE TYPE='G')"},
};

// Record id columns hold six digits everywhere.
const char* const kIdColumns[][2] = {
    {"COOKBOOK", "COOKBOOK"}, {"RECIPE", "RECIPE"},   {"RECIPE", "COOKBOOK"},
    {"INGREDNT", "INGREDIENT"}, {"INGREDNT", "GROUPING"}, {"MISC", "ITEM"},
    {"BASIC", "ID"},          {"QUANTITY", "RECIPE"}, {"QUANTITY", "ITEM"},
    {"QUANTITY", "UNIT"},     {"QUANTITY", "BRAND"},  {"HICAT", "CATID"},
    {"HICAT", "PARENTID"},    {"RCP_CAT_ITEM", "CATID"}, {"RCP_CAT_ITEM", "ITEM"},
    {"MENU_CAT_ITEM", "CATID"}, {"ING_CAT_ITEM", "CATID"}, {"REFERENC", "REFID"},
    {"REFITEM", "REFID"},     {"REFITEM", "LINKID"},  {"MENU", "MENU"},
    {"MN_ITEM", "ITEM"},      {"CALENDAR", "ItemId"}, {"CALENDAR", "ParentId"},
    {"STORE", "Store"},       {"STORE_SEC", "Section"}, {"ING_NUTRITION", "ITEM_ID"},
    {"RCP_NUTRITION", "ITEM_ID"},
};

// Applies each rule to one cookbook. It uses EXPECT and not ASSERT, so one run lists every broken
// rule, each with the file and the description.
void ExpectConsistent(Cookbook& db)
{
    // NOT IN gives NULL for a NULL value, so a line whose unit is NULL is not counted by the rule
    // on missing units. The second loop finds it, because the unit is one of the id columns.
    for (const auto& v : kViolations)
        EXPECT_EQ(0, db.Count(v[1])) << db.Path() << ": " << v[0];
    // Counts values that are not text of exactly six digits: "000012" passes, "12" and the number
    // 12 do not. A NULL is counted as well, since its typeof is 'null'. Table and column names
    // can't be bound, so they are pasted into the query.
    for (const auto& c : kIdColumns)
        EXPECT_EQ(0, db.Count(std::string("SELECT COUNT(*) FROM ") + c[0] + " WHERE typeof(" +
                              c[1] + ")<>'text' OR " + c[1] +
                              " NOT GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]'"))
            << db.Path() << ": " << c[0] << "." << c[1];
}

// Walks the category tree by its index links as the category cache does: the
// top-level chain starts at the lowest top-level index. Every node of the tree is
// reached once, each below its own parent.
void ExpectTreeReachesEveryNode(Cookbook& db)
{
    // The part of a category row that the walk needs. firstKid and sibling hold the index of
    // another row, and -1 means there is none.
    struct Node {
        std::string id, parent;
        int firstKid, sibling;
    };
    // Keyed by REL_INDEX, because the links name rows by that index and not by category id. The
    // map keeps the keys in rising order, which the search for the top of the tree relies on.
    std::map<int, Node> nodes;
    for (const Row& r : db.Rows("SELECT REL_INDEX, CATID, PARENTID, FIRSTKID, SIBLING FROM HICAT "
                                "WHERE REL_INDEX>=0 AND PARENTID<>'999999'"))
        nodes[std::stoi(*r[0])] = {*r[1], *r[2], std::stoi(*r[3]), std::stoi(*r[4])};
    // A failed ASSERT in this helper returns from the helper only; the test that called it goes
    // on.
    ASSERT_FALSE(nodes.empty());
    // If no node has the parent 000000, top stays -1, no chain is walked, and the count at the end
    // reports the nodes as unreached.
    int top = -1;
    for (const auto& [key, node] : nodes)
        if (node.parent == "000000") {
            // The first match in key order is the lowest index, so the search can stop.
            top = key;
            break;
        }
    std::set<int> seen;
    // Chains still to be walked, each as its first index and the parent id its nodes must have.
    // With node 0 having child 1 and sibling 3, the walk visits 0, puts the chain from 1 aside,
    // visits 3, reaches -1 and then takes up the chain from 1. The list replaces recursion, so a
    // deep tree needs no deep call stack.
    std::vector<std::pair<int, std::string>> chains = {{top, "000000"}};
    while (!chains.empty()) {
        // Copies the pair before pop_back removes it from the list.
        auto [key, parent] = chains.back();
        chains.pop_back();
        for (; key != -1; key = nodes.at(key).sibling) {
            // A link to an index that is not in the map stops the walk here. Without this check
            // the [] below would add an empty node for it and so change the count compared at the
            // end.
            ASSERT_EQ(1u, nodes.count(key)) << db.Path() << ": index " << key;
            // A second visit means that two links lead to one node or that a chain runs in a
            // circle. Stopping at once is needed in the second case, as the loops would otherwise
            // not end.
            ASSERT_TRUE(seen.insert(key).second) << db.Path() << ": index " << key << " twice";
            EXPECT_EQ(parent, nodes[key].parent) << db.Path() << ": index " << key;
            // The children wait in the list while the walk goes on along the siblings; their
            // expected parent is this node's id.
            if (nodes[key].firstKid != -1)
                chains.push_back({nodes[key].firstKid, nodes[key].id});
        }
    }
    // Finds nodes that no chain leads to, for example those behind a gap in the sibling links.
    EXPECT_EQ(nodes.size(), seen.size()) << db.Path();
}

TEST(FavoriteCookbook, HoldsEnoughRecipesChaptersAndKindsOfData)
{
    Cookbook db(VXC_COOKBOOK_FAVORITE);
    // The minimums are lower bounds, so the sample may grow without a change here. Two queries
    // need a closer look: the one for other spellings counts lines whose unit has the same VALUE
    // as a unit with a lower ITEM, and the one for three-level paths counts categories whose
    // parent has a parent of its own.
    struct Case {
        const char* what;
        const char* sql;
        long long minimum;
    } cases[] = {
        {"recipes", "SELECT COUNT(*) FROM RECIPE", 40},
        {"chapters with recipes", "SELECT COUNT(DISTINCT COOKBOOK) FROM RECIPE", 5},
        {"measuring systems used by lines", "SELECT COUNT(DISTINCT SYSTEM) FROM NewShowIngredients", 3},
        {"kinds of unit used by lines", "SELECT COUNT(DISTINCT U_TYPE) FROM NewShowIngredients", 4},
        {"seasoning lines", "SELECT COUNT(*) FROM NewShowIngredients WHERE SEASONING<>0", 10},
        {"optional lines", "SELECT COUNT(*) FROM QUANTITY WHERE OPTIONAL<>0", 5},
        {"range amounts", "SELECT COUNT(*) FROM QUANTITY WHERE MAX_QTY>MIN_QTY", 2},
        {"recipes used as ingredients", "SELECT COUNT(*) FROM QUANTITY WHERE TYPE='R'", 5},
        {"lines of ingredients without a grouping",
         "SELECT COUNT(*) FROM NewShowIngredients WHERE GROUP_NAME IS NULL", 1},
        {"other spellings of units in use",
         "SELECT COUNT(*) FROM QUANTITY Q JOIN MISC U ON U.TYPE='U' AND U.ITEM=Q.UNIT WHERE "
         "EXISTS (SELECT 1 FROM MISC C WHERE C.TYPE='U' AND C.VALUE=U.VALUE AND C.ITEM<U.ITEM)", 2},
        {"ingredient nutrition rows", "SELECT COUNT(*) FROM ING_NUTRITION", 100},
        {"recipe categories in use", "SELECT COUNT(DISTINCT CATID) FROM RCP_CAT_ITEM", 20},
        {"meal plan categories in use", "SELECT COUNT(DISTINCT CATID) FROM MENU_CAT_ITEM", 4},
        {"three-level category paths",
         "SELECT COUNT(*) FROM HICAT C JOIN HICAT P ON C.PARENTID=P.CATID WHERE P.PARENTID<>'000000'", 1},
        {"rated recipes", "SELECT COUNT(*) FROM RECIPE WHERE RATING<>0", 40},
        {"recipes with costs", "SELECT COUNT(*) FROM RECIPE WHERE COST>0", 40},
        {"recipes with a source", "SELECT COUNT(*) FROM RECIPE WHERE SOURCE<>''", 40},
        {"tips", "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='K'", 5},
        {"topic texts", "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='T'", 2},
        {"photos", "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='P'", 5},
        {"related recipes", "SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='R'", 1},
        {"references of meal plans", "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE='M'", 2},
        {"meal plans", "SELECT COUNT(*) FROM MENU", 4},
        {"meal plan items of every kind", "SELECT COUNT(DISTINCT TYPE) FROM MN_ITEM", 4},
        {"calendar entries", "SELECT COUNT(*) FROM CALENDAR", 5},
        {"stores", "SELECT COUNT(*) FROM STORE", 2},
        {"store sections", "SELECT COUNT(*) FROM STORE_SEC", 10},
        {"a fixed nutrition row", "SELECT COUNT(*) FROM RCP_NUTRITION WHERE READ_ONLY<>0", 1},
    };
    // The arguments read as "minimum <= count", so exactly the minimum is enough.
    for (const Case& c : cases)
        EXPECT_LE(c.minimum, db.Count(c.sql)) << c.what;
    // Every chapter holds recipes.
    EXPECT_EQ(0, db.Count("SELECT COUNT(*) FROM COOKBOOK WHERE COOKBOOK NOT IN (SELECT COOKBOOK FROM RECIPE)"));
}

TEST(FavoriteCookbook, LinksNameExistingRows)
{
    Cookbook db(VXC_COOKBOOK_FAVORITE);
    // The two checks complete each other. The rules test each first-child and sibling link by
    // itself, and the walk adds what one link can't show: circles and categories that are not
    // reached from the top.
    ExpectConsistent(db);
    ExpectTreeReachesEveryNode(db);
}

TEST(GeneratedCookbook, IsConsistentAtTheSizeAsked)
{
    Cookbook db(VXC_COOKBOOK_GENERATED300);
    // Exactly 300 and not a minimum, so both a recipe too few and one too many count as a wrong
    // size.
    EXPECT_EQ(300, db.Count("SELECT COUNT(*) FROM RECIPE"));
    // A join that matched nothing would leave this view empty without an error, so at least one
    // row is asked for.
    EXPECT_LT(0, db.Count("SELECT COUNT(*) FROM ShowSortedRecipesWithMediaTypes"));
    ExpectConsistent(db);
    ExpectTreeReachesEveryNode(db);
}

TEST(CookbookFixtures, TheCheckersFindBrokenLinks)
{
    // The small fixture keeps a link to a missing category, a line with a unit that
    // is not in the unit table and a gap in its category chain on purpose.
    Cookbook db(VXC_COOKBOOK_SMALL13);
    // Collects the descriptions of the rules that the small fixture breaks. If a query could not
    // find a broken row, its 0 in the tests above would prove nothing.
    std::set<std::string> broken;
    // The descriptions act as keys here, so a description changed in kViolations must be changed
    // in the expectations below too.
    for (const auto& v : kViolations)
        if (db.Count(v[1]) != 0)
            broken.insert(v[0]);
    EXPECT_EQ(1u, broken.count("recipe filed under a missing or meal plan category"));
    EXPECT_EQ(1u, broken.count("line with a missing unit"));
    EXPECT_EQ(1u, broken.count("related recipe that does not exist"));
    EXPECT_EQ(1u, broken.count("meal plan item naming a missing meal plan"));
    // A rule that the fixture does keep, to show that the queries do not simply report everything.
    EXPECT_EQ(0u, broken.count("recipe in a missing chapter"));
}

TEST(CookbookFixtures, UsedUpIdsAreTheHighest)
{
    Cookbook db(VXC_COOKBOOK_MAXIDS13);
    // The expected highest ids. With six digits, 999999 is the last id that fits, so a table that
    // holds it has no higher id to give.
    struct Case {
        const char* table;
        const char* column;
        const char* highest;
    } cases[] = {
        {"RECIPE", "RECIPE", "999999"},  // no recipe can be added
        {"HICAT", "CATID", "999999"},    // no category can be added
        {"REFERENC", "REFID", "999998"}, // one left
        {"MENU", "MENU", "999998"},
    };
    for (const Case& c : cases) {
        // Max compares the ids as text. That gives the highest number only because the ids have
        // the same width: as text, "99" would come after "100000".
        std::string m = std::string("Max(") + c.table + "." + c.column + ")";
        auto rows = db.Rows("SELECT " + m + " AS " + c.column + " FROM " + c.table + " HAVING " +
                            m + " IS NOT NULL");
        ASSERT_EQ(1u, rows.size()) << c.table;
        EXPECT_EQ(c.highest, rows[0][0].value_or("")) << c.table;
    }
}

// ---------------------------------------------------------------------------
// Texts: the database holds UTF-8, and every character must survive the program's
// conversion to Windows-1252.

// Decodes strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool DecodeUtf8(const std::string& s, std::vector<uint32_t>& out)
{
    // Clears the list first because callers reuse one vector for many texts. After a false result
    // it holds the characters decoded before the bad byte.
    out.clear();
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        // cp collects the character's bits, and min is the smallest value that needs a sequence of
        // this length. A result below min was written with more bytes than necessary.
        uint32_t cp, min;
        if (c < 0x80) {
            extra = 0, cp = c, min = 0;
        } else if ((c & 0xE0) == 0xC0) {
            // The first byte carries the top bits. For C3 A8 they are C3 & 1F = 3, and the loop
            // below adds the six bits of A8: 3 * 64 + 0x28 = 0xE8, the e grave.
            extra = 1, cp = c & 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, cp = c & 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, cp = c & 0x07, min = 0x10000;
        } else {
            // What is left is 0x80 to 0xBF, which can only continue a character, and 0xF8 to 0xFF,
            // which UTF-8 does not use.
            return false;
        }
        // The last byte of the character is at i + extra and must lie inside the text. For the
        // single byte C3 this is 0 + 1 >= 1, so the text is refused before the loop reads past its
        // end.
        if (extra > 0 && i + extra >= s.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + k]);
            // A continuation byte has the form 10xxxxxx. In C3 28 the second byte is an ordinary
            // bracket and fails here.
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // Well-formed bytes can still give a value that is not allowed: C0 AF gives 0x2F, below
        // its min of 0x80; ED A0 80 gives the surrogate 0xD800; F4 90 80 80 gives 0x110000.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// Tells whether a Unicode character has a place in Windows-1252 and is fit for a text. Control
// characters are refused apart from carriage return, line feed and tab.
bool FitsWindows1252(uint32_t cp)
{
    // The characters that Windows-1252 keeps in the bytes 0x80 to 0x9F. Their Unicode values are
    // different from their byte values, so they have to be listed.
    static const std::set<uint32_t> upper = {
        0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
        0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
        0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // In these two ranges the byte and the Unicode value are the same. The code points 0x80 to
    // 0x9F are left out on purpose: in Unicode they are control characters, so they reach the
    // lookup below and fail it.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return cp >= 0x20 || cp == '\r' || cp == '\n' || cp == '\t';
    return upper.count(cp) != 0;
}

TEST(CookbookTexts, TheCheckerRejectsBadUtf8)
{
    // The bytes stand as escapes, so the test does not depend on the encoding of the source. The
    // bad cases reach the different refusals of the decoder: a text that ends early, a wrong
    // continuation, a value too low, a surrogate and a value too high.
    struct Case {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"plain", true},
        {"Cr\xC3\xA8me", true},           // e grave
        {"\xE2\x82\xAC", true},           // euro sign
        {"\xC3", false},                  // cut short
        {"\xC3\x28", false},              // bad continuation
        {"\xC0\xAF", false},              // overlong "/"
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
        {"\xE8me", false},                // Windows-1252, not UTF-8
    };
    std::vector<uint32_t> cps;
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, DecodeUtf8(c.bytes, cps)) << c.bytes;
    EXPECT_TRUE(FitsWindows1252(0xE8));
    EXPECT_TRUE(FitsWindows1252(0x20AC));
    EXPECT_FALSE(FitsWindows1252(0x0100));  // A with macron
    EXPECT_FALSE(FitsWindows1252(0x85));    // a control character, not an ellipsis
}

TEST(CookbookTexts, AreUtf8ThatWindows1252CanHoldAndFitTheirColumns)
{
    for (const char* path : {VXC_COOKBOOK_FAVORITE, VXC_COOKBOOK_SMALL13, VXC_COOKBOOK_GENERATED300}) {
        Cookbook db(path);
        // Both count texts, not characters, and start again for each file.
        int texts = 0, accented = 0;
        std::vector<uint32_t> cps;
        for (const std::string& table : db.Objects("table")) {
            // Tables with this prefix belong to SQLite, such as sqlite_sequence, which it keeps
            // for AUTOINCREMENT columns. They hold no cookbook texts.
            if (table.rfind("sqlite_", 0) == 0)
                continue;
            Statement st(db.Handle(), "SELECT * FROM " + table);
            while (st.Step()) {
                for (int c = 0; c < st.Columns(); ++c) {
                    // Looks at the type of the stored value and not at the declared one, since
                    // SQLite allows them to differ. NULL cells are skipped as well, so the
                    // optional below has a value.
                    if (st.Type(c) != SQLITE_TEXT)
                        continue;
                    std::string text = *st.Text(c);
                    ++texts;
                    // Readers bind a text column at its declared size, which the
                    // driver counts in bytes of UTF-8.
                    const std::string type = st.DeclType(c);
                    // SQLite stores a longer text than VARCHAR(n) allows without complaint, so the
                    // limit has to be checked here. size() counts bytes: "Crème" has 5 characters
                    // but takes 6. For VARCHAR(40) the text after the prefix is "40)", which stoul
                    // reads as 40.
                    if (type.rfind("VARCHAR(", 0) == 0) {
                        EXPECT_LE(text.size(), std::stoul(type.substr(8)))
                            << path << ": " << table << "." << st.Name(c) << ": " << text;
                    }
                    // An ASSERT, because a text that can't be decoded leaves an incomplete list of
                    // characters, and checking those would say nothing about the text.
                    ASSERT_TRUE(DecodeUtf8(text, cps)) << path << ": " << table << "." << st.Name(c);
                    bool wide = false;
                    for (uint32_t cp : cps) {
                        EXPECT_TRUE(FitsWindows1252(cp)) << path << ": " << table << "." << st.Name(c)
                                                         << " U+" << std::hex << cp;
                        wide |= cp >= 0x80;
                    }
                    // Adds 1 for a text with at least one character outside ASCII, however many it
                    // has.
                    accented += wide;
                }
            }
        }
        // Without any texts the checks above would pass for want of something to check.
        EXPECT_LT(0, texts) << path;
        if (std::string(path) == VXC_COOKBOOK_FAVORITE) {
            // The sample must hold at least five such texts, so the conversion is tried on more
            // than plain ASCII.
            EXPECT_LE(5, accented);
        }
    }
    Cookbook fav(VXC_COOKBOOK_FAVORITE);
    // The literal is split after \xA9 because a hex escape takes as many hex digits as follow, and
    // the next letter, e, is one. Written in one piece, the escape would be \xA9e, which does not
    // fit into a char.
    EXPECT_EQ(1, fav.Count("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Cr\xC3\xA8me Br\xC3\xBBl\xC3\xA9" "e'"));
}

}  // namespace
