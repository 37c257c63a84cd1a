// The searches of the Find dialog and the ingredient editors, the items filed
// under a category, one recipe's list entry and the recipe count, over the small
// cookbook of the build (its rows are described in data/schema/fixtures/small.sql).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "ListItem.h"
#include "PortRecordset.h"
#include "RecipeListItem.h"
#include "SearchTestSupport.h"

namespace {

using Ids = std::vector<std::string>;

Ids Sorted(Ids ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

class RecipeSearchTest : public CookbookTest {
protected:
    void SetUp() override
    {
        OpenCopy(VXC_COOKBOOK_SMALL13);
        // Ingredients whose stored sound codes lie on the edges of the searched
        // ranges (codes given as stored, whatever the names would code to).
        Exec({"INSERT INTO INGREDNT (INGREDIENT, NAME, PLURAL, SOUND_NAME) VALUES "
              "('000020', 'Bay leaf', 'ves', 'B000'), ('000021', 'Basil', NULL, 'B240'), "
              "('000022', 'Bud', NULL, 'B300'), ('000023', 'Chai', NULL, 'C000'), "
              "('000024', 'Za''atar', NULL, 'Z360'), ('000025', 'Zest', NULL, 'Z230'), "
              "('000026', '[bracket]', NULL, '[000'), ('000027', 'Bacon', NULL, 'B250'), "
              "('000028', 'Quote', NULL, '''050')"});
    }
    CCustObList m_results;
};

TEST_F(RecipeSearchTest, RecipeSearchFindsTheTextInTheChosenColumn)
{
    struct Row {
        const char* text;
        int field;
        Ids expected;  // in any order: the data source's
    };
    const Row rows[] = {
        {"pie", 0, {"000001", "000003"}},           // title, without regard to case
        {"O'Brien", 0, {"000002"}},                 // an apostrophe matches itself
        {"lattice", 1, {"000001"}},                 // subtitle
        {"intro", 2, {"000001"}},                   // introduction
        {"chill", 3, {"000003"}},                   // directions
        {"kitchen", 4, {"000001"}},                 // source
        {"pie", 7, {"000001", "000003"}},           // any other field: title
        {"lattice", 7, {}},                         // ... so not the subtitle
        {"%", 0, {}},                               // no wildcard: no title holds "%"
        {"_", 0, {}},                               // nor "_"
        {"Pi_", 0, {}},                             // "_" is no wildcard for "e"
        {"x' OR '1'='1", 0, {}},                    // text, never SQL
        {"zzz", 0, {}},                             // no match
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(m_db.SearchRecipes(m_results, r.text, r.field)) << r.text;
        EXPECT_EQ(Sorted(IdsOf(m_results)), r.expected) << r.text << " field " << r.field;
    }
}

// Find's "Title Sounds Like": every word of the text sounds like a word of the
// title; misspelt words find their recipe, the entries are recipe entries.
TEST_F(RecipeSearchTest, TitlesThatSoundLikeTheText)
{
    Exec({"INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS) VALUES "
          "('000001', '000031', 'Chicken Curry', 4), ('000001', '000032', '100% Rye_Bread', 2)"});
    const struct {
        const char* text;
        Ids expected;
    } rows[] = {
        {"Chiken", {"000031"}},               // C250 as Chicken
        {"curry chicken", {"000031"}},        // words in any order
        {"Chikn Kurry", {}},                  // the first letter counts: K600 is not C600
        {"Apel", {"000001"}},                 // A140 Apple
        {"Pye", {"000001", "000003"}},        // P000 Pie
        {"Pie Krust", {}},                    // K623 is not C623
        {"Pie crusst", {"000003"}},
        {"Obrien", {"000002"}},               // O'Brien: the apostrophe is passed over
        {"rye bred", {"000032"}},
        {"", {}},
        {"  %% ", {}},                        // no word
    };
    for (const auto& r : rows) {
        EXPECT_TRUE(m_db.SearchRecipesBySound(m_results, r.text)) << r.text;
        EXPECT_EQ(Sorted(IdsOf(m_results)), r.expected) << r.text;
        for (POSITION pos = m_results.GetHeadPosition(); pos;)
            EXPECT_NE(nullptr, dynamic_cast<CRecipeListItem*>(m_results.GetNext(pos))) << r.text;
    }
}

TEST_F(RecipeSearchTest, RecipeResultsCarryTitleServingsAndRowNumber)
{
    ASSERT_TRUE(m_db.SearchRecipes(m_results, "o", 0));
    ASSERT_EQ(m_results.GetCount(), 2);  // O'Brien Potatoes, Onion Bread
    int16_t index = 0;
    for (POSITION pos = m_results.GetHeadPosition(); pos; ++index) {
        const auto* item = dynamic_cast<const CRecipeListItem*>(m_results.GetNext(pos));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_nIndex, index);
        EXPECT_EQ(item->m_cKind, 'R');
        if (item->m_id.EqualsText("000002")) {
            EXPECT_EQ(item->m_strName, "O'Brien Potatoes");
            EXPECT_EQ(item->m_nServings, 4);
        } else {
            EXPECT_EQ(item->m_strName, "Onion Bread");
            EXPECT_EQ(item->m_nServings, 0);
        }
    }
}

TEST_F(RecipeSearchTest, AnEmptyTextEmptiesTheListAndSucceeds)
{
    ASSERT_TRUE(m_db.SearchRecipes(m_results, "pie", 0));
    ASSERT_FALSE(m_results.IsEmpty());
    EXPECT_TRUE(m_db.SearchRecipes(m_results, "", 0));
    EXPECT_TRUE(m_results.IsEmpty());

    ASSERT_TRUE(m_db.SearchMealPlans(m_results, "plan"));
    ASSERT_FALSE(m_results.IsEmpty());
    EXPECT_TRUE(m_db.SearchMealPlans(m_results, ""));
    EXPECT_TRUE(m_results.IsEmpty());

    ASSERT_GT(m_db.SearchIngredients(m_results, "a", FALSE, TRUE), 1);
    EXPECT_EQ(m_db.SearchIngredients(m_results, "", FALSE, TRUE), 1);
    EXPECT_TRUE(m_results.IsEmpty());
    EXPECT_EQ(m_db.GetIngredientsInRange(m_results, "", TRUE, TRUE), 1);
}

TEST_F(RecipeSearchTest, MealPlanSearchGivesNameIdAndServings)
{
    struct Row {
        const char* text;
        Ids expected;
    };
    const Row rows[] = {
        {"week", {"000001"}},       // part of the name, without regard to case
        {"Plan'", {}},              // an apostrophe that no name holds
        {"dinner", {}},
    };
    for (const Row& r : rows) {
        EXPECT_TRUE(m_db.SearchMealPlans(m_results, r.text)) << r.text;
        EXPECT_EQ(IdsOf(m_results), r.expected) << r.text;
    }
    ASSERT_TRUE(m_db.SearchMealPlans(m_results, "week"));
    const auto* plan = dynamic_cast<const MenuListItem*>(m_results.GetHead());
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->m_strName, "Weeknight Plan");
    EXPECT_EQ(plan->m_nServings, 4);
    EXPECT_EQ(plan->m_nIndex, 0);
    EXPECT_EQ(plan->m_cKind, 'M');
}

TEST_F(RecipeSearchTest, IngredientSearchByPartOrPrefixInNameOrder)
{
    struct Row {
        const char* text;
        BOOL beginsWith;
        BOOL allRows;
        int result;
        std::vector<std::string> names;  // in name order
    };
    const Row rows[] = {
        {"o", FALSE, TRUE, 5, {"Bacon", "Baker's chocolate", "flour", "Onion", "Quote"}},  // containing o
        {"ba", TRUE, FALSE, 1, {"Bacon"}},    // first name that begins with ba
        {"baker's", TRUE, FALSE, 1, {"Baker's chocolate"}},  // apostrophe in a prefix
        {"q", FALSE, FALSE, 1, {"Quote"}},       // first row only
        {"x", TRUE, FALSE, 0, {}},               // no name begins with x
        {"salt", FALSE, TRUE, 1, {"sea salt"}},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(m_db.SearchIngredients(m_results, r.text, r.beginsWith, r.allRows), r.result) << r.text;
        EXPECT_EQ(NamesOf(m_results), r.names) << r.text;
    }
    ASSERT_EQ(m_db.SearchIngredients(m_results, "onion", FALSE, TRUE), 1);
    const auto* onion = dynamic_cast<const CIngItem*>(m_results.GetHead());
    ASSERT_NE(onion, nullptr);
    EXPECT_TRUE(onion->m_id.EqualsText("000012"));
    EXPECT_EQ(onion->m_strText2, "s");
    EXPECT_EQ(onion->m_cKind, 'I');
}

TEST_F(RecipeSearchTest, SoundAlikeSearchTakesTheCodesOfFirstLetterAndClass)
{
    struct Row {
        const char* text;
        BOOL allRows;
        int result;
        Ids expected;  // in any order
    };
    const Row rows[] = {
        // B000 up to C000: every code of B, not C000 itself
        {"b", TRUE, 5, {"000013", "000020", "000021", "000022", "000027"}},
        // B200 up to B300 (A is in no group, K is class 2): not Bud's B300
        {"baker", TRUE, 3, {"000013", "000021", "000027"}},
        {"ba", TRUE, 1, {"000020"}},              // B000 up to B100
        {"Bud", TRUE, 1, {"000022"}},             // D is class 3: B300 up to B400
        {"z", TRUE, 2, {"000024", "000025"}},     // Z000 up to the character after Z
        {"b", FALSE, 1, {}},                      // first row only (checked below)
        {"'a", TRUE, 1, {"000028"}},              // an apostrophe as first letter: '000 up to '100
        {"water", TRUE, 1, {"000014"}},           // W360 lies in W300 up to W400
    };
    for (const Row& r : rows) {
        int n = m_db.GetIngredientsInRange(m_results, r.text, TRUE, r.allRows);
        EXPECT_EQ(n, r.result) << r.text;
        if (r.allRows)
            EXPECT_EQ(Sorted(IdsOf(m_results)), r.expected) << r.text;
        else
            EXPECT_EQ(m_results.GetCount(), 1) << r.text;
    }
    // The ingredient editor reaches it through the search with both flags.
    EXPECT_EQ(m_db.SearchIngredients(m_results, "baker", TRUE, TRUE), 3);
    EXPECT_EQ(Sorted(IdsOf(m_results)), (Ids{"000013", "000021", "000027"}));
}

TEST_F(RecipeSearchTest, RecipesUsingIngredientsAreCollectedOnce)
{
    struct Row {
        std::vector<const char*> ingredients;
        BOOL result;
        Ids recipes;
    };
    const Row rows[] = {
        {{"000016", "000014"}, TRUE, {"000001", "000003"}},  // flour and water: both in two recipes
        {{"", "000012"}, TRUE, {"000002", "000004"}},        // an empty id is skipped
        {{"000099"}, FALSE, {}},                             // used nowhere
        {{"000003"}, FALSE, {}},                             // a recipe used as ingredient is no ingredient
        {{}, FALSE, {}},                                     // nothing asked
    };
    for (const Row& r : rows) {
        CStringList ids(10);
        for (const char* id : r.ingredients)
            ids.AddTail(CString(id));
        CMapStringToPtr recipes(10);
        EXPECT_EQ(m_db.GetRecipeQuantities(ids, recipes), r.result);
        Ids found;
        for (POSITION pos = recipes.GetStartPosition(); pos;) {
            CString key;
            void* value;
            recipes.GetNextAssoc(pos, key, value);
            found.push_back(key.c_str());
        }
        EXPECT_EQ(Sorted(found), r.recipes);
    }
}

TEST_F(RecipeSearchTest, ItemsFiledUnderACategory)
{
    struct Row {
        const char* category;
        const char* kind;
        BOOL result;
        Ids items;
    };
    const Row rows[] = {
        {"000001", "R", TRUE, {"000001"}},    // recipes of Sweets
        {"000004", "M", TRUE, {"000001"}},    // meal plans of Weeknight Plans
        {"000002", "I", TRUE, {"000016"}},    // ingredients of the basic ingredient Baking
        {"000001", "Recipe", TRUE, {"000001"}},  // the kind is the text's first letter
        {"000077", "R", TRUE, {}},            // nothing filed there
        {"000001", "X", FALSE, {}},           // no such kind
        {"000001", "", FALSE, {}},
        {"000001", nullptr, FALSE, {}},
    };
    for (const Row& r : rows) {
        CStringList ids(10);
        ids.AddTail(CString("kept"));  // the list is added to, not emptied
        EXPECT_EQ(m_db.GetCategoryItemsById(ids, CRecordId(r.category), r.kind), r.result) << r.category;
        Ids found;
        for (POSITION pos = ids.GetHeadPosition(); pos;)
            found.push_back(ids.GetNext(pos).c_str());
        Ids expected{"kept"};
        expected.insert(expected.end(), r.items.begin(), r.items.end());
        EXPECT_EQ(found, expected) << r.category << " " << (r.kind ? r.kind : "(none)");
    }

    CStringList ingredients(10);
    EXPECT_FALSE(m_db.GetIngredientCategoryItems(ingredients, CRecordId("000000")));
    EXPECT_TRUE(m_db.GetIngredientCategoryItems(ingredients, CRecordId("000001")));
    ASSERT_EQ(ingredients.GetCount(), 1);
    EXPECT_EQ(ingredients.GetHead(), "000012");
}

TEST_F(RecipeSearchTest, CategoryItemsAreLeftOpenOnTheMainRecordset)
{
    ASSERT_TRUE(m_db.GetCategoryItems(CRecordId("000002"), 'R'));
    CPortRecordset* rs = m_db.GetMainRecordset();
    ASSERT_TRUE(rs->IsOpen());
    CString item;
    ASSERT_TRUE(rs->GetTextByName("ITEM", item));
    EXPECT_EQ(item, "000001");

    EXPECT_FALSE(m_db.GetCategoryItems(CRecordId("000077"), 'R'));  // no rows
    EXPECT_FALSE(m_db.GetCategoryItems(CRecordId("000001"), 'Q'));  // no such kind
    EXPECT_TRUE(m_db.GetCategoryItems(CRecordId("000004"), 'M'));
}

TEST_F(RecipeSearchTest, RecipeListItemByTitleOrById)
{
    CRecipeListItem item;
    item.m_strName = "O'Brien Potatoes";
    ASSERT_TRUE(m_db.GetRecipeListItem(&item, 0));
    EXPECT_TRUE(item.m_id.EqualsText("000002"));
    EXPECT_TRUE(item.m_idChapter.EqualsText("000001"));
    EXPECT_EQ(item.m_nServings, 4);
    EXPECT_EQ(item.m_nChosenServings, 0);

    CRecipeListItem byId;
    byId.m_id.SetText("000003");
    ASSERT_TRUE(m_db.GetRecipeListItem(&byId, 1));
    EXPECT_EQ(byId.m_strName, "Pie Crust");
    EXPECT_TRUE(byId.m_idChapter.EqualsText("000002"));
    EXPECT_EQ(byId.m_nServings, 8);

    CRecipeListItem missing;
    missing.m_strName = "x' OR ''='";
    EXPECT_FALSE(m_db.GetRecipeListItem(&missing, 0));
    missing.m_id.SetText("000099");
    EXPECT_FALSE(m_db.GetRecipeListItem(&missing, 1));
    EXPECT_FALSE(m_db.GetRecipeListItem(&byId, 2));  // no such mode: no query
    EXPECT_EQ(byId.m_strName, "Pie Crust");
    EXPECT_FALSE(m_db.GetRecipeListItem(nullptr, 0));
}

TEST_F(RecipeSearchTest, RecipeCountIsTakenOnce)
{
    EXPECT_EQ(m_db.GetRecipeCount(), 4);
    Exec({"INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE) VALUES ('000001', '000005', 'Later')"});
    EXPECT_EQ(m_db.GetRecipeCount(), 4);  // counted for the life of the database object
}

}  // namespace

namespace {

// Counted in 32 bits: past 32,767 matches every item still has its own
// position, and the recipe count is the count.
TEST_F(RecipeSearchTest, MoreThan32767Matches)
{
    const int kRows = 33000;
    const std::string rows = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < " +
                             std::to_string(kRows) + ") ";
    Exec({rows + "INSERT INTO INGREDNT (INGREDIENT, NAME) SELECT printf('9%05d', x), 'quince' || x FROM n",
          rows + "INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE) SELECT '000001', printf('8%05d', x), 'Zest ' || x FROM n"});
    CCustObList results;
    EXPECT_EQ(kRows, m_db.SearchIngredients(results, "quince", FALSE, TRUE));
    ASSERT_EQ(kRows, results.GetCount());
    auto* last = static_cast<CListItem*>(results.GetTail());
    EXPECT_EQ(kRows - 1, last->m_nIndex);
    EXPECT_EQ(kRows + 4, m_db.GetRecipeCount());
    results.DeleteAll();
}

}  // namespace
