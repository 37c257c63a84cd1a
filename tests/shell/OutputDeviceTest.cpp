/*
 * Checks how paragraphs become lines of character cells. A ParaFormat carries kind, tab stops,
 * size and style; CaptureDevice lays the text out by it and keeps the finished lines, which the
 * tests compare. The line-break helpers change a writable text in place, CollapseLineBreaks first,
 * because SplitAtLineFeeds needs the length it returns. A device keeps its format and lines
 * between calls, so each layout row gets a device of its own, while the rule and item code test
 * relies on that carried state.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CaptureDevice.h"
#include "LineBreaks.h"
#include "ParaFormat.h"

TEST(ParaFormat, DefaultsInitAndStyle)
{
    ParaFormat d;
    const int16_t stops[] = {5, -30, 30, 40, -60, 60, 65, 70, 75, 80};
    EXPECT_EQ(0, d.chKind);
    EXPECT_EQ(10, d.nTabCount);
    EXPECT_EQ(0, std::memcmp(stops, d.anTabs, sizeof stops));
    EXPECT_EQ(100, d.nSize);

    ParaFormat f;
    // The type code and stop 3 are spoiled first, so that Init has to reset them: 7 goes back to 0
    // and 99 to 40.
    f.nTypeCode = 7;
    f.anTabs[3] = 99;
    // The bold bit, 2, is left out of the style, so nBold stays 0 while the other three flags are
    // set. The indent 7 goes into stop 0 only.
    f.Init(1 | 4 | 8, 'h', 7, 160);
    EXPECT_EQ('h', f.chKind);
    EXPECT_EQ(7, f.anTabs[0]);
    EXPECT_EQ(40, f.anTabs[3]);  // Init puts the standard stops back
    EXPECT_EQ(0, f.nTypeCode);
    EXPECT_EQ(160, f.nSize);
    EXPECT_EQ(1, f.nItalic);
    EXPECT_EQ(0, f.nBold);
    EXPECT_EQ(1, f.nUnderline);
    EXPECT_EQ(1, f.nAttr4);

    // Zero() is not the default format: it has no stops and size 0, where a plain ParaFormat has
    // ten stops and size 100.
    ParaFormat z = ParaFormat::Zero();
    EXPECT_EQ(0, z.nTabCount);
    EXPECT_EQ(0, z.nSize);
    EXPECT_EQ(0, z.anTabs[0]);
    // ValidStops limits the count to 0 to 10, so a loop over anTabs bounded by it stays inside the
    // array.
    z.nTabCount = 40;  // more stops claimed than there are
    EXPECT_EQ(10, z.ValidStops());
    z.nTabCount = -3;
    EXPECT_EQ(0, z.ValidStops());
}

TEST(LineBreaks, PreparationInPlace)
{
    // CR LF shrinks to a single zero byte and a lone LF stays for the second step. "p\r\nq\nr" has
    // 6 characters, the result 5, and the freed last place holds a zero. Texts with inner zeros
    // are built with an explicit length, as the literal would otherwise end at the first one.
    struct Row {
        std::string in;
        std::string collapsed;  // after CollapseLineBreaks
        int length;             // its result
        std::string split;      // after SplitAtLineFeeds of the collapsed text
    } rows[] = {
        {"a\r\nb", std::string("a\0b\0", 4), 3, std::string("a\0b\0", 4)},
        {"plain", "plain", 5, "plain"},
        {"\nlead", "\nlead", 5, " lead"},  // a leading LF is a blank
        {"x\ny", "x\ny", 3, std::string("x\0y", 3)},
        {"p\r\nq\nr", std::string("p\0q\nr\0", 6), 5, std::string("p\0q\0r\0", 6)},  // past the zero
        {"a\rb", "a\rb", 3, "a\rb"},  // a lone CR stays
    };
    for (const Row& r : rows) {
        std::string t = r.in;
        const int n = CollapseLineBreaks(&t[0], 0);
        EXPECT_EQ(r.collapsed, t) << r.in;
        EXPECT_EQ(r.length, n) << r.in;
        // The length has to be passed on: the text may already hold zeros, and strlen would stop
        // at the first and miss later line feeds.
        SplitAtLineFeeds(&t[0], n);
        EXPECT_EQ(r.split, t) << r.in;
    }
    char tabs[] = "a\tb\t";
    TabsToBlanks(tabs);
    EXPECT_STREQ("a b ", tabs);
}

namespace {
// The indent becomes stop 0 of the format, which the kinds f, h and i use as their left indent.
std::vector<std::string> Written(const char* text, char kind, int indent = 5)
{
    CaptureDevice d;
    ParaFormat f;
    f.Init(0, kind, indent, 100);
    d.WriteText(text, &f);
    return d.lines;
}
}  // namespace

TEST(OutputDevice, CharacterCellLayout)
{
    const std::string seventy = "The quick brown fox jumps over the lazy dog and keeps on running far";
    // 68 characters; with " x" the text is 70 long, more than the 65 a line holds. Without " far
    // x" 64 remain, which fit. An indent of 5 leaves room for 60, so "running" moves down as well.
    // Centring "abcd" gives (65 - 4) / 2 = 30 blanks.
    ASSERT_EQ(68u, seventy.size());
    const std::string text = seventy + " x";  // 70 characters
    struct Row {
        const char* what;
        std::string text;
        char kind;
        std::vector<std::string> lines;
    } rows[] = {
        {"breaks at the last blank before column 66", text, 0,
         {"The quick brown fox jumps over the lazy dog and keeps on running", "far x"}},
        {"an 80-letter word: 65 then 15", std::string(80, 'w'), 0,
         {std::string(65, 'w'), std::string(15, 'w')}},
        {"a blank at the width ends the line there", std::string(65, 'a') + "   b", 0,
         {std::string(65, 'a'), "b"}},
        {"f indents only the first line", text, 'f',
         {"     The quick brown fox jumps over the lazy dog and keeps on", "running far x"}},
        {"h indents every line but the first", text, 'h',
         {"The quick brown fox jumps over the lazy dog and keeps on running",
          "     far x"}},
        {"i indents every line", text, 'i',
         {"     The quick brown fox jumps over the lazy dog and keeps on", "     running far x"}},
        {"c centres each line", "abcd", 'c', {std::string(30, ' ') + "abcd"}},
        {"an empty text is one blank line", "", 0, {" "}},
        {"tabs are blanks, line feeds end lines, an empty line stays", "a\tb\n\nc", 0,
         {"a b", "", "c"}},
        {"a line feed in an i paragraph is a continuation line", "one\ntwo", 'i',
         {"     one", "     two"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.lines, Written(r.text.c_str(), r.kind)) << r.what;
}

TEST(OutputDevice, IndentWiderThanTheLineStillMakesProgress)
{
    // Stop 0 past the line width: one character per line, nothing lost, no loop.
    std::vector<std::string> lines = Written("abc", 'i', 200);
    // Stops the test before lines[0] is read from an empty vector.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(std::string(200, ' ') + "a", lines[0]);
}

TEST(OutputDevice, RuleSkipLineAndItemCode)
{
    CaptureDevice d;
    d.WriteRule(3);
    ASSERT_EQ(1u, d.lines.size());
    // A rule is one character shorter than the 65 of the line.
    EXPECT_EQ(std::string(64, '-'), d.lines[0]);
    EXPECT_EQ(1, d.SkipLine());
    EXPECT_EQ(1, d.GetFormat().nTypeCode);
    d.WriteText("next", nullptr);
    EXPECT_EQ(1, d.GetFormat().nTypeCode);  // stays for paragraphs without a format
    d.SetItemCode(19, 1234);
    EXPECT_EQ(19, d.GetFormat().nTypeCode);
    EXPECT_EQ(1234, d.GetFormat().lItemData);
    EXPECT_EQ(-1, d.LinesLeft());
    EXPECT_EQ(0, d.IsAborted());
    d.m_nPageWidth = 10;  // never below 15
    d.UpdateMetrics();
    EXPECT_EQ(15, d.m_nLineWidth);
}

TEST(OutputDevice, ColumnsFillTopToBottom)
{
    CaptureDevice d;
    d.m_nPageWidth = 40;
    CStringList list;
    for (const char* s : {"one", "two", "three", "four", "five", "six", "seven"})
        list.AddTail(CString(s));
    d.WriteColumns(list, 2, nullptr);
    // Width (40 - 8 + 4) / 2 = 18; four rows, the last takes only "[" lines.
    ASSERT_FALSE(d.lines.empty());
    // Joined with a bar so that a search finds an item on whichever line it landed, but never
    // across two lines.
    std::string all;
    for (const std::string& l : d.lines)
        all += l + "|";
    for (const char* s : {"one", "two", "three", "four", "five", "six", "seven"})
        EXPECT_NE(std::string::npos, all.find(s)) << s << " in " << all;
    EXPECT_EQ(0u, d.lines[0].find("one"));
    // 18 + 4 = 22. "four" heads the second column, so the first one holds only "one" to "three".
    EXPECT_EQ(22u, d.lines[0].find("four"));  // column 2 at width + gap
    EXPECT_EQ(2, d.m_nColumns);
    EXPECT_EQ(18, d.m_nColumnWidth);

    // Fewer entries than columns: they stand below each other, one a line, without padding.
    CaptureDevice few;
    CStringList two;
    two.AddTail(CString("a"));
    two.AddTail(CString("b"));
    few.WriteColumns(two, 3, nullptr);
    // The extra parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), few.lines);
}
