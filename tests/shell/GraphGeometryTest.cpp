// The graph engine's layout in a 400 x 300 window, its colours and rounding;
// the pie's sums, sectors, labels and drawing order; the nutrition slices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "GraphGeometry.h"
#include "PieGeometry.h"

namespace {

GraphRect Rect(int l, int t, int r, int b)
{
    GraphRect g;
    g.Set(l, t, r, b);
    return g;
}

// Takes the expected edges in the order left, top, right, bottom. Failures are reported from
// inside this helper, so loops add a SCOPED_TRACE to tell which entry was wrong.
void ExpectRect(const GraphRect& r, int l, int t, int rr, int b)
{
    EXPECT_EQ(l, r.left);
    EXPECT_EQ(t, r.top);
    EXPECT_EQ(rr, r.right);
    EXPECT_EQ(b, r.bottom);
}

TEST(GraphGeometryTest, ColoursAndRounding)
{
    // Indexes run from 0 to 63, and the ones just outside on either side give black. A COLORREF
    // holds red in its lowest byte, so blue is 0xFF0000.
    EXPECT_EQ(0u, GraphColour(64));
    EXPECT_EQ(0u, GraphColour(-1));
    EXPECT_EQ(0xFF0000u, GraphColour(9)) << "blue, as a COLORREF";
    EXPECT_EQ(0x00FF00u, GraphColour(10));
    EXPECT_EQ(0x0000FFu, GraphColour(12)) << "red";
    EXPECT_EQ(0x008080u, GraphColour(6)) << "RGB(128, 128, 0)";
    EXPECT_EQ(0xFFFFFFu, GraphColour(15));
    EXPECT_EQ(0x400040u, GraphColour(63));
    const struct {
        double value;
        // Halves go up, not away from zero: -2.5 gives -2, while -2.51 lies past the half and
        // gives -3.
        long rounded;
    } rows[] = {{247.5, 248}, {292.5, 293}, {2.49, 2}, {-2.5, -2}, {-2.51, -3}, {0, 0}, {13.5, 14}};
    for (const auto& row : rows)
        EXPECT_EQ(row.rounded, RoundHalfUp(row.value)) << row.value;
}

TEST(GraphGeometryTest, Rectangles)
{
    // The edges are given in reverse on purpose. Width and height are positive even before
    // Normalise swaps the edges: 30 to 10 is 20, and 40 to 5 is 35.
    GraphRect r = Rect(30, 40, 10, 5);
    EXPECT_EQ(20, r.Width());
    EXPECT_EQ(35, r.Height());
    r.Normalise();
    ExpectRect(r, 10, 5, 30, 40);
    EXPECT_EQ(20, r.Centre().x);
    EXPECT_EQ(22, r.Centre().y);
    // Each edge gets its own shift, so the rectangle can change its size as well as its place: the
    // right edge moves by 3, the left by 1.
    r.Offset(1, 2, 3, 4);
    ExpectRect(r, 11, 7, 33, 44);
    GraphPoint a, b;
    // Save hands out the two corners and also keeps the edges in the rectangle itself, where index
    // 2 is the right one.
    r.Save(a, b);
    EXPECT_EQ(11, a.x);
    EXPECT_EQ(44, b.y);
    EXPECT_EQ(33, r.saved[2]);
    // -3 / 2 gives -1 in integer division, where rounding down would give -2.
    GraphRect odd = Rect(-3, -3, 0, 0);
    EXPECT_EQ(-1, odd.Centre().x) << "signed halves round toward zero";
}

TEST(GraphGeometryTest, AreasOfA400By300Window)
{
    // At this size the edges are shares of the window. The plot starts at 15% of both sides, 60
    // and 45, and ends at 85% of the width, 340. A legend below cuts its foot from 85% to 70% of
    // the height, 255 to 210; a legend on the left moves its left edge to 35%, 140.
    const GraphRect window = Rect(0, 0, 400, 300);
    GraphAreas below = LayoutGraphAreas(window, kLegendBelow);
    ExpectRect(below.plot, 60, 45, 340, 210);
    ExpectRect(below.legend, 60, 248, 340, 293);
    GraphAreas left = LayoutGraphAreas(window, kLegendLeft);
    ExpectRect(left.plot, 140, 45, 340, 255);
    ExpectRect(left.legend, 20, 60, 100, 240);
    GraphAreas none = LayoutGraphAreas(window, kLegendNone);
    ExpectRect(none.plot, 60, 45, 340, 255);
    ExpectRect(none.legend, 0, 0, 0, 0);
    // Offsets count from the window's own corner.
    GraphAreas moved = LayoutGraphAreas(Rect(100, 50, 500, 350), kLegendBelow);
    ExpectRect(moved.plot, 160, 95, 440, 260);
    // The title is inset by a twentieth of the plot's width, 280 / 20 = 14, on both sides, and
    // keeps 7 pixels from the window's top and from the plot's top at 45.
    ExpectRect(GraphTitleRect(window, below.plot), 74, 7, 326, 38);
}

TEST(GraphGeometryTest, LegendBelowThePlot)
{
    const GraphRect window = Rect(0, 0, 400, 300);
    GraphRect legend = LayoutGraphAreas(window, kLegendBelow).legend;
    // LayoutLegend also rewrites the legend rectangle it is given, here from 60 to 340 into 41 to
    // 359, so the rectangle is checked after the call. The row is three swatches of 72 and two
    // gaps of 27, 270 in all.
    std::vector<LegendEntry> entries = LayoutLegend(window, legend, kLegendBelow, 3, 8);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ(200 - (135 + 24), legend.left) << "a row 270 wide, centred, three character widths spare";
    EXPECT_EQ(200 + 135 + 24, legend.right);
    // The first entry starts at 200 - 135 = 65, and each next one 72 + 27 = 99 further right.
    const int xs[3] = {65, 164, 263};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(entries[i].swatch, xs[i], 267, xs[i] + 72, 281);
        ExpectRect(entries[i].label, xs[i], 252, xs[i] + 72, 263);
    }
    EXPECT_EQ(10u, LayoutLegend(window, legend, kLegendBelow, 12, 8).size()) << "ten entries at most";
    EXPECT_TRUE(LayoutLegend(window, legend, kLegendNone, 3, 8).empty());
}

TEST(GraphGeometryTest, LegendLeftOfThePlot)
{
    const GraphRect window = Rect(0, 0, 400, 300);
    GraphRect legend = LayoutGraphAreas(window, kLegendLeft).legend;
    std::vector<LegendEntry> entries = LayoutLegend(window, legend, kLegendLeft, 3, 8);
    ASSERT_EQ(3u, entries.size());
    // The legend is resized around the window's middle height, 150. Its first swatch starts 14
    // below the new top, 83 + 14 = 97, and swatches 27 high with gaps of 14 make steps of 41.
    EXPECT_EQ(150 - 67, legend.top);
    EXPECT_EQ(150 + 67, legend.bottom);
    const int ys[3] = {97, 138, 179};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(entries[i].swatch, 29, ys[i], 56, ys[i] + 27);
        ExpectRect(entries[i].label, 64, ys[i] + 4, 96, ys[i] + 23);
    }
}

TEST(GraphGeometryTest, TextsInRectangles)
{
    // The measure is the length of the longest label written in A's, 7 for "Protein", so one text
    // serves for the whole legend. It is cut at 80 characters.
    EXPECT_EQ("AAAAAAA", LegendMeasureText({"Protein", "Carbo", "Fat"}));
    EXPECT_EQ("", LegendMeasureText({}));
    EXPECT_EQ(80u, LegendMeasureText({std::string(120, 'x')}).size());
    GraphPoint p = TextReferencePoint(Rect(60, 252, 132, 263));
    // The reference point is the rectangle's centre, 96 across, set two pixels below the middle
    // height of 257.
    EXPECT_EQ(96, p.x);
    EXPECT_EQ(257 + 2, p.y);
    // A label rectangle 72 x 11 for seven letters: 11 high, 72 / 7 = 10 wide but
    // at most 0.6 of the height.
    FittedFontSize f = FitFontToRect(Rect(0, 0, 72, 11), 7, false, 8, 16);
    EXPECT_EQ(11, f.height);
    EXPECT_EQ(7, f.width);
    // With the flag set, seven letters of the font's width 8 take 56, less than 72, so the height
    // 16 stays and the width becomes 72 / 7 = 10, without the limit of 0.6.
    f = FitFontToRect(Rect(0, 0, 72, 11), 7, true, 8, 16);
    EXPECT_EQ(16, f.height) << "a legend label keeps the font's height when its width is below the rectangle's";
    EXPECT_EQ(10, f.width);
    EXPECT_EQ(72, FitFontToRect(Rect(0, 0, 72, 200), 0, false, 8, 16).width) << "an empty text counts as one";
}

TEST(PieGeometryTest, NutritionSlices)
{
    // The arguments are protein, carbohydrate, alcohol and fat. A share of zero gets no slice, so
    // positions shift: fat is slice 2 here but would be slice 3 with alcohol present. Code that
    // needs a certain nutrient must go by the label or colour, not by the position.
    NutritionSlices s = CollectNutritionSlices(24.2, 48.5, 0, 27.3);
    ASSERT_EQ(3u, s.slices.size());
    EXPECT_EQ(9, s.slices[0].colourIndex);
    EXPECT_EQ(10, s.slices[1].colourIndex);
    EXPECT_EQ(12, s.slices[2].colourIndex);
    EXPECT_EQ(3, s.slices[2].labelId) << "fat";
    EXPECT_EQ(1, s.explode[0]) << "protein, the smallest";
    EXPECT_EQ(0, s.explode[1] + s.explode[2]);

    NutritionSlices tie = CollectNutritionSlices(40, 30, 0, 30);
    EXPECT_EQ(1, tie.explode[1]) << "of two equal smallest, the first";
    EXPECT_EQ(0, tie.explode[2]);
    NutritionSlices alcohol = CollectNutritionSlices(10, 60, 5, 25);
    EXPECT_EQ(7, alcohol.slices[2].colourIndex);
    EXPECT_EQ(1, alcohol.explode[2]);

    NutritionSlices one = CollectNutritionSlices(0, 100, 0, 0);
    ASSERT_EQ(1u, one.slices.size());
    EXPECT_EQ(0, one.explode[0]) << "a whole disc is pushed out nowhere";
    // A negative share is dropped like a zero one, which leaves no slices at all.
    EXPECT_TRUE(CollectNutritionSlices(0, 0, -1, 0).slices.empty());
}

// A pie of three shares that add up to 100, in the plot area of the 400 by 300 window. By default
// only the first share, the smallest, is pushed out; Pie(false) gives the same pie with none
// pushed out.
class PieOfShares : public ::testing::Test {
protected:
    PieLayout Pie(bool explodeSmallest = true)
    {
        const int16_t explode[3] = {explodeSmallest ? int16_t(1) : int16_t(0), 0, 0};
        return LayoutPie(Rect(60, 45, 340, 210), values, explode, 3, 96, 96, false);
    }
    const double values[3] = {24.2, 48.5, 27.3};
};

TEST_F(PieOfShares, LayoutAndSums)
{
    PieLayout pie = Pie();
    EXPECT_EQ(3, pie.sectors);
    // Entry i is the total before sector i, and the last entry is the whole, so three sectors need
    // four sums. A sector spans from its own entry to the next: the third from 72.7 to 100.
    EXPECT_DOUBLE_EQ(0, pie.sums[0]);
    EXPECT_DOUBLE_EQ(72.7, pie.sums[2]);
    EXPECT_DOUBLE_EQ(100, pie.sums[3]);
    EXPECT_EQ(200, pie.centre.x);
    EXPECT_EQ(127, pie.centre.y);
    EXPECT_DOUBLE_EQ(82 * 0.9, pie.radius) << "half the smaller side, whole pixels, then 0.9 with a sector pushed out";
    EXPECT_TRUE(pie.anyExploded);
    EXPECT_DOUBLE_EQ(1.0, pie.aspect) << "equal resolutions: a circle";
    // The radius 73.8 rounds to 74, taken from the centre (200, 127) in each direction.
    ExpectRect(pie.pieRect, 126, 53, 274, 201);
    EXPECT_DOUBLE_EQ(82, Pie(false).radius);
    // The aspect is the horizontal over the vertical resolution, 96 / 192, and the last argument
    // multiplies it by 0.6. A null explode array means that no sector is pushed out.
    EXPECT_DOUBLE_EQ(0.5, LayoutPie(Rect(60, 45, 340, 210), values, nullptr, 3, 96, 192, false).aspect);
    EXPECT_DOUBLE_EQ(0.6, LayoutPie(Rect(60, 45, 340, 210), values, nullptr, 3, 96, 96, true).aspect);
}

TEST_F(PieOfShares, SectorsAndLabels)
{
    PieLayout pie = Pie();
    const double r = 82 * 0.9;
    // The first sector covers 0.242 of the full turn from angle 0, so its middle lies at half of
    // that, pi * 0.242.
    const double mid0 = 3.14159265358979323846 * 0.242;
    SectorPoints s0 = ComputeSector(pie, 0, true);
    // Sector points are relative to the pie's centre with y pointing upward, so they have to be
    // added in x and subtracted in y to get window positions.
    EXPECT_EQ(RoundHalfUp(r), s0.start.x);
    EXPECT_EQ(0, s0.start.y);
    EXPECT_EQ(RoundHalfUp(r * std::cos(mid0)), s0.middle.x);
    EXPECT_EQ(RoundHalfUp(r * std::sin(mid0)), s0.middle.y);
    EXPECT_EQ(RoundHalfUp(0.1 * s0.middle.x), s0.offset.x) << "pushed out by a tenth of its middle radius";
    EXPECT_EQ(RoundHalfUp(0.1 * s0.middle.y), s0.offset.y);
    EXPECT_EQ(RoundHalfUp(0.75 * s0.middle.x), s0.labelStart.x);
    // A pushed-out sector is drawn at the full radius, while middle lies on the reduced one.
    // Dividing by 0.9 brings the label line to 1.15 of the full radius; for the other sectors 1.15
    // of the reduced radius is enough.
    EXPECT_EQ(RoundHalfUp(1.15 / 0.9 * s0.middle.x), s0.labelEnd.x);
    SectorPoints s1 = ComputeSector(pie, 1, true);
    EXPECT_EQ(0, s1.offset.x);
    EXPECT_EQ(RoundHalfUp(1.15 * s1.middle.x), s1.labelEnd.x);
    EXPECT_EQ(0, ComputeSector(pie, 1, false).labelEnd.x) << "no labels asked";

    EXPECT_EQ("24.2%", PercentLabel(24.2, 100));
    EXPECT_EQ("48.5%", PercentLabel(48.5, 100));
    EXPECT_EQ("27.3%", PercentLabel(27.3, 100));
    EXPECT_EQ("50.0%", PercentLabel(1, 2));
    // Carbohydrate's middle lies left of the centre: its label moves four widths left.
    ASSERT_LT(s1.labelEnd.x, 0);
    // The shift is 4 * 8 = 32 for a character width of 8. Upward y is turned into window y by
    // subtracting it, with another 8 to lift the text. A label right of the centre, as for s0,
    // gets no shift sideways.
    GraphPoint at = PercentLabelOrigin(pie, s1, 8);
    EXPECT_EQ(200 + s1.labelEnd.x - 32, at.x);
    EXPECT_EQ(127 - 8 - s1.labelEnd.y, at.y);
    EXPECT_EQ(200 + s0.labelEnd.x, PercentLabelOrigin(pie, s0, 8).x);
}

TEST_F(PieOfShares, RimPolygons)
{
    PieLayout pie = Pie();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        SectorPoints p = ComputeSector(pie, i, false);
        std::vector<GraphPoint> poly = SectorPolygon(pie, i);
        // The polygon begins and ends at the sector's own apex, which is the pie's centre moved by
        // the offset. Every rim point has to be measured from there, not from the pie's centre.
        const GraphPoint c = {pie.centre.x + p.offset.x, pie.centre.y - p.offset.y};
        EXPECT_EQ(c.x, poly.front().x);
        EXPECT_EQ(c.y, poly.back().y);
        const double r = i == 0 ? pie.radius / 0.9 : pie.radius;  // pushed out, at the full radius
        double span = 2 * 3.14159265358979323846 * (pie.sums[i + 1] - pie.sums[i]) / 100;
        // The angles are in radians: one extra degree, divided into half-degree steps. The first
        // sector spans 87.12 degrees, so 88.12 / 0.5 = 176.24 gives 177 rim points; the polygon
        // has two more for the apex at each end.
        int expected = static_cast<int>(std::ceil((span + 0.017453292519444445) / 0.008726646259722222));
        EXPECT_NEAR(expected, static_cast<int>(poly.size()) - 2, 1) << "every half degree to 1 degree past the end";
        // Skips the apex points at both ends. The rim points are whole pixels, hence the tolerance
        // of 1.
        for (size_t k = 1; k + 1 < poly.size(); ++k)
            EXPECT_NEAR(r, std::hypot(poly[k].x - c.x, poly[k].y - c.y), 1.0);
    }
    // A thin sector still has its centre and rim points to 1 degree past its end.
    const double thin[2] = {0.001, 99.999};
    PieLayout t = LayoutPie(Rect(0, 0, 200, 200), thin, nullptr, 2, 96, 96, false);
    EXPECT_GE(SectorPolygon(t, 0).size(), 4u);
}

// A curry's chart in the viewer panel: the 8.4% carbohydrate slice, the
// smallest, leaves the pie whole: pushed out from the centre along its middle
// by a tenth of the middle radius, and drawn at the full radius where the
// others use 0.9 of it, so its rim stands outside their circle.
TEST(PieGeometryTest, TheSmallestSliceIsPushedOutAlongItsMiddle)
{
    constexpr double kPi = 3.14159265358979323846;
    // The shares add up to 99.9, and the angles below treat them as parts of 100. Dividing by the
    // sum instead would move an edge by about 0.002 radians, well inside the tolerances.
    NutritionSlices curry = CollectNutritionSlices(25.9, 8.4, 0, 65.6);
    ASSERT_EQ(3u, curry.slices.size());
    ASSERT_EQ(1, curry.explode[1]);
    const double values[3] = {25.9, 8.4, 65.6};
    PieLayout pie = LayoutPie(Rect(0, 0, 192, 150), values, curry.explode, 3, 96, 96, false);
    // The smaller side is 150, so the full radius is 75 and the reduced one 67.5.
    const double r = 75 * 0.9, full = 75;
    ASSERT_DOUBLE_EQ(r, pie.radius);

    // In degrees the slice runs from 93.24 to 123.48 with its middle at 108.36, up and to the
    // left. All of it stays below 180, so atan2 does not wrap round to negative angles.
    const double from = 2 * kPi * 0.259, to = 2 * kPi * (0.259 + 0.084), middle = (from + to) / 2;
    SectorPoints p = ComputeSector(pie, 1, false);
    EXPECT_NEAR(0.1 * r, std::hypot(p.offset.x, p.offset.y), 1.0);
    // The offset is only about 7 pixels long, so rounding it to whole pixels can turn its
    // direction noticeably; the tolerance allows for that.
    EXPECT_NEAR(middle, std::atan2(p.offset.y, p.offset.x), 0.1) << "out along the slice's middle";
    std::vector<GraphPoint> slice = SectorPolygon(pie, 1);
    const GraphPoint apex = {pie.centre.x + p.offset.x, pie.centre.y - p.offset.y};
    EXPECT_EQ(apex.x, slice.front().x);
    EXPECT_EQ(apex.y, slice.front().y);
    double farthest = 0;
    for (size_t k = 1; k + 1 < slice.size(); ++k) {
        const double dx = slice[k].x - apex.x, dy = apex.y - slice[k].y;  // y upward
        EXPECT_NEAR(full, std::hypot(dx, dy), 1.0) << k;
        const double a = std::atan2(dy, dx);
        EXPECT_GE(a, from - 0.02) << k;
        // Past the end come one degree, 0.0175, one more half-degree step, 0.0088, and 0.02 for
        // rounding to pixels.
        EXPECT_LE(a, to + 0.0175 + 0.0088 + 0.02) << k << ": half-degree steps to 1 degree past the end";
        farthest = std::max(farthest, std::hypot(slice[k].x - pie.centre.x, slice[k].y - pie.centre.y));
    }
    // The farthest rim point must pass 67.5 + 6.75 = 74.25 and can reach about 75 + 6.75 = 81.75
    // from the pie's centre.
    EXPECT_GT(farthest, r + 0.1 * r) << "outside the others' circle";
    EXPECT_LE(farthest, full + 0.1 * r + 1.5);
    for (int i : {0, 2}) {
        SectorPoints other = ComputeSector(pie, i, false);
        EXPECT_EQ(0, other.offset.x);
        EXPECT_EQ(0, other.offset.y);
        std::vector<GraphPoint> rim = SectorPolygon(pie, i);
        for (size_t k = 1; k + 1 < rim.size(); ++k)
            EXPECT_NEAR(r, std::hypot(rim[k].x - pie.centre.x, rim[k].y - pie.centre.y), 1.0) << i;
    }
}

TEST_F(PieOfShares, OneSliceIsAWholeDisc)
{
    const double whole[1] = {100};
    PieLayout pie = LayoutPie(Rect(0, 0, 200, 200), whole, nullptr, 1, 96, 96, false);
    std::vector<GraphPoint> poly = SectorPolygon(pie, 0);
    std::set<int> quadrants;
    // Unlike the sector tests, this loop leaves out no end points: a whole disc has no apex, so
    // even the first and last points must lie on the rim.
    for (const GraphPoint& p : poly) {
        // Numbers the quadrants 0 to 3: 1 for the right half plus 2 for the lower half.
        quadrants.insert((p.x >= 100 ? 1 : 0) + (p.y >= 100 ? 2 : 0));
        EXPECT_NEAR(100, std::hypot(p.x - 100, p.y - 100), 1.0) << "no cut edge to the centre";
    }
    EXPECT_EQ(4u, quadrants.size()) << "the rim goes all the way round";
    // A full turn in half-degree steps is 720 points.
    EXPECT_GE(poly.size(), 720u);
    EXPECT_EQ("100.0%", PercentLabel(100, 100));
}

TEST_F(PieOfShares, BackOfThePieFirst)
{
    PieLayout pie = Pie();
    std::vector<bool> facing;
    std::vector<int> order = SortSectors(pie, &facing);
    // Keys: min(1 + sin) at both ends of each sector. Protein runs from 0 to 87
    // degrees (key 1), carbohydrate from 87 to 262 (key about 0.01), fat from 262
    // to 360 (key about 0.01, a little lower).
    ASSERT_EQ(3u, order.size());
    // The sector with the highest key comes first, so the ones drawn later cover the back of the
    // pie.
    EXPECT_EQ(0, order[0]);
    EXPECT_EQ(1, order[1]);
    EXPECT_EQ(2, order[2]);
    EXPECT_FALSE(facing[0]) << "sin rises from 0 to 87 degrees";
    // Marked as facing because sin falls between its ends, from nearly 1 at 87 degrees to nearly
    // -1 at 262.
    EXPECT_TRUE(facing[1]);
    EXPECT_FALSE(facing[2]);
}

// ---- Axes, ticks, scaling and plots ----

TEST(GraphAxes, RangesAreRoundedToWholeSteps)
{
    // Both ends move outward to multiples of the step: with step 5, -12 becomes -15 and 13 becomes
    // 15, and 30 / 5 gives 6 ticks. Counts of 8 and 10 are halved, but the 9 of the 0.1 row stays.
    // A range without width has no usable step and is left alone.
    struct Row {
        double min, max;
        double roundedMin, roundedMax;
        int ticks;
    } rows[] = {
        {0, 37, 0, 40, 4},        // step 5; 40 / 5 = 8 ticks, halved
        {3, 97, 0, 100, 5},       // step 10; 10 ticks, halved
        {-12, 13, -15, 15, 6},    // step 5
        {0.11, 0.93, 0.1, 1, 9},  // step 0.1
        {2, 2, 2, 2, 5},          // too narrow: kept, 5 ticks
        {250, 1320, 200, 1400, 6},
    };
    for (const Row& r : rows) {
        GraphRange range{r.min, r.max};
        int16_t ticks = -1;
        RoundGraphRange(range, ticks);
        EXPECT_DOUBLE_EQ(r.roundedMin, range.min) << r.min << " to " << r.max;
        EXPECT_DOUBLE_EQ(r.roundedMax, range.max) << r.min << " to " << r.max;
        EXPECT_EQ(r.ticks, ticks) << r.min << " to " << r.max;
    }
    EXPECT_DOUBLE_EQ(2, GraphRangeStep({0, 15}));
    EXPECT_DOUBLE_EQ(10, GraphRangeStep({0, 60}));
}

TEST(GraphAxes, TickNumbersInEachFormat)
{
    // Format -1 rounds to a whole number, 1 counts significant digits and drops trailing zeros,
    // and 2 gives fixed decimals. Formats 0 and 7 print the number without padding and ignore the
    // digits.
    struct Row {
        double value;
        int format, digits;
        const char* text;
    } rows[] = {
        {12.6, -1, 0, "13"},  {1234.5678, 1, 3, "1.23e+03"}, {0.5, 1, 3, "0.5"},
        {2.5, 2, 3, "2.500"}, {2.5, 0, 0, "2.5"},            {3.0, 0, 0, "3"},
        {0.25, 7, 0, "0.25"}, {-40, 0, 0, "-40"},            {100, 0, 0, "100"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.text, FormatGraphNumber(r.value, r.format, r.digits)) << r.value << " format " << r.format;
}

TEST(GraphAxes, PointsAreScaledIntoThePlot)
{
    GraphRect plot;
    plot.Set(60, 45, 340, 255);
    const double x[] = {0, 5, 10}, y[] = {0, 50, 100};
    std::vector<int16_t> xs, ys;
    std::string error;
    ASSERT_TRUE(ScaleGraphXY(plot, x, y, 3, {0, 10}, {0, 100}, xs, ys, &error));
    // The vectors hold one entry more than there are points, so their size must not be taken as
    // the number of points.
    ASSERT_EQ(4u, xs.size());
    EXPECT_EQ(60, xs[0]);
    EXPECT_EQ(200, xs[1]);
    // Halfway is 60 + 280 / 2 = 200 across and 255 - 210 / 2 = 150 down; y is subtracted because
    // window coordinates grow downward.
    EXPECT_EQ(340, xs[2]);
    EXPECT_EQ(255, ys[0]) << "the minimum at the plot's foot";
    EXPECT_EQ(150, ys[1]);
    EXPECT_EQ(45, ys[2]);

    // One level: a line across the middle.
    ASSERT_TRUE(ScaleGraphXY(plot, x, y, 3, {0, 10}, {7, 7}, xs, ys, &error));
    EXPECT_EQ(60, xs[0]);
    EXPECT_EQ(340, xs[2]);
    EXPECT_EQ(150, ys[1]);
    // A range without width is refused in x, while in y it is accepted and drawn as a level line.
    EXPECT_FALSE(ScaleGraphXY(plot, x, y, 3, {4, 4}, {0, 100}, xs, ys, &error));
    EXPECT_EQ("Cannot Scale Data:  xmax = xmin", error);

    // Heights are lengths from the plot's foot, not window positions: 210 less the reserve of 10
    // leaves 200 for the maximum. Here the vector has two entries more than there are values.
    std::vector<double> heights = ScaleGraphHeights(plot, 10, y, 3, {0, 100});
    ASSERT_EQ(5u, heights.size());
    EXPECT_DOUBLE_EQ(0, heights[0]);
    EXPECT_DOUBLE_EQ(200, heights[2]) << "the plot's height less the reserve";
    EXPECT_DOUBLE_EQ(100, ScaleGraphHeights(plot, 10, y, 3, {5, 5})[1]) << "one level: half way";

    GraphRange automatic = GraphDataRange(y, 3, true, {});
    EXPECT_DOUBLE_EQ(0, automatic.min);
    EXPECT_DOUBLE_EQ(100, automatic.max);
    // With the automatic flag off, the given range is used and the values are not looked at.
    GraphRange given = GraphDataRange(y, 3, false, {-5, 5});
    EXPECT_DOUBLE_EQ(-5, given.min);
    EXPECT_DOUBLE_EQ(0, GraphDataRange(nullptr, 3, true, {}).max) << "no values: 0 to 0";
}

TEST(GraphAxes, GridAndLabelsSitAtTheTicks)
{
    GraphRect window, plot;
    window.Set(0, 0, 400, 300);
    plot.Set(60, 45, 340, 255);
    // Steps are 280 / 5 = 56 across and 210 / 5 = 42 upward from the foot. The line that would
    // fall on the far edge, 340 or 45, is left out.
    EXPECT_EQ((std::vector<int>{60, 116, 172, 228, 284}), GraphGridXs(plot, 5));
    EXPECT_EQ((std::vector<int>{255, 213, 171, 129, 87}), GraphGridYs(plot, 5));

    // Labels include both ends, so 5 ticks give 6. Kind 1 prints numbers from the range, kind 0
    // takes the given names and kind 2 gives no labels. Each label starts 7 left of its tick: 60 -
    // 7 = 53 and 340 - 7 = 333.
    std::vector<GraphLabel> x = GraphXLabels(window, plot, 5, 1, {}, {0, 50}, 0, 0, false, 7);
    ASSERT_EQ(6u, x.size());
    EXPECT_EQ("0", x[0].text);
    EXPECT_EQ(53, x[0].at.x);
    EXPECT_EQ(260, x[0].at.y);
    EXPECT_EQ("50", x[5].text);
    EXPECT_EQ(333, x[5].at.x);
    std::vector<GraphLabel> named = GraphXLabels(window, plot, 2, 0, {"Jan", "Feb"}, {}, 0, 0, false, 7);
    ASSERT_EQ(3u, named.size());
    EXPECT_EQ("Feb", named[1].text);
    EXPECT_EQ("?", named[2].text) << "a label that is not there";
    EXPECT_TRUE(GraphXLabels(window, plot, 5, 2, {}, {0, 50}, 0, 0, false, 7).empty());

    std::vector<GraphLabel> y = GraphYLabels(window, plot, 5, {0, 100}, -1, 0, false, 8);
    ASSERT_EQ(6u, y.size());
    EXPECT_EQ("0", y[0].text);
    EXPECT_EQ(52, y[0].at.x);
    EXPECT_EQ(255 - 4 - 6, y[0].at.y) << "the first moved up by half a character";
    EXPECT_EQ("100", y[5].text);
    // A range without width gets a single label at the plot's middle height, where ScaleGraphXY
    // puts the level line.
    std::vector<GraphLabel> level = GraphYLabels(window, plot, 5, {3, 3}, -1, 0, false, 8);
    ASSERT_EQ(1u, level.size());
    EXPECT_EQ(150, level[0].at.y);
}

TEST(GraphAxes, GradedBandsFadeAcrossTheWindow)
{
    GraphRect window;
    window.Set(0, 0, 640, 320);
    // The window is cut into 64 bands, 320 / 64 = 5 high for kind 1 and 640 / 64 = 10 wide for
    // kind 2. The level falls by 4 a band, so the last has 255 - 63 * 4 = 3 and stays above zero.
    GraphBand first = GraphBackgroundBand(window, 1, 0), last = GraphBackgroundBand(window, 1, 63);
    EXPECT_EQ(255, first.level);
    EXPECT_EQ(3, last.level);
    EXPECT_EQ(0, first.rect.top);
    EXPECT_EQ(5, first.rect.bottom);
    EXPECT_EQ(320, last.rect.bottom);
    GraphBand across = GraphBackgroundBand(window, 2, 1);
    EXPECT_EQ(10, across.rect.left);
    EXPECT_EQ(20, across.rect.right);
    EXPECT_EQ(320, across.rect.bottom);
}

}  // namespace
