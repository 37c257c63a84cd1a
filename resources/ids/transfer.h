/*
 * Numbers the import dialog, the export dialog and the messages of both. The two templates share
 * the IDC_TRANSFER_ controls, so code can treat those the same way in either dialog, while the
 * IDC_IMPORT_ and IDC_EXPORT_ ones belong to one side.
 */
#pragma once
// The import and export dialogs: resource ids.
// New strings of this group's own take ids 33800-33999 (each group has its own range, so
// that no two groups give one id twice).

#define IDD_IMPORT                      626
#define IDD_EXPORT                      642

// Controls of both dialogs.
#define IDC_TRANSFER_RECIPES            697
#define IDC_TRANSFER_FILE               698
#define IDC_TRANSFER_BROWSE             699
#define IDC_IMPORT_SELECTED             700
#define IDC_IMPORT_ALL                  701
#define IDC_IMPORT_READ_TITLES          702
#define IDC_TRANSFER_CHAPTER            703
#define IDC_TRANSFER_COUNT              704
#define IDC_TRANSFER_TYPE               705
#define IDC_IMPORT_SOURCE_CHAPTER       706
#define IDC_EXPORT_SELECTED             749
#define IDC_EXPORT_ALL                  750
// Equal to IDM_HELP_CONTEXT in resource.h, so the button and the menu item send the same command
// number.
#define IDC_TRANSFER_HELP               57669

#define IDS_EXPORT_SELECT_TYPE          142
#define IDS_EXPORT_NO_TYPE              143
#define IDS_EXPORT_NO_RECIPES           144
#define IDS_EXPORT_NO_FILE              145
#define IDS_EXPORT_OVERWRITE            146
#define IDS_EXPORT_READ_ONLY            147
#define IDS_EXPORT_BAD_NAME             148
#define IDS_EXPORT_CANNOT_CREATE        149
// 237 and 238 belong to the export job's strings in resource.h, so this run cannot continue past
// 236.
#define IDS_EXPORTING_RECIPES           236
#define IDS_DRIVE_SPACE_LOW             240
#define IDS_DRIVE_INVALID               241
#define IDS_IMPORT_OWN_COOKBOOK         242
#define IDS_IMPORT_UPDATING_CATEGORIES  24857
// 32600 to 32614 lie inside the 32400-32999 that resource.h lists for filing, so a new filing
// string has to step over them.
#define IDS_IMPORT_SELECT_TYPE          32600
#define IDS_IMPORT_CANNOT_OPEN          32601
#define IDS_IMPORT_VERIFY_TYPE          32602
#define IDS_IMPORT_READING_NAMES        32603
#define IDS_IMPORT_IMPORTING            32604
#define IDS_IMPORT_INTO_CHAPTER         32605
#define IDS_IMPORT_SUCCESSFUL           32606
#define IDS_TRANSFER_COUNT              32607
#define IDS_IMPORT_CHAPTER              32608
#define IDS_IMPORT_TYPE_UNSUPPORTED     32609
#define IDS_IMPORT_PARTLY               32610
#define IDS_IMPORT_NOT_SAVED            32611
#define IDS_IMPORT_FILE_TITLE           32612
#define IDS_EXPORT_FILE_TITLE           32613
#define IDS_IMPORT_NONE_SAVED           32614
