#pragma once
// The graph engine: a caller fills a description (device context, rectangle,
// data, colours, titles, labels, options), builds a graph from it and calls its
// drawing operations, which lay out plot, legend and title areas and draw.
// The pie (PieGraph.h) is the one kind the program draws.

#include <cstdint>
#include <vector>

#include "ClassLibUi.h"
#include "GraphGeometry.h"

constexpr int kGraphSeries = 10;
constexpr int kGraphXLabels = 30;

struct GraphDescription {
    HDC hdc;
    const RECT* window;
    const double* x;
    const double* y;     // a pie's sector values
    const double* z;
    const int16_t* flags; // a pie's explode flags (1 = pushed out)
    int16_t count;
    COLORREF textColour;
    COLORREF backgroundColour;
    const COLORREF* seriesColours;  // ten, or null for colours 1 to 10
    int16_t fillStyle;              // 0 solid, 1 hatched, 2 pattern
    const char* title;
    const char* xTitle;
    const char* yTitle;
    const char* legendLabels[kGraphSeries];
    const char* xLabels[kGraphXLabels];
    int16_t legendPosition;         // GraphLegendPosition
    int16_t xLabelMode;
    int16_t plotStyle;
    int16_t valueLabels;            // a pie's percentage labels
    int16_t grid;
    int16_t autoScale;
    int16_t threeD;
    int16_t backgroundMode;         // 0 plain
    int16_t xTicks;                 // 0 means 5
    int16_t yTicks;
    int16_t numberFormat;
    int16_t digits;
    int16_t gridStyle;
    int16_t shadingShift;
    double ranges[6];               // x, y and z minimum and maximum
};

// A failure of the graph engine: a warning box captioned "Error" with no
// owner. While a graph is painted (a CGraphPainting is alive) a box would
// ask for the next paint and so for itself again: the text goes to the
// error log instead. Either way it is kept for LastGraphError.
void GraphError(const char* text);
void GraphErrorById(UINT id);
CString LastGraphError();
void ClearGraphError();

class CGraphPainting {
public:
    CGraphPainting();
    ~CGraphPainting();
    CGraphPainting(const CGraphPainting&) = delete;
    CGraphPainting& operator=(const CGraphPainting&) = delete;
};

class zGraph {
public:
    explicit zGraph(const GraphDescription* description);
    virtual ~zGraph();
    zGraph(const zGraph&) = delete;
    zGraph& operator=(const zGraph&) = delete;

    virtual BOOL CheckData();
    virtual void Draw() {}
    // Axis labels of both axes, then (flat plots) the plot's frame.
    virtual void DrawAxes();
    // The series as points: markers, and lines with a plot style.
    virtual void DrawPlot();
    virtual void DrawGrid();
    virtual void DrawFlatGrid();
    virtual void DrawDepthGrid();
    virtual void DrawLegend();
    virtual BOOL Prepare();
    // The values as plot coordinates; FALSE (shown) when they cannot be.
    virtual BOOL ScaleXYData();
    virtual void DrawTitles();
    virtual void DrawXLabels();
    virtual void DrawYLabels();
    virtual void Cleanup();

    // Heights of bars above the plot's foot, reserve pixels kept free.
    BOOL ScaleYData(int reserve);
    // A series' marker centred on the point: ten shapes, one per series.
    void DrawMarker(int x, int y, int series);

    const std::vector<int16_t>& ScaledX() const { return m_xs; }
    const std::vector<int16_t>& ScaledY() const { return m_ys; }
    const std::vector<double>& ScaledHeights() const { return m_heights; }
    GraphRange XRange() const { return m_xRange; }
    GraphRange YRange() const { return m_yRange; }

    const GraphRect& PlotRect() const { return m_plot; }
    const GraphRect& LegendRect() const { return m_legend; }
    const GraphRect& WindowRect() const { return m_window; }
    int SeriesCount() const { return m_nSeries; }
    int16_t XTicks() const { return m_d.xTicks; }
    int16_t YTicks() const { return m_d.yTicks; }
    COLORREF SeriesColour(int i) const { return m_series[i % kGraphSeries]; }
    BOOL IsValid() const { return m_bValid; }

protected:
    void SetDescription(const GraphDescription* description);
    void CreatePens();
    void CreateBrushes();
    void PaintBackground();
    // The ranges of the values as the description asks (rounded on request).
    void TakeRanges();
    // The text centred on the rectangle's reference point; the fitted font is
    // taken when forced or when the measure text does not fit in the current one.
    void DrawTextInRect(const char* measure, const char* text, const GraphRect& rect, BOOL forceFit,
                        BOOL legendLabel, COLORREF colour);

    BOOL m_bValid = TRUE;
    GraphDescription m_d{};
    GraphRect m_window, m_plot, m_legend;
    CDC* m_pDC = nullptr;
    int m_nCharWidth = 0;
    int m_nCharHeight = 0;
    int m_nSeries = 0;
    int m_nFirstSeriesPoints = 0;
    COLORREF m_series[kGraphSeries] = {};
    BOOL m_bAxisTitles = FALSE;

    CPen m_textPen, m_gridPen, m_seriesPens[kGraphSeries];
    BOOL m_bPensMade = FALSE;
    CBrush m_seriesBrushes[kGraphSeries];
    CBitmap m_patterns[kGraphSeries];
    BOOL m_bBrushesMade = FALSE;
    HGDIOBJ m_hOldPen = nullptr;
    HGDIOBJ m_hOldBrush = nullptr;

    GraphRange m_xRange, m_yRange;
    std::vector<int16_t> m_xs, m_ys;
    std::vector<double> m_heights;
};
