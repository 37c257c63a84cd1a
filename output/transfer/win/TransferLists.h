#pragma once
// The recipe list both transfer dialogs share: its count line and buttons,
// its selected rows, and selecting every row for the "All" buttons.

#include <vector>

class CListBox;
class CWnd;

// "%d of %d Selected " in the count line; the Selected button enabled with a
// selection, the All button with any row.
void ShowSelectionCount(CWnd* dialog, const CListBox& list, int selectedButton, int allButton);
// The selected rows in list order.
std::vector<int> SelectedRows(const CListBox& list);
void SelectEveryRow(CListBox& list);
