#pragma once
// The lines of one recipe in the MealMaster text layout: title, categories,
// servings, ingredient lines (amount, unit code, name) with headings between
// their groups, and directions.

#include "ExportLines.h"

class CIngData;
class CRecipeData;

void ComposeMealMaster(const CRecipeData& recipe, RecipeLines& lines);
// One ingredient line ("%7s %2s %s", at most 39 characters) or heading
// line; empty for a line with neither name nor preparation.
CString MealMasterIngredientLine(const CIngData& line);
