#pragma once
// Adding a recipe or a meal plan to a shopping list the user chooses in the
// Select Shopping List dialog; the browsing forms' "add to shopping list".

#include <cstdint>

#include "ClassLibUi.h"

class CObjectHolder;
class CRecipeListItem;
class MenuListItem;

// One of recipe or plan; the list is saved whether or not the dialog ended with OK.
void AddToShoppingList(CWnd* form, const CRecipeListItem* recipe, const MenuListItem* plan, CObjectHolder* holder);
// The command on a browsing form: its selected recipe or meal plan. FALSE
// when the form has nothing that can be added (the caller answers).
BOOL AddFormSelectionToShoppingList(HWND form);
