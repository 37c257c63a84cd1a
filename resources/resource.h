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

// Class library window layer: the data exchange's messages
#define IDS_DDX_PARSE_INT           61712
#define IDS_DDX_PARSE_UINT          61713
#define IDS_DDX_PARSE_REAL          61714
#define IDS_DDX_RANGE_INT           61715
#define IDS_DDX_RANGE_UINT          61716
#define IDS_DDX_RANGE_REAL          61717
#define IDS_DDX_MAX_CHARS           61718
