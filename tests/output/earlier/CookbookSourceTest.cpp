// Import from a cookbook of the program's own schema into a copy of the
// default cookbook: chapters and titles, whole recipes with their lines,
// nutrition, categories and references, photos copied, and the source file
// left as it was.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CategoryListItem.h"
#include "CookbookSourceFixture.h"
#include "DatabaseImporter.h"
#include "IngData.h"
#include "ListItem.h"
#include "PortingFixture.h"
#include "RecipeData.h"
#include "RecipeImport.h"

namespace fs = std::filesystem;
namespace src = cookbook_source;

namespace {

class CookbookSourceTest : public PortingTest {
protected:
    void SetUp() override
    {
        PortingTest::SetUp();
        fs::create_directories(m_dir.File("source"));
        m_source = m_dir.File("source/RYE.PRV");
        const std::string made = MakeCookbookSource(m_source);
        ASSERT_EQ("", made);
        m_sourceBytes = ReadFileBytes(m_source);
        m_engine = Attach(kSourceKindProvendra, kSourceProvendra12Import, m_source);
        ASSERT_TRUE(m_engine);
        m_engine->TitleItem() = TOCListItem("Imported", 7, 'T');
    }
    void TearDown() override
    {
        m_engine.reset();
        // Whatever the import did, the source file is byte for byte the same.
        EXPECT_EQ(m_sourceBytes, ReadFileBytes(m_source));
        PortingTest::TearDown();
    }

    std::string ImportCategoryId()
    {
        return Query("SELECT CATID FROM HICAT WHERE NAME='Provendra 1.2 Import' AND PARENTID='000000'");
    }
    // One value of a query on the source cookbook.
    std::string SourceQuery(const std::string& sql) { return Query(sql, m_engine->SourceDatabase()); }
    static std::vector<std::string> LineNames(CRecipeData& recipe)
    {
        std::vector<std::string> names;
        for (POSITION pos = recipe.GetIngredients().GetHeadPosition(); pos;)
            names.push_back(static_cast<CIngData*>(recipe.GetIngredients().GetNext(pos))->m_strName.c_str());
        return names;
    }

    // The importer as the import dialog makes it, on the source and its
    // chapter of that name, with that chapter's titles read.
    bool OpenChapter(CDatabaseImporter& importer, const char* chapter)
    {
        importer.m_nSourceKind = kSourceKindProvendra;
        importer.m_nSourceType = kSourceProvendra12Import;
        CCustObArray chapters;
        if (!importer.OpenFile(m_source.c_str()) || !importer.GetChapterList(chapters))
            return false;
        for (int i = 0; i < chapters.GetSize(); ++i)
            if (chapters.GetItem(i)->m_strName == chapter)
                importer.m_idSourceChapter = chapters.GetItem(i)->m_id;
        return !importer.m_idSourceChapter.IsEmpty() && importer.ReadTitles();
    }

    std::string m_source;
    std::string m_sourceBytes;
    std::unique_ptr<CArbiter> m_engine;
};

TEST_F(CookbookSourceTest, ChaptersAndTitlesAreTheSourcesOwn)
{
    CChapterArray& chapters = m_engine->GetChapterList();
    CRecordId chapter;
    for (int i = 0; i < chapters.GetSize(); ++i)
        if (chapters.GetItem(i)->m_strName == src::kChapter)
            chapter = chapters.GetItem(i)->m_id;
    ASSERT_FALSE(chapter.IsEmpty());
    std::vector<CString> titles;
    std::vector<int64_t> numbers;
    ASSERT_TRUE(m_engine->ReadTitles(titles, numbers, &chapter));
    std::vector<std::string> read;
    for (const CString& t : titles)
        read.push_back(t.c_str());
    EXPECT_EQ((std::vector<std::string>{src::kLoaf, src::kRolls, src::kWaterBread}), read);
    ASSERT_EQ(3u, numbers.size());
    EXPECT_EQ(SourceQuery(std::string("SELECT RECIPE FROM RECIPE WHERE TITLE='") + src::kRolls + "'"),
              CRecordId(static_cast<uint32_t>(numbers[1])).GetText());
}

TEST_F(CookbookSourceTest, ARecipeComesOverWithItsPartsFiledBelowTheImportCategory)
{
    const int ingredients = Count("INGREDNT");
    const int references = Count("REFERENC");
    CRecipeData loaf;
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kLoaf, &loaf));

    // The first recipe made the import category.
    const std::string importId = ImportCategoryId();
    ASSERT_NE("", importId);
    EXPECT_EQ(src::kLoaf, std::string(loaf.m_strTitle.c_str()));
    EXPECT_EQ(2, loaf.m_nServings);
    EXPECT_STREQ("0:45", loaf.m_strCookTime.c_str());
    EXPECT_EQ(7, loaf.m_idChapter.GetNumber());
    EXPECT_STREQ("Imported", loaf.m_strChapter.c_str());

    // Lines: matched by name (water), or added with their nutrition.
    EXPECT_EQ((std::vector<std::string>{src::kNewIngredient, src::kKnownIngredient, src::kKnownWater}),
              LineNames(loaf));
    EXPECT_EQ(ingredients + 2, Count("INGREDNT"));
    for (POSITION pos = loaf.GetIngredients().GetHeadPosition(); pos;) {
        auto* line = static_cast<CIngData*>(loaf.GetIngredients().GetNext(pos));
        EXPECT_EQ(line->m_strName.c_str(),
                  Query(std::string("SELECT NAME FROM INGREDNT WHERE INGREDIENT='") + line->m_idItem.GetText() + "'"));
    }
    EXPECT_EQ("000118", Query("SELECT INGREDIENT FROM INGREDNT WHERE NAME='water'"));
    const std::string rye = Query(std::string("SELECT INGREDIENT FROM INGREDNT WHERE NAME='") + src::kNewIngredient + "'");
    EXPECT_NEAR(src::kNewProtein, std::stod(Query("SELECT PROTEIN FROM ING_NUTRITION WHERE ITEM_ID='" + rye + "'")),
                1e-3);
    // The recipe's nutrition as the source computes it from its lines.
    const std::string sourceId = SourceQuery(std::string("SELECT RECIPE FROM RECIPE WHERE TITLE='") + src::kLoaf + "'");
    ASSERT_NE(nullptr, loaf.PeekNutrition());
    EXPECT_GT(loaf.PeekNutrition()->m_fProtein, 1.0f);
    EXPECT_NEAR(std::stod(SourceQuery("SELECT PROTEIN FROM RCP_NUTRITION WHERE ITEM_ID='" + sourceId + "'")),
                loaf.PeekNutrition()->m_fProtein, 1e-3);

    // Categories: flattened below the import category.
    std::vector<std::vector<std::string>> expected = {{"Provendra 1.2 Import", src::kChildCategory},
                                                      {"Provendra 1.2 Import", src::kOtherCategory}};
    EXPECT_EQ(expected, CategoryPaths(loaf.GetCategories()));
    EXPECT_EQ(0, Count("HICAT", std::string("NAME='") + src::kTopCategory + "'"));

    // References: P, S, T and V stored anew, U dropped; the photo copied.
    CRefList& refs = loaf.GetReferences();
    ASSERT_EQ(4, refs.GetSize());
    EXPECT_EQ(references + 4, Count("REFERENC"));
    std::string kinds;
    for (int i = 0; i < refs.GetSize(); ++i) {
        const RefListItem* r = refs.GetItem(i);
        kinds += r->m_cKind;
        const std::string id = r->m_id.GetText();
        EXPECT_EQ(r->m_strContent.c_str(), Query("SELECT CONTENT FROM REFERENC WHERE REFID='" + id + "'"));
        EXPECT_EQ(r->m_strName.c_str(), Query("SELECT NAME FROM REFERENC WHERE REFID='" + id + "'"));
    }
    EXPECT_EQ("PSTV", kinds);
    EXPECT_EQ(src::kLoafPhotoBytes, ReadFileBytes(m_targetFolder + "/" + src::kLoafPhoto));

    // Stored as the import dialog stores it, it reads back with its lines and categories.
    ASSERT_EQ(0, m_db->StoreNewRecipe(loaf, TRUE));
    CRecipeData stored;
    stored.m_idRecipe = loaf.m_idRecipe;
    ASSERT_EQ(0, m_db->LoadRecipe(stored, 0x1F));
    EXPECT_EQ(LineNames(loaf), LineNames(stored));
    EXPECT_EQ(expected, CategoryPaths(stored.GetCategories()));
    EXPECT_EQ(4, stored.GetReferences().GetSize());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(CookbookSourceTest, LaterRecipesFindTheImportCategoryAndTheirCategoriesAgain)
{
    CRecipeData loaf, rolls, water;
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kLoaf, &loaf));
    const int categories = Count("HICAT");
    const int ingredients = Count("INGREDNT");
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kRolls, &rolls));
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kWaterBread, &water));
    EXPECT_EQ(categories, Count("HICAT"));
    EXPECT_EQ(ingredients, Count("INGREDNT"));
    EXPECT_EQ(1, Count("HICAT", "NAME='Provendra 1.2 Import'"));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"Provendra 1.2 Import", src::kChildCategory}}),
              CategoryPaths(rolls.GetCategories()));
    EXPECT_EQ(0, water.GetCategories().GetCount());
    EXPECT_EQ(0, water.GetReferences().GetSize());
    // Nutrition typed into the source stays as it was typed.
    ASSERT_NE(nullptr, water.PeekNutrition());
    EXPECT_EQ(1, water.PeekNutrition()->m_nReadOnly);
    EXPECT_FLOAT_EQ(src::kWaterBreadProtein, water.PeekNutrition()->m_fProtein);
    // The photo the source lacks is passed over; a name with folders in it
    // is stored and copied as the file name alone.
    ASSERT_EQ(2, rolls.GetReferences().GetSize());
    EXPECT_FALSE(FileExists(m_targetFolder + "/" + src::kRollsPhoto));
    EXPECT_STREQ(src::kLoafPhoto, rolls.GetReferences().GetItem(1)->m_strContent.c_str());
    EXPECT_EQ(src::kLoafPhoto,
              Query(std::string("SELECT CONTENT FROM REFERENC WHERE REFID='") +
                    rolls.GetReferences().GetItem(1)->m_id.GetText() + "'"));
    EXPECT_TRUE(m_boxes.empty());
}

// As the import dialog drives it: the chapter's recipes through the database
// importer into a chapter of the open cookbook.
TEST_F(CookbookSourceTest, AChapterComesOverThroughTheDatabaseImporter)
{
    CDatabaseImporter importer(m_db.get());
    ASSERT_TRUE(OpenChapter(importer, src::kChapter));
    ASSERT_EQ(3, importer.GetTitleCount());

    TOCListItem chapter(src::kChapter, 0, 'T');
    ASSERT_TRUE(m_db->SaveChapter(chapter));
    const int recipes = Count("RECIPE");
    const ImportOutcome outcome = ImportRecipes(importer, *m_db, {0, 1, 2}, chapter);
    EXPECT_EQ(3, outcome.imported);
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_EQ(recipes + 3, Count("RECIPE"));
    const std::string in = std::string("COOKBOOK='") + chapter.m_id.GetText() + "'";
    for (const auto& [title, lines] : std::vector<std::pair<const char*, int>>{
             {src::kLoaf, 3}, {src::kRolls, 2}, {src::kWaterBread, 1}}) {
        const std::string id = Query(std::string("SELECT RECIPE FROM RECIPE WHERE TITLE='") + title + "' AND " + in);
        ASSERT_NE("", id) << title;
        EXPECT_EQ(lines, Count("QUANTITY", "RECIPE='" + id + "'")) << title;
    }
    const std::string loaf = Query(std::string("SELECT RECIPE FROM RECIPE WHERE TITLE='") + src::kLoaf + "'");
    EXPECT_EQ(2, Count("RCP_CAT_ITEM", "ITEM='" + loaf + "' AND CATID IN (SELECT CATID FROM HICAT WHERE PARENTID='" +
                                           ImportCategoryId() + "')"));
    EXPECT_EQ(4, Count("REFITEM", "LINKTYPE='R' AND LINKID='" + loaf + "'"));
    EXPECT_EQ(src::kLoafPhotoBytes, ReadFileBytes(m_targetFolder + "/" + src::kLoafPhoto));
}

// A recipe used as an ingredient links to the open cookbook's recipe of its
// title; without one the source's joins the cookbook first. A recipe that
// uses itself through another is refused.
TEST_F(CookbookSourceTest, RecipesUsedAsIngredientsJoinTheCookbook)
{
    const auto usedLine = [](CRecipeData& recipe) -> CIngData* {
        for (POSITION pos = recipe.GetIngredients().GetHeadPosition(); pos;) {
            auto* line = static_cast<CIngData*>(recipe.GetIngredients().GetNext(pos));
            if (line->m_strType == "R")
                return line;
        }
        return nullptr;
    };
    const std::string loafRows = std::string("RECIPE WHERE TITLE='") + src::kLoaf + "'";
    CRecipeData sandwich;
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kSandwich, &sandwich));
    EXPECT_EQ(1, std::stoi(Query("SELECT COUNT(*) FROM " + loafRows)));
    CIngData* used = usedLine(sandwich);
    ASSERT_NE(nullptr, used);
    EXPECT_EQ(Query("SELECT RECIPE FROM " + loafRows), used->m_idItem.GetText());
    // Stored, the sandwich keeps both its lines.
    ASSERT_EQ(0, m_db->StoreNewRecipe(sandwich, TRUE));
    EXPECT_EQ(2, Count("QUANTITY", std::string("RECIPE='") + sandwich.m_idRecipe.GetText() + "'"));

    // Once the cookbook has the loaf, a second read links to it.
    CRecipeData again;
    ASSERT_TRUE(m_engine->ImportFromCookbook(src::kSandwich, &again));
    EXPECT_EQ(1, std::stoi(Query("SELECT COUNT(*) FROM " + loafRows)));
    EXPECT_EQ(used->m_idItem, usedLine(again)->m_idItem);

    const int recipes = Count("RECIPE");
    CRecipeData loop;
    EXPECT_FALSE(m_engine->ImportFromCookbook(src::kLoopA, &loop));
    EXPECT_EQ(recipes, Count("RECIPE"));
}

// Two source recipes of one title: each place of the title list reads its own.
TEST_F(CookbookSourceTest, ATitleThatRepeatsReadsEachOfItsRecipes)
{
    CDatabaseImporter importer(m_db.get());
    ASSERT_TRUE(OpenChapter(importer, src::kSandwichChapter));
    std::vector<int> servings;
    for (int i = 0; i < importer.GetTitleCount(); ++i) {
        if (importer.GetTitles()[i] != src::kSandwich)
            continue;
        CRecipeData recipe;
        ASSERT_EQ(1, importer.ReadRecipeAt(i, &recipe));
        servings.push_back(recipe.m_nServings);
    }
    std::sort(servings.begin(), servings.end());
    EXPECT_EQ((std::vector<int>{1, src::kSecondSandwichServings}), servings);
}

TEST_F(CookbookSourceTest, ATitleTheSourceLacksFails)
{
    CRecipeData recipe;
    EXPECT_FALSE(m_engine->ImportFromCookbook("No Such Bread", &recipe));
    EXPECT_EQ("", ImportCategoryId());
}

// When the import category cannot be looked up the recipe fails, rather than
// filing its categories below 999999; nothing of it is written.
TEST_F(CookbookSourceTest, AFailedCategoryLookUpFailsTheRecipe)
{
    const int ingredients = Count("INGREDNT");
    const int references = Count("REFERENC");
    Exec("ALTER TABLE HICAT RENAME TO HICAT_AWAY");
    CRecipeData loaf;
    EXPECT_FALSE(m_engine->ImportFromCookbook(src::kLoaf, &loaf));
    EXPECT_FALSE(m_boxes.empty());  // the cookbook's own message for the failed query
    EXPECT_EQ(ingredients, Count("INGREDNT"));
    EXPECT_EQ(references, Count("REFERENC"));
    EXPECT_EQ(0, Count("HICAT_AWAY", "PARENTID='999999' AND NAME<>'Detached'"));
}

}  // namespace
