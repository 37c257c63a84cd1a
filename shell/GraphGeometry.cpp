#include "GraphGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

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
constexpr AreaFractions kAreas[3] = {
    {{0.35, 0.85, 0.15, 0.85}, {0.05, 0.25, 0.2, 0.8}},
    {{0.15, 0.85, 0.15, 0.7}, {0.15, 0.85, 0.825, 0.975}},
    {{0.15, 0.85, 0.15, 0.85}, {0, 0, 0, 0}},
};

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

long RoundHalfUp(double value)
{
    double f = std::floor(value);
    return static_cast<long>(f) + (value - f >= 0.5 ? 1 : 0);
}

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
    return {(left + right) / 2, (top + bottom) / 2};
}

void GraphRect::Offset(int dl, int dt, int dr, int db)
{
    Set(left + dl, top + dt, right + dr, bottom + db);
}

void GraphRect::Save(GraphPoint& topLeft, GraphPoint& bottomRight)
{
    saved[0] = left;
    saved[1] = top;
    saved[2] = right;
    saved[3] = bottom;
    topLeft = {left, top};
    bottomRight = {right, bottom};
}

GraphAreas LayoutGraphAreas(const GraphRect& window, int legendPosition)
{
    const AreaFractions& f = kAreas[legendPosition == kLegendLeft ? 0 : legendPosition == kLegendBelow ? 1 : 2];
    GraphAreas a;
    a.plot = Fractions(window, f.plot);
    if (legendPosition == kLegendLeft || legendPosition == kLegendBelow)
        a.legend = Fractions(window, f.legend);
    return a;
}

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
    const int n = std::min(count, 10);
    if (n <= 0 || (legendPosition != kLegendLeft && legendPosition != kLegendBelow))
        return entries;
    const double W = window.Width(), H = window.Height();
    if (legendPosition == kLegendBelow) {
        const long t = RoundHalfUp(0.18 * W * n + (n - 1) * 0.0675 * W);
        const int cx = window.Centre().x;
        const long half = t / 2 + 3 * charWidth;
        legend.Set(cx - half, legend.top, cx + half, legend.bottom);
        const double h = legend.Height();
        const long s = RoundHalfUp(0.3 * h), e = RoundHalfUp(0.18 * W);
        long x = legend.Centre().x - t / 2;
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
    const long t = RoundHalfUp(0.09 * H * (1.5 * n + 0.5));
    const int cy = window.Centre().y;
    legend.Set(legend.left, cy - t / 2, legend.right, cy + t / 2);
    const double w = legend.Width();
    const long s = RoundHalfUp(0.09 * H), e = RoundHalfUp(0.333 * w);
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
    int width = rect.Width() / (measureLength > 0 ? measureLength : 1);
    width = static_cast<int>(std::min<long>(width, RoundHalfUp(0.6 * height)));
    return {height, width};
}
