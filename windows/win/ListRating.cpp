/*
 * Stores a row's rating, and repaints single rows.
 */
#include "ListRating.h"

#include "CookbookDatabase.h"

BOOL StoreRowRating(CSortedRecipeListItem& row, int16_t rating)
{
    if (!g_pDatabase)
        return FALSE;
    const int16_t before = row.m_nRating;
    // UpdateRating takes the whole row, so the new value goes in first.
    row.m_nRating = rating;
    if (g_pDatabase->UpdateRating(row))
        return TRUE;
    row.m_nRating = before;
    return FALSE;
}

void RepaintListRow(CRecipeVListBox& list, int row)
{
    RECT rect{};
    VListNotify record{};
    record.value = row;
    // GetItemRect fills rect through this pointer.
    record.text = &rect;
    list.GetItemRect(record);
    list.InvalidateRect(&rect);
    list.UpdateWindow();
}
