// The recipe list's paged record set over a generated cookbook of 100,000
// recipes in title order: the time to the first row (open, count, first fetch)
// and the time per 1,000 rows read one move at a time, against a plain
// SELECT ... ORDER BY TITLE stepped with the SQLite C library in the same run;
// the first page and the last row in every sort order, with their ratios to
// the same statement read with the C library.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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


// The first page of a list in every sort order (open, count and the rows a
// list box shows at once), and a jump from there to the last row, for the
// whole list, a chapter, the smallest category and the photo list. Beside each,
// the list's own statement (its tie-break included) read with the SQLite C
// library in the same run: the page with LIMIT, the last row with OFFSET. The
// time shown is ours; sqlite_ms is the reference's, ratio ours over it.
const int kFirstPage = 20;
const int kReferenceRuns = 5;

enum ListKind { kWholeList, kChapter, kCategory, kPhotos };
const char* const kListNames[] = {"whole list", "chapter", "category", "photos"};
const char* const kModeNames[] = {"title", "rating", "calories", "% fat", "fat", "sodium", "cholesterol",
                                  "total time", "prep time", "cost"};

// The smallest category of the cookbook.
uint32_t SmallestCategory()
{
    static uint32_t category = 0;
    if (!category) {
        Statement s(Direct().db, "SELECT CATID FROM RCP_CAT_ITEM GROUP BY CATID ORDER BY COUNT(*),CATID LIMIT 1");
        if (sqlite3_step(s.stmt) != SQLITE_ROW)
            throw std::runtime_error("no category");
        category = static_cast<uint32_t>(sqlite3_column_int(s.stmt, 0));
    }
    return category;
}

std::unique_ptr<CVRecordset> OpenList(int kind, int16_t mode)
{
    std::unique_ptr<CVRecordset> rs;
    uint32_t key = 0;
    switch (kind) {
    case kChapter: key = 2; break;
    case kCategory: key = SmallestCategory(); break;
    case kPhotos: key = kKeyRecipesWithPhotos; break;
    default: break;
    }
    if (kind == kCategory)
        rs = std::make_unique<CVCatRecordset>(&Database());
    else
        rs = std::make_unique<CVRcpRecordset>(&Database());
    if (!rs->OpenSorted(key, mode))
        throw std::runtime_error("cannot open the list");
    return rs;
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The median of a few reads of the statement's rows with the C library,
// measured once per statement.
double ReferenceMs(const std::string& sql, int rows)
{
    static std::map<std::string, double> measured;
    auto found = measured.find(sql);
    if (found != measured.end())
        return found->second;
    CSortedRecipeListItem item;
    std::vector<double> times;
    for (int run = 0; run < kReferenceRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        Statement s(Direct().db, sql.c_str());
        for (int i = 0; i < rows; ++i)
            if (!s.Step(item))
                throw std::runtime_error("no row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
        times.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return measured[sql] = times[times.size() / 2];
}

void Report(benchmark::State& state, double ours, double reference)
{
    const int kind = static_cast<int>(state.range(0));
    state.SetLabel(std::string(kListNames[kind]) + ", " + kModeNames[state.range(1)]);
    state.counters["sqlite_ms"] = reference;
    state.counters["ratio"] = ours / static_cast<double>(state.iterations()) / reference;
}

void BM_FirstPage(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const auto mode = static_cast<int16_t>(state.range(1));
    const std::string sql = std::string(OpenList(kind, mode)->GetSqlText().c_str()) + ",RECIPE LIMIT " +
                            std::to_string(kFirstPage);
    CSortedRecipeListItem item;
    double ours = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto rs = OpenList(kind, mode);
        if (rs->MoveFirst(item) != kMoveLoaded)
            throw std::runtime_error("no first row");
        for (int i = 1; i < kFirstPage && i < rs->GetRowCount(); ++i)
            if (rs->MoveNext(item) != kMoveLoaded)
                throw std::runtime_error("move failed");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        ours += ms;
        state.SetIterationTime(ms / 1000);
    }
    Report(state, ours, ReferenceMs(sql, kFirstPage));
}

void BM_JumpToLast(benchmark::State& state)
{
    const int kind = static_cast<int>(state.range(0));
    const auto mode = static_cast<int16_t>(state.range(1));
    auto counted = OpenList(kind, mode);
    const std::string sql = std::string(counted->GetSqlText().c_str()) + ",RECIPE LIMIT 1 OFFSET " +
                            std::to_string(counted->GetRowCount() - 1);
    counted.reset();
    CSortedRecipeListItem item;
    double ours = 0;
    for (auto _ : state) {
        auto rs = OpenList(kind, mode);
        if (rs->MoveFirst(item) != kMoveLoaded)
            throw std::runtime_error("no first row");
        auto start = std::chrono::steady_clock::now();
        if (rs->MoveLast(item) != kMoveLoaded)
            throw std::runtime_error("no last row");
        benchmark::DoNotOptimize(item.m_strName.GetLength());
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        ours += ms;
        state.SetIterationTime(ms / 1000);
        if (item.m_nIndex != rs->GetRowCount() - 1)
            throw std::runtime_error("not the last row");
    }
    Report(state, ours, ReferenceMs(sql, 1));
}

// Every order of the whole list; title and calories of the smaller lists.
void Lists(benchmark::internal::Benchmark* b)
{
    for (int mode = 0; mode <= 9; ++mode)
        b->Args({kWholeList, mode});
    for (int kind : {kChapter, kCategory, kPhotos})
        for (int mode : {0, 2})
            b->Args({kind, mode});
}
BENCHMARK(BM_FirstPage)->Apply(Lists)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_JumpToLast)->Apply(Lists)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
