// Writing and reading an owning array of 100,000 recipe list entries through one
// archive over memory: the shape of a large Specials or recipe list file.

#include <benchmark/benchmark.h>

#include <string>

#include "Archive.h"
#include "CustObArray.h"
#include "DataClasses.h"
#include "File.h"
#include "RecipeListItem.h"

namespace {

// Both benchmarks fill the same kind of list and turn it into one in-memory image. The write
// benchmark repeats that storing; the read benchmark stores once before its loop and then loads
// the image again on each pass.
constexpr int kItems = 100000;

void Fill(CRecipeList& list)
{
    for (int i = 0; i < kItems; ++i) {
        auto* item = new CRecipeListItem;
        item->m_id.SetNumber(static_cast<uint32_t>(i + 1));
        item->m_cKind = 'R';
        item->m_strName.Format("Recipe number %d with a name", i);
        // The index has 16 bits, so it wraps from 32768 on: entry 40000 gets -25536. The ids are
        // set from the full number and stay distinct.
        item->m_nIndex = static_cast<int16_t>(i);
        item->m_nServings = static_cast<int16_t>(i % 12);
        item->m_idChapter.SetNumber(static_cast<uint32_t>(i % 7 + 1));
        item->m_Nutrition.m_fProtein = static_cast<float>(i % 40);
        item->m_Nutrition.Recalculate();
        list.Add(item);
    }
}

std::string Store(CRecipeList& list)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, 512);
    list.Serialize(ar);
    // Closing flushes the archive's buffer, so it must come before the file's data and length are
    // taken. The explicit length keeps zero bytes in the copy.
    ar.Close();
    return std::string(reinterpret_cast<const char*>(file.GetData()), file.GetLength());
}

void BM_ListItemsWrite(benchmark::State& state)
{
    RegisterDataClasses();
    CRecipeList list;
    Fill(list);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string image = Store(list);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.counters["archive_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ListItemsWrite)->Unit(benchmark::kMillisecond);

void BM_ListItemsRead(benchmark::State& state)
{
    RegisterDataClasses();
    CRecipeList source;
    Fill(source);
    std::string image = Store(source);
    for (auto _ : state) {
        // A new file and archive on each pass make every load begin at the first byte of the
        // image.
        CMemFile file(reinterpret_cast<BYTE*>(&image[0]), static_cast<UINT>(image.size()));
        CArchive ar(&file, CArchive::load, 512);
        CRecipeList loaded;
        loaded.Serialize(ar);
        ar.Close();
        // Only the number of entries is compared, not their contents.
        if (loaded.GetSize() != kItems)
            state.SkipWithError("wrong count read back");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListItemsRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
