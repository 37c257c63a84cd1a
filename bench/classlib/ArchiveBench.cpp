// Writing and reading 100,000 small objects through one archive over memory:
// the shape of a large shopping or recipe list file.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Archive.h"
#include "File.h"
#include "ObArray.h"

// Shaped like a list entry: a 7-byte record id, a kind letter, a name and a
// 16-bit number.
class CBenchItem : public CObject {
    // Pairs with IMPLEMENT_SERIAL below, which lets ReadObject create an item by its run-time
    // class. A loaded item therefore starts from the default constructor and is then filled by
    // Serialize.
    DECLARE_SERIAL(CBenchItem)
public:
    CBenchItem() { std::memcpy(m_id, "000000", 7); }
    // The stream carries no field names, so both branches must handle the same fields in the same
    // order and widths. Changing one branch alone would shift everything read after that field.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.Write(m_id, sizeof m_id);
            ar << m_chKind << m_strName << m_nIndex;
        } else {
            // A short read means the data ended inside an id, so loading stops with an exception
            // instead of going on with a half-filled record.
            if (ar.Read(m_id, sizeof m_id) != sizeof m_id)
                throw CArchiveException(CArchiveException::endOfFile);
            // The seven bytes come raw from the archive; forcing the last to zero keeps m_id a
            // terminated string whatever was stored.
            m_id[6] = '\0';
            ar >> m_chKind >> m_strName >> m_nIndex;
        }
    }

    char m_id[7];
    char m_chKind = 'R';
    CString m_strName;
    int16_t m_nIndex = 0;
};
IMPLEMENT_SERIAL(CBenchItem, CObject, 5)

namespace {

constexpr int kItems = 100000;

std::vector<std::unique_ptr<CBenchItem>> MakeItems()
{
    std::vector<std::unique_ptr<CBenchItem>> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        auto item = std::make_unique<CBenchItem>();
        // Six digits and the terminator fill the seven bytes exactly, and the modulo keeps larger
        // counts to six digits. Item 42 gets "000042".
        std::snprintf(item->m_id, sizeof item->m_id, "%06d", i % 1000000);
        item->m_chKind = "RMIE"[i % 4];
        item->m_strName.Format("Recipe number %d with a name", i);
        // Values past 32767 wrap into the negative range: item 40000 is stored as -25536.
        item->m_nIndex = static_cast<int16_t>(i);
        items.push_back(std::move(item));
    }
    return items;
}

void WriteAll(CMemFile& file, const std::vector<std::unique_ptr<CBenchItem>>& items)
{
    CArchive ar(&file, CArchive::store, 512);
    // The count goes first because the reader needs it to know how many objects to ask for.
    ar.WriteCount(static_cast<DWORD>(items.size()));
    for (const auto& item : items)
        ar << item.get();
    // Closing flushes what is still in the 512-byte buffer, so the callers may take the file's
    // length and data afterwards.
    ar.Close();
}

void BM_ArchiveWrite(benchmark::State& state)
{
    auto items = MakeItems();
    size_t bytes = 0;
    for (auto _ : state) {
        CMemFile file;
        WriteAll(file, items);
        bytes = file.GetLength();
        benchmark::DoNotOptimize(file.GetData());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["archive_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond);

void BM_ArchiveRead(benchmark::State& state)
{
    auto items = MakeItems();
    CMemFile source;
    WriteAll(source, items);
    std::string bytes(reinterpret_cast<const char*>(source.GetData()), source.GetLength());
    for (auto _ : state) {
        // Each pass attaches a new file to the same bytes, so reading starts at position zero
        // without copying the archive again.
        CMemFile file(reinterpret_cast<BYTE*>(&bytes[0]), static_cast<UINT>(bytes.size()));
        CArchive ar(&file, CArchive::load, 512);
        DWORD count = ar.ReadCount();
        std::vector<std::unique_ptr<CObject>> loaded;
        loaded.reserve(count);
        for (DWORD i = 0; i < count; ++i)
            loaded.emplace_back(ar.ReadObject(RUNTIME_CLASS(CBenchItem)));
        ar.Close();
        benchmark::DoNotOptimize(loaded.data());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
