// Importing chosen recipes: one transaction per recipe, failures reported by
// position, nothing of a failed recipe left behind; against the fake cookbook
// and a real scratch cookbook.
#include <gtest/gtest.h>

#include <filesystem>

#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "Database.h"
#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "MealMasterImporter.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeImport.h"
#include "TestSupport.h"
#include "TextRecipeExport.h"
#include "TextRecipeImporter.h"

namespace {

std::string MealMaster(const char* title, const char* categories, std::initializer_list<std::string> body)
{
    return FileOf({"", "---------- Recipe via Meal-Master (tm) v8.02", "", std::string("      Title: ") + title,
                   std::string(" Categories: ") + categories, "   Servings: 4", ""}) +
           FileOf(body);
}

TEST(ImportRecipes, FailedRecipesAreReportedAndTheOthersStored)
{
    CFakeCookbook db;
    db.AddIngredient("flour");
    CMealMasterImporter importer(&db);
    std::string file = MealMaster("First", "Pies", {"      1 c  flour", "", "Mix.", "-----"}) +
                       MealMaster("Broken", "Cakes", {"      1 c  flour"}) +
                       MealMaster("Third", "Pies, Tarts", {"Bake.", "-----"});
    ASSERT_EQ(1, importer.OpenBytes(file));
    ASSERT_EQ(3, importer.ReadTitles());
    TOCListItem chapter("Import", 7, 'T');
    ImportOutcome out = ImportRecipes(importer, db, {0, 1, 2}, chapter);
    EXPECT_EQ(2, out.imported);
    EXPECT_FALSE(out.cancelled);
    ASSERT_EQ(1u, out.failures.size());
    EXPECT_EQ(1, out.failures[0].index);
    EXPECT_EQ(25, out.failures[0].error);
    ASSERT_EQ(2u, db.m_Stored.size());
    EXPECT_STREQ("First", db.m_Stored[0]->m_strTitle);
    EXPECT_STREQ("000007", db.m_Stored[0]->m_idChapter.GetText());
    EXPECT_STREQ("Third", db.m_Stored[1]->m_strTitle);
    EXPECT_EQ(1, db.m_nFlagUpdates) << "the category flags once at the end";

    // What the failed recipe added was rolled back with it: Cakes is asked
    // for again, not taken from the importer's memory.
    CategoryListItem cakes;
    cakes.m_strName = "Cakes";
    cakes.m_idLink = dynamic_cast<CategoryListItem*>(db.m_Stored[0]->GetCategories().GetHead())->m_idLink;
    CMealMasterImporter fresh(&db);
    EXPECT_EQ(1, fresh.FindCategory(&cakes)) << "the fake cookbook keeps what it was given";
    EXPECT_EQ(0, importer.FindCategory(&cakes)) << "the importer forgot it with the rollback";
}

TEST(ImportRecipes, StoreFailureAndCancel)
{
    CFakeCookbook db;
    CMealMasterImporter importer(&db);
    ASSERT_EQ(1, importer.OpenBytes(MealMaster("A", "", {"-----"}) + MealMaster("B", "", {"-----"})));
    db.m_bFailStore = true;
    ImportOutcome out = ImportRecipes(importer, db, {0, 1}, TOCListItem());
    EXPECT_EQ(0, out.imported);
    ASSERT_EQ(2u, out.failures.size());
    EXPECT_EQ(0, out.failures[0].error);
    EXPECT_EQ(2, out.failures[0].stored);

    db.m_bFailStore = false;
    std::vector<std::string> shown;
    importer.StartProgress(std::make_unique<CFakeProgress>(&shown, 4));
    out = ImportRecipes(importer, db, {0, 1}, TOCListItem());
    EXPECT_TRUE(out.cancelled);
    EXPECT_EQ(1, out.imported);
    EXPECT_EQ(10, importer.GetError());
    EXPECT_EQ("1:A", shown.at(0));
}

// A scratch copy of a real cookbook. Its reads map the names; its writes
// (categories, ingredients, recipes) belong to the cookbook's write side:
// while that says "not available", every recipe fails and leaves nothing.
class RealCookbookImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OdbcTestEnv::Get();
        m_previous = SetMessageBoxHandler([this](HWND, const char* text, const char*, UINT) {
            m_boxes.push_back(text);
            return IDOK;
        });
        m_path = m_dir.File("cook.prv");
        std::filesystem::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), m_path);
        ASSERT_TRUE(m_db.OpenCookbook(m_path.c_str(), ""));
    }
    void TearDown() override
    {
        m_db.Close();
        SetMessageBoxHandler(std::move(m_previous));
    }
    std::string Count(const char* table)
    {
        CString value;
        COdbcStatement stmt = m_db.AllocStatement();
        stmt.ExecDirect((std::string("SELECT COUNT(*) FROM ") + table).c_str());
        if (stmt.Fetch() != SQL_NO_DATA)
            stmt.GetText(1, value);
        return value.c_str();
    }

    TempDir m_dir;
    std::string m_path;
    CRMDatabase m_db;
    std::vector<std::string> m_boxes;
    MessageBoxHandler m_previous;
};

TEST_F(RealCookbookImportTest, NamesMapOntoTheCookbook)
{
    CMealMasterImporter importer(&m_db);
    ASSERT_EQ(1, importer.OpenBytes(MealMaster("Flour Paste", "", {"      2 c  flour", "      1 c  waters", "-----"})));
    ASSERT_EQ(1, importer.ReadTitles());
    CRecipeData r;
    ASSERT_EQ(1, importer.ReadRecipeAt(0, &r)) << importer.GetError();
    // The cookbook holds "cup" (000003) and "Cup" (000017): the later unit wins.
    EXPECT_EQ((std::vector<std::string>{"flour||2.000..2.000|cup:000017|opt=0", "water||1.000..1.000|cup:000017|opt=0"}),
              DescribeIngredients(r));
    const auto* flour = dynamic_cast<const CIngData*>(r.GetIngredients().GetHead());
    EXPECT_STREQ("000016", flour->m_idItem.GetText());
}

TEST_F(RealCookbookImportTest, RoundTripOrNothingLeftBehind)
{
    CRecipeData original;
    FillFixtureRecipe(original);
    RecipeLines lines;
    ComposeTextRecipe(original, lines);
    CTextRecipeImporter importer(&m_db);
    ASSERT_EQ(1, importer.OpenBytes(FileOf(lines)));
    ASSERT_EQ(1, importer.ReadTitles());
    std::string recipes = Count("RECIPE"), categories = Count("HICAT"), ingredients = Count("INGREDNT");
    ImportOutcome out = ImportRecipes(importer, m_db, {0}, TOCListItem("Desserts", 2, 'T'));
    if (out.imported == 1) {
        // The cookbook's writes are in this build: the recipe reads back.
        EXPECT_EQ(std::to_string(std::stoi(recipes) + 1), Count("RECIPE"));
        CString id;
        {
            COdbcStatement stmt = m_db.AllocStatement();
            stmt.ExecDirect("SELECT RECIPE FROM RECIPE WHERE TITLE='Apple Pie' ORDER BY RECIPE DESC");
            ASSERT_NE(SQL_NO_DATA, stmt.Fetch());
            stmt.GetText(1, id);
        }
        CRecipeData back;
        back.m_idRecipe = CRecordId(id.c_str());
        ASSERT_EQ(0, m_db.LoadRecipe(back, 0x1F));
        EXPECT_EQ(original.m_strSubtitle, back.m_strSubtitle);
        EXPECT_EQ(original.m_strDirections, back.m_strDirections);
        EXPECT_EQ(original.m_nServings, back.m_nServings);
        EXPECT_EQ(original.GetIngredients().GetCount(), back.GetIngredients().GetCount());
        EXPECT_EQ(3, back.GetCategories().GetCount());
        EXPECT_EQ(2, back.GetReferences().GetSize());
    } else {
        ASSERT_EQ(1u, out.failures.size());
        EXPECT_EQ(recipes, Count("RECIPE"));
        EXPECT_EQ(categories, Count("HICAT"));
        EXPECT_EQ(ingredients, Count("INGREDNT"));
        EXPECT_FALSE(m_boxes.empty()) << "the user was told why";
    }
}

}  // namespace
