/*
 * Makes the form and list brushes once from the loaded colours and hands them out for each control
 * colour request.
 */
#include "FormColours.h"

CFormColours::CFormColours(const UINT (&ids)[kColourTableSize], Entries entries) : m_entries(entries)
{
    LoadColourTable(ids, m_table.colours);
    m_brForm.CreateSolidBrush(m_table.colours[entries.form]);
    m_brList.CreateSolidBrush(m_table.colours[entries.list]);
}

HBRUSH CFormColours::CtlColor(CDC* pDC, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
        return m_brForm;
    case CTLCOLOR_LISTBOX:
        return m_brList;
    case CTLCOLOR_STATIC:
        pDC->SetTextColor(m_table.colours[m_entries.text]);
        pDC->SetBkMode(TRANSPARENT);
        return m_brForm;
    default:
        return nullptr;
    }
}

// Once deleted, the brushes convert to null handles, so callers of CtlColor fall back to their
// default.
void CFormColours::DeleteBrushes()
{
    m_brForm.DeleteObject();
    m_brList.DeleteObject();
}
