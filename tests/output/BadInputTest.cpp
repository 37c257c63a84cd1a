// Outside input of every kind: files cut anywhere, binary garbage, very long
// lines, very many ingredient lines and numbers that overflow. Each reads to a
// defined end: success with no error, or failure with its error code.
#include <gtest/gtest.h>

#include <random>

#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "MasterCookImporter.h"
#include "MealMasterImporter.h"
#include "TestSupport.h"
#include "TextRecipeImporter.h"

namespace {

// Damaged, oversized and oddly encoded recipe files are fed from memory to the three importers,
// and the tests check what is read and which error is left. The calls go in a fixed order:
// OpenBytes takes the bytes, ReadTitles finds the recipes and answers their number, and
// ReadRecipeAt then reads one by its index. Format numbers 0, 1 and 2 select the text, MealMaster
// and MasterCook importers, and the tables of files and heads below must keep that order. Each
// importer is given a pointer to a fake cookbook that the test declares first, so that the
// cookbook outlives it.
std::unique_ptr<CRecipeFileImporter> Make(int format, CCookbookDatabase* db)
{
    if (format == 0)
        return std::make_unique<CTextRecipeImporter>(db);
    if (format == 1)
        return std::make_unique<CMealMasterImporter>(db);
    return std::make_unique<CMasterCookImporter>(db);
}

// Reads every listed recipe; answers how many were read, checking that each
// answer agrees with the error code.
int ReadAll(CRecipeFileImporter& importer, const std::string& bytes)
{
    // A file that is refused counts as no recipes, as when a cut falls inside the header.
    if (!importer.OpenBytes(bytes))
        return 0;
    int n = importer.ReadTitles();
    int read = 0;
    for (int i = 0; i < n; ++i) {
        CRecipeData r;
        int result = importer.ReadRecipeAt(i, &r);
        // Success must leave error 0 and failure must leave another value. The check sits here so
        // that it covers every recipe of every cut and garbage file, even where the caller ignores
        // the count.
        EXPECT_EQ(result == 1, importer.GetError() == 0) << "recipe " << i << " answered " << result
                                                         << " with error " << importer.GetError();
        read += result == 1;
    }
    return read;
}

TEST(BadInput, FilesCutAtEveryPoint)
{
    const char* files[] = {"apple_pie.mjt", "two_recipes.mm", "plum_crumble.mxp"};
    for (int format = 0; format < 3; ++format) {
        std::string whole = ReadFileBytes(OutputFixture(files[format]));
        CFakeCookbook db;
        // The uncut file sets the number that no shorter version may exceed.
        int all = ReadAll(*Make(format, &db), whole);
        ASSERT_GT(all, 0) << files[format];
        // Where the last recipe's end line begins (MasterCook has none).
        size_t lastEnd = format == 0 ? whole.rfind("\r\n>\r\n") : format == 1 ? whole.rfind("-----\r\n") : 0;
        // A cut keeps the first bytes of the file, from none at all to all but the last one.
        for (size_t cut = 0; cut < whole.size(); ++cut) {
            SCOPED_TRACE(std::string(files[format]) + " cut at " + std::to_string(cut));
            auto importer = Make(format, &db);
            int read = ReadAll(*importer, whole.substr(0, cut));
            EXPECT_LE(read, all);
            // Up to lastEnd no part of the closing mark is left, so at least the last recipe must
            // fail. Later cuts keep some of the mark and are held only to the upper limit above.
            // MasterCook is left out because it has no end line to lose.
            if (format < 2 && cut <= lastEnd) {
                EXPECT_LT(read, all) << "a recipe without its end is not taken for whole";
            }
        }
    }
}

// The second recipe stops right after its title, with no line end and no body. Its title must
// still be counted, but reading it must fail.
TEST(BadInput, TitleOnTheLastLineWithoutLineEnd)
{
    CFakeCookbook db;
    CTextRecipeImporter mjt(&db);
    ASSERT_EQ(1, mjt.OpenBytes(FileOf({"<Recipe:        | x | ", "<Title:         | First | >", "<Servings:      | 4 | >",
                                       ">", "<Recipe:        | x | "}) +
                               "<Title:         | Second | >"));
    ASSERT_EQ(2, mjt.ReadTitles());
    CRecipeData r;
    EXPECT_EQ(0, mjt.ReadRecipeAt(1, &r)) << "not the first recipe's body again";
    EXPECT_EQ(25, mjt.GetError());
    // The first recipe has 4 servings, so a 4 here would mean that its body had been read for the
    // second.
    EXPECT_EQ(0, r.m_nServings);
    CMealMasterImporter mm(&db);
    // Written as a plain string so that the file ends directly after the title.
    ASSERT_EQ(1, mm.OpenBytes("---------- Meal-Master\r\n\r\n     Title: Last"));
    ASSERT_EQ(1, mm.ReadTitles());
    EXPECT_EQ(0, mm.ReadRecipeAt(0, &r));
    EXPECT_EQ(3, mm.GetError());
}

TEST(BadInput, BinaryGarbage)
{
    // A fixed seed gives the same garbage in every run, so a failure can be repeated.
    std::mt19937 random(20261226);
    // Each garbage file starts with its format's header and a title, so that the random bytes land
    // in the recipe and not in the place of the header.
    const char* heads[] = {"<Recipe:        | x | \r\n<Title:         | T | >\r\n",
                           "---------- Meal-Master\r\n\r\n     Title: T\r\n",
                           "* Exported from MasterCook *\r\n\r\nT\r\n"};
    for (int format = 0; format < 3; ++format) {
        for (int round = 0; round < 200; ++round) {
            std::string bytes = heads[format];
            int length = static_cast<int>(random() % 2000);
            for (int i = 0; i < length; ++i)
                bytes += static_cast<char>(random() % 256);
            CFakeCookbook db;
            auto importer = Make(format, &db);
            // The count is of no interest, since random bytes have no expected result; the test is
            // that reading ends and that ReadAll finds answers and errors in agreement.
            ReadAll(*importer, bytes);
        }
    }
}

TEST(BadInput, LinesOfAMegabyteAreReadWhole)
{
    // 1 << 20 is 1048576 characters without a space, so there is no place to break the line.
    const std::string big(1 << 20, 'w');
    CFakeCookbook db;
    CTextRecipeImporter mjt(&db);
    ASSERT_EQ(1, mjt.OpenBytes(FileOf({"<Recipe:        | x | ", "<Title:         | " + big + " | >",
                                       "<Directions:    | " + big + " | >", ">"})));
    ASSERT_EQ(1, mjt.ReadTitles());
    EXPECT_EQ(big, mjt.GetTitles()[0].str());
    CRecipeData a;
    ASSERT_EQ(1, mjt.ReadRecipeAt(0, &a));
    EXPECT_EQ(big, a.m_strDirections.str());

    CMealMasterImporter mm(&db);
    ASSERT_EQ(1, mm.OpenBytes(FileOf({"---------- Meal-Master", "", "     Title: Long", "Categories: ", "Servings: 1",
                                      "", big, "-----"})));
    ASSERT_EQ(1, mm.ReadTitles());
    CRecipeData b;
    ASSERT_EQ(1, mm.ReadRecipeAt(0, &b));
    EXPECT_EQ(big, b.m_strDirections.str());

    CMasterCookImporter mxp(&db);
    ASSERT_EQ(1, mxp.OpenBytes(FileOf({"* Exported from MasterCook *", "", "Long", "", "Recipe By     : " + big,
                                       "Serving Size  : 1", "Preparation Time: 0:10", "Categories    : " + big, "",
                                       "Amount  Measure  Ingredient", "------  -------  ----------",
                                       "     1  cup      " + big, "", "Mix."})));
    ASSERT_EQ(1, mxp.ReadTitles());
    CRecipeData c;
    ASSERT_EQ(1, mxp.ReadRecipeAt(0, &c));
    EXPECT_EQ(big, c.m_strSource.str());
    // Nothing was added to the cookbook, so neither the unit nor the name is known, and both go
    // into the preparation. The 5 extra characters are the four of "cup " and the one "+".
    ASSERT_EQ(1, c.GetIngredients().GetCount());
    EXPECT_EQ(static_cast<int>(big.size()) + 5, dynamic_cast<CIngData*>(c.GetIngredients().GetHead())->m_strPreparation.GetLength())
        << "the unknown unit and ingredient name in the preparation, whole: \"cup \", the name and \"+\"";
    // The long category line is divided, not cut short: 1048576 / 32 = 32768 is the fewest pieces
    // that hold it at 32 characters each.
    EXPECT_GE(c.GetCategories().GetCount(), (1 << 20) / 32);
}

TEST(BadInput, TenThousandIngredientLines)
{
    CFakeCookbook db;
    db.AddIngredient("flour");
    std::string mm = FileOf({"---------- Meal-Master", "", "     Title: Many", "Categories: ", "Servings: 1", ""});
    std::string mjt = FileOf({"<Recipe:        | x | ", "<Title:         | Many | >"});
    for (int i = 0; i < 10000; ++i) {
        mm += "      1 c  flour\r\n";
        // Each ingredient is a block of its own with its own ">", so the text file has three lines
        // for each one and needs one more ">" after the loop to close the recipe.
        mjt += FileOf({"<Ingredient:    | ", "<Ing:           | flour |  | I | 0 | 0 | 0 | 0 |  | 000000 | >", ">"});
    }
    mm += "-----\r\n";
    mjt += ">\r\n";
    CMealMasterImporter a(&db);
    ASSERT_EQ(1, a.OpenBytes(mm));
    // The count is not checked, but the call is needed before ReadRecipeAt.
    a.ReadTitles();
    CRecipeData r1;
    ASSERT_EQ(1, a.ReadRecipeAt(0, &r1));
    EXPECT_EQ(10000, r1.GetIngredients().GetCount());
    CTextRecipeImporter b(&db);
    ASSERT_EQ(1, b.OpenBytes(mjt));
    b.ReadTitles();
    CRecipeData r2;
    ASSERT_EQ(1, b.ReadRecipeAt(0, &r2));
    EXPECT_EQ(10000, r2.GetIngredients().GetCount());
}

TEST(BadInput, NumbersThatOverflow)
{
    CFakeCookbook db;
    CTextRecipeImporter mjt(&db);
    ASSERT_EQ(1, mjt.OpenBytes(FileOf({"<Recipe:        | x | ", "<Title:         | N | >",
                                       "<Servings:      | 99999999999999999999999 | >", "<Cost:          | 1e999 | >",
                                       "<Ingredient:    | ", "<Qty:           | 1e400 | -1e400 |  |  |  | 99999 | -99999 | >",
                                       "<Unit:          | x | 12x456 | 7 | nan | inf | 3 | >", ">",
                                       "<Recipe Nutr:   | -1e13 | 1e13 | 3.4e39 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | >",
                                       ">"})));
    ASSERT_EQ(1, mjt.ReadTitles());
    CRecipeData r;
    // Numbers out of range do not fail the recipe; it reads with error 0 and the values concerned
    // become 0, not the nearest limit.
    ASSERT_EQ(1, mjt.ReadRecipeAt(0, &r)) << mjt.GetError();
    EXPECT_EQ(0, r.m_nServings);
    EXPECT_EQ(0.0, r.m_dCost);
    const auto* line = dynamic_cast<const CIngData*>(r.GetIngredients().GetHead());
    EXPECT_EQ(0.0, line->m_dMaxQty);
    EXPECT_EQ(0.0, line->m_dMinQty);
    // "12x456" has the right length but holds a letter, so the unit gets "000001", the key for
    // none.
    EXPECT_STREQ("000001", line->m_idUnit.GetText()) << "a key that is not six digits is none";
    EXPECT_EQ(0.0, line->m_dUnitFactor1);
    // 1e13 would fit a float and 3.4e39 would not, as the largest is about 3.4e38; the three
    // fields checked are 0 all the same.
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fAlcohol);
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fProtein);
    EXPECT_EQ(0.0f, r.PeekNutrition()->m_fCarbo);

    CMealMasterImporter mm(&db);
    ASSERT_EQ(1, mm.OpenBytes(FileOf({"---------- Meal-Master", "", "     Title: N", "Categories: ",
                                      "Servings: 99999999999999999999", "", "9999999 c  flour", "-----"})));
    mm.ReadTitles();
    CRecipeData m;
    ASSERT_EQ(1, mm.ReadRecipeAt(0, &m));
    EXPECT_EQ(0, m.m_nServings);
    // Seven digits fill the quantity column exactly, and the number is kept as it stands, unlike
    // the servings above.
    EXPECT_EQ(9999999.0, dynamic_cast<const CIngData*>(m.GetIngredients().GetHead())->m_dMaxQty);
}

TEST(BadInput, Utf8IsConvertedAndOtherEncodingsReadAsWindows1252)
{
    // UTF-8, with or without its byte order mark, becomes Windows-1252; a
    // character that has no Windows-1252 form becomes "?". A file that is not
    // UTF-8 throughout is taken byte for byte.
    struct Case {
        std::string bytes;
        // The title in Windows-1252 bytes: the three bytes E2 80 93 become the single byte 96.
        // Where a literal is split before "5", the split keeps that digit from being read as part
        // of the hex escape.
        const char* title;
    } cases[] = {
        {"\xEF\xBB\xBF" + FileOf({"---------- Meal-Master", "", "     Title: Caf\xC3\xA9"}), "Caf\xE9"},
        {FileOf({"---------- Meal-Master", "", "     Title: Cr\xC3\xA8me \xE2\x80\x93 \xE2\x82\xAC" "5 \xE4\xB8\xAD"}),
         "Cr\xE8me \x96 \x80" "5 ?"},
        {FileOf({"---------- Meal-Master", "", "     Title: Caf\xE9 \xC3\xA9"}), "Caf\xE9 \xC3\xA9"},
        {FileOf({"---------- Meal-Master", "", "     Title: Over\xC0\xAFlong"}), "Over\xC0\xAFlong"},
        {FileOf({"---------- Meal-Master", "", "     Title: Cut \xE2\x82"}), "Cut \xE2\x82"},
    };
    CFakeCookbook db;
    // One importer opens all the files in turn, so each OpenBytes must drop the titles of the file
    // before; otherwise the count of 1 or the first title would be wrong.
    CMealMasterImporter mm(&db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_EQ(1, mm.OpenBytes(c.bytes));
        ASSERT_EQ(1, mm.ReadTitles());
        EXPECT_STREQ(c.title, mm.GetTitles()[0]);
    }
    CTextRecipeImporter mjt(&db);
    // The byte order mark in front must not hide the header.
    EXPECT_EQ(1, mjt.OpenBytes("\xEF\xBB\xBF<Recipe:        | x | \r\n"));
    // UTF-16 has a zero byte in every other place: no header is found.
    std::string wide;
    for (char c : std::string("---------- Meal-Master\r\n")) {
        wide += c;
        wide += '\0';
    }
    // FF FE is the little-endian mark, matching the low byte first order built above.
    EXPECT_EQ(0, mm.OpenBytes("\xFF\xFE" + wide));
}

}  // namespace
