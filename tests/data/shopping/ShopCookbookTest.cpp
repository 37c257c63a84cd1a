// Adding recipes and a meal plan of a real cookbook (the build's small
// fixture, through the driver manager), saving the list and reading it back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "ListItem.h"
#include "OdbcTestEnv.h"
#include "ReadCookbook.h"
#include "ShopTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

Texts Lines(CShopMgr& mgr)
{
    Texts out;
    for (int i = 0; i < mgr.GetMainList().GetSize(); ++i) {
        const CShoppingListItem* item = mgr.GetMainList().GetItemAt(i);
        char buf[200];
        snprintf(buf, sizeof buf, "%s %g..%g %s [%s]", item->Name().c_str(), item->Line().m_dMinQty,
                 item->Line().m_dMaxQty, item->Line().m_strUnit.c_str(), item->m_strText.c_str());
        out.push_back(buf);
    }
    return out;
}

}  // namespace

TEST(ShopCookbook, AMealPlanOfTheCookbookWithItsRecipesAndTheirCrusts)
{
    ShopScope scope;
    OdbcTestEnv::Get();
    std::string path = CopyCookbook(VXC_COOKBOOK_SMALL13, scope.Dir());
    CLaterReadsDatabase db;
    ASSERT_TRUE(db.OpenCookbook(path.c_str(), ""));
    g_pDatabase = &db;

    CShopMgr mgr;
    mgr.OpenList("week");
    // Weeknight Plan (4 servings): Apple Pie (8) with Pie Crust (8) used twice,
    // and O'Brien Potatoes (4); the free text and the missing plan add nothing.
    MenuListItem plan;
    plan.m_id.SetText("000001");
    ASSERT_TRUE(mgr.AddMealPlan(plan, nullptr));
    EXPECT_EQ(plan.m_nServings, 4);
    // Items come by day and meal: the potatoes (day 1) before the pie (day 2).
    EXPECT_EQ(Lines(mgr), (Texts{
        "Onion 1..1  [O'Brien Potatoes]",
        "sea salt 1..1  [O'Brien Potatoes]",
        "flour 1..1 cup [Apple Pie]",
        "Baker's chocolate 1.5..2 gram [Apple Pie]",
        "flour 0.625..0.625 cup [Pie Crust]",
        "water 0.125..0.125 imperial pint [Pie Crust]",
        "water 0.25..0.25 Cup [Apple Pie]",
        "flour 0.625..0.625 cup [Pie Crust]",
        "water 0.125..0.125 imperial pint [Pie Crust]",
    }));
    // Onion Bread has no servings of its own: taken as it stands.
    EXPECT_TRUE(mgr.AddRecipeById("000004", 6, nullptr));
    ASSERT_TRUE(mgr.SaveList());

    CShopMgr back;
    ASSERT_TRUE(back.OpenList("week"));
    EXPECT_EQ(Lines(back), Lines(mgr));
    ASSERT_EQ(back.GetRecipes().GetSize(), 5);
    EXPECT_EQ(back.GetRecipes().GetEntry(2)->m_strText, "Pie Crust");
    EXPECT_EQ(back.GetRecipes().GetEntry(4)->m_strText, "Onion Bread");
    ShopLines lines;
    back.FormatLines(lines, CShopMgr::kByIngredient, 0);
    Texts summary;
    for (const ShopLine& line : lines)
        if (line.code == kShopCodeSummary)
            summary.push_back(line.text.c_str());
    // The flour of the pie and both crusts in one line; the crusts' water in
    // imperial pints adds up, the pie's water in cups of another type does not.
    EXPECT_EQ(summary, (Texts{"[ ]\tBaker's chocolate, 1 1/2 to 2 gram+", "[ ]\tflour, sifted, 2 1/4 cups",
                              "[ ]\tOnion, diced, 1 ", "[ ]\tsea salt, 1 ", "[ ]\twater, 1/2 cup",
                              "[ ]\twater, ice cold, 1/4 Cup"}));

    // Printed by the sections of the cookbook's Corner Shop: its bakery first.
    back.m_nShowDetail = 0;
    back.PrintLines(lines, CShopMgr::kStoreSections, 1);
    Texts printed;
    for (const ShopLine& line : lines)
        printed.push_back(line.text.c_str());
    // (Rules and skipped lines have no text; the lines without a grouping get
    // an empty heading of their own.)
    EXPECT_EQ(printed, (Texts{
        "week - Corner Shop", "", "Summary of Ingredients", "",
        "", "PRODUCE", "[ ]\tOnion, diced, 1 ",
        "", "BAKERY", "[ ]\tBaker's chocolate, 1 1/2 to 2 gram+", "[ ]\tflour, sifted, 2 1/4 cups",
        "", "Items In Unassigned Store Sections", "",
        "", "", "[ ]\tsea salt, 1 ", "[ ]\twater, 1/2 cup", "[ ]\twater, ice cold, 1/4 Cup",
        "", "+ All or part of the item is optional.  See Detail Listing for more information.",
    }));
    g_pDatabase = nullptr;
}
