/*
 * Turns a window rectangle and data values into pixel positions for a graph: areas, title, legend,
 * axis labels, grid lines, points and background bands. It draws nothing and keeps no state
 * between calls; results go back as rectangles, points and texts. LayoutGraphAreas comes first,
 * since its plot and legend rectangles feed the title, legend, grid, label and scaling functions.
 * For the axes, a range from GraphDataRange can be widened by RoundGraphRange, whose tick count
 * suits the grid and label functions.
 */
#include "GraphGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Some values occur twice (entries 16 and 40, for example), so a colour cannot be traced back to
// one index.
constexpr GraphColourRef kColours[64] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    0x404040, 0xE0E0E0, 0xC0C0FF, 0xC0E0FF, 0xE0FFFF, 0xC0FFC0, 0xFFFFC0, 0xFFC0C0,
    0x707070, 0x0000C0, 0x0040C0, 0x00C0C0, 0x00C000, 0xC0C000, 0xC00000, 0xC000C0,
    0x202020, 0xFF80FF, 0x8080FF, 0x80C0FF, 0x80FFFF, 0x80FF80, 0xFFFF80, 0xFF8080,
    0x404040, 0xD0D0D0, 0x004080, 0x008080, 0x909090, 0xFFC000, 0x8000FF, 0x200020,
    0x505050, 0xE0E0E0, 0xFFC0FF, 0x0080FF, 0x60FFC0, 0x808000, 0x202000, 0x002020,
    0x303030, 0x000040, 0x404080, 0x004040, 0x004000, 0x404000, 0x400000, 0x400040,
};

// Offsets from the window's left and top edges, as fractions of its width
// and height: plot, then legend (x from, x to, y from, y to).
struct AreaFractions {
    double plot[4];
    double legend[4];
};
// The row order is fixed by LayoutGraphAreas: legend left, legend below, no legend. In a window
// 1000 wide at 0, the first row puts the legend at 50 to 250 and the plot at 350 to 850.
constexpr AreaFractions kAreas[3] = {
    {{0.35, 0.85, 0.15, 0.85}, {0.05, 0.25, 0.2, 0.8}},
    {{0.15, 0.85, 0.15, 0.7}, {0.15, 0.85, 0.825, 0.975}},
    {{0.15, 0.85, 0.15, 0.85}, {0, 0, 0, 0}},
};

// Expects a normalised window: the sizes are absolute, and the offsets are added to left and top.
// Note the order of f: both x fractions, then both y fractions.
GraphRect Fractions(const GraphRect& window, const double (&f)[4])
{
    const double w = window.Width(), h = window.Height();
    GraphRect r;
    r.Set(window.left + RoundHalfUp(f[0] * w), window.top + RoundHalfUp(f[2] * h), window.left + RoundHalfUp(f[1] * w),
          window.top + RoundHalfUp(f[3] * h));
    return r;
}

}  // namespace

GraphColourRef GraphColour(int index)
{
    return index >= 0 && index < 64 ? kColours[index] : kColours[0];
}

// Halves go up for negative values too: 2.5 gives 3, but -2.5 has the floor -3 and the fraction
// 0.5 and gives -2, where std::lround would give -3.
long RoundHalfUp(double value)
{
    double f = std::floor(value);
    return static_cast<long>(f) + (value - f >= 0.5 ? 1 : 0);
}

// Edges are narrowed to 16 bits without a range check, so callers must keep them within -32768 to
// 32767. The order of the edges is kept as given, and `saved` is not touched.
void GraphRect::Set(int l, int t, int r, int b)
{
    left = static_cast<int16_t>(l);
    top = static_cast<int16_t>(t);
    right = static_cast<int16_t>(r);
    bottom = static_cast<int16_t>(b);
}

void GraphRect::Normalise()
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

// Absolute, so swapped edges give the same width; the subtraction is done in int and cannot
// overflow.
int GraphRect::Width() const
{
    return std::abs(left - right);
}

int GraphRect::Height() const
{
    return std::abs(top - bottom);
}

GraphPoint GraphRect::Centre() const
{
    // Integer division drops the half: edges 10 and 15 give 12.
    return {(left + right) / 2, (top + bottom) / 2};
}

void GraphRect::Offset(int dl, int dt, int dr, int db)
{
    Set(left + dl, top + dt, right + dr, bottom + db);
}

void GraphRect::Save(GraphPoint& topLeft, GraphPoint& bottomRight)
{
    // Set, Normalise and Offset leave this copy alone, so it lasts until the next Save.
    saved[0] = left;
    saved[1] = top;
    saved[2] = right;
    saved[3] = bottom;
    topLeft = {left, top};
    bottomRight = {right, bottom};
}

GraphAreas LayoutGraphAreas(const GraphRect& window, int legendPosition)
{
    // Any position other than left or below, even an unknown one, takes the layout without a
    // legend.
    const AreaFractions& f = kAreas[legendPosition == kLegendLeft ? 0 : legendPosition == kLegendBelow ? 1 : 2];
    GraphAreas a;
    a.plot = Fractions(window, f.plot);
    if (legendPosition == kLegendLeft || legendPosition == kLegendBelow)
        a.legend = Fractions(window, f.legend);
    return a;
}

// Leaves 5% of the plot's width free at each side and 15% of the gap above the plot free at top
// and bottom. With the window's top at 0 and a plot from 100 to 500 across and starting at 100,
// the title gets 120 to 480 by 15 to 85.
GraphRect GraphTitleRect(const GraphRect& window, const GraphRect& plot)
{
    const double gap = plot.top - window.top;
    const double p = plot.Width();
    GraphRect r;
    r.Set(RoundHalfUp(plot.left + 0.05 * p), RoundHalfUp(window.top + 0.15 * gap), RoundHalfUp(plot.right - 0.05 * p),
          RoundHalfUp(plot.top - 0.15 * gap));
    return r;
}

std::vector<LegendEntry> LayoutLegend(const GraphRect& window, GraphRect& legend, int legendPosition, int count,
                                      int charWidth)
{
    std::vector<LegendEntry> entries;
    // A negative count passes through here and is caught by the next test, which leaves `legend`
    // unchanged.
    const int n = std::min(count, 10);
    if (n <= 0 || (legendPosition != kLegendLeft && legendPosition != kLegendBelow))
        return entries;
    const double W = window.Width(), H = window.Height();
    if (legendPosition == kLegendBelow) {
        // Width of the whole row: n swatches of 0.18 W and the n - 1 gaps of 0.0675 W between
        // them. For W = 800 and n = 3 this is 432 + 108 = 540.
        const long t = RoundHalfUp(0.18 * W * n + (n - 1) * 0.0675 * W);
        const int cx = window.Centre().x;
        // Three character widths of margin at each end. Continuing with a character width of 8,
        // half is 270 + 24 = 294, so a window centred on 400 gets a legend from 106 to 694 and
        // swatches starting at 130, 328 and 526.
        const long half = t / 2 + 3 * charWidth;
        legend.Set(cx - half, legend.top, cx + half, legend.bottom);
        const double h = legend.Height();
        const long s = RoundHalfUp(0.3 * h), e = RoundHalfUp(0.18 * W);
        long x = legend.Centre().x - t / 2;
        // The swatch covers about 44% to 74% of the legend's height; the label, at 9% to 32.5%,
        // sits above it.
        const long y = legend.Centre().y - RoundHalfUp(0.06 * h);
        for (int i = 0; i < n; ++i) {
            LegendEntry entry;
            entry.swatch.Set(x, y, x + e, y + s);
            entry.label.Set(x, legend.top + RoundHalfUp(0.09 * h), x + e, legend.top + RoundHalfUp(0.325 * h));
            entries.push_back(entry);
            x += RoundHalfUp(e + 0.0675 * W);
        }
        return entries;
    }
    // Height of the column: n swatches of 0.09 H with n + 1 gaps of half that, above, between and
    // below. For H = 400 and n = 3 it is 36 * 5 = 180; in a window from 0 the legend becomes 110
    // to 290 and the swatches start at 128, 182 and 236.
    const long t = RoundHalfUp(0.09 * H * (1.5 * n + 0.5));
    const int cy = window.Centre().y;
    legend.Set(legend.left, cy - t / 2, legend.right, cy + t / 2);
    const double w = legend.Width();
    const long s = RoundHalfUp(0.09 * H), e = RoundHalfUp(0.333 * w);
    // The swatch ends half a character left of the legend's centre, and the label starts right of
    // the centre, so the two stay apart.
    const long x = legend.Centre().x - charWidth / 2 - e;
    for (int i = 0; i < n; ++i) {
        const long y = legend.top + (i + 1) * RoundHalfUp(0.045 * H) + i * s;
        LegendEntry entry;
        entry.swatch.Set(x, y, x + e, y + s);
        entry.label.Set(legend.Centre().x + RoundHalfUp(0.05 * w), y + RoundHalfUp(0.15 * s),
                        legend.right - RoundHalfUp(0.05 * w), y + RoundHalfUp(0.85 * s));
        entries.push_back(entry);
    }
    return entries;
}

std::string LegendMeasureText(const std::vector<std::string>& labels)
{
    size_t longest = 0;
    for (size_t i = 0; i < labels.size() && i < 10; ++i)
        longest = std::max(longest, labels[i].size());
    return std::string(std::min<size_t>(longest, 80), 'A');
}

GraphPoint TextReferencePoint(const GraphRect& rect)
{
    GraphPoint c = rect.Centre();
    return {c.x, static_cast<int>(c.y + RoundHalfUp(0.2 * rect.Height()))};
}

FittedFontSize FitFontToRect(const GraphRect& rect, int measureLength, bool legendLabel, int charWidth,
                             int charHeight)
{
    int height = rect.Height();
    if (legendLabel && charWidth < rect.Height())
        height = charHeight;
    // A length of 0, as from an empty measure text, counts as 1 to avoid dividing by zero.
    int width = rect.Width() / (measureLength > 0 ? measureLength : 1);
    // Keeps short texts from getting overly wide letters: a 300 by 40 rectangle with 5 characters
    // offers 60 each, but the limit is 0.6 * 40 = 24.
    width = static_cast<int>(std::min<long>(width, RoundHalfUp(0.6 * height)));
    return {height, width};
}

// ---- Axes, ticks, scaling and plots of the other graph kinds ----

GraphRange GraphDataRange(const double* values, int count, bool automatic, GraphRange explicitRange)
{
    if (!automatic)
        return explicitRange;
    GraphRange r;
    if (!values || count <= 0)
        return r;
    // Starting from the first value, not 0, keeps 0 out of a range whose values do not reach it.
    r.min = r.max = values[0];
    for (int i = 1; i < count; ++i) {
        r.min = std::min(r.min, values[i]);
        r.max = std::max(r.max, values[i]);
    }
    return r;
}

double GraphRangeStep(const GraphRange& range)
{
    // Needs max above min, since the logarithm of 0 or less gives no usable power; RoundGraphRange
    // turns away nearly empty ranges first. For 0 to 37 the target is 3.7, p is 1 and the step 5;
    // for 0 to 73 the target 7.3 passes 5p and the step is 10.
    const double target = (range.max - range.min) * 0.1;
    const double p = std::pow(10.0, std::floor(std::log10(target)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * p >= target)
            return m * p;
    return 10 * p;
}

void RoundGraphRange(GraphRange& range, int16_t& ticks)
{
    if (std::fabs(range.max - range.min) < 1e-07) {
        ticks = 5;
        return;
    }
    const double step = GraphRangeStep(range);
    range.min = std::floor(range.min / step) * step;
    range.max = std::ceil(range.max / step) * step;
    // The step is worked out again because the widened range may need a larger one: 0.5 to 10.4
    // widens by steps of 1 to 0 to 11, whose own step is 2, and 5.5 rounds to 6 ticks. A range of
    // 3 to 37 becomes 0 to 40 with 8 ticks, halved to 4.
    long count = RoundHalfUp((range.max - range.min) / GraphRangeStep(range));
    if (count == 8 || count == 10)
        count /= 2;
    ticks = static_cast<int16_t>(count);
}

std::string FormatGraphNumber(double value, int format, int digits)
{
    char text[64];
    switch (format) {
    case -1: std::snprintf(text, sizeof text, "%-6.0lf", value); break;
    case 1: std::snprintf(text, sizeof text, "%-6.*lg", digits, value); break;
    case 2: std::snprintf(text, sizeof text, "%-6.*lf", digits, value); break;
    default: std::snprintf(text, sizeof text, "%-6.*lf", 2, value); break;
    }
    std::string s = text;
    // The formats pad to six characters on the right, which would otherwise remain in the label.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (format != -1 && format != 1 && format != 2 && s.find('.') != std::string::npos) {
        // The zeros stop at the point, so 100.00 becomes "100" and keeps its own zeros; 12.50
        // becomes "12.5".
        while (!s.empty() && s.back() == '0')
            s.pop_back();
        if (!s.empty() && s.back() == '.')
            s.pop_back();
    }
    return s;
}

bool ScaleGraphXY(const GraphRect& plot, const double* x, const double* y, int count, GraphRange xRange,
                  GraphRange yRange, std::vector<int16_t>& xs, std::vector<int16_t>& ys, std::string* error)
{
    const int n = std::max(count, 0);
    xs.assign(static_cast<size_t>(n) + 1, 0);
    ys.assign(static_cast<size_t>(n) + 1, 0);
    // Tested before the X range, so level data succeeds even when the X range is empty too.
    if (yRange.max == yRange.min) {
        // One level: a line across the middle of the plot.
        for (int i = 0; i <= n; ++i) {
            xs[i] = plot.left;
            ys[i] = static_cast<int16_t>((plot.top + plot.bottom) / 2);
        }
        // The last point goes to the right edge and the others stay at the left, so joining them
        // spans the plot.
        if (n > 0)
            xs[n - 1] = plot.right;
        return true;
    }
    if (xRange.max == xRange.min) {
        if (error)
            *error = "Cannot Scale Data:  xmax = xmin";
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const double vx = x ? x[i] : 0, vy = y ? y[i] : 0;
        // The cast truncates and nothing is clipped: a value outside the range lands outside the
        // plot. With a plot from 100 to 500 and a range of 0 to 10, the value 2.5 gives 200.
        xs[i] = static_cast<int16_t>(plot.left + (vx - xRange.min) * plot.Width() / (xRange.max - xRange.min));
        // Measured down from the maximum, because y coordinates grow downward.
        ys[i] = static_cast<int16_t>(plot.top + (yRange.max - vy) * plot.Height() / (yRange.max - yRange.min));
    }
    return true;
}

std::vector<double> ScaleGraphHeights(const GraphRect& plot, int reserve, const double* y, int count,
                                      GraphRange yRange)
{
    const long c = RoundHalfUp(plot.Height() - reserve);
    // These defaults put every bar at half the usable height when the Y range is empty. Otherwise
    // a height of 200 with 20 reserved and a range of 0 to 90 gives g = 2, so 45 becomes 90.
    double g = 0, h = 0.5 * c;
    if (yRange.max != yRange.min) {
        g = c / (yRange.max - yRange.min);
        h = -yRange.min * g;
    }
    std::vector<double> out(static_cast<size_t>(std::max(count, 0)) + 2, 0.0);
    for (int i = 0; i < count; ++i)
        out[i] = h + g * (y ? y[i] : 0);
    return out;
}

std::vector<int> GraphGridXs(const GraphRect& plot, int ticks)
{
    std::vector<int> xs;
    // The line at the far edge, i == ticks, is left out; with 0 or fewer ticks the loop never
    // divides.
    for (int i = 0; i < ticks; ++i)
        xs.push_back(plot.left + RoundHalfUp(static_cast<double>(i) * plot.Width() / ticks));
    return xs;
}

std::vector<int> GraphGridYs(const GraphRect& plot, int ticks)
{
    std::vector<int> ys;
    for (int i = 0; i < ticks; ++i)
        ys.push_back(plot.bottom - RoundHalfUp(static_cast<double>(i) * plot.Height() / ticks));
    return ys;
}

std::vector<GraphLabel> GraphXLabels(const GraphRect& window, const GraphRect& plot, int ticks, int mode,
                                     const std::vector<std::string>& labels, GraphRange xRange, int format,
                                     int digits, bool threeD, int charWidth)
{
    std::vector<GraphLabel> out;
    if (mode == 2 || ticks <= 0)
        return out;
    const int left = plot.left;
    // A tilted plot's front is narrower by the depth that GraphDepthOffset gives; the two
    // fractions must change together, as must the 0.25 in GraphYLabels.
    const int right = threeD ? plot.right - RoundHalfUp(0.2 * window.Width()) : plot.right;
    for (int f = 0; f <= ticks; ++f) {
        GraphLabel label;
        if (mode == 0) {
            label.text = f < 30 && f < static_cast<int>(labels.size()) ? labels[f] : "?";
        } else {
            // The last label takes the maximum itself, free of rounding error from the division.
            const double v = f == ticks ? xRange.max : xRange.min + f * (xRange.max - xRange.min) / ticks;
            label.text = FormatGraphNumber(v, format, digits);
        }
        label.at = {left + static_cast<int>(RoundHalfUp(static_cast<double>(f) * (right - left) / ticks)) - charWidth,
                    plot.bottom + 5};
        out.push_back(label);
    }
    return out;
}

std::vector<GraphLabel> GraphYLabels(const GraphRect& window, const GraphRect& plot, int ticks, GraphRange yRange,
                                     int format, int digits, bool threeD, int charWidth)
{
    std::vector<GraphLabel> out;
    if (ticks <= 0)
        return out;
    const int x = plot.left - charWidth;
    if (yRange.max == yRange.min) {
        out.push_back({{x, plot.top + (plot.bottom - plot.top) / 2}, FormatGraphNumber(yRange.min, format, digits)});
        return out;
    }
    const int spanTop = threeD ? plot.top + RoundHalfUp(0.25 * window.Height()) : plot.top;
    const long g = RoundHalfUp(static_cast<double>(plot.bottom - spanTop) / ticks);
    // A spacing of 0 would keep y from moving and the loop below from ending.
    if (g <= 0)
        return out;
    int y = plot.bottom;
    // Half a spacing of tolerance lets the top label through despite the rounded spacing and the
    // shift of the first turn. From 400 up to 100 with 4 ticks and a character width of 8, y runs
    // 396, 321, 246, 171, 96 and stops before 21.
    for (int i = 0; y >= spanTop - g / 2; ++i) {
        const double v = i >= ticks ? yRange.max : yRange.min + i * (yRange.max - yRange.min) / ticks;
        // Done once, but y carries the shift on to the labels that follow.
        if (i == 0)
            y -= charWidth / 2;
        out.push_back({{x, y - 6}, FormatGraphNumber(v, format, digits)});
        y -= static_cast<int>(g);
    }
    return out;
}

GraphPoint GraphDepthOffset(const GraphRect& window)
{
    return {static_cast<int>(RoundHalfUp(0.2 * window.Width())), static_cast<int>(RoundHalfUp(0.25 * window.Height()))};
}

GraphBand GraphBackgroundBand(const GraphRect& window, int mode, int band)
{
    GraphBand b;
    b.level = 255 - 4 * band;
    if (mode == 1) {
        const int h = window.Height();
        // Multiplying before dividing makes each band end where the next begins, with the last at
        // the window's edge: for a height of 100, band 0 covers 0 to 1, band 1 covers 1 to 3 and
        // band 63 ends at 100.
        b.rect.Set(window.left, window.top + h * band / 64, window.right, window.top + h * (band + 1) / 64);
    } else {
        const int w = window.Width();
        b.rect.Set(window.left + w * band / 64, window.top, window.left + w * (band + 1) / 64, window.bottom);
    }
    return b;
}
