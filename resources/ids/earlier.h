#pragma once
// Importing the earlier products' cookbooks: resource ids.
// New strings of this group's own take ids 34000-34199 (each group has its own range, so
// that no two groups give one id twice).

#define IDS_LARDERON_UPDATE            400
#define IDS_LOADING_RECIPE_TITLES      594
#define IDS_CONFIG_DATA_SOURCE         34000
#define IDS_INDEXING_TABLE             34001
#define IDS_PERCENT_COMPLETE           34002
#define IDS_RECIPE_PROGRESS            34003
#define IDS_RETRIEVING_INGREDIENTS     34004
#define IDS_LABEL_IMPORT_CHAPTERS      34005
#define IDS_LABEL_IMPORT_RECIPE        34006
#define IDS_LABEL_IMPORT_QUANTITY      34007
#define IDS_LABEL_IMPORT_INGREDIENTS   34008
#define IDS_LABEL_IMPORT_EMBEDDED      34009
#define IDS_LABEL_IMPORT_BASIC         34010
#define IDS_LABEL_IMPORT_NUTRITION     34011
#define IDS_EMBEDDED_RECIPE_CYCLE      34012
#define IDS_SOURCE_COPY_FAILED         34013
