// What the line editor finds for the typed texts: amounts and ranges, units
// by name and plural in any case, ingredients by name and plural among the
// sound-alike candidates.

#include <gtest/gtest.h>

#include <string>

#include "CustObList.h"
#include "IngData.h"
#include "LineLookup.h"
#include "ListItem.h"

namespace {

// Runs tables of typed text through the lookups of the line editor. ParseLineQuantity reports
// success and fills two amounts, while MatchUnit and MatchIngredient search a list and give back a
// record or null. Both matching tests build their list with new and empty it with DeleteAll only
// after the last row, since the found record is read inside the loop. The last test calls no
// lookup and asks a CIngData itself whether it is blank.
TEST(LineLookup, Quantities)
{
    const struct {
        const char* text;
        bool ok;
        double minimum;
        double maximum;
    } rows[] = {
        {"1 1/2 to 2", true, 1.5, 2},
        {"1-2", true, 1, 2},
        {"3 TO 4", true, 3, 4},
        {"2 to 1", true, 2, 2},  // a smaller second amount is the first
        {"1/2", true, 0.5, 0.5},
        {"", true, 0, 0},
        {"2147483647", true, 2147483647.0, 2147483647.0},
        {"2147483648", false, 0, 0},
        {"1 to 3000000000", false, 0, 0},
    };
    for (const auto& row : rows) {
        // No row expects -1, so both outputs must be written even on a refusal: "1 to 3000000000"
        // has to give 0 and 0, not keep its valid 1.
        double minimum = -1;
        double maximum = -1;
        EXPECT_EQ(row.ok, ParseLineQuantity(row.text, minimum, maximum)) << row.text;
        EXPECT_DOUBLE_EQ(row.minimum, minimum) << row.text;
        EXPECT_DOUBLE_EQ(row.maximum, maximum) << row.text;
    }
}

TEST(LineLookup, UnitsByNameOrPlural)
{
    CCustObList units;
    // GetCount is read before the unit is added, so the ids run from 2 for teaspoon to 7 for box.
    for (const char* name : {"teaspoon", "cup", "dash", "pinch", "leaf(leaves)", "box"})
        units.AddTail(new CUnitRec(CRecordId(static_cast<uint32_t>(units.GetCount() + 2)), name));
    const struct {
        const char* typed;
        // This is the stored text, brackets included, while matched is the single form that was
        // recognised, in lower case: "Leaves" finds "leaf(leaves)" and yields "leaves".
        const char* unit;     // "" for none
        const char* matched;
    } rows[] = {
        {"cup", "cup", "cup"},
        {"CUP", "cup", "cup"},
        {"Cups", "cup", "cups"},
        {"teaspoons", "teaspoon", "teaspoons"},
        {"dashes", "dash", "dashes"},
        {"pinches", "pinch", "pinches"},
        {"boxes", "box", "boxes"},
        {"leaf", "leaf(leaves)", "leaf"},
        {"Leaves", "leaf(leaves)", "leaves"},
        {"cupss", "", ""},
        {"handful", "", ""},
        {"", "", ""},
    };
    for (const auto& row : rows) {
        // Made anew for each row, so a miss can't pass or fail on text left by the row before.
        CString matched;
        const CUnitRec* unit = MatchUnit(units, row.typed, matched);
        EXPECT_EQ(std::string(row.unit), unit ? std::string(unit->m_strText) : std::string()) << row.typed;
        EXPECT_EQ(std::string(row.matched), std::string(matched)) << row.typed;
    }
    units.DeleteAll();
}

TEST(LineLookup, IngredientsByNameOrPlural)
{
    CCustObList candidates;
    const struct {
        const char* name;
        // A plain ending is appended, tomato plus "es"; one with a hyphen replaces the last
        // letter, so "-ies" turns strawberry into strawberries. With an empty ending only the name
        // itself matches, which is why "salts" finds nothing.
        const char* plural;
    } stored[] = {{"tomato", "es"}, {"tomatillo", "s"}, {"bay leaf", "-ves"}, {"strawberry", "-ies"}, {"salt", ""}};
    for (const auto& s : stored) {
        auto* item = new CIngItem;
        item->m_strName = s.name;
        item->m_strText2 = s.plural;
        candidates.AddTail(item);
    }
    const struct {
        const char* typed;
        const char* found;  // "" for none
    } rows[] = {
        {"tomato", "tomato"},     {"Tomatoes", "tomato"},       {"tomatillos", "tomatillo"},
        {"bay leaves", "bay leaf"}, {"strawberries", "strawberry"}, {"SALT", "salt"},
        {"salts", ""},            {"tomatos", ""},              {"", ""},
    };
    for (const auto& row : rows) {
        const CIngItem* found = MatchIngredient(candidates, row.typed);
        EXPECT_EQ(std::string(row.found), found ? std::string(found->m_strName) : std::string()) << row.typed;
    }
    candidates.DeleteAll();
}

TEST(LineLookup, BlankLines)
{
    // Each line below sets one field at most, so each condition is tested alone; a name of spaces
    // still counts as blank.
    CIngData blank;
    EXPECT_TRUE(blank.IsBlank());
    CIngData note;
    note.m_strPreparation = "for the glaze:";
    EXPECT_FALSE(note.IsBlank());
    CIngData amount;
    amount.m_dMinQty = 2;
    EXPECT_FALSE(amount.IsBlank());
    CIngData unit;
    unit.m_idUnit.SetText("000004");
    EXPECT_FALSE(unit.IsBlank());
    CIngData spaces;
    spaces.m_strName = "  ";
    EXPECT_TRUE(spaces.IsBlank());
}

}  // namespace
