#pragma once
// The recipe view's decisions that need no window: the parts its printing
// adds to the loaded recipe, the Prev and Next buttons after a step, and the
// recipe a clicked meal plan line stands for.

#include <cstdint>

#include "CString.h"
#include "MenuData.h"
#include "RecipeData.h"

// The part mask to print with: main and ingredients, the nutrition for a
// printout with the nutrition summary, the categories for the third and
// fourth recipe templates (recipeTemplate counts from 0, as the print
// settings keep it).
BYTE RecipePrintParts(bool withNutrition, int recipeTemplate);
// The view's record serves as it is unless printing adds a part.
bool PrintNeedsLoad(BYTE printParts);

// What a step through the browse list answers.
enum StepResult : int16_t {
    STEP_AT_FIRST = 0,   // Prev at the first entry: nothing moved
    STEP_NOW_FIRST = 1,  // moved, now at the first entry
    STEP_MOVED = 2,      // moved, entries before and after
    STEP_NOW_LAST = 3,   // moved, now at the last entry
    STEP_AT_LAST = 4,    // Next at the last entry: nothing moved
};

struct StepButtons {
    bool prev = false;
    bool next = false;
};

// The buttons after a step: the direction not taken is open again, the one
// taken closes at its end.
StepButtons ButtonsAfterStep(StepButtons before, bool forward, int16_t result);

// A meal plan line as the report writes it, "Name  (4)": the name alone, cut
// at the last "(". A text that does not end in ")" stays as it is.
CString StripServingsSuffix(const char* lineText);
// The first recipe item of the plan whose text is the line as it stands,
// else the line's name; null when there is none.
const CMenuItem* FindPlanRecipe(const CMenuData& plan, const char* lineText);
