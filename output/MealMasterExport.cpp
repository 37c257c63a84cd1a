#include "MealMasterExport.h"

#include "AmountText.h"
#include "IngData.h"
#include "MealMasterFormat.h"
#include "Quantity.h"
#include "RecipeData.h"

namespace {

constexpr int kHeadingWidth = 75;
// The reader knows a heading by five dashes before its text.
constexpr int kHeadingDashes = 5;

CString Amount(double value, int width)
{
    char text[64];
    FormatAmountRange(text, sizeof text, false, value, value, false);
    return CString(text).Left(width);
}

}  // namespace

namespace {

constexpr size_t kNameColumn = 28;  // characters 11 to 38 of a line
constexpr int kLineLength = 39;

CString HeadingLine(const CString& text)
{
    int lead = (kHeadingWidth - text.GetLength()) / 2;
    if (lead < kHeadingDashes)
        lead = kHeadingDashes;
    CString line = CString('-', lead) + text;
    if (line.GetLength() < kHeadingWidth)
        line += CString('-', kHeadingWidth - line.GetLength());
    return line.Left(kHeadingWidth);
}

// The next piece of the name column's text that fits the width, broken at a
// blank where there is one (the blank is dropped: the reader joins pieces
// with one).
std::string TakePiece(std::string& rest, size_t width)
{
    if (rest.size() <= width) {
        std::string piece = rest;
        rest.clear();
        return piece;
    }
    size_t blank = rest.rfind(' ', width);
    size_t cut = blank == std::string::npos || blank == 0 ? width : blank;
    std::string piece = rest.substr(0, cut);
    rest = rest.substr(blank == cut ? cut + 1 : cut);
    return piece;
}

}  // namespace

std::vector<CString> MealMasterIngredientLines(const CIngData& line)
{
    std::vector<CString> out;
    if (line.m_strName.IsEmpty() && line.m_strPreparation.IsEmpty())
        return out;
    if (IsHeadingLine(line)) {
        out.push_back(HeadingLine(line.m_strPreparation));
        return out;
    }
    CString name, preparation;
    NameAndPreparation(line, name, preparation);
    // The amount column takes one amount: a range's maximum opens the name
    // column ("1/4 t  to 1/2 salt"). A unit with no code of its own (an
    // imperial one has none: the codes are the US measures) keeps its text
    // there too; the preparation follows the name after ";".
    bool range = IsAmountRange(line);
    CString unit = line.m_strUnit;
    CString lowerUnit = unit;
    lowerUnit.MakeLower();
    const char* code = lowerUnit.Find("imperial") >= 0 ? "  " : MealMasterUnitCode(unit);
    std::string column;
    if (range)
        column = "to " + Amount(line.m_dMaxQty, 7).str() + " ";
    if (std::string(code) == "  " && unit.str().find_first_not_of(" ") != std::string::npos) {
        ApplyPluralForm(unit, line.m_dMaxQty);
        column += unit.str() + " ";
    }
    column += name.str();
    if (!preparation.IsEmpty())
        column += "; " + preparation.str();
    CString first;
    first.Format("%7s %2s %s", Amount(range ? line.m_dMinQty : line.m_dMaxQty, 7).c_str(), code,
                 TakePiece(column, kNameColumn).c_str());
    out.push_back(first.Left(kLineLength));
    // What does not fit goes on continuation lines ("-" in the name column).
    while (!column.empty())
        out.push_back(CString(std::string(11, ' ') + "-" + TakePiece(column, kNameColumn - 1)));
    return out;
}

CString MealMasterIngredientLine(const CIngData& line)
{
    std::vector<CString> lines = MealMasterIngredientLines(line);
    return lines.empty() ? CString() : lines.front();
}

void ComposeMealMaster(const CRecipeData& r, RecipeLines& lines)
{
    lines.emplace_back();
    lines.emplace_back("---------- Exported from Marjolane for Meal-Master, v7.0");
    lines.emplace_back();
    lines.push_back((CString("     Title: ") + r.m_strTitle).Left(71));
    CString categories = "Categories: ";
    CMapStringToPtr names(10);
    CollectCategoryNames(r.GetCategories(), names);
    bool first = true;
    for (const CString& name : CategoryNamesOf(names)) {
        if (categories.GetLength() + name.GetLength() > 73)
            break;
        if (!first)
            categories += ", ";
        categories += name;
        first = false;
    }
    lines.push_back(categories);
    CString servings;
    servings.Format("%s%u", "  Servings: ", static_cast<unsigned>(static_cast<uint16_t>(r.m_nServings)));
    lines.push_back(servings);
    lines.emplace_back();
    lines.emplace_back();
    for (POSITION pos = r.GetIngredients().GetHeadPosition(); pos;) {
        const auto* line = dynamic_cast<const CIngData*>(r.GetIngredients().GetNext(pos));
        if (line)
            for (const CString& text : MealMasterIngredientLines(*line))
                lines.push_back(text);
    }
    lines.emplace_back();
    AppendTextLines(lines, r.m_strDirections);
    lines.emplace_back();
    lines.emplace_back("-----");
    lines.emplace_back();
}
