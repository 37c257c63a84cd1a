/*
 * Turns a list of values into the points of a pie chart. LayoutPie builds the running sums and the
 * ellipse once, and the sector functions then read sector i as the span between sums i and i + 1.
 * Sector points are relative to the centre with y upward; SectorPolygon and PercentLabelOrigin add
 * the centre and flip y for the screen. The nutrition slices are chosen separately, with explode
 * flags in the order of the slices kept.
 */
#include "PieGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kHalfDegree = 0.008726646259722222;
constexpr double kDegree = 0.017453292519444445;
constexpr double kExplodedShrink = 0.9;

// Radians for a running sum: a quarter of the total gives half of pi. A total of 0 or less gives
// angle 0, which avoids the division.
double Angle(const PieLayout& pie, double v)
{
    const double total = pie.sums[pie.sectors];
    return total > 0 ? 2 * kPi * v / total : 0;
}

GraphPoint RimPoint(const PieLayout& pie, double angle, double scale = 1)
{
    return {static_cast<int>(RoundHalfUp(scale * pie.radius * std::cos(angle))),
            static_cast<int>(RoundHalfUp(scale * pie.radius * pie.aspect * std::sin(angle)))};
}

GraphPoint Scaled(GraphPoint p, double f)
{
    return {static_cast<int>(RoundHalfUp(f * p.x)), static_cast<int>(RoundHalfUp(f * p.y))};
}

double Positive(double a)
{
    while (a < 0)
        a += 2 * kPi;
    return a;
}

}  // namespace

PieLayout LayoutPie(const GraphRect& plot, const double* values, const int16_t* explode, int count, int dpiX,
                    int dpiY, bool threeD)
{
    PieLayout pie;
    // Values past the tenth are left out of the total as well, since the total is the last running
    // sum filled here.
    pie.sectors = std::max(0, std::min(count, kMaxPieSectors));
    for (int k = 0; k < pie.sectors; ++k) {
        pie.sums[k + 1] = pie.sums[k] + values[k];
        pie.explode[k] = explode ? explode[k] : 0;
    }
    pie.centre = {(plot.left + plot.right) / 2, (plot.top + plot.bottom) / 2};
    pie.radius = std::min(plot.Width(), plot.Height()) / 2;
    for (int k = 0; k < pie.sectors; ++k)
        pie.anyExploded = pie.anyExploded || pie.explode[k] == 1;
    // One exploded sector shrinks the radius of the whole pie, say from 100 to 90. A flag other
    // than 1 does not count as exploded.
    if (pie.anyExploded)
        pie.radius *= kExplodedShrink;
    pie.aspect = dpiY > 0 ? static_cast<double>(dpiX) / dpiY : 1.0;
    // The 3-D pie is a flattened ellipse: at an aspect of 1, a radius of 90 across becomes 54 up
    // and down.
    if (threeD)
        pie.aspect *= 0.6;
    pie.pieRect.Set(RoundHalfUp(pie.centre.x - pie.radius), RoundHalfUp(pie.centre.y - pie.radius * pie.aspect),
                    RoundHalfUp(pie.centre.x + pie.radius), RoundHalfUp(pie.centre.y + pie.radius * pie.aspect));
    return pie;
}

SectorPoints ComputeSector(const PieLayout& pie, int i, bool valueLabels)
{
    SectorPoints p;
    p.start = RimPoint(pie, Angle(pie, pie.sums[i]));
    p.end = RimPoint(pie, Angle(pie, pie.sums[i + 1]));
    p.middle = RimPoint(pie, Angle(pie, (pie.sums[i] + pie.sums[i + 1]) * 0.5));
    const bool exploded = pie.explode[i] == 1;
    // The push follows the sector's middle direction: a middle point at (0, 90) gives an offset of
    // (0, 9).
    if (exploded)
        p.offset = Scaled(p.middle, 0.1);
    if (valueLabels) {
        p.labelStart = Scaled(p.middle, 0.75);
        // Dividing by the shrink makes up for the smaller radius: from 90, an exploded sector's
        // label line ends at 115, another's at 103.5 before rounding.
        p.labelEnd = Scaled(p.middle, exploded ? 1.15 / kExplodedShrink : 1.15);
    }
    return p;
}

std::vector<GraphPoint> SectorPolygon(const PieLayout& pie, int i)
{
    const SectorPoints p = ComputeSector(pie, i, false);
    double from, to;
    if (pie.sectors == 1) {
        from = 0;
        to = 2 * kPi;
    } else {
        from = Positive(std::atan2(p.start.y, p.start.x));
        to = Positive(std::atan2(p.end.y, p.end.x));
        // The last sector ends at a full turn, which reads back as angle 0. Starting at 270
        // degrees it would then end before it began and get no rim points, so the end is raised to
        // 360.
        if (to < from)
            to += 2 * kPi;
    }
    // The exploded sector gets back the radius from before the shrink, drawn around its shifted
    // centre.
    const double r = pie.explode[i] == 1 ? pie.radius / kExplodedShrink : pie.radius;
    const GraphPoint c = {pie.centre.x + p.offset.x, pie.centre.y - p.offset.y};
    // A whole disc has no cut edges: its outline is the rim alone.
    const bool disc = pie.sectors == 1;
    std::vector<GraphPoint> points;
    if (!disc)
        points.push_back(c);
    for (double a = from; a < to + (disc ? 0 : kDegree); a += kHalfDegree)
        points.push_back({static_cast<int>(RoundHalfUp(c.x + r * std::cos(a))),
                          static_cast<int>(RoundHalfUp(c.y - r * pie.aspect * std::sin(a)))});
    if (!disc)
        points.push_back(c);
    return points;
}

std::vector<int> SortSectors(const PieLayout& pie, std::vector<bool>* facing)
{
    const int n = pie.sectors;
    std::vector<double> key(n);
    std::vector<int> order(n);
    if (facing)
        facing->assign(n, false);
    for (int i = 0; i < n; ++i) {
        const double s0 = std::sin(Angle(pie, pie.sums[i])), s1 = std::sin(Angle(pie, pie.sums[i + 1]));
        // The key is the height of the sector's lower edge, and the highest key is drawn first.
        // Edges at 30 and 90 degrees give 1.5; edges at 270 and 360 give 0, so that sector comes
        // later and paints over its neighbours.
        key[i] = std::min(1 + s0, 1 + s1);
        // Set when the sine falls from start to end, as from 90 to 180 degrees.
        if (facing)
            (*facing)[i] = s1 < s0;
        order[i] = i;
    }
    for (int pos = 0; pos < n; ++pos)
        for (int j = pos + 1; j < n; ++j)
            if (key[order[j]] > key[order[pos]])
                std::swap(order[pos], order[j]);
    return order;
}

std::string PercentLabel(double value, double total)
{
    char text[32];
    std::snprintf(text, sizeof text, "%2.1lf%c", total > 0 ? value / total * 100 : 0.0, '%');
    return text;
}

GraphPoint PercentLabelOrigin(const PieLayout& pie, const SectorPoints& points, int charWidth)
{
    int x = pie.centre.x + points.labelEnd.x;
    // With a centre at 200, a line end at -50 and a width of 8, the text starts at 118.
    if (points.labelEnd.x < 0)
        x -= 4 * charWidth;
    return {x, pie.centre.y - charWidth - points.labelEnd.y};
}

NutritionSlices CollectNutritionSlices(double protein, double carbo, double alcohol, double fat)
{
    static const int kColours[4] = {9, 10, 7, 12};
    const double shares[4] = {protein, carbo, alcohol, fat};
    NutritionSlices out;
    for (int k = 0; k < 4; ++k)
        if (shares[k] > 0)
            out.slices.push_back({shares[k], kColours[k], k});
    // One slice is a whole disc, pushed out nowhere.
    if (out.slices.size() < 2)
        return out;
    double smallest = 100.0;
    int index = 0;
    for (size_t k = 0; k < out.slices.size(); ++k)
        if (out.slices[k].share < smallest) {
            smallest = out.slices[k].share;
            index = static_cast<int>(k);
        }
    // The index counts the slices kept, not the four kinds. For shares of 30, 60, 0 and 10 the fat
    // is slice 2, though its labelId is 3.
    out.explode[index] = 1;
    return out;
}
