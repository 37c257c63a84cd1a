// The recipe list's paged record set over a generated cookbook of 100,000
// recipes in title order: the time to the first row (open, count, first fetch)
// and the time per 1,000 rows read one move at a time, against a plain
// SELECT ... ORDER BY TITLE stepped with the SQLite C library in the same run.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "RMDatabase.h"
#include "RecipeListItem.h"
#include "VRecordset.h"

namespace fs = std::filesystem;

namespace {

const char kDriverName[] = "Provendra Access Driver (*.prv)";
const char kCookbook[] = VXC_PAGING_COOKBOOK;
const int kPage = 1000;
// The columns the paged record set fetches in mode 0, in the same order.
const char kPlainSelect[] = "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,PREP_MIN FROM RECIPE ORDER BY TITLE";

// The driver manager reads a benchmark-local odbcinst.ini (never the user's).
void PrepareOdbc()
{
    static bool done = false;
    if (done)
        return;
    fs::path dir = fs::current_path() / "odbc";
    fs::create_directories(dir);
    std::ofstream(dir / "odbcinst.ini") << "[" << kDriverName
                                        << "]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n";
    std::ofstream(dir / "odbc.ini") << "";
    setenv("ODBCSYSINI", dir.c_str(), 1);
    setenv("ODBCINI", (dir / "odbc.ini").c_str(), 1);
    done = true;
}

CRMDatabase& Database()
{
    static std::unique_ptr<CRMDatabase> db;
    if (!db) {
        PrepareOdbc();
        db = std::make_unique<CRMDatabase>();
        std::string connect = std::string("ODBC;DRIVER={") + kDriverName + "};Database=" + kCookbook + ";NoCreat=1;";
        db->Open(nullptr, FALSE, TRUE, connect.c_str());
    }
    return *db;
}

// Opened in title order and on its first row.
std::unique_ptr<CVRcpRecordset> OpenOnFirstRow(CSortedRecipeListItem& item)
{
    auto rs = std::make_unique<CVRcpRecordset>(&Database());
    if (!rs->OpenSorted(0, 0) || rs->MoveFirst(item) != kMoveLoaded)
        throw std::runtime_error("cannot page the cookbook");
    return rs;
}

void BM_PagedFirstRow(benchmark::State& state)
{
    CSortedRecipeListItem item;
    for (auto _ : state) {
        auto rs = OpenOnFirstRow(item);
        benchmark::DoNotOptimize(item.m_strName.GetLength());
        state.PauseTiming();
        rs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PagedFirstRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PagedPer1000Rows(benchmark::State& state)
{
    CSortedRecipeListItem item;
    auto rs = OpenOnFirstRow(item);
    int32_t row = 0;
    for (auto _ : state) {
        if (row + kPage >= rs->GetRowCount()) {
            state.PauseTiming();
            rs = OpenOnFirstRow(item);
            row = 0;
            state.ResumeTiming();
        }
        for (int i = 0; i < kPage; ++i)
            if (rs->MoveNext(item) != kMoveLoaded)
                throw std::runtime_error("move failed");
        row += kPage;
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * kPage);
}
BENCHMARK(BM_PagedPer1000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole list, first row to last.
void BM_PagedWholeList(benchmark::State& state)
{
    CSortedRecipeListItem item;
    int64_t rows = 0;
    for (auto _ : state) {
        auto rs = OpenOnFirstRow(item);
        rows = 1;
        while (rs->MoveNext(item) == kMoveLoaded)
            ++rows;
        if (rows != rs->GetRowCount())
            throw std::runtime_error("rows missing");
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_PagedWholeList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

struct Sqlite {
    Sqlite()
    {
        if (sqlite3_open_v2(kCookbook, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open the cookbook");
    }
    ~Sqlite() { sqlite3_close(db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    sqlite3* db = nullptr;
};

struct Statement {
    explicit Statement(sqlite3* db)
    {
        if (sqlite3_prepare_v2(db, kPlainSelect, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // One row into the same fields the list item gets; false at the end.
    bool Step(CSortedRecipeListItem& item)
    {
        if (sqlite3_step(stmt) != SQLITE_ROW)
            return false;
        item.m_id.SetText(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        item.m_strName = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        item.m_idChapter.SetText(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)));
        item.m_nServings = static_cast<int16_t>(sqlite3_column_int(stmt, 3));
        item.m_nRating = static_cast<int16_t>(sqlite3_column_int(stmt, 4));
        item.m_fSortValue = 0;
        return true;
    }
    sqlite3_stmt* stmt = nullptr;
};

Sqlite& Direct()
{
    static Sqlite db;
    return db;
}

void BM_SqliteFirstRow(benchmark::State& state)
{
    CSortedRecipeListItem item;
    for (auto _ : state) {
        Statement s(Direct().db);
        if (!s.Step(item))
            throw std::runtime_error("no row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
}
BENCHMARK(BM_SqliteFirstRow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqlitePer1000Rows(benchmark::State& state)
{
    CSortedRecipeListItem item;
    auto s = std::make_unique<Statement>(Direct().db);
    for (auto _ : state) {
        for (int i = 0; i < kPage; ++i) {
            if (!s->Step(item)) {
                state.PauseTiming();
                s = std::make_unique<Statement>(Direct().db);
                state.ResumeTiming();
                --i;
            }
        }
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * kPage);
}
BENCHMARK(BM_SqlitePer1000Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteWholeList(benchmark::State& state)
{
    CSortedRecipeListItem item;
    int64_t rows = 0;
    for (auto _ : state) {
        Statement s(Direct().db);
        rows = 0;
        while (s.Step(item))
            ++rows;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_SqliteWholeList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
