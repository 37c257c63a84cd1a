#pragma once
// Resource ids of the shell dialog tests (kept clear of the program's own).

#define IDD_UTIL_TEST        62500
#define IDC_UTIL_COMBO       62501
#define IDC_UTIL_SORTED      62502
#define IDC_UTIL_EDIT        62503
#define IDC_UTIL_BUTTON      62504
#define IDC_UTIL_NUMBER      62505
