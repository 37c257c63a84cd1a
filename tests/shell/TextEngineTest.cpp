#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "FakeSurface.h"
#include "OutputContext.h"
#include "PageOutput.h"
#include "SystemFixture.h"
#include "TextScroll.h"

namespace {
SystemSettings Settings()
{
    SystemSettings s{};
    s.dPageWidth = 8.5;
    s.dPageHeight = 11;
    s.nCardsPerSheet = 1;
    s.dTopMargin = s.dBottomMargin = s.dLeftMargin = s.dRightMargin = 0.25;
    s.font.lfHeight = 20;  // a cell height in pixels: characters 10 wide
    s.font.lfWeight = 400;
    std::strcpy(s.font.lfFaceName, "Test Face");
    return s;
}

ParaFormat Format(char kind, int indent = 5, int size = 100, int16_t type = 0)
{
    ParaFormat f;
    f.Init(0, kind, indent, size);
    f.nTypeCode = type;
    return f;
}

void* const kWindow = reinterpret_cast<void*>(0x1);

// A screen pass on a window `width` pixels wide; margins 10 (the DC font's
// average width) left and right, 5 at the top.
struct Screen {
    explicit Screen(int width, int height = 200)
    {
        settings = Settings();
        ctx.SetSettings(&settings);
        ctx.SetMode(OutputMode::Screen);
        ctx.SetDC(&surface);
        ctx.SetClientSize(width, height);
        ctx.BeginOutput(nullptr, kWindow, 0);
    }
    SystemSettings settings;
    FakeSurface surface;
    COutputContext ctx;
};
}  // namespace

TEST(TextEngine, ParagraphLayoutRules)
{
    struct Row {
        const char* what;
        int width;          // client width
        std::string text;
        ParaFormat format;
        int height;         // result
        std::vector<FakeSurface::Drawn> drawn;  // x, y, text (the rest unchecked)
    } rows[] = {
        {"an empty paragraph is one line", 120, "", Format(0), 20, {}},
        {"greedy breaking at the last blank", 120, "aaaa bbbb cccc", Format(0), 40,
         {{10, 5, "aaaa bbbb"}, {10, 25, "cccc"}}},
        {"a word longer than the line is cut, nothing lost", 120, "abcdefghijklmno", Format(0), 40,
         {{10, 5, "abcdefghij"}, {10, 25, "klmno"}}},
        {"a tab at or left of the text moves two widths of c on", 420, "abcdefg\tx", Format(0), 20,
         {{10, 5, "abcdefg"}, {100, 5, "x"}}},
        {"a tab to its stop", 420, "ab\tx", Format(0), 20, {{10, 5, "ab"}, {60, 5, "x"}}},
        {"CR LF in an i paragraph: an indented continuation line", 420, "one\r\ntwo", Format('i'), 40,
         {{60, 5, "one"}, {60, 25, "two"}}},
        {"f indents the first line only", 420, "one\r\ntwo", Format('f'), 40,
         {{60, 5, "one"}, {10, 25, "two"}}},
        {"h hangs: the first line at the margin", 420, "one\ntwo", Format('h'), 40,
         {{10, 5, "one"}, {60, 25, "two"}}},
        {"c centres on the line's middle", 420, "mid", Format('c'), 20, {{210, 5, "mid"}}},
        {"more tabs than stops", 2000, "a\tb\tc\td\te\tf\tg\th\ti\tj\tk\tl", Format(0), 20, {}},
    };
    for (const Row& r : rows) {
        Screen s(r.width);
        const int y0 = s.ctx.Y();
        EXPECT_EQ(r.height, s.ctx.OutputText(r.text.c_str(), r.format, kWindow)) << r.what;
        EXPECT_EQ(y0 + r.height, s.ctx.Y()) << r.what;
        if (r.drawn.empty())
            continue;
        ASSERT_EQ(r.drawn.size(), s.surface.drawn.size()) << r.what << ": " << s.surface.AllText();
        for (size_t i = 0; i < r.drawn.size(); ++i) {
            EXPECT_EQ(r.drawn[i].text, s.surface.drawn[i].text) << r.what;
            EXPECT_EQ(r.drawn[i].x, s.surface.drawn[i].x) << r.what << " " << r.drawn[i].text;
            EXPECT_EQ(r.drawn[i].y, s.surface.drawn[i].y) << r.what << " " << r.drawn[i].text;
        }
    }
}

TEST(TextEngine, TabbedRowColumns)
{
    Screen s(600);
    ParaFormat f = Format('d', 4);
    f.anTabs[1] = -22;
    f.anTabs[2] = 22;
    EXPECT_EQ(20, s.ctx.OutputText("A\tBB\tCCC\tD", f, kWindow));
    ASSERT_EQ(4u, s.surface.drawn.size());
    EXPECT_EQ(10, s.surface.drawn[0].x);        // column 0 at the margin
    EXPECT_EQ(10 + 40, s.surface.drawn[1].x);   // 4 units
    EXPECT_EQ(10 + 220 - 30, s.surface.drawn[2].x);  // ends at 22 units
    EXPECT_EQ(10 + 220, s.surface.drawn[3].x);
    // Columns past the stops follow the last one, two widths of "c" on.
    ParaFormat few = Format('d', 4);
    few.nTabCount = 1;
    s.surface.drawn.clear();
    s.ctx.OutputText("A\tB\tC", few, kWindow);
    ASSERT_EQ(3u, s.surface.drawn.size());
    EXPECT_EQ(10 + 40 + 10 + 20, s.surface.drawn[2].x);
}

TEST(TextEngine, FontsAndLineHeights)
{
    Screen s(400);
    s.ctx.OutputText("big", Format(0, 5, 160), kWindow);
    EXPECT_EQ(32, s.surface.pushed.front().lfHeight);
    EXPECT_EQ(20, s.ctx.LineHeight());  // the base font's line height afterwards
    const int y = s.ctx.Y();
    EXPECT_EQ(20, s.ctx.OutputText("", Format(0), kWindow));
    EXPECT_EQ(y + 20, s.ctx.Y());
    EXPECT_TRUE(s.surface.fonts.empty());  // every paragraph font released

    // A negative height: the width field holds tenths of a point, the tenths dropped.
    Screen p(400);
    p.settings.font.lfHeight = -1;
    p.settings.font.lfWidth = 125;
    p.surface.lpy = 144;
    p.ctx.BeginOutput(nullptr, kWindow, 0);
    ParaFormat bold = Format(0);
    bold.nBold = 1;
    p.ctx.OutputText("x", bold, kWindow);
    EXPECT_EQ(24, p.surface.pushed.back().lfHeight);  // 12 points at 144 pixels an inch
    EXPECT_EQ(700, p.surface.pushed.back().lfWeight);
    EXPECT_EQ(0, p.surface.pushed.back().lfWidth);

    p.settings.nFixedFont = 1;
    p.ctx.BeginOutput(nullptr, kWindow, 0);
    p.ctx.OutputText("x", Format(0), kWindow);
    EXPECT_STREQ("Tms Rmn", p.surface.pushed.back().lfFaceName);
    EXPECT_EQ(24, p.surface.pushed.back().lfHeight);
}

TEST(TextEngine, MissingFaceIsReplacedForTheRunOnly)
{
    ResetFaceCheck();
    Screen s(400);
    s.surface.hasFaces = false;
    ResetFaceCheck();  // the screen's first pass of the run checks
    s.ctx.BeginOutput(nullptr, kWindow, 0);
    s.ctx.OutputText("x", Format(0), kWindow);
    EXPECT_STREQ("MS Serif", s.surface.pushed.back().lfFaceName);
    EXPECT_STREQ("Test Face", s.settings.font.lfFaceName);  // the user's choice is kept
    ResetFaceCheck();
}

TEST(TextEngine, ClickableRegions)
{
    Screen s(400, 400);
    s.ctx.SetColors(0xFFFFFF, 0, 0, 0xFFFFFF);
    for (int i = 0; i < 11; ++i)
        s.ctx.OutputText(("Title " + std::to_string(i)).c_str(), Format('c', 5, 100, kTypeRegion), kWindow);
    s.ctx.OutputText("A title over two lines of the window width", Format('c', 5, 100, kTypeRegion), kWindow);
    EXPECT_EQ(10, s.ctx.RegionCount());  // the eleventh and later are plain text
    const TextRegion& first = s.ctx.Region(0);
    EXPECT_EQ("Title 0", first.text);
    EXPECT_EQ(10, first.rect.left);   // the centre less half the width
    EXPECT_EQ(390, first.rect.right);
    EXPECT_EQ(5, first.rect.top);
    EXPECT_EQ(25, first.rect.bottom);

    EXPECT_FALSE(s.ctx.HitTest(200, 5 + 10 * 20 + 5, &s.surface));  // the eleventh: nothing
    EXPECT_EQ(nullptr, s.ctx.GetSelectedText());
    EXPECT_TRUE(s.ctx.HitTest(200, 5 + 2 * 20 + 5, &s.surface));
    EXPECT_STREQ("Title 2", s.ctx.GetSelectedText());
    EXPECT_TRUE(s.ctx.HitTest(200, 5 + 20 + 5, &s.surface));
    EXPECT_STREQ("Title 1", s.ctx.GetSelectedText());
    EXPECT_EQ((std::vector<std::string>{"hi:Title 2", "lo:Title 2", "hi:Title 1"}), s.surface.regions);
    EXPECT_FALSE(s.ctx.HitTest(5, 390, &s.surface));
    EXPECT_STREQ("Title 1", s.ctx.GetSelectedText());  // a miss keeps the selection

    // The next pass highlights the same region again as it draws it.
    s.ctx.BeginOutput(nullptr, kWindow, 0);
    s.ctx.OutputText("Title 0", Format('c', 5, 100, kTypeRegion), kWindow);
    s.ctx.OutputText("Title 1", Format('c', 5, 100, kTypeRegion), kWindow);
    EXPECT_EQ((std::vector<std::string>{"Title 1"}), s.surface.highlighted);

    // A region over two lines grows and joins its lines with a blank.
    Screen n(120);
    n.ctx.OutputText("aaaa bbbb cccc", Format(0, 5, 100, kTypeRegion), kWindow);
    ASSERT_EQ(1, n.ctx.RegionCount());
    EXPECT_EQ("aaaa bbbb cccc", n.ctx.Region(0).text);
    EXPECT_EQ(45, n.ctx.Region(0).rect.bottom);
}

TEST(TextEngine, RecordModeStoresAndRules)
{
    SystemSettings settings = Settings();
    CPageOutput device(kWindow, 400, 300);
    device.Context().SetSettings(&settings);
    const ParaFormat plain = Format(0);
    device.WriteText("ab\t   second\t", &plain);
    device.WriteRule(3);
    ASSERT_EQ(2u, device.Context().Stored().size());
    EXPECT_EQ("ab\tsecond", device.Context().Stored().front().text);
    EXPECT_EQ('L', device.Context().Stored().back().format.chKind);
    EXPECT_EQ(3, device.Context().Stored().back().format.nSize);
    EXPECT_EQ(-1, device.LinesLeft());  // no device context
    EXPECT_EQ("a\tb", TrimTabBlanks("a\t  b\t"));

    // A screen pass over the stored paragraphs draws them; the next record pass clears them.
    FakeSurface surface;
    COutputContext& ctx = device.Context();
    ctx.SetMode(OutputMode::Screen);
    ctx.SetDC(&surface);
    ctx.BeginOutput(nullptr, kWindow, 0);
    for (StoredParagraph& p : ctx.Stored())
        p.nCount = static_cast<int16_t>(ctx.OutputText(p.text.c_str(), p.format, kWindow));
    ctx.EndOutput(true);
    EXPECT_EQ(20, ctx.Stored().front().nCount);
    EXPECT_EQ(3, ctx.Stored().back().nCount);
    ASSERT_EQ(1u, surface.rules.size());
    EXPECT_EQ(60, surface.drawn[1].x);  // "second" at the tab stop, its blanks gone
    ctx.SetMode(OutputMode::Record);
    ctx.SetDC(nullptr);
    ctx.BeginOutput(nullptr, kWindow, 0);
    ctx.OutputText("new", Format(0), kWindow);
    EXPECT_EQ(1u, ctx.Stored().size());
}

namespace {
class FakeTarget : public PrintTarget {
public:
    explicit FakeTarget(std::vector<std::string>* log) : m_log(log) {}
    bool Begin(const char* name) override
    {
        m_log->push_back(std::string("begin ") + name);
        return true;
    }
    void End(bool cancelled) override { m_log->push_back(cancelled ? "end cancelled" : "end"); }
    bool CancelPending() override { return pending; }
    bool pending = false;

private:
    std::vector<std::string>* m_log;
};

struct Printer {
    // The pass begins with the device: the settings are the system data object's.
    explicit Printer(int horz = 850, int vert = 1100)
    {
        auto fake = std::make_unique<FakeSurface>();
        fake->horz = horz;
        fake->vert = vert;
        surface = fake.get();
        auto t = std::make_unique<FakeTarget>(&log);
        target = t.get();
        device = std::make_unique<CPageOutput>("Doc", std::move(fake), std::move(t));
    }
    void Write(const char* text, const ParaFormat& f) { device->WriteText(text, &f); }
    std::vector<std::string> log;
    FakeSurface* surface;
    FakeTarget* target;
    std::unique_ptr<CPageOutput> device;
};

class Printing : public SystemFixture {
protected:
    void SetUp() override
    {
        SystemFixture::SetUp();
        m_system->GetSettings() = Settings();
    }
    SystemSettings& S() { return m_system->GetSettings(); }
    // Insignia: two 3 x 5 cards side by side on a landscape sheet.
    void FrontAndBack()
    {
        S().nPaperType = 5;
        S().nCardsPerSheet = 2;
        S().dPageWidth = 5;
        S().dPageHeight = 3;
    }
};
}  // namespace

TEST_F(Printing, PlainPaperPagesAndTheDocument)
{
    S().dTopMargin = S().dBottomMargin = 1.0;  // 100 pixels each
    Printer p(850, 600);
    EXPECT_EQ((std::vector<std::string>{"begin Doc"}), p.log);
    const COutputContext& ctx = p.device->Context();
    // The sheet is 11 inches but the device prints 6: the margins lose the offset.
    EXPECT_EQ(0, ctx.TopMargin());
    S().dTopMargin = S().dBottomMargin = 3.0;
    Printer q(850, 600);
    const COutputContext& c = q.device->Context();
    EXPECT_EQ(50, c.TopMargin());  // 300 less the offset (1100 - 600) / 2
    EXPECT_EQ(600 - 50, c.BottomLimit());
    for (int i = 0; i < 30; ++i)
        q.Write(("line " + std::to_string(i)).c_str(), Format(0));
    EXPECT_EQ(1, q.surface->sheets);  // 25 lines a page
    EXPECT_EQ(50, q.surface->drawn[25].y);
    EXPECT_EQ(1, q.surface->drawn[25].sheet);
    EXPECT_EQ(0, q.device->IsAborted());
    q.target->pending = true;
    EXPECT_EQ(1, q.device->IsAborted());
    q.device.reset();
    EXPECT_EQ("end", q.log.back());
}

TEST_F(Printing, CancelStopsEveryFurtherParagraph)
{
    Printer p;
    p.Write("before", Format(0));
    g_bPrintCancelled = true;
    EXPECT_EQ(-1, p.device->Context().OutputText("after", Format(0), nullptr));
    p.Write("after", Format(0));
    EXPECT_EQ("before", p.surface->AllText());
    p.device.reset();
    EXPECT_EQ("end cancelled", p.log.back());
    EXPECT_FALSE(g_bPrintCancelled);  // cleared at the end of every pass
}

TEST_F(Printing, LinesLeftNeverWrapsPastTheBottom)
{
    Printer p(850, 1100);
    CPageOutput& d = *p.device;
    const int first = d.LinesLeft();
    EXPECT_EQ((1100 - 25 - 25) / 20, first);  // no unprintable offset here
    for (int i = 0; i < first; ++i)
        p.Write("x", Format(0));
    EXPECT_EQ(first, d.LinesLeft());  // 0 left: a new page, counted again
    EXPECT_EQ(1, p.surface->sheets);
    EXPECT_EQ(d.UpdateMetrics(), d.m_nLinesPerPage);
    EXPECT_EQ((850 - 50) / 10, d.m_nLineWidth);
}

namespace {
// Where each drawn text went: x, y and the sheet.
struct Placed {
    const char* text;
    int x;
    int y;
    int sheet;
};
void ExpectPlaced(const FakeSurface& s, const std::vector<Placed>& want, const char* what)
{
    for (const Placed& w : want) {
        auto it = std::find_if(s.drawn.begin(), s.drawn.end(),
                               [&](const FakeSurface::Drawn& d) { return d.text == w.text; });
        ASSERT_NE(s.drawn.end(), it) << what << ": " << w.text << " not drawn";
        EXPECT_EQ(w.x, it->x) << what << ": " << w.text;
        EXPECT_EQ(w.y, it->y) << what << ": " << w.text;
        EXPECT_EQ(w.sheet, it->sheet) << what << ": " << w.text;
    }
}
}  // namespace

TEST_F(Printing, CardsStackedOnALetterSheet)
{
    S().nPaperType = 3;  // Avery 5388: three 3 x 5 cards
    S().nCardsPerSheet = 3;
    S().dPageWidth = 5;
    S().dPageHeight = 3;
    Printer p(850, 1100);
    for (int i = 0; i < 40; ++i)
        p.Write(("L" + std::to_string(i)).c_str(), Format(0));
    // Frame 175 from the left, 100 from the top; 12 lines a card, no gap between cards.
    ExpectPlaced(*p.surface, {{"L0", 200, 125, 0}, {"L11", 200, 345, 0}, {"L12", 200, 425, 0},
                              {"L24", 200, 725, 0}, {"L36", 200, 125, 1}},
                 "Avery 5388");
}

TEST_F(Printing, FrontAndBackCards)
{
    FrontAndBack();
    Printer p(1100, 850);
    for (int i = 0; i < 26; ++i)
        p.Write(("L" + std::to_string(i)).c_str(), Format(0));
    // Within half an inch of the first card's top a line starts 3/4 inch further right.
    ExpectPlaced(*p.surface, {{"L0", 100, 300, 0}, {"L1", 100, 320, 0}, {"L2", 25, 340, 0},
                              {"(OVER)", 500 - 25 - 60, 550, 0}, {"L12", 525, 300, 0},
                              {"L24", 100, 300, 1}},
                 "Insignia");
}

TEST_F(Printing, TwoColumnIngredientBlock)
{
    FrontAndBack();
    Printer p(1100, 850);
    p.Write("Title", Format(0));
    const ParaFormat ing = Format(0, 5, 100, kTypeCardColumn);
    // 9 lines: 3, 1, 1, 2, 2; column 2 starts after the lines output reach 5.
    for (const char* t : {"a1\na2\na3", "b1", "c1", "d1\nd2", "e1\ne2"})
        p.Write(t, ing);
    EXPECT_EQ("Title", p.surface->AllText());  // measured, not drawn yet
    p.Write("Directions", Format(0));
    // The block began inside the indented area: the side indent holds for all of column 1.
    ExpectPlaced(*p.surface, {{"a1", 100, 320, 0}, {"a3", 100, 360, 0}, {"c1", 100, 400, 0},
                              {"d1", 300, 320, 0}, {"e2", 300, 380, 0}, {"Directions", 25, 440, 0}},
                 "block");
}

TEST_F(Printing, BlockOpenAtTheEndIsDrawn)
{
    FrontAndBack();
    Printer p(1100, 850);
    p.Write("Title", Format(0));
    p.Write("flour", Format(0, 5, 100, kTypeCardColumn));
    p.Write("salt", Format(0, 5, 100, kTypeCardColumn));
    FakeSurface* s = p.surface;
    p.device->Context().EndOutput(true);
    EXPECT_EQ("Titlefloursalt", s->AllText());
}

TEST_F(Printing, ContinuousCardStock)
{
    S().nPaperType = 1;  // 3 x 5 cards on a strip
    S().dPageWidth = 5;
    S().dPageHeight = 3;
    Printer p(500, 1100);
    for (int i = 0; i < 60; ++i)
        p.Write(("L" + std::to_string(i)).c_str(), Format(0));
    // A full card: the next line the top and bottom margins further down.
    ExpectPlaced(*p.surface, {{"L0", 25, 25, 0}, {"L11", 25, 245, 0}, {"L12", 25, 315, 0}}, "strip");
    auto first = std::find_if(p.surface->drawn.begin(), p.surface->drawn.end(),
                              [](const FakeSurface::Drawn& d) { return d.sheet == 1; });
    ASSERT_NE(p.surface->drawn.end(), first);
    EXPECT_EQ(0, first->y);  // a new printer page goes on where the strip is
}

TEST(TextScroll, RangeAndSteps)
{
    EXPECT_EQ(1, TextScrollRange(50, 200));        // shorter than the window: line 1 at most
    EXPECT_EQ(1000 / 24 - 100 / 24 + 2, TextScrollRange(1000, 100));
    struct Row {
        int code, thumb, first, last, height, step;
    } rows[] = {
        {kScrollPageDown, 0, 0, 40, 100, 4},     // 100 pixels: 4 lines of 24
        {kScrollPageDown, 0, 38, 40, 100, 2},    // cut at the last line
        {kScrollPageUp, 0, 2, 40, 100, -2},      // cut at line 0
        {kScrollPageUp, 0, 10, 40, 10, -1},      // a page is at least one line
        {kScrollLineDown, 0, 5, 40, 100, 1},
        {kScrollLineUp, 0, 0, 40, 100, 0},
        {kScrollThumbPosition, 30, 5, 40, 100, 25},
        {kScrollThumbPosition, 99, 5, 40, 100, 35},
        {8, 0, 5, 40, 100, 0},                   // SB_ENDSCROLL and the rest: nothing
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.step, TextScrollStep(r.code, r.thumb, r.first, r.last, r.height))
            << r.code << " from " << r.first;
}
