/*
 * Turns unit names into two-character codes and back, and sorts a line of text into one of five
 * classes. Both unit lookups walk the same table, kUnits, and stop at the first hit, so the order
 * of its rows decides the result. The line classes rest on fixed columns and on leading dashes. No
 * state is kept between calls.
 */
#include "MealMasterFormat.h"

#include <cstring>

#include "CString.h"

namespace {

struct UnitCode {
    const char* code;
    const char* name;
};

const UnitCode kUnits[] = {
    {"x ", "per serving"}, {"fl", "fluid ounce"}, {"sm", "small"},     {"c ", "cup"},
    {"md", "medium"},      {"pt", "pint"},        {"lg", "large"},     {"qt", "quart"},
    {"cn", "can"},         {"ga", "gallon"},      {"pk", "package"},   {"oz", "ounce"},
    {"pn", "pinch"},       {"lb", "pound"},       {"dr", "drop"},      {"ml", "milliliter"},
    {"ds", "dash"},        {"cc", "cubic cm"},    {"ct", "carton"},    {"cl", "centiliter"},
    {"bn", "bunch"},       {"dl", "deciliter"},   {"sl", "slice"},     {"l ", "liter"},
    {"ea", "each"},        {"mg", "milligram"},   {"t ", "teaspoon"},  {"cg", "centigram"},
    {"ts", "teaspoon"},    {"dg", "decigram"},    {"T ", "tablespoon"}, {"g ", "gram"},
    {"tb", "tablespoon"},  {"kg", "kilogram"},
};
constexpr int kRows = sizeof kUnits / sizeof kUnits[0];
// Rows count from 0, and these two must follow kUnits whenever a row is added or moved above them.
constexpr int kGramRow = 31;
constexpr int kKilogramRow = 33;

bool AllDashes(const std::string& line, size_t count)
{
    if (line.size() < count)
        return false;
    for (size_t i = 0; i < count; ++i)
        if (line[i] != '-')
            return false;
    return true;
}

}  // namespace

const char* MealMasterUnitCode(const char* unitName)
{
    CString lower = unitName ? unitName : "";
    lower.MakeLower();
    for (int i = 0; i < kRows; ++i) {
        // Kilogram before gram, which it holds.
        int row = i == kGramRow ? kKilogramRow : i == kKilogramRow ? kGramRow : i;
        // A hit anywhere in the name counts, so "Tablespoons" gives "T " from row 30 and never
        // reaches "tb" in row 32.
        if (lower.Find(kUnits[row].name) >= 0)
            return kUnits[row].code;
    }
    return "  ";
}

const char* MealMasterUnitName(const std::string& code)
{
    if (code.size() != 2)
        return nullptr;
    for (const UnitCode& u : kUnits)
        if (code == u.code)
            return u.name;
    // Files in circulation also write the codes in capitals ("C ", "TB", "Lb");
    // only "t " and "T " tell teaspoon from tablespoon by case.
    CString lower = code.c_str();
    lower.MakeLower();
    for (const UnitCode& u : kUnits)
        if (lower == u.code)
            return u.name;
    return nullptr;
}

MealMasterLineClass ClassifyMealMasterLine(const std::string& text)
{
    if (text.empty())
        return kMmEmpty;
    // The other common form marks its end and its headings with "MMMMM"
    // where this one has five dashes.
    std::string marked;
    // line may refer to marked, so marked has to be declared outside this expression and live as
    // long.
    const std::string& line = text.compare(0, 5, "MMMMM") == 0 ? (marked = "-----" + text.substr(5)) : text;
    if (line == "-----")
        return kMmEnd;
    // Length parts the two: "-----Sauce" has 10 characters and ends the recipe, while the same
    // text padded with dashes to 40 is a heading.
    if (AllDashes(line, 5) && line.find_first_not_of("- ", 5) != std::string::npos)
        return line.size() < 40 ? kMmEnd : kMmHeading;
    if (line.size() < 12)
        return kMmText;
    // strchr also finds the terminating zero of its list, so a NUL in the line needs its own test.
    for (size_t i = 0; i < 7; ++i)
        if (!std::strchr(" 0123456789./", line[i]) || line[i] == '\0')
            return kMmText;
    return kMmIngredient;
}
