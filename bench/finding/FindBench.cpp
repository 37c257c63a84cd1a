// Find over a generated cookbook of 100,000 recipes: recipes by ingredient
// name ("garlic", mode 3: the ingredients that contain the text, the recipes
// that use them, each recipe's list entry) and by how the title sounds
// ("Creemy Aple Baik", mode 1 with Title Sounds Like), each to the filled
// found list in list-box order; beside the same rule run through the SQLite C
// library on the same file (one joined SELECT for the ingredient, a custom SQL
// function with the same sound rule for the titles). Each pair reports its
// row count, which must agree.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FindSearch.h"
#include "OdbcTestEnv.h"
#include "RMDatabase.h"
#include "TextUtil.h"
#include "WinSeam.h"

namespace {

const char kCookbook[] = VXC_FIND_COOKBOOK;
const char kIngredient[] = "garlic";
const char kSoundsLike[] = "Creemy Aple Baik";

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

// The found list's lines as the sorted list box holds them.
size_t FillFoundList()
{
    std::vector<CString> lines = find::SortedNames(g_FindFoundList);
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

void RunFind(benchmark::State& state, int mode, int field, const char* text)
{
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResetFindState();
        state.ResumeTiming();
        find::Search(Database(), 0, mode, text, field, false);
        rows = FillFoundList();
    }
    state.counters["rows"] = static_cast<double>(rows);
    ResetFindState();
}

void BM_FindByIngredient(benchmark::State& state)
{
    RunFind(state, find::kRecipeIngredient, find::kTitle, kIngredient);
}
BENCHMARK(BM_FindByIngredient)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FindBySoundAlike(benchmark::State& state)
{
    RunFind(state, find::kRecipeContents, find::kSoundsLike, kSoundsLike);
}
BENCHMARK(BM_FindBySoundAlike)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// ---- the same through the SQLite C library ----

void SoundsLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const char* title = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    char codes[16][5];
    int n = 0;
    SoundexWords(text, codes, 16, &n);
    sqlite3_result_int(ctx, TitleSoundsLike(title, codes, n) ? 1 : 0);
}

void RunSqlite(benchmark::State& state, const char* sql, const char* text)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(kCookbook, &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        throw std::runtime_error("cannot open the cookbook");
    sqlite3_create_function(db, "sounds_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SoundsLike, nullptr,
                            nullptr);
    size_t rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
        sqlite3_bind_text(stmt, 1, text, -1, SQLITE_STATIC);
        std::vector<std::string> titles;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            titles.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        sqlite3_finalize(stmt);
        std::stable_sort(titles.begin(), titles.end(), [](const std::string& a, const std::string& b) {
            return VxcCompareNames(a.c_str(), b.c_str()) < 0;
        });
        rows = titles.size();
        benchmark::DoNotOptimize(titles.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
    sqlite3_close(db);
}

void BM_SqliteByIngredient(benchmark::State& state)
{
    RunSqlite(state,
              "SELECT R.RECIPE, R.TITLE, R.SERVINGS FROM RECIPE R WHERE R.RECIPE IN "
              "(SELECT Q.RECIPE FROM QUANTITY Q WHERE Q.TYPE='I' AND Q.ITEM IN "
              "(SELECT I.INGREDIENT FROM INGREDNT I WHERE I.NAME LIKE '%' || ?1 || '%'))",
              kIngredient);
}
BENCHMARK(BM_SqliteByIngredient)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_SqliteBySoundAlike(benchmark::State& state)
{
    RunSqlite(state, "SELECT RECIPE, TITLE, SERVINGS FROM RECIPE WHERE sounds_like(TITLE, ?1)", kSoundsLike);
}
BENCHMARK(BM_SqliteBySoundAlike)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
