// The shopping list through its report writer: the printout as the text a
// print file holds, and each paragraph's format, item code and item data.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaptureDevice.h"
#include "ShopListWriter.h"
#include "ShopTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

// A list of two recipes with a merged line, an optional one and a frequent item.
void FillList(CShopMgr& mgr)
{
    // The two Milk items have the same unit and merge into one summary line, 2 + 1 = 3 cups, while
    // the detail part still lists them by recipe. Without a grouping argument they land under
    // DAIRY.
    CShoppingListItem milk = MakeItem("Milk", 2, Unit::cup, "Soup");
    mgr.AddItem(&milk);
    CShoppingListItem more = MakeItem("Milk", 1, Unit::cup, "Bread");
    mgr.AddItem(&more);
    CShoppingListItem apples = MakeItem("Apple", 3, Unit::each, "Pie", "Produce", "000020");
    // Gives the item its "+" in the summary, which in turn brings the explaining note below the
    // list.
    apples.Line().m_nOptional = 1;
    mgr.AddItem(&apples);
    // Marked "++" in the summary and "(Frequent Item)" in the detail, as no recipe stands behind
    // it.
    mgr.AddFrequentItem(MakeItem("Coffee", 1, Unit::pound, "", "Drinks"));
    mgr.m_nAddFrequent = 1;
    mgr.m_nShowDetail = 1;
    mgr.m_strAdditional = "Candles for the table";
}

}  // namespace

TEST(ShopListWriter, ThePrintoutAsText)
{
    ShopScope scope;
    CShopMgr mgr;
    mgr.OpenList("weekly");
    FillList(mgr);
    ShopLines lines;
    ASSERT_TRUE(mgr.PrintLines(lines, CShopMgr::kAllSections, 0));
    CaptureDevice device;
    // The expected layout depends on this width: the title gets (50 - 6) / 2 = 22 blanks, the rule
    // has 49 dashes, and the note breaks after "Detail", where the line is exactly 50 characters
    // long.
    device.m_nPageWidth = 50;
    CShopListWriter writer(&device, lines);
    ASSERT_EQ(writer.Run(), 1);
    const std::string rule(49, '-');
    EXPECT_EQ(device.lines, (Texts{
        "                      weekly",
        " ", "Summary of Ingredients", rule,
        " ", "DAIRY", "[ ] Milk, 3 cups",
        " ", "DRINKS", "[ ] Coffee, 1 pound ++",
        " ", "PRODUCE", "[ ] Apple, 3 +",
        " ", "+ All or part of the item is optional.  See Detail",
        "Listing for more information.",
        " ", "Additional Items", rule, " ", "Candles for the table",
        " ", "Ingredient Detail", rule,
        " ", "DAIRY", "Milk, 2 cups  (Soup)", "Milk, 1 cup  (Bread)",
        " ", "DRINKS", "Coffee, 1 pound  (Frequent Item)",
        " ", "PRODUCE", "Apple, 3   (Pie), Optional",
    }));
}

TEST(ShopListWriter, EachParagraphKeepsItsFormatAndCode)
{
    ShopScope scope;
    CShopMgr mgr;
    FillList(mgr);
    // Switched off after FillList, which turns it on; the paragraphs then end with the note.
    mgr.m_nShowDetail = 0;
    ShopLines lines;
    // Sorted by ingredient there are no section headings: Apple, Coffee and Milk follow each other
    // directly.
    mgr.FormatLines(lines, CShopMgr::kByIngredient, 0);
    ParagraphDevice device;
    // A format of the caller's own with an unusual indent and size. Blank lines and the note are
    // expected in it (stop 3, size 90), while heading and items bring their own, and it must be
    // back on the device after Run.
    ParaFormat own;
    own.Init(1, kParaIndented, 3, 90);
    device.SetFormat(own);
    CShopListWriter(&device, lines).Run();

    struct Want {
        std::string text;
        char kind;
        int16_t bold, size, tab0, code;
    } want[] = {
        {" ", kParaIndented, 0, 90, 3, kTypeBlankLine},
        {"Summary of Ingredients", kParaPlain, 1, 140, 0, kShopCodeText},
        {"[ ]\tApple, 3 +", kParaHanging, 0, 100, 5, kShopCodeSummary},
        {"[ ]\tCoffee, 1 pound ++", kParaHanging, 0, 100, 5, kShopCodeChecked},
        {"[ ]\tMilk, 3 cups", kParaHanging, 0, 100, 5, kShopCodeSummary},
        {" ", kParaIndented, 0, 90, 3, kTypeBlankLine},
        {"+ All or part of the item is optional.  See Detail Listing for more information.", kParaIndented, 0, 90, 3,
         kShopCodeText},
    };
    // Has to hold before the loop, which reads both arrays by the same index.
    ASSERT_EQ(device.paragraphs.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        const ParagraphDevice::Paragraph& p = device.paragraphs[i];
        EXPECT_EQ(p.text, want[i].text) << i;
        EXPECT_EQ(p.format.chKind, want[i].kind) << i;
        EXPECT_EQ(p.format.nBold, want[i].bold) << i;
        EXPECT_EQ(p.format.nSize, want[i].size) << i;
        EXPECT_EQ(p.format.anTabs[0], want[i].tab0) << i;
        EXPECT_EQ(p.format.nTypeCode, want[i].code) << i;
    }
    // Item lines carry their summary item's number.
    EXPECT_EQ(mgr.FindItem(static_cast<uint32_t>(device.paragraphs[4].format.lItemData))->Name(), "Milk");
    EXPECT_EQ(device.GetFormat().chKind, kParaIndented) << "the device's format is put back";
    EXPECT_EQ(device.GetFormat().nSize, 90);

    // An aborted device takes nothing more.
    ParagraphDevice aborted;
    // Set before Run, so not even the first blank paragraph may arrive.
    aborted.aborted = 1;
    CShopListWriter(&aborted, lines).Run();
    EXPECT_TRUE(aborted.paragraphs.empty());
}

TEST(ShopListWriter, ThePantryPrintoutHasItsCheckBoxStops)
{
    // The flag fills the check box: true prints "[ x ]", false "[   ]".
    std::vector<ShopCheckEntry> entries = {{"Milk, 1 cup", "Pantry Item", true}, {"Rice", "Pantry Item", false}};
    CString title;
    ShopLines lines;
    ASSERT_TRUE(BuildCheckListLines(entries, title, lines));
    ParagraphDevice paragraphs;
    CShopListWriter(&paragraphs, lines).Run();
    ASSERT_EQ(paragraphs.paragraphs.size(), 4u);
    // Paragraph 0 is the title and 1 the blank line, so 2 is the first entry. Its three stops
    // place the parts of the check box and the text after it.
    const ParaFormat& f = paragraphs.paragraphs[2].format;
    EXPECT_EQ(f.chKind, kParaHanging);
    EXPECT_EQ((std::vector<int16_t>{f.anTabs[0], f.anTabs[1], f.anTabs[2]}), (std::vector<int16_t>{2, 4, 8}));
    EXPECT_EQ(paragraphs.paragraphs[0].format.nSize, 160);

    CaptureDevice text;
    text.m_nPageWidth = 40;
    CShopListWriter(&text, lines).Run();
    // The same lines on a text device: tabs have become single blanks, and the 17-character title
    // is centred in 40 with 11 blanks before it.
    EXPECT_EQ(text.lines, (Texts{"           Pantry Items List", " ", "[ x ] Milk, 1 cup", "[   ] Rice"}));
}
