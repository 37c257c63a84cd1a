#pragma once
// An output device that keeps each written paragraph as one list entry with
// its item code as the kind and its item data as the value, for a list box
// that shows them and tells what a selected line stands for.

#include "CustObList.h"
#include "FaceListBox.h"
#include "OutputDevice.h"
#include "ShopLines.h"

class CLineListOutput : public CCustObList, public COutputDevice {
public:
    CLineListOutput();
    ~CLineListOutput() override;

    int NewPage() override { return 1; }
    int WriteText(const char* text, const ParaFormat* format = nullptr) override;
    int WriteColumns(const CStringList&, int, const ParaFormat* = nullptr) override { return 0; }
    int WriteRule(int thickness) override;
    int IsAborted() override { return 0; }
    int LinesLeft() override { return -1; }
    int WriteLine(const char*) override { return 1; }

    // Empties the list, then writes the lines into it.
    void Fill(const ShopLines& lines);
    CListEntry* EntryAt(int index) const;
    int Count() const { return static_cast<int>(GetCount()); }
};
