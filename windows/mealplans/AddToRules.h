#pragma once
// The arithmetic of the add-to actions, apart from their windows.

#include <cstdint>

class CRecipeListItem;

// The servings a recipe is offered at: those the user chose for it, else its own.
int16_t OfferedServings(const CRecipeListItem& entry);
// The day a plan's item lands on when the plan is added at dialogDay: day 1
// of the plan becomes dialogDay; at day 0 the items keep their days.
int16_t ShiftedDay(int16_t itemDay, int16_t dialogDay);
