// Every recipe of the default cookbook and of a generated one exported as
// MealMaster and MasterCook text, imported into a copy of the same cookbook
// and loaded again, compared field by field. What a format itself cannot
// carry is named where it is left out of the comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "FormatTestSupport.h"
#include "IngData.h"
#include "MasterCookExport.h"
#include "MasterCookImporter.h"
#include "MealMasterExport.h"
#include "MealMasterImporter.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeImport.h"
#include "TestSupport.h"

namespace {

struct Format {
    const char* name;
    void (*compose)(const CRecipeData&, RecipeLines&);
    std::function<std::unique_ptr<CRecipeFileImporter>(CCookbookDatabase*)> make;
    bool allCategories;  // MealMaster's one line holds at most five, 73 characters
    bool optional;       // MealMaster has no optional flag
    bool blankLines;     // MasterCook writes no empty pieces of the directions
};

const Format kFormats[] = {
    {"MealMaster", ComposeMealMaster, [](CCookbookDatabase* db) { return std::make_unique<CMealMasterImporter>(db); },
     false, false, true},
    {"MasterCook", ComposeMasterCook, [](CCookbookDatabase* db) { return std::make_unique<CMasterCookImporter>(db); },
     true, true, false},
};

// A line as both formats carry it: type, item, both amounts (to the
// precision of their fractions), unit, preparation and, where the format has
// it, the optional flag. A name moved into the preparation is compared as the
// preparation it becomes.
std::string Describe(const CIngData& l, bool optional)
{
    char text[600];
    std::snprintf(text, sizeof text, "%s %s %.2f..%.2f unit=%s prep=%s%s", l.m_strType.c_str(), l.m_idItem.GetText(),
                  l.m_dMinQty, l.m_dMaxQty, l.m_idUnit.GetText(), l.m_strPreparation.c_str(),
                  optional && l.m_nOptional ? " optional" : "");
    return text;
}

std::vector<std::string> Lines(const CRecipeData& r, bool optional)
{
    std::vector<std::string> out;
    for (POSITION pos = r.GetIngredients().GetHeadPosition(); pos;) {
        const auto* l = dynamic_cast<const CIngData*>(r.GetIngredients().GetNext(pos));
        out.push_back(Describe(*l, optional));
    }
    return out;
}

// The directions with their line breaks as "\n" (a file carries the breaks,
// not the cookbook's bytes for them).
std::string Directions(const CRecipeData& r, bool blankLines)
{
    std::string text;
    for (char c : r.m_strDirections.str())
        if (c != '\r')
            text += c;
    if (!blankLines)
        for (size_t at; (at = text.find("\n\n")) != std::string::npos;)
            text.erase(at, 1);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

class CookbookRoundTripTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        OdbcTestEnv::Get();
        m_previous = SetMessageBoxHandler([](HWND, const char*, const char*, UINT) { return IDOK; });
    }
    void TearDown() override { SetMessageBoxHandler(std::move(m_previous)); }
    MessageBoxHandler m_previous;
};

TEST_P(CookbookRoundTripTest, EveryRecipeThroughEachFormat)
{
    for (const Format& f : kFormats) {
        SCOPED_TRACE(f.name);
        TempDir dir;
        std::string path = dir.File("cook.prv");
        std::filesystem::copy_file(OdbcProgramPath(GetParam()).c_str(), path);
        CRMDatabase db;
        ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
        int count = db.GetRecipeCount();
        ASSERT_GT(count, 0);
        std::vector<std::unique_ptr<CRecipeData>> sources;
        RecipeLines file;
        for (int id = 1; id <= count; ++id) {
            auto r = std::make_unique<CRecipeData>();
            r->m_idRecipe.SetNumber(id);
            ASSERT_EQ(0, db.LoadRecipe(*r, 0x1F)) << id;
            f.compose(*r, file);
            sources.push_back(std::move(r));
        }
        // Kept beside the build for other programs' readers to try.
        std::ofstream(std::filesystem::path(VXC_COOKBOOK_DIR) /
                          (std::filesystem::path(GetParam()).stem().string() + "." + f.name + ".txt"),
                      std::ios::binary)
            << FileOf(file);

        auto importer = f.make(&db);
        ASSERT_EQ(1, importer->OpenBytes(FileOf(file)));
        ASSERT_EQ(count, importer->ReadTitles());
        std::vector<int> all(count);
        for (int i = 0; i < count; ++i)
            all[i] = i;
        ImportOutcome out = ImportRecipes(*importer, db, all, TOCListItem("Import", 1, 'T'));
        ASSERT_EQ(count, out.imported) << (out.failures.empty() ? CString() : DescribeImportFailure(out.failures[0]));
        for (int i = 0; i < count; ++i) {
            const CRecipeData& source = *sources[i];
            SCOPED_TRACE(source.m_strTitle.str());
            CRecipeData back;
            back.m_idRecipe.SetNumber(count + 1 + i);
            ASSERT_EQ(0, db.LoadRecipe(back, 0x1F));
            EXPECT_EQ(source.m_strTitle, back.m_strTitle);
            EXPECT_EQ(source.m_nServings, back.m_nServings);
            EXPECT_EQ(Directions(source, f.blankLines), Directions(back, f.blankLines));
            EXPECT_EQ(Lines(source, f.optional), Lines(back, f.optional));
            std::vector<std::string> names = CategoryNames(back);
            std::vector<std::string> expected = CategoryNames(source);
            if (f.allCategories) {
                EXPECT_EQ(expected, names) << "all of them, in the recipe's order";
            } else {
                for (const std::string& name : names)
                    EXPECT_NE(expected.end(), std::find(expected.begin(), expected.end(), name)) << name;
                EXPECT_EQ(std::min<size_t>(expected.size(), 1), std::min<size_t>(names.size(), 1));
            }
        }
        db.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(Cookbooks, CookbookRoundTripTest,
                         ::testing::Values(VXC_TEST_DEFAULT_COOKBOOK, VXC_COOKBOOK_GENERATED300));

}  // namespace
