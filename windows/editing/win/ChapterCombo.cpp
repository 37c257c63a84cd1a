/*
 * Lists the cookbook's chapters in a combo box and finds the entry to preselect; without an open
 * cookbook the box stays empty.
 */
#include "ChapterCombo.h"

#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "ListItem.h"

int FillChapterCombo(CComboBox& combo, const CRecordId& chapter)
{
    combo.ResetContent();
    int found = -1;
    if (!g_pDatabase)
        return found;
    CCustObArray chapters;
    g_pDatabase->ReadChapters(chapters);
    for (int i = 0; i < chapters.GetSize(); ++i) {
        auto* entry = dynamic_cast<TOCListItem*>(chapters.GetAt(i));
        if (!entry)
            continue;
        // The index comes from the box, not from i, because skipped entries make the two differ.
        const int at = combo.AddString(entry->m_strName);
        combo.SetItemData(at, static_cast<DWORD_PTR>(entry->m_id.GetNumber()));
        if (!chapter.IsEmpty() && entry->m_id == chapter)
            found = at;
    }
    return found;
}
