// The recipe list's paged record set over a generated cookbook of 100,000
// recipes in title order: the time to the first row (open, count, first fetch)
// and the time per 1,000 rows read one move at a time, against a plain
// SELECT ... ORDER BY TITLE stepped with the SQLite C library in the same run;
// the first page and the last row in every sort order.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "OdbcTestEnv.h"
#include "RMDatabase.h"
#include "RecipeListItem.h"
#include "VRecordset.h"

namespace fs = std::filesystem;

namespace {

const char kCookbook[] = VXC_PAGING_COOKBOOK;
const int kPage = 1000;
// The columns the paged record set fetches in mode 0, in the same order.
const char kPlainSelect[] = "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,PREP_MIN FROM RECIPE ORDER BY TITLE";

CRMDatabase& Database()
{
    static std::unique_ptr<CRMDatabase> db;
    if (!db) {
        OdbcTestEnv::Get();
        db = std::make_unique<CRMDatabase>();
        std::string connect = SqliteConnectText(kCookbook);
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
    explicit Statement(sqlite3* db, const char* sql = kPlainSelect)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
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
        item.m_fSortValue = static_cast<float>(sqlite3_column_double(stmt, 5));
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


// The first page of the list in every sort order (open, count and the rows a
// list box shows at once), and a jump from there to the last row; beside them
// the same statement read with the SQLite C library: the page with LIMIT, the
// last row with OFFSET.
const int kFirstPage = 20;

// The record set's statement in the order it reads, its tie-break included.
std::string BaseSelect(int16_t mode)
{
    CVRcpRecordset rs(&Database());
    if (!rs.OpenSorted(0, mode))
        throw std::runtime_error("cannot open the list");
    return std::string(rs.GetSqlText().c_str()) + ",RECIPE";
}

void BM_PagedFirstPage(benchmark::State& state)
{
    const auto mode = static_cast<int16_t>(state.range(0));
    CSortedRecipeListItem item;
    for (auto _ : state) {
        CVRcpRecordset rs(&Database());
        if (!rs.OpenSorted(0, mode) || rs.MoveFirst(item) != kMoveLoaded)
            throw std::runtime_error("no first row");
        for (int i = 1; i < kFirstPage; ++i)
            if (rs.MoveNext(item) != kMoveLoaded)
                throw std::runtime_error("move failed");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
}
BENCHMARK(BM_PagedFirstPage)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteFirstPage(benchmark::State& state)
{
    const std::string sql = BaseSelect(static_cast<int16_t>(state.range(0))) + " LIMIT " + std::to_string(kFirstPage);
    CSortedRecipeListItem item;
    for (auto _ : state) {
        Statement s(Direct().db, sql.c_str());
        for (int i = 0; i < kFirstPage; ++i)
            if (!s.Step(item))
                throw std::runtime_error("no row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
}
BENCHMARK(BM_SqliteFirstPage)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PagedJumpToLast(benchmark::State& state)
{
    const auto mode = static_cast<int16_t>(state.range(0));
    CSortedRecipeListItem item;
    for (auto _ : state) {
        state.PauseTiming();
        CVRcpRecordset rs(&Database());
        if (!rs.OpenSorted(0, mode) || rs.MoveFirst(item) != kMoveLoaded)
            throw std::runtime_error("no first row");
        state.ResumeTiming();
        if (rs.MoveLast(item) != kMoveLoaded)
            throw std::runtime_error("no last row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
        state.PauseTiming();
        if (item.m_nIndex != rs.GetRowCount() - 1)
            throw std::runtime_error("not the last row");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PagedJumpToLast)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SqliteJumpToLast(benchmark::State& state)
{
    const auto mode = static_cast<int16_t>(state.range(0));
    CVRcpRecordset rs(&Database());
    rs.OpenSorted(0, mode);
    const std::string sql = BaseSelect(mode) + " LIMIT 1 OFFSET " + std::to_string(rs.GetRowCount() - 1);
    CSortedRecipeListItem item;
    for (auto _ : state) {
        Statement s(Direct().db, sql.c_str());
        if (!s.Step(item))
            throw std::runtime_error("no row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
    }
}
BENCHMARK(BM_SqliteJumpToLast)->DenseRange(0, 9)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
