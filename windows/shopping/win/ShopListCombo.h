#pragma once
// The shopping list names a combo box offers: the "*.shp" files of the
// current folder (the program folder), each without its extension.

#include <vector>

#include "CString.h"

class CComboBox;

std::vector<CString> FindShopListNames();
// Empties and fills the combo; the entry equal to `current` (exactly) is
// selected, none when no entry is.
void FillShopListCombo(CComboBox& combo, const char* current);
// The combo's entries, in order.
std::vector<CString> ComboEntries(CComboBox& combo);
