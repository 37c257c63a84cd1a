#include "SortCombo.h"

#include "CString.h"

namespace {

const UINT kFirstSortText = 512;
const int kSortOrders = 10;

}  // namespace

void FillSortCombo(HWND combo, int selection)
{
    if (::SendMessageA(combo, CB_GETCOUNT, 0, 0) == 0)
        for (int i = 0; i < kSortOrders; ++i)
            ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LoadStringById(kFirstSortText + i).c_str()));
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(selection), 0);
}
