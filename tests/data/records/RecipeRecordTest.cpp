/*
 * Checks recipe records and the smaller records around them: time texts, ingredient lines,
 * categories, photo items and the lookup of classes by name. Sample builders come in pairs, one
 * filling an object and one writing the bytes it should be stored as, and the recipe pair is built
 * from the line and category pairs. Storing is compared with those bytes, and loading them must
 * give the same bytes again, with fields outside the form back at their defaults. Table-driven
 * tests cover comparison, time handling and nutrition scaling, where each row starts from fresh or
 * reset values.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

#include "CatData.h"
#include "CategoryListItem.h"
#include "DataClasses.h"
#include "IngData.h"
#include "PhotoItem.h"
#include "RecipeData.h"
#include "RecipeTime.h"
#include "RecordTestSupport.h"

namespace {

// Two eggs, beaten; a counted unit.
std::unique_ptr<CIngData> SampleLine()
{
    // The fields up to the first unit factor must match SampleLineForm value by value. Those after
    // it are set to nonzero values on purpose, so that a loaded line shows they were not carried
    // by the archive.
    auto line = std::make_unique<CIngData>();
    line->m_idItem.SetNumber(101);
    line->m_strName = "egg";
    line->m_strPlural = "eggs";
    line->m_strPreparation = "beaten";
    line->m_dMaxQty = 2;
    line->m_dMinQty = 2;
    line->m_dPieceWeight = 50;
    line->m_nOptional = 1;
    line->m_idGrouping.SetNumber(4);
    line->m_strGrouping = "Dairy";
    line->m_idBasic.SetNumber(77);
    line->m_strBasic = "egg";
    line->m_dUnitFactor1 = 1;
    // Not archived:
    line->m_lLineKey = 5001;
    line->m_idBrand.SetNumber(3);
    line->m_strBrand = "Farm";
    line->m_dUnitValue = 1;
    line->GetNutrition()->m_fProtein = 6;
    line->GetNutrition()->Recalculate();
    return line;
}

Bytes SampleLineForm()
{
    // Values that SampleLine does not set appear here as the constructor's defaults: kind "I",
    // unit id 000001, and 0 for seasoning, switch, unit type and system. A changed default
    // therefore breaks the archive tests even if the storing code is untouched.
    return Bytes()
        .Id("000101")
        .Text("egg").Text("eggs").Text("beaten")
        .I16(0)       // seasoning
        .Text("I")    // kind
        .F64(2).F64(2).F64(50).F64(0).F64(0)
        .I16(1)       // optional
        .I16(0)       // switch
        .Id("000004").Text("Dairy")
        .Id("000077").Text("egg")
        .Id("000001").Text("")
        .I16(0)       // unit type
        .F64(1).F64(0)
        .I16(0);      // system
}

CategoryListItem* SampleCategory()
{
    // The caller hands the node to a recipe's category list, which owns it from then on. Each call
    // makes a new node, because two lists must not hold the same one.
    auto* node = new CategoryListItem;
    node->m_id.SetNumber(12);
    node->m_cKind = 'R';
    node->m_idLink.SetNumber(0);
    node->m_strName = "Pies";
    node->m_nRelIndex = 3;
    return node;
}

Bytes SampleCategoryForm()
{
    // Only the 3 among the five trailing numbers is set by SampleCategory. The zeros and the two
    // -1 values are what a new node starts with.
    return Bytes().Id("000012").U8('R').Id("000000").Text("Pies").I16(0).I16(0).I16(3).I16(-1).I16(-1);
}

const std::string kLongDirections(300, 'x');  // past 254: 0xFF and a 16-bit length

void FillRecipe(CRecipeData& r)
{
    // The values from the loaded parts to the directions appear in RecipeForm, apart from the
    // total time. The total time, cost, cost unit and nutrition are not archived, and are filled
    // in so that the copy, clear and load tests can tell kept values from lost ones.
    r.m_byLoadedParts = 0x1F;
    r.m_idChapter.SetNumber(2);
    r.m_strChapter = "Desserts";
    r.m_idRecipe.SetNumber(10);
    r.m_strTitle = "Pie";
    r.m_strSubtitle = "Apple";
    r.m_nRating = 2;
    r.m_strIntro = "Warm";
    r.m_nServings = 6;
    r.m_strYieldUnit = "pie";
    r.m_strPrepTime = "0:20";
    r.m_strCookTime = "1:00";
    r.m_strStandTime = "0:10";
    r.m_strTotalTime = "1:30";
    r.m_strSource = "Gran";
    r.m_strOrigin = "US";
    r.m_strPage = "12";
    r.m_strDate = "1990";
    r.m_strDirections = kLongDirections.c_str();
    r.m_dCost = 3.5;
    r.m_strCostUnit = "USD";
    r.GetNutrition()->m_fTotalFat = 12;
    r.GetReferences().Add(new RefListItem("Tip", "Stir", 1u, 'K'));
    r.GetCategories().AddTail(SampleCategory());
    // release gives up the unique_ptr's ownership as the list takes the line over. Passing get()
    // instead would have the line deleted twice.
    r.GetIngredients().AddTail(SampleLine().release());
}

Bytes RecipeForm()
{
    // The total time, cost and nutrition have no place in this form. Each list holds one object of
    // a class not seen before, so the bytes contain no reference by number to an earlier class.
    // That is why the same form fits both with and without the recipe's own class tag in front.
    return Bytes()
        .U8(0x1F)
        .Id("000002").Text("Desserts")
        .Id("000010").Text("Pie").Text("Apple")
        .I16(2)
        .Text("Warm")
        .I16(6)
        .Text("pie").Text("0:20").Text("1:00").Text("0:10")
        .Text("Gran").Text("US").Text("12").Text("1990").Text(kLongDirections)
        // references: an object array with owner number and current index
        .U16(1)
        .NewClass(5, "RefListItem")
        .Id("000001").U8('K').Text("Tip").Id("000001").I16(0).Text("Stir")
        .I32(999999).I16(0)
        // categories and ingredient lines: object lists
        .U16(1).NewClass(5, "CategoryListItem").Append(SampleCategoryForm())
        .U16(1).NewClass(2, "CIngData").Append(SampleLineForm());
}

}  // namespace

TEST(RecipeTime, FormatMinutes)
{
    // Whole hours in the minutes are carried over first, and the sum is then held to 99, while the
    // remaining minutes are kept. For 98 and 125, the 2 carried hours give 100, held to 99, with 5
    // minutes left. INT_MAX minutes leave 7 after division by 60, hence 99:07.
    struct Row {
        int hours;
        int minutes;
        const char* text;
    } rows[] = {
        {0, 135, "2:15"},        // a total in minutes
        {120, 0, "99:00"},       // hours held to 99
        {1, -5, "1:00"},         // negative minutes count as 0
        {-3, 5, "0:05"},         // negative hours count as 0
        {0, 0, "0:00"},
        {98, 125, "99:05"},      // carried, then held
        {0, INT_MAX, "99:07"},   // a huge total does not overflow
        {INT_MAX, 59, "99:59"},
    };
    for (const Row& row : rows)
        EXPECT_STREQ(row.text, FormatMinutes(row.hours, row.minutes)) << row.hours << " " << row.minutes;
}

TEST(RecipeTime, ParseMinutes)
{
    // The total is hours times 60 plus minutes: 1:30 gives 90. The sign belongs to the hours
    // alone, so -1:30 gives -60 + 30 = -30. Hours too large for an int stop at INT_MAX, and so
    // does the total made from them.
    struct Row {
        const char* text;
        int hours;
        int minutes;
        int total;
    } rows[] = {
        {"1:30", 1, 30, 90},
        {"45", 0, 45, 45},       // no colon: minutes only
        {"", 0, 0, 0},
        {" 2: 05", 2, 5, 125},   // blanks before each number
        {"abc", 0, 0, 0},        // no digits
        {"1:xx", 1, 0, 60},
        {"1h30", 0, 1, 1},       // without a colon the leading digits are minutes
        {"-1:30", -1, 30, -30},  // a sign is read
        {"99999999999:00", INT_MAX, 0, INT_MAX},  // saturates instead of overflowing
    };
    for (const Row& row : rows) {
        // Neither -7 is an expected result, so a text without digits has to write 0 to both
        // outputs. ParseMinutes also returns the minutes part, not the total, which comes from
        // TotalMinutes.
        int hours = -7;
        int minutes = -7;
        EXPECT_EQ(row.minutes, ParseMinutes(row.text, hours, minutes)) << row.text;
        EXPECT_EQ(row.hours, hours) << row.text;
        EXPECT_EQ(row.minutes, minutes) << row.text;
        EXPECT_EQ(row.total, TotalMinutes(row.text)) << row.text;
    }
}

TEST(IngData, DefaultsAndArchiveForm)
{
    CIngData fresh;
    // A new line refers to unit 1, not to id 0 as for its brand and basic ingredient.
    EXPECT_STREQ("000001", fresh.m_idUnit.GetText());
    EXPECT_STREQ("I", fresh.m_strType);
    EXPECT_EQ(nullptr, fresh.PeekNutrition());

    std::unique_ptr<CIngData> line = SampleLine();
    // StoreForm gives the bare fields, while StoreObject puts the class tag in front. The next
    // line checks that the tag is the only difference.
    EXPECT_EQ(SampleLineForm().str(), StoreForm(*line));
    EXPECT_EQ(Bytes().NewClass(2, "CIngData").Append(SampleLineForm()).str(), StoreObject(line.get()));

    std::unique_ptr<CIngData> back = LoadObject<CIngData>(StoreObject(line.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(SampleLineForm().str(), StoreForm(*back));
    EXPECT_STREQ("000077", back->m_idBasic.GetText());
    EXPECT_STREQ("egg", back->m_strBasic);
    // Outside the form: defaults.
    EXPECT_EQ(0, back->m_lLineKey);
    EXPECT_STREQ("000000", back->m_idBrand.GetText());
    EXPECT_TRUE(back->m_strBrand.IsEmpty());
    EXPECT_EQ(0.0, back->m_dUnitValue);
    EXPECT_EQ(nullptr, back->PeekNutrition());

    // Each shorter prefix, from no bytes up to one byte short, must throw. A line that accepted a
    // cut form would leave its last fields unread without anyone noticing.
    for (size_t length = 0; length < SampleLineForm().str().size(); ++length) {
        CIngData cut;
        EXPECT_THROW(LoadForm(cut, SampleLineForm().str().substr(0, length)), CArchiveException) << length;
    }
}

TEST(IngData, Comparison)
{
    using Change = std::function<void(CIngData&)>;
    // Each row changes one property of an otherwise equal line. Line key, brand and basic
    // ingredient do not count for equality, while unit, quantity, preparation, grouping and
    // nutrition do.
    struct Row {
        const char* what;
        Change change;
        bool equal;
    } rows[] = {
        {"line key", [](CIngData& l) { l.m_lLineKey = 1; }, true},
        {"brand id", [](CIngData& l) { l.m_idBrand.SetNumber(9); }, true},
        {"brand name", [](CIngData& l) { l.m_strBrand = "Other"; }, true},
        {"basic ingredient", [](CIngData& l) { l.m_idBasic.SetNumber(1); l.m_strBasic = "x"; }, true},
        {"unit text", [](CIngData& l) { l.m_strUnit = "large"; }, false},
        {"unit value", [](CIngData& l) { l.m_dUnitValue = 2; }, false},
        {"unit factor 2", [](CIngData& l) { l.m_dUnitFactor2 = 1; }, false},
        {"minimum quantity", [](CIngData& l) { l.m_dMinQty = 1; }, false},
        {"preparation", [](CIngData& l) { l.m_strPreparation = ""; }, false},
        {"switch", [](CIngData& l) { l.m_nSwitch = 1; }, false},
        {"measuring system", [](CIngData& l) { l.m_nSystem = 1; }, false},
        {"grouping name", [](CIngData& l) { l.m_strGrouping = "Eggs"; }, false},
        {"nutrition dropped", [](CIngData& l) { l.SetNutrition(nullptr); }, false},
        {"nutrition value", [](CIngData& l) { l.GetNutrition()->m_fSodium = 1; }, false},
    };
    std::unique_ptr<CIngData> base = SampleLine();
    for (const Row& row : rows) {
        CIngData other;
        other.CopyFrom(*base);
        // CopyFrom leaves the basic ingredient alone, so it is copied by hand here. The two lines
        // then start out alike in that field too, and the row that changes it tests that change
        // only.
        other.m_idBasic = base->m_idBasic;
        other.m_strBasic = base->m_strBasic;
        // The lines have to be equal before the change. Without this check, a false result
        // afterwards could come from the copy and not from the changed field.
        ASSERT_TRUE(base->IsEqual(other)) << row.what;
        row.change(other);
        EXPECT_EQ(row.equal, base->IsEqual(other)) << row.what;
        EXPECT_EQ(!row.equal, base->IsNotEqual(other)) << row.what;
    }
    // No nutrition and a zeroed one are different states.
    CIngData none;
    // Calling GetNutrition is enough to create a zeroed object, so even a read through it can make
    // a line unequal to one without nutrition. PeekNutrition is the call for looking without that
    // effect.
    CIngData zeroed;
    zeroed.GetNutrition();
    EXPECT_FALSE(none.IsEqual(zeroed));
}

TEST(IngData, CopyKeepsItsBasicIngredientAndOwnsItsNutrition)
{
    std::unique_ptr<CIngData> source = SampleLine();
    CIngData target;
    // The target gets a basic ingredient different from the source's 77, so the checks can tell a
    // kept value from a copied one.
    target.m_idBasic.SetNumber(5);
    target.m_strBasic = "own";
    target.CopyFrom(*source);
    EXPECT_STREQ("000005", target.m_idBasic.GetText());
    EXPECT_STREQ("own", target.m_strBasic);
    EXPECT_STREQ("Farm", target.m_strBrand);
    EXPECT_EQ(5001, target.m_lLineKey);
    ASSERT_NE(nullptr, target.PeekNutrition());
    // Different addresses show that the target has its own nutrition object. The write of 1 that
    // follows must leave the source's 6 as it was.
    EXPECT_NE(source->PeekNutrition(), target.PeekNutrition());
    target.GetNutrition()->m_fProtein = 1;
    EXPECT_EQ(6.0f, source->PeekNutrition()->m_fProtein);

    CIngData constructed(*source);  // defaults first: the basic ingredient is not copied
    EXPECT_STREQ("000000", constructed.m_idBasic.GetText());
    EXPECT_TRUE(constructed.IsEqual(*source));

    CIngData noNutrition;
    // A missing nutrition is copied as well: the target's existing object is dropped, not kept or
    // zeroed.
    target.CopyFrom(noNutrition);
    EXPECT_EQ(nullptr, target.PeekNutrition());
    target.CopyFrom(target);  // onto itself: unchanged
    EXPECT_STREQ("own", target.m_strBasic);
}

TEST(IngData, NutritionScale)
{
    // The scale is quantity times factor times weight, divided by 100: 2 pieces of 50 g with
    // factor 1 give 1.0. Types 1 to 3 use liquid and dry weights, and derive a missing one at 8 to
    // 1, so 240 dry gives 30 liquid and 1 * 1 * 30 / 100 = 0.3. Without weights, type 3 ignores
    // both factors: 4 / 100 = 0.04. An unknown type ignores its factor too.
    struct Row {
        const char* what;
        double minQty;
        int16_t unitType;
        double factor1;
        double factor2;
        double piece;
        double liquid;
        double dry;
        double scale;
        double liquidAfter;
        double dryAfter;
    } rows[] = {
        {"2 pieces of 50 g", 2, 0, 1, 0, 50, 0, 0, 1.0, 0, 0},
        {"3 ounces", 3, 4, 1, 0, 0, 0, 0, 3 * 28.4 * 0.01, 0, 0},
        {"liquid from a dry weight of 240", 1, 1, 1, 0, 0, 0, 240, 0.3, 30, 240},
        {"dry from a liquid weight of 30", 1, 2, 0.5, 0, 0, 30, 0, 1.2, 30, 240},
        {"no quantity and no factor count as 1", 0, 5, 0, 0, 20, 0, 0, 0.2, 0, 0},
        {"liquid or dry with a liquid weight", 1, 3, 2, 0, 0, 10, 0, 0.2, 10, 80},
        {"liquid or dry without weights", 4, 3, 2, 3, 0, 0, 0, 0.04, 0, 0},
        {"an unknown unit type: weight 1", 2, 9, 7, 0, 50, 0, 0, 0.02, 0, 0},
        {"a piece weight of 0 counts as 1", 2, 0, 1, 0, 0, 0, 0, 0.02, 0, 0},
    };
    for (const Row& row : rows) {
        // Each row needs a new line, since GetNutritionScale also writes to it: a derived liquid
        // or dry weight stays in the line and would affect the next calculation.
        CIngData line;
        line.m_dMinQty = row.minQty;
        line.m_nUnitType = row.unitType;
        line.m_dUnitFactor1 = row.factor1;
        line.m_dUnitFactor2 = row.factor2;
        line.m_dPieceWeight = row.piece;
        line.m_dLiquidWeight = row.liquid;
        line.m_dDryWeight = row.dry;
        // The results are products of fractions such as 28.4 and 0.01, so they are compared within
        // a tolerance. The weights are checked after this call because it is the call that may
        // fill them in.
        EXPECT_NEAR(row.scale, line.GetNutritionScale(), 1e-6) << row.what;
        EXPECT_DOUBLE_EQ(row.liquidAfter, line.m_dLiquidWeight) << row.what;
        EXPECT_DOUBLE_EQ(row.dryAfter, line.m_dDryWeight) << row.what;
    }
}

TEST(IngData, UnitFieldsCopyAUnitRecord)
{
    // The values differ from one another and from a new line's defaults, so a field left out or
    // mixed up on the way into the line or back out of it would show.
    CUnitRec cup(CRecordId(17u), "cup");
    cup.m_nType = 1;
    cup.m_nSystem = 2;
    cup.m_dValue = 3;
    cup.m_dFactor1 = 16;
    cup.m_dFactor2 = 0.5;
    CIngData line;
    line.SetUnit(cup);
    EXPECT_STREQ("000017", line.m_idUnit.GetText());
    EXPECT_STREQ("cup", line.m_strUnit);
    EXPECT_EQ(1, line.m_nUnitType);
    EXPECT_EQ(16.0, line.m_dUnitFactor1);
    // GetUnit builds a separate record from the line's unit fields. The system, value and second
    // factor are checked only here, after both directions.
    const CUnitRec back = line.GetUnit();
    EXPECT_STREQ("cup", back.m_strText);
    EXPECT_EQ(2, back.m_nSystem);
    EXPECT_EQ(3.0, back.m_dValue);
    EXPECT_EQ(0.5, back.m_dFactor2);

    EXPECT_STREQ("Butter", CIngRec(CRecordId(4u), "Butter").m_strName);
    // An empty name is kept as it is, and the ids do not depend on it: the ingredient id is set
    // from the argument, the grouping id stays at zero.
    CIngRec unnamed(CRecordId(4u), "");
    EXPECT_TRUE(unnamed.m_strName.IsEmpty());
    EXPECT_STREQ("000004", unnamed.m_idIngredient.GetText());
    EXPECT_STREQ("000000", unnamed.m_idGrouping.GetText());
}

TEST(RecipeData, DefaultsAndClear)
{
    CRecipeData recipe;
    EXPECT_EQ(0, recipe.m_nServings);
    EXPECT_STREQ("0:00", recipe.GetPrepTime());
    EXPECT_STREQ("0:00", recipe.GetCookTime());
    EXPECT_STREQ("0:00", recipe.GetStandTime());
    EXPECT_STREQ("0:00", recipe.GetTotalTime());
    EXPECT_EQ(nullptr, recipe.PeekNutrition());

    FillRecipe(recipe);
    // The total time is set to a value that is neither the default nor the one from FillRecipe, so
    // the later check proves that Clear leaves this field alone.
    recipe.m_strTotalTime = "2:45";
    recipe.Clear();
    EXPECT_EQ(0, recipe.m_byLoadedParts);
    EXPECT_STREQ("000000", recipe.m_idRecipe.GetText());
    EXPECT_STREQ("000000", recipe.m_idChapter.GetText());
    EXPECT_TRUE(recipe.m_strChapter.IsEmpty());
    EXPECT_TRUE(recipe.m_strTitle.IsEmpty());
    EXPECT_TRUE(recipe.m_strDirections.IsEmpty());
    EXPECT_TRUE(recipe.m_strCostUnit.IsEmpty());
    EXPECT_EQ(0, recipe.m_nRating);
    // A cleared recipe differs from a new one here: servings are 0 after construction but 1 after
    // Clear. Its nutrition is null again, whereas a cleared menu plan keeps a zeroed object.
    EXPECT_EQ(1, recipe.m_nServings);
    EXPECT_STREQ("0:00", recipe.GetPrepTime());
    EXPECT_STREQ("2:45", recipe.GetTotalTime());  // kept
    EXPECT_EQ(0.0, recipe.m_dCost);
    EXPECT_EQ(nullptr, recipe.PeekNutrition());
    EXPECT_TRUE(recipe.GetCategories().IsEmpty());
    EXPECT_TRUE(recipe.GetIngredients().IsEmpty());
    EXPECT_TRUE(recipe.GetReferences().IsEmpty());
}

TEST(RecipeData, CopiesAreIndependent)
{
    CRecipeData source;
    FillRecipe(source);
    // The copy includes the total time, cost, cost unit and nutrition, which the archive form
    // leaves out. Copying through an archive would lose them.
    CRecipeData copy(source);
    EXPECT_STREQ("1:30", copy.GetTotalTime());
    EXPECT_EQ(3.5, copy.m_dCost);
    EXPECT_STREQ("USD", copy.m_strCostUnit);
    ASSERT_NE(nullptr, copy.PeekNutrition());
    EXPECT_TRUE(copy.CategoriesEqual(source.GetCategories()));
    EXPECT_TRUE(copy.IngredientsEqual(source.GetIngredients()));
    EXPECT_TRUE(copy.ReferencesEqual(source.GetReferences()));

    // Change every part of the copy; the source keeps its own.
    static_cast<CategoryListItem*>(copy.GetCategories().GetHead())->m_strName = "Tarts";
    static_cast<CIngData*>(copy.GetIngredients().GetHead())->m_dMinQty = 9;
    copy.GetReferences().GetItem(0)->m_strContent = "Fold";
    // The nutrition sits behind a pointer like the list entries. If only the pointer were copied,
    // this write would change the source's 12 as well.
    copy.GetNutrition()->m_fTotalFat = 1;
    copy.m_strTitle = "Tart";
    EXPECT_STREQ("Pies", static_cast<CategoryListItem*>(source.GetCategories().GetHead())->m_strName);
    EXPECT_EQ(2.0, static_cast<CIngData*>(source.GetIngredients().GetHead())->m_dMinQty);
    EXPECT_STREQ("Stir", source.GetReferences().GetItem(0)->m_strContent);
    EXPECT_EQ(12.0f, source.PeekNutrition()->m_fTotalFat);
    EXPECT_STREQ("Pie", source.m_strTitle);
    EXPECT_FALSE(copy.CategoriesEqual(source.GetCategories()));
    EXPECT_FALSE(copy.IngredientsEqual(source.GetIngredients()));
    EXPECT_FALSE(copy.ReferencesEqual(source.GetReferences()));

    // Assignment replaces the lists rather than adding to them.
    copy = source;
    // The copy already had one entry in each list before the assignment, so adding instead of
    // replacing would give 2.
    EXPECT_EQ(1, copy.GetCategories().GetCount());
    EXPECT_EQ(1, copy.GetIngredients().GetCount());
    EXPECT_EQ(1, copy.GetReferences().GetSize());
    copy = copy;  // onto itself: unchanged
    EXPECT_EQ(1, copy.GetIngredients().GetCount());

    CRecipeData plain;
    // CopyFrom replaces the lists here, so an empty source empties them. This differs from the
    // menu plan, whose CopyFrom adds to its item list.
    copy.CopyFrom(plain);  // from a recipe without nutrition: none
    EXPECT_EQ(nullptr, copy.PeekNutrition());
    EXPECT_TRUE(copy.GetCategories().IsEmpty());
}

TEST(RecipeData, ListComparisons)
{
    CRecipeData recipe;
    FillRecipe(recipe);
    // The three flags are the expected results for categories, ingredient lines and references. A
    // change in one list must leave the other two comparisons true, and list length counts as well
    // as content. Ingredient lines follow the rules of their own comparison, so a changed basic
    // ingredient still counts as equal.
    struct Row {
        const char* what;
        std::function<void(CRecipeData&)> change;
        bool categories;
        bool ingredients;
        bool references;
    } rows[] = {
        {"a copy", [](CRecipeData&) {}, true, true, true},
        {"another category", [](CRecipeData& r) { r.GetCategories().AddTail(SampleCategory()); }, false, true, true},
        {"a category's sibling",
         [](CRecipeData& r) { static_cast<CategoryListItem*>(r.GetCategories().GetHead())->m_nSibling = 2; },
         false, true, true},
        {"a line's basic ingredient only",
         [](CRecipeData& r) { static_cast<CIngData*>(r.GetIngredients().GetHead())->m_strBasic = "x"; },
         true, true, true},
        {"a line's unit",
         [](CRecipeData& r) { static_cast<CIngData*>(r.GetIngredients().GetHead())->m_strUnit = "dozen"; },
         true, false, true},
        {"no lines", [](CRecipeData& r) { r.GetIngredients().DeleteAll(); }, true, false, true},
        {"a reference's name", [](CRecipeData& r) { r.GetReferences().GetItem(0)->m_strName = "Hint"; },
         true, true, false},
        {"no references", [](CRecipeData& r) { r.GetReferences().DeleteAll(); }, true, true, false},
    };
    for (const Row& row : rows) {
        // Each row changes a fresh copy, so changes do not build up and the shared recipe stays as
        // the reference.
        CRecipeData other(recipe);
        row.change(other);
        EXPECT_EQ(row.categories, recipe.CategoriesEqual(other.GetCategories())) << row.what;
        EXPECT_EQ(row.ingredients, recipe.IngredientsEqual(other.GetIngredients())) << row.what;
        EXPECT_EQ(row.references, recipe.ReferencesEqual(other.GetReferences())) << row.what;
    }
}

TEST(RecipeData, ArchiveForm)
{
    CRecipeData recipe;
    FillRecipe(recipe);
    EXPECT_EQ(RecipeForm().str(), StoreForm(recipe));
    const std::string tagged = Bytes().NewClass(2, "CRecipeData").Append(RecipeForm()).str();
    EXPECT_EQ(tagged, StoreObject(&recipe));

    // Storing the loaded recipe again compares the whole form at once. The single checks after it
    // show that values reached the right fields, which equal bytes alone would not if reading and
    // writing mixed up two fields in the same way.
    std::unique_ptr<CRecipeData> back = LoadObject<CRecipeData>(tagged);
    ASSERT_TRUE(back);
    EXPECT_EQ(RecipeForm().str(), StoreForm(*back));
    EXPECT_EQ(0x1F, back->m_byLoadedParts);
    EXPECT_STREQ("Desserts", back->m_strChapter);
    EXPECT_EQ(2, back->m_nRating);
    EXPECT_EQ(kLongDirections, back->m_strDirections.str());
    EXPECT_TRUE(back->CategoriesEqual(recipe.GetCategories()));
    EXPECT_TRUE(back->ReferencesEqual(recipe.GetReferences()));
    ASSERT_EQ(1, back->GetIngredients().GetCount());
    EXPECT_STREQ("egg", static_cast<CIngData*>(back->GetIngredients().GetHead())->m_strName);
    // Outside the form: defaults.
    EXPECT_STREQ("0:00", back->GetTotalTime());
    EXPECT_EQ(0.0, back->m_dCost);
    EXPECT_TRUE(back->m_strCostUnit.IsEmpty());
    EXPECT_EQ(nullptr, back->PeekNutrition());

    // Reading into a filled record replaces its lists.
    CRecipeData filled;
    // The filled recipe holds two categories before loading, so a count of 1 afterwards can only
    // come from replacing them.
    FillRecipe(filled);
    filled.GetCategories().AddTail(SampleCategory());
    ASSERT_TRUE(LoadForm(filled, RecipeForm().str()));
    EXPECT_EQ(1, filled.GetCategories().GetCount());
    EXPECT_EQ(1, filled.GetReferences().GetSize());
}

TEST(RecipeData, TruncatedRecipesThrowWithoutLeaks)
{
    // The directions alone take 300 bytes, so the form is longer than 250 and the unsigned
    // subtraction below cannot wrap round.
    const std::string bytes = RecipeForm().str();
    // Every cut through the lists (the texts are covered by the item tests).
    for (size_t length = bytes.size() - 250; length < bytes.size(); ++length) {
        // A new recipe is used for each cut. It is destroyed while only partly loaded, so the
        // objects read before the exception have to be released on that path.
        CRecipeData recipe;
        EXPECT_THROW(LoadForm(recipe, bytes.substr(0, length)), CArchiveException) << length;
    }
}

TEST(SmallRecords, CatDataAndPhotoItem)
{
    CCatData cat;
    cat.m_strText1 = "a";
    cat.m_strText2 = "bc";
    cat.m_strText3 = "";
    const std::string catForm = Bytes().Text("a").Text("bc").Text("").str();
    EXPECT_EQ(Bytes().NewClass(2, "CCatData").str() + catForm, StoreObject(&cat));
    std::unique_ptr<CCatData> catBack = LoadObject<CCatData>(Bytes().NewClass(2, "CCatData").str() + catForm);
    ASSERT_TRUE(catBack);
    EXPECT_STREQ("bc", catBack->m_strText2);

    CPhotoItem photo;
    photo.m_id.SetNumber(42);
    photo.m_strText1 = "Pie";
    photo.m_strText2 = "pie.cmp";
    photo.m_strText3 = "P";
    // The photo's id is stored as a text with its own length, not in the fixed form the other
    // records use for ids. That is why ids of other lengths can turn up when reading.
    const std::string photoForm = Bytes().Text("000042").Text("Pie").Text("pie.cmp").Text("P").str();
    EXPECT_EQ(Bytes().NewClass(1, "CPhotoItem").str() + photoForm, StoreObject(&photo));

    struct Row {
        const char* idText;
        const char* held;
    } rows[] = {
        {"000042", "000042"},
        {"1234567", "123456"},  // the first six characters
        {"12", "12"},           // a short text stays short
    };
    // Reading does not pad or renumber the id: "12" stays two characters, while "1234567" is cut
    // to six. The last text is checked too, because a cut id must still be read to its full stored
    // length, or the fields after it would be out of step.
    for (const Row& row : rows) {
        CPhotoItem back;
        ASSERT_TRUE(LoadForm(back, Bytes().Text(row.idText).Text("a").Text("b").Text("c").str()));
        EXPECT_STREQ(row.held, back.m_id.GetText()) << row.idText;
        EXPECT_STREQ("c", back.m_strText3);
    }
}

TEST(DataClasses, EveryClassIsKnownByName)
{
    RegisterDataClasses();  // again: harmless
    const char* serializable[] = {
        "CRecipeData", "CCatData", "CIngData", "CPhotoItem", "CCustObArray", "CRecipeList",
        "CCustObList", "CItem", "CListItem", "CIngItem", "RefListItem", "TOCListItem",
        "MenuListItem", "CRecipeListItem", "CSortedRecipeListItem", "CLinkItem",
        "CategoryListItem", "CCalendarItem", "CMenuData", "CMenuItem", "CMenuRecipe",
        "CMenuRecipeList",
    };
    for (const char* name : serializable) {
        // Loading finds a class by the name stored in the archive, so each of these names must
        // lead to a class that can also create an empty object. CreateObject leaves ownership to
        // the caller, hence the unique_ptr.
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        ASSERT_TRUE(cls) << name;
        std::unique_ptr<CObject> made(cls->CreateObject());
        ASSERT_TRUE(made) << name;
        // A class that did not declare its own runtime information would report the name of its
        // base class here.
        EXPECT_STREQ(name, made->GetRuntimeClass()->m_lpszClassName);
    }
    // These two only have to be found by name. No object is created from them, so they are kept
    // out of the list above.
    for (const char* name : {"CIngRec", "CUnitRec"})
        EXPECT_TRUE(CRuntimeClass::FromName(name)) << name;
}
