// Feeds arbitrary bytes to the shopping file readers as a list file and as a
// pantry file, then writes what was read as the window and the printout do.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "Settings.h"
#include "ShopMgr.h"
#include "WinSeam.h"

namespace {

void WriteBytes(const char* name, const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(name, "wb");
    if (!f)
        std::abort();
    if (size && std::fwrite(data, 1, size, f) != size)
        std::abort();
    std::fclose(f);
}

CShopMgr& Manager()
{
    static CShopMgr* mgr = [] {
        // The files are opened by bare name: work in a folder of our own.
        char pattern[] = "/tmp/fuzz_shopping.XXXXXX";
        if (!mkdtemp(pattern) || chdir(pattern) != 0)
            std::abort();
        SetSettingsFileOverride("settings.ini");
        SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
        return new CShopMgr;
    }();
    return *mgr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CShopMgr& mgr = Manager();
    // Two names in turn, so that every input is read afresh.
    static bool second = false;
    second = !second;
    const char* name = second ? "fuzzb" : "fuzza";
    WriteBytes((std::string(name) + ".shp").c_str(), data, size);
    if (mgr.OpenList(name)) {
        ShopLines lines;
        mgr.m_nShowDetail = size % 2;
        mgr.m_nRecipeNames = 1;
        mgr.m_nRemovePantry = 1;
        for (int16_t layout = 0; layout <= 3; ++layout)
            mgr.FormatLines(lines, layout, 3);
        mgr.PrintLines(lines, static_cast<int16_t>(size % 4), 3);
    }
    WriteBytes(CShopMgr::kPantryFile, data, size);
    WriteBytes(CShopMgr::kFrequentFile, data, size);
    mgr.LoadItemLists();
    mgr.m_nAddFrequent = 1;
    ShopLines lines;
    mgr.FormatLines(lines, CShopMgr::kAllSections, 0);
    return 0;
}
