#pragma once
// Resource ids of the window layer's test program (kept clear of the program's own).

#define IDR_TESTFRAME       62000
#define IDR_TESTDOC         62001
#define IDD_TESTFORM        62002
#define IDD_TESTDIALOG      62003

// Menu commands of the test frame.
#define ID_TEST_ENABLED     48100
#define ID_TEST_DISABLED    48101
#define ID_TEST_NOHANDLER   48102
#define ID_TEST_CMDONLY     48103
#define ID_TEST_CHECKED     48104
#define ID_TEST_TEXT        48105
#define ID_TEST_SUBFIRST    48106
#define ID_TEST_SUBSECOND   48107
#define ID_TEST_ACCEL       48108

// Commands for the route: each is handled by the named target(s).
#define ID_ROUTE_VIEW       48200
#define ID_ROUTE_DOC        48201
#define ID_ROUTE_CHILD      48202
#define ID_ROUTE_MAIN       48203
#define ID_ROUTE_APP        48204
#define ID_ROUTE_ALL        48205
#define ID_ROUTE_PASSON     48206
#define ID_ROUTE_NONE       48207
#define ID_ROUTE_RANGE1     48210
#define ID_ROUTE_RANGE3     48212

// Controls of the form.
#define IDC_FORM_NAME       48301
#define IDC_FORM_COUNT      48302
#define IDC_FORM_CHECK      48303
#define IDC_FORM_RADIO1     48304
#define IDC_FORM_RADIO2     48305
#define IDC_FORM_RADIO3     48306
#define IDC_FORM_LIST       48307
#define IDC_FORM_BUTTON     48308
#define IDC_FORM_COMBO      48309
#define IDC_FORM_RATIO      48310
#define IDC_FORM_SMALL      48311
#define IDC_FORM_LABEL      48312

// Controls of the modal dialog.
#define IDC_DLG_SERVINGS    48401
#define IDC_DLG_LABEL       48402
