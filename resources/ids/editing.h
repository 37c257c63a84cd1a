#pragma once
// Editing a recipe: the edit form, its pane, line editor, side panels, nutrition and duplicate dialogs: resource ids.
// New strings of this group's own take ids 33000-33199 (each group has its own range, so
// that no two groups give one id twice).

// The recipe edit form (template 569) and its accelerators, which the line editor shares.
#define IDD_RECIPE_EDIT_FORM        569
#define IDR_EDIT_ACCEL              362
#define IDC_EDIT_CHAPTER_COMBO      683
#define IDC_EDIT_CHAPTER_LABEL      684
#define IDC_EDIT_PANE_PLACE         131
#define IDC_EDIT_VIEWER_FRAME       526
#define IDC_EDIT_SAVE               547
#define IDC_EDIT_CATEGORIES         548
#define IDC_EDIT_REFERENCES         643
// Keys of the form and the line editor.
#define ID_NEXT_FIELD               40041
#define ID_PREV_FIELD               40042
#define ID_LINE_DOWN                40043
#define ID_LINE_UP                  40044

// The editing pane's fields, top to bottom in table order.
#define IDC_PANE_TITLE              10000
#define IDC_PANE_SUBTITLE           10001
#define IDC_PANE_INTRO              10002
#define IDC_PANE_DIRECTIONS         10003
#define IDC_PANE_SERVINGS           10004
#define IDC_PANE_YIELD              10005
#define IDC_PANE_PREP_TIME          10006
#define IDC_PANE_COOK_TIME          10007
#define IDC_PANE_STAND_TIME         10008
#define IDC_PANE_COST               10009
#define IDC_PANE_COST_UNIT          10010
#define IDC_PANE_SOURCE             10011
#define IDC_PANE_DATE               10012
#define IDC_PANE_PAGE               10013
#define IDC_PANE_LINES              10014

// The ingredient line editor (template 571).
#define IDD_INGREDIENT_LINE         571
#define IDC_LINE_QUANTITY           558
#define IDC_LINE_UNIT               569
#define IDC_LINE_INGREDIENT         622
#define IDC_LINE_RECIPE             755
#define IDC_LINE_PREPARATION        562
#define IDC_LINE_CLOSE              565
#define IDC_LINE_QUANTITY_LABEL     740
#define IDC_LINE_UNIT_LABEL         741
#define IDC_LINE_INGREDIENT_LABEL   742
#define IDC_LINE_PREPARATION_LABEL  743

// The ingredient side panel, its controls made in code.
#define IDC_PANEL_OPTIONAL          563
#define IDC_PANEL_PREP_FIRST        564
#define IDC_PANEL_RECIPE_LINE       678
#define IDC_PANEL_DELETE_LINE       147
#define IDC_PANEL_INSERT_LINE       679
#define IDC_PANEL_NEW_INGREDIENT    663
#define IDC_PANEL_FIND_INGREDIENT   682

// The recipe nutrition edit dialog (template 3).
#define IDD_NUTRITION_EDIT          3
#define IDC_NUTRITION_TITLE         782
#define IDC_NUTRITION_CALORIES      593
#define IDC_NUTRITION_TOTAL_FAT     583
#define IDC_NUTRITION_SAT_FAT       581
#define IDC_NUTRITION_CHOLESTEROL   582
#define IDC_NUTRITION_SODIUM        587
#define IDC_NUTRITION_CARBO         584
#define IDC_NUTRITION_FIBER         592
#define IDC_NUTRITION_SUGARS        585
#define IDC_NUTRITION_PROTEIN       586
#define IDC_NUTRITION_VITAMIN_A     588
#define IDC_NUTRITION_VITAMIN_C     590
#define IDC_NUTRITION_IRON          591
#define IDC_NUTRITION_ALCOHOL       589
#define IDC_NUTRITION_CALCIUM       594
#define IDC_NUTRITION_READ_ONLY     1004

// The duplicate recipe dialog (template 647).
#define IDD_DUPLICATE_RECIPE        647
#define IDC_DUPLICATE_FROM          763
#define IDC_DUPLICATE_TITLE         761
#define IDC_DUPLICATE_CHAPTER       683

// Strings of the editors.
#define IDS_SAVE_NEEDS_TITLE        32
#define IDS_SAVE_FAILED             33
#define IDS_CHAPTER_TOO_LONG        34
#define IDS_CHAPTER_MISSING         35
#define IDS_CHAPTER_ADD_QUESTION    36
#define IDS_INVALID_UNIT            41
#define IDS_INGREDIENT_ADD_QUESTION 42
#define IDS_CHAPTER_NOT_CREATED     228
#define IDS_TITLE_IN_USE            245
#define IDS_LINE_RECIPE_NOT_FOUND   247
#define IDS_QUANTITY_TOO_LARGE      253
#define IDS_COST_TOO_LARGE          254
#define IDS_DUPLICATE_NEEDS_TITLE   257
#define IDS_DUPLICATE_QUESTION      258
#define IDS_DUPLICATE_TITLE_FIELD   259
#define IDS_SPELL_COMPLETE          33000
#define IDS_SPELL_FAILED            33001
#define IDS_NUTRITION_EDIT_CAPTION  33002
#define IDS_DUPLICATE_NEEDS_CHAPTER 33003
#define IDS_NUTRITION_NEGATIVE      33004
