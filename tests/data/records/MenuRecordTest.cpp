/*
 * Checks how menu plans, their items and menu recipe lists behave when they are cleared, copied,
 * archived or filled from rows. A small set of helpers builds one known plan, and the tests repeat
 * its values as literals, so the two must change together. The archive tests write the expected
 * bytes by hand, compare them with what storing produces, and then load the same bytes to check
 * the way back. Each test builds its own objects, so the tests pass no plan or list from one to
 * another.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CategoryListItem.h"
#include "IngData.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "RecordTestSupport.h"

namespace {

// The callers add the result to a plan's item list and never delete it, so the plan owns it from
// then on. Meal comes before day, and both are int16_t, so swapped arguments would still compile:
// the Soup call with 2, 1 means meal 2 on day 1.
CMenuItem* MakeItem(const char* text, const char* kind, uint32_t id, int16_t servings, int16_t meal,
                    int16_t day)
{
    auto* item = new CMenuItem;
    item->m_strText = text;
    item->m_strType = kind;
    item->m_idItem.SetNumber(id);
    item->m_nServings = servings;
    item->m_nMeal = meal;
    item->m_nDay = day;
    return item;
}

// Puts at least one entry in each list and a value in each field the tests look at. The id goes in
// as the number 300 and is read back as the six-digit text "000300". The second item has servings,
// meal and day all 0, which the archive test expects to be written like other values.
void FillPlan(CMenuData& plan)
{
    plan.m_strName = "Week one";
    plan.m_strDescription = "Light";
    plan.m_idMenu.SetNumber(300);
    plan.m_nServings = 4;
    plan.GetItems().AddTail(MakeItem("Soup", "R", 21, 4, 2, 1));
    plan.GetItems().AddTail(MakeItem("Bread", "I", 7, 0, 0, 0));
    auto* node = new CategoryListItem;
    node->m_strName = "Quick";
    plan.GetCategories().AddTail(node);
    // A default line is enough, because the tests only count this list.
    plan.GetIngredients().AddTail(new CIngData);
    plan.GetReferences().Add(new RefListItem("Tip", "Early", 1u, 'K'));
    // GetNutrition creates the nutrition object if there is none, while PeekNutrition would return
    // null. This line is therefore what gives the plan its nutrition.
    plan.GetNutrition()->m_fProtein = 3;
}

std::vector<std::string> ItemTexts(const CMenuData& plan)
{
    std::vector<std::string> texts;
    // GetNext returns the entry at pos and then moves pos on, leaving it null after the last
    // entry. An empty list starts with a null position and gives an empty vector.
    for (POSITION pos = plan.GetItems().GetHeadPosition(); pos;)
        texts.push_back(static_cast<const CMenuItem*>(plan.GetItems().GetNext(pos))->m_strText.str());
    return texts;
}

}  // namespace

TEST(MenuData, NewAndClearedPlans)
{
    CMenuData plan;
    EXPECT_EQ(nullptr, plan.PeekNutrition());  // a new plan has none
    EXPECT_STREQ("000000", plan.m_idMenu.GetText());

    // A new plan already has empty lists and a zero id, so it is filled first. Otherwise most
    // checks after Clear would pass even if Clear did nothing.
    FillPlan(plan);
    plan.Clear();
    ASSERT_NE(nullptr, plan.PeekNutrition());  // a cleared plan has a zeroed one
    EXPECT_TRUE(plan.PeekNutrition()->IsEqual(NUTRITION()));
    EXPECT_TRUE(plan.GetItems().IsEmpty());
    EXPECT_TRUE(plan.GetCategories().IsEmpty());
    EXPECT_TRUE(plan.GetIngredients().IsEmpty());
    EXPECT_TRUE(plan.GetReferences().IsEmpty());
    EXPECT_TRUE(plan.m_strName.IsEmpty());
    EXPECT_TRUE(plan.m_strDescription.IsEmpty());
    EXPECT_STREQ("000000", plan.m_idMenu.GetText());
    EXPECT_EQ(0, plan.m_nServings);
}

TEST(MenuData, HasDayOrMeal)
{
    // The pairs hold the meal first and the day second, the same order in which they are passed on
    // to MakeItem. One nonzero value in one item is enough for a true result.
    struct Row {
        const char* what;
        std::vector<std::pair<int16_t, int16_t>> mealAndDay;
        bool expected;
    } rows[] = {
        {"no items", {}, false},
        {"all items on day 0 at meal 0", {{0, 0}, {0, 0}}, false},
        {"one item at meal 2", {{0, 0}, {2, 0}}, true},
        {"one item on day 3", {{0, 3}}, true},
    };
    for (const Row& row : rows) {
        CMenuData plan;
        for (auto& md : row.mealAndDay)
            plan.GetItems().AddTail(MakeItem("x", "R", 1, 1, md.first, md.second));
        EXPECT_EQ(row.expected, plan.HasDayOrMeal()) << row.what;
    }
}

TEST(MenuData, CopyIntoAClearedPlanIsIndependent)
{
    CMenuData source;
    FillPlan(source);
    CMenuData copy;
    // Clear leaves a zeroed nutrition object in place, so CopyFrom meets an existing one here
    // instead of the null of a new plan.
    copy.Clear();
    copy.CopyFrom(source);
    EXPECT_STREQ("Week one", copy.m_strName);
    EXPECT_STREQ("000300", copy.m_idMenu.GetText());
    EXPECT_EQ(4, copy.m_nServings);
    EXPECT_EQ((std::vector<std::string>{"Soup", "Bread"}), ItemTexts(copy));
    EXPECT_EQ(1, copy.GetCategories().GetCount());
    EXPECT_EQ(1, copy.GetIngredients().GetCount());
    ASSERT_EQ(1, copy.GetReferences().GetSize());

    // One value is changed in each part that lives behind a pointer. If the copy shared an item,
    // category, reference or nutrition object with the source, the change would show up in the
    // source checks below.
    static_cast<CMenuItem*>(copy.GetItems().GetHead())->m_strText = "Stew";
    static_cast<CategoryListItem*>(copy.GetCategories().GetHead())->m_strName = "Slow";
    copy.GetReferences().GetItem(0)->m_strContent = "Late";
    copy.GetNutrition()->m_fProtein = 9;
    EXPECT_EQ((std::vector<std::string>{"Soup", "Bread"}), ItemTexts(source));
    EXPECT_STREQ("Quick", static_cast<CategoryListItem*>(source.GetCategories().GetHead())->m_strName);
    EXPECT_STREQ("Early", source.GetReferences().GetItem(0)->m_strContent);
    EXPECT_EQ(3.0f, source.PeekNutrition()->m_fProtein);
}

TEST(MenuData, CopyIntoAFilledPlanAppends)
{
    CMenuData source;
    FillPlan(source);
    CMenuData target;
    // CopyFrom keeps what the target's item list holds and adds the source's items behind it: one
    // item plus two gives three, with Salad still first. Callers who want an exact copy need to
    // clear the target first.
    target.GetItems().AddTail(MakeItem("Salad", "R", 5, 2, 0, 0));
    target.CopyFrom(source);
    EXPECT_EQ((std::vector<std::string>{"Salad", "Soup", "Bread"}), ItemTexts(target));
    target.CopyFrom(target);  // onto itself: nothing doubles
    EXPECT_EQ(3, target.GetItems().GetCount());
    // The target has just taken a copy of a plan with nutrition, so the null below shows that
    // assignment drops the old object instead of leaving it in place.
    CMenuData empty;
    target = empty;  // no nutrition in the source: none in the copy
    EXPECT_EQ(nullptr, target.PeekNutrition());
}

TEST(MenuData, ArchiveForm)
{
    CMenuData plan;
    FillPlan(plan);
    // The archive numbers classes and objects in one sequence as they first appear. CMenuItem is
    // therefore 3 and Soup 4, and Bread names its class by 3 instead of repeating the name. The
    // 16-bit 2 before the items is their count. The plan's servings, categories, ingredients,
    // references and nutrition are not written.
    const Bytes form = Bytes()
                           .Text("Week one")
                           .Text("Light")
                           .Id("000300")
                           .U16(2)
                           .NewClass(2, "CMenuItem")
                           .Text("Soup").Text("R").Id("000021").I16(4).I16(2).I16(1)
                           .OldClass(3)  // index 1 is CMenuData, 2 the plan itself
                           .Text("Bread").Text("I").Id("000007").I16(0).I16(0).I16(0);
    const std::string tagged = Bytes().NewClass(2, "CMenuData").Append(form).str();
    EXPECT_EQ(tagged, StoreObject(&plan));

    std::unique_ptr<CMenuData> back = LoadObject<CMenuData>(tagged);
    ASSERT_TRUE(back);
    EXPECT_STREQ("Week one", back->m_strName);
    EXPECT_STREQ("Light", back->m_strDescription);
    EXPECT_STREQ("000300", back->m_idMenu.GetText());
    ASSERT_EQ(2, back->GetItems().GetCount());
    const auto* first = static_cast<const CMenuItem*>(back->GetItems().GetHead());
    const auto* second = static_cast<const CMenuItem*>(back->GetItems().GetTail());
    EXPECT_STREQ("Soup", first->m_strText);
    EXPECT_STREQ("R", first->m_strType);
    EXPECT_STREQ("000021", first->m_idItem.GetText());
    EXPECT_EQ(4, first->m_nServings);
    EXPECT_EQ(2, first->m_nMeal);
    EXPECT_EQ(1, first->m_nDay);
    EXPECT_STREQ("000007", second->m_idItem.GetText());
    // Outside the form: defaults.
    EXPECT_EQ(0, back->m_nServings);
    EXPECT_EQ(nullptr, back->PeekNutrition());
    EXPECT_TRUE(back->GetCategories().IsEmpty());

    // Reading into a plan that holds items replaces them.
    CMenuData filled;
    FillPlan(filled);
    filled.GetItems().AddTail(MakeItem("Extra", "E", 0, 0, 0, 0));
    // The bytes are stored anew because form cannot be reused. Without the plan's own class and
    // object in front, the numbering starts with CMenuItem, so the reference to its class is no
    // longer 3.
    const std::string own = StoreWith([&](CArchive& ar) { plan.Serialize(ar); });
    ASSERT_TRUE(LoadForm(filled, own));
    EXPECT_EQ((std::vector<std::string>{"Soup", "Bread"}), ItemTexts(filled));
}

TEST(MenuItem, RowReaders)
{
    // One item goes through all three readers in turn, so a value that a reader fails to overwrite
    // would be left over from the step before and be noticed.
    FakeRow recipeRow;
    recipeRow.Text("TITLE", "Soup").Number("RECIPE", 21).Number("SERVINGS", 6);
    CMenuItem item;
    item.m_nMeal = 3;
    item.m_nDay = 2;
    item.ReadRecipeRow(recipeRow);
    EXPECT_STREQ("R", item.m_strType);
    EXPECT_STREQ("Soup", item.m_strText);
    EXPECT_STREQ("000021", item.m_idItem.GetText());
    EXPECT_EQ(6, item.m_nServings);
    EXPECT_EQ(0, item.m_nMeal);  // even though they were set before
    EXPECT_EQ(0, item.m_nDay);

    FakeRow ingredientRow;
    ingredientRow.Text("NAME", "Butter").Number("INGREDIENT", 4);
    // The recipe row left the meal at 0, so it is set again to make the next reset visible. The 6
    // servings from the recipe row serve the same purpose: an ingredient row has to bring them
    // back to 0.
    item.m_nMeal = 1;
    item.ReadIngredientRow(ingredientRow);
    EXPECT_STREQ("I", item.m_strType);
    EXPECT_STREQ("Butter", item.m_strText);
    EXPECT_STREQ("000004", item.m_idItem.GetText());
    EXPECT_EQ(0, item.m_nServings);
    EXPECT_EQ(0, item.m_nMeal);

    // This is the one reader that takes type, day and meal from the row. The other two set a fixed
    // type and zero the meal.
    FakeRow itemRow;
    itemRow.Text("TYPE", "M")
        .Text("STRING", "Party")
        .Number("ITEM", 300)
        .Number("SERVINGS", 12)
        .Number("DAY", 5)
        .Number("MEAL", 4);
    item.ReadItemRow(itemRow);
    EXPECT_STREQ("M", item.m_strType);
    EXPECT_STREQ("Party", item.m_strText);
    EXPECT_STREQ("000300", item.m_idItem.GetText());
    EXPECT_EQ(12, item.m_nServings);
    EXPECT_EQ(5, item.m_nDay);
    EXPECT_EQ(4, item.m_nMeal);
}

TEST(MenuRecipeList, AddArchiveAndDelete)
{
    CMenuRecipeList list;
    // The result counts from 1, unlike the zero-based index of GetRecipe: Stew returns 2 here and
    // is read back below as GetRecipe(1).
    EXPECT_EQ(1, list.AddRecipe(4, CRecordId(21u), "Soup"));
    EXPECT_EQ(2, list.AddRecipe(2, CRecordId(22u), "Stew"));
    // Entries are written as name, id and servings, the reverse of AddRecipe's argument order. The
    // list's class is number 1 and the list itself 2, so CMenuRecipe becomes 3, which the second
    // entry refers to.
    const std::string tagged = Bytes()
                                   .NewClass(1, "CMenuRecipeList")
                                   .U16(2)
                                   .NewClass(1, "CMenuRecipe")
                                   .Text("Soup").Id("000021").I16(4)
                                   .OldClass(3)
                                   .Text("Stew").Id("000022").I16(2)
                                   .str();
    EXPECT_EQ(tagged, StoreObject(&list));

    std::unique_ptr<CMenuRecipeList> back = LoadObject<CMenuRecipeList>(tagged);
    ASSERT_TRUE(back);
    ASSERT_EQ(2, back->GetSize());
    EXPECT_STREQ("Stew", back->GetRecipe(1)->m_strName);
    EXPECT_STREQ("000022", back->GetRecipe(1)->m_idRecipe.GetText());
    EXPECT_EQ(2, back->GetRecipe(1)->m_nServings);

    list.DeleteAll();
    EXPECT_EQ(0, list.GetSize());
    list.DeleteAll();  // already empty: nothing happens
    list.AddRecipe(1, CRecordId(), "Left for the destructor");

    // Entries of another class are refused.
    const std::string wrong = Bytes().U16(1).NewClass(2, "CMenuItem").Text("a").Text("R").Id("000001")
                                  .I16(0).I16(0).I16(0).str();
    CMenuRecipeList refused;
    EXPECT_THROW(LoadForm(refused, wrong), CArchiveException);
}
