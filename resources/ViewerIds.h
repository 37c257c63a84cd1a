#pragma once
// Ids of the viewer panel beside the lists and recipes of the forms.

#define IDS_MENU_ADD_TO_CALENDAR        8
#define IDS_MENU_ADD_TO_SHOPPING_LIST   13
#define IDS_MENU_ADD_TO_MEAL_PLAN       14
#define IDS_MENU_NUMBER_OF_SERVINGS     45
#define IDS_VIEWER_NO_INFORMATION       94
#define IDS_VIEWER_NO_PHOTO             95
#define IDS_VIEWER_NUTRITION_FACTS      502
#define IDS_VIEWER_NUTRITION_CHART      503
#define IDS_VIEWER_EDIT_NUTRITION       504
#define IDS_VIEWER_NO_NUTRITION         31250
#define IDS_VIEWER_TIP_CAPTION          31251
#define IDS_VIEWER_MEAL_PLAN_CAPTION    31252
#define IDS_VIEWER_PHOTO_CAPTION        31253
#define IDS_VIEWER_RECIPE_CAPTION       31254
#define IDS_VIEWER_ASSIGN_RATING        31255

// The hidden frame of a form that marks the panel's area.
#define IDC_VIEWER_AREA                 137
// Commands of the panel's popup menus (the n-th entry adds n).
#define ID_VIEWER_INFO_FIRST            300
#define ID_VIEWER_INFO_LAST             309
#define ID_VIEWER_PHOTO_FIRST           10100
#define ID_VIEWER_PHOTO_LAST            10109
#define ID_VIEWER_NUTRITION_FACTS       502
#define ID_VIEWER_NUTRITION_CHART       503
#define ID_VIEWER_EDIT_NUTRITION        504
