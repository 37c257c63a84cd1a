/*
 * Numbers the strings for picture errors, ratings and charts, which are found by these values, so
 * a changed number must change in the string table too.
 */
#pragma once
// Ids of the pictures, owner-drawn controls and the graph engine.

#define IDS_PICTURE_NOTFOUND        128
#define IDS_DIB_LOAD_FAILED         216
#define IDS_DIB_TOO_LARGE           217
// The ratings run without a gap from 563 to 567.
#define IDS_RATING_EXCELLENT        563
#define IDS_RATING_GREAT            564
#define IDS_RATING_GOOD             565
#define IDS_RATING_NONE             566
#define IDS_RATING_SKIP             567

// Graph, pie and chart strings share one unbroken run, 31100 to 31110.
#define IDS_GRAPH_ERROR_CAPTION     31100
#define IDS_GRAPH_NO_DC             31101
#define IDS_GRAPH_NO_RECT           31102
#define IDS_GRAPH_NO_GRADED         31103
#define IDS_PIE_SECTOR_COUNT        31104
#define IDS_PIE_NO_MEMORY           31105
#define IDS_CHART_UNAVAILABLE       31106
#define IDS_CHART_PROTEIN           31107
#define IDS_CHART_CARBO             31108
#define IDS_CHART_ALCOHOL           31109
#define IDS_CHART_FAT               31110
