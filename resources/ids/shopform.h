/*
 * Numbers the shopping form, the dialogs around it and the texts they show. Each template has its
 * own set of controls, and several sets reuse the same small numbers, so a control id means
 * something just together with its window. The strings come from two places: low numbers scattered
 * between those of other groups, and a block from 33600 up. A new string belongs in that block,
 * because the gaps between the low numbers are partly taken by other headers.
 */
#pragma once
// The shopping form and its item, list and store dialogs: resource ids.

// Templates and the form's keys.
#define IDD_SHOP_FORM               567
#define IDD_SHOP_ITEM_LIST          615
#define IDD_SHOP_ITEM               616
#define IDD_SELECT_SHOP_LIST        643
#define IDD_CLEAR_SHOP_LIST         646
#define IDD_ASSIGN_STORE_SECTIONS   648
#define IDD_EDIT_STORES             649
#define IDR_SHOP_ACCEL              3601

// The shopping form.
#define IDC_SHOP_DETAILED           145
#define IDC_SHOP_UNASSIGNED         146
#define IDC_SHOP_DELETE             147
#define IDC_SHOP_EDIT               153
#define IDC_SHOP_PANTRY             154
#define IDC_SHOP_FREQUENT           155
// 116 is also IDC_FORM_BACK of the browsing forms. If one handler serves both by number, the two
// values have to change together.
#define IDC_SHOP_BACK               116
#define IDC_SHOP_CLEAR              144
#define IDC_SHOP_RECIPE_NAMES       523
#define IDC_SHOP_SAVE               547
#define IDC_SHOP_SORT               624
#define IDC_SHOP_LIST_NAME          625
#define IDC_SHOP_REMOVE_PANTRY      627
#define IDC_SHOP_SORT_LABEL         628
#define IDC_SHOP_TITLE_LABEL        629
#define IDC_SHOP_ADD_FREQUENT       630
#define IDC_SHOP_INCLUDE_GROUP      633
#define IDC_SHOP_LINES              671
#define IDC_SHOP_LEGEND             690
#define IDC_SHOP_STORES             774

// Clear Shopping List.
#define IDC_CLEAR_LEAVE_FILE        756
#define IDC_CLEAR_REMOVE_FILE       757

// Select Shopping List.
#define IDC_SELECT_SHOP_HELP        145
#define IDC_SELECT_SHOP_NAME        753
#define IDC_SELECT_SHOP_PROMPT      758
#define IDC_SELECT_SHOP_FRAME       759

// The pantry and frequent item lists and the item dialog.
#define IDC_ITEMS_HELP              145
#define IDC_ITEMS_PRINT             167
#define IDC_ITEMS_LIST              673
#define IDC_ITEMS_EDIT              674
#define IDC_ITEMS_DELETE            675
#define IDC_ITEMS_NEW               676
#define IDC_ITEMS_TOGGLE            677
#define IDC_ITEMS_ADD_TO_SHOP       678
#define IDC_ITEMS_PROMPT            691
// The IDC_ITEM_ prefix is used in mealplans.h too, for the item side panel. Both headers end up in
// resource.h, so a new name with this prefix must be checked against both, or it redefines a
// macro.
#define IDC_ITEM_QUANTITY           558
#define IDC_ITEM_UNIT               569
#define IDC_ITEM_INGREDIENT         622
#define IDC_ITEM_SECTION            623

// Assign Store Sections and Edit Stores.
#define IDC_ASSIGN_EDIT_STORES      3
#define IDC_ASSIGN_ADD              4
#define IDC_ASSIGN_HELP             168
#define IDC_ASSIGN_ALL              752
#define IDC_ASSIGN_ASSIGNED         764
#define IDC_ASSIGN_UP               766
#define IDC_ASSIGN_DOWN             767
#define IDC_ASSIGN_REMOVE           769
#define IDC_ASSIGN_STORE            770
#define IDC_STORES_ADD              4
#define IDC_STORES_HELP             145
#define IDC_STORES_DELETE           147
#define IDC_STORES_SAVE             547
#define IDC_STORES_COPY             620
// 770 is also IDC_ASSIGN_STORE in Assign Store Sections. The two stay apart because each lookup
// goes through its own dialog window.
#define IDC_STORES_COPY_FROM        770
#define IDC_STORES_LIST             771
#define IDC_STORES_NAME             772

// Strings.
#define IDS_ITEM_ADDED_TO_SHOP      6
#define IDS_ITEM_NOT_ADDED_TO_SHOP  7
#define IDS_SELECT_ITEM_TO_ADD      24
#define IDS_RECIPE_TO_SHOP_LIST     21
#define IDS_ALREADY_IN_SHOP_LIST    81
#define IDS_SPECIALS_TO_SHOP_LIST   83
#define IDS_PLAN_TO_SHOP_LIST       84
#define IDS_DAYS_TO_SHOP_LIST       150
#define IDS_SHOP_COMBINED_ITEM      135
#define IDS_SHOP_DELETE_RECIPE      136
#define IDS_SHOP_DELETE_ITEM        137
// The frequent and pantry texts run in step, each pantry id being the frequent one plus 2: 138 and
// 140, 139 and 141. The captions and prompts at 33601 to 33604 follow the same pattern.
#define IDS_FREQUENT_AGAIN          138
#define IDS_FREQUENT_ADD            139
#define IDS_PANTRY_AGAIN            140
#define IDS_PANTRY_ADD              141
#define IDS_ITEM_DELETE_ASK         213
#define IDS_ITEM_NOT_FOUND          214
#define IDS_UNIT_NOT_IN_DATABASE    215
#define IDS_SHOP_NAME_TOO_LONG      246
#define IDS_SHOP_NAME_NEEDED        251
#define IDS_SHOP_LIST_CREATE        252
#define IDS_SHOP_NAME_CHARACTERS    255
#define IDS_STORE_EXISTS            267
#define IDS_STORE_ADD_ASK           268
#define IDS_STORE_NOT_ADDED         269
#define IDS_STORE_DELETE_ASK        270
#define IDS_STORE_RENAME_ASK        271
#define IDS_STORE_NOT_RENAMED       272
#define IDS_SORT_ALL_SECTIONS       273
#define IDS_SORT_INGREDIENT         274
#define IDS_SORT_RECIPE             275
#define IDS_SORT_STORE_PREFIX       276
// The jump from 276 to 285 is not free space: resource.h uses 277 to 284 for the shopping-list
// manager's strings.
#define IDS_STORE_SAVE_SWITCH       285
#define IDS_STORE_SAVE_EDIT         286
#define IDS_STORE_SAVE_CLOSE        287
#define IDS_FREQUENT_STILL_SHOWN    288
#define IDS_SHOP_LIST_NAME_FIELD    33600
#define IDS_FREQUENT_CAPTION        33601
#define IDS_FREQUENT_PROMPT         33602
#define IDS_PANTRY_CAPTION          33603
#define IDS_PANTRY_PROMPT           33604
#define IDS_PANTRY_SOURCE           33605

// The shopping colours: form, text, list, list text, selection.
#define IDS_COLOURS_SHOP            840
#define IDS_COLOURS_SHOP_2          841
#define IDS_COLOURS_SHOP_3          842
#define IDS_COLOURS_SHOP_4          843
#define IDS_COLOURS_SHOP_5          844
// New strings of this group's own take ids 33600-33799 (each group has its own range, so
// that no two groups give one id twice).
