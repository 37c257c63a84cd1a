/*
 * Handles a multiple-selection list box in one way for both transfer dialogs, including the empty
 * list.
 */
#include "TransferLists.h"

#include "Controls.h"
#include "Wnd.h"
#include "resource.h"

void ShowSelectionCount(CWnd* dialog, const CListBox& list, int selectedButton, int allButton)
{
    // A single-selection list answers -1, which is taken as nothing selected.
    const int selected = list.GetSelCount() > 0 ? list.GetSelCount() : 0;
    const int count = list.GetCount();
    CString text;
    text.Format(LoadStringById(IDS_TRANSFER_COUNT), selected, count);
    dialog->SetDlgItemText(IDC_TRANSFER_COUNT, text);
    dialog->GetDlgItem(selectedButton)->EnableWindow(selected > 0);
    dialog->GetDlgItem(allButton)->EnableWindow(count > 0);
}

std::vector<int> SelectedRows(const CListBox& list)
{
    std::vector<int> rows(list.GetSelCount() > 0 ? list.GetSelCount() : 0);
    // Cut to the number of rows really copied.
    if (!rows.empty())
        rows.resize(list.GetSelItems(static_cast<int>(rows.size()), rows.data()));
    return rows;
}

void SelectEveryRow(CListBox& list)
{
    // An empty list would otherwise ask for rows 0 to -1.
    if (list.GetCount() > 0)
        list.SelItemRange(TRUE, 0, list.GetCount() - 1);
}
