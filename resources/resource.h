#pragma once
// Resource ids of the main program, shared by the .rc files and the code.
// Strings are addressed by the numbers the string table gives them.

#define IDS_FACE_SERIF              89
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
#define IDS_SOURCE_ACCESS_DATA      24835
#define IDS_SOURCE_FOXPRO           24836
#define IDS_SOURCE_PROVENDRA        24838

// Opening a cookbook and the read side of the database object
#define IDS_ALL_CATEGORIES          71
#define IDS_ALL_RECIPES             90
#define IDS_ALL_MEAL_PLANS          91
#define IDS_ALL_RECIPES_WITH_PHOTOS 111
#define IDS_CANNOT_OPEN_DEFAULT     226
#define IDS_CANNOT_OPEN_SELECTED    227
#define IDS_RECIPE_NOT_FOUND        266
#define IDS_MAIN_TITLE              562
#define IDS_COOKBOOK_READ_ONLY      597
#define IDS_COOKBOOK_DATA_SOURCE    24843
#define IDS_NOT_IN_THIS_BUILD       30200
#define IDS_NO_RECORD_IDS_LEFT      31600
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
#define IDC_HELP_BUTTON             145
#define IDD_PROGRESS                210
#define IDC_PROGRESS_LINE1          211
#define IDC_PROGRESS_PICTURE        212
#define IDC_PROGRESS_LINE2          213
#define IDD_CANCEL                  641
#define IDI_CANCEL                  642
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
#define IDC_TOOL_START              161
#define IDC_TOOL_CONTENTS           162
#define IDC_TOOL_RELATED            163
#define IDC_TOOL_MEALPLANS          164
#define IDC_TOOL_SHOPPING           165
#define IDC_TOOL_CALENDAR           166
#define IDC_TOOL_PRINT              167
#define IDC_TOOL_HELP               168
#define IDC_TOOL_EXIT               169
#define ID_RELATED_FIRST            320
#define ID_RELATED_LAST             329
// Start-up form commands
#define ID_FIRST_RECIPES            101
#define ID_FIRST_SHOPPING           102
#define ID_FIRST_MEALPLANS          103
#define ID_FIRST_INFORMATION        104
#define ID_FIRST_HELP               57668
// Form commands the application and the drop buttons send to the forms
#define ID_ADD_TO_MEAL_PLAN         88
#define ID_ADD_TO_CALENDAR          89
#define ID_ADD_TO_SPECIALS          90
#define ID_ADD_TO_SHOPPING_LIST     91
#define ID_PRINT_CURRENT            92
#define ID_NUMBER_OF_SERVINGS       93
#define ID_ADD_TO_FREQUENT          800
#define ID_ADD_TO_PANTRY            801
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
#define IDS_COLOURS_FIRST_FORM      800
#define IDS_COLOURS_FIRST_FORM_2    801
#define IDS_COLOURS_TOOL_FORM       870
#define IDS_WINDOW_NOT_BUILT        30500
#define IDS_COMMAND_NOT_BUILT       30501

// The formatted text engine, output devices and index cards
#define IDS_PRINTING                27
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
#define IDC_DRAG_CURSOR             555
#define IDC_NO_DROP_CURSOR          556
