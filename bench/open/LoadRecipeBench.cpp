// Every recipe of a generated cookbook of 10,000 recipes loaded with its row,
// lines, categories, nutrition and references (mask 0x1F), as the recipe view
// and the reports load them; the figure is recipes per second.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "OdbcTestEnv.h"
#include "CookbookPaths.h"
#include "LaterReads.h"
#include "PortRecordset.h"
#include "RecipeData.h"
#include "SchemaIds.h"

namespace fs = std::filesystem;

namespace {


// The ids of every recipe, in id order.
std::vector<CRecordId> RecipeIds(CCookbookDatabase& db)
{
    std::vector<CRecordId> ids;
    CPortRecordset rs(&db);
    if (!db.OpenTable(kRecipeTable, nullptr, &rs))
        throw std::runtime_error("cannot read the recipes");
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CRecordId id;
        rs.GetRecordIdById(kRecipeId, id);
        ids.push_back(id);
    }
    return ids;
}

void LoadEveryRecipe(benchmark::State& state)
{
    OdbcTestEnv::Get();
    fs::path copy = fs::current_path() / "bench10000.prv";
    fs::copy_file(VXC_COOKBOOK_BENCH10K, copy, fs::copy_options::overwrite_existing);
    CLaterReadsDatabase db;
    if (!db.OpenCookbook(copy.string().c_str(), "")) {
        state.SkipWithError("the cookbook does not open");
        return;
    }
    std::vector<CRecordId> ids = RecipeIds(db);
    long lines = 0;
    for (auto _ : state) {
        for (const CRecordId& id : ids) {
            CRecipeData recipe;
            recipe.m_idRecipe = id;
            if (db.LoadRecipe(recipe, 0x1F) != 0) {
                state.SkipWithError("a recipe did not load");
                return;
            }
            lines += recipe.GetIngredients().GetCount();
            benchmark::DoNotOptimize(recipe.m_strTitle);
        }
    }
    state.counters["recipes"] = static_cast<double>(ids.size());
    state.counters["recipes/s"] =
        benchmark::Counter(static_cast<double>(ids.size()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lines/recipe"] =
        static_cast<double>(lines) / (static_cast<double>(ids.size()) * static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(LoadEveryRecipe)->Unit(benchmark::kSecond)->Iterations(1);

BENCHMARK_MAIN();
