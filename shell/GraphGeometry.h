#pragma once
// The graph engine's geometry: its 64 colours, rounding, rectangles and the
// layout of the plot, legend and title areas inside the window rectangle.

#include <cstdint>
#include <string>
#include <vector>

// 0x00BBGGRR, as a Windows COLORREF.
using GraphColourRef = uint32_t;

// Index 0 to 63; any other index gives entry 0 (black).
GraphColourRef GraphColour(int index);

// The floor, plus 1 when the fraction is 0.5 or more.
long RoundHalfUp(double value);

struct GraphPoint {
    int x = 0;
    int y = 0;
};

struct GraphRect {
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    int16_t saved[4] = {};

    void Set(int l, int t, int r, int b);
    void Set(GraphPoint topLeft, GraphPoint bottomRight) { Set(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
    void Normalise();
    int Width() const;
    int Height() const;
    GraphPoint Centre() const;
    void Offset(int dl, int dt, int dr, int db);
    // Keeps the current edges; returns them as top-left and bottom-right.
    void Save(GraphPoint& topLeft, GraphPoint& bottomRight);
};

enum GraphLegendPosition { kLegendLeft = 0, kLegendBelow = 1, kLegendNone = 2 };

struct GraphAreas {
    GraphRect plot;
    GraphRect legend;  // all 0 without a legend
};

// Plot and legend areas of the window rectangle for the legend position.
GraphAreas LayoutGraphAreas(const GraphRect& window, int legendPosition);

// The main title's rectangle: above the plot, inside its width.
GraphRect GraphTitleRect(const GraphRect& window, const GraphRect& plot);

struct LegendEntry {
    GraphRect swatch;
    GraphRect label;
};

// The legend's entries (at most 10); `legend` gets the edges the row or the
// column takes. `charWidth` is the font's average character width.
std::vector<LegendEntry> LayoutLegend(const GraphRect& window, GraphRect& legend, int legendPosition, int count,
                                      int charWidth);

// The one measure text of the legend labels: a capital "A" for each character
// of the longest of the first ten labels, at most 80.
std::string LegendMeasureText(const std::vector<std::string>& labels);

// The reference point of a text in a rectangle: the centre, moved down by 0.2
// of the rectangle's height.
GraphPoint TextReferencePoint(const GraphRect& rect);

// The fitted font's height and width for a text in a rectangle. For legend
// labels the current font's character height serves when its average width is
// below the rectangle's height.
struct FittedFontSize {
    int height;
    int width;
};
FittedFontSize FitFontToRect(const GraphRect& rect, int measureLength, bool legendLabel, int charWidth,
                             int charHeight);

// ---- Axes, ticks, scaling and plots of the other graph kinds ----

struct GraphRange {
    double min = 0;
    double max = 0;
};

// The values' minimum and maximum (0 to 0 without values) when automatic,
// else the explicit range.
GraphRange GraphDataRange(const double* values, int count, bool automatic, GraphRange explicitRange);

// The step that divides a range into about ten: the first of p, 2p and 5p
// (p a power of ten) that is at least a tenth of the range, else 10p.
double GraphRangeStep(const GraphRange& range);
// Widens the range to whole steps and sets the tick count from the new range
// (8 or 10 ticks are halved); a range narrower than 1e-07 keeps its edges and
// gets 5 ticks.
void RoundGraphRange(GraphRange& range, int16_t& ticks);

// A tick label: format -1 whole numbers, 1 general with `digits` significant
// digits, 2 `digits` decimals, anything else two decimals without trailing
// zeros or point; trailing blanks always removed.
std::string FormatGraphNumber(double value, int format, int digits);

// The points as plot coordinates (n + 1 of each, the last unused). FALSE,
// with the reason, when the X range is empty while the Y range is not.
bool ScaleGraphXY(const GraphRect& plot, const double* x, const double* y, int count, GraphRange xRange,
                  GraphRange yRange, std::vector<int16_t>& xs, std::vector<int16_t>& ys, std::string* error);
// Heights above the plot's foot for bars: n + 2 values, `reserve` pixels
// kept free at the top.
std::vector<double> ScaleGraphHeights(const GraphRect& plot, int reserve, const double* y, int count,
                                      GraphRange yRange);

// The positions of the flat grid's lines.
std::vector<int> GraphGridXs(const GraphRect& plot, int ticks);
std::vector<int> GraphGridYs(const GraphRect& plot, int ticks);

struct GraphLabel {
    GraphPoint at;  // where TextOut writes it
    std::string text;
};
// X-axis labels: mode 0 the label texts ("?" past 30 or when absent), mode 2
// none, other modes the tick values.
std::vector<GraphLabel> GraphXLabels(const GraphRect& window, const GraphRect& plot, int ticks, int mode,
                                     const std::vector<std::string>& labels, GraphRange xRange, int format,
                                     int digits, bool threeD, int charWidth);
// Y-axis labels at the ticks, right-aligned at the plot's left less a character.
std::vector<GraphLabel> GraphYLabels(const GraphRect& window, const GraphRect& plot, int ticks, GraphRange yRange,
                                     int format, int digits, bool threeD, int charWidth);

// The depth of a tilted plot: the back wall is moved right and up by these.
GraphPoint GraphDepthOffset(const GraphRect& window);

// Band i (0 to 63) of the graded background: its rectangle and the strength
// (255 falling by 4) of its colour; mode 1 bands run from top to bottom,
// other modes from left to right.
struct GraphBand {
    GraphRect rect;
    int level;
};
GraphBand GraphBackgroundBand(const GraphRect& window, int mode, int band);
