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
#define IDS_SOURCE_COPY_FAILED         34013
// Categories, references and photos of an import (34100-34149).
#define IDS_RETRIEVING_CATEGORIES      34100
#define IDS_RETRIEVING_REFERENCES      34101
#define IDS_LABEL_IMPORT_CATEGORIES    34102
#define IDS_LABEL_HIERARCHICAL_CATS    34103
#define IDS_LABEL_IMPORT_REF_ITEMS     34104
#define IDS_LABEL_IMPORT_REFERENCES    34105
// The thirteen top-level categories of flat sources, by parent number 0 to 12.
#define IDS_FLAT_TOP_CATEGORY_FIRST    34110
#define IDS_FLAT_TOP_CATEGORY_COUNT    13
