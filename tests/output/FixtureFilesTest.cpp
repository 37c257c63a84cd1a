// The committed sample files (also the fuzz targets' seeds) read from disk,
// and the fuzzers' findings, which must read to a defined end.
#include <gtest/gtest.h>

#include <filesystem>

#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "MasterCookImporter.h"
#include "MealMasterImporter.h"
#include "TestSupport.h"
#include "TextRecipeImporter.h"

namespace {

// Picks the reader by extension, compared in exact case. Whatever is neither .mjt nor .mm goes to
// the MasterCook reader, so a regression file with any other extension is tried there.
std::unique_ptr<CRecipeFileImporter> ImporterFor(const std::string& path, CCookbookDatabase* db)
{
    std::string ext = std::filesystem::path(path).extension().string();
    if (ext == ".mjt")
        return std::make_unique<CTextRecipeImporter>(db);
    if (ext == ".mm")
        return std::make_unique<CMealMasterImporter>(db);
    return std::make_unique<CMasterCookImporter>(db);
}

TEST(FixtureFiles, SamplesReadWhole)
{
    // The three lists run in parallel, one element per recipe in file order: in two_recipes.mm,
    // Ricotta Pie has 6 ingredient lines and 2 categories, Plain Bread 2 lines and 1 category.
    struct Case {
        const char* file;
        std::vector<std::string> titles;
        std::vector<int> lines;
        std::vector<size_t> categories;
    } cases[] = {
        {"apple_pie.mjt", {"Apple Pie"}, {2}, {2}},
        {"two_recipes.mm", {"Ricotta Pie", "Plain Bread"}, {6, 2}, {2, 1}},
        {"plum_crumble.mxp", {"Plum Crumble", "Lentil Stew"}, {4, 2}, {3, 3}},
        // The variants in circulation, each also a fuzz seed.
        {"apple_pie_utf8.mjt", {"Apple Pie"}, {2}, {2}},
        {"mmmmm_mixed.mm", {"Garlic Soup", "Plain Scones"}, {5, 3}, {2, 1}},
        {"tabs_continuation.mm", {"Herb Omelette"}, {4}, {1}},
        {"utf8_accents.mm", {"Cr\xE8me br\xFBl\xE9" "e"}, {2}, {2}},
        {"mac_header_units.mxp", {"Lemon Curd", "Plain Rice"}, {5, 1}, {2, 1}},
        {"utf8_notes.mxp", {"Caf\xE9 au lait"}, {2}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CFakeCookbook db;
        auto importer = ImporterFor(c.file, &db);
        ASSERT_EQ(1, importer->OpenFile(OutputFixture(c.file).c_str()));
        // The counts are asserted because the loop below indexes the importer's titles by the
        // expected number.
        ASSERT_EQ(static_cast<int>(c.titles.size()), importer->ReadTitles());
        // Listing the titles has gone through the file, so the reader is set back before the
        // recipes are read in sequence. Rewind answers the number of titles again.
        ASSERT_EQ(static_cast<int>(c.titles.size()), importer->Rewind());
        for (size_t i = 0; i < c.titles.size(); ++i) {
            EXPECT_EQ(c.titles[i], importer->GetTitles()[i].str());
            CRecipeData r;
            EXPECT_EQ(1, importer->ReadNextRecipe(&r)) << importer->GetError();
            EXPECT_EQ(c.lines[i], r.GetIngredients().GetCount());
            EXPECT_FALSE(r.m_strDirections.IsEmpty());
            EXPECT_EQ(c.categories[i], CategoryNames(r).size());
        }
        CRecipeData none;
        EXPECT_EQ(0, importer->ReadNextRecipe(&none)) << "past the last title";
    }
}

TEST(FixtureFiles, FuzzFindingsReadToADefinedEnd)
{
    std::string dir = SourceDir() + "/tests/output/fixtures/regress";
    // Iterating over a folder that does not exist would throw, so the test is skipped when there
    // is none.
    if (!std::filesystem::exists(dir))
        GTEST_SKIP() << "no findings kept";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().filename().string());
        CFakeCookbook db;
        auto importer = ImporterFor(entry.path().string(), &db);
        std::string bytes = ReadFileBytes(entry.path().string());
        // Refusing the bytes outright counts as a defined end too.
        if (!importer->OpenBytes(bytes))
            continue;
        int n = importer->ReadTitles();
        for (int i = 0; i < n; ++i) {
            CRecipeData r;
            int result = importer->ReadRecipeAt(i, &r);
            // Result and error code must agree: 1 goes with error 0, and any other result must
            // leave an error that says why. What was read does not matter here.
            EXPECT_TRUE(result == 1 ? importer->GetError() == 0 : importer->GetError() != 0);
        }
    }
}

}  // namespace
