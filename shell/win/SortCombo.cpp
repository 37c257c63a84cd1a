/*
 * Fills an empty combo box from the string range 512 to 521 (512 + 10 - 1); a filled one only
 * changes its selection.
 */
#include "SortCombo.h"

#include "DialogUtil.h"

namespace {

const UINT kFirstSortText = 512;
const int kSortOrders = 10;

}  // namespace

void FillSortCombo(HWND combo, int selection)
{
    if (::SendMessageA(combo, CB_GETCOUNT, 0, 0) == 0)
        AddStringRange(combo, true, kFirstSortText, kFirstSortText + kSortOrders - 1);
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}
