#pragma once
// The report writer of the shopping list: hands the list's lines (the data
// layer decides what they say) to an output device, each in its paragraph
// format with its item code and item data, so that the shopping window can
// tell what a selected line stands for and a printout looks as the window.

#include "ReportWriter.h"
#include "ShopLines.h"

class CShopListWriter : public CReportWriter {
public:
    CShopListWriter(COutputDevice* pDevice, const ShopLines& lines);

    // Writes every line; the device's format is put back when done. A device
    // the user aborted takes nothing more.
    int Run() override;

private:
    void WriteParagraph(const ShopLine& line);

    const ShopLines& m_lines;
};
