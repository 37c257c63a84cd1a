#pragma once
// The meal plan windows in the program: the Specials and meal plan edit
// forms' templates, the tool bar's Meal Plans and Calendar buttons, and the
// meal plan item panel the viewer panel shows beside the edit form.

class CNavigator;

void RegisterMealPlanWindows(CNavigator& navigator);

// The tool bar's buttons: Select Meal Plan, then the plan in the meal plan
// view; the Calendar dialog, then the contents form refreshed when it shows.
void OpenMealPlanFromToolBar();
void OpenCalendarFromToolBar();
