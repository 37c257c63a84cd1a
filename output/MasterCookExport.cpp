#include "MasterCookExport.h"

#include "AmountText.h"
#include "IngData.h"
#include "Quantity.h"
#include "RecipeData.h"

// A heading has no column of its own: its text stands in the ingredient
// column between five dashes each side, which the reader knows again.
const char* const kMasterCookHeadingMark = "-----";

CString MasterCookIngredientLine(const CIngData& line)
{
    if (line.m_strName.IsEmpty() && line.m_strPreparation.IsEmpty())
        return CString();
    if (IsHeadingLine(line)) {
        CString text;
        text.Format("%-8s %-20s %s%s%s", "", "", kMasterCookHeadingMark, line.m_strPreparation.c_str(),
                    kMasterCookHeadingMark);
        return TrimmedRight(text);
    }
    CString name, preparation;
    NameAndPreparation(line, name, preparation);
    // A range fits the amount column as "1/4-1/2"; one too long for it keeps
    // its minimum there and its maximum opens the name ("to 2 1/2").
    auto amountOf = [](double value) {
        char text[64];
        FormatAmountRange(text, sizeof text, false, value, value, false);
        return CString(text);
    };
    CString amountText = amountOf(line.m_dMaxQty);
    if (IsAmountRange(line)) {
        CString both = amountOf(line.m_dMinQty) + "-" + amountText;
        if (both.GetLength() <= 8) {
            amountText = both;
        } else {
            name = "to " + amountText + " " + name;
            amountText = amountOf(line.m_dMinQty);
        }
    }
    CString measure = line.m_strUnit;
    ApplyPluralForm(measure, line.m_dMaxQty);
    CString text;
    text.Format("%-8s %-20s %s", amountText.Left(8).c_str(), measure.Left(20).c_str(), name.c_str());
    // The optional flag has no column: the word follows the preparation.
    if (line.m_nOptional)
        preparation = preparation.IsEmpty() ? CString("optional") : preparation + " -- optional";
    if (!preparation.IsEmpty())
        text += " -- " + preparation;
    return TrimmedRight(text);
}

void ComposeMasterCook(const CRecipeData& r, RecipeLines& lines)
{
    lines.emplace_back();
    // The header line as the format's own files write it: readers look for it.
    lines.emplace_back("          *  Exported from  MasterCook  *");
    lines.emplace_back();
    lines.push_back(TrimmedRight(r.m_strTitle));
    lines.emplace_back();
    lines.push_back(TrimmedRight("Recipe By     : " + r.m_strSource));
    CString servings;
    servings.Format("%s%u", "Serving Size  : ", static_cast<unsigned>(static_cast<uint16_t>(r.m_nServings)));
    lines.push_back(TrimmedRight(servings));
    lines.push_back("Preparation Time: " + r.GetPrepTime());

    // Every category, in the recipe's order: the layout continues them over
    // as many lines as they need.
    std::vector<CString> list = AllCategoryNames(r.GetCategories());
    if (list.empty())
        lines.emplace_back("Categories    :");
    CString line = "Categories    : ";
    for (size_t i = 0; i < list.size(); ++i) {
        CString slot;
        slot.Format("%-32s", list[i].c_str());
        line += slot;
        if (i % 2 == 1 || i + 1 == list.size()) {
            lines.push_back(TrimmedRight(line));
            line = CString(' ', 16);
        }
    }
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back("Amount   Measure              Ingredient -- Prep");
    lines.emplace_back("-------- -------------------- ------------------");
    AppendIngredientLines(lines, r.GetIngredients(), MasterCookIngredientLine);
    lines.emplace_back();
    // As the report writer writes a text of several lines: blanks cut, empty
    // pieces dropped, an empty text one empty line.
    RecipeLines pieces;
    AppendTextLines(pieces, TrimmedRight(r.m_strDirections));
    bool any = false;
    for (const CString& piece : pieces) {
        if (piece.IsEmpty())
            continue;
        lines.push_back(TrimmedRight(piece));
        any = true;
    }
    if (!any)
        lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back("     - - - - - - - - - - - - - - - - - -");
    lines.emplace_back();
    lines.emplace_back();
}
