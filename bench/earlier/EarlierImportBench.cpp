// The same 5,000 generated recipes, each source imported into a fresh copy of
// the small test cookbook by the import run, chapter by chapter:
//   MealMaster     the MealMaster file, read by its reader: the reference;
//   Larderon       the Larderon 4.0 tables (flat categories, scrambled texts);
//   Marjolane      the Marjolane 1.0 tables (category tree, references);
//   Provendra      the Provendra 1.0 database;
//   CurrentSchema  the cookbook the MealMaster run made, read as a cookbook of
//                  our own schema.
// Each figure is recipes per second, with the time over the reference's
// ("x reference"). The timed part is what the user waits for: the source
// opened, its titles read and every recipe stored.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Arbiter.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "CustObArray.h"
#include "DatabaseImporter.h"
#include "EarlierPaths.h"
#include "ListItem.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "ProgramPaths.h"
#include "RecipeImport.h"
#include "WinSeam.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRecipes = VXC_EARLIER_BENCH_RECIPES;
double g_referenceSeconds = 0;
const char kCurrentSchemaSource[] = "current-source.prv";
// The chapter of the current-schema source that holds the generated recipes.
uint32_t g_generatedChapter = 0;

std::string Scratch(const char* name)
{
    return (fs::current_path() / name).string();
}

// A fresh copy of the small test cookbook, opened.
bool OpenFresh(CRMDatabase& db, const char* name)
{
    OdbcTestEnv::Get();  // the benchmark's own driver manager files
    SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    SetProgramFolderForTest(VXC_EARLIER_PROGRAM_DIR);
    const std::string path = Scratch(name);
    fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), path, fs::copy_options::overwrite_existing);
    return db.OpenCookbook(path.c_str(), "");
}

std::vector<int> Positions(int count)
{
    std::vector<int> all(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        all[static_cast<size_t>(i)] = i;
    return all;
}

void Report(benchmark::State& state, double seconds, int recipes)
{
    state.counters["recipes/s"] = benchmark::Counter(recipes, benchmark::Counter::kIsIterationInvariantRate);
    if (g_referenceSeconds > 0)
        state.counters["x reference"] = seconds / g_referenceSeconds;
}

void MealMaster(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CRMDatabase fresh;
        TOCListItem target("Generated", 0, 'T');
        if (!OpenFresh(fresh, "mealmaster.prv") || !fresh.SaveChapter(target)) {
            state.SkipWithError("the cookbook does not open");
            return;
        }
        g_generatedChapter = target.m_id.GetNumber();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CMealMasterImporter importer(&fresh);
        if (!importer.OpenFile(VXC_EARLIER_BENCH_MEALMASTER) || importer.ReadTitles() != kRecipes) {
            state.SkipWithError("the MealMaster file does not list its recipes");
            return;
        }
        const ImportOutcome out = ImportRecipes(importer, fresh, Positions(kRecipes), target);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (out.imported != kRecipes) {
            state.SkipWithError("not every recipe was stored");
            return;
        }
        state.PauseTiming();
        fresh.Close();
        // The cookbook the reference made is the current-schema source.
        fs::copy_file(Scratch("mealmaster.prv"), Scratch(kCurrentSchemaSource), fs::copy_options::overwrite_existing);
        state.ResumeTiming();
    }
    g_referenceSeconds = seconds;
    Report(state, seconds, kRecipes);
}

// Every chapter of the source imported (or only the one of that id); the
// number of recipes stored, -1 when the source did not open.
int ImportChapters(CDatabaseImporter& importer, CRMDatabase& db, const std::string& path, uint32_t only)
{
    if (importer.OpenFile(path.c_str()) != 1)
        return -1;
    CCustObArray chapters;
    if (!importer.GetChapterList(chapters))
        return -1;
    int imported = 0;
    for (int i = 0; i < chapters.GetSize(); ++i) {
        const auto* chapter = dynamic_cast<const TOCListItem*>(chapters.GetAt(i));
        if (!chapter || (only != 0 && chapter->m_id.GetNumber() != only))
            continue;
        importer.m_idSourceChapter = chapter->m_id;
        importer.ReadTitles();
        TOCListItem target(chapter->m_strName, 0, 'T');
        if (!db.SaveChapter(target))
            return -1;
        importer.GetTitleItem()->CopyFrom(target);
        imported += ImportRecipes(importer, db, Positions(importer.GetTitleCount()), target).imported;
    }
    return imported;
}

void Source(benchmark::State& state, UINT kind, UINT type, const std::string& file, uint32_t only = 0)
{
    if (g_referenceSeconds <= 0) {
        state.SkipWithError("the reference did not run");
        return;
    }
    double seconds = 0;
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CRMDatabase fresh;
        if (!OpenFresh(fresh, "target.prv")) {
            state.SkipWithError("the cookbook does not open");
            return;
        }
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        CDatabaseImporter importer(&fresh);
        importer.m_nSourceKind = kind;
        importer.m_nSourceType = type;
        imported = ImportChapters(importer, fresh, file, only);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (imported < 0) {
            state.SkipWithError("the source does not open");
            return;
        }
    }
    // Recipes the engine refuses (none in these sources) would not count.
    state.counters["imported"] = imported;
    if (imported != kRecipes)
        state.SkipWithError("not every recipe was imported");
    Report(state, seconds, imported);
}

void Larderon(benchmark::State& state)
{
    Source(state, kSourceKindFoxPro, kSourceLarderonImport,
           std::string(VXC_EARLIER_BENCH_SOURCES) + "/large/larderon/LR4001.DBF");
}

void Marjolane(benchmark::State& state)
{
    Source(state, kSourceKindFoxPro, kSourceMarjolaneImport,
           std::string(VXC_EARLIER_BENCH_SOURCES) + "/large/marjolane/LR4001.DBF");
}

void Provendra(benchmark::State& state)
{
    Source(state, kSourceKindProvendra, kSourceProvendraImport,
           std::string(VXC_EARLIER_BENCH_SOURCES) + "/large/provendra/FAVORITE.MDB");
}

void CurrentSchema(benchmark::State& state)
{
    Source(state, kSourceKindProvendra, kSourceProvendra12Import, Scratch(kCurrentSchemaSource), g_generatedChapter);
}

}  // namespace

BENCHMARK(MealMaster)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Larderon)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Marjolane)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(Provendra)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(CurrentSchema)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
