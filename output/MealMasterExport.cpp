#include "MealMasterExport.h"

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

CString MealMasterIngredientLine(const CIngData& line)
{
    if (!line.m_strName.IsEmpty()) {
        CString text;
        text.Format("%7s %2s %s", Amount(line.m_dMaxQty, 7).c_str(), MealMasterUnitCode(line.m_strUnit),
                    line.m_strName.Left(39).c_str());
        return text.Left(39);
    }
    if (line.m_strPreparation.IsEmpty())
        return CString();
    int lead = (kHeadingWidth - line.m_strPreparation.GetLength()) / 2;
    if (lead < kHeadingDashes)
        lead = kHeadingDashes;
    CString text = CString('-', lead) + line.m_strPreparation;
    if (text.GetLength() < kHeadingWidth)
        text += CString('-', kHeadingWidth - text.GetLength());
    return text.Left(kHeadingWidth);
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
    AppendIngredientLines(lines, r.GetIngredients(), MealMasterIngredientLine);
    lines.emplace_back();
    AppendTextLines(lines, r.m_strDirections);
    lines.emplace_back();
    lines.emplace_back("-----");
    lines.emplace_back();
}
