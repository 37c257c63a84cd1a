// 10,000 new recipes of 12 ingredient lines each stored through
// CCookbookDatabase::StoreNewRecipe (the recipe row, its lines, the lines read
// back in their stored form, the computed nutrition row, one transaction per
// recipe), against the same rows inserted with the SQLite C library, also one
// transaction per recipe, in the same run. Both cookbooks start as copies of
// the generated 300-recipe cookbook (its ingredients and units) and lie in
// memory-backed storage when there is some, so that neither side measures
// the disk's syncs.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <stdexcept>
#include <string>

#include "OdbcTestEnv.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "IngData.h"
#include "RecipeData.h"

namespace fs = std::filesystem;

namespace {

const int kRecipes = 10000;
const int kLines = 12;
const int kIngredients = 118;  // ingredients 000001 to 000118 of the base cookbook
const int kUnits = 6;          // units 000001 to 000006

// The process number keeps runs at the same time apart in shared memory. Without /dev/shm the
// current folder is used, which BM_StoreNewRecipes must then leave standing.
fs::path WorkFolder()
{
    fs::path shm = "/dev/shm";
    fs::path dir = fs::exists(shm) ? shm / ("vxc-write-bench-" + std::to_string(getpid())) : fs::current_path();
    fs::create_directories(dir);
    return dir;
}

std::string Id(int n)
{
    // Six digits and the terminator take seven bytes; Id(301) gives "000301".
    char text[8];
    std::snprintf(text, sizeof text, "%06d", n);
    return text;
}

// Recipe r's values and its line l's, the same for both sides.
struct RecipeValues {
    std::string title, intro, directions, prep, cook;
    int servings, prepMin, cookMin;
};

// The time texts and the minute counts describe the same times. For r = 45 the preparation is
// "0:15" and 15, the cooking "1:05" and 65, with 5 servings. r % 10 is one digit and 10 + r % 40
// is always two, so the texts need no padding.
RecipeValues ValuesOf(int r)
{
    return {"Benchmark recipe " + std::to_string(r), "A short introduction to recipe " + std::to_string(r) + ".",
            "Mix everything, then bake for " + std::to_string(20 + r % 40) + " minutes until golden.",
            "0:" + std::to_string(10 + r % 40), "1:0" + std::to_string(r % 10), 2 + r % 6, 10 + r % 40, 60 + r % 10};
}

struct LineValues {
    std::string item, unit, preparation;
    double minQty, maxQty;
    int optional;
};

// Item and unit numbers are 1 plus a remainder, so they stay within the base cookbook's rows. For
// r = 1, l = 2 the item is 1 + 33 = "000034", the unit "000004" and both quantities 1.0. As 13 and
// 118 share no factor, the twelve lines of a recipe name twelve different ingredients.
LineValues LineOf(int r, int l)
{
    double min = 0.25 * (1 + (r + l) % 8);
    // One line in three is a range half a unit wide, the others have equal ends, and only the last
    // line is optional.
    return {Id(1 + (r * 7 + l * 13) % kIngredients), Id(1 + (r + l) % kUnits), "chopped " + std::to_string(l),
            min, min + (l % 3 == 0 ? 0.5 : 0.0), l == kLines - 1 ? 1 : 0};
}

// Returns the seconds taken to store all the recipes, and throws when the cookbook does not open
// or a recipe is refused.
double StoreThroughTheDatabase(const std::string& path)
{
    CCookbookDatabase* db = new CRMDatabase;
    std::unique_ptr<CCookbookDatabase> owner(db);
    if (!db->OpenCookbook(path.c_str(), ""))
        throw std::runtime_error("the cookbook does not open");
    // Opening is left out of the time, as it is in StoreThroughSqlite. Building the values is
    // inside it on both sides.
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRecipes; ++r) {
        RecipeValues v = ValuesOf(r);
        // A new object for each recipe, so the lines of the one before do not pile up in it.
        CRecipeData recipe;
        recipe.m_idChapter.SetText("000001");
        recipe.m_strTitle = v.title.c_str();
        recipe.m_strIntro = v.intro.c_str();
        recipe.m_strDirections = v.directions.c_str();
        recipe.m_nServings = static_cast<int16_t>(v.servings);
        recipe.m_strPrepTime = v.prep.c_str();
        recipe.m_strCookTime = v.cook.c_str();
        for (int l = 0; l < kLines; ++l) {
            LineValues lv = LineOf(r, l);
            auto* line = new CIngData;
            line->m_idItem.SetText(lv.item.c_str());
            line->m_idUnit.SetText(lv.unit.c_str());
            line->m_strPreparation = lv.preparation.c_str();
            line->m_dMinQty = lv.minQty;
            line->m_dMaxQty = lv.maxQty;
            line->m_nOptional = static_cast<int16_t>(lv.optional);
            recipe.GetIngredients().AddTail(line);
        }
        // Any result but zero ends the run, so no time is returned for fewer than 10,000 recipes.
        if (db->StoreNewRecipe(recipe, FALSE) != 0)
            throw std::runtime_error("a recipe was not stored");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Owns one connection. Copying is deleted because two owners would close the same handle twice.
struct Sqlite {
    explicit Sqlite(const std::string& path)
    {
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
    }
    ~Sqlite() { sqlite3_close(db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    void Exec(const char* sql)
    {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    sqlite3* db = nullptr;
};

// Owns one prepared statement, parsed once and run many times. It keeps the connection only to
// fetch error texts.
struct Statement {
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string may change or go before Run.
    // Parameter numbers start at 1.
    void Text(int i, const std::string& s) { sqlite3_bind_text(stmt, i, s.c_str(), -1, SQLITE_TRANSIENT); }
    void Run()
    {
        // An INSERT returns no rows, so SQLITE_DONE is the one good result. The reset makes the
        // statement ready to run again but keeps its bindings, so callers bind each value that
        // changes.
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(stmt);
    }
    sqlite3* m_db;
    sqlite3_stmt* stmt = nullptr;
};

double StoreThroughSqlite(const std::string& path)
{
    // Declared before the statements and so destroyed after them: sqlite3_close refuses a
    // connection that still has unfinalized statements.
    Sqlite sqlite(path);
    Statement recipe(sqlite.db,
                     "INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS, RATING, COST, PREP_MIN, COOK_MIN, "
                     "STND_MIN, TOTAL_MIN, INTRO, DIRECTIONS) VALUES ('000001', ?, ?, ?, 0, 0, ?, ?, 0, ?, ?, ?)");
    Statement line(sqlite.db,
                   "INSERT INTO QUANTITY (RECIPE, TYPE, ITEM, MAX_QTY, MIN_QTY, UNIT, PREPARATN, OPTIONAL, SWITCH, "
                   "BRAND) VALUES (?, 'I', ?, ?, ?, ?, ?, ?, 0, '000000')");
    Statement nutrition(sqlite.db, "INSERT INTO RCP_NUTRITION (ITEM_ID, PROTEIN) VALUES (?, ?)");
    auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < kRecipes; ++r) {
        RecipeValues v = ValuesOf(r);
        // The base cookbook holds 300 recipes, so the new ones run from "000301" to "010300".
        std::string id = Id(301 + r);
        // One transaction per recipe, to match the other side. If a step throws before COMMIT,
        // closing the connection rolls the open recipe back.
        sqlite.Exec("BEGIN");
        recipe.Text(1, id);
        recipe.Text(2, v.title);
        sqlite3_bind_int(recipe.stmt, 3, v.servings);
        sqlite3_bind_int(recipe.stmt, 4, v.prepMin);
        sqlite3_bind_int(recipe.stmt, 5, v.cookMin);
        sqlite3_bind_int(recipe.stmt, 6, v.prepMin + v.cookMin);
        recipe.Text(7, v.intro);
        recipe.Text(8, v.directions);
        recipe.Run();
        for (int l = 0; l < kLines; ++l) {
            LineValues lv = LineOf(r, l);
            line.Text(1, id);
            line.Text(2, lv.item);
            // The statement lists MAX_QTY before MIN_QTY, so the larger value is parameter 3.
            sqlite3_bind_double(line.stmt, 3, lv.maxQty);
            sqlite3_bind_double(line.stmt, 4, lv.minQty);
            line.Text(5, lv.unit);
            line.Text(6, lv.preparation);
            sqlite3_bind_int(line.stmt, 7, lv.optional);
            line.Run();
        }
        nutrition.Text(1, id);
        // A constant: this side writes the nutrition row without computing it.
        sqlite3_bind_double(nutrition.stmt, 2, 1.0);
        nutrition.Run();
        sqlite.Exec("COMMIT");
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StoreNewRecipes(benchmark::State& state)
{
    OdbcTestEnv::Get();
    fs::path dir = WorkFolder();
    double ours = 0, reference = 0;
    for (auto _ : state) {
        fs::path a = dir / "store-ours.prv", b = dir / "store-sqlite.prv";
        // Overwriting replaces what an earlier run left, so both sides begin with the same 300
        // recipes.
        fs::copy_file(VXC_COOKBOOK_GENERATED300, a, fs::copy_options::overwrite_existing);
        fs::copy_file(VXC_COOKBOOK_GENERATED300, b, fs::copy_options::overwrite_existing);
        try {
            ours = StoreThroughTheDatabase(a.string());
            reference = StoreThroughSqlite(b.string());
        } catch (const std::exception& e) {
            // The benchmark library requires leaving the loop after SkipWithError.
            state.SkipWithError(e.what());
            break;
        }
        // Only the database side becomes the benchmark's time; the SQLite time appears in the
        // counters.
        state.SetIterationTime(ours);
    }
    // remove_all accepts a path that does not exist, so this also works when a copy was never
    // made.
    fs::remove_all(dir / "store-ours.prv");
    fs::remove_all(dir / "store-sqlite.prv");
    if (dir != fs::current_path())
        fs::remove_all(dir);
    state.counters["recipes/s"] = kRecipes / ours;
    state.counters["sqlite recipes/s"] = kRecipes / reference;
    state.counters["slower"] = ours / reference;
}
// Manual time takes the value given to SetIterationTime, which leaves out the file copies. A
// single iteration keeps the library from repeating the whole run.
BENCHMARK(BM_StoreNewRecipes)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
