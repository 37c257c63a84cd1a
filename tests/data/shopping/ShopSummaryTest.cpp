// The summary by ingredient and store section, the window's lines with their
// item codes, and the printout.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecipeListItem.h"
#include "ShopTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// One text per line: "<format>:<code> text", "" for a skipped line, "__" for a rule.
Texts Render(const ShopLines& lines)
{
    // The letter is picked by the numeric value of line.format, so this order must follow that
    // enum. A further format needs a letter here, or the index runs past the array.
    static const char* const kFormats[] = {"p", "T", "S", "G", "I", "C"};
    Texts out;
    for (const ShopLine& line : lines) {
        // Skipped lines and rules are told apart by kind first, so their format is not used as an
        // index.
        if (line.kind == ShopLine::kSkip)
            out.push_back("");
        else if (line.kind == ShopLine::kRule)
            out.push_back("__" + std::to_string(line.ruleWeight));
        else
            out.push_back(std::string(kFormats[static_cast<int>(line.format)]) + ":" + std::to_string(line.code) +
                          " " + line.text.c_str());
    }
    return out;
}

// Only the item lines (codes 30 to 32).
Texts Items(const ShopLines& lines)
{
    // The choice goes by the format letter, not by the code: "I:31 [ ]\tMilk, 3 cups" stays, while
    // "G:0 DAIRY", "__2" and the empty text of a skipped line drop out.
    Texts out;
    for (const std::string& text : Render(lines))
        if (text.size() > 4 && text[0] == 'I')
            out.push_back(text);
    return out;
}

// Taking the item by value lets a caller pass a temporary and still gives AddItem a pointer it can
// write through. A failed ASSERT_TRUE leaves Add alone; the calling test goes on.
void Add(CShopMgr& mgr, CShoppingListItem item)
{
    ASSERT_TRUE(mgr.AddItem(&item));
}

// The amount becomes both minimum and maximum of the line, so a test that needs a range or a
// missing maximum has to change the line afterwards.
CShoppingListItem Item(const char* name, double amount, Unit unit, const char* recipe = "Soup",
                       const char* grouping = "Dairy", const char* groupingId = "000010")
{
    return MakeItem(name, amount, unit, recipe, grouping, groupingId);
}

}  // namespace

TEST(ShopSummary, EqualIngredientsMergeAsTheRulesSay)
{
    // Cups and tablespoons share unit type 3, with factors 8 and 0.5. One cup and 8 tablespoons
    // are 8 + 4 = 12, and 12 / 8 gives the 1 1/2 cups expected below. Counted items have type 0
    // and an empty unit text, which is why "Milk, 2 " ends in a space and cannot join a line in
    // cups.
    struct Case {
        const char* what;
        std::vector<CShoppingListItem> items;
        Texts summary;
    } cases[] = {
        {"the same unit adds up and shows through the conversion",
         {Item("Milk", 2, Unit::cup), Item("Milk", 1, Unit::cup, "Bread")},
         {"I:31 [ ]\tMilk, 3 cups"}},
        {"names differing in case sort together but stay apart",
         {Item("flour", 1, Unit::cup), Item("Eggs", 2, Unit::each), Item("Flour", 2, Unit::cup)},
         {"I:31 [ ]\tEggs, 2 ", "I:31 [ ]\tflour, 1 cup", "I:31 [ ]\tFlour, 2 cups"}},
        {"another unit type starts a new line",
         {Item("Milk", 2, Unit::each), Item("Milk", 1, Unit::cup)},
         {"I:31 [ ]\tMilk, 2 ", "I:31 [ ]\tMilk, 1 cup"}},
        {"units of one type add up in the first one's unit",
         {Item("Milk", 1, Unit::cup), Item("Milk", 8, Unit::tablespoon)},
         {"I:31 [ ]\tMilk, 1 1/2 cups"}},
        {"a line without an amount adds nothing",
         {Item("Salt", 1, Unit::tablespoon), Item("Salt", 0, Unit::tablespoon)},
         {"I:31 [ ]\tSalt, 1 tablespoon"}},
        {"a first line without an amount takes the next one's",
         {Item("Salt", 0, Unit::tablespoon), Item("Salt", 2, Unit::tablespoon)},
         {"I:31 [ ]\tSalt, 2 tablespoons"}},
    };
    for (Case& c : cases) {
        // A new scope and manager for each case keep the lists apart. The manager is declared
        // second, so it is destroyed first, while the fake cookbook and its folder are still in
        // place.
        ShopScope scope;
        CShopMgr mgr;
        for (CShoppingListItem& item : c.items)
            Add(mgr, item);
        ShopLines lines;
        ASSERT_TRUE(mgr.FormatLines(lines, CShopMgr::kByIngredient, 0));
        EXPECT_EQ(Items(lines), c.summary) << c.what;
    }
}

// A first line with an amount and a second whose maximum is missing: the
// second's amount is added, not put in place of the first's.
TEST(ShopSummary, AMissingMaximumCountsAsTheAmount)
{
    ShopScope scope;
    CShopMgr mgr;
    Add(mgr, Item("Sugar", 2, Unit::cup));
    CShoppingListItem more = Item("Sugar", 1, Unit::cup);
    // Item set both ends to 1; now the line has minimum 1 and maximum 0. Counting the 0 as it
    // stands would give a sum of 3 to 2, so the maximum has to be taken as 1, and 2 + 1 makes 3 at
    // both ends.
    more.Line().m_dMaxQty = 0;
    Add(mgr, more);
    ShopLines lines;
    mgr.FormatLines(lines, CShopMgr::kByIngredient, 0);
    ASSERT_EQ(mgr.GetSummaryList().GetSize(), 1);
    const CIngData& sum = mgr.GetSummaryList().GetItemAt(0)->Line();
    EXPECT_EQ(sum.m_dMinQty, 3);
    EXPECT_EQ(sum.m_dMaxQty, 3);
    // Two list lines went into this one summary item, and the count reads 1, not 2.
    EXPECT_EQ(mgr.GetSummaryList().GetItemAt(0)->m_nMerged, 1);
}

TEST(ShopSummary, TheWindowLinesByStoreSection)
{
    ShopScope scope;
    // Store 3 has to be known under the same number in both maps, since FormatLines is given just
    // that number.
    scope.Cookbook().storeNames[3] = "Corner Shop";
    scope.Cookbook().storeSections[3] = {"000020", "000010"};  // produce first, then dairy
    CShopMgr mgr;
    Add(mgr, Item("Milk", 2, Unit::cup, "Soup", "Dairy", "000010"));
    Add(mgr, Item("Apple", 3, Unit::each, "Pie", "Produce", "000020"));
    // The id 000030 is not among the sections of store 3, so Bread must land under the unassigned
    // heading.
    Add(mgr, Item("Bread", 1, Unit::each, "Soup", "Bakery", "000030"));
    CShoppingListItem cream = Item("Cream", 1, Unit::cup, "Pie", "Dairy", "000010");
    // The optional mark shows in three places: a "+" after the summary amount, the footnote at the
    // end, and ", Optional" in the detail.
    cream.Line().m_nOptional = 1;
    Add(mgr, cream);
    ShopLines lines;
    ASSERT_TRUE(mgr.FormatLines(lines, CShopMgr::kStoreSections, 3));
    // Sections come in the store's order, so PRODUCE precedes DAIRY although Milk was added first.
    // Within a section the names are sorted: Cream, added last, stands before Milk.
    EXPECT_EQ(Render(lines), (Texts{
        "", "S:0 Summary of Ingredients", "__2",
        "", "G:0 PRODUCE", "I:31 [ ]\tApple, 3 ",
        "", "G:0 DAIRY", "I:31 [ ]\tCream, 1 cup+", "I:31 [ ]\tMilk, 2 cups",
        "", "S:0 Items In Unassigned Store Sections", "__2",
        "", "G:0 BAKERY", "I:31 [ ]\tBread, 1 ",
        "", "p:0 + All or part of the item is optional.  See Detail Listing for more information.",
    }));
    // Each item line carries the number of its summary item.
    for (const ShopLine& line : lines) {
        if (line.code == kShopCodeSummary) {
            // Mid(4) drops the four characters of "[ ]\t" and SpanExcluding stops at the comma, so
            // "[ ]\tApple, 3 " gives "Apple". This works as long as no name in the test holds a
            // comma.
            EXPECT_EQ(mgr.FindItem(static_cast<uint32_t>(line.data))->Name(), line.text.Mid(4).SpanExcluding(","));
        }
    }

    // The same ShopLines goes in again, and the lines expected below hold nothing of the first
    // run: FormatLines replaces what the list held.
    mgr.m_nUnassignedSections = 0;
    mgr.m_nShowDetail = 1;
    ASSERT_TRUE(mgr.FormatLines(lines, CShopMgr::kStoreSections, 3));
    Texts items = Items(lines);
    // Code 31 marks summary lines and code 30 detail lines. "Apple, 3   (Pie)" has three spaces
    // because the empty unit text leaves its own space before the two that precede the bracket.
    EXPECT_EQ(items, (Texts{"I:31 [ ]\tApple, 3 ", "I:31 [ ]\tCream, 1 cup+", "I:31 [ ]\tMilk, 2 cups",
                            "I:30 Milk, 2 cups  (Soup)", "I:30 Apple, 3   (Pie)", "I:30 Bread, 1   (Soup)",
                            "I:30 Cream, 1 cup  (Pie), Optional"}))
        << "without unassigned sections Bread is only in the detail, in list order";
}

TEST(ShopSummary, PantryAndFrequentItems)
{
    ShopScope scope;
    CShopMgr mgr;
    Add(mgr, Item("Milk", 2, Unit::cup));
    Add(mgr, Item("Eggs", 6, Unit::each));
    // The pantry has 1 cup against 2 on the list. A checked pantry item takes Milk out of summary
    // and detail altogether; it does not reduce the line to 1 cup.
    mgr.AddPantryItem(Item("Milk", 1, Unit::cup));
    mgr.AddFrequentItem(Item("Coffee", 1, Unit::pound, "", "Drinks"));
    mgr.AddFrequentItem(Item("Tea", 1, Unit::each, "", "Drinks"));
    // Tea is unchecked, so it must stay out of the row that adds frequent items, while Coffee
    // appears there with code 32 and "++".
    mgr.GetFrequentList().GetItemAt(1)->m_nChecked = 0;
    mgr.m_nShowDetail = 1;

    struct Case {
        int16_t removePantry, addFrequent, pantryChecked;
        Texts items;
    } cases[] = {
        {0, 0, 1, {"I:31 [ ]\tEggs, 6 ", "I:31 [ ]\tMilk, 2 cups", "I:30 Eggs, 6   (Soup)", "I:30 Milk, 2 cups  (Soup)"}},
        {1, 0, 1, {"I:31 [ ]\tEggs, 6 ", "I:30 Eggs, 6   (Soup)"}},
        {1, 0, 0, {"I:31 [ ]\tEggs, 6 ", "I:31 [ ]\tMilk, 2 cups", "I:30 Eggs, 6   (Soup)", "I:30 Milk, 2 cups  (Soup)"}},
        {0, 1, 1,
         {"I:32 [ ]\tCoffee, 1 pound ++", "I:31 [ ]\tEggs, 6 ", "I:31 [ ]\tMilk, 2 cups", "I:32 Coffee, 1 pound  (Frequent Item)",
          "I:30 Eggs, 6   (Soup)", "I:30 Milk, 2 cups  (Soup)"}},
    };
    for (const Case& c : cases) {
        // The trace prints the three switches as digits, so a failure in the second row is
        // labelled 101.
        SCOPED_TRACE(testing::Message() << c.removePantry << c.addFrequent << c.pantryChecked);
        mgr.m_nRemovePantry = c.removePantry;
        mgr.m_nAddFrequent = c.addFrequent;
        // One manager serves all the rows, so each row sets all three switches again and takes
        // nothing over from the row before.
        mgr.GetPantryList().GetItemAt(0)->m_nChecked = c.pantryChecked;
        ShopLines lines;
        mgr.FormatLines(lines, CShopMgr::kByIngredient, 0);
        EXPECT_EQ(Items(lines), c.items);
    }

    // An unchecked frequent item of the same name as a list line adds nothing
    // to that line's summary.
    mgr.m_nRemovePantry = 0;
    mgr.m_nAddFrequent = 1;
    mgr.m_nShowDetail = 0;
    // If the unchecked item were counted, 5 would turn the line into 7 cups. The 0 covers the
    // separate path of an item without an amount.
    for (double amount : {5.0, 0.0}) {
        // Emptying the list makes index 0 the Milk added next, and also removes Coffee, which
        // would otherwise show while m_nAddFrequent is 1.
        mgr.GetFrequentList().DeleteAll();
        mgr.AddFrequentItem(Item("Milk", amount, Unit::cup, "", "Dairy"));
        mgr.GetFrequentList().GetItemAt(0)->m_nChecked = 0;
        ShopLines lines;
        mgr.FormatLines(lines, CShopMgr::kByIngredient, 0);
        EXPECT_EQ(Items(lines), (Texts{"I:31 [ ]\tEggs, 6 ", "I:31 [ ]\tMilk, 2 cups"})) << amount;
    }
}

TEST(ShopSummary, ByRecipeThereIsOnlyTheDetail)
{
    ShopScope scope;
    CShopMgr mgr;
    // The lower-case "soup" is added first but printed last: recipes are sorted by name and their
    // headings put in capitals. The items share one recipe id, so it is the recipe text that keeps
    // the two groups apart.
    Add(mgr, Item("Milk", 2, Unit::cup, "soup"));
    Add(mgr, Item("Apple", 3, Unit::each, "Pie", "Produce"));
    Add(mgr, Item("Butter", 1, Unit::cup, "Pie"));
    mgr.m_nRecipeNames = 1;
    CRecipeListItem pie;
    pie.m_strName = "Pie";
    pie.m_nValue = 5;
    mgr.GetRecipes().Add(new RecipeListItem(pie));
    ShopLines lines;
    mgr.FormatLines(lines, CShopMgr::kByRecipe, 0);
    EXPECT_EQ(Render(lines), (Texts{
        "", "S:0 Recipes Included", "__2", "", "p:28 Pie",
        "", "S:0 Ingredient Detail", "__2",
        "", "G:0 PIE", "I:30 Apple, 3 ", "I:30 Butter, 1 cup",
        "", "G:0 SOUP", "I:30 Milk, 2 cups",
    }));
    // Index 4 is the "p:28 Pie" line, after a skipped line, the heading, its rule and another
    // skipped line.
    EXPECT_EQ(lines[4].data, 5) << "a recipe line carries the entry's value";
}

TEST(ShopSummary, AnEmptyList)
{
    ShopScope scope;
    CShopMgr mgr;
    mgr.m_strAdditional = "Candles";
    ShopLines lines;
    mgr.FormatLines(lines, CShopMgr::kAllSections, 0);
    EXPECT_EQ(Render(lines), (Texts{"", "p:0 No shopping items."})) << "additional items only on paper";
    // The fresh folder holds no saved list of this name, so OpenList answers FALSE. The name is
    // taken up all the same, as the printed title "party" shows.
    ASSERT_TRUE(mgr.OpenList("party") == FALSE);
    mgr.PrintLines(lines, CShopMgr::kAllSections, 0);
    EXPECT_EQ(Render(lines), (Texts{"T:0 party", "", "p:0 No shopping items.", "", "S:0 Additional Items", "__2", "",
                                    "p:0 Candles"}));
}

// The printed list as text, as a print file would hold it.
TEST(ShopSummary, ThePrintout)
{
    ShopScope scope;
    scope.Cookbook().storeNames[3] = "Corner Shop";
    scope.Cookbook().storeSections[3] = {"000010"};
    CShopMgr mgr;
    mgr.OpenList("weekly");
    Add(mgr, Item("Milk", 2, Unit::cup, "Soup"));
    Add(mgr, Item("Apple", 3, Unit::each, "Pie", "Produce", "000020"));
    mgr.m_strAdditional = "Candles";
    mgr.m_nShowDetail = 1;
    ShopLines window;
    mgr.FormatLines(window, CShopMgr::kStoreSections, 3);
    // The id is noted before printing, to be compared with the one found afterwards.
    const uint32_t shown = mgr.GetSummaryList().GetItemAt(0)->GetId();

    // Changed after the window was written: the printout still shows it all.
    Add(mgr, Item("Milk", 1, Unit::cup, "Bread"));
    ShopLines printed;
    ASSERT_TRUE(mgr.PrintLines(printed, CShopMgr::kStoreSections, 3));
    // The new cup of Milk is counted, 2 + 1 = 3. In the detail a section heading is written
    // whenever the section changes from one line to the next, so DAIRY comes twice.
    EXPECT_EQ(Render(printed), (Texts{
        "T:0 weekly - Corner Shop",
        "", "S:0 Summary of Ingredients", "__2",
        "", "G:0 DAIRY", "I:31 [ ]\tMilk, 3 cups",
        "", "S:0 Items In Unassigned Store Sections", "__2",
        "", "G:0 PRODUCE", "I:31 [ ]\tApple, 3 ",
        "", "S:0 Additional Items", "__2", "", "p:0 Candles",
        "", "S:0 Ingredient Detail", "__2",
        // The detail of one store's layout keeps list order.
        "", "G:0 DAIRY", "I:30 Milk, 2 cups  (Soup)",
        "", "G:0 PRODUCE", "I:30 Apple, 3   (Pie)",
        "", "G:0 DAIRY", "I:30 Milk, 1 cup  (Bread)",
    }));
    // The window's lines refer to summary items by id, so printing must not replace the items
    // behind them.
    EXPECT_EQ(mgr.GetSummaryList().GetItemAt(0)->GetId(), shown) << "the window's summary is left as shown";
    EXPECT_EQ(mgr.m_nPrinting, 0);
}

TEST(ShopSummary, ThePantryAndFrequentPrintout)
{
    CString title;
    ShopLines lines;
    {
        // The answer has to be queued before the call that shows the box. The inner block ends the
        // script before the lists that need no box.
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(BuildCheckListLines({}, title, lines));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "This list contains no items.  Nothing will be printed.");
    }
    std::vector<ShopCheckEntry> entries = {{"Coffee", "Frequent Item", true}, {"Tea", "Frequent Item", false}};
    ASSERT_TRUE(BuildCheckListLines(entries, title, lines));
    EXPECT_EQ(title, "Frequent Items List");
    EXPECT_EQ(Render(lines), (Texts{"T:0 Frequent Items List", "", "C:0 [\tx\t]\tCoffee", "C:0 [\t \t]\tTea"}));
    // Just the first entry is changed and the second still says "Frequent Item", so the title
    // follows the first entry.
    entries[0].itemText = "Pantry Item";
    ASSERT_TRUE(BuildCheckListLines(entries, title, lines));
    EXPECT_EQ(title, "Pantry Items List");
}
