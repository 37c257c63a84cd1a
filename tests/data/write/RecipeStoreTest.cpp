// Recipes stored through the database object and read back field by field;
// a save that fails part-way leaves every table as it was.

#include <algorithm>
#include <string>
#include <vector>

#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "RecipeData.h"
#include "RecipeListItem.h"
#include "WriteTestSupport.h"

namespace {

class RecipeStoreTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    static CIngData* Line(const char* type, const char* item, double min, double max, const char* unit,
                          const char* prep)
    {
        auto* line = new CIngData;
        line->m_strType = type;
        line->m_idItem.SetText(item);
        line->m_dMinQty = min;
        line->m_dMaxQty = max;
        line->m_idUnit.SetText(unit);
        line->m_strPreparation = prep;
        return line;
    }
    static CategoryListItem* Category(const char* id)
    {
        auto* node = new CategoryListItem;
        node->m_id.SetText(id);
        node->m_cKind = 'R';
        return node;
    }

    // A recipe as the editor builds it: nothing loaded from the cookbook.
    static void Fill(CRecipeData& r)
    {
        r.m_idChapter.SetText("000002");
        r.m_strTitle = "Grandma's Onion Tart";
        r.m_strSubtitle = "With a crisp base";
        r.m_nServings = 6;
        r.m_nRating = 2;
        r.m_strYieldUnit = "wedges";
        r.m_dCost = 3.25;
        r.m_strCostUnit = "EUR";
        r.m_strPrepTime = "0:20";
        r.m_strCookTime = "1:05";
        r.m_strStandTime = "0:00";
        r.m_strSource = "Notebook";
        r.m_strOrigin = "Alsace";
        r.m_strPage = "12";
        r.m_strDate = "1996";
        r.m_strIntro = "Don't rush the onions.";
        r.m_strDirections = std::string(5000, 'x').c_str();
        r.GetIngredients().AddTail(Line("I", "000012", 1.5, 2, "000003", "sliced"));
        r.GetIngredients().AddTail(Line("R", "000003", 1, 1, "000001", "blind baked"));
        r.GetIngredients().AddTail(Line("I", "000016", 0.25, 0.25, "000003", "it's sifted"));
        r.GetCategories().AddTail(Category("000005"));
        r.GetReferences().Add(new RefListItem("Cold Butter", "", 1, 'K'));
    }

    // Every stored field of a recipe as one comparable list of texts.
    static std::vector<std::string> Fields(CRecipeData& r)
    {
        std::vector<std::string> f = {r.m_idChapter.GetText(), r.m_idRecipe.GetText(), r.m_strTitle.c_str(),
                                      r.m_strSubtitle.c_str(), std::to_string(r.m_nServings),
                                      std::to_string(r.m_nRating), r.m_strYieldUnit.c_str(),
                                      std::to_string(r.m_dCost), r.m_strCostUnit.c_str(), r.m_strPrepTime.c_str(),
                                      r.m_strCookTime.c_str(), r.m_strStandTime.c_str(), r.m_strTotalTime.c_str(),
                                      r.m_strSource.c_str(), r.m_strOrigin.c_str(), r.m_strPage.c_str(),
                                      r.m_strDate.c_str(), r.m_strIntro.c_str(), r.m_strDirections.c_str()};
        for (POSITION pos = r.GetIngredients().GetHeadPosition(); pos;) {
            auto* l = static_cast<CIngData*>(r.GetIngredients().GetNext(pos));
            f.push_back(std::string(l->m_strType.c_str()) + " " + l->m_idItem.GetText() + " " +
                        std::to_string(l->m_dMinQty) + ".." + std::to_string(l->m_dMaxQty) + " " +
                        l->m_idUnit.GetText() + " " + l->m_strPreparation.c_str() + " opt" +
                        std::to_string(l->m_nOptional) + " sw" + std::to_string(l->m_nSwitch) + " " +
                        l->m_strName.c_str());
        }
        for (const std::string& c : Describe(r.GetCategories()))
            f.push_back("cat " + c.substr(0, 6));
        for (int i = 0; i < r.GetReferences().GetSize(); ++i)
            f.push_back(std::string("ref ") + r.GetReferences().GetItem(i)->m_id.GetText());
        return f;
    }

    std::vector<std::string> Reload(const char* id)
    {
        CRecipeData stored;
        stored.m_idRecipe.SetText(id);
        EXPECT_EQ(0, m_db.LoadRecipe(stored, 0x1F));
        return Fields(stored);
    }
};

TEST_F(RecipeStoreTest, NewRecipeIsStoredWithEveryPartAndReadBackTheSame)
{
    CRecipeData recipe;
    Fill(recipe);
    ASSERT_EQ(0, m_db.StoreNewRecipe(recipe, FALSE));
    EXPECT_STREQ("000005", recipe.m_idRecipe.GetText());
    EXPECT_STREQ("1:25", recipe.m_strTotalTime.c_str());
    // The lines were read again: the used recipe's title is the line's name.
    std::vector<std::string> written = Fields(recipe);
    EXPECT_EQ(written, Reload("000005"));
    EXPECT_NE(written.end(), std::find(written.begin(), written.end(), "R 000003 1.000000..1.000000 000001 blind baked opt0 sw0 Pie Crust"));
    EXPECT_EQ("Grandma's Onion Tart", Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000005'"));
    EXPECT_EQ("85", Query("SELECT TOTAL_MIN FROM RECIPE WHERE RECIPE='000005'"));
    // The category that had no recipe has one now; the nutrition row exists.
    EXPECT_EQ("1", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000005'"));
    EXPECT_EQ(1, Count("RCP_NUTRITION", "ITEM_ID='000005'"));
    EXPECT_EQ(5, m_db.GetRecipeCount());
}

// Lines with no ingredient row (a heading, a name kept as preparation) or
// whose unit has no row read back in their place, and the next save keeps them.
TEST_F(RecipeStoreTest, LinesWithoutIngredientOrUnitRowsReadBackAndSurviveASave)
{
    CRecipeData recipe;
    Fill(recipe);
    recipe.GetIngredients().AddHead(Line("I", "000000", 0, 0, "000001", "For the filling"));
    recipe.GetIngredients().AddTail(Line("I", "000000", 3, 3, "000001", "quinces+, peeled"));
    recipe.GetIngredients().AddTail(Line("I", "000016", 1, 1, "000099", "a unit the cookbook lost"));
    ASSERT_EQ(0, m_db.StoreNewRecipe(recipe, FALSE));
    std::vector<std::string> written = Fields(recipe);
    ASSERT_EQ(written, Reload("000005"));
    EXPECT_EQ("I 000000 0.000000..0.000000 000001 For the filling opt0 sw0 ", written.at(19));

    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000005");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1F));
    EXPECT_EQ(6, loaded.GetIngredients().GetCount());
    CRecipeData edited(loaded);
    edited.m_strTitle = "Renamed";
    ASSERT_EQ(0, m_db.SaveRecipe(loaded, edited));
    EXPECT_EQ(Fields(edited), Reload("000005"));
    EXPECT_EQ(6, Count("QUANTITY", "RECIPE='000005'"));
}

TEST_F(RecipeStoreTest, RecipeWithoutLinesIsStored)
{
    CRecipeData recipe;
    recipe.m_strTitle = "Just Directions";
    recipe.m_strDirections = "Boil water.";
    ASSERT_EQ(0, m_db.StoreNewRecipe(recipe, FALSE));
    EXPECT_EQ(0, Count("QUANTITY", "RECIPE='" + std::string(recipe.m_idRecipe.GetText()) + "'"));
    EXPECT_EQ(1, Count("RECIPE", "TITLE='Just Directions'"));
}

// The blank line an editor shows in a recipe without lines is no ingredient:
// neither a new recipe nor an edited one stores it.
TEST_F(RecipeStoreTest, BlankLinesAreNotStored)
{
    CRecipeData recipe;
    recipe.m_strTitle = "Only a Blank Line";
    recipe.GetIngredients().AddTail(new CIngData);
    ASSERT_EQ(0, m_db.StoreNewRecipe(recipe, FALSE));
    const std::string id = recipe.m_idRecipe.GetText();
    EXPECT_EQ(0, Count("QUANTITY", "RECIPE='" + id + "'"));

    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1F));
    const int lines = loaded.GetIngredients().GetCount();
    CRecipeData edited(loaded);
    edited.GetIngredients().AddTail(new CIngData);
    // A line with only a preparation note is kept: it says something.
    CIngData* note = Line("I", "000000", 0, 0, "000001", "for the glaze:");
    edited.GetIngredients().AddTail(note);
    ASSERT_EQ(0, m_db.SaveRecipe(loaded, edited));
    EXPECT_EQ(lines + 1, Count("QUANTITY", "RECIPE='000001'"));
    EXPECT_EQ(1, Count("QUANTITY", "RECIPE='000001' AND PREPARATN='for the glaze:'"));
}

TEST_F(RecipeStoreTest, EditedRecipeRewritesWhatChangedAndKeepsFlagsRight)
{
    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1F));
    CRecipeData edited(loaded);
    edited.m_strTitle = "Apple Pie 'Deluxe'";
    edited.m_strIntro = "";
    delete edited.GetIngredients().RemoveHead();
    // Leaves Sweets and Pies, goes to Tarts.
    edited.GetCategories().DeleteAll();
    edited.GetCategories().AddTail(Category("000005"));
    edited.GetReferences().DeleteAll();
    edited.GetReferences().Add(new RefListItem("Serve with", "", 3, 'R'));

    ASSERT_EQ(0, m_db.SaveRecipe(loaded, edited));
    EXPECT_EQ(Fields(edited), Reload("000001"));
    EXPECT_EQ("", Query("SELECT INTRO FROM RECIPE WHERE RECIPE='000001'"));
    // Meal-plan items that stand for the recipe carry its new title, no other.
    EXPECT_EQ(1, Count("MN_ITEM", "TYPE='R' AND ITEM='000001' AND STRING='Apple Pie ''Deluxe'''"));
    EXPECT_EQ(1, Count("MN_ITEM", "STRING='O''Brien Potatoes'"));
    // Flags of the old and the new categories.
    EXPECT_EQ("0", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000001'"));
    EXPECT_EQ("0", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000002'"));
    EXPECT_EQ("1", Query("SELECT HASRECIPES FROM HICAT WHERE CATID='000005'"));
}

TEST_F(RecipeStoreTest, ReadOnlyNutritionWithoutARowIsInserted)
{
    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000002");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1B));
    Exec({"DELETE FROM RCP_NUTRITION WHERE ITEM_ID='000002'"});
    CRecipeData edited(loaded);
    NUTRITION fixed;
    fixed.m_fProtein = 7;
    fixed.m_nReadOnly = 1;
    edited.SetNutrition(&fixed);
    ASSERT_EQ(0, m_db.SaveRecipe(loaded, edited));
    EXPECT_EQ("7.0", Query("SELECT PROTEIN FROM RCP_NUTRITION WHERE ITEM_ID='000002'"));
    EXPECT_EQ("1", Query("SELECT READ_ONLY FROM RCP_NUTRITION WHERE ITEM_ID='000002'"));
}

// Typed-in nutrition reads back as typed in, so that the next save keeps it
// rather than computing it from the lines.
TEST_F(RecipeStoreTest, ReadOnlyNutritionReadsBackReadOnlyAndSurvivesTheNextSave)
{
    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1F));
    CRecipeData edited(loaded);
    edited.GetNutrition()->m_fProtein = 7;
    edited.GetNutrition()->m_fCalories = 120;
    edited.GetNutrition()->m_nReadOnly = 1;
    ASSERT_EQ(0, m_db.SaveRecipe(loaded, edited));

    CRecipeData again;
    again.m_idRecipe.SetText("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(again, 0x1F));
    ASSERT_NE(nullptr, again.PeekNutrition());
    EXPECT_EQ(1, again.PeekNutrition()->m_nReadOnly);
    EXPECT_FLOAT_EQ(7, again.PeekNutrition()->m_fProtein);
    EXPECT_FLOAT_EQ(120, again.PeekNutrition()->m_fCalories);
    CRecipeData retitled(again);
    retitled.m_strTitle = "Apple Pie Again";
    ASSERT_EQ(0, m_db.SaveRecipe(again, retitled));
    EXPECT_EQ("7.0", Query("SELECT PROTEIN FROM RCP_NUTRITION WHERE ITEM_ID='000001'"));
    EXPECT_EQ("1", Query("SELECT READ_ONLY FROM RCP_NUTRITION WHERE ITEM_ID='000001'"));
    EXPECT_EQ("120.0", Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='000001'"));
}

TEST_F(RecipeStoreTest, RatingIsUpdated)
{
    CRecipeListItem item;
    item.m_id.SetText("000002");
    item.m_nRating = 2;
    EXPECT_TRUE(m_db.UpdateRating(item));
    EXPECT_EQ("2", Query("SELECT RATING FROM RECIPE WHERE RECIPE='000002'"));
    item.m_id.SetText("000000");
    EXPECT_FALSE(m_db.UpdateRating(item));
}

// Each row makes one statement of the save fail: of the edit, of a new
// recipe, or of both.
struct InjectedFailure {
    const char* what;
    const char* table;
    const char* condition;
    bool failsEdit;
    bool failsNew;
};

const InjectedFailure kSaveFailures[] = {
    {"INSERT", "RECIPE", "1", true, true},                          // the row (the old one is already deleted)
    {"UPDATE", "RECIPE", "NEW.DIRECTIONS IS NOT NULL", true, true},  // the long texts
    {"UPDATE", "MN_ITEM", "1", true, false},                        // the meal-plan item texts
    {"INSERT", "QUANTITY", "NEW.PREPARATN='boom'", true, true},     // the third of four lines
    {"INSERT", "RCP_CAT_ITEM", "NEW.CATID='000005'", true, true},   // the second category link
    {"INSERT", "REFITEM", "1", true, true},                         // the reference link
    {"UPDATE", "RCP_NUTRITION", "1", true, false},                  // the nutrition of a stored recipe
    {"INSERT", "RCP_NUTRITION", "1", false, true},                  // the nutrition of a new one
};

class FailedRecipeSaveTest : public RecipeStoreTest, public ::testing::WithParamInterface<InjectedFailure> {};

TEST_P(FailedRecipeSaveTest, LeavesEveryTableAsItWasAndAnswersFailure)
{
    const InjectedFailure& failure = GetParam();
    CRecipeData loaded;
    loaded.m_idRecipe.SetText("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(loaded, 0x1F));
    CRecipeData edited(loaded);
    edited.m_strTitle = "Changed";
    edited.GetIngredients().AddTail(Line("I", "000014", 1, 1, "000003", "boom"));
    edited.GetIngredients().AddTail(Line("I", "000015", 1, 1, "000003", "after"));
    edited.GetCategories().AddTail(Category("000005"));
    edited.GetReferences().DeleteAll();
    edited.GetReferences().Add(new RefListItem("Serve with", "", 3, 'R'));
    FailWhen(failure.what, failure.table, failure.condition);
    const CookbookRows before = AllRows();

    MessageBoxScript boxes;
    for (int i = 0; i < 4; ++i)
        boxes.Answer(IDOK);
    if (failure.failsEdit) {
        EXPECT_EQ(2, m_db.SaveRecipe(loaded, edited));
        EXPECT_EQ(before, AllRows());
    }
    if (failure.failsNew) {
        // A new recipe that fails keeps no id and leaves nothing behind.
        CRecipeData fresh(edited);
        fresh.m_idRecipe.SetNumber(0);
        fresh.m_byLoadedParts = 0;
        EXPECT_EQ(2, m_db.StoreNewRecipe(fresh, FALSE));
        EXPECT_STREQ("000000", fresh.m_idRecipe.GetText());
        EXPECT_EQ(before, AllRows());
    }
    EXPECT_FALSE(boxes.Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(EachStatement, FailedRecipeSaveTest, ::testing::ValuesIn(kSaveFailures),
                         [](const ::testing::TestParamInfo<InjectedFailure>& info) {
                             return std::string(info.param.what) + "_" + info.param.table;
                         });

}  // namespace
