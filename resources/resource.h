/*
 * Collects the program's resource numbers in one place, first the shared ones and then, through
 * the includes at the end, those of each group of windows. It holds nothing but macros with
 * literal values, so the resource scripts and the C++ code can both read it and the order of the
 * blocks does not matter. Numbers need to be unique just within their kind: strings among strings,
 * templates among templates, controls within one window, commands among commands. Thus 89 is both
 * the string IDS_FACE_SERIF and the command ID_ADD_TO_CALENDAR. Values must fit in 16 bits, at
 * most 65535.
 */
#pragma once
// Resource ids of the main program, shared by the .rc files and the code.
// Strings are addressed by the numbers the string table gives them.

#define IDS_FACE_SERIF              89
// If codes are added to this base, 179 is the first to run into another string defined here: 24656
// + 179 = 24835, IDS_SOURCE_ACCESS_DATA.
#define IDS_ERROR_BASE              24656
#define IDS_PRODUCT_CAPTION         24851
#define IDS_ERROR_CAPTION           24860

// Copy errors of media files
#define IDS_COPY_NOT_FOUND          30101
#define IDS_COPY_UNREADABLE         30102
#define IDS_COPY_UNWRITABLE         30103
#define IDS_COPY_NO_FOLDER          30104
#define IDS_COPY_PROTECTED          30105
#define IDS_COPY_UNKNOWN            30106
#define IDS_COPY_TO                 30107

// The SQL layer: record set failures and data source kinds
#define IDS_SQL_DATABASE_ERROR      595
#define IDS_SQL_ERROR_UPDATING      9970
#define IDS_SQL_ERROR_DELETING      9971
#define IDS_SQL_ERROR_REQUERYING    9972
#define IDS_SQL_ERROR_OBTAINING     9973
#define IDS_SQL_ERROR_VALIDATING    9974
#define IDS_SQL_RECORDSET_SUFFIX    9975
#define IDS_SQL_VALIDATING_SUFFIX   9976
#define IDS_SQL_NO_SIZE_ARRAY       9977
#define IDS_SQL_NO_BUFFER_ARRAY     9978
// 24837 is missing from this run, so a source kind cannot be turned into its string by adding an
// index to the first id; pick each by name.
#define IDS_SOURCE_ACCESS_DATA      24835
#define IDS_SOURCE_FOXPRO           24836
#define IDS_SOURCE_PROVENDRA        24838

// Opening a cookbook and the read side of the database object
#define IDS_ALL_CATEGORIES          71
#define IDS_ALL_RECIPES             90
#define IDS_ALL_MEAL_PLANS          91
// The matching lists for videos and sounds are 165 and 166, further down with the contents form,
// so the three ids cannot be computed from one another.
#define IDS_ALL_RECIPES_WITH_PHOTOS 111
#define IDS_CANNOT_OPEN_DEFAULT     226
#define IDS_CANNOT_OPEN_SELECTED    227
#define IDS_RECIPE_NOT_FOUND        266
#define IDS_MAIN_TITLE              562
#define IDS_COOKBOOK_READ_ONLY      597
#define IDS_COOKBOOK_DATA_SOURCE    24843
#define IDS_NOT_IN_THIS_BUILD       30200
#define IDS_NO_RECORD_IDS_LEFT      31600
// The singular text is 31601 and the plural 592. They are not neighbours, so code has to choose
// between the two names and not add one for a plural.
#define IDS_DELETING_CHAPTER_RECIPE 31601
#define IDS_DELETING_CHAPTER_RECIPES 592

// Class library window layer: the data exchange's messages
#define IDS_DDX_PARSE_INT           61712
#define IDS_DDX_PARSE_UINT          61713
#define IDS_DDX_PARSE_REAL          61714
#define IDS_DDX_RANGE_INT           61715
#define IDS_DDX_RANGE_UINT          61716
#define IDS_DDX_RANGE_REAL          61717
#define IDS_DDX_MAX_CHARS           61718

// Recipe search, lists and caches
#define IDS_GETTING_INFORMATION     76
#define IDS_LOADING_CATEGORIES      30300

// Shell dialogs: Set Media Path, progress and cancel dialogs, the Help button
#define IDS_FIELD_TOO_LONG          40
#define IDS_NO_PATH_SPECIFIED       289
#define IDS_CREATE_DIRECTORY        290
#define IDS_CANNOT_CREATE_DIRECTORY 291
#define IDS_HELP_FILE               24846
#define IDS_ABORTING                30510
// The Find, item list, store editing and list selection dialogs give their help button this same
// 145. The ingredient and Assign Store Sections dialogs use 168 and the import and export dialogs
// 57669, so a handler bound to 145 does not reach those.
#define IDC_HELP_BUTTON             145
#define IDD_PROGRESS                210
#define IDC_PROGRESS_LINE1          211
#define IDC_PROGRESS_PICTURE        212
#define IDC_PROGRESS_LINE2          213
#define IDD_CANCEL                  641
// Same number as the template IDD_EXPORT. Icons and dialogs are separate resource types, so the
// two do not collide.
#define IDI_CANCEL                  642
// This is 3 and not IDCANCEL, which is 2. Esc is reported by the dialog manager as 2, so it does
// not arrive under this id.
#define IDC_CANCEL_BUTTON           3
#define IDC_CANCEL_LINE1            747
#define IDC_CANCEL_LINE2            748
#define IDD_SET_MEDIA_PATH          650
#define IDC_MEDIA_DIRECTORY         773

// The main program: main frame, navigator, start-up form, tool bar and About box
#define IDR_MAINFRAME               562   // menu, icon, accelerators, title
#define IDR_GENERIC_DOC             561   // the form templates' resource
#define IDR_FIRST_FORM_ACCEL        363
#define IDD_FIRST_FORM              559
#define IDD_TOOL_FORM               560
#define IDD_ABOUT                   638
#define IDC_FIRST_RECIPES_FRAME     504
#define IDC_FIRST_MEALPLANS_FRAME   505
#define IDC_FIRST_INFO_FRAME        507
#define IDC_FIRST_RECIPES_TEXT      509
#define IDC_FIRST_MEALPLANS_TEXT    511
#define IDC_FIRST_INFO_TEXT         512
#define IDC_FIRST_TITLE_PICTURE     517
#define IDC_FIRST_STRIPE_PICTURE    533
#define IDC_FIRST_LOGO_PICTURE      744
#define IDC_ABOUT_BUILD_DATE        24833
// The tool bar ids run without a gap from 161 to 169. Some recur in dialogs for a like purpose,
// such as 167 for printing in the calendar and item list dialogs, and 168 for help in the
// ingredient dialog.
#define IDC_TOOL_START              161
#define IDC_TOOL_CONTENTS           162
#define IDC_TOOL_RELATED            163
#define IDC_TOOL_MEALPLANS          164
#define IDC_TOOL_SHOPPING           165
#define IDC_TOOL_CALENDAR           166
#define IDC_TOOL_PRINT              167
#define IDC_TOOL_HELP               168
#define IDC_TOOL_EXIT               169
// First and last of ten command ids for the related items. Subtracting the first gives the index:
// 323 - 320 = 3, the fourth item. Keep 320 to 329 free of other commands, or they would be taken
// for related items.
#define ID_RELATED_FIRST            320
#define ID_RELATED_LAST             329
// Start-up form commands
#define ID_FIRST_RECIPES            101
#define ID_FIRST_SHOPPING           102
#define ID_FIRST_MEALPLANS          103
#define ID_FIRST_INFORMATION        104
// Equal to ID_FORM_HELP of the browsing forms, so help carries one command number on the start-up
// form and on those.
#define ID_FIRST_HELP               57668
// Form commands the application and the drop buttons send to the forms
#define ID_ADD_TO_MEAL_PLAN         88
#define ID_ADD_TO_CALENDAR          89
#define ID_ADD_TO_SPECIALS          90
#define ID_ADD_TO_SHOPPING_LIST     91
#define ID_PRINT_CURRENT            92
#define ID_NUMBER_OF_SERVINGS       93
#define ID_KITCHEN_REFERENCE        94
#define ID_ADD_TO_FREQUENT          800
#define ID_ADD_TO_PANTRY            801
// One below IDM_TOOLS_ASSIGN_RATING, 40068. The two are easily confused, and a handler bound to
// one does not receive the other.
#define ID_ASSIGN_RATING            40067
// Menu commands of the main frame
#define IDM_FILE_NEW                57600
#define IDM_FILE_OPEN               57601
#define IDM_FILE_IMPORT             40023
#define IDM_FILE_EXPORT             40024
#define IDM_FILE_PAGE_SETUP         40013
#define IDM_FILE_PRINT              57607
#define IDM_FILE_PRINT_CHAPTER      40075
#define IDM_FILE_PRINT_PREFS        40052
#define IDM_FILE_MEDIA_PATH         40073
#define IDM_FILE_EXIT               40014
#define IDM_FILE_UNUSED             40011
#define IDM_EDIT_CUT                57635
#define IDM_EDIT_COPY               57634
#define IDM_EDIT_PASTE              57637
#define IDM_EDIT_DELETE             40018
#define IDM_EDIT_DUPLICATE          40061
#define IDM_ADD_RECIPE              40027
#define IDM_ADD_MEAL_PLAN           40028
#define IDM_ADD_INGREDIENT          40029
#define IDM_EDIT_FIND               57636
#define IDM_EDIT_INGREDIENT         40047
#define IDM_EDIT_CATEGORIES         40054
#define IDM_EDIT_CHAPTERS           40058
#define IDM_EDIT_REFERENCES         40059
#define IDM_EDIT_STORE_SECTIONS     40069
#define IDM_VIEW_CONTENTS           40019
#define IDM_VIEW_STARTUP            40020
#define IDM_VIEW_FONT               40022
#define IDM_TOOLS_ADD_MEAL_PLAN     40033
#define IDM_TOOLS_ADD_SHOPPING      40034
#define IDM_TOOLS_ADD_CALENDAR      40057
#define IDM_TOOLS_SERVINGS          40035
#define IDM_TOOLS_ADD_FREQUENT      40055
#define IDM_TOOLS_ADD_PANTRY        40056
#define IDM_TOOLS_ASSIGN_RATING     40068
#define IDM_TOOLS_SPELL_CHECK       40074
#define IDM_TOOLS_ADD_SPECIALS      40025
// Ends of a run of five rating commands, where id minus 563 gives the position: 566 - 563 = 3, the
// fourth. The dialog templates 563 to 566 share these numbers harmlessly, being resources and not
// commands.
#define IDM_RATING_FIRST            563
#define IDM_RATING_LAST             567
#define IDM_HELP_CONTENTS           40037
#define IDM_HELP_SEARCH             40038
#define IDM_HELP_USING              57667
#define IDM_HELP_COOKING            40053
#define IDM_HELP_CONTEXT            57669
#define IDM_HELP_ABOUT              40040
// Strings of the main program
#define IDS_CLIPBOARD_INGREDIENT    23
#define IDS_TEMP_INVALID            29
#define IDS_RESOURCE_FOLDER         73
#define IDS_WORK_FILE_LR4           75
#define IDS_FACE_SANS               88
// The fallbacks stand in the opposite order to the faces: serif is 89 with fallback 92, sans is 88
// with fallback 93. No fixed offset leads from a face to its fallback.
#define IDS_FACE_SERIF_FALLBACK     92
#define IDS_FACE_SANS_FALLBACK      93
#define IDS_PICTURE_STRIPE          96
#define IDS_PICTURE_TITLE16         102
#define IDS_PICTURE_TITLE256        103
#define IDS_PICTURE_LOGO            24850
#define IDS_FIRST_MEALPLANS         2
#define IDS_FIRST_RECIPES           3
#define IDS_FIRST_INFORMATION       5
#define IDS_TITLE_RECIPES           65
#define IDS_TITLE_MEALPLANS         70
#define IDS_NOTHING_TO_VIEW         133
#define IDS_SAVE_CHANGES            134
#define IDS_UNABLE_TO_LOAD          172
#define IDS_TEMP_MISSING            233
#define IDS_TEMP_LOW                234
#define IDS_SHARE_MISSING           235
#define IDS_CONFIRM_EXIT            24852
#define IDS_RESOURCE_MISSING        24854
#define IDS_APP_TITLE               57344
// Colour strings are numbered in tens, one block for each form: 800 here, then 810 category, 820
// recipe list, 830 recipe view, 840 shopping, 850 specials, 860 contents and 870 tool form. A form
// can thus have up to ten entries before it runs into the next block.
#define IDS_COLOURS_FIRST_FORM      800
#define IDS_COLOURS_FIRST_FORM_2    801
#define IDS_COLOURS_TOOL_FORM       870
#define IDS_WINDOW_NOT_BUILT        30500
#define IDS_COMMAND_NOT_BUILT       30501
// Application commands, the servings dialog and the spell checker
#define IDS_DELETE                  162
#define IDS_DELETE_RECIPE           163
#define IDS_DELETE_MEAL_PLAN        164
#define IDS_CONFIG_DATABASE         243
#define IDS_CONFIG_MISSING          244
// Each plain edit text is followed by its ingredient version, one higher: 296 and 297, 298 and
// 299, 300 and 301. Keep the pairs adjacent if a text is added.
#define IDS_CUT                     296
#define IDS_CUT_INGREDIENT          297
#define IDS_COPY                    298
#define IDS_COPY_INGREDIENT         299
#define IDS_PASTE                   300
#define IDS_PASTE_INGREDIENT        301
#define IDS_COOKING_HELP_FILE       24847
// First number of the shell's range, 34600-34799, in the list of ranges at the end. It is defined
// here, so the next shell string starts at 34601 or later.
#define IDS_HELP_FILE_MISSING       34600
#define IDS_SERVINGS_RANGE          39
#define IDS_SERVINGS_RECIPE         67
#define IDS_SERVINGS_MEAL_PLAN      68
#define IDS_LOAD_OUT_OF_MEMORY      10000
#define IDS_LOAD_UNDEFINED          10016
#define IDS_SPELL_LIBRARY           10032
#define IDS_SPELL_MAIN_DICTIONARY   10033
#define IDS_SPELL_CUSTOM_DICTIONARY 10034
#define IDS_SPELL_COOKING_DICTIONARY 10035
#define IDD_SERVINGS                180
#define IDC_SERVINGS_HALVE          181
#define IDC_SERVINGS_DOUBLE         182
#define IDC_SERVINGS_SET            183
#define IDC_SERVINGS_EDIT           184
#define IDC_SERVINGS_SPIN           185
#define IDC_SERVINGS_RESTORE        186
#define IDC_SERVINGS_STORED         187
#define IDC_SERVINGS_PROMPT         188

// The formatted text engine, output devices and index cards
#define IDS_PRINTING                27
// The paper names run from 113 to 118 without a gap, so a position in the list is the id minus
// 113: IDS_PAPER_CARD_4X6 is 115 - 113 = 2. The template strings begin at 120, which leaves room
// for just one more paper, 119.
#define IDS_PAPER_WINDOWS           113
#define IDS_PAPER_CARD_3X5          114
#define IDS_PAPER_CARD_4X6          115
#define IDS_PAPER_AVERY_5388        116
#define IDS_PAPER_AVERY_5389        117
#define IDS_PAPER_INSIGNIA          118
#define IDS_COLUMNS_NO_MEMORY       31000
#define IDS_COLUMNS_CAPTION         31001
#define IDS_CARD_OVER               31002
#define IDS_FACE_FIXED              31003
#define IDD_PRINT_CANCEL            200
#define IDC_PRINT_CANCEL_TEXT       201
// This and the next are cursor resources and not controls, although Windows naming uses the IDC_
// prefix for both. 555 and 556 need to be unique among cursors, so the template IDD_CATEGORY_FORM
// can also be 555.
#define IDC_DRAG_CURSOR             555
#define IDC_NO_DROP_CURSOR          556

// Reports, print and export jobs
#define IDS_PRINT_FILE_REFUSED      86
#define IDS_EXCLUDED_ITEMS_NOTE     112
// First and last of eight strings, 120 to 127. Those between have no name of their own here, so a
// search for a macro will not show that the numbers are reserved.
#define IDS_TEMPLATE_FIRST          120
#define IDS_TEMPLATE_LAST           127
#define IDS_STATUS_RECIPE           160
#define IDS_MARGINS_NEGATIVE        193
#define IDS_MARGINS_TOO_WIDE        194
#define IDS_MARGINS_TOO_HIGH        195
#define IDD_PAGE_SETUP              563
#define IDD_PRINT_PREFERENCES       564
#define IDS_STATUS_MEAL_PLAN        161
// 236 is the export dialog's IDS_EXPORTING_RECIPES and 240 its IDS_DRIVE_SPACE_LOW, both in
// transfer.h, so just 239 lies open between these texts and that header's.
#define IDS_EXPORT_READING          237
#define IDS_EXPORT_WRITING          238
#define IDS_CALENDAR_HEADING        24858
#define IDS_CALENDAR_NUTRITION      24859
#define IDS_UNABLE_TO_OPEN_FILE     31900
#define IDS_NO_CALENDAR_ITEMS       31901
#define IDS_SPECIALS_HEADING        31902

// Shopping-list manager
#define IDS_FREQUENT_ITEM           260
#define IDS_PANTRY_ITEM             261
#define IDS_FREQUENT_ITEMS_LIST     262
#define IDS_PANTRY_ITEMS_LIST       263
#define IDS_NOTHING_TO_PRINT        264
#define IDS_ILLEGAL_FILENAME        277
#define IDS_NO_SHOPPING_ITEMS       278
#define IDS_INGREDIENT_DETAIL       279
#define IDS_ADDITIONAL_ITEMS        280
#define IDS_SUMMARY_OF_INGREDIENTS  281
#define IDS_OPTIONAL_FOOTNOTE       282
#define IDS_UNASSIGNED_SECTIONS     283
#define IDS_RECIPES_INCLUDED        284
#define IDS_SHOP_FILE_DAMAGED       31400
#define IDS_SHOP_FILE_NOT_WRITTEN   31401

// Recipe file formats: the importers' error texts (24576 + code), their import
// categories and progress lines
#define IDS_IMPORT_ERROR_BASE       24576
#define IDS_IMPORT_CATEGORY_TAGGED  31500
#define IDS_IMPORT_CATEGORY_MEALMASTER 31501
#define IDS_IMPORT_CATEGORY_MASTERCOOK 31502
#define IDS_IMPORT_CATEGORIES_STEP  31503
#define IDS_IMPORT_INGREDIENTS_STEP 31504
#define IDS_IMPORT_DIRECTIONS_STEP  31505
// Two texts for a failed import, one with a line and one without, so a failure that has no line
// number needs the second.
#define IDS_IMPORT_FAILED_AT_LINE   31506
#define IDS_IMPORT_FAILED           31507
#define IDS_IMPORT_NOT_STORED       31508

// The browsing forms: contents, category, recipe list and recipe view
#define IDD_CATEGORY_FORM           555
#define IDR_BROWSE_ACCEL            360
// Equal to IDOK, the id the dialog manager sends when Enter is pressed and no default button is
// set. Renumbering it would cut the forms off from that key.
#define IDC_FORM_ENTER              1
#define IDC_FORM_BACK               116
#define IDC_FORM_TITLE              117
#define IDC_CATEGORY_LIST           118
#define IDC_FORM_NUTRITION          132
#define IDC_FORM_PHOTO              133
#define IDC_FORM_INFO               135
#define IDC_FORM_VIEW               152
#define IDC_FORM_EDIT               153
#define IDC_CATEGORY_CAPTION_FRAME  516
#define IDC_CATEGORY_CAPTION        518
#define IDC_CATEGORY_PICTURE_FRAME  519
#define IDC_CATEGORY_PICTURE        520
#define IDC_FORM_PREV               527
#define IDC_FORM_NEXT               528
// The lights nearly mirror their buttons: nutrition 132 and 532, photo 133 and 533, but info 135
// and 534. Adding 400 to the button's id fails for info, so pair them by name.
#define IDC_LIGHT_NUTRITION         532
#define IDC_LIGHT_PHOTO             533
#define IDC_LIGHT_INFO              534
#define ID_FORM_HELP                57668
#define IDS_PICTURE_CAT16           108
#define IDS_PICTURE_CAT256          109
#define IDS_CATEGORY_CAPTION        24853
#define IDS_COLOURS_CATEGORY        810
#define IDS_COLOURS_CATEGORY_2      811
#define IDS_COLOURS_CATEGORY_3      812
#define IDS_COLOURS_CATEGORY_4      813
#define IDS_COLOURS_CATEGORY_5      814
// The contents form (558)
#define IDD_CONTENTS_FORM           558
#define IDC_CONTENTS_LIST           191
#define IDC_TOC_ITEM_LIST           192
#define IDC_TOC_HEADING             522
// Also the value of IDC_LIGHT_INFO, so shared form code that looks up 534 has to know whether it
// is dealing with the contents form.
#define IDC_TOC_KEY                 534
#define IDC_CONTENTS_LABEL          535
#define IDS_COLOURS_TOC             860
#define IDS_COLOURS_TOC_2           861
#define IDS_COLOURS_TOC_3           862
#define IDS_COLOURS_TOC_4           863
#define IDS_COLOURS_TOC_5           864
#define IDS_ALL_RECIPES_WITH_VIDEOS 165
#define IDS_ALL_RECIPES_WITH_SOUNDS 166
#define IDS_DELETE_RECIPE_QUESTION  58
#define IDS_DELETE_RECIPE_FAILED    62
#define IDS_DELETE_PLAN_QUESTION    130
#define IDS_DELETE_PLAN_FAILED      131
#define IDS_DELETE_CATEGORY_HINT    132
#define IDS_CATEGORY_GONE           32200
#define IDD_RECIPE_LIST_FORM        565
#define IDC_MEALPLAN_LIST           151
#define IDC_SORT_LABEL              416
#define IDC_SORT_COMBO              417
#define IDS_COLOURS_LIST            820
#define IDS_COLOURS_LIST_2          821
#define IDS_COLOURS_LIST_3          822
#define IDS_COLOURS_LIST_4          823
#define IDS_COLOURS_LIST_5          824
#define IDS_COLOURS_LIST_6          825
#define IDS_COLOURS_LIST_7          826
#define IDD_RECIPE_VIEW_FORM        566
#define IDC_VIEW_TEXT               131
#define IDC_FORM_LINE_CLICKED       340
// Follows 95, ID_EDIT_SPECIALS_LIST in mealplans.h, at the end of the form commands that begin at
// 88.
#define ID_PRINT_WITH_RECIPES       96
#define IDS_MEALPLAN_NOT_FOUND      265
#define IDS_COLOURS_VIEW            830
#define IDS_COLOURS_VIEW_2          831
#define IDS_COLOURS_VIEW_3          832
#define IDS_COLOURS_VIEW_4          833
#define IDS_COLOURS_VIEW_5          834
#define IDS_COLOURS_VIEW_6          835
#define IDS_COLOURS_VIEW_7          836

// The ids of each group of windows, one header each. New strings of the program's
// own take ids from a range per group: editing 33000-33199, finding 33200-33399,
// filing 32400-32999, meal plans 33400-33599, shopping 33600-33799, import and
// export 33800-33999, earlier cookbooks 34000-34199, the recipe formats
// 34200-34399, the data layer 34400-34599, the shell 34600-34799.
#include "ids/editing.h"
#include "ids/finding.h"
#include "ids/filing.h"
#include "ids/mealplans.h"
#include "ids/shopform.h"
#include "ids/transfer.h"
#include "ids/earlier.h"
