#pragma once
// The colours of the shopping form and its list dialogs: one table, and
// buttons drawn transparently on the form's colour.

#include "ClassLibUi.h"
#include "FormColours.h"

// Entries of the table.
enum ShopColour { kShopFormColour, kShopTextColour, kShopListColour, kShopSelectionColour, kShopListTextColour };

extern const UINT kShopColourIds[kColourTableSize];
constexpr CFormColours::Entries kShopColourEntries{kShopFormColour, kShopTextColour, kShopListColour};
// The brush for WM_CTLCOLOR; 0 for the types left to the default.
HBRUSH ShopCtlColor(CFormColours& colours, CDC* pDC, UINT nCtlColor);
