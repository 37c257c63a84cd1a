#pragma once
// Meal plans, the calendar, the add-to actions and the Specials list: resource ids.
// New strings of this group's own take ids 33400-33599 (each group has its own range, so
// that no two groups give one id twice).

// The Specials list form (568) and its edit dialog (230)
#define IDD_SPECIALS_FORM           568
#define IDD_EDIT_SPECIALS           230
#define IDC_SPECIALS_LIST           131
#define IDC_SPECIALS_REMOVE         231
#define IDC_SPECIALS_CLEAR          144
#define ID_EDIT_SPECIALS_LIST       95
#define IDS_COLOURS_SPECIALS        850
#define IDS_COLOURS_SPECIALS_2      851
#define IDS_COLOURS_SPECIALS_3      852
#define IDS_COLOURS_SPECIALS_4      853
#define IDS_COLOURS_SPECIALS_5      854
#define IDS_COLOURS_SPECIALS_6      855
#define IDS_COLOURS_SPECIALS_7      856
#define IDS_SPECIALS_ADD_QUESTION   20
#define IDS_SPECIALS_ADDING         60
#define IDS_SPECIALS_ALREADY        61
#define IDS_BUILDING_MEAL_PLAN      256
#define IDS_PICTURE_ADD_MENU        28

// The meal plan edit form (627): its pane's fields and the item side panel
#define IDD_MEALPLAN_EDIT_FORM      627
#define IDC_MEALPLAN_SAVE           547
#define IDC_MEALPLAN_CATS           548
#define IDC_MEALPLAN_REF            643
#define IDC_PLAN_PANE_NAME               10200
#define IDC_PLAN_PANE_DESCRIPTION        10201
#define IDC_PLAN_PANE_SERVINGS           10202
#define IDC_PLAN_PANE_ITEMS              10203
#define IDC_ITEM_NAME               10300
#define IDC_ITEM_MEAL               10302
#define IDC_ITEM_TEXT               10303
#define IDC_ITEM_DAY                10400
#define IDC_ITEM_DAY_SPIN           10401
#define IDC_ITEM_SERVINGS           10402
#define IDC_ITEM_SERVINGS_SPIN      10403
#define IDC_ITEM_RECIPE             652
#define IDC_ITEM_MEALPLAN           653
#define IDC_ITEM_DELETE             147
#define IDC_ITEM_INSERT             679
#define IDC_ITEM_FIND               682
#define ID_PANE_NEXT_FIELD          40041
#define ID_PANE_PREV_FIELD          40042
#define ID_PANE_DOWN                40043
#define ID_PANE_UP                  40044
#define IDS_PLAN_NEEDS_NAME         206
#define IDS_PLAN_NOT_SAVED          207
#define IDS_PLAN_ITEM_NOT_FOUND     208
#define IDS_PLAN_INTO_ITSELF        209
#define IDS_RECIPE_TO_TEXT          210
#define IDS_PLAN_TO_TEXT            211
#define IDS_PLAN_ITEMS_ADDED        212
#define IDS_SERVINGS_NOT_ADJUSTED   33400
#define IDS_FOUND_RECIPE_MISSING    177
#define IDS_PLAN_SPELL_FAILED       33414

// The meal plan dialogs: Add To Meal Plan (632) and Select Meal Plan (636)
#define IDD_ADD_TO_MEAL_PLAN        632
#define IDD_SELECT_MEAL_PLAN        636
#define IDC_ADD_PLAN_PROMPT         718
#define IDC_PLAN_COMBO              712
#define IDC_ADD_PLAN_DAY            10400
#define IDC_ADD_PLAN_DAY_SPIN       10401
#define IDC_ADD_PLAN_MEAL           715
#define IDS_DAY_RANGE               173
#define IDS_PLAN_NAME_NEEDED        174
#define IDS_PLAN_CREATE_QUESTION    175
#define IDS_PLAN_NOT_CREATED        176
#define IDS_WILL_BE_ADDED           33402

// The calendar dialogs: Calendar (629) and Add to Calendar (634)
#define IDD_CALENDAR                629
#define IDD_ADD_TO_CALENDAR         634
#define IDC_CALENDAR                166
#define IDC_CALENDAR_VIEW           340
#define IDC_CALENDAR_PRINT          167
#define IDC_CALENDAR_DELETE         144
#define IDC_CALENDAR_COUNT          708
#define IDC_CALENDAR_NUTRITION      4
#define IDC_CALENDAR_SHOPPING       143
#define IDC_CALENDAR_MEAL_PLAN      3
#define IDC_ADD_CAL_PROMPT          725
#define IDC_ADD_CAL_COUNT           720
#define IDC_ADD_CAL_MEAL0           730
#define IDC_ADD_CAL_MEAL6           737
#define IDS_ADDING_TO_SHOPPING      151
#define IDS_CALENDAR_DELETE_QUESTION 152
#define IDS_DAYS_SELECTED           33404
#define IDS_SHOW_NUTRITION          33405
#define IDS_SHOW_CALENDAR           33406
#define IDS_CALENDAR_ITEMS          33407
#define IDS_ADDING_TO_MEAL_PLAN     33408
#define IDS_PROCESSING_MEAL_PLAN    33409
#define IDS_ADDING_RECIPE           33410
#define IDS_ADDING_PLAN_CONTENTS    33411
#define IDS_ADDING_INGREDIENT       33412
#define IDS_CALENDAR_NOT_WRITTEN    33413
#define IDM_VIEW_SPECIALS           40077
