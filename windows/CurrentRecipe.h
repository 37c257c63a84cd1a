#pragma once
// The one recipe record that every recipe form shares, and the loads behind
// the recipe and meal plan documents. A recipe already held with the same
// parts is answered from memory; a meal plan is read again every time.

#include "MenuData.h"
#include "RecipeData.h"
#include "RecordId.h"

class CCookbookDatabase;

// Lives for the whole run; only LoadCurrentRecipe fills it.
extern CRecipeData g_CurrentRecipe;

// Fills g_CurrentRecipe with recipe id and at least the parts (RECIPE_PART_*)
// of the mask. The empty id empties the record without asking the database.
// Null when the database cannot load the recipe (the record is then empty).
CRecipeData* LoadCurrentRecipe(CCookbookDatabase* pDatabase, const CRecordId& id, BYTE parts);

// Empties plan and fills it with meal plan id; the empty id gives an empty
// (new) plan without asking the database. Null when the plan is not found,
// also when the database reads nothing for the id and calls it success.
CMenuData* LoadMealPlanRecord(CCookbookDatabase* pDatabase, CMenuData& plan, const CRecordId& id);
