// Feeds arbitrary bytes to one recipe file reader as a file in memory: the
// title scan, then the import of every listed recipe into a scratch copy of a
// real cookbook (undone after each input), and the export of each recipe read.
// VXC_FUZZ_FORMAT chooses the reader: 1 tagged text, 2 MealMaster, 3 MasterCook.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "MasterCookExport.h"
#include "MasterCookImporter.h"
#include "MealMasterExport.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeData.h"
#include "RecipeImport.h"
#include "TextRecipeExport.h"
#include "TextRecipeImporter.h"
#include "WinSeam.h"

namespace {

// Each input is kept quick: a file of many recipes is read only this far.
constexpr int kMostRecipes = 40;

CCookbookDatabase* Cookbook()
{
    static CRMDatabase* db = [] {
        namespace fs = std::filesystem;
        // A folder per process: parallel workers (-jobs, -workers) each
        // write a cookbook and driver files of their own.
        fs::path work = fs::path(VXC_FUZZ_WORK_DIR) /
                        ("cookbook" + std::to_string(VXC_FUZZ_FORMAT) + "-" + std::to_string(getpid()));
        fs::remove_all(work);
        fs::create_directories(work);
        setenv("ODBCSYSINI", (work / "odbc").c_str(), 1);
        setenv("ODBCINI", (work / "odbc" / "odbc.ini").c_str(), 1);
        OdbcTestEnv::Get();
        fs::path copy = work / "cook.prv";
        fs::remove(copy);
        fs::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), copy);
        // The cookbook's messages (failed writes) are not the reader's concern here.
        SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
        auto* opened = new CRMDatabase;
        if (!opened->OpenCookbook(copy.c_str(), ""))
            std::abort();
        return opened;
    }();
    return db;
}

std::unique_ptr<CRecipeFileImporter> MakeImporter(CCookbookDatabase* db)
{
#if VXC_FUZZ_FORMAT == 1
    return std::make_unique<CTextRecipeImporter>(db);
#elif VXC_FUZZ_FORMAT == 2
    return std::make_unique<CMealMasterImporter>(db);
#else
    return std::make_unique<CMasterCookImporter>(db);
#endif
}

void Compose(const CRecipeData& recipe, RecipeLines& lines)
{
    ComposeTextRecipe(recipe, lines);
    ComposeMealMaster(recipe, lines);
    ComposeMasterCook(recipe, lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CCookbookDatabase* db = Cookbook();
    std::unique_ptr<CRecipeFileImporter> importer = MakeImporter(db);
    if (!importer->OpenBytes(std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    int count = importer->ReadTitles();
    std::vector<int> chosen;
    for (int i = 0; i < count && i < kMostRecipes; ++i)
        chosen.push_back(i);
    // Whatever the import writes is undone, so every input meets the same cookbook.
    bool began = db->CanTransact() && db->BeginTrans();
    ImportRecipes(*importer, *db, chosen, TOCListItem("Fuzz", 1, 'T'));
    if (began)
        db->Rollback();
    CCategoryArray level;
    db->GetSubCategories(level, 0, 1, TRUE);

    // Each recipe again straight into a record, and out through every exporter.
    for (int i = 0; i < count && i < kMostRecipes; ++i) {
        CRecipeData recipe;
        importer->ReadRecipeAt(i, &recipe);
        RecipeLines lines;
        Compose(recipe, lines);
    }
    return 0;
}
