#pragma once
// The item commands of the browsing forms: the selected recipe or meal plan
// added to a meal plan, to the calendar or (a recipe) to the Specials list.
// Each takes the form's window as parent and its mix-in, which holds the
// progress window while the action runs.

#include "ClassLibUi.h"

class CObjectHolder;
class CRecipeListItem;
class MenuListItem;

void AddRecipeToMealPlan(CWnd* pForm, const CRecipeListItem& entry, CObjectHolder& holder);
void AddMealPlanToMealPlan(CWnd* pForm, const MenuListItem& entry, CObjectHolder& holder);
void AddRecipeToCalendar(CWnd* pForm, const CRecipeListItem& entry, CObjectHolder& holder);
void AddMealPlanToCalendar(CWnd* pForm, const MenuListItem& entry, CObjectHolder& holder);
void AddRecipeToSpecials(CWnd* pForm, const CRecipeListItem& entry, CObjectHolder& holder);

// Commands 88, 89 and 90 of a browsing form on its selected item; TRUE when
// the command was one of them (also when nothing is selected).
BOOL RunAddToCommand(CWnd* pForm, UINT id, const CRecipeListItem* pRecipe, const MenuListItem* pPlan);
