// MealMaster text: line classes, unit codes, the reader's cases, the
// exporter's lines and the round trip.
#include <gtest/gtest.h>

#include "CategoryListItem.h"
#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "IngData.h"
#include "MealMasterExport.h"
#include "MealMasterFormat.h"
#include "MealMasterImporter.h"

#include <algorithm>
#include <cstdio>

namespace {

// Pins down the MealMaster layout from its smallest pieces up to whole files. The first tests
// check how a single line is classified by its columns and how unit names and two-letter codes map
// onto each other. The reader tests build on that: Mm and Recipe put together files whose lines
// are sorted into ingredients, headings, directions and ends, and the result is compared as text.
// The exporter test checks exact lines, and the round trip feeds ComposeMealMaster's output back
// to the importer and lists what survives.
TEST(MealMasterFormat, LineClasses)
{
    // An ingredient line is known by its columns alone: amount in 0 to 6, a blank at 7, the code
    // in 8 and 9, the name from 11, hence at least 12 characters. The amount may hold digits,
    // blanks, a slash or a point, but no letter or dash. "    350 degrees F" therefore passes as
    // an ingredient although it reads like a direction. Five dashes end a recipe, also with short
    // text behind them; from 40 characters on such a line is a heading. Ten bare dashes are
    // neither.
    struct Case {
        std::string line;
        MealMasterLineClass cls;
    } cases[] = {
        {"", kMmEmpty},
        {"-----", kMmEnd},
        {"-----Notes", kMmEnd},
        {"-----" + std::string(33, '-') + "x", kMmEnd},        // 39 characters
        {"-----" + std::string(34, '-') + "x", kMmHeading},    // 40 characters
        {"----------", kMmText},
        {"- - - - - - - - - - - - - - -", kMmText},
        {"  1 1/2 c  flour", kMmIngredient},
        {"  1a    c  flour", kMmText},
        {"      1 c s", kMmText},                              // 11 characters
        {"      1 c  s", kMmIngredient},                       // 12 characters
        {"1234567 c  x", kMmIngredient},
        {"    350 degrees F", kMmIngredient},
        {"  2-3   c  flour", kMmText},
        {"Mix well and serve.", kMmText},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.cls, ClassifyMealMasterLine(c.line)) << "'" << c.line << "'";
}

TEST(MealMasterFormat, UnitCodes)
{
    // Codes are two characters wide, padded with a blank, because they fill a fixed column. Names
    // match in either case and in the plural. A name without a code gives two blanks, not null, so
    // the column keeps its width.
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {
        {"Kilogram", "kg"}, {"kilograms", "kg"}, {"grams", "g "},      {"milligram", "mg"},
        {"milliliter", "ml"}, {"liter", "l "},   {"fluid ounces", "fl"}, {"ounce", "oz"},
        {"tablespoon", "T "}, {"teaspoon", "t "}, {"Cups", "c "},      {"furlong", "  "},
        {"", "  "},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.code, MealMasterUnitCode(c.name)) << c.name;
    // The way back has more codes than the table above: "ts" is a second code for the teaspoon.
    EXPECT_STREQ("teaspoon", MealMasterUnitName("t "));
    EXPECT_STREQ("tablespoon", MealMasterUnitName("T "));
    EXPECT_STREQ("teaspoon", MealMasterUnitName("ts"));
    EXPECT_STREQ("per serving", MealMasterUnitName("x "));
    // Capitals as files in circulation write them; "T " and "t " keep their case.
    EXPECT_STREQ("teaspoon", MealMasterUnitName("TS"));
    EXPECT_STREQ("cup", MealMasterUnitName("C "));
    EXPECT_STREQ("pound", MealMasterUnitName("Lb"));
    // A code must come with its padding: "c " is the cup, but "c" alone is not found. Unlike the
    // other direction, an unknown code gives null, which callers have to check.
    EXPECT_EQ(nullptr, MealMasterUnitName("c"));
    EXPECT_EQ(nullptr, MealMasterUnitName("zz"));
}

// A line of one ingredient in the columns of the layout, and a second one
// from character 41 on.
std::string Mm(const char* amount, const char* code, const char* name, const std::string& right = "")
{
    char text[200];
    // Seven characters, a blank, two, a blank: the name starts at position 11. The widths are
    // minimums, so an amount of more than seven characters would push the later columns to the
    // right.
    std::snprintf(text, sizeof text, "%7s %-2s %s", amount, code, name);
    std::string line = text;
    if (!right.empty()) {
        // Pads the left ingredient with blanks up to position 41, where the right one starts. A
        // left part longer than that would be cut here, which leaves 30 characters for its name.
        line.resize(41, ' ');
        line += right;
    }
    return line;
}

std::string Recipe(std::initializer_list<std::string> body)
{
    return FileOf({"", "---------- Recipe via Meal-Master (tm) v8.02", "", "      Title: Apple Pie",
                   " Categories: Desserts, Pies", "      Yield: 2 loaves", ""}) +
           FileOf(body);
}

class MealMasterReaderTest : public ReaderTest<CMealMasterImporter> {
protected:
    // Quinces are not in this list, so the cases that use them show the treatment of an unknown
    // ingredient. Units are found by the name behind the code: "c" becomes "cup" and then 000003.
    void SetUp() override
    {
        for (const char* name : {"flour", "sugar", "butter", "milk", "egg"})
            m_db.AddIngredient(name);
        m_db.AddUnit("000003", "cup(cups)");
        m_db.AddUnit("000007", "tablespoon");
    }

};

TEST_F(MealMasterReaderTest, TwoColumnsGiveTheLeftLinesThenTheRightAtTheGroupEnd)
{
    CRecipeData r;
    ASSERT_EQ(1, Read(Recipe({Mm("1 1/2", "c", "flour", Mm("2", "T", "butter; soft")),
                              Mm("1", "c", "sugar", Mm("1", "", "egg")),
                              "-----------------------------FILLING------------------------------",
                              "    1/2 c  milk", "", "Mix all.", "", "-----"}),
                      r))
        << m_importer->GetError();
    // The right column waits until its group ends: flour and sugar come first, then butter and
    // egg, and only then the heading that closed the group. Reading line by line would give flour,
    // butter, sugar, egg instead. Milk belongs to the group after the heading.
    std::vector<std::string> expected{
        "flour||1.500..1.500|cup:000003|opt=0",
        "sugar||1.000..1.000|cup:000003|opt=0",
        "butter|soft|2.000..2.000|tablespoon:000007|opt=0",
        "egg||1.000..1.000|:000001|opt=0",
        "|FILLING|0.000..0.000|:000001|opt=0",
        "milk||0.500..0.500|cup:000003|opt=0",
    };
    EXPECT_EQ(expected, DescribeIngredients(r));
    EXPECT_STREQ("Mix all.", r.m_strDirections);
    EXPECT_EQ(2, r.m_nServings) << "a yield of two loaves";
    EXPECT_EQ((std::vector<std::string>{"Desserts", "Pies"}), CategoryNames(r));
}

TEST_F(MealMasterReaderTest, Cases)
{
    // A file that ends without an end line gives result 0 and error 25, yet the recipe still holds
    // what was read so far, so a caller must go by the result and not by the content. "  2 eggs"
    // has letters in the amount columns and so starts the directions even without a blank line,
    // with its leading blanks kept. The name in the last case has 37 characters and runs across
    // position 41, but stays one ingredient.
    struct Case {
        const char* what;
        std::string file;
        int result;
        int error;
        std::vector<std::string> lines;
        const char* directions;
    } cases[] = {
        {"end of file inside the directions", Recipe({"      1 c  flour", "", "Mix."}), 0, 25,
         {"flour||1.000..1.000|cup:000003|opt=0"}, "Mix."},
        {"end of file inside the ingredients", Recipe({"      1 c  flour"}), 0, 25,
         {"flour||1.000..1.000|cup:000003|opt=0"}, ""},
        {"a letter in the amount starts the directions", Recipe({"      1 c  flour", "  2 eggs, beaten well", "-----"}),
         1, 0, {"flour||1.000..1.000|cup:000003|opt=0"}, "  2 eggs, beaten well"},
        {"unknown ingredient with preparation", Recipe({"      3    quinces; peeled", "", "-----"}), 1, 0,
         {"|quinces+, peeled|3.000..3.000|:000001|opt=0"}, ""},
        {"unknown code: its text stays", Recipe({"      3 zz quinces", "-----"}), 1, 0,
         {"|zz quinces+|3.000..3.000|zz:000001|opt=0"}, ""},
        {"a range with a dash is a direction", Recipe({"  2-3   c  flour", "-----"}), 1, 0, {}, "  2-3   c  flour"},
        {"range with a decimal", Recipe({"  2.5   c  flour", "-----"}), 1, 0, {"flour||2.500..2.500|cup:000003|opt=0"},
         ""},
        {"direction lines keep their breaks", Recipe({"      1 c  flour", "", "Mix.", "", "  350 F for an hour.",
                                                      "Serve.", "-----"}),
         1, 0, {"flour||1.000..1.000|cup:000003|opt=0"}, "Mix.\r\n\r\n  350 F for an hour.\r\nServe."},
        {"short end line with text", Recipe({"      1 c  flour", "-----END-----"}), 1, 0,
         {"flour||1.000..1.000|cup:000003|opt=0"}, ""},
        {"long name of a one-column line", Recipe({"      1 c  flour, the finest of all, well sifted", "-----"}), 1,
         0, {"|flour, the finest of all, well sifted+|1.000..1.000|cup:000003|opt=0"}, ""},
    };
    for (const auto& c : cases) {
        CRecipeData r;
        EXPECT_EQ(c.result, Read(c.file, r)) << c.what;
        EXPECT_EQ(c.error, m_importer->GetError()) << c.what;
        EXPECT_EQ(c.lines, DescribeIngredients(r)) << c.what;
        EXPECT_STREQ(c.directions, r.m_strDirections) << c.what;
    }
}

// Files as they circulate: the "MMMMM" header, end and heading lines mixed
// with the dashed form in one file, capital codes, unit words, tabs and
// continuation lines in one and two columns.
TEST_F(MealMasterReaderTest, FilesAsTheyCirculate)
{
    // No code exists for a clove. The line leaves the code column empty and starts the name with
    // the word, which is then found as a unit and taken off the name.
    m_db.AddUnit("000018", "clove(cloves)");
    m_db.AddIngredient("garlic");
    m_db.AddIngredient("onion");
    // The lines "-very finely" and "sugar" both have no amount. The leading dash makes the first a
    // continuation, joined to the onion's preparation with a blank; the second is an ingredient of
    // its own with amount zero. Its tab reaches position 8 and three blanks lead to 11, the name
    // column.
    std::string mmmmm = FileOf({"MMMMM----- Recipe via Meal-Master (tm) v8.05", "", "      Title: Garlic Soup",
                                " Categories: Soups", "   Servings: 4", "",
                                Mm("2", "", "clove garlic"), Mm("1", "C", "milk"), Mm("1", "Tb", "butter"),
                                "MMMMM-----------------------TOPPING--------------------------",
                                Mm("1", "", "onion; chopped"), Mm("", "", "-very finely"),
                                "\t   sugar", "", "Cook.", "", "MMMMM"});
    // Each column continues its own ingredient: "-sifted twice" goes to flour on the left, "-and
    // cold" to butter on the right. In the third line the left half is blank, and egg must still
    // be read from the right.
    std::string dashed = Recipe({Mm("1", "c", "flour", Mm("2", "T", "butter; soft")),
                                 Mm("", "", "-sifted twice", Mm("", "", "-and cold")),
                                 Mm("", "", "", Mm("1", "", "egg")), "", "Bake.", "-----"});
    m_importer = std::make_unique<CMealMasterImporter>(&m_db);
    ASSERT_EQ(1, m_importer->OpenBytes(mmmmm + dashed + mmmmm));
    ASSERT_EQ(3, m_importer->ReadTitles());
    std::vector<std::string> soup{
        "garlic||2.000..2.000|clove:000018|opt=0",
        "milk||1.000..1.000|cup:000003|opt=0",
        "butter||1.000..1.000|tablespoon:000007|opt=0",
        "|TOPPING|0.000..0.000|:000001|opt=0",
        "onion|chopped very finely|1.000..1.000|:000001|opt=0",
        "sugar||0.000..0.000|:000001|opt=0",
    };
    // The same recipe stands before and after the dashed one. Equal results show that the form of
    // one recipe does not carry over to the next.
    for (int i : {0, 2}) {
        CRecipeData r;
        ASSERT_EQ(1, m_importer->ReadRecipeAt(i, &r)) << m_importer->GetError();
        EXPECT_STREQ("Garlic Soup", r.m_strTitle);
        EXPECT_EQ(soup, DescribeIngredients(r));
        EXPECT_STREQ("Cook.", r.m_strDirections);
    }
    CRecipeData r;
    ASSERT_EQ(1, m_importer->ReadRecipeAt(1, &r)) << m_importer->GetError();
    // Flour has no ";" in the file, and the text of its continuation line still ends up as the
    // preparation, apart from the name the cookbook knows.
    EXPECT_EQ((std::vector<std::string>{"flour|sifted twice|1.000..1.000|cup:000003|opt=0",
                                         "butter|soft and cold|2.000..2.000|tablespoon:000007|opt=0",
                                         "egg||1.000..1.000|:000001|opt=0"}),
              DescribeIngredients(r));
    EXPECT_STREQ("Bake.", r.m_strDirections);
}

TEST_F(MealMasterReaderTest, ValidityTitlesAndCategoriesLine)
{
    CMealMasterImporter importer(&m_db);
    EXPECT_EQ(1, importer.OpenBytes(Recipe({"-----"})));
    EXPECT_EQ(1, importer.OpenBytes("MMMMM----- Recipe via Meal-Master (tm) v8.02\r\n"));
    EXPECT_EQ(1, importer.OpenBytes("---------- Recipe via MEAL-MASTER (tm) v8.02\r\n"));
    // Four letters instead of five make this no header. In the next case a line of text stands
    // before the header, which refuses the file as well.
    EXPECT_EQ(0, importer.OpenBytes("MMMM------ Recipe via Meal-Master (tm) v8.02\r\n"));
    EXPECT_EQ(0, importer.OpenBytes("Hello\r\n---------- Recipe via Meal-Master\r\n"));
    // A header straight before its title line, and a title cut to 70.
    ASSERT_EQ(1, importer.OpenBytes(FileOf({"---------- Recipe via Meal-Master (tm) v8.02",
                                            "      Title: " + std::string(80, 't') + "   ", "Categories: None",
                                            "Servings: 1", "", "-----"})));
    ASSERT_EQ(1, importer.ReadTitles());
    EXPECT_EQ(std::string(70, 't'), importer.GetTitles()[0].str());

    CRecipeData r;
    // A missing Categories line gives result 0 with error 3, while a title without its label gives
    // -1 with error 1 below. Code that tests the result for failure must expect both values.
    EXPECT_EQ(0, Read(FileOf({"---------- Meal-Master", "", "     Title: Pie", "Servings: 4", "", "-----"}), r));
    EXPECT_EQ(3, m_importer->GetError());
    EXPECT_EQ(-1, Read(FileOf({"---------- Meal-Master", "", "Pie", "", "-----"}), r));
    EXPECT_EQ(1, m_importer->GetError());
}

TEST(MealMasterExport, Lines)
{
    CIngData line;
    line.m_strName = "flour";
    // Equal minimum and maximum make a plain amount; two different values make a range.
    line.m_dMaxQty = line.m_dMinQty = 1.5;
    line.m_strUnit = "cup";
    EXPECT_STREQ("  1 1/2 c  flour", MealMasterIngredientLine(line));
    line.m_strUnit = "Kilogram";
    EXPECT_STREQ("  1 1/2 kg flour", MealMasterIngredientLine(line));
    line.m_strUnit = "milliliter";
    EXPECT_STREQ("  1 1/2 ml flour", MealMasterIngredientLine(line));
    // What has no column of its own stands in the name column: the text of a
    // unit without a code (imperial units have none), a range's maximum, the
    // preparation after ";"; a name column too long goes on continuation lines.
    line.m_strUnit = "handful";
    EXPECT_STREQ("  1 1/2    handful flour", MealMasterIngredientLine(line));
    line.m_strUnit = "imperial pint";
    EXPECT_STREQ("  1 1/2    imperial pint flour", MealMasterIngredientLine(line));
    line.m_strUnit = "cup";
    line.m_dMinQty = 0.25;
    line.m_strPreparation = "sifted";
    EXPECT_STREQ("    1/4 c  to 1 1/2 flour; sifted", MealMasterIngredientLine(line));
    // 1234.5 is written "1234 1/2", eight characters for a column of seven, so the last one is
    // lost.
    line.m_dMaxQty = line.m_dMinQty = 1234.5;
    line.m_strPreparation.Empty();
    line.m_strName = CString('n', 50);
    std::vector<CString> parts = MealMasterIngredientLines(line);
    ASSERT_EQ(2u, parts.size());
    // A line ends at 39 characters, of which 11 come before the name. The name of 50 has no blank
    // to break at, so 28 letters stay here and the other 22 follow the dash.
    EXPECT_EQ(39, parts[0].GetLength());
    EXPECT_STREQ("1234 1/", parts[0].Left(7)) << "an amount cut to seven characters";
    EXPECT_EQ(std::string(11, ' ') + "-" + std::string(22, 'n'), parts[1].str());
    // With blanks in the text the break falls between words. "slow-cooked chicken fritters" has
    // exactly 28 characters and fills the first line. The second stops after "a", because " low"
    // would take it from 38 to 42. The hyphen inside "slow-cooked" is not a continuation mark.
    line.m_strName = "slow-cooked chicken fritters with herbs";
    line.m_strPreparation = "kept warm in a low oven";
    line.m_dMaxQty = line.m_dMinQty = 9;
    EXPECT_EQ((std::vector<CString>{"      9 c  slow-cooked chicken fritters", "           -with herbs; kept warm in a",
                                    "           -low oven"}),
              MealMasterIngredientLines(line));
    CIngData moved;
    moved.m_strPreparation = "quinces+, peeled";
    moved.m_dMaxQty = moved.m_dMinQty = 3;
    EXPECT_STREQ("      3    quinces; peeled", MealMasterIngredientLine(moved)) << "a name the reader moved";
    CIngData heading;
    heading.m_strPreparation = "FILLING";
    // The dashes fill the line up to 75 characters: 34, the 7 of the name, and 34. A heading of 70
    // leaves five, and all of them go in front, since the reader knows the line by its first five
    // dashes.
    EXPECT_EQ(std::string(34, '-') + "FILLING" + std::string(34, '-'), MealMasterIngredientLine(heading).str());
    heading.m_strPreparation = CString('h', 70);
    EXPECT_EQ("-----" + std::string(70, 'h'), MealMasterIngredientLine(heading).str())
        << "a long heading keeps the dashes that mark it";
    // An ingredient with nothing in it gives an empty string, not a row of blanks.
    EXPECT_TRUE(MealMasterIngredientLine(CIngData()).IsEmpty());

    CRecipeData r;
    // The exporter cuts at 59 characters, earlier than the reader, which keeps 70; a longer title
    // does not survive a round trip whole.
    r.m_strTitle = CString('t', 60);
    r.m_nServings = 6;
    for (const char* name : {"A category of thirty characters", "Another one of thirty chars...", "Third"}) {
        auto* c = new CategoryListItem;
        c->m_strName = name;
        r.GetCategories().AddTail(c);
    }
    RecipeLines composed;
    ComposeMealMaster(r, composed);
    const RecipeLines& lines = composed;
    // Stops the test before the fixed positions below are read from a list that is too short.
    ASSERT_GE(lines.size(), 13u);
    EXPECT_EQ("---------- Exported from Marjolane for Meal-Master, v7.0", lines[1].str());
    EXPECT_EQ("     Title: " + std::string(59, 't'), lines[3].str());
    EXPECT_LE(lines[4].GetLength(), 73 + 30);
    EXPECT_EQ(0, lines[4].Find("Categories: "));
    int names = 0;
    // Counts the names without saying which one is left out. The length check alone would not
    // notice a third name: label, two long names and a comma make 75 characters, and ", Third"
    // brings that to 82, still below 103.
    for (const char* name : {"A category of thirty characters", "Another one of thirty chars...", "Third"})
        names += lines[4].Find(name) >= 0;
    EXPECT_EQ(2, names) << lines[4].c_str();
    EXPECT_STREQ("  Servings: 6", lines[5]);
    EXPECT_STREQ("-----", lines[lines.size() - 2]);
}

TEST(MealMasterRoundTrip, WhatTheLayoutCarries)
{
    CRecipeData original;
    FillFixtureRecipe(original);
    CFakeCookbook db;
    db.AddIngredient("flour");
    db.AddUnit("000003", "cup(cups)");
    CMealMasterImporter importer(&db);
    auto entries = ReadBackTwice(ComposeMealMaster, importer, original);
    ASSERT_EQ(2u, entries.size());
    for (const auto& entry : entries) {
        const CRecipeData& r = *entry;
        EXPECT_EQ(original.m_strTitle, r.m_strTitle);
        EXPECT_EQ(original.m_nServings, r.m_nServings);
        // The directions return unchanged as a whole.
        EXPECT_EQ(original.m_strDirections, r.m_strDirections);
        EXPECT_EQ((std::vector<std::string>{"Caf\xE9 classics", "Desserts", "Fruit"}), SortedCategoryNames(r));
        // Both amounts of a range, the preparation and the heading come back;
        // an ingredient the cookbook does not know moves into the preparation.
        std::vector<std::string> expected{
            "flour|sifted|1.500..2.000|cup:000003|opt=0",
            "|For the filling|0.000..0.000|:000001|opt=0",
            "|quinces+, peeled; cored|3.000..3.000|:000001|opt=0",
            "|Pie Crust+|1.000..1.000|:000001|opt=0",
        };
        EXPECT_EQ(expected, DescribeIngredients(r));
        // The layout has no place for these three, so they must come back empty and not pick up
        // text from other lines.
        EXPECT_TRUE(r.m_strSubtitle.IsEmpty() && r.m_strSource.IsEmpty() && r.GetReferences().GetSize() == 0);
    }
}

}  // namespace
