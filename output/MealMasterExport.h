#pragma once
// The lines of one recipe in the MealMaster text layout: title, categories,
// servings, ingredient lines (amount, unit code, name) with headings between
// their groups, and directions.

#include <vector>

#include "ExportLines.h"

class CIngData;
class CRecipeData;

void ComposeMealMaster(const CRecipeData& recipe, RecipeLines& lines);
// The lines of one ingredient line: "%7s %2s %s" (at most 39 characters)
// and continuation lines for a name column that does not fit, or a heading
// line; none for a line with neither name nor preparation.
std::vector<CString> MealMasterIngredientLines(const CIngData& line);
// The first of them (empty when there is none).
CString MealMasterIngredientLine(const CIngData& line);
