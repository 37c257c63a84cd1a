/*
 * Picks the servings to offer and shifts plan days.
 */
#include "AddToRules.h"

#include "RecipeListItem.h"

int16_t OfferedServings(const CRecipeListItem& entry)
{
    return entry.m_nChosenServings > 0 ? entry.m_nChosenServings : entry.m_nServings;
}

int16_t ShiftedDay(int16_t itemDay, int16_t dialogDay)
{
    // Item day 3 at dialog day 5 lands on 7.
    const int offset = dialogDay > 0 ? dialogDay - 1 : 0;
    return static_cast<int16_t>(itemDay + offset);
}
