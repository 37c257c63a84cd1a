// MasterCook text: the reader's cases, the exporter's lines and the round trip.
#include <gtest/gtest.h>

#include <algorithm>

#include "CategoryListItem.h"
#include "FakeCookbook.h"
#include "FormatTestSupport.h"
#include "IngData.h"
#include "MasterCookExport.h"
#include "MasterCookImporter.h"

namespace {

// Checks the MasterCook text layout in both directions. The reader tests build a small file from
// strings, parse it against a fake cookbook and compare the recipe as plain text, mostly through
// DescribeIngredients. The exporter test goes the other way, from ingredients and recipes made by
// hand to exact lines. The round trip joins the two: what ComposeMasterCook writes must come back
// through the importer, apart from what the layout cannot carry. The builders Recipe and Standard
// start each file with this header line, and the title test repeats it to put several recipes into
// one file.
const char* const kHeader = "                     *  Exported from  MasterCook  *";

// Writes the header and the title with blank lines around them, then the caller's lines. With an
// empty list the file ends after the title, which is enough for OpenBytes and ReadTitles; a full
// read also demands the labelled lines, as Cases shows.
std::string Recipe(std::initializer_list<std::string> afterTitle)
{
    return FileOf({"", kHeader, "", "                                Plum Crumble", ""}) + FileOf(afterTitle);
}

// Puts a complete head before the ingredients. Its rule of dashes fixes the columns: 8 dashes from
// position 0, 12 from position 10, and the name from position 24, so ingredient lines passed in
// must be aligned to these. The blank line after the ingredients ends them, and rest is read as
// directions.
std::string Standard(std::initializer_list<std::string> ingredients, std::initializer_list<std::string> rest)
{
    std::string head = FileOf({"Recipe By     : Aunt May", "Serving Size  : 6     Preparation Time :0:20",
                               "Categories    : Desserts                         Fruit", "", "",
                               "  Amount  Measure       Ingredient -- Preparation Method",
                               "--------  ------------  --------------------------------"});
    return Recipe({}) + head + FileOf(ingredients) + FileOf({""}) + FileOf(rest);
}

class MasterCookReaderTest : public ReaderTest<CMasterCookImporter> {
protected:
    // Neither quinces nor salt is added, so lines that name them show how an unknown ingredient is
    // kept. A unit carries its plural in brackets, and both "cup" and "cups" in a file lead to
    // 000003.
    void SetUp() override
    {
        for (const char* name : {"plums", "sugar", "butter", "flour"})
            m_db.AddIngredient(name);
        m_db.AddUnit("000003", "cup(cups)");
        m_db.AddUnit("000007", "tablespoon");
    }

};

TEST_F(MasterCookReaderTest, ColumnsMeasuredOnTheRule)
{
    CRecipeData r;
    ASSERT_EQ(1, Read(Standard({"     1/2  cup           sugar", "       2  tablespoons   butter -- softened",
                                "   1 1/2  cups          flour -- (optional)", "       8                plums -- halved",
                                "       3                quinces"},
                               {"Heat the oven. ", "Bake the crumble.", "", "                   - - - - - - - - - - - - - - - - - - -",
                                "", "NOTES : Good cold."}),
                      r))
        << m_importer->GetError();
    EXPECT_STREQ("Plum Crumble", r.m_strTitle);
    EXPECT_STREQ("Aunt May", r.m_strSource);
    EXPECT_EQ(6, r.m_nServings);
    EXPECT_STREQ("0:20", r.GetPrepTime()) << "time on the servings line";
    EXPECT_EQ((std::vector<std::string>{"Desserts", "Fruit"}), CategoryNames(r));
    // Each string reads name|preparation|minimum..maximum|unit text:unit id|optional. The unit
    // text stays as the file spells it, while the id comes from the cookbook; 000001 stands where
    // no unit was found. "(optional)" sets the flag and leaves no preparation. An unknown name
    // moves into the preparation with a "+" behind it.
    std::vector<std::string> expected{
        "sugar||0.500..0.500|cup:000003|opt=0",
        "butter|softened|2.000..2.000|tablespoons:000007|opt=0",
        "flour||1.500..1.500|cups:000003|opt=1",
        "plums|halved|8.000..8.000|:000001|opt=0",
        "|quinces+|3.000..3.000|:000001|opt=0",
    };
    EXPECT_EQ(expected, DescribeIngredients(r));
    // A line that ends in a blank runs on into the next one, so the first two lines join without a
    // break. The dashed separator is dropped but the blank lines on both sides stay, which gives
    // three breaks before NOTES: one after "crumble." and one for each blank line.
    EXPECT_STREQ("Heat the oven. Bake the crumble.\r\n\r\n\r\nNOTES : Good cold.", r.m_strDirections);
}

TEST_F(MasterCookReaderTest, Cases)
{
    // The labels are checked in the order of the file, and the first one missing decides the
    // error: without a preparation time the code is 5 although a Categories line follows. A label
    // must be present but its value may be empty, as the last case shows. The rule needs a dash
    // group for each of the three columns, so two groups give 6.
    struct Case {
        const char* what;
        std::string file;
        int result;
        int error;
    } cases[] = {
        {"no Recipe By", Recipe({"Serving Size  : 6"}), 0, 9},
        {"no Serving Size", Recipe({"Recipe By     : me", "Servings: 6"}), 0, 4},
        {"no Preparation Time", Recipe({"Recipe By     : me", "Serving Size  : 6", "Categories    : x"}), 0, 5},
        {"no categories", Recipe({"Recipe By     : me", "Serving Size  : 6", "Preparation Time: 0:10", ""}), 0, 3},
        {"no column heading", Recipe({"Recipe By     : me", "Serving Size  : 6", "Preparation Time: 0:10",
                                      "Categories    :", "", "Mix it."}),
         0, 6},
        {"heading without Ingredient", Recipe({"Recipe By     : me", "Serving Size  : 6", "Preparation Time: 0:10",
                                               "Categories    :", "", "Amount  Measure", "---- ----"}),
         0, 6},
        {"rule of two groups", Recipe({"Recipe By     : me", "Serving Size  : 6", "Preparation Time: 0:10",
                                       "Categories    :", "", "Amount  Measure  Ingredient", "---- ----"}),
         0, 6},
        {"no rule", Recipe({"Recipe By     : me", "Serving Size  : 6", "Preparation Time: 0:10", "Categories    :", "",
                            "Amount  Measure  Ingredient", "1 cup sugar"}),
         0, 6},
        {"the least recipe", Recipe({"Recipe By     :", "Serving Size  :", "Preparation Time:", "Categories    :", "",
                                     "Amount  Measure  Ingredient", "------  -------  ----------"}),
         1, 0},
    };
    for (const auto& c : cases) {
        CRecipeData r;
        EXPECT_EQ(c.result, Read(c.file, r)) << c.what;
        EXPECT_EQ(c.error, m_importer->GetError()) << c.what;
    }
    CRecipeData r;
    ASSERT_EQ(1, Read(Recipe({"Recipe By     :", "Serving Size  : 2", "Preparation Time: about an hour", "Categories    :",
                              "", "Amount  Measure  Ingredient", "------  -------  ----------"}),
                      r));
    EXPECT_STREQ("", r.GetPrepTime()) << "a time without digits";
}

// Only the header line forms start a recipe: a line of notes that names the
// program leaves the directions whole. Units in their other spellings are
// found; one the cookbook does not know stays on the line. Tabs are expanded
// before the columns are cut; a name short of its column is kept.
TEST_F(MasterCookReaderTest, HeaderFormsUnitsTabsAndShortLines)
{
    for (const char* header : {"*  Exported from  MasterCook  *", "* Exported from MasterCook Mac *",
                               "   *  Exported from Marjolane for MasterCook II  *   "}) {
        SCOPED_TRACE(header);
        // With tab stops every eight columns, "  1", tab, "  T", tab, tab, "butter" puts the 1 at
        // position 2, the T at 10 and butter at 24, just where the rule has its columns. "salt"
        // ends long before position 24 and is still taken as a name, with an amount of zero.
        std::string file = FileOf({"", header, "", "Plum Crumble", ""}) +
                           FileOf({"Recipe By     : Aunt May", "Serving Size  : 6     Preparation Time :0:20",
                                   "Categories    : Desserts", "", "",
                                   "  Amount  Measure       Ingredient -- Preparation Method",
                                   "--------  ------------  --------------------------------",
                                   "       1  Tbsp          sugar", "       2  C             flour",
                                   "       1  lb.           plums -- halved", "       3  tablespoons   butter",
                                   "       1  smidgen       sugar -- fine", "  1\t  T\t\tbutter", "salt", "",
                                   "Mix; this came from MasterCook users.", "* Exported from a notebook *",
                                   "Bake."});
        CRecipeData r;
        ASSERT_EQ(1, Read(file, r)) << m_importer->GetError();
        // Two lines of the directions come close to a header: one names the program without the
        // starred form, the other has the form without the program. Taking either as a header
        // would raise the count and cut the directions short.
        EXPECT_EQ(1, m_importer->GetTitleCount());
        // A unit that is not found keeps its text in two places, as the unit text and at the front
        // of the preparation: "lb." with "halved" becomes "lb., halved".
        EXPECT_EQ((std::vector<std::string>{"sugar||1.000..1.000|Tbsp:000007|opt=0",
                                             "flour||2.000..2.000|C:000003|opt=0",
                                             "plums|lb., halved|1.000..1.000|lb.:000001|opt=0",
                                             "butter||3.000..3.000|tablespoons:000007|opt=0",
                                             "sugar|smidgen, fine|1.000..1.000|smidgen:000001|opt=0",
                                             "butter||1.000..1.000|T:000007|opt=0", "|salt+|0.000..0.000|:000001|opt=0"}),
                  DescribeIngredients(r));
        EXPECT_STREQ("Mix; this came from MasterCook users.\r\n* Exported from a notebook *\r\nBake.", r.m_strDirections);
    }
}

TEST_F(MasterCookReaderTest, ValidityAndTitles)
{
    CMasterCookImporter importer(&m_db);
    EXPECT_EQ(1, importer.OpenBytes(Recipe({})));
    // "Exported for" is not "Exported from", so this is no header. In the next case the header is
    // good but other text stands before it; only blank lines may.
    EXPECT_EQ(0, importer.OpenBytes("* Exported for MasterCook *\r\n"));
    EXPECT_EQ(0, importer.OpenBytes("Title\r\n" + Recipe({})));
    // Three headers but two titles: the last one is followed by blanks alone and is not counted.
    // The second title loses its outer blanks and is then cut from 90 characters to 70.
    ASSERT_EQ(1, importer.OpenBytes(Recipe({}) + FileOf({kHeader, "", "   " + std::string(90, 'z') + "  "}) +
                                    FileOf({kHeader, "", "   "})));
    ASSERT_EQ(2, importer.ReadTitles());
    EXPECT_STREQ("Plum Crumble", importer.GetTitles()[0]);
    EXPECT_EQ(std::string(70, 'z'), importer.GetTitles()[1].str());
}

TEST(MasterCookExport, Lines)
{
    CIngData line;
    line.m_strName = "flour";
    // Only the maximum is set, and the line shows a plain amount, not a range. An amount above one
    // takes the plural from the brackets, so 1.5 gives "cups" and 1 gives "cup".
    line.m_dMaxQty = 1.5;
    line.m_strUnit = "cup(cups)";
    EXPECT_STREQ("1 1/2    cups                 flour", MasterCookIngredientLine(line));
    line.m_strPreparation = "sifted";
    line.m_dMaxQty = 1;
    EXPECT_STREQ("1        cup                  flour -- sifted", MasterCookIngredientLine(line));
    CIngData heading;
    heading.m_strPreparation = "FILLING";
    EXPECT_EQ(std::string(30, ' ') + "-----FILLING-----", MasterCookIngredientLine(heading).str());
    // A range in the amount column while it fits; beyond, its maximum opens the name.
    line.m_dMinQty = 0.25;
    // "1/4-1/2" has seven characters and fits the amount column. "1 1/2-2 1/2" further down would
    // need eleven, so only the minimum stays there and "to 2 1/2" goes before the name.
    line.m_dMaxQty = 0.5;
    EXPECT_STREQ("1/4-1/2  cup                  flour -- sifted", MasterCookIngredientLine(line));
    line.m_dMinQty = 1.5;
    line.m_dMaxQty = 2.5;
    EXPECT_STREQ("1 1/2    cups                 to 2 1/2 flour -- sifted", MasterCookIngredientLine(line));
    CIngData moved;
    // The "+" marks a name that the reader put into the preparation. The exporter takes it back as
    // the name and drops the mark, so the name does not come out as a preparation.
    moved.m_strPreparation = "quinces+";
    moved.m_dMaxQty = moved.m_dMinQty = 3;
    EXPECT_STREQ("3                             quinces", MasterCookIngredientLine(moved)) << "a name the reader moved";

    struct Case {
        // Without categories the label is still written, because the reader refuses a recipe that
        // lacks it (error 3).
        std::vector<const char*> names;
        RecipeLines lines;
    } cases[] = {
        {{}, {"Categories    :"}},
        {{"Desserts"}, {"Categories    : Desserts"}},
    };
    for (const Case& c : cases) {
        CRecipeData r;
        for (const char* name : c.names) {
            auto* cat = new CategoryListItem;
            cat->m_strName = name;
            r.GetCategories().AddTail(cat);
        }
        RecipeLines lines;
        ComposeMasterCook(r, lines);
        RecipeLines cats;
        for (const CString& l : lines)
            if (l.Find("Categories") == 0)
                cats.push_back(l);
        EXPECT_EQ(c.lines, cats);
    }
    CRecipeData three;
    for (const char* name : {"A", "B", "C"}) {
        auto* cat = new CategoryListItem;
        cat->m_strName = name;
        three.GetCategories().AddTail(cat);
    }
    RecipeLines lines;
    ComposeMasterCook(three, lines);
    auto at = std::find_if(lines.begin(), lines.end(), [](const CString& l) { return l.Find("Categories") == 0; });
    ASSERT_NE(lines.end(), at);
    // The label takes 16 characters, the first name is padded to 32, and the one-letter second
    // name makes 49.
    EXPECT_EQ(16 + 32 + 1, at->GetLength()) << "two names on the first line";
    ASSERT_NE(lines.end(), at + 1);
    EXPECT_EQ(17, (at + 1)->GetLength()) << "the third after 16 blanks";
    EXPECT_EQ(0, (at + 1)->Left(16).Compare(std::string(16, ' ').c_str()));
}

TEST(MasterCookRoundTrip, WhatTheLayoutCarries)
{
    CRecipeData original;
    FillFixtureRecipe(original);
    CIngData* optional = new CIngData;
    optional->m_strName = "flour";
    // The word alone as preparation comes back as the flag: the last expected line has opt=1 and
    // an empty preparation.
    optional->m_strPreparation = "optional";
    optional->m_dMinQty = optional->m_dMaxQty = 0.25;
    original.GetIngredients().AddTail(optional);
    CFakeCookbook db;
    // Flour is the one ingredient known here, so quinces and Pie Crust must return as preparation
    // text with the "+" mark.
    db.AddIngredient("flour");
    db.AddUnit("000003", "cup(cups)");
    CMasterCookImporter importer(&db);
    auto entries = ReadBackTwice(ComposeMasterCook, importer, original);
    ASSERT_EQ(2u, entries.size());
    for (const auto& entry : entries) {
        const CRecipeData& r = *entry;
        EXPECT_EQ(original.m_strTitle, r.m_strTitle);
        EXPECT_EQ(original.m_strSource, r.m_strSource);
        EXPECT_EQ(original.m_nServings, r.m_nServings);
        EXPECT_EQ(original.GetPrepTime(), r.GetPrepTime());
        // Empty pieces of the directions are not written.
        EXPECT_STREQ("Roll the crust.\r\nFill it with the apples.\r\nBake at 200 \xB0" "C for an hour.", r.m_strDirections);
        // The names are compared sorted, so their order in the file is not part of the promise.
        EXPECT_EQ((std::vector<std::string>{"Caf\xE9 classics", "Desserts", "Fruit"}), SortedCategoryNames(r));
        std::vector<std::string> expected{
            "flour|sifted|1.500..2.000|cup:000003|opt=0",
            "|For the filling|0.000..0.000|:000001|opt=0",
            "|quinces+, peeled; cored|3.000..3.000|:000001|opt=0",
            "|Pie Crust+|1.000..1.000|:000001|opt=0",
            "flour||0.250..0.250|:000001|opt=1",
        };
        EXPECT_EQ(expected, DescribeIngredients(r));
    }
}

}  // namespace
