#pragma once
// Which parts of a recipe the recipe view's printing needs beyond what the
// view holds (main, references, ingredients): the nutrition for a printout
// with the nutrition summary, the categories for the third and fourth
// printing templates.

#include "RecipeData.h"

// The part mask to print with; templateNumber counts the printing templates
// from 1.
BYTE RecipePrintParts(bool withNutrition, int templateNumber);
// The view's record serves as it is unless printing adds a part.
bool PrintNeedsLoad(BYTE printParts);
