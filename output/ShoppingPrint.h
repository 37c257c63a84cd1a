#pragma once
// The shopping list's printout: the manager's lines for the layout and store,
// written by the shopping list writer on the report output of the print set-up.

#include <cstdint>

#include "WinSeam.h"

class CShopMgr;

// FALSE when the output cannot be opened (the user has been told) or the file
// could not be written whole; TRUE otherwise.
BOOL PrintShoppingList(CShopMgr& manager, int16_t layout, int32_t store);
