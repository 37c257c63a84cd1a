/*
 * Formats paragraphs for devices that count in character cells rather than pixels. WriteText cuts
 * the text at line feeds, breaks each piece to the line width with BreakCellLine and passes the
 * finished lines to WriteLine. WriteColumns arranges a list as blocks of rows and sends each block
 * through WriteText. The paragraph format is kept in m_format between calls, so a null format
 * means the last one set.
 */
#include "OutputDevice.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "LineBreaks.h"
#include "TextUtil.h"
#include "WinSeam.h"
#include "resource.h"

COutputDevice::COutputDevice() : m_format(ParaFormat::Zero())
{
    // The qualified name runs this class's own calculation, the one a constructor would reach in
    // any case. The lines left start as a full page, so the metrics must come first.
    COutputDevice::UpdateMetrics();
    m_nLinesLeft = m_nLinesPerPage;
}

COutputDevice::~COutputDevice() = default;

int COutputDevice::NewPage()
{
    return 0;
}

// The blank-line code stays in m_format until a new format or item code is set.
int COutputDevice::SkipLine()
{
    m_format.nTypeCode = kTypeBlankLine;
    WriteText(" ", nullptr);
    return 1;
}

// Returns how many characters to print and where the next line starts. With width 5, "abcd efgh"
// gives {4, 5}: index 5 is no blank, so the search goes back to index 4. For non-empty text the
// next start is always above 0, so a caller's loop moves on.
CellBreak BreakCellLine(const char* text, int length, int width)
{
    if (width < 1)
        width = 1;
    if (length <= width)
        return {length, length};
    if (text[width] == ' ') {
        // The blanks before the break stay; the next line starts at the next word.
        int next = width;
        while (next < length && text[next] == ' ')
            ++next;
        return {width, next};
    }
    // Stops at 1 because a break at a leading blank would give an empty line.
    for (int i = width - 1; i >= 1; --i)
        if (text[i] == ' ')
            return {i, i + 1};
    return {width, width};  // one long word: cut, nothing lost
}

int COutputDevice::CellIndent(char kind) const
{
    // The first tab stop serves as the indent, counted in cells; a negative stop counts as 0.
    if (kind == kParaHanging || kind == kParaIndented || kind == kParaHangingAlt)
        return std::max<int>(0, m_format.ValidStops() > 0 ? m_format.anTabs[0] : 0);
    return 0;
}

void COutputDevice::WriteCellLine(const char* text, int length, char kind, int width)
{
    int indent = CellIndent(kind);
    // A text of 10 in a width of 40 gets 15 blanks in front.
    if (kind == kParaCentred)
        indent = std::max(0, (width - length) / 2);
    // Grows with the text: no indent or width can overrun it.
    std::string line(indent, ' ');
    line.append(text, length);
    WriteLine(line.c_str());
}

int COutputDevice::WriteText(const char* text, const ParaFormat* format)
{
    if (format)
        m_format = *format;
    UpdateMetrics();
    const int length = text ? static_cast<int>(std::strlen(text)) : 0;
    std::vector<char> work(text, text + length);
    work.push_back('\0');
    work.push_back('\0');
    // Each tab becomes exactly one blank, so the length stays valid and the cells laid out by
    // WriteColumns keep their positions.
    TabsToBlanks(work.data(), length);
    SplitAtLineFeeds(work.data(), length);
    if (length == 0) {
        WriteLine(" ");
        return 1;
    }
    const char kind = m_format.chKind;
    // The first line borrows the layout of another kind: first-indent starts like an indented one,
    // hanging starts like a plain one. With a line of 40 and a stop of 5, a hanging paragraph has
    // 40 cells first and 35 afterwards.
    char firstKind = kind;
    if (kind == kParaFirstIndent)
        firstKind = kParaIndented;
    else if (kind == kParaHanging || kind == kParaHangingAlt)
        firstKind = kParaPlain;
    bool first = true;
    int pos = 0;
    // The test includes length itself, so a text ending in a line feed still writes the empty line
    // after it.
    while (pos <= length) {
        // One text line runs to the next zero byte; an empty one is a line of its own.
        const char* start = work.data() + pos;
        const int lineEnd = static_cast<int>(std::strlen(start));
        int done = 0;
        // Runs at least once, which is how an empty line gets written. The metrics are refreshed
        // for each line, so a changed width takes effect at once.
        do {
            const char lineKind = first ? firstKind : kind;
            first = false;
            UpdateMetrics();
            const int width = std::max(1, m_nLineWidth - CellIndent(lineKind));
            CellBreak b = BreakCellLine(start + done, lineEnd - done, width);
            WriteCellLine(start + done, b.lineLength, lineKind, width);
            done += b.next;
        } while (done < lineEnd);
        pos += lineEnd + 1;
    }
    return 1;
}

int COutputDevice::WriteColumns(const CStringList& list, int columns, const ParaFormat* format)
{
    if (format)
        m_format = *format;
    // One column or fewer than three strings is not worth a block; each string becomes its own
    // paragraph.
    if (columns <= 1 || list.GetCount() < 3) {
        for (POSITION p = list.GetHeadPosition(); p;)
            WriteText(list.GetNext(p), nullptr);
        return 1;
    }
    UpdateMetrics();
    columns = std::min(columns, kMaxColumns);
    m_nColumns = static_cast<int16_t>(columns);
    m_nColumnGap = kColumnGap;
    const int lineWidth = m_nLineWidth;
    // All columns and the gaps between them share the line: 80 cells, two columns and a gap of 4,
    // for instance, give (80 - 8 + 4) / 2 = 38.
    const int width = std::max(1, (lineWidth - kColumnGap * columns + kColumnGap) / columns);
    m_nColumnWidth = static_cast<int16_t>(width);
    m_format.nTabCount = static_cast<int16_t>(columns);
    for (int k = 0; k < 4; ++k)
        m_format.anTabs[k] = static_cast<int16_t>((k + 1) * (width + kColumnGap));

    std::vector<const CString*> strings;
    // These point into the list, which must stay unchanged until the last block is written.
    for (POSITION p = list.GetHeadPosition(); p;)
        strings.push_back(&list.GetNext(p));
    const int count = static_cast<int>(strings.size());
    const int rowsMax = m_bPaged ? m_nLinesPerPage + 2 : count / columns + 2;
    std::vector<char> block;
    try {
        // Each row has one cell more than the line, for the line feed or the final zero.
        block.assign(static_cast<size_t>(lineWidth + 1) * std::max(rowsMax, 2), ' ');
    } catch (const std::bad_alloc&) {
        VxcMessageBox(nullptr, LoadStringById(IDS_COLUMNS_NO_MEMORY),
                      LoadStringById(IDS_COLUMNS_CAPTION), MB_OK);
        return 1;
    }
    const int rowsCap = static_cast<int>(block.size() / (lineWidth + 1));
    int next = 0;
    while (next < count) {
        const int remaining = count - next;
        // Rounded up: 7 strings in 2 columns need 4 rows. On a paged device the lines left can
        // reduce that, while the -1 of the base LinesLeft sets no limit.
        int rows = (remaining + columns - 1) / columns;
        if (m_bPaged) {
            int left = LinesLeft();
            if (left >= 2 && left < rows)
                rows = left;
        }
        // Two rows at least: the last row takes only "[" lines, so one row could never fill.
        rows = std::clamp(rows, 2, rowsCap);
        // Clears the text, tabs and line ends of the previous block.
        std::fill(block.begin(), block.end(), ' ');
        for (int c = 0; c < columns && next < count; ++c) {
            int r = 0;
            while (r < rows && next < count) {
                const CString& s = *strings[next];
                if (r == 0 && IsBlank(s)) {
                    ++next;  // a column never starts with a blank line
                    continue;
                }
                // Empty strings may take the last row too. With 7 plain strings in 2 columns and 4
                // rows, each column takes 3 and the seventh goes into another block.
                if (r == rows - 1 && s.GetLength() > 0 && s[0] != '[')
                    break;  // the line begins the next column
                // A string longer than the column is cut, not wrapped.
                const int n = std::min(s.GetLength(), width);
                char* cell = block.data() + r * (lineWidth + 1) + c * (width + kColumnGap);
                std::memcpy(cell, static_cast<const char*>(s), n);
                if (n < width)
                    cell[n] = '\t';
                ++next;
                ++r;
            }
        }
        // Line feeds join the rows into one string that WriteText splits again. A row is exactly
        // as long as the line, so it is not wrapped when the format has no indent.
        for (int r = 0; r < rows - 1; ++r)
            block[r * (lineWidth + 1) + lineWidth] = '\n';
        block[(rows - 1) * (lineWidth + 1) + lineWidth] = '\0';
        WriteText(block.data(), nullptr);
    }
    return 1;
}

int COutputDevice::WriteRule(int thickness)
{
    UpdateMetrics();
    std::string dashes(std::max(0, m_nLineWidth - 1), '-');
    WriteLine(dashes.c_str());
    return 1;
}

int COutputDevice::IsAborted()
{
    return 0;
}

int COutputDevice::LinesLeft()
{
    // Stands for no known count; WriteColumns uses a value only from 2 upwards.
    return -1;
}

int COutputDevice::UpdateMetrics()
{
    m_nCurLeft = m_nLeftMargin;
    m_nCurTop = m_nTopMargin;
    m_nLinesPerPage = static_cast<int16_t>(m_nPageLength - m_nTopMargin);
    // A left margin close to or beyond the page width still leaves kMinLineWidth cells, so line
    // breaking has room to work with.
    m_nLineWidth = static_cast<int16_t>(std::max<int>(m_nPageWidth - m_nLeftMargin, kMinLineWidth));
    return m_nLinesPerPage;
}

int COutputDevice::SetFormat(const ParaFormat& format)
{
    m_format = format;
    return 1;
}

void COutputDevice::SetItemCode(int16_t code, int32_t data)
{
    // Only the type code and item data change, while kind and stops stay; a format passed to
    // WriteText later replaces them all.
    m_format.nTypeCode = code;
    m_format.lItemData = data;
}
