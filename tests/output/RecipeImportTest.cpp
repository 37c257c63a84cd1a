// Importing chosen recipes: one transaction per recipe, failures reported by
// position, nothing of a failed recipe left behind; against the fake cookbook
// and a real scratch cookbook.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
#include "MasterCookExport.h"
#include "MasterCookImporter.h"
#include "MealMasterExport.h"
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
    // Named by title and by the line that ended it: the next recipe's header.
    EXPECT_STREQ("Broken", out.failures[0].title);
    EXPECT_EQ(21, out.failures[0].line);
    EXPECT_STREQ("Broken (line 21): The end of the file was encountered unexpectedly.",
                 DescribeImportFailure(out.failures[0]));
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
    EXPECT_STREQ("A (line 8): The recipe could not be stored in the cookbook.", DescribeImportFailure(out.failures[0]));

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
    std::string QueryOne(const std::string& sql)
    {
        CString value;
        COdbcStatement stmt = m_db.AllocStatement();
        stmt.ExecDirect(sql.c_str());
        if (stmt.Fetch() != SQL_NO_DATA)
            stmt.GetText(1, value);
        return value.c_str();
    }
    std::string Count(const char* table) { return QueryOne(std::string("SELECT COUNT(*) FROM ") + table); }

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

// Per format: the fixture recipe stored in one cookbook and loaded as the
// export job loads it, exported, imported into a fresh cookbook and loaded
// again; compared field by field with what the format does not carry.
TEST_F(RealCookbookImportTest, RoundTripsThroughFreshCookbooks)
{
    // The fixture enters the first cookbook through its own format, which
    // links its categories, ingredients and references there.
    CRecipeData fixture;
    FillFixtureRecipe(fixture);
    RecipeLines entry;
    ComposeTextRecipe(fixture, entry);
    CTextRecipeImporter first(&m_db);
    ASSERT_EQ(1, first.OpenBytes(FileOf(entry)));
    ASSERT_EQ(1, first.ReadTitles());
    ASSERT_EQ(1, ImportRecipes(first, m_db, {0}, TOCListItem("Desserts", 2, 'T')).imported);
    CRecipeData source;
    source.m_idRecipe.SetNumber(5);
    ASSERT_EQ(0, m_db.LoadRecipe(source, 0x1F));
    ASSERT_EQ(4, source.GetIngredients().GetCount()) << "the heading line reads back too";
    ASSERT_EQ(2, source.GetReferences().GetSize());

    struct Format {
        const char* name;
        void (*compose)(const CRecipeData&, RecipeLines&);
        std::function<std::unique_ptr<CRecipeFileImporter>(CCookbookDatabase*)> make;
        bool texts;       // subtitle, introduction, yield, cost, cook and standing times
        bool source;      // "Recipe By"
        bool references;
        const char* directions;
        std::vector<std::string> lines;
    } formats[] = {
        {"tagged text", ComposeTextRecipe, [](CCookbookDatabase* db) { return std::make_unique<CTextRecipeImporter>(db); },
         true, true, true, nullptr,
         {"flour|sifted|1.500..2.000|cup:000003|opt=0", "|For the filling|0.000..0.000|:000001|opt=0",
          "quinces|peeled; cored|3.000..3.000|:000001|opt=0", "Pie Crust||1.000..1.000|:000001|opt=0"}},
        {"MealMaster", ComposeMealMaster, [](CCookbookDatabase* db) { return std::make_unique<CMealMasterImporter>(db); },
         false, false, false, nullptr,
         {"flour|sifted|1.500..2.000|Cup:000017|opt=0", "|For the filling|0.000..0.000|:000001|opt=0",
          "|quinces+, peeled; cored|3.000..3.000|:000001|opt=0", "Pie Crust||1.000..1.000|:000001|opt=0"}},
        {"MasterCook", ComposeMasterCook, [](CCookbookDatabase* db) { return std::make_unique<CMasterCookImporter>(db); },
         false, true, false, "Roll the crust.\r\nFill it with the apples.\r\nBake at 200 \xB0" "C for an hour.",
         {"flour|sifted|1.500..2.000|Cup:000017|opt=0", "|For the filling|0.000..0.000|:000001|opt=0",
          "|quinces+, peeled; cored|3.000..3.000|:000001|opt=0", "Pie Crust||1.000..1.000|:000001|opt=0"}},
    };
    for (const Format& f : formats) {
        SCOPED_TRACE(f.name);
        RecipeLines lines;
        f.compose(source, lines);
        TempDir dir;
        std::string freshPath = dir.File("fresh.prv");
        std::filesystem::copy_file(OdbcProgramPath(VXC_COOKBOOK_SMALL13).c_str(), freshPath);
        CRMDatabase fresh;
        ASSERT_TRUE(fresh.OpenCookbook(freshPath.c_str(), ""));
        auto importer = f.make(&fresh);
        ASSERT_EQ(1, importer->OpenBytes(FileOf(lines)));
        ASSERT_EQ(1, importer->ReadTitles());
        ImportOutcome out = ImportRecipes(*importer, fresh, {0}, TOCListItem("Desserts", 2, 'T'));
        ASSERT_EQ(1, out.imported) << (out.failures.empty() ? 0 : out.failures[0].error);
        CRecipeData back;
        back.m_idRecipe.SetNumber(5);  // the four recipes of the small cookbook come first
        ASSERT_EQ(0, fresh.LoadRecipe(back, 0x1F));
        fresh.Close();

        EXPECT_EQ(source.m_strTitle, back.m_strTitle);
        EXPECT_EQ(source.m_nServings, back.m_nServings);
        EXPECT_EQ(CString(f.directions ? f.directions : source.m_strDirections.c_str()), back.m_strDirections);
        EXPECT_EQ((std::vector<std::string>{"Caf\xE9 classics", "Desserts", "Fruit"}), SortedCategoryNames(back));
        EXPECT_STREQ("000002", back.m_idChapter.GetText());
        EXPECT_EQ(f.source ? source.m_strSource : CString(), back.m_strSource);
        EXPECT_EQ(f.compose == ComposeMealMaster ? CString("0:00") : source.GetPrepTime(), back.GetPrepTime())
            << "MealMaster carries no times";
        if (f.texts) {
            EXPECT_EQ(source.m_strSubtitle, back.m_strSubtitle);
            EXPECT_EQ(source.m_strIntro, back.m_strIntro);
            EXPECT_EQ(source.m_strYieldUnit, back.m_strYieldUnit);
            EXPECT_DOUBLE_EQ(source.m_dCost, back.m_dCost);
            EXPECT_EQ(source.GetCookTime(), back.GetCookTime());
            EXPECT_EQ(source.GetStandTime(), back.GetStandTime());
        } else {
            EXPECT_TRUE(back.m_strSubtitle.IsEmpty() && back.m_strIntro.IsEmpty());
        }
        // Every stored line reads back: both amounts of the range, the
        // preparation, the heading, the line whose ingredient the fresh
        // cookbook does not know (its name kept as preparation text), and the
        // line that uses the recipe Pie Crust, which the fresh cookbook holds
        // too. The small cookbook's units "cup" and "Cup" share a name: the
        // later one wins.
        EXPECT_EQ(f.lines, DescribeIngredients(back));
        const auto* used = dynamic_cast<const CIngData*>(back.GetIngredients().GetTail());
        ASSERT_NE(nullptr, used);
        EXPECT_STREQ("R", used->m_strType);
        EXPECT_STREQ("000003", used->m_idItem.GetText());
        ASSERT_EQ(f.references ? 2 : 0, back.GetReferences().GetSize());
        if (f.references) {
            EXPECT_STREQ("APPLEPIE.CMP", back.GetReferences().GetItem(0)->m_strContent);
            EXPECT_STREQ("Keep the butter cold.\r\nWork quickly.", back.GetReferences().GetItem(1)->m_strContent);
        }
    }
}

// A commit the cookbook refuses (here a deferred constraint) fails the recipe,
// and the next recipe is not filed under the categories the rollback removed.
TEST_F(RealCookbookImportTest, ARefusedCommitIsAFailedRecipe)
{
    for (const char* sql : {"CREATE TABLE GUARD_PARENT (ID INTEGER PRIMARY KEY)",
                            "CREATE TABLE GUARD_CHILD (P INTEGER REFERENCES GUARD_PARENT(ID) DEFERRABLE INITIALLY "
                            "DEFERRED)",
                            "CREATE TRIGGER REFUSE AFTER INSERT ON RECIPE WHEN NEW.TITLE='Refused' BEGIN "
                            "INSERT INTO GUARD_CHILD VALUES (1); END",
                            "PRAGMA foreign_keys=ON"})
        ASSERT_TRUE(m_db.ExecuteSQL(sql)) << sql;
    CMealMasterImporter importer(&m_db);
    ASSERT_EQ(1, importer.OpenBytes(MealMaster("Refused", "Brand New", {"      1 c  flour", "", "Mix.", "-----"}) +
                                    MealMaster("Kept", "Brand New, Other", {"      1 c  flour", "", "Mix.", "-----"})));
    ASSERT_EQ(2, importer.ReadTitles());
    std::string recipes = Count("RECIPE");
    ImportOutcome out = ImportRecipes(importer, m_db, {0, 1}, TOCListItem("Desserts", 2, 'T'));
    EXPECT_EQ(1, out.imported);
    ASSERT_EQ(1u, out.failures.size());
    EXPECT_EQ(0, out.failures[0].index);
    EXPECT_EQ(2, out.failures[0].stored);
    EXPECT_STREQ("Refused", out.failures[0].title);
    EXPECT_EQ(std::to_string(std::stoi(recipes) + 1), Count("RECIPE"));
    EXPECT_EQ("0", QueryOne("SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM=(SELECT MAX(RECIPE) FROM RECIPE) AND "
                            "CATID NOT IN (SELECT CATID FROM HICAT)"));
    EXPECT_EQ("2", QueryOne("SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM=(SELECT MAX(RECIPE) FROM RECIPE)"));
    EXPECT_EQ("2", QueryOne("SELECT COUNT(*) FROM HICAT WHERE PARENTID IN (SELECT CATID FROM HICAT WHERE "
                            "NAME='MealMaster Import')"));
    EXPECT_EQ("0", Count("GUARD_CHILD"));
}

// Recipes share a transaction, each inside its own savepoint: one that fails
// to store leaves nothing of itself (its new category among it), and the
// recipes before and after it are kept.
TEST_F(RealCookbookImportTest, ARecipeThatFailsAmongOthersIsUndoneAlone)
{
    ASSERT_TRUE(m_db.ExecuteSQL("CREATE TRIGGER REFUSE BEFORE INSERT ON RECIPE WHEN NEW.TITLE='Broken' BEGIN "
                                "SELECT RAISE(ABORT, 'refused'); END"));
    CMealMasterImporter importer(&m_db);
    ASSERT_EQ(1, importer.OpenBytes(MealMaster("First", "Old", {"      1 c  flour", "", "Mix.", "-----"}) +
                                    MealMaster("Broken", "Only Broken", {"      1 c  flour", "", "Mix.", "-----"}) +
                                    MealMaster("Third", "Old, Only Broken", {"      1 c  flour", "", "Mix.", "-----"})));
    ASSERT_EQ(3, importer.ReadTitles());
    std::string recipes = Count("RECIPE");
    ImportOutcome out = ImportRecipes(importer, m_db, {0, 1, 2}, TOCListItem("Desserts", 2, 'T'));
    EXPECT_EQ(2, out.imported);
    ASSERT_EQ(1u, out.failures.size());
    EXPECT_STREQ("Broken", out.failures[0].title);
    EXPECT_EQ(std::to_string(std::stoi(recipes) + 2), Count("RECIPE"));
    EXPECT_EQ("0", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Broken'"));
    // Third added "Only Broken" again after the rollback forgot it.
    EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM HICAT WHERE NAME='Only Broken'"));
    EXPECT_EQ("0", QueryOne("SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT) AND "
                            "ITEM IN (SELECT RECIPE FROM RECIPE WHERE TITLE IN ('First', 'Third'))"));
}

TEST_F(RealCookbookImportTest, AFailedRecipeLeavesNothingBehind)
{
    std::string file = FileOf({"<Recipe:        | x | ", "<Title:         | Broken | >", "<Categories:    | ",
                               "Brand New | ", ">", "<Ingredient:    | ",
                               "<Ing:           | brand new thing |  | I | 0 | 0 | 0 | 0 |  | 000000 | >", ">",
                               "<Servings:      | >", ">"});
    CTextRecipeImporter importer(&m_db);
    ASSERT_EQ(1, importer.OpenBytes(file));
    ASSERT_EQ(1, importer.ReadTitles());
    std::string recipes = Count("RECIPE"), categories = Count("HICAT"), ingredients = Count("INGREDNT");
    ImportOutcome out = ImportRecipes(importer, m_db, {0}, TOCListItem("Desserts", 2, 'T'));
    EXPECT_EQ(0, out.imported);
    ASSERT_EQ(1u, out.failures.size());
    EXPECT_EQ(4, out.failures[0].error);
    EXPECT_EQ(recipes, Count("RECIPE"));
    EXPECT_EQ(categories, Count("HICAT")) << "the import root and Brand New were rolled back";
    EXPECT_EQ(ingredients, Count("INGREDNT"));
    // The rolled-back categories are not taken from memory afterwards.
    CategoryListItem root;
    root.m_strName = "Provendra Import";
    EXPECT_EQ(0, importer.FindCategory(&root));
    EXPECT_EQ(nullptr, m_db.FindCategory(999));
}

}  // namespace
