#pragma once
// Where formatted paragraphs go. Reports write only through this interface and
// never know whether the text ends in a window, on the printer or in a file.
// The base lays text out in character cells for the file devices.

#include <cstdint>

#include "CString.h"
#include "ObList.h"
#include "ParaFormat.h"

class COutputDevice {
public:
    static constexpr int kMinLineWidth = 15;
    static constexpr int kMaxColumns = 5;
    static constexpr int kColumnGap = 4;

    COutputDevice();
    COutputDevice(const COutputDevice&) = delete;
    COutputDevice& operator=(const COutputDevice&) = delete;

    // The slots, in this order; derived devices rely on it.
    virtual ~COutputDevice();
    virtual int NewPage();
    virtual int SkipLine();
    virtual int WriteText(const char* text, const ParaFormat* format = nullptr);
    virtual int WriteColumns(const CStringList& list, int columns, const ParaFormat* format = nullptr);
    virtual int WriteRule(int thickness);
    virtual int IsAborted();
    virtual int LinesLeft();
    virtual int UpdateMetrics();
    virtual int WriteLine(const char* text) = 0;

    int SetFormat(const ParaFormat& format);
    ParaFormat& GetFormat() { return m_format; }
    const ParaFormat& GetFormat() const { return m_format; }
    void SetItemCode(int16_t code, int32_t data);

    ParaFormat m_format;
    int32_t m_lReserved = 0;
    int16_t m_nLeftMargin = 0;    // characters
    int16_t m_nTopMargin = 0;     // lines
    int16_t m_nPageWidth = 65;    // characters
    int16_t m_nPageLength = 66;   // lines
    int16_t m_nCurLeft = 0;
    int16_t m_nCurTop = 0;
    int16_t m_nLineWidth = 0;
    int16_t m_nColumns = 0;
    int16_t m_nColumnWidth = 0;
    int16_t m_nColumnGap = kColumnGap;
    int16_t m_nLinesPerPage = 0;
    int16_t m_bPaged = 0;
    int16_t m_nLinesLeft = 0;

protected:
    // Tab stop 0 for the indented kinds, else 0 (characters).
    int CellIndent(char kind) const;
    // One finished character-cell line of the paragraph, indented and centred.
    void WriteCellLine(const char* text, int length, char kind, int width);
};

// Where the character-cell rule breaks a text line of `length` characters that
// does not fit `width`: the line's own length and where the next line starts.
struct CellBreak {
    int lineLength;
    int next;
};
CellBreak BreakCellLine(const char* text, int length, int width);
