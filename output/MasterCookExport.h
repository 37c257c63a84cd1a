#pragma once
// The lines of one recipe in the MasterCook text export layout: title,
// source, servings, preparation time, categories two to a line, the
// ingredient columns under their heading and rule, directions and the
// separator.

#include "ExportLines.h"

class CIngData;
class CRecipeData;

void ComposeMasterCook(const CRecipeData& recipe, RecipeLines& lines);
// The column line of an ingredient with a name ("%-8s %-20s %s[ -- %s]",
// trailing blanks cut); empty for a line without name.
CString MasterCookIngredientLine(const CIngData& line);
