#pragma once
// The application's Find, Add Ingredient and Edit Ingredient commands: the
// program's application object calls these from its command map.

// Find (view mode, no text): a found recipe opens in the recipe view with the
// found list as its Previous/Next list, a meal plan in the meal plan view, an
// ingredient in the ingredient dialog's edit mode.
void RunFindCommand();
// Add Ingredient: the ingredient dialog in add mode on an empty record.
void RunAddIngredientCommand();
// Edit Ingredient: the ingredient dialog in edit mode on an empty record.
void RunEditIngredientCommand();
// The found list handed to the browse context as recipe entries, numbered in
// list order, the chosen line current (the Find command's tab 0).
void HandFoundRecipesToBrowseContext(int selected);
