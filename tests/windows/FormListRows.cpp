/*
 * Reads list rows back through the controls themselves, top to bottom, so tests compare what the
 * lists show.
 */
#include "FormListRows.h"

std::vector<std::string> ListBoxRows(CListBox& list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        rows.push_back(text.c_str());
    }
    return rows;
}

std::vector<std::string> VListRows(CRecipeVListBox& list)
{
    std::vector<std::string> rows;
    for (int32_t row = 0; row < list.GetRowCount(); ++row) {
        char text[kVListRowTextSize] = {};
        VListNotify record{};
        record.value = row;
        record.text = text;
        // The list writes the row's text through record.text; the buffer starts zeroed, so an
        // unanswered row reads as empty.
        list.SendMessage(VLM_GETROWTEXT, 0, reinterpret_cast<LPARAM>(&record));
        rows.push_back(text);
    }
    return rows;
}
