// The recipe report written as Rich Text for 1,000 recipes of the generated
// cookbook (read beforehand, so only the writing is measured), and, as the
// reference, the same recipes' texts written with plain stdio calls.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "OdbcTestEnv.h"
#include "CookbookPaths.h"
#include "CustObList.h"
#include "FileOutput.h"
#include "IngData.h"
#include "RMDatabase.h"
#include "RecipeData.h"
#include "RecipeReport.h"
#include "System.h"

namespace fs = std::filesystem;

namespace {

// Two writers are timed over the same records, which are loaded once on first use and kept for the
// whole run. One sends each record through the report, the Rich Text output and the file beneath
// it; the other prints the record's strings directly. Both start their output file anew on each
// pass, and the cost of the formatting shows when their recipes per second are compared.
constexpr int kRecipes = 1000;

// Loads on the first call and then returns the same vector. Records that fail to load are left
// out, so the result can be shorter than kRecipes, or empty if the cookbook does not open; callers
// that need the full number must check.
std::vector<std::unique_ptr<CRecipeData>>& Recipes()
{
    static std::vector<std::unique_ptr<CRecipeData>> recipes;
    if (!recipes.empty())
        return recipes;
    OdbcTestEnv::Get();
    fs::path copy = fs::current_path() / "bench-rtf.prv";
    fs::copy_file(VXC_COOKBOOK_BENCH10K, copy, fs::copy_options::overwrite_existing);
    // Static because g_pDatabase keeps pointing at it after this function has returned.
    static CRMDatabase db;
    if (!db.OpenCookbook(copy.string().c_str(), ""))
        return recipes;
    g_pDatabase = &db;
    for (int i = 1; i <= kRecipes; ++i) {
        auto r = std::make_unique<CRecipeData>();
        r->m_idRecipe.SetNumber(static_cast<uint32_t>(i));
        if (db.LoadRecipe(*r, 0x1F) == 0)
            recipes.push_back(std::move(r));
    }
    return recipes;
}

void RichTextOfRecipes(benchmark::State& state)
{
    // Static for the same reason: g_pSystem still holds its address when the benchmark function is
    // left or entered again.
    static CSystem system;
    g_pSystem = &system;
    system.GetSettings().nRecipeNutrition = 1;
    auto& recipes = Recipes();
    if (recipes.size() < kRecipes) {
        state.SkipWithError("the cookbook did not give 1,000 recipes");
        return;
    }
    const std::string path = (fs::current_path() / "bench.rtf").string();
    for (auto _ : state) {
        // The order of declaration matters: the output takes over the file, and the report gets
        // only a pointer to the output, so the report must be destroyed first.
        auto file = std::make_unique<CReportFile>();
        file->Open(path.c_str());
        CRtfFileOutput out(std::move(file));
        CRecipeReport report(&out);
        for (auto& r : recipes)
            report.WriteRecipe(r.get(), nullptr);
    }
    state.counters["recipes/s"] =
        benchmark::Counter(static_cast<double>(recipes.size()), benchmark::Counter::kIsIterationInvariantRate);
}

// The same recipes' own texts, each followed by a line end: the least any
// writer of these recipes must do.
void PlainStdioOfTheSameTexts(benchmark::State& state)
{
    auto& recipes = Recipes();
    const std::string path = (fs::current_path() / "bench.txt").string();
    for (auto _ : state) {
        // Binary mode keeps each \r\n as written, and "w" empties the file left by the previous
        // pass.
        FILE* f = std::fopen(path.c_str(), "wb");
        for (auto& r : recipes) {
            std::fprintf(f, "%s\r\n%s\r\n%s\r\n", r->m_strTitle.c_str(), r->m_strIntro.c_str(),
                         r->m_strDirections.c_str());
            // GetNext returns the current line and moves p on; p is null after the last line, and
            // at once for a recipe without lines.
            for (POSITION p = r->GetIngredients().GetHeadPosition(); p;) {
                const CIngData* line = static_cast<const CIngData*>(r->GetIngredients().GetNext(p));
                // %g drops trailing zeros: 1.5, "cup", "flour" and "sifted" give 1.5, a tab, then
                // "cup flour, sifted".
                std::fprintf(f, "%g\t%s %s, %s\r\n", line->m_dMinQty, line->m_strUnit.c_str(),
                             line->m_strName.c_str(), line->m_strPreparation.c_str());
            }
        }
        // Closing belongs to the measured pass, since it writes out what stdio still holds in its
        // buffer.
        std::fclose(f);
    }
    state.counters["recipes/s"] =
        benchmark::Counter(static_cast<double>(recipes.size()), benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(RichTextOfRecipes)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(PlainStdioOfTheSameTexts)->Unit(benchmark::kMillisecond)->MinTime(1.0);

BENCHMARK_MAIN();
