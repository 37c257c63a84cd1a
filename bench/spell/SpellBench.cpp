// Words checked per second and the time of one suggestion list, on the full
// american.vtd (about 100,000 words) and cooking.vtd, against Hunspell with
// its en_US dictionary on the same words in the same run.
//
// The text is 20,000 words drawn from the dictionary with every twentieth
// misspelt (a letter doubled); the suggestions are asked for ten misspellings.

#include <benchmark/benchmark.h>

#include <hunspell.hxx>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SpellDictionary.h"
#include "SpellSuggester.h"

namespace {

struct Fixture {
    vtspell::SpellDictionary american;
    vtspell::SpellDictionary cooking;
    std::vector<const vtspell::SpellDictionary*> lists;
    std::unique_ptr<Hunspell> hunspell;
    std::vector<std::string> words;
    std::vector<std::string> misspelt = {"tomatoe", "recieve", "egggs", "brocolli", "spagetti",
                                         "cinamon", "vanila", "chesse", "buter", "lettice"};

    Fixture()
    {
        std::string dir = VTSPELL_DICT_DIR;
        if (!american.Load(dir + "/american.vtd") || !cooking.Load(dir + "/cooking.vtd")) {
            std::fprintf(stderr, "dictionaries missing in %s\n", dir.c_str());
            std::exit(1);
        }
        lists = {&american, &cooking};
        std::string hs = HUNSPELL_DIR;
        hunspell = std::make_unique<Hunspell>((hs + "/en_US.aff").c_str(), (hs + "/en_US.dic").c_str());
        // Plain ASCII words of the list, so both dictionaries read the same bytes.
        std::vector<std::string> ascii;
        for (std::size_t n = 3; n < 12; ++n)
            for (const auto& e : american.WordsOfLength(n)) {
                bool plain = true;
                for (char c : e.word)
                    plain = plain && c >= 'a' && c <= 'z';
                if (plain)
                    ascii.push_back(e.word);
            }
        std::mt19937 random(7);
        std::uniform_int_distribution<std::size_t> pick(0, ascii.size() - 1);
        for (int i = 0; i < 20000; ++i) {
            std::string w = ascii[pick(random)];
            if (i % 20 == 0)
                w.insert(w.size() / 2, 1, w[w.size() / 2]);
            words.push_back(w);
        }
    }
};

Fixture& Data()
{
    static Fixture f;
    return f;
}

bool KnownToUs(const Fixture& f, const std::string& w)
{
    return f.american.Contains(w) || f.cooking.Contains(w);
}

void BM_CheckWords_Vtspell(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state) {
        int unknown = 0;
        for (const std::string& w : f.words)
            unknown += KnownToUs(f, w) ? 0 : 1;
        benchmark::DoNotOptimize(unknown);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.words.size()));
}
BENCHMARK(BM_CheckWords_Vtspell)->Unit(benchmark::kMillisecond);

void BM_CheckWords_Hunspell(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state) {
        int unknown = 0;
        for (const std::string& w : f.words)
            unknown += f.hunspell->spell(w) ? 0 : 1;
        benchmark::DoNotOptimize(unknown);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.words.size()));
}
BENCHMARK(BM_CheckWords_Hunspell)->Unit(benchmark::kMillisecond);

void BM_Suggest_Vtspell(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state)
        for (const std::string& w : f.misspelt)
            benchmark::DoNotOptimize(vtspell::Suggest(f.lists, w, 10));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.misspelt.size()));
}
BENCHMARK(BM_Suggest_Vtspell)->Unit(benchmark::kMillisecond);

void BM_Suggest_Hunspell(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state)
        for (const std::string& w : f.misspelt)
            benchmark::DoNotOptimize(f.hunspell->suggest(w));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.misspelt.size()));
}
BENCHMARK(BM_Suggest_Hunspell)->Unit(benchmark::kMillisecond);

void BM_LoadDictionaries_Vtspell(benchmark::State& state)
{
    std::string dir = VTSPELL_DICT_DIR;
    for (auto _ : state) {
        vtspell::SpellDictionary a;
        vtspell::SpellDictionary c;
        benchmark::DoNotOptimize(a.Load(dir + "/american.vtd") && c.Load(dir + "/cooking.vtd"));
    }
}
BENCHMARK(BM_LoadDictionaries_Vtspell)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
