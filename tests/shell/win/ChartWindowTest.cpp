// The nutrition chart under Wine: the pie of a sample record (screenshot and
// pixel checks of sectors, the pushed-out smallest and the legend), a record of
// one slice as a whole disc without a message box, "Nutrition Unavailable", and
// the graph engine's failures, which never open a box.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ErrorReporter.h"
#include "NutritionChartWnd.h"
#include "PieGraph.h"
#include "ShellDialogTestWindows.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace {

constexpr uint32_t kOlive = 0x808000, kBlue = 0x0000FF, kGreen = 0x00FF00, kRed = 0xFF0000, kGrey = 0xC0C0C0;

// A record whose calories (1000 when the shares make 100) split as given: the
// record works its shares out from the grams.
NUTRITION Shares(double protein, double carbo, double alcohol, double fat)
{
    NUTRITION n;
    n.m_fProtein = static_cast<float>(protein * 10 / 4);
    n.m_fCarbo = static_cast<float>(carbo * 10 / 4);
    n.m_fAlcohol = static_cast<float>(alcohol * 10 / 7);
    n.m_fTotalFat = static_cast<float>(fat * 10 / 9);
    n.Recalculate();
    return n;
}

class ChartWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        ClearGraphError();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "Chart", WS_POPUP | WS_VISIBLE, 0, 0, 420, 320,
                                      nullptr, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    std::unique_ptr<CNutritionChartWnd> Chart(const NUTRITION* n)
    {
        auto chart = std::make_unique<CNutritionChartWnd>(&m_parent, CRect(10, 10, 410, 310));
        if (n)
            chart->SetNutrition(*n);
        chart->Invalidate();
        chart->UpdateWindow();
        return chart;
    }
    // Pixel (x, y) of the chart's client area as shown.
    uint32_t At(const RgbImage& image, int x, int y) const { return image.Pixel(10 + x, 10 + y); }
    RgbImage Capture(const char* png)
    {
        RgbImage image;
        EXPECT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
        WritePngFile(BuildDir() + "/" + png, image);
        return image;
    }
    // The sector's colour halfway out along its middle, in client coordinates.
    static GraphPoint Inside(const PieLayout& pie, int i)
    {
        SectorPoints p = ComputeSector(pie, i, false);
        return {pie.centre.x + p.offset.x + p.middle.x / 2, pie.centre.y - p.offset.y - p.middle.y / 2};
    }

    CWnd m_parent;
};

TEST_F(ChartWindowTest, PieOfASampleRecord)
{
    NUTRITION n = Shares(24.2, 48.5, 0, 27.3);
    MessageBoxScript none;
    auto chart = Chart(&n);
    RgbImage image = Capture("nutrition-chart.png");

    ASSERT_EQ(3, chart->GetSliceCount());
    EXPECT_NEAR(24.2, chart->GetValue(0), 1e-4);
    EXPECT_NEAR(27.3, chart->GetValue(2), 1e-4);
    EXPECT_EQ("Protein", std::string(chart->GetLabel(0)));
    EXPECT_EQ("Carbo", std::string(chart->GetLabel(1)));
    EXPECT_EQ("Fat", std::string(chart->GetLabel(2)));
    EXPECT_EQ(1, chart->GetExplode(0));
    EXPECT_EQ(0, chart->GetExplode(1) + chart->GetExplode(2));

    EXPECT_EQ(kOlive, At(image, 3, 3)) << "the background";
    // The same layout the window drew: 400 x 300, legend below.
    GraphRect window;
    window.Set(0, 0, 400, 300);
    const double values[3] = {24.2, 48.5, 27.3};
    const int16_t explode[3] = {1, 0, 0};
    CClientDC dc(chart.get());
    PieLayout pie = LayoutPie(LayoutGraphAreas(window, kLegendBelow).plot, values, explode, 3,
                              dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY), false);
    const uint32_t colours[3] = {kBlue, kGreen, kRed};
    for (int i = 0; i < 3; ++i) {
        GraphPoint p = Inside(pie, i);
        EXPECT_EQ(colours[i], At(image, p.x, p.y)) << "sector " << i;
    }
    // Protein is pushed out: the centre itself lies in the gap between its
    // sector and the others, or on their edges, not inside protein.
    EXPECT_NE(kBlue, At(image, pie.centre.x, pie.centre.y));
    // Legend swatches below the plot, in the slices' colours.
    GraphRect legend = LayoutGraphAreas(window, kLegendBelow).legend;
    TEXTMETRICA tm{};
    dc.GetTextMetrics(&tm);
    std::vector<LegendEntry> entries = LayoutLegend(window, legend, kLegendBelow, 3, tm.tmAveCharWidth);
    for (int i = 0; i < 3; ++i) {
        GraphPoint c = entries[i].swatch.Centre();
        EXPECT_EQ(colours[i], At(image, c.x, c.y)) << "swatch " << i;
    }
    EXPECT_EQ("", std::string(LastGraphError()));
}

TEST_F(ChartWindowTest, OneSliceIsAWholeDiscWithoutABox)
{
    NUTRITION n = Shares(0, 0, 100, 0);
    MessageBoxScript none;  // any box fails the test
    auto chart = Chart(&n);
    for (int i = 0; i < 2; ++i) {
        chart->Invalidate();
        chart->UpdateWindow();
    }
    RgbImage image = Capture("nutrition-chart-one-slice.png");
    EXPECT_EQ(1, chart->GetSliceCount());
    EXPECT_EQ("Alcohol", std::string(chart->GetLabel(0)));
    EXPECT_EQ(0, chart->GetExplode(0));
    // Plot 60..340 x 45..210: a disc of radius 82 about (200, 127).
    for (GraphPoint p : {GraphPoint{200, 127}, GraphPoint{150, 127}, GraphPoint{250, 127}, GraphPoint{200, 80},
                         GraphPoint{200, 175}})
        EXPECT_EQ(kGrey, At(image, p.x, p.y)) << p.x << "," << p.y;
    EXPECT_EQ("", std::string(LastGraphError()));
}

TEST_F(ChartWindowTest, NutritionUnavailable)
{
    const struct {
        const char* comment;
        bool record;
    } rows[] = {{"no share above 0", true}, {"painted before a record was given", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        NUTRITION n = Shares(0, 0, 0, 0);
        MessageBoxScript none;
        auto chart = Chart(row.record ? &n : nullptr);
        RgbImage image = Capture("nutrition-chart-unavailable.png");
        EXPECT_EQ(0, chart->GetSliceCount());
        // The title above the plot (x 74..326, y 7..38) in white; no pie.
        int white = 0, pie = 0;
        for (int y = 7; y < 38; ++y)
            for (int x = 74; x < 326; ++x)
                white += At(image, x, y) == 0xFFFFFF;
        for (int y = 45; y < 210; ++y)
            for (int x = 60; x < 340; ++x)
                pie += At(image, x, y) != kOlive;
        EXPECT_GT(white, 50) << "the title";
        EXPECT_EQ(0, pie) << "no pie";
    }
}

TEST_F(ChartWindowTest, OwnerColours)
{
    NUTRITION n = Shares(50, 50, 0, 0);
    auto chart = std::make_unique<CNutritionChartWnd>(&m_parent, CRect(10, 10, 410, 310));
    EXPECT_EQ(RGB(128, 128, 0), chart->GetBackgroundColour());
    EXPECT_EQ(RGB(255, 255, 255), chart->GetTextColour());
    chart->SetColors(RGB(255, 255, 255), RGB(0, 0, 0));
    chart->SetNutrition(n);
    chart->Invalidate();
    chart->UpdateWindow();
    RgbImage image = Capture("nutrition-chart-colours.png");
    EXPECT_EQ(0xFFFFFFu, At(image, 3, 3));
}

// Outside painting a failure is a warning box captioned "Error"; while a
// graph is painted it goes to the error log instead, with no box.
TEST_F(ChartWindowTest, GraphFailuresBoxOutsidePaintingAndLogWhilePainting)
{
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        RECT r = {0, 0, 200, 100};
        GraphDescription d{};
        d.window = &r;
        zGraph noDc(&d);
        EXPECT_FALSE(noDc.Prepare());
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Error--HDC Invalid or Not Set!", boxes.Boxes()[0].text);
        EXPECT_EQ("Error", boxes.Boxes()[0].caption);
        EXPECT_EQ(static_cast<UINT>(MB_OK | MB_ICONWARNING), boxes.Boxes()[0].type);
    }
    TempDir logs;
    CErrorReporter::SetLogFolder(logs.Path().c_str());
    MessageBoxScript none;
    CGraphPainting painting;
    CClientDC dc(&m_parent);
    RECT r = {0, 0, 200, 100};
    double values[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    GraphDescription d{};
    d.window = &r;
    d.y = values;
    d.count = 3;
    zGraph noDc(&d);
    EXPECT_FALSE(noDc.Prepare());
    EXPECT_EQ("Error--HDC Invalid or Not Set!", std::string(LastGraphError()));

    RECT empty = {0, 0, 0, 0};
    d.hdc = dc.GetSafeHdc();
    d.window = &empty;
    zGraph noRect(&d);
    EXPECT_FALSE(noRect.Prepare());
    EXPECT_EQ("Error--Window Rectangle [RWindow] Invalid/Not Set", std::string(LastGraphError()));

    d.window = &r;
    d.count = 11;
    ClearGraphError();
    DrawPieGraph(&d);
    EXPECT_EQ("Too Many/Too Few Pie Sectors!", std::string(LastGraphError()));
    values[1] = -2;
    d.count = 3;
    ClearGraphError();
    Piegraph negative(&d);
    EXPECT_FALSE(negative.CheckData());
    EXPECT_EQ("", std::string(LastGraphError())) << "a negative value stops silently";
    CErrorReporter::SetLogFolder(nullptr);
    const std::string log = ReadFileBytes(logs.File("log.txt"));
    EXPECT_NE(std::string::npos, log.find("Error--HDC Invalid or Not Set!")) << log;
    EXPECT_NE(std::string::npos, log.find("Too Many/Too Few Pie Sectors!")) << log;

    // Tick counts of 0 become 5; no description is an empty graph.
    EXPECT_EQ(5, noDc.XTicks());
    EXPECT_EQ(5, noDc.YTicks());
    zGraph nothing(nullptr);
    EXPECT_TRUE(nothing.IsValid());
    EXPECT_TRUE(nothing.CheckData());
    EXPECT_EQ(0, nothing.SeriesCount());
    EXPECT_EQ(GraphColour(1), nothing.SeriesColour(0)) << "series colours 1 to 10 by default";
    EXPECT_EQ(GraphColour(10), nothing.SeriesColour(9));
}

// The engine's other kinds drawn for real: two series of points joined by
// lines with markers, a grid at rounded ticks, numbered axes and a legend;
// then a tilted plot's depth grid on a graded background.
TEST_F(ChartWindowTest, ALineChartWithAxesGridAndMarkers)
{
    m_parent.UpdateWindow();
    const double x[] = {0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    const double y[] = {10, 20, 15, 30, 25, 5, 12, 18, 8, 22};
    const int16_t series[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    RECT r = {0, 0, 400, 300};
    GraphDescription d{};
    d.window = &r;
    d.x = x;
    d.y = y;
    d.flags = series;
    d.count = 10;
    d.textColour = RGB(0, 0, 0);
    d.backgroundColour = RGB(255, 255, 255);
    d.title = "Loaves a Day";
    d.legendLabels[0] = "Rye";
    d.legendLabels[1] = "Wheat";
    d.legendPosition = kLegendBelow;
    d.xLabelMode = 1;
    d.plotStyle = 1;
    d.valueLabels = 1;
    d.grid = 1;
    d.autoScale = 1;
    d.xTicks = -1;
    d.yTicks = -1;
    MessageBoxScript none;
    {
        CClientDC dc(&m_parent);
        d.hdc = dc.GetSafeHdc();
        zGraph graph(&d);
        ASSERT_TRUE(graph.Prepare());
        ASSERT_TRUE(graph.ScaleXYData());
        EXPECT_EQ(4, graph.XTicks()) << "0 to 4 in steps of a half: 8 ticks, halved";
        EXPECT_EQ(5, graph.YTicks()) << "5 to 30 in steps of 5";
        graph.DrawGrid();
        graph.DrawAxes();
        graph.DrawPlot();
        EXPECT_EQ(2, graph.SeriesCount());
        graph.DrawLegend();
        graph.DrawTitles();
        graph.Cleanup();
        EXPECT_EQ(60, graph.PlotRect().left);
        EXPECT_EQ(45, graph.PlotRect().top);
        EXPECT_EQ(340, graph.PlotRect().right);
        EXPECT_EQ(210, graph.PlotRect().bottom);
        EXPECT_EQ(60, graph.ScaledX()[0]);
        EXPECT_EQ(177, graph.ScaledY()[0]);
        EXPECT_EQ(130, graph.ScaledX()[1]);
        EXPECT_EQ(111, graph.ScaledY()[1]);
    }
    m_parent.ValidateRect(nullptr);
    RgbImage image;
    ASSERT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
    WritePngFile(BuildDir() + "/graph-line-chart.png", image);
    auto shows = [&](int cx, int cy, uint32_t colour) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (image.Pixel(cx + dx, cy + dy) == colour)
                    return true;
        return false;
    };
    const uint32_t first = 0x000080, second = 0x008000;  // colours 1 and 2 as shown (0xRRGGBB)
    EXPECT_TRUE(shows(78, 160, first)) << "the first series' line from its first point to its second";
    EXPECT_TRUE(shows(60, 177, first)) << "its first marker";
    EXPECT_TRUE(shows(60, 210, second)) << "the second series' first marker, at the plot's foot";
    EXPECT_EQ(0u, image.Pixel(200, 60)) << "a vertical grid line";
    EXPECT_EQ(0u, image.Pixel(300, 144)) << "a horizontal grid line";
    EXPECT_EQ(0xFFFFFFu, image.Pixel(320, 60)) << "the background between the lines";

    // Tilted, on a graded background of blue.
    d.plotStyle = 0;
    d.valueLabels = 0;
    d.threeD = 1;
    d.backgroundMode = 1;
    d.backgroundColour = RGB(0, 0, 255);
    d.textColour = RGB(255, 255, 255);
    {
        CClientDC dc(&m_parent);
        d.hdc = dc.GetSafeHdc();
        zGraph graph(&d);
        ASSERT_TRUE(graph.Prepare());
        ASSERT_TRUE(graph.ScaleXYData());
        graph.DrawGrid();
        graph.DrawAxes();
        graph.DrawTitles();
        graph.Cleanup();
    }
    m_parent.ValidateRect(nullptr);
    ASSERT_TRUE(CaptureWindow(m_parent.m_hWnd, image));
    WritePngFile(BuildDir() + "/graph-depth-grid.png", image);
    EXPECT_EQ(0x0000FFu, image.Pixel(2, 2)) << "the first band at full strength";
    EXPECT_EQ(0x000003u, image.Pixel(2, 297)) << "the last band, 63 steps of 4 down";
    EXPECT_EQ(0xFFFFFFu, image.Pixel(340, 90)) << "the back wall's right edge";
    EXPECT_EQ(0xFFFFFFu, image.Pixel(150, 135)) << "the back wall's foot";
}

}  // namespace
