#pragma once
// A browsing form's colours: the table read from the string table, the
// form's and the lists' brushes made from it, and the answer to WM_CTLCOLOR
// (the form's brush for the form and its texts, drawn transparently in the
// text colour, the lists' brush for list boxes).

#include <memory>

#include "ClassLibUi.h"
#include "ColourTable.h"

class CFormColours {
public:
    // Entries of the table the brushes and the text are made from.
    struct Entries {
        int form;
        int text;
        int list;
    };
    CFormColours(const UINT (&ids)[kColourTableSize], Entries entries);

    COLORREF operator[](int entry) const { return m_table.colours[entry]; }
    // The brush for the control type; 0 for the types left to the default.
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    void DeleteBrushes();

private:
    ColourTable m_table;
    Entries m_entries;
    CBrush m_brForm;
    CBrush m_brList;
};
