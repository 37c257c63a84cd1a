// A shopping list of 5,000 lines saved (a new file synced and renamed over the
// old) and opened through the manager, against the same bytes written the same
// way and read back with the C library in the same run; and the summary of
// those lines built by the window's write. The ratios are the archive's and
// the summary's cost over the bare file work.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "RecipeList.h"
#include "Settings.h"
#include "ShopMgr.h"

namespace fs = std::filesystem;

namespace {

constexpr int kItems = 5000;

CShopMgr& Manager()
{
    static CShopMgr* mgr = [] {
        fs::path dir = fs::temp_directory_path() / ("shopping_bench." + std::to_string(getpid()));
        fs::create_directories(dir);
        fs::current_path(dir);
        SetSettingsFileOverride("settings.ini");
        auto* m = new CShopMgr;
        m->OpenList("bench");
        static const char* const kNames[] = {"flour", "milk", "butter", "eggs", "sugar", "salt", "onion", "apple"};
        for (int i = 0; i < kItems; ++i) {
            CShoppingListItem item;
            item.Line().m_strName = kNames[i % 8];
            item.Line().m_strGrouping = i % 3 ? "Dairy" : "Baking";
            item.Line().m_idUnit.SetText("000004");
            item.Line().m_strUnit = "cup(s)";
            item.Line().m_nUnitType = 3;
            item.Line().m_dUnitFactor1 = 8;
            item.Line().m_dMinQty = item.Line().m_dMaxQty = 1 + i % 4;
            item.m_strText.Format("Recipe %d", i / 10);
            m->AddItem(&item);
        }
        return m;
    }();
    return *mgr;
}

std::string ListBytes()
{
    CShopMgr& mgr = Manager();
    mgr.SetModified(TRUE);
    mgr.SaveList();
    FILE* f = std::fopen("bench.shp", "rb");
    std::string bytes(static_cast<size_t>(fs::file_size("bench.shp")), '\0');
    if (!f || std::fread(&bytes[0], 1, bytes.size(), f) != bytes.size())
        std::abort();
    std::fclose(f);
    return bytes;
}

void BM_SaveList(benchmark::State& state)
{
    CShopMgr& mgr = Manager();
    for (auto _ : state) {
        mgr.SetModified(TRUE);
        if (!mgr.SaveList())
            state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_SaveList)->Unit(benchmark::kMillisecond);

// The reference: the same bytes to a new file, synced, renamed over the old.
void BM_SaveBytesWithStdio(benchmark::State& state)
{
    const std::string bytes = ListBytes();
    for (auto _ : state) {
        FILE* f = std::fopen("plain.shp.new", "wb");
        if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0 ||
            fsync(fileno(f)) != 0)
            state.SkipWithError("write failed");
        std::fclose(f);
        std::rename("plain.shp.new", "plain.shp");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_SaveBytesWithStdio)->Unit(benchmark::kMillisecond);

void BM_OpenList(benchmark::State& state)
{
    ListBytes();
    CShopMgr reader;
    for (auto _ : state) {
        reader.OpenList("other");  // a list with no file: the next open reads
        if (!reader.OpenList("bench") || reader.GetMainList().GetSize() != kItems)
            state.SkipWithError("open failed");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_OpenList)->Unit(benchmark::kMillisecond);

// The reference: the same file read whole with the C library.
void BM_ReadBytesWithStdio(benchmark::State& state)
{
    const std::string bytes = ListBytes();
    std::string in(bytes.size(), '\0');
    for (auto _ : state) {
        FILE* f = std::fopen("bench.shp", "rb");
        if (!f || std::fread(&in[0], 1, in.size(), f) != in.size())
            state.SkipWithError("read failed");
        std::fclose(f);
        benchmark::DoNotOptimize(in.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ReadBytesWithStdio)->Unit(benchmark::kMillisecond);

void BM_Summary(benchmark::State& state)
{
    CShopMgr& mgr = Manager();
    mgr.m_nShowDetail = 1;
    ShopLines lines;
    for (auto _ : state) {
        mgr.FormatLines(lines, CShopMgr::kAllSections, 0);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["summary_items"] = mgr.GetSummaryList().GetSize();
}
BENCHMARK(BM_Summary)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
