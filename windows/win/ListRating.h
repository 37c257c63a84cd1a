#pragma once
// A rating given to a row of a recipe list: the list's cached row takes it and
// it is written to the cookbook; a refused write puts the old rating back, so
// the row goes on showing what is stored. Outside a re-sort only that row is
// painted again.

#include <cstdint>

#include "VListBox.h"

// TRUE when the rating was stored.
BOOL StoreRowRating(CSortedRecipeListItem& row, int16_t rating);
void RepaintListRow(CRecipeVListBox& list, int row);
