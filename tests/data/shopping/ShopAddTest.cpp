// Adding recipes and meal plans to the open list: scaling, embedded recipes,
// meal plan servings, removing and finding items.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListItem.h"
#include "LoadStatus.h"
#include "RecipeListItem.h"
#include "ShopTestSupport.h"

namespace {

// Keeps each status text as "line:text" in the order of arrival, so a test can check both which
// line was written and what came first.
class RecordingStatus : public CLoadStatus {
public:
    void SetText(const char* text, int line) override { texts.push_back(std::to_string(line) + ":" + text); }
    std::vector<std::string> texts;
};

void FillCookbook(FakeCookbook& db)
{
    // Soup holds four lines but the cases expect three from it: a line with an empty name must not
    // reach the shopping list.
    CIngData nothing = MakeLine("", 1, 1, Unit::none);
    nothing.m_strPreparation = "a line without a name";
    db.recipes["000001"] = {"Soup", 4,
                            {MakeLine("Milk", 2, 2, Unit::cup), MakeLine("Onion", 1, 2, Unit::each, "Produce"),
                             MakeLine("Salt", 0, 0, Unit::none, "Spices"), nothing}};
    // With 0 servings there is nothing to divide by, so this recipe cannot be scaled.
    db.recipes["000002"] = {"Bread", 0, {MakeLine("Flour", 3, 3, Unit::cup, "Baking"), MakeLine("Milk", 1, 1, Unit::cup)}};
    db.recipes["000003"] = {"Stew", 2, {MakeLine("Beef", 1, 1, Unit::pound, "Meat"), MakeRecipeLine("000001")}};
    // The two sauces contain each other and Pie contains itself; adding them ends only if recipes
    // already being added are recognised.
    db.recipes["000004"] = {"Sauce A", 1, {MakeLine("Tomato", 1, 1, Unit::each), MakeRecipeLine("000005")}};
    db.recipes["000005"] = {"Sauce B", 1, {MakeLine("Basil", 1, 1, Unit::each), MakeRecipeLine("000004")}};
    db.recipes["000006"] = {"Pie", 1, {MakeRecipeLine("000006"), MakeLine("Apple", 3, 3, Unit::each)}};
    db.recipes["000008"] = {"Broken", 2, {MakeLine("Lost", 1, 1, Unit::each)}};
    db.unreadable.push_back("000008");
    // Only the "R" entries are expected to give lines. The "I" and "E" entries give none, and "R"
    // 000099 names a recipe that is not in the cookbook, which must not make the whole plan fail.
    db.plans["000020"] = {"Week", 0,
                          {{"R", "000001", "Soup", 8},
                           {"I", "000100", "Milk", 2},
                           {"E", "000000", "Picnic on Sunday", 0},
                           {"R", "000099", "Gone", 4},
                           {"R", "000002", "Bread", 3}}};
    // The plan's own 6 servings differ from the 2 of its entries, so the result shows which of
    // them was used.
    db.plans["000021"] = {"Party", 6, {{"R", "000001", "Soup", 2}, {"R", "000003", "Stew", 2}}};
}

// "Name min max converted text" for every line of the main list.
std::vector<std::string> Lines(CShopMgr& mgr)
{
    std::vector<std::string> out;
    for (int i = 0; i < mgr.GetMainList().GetSize(); ++i) {
        const CShoppingListItem* item = mgr.GetMainList().GetItemAt(i);
        char buf[200];
        // %g drops trailing zeros, so 4.0 is written "4" and a half "0.5". In the cases below the
        // converted value is 1 where a recipe is scaled up, and 0 where it is scaled down or taken
        // as it stands.
        snprintf(buf, sizeof buf, "%s %g %g %d %s", item->Name().c_str(), item->Line().m_dMinQty,
                 item->Line().m_dMaxQty, item->m_nConverted, item->m_strText.c_str());
        out.push_back(buf);
    }
    return out;
}

// The entry texts in list order, repeats included: a recipe added twice is seen twice.
std::vector<std::string> Recipes(CShopMgr& mgr)
{
    std::vector<std::string> out;
    for (int i = 0; i < mgr.GetRecipes().GetSize(); ++i)
        out.push_back(mgr.GetRecipes().GetEntry(i)->m_strText.c_str());
    return out;
}

using Texts = std::vector<std::string>;

}  // namespace

// The factor is the servings asked for divided by the recipe's own. Soup serves 4, so for 8 the
// factor is 2 and Onion 1 to 2 becomes 2 to 4; asking for 0 leaves the quantities alone. Stew
// serves 2, so for 4 its Beef doubles, while the embedded Soup, also taken for 4, has factor 1 and
// keeps its 2 cups of Milk.
TEST(ShopAdd, RecipesAreScaledToTheServingsAskedFor)
{
    struct Case {
        const char* id;
        int16_t servings;
        BOOL result;
        Texts lines;
        Texts recipes;
    } cases[] = {
        {"000001", 8, TRUE, {"Milk 4 4 1 Soup", "Onion 2 4 1 Soup", "Salt 0 0 1 Soup"}, {"Soup"}},
        {"000001", 2, TRUE, {"Milk 1 1 0 Soup", "Onion 0.5 1 0 Soup", "Salt 0 0 0 Soup"}, {"Soup"}},
        {"000001", 0, TRUE, {"Milk 2 2 0 Soup", "Onion 1 2 0 Soup", "Salt 0 0 0 Soup"}, {"Soup"}},
        // No servings of its own: taken as it stands, whatever was asked.
        {"000002", 6, TRUE, {"Flour 3 3 0 Bread", "Milk 1 1 0 Bread"}, {"Bread"}},
        // The embedded recipe is added for the same servings, scaled by its own.
        {"000003", 4, TRUE, {"Beef 2 2 1 Stew", "Milk 2 2 0 Soup", "Onion 1 2 0 Soup", "Salt 0 0 0 Soup"},
         {"Stew", "Soup"}},
        // Recipes that use each other: each is added once.
        {"000004", 2, TRUE, {"Tomato 2 2 1 Sauce A", "Basil 2 2 1 Sauce B"}, {"Sauce A", "Sauce B"}},
        {"000006", 1, TRUE, {"Apple 3 3 0 Pie"}, {"Pie"}},
        // Listed but unreadable: only its entry; an unknown id adds nothing.
        {"000008", 4, FALSE, {}, {"Broken"}},
        {"000099", 4, FALSE, {}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a new cookbook and manager, so no lines carry over. The scope is declared
        // before the manager and is therefore destroyed after it.
        ShopScope scope;
        FillCookbook(scope.Cookbook());
        CShopMgr mgr;
        RecordingStatus status;
        EXPECT_EQ(mgr.AddRecipeById(c.id, c.servings, &status), c.result) << c.id << " for " << c.servings;
        EXPECT_EQ(Lines(mgr), c.lines) << c.id << " for " << c.servings;
        EXPECT_EQ(Recipes(mgr), c.recipes) << c.id << " for " << c.servings;
        EXPECT_FALSE(mgr.IsModified()) << "adding leaves saving to the caller";
        // The unknown id expects no recipes at all, so front() may be called only for the cases
        // that succeed.
        if (c.result) {
            EXPECT_EQ(status.texts.front(), "2:" + c.recipes.front());
        }
    }
}

// In Party, 6 servings of Soup (serves 4) give factor 1.5, so Milk 2 becomes 3, and Stew (serves
// 2) gives factor 3. Soup then comes a second time through Stew: a recipe is kept from repeating
// within one added recipe, not across the entries of a plan.
TEST(ShopAdd, MealPlansAddTheirRecipes)
{
    struct Case {
        const char* id;
        BOOL result;
        int16_t planServings;
        Texts lines;
        Texts recipes;
    } cases[] = {
        // Servings 0: each recipe for the servings of its meal plan item.
        {"000020", TRUE, 0, {"Milk 4 4 1 Soup", "Onion 2 4 1 Soup", "Salt 0 0 1 Soup", "Flour 3 3 0 Bread",
                             "Milk 1 1 0 Bread"},
         {"Soup", "Bread"}},
        // Servings 6: every recipe for 6, embedded ones too.
        {"000021", TRUE, 6, {"Milk 3 3 1 Soup", "Onion 1.5 3 1 Soup", "Salt 0 0 1 Soup", "Beef 3 3 1 Stew",
                             "Milk 3 3 1 Soup", "Onion 1.5 3 1 Soup", "Salt 0 0 1 Soup"},
         {"Soup", "Stew", "Soup"}},
        {"000077", FALSE, 0, {}, {}},
    };
    for (const Case& c : cases) {
        ShopScope scope;
        FillCookbook(scope.Cookbook());
        CShopMgr mgr;
        MenuListItem plan;
        plan.m_id.SetText(c.id);
        // Deliberately not 0, the position the plan takes in the list, so that HasMealPlanEntry(3)
        // below can only succeed by the item's index.
        plan.m_nIndex = 3;
        EXPECT_EQ(mgr.AddMealPlan(plan, nullptr), c.result) << c.id;
        EXPECT_EQ(Lines(mgr), c.lines) << c.id;
        EXPECT_EQ(Recipes(mgr), c.recipes) << c.id;
        EXPECT_EQ(mgr.GetMealPlans().GetSize(), c.result ? 1 : 0);
        if (c.result) {
            // The plan passed in was given no servings; the value in the stored entry is that of
            // the cookbook's plan.
            EXPECT_EQ(static_cast<MenuListItem*>(mgr.GetMealPlans().GetAt(0))->m_nServings, c.planServings);
            EXPECT_TRUE(mgr.HasMealPlanEntry(3));
        }
    }
}

// One manager goes through all the steps, so each expectation depends on the removals before it.
// The modified flag is cleared between steps to show that the next change sets it again by itself.
TEST(ShopAdd, RemovingFindingAndClearing)
{
    ShopScope scope;
    FillCookbook(scope.Cookbook());
    CShopMgr mgr;
    ASSERT_TRUE(mgr.AddRecipeById("000001", 4, nullptr));
    ASSERT_TRUE(mgr.AddRecipeById("000002", 0, nullptr));
    ASSERT_TRUE(mgr.AddRecipeById("000001", 8, nullptr));
    CRecordId soup("000001");
    EXPECT_TRUE(mgr.HasRecipe(soup));
    EXPECT_FALSE(mgr.HasRecipe(CRecordId("000003")));

    EXPECT_TRUE(mgr.RemoveRecipe("Soup"));
    EXPECT_EQ(Lines(mgr), (Texts{"Flour 3 3 0 Bread", "Milk 1 1 0 Bread"})) << "the lines of both additions go";
    // The entries were Soup, Bread, Soup, so the order left shows that the first match was
    // removed. The second Soup entry stays although its lines are gone.
    EXPECT_EQ(Recipes(mgr), (Texts{"Bread", "Soup"})) << "one of the two entries goes";
    EXPECT_TRUE(mgr.IsModified());

    mgr.SetModified(FALSE);
    // The number is kept because positions shift: once Flour is removed, Milk moves to position 0,
    // while the old number matches nothing and the second RemoveItem returns FALSE.
    const uint32_t flour = mgr.GetMainList().GetItemAt(0)->GetId();
    int index = -1;
    EXPECT_EQ(mgr.FindItem(flour, &index), mgr.GetMainList().GetItemAt(0));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(mgr.RemoveItem(flour));
    EXPECT_FALSE(mgr.RemoveItem(flour));
    EXPECT_TRUE(mgr.IsModified());
    EXPECT_EQ(Lines(mgr), (Texts{"Milk 1 1 0 Bread"}));

    // A summary item is found by its number too.
    ShopLines lines;
    // Called for the summary list it fills; the formatted lines are not checked. The single Milk
    // line left gives a single summary item.
    mgr.FormatLines(lines, CShopMgr::kByIngredient, 0);
    ASSERT_EQ(mgr.GetSummaryList().GetSize(), 1);
    const uint32_t summary = mgr.GetSummaryList().GetItemAt(0)->GetId();
    // FindItem looks in both lists by number alone, so a summary item must not share the number of
    // a main item.
    EXPECT_NE(summary, mgr.GetMainList().GetItemAt(0)->GetId());
    EXPECT_EQ(mgr.FindItem(summary), mgr.GetSummaryList().GetItemAt(0));

    CShoppingListItem blank;
    EXPECT_FALSE(mgr.AddItem(&blank)) << "an item without a name";
    EXPECT_FALSE(mgr.AddItem(nullptr));
    CShoppingListItem eggs = MakeItem("Eggs", 6, Unit::each, "mine");
    EXPECT_TRUE(mgr.AddItem(&eggs));
    EXPECT_EQ(mgr.FindItem(eggs.GetId())->Name(), "Eggs") << "added with the same number";

    mgr.SetModified(FALSE);
    mgr.ClearAll();
    EXPECT_TRUE(mgr.GetMainList().IsEmpty());
    EXPECT_TRUE(mgr.GetRecipes().IsEmpty());
    EXPECT_TRUE(mgr.IsModified());
}

// The unknown id stands in the middle on purpose: the recipe after it must still be added, and the
// call still returns TRUE. With 0 servings the recipes are taken as they stand.
TEST(ShopAdd, AddRecipesTakesEveryId)
{
    ShopScope scope;
    FillCookbook(scope.Cookbook());
    CShopMgr mgr;
    CItemArray items;
    for (const char* id : {"000002", "000099", "000001"}) {
        auto item = std::make_unique<CListItem>();
        item->m_id.SetText(id);
        // release() ends the unique_ptr's ownership; otherwise the item would be deleted at the
        // end of this pass and the array would hold a dangling pointer.
        items.Add(item.release());
    }
    EXPECT_TRUE(mgr.AddRecipes(items, 0, nullptr));
    EXPECT_EQ(Recipes(mgr), (Texts{"Bread", "Soup"}));
}
