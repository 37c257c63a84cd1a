// The tagged text recipe format: the reader's cases, the exporter's lines and
// the round trip of a fully populated recipe.
#include <gtest/gtest.h>

#include "CategoryListItem.h"
#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "TextRecipeExport.h"
#include "TextRecipeImporter.h"
#include "TextRecipeTags.h"

#include <algorithm>

namespace {

// The lines that open a file: program, version and a blank line, each ended by CR LF. Entry puts
// them in front of every entry it builds.
const std::string kHeader = "<Recipe:        | Marjolane - Recipe Text Export | \r\n<Version:       | 1.0 | >\r\n\r\n";

// Builds a file with one entry titled Apple Pie. The closing > is left to the body, so a case can
// leave the entry open. A body that holds a block needs two such lines, the first for the block
// and the second for the entry.
std::string Entry(std::initializer_list<std::string> body)
{
    return kHeader + "<Title:         | Apple Pie | >\r\n" + FileOf(body);
}

// One file with what the reader must answer for it: the return value of the read and the error
// number it leaves, 0 where the read succeeds.
struct ReadCase {
    const char* what;
    std::string file;
    int result;
    int error;
};

using TextRecipeReaderTest = ReaderTest<CTextRecipeImporter>;

TEST_F(TextRecipeReaderTest, Cases)
{
    // Thirteen fields, which is what a nutrition line must hold to be accepted. The text begins
    // with a blank and the bar, so the tag in front of it is written without its own bar.
    const std::string nutr = " | 1.000 | 2.000 | 3.000 | 4.000 | 5.000 | 6.000 | 7.000 | 8.000 | 9.000 | 10.000 | "
                             "11.000 | 12.000 | 13.000 | >";
    // The error number depends on where the lines run out: 25 in an open entry, ingredient block
    // or reference, 3 in a category list, 7 in directions and 24 in a subtitle. A short nutrition
    // line gives 20 for an ingredient and for the recipe alike. A tag counts as unknown (12) also
    // when its letters differ in case or its line has no bar.
    const ReadCase cases[] = {
        {"complete entry", Entry({"<Servings:      | 4 | >", ">"}), 1, 0},
        {"servings without field", Entry({"<Servings:      | >", ">"}), 0, 4},
        {"timings with two fields", Entry({"<Timings:       | 0:30 | 1:00 | >", ">"}), 0, 16},
        {"cost without field", Entry({"<Cost:          | ", ">"}), 0, 22},
        {"yield without field", Entry({"<Yield:         | ", ">"}), 0, 21},
        {"unknown tag", Entry({"<Bogus:         | x | >", ">"}), 0, 12},
        {"tag line without bar", Entry({"<Servings: 4", ">"}), 0, 12},
        {"tag of another case", Entry({"<servings:      | 4 | >", ">"}), 0, 12},
        {"quantity outside a block", Entry({"<Qty:           | 1 | >", ">"}), 0, 11},
        {"entry never closed", Entry({"<Servings:      | 4 | >"}), 0, 25},
        {"categories never closed", Entry({"<Categories:    | ", "Pies | "}), 0, 3},
        {"category line without field", Entry({"<Categories:    | ", "", ">", ">"}), 0, 3},
        {"quantity line short", Entry({"<Ingredient:    | ", "<Qty:           | 1 | 1 | >", ">", ">"}), 0, 17},
        {"ingredient line short", Entry({"<Ingredient:    | ", "<Ing:           | a | >", ">", ">"}), 0, 18},
        {"unit line short", Entry({"<Ingredient:    | ", "<Unit:          | cup | >", ">", ">"}), 0, 19},
        {"ingredient nutrition short", Entry({"<Ingredient:    | ", "<IngNutr:       | 1 | >", ">", ">"}), 0, 20},
        {"recipe nutrition short", Entry({"<Recipe Nutr:   | 1 | 2 | >", ">"}), 0, 20},
        {"recipe nutrition", Entry({"<Recipe Nutr:  " + nutr, ">"}), 1, 0},
        {"ingredient block never closed", Entry({"<Ingredient:    | "}), 0, 25},
        {"subtitle running to the end", Entry({"<Subtitle:      | ", "no bar here"}), 0, 24},
        {"directions running to the end", Entry({"<Directions:    | ", "no bar"}), 0, 7},
        {"reference without name", Entry({"<Reference:     | T | ", "text | ", ">", ">"}), 0, 15},
        {"reference never closed", Entry({"<Reference:     | T | Tip | ", "text | "}), 0, 25},
    };
    for (const ReadCase& c : cases) {
        // A new recipe for each case, so that no value read by one case can be taken for a result
        // of the next.
        CRecipeData recipe;
        EXPECT_EQ(c.result, Read(c.file, recipe)) << c.what;
        EXPECT_EQ(c.error, m_importer->GetError()) << c.what;
    }
}

TEST_F(TextRecipeReaderTest, FieldValues)
{
    CRecipeData r;
    ASSERT_EQ(1, Read(Entry({"<Servings:      | 65535 | >", "<Cost:          | 12.500000 | >",
                             "<Subtitle:      | a | b | >", "<Timings:       | 0:30 | 1:05 | 0:00 | >",
                             "<Recipe Nutr:   | 1e13 | 2.5 | nan | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 100 | >",
                             "<Directions:    | Mix.", "Bake. | >", ">"}),
                      r));
    // The count is kept as a signed 16-bit number: 65535 is 0xFFFF, which reads back as -1 and not
    // as an error.
    EXPECT_EQ(-1, r.m_nServings);
    EXPECT_DOUBLE_EQ(12.5, r.m_dCost);
    // The line holds two fields, a and b. The first is taken and the surplus one is ignored
    // without an error.
    EXPECT_STREQ("a", r.m_strSubtitle);
    EXPECT_STREQ("0:30", r.GetPrepTime());
    EXPECT_STREQ("1:05", r.GetCookTime());
    EXPECT_STREQ("0:00", r.GetStandTime());
    ASSERT_NE(nullptr, r.PeekNutrition());
    // The first field, 1e13, and the third, nan, are numbers the reader does not take over: both
    // become 0 and the recipe still reads. The 2.5 between them is kept, so a bad field does not
    // shift its neighbours.
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fAlcohol);
    EXPECT_EQ(2.5f, r.PeekNutrition()->m_fProtein);
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fCarbo);
    EXPECT_EQ(100.0f, r.PeekNutrition()->m_fUnitQty);
    // Directions may run over several lines. They are joined with CR LF, and the bar and > that
    // close the text are not part of it.
    EXPECT_STREQ("Mix.\r\nBake.", r.m_strDirections);
}

TEST_F(TextRecipeReaderTest, ValidityAndTitles)
{
    CTextRecipeImporter importer(&m_db);
    // Loose words and a blank line may stand ahead of the header. The next two checks show the
    // limit: a title line or a lone > ahead of it makes the file invalid.
    EXPECT_EQ(1, importer.OpenBytes("some words\r\n\r\n" + Entry({">"})));
    EXPECT_EQ(0, importer.OpenBytes("<Title:         | Apple Pie | >\r\n" + Entry({">"})));
    EXPECT_EQ(0, importer.OpenBytes(">\r\n" + Entry({">"})));
    EXPECT_EQ(0, importer.OpenBytes(""));
    // A null path and a path that names no file both give 0, the same answer as for empty content.
    EXPECT_EQ(0, importer.OpenFile(nullptr));
    EXPECT_EQ(0, importer.OpenFile("/no/such/file.mjt"));

    // No title: error 1. An empty title is not listed.
    ASSERT_EQ(1, importer.OpenBytes(kHeader + "<Title:         |  | >\r\n>\r\n"));
    // The result is the number of titles listed, so 0 alone could mean an empty file; the error
    // number tells the reason.
    EXPECT_EQ(0, importer.ReadTitles());
    EXPECT_EQ(1, importer.GetError());
    CRecipeData r;
    // The return value is 1 although nothing was found, so a caller has to look at the recipe
    // itself to know whether it was filled.
    EXPECT_EQ(1, importer.ReadRecipe("Apple Pie", &r)) << "no such title: nothing read";
    EXPECT_TRUE(r.m_strTitle.IsEmpty());
}

TEST_F(TextRecipeReaderTest, CategoriesGoUnderTheImportCategory)
{
    // This Desserts stands outside the import category and is not used for the recipe: the reader
    // still inserts a Desserts of its own, as the count at the end shows.
    m_db.AddCategoryNode("Desserts", "000000");
    CRecipeData r;
    ASSERT_EQ(1, Read(Entry({"<Categories:    | ", "Desserts | ", "Fruit | ", "desserts | ", ">", ">"}), r));
    // The recipe keeps both spellings as they stood in the file, even though desserts and Desserts
    // lead to one category in the cookbook.
    std::vector<std::string> expected{"Desserts", "Fruit", "desserts"};
    EXPECT_EQ(expected, CategoryNames(r));
    // Name and kind are what the lookup goes by. It fills in the id, which the links of the
    // recipe's categories are then compared with.
    CategoryListItem root;
    root.m_strName = "Provendra Import";
    root.m_cKind = 'R';
    ASSERT_EQ(1, m_importer->FindCategory(&root));
    const CCustObList& cats = r.GetCategories();
    for (POSITION pos = cats.GetHeadPosition(); pos;)
        EXPECT_EQ(root.m_id, dynamic_cast<const CategoryListItem*>(cats.GetNext(pos))->m_idLink);
    EXPECT_EQ(3, m_db.m_nInsertedCategories) << "the root, Desserts and Fruit; desserts is found again";
}

TEST_F(TextRecipeReaderTest, ReferenceThatCannotBeSavedFailsTheRecipe)
{
    // The reference in the file is well formed, so error 14 can come only from the refused write.
    m_db.m_bFailWrites = true;
    CRecipeData r;
    EXPECT_EQ(0, Read(Entry({"<Reference:     | T | Tip | ", "text | ", ">", ">"}), r));
    EXPECT_EQ(14, m_importer->GetError());
}

TEST_F(TextRecipeReaderTest, UnknownIngredientIsAddedAndCannotBeAddedFails)
{
    // Two lines of the file in one string, with the block still open. The first > passed to Entry
    // closes the block and the second closes the entry.
    const std::string block = "<Ingredient:    | \r\n<Ing:           | quince | s | I | 0 | 0 | 0 | 0 |  | 000000 | >";
    CRecipeData r;
    ASSERT_EQ(1, Read(Entry({block, ">", ">"}), r));
    EXPECT_EQ(std::vector<std::string>{"quince"}, m_db.m_SavedIngredients);
    m_db.m_bFailWrites = true;
    CRecipeData again;
    std::string other = block;
    // The second read needs a name the cookbook has not met, because quince was saved by the first
    // one and might be found without any write.
    other.replace(other.find("quince"), 6, "medlar");
    EXPECT_EQ(0, Read(Entry({other, ">", ">"}), again));
    // The same number as for an ingredient line with too few fields, so 18 by itself does not tell
    // a malformed line from a failed save.
    EXPECT_EQ(18, m_importer->GetError());
}

TEST(TextRecipeExport, TextsUpTo160CharactersStandOnOneLine)
{
    RecipeLines lines;
    // The last argument decides whether the text is closed with a bar and >. At 160 characters
    // tag, text and close share one line; at 161 each gets a line of its own.
    AppendTagText(lines, kTagTitle, CString('a', 160), true);
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("<Title:         | " + std::string(160, 'a') + " | >", lines[0].str());
    lines.clear();
    AppendTagText(lines, kTagTitle, CString('a', 161), true);
    EXPECT_EQ((RecipeLines{"<Title:         | ", CString('a', 161), " | >"}), lines);
    lines.clear();
    AppendTagText(lines, kTagRecipe, "Marjolane - Recipe Text Export", false);
    EXPECT_EQ((RecipeLines{"<Recipe:        | Marjolane - Recipe Text Export | "}), lines);
}

TEST(TextRecipeExport, AtMostFiveCategoriesEachSpellingOnce)
{
    CRecipeData r;
    // The limit of five counts the categories looked at, not the names written. The second Dessert
    // is skipped as a repeat but uses up the fourth place, so Sixth falls outside although only
    // four names come out.
    for (const char* name : {"Dessert", "dessert", "Pies", "Dessert", "Fruit", "Sixth"}) {
        auto* c = new CategoryListItem;
        c->m_strName = name;
        r.GetCategories().AddTail(c);
    }
    RecipeLines lines;
    ComposeTextRecipe(r, lines);
    std::vector<std::string> names;
    // Set at the category tag and left set until the > that closes the block, so the lines between
    // the two are taken as names.
    bool inBlock = false;
    for (const CString& l : lines) {
        if (l.str().rfind("<Categories:", 0) == 0) {
            inBlock = true;
        } else if (inBlock && l == ">") {
            break;
        } else if (inBlock) {
            names.push_back(l.str());
        }
    }
    // Sorted, so the test does not depend on the order of export. Capitals sort ahead of small
    // letters, which puts dessert last.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Dessert | ", "Fruit | ", "Pies | ", "dessert | "}), names);
}

// Export, then import into a fresh cookbook: every field comes back but those
// the format does not carry.
TEST(TextRecipeRoundTrip, FullyPopulatedRecipe)
{
    CRecipeData original;
    FillFixtureRecipe(original);
    // 18 characters and 170 more make 188, beyond the 160 that fit on one line, so the title takes
    // the form with separate lines.
    original.m_strTitle = CString("A very long title ") + CString('x', 170);
    RecipeLines lines;
    ComposeTextRecipe(original, lines);
    CRecipeData second;
    second.m_strTitle = "Second";
    // The exporter appends to the lines it is given, so both recipes end up in one file and the
    // reader must stop at the end of the first.
    ComposeTextRecipe(second, lines);

    CFakeCookbook db;
    // Known beforehand, so that Pie Crust can be linked by its name and flour needs no new
    // ingredient. Only the quinces are left to be added.
    db.AddRecipeTitle("Pie Crust", "000003");
    db.AddIngredient("flour");
    CTextRecipeImporter importer(&db);
    ASSERT_EQ(1, importer.OpenBytes(FileOf(lines)));
    ASSERT_EQ(2, importer.ReadTitles()) << "the long title is listed too";
    // The long title comes back without a line end, unlike the long introduction in the last test
    // of this file.
    EXPECT_EQ(original.m_strTitle, importer.GetTitles()[0]);
    CRecipeData r;
    ASSERT_EQ(1, importer.ReadRecipeAt(0, &r)) << importer.GetError();

    EXPECT_EQ(original.m_strTitle, r.m_strTitle);
    EXPECT_EQ(original.m_strSubtitle, r.m_strSubtitle);
    EXPECT_EQ(original.m_strIntro, r.m_strIntro);
    EXPECT_EQ(original.m_strSource, r.m_strSource);
    EXPECT_EQ(original.m_nServings, r.m_nServings);
    EXPECT_EQ(original.m_strYieldUnit, r.m_strYieldUnit);
    EXPECT_EQ(original.GetPrepTime(), r.GetPrepTime());
    EXPECT_EQ(original.GetCookTime(), r.GetCookTime());
    EXPECT_EQ(original.GetStandTime(), r.GetStandTime());
    EXPECT_DOUBLE_EQ(original.m_dCost, r.m_dCost);
    EXPECT_EQ(original.m_strDirections, r.m_strDirections);
    // Not carried: the total time, ORIGINAL, PAGE, DATE_FLD and the cost unit.
    EXPECT_STREQ("0:00", r.GetTotalTime());
    EXPECT_TRUE(r.m_strOrigin.IsEmpty() && r.m_strPage.IsEmpty() && r.m_strDate.IsEmpty());
    EXPECT_TRUE(r.m_strCostUnit.IsEmpty());

    EXPECT_EQ((std::vector<std::string>{"Caf\xE9 classics", "Desserts", "Fruit"}), SortedCategoryNames(r));

    ASSERT_EQ(4, r.GetIngredients().GetCount());
    POSITION pa = original.GetIngredients().GetHeadPosition();
    POSITION pb = r.GetIngredients().GetHeadPosition();
    // Both lists are walked in step, so the order of the lines is tested along with their values.
    // The count checked above keeps either list from running out first.
    while (pa && pb) {
        const auto* a = dynamic_cast<const CIngData*>(original.GetIngredients().GetNext(pa));
        const auto* b = dynamic_cast<const CIngData*>(r.GetIngredients().GetNext(pb));
        SCOPED_TRACE(a->m_strName.c_str());
        EXPECT_EQ(a->m_strName, b->m_strName);
        EXPECT_EQ(a->m_strPlural, b->m_strPlural);
        EXPECT_EQ(a->m_strPreparation, b->m_strPreparation);
        EXPECT_EQ(a->m_strType, b->m_strType);
        EXPECT_DOUBLE_EQ(a->m_dMinQty, b->m_dMinQty);
        EXPECT_DOUBLE_EQ(a->m_dMaxQty, b->m_dMaxQty);
        EXPECT_DOUBLE_EQ(a->m_dDryWeight, b->m_dDryWeight);
        EXPECT_EQ(a->m_strUnit, b->m_strUnit);
        EXPECT_EQ(a->m_idUnit, b->m_idUnit);
        EXPECT_EQ(a->m_nUnitType, b->m_nUnitType);
        EXPECT_DOUBLE_EQ(a->m_dUnitFactor1, b->m_dUnitFactor1);
        EXPECT_EQ(a->m_strGrouping, b->m_strGrouping);
        EXPECT_EQ(a->m_idGrouping, b->m_idGrouping);
        ASSERT_NE(nullptr, b->PeekNutrition());
        // A line exported without nutrition comes back with a record all the same, holding the
        // values of a default one.
        NUTRITION expected;
        if (a->PeekNutrition())
            expected = *a->PeekNutrition();
        EXPECT_EQ(expected.m_fProtein, b->PeekNutrition()->m_fProtein);
        EXPECT_EQ(expected.m_fUnitQty, b->PeekNutrition()->m_fUnitQty);
        if (a->m_strType == "R") {
            EXPECT_STREQ("000003", b->m_idItem.GetText()) << "linked to the cookbook's recipe";
        } else if (!a->m_strName.IsEmpty()) {
            EXPECT_FALSE(b->m_idItem.IsEmpty());
        }
    }
    EXPECT_EQ(std::vector<std::string>{"quinces"}, db.m_SavedIngredients) << "only the unknown ingredient is added";

    ASSERT_NE(nullptr, r.PeekNutrition());
    EXPECT_EQ(4.25f, r.PeekNutrition()->m_fProtein);
    EXPECT_EQ(40.0f, r.PeekNutrition()->m_fCarbo);
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fCalcium) << "calcium is not carried";
    // Compared with a small tolerance for rounding, while 4.25 and 40 can be held exactly in
    // binary and are compared as they are.
    EXPECT_FLOAT_EQ(original.PeekNutrition()->m_fCalories, r.PeekNutrition()->m_fCalories);

    ASSERT_EQ(2, r.GetReferences().GetSize());
    EXPECT_EQ('P', r.GetReferences().GetItem(0)->m_cKind);
    EXPECT_STREQ("Pie photo", r.GetReferences().GetItem(0)->m_strName);
    EXPECT_STREQ("APPLEPIE.CMP", r.GetReferences().GetItem(0)->m_strContent) << "the file name alone";
    EXPECT_EQ('K', r.GetReferences().GetItem(1)->m_cKind);
    EXPECT_STREQ("Keep the butter cold.\r\nWork quickly.", r.GetReferences().GetItem(1)->m_strContent);

    CRecipeData next;
    ASSERT_EQ(1, importer.ReadRecipeAt(1, &next));
    EXPECT_STREQ("Second", next.m_strTitle);
}

TEST(TextRecipeRoundTrip, LongTextsGainALineEnd)
{
    CRecipeData original;
    original.m_strTitle = "T";
    original.m_strIntro = CString('i', 161);
    RecipeLines lines;
    ComposeTextRecipe(original, lines);
    CFakeCookbook db;
    CTextRecipeImporter importer(&db);
    ASSERT_EQ(1, importer.OpenBytes(FileOf(lines)));
    ASSERT_EQ(1, importer.ReadTitles());
    CRecipeData r;
    ASSERT_EQ(1, importer.ReadRecipeAt(0, &r));
    // At 161 characters the text stands on its own line, and the line end ahead of the closing bar
    // is read as part of it. A text of up to 160 has no such line end.
    EXPECT_EQ(original.m_strIntro + "\r\n", r.m_strIntro);
}

}  // namespace
