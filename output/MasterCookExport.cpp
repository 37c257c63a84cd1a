#include "MasterCookExport.h"

#include "AmountText.h"
#include "IngData.h"
#include "Quantity.h"
#include "RecipeData.h"

CString MasterCookIngredientLine(const CIngData& line)
{
    if (line.m_strName.IsEmpty())
        return CString();
    char amount[64];
    FormatAmountRange(amount, sizeof amount, false, line.m_dMaxQty, line.m_dMaxQty, false);
    CString measure = line.m_strUnit;
    ApplyPluralForm(measure, line.m_dMaxQty);
    CString text;
    text.Format("%-8s %-20s %s", CString(amount).Left(8).c_str(), measure.Left(20).c_str(),
                line.m_strName.c_str());
    if (!line.m_strPreparation.IsEmpty())
        text += " -- " + line.m_strPreparation;
    return TrimmedRight(text);
}

void ComposeMasterCook(const CRecipeData& r, RecipeLines& lines)
{
    lines.emplace_back();
    lines.emplace_back("          *  Exported from Marjolane for MasterCook II  *");
    lines.emplace_back();
    lines.push_back(TrimmedRight(r.m_strTitle));
    lines.emplace_back();
    lines.push_back(TrimmedRight("Recipe By     : " + r.m_strSource));
    CString servings;
    servings.Format("%s%u", "Serving Size  : ", static_cast<unsigned>(static_cast<uint16_t>(r.m_nServings)));
    lines.push_back(TrimmedRight(servings));
    lines.push_back("Preparation Time: " + r.GetPrepTime());

    CMapStringToPtr names(10);
    CollectCategoryNames(r.GetCategories(), names);
    std::vector<CString> list = CategoryNamesOf(names);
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
