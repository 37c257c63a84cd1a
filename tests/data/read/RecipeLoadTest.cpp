// Recipe loading against the small fixture cookbook: every parts mask, the
// lines that use other recipes merged in by line number, and the parts kept
// between loads.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "ReadCookbook.h"
#include "RecipeData.h"

namespace {

// Apple Pie (000001) as small.sql holds it.
const char* const kApplePieMain =
    "chapter=000002:Desserts title=Apple Pie sub=With a lattice top servings=8 rating=3 yield=slices "
    "cost=6.5 USD times=0:30/0:50/1:00/2:20 source=Test kitchen origin= page= date= "
    "intro=Intro text. directions=Bake it.";

// Its lines in recipe order: 1, 2 and 5 from the ingredient view, 3 and 7 use
// Pie Crust (000003) and are merged in by line number.
const std::vector<std::string> kApplePieLines = {
    // flour: grouping 000003 is Bakery although unit 000003 is cup
    "#1 I 000016 name=flour plural= prep=sifted seas=0 qty=2..2 w=0/0/125 opt=0 sw=0 "
    "grp=000003:Bakery unit=000003:cup type=3 value=236.58823 f=8/1 sys=0",
    // optional chocolate in grams, a name with an apostrophe and no plural
    "#2 I 000013 name=Baker's chocolate plural= prep= seas=0 qty=3..4 w=0/0/170 opt=1 sw=0 "
    "grp=000003:Bakery unit=000005:gram type=4 value=1000001 f=0.035274/0 sys=1",
    // a used recipe: its title, the unit found by id
    "#3 R 000003 name=Pie Crust plural= prep=bottom crust seas=0 qty=1..1 w=0/0/0 opt=0 sw=0 "
    "grp=000000: unit=000001: type=0 value=2000001 f=1/0 sys=0",
    // water has no grouping: the line is kept, with no grouping name
    "#5 I 000014 name=water plural= prep=ice cold seas=0 qty=0.5..0.5 w=0/29.57/236.6 opt=0 sw=1 "
    "grp=000000: unit=000017:Cup type=3 value=236.58823 f=8/1 sys=0",
    // a used recipe whose unit is not in the unit table keeps its unit fields
    "#7 R 000003 name=Pie Crust plural= prep=top crust seas=0 qty=1..1 w=0/0/0 opt=1 sw=0 "
    "grp=000000: unit=000099: type=0 value=0 f=0/0 sys=0",
};

std::string DescribeMain(const CRecipeData& r)
{
    char text[1024];
    std::snprintf(text, sizeof text,
                  "chapter=%s:%s title=%s sub=%s servings=%d rating=%d yield=%s cost=%g %s times=%s/%s/%s/%s "
                  "source=%s origin=%s page=%s date=%s intro=%s directions=%s",
                  r.m_idChapter.GetText(), r.m_strChapter.c_str(), r.m_strTitle.c_str(), r.m_strSubtitle.c_str(),
                  r.m_nServings, r.m_nRating, r.m_strYieldUnit.c_str(), r.m_dCost, r.m_strCostUnit.c_str(),
                  r.m_strPrepTime.c_str(), r.m_strCookTime.c_str(), r.m_strStandTime.c_str(),
                  r.m_strTotalTime.c_str(), r.m_strSource.c_str(), r.m_strOrigin.c_str(), r.m_strPage.c_str(),
                  r.m_strDate.c_str(), r.m_strIntro.c_str(), r.m_strDirections.c_str());
    return text;
}

std::vector<std::string> DescribeCategories(const CCustObList& list)
{
    std::vector<std::string> out;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const auto* c = dynamic_cast<const CategoryListItem*>(list.GetNext(pos));
        char text[256];
        std::snprintf(text, sizeof text, "%s<%s %c %s r%d m%d k%d/%d/%d", c->m_id.GetText(), c->m_idLink.GetText(),
                      c->m_cKind, c->m_strName.c_str(), c->m_nHasRecipes, c->m_nHasMenus, c->m_nRelIndex,
                      c->m_nFirstKid, c->m_nSibling);
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> DescribeReferences(const CRefList& list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list.GetSize(); ++i) {
        const RefListItem* r = list.GetItem(i);
        out.push_back(std::string(r->m_id.GetText()) + " " + r->m_cKind + " " + r->m_strName.c_str() + ": " +
                      r->m_strContent.c_str());
    }
    return out;
}

const std::vector<std::string> kApplePieCategories = {
    "000001<000000 R Sweets r1 m0 k1/2/3",
    "000002<000001 R Pies r1 m0 k2/-1/5",
};

const std::vector<std::string> kApplePieReferences = {
    "000001 K Cold Butter: Keep the butter cold so the crust flakes.",
    "000002 P Apple Pie: applepie",
    "000003 R Serve with: A Recipe That Is Gone",
};

class RecipeLoadTest : public ReadCookbookTest {
protected:
    void SetUp() override
    {
        OpenCopy(VXC_COOKBOOK_SMALL13);
        // A stored nutrition row, so that the nutrition part reads only it.
        ExecuteOn(m_path, {"INSERT INTO RCP_NUTRITION (ITEM_ID, PROTEIN, CARBO, TOTAL_FAT, SAT_FAT, SODIUM, "
                           "FIBER, SUGARS, UNIT_TYPE, UNIT_QTY) VALUES ('000001', 3, 30, 10, 4, 100, 2, 12, 4, 1)"});
    }

    // Loads Apple Pie into a new record with the mask.
    CRecipeData Load(BYTE mask)
    {
        CRecipeData recipe;
        recipe.m_idRecipe = CRecordId("000001");
        EXPECT_EQ(0, m_db.LoadRecipe(recipe, mask));
        return recipe;
    }
};

// Every mask: exactly the parts asked for are there, each as the file holds it.
TEST_F(RecipeLoadTest, EveryMaskLoadsExactlyItsParts)
{
    std::vector<std::string> canonical = kApplePieLines;
    // With canonical units the line in "Cup" (000017) takes "cup" (000003), which
    // has the same value and a lower id; the line already in cup stays.
    canonical[3] = "#5 I 000014 name=water plural= prep=ice cold seas=0 qty=0.5..0.5 w=0/29.57/236.6 opt=0 sw=1 "
                   "grp=000000: unit=000003:cup type=3 value=236.58823 f=8/1 sys=0";
    const std::string emptyMain = DescribeMain(CRecipeData());

    for (int mask = 0; mask < 0x40; ++mask) {
        SCOPED_TRACE(testing::Message() << "mask 0x" << std::hex << mask);
        CRecipeData recipe = Load(static_cast<BYTE>(mask));
        EXPECT_EQ(mask, recipe.m_byLoadedParts);

        EXPECT_EQ((mask & RECIPE_PART_MAIN) ? std::string(kApplePieMain) : emptyMain, DescribeMain(recipe));

        std::vector<std::string> lines;
        if (mask & RECIPE_PART_INGREDIENTS)
            lines = (mask & RECIPE_PART_CANONICAL_UNITS) ? canonical : kApplePieLines;
        EXPECT_EQ(lines, DescribeLines(recipe.GetIngredients()));

        EXPECT_EQ((mask & RECIPE_PART_CATEGORIES) ? kApplePieCategories : std::vector<std::string>(),
                  DescribeCategories(recipe.GetCategories()));
        EXPECT_EQ((mask & RECIPE_PART_REFERENCES) ? kApplePieReferences : std::vector<std::string>(),
                  DescribeReferences(recipe.GetReferences()));

        const NUTRITION* n = recipe.PeekNutrition();
        if (mask & RECIPE_PART_NUTRITION) {
            ASSERT_NE(nullptr, n);
            EXPECT_FLOAT_EQ(3, n->m_fProtein);
            EXPECT_FLOAT_EQ(30, n->m_fCarbo);
            EXPECT_FLOAT_EQ(10, n->m_fTotalFat);
            EXPECT_FLOAT_EQ(4, n->m_fSatFat);
            EXPECT_FLOAT_EQ(100, n->m_fSodium);
            EXPECT_FLOAT_EQ(2, n->m_fFiber);
            EXPECT_FLOAT_EQ(12, n->m_fSugars);
            EXPECT_FLOAT_EQ(4, n->m_fUnitType);
            EXPECT_FLOAT_EQ(1, n->m_fUnitQty);
            EXPECT_FLOAT_EQ(222, n->m_fCalories);  // 3*4 + 30*4 + 10*9, recomputed
        } else {
            EXPECT_EQ(nullptr, n);
        }
    }
}

// Parts held are not read again; parts asked for anew are.
TEST_F(RecipeLoadTest, PartsHeldAreNotReadAgain)
{
    CRecipeData recipe;
    recipe.m_idRecipe = CRecordId("000001");
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, 0x1F));
    ExecuteOn(m_path, {"UPDATE RECIPE SET TITLE='Changed' WHERE RECIPE='000001'",
                       "DELETE FROM QUANTITY WHERE QUANTITY=1",
                       "DELETE FROM RCP_CAT_ITEM WHERE CATID='000002'"});

    // 0x1F again: nothing is read.
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, 0x1F));
    EXPECT_EQ("Apple Pie", std::string(recipe.m_strTitle.c_str()));
    EXPECT_EQ(5u, DescribeLines(recipe.GetIngredients()).size());

    // 0x01: still held, so nothing is read, and the record now holds 0x01 only.
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_INGREDIENTS));
    EXPECT_EQ(RECIPE_PART_INGREDIENTS, recipe.m_byLoadedParts);
    EXPECT_EQ(5u, DescribeLines(recipe.GetIngredients()).size());

    // 0x02 is no longer held: the categories are read again.
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_CATEGORIES));
    EXPECT_EQ(std::vector<std::string>{kApplePieCategories[0]}, DescribeCategories(recipe.GetCategories()));
    EXPECT_EQ(RECIPE_PART_CATEGORIES, recipe.m_byLoadedParts);

    // 0x11: both read again, the title as it is now and line 1 gone.
    ASSERT_EQ(0, m_db.LoadRecipe(recipe, RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS));
    EXPECT_EQ("Changed", std::string(recipe.m_strTitle.c_str()));
    EXPECT_EQ(std::vector<std::string>(kApplePieLines.begin() + 1, kApplePieLines.end()),
              DescribeLines(recipe.GetIngredients()));
}

struct FailureRow {
    const char* comment;
    const char* id;
    BYTE mask;
    int result;
    const char* idAfter;  // the record id after the load
};

// A missing recipe is result 2 (its record cleared); id 0 reads nothing.
TEST_F(RecipeLoadTest, MissingRecipeAndEmptyId)
{
    const FailureRow rows[] = {
        {"a recipe without a row: not found", "000050", 0x1F, 2, "000000"},
        {"without the row part nothing tells it is missing", "000050", RECIPE_PART_INGREDIENTS, 0, "000050"},
        {"id 0: nothing is read", "000000", 0x1F, 0, "000000"},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.comment);
        CRecipeData recipe;
        recipe.m_idRecipe = CRecordId(row.id);
        EXPECT_EQ(row.result, m_db.LoadRecipe(recipe, row.mask));
        EXPECT_STREQ(row.idAfter, recipe.m_idRecipe.GetText());
        EXPECT_TRUE(recipe.m_strTitle.IsEmpty());
        EXPECT_TRUE(recipe.GetIngredients().IsEmpty());
    }
}

// Lines of other recipes go before the first line numbered after them: here
// lines 1, 2, 5 and used recipes on lines 3 and 7 give 1, 2, 3, 5, 7; a used
// recipe numbered before every line goes first.
TEST_F(RecipeLoadTest, UsedRecipesAreMergedByLineNumber)
{
    ExecuteOn(m_path, {"INSERT INTO QUANTITY (QUANTITY, RECIPE, TYPE, ITEM, MAX_QTY, MIN_QTY, UNIT) "
                       "VALUES (0, '000001', 'R', '000002', 2, 2, '000001')"});
    CRecipeData recipe = Load(RECIPE_PART_INGREDIENTS);
    std::vector<std::string> order;
    for (const std::string& line : DescribeLines(recipe.GetIngredients()))
        order.push_back(line.substr(0, line.find(' ')) + line.substr(line.find("name="), line.find(" plural") -
                                                                                             line.find("name=")));
    EXPECT_EQ((std::vector<std::string>{"#0name=O'Brien Potatoes", "#1name=flour", "#2name=Baker's chocolate",
                                         "#3name=Pie Crust", "#5name=water", "#7name=Pie Crust"}),
              order);
}

}  // namespace
