/*
 * Builds the material that the format tests compare: file text from lines, printable descriptions
 * of a recipe's lists, and one richly filled recipe. ReadBackTwice ties these together by
 * composing a recipe, joining the lines through FileOf and reading the result with the importer
 * under test. The descriptions turn records into plain strings, so a mismatch shows up as readable
 * text in the test output.
 */
#include "FormatTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "CategoryListItem.h"
#include "IngData.h"
#include "ListItem.h"

std::string FileOf(std::initializer_list<std::string> lines)
{
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

// Goes through the program's own line writer, so tests read what an export would put on disk,
// unlike the overload above, which adds the line ends itself.
std::string FileOf(const RecipeLines& lines)
{
    std::ostringstream out;
    WriteRecipeLines(out, lines);
    return out.str();
}

std::vector<std::string> DescribeIngredients(const CRecipeData& recipe)
{
    std::vector<std::string> out;
    const CCustObList& lines = recipe.GetIngredients();
    // GetNext returns the current entry and moves pos on; pos becomes null after the last one, so
    // an empty list gives an empty result.
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const auto* l = dynamic_cast<const CIngData*>(lines.GetNext(pos));
        char text[512];
        // The flour line of the fixture starts "flour|sifted|1.500..2.000|cup:000003|" and ends
        // with the optional flag. Text beyond 511 characters is cut off, so differences past that
        // point would not show.
        std::snprintf(text, sizeof text, "%s|%s|%.3f..%.3f|%s:%s|opt=%d", l->m_strName.c_str(),
                      l->m_strPreparation.c_str(), l->m_dMinQty, l->m_dMaxQty, l->m_strUnit.c_str(),
                      l->m_idUnit.GetText(), l->m_nOptional);
        out.push_back(text);
    }
    return out;
}

std::vector<std::string> CategoryNames(const CRecipeData& recipe)
{
    std::vector<std::string> out;
    const CCustObList& list = recipe.GetCategories();
    for (POSITION pos = list.GetHeadPosition(); pos;)
        out.push_back(dynamic_cast<const CategoryListItem*>(list.GetNext(pos))->m_strName.c_str());
    return out;
}

std::vector<std::string> SortedCategoryNames(const CRecipeData& recipe)
{
    std::vector<std::string> names = CategoryNames(recipe);
    std::sort(names.begin(), names.end());
    return names;
}

// Two copies in a row check that a reader finds where one entry ends and the next begins, which a
// single recipe could not show.
std::vector<std::unique_ptr<CRecipeData>> ReadBackTwice(void (*compose)(const CRecipeData&, RecipeLines&),
                                                        CRecipeFileImporter& importer, const CRecipeData& original)
{
    RecipeLines lines;
    compose(original, lines);
    // The second call adds to the same lines, which is why the file must list two titles.
    compose(original, lines);
    std::vector<std::unique_ptr<CRecipeData>> out;
    if (importer.OpenBytes(FileOf(lines)) != 1 || importer.ReadTitles() != 2) {
        ADD_FAILURE() << "the file does not list both entries";
        return out;
    }
    for (int i = 0; i < 2; ++i) {
        auto r = std::make_unique<CRecipeData>();
        if (importer.ReadRecipeAt(i, r.get()) != 1) {
            ADD_FAILURE() << "entry " << i << ": error " << importer.GetError();
            return out;
        }
        out.push_back(std::move(r));
    }
    return out;
}

namespace {

CIngData* Line(const char* name, const char* prep, double qty, const char* unit, const char* unitId)
{
    auto* l = new CIngData;
    l->m_strName = name;
    l->m_strPreparation = prep;
    // Both ends of the amount are equal by default; a caller that wants a range lowers the minimum
    // afterwards, as the flour line does with 1.5 to 2.
    l->m_dMinQty = l->m_dMaxQty = qty;
    l->m_strUnit = unit;
    l->m_idUnit = CRecordId(unitId);
    return l;
}

}  // namespace

void FillFixtureRecipe(CRecipeData& r)
{
    r.m_strTitle = "Apple Pie";
    r.m_strSubtitle = "With a lattice top";
    r.m_strIntro = "A pie for the autumn.";
    r.m_nServings = 8;
    r.m_strYieldUnit = "slices";
    r.m_strPrepTime = "0:30";
    r.m_strCookTime = "1:05";
    r.m_strStandTime = "2:00";
    // The sum of the three times above: 0:30, 1:05 and 2:00 make 3:35.
    r.m_strTotalTime = "3:35";
    r.m_strSource = "Test kitchen";
    r.m_strOrigin = "Grandmother";
    r.m_strPage = "12";
    r.m_strDate = "1994-10-01";
    // The literal is split before the C because C is a hex digit and would otherwise become part
    // of the escape. The blank line inside the text checks that paragraphs survive a round trip.
    r.m_strDirections = "Roll the crust.\r\nFill it with the apples.\r\n\r\nBake at 200 \xB0" "C for an hour.";
    r.m_dCost = 12.5;
    r.m_strCostUnit = "USD";
    for (const char* name : {"Desserts", "Fruit", "Caf\xE9 classics"}) {
        auto* c = new CategoryListItem;
        c->m_cKind = 'R';
        c->m_strName = name;
        // All three categories share one id, so tests have to tell them apart by name.
        c->m_id.SetNumber(40);
        r.GetCategories().AddTail(c);
    }
    CIngData* flour = Line("flour", "sifted", 2, "cup", "000003");
    flour->m_dMinQty = 1.5;
    flour->m_strPlural = "s";
    flour->m_dDryWeight = 125;
    flour->m_nUnitType = 3;
    flour->m_dUnitFactor1 = 8;
    flour->m_dUnitFactor2 = 1;
    flour->m_strGrouping = "Bakery";
    flour->m_idGrouping = CRecordId("000003");
    flour->GetNutrition()->m_fProtein = 10.5f;
    flour->GetNutrition()->m_fUnitQty = 100;
    r.GetIngredients().AddTail(flour);
    // A line without name, amount or unit, whose text sits in the preparation. The next line has a
    // separator character inside its preparation, and the last is of type R with an item id.
    r.GetIngredients().AddTail(Line("", "For the filling", 0, "", "000001"));
    r.GetIngredients().AddTail(Line("quinces", "peeled; cored", 3, "", "000001"));
    CIngData* crust = Line("Pie Crust", "", 1, "", "000001");
    crust->m_strType = "R";
    crust->m_idItem = CRecordId("000003");
    r.GetIngredients().AddTail(crust);
    NUTRITION* n = r.GetNutrition();
    n->m_fProtein = 4.25f;
    n->m_fCarbo = 40;
    n->m_fTotalFat = 11;
    n->m_fSodium = 120;
    n->m_fCalcium = 30;
    // Runs after the amounts are set so that it sees all of them.
    n->Recalculate();
    r.GetReferences().Add(new RefListItem("Pie photo", "C:\\PHOTOS\\APPLEPIE.CMP", 5, 'P'));
    r.GetReferences().Add(new RefListItem("Crust tip", "Keep the butter cold.\r\nWork quickly.", 6, 'K'));
}
