#pragma once
// Resources of the main program's window tests.

#define IDD_TEST_FORM        9100
#define IDC_TEST_EDIT        9101
#define IDC_TEST_COMBO       9102
#define IDD_TEST_BIG_FORM    9110
#define IDC_TEST_BIG_EDIT    9111
#define IDC_TEST_BIG_COMBO   9112
#define IDC_TEST_BIG_BUTTON  9113
