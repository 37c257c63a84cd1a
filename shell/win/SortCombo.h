#pragma once
// The "Sort by" combo boxes of the recipe list and contents forms.

#include <windows.h>

// Adds the ten sort order texts when the combo is empty, then selects the
// entry at the index (an entry's position is its sort order).
void FillSortCombo(HWND combo, int selection);
