/*
 * Adds optional parts to a fixed base mask; PrintNeedsLoad tests just those optional bits, so the
 * base alone needs no load.
 */
#include "RecipePrintParts.h"

namespace {

constexpr BYTE kPrintBase = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS;

}  // namespace

BYTE RecipePrintParts(bool withNutrition, int templateNumber)
{
    BYTE parts = kPrintBase;
    if (withNutrition)
        parts |= RECIPE_PART_NUTRITION;
    if (templateNumber == 3 || templateNumber == 4)
        parts |= RECIPE_PART_CATEGORIES;
    return parts;
}

bool PrintNeedsLoad(BYTE printParts)
{
    return (printParts & (RECIPE_PART_NUTRITION | RECIPE_PART_CATEGORIES)) != 0;
}
