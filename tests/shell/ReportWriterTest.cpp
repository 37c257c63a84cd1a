/*
 * Checks the report writer and the ingredient formatter built on the same print options. Both take
 * settings and layout from the system data object, which the fixture creates anew for each test,
 * so a test sets its values there before it constructs a writer or calls ApplyPrintOptions.
 * Written text goes to a ParagraphDevice, which keeps each paragraph with its format; where only
 * options or a single formatted line matter, the device is null. The two suite names are aliases
 * of one fixture class.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CaptureDevice.h"
#include "CustObList.h"
#include "IngData.h"
#include "IngredientLines.h"
#include "IngredientFormatter.h"
#include "ReportWriter.h"
#include "SystemFixture.h"


using ReportWriter = SystemFixture;

TEST_F(ReportWriter, StyleBuildsTheFormatAndTheDeviceKeepsIt)
{
    ParagraphDevice d;
    // Has to come before the writer is constructed, since nothing later in the test hands it the
    // template.
    m_system->GetSettings().nRecipeTemplate = 4;
    CReportWriter w(&d, 2000);
    EXPECT_EQ(1, w.IsOK());
    EXPECT_EQ(4, w.m_nTemplate);
    EXPECT_EQ(6, w.m_nIngredientIndent);
    // The `large` flag changes stops 1 to 3 only. Stop 0 is the indent given to SetStyle, and
    // stops 4 to 9 are the same in both rows.
    struct Row {
        int large;
        int16_t stops[10];
    } rows[] = {
        {0, {7, -22, 22, -30, 45, 50, 55, 60, 65, 70}},
        {1, {7, -30, 31, -50, 45, 50, 55, 60, 65, 70}},
    };
    for (const Row& r : rows) {
        // Both rows use the same writer and device, so the second call must replace all that the
        // first one set. 2 | 1 asks for bold and italic and leaves underline off.
        w.SetStyle(2 | 1, 'h', 7, 160, 10, r.large, 42);
        const ParaFormat& f = d.GetFormat();
        EXPECT_EQ('h', f.chKind);
        EXPECT_EQ(1, f.nBold);
        EXPECT_EQ(1, f.nItalic);
        EXPECT_EQ(0, f.nUnderline);
        EXPECT_EQ(160, f.nSize);
        EXPECT_EQ(10, f.nTypeCode);
        EXPECT_EQ(42, f.lItemData);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(r.stops[i], f.anTabs[i]) << "stop " << i << " large " << r.large;
    }
    EXPECT_EQ('h', w.m_nKind);
}

TEST_F(ReportWriter, TextLinesAndBlankLines)
{
    ParagraphDevice d;
    CReportWriter w(&d, 2000);
    w.WriteText("one", 2);
    w.EndLine(0);  // blank-lines value 0: nothing
    // EndLine(0) falls back on this value. It adds one empty paragraph to those from the 2 given
    // to WriteText, which makes the three after "one".
    w.m_nBlankLines = 1;
    w.EndLine(0);
    // The empty piece between the two line ends gives no paragraph, and the blanks after "second"
    // are dropped.
    w.WriteLines("first\r\n\r\nsecond   ");
    w.WriteLines("   ");  // no piece: one empty paragraph
    w.WriteLines("\r\n");
    std::vector<std::string> got;
    for (const auto& p : d.paragraphs)
        got.push_back(p.text);
    EXPECT_EQ((std::vector<std::string>{"one", "", "", "", "first", "second", "", ""}), got);

    d.paragraphs.clear();
    d.aborted = 1;  // an aborted device drops everything
    w.WriteText("lost", 3);
    EXPECT_TRUE(d.paragraphs.empty());
}

TEST_F(ReportWriter, PrintOptionsFromTheLayoutBlock)
{
    CReportWriter w(nullptr, 100);
    EXPECT_EQ(0, w.m_nScaling);
    EXPECT_EQ(1, w.m_nServings);
    SystemLayout& l = m_system->GetLayout();
    // With 3 here and no layout passed, scaling stays off. The four layout values go to
    // m_nMeasurementSystem, m_nAmountFormat, m_nFactor and m_nOption in turn.
    l.nWord6 = 3;  // as entered
    l.nWord8 = 1;
    l.nSeasoningPercent = 120;
    l.nWord12 = 0;
    w.ApplyPrintOptions(nullptr);
    EXPECT_EQ(3, w.m_nMeasurementSystem);
    EXPECT_EQ(1, w.m_nAmountFormat);
    EXPECT_EQ(120, w.m_nFactor);
    EXPECT_EQ(0, w.m_nOption);
    EXPECT_EQ(0, w.m_nScaling);

    // A layout with its own servings switches scaling on although nWord6 is still 3. The writer
    // keeps the address, so the layout has to live as long as the writer uses it.
    PrintLayout layout{l, 8};
    w.ApplyPrintOptions(&layout);
    EXPECT_EQ(1, w.m_nScaling);
    EXPECT_EQ(8, w.m_nServings);
    EXPECT_EQ(&layout, w.m_pLayout);

    l.nWord6 = 1;
    // Without a layout the servings go to 0; the 8 of the call before must not stay behind.
    w.ApplyPrintOptions(nullptr);
    EXPECT_EQ(1, w.m_nScaling);
    EXPECT_EQ(0, w.m_nServings);
}

using IngredientFormatter = SystemFixture;

TEST_F(IngredientFormatter, LineParts)
{
    m_system->GetLayout().nWord6 = 3;  // amounts as entered
    CIngredientFormatter f(nullptr, nullptr, 4);
    f.ApplyPrintOptions(nullptr);
    // The expected amounts hold only without scaling, so the test stops here if the options were
    // not taken over.
    ASSERT_EQ(0, f.m_nScaling);
    struct Row {
        const char* what;
        const char* name;
        const char* prep;
        int16_t sw;
        int16_t optional;
        const char* type;
        const char* line;
    } rows[] = {
        {"name then preparation", "flour", "sifted", 0, 0, "I", "1\tcup flour, sifted\n"},
        {"switch: preparation first, no comma", "flour", "sifted", 1, 0, "I", "1\tcup sifted flour\n"},
        {"no name: no leading comma", "", "sifted", 0, 0, "I", "1\tcup sifted\n"},
        {"optional mark last", "salt", "", 0, 1, "I", "1\tcup salt, (optional)\n"},
        {"a recipe as ingredient in capitals", "Pie Crust", "", 0, 0, "R", "1\tcup PIE CRUST\n"},
    };
    for (const Row& r : rows) {
        // The helper returns a bare pointer; FormatLine only gets a reference, so the line is
        // freed here after each row.
        std::unique_ptr<CIngData> l(NewIngredientLine(1, "cup", r.name, r.prep));
        l->m_nSwitch = r.sw;
        l->m_nOptional = r.optional;
        l->m_strType = r.type;
        f.FormatLine(*l);
        EXPECT_STREQ(r.line, f.GetLine()) << r.what;
        EXPECT_STREQ(r.line, f.m_szLine) << r.what;
    }
}

// Amounts as entered: a measure above one takes its plural, as scaled lines do.
TEST_F(IngredientFormatter, MeasuresAboveOneTakeTheirPlural)
{
    m_system->GetLayout().nWord6 = 3;
    CIngredientFormatter f(nullptr, nullptr, 4);
    f.ApplyPrintOptions(nullptr);
    ASSERT_EQ(0, f.m_nScaling);
    // The amount decides the form: above 1 the measure gets its plural, at 1 or below it stays
    // singular. A unit stored as "tablespoons" gets no second ending, "cup(s)" is resolved to one
    // form or the other, and the capital of "Cup" is kept.
    const struct {
        double amount;
        const char* unit;
        const char* line;
    } rows[] = {
        {2, "tablespoon", "2\ttablespoons butter\n"},
        {1.5, "Cup", "1 1/2\tCups butter\n"},
        {1, "tablespoon", "1\ttablespoon butter\n"},
        {0.5, "cup", "1/2\tcup butter\n"},
        {2, "tablespoons", "2\ttablespoons butter\n"},
        {3, "cup(s)", "3\tcups butter\n"},
        {1, "cup(s)", "1\tcup butter\n"},
        {2, "dash", "2\tdashes butter\n"},
        {3, "stick", "3\tstick butter\n"},  // not a measure: as stored
    };
    for (const auto& r : rows) {
        std::unique_ptr<CIngData> l(NewIngredientLine(r.amount, r.unit, "butter", ""));
        f.FormatLine(*l);
        EXPECT_STREQ(r.line, f.GetLine()) << r.amount << " " << r.unit;
    }
}

TEST_F(IngredientFormatter, LongPartsAreNotCut)
{
    m_system->GetLayout().nWord6 = 3;
    CIngredientFormatter f(nullptr, nullptr, 4);
    f.ApplyPrintOptions(nullptr);
    const std::string name(72, 'n');
    const std::string prep(80, 'p');
    // Unit, name, preparation and optional mark with their separators alone make 218 characters,
    // more than the line buffer holds.
    std::unique_ptr<CIngData> l(NewIngredientLine(2.5, std::string(50, 'u').c_str(), name.c_str(), prep.c_str()));
    l->m_nOptional = 1;
    f.FormatLine(*l);
    const std::string got = static_cast<const char*>(f.GetLine());
    EXPECT_GT(got.size(), 200u);
    EXPECT_NE(std::string::npos, got.find(name + ", " + prep + ", (optional)\n"));
    // GetLine has the whole text while m_szLine is cut at 199 characters; for short lines the two
    // are equal.
    EXPECT_EQ(199u, std::string(f.m_szLine).size());  // the line buffer keeps its size
}

TEST_F(IngredientFormatter, ScalingRatio)
{
    m_system->GetLayout().nWord6 = 0;
    CCustObList list;
    list.AddTail(NewIngredientLine(1, "cup", "flour", ""));
    struct Row {
        int recipeServings;
        // The ratio is wanted servings over the recipe's: 8 / 4 turns 1 cup into 2. A recipe with
        // 0 servings must not be divided by, so its amounts stay.
        int16_t wanted;
        const char* line;
    } rows[] = {
        {4, 8, "2\tcup flour\n"},  // ratio 2.0
        {0, 8, "1\tcup flour\n"},  // no servings: ratio 1.0
    };
    // Both rows format the same list. The second still prints 1, so scaling must work on the
    // output and leave the stored amount alone.
    for (const Row& r : rows) {
        ParagraphDevice d;
        CIngredientFormatter f(&d, &list, r.recipeServings);
        PrintLayout layout{m_system->GetLayout(), r.wanted};
        ASSERT_TRUE(f.FormatAll(&layout));
        ASSERT_EQ(1u, d.paragraphs.size());
        EXPECT_EQ(r.line, d.paragraphs[0].text) << r.recipeServings;
    }
    CCustObList empty;
    CIngredientFormatter none(nullptr, &empty, 4);
    // An empty list is reported as false, and the null device is not needed for that.
    EXPECT_FALSE(none.FormatAll(nullptr));
}
