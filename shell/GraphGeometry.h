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
