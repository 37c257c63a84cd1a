// A generated MealMaster file of 10,000 recipes (eight ingredient lines, some
// in two columns, a heading, two categories and five direction lines each):
//   ReadLines       the file line by line with std::getline: the reference;
//   ReadRecipes     every recipe read into a record by the MealMaster reader,
//                   units and ingredients looked up in a real cookbook;
//   ImportRecipes   every recipe imported into a fresh copy of that cookbook,
//                   one transaction each.
// The figures are recipes per second; ReadRecipes and ImportRecipes also
// report their time over the reference's ("x reference").

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeData.h"
#include "RecipeImport.h"
#include "WinSeam.h"

namespace fs = std::filesystem;

namespace {

// Three benchmarks work on one generated file. The first times a bare pass over it and leaves the
// seconds in a shared variable; the other two divide their own time by that figure, so they have
// to run after it to show a ratio. Both take the importer through the same order of steps: open
// the file, list the titles, then take recipes by index. A step that gives an unexpected result
// ends its benchmark with an error instead of a figure.
constexpr int kRecipes = 10000;
// Stays 0 until ReadLines has run; each of its passes overwrites the value, so the last pass
// counts.
double g_referenceSeconds = 0;  // one pass of ReadLines

// The name starts after 11 characters: seven for the right-aligned amount, a space, two for the
// left-aligned code and a space. "1 1/2", "c" and "flour" give "  1 1/2 c  flour".
std::string Column(const char* amount, const char* code, const std::string& name)
{
    char text[128];
    std::snprintf(text, sizeof text, "%7s %-2s %s", amount, code, name.c_str());
    return text;
}

// The lambda runs on the first call only, and later calls return the same path. Its stream is
// closed when it returns, so the file is complete before a caller opens it.
const std::string& GeneratedFile()
{
    static const std::string path = [] {
        std::string p = (fs::current_path() / "generated10000.mm").string();
        std::ofstream out(p, std::ios::binary);
        const char* names[] = {"flour", "sugar", "water", "Onion", "butter", "eggs", "sea salt", "milk"};
        const char* codes[] = {"c", "T", "t", "lg", "oz", "", "ts", "pt"};
        for (int r = 0; r < kRecipes; ++r) {
            out << "\r\n---------- Recipe via Meal-Master (tm) v8.02\r\n\r\n";
            out << "      Title: Generated recipe " << r << "\r\n";
            // Recipe 25, for example, gets Group 5, Kind 4 and a yield of 1 + 1 = 2 servings.
            out << " Categories: Group " << r % 20 << ", Kind " << r % 7 << "\r\n";
            out << "      Yield: " << 1 + r % 12 << " servings\r\n\r\n";
            // Six rows give eight ingredients, because the first two rows carry a second one on
            // the right. The names rotate with r: row 0 of recipe 3 has Onion on the left and sea
            // salt on the right.
            for (int i = 0; i < 6; ++i) {
                std::string left = Column("1 1/2", codes[i], names[(r + i) % 8]);
                if (i < 2) {
                    // Pads the left cell, which is at most 19 characters long, so that the right
                    // one starts at offset 41 whatever the name.
                    left.resize(41, ' ');
                    left += Column("2", codes[i + 2], std::string(names[(r + i + 3) % 8]) + "; chopped");
                }
                out << left << "\r\n";
                if (i == 3)
                    out << "---------------------------------FILLING-----------------------------------\r\n";
            }
            out << "\r\n";
            for (int i = 0; i < 5; ++i)
                out << "  Step " << i + 1 << " of the method, with a few more words to read.\r\n";
            out << "\r\n-----\r\n";
        }
        return p;
    }();
    return path;
}

// Opens the database on a scratch copy of the small test cookbook.
bool OpenScratchCopy(CRMDatabase& db, const char* name)
{
    OdbcTestEnv::Get();  // benchmark-local driver manager files, never the user's
    SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    std::string path = (fs::current_path() / name).string();
    // Overwriting makes each call start again from the small cookbook, without what an earlier
    // pass stored. A failed copy throws; a failed open returns false.
    fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), path, fs::copy_options::overwrite_existing);
    return db.OpenCookbook(path.c_str(), "");
}

// Reading only: new categories are kept in memory, so the figure is the
// reader's and the lookups' alone.
class CReadOnlyCategories : public CRMDatabase {
public:
    // Reports success without writing anything and hands out ids from 501 upward, as the counter
    // is raised before use.
    BOOL InsertCategory(CategoryListItem& node) override
    {
        node.m_id.SetNumber(static_cast<uint32_t>(++m_nNext));
        return TRUE;
    }

private:
    int m_nNext = 500;
};

void ReadLines(benchmark::State& state)
{
    const std::string& file = GeneratedFile();
    long lines = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::ifstream in(file, std::ios::binary);
        std::string line;
        // Splits at the line feed, so the carriage return stays in the line. A recipe takes 22
        // lines, with its heading and blank lines, which makes 220,000 a pass.
        while (std::getline(in, line)) {
            benchmark::DoNotOptimize(line.data());
            ++lines;
        }
        g_referenceSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["recipes/s"] = benchmark::Counter(kRecipes, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// Expects the seconds of a single pass, as the reference is one pass too: 2 s against 0.05 s shows
// as 40. Without a reference the ratio is left out, which also avoids dividing by zero.
void Report(benchmark::State& state, double seconds, int recipes)
{
    state.counters["recipes/s"] = benchmark::Counter(recipes, benchmark::Counter::kIsIterationInvariantRate);
    if (g_referenceSeconds > 0)
        state.counters["x reference"] = seconds / g_referenceSeconds;
}

void ReadRecipes(benchmark::State& state)
{
    CReadOnlyCategories db;
    if (!OpenScratchCopy(db, "read.prv")) {
        state.SkipWithError("the cookbook does not open");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        // The clock covers opening the file and listing its titles as well as reading the recipes;
        // the database was opened before the loop.
        auto start = std::chrono::steady_clock::now();
        CMealMasterImporter importer(&db);
        if (!importer.OpenFile(GeneratedFile().c_str()) || importer.ReadTitles() != kRecipes) {
            state.SkipWithError("the file does not list its recipes");
            return;
        }
        for (int i = 0; i < kRecipes; ++i) {
            CRecipeData recipe;
            if (importer.ReadRecipeAt(i, &recipe) != 1) {
                state.SkipWithError("a recipe was not read");
                return;
            }
            benchmark::DoNotOptimize(recipe.m_strTitle);
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds, kRecipes);
}

void ImportRecipes(benchmark::State& state)
{
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Declared inside the loop so that each pass imports into a fresh copy, and before the
        // importer, which is given its address and is therefore destroyed first.
        CRMDatabase fresh;
        if (!OpenScratchCopy(fresh, "import.prv")) {
            state.SkipWithError("the cookbook does not open");
            return;
        }
        CMealMasterImporter importer(&fresh);
        if (!importer.OpenFile(GeneratedFile().c_str()) || importer.ReadTitles() != kRecipes) {
            state.SkipWithError("the file does not list its recipes");
            return;
        }
        // Selects every listed title by its index, 0 to 9999.
        std::vector<int> all(kRecipes);
        for (int i = 0; i < kRecipes; ++i)
            all[i] = i;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        // The leading :: picks the global import function, not this benchmark of the same name.
        ImportOutcome out = ::ImportRecipes(importer, fresh, all, TOCListItem("Import", 1, 'T'));
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (out.imported != kRecipes) {
            state.SkipWithError("recipes were not stored: the cookbook's writes are not in this build");
            return;
        }
    }
    Report(state, seconds, kRecipes);
}

}  // namespace

// Benchmarks run in the order they are registered, so ReadLines comes first to supply the
// reference. Real time makes the rates include waiting for the disk.
BENCHMARK(ReadLines)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(ReadRecipes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ImportRecipes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

BENCHMARK_MAIN();
