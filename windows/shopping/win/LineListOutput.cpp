/*
 * Collects a shopping list's written output as list entries instead of drawing it. Fill runs the
 * writer with this object as its device, and each text or rule written back becomes an entry.
 */
#include "LineListOutput.h"

#include "ShopListWriter.h"

CLineListOutput::CLineListOutput() = default;

CLineListOutput::~CLineListOutput()
{
    DeleteAll();
}

int CLineListOutput::WriteText(const char* text, const ParaFormat* format)
{
    if (format)
        SetFormat(*format);
    // The list draws one line of plain text: a tab shows as a blank.
    CString line = text ? text : "";
    line.Replace('\t', ' ');
    AddTail(new CListEntry(line, m_format.nTypeCode, m_format.lItemData));
    return 1;
}

int CLineListOutput::WriteRule(int)
{
    AddTail(new CListEntry("__", ENTRY_SEPARATOR, 0));
    return 1;
}

void CLineListOutput::Fill(const ShopLines& lines)
{
    DeleteAll();
    // The format is reset so that text written without one cannot inherit the type code and item
    // data of the previous filling.
    m_format = ParaFormat();
    CShopListWriter writer(this, lines);
    writer.Run();
}

CListEntry* CLineListOutput::EntryAt(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    POSITION pos = FindIndex(index);
    return pos ? dynamic_cast<CListEntry*>(GetAt(pos)) : nullptr;
}
