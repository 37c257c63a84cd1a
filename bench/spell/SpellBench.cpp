// Words checked per second and the time of one suggestion list, on the full
// american.vtd (about 100,000 words) and cooking.vtd, against Hunspell with
// its en_US dictionary on the same words in the same run.
//
// The text is 20,000 words drawn from the dictionary with every twentieth
// misspelt (a letter doubled); the suggestions are asked for ten misspellings.
// The whole-text check runs on the known words only, so that no suggestion
// list is made inside it.

#include <benchmark/benchmark.h>

#include <hunspell.hxx>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "SpellDictionary.h"
#include "SpellSession.h"
#include "SpellSuggester.h"
#include "VtSpell.h"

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

// A whole text through the library's check: words found in the text, looked
// up, and each unknown one answered "Ignore" by a user who answers at once.
struct IgnoreEverything : vtspell::SpellPrompt {
    vtspell::SpellDecision Ask(const vtspell::SpellQuery&) override { return {vtspell::SpellDecision::Ignore, ""}; }
};

void BM_CheckText_Vtspell(benchmark::State& state)
{
    Fixture& f = Data();
    vtspell::SpellSession session;
    std::string dir = VTSPELL_DICT_DIR;
    session.OpenDictionary(dir + "/american.vtd", vtspell::kModeMain);
    session.OpenDictionary(dir + "/cooking.vtd", vtspell::kModeSupplement);
    // Suggestions are made for each unknown word, as the dialog shows them;
    // this counts the check alone.
    IgnoreEverything user;
    std::string known;
    for (const std::string& w : f.words)
        if (KnownToUs(f, w))
            known += w + " ";
    std::vector<char> buffer(known.size() + 1);
    for (auto _ : state) {
        std::copy(known.begin(), known.end(), buffer.begin());
        buffer[known.size()] = '\0';
        benchmark::DoNotOptimize(session.CheckText(buffer.data(), static_cast<int32_t>(buffer.size()), user));
    }
    state.SetItemsProcessed(state.iterations() * session.Info(vtspell::kInfoWordsChecked));
}
BENCHMARK(BM_CheckText_Vtspell)->Unit(benchmark::kMillisecond);

void BM_CheckText_Hunspell(benchmark::State& state)
{
    Fixture& f = Data();
    std::string known;
    for (const std::string& w : f.words)
        if (KnownToUs(f, w))
            known += w + " ";
    for (auto _ : state) {
        int64_t words = 0;
        std::size_t start = 0;
        while (start < known.size()) {
            std::size_t end = known.find(' ', start);
            words += f.hunspell->spell(known.substr(start, end - start)) ? 1 : 0;
            start = end + 1;
        }
        benchmark::DoNotOptimize(words);
    }
    int64_t count = 0;
    for (char c : known)
        count += c == ' ';
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CheckText_Hunspell)->Unit(benchmark::kMillisecond);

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
