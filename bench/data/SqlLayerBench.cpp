// 20,000 ingredient lines written through column buffers (the prepared INSERT,
// and the INSERT text per row) and read back through the generic record set,
// against the same rows written and read with plain ODBC calls and with the
// SQLite C library in the same run. Every side works in one transaction, so the
// figures show the layers rather than the disk's syncs. The ratios to plain
// ODBC are printed at the end.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "OdbcTestEnv.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "MultiRecordColumn.h"
#include "PortRecordset.h"
#include "SchemaIds.h"

namespace fs = std::filesystem;

namespace {

// Times the same generated rows going into and out of the QUANTITY table by several routes. LineOf
// makes each row from its index alone, so the routes store equal data without sharing a list. The
// insert runs copy an empty cookbook and open it with the clock stopped, then write all rows in
// one transaction. The read runs share one cookbook, filled on first use, and throw if the row
// count differs from this constant. RatioReporter collects the times as runs finish and compares
// pairs of them by function name, so renaming a benchmark means changing its table too.
const int kRows = 20000;

// A fresh empty cookbook for one run.
std::string FreshCookbook(const char* name)
{
    fs::path p = fs::current_path() / name;
    // Overwriting drops the rows left by an earlier iteration; without it the copy would fail as
    // soon as the file exists.
    fs::copy_file(VXC_COOKBOOK_EMPTY13, p, fs::copy_options::overwrite_existing);
    return p.string();
}

// The values of row i, the same for both sides.
struct Line {
    char recipe[7];
    char item[7];
    char unit[7];
    double maxQty;
    double minQty;
    char preparation[40];
    int16_t optional;
};

// Everything follows from i, so any route can rebuild a row on its own. For i = 1234 the recipe is
// "000124", the item "000235", the unit "000011", the largest quantity 3.5, the smallest 0.5 and
// the flag 0. Ten rows in a row share a recipe, which gives 2,000 recipes.
Line LineOf(int i)
{
    Line l{};
    std::snprintf(l.recipe, sizeof l.recipe, "%06d", 1 + i / 10);
    std::snprintf(l.item, sizeof l.item, "%06d", 1 + i % 500);
    std::snprintf(l.unit, sizeof l.unit, "%06d", 1 + i % 17);
    l.maxQty = 1.5 + i % 7;
    l.minQty = 0.25 * (i % 4);
    // The longest text, for row 19999, has 27 characters and so fits the 40 bytes with its
    // terminator.
    std::snprintf(l.preparation, sizeof l.preparation, "finely chopped, batch %d", i);
    l.optional = static_cast<int16_t>(i % 2);
    return l;
}


// The array reference accepts exactly eight columns, the number later passed with them to the
// insert calls. The setters take no row index, so each column must get one value per row, in row
// order, to keep the rows aligned.
void FillColumnBuffers(CMultiRecordColumn (&c)[8])
{
    // Text widths leave out the terminator: an id is 6 here although its buffer in Line has 7
    // bytes. The numeric types pass 0 as their width.
    c[0].Init(SQL_VARCHAR, 6, kRows, kQuantityRecipe);
    c[1].Init(SQL_VARCHAR, 1, kRows, kQuantityType);
    c[2].Init(SQL_VARCHAR, 6, kRows, kQuantityItem);
    c[3].Init(SQL_DOUBLE, 0, kRows, kQuantityMax);
    c[4].Init(SQL_DOUBLE, 0, kRows, kQuantityMin);
    c[5].Init(SQL_VARCHAR, 6, kRows, kQuantityUnit);
    c[6].Init(SQL_VARCHAR, 80, kRows, kQuantityPreparation);
    c[7].Init(SQL_SMALLINT, 0, kRows, kQuantityOptional);
    for (int i = 0; i < kRows; ++i) {
        Line l = LineOf(i);
        c[0].SetText(l.recipe);
        c[1].SetText("I");
        c[2].SetText(l.item);
        c[3].SetDouble(l.maxQty);
        c[4].SetDouble(l.minQty);
        c[5].SetText(l.unit);
        c[6].SetText(l.preparation);
        c[7].SetFlag(l.optional);
    }
}

// bPrepared: InsertColumnRows; otherwise the INSERT text of each row.
void InsertThroughColumnBuffers(CCookbookDatabase& db, bool bPrepared)
{
    CMultiRecordColumn c[8];
    // Filling happens inside the timed part, so these figures include building the rows, as those
    // of the other insert routes do.
    FillColumnBuffers(c);
    db.BeginTrans();
    if (bPrepared) {
        // A failure throws before CommitTrans is reached, so a partial insert is never committed
        // or counted as a result.
        if (!db.InsertColumnRows("QUANTITY", c, 8, kRows))
            throw std::runtime_error("insert failed");
    } else {
        // Text is built and executed anew for each row, which is the cost this branch is there to
        // show. No row index is passed, so the row being built depends on state kept in the
        // columns, and BuildInsertColumns must be called once per row.
        for (int i = 0; i < kRows; ++i)
            if (!db.ExecuteStatement(db.BuildInsertColumns("QUANTITY", c, 8)))
                throw std::runtime_error("insert failed");
    }
    db.CommitTrans();
}

void InsertThroughColumnBuffersBench(benchmark::State& state, bool bPrepared)
{
    OdbcTestEnv::Get();
    for (auto _ : state) {
        // Copying and opening the cookbook stay out of the figure. Timing is running again when
        // the scope ends, so destroying the database object is included.
        state.PauseTiming();
        std::string path = FreshCookbook("bench-layer.prv");
        CCookbookDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path).c_str());
        state.ResumeTiming();
        InsertThroughColumnBuffers(db, bPrepared);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_InsertThroughColumnBuffers(benchmark::State& state)
{
    InsertThroughColumnBuffersBench(state, true);
}
// With real time, the iteration count and the rates follow the wall clock, so waiting on the disk
// counts as well.
BENCHMARK(BM_InsertThroughColumnBuffers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InsertThroughInsertText(benchmark::State& state)
{
    InsertThroughColumnBuffersBench(state, false);
}
BENCHMARK(BM_InsertThroughInsertText)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same rows through plain ODBC calls: one prepared INSERT, its
// parameters bound once to the row's buffers.
void BM_InsertRawOdbc(benchmark::State& state)
{
    OdbcTestEnv::Get();
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = FreshCookbook("bench-raw.prv");
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(path).c_str());
        state.ResumeTiming();
        COdbcStatement stmt = db.AllocStatement();
        // The column list fixes the meaning of parameters 1 to 8 below; changing its order means
        // renumbering the bindings.
        stmt.Prepare("INSERT INTO QUANTITY (RECIPE,TYPE,ITEM,MAX_QTY,MIN_QTY,UNIT,PREPARATN,OPTIONAL) "
                     "VALUES (?,?,?,?,?,?,?,?)");
        Line l{};
        char type[2] = "I";
        // SQL_NTS tells the driver to find a text's length by its terminator; 0 marks the numbers
        // as present and not null. The driver reads both variables at each Execute, so they must
        // live as long as the bindings are used.
        SQLLEN text = SQL_NTS, number = 0;
        SQLHSTMT h = stmt.Handle();
        auto bindText = [&](SQLUSMALLINT n, char* value, SQLULEN size) {
            SQLBindParameter(h, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, size, 0, value, 0, &text);
        };
        bindText(1, l.recipe, 6);
        bindText(2, type, 1);
        bindText(3, l.item, 6);
        SQLBindParameter(h, 4, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &l.maxQty, 0, &number);
        SQLBindParameter(h, 5, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &l.minQty, 0, &number);
        bindText(6, l.unit, 6);
        bindText(7, l.preparation, 80);
        SQLBindParameter(h, 8, SQL_PARAM_INPUT, SQL_C_SSHORT, SQL_SMALLINT, 0, 0, &l.optional, 0, &number);
        db.BeginTrans();
        for (int i = 0; i < kRows; ++i) {
            // Assigned in place because the bindings hold the addresses of l's members. A new Line
            // inside the loop would leave the driver reading the old values.
            l = LineOf(i);
            stmt.Execute();
        }
        db.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_InsertRawOdbc)->Unit(benchmark::kMillisecond)->UseRealTime();

// Owns one SQLite connection for its scope. Declare it before any Statement on it: destruction
// runs in reverse, and SQLite refuses to close a connection that still has open statements.
struct Sqlite {
    explicit Sqlite(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~Sqlite() { sqlite3_close(db); }
    // A copy would close the same handle a second time.
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    sqlite3* db = nullptr;
};

// Owns one prepared statement and finalizes it at scope end, also when an exception passes
// through. The connection is only borrowed and must outlive it.
struct Statement {
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* stmt = nullptr;
};

// Writes all rows in a transaction of its own, so the caller must not have one open. If a row
// fails, the exception skips the COMMIT, and closing the connection rolls the rows back.
void InsertDirect(sqlite3* db)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    Statement s(db, "INSERT INTO QUANTITY (RECIPE,TYPE,ITEM,MAX_QTY,MIN_QTY,UNIT,PREPARATN,OPTIONAL) "
                    "VALUES (?,?,?,?,?,?,?,?)");
    for (int i = 0; i < kRows; ++i) {
        Line l = LineOf(i);
        // SQLITE_TRANSIENT makes SQLite take a copy, since l ends with each turn while bindings
        // survive a reset. The literal "I" lives for the whole program, so SQLITE_STATIC is enough
        // there.
        sqlite3_bind_text(s.stmt, 1, l.recipe, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.stmt, 2, "I", -1, SQLITE_STATIC);
        sqlite3_bind_text(s.stmt, 3, l.item, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(s.stmt, 4, l.maxQty);
        sqlite3_bind_double(s.stmt, 5, l.minQty);
        sqlite3_bind_text(s.stmt, 6, l.unit, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s.stmt, 7, l.preparation, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s.stmt, 8, l.optional);
        if (sqlite3_step(s.stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(db));
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(s.stmt);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_InsertDirectSqlite(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::string path = FreshCookbook("bench-direct.prv");
        Sqlite db(path);
        state.ResumeTiming();
        InsertDirect(db.db);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_InsertDirectSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cookbook holding the rows, for the reads.
const std::string& FilledCookbook()
{
    // Kept for the whole process, so the rows are inserted once and later calls just return the
    // path. The readers call this before their timed loops, which keeps the filling out of their
    // figures.
    static std::string path;
    if (path.empty()) {
        path = FreshCookbook("bench-filled.prv");
        // The inner scope closes this connection before the path is handed to a reader.
        Sqlite db(path);
        InsertDirect(db.db);
    }
    return path;
}

// bAllColumns: every column of the table bound; otherwise the six read.
void ReadThroughPortRecordset(benchmark::State& state, bool bAllColumns)
{
    OdbcTestEnv::Get();
    CCookbookDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(FilledCookbook()).c_str());
    CStringList six;
    // These names must match the columns and order of the six-column SELECT below, since the list
    // describes that result to the record set.
    for (UINT id : {kQuantityRecipe, kQuantityType, kQuantityItem, kQuantityMax, kQuantityPreparation, kQuantityOptional})
        six.AddTail(LoadStringById(id));
    const CString sql = bAllColumns ? CString("SELECT * FROM QUANTITY")
                                    : CString("SELECT RECIPE,TYPE,ITEM,MAX_QTY,PREPARATN,OPTIONAL FROM QUANTITY");
    // Adding up values from each row gives the fetched data a use, so the compiler cannot drop the
    // reads.
    double checksum = 0;
    for (auto _ : state) {
        // A new record set per iteration puts opening the query and binding its columns into the
        // timed part.
        CPortRecordset rs(&db);
        if (!rs.OpenQuery("QUANTITY", sql, bAllColumns ? nullptr : &six))
            throw std::runtime_error("open failed");
        int rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext(), ++rows) {
            CRecordId recipe, item;
            char type = 0;
            double maxQty = 0;
            CString preparation;
            int16_t optional = 0;
            // The same six values are fetched in both modes, so the difference between the two
            // benchmarks comes from selecting and binding the other columns.
            rs.GetRecordIdById(kQuantityRecipe, recipe);
            rs.GetCharById(kQuantityType, type);
            rs.GetRecordIdById(kQuantityItem, item);
            rs.GetDoubleById(kQuantityMax, maxQty);
            rs.GetTextById(kQuantityPreparation, preparation);
            rs.GetShortValueById(kQuantityOptional, optional);
            checksum += maxQty + optional + preparation.GetLength();
        }
        // A read that stopped early would look fast, so a wrong count ends the run instead of
        // giving a figure.
        if (rows != kRows)
            throw std::runtime_error("wrong row count");
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadThroughPortRecordset(benchmark::State& state)
{
    ReadThroughPortRecordset(state, false);
}
BENCHMARK(BM_ReadThroughPortRecordset)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadThroughPortRecordsetAllColumns(benchmark::State& state)
{
    ReadThroughPortRecordset(state, true);
}
BENCHMARK(BM_ReadThroughPortRecordsetAllColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

// The driver's own floor: the same columns fetched with plain ODBC calls,
// the six read or every column of the table.
void ReadRawOdbc(benchmark::State& state, bool bAllColumns)
{
    OdbcTestEnv::Get();
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(FilledCookbook()).c_str());
    double checksum = 0;
    for (auto _ : state) {
        COdbcStatement stmt = db.AllocStatement();
        stmt.ExecDirect(bAllColumns ? "SELECT * FROM QUANTITY"
                                    : "SELECT RECIPE,TYPE,ITEM,MAX_QTY,PREPARATN,OPTIONAL FROM QUANTITY");
        int rows = 0;
        for (; stmt.Fetch() != SQL_NO_DATA; ++rows) {
            CString recipe, type, item, unit, preparation, brand;
            double maxQty = 0, minQty = 0;
            SQLINTEGER line = 0;
            SQLSMALLINT optional = 0, switched = 0;
            // ODBC numbers columns from 1 in the order of the SELECT, so the same field has
            // another number in each branch: RECIPE is 2 under SELECT * and 1 in the short list.
            if (bAllColumns) {
                stmt.GetValue(1, SQL_C_SLONG, &line, sizeof line);
                stmt.GetText(2, recipe);
                stmt.GetText(3, type);
                stmt.GetText(4, item);
                stmt.GetValue(5, SQL_C_DOUBLE, &maxQty, sizeof maxQty);
                stmt.GetValue(6, SQL_C_DOUBLE, &minQty, sizeof minQty);
                stmt.GetText(7, unit);
                stmt.GetText(8, preparation);
                stmt.GetValue(9, SQL_C_SSHORT, &optional, sizeof optional);
                stmt.GetValue(10, SQL_C_SSHORT, &switched, sizeof switched);
                stmt.GetText(11, brand);
            } else {
                stmt.GetText(1, recipe);
                stmt.GetText(2, type);
                stmt.GetText(3, item);
                stmt.GetValue(4, SQL_C_DOUBLE, &maxQty, sizeof maxQty);
                stmt.GetText(5, preparation);
                stmt.GetValue(6, SQL_C_SSHORT, &optional, sizeof optional);
            }
            checksum += maxQty + optional + preparation.GetLength();
        }
        if (rows != kRows)
            throw std::runtime_error("wrong row count");
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_ReadRawOdbc(benchmark::State& state)
{
    ReadRawOdbc(state, false);
}
BENCHMARK(BM_ReadRawOdbc)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadRawOdbcAllColumns(benchmark::State& state)
{
    ReadRawOdbc(state, true);
}
BENCHMARK(BM_ReadRawOdbcAllColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDirectSqlite(benchmark::State& state)
{
    Sqlite db(FilledCookbook());
    double checksum = 0;
    for (auto _ : state) {
        Statement s(db.db, "SELECT * FROM QUANTITY");
        int rows = 0;
        for (; sqlite3_step(s.stmt) == SQLITE_ROW; ++rows) {
            // SQLite numbers result columns from 0, so RECIPE is 1 here where the ODBC code uses
            // 2. The texts are copied because SQLite's pointers are valid only until the next
            // step.
            std::string recipe = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1));
            const unsigned char* type = sqlite3_column_text(s.stmt, 2);
            std::string item = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 3));
            double maxQty = sqlite3_column_double(s.stmt, 4);
            std::string preparation = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 7));
            int optional = sqlite3_column_int(s.stmt, 8);
            checksum += maxQty + optional + preparation.size() + (type ? type[0] : 0) + recipe.size() + item.size();
        }
        if (rows != kRows)
            throw std::runtime_error("wrong row count");
    }
    benchmark::DoNotOptimize(checksum);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadDirectSqlite)->Unit(benchmark::kMillisecond)->UseRealTime();

// Remembers each benchmark's processor time per iteration (on a shared machine
// the steadier measure; real time is shown above), and prints the ratios of
// our layers to plain ODBC when the run is over.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // The key is the bare function name, without suffixes such as the one UseRealTime adds, so
        // the names in Finalize match. With repetitions, a later entry replaces an earlier one and
        // the median, reported after the single runs, stays.
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                m_time[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Each pair names the measured side first and its baseline second.
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_InsertThroughColumnBuffers", "BM_InsertRawOdbc"},
            {"BM_InsertThroughInsertText", "BM_InsertRawOdbc"},
            {"BM_ReadThroughPortRecordset", "BM_ReadRawOdbc"},
            {"BM_ReadThroughPortRecordsetAllColumns", "BM_ReadRawOdbcAllColumns"},
            {"BM_InsertRawOdbc", "BM_InsertDirectSqlite"},
            {"BM_ReadRawOdbc", "BM_ReadDirectSqlite"},
        };
        // Baseline time over measured time gives a speed: 30 ms against 40 ms prints 0.75, so
        // below 1 means slower than the baseline. Pairs with a side left out by a filter are
        // skipped, and the test for zero avoids a division by it.
        for (const auto& p : pairs)
            if (m_time.count(p.first) && m_time.count(p.second) && m_time[p.first] > 0)
                std::printf("speed of %s relative to %s: %.2f\n", p.first, p.second,
                            m_time[p.second] / m_time[p.first]);
    }

private:
    std::map<std::string, double> m_time;
};

}  // namespace

int main(int argc, char** argv)
{
    // Takes the benchmark flags out of the arguments, so it must come before the run they control.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
