/*
 * Draws a graph in stages from a copied description. SetDescription fills in defaults, Prepare
 * checks the target, paints the background and lays out the plot and legend areas, and the scaling
 * methods turn values into plot coordinates for the drawing methods. Pens and brushes are made on
 * first use and shared until Cleanup, which first gives the device context its old ones back. The
 * copy is shallow, so the arrays, strings and window rectangle must outlive their use here.
 * Failures go through GraphError, which picks a message box or the log by a count of active
 * paintings.
 */
#include "Graph.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ErrorReporter.h"
#include "PictureIds.h"
#include "WinSeam.h"

namespace {

CString g_strLastGraphError;
// A count and not a flag, so painting scopes can nest: when an inner one ends, 2 becomes 1 and
// errors still go to the log.
int g_nGraphPainting = 0;

int GridPenStyle(int style)
{
    switch (style) {
    case 1: return PS_DASH;
    case 2: return PS_DOT;
    case 3: return PS_DASHDOT;
    case 4: return PS_DASHDOTDOT;
    default: return PS_SOLID;
    }
}

}  // namespace

void GraphError(const char* text)
{
    // Stored before the branch, so LastGraphError has the text whichever way it is reported.
    g_strLastGraphError = text;
    if (g_nGraphPainting > 0) {
        CurrentErrorReporter().AppendLog(text, "graph engine, while painting");
        return;
    }
    VxcMessageBox(nullptr, text, LoadStringById(IDS_GRAPH_ERROR_CAPTION), MB_OK | MB_ICONWARNING);
}

CGraphPainting::CGraphPainting()
{
    ++g_nGraphPainting;
}

CGraphPainting::~CGraphPainting()
{
    --g_nGraphPainting;
}

void GraphErrorById(UINT id)
{
    GraphError(LoadStringById(id));
}

CString LastGraphError()
{
    return g_strLastGraphError;
}

void ClearGraphError()
{
    g_strLastGraphError.Empty();
}

zGraph::zGraph(const GraphDescription* description)
{
    SetDescription(description);
}

// In a destructor the call reaches this class's Cleanup, not a derived override. The device
// context must still exist unless Cleanup has already run.
zGraph::~zGraph()
{
    Cleanup();
}

// A null description becomes an all-zero one, which Prepare later refuses for want of a device
// context.
void zGraph::SetDescription(const GraphDescription* description)
{
    if (description)
        m_d = *description;
    else
        m_d = GraphDescription{};
    if (m_d.window)
        m_window.Set(m_d.window->left, m_d.window->top, m_d.window->right, m_d.window->bottom);
    m_window.Normalise();
    for (int i = 0; i < kGraphSeries; ++i)
        m_series[i] = m_d.seriesColours ? m_d.seriesColours[i] : GraphColour(i + 1);
    if (m_d.legendPosition == kLegendNone)
        std::fill(std::begin(m_d.legendLabels), std::end(m_d.legendLabels), nullptr);
    // With the labels emptied, DrawXLabels passes on an empty list in this mode.
    if (m_d.xLabelMode == 2)
        std::fill(std::begin(m_d.xLabels), std::end(m_d.xLabels), nullptr);
    // Only 0 is replaced. A negative count is kept, because the scaling methods read it as a
    // request to round the range.
    if (m_d.xTicks == 0)
        m_d.xTicks = 5;
    if (m_d.yTicks == 0)
        m_d.yTicks = 5;
    m_bAxisTitles = TRUE;
    m_pDC = m_d.hdc ? CDC::FromHandle(m_d.hdc) : nullptr;
}

// Flags 1, 1, 2, 2, 2 give two series, the first with 2 points. The sign counts here, while
// DrawPlot compares absolute values and later overwrites m_nSeries with its own count.
BOOL zGraph::CheckData()
{
    // Each change of the flags' value starts a series.
    m_nSeries = 0;
    m_nFirstSeriesPoints = 0;
    for (int i = 0; i < m_d.count; ++i) {
        int flag = m_d.flags ? m_d.flags[i] : 0;
        if (i == 0 || flag != m_d.flags[i - 1])
            ++m_nSeries;
        if (m_nSeries == 1)
            ++m_nFirstSeriesPoints;
    }
    return TRUE;
}

BOOL zGraph::Prepare()
{
    if (!m_pDC) {
        GraphErrorById(IDS_GRAPH_NO_DC);
        return FALSE;
    }
    // Tests the caller's rectangle, not the normalised copy, so a right edge of 0 is refused even
    // if the left edge is not 0.
    if (!m_d.window || m_d.window->right == 0) {
        GraphErrorById(IDS_GRAPH_NO_RECT);
        return FALSE;
    }
    // The replaced brush and pen are kept for Cleanup. A second Prepare before it would store the
    // stock objects in their place.
    m_hOldBrush = ::SelectObject(m_pDC->GetSafeHdc(), ::GetStockObject(WHITE_BRUSH));
    m_hOldPen = ::SelectObject(m_pDC->GetSafeHdc(), ::GetStockObject(BLACK_PEN));
    TEXTMETRICA tm{};
    // Measures the font selected at this moment. Marker size, label layout and title positions all
    // follow from it, so the caller's font has to be in place first.
    m_pDC->GetTextMetrics(&tm);
    m_nCharWidth = tm.tmAveCharWidth;
    m_nCharHeight = tm.tmHeight;
    PaintBackground();
    GraphAreas areas = LayoutGraphAreas(m_window, m_d.legendPosition);
    m_plot = areas.plot;
    m_legend = areas.legend;
    m_pDC->SetBkMode(TRANSPARENT);
    return TRUE;
}

void zGraph::PaintBackground()
{
    if (m_d.backgroundMode == 0) {
        CBrush brush(m_d.backgroundColour);
        CRect r(m_window.left, m_window.top, m_window.right, m_window.bottom);
        m_pDC->FillRect(&r, &brush);
    } else {
        // 64 bands of the background colour's hue, fading from full strength.
        const int red = GetRValue(m_d.backgroundColour), green = GetGValue(m_d.backgroundColour),
                  blue = GetBValue(m_d.backgroundColour);
        // The strongest channel is the divisor, and the 1 keeps black from dividing by zero. For
        // the colour (200, 100, 0), a level of 100 gives (100, 50, 0), so the channels keep their
        // proportions.
        const int top = std::max({red, green, blue, 1});
        for (int band = 0; band < 64; ++band) {
            GraphBand b = GraphBackgroundBand(m_window, m_d.backgroundMode, band);
            COLORREF c = RGB(red * b.level / top, green * b.level / top, blue * b.level / top);
            CBrush brush(c);
            if (!brush.GetSafeHandle()) {
                // The remaining bands are skipped, but Prepare carries on with what has been
                // painted.
                GraphErrorById(IDS_GRAPH_NO_GRADED);
                break;
            }
            CRect r(b.rect.left, b.rect.top, b.rect.right, b.rect.bottom);
            m_pDC->FillRect(&r, &brush);
        }
    }
    m_pDC->SetBkColor(m_d.backgroundColour);
}

void zGraph::TakeRanges()
{
    // The ranges are taken afresh on each call, which drops any rounding done by an earlier
    // scaling.
    const bool automatic = m_d.autoScale != 0;
    m_xRange = GraphDataRange(m_d.x, m_d.count, automatic, {m_d.ranges[0], m_d.ranges[1]});
    m_yRange = GraphDataRange(m_d.y, m_d.count, automatic, {m_d.ranges[2], m_d.ranges[3]});
}

BOOL zGraph::ScaleXYData()
{
    TakeRanges();
    // When all y values span no range, neither axis is rounded, not even x.
    if (m_yRange.max != m_yRange.min) {
        if (m_d.xTicks < 0 && m_d.x)
            RoundGraphRange(m_xRange, m_d.xTicks);
        if (m_d.yTicks < 0 && m_d.y)
            RoundGraphRange(m_yRange, m_d.yTicks);
    }
    std::string error;
    if (!ScaleGraphXY(m_plot, m_d.x, m_d.y, m_d.count, m_xRange, m_yRange, m_xs, m_ys, &error)) {
        GraphError(error.c_str());
        return FALSE;
    }
    return TRUE;
}

// Fills only m_heights. DrawPlot needs the coordinates from ScaleXYData instead.
BOOL zGraph::ScaleYData(int reserve)
{
    TakeRanges();
    if (m_yRange.max != m_yRange.min && m_d.yTicks < 0 && m_d.y)
        RoundGraphRange(m_yRange, m_d.yTicks);
    m_heights = ScaleGraphHeights(m_plot, reserve, m_d.y, m_d.count, m_yRange);
    return TRUE;
}

void zGraph::DrawAxes()
{
    CreatePens();
    DrawYLabels();
    DrawXLabels();
    // With depth there is no flat frame; the edges come from DrawDepthGrid when the grid is on.
    if (!m_d.threeD) {
        m_pDC->MoveTo(m_plot.left, m_plot.top);
        m_pDC->LineTo(m_plot.right, m_plot.top);
        m_pDC->LineTo(m_plot.right, m_plot.bottom);
        m_pDC->LineTo(m_plot.left, m_plot.bottom);
        m_pDC->LineTo(m_plot.left, m_plot.top);
    }
}

void zGraph::DrawXLabels()
{
    std::vector<std::string> labels;
    // The list ends at the first null, so a label after a gap is not used: "Jan", null, "Mar"
    // gives just "Jan".
    for (const char* label : m_d.xLabels) {
        if (!label)
            break;
        labels.push_back(label);
    }
    for (const GraphLabel& l : GraphXLabels(m_window, m_plot, m_d.xTicks, m_d.xLabelMode, labels, m_xRange,
                                            m_d.numberFormat, m_d.digits, m_d.threeD != 0, m_nCharWidth))
        m_pDC->TextOut(l.at.x, l.at.y, l.text.c_str(), static_cast<int>(l.text.size()));
}

void zGraph::DrawYLabels()
{
    // Right alignment makes each x the right-hand end of its label. Left and top are set again
    // afterwards, as the other text output here counts on them.
    m_pDC->SetTextAlign(TA_RIGHT);
    for (const GraphLabel& l : GraphYLabels(m_window, m_plot, m_d.yTicks, m_yRange, m_d.numberFormat, m_d.digits,
                                            m_d.threeD != 0, m_nCharWidth))
        m_pDC->TextOut(l.at.x, l.at.y, l.text.c_str(), static_cast<int>(l.text.size()));
    m_pDC->SetTextAlign(TA_LEFT | TA_TOP);
}

void zGraph::DrawMarker(int x, int y, int series)
{
    // Half a character's width, but at least 2: a width of 7 gives 3, and a width of 3 gives 2.
    const int r = std::max(2, m_nCharWidth / 2);
    const int s = series % kGraphSeries;
    CreatePens();
    CreateBrushes();
    m_pDC->SelectObject(&m_seriesPens[s]);
    HGDIOBJ brush = ::SelectObject(m_pDC->GetSafeHdc(), m_seriesBrushes[s].GetSafeHandle());
    switch (s % 5) {
    // Rectangle and Ellipse leave out the right and bottom edges, hence the extra 1. With x = 50
    // and r = 3 the marker covers 47 to 53, centred on the point.
    case 0: m_pDC->Rectangle(x - r, y - r, x + r + 1, y + r + 1); break;
    case 1: m_pDC->Ellipse(x - r, y - r, x + r + 1, y + r + 1); break;
    case 2: {
        POINT p[3] = {{x, y - r}, {x + r, y + r}, {x - r, y + r}};
        m_pDC->Polygon(p, 3);
        break;
    }
    case 3: {
        POINT p[4] = {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
        m_pDC->Polygon(p, 4);
        break;
    }
    default:
        m_pDC->MoveTo(x - r, y - r);
        m_pDC->LineTo(x + r + 1, y + r + 1);
        m_pDC->MoveTo(x + r, y - r);
        m_pDC->LineTo(x - r - 1, y + r + 1);
        break;
    }
    // Shapes 5 to 9 are those of 0 to 4 left hollow.
    if (s >= 5 && s % 5 != 4) {
        ::SelectObject(m_pDC->GetSafeHdc(), ::GetStockObject(NULL_BRUSH));
        // An unfilled ring about half the size, drawn inside the shape already painted. Series 9
        // is a cross like series 4 and gets none, so only its colour differs.
        m_pDC->Ellipse(x - r / 2, y - r / 2, x + r / 2 + 1, y + r / 2 + 1);
    }
    ::SelectObject(m_pDC->GetSafeHdc(), brush);
    m_pDC->SelectObject(&m_textPen);
}

void zGraph::DrawPlot()
{
    // Draws nothing until ScaleXYData has supplied a coordinate for each point.
    if (m_xs.size() < static_cast<size_t>(std::max<int>(m_d.count, 0)))
        return;
    // Restoring this state at the end removes the clipping below and brings back the pen that was
    // selected on entry.
    const int saved = m_pDC->SaveDC();
    if (!m_d.autoScale) {
        // Values beyond the explicit ranges stop a little past the frame.
        const int a = m_nCharWidth / 2;
        // The margin of half a character leaves room for markers that sit on the frame.
        m_pDC->IntersectClipRect(m_plot.left - a, m_plot.top - a, m_plot.right + a, m_plot.bottom + a);
    }
    CreatePens();
    int series = 0;
    for (int i = 0; i < m_d.count; ++i) {
        const int flag = m_d.flags ? m_d.flags[i] : 0;
        const int previous = i > 0 && m_d.flags ? m_d.flags[i - 1] : flag;
        // The sign is ignored here: flags 1, -1, 1, 2 belong to series 0, 0, 0, 1.
        if (i > 0 && std::abs(flag) != std::abs(previous))
            ++series;
        const int s = series % kGraphSeries;
        if (m_d.valueLabels)
            DrawMarker(m_xs[i], m_ys[i], s);
        // A negative flag puts a marker at its point instead of a line to it. No line joins two
        // series, since the absolute flags must match. Flags 1, -1, 1 give a marker at the second
        // point and a line from there to the third.
        if (m_d.plotStyle && i > 0) {
            if (flag < 0) {
                DrawMarker(m_xs[i], m_ys[i], s);
            } else if (std::abs(flag) == std::abs(previous)) {
                // Selected for each line, because DrawMarker leaves the text pen behind.
                m_pDC->SelectObject(&m_seriesPens[s]);
                m_pDC->MoveTo(m_xs[i - 1], m_ys[i - 1]);
                m_pDC->LineTo(m_xs[i], m_ys[i]);
            }
        }
    }
    // DrawLegend lays out its entries from this count, so the plot is to be drawn before the
    // legend.
    m_nSeries = m_d.count > 0 ? series + 1 : 0;
    m_pDC->SelectObject(&m_textPen);
    m_pDC->RestoreDC(saved);
}

// Drawing methods call this first. The pens are made once, but the text colour and text pen are
// set again on each call, so a caller wanting others must select them afterwards.
void zGraph::CreatePens()
{
    if (!m_bPensMade) {
        m_textPen.CreatePen(PS_SOLID, 0, m_d.textColour);
        // Width 0 is one pixel wide; GDI draws the dashed and dotted styles only with pens that
        // thin.
        m_gridPen.CreatePen(GridPenStyle(m_d.gridStyle), 0, m_d.textColour);
        for (int i = 0; i < kGraphSeries; ++i)
            m_seriesPens[i].CreatePen(PS_SOLID, 0, m_series[i]);
        m_bPensMade = TRUE;
    }
    m_pDC->SetTextColor(m_d.textColour);
    m_pDC->SelectObject(&m_textPen);
}

// Making the brushes also changes the legend, which shows filled boxes once they exist and lines
// otherwise. A plot that draws markers therefore gets boxes.
void zGraph::CreateBrushes()
{
    if (m_bBrushesMade)
        return;
    for (int i = 0; i < kGraphSeries; ++i) {
        if (m_d.fillStyle == 1) {
            // Windows has six hatch styles, so series 6 to 9 repeat the first four in their own
            // colours.
            m_seriesBrushes[i].CreateHatchBrush(i % 6, m_series[i]);
        } else if (m_d.fillStyle == 2) {
            // Ten 8 x 8 patterns: diagonals of growing spacing.
            WORD rows[8];
            // Each row has one clear bit, which a monochrome pattern paints in the text colour,
            // the set bits taking the background colour. For i = 1 the bit moves two places a row:
            // 0x7F, then 0xDF. The step repeats after four series, so 4 has the pattern of 0.
            for (int r = 0; r < 8; ++r)
                rows[r] = static_cast<WORD>(~(0x80 >> ((r * (i % 4 + 1)) % 8)) & 0xFF);
            m_patterns[i].CreateBitmap(8, 8, 1, 1, rows);
            m_seriesBrushes[i].CreatePatternBrush(&m_patterns[i]);
        } else {
            m_seriesBrushes[i].CreateSolidBrush(m_series[i]);
        }
    }
    m_bBrushesMade = TRUE;
}

void zGraph::DrawGrid()
{
    if (m_d.threeD)
        DrawDepthGrid();
    else
        DrawFlatGrid();
}

void zGraph::DrawDepthGrid()
{
    // The back wall stands behind the plot, moved right and up; the floor
    // and the left wall join it to the front edges.
    if (!m_d.grid)
        return;
    CreatePens();
    // With a plot from (20, 10) to (220, 110) and a depth of (20, 10), the back wall runs from
    // (40, 10) to (220, 100) and the front edge of the floor ends at x = 200.
    const GraphPoint depth = GraphDepthOffset(m_window);
    const int backLeft = m_plot.left + depth.x, backRight = m_plot.right;
    const int backTop = m_plot.top, backBottom = m_plot.bottom - depth.y;
    const int frontRight = m_plot.right - depth.x;
    m_pDC->MoveTo(m_plot.left, m_plot.bottom);
    m_pDC->LineTo(frontRight, m_plot.bottom);
    m_pDC->LineTo(backRight, backBottom);
    m_pDC->MoveTo(m_plot.left, m_plot.bottom);
    m_pDC->LineTo(backLeft, backBottom);
    m_pDC->LineTo(backRight, backBottom);
    m_pDC->LineTo(backRight, backTop);
    m_pDC->MoveTo(backLeft, backBottom);
    m_pDC->LineTo(backLeft, backTop);
    m_pDC->MoveTo(m_plot.left, m_plot.bottom);
    m_pDC->LineTo(m_plot.left, backTop + depth.y);
    m_pDC->LineTo(backLeft, backTop);
    m_pDC->SelectObject(&m_gridPen);
    // At least 1, so a zero or negative count draws no inner lines and never divides by zero.
    const int ticksY = std::max<int>(m_d.yTicks, 1), ticksX = std::max<int>(m_d.xTicks, 1);
    for (int i = 1; i < ticksY; ++i) {
        // Measured upwards from the back wall's foot. From 100 up to 10 with 5 ticks, the first
        // line is at y = 82; it starts on the left wall's front edge, one depth lower, and bends
        // at the corner.
        const int y = backBottom - RoundHalfUp(static_cast<double>(i) * (backBottom - backTop) / ticksY);
        m_pDC->MoveTo(m_plot.left, y + depth.y);
        m_pDC->LineTo(backLeft, y);
        m_pDC->LineTo(backRight, y);
    }
    for (int i = 1; i < ticksX; ++i) {
        const int x = backLeft + RoundHalfUp(static_cast<double>(i) * (backRight - backLeft) / ticksX);
        m_pDC->MoveTo(x - depth.x, m_plot.bottom);
        m_pDC->LineTo(x, backBottom);
        m_pDC->LineTo(x, backTop);
    }
    m_pDC->SelectObject(&m_textPen);
}

void zGraph::DrawFlatGrid()
{
    if (!m_d.grid)
        return;
    CreatePens();
    m_pDC->SelectObject(&m_gridPen);
    const double w = m_plot.Width(), h = m_plot.Height();
    // Starts on the left edge and stops short of the right one, which DrawAxes draws: left 20,
    // width 200 and 5 ticks give 20, 60, 100, 140 and 180. A count of 0 or less draws nothing.
    for (int i = 0; i < m_d.xTicks; ++i) {
        int x = m_plot.left + RoundHalfUp(i * w / m_d.xTicks);
        m_pDC->MoveTo(x, m_plot.top);
        m_pDC->LineTo(x, m_plot.bottom);
    }
    for (int i = 0; i < m_d.yTicks; ++i) {
        int y = m_plot.bottom - RoundHalfUp(i * h / m_d.yTicks);
        m_pDC->MoveTo(m_plot.left, y);
        m_pDC->LineTo(m_plot.right, y);
    }
    m_pDC->SelectObject(&m_textPen);
}

void zGraph::DrawTextInRect(const char* measure, const char* text, const GraphRect& rect, BOOL forceFit,
                            BOOL legendLabel, COLORREF colour)
{
    if (!text)
        return;
    CreatePens();
    // Comes after CreatePens, which sets the description's text colour. A colour of 0, which is
    // black, counts as none given.
    m_pDC->SetTextColor(colour ? colour : m_d.textColour);
    UINT oldAlign = m_pDC->SetTextAlign(TA_CENTER | TA_BASELINE);
    GraphPoint at = TextReferencePoint(rect);
    // The size can be judged by another text than the one drawn, so that a set of labels comes out
    // in one size.
    const char* m = measure ? measure : text;
    bool fit = forceFit != FALSE;
    if (!fit) {
        CSize extent = m_pDC->GetTextExtent(m, static_cast<int>(std::strlen(m)));
        // Text exactly as wide or as high as the rectangle already counts as too large: 60 pixels
        // in a width of 60 takes the fitted font.
        fit = !(extent.cy < rect.Height() && extent.cx < rect.Width());
    }
    CFont font;
    CFont* oldFont = nullptr;
    if (fit) {
        FittedFontSize size =
            FitFontToRect(rect, static_cast<int>(std::strlen(m)), legendLabel, m_nCharWidth, m_nCharHeight);
        if (font.CreateFont(size.height, size.width, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, OUT_TT_PRECIS,
                            CLIP_DEFAULT_PRECIS, PROOF_QUALITY, FF_SWISS, "Arial"))
            oldFont = m_pDC->SelectObject(&font);
    }
    m_pDC->TextOut(at.x, at.y, text, static_cast<int>(std::strlen(text)));
    // The local font must leave the device context before it is destroyed on return. If it could
    // not be made, the text was drawn in the current font.
    if (oldFont)
        m_pDC->SelectObject(oldFont);
    m_pDC->SetTextAlign(TA_LEFT | TA_TOP);
    (void)oldAlign;
}

void zGraph::DrawLegend()
{
    if (m_d.legendPosition == kLegendNone)
        return;
    std::vector<LegendEntry> entries = LayoutLegend(m_window, m_legend, m_d.legendPosition, m_nSeries, m_nCharWidth);
    CreatePens();
    std::vector<std::string> labels;
    for (int i = 0; i < kGraphSeries; ++i)
        labels.push_back(m_d.legendLabels[i] ? m_d.legendLabels[i] : "");
    // One measuring text for all labels, so they share the same decision about fitting and the
    // same font size.
    const std::string measure = LegendMeasureText(labels);
    for (size_t i = 0; i < entries.size(); ++i) {
        const GraphRect& s = entries[i].swatch;
        if (m_bBrushesMade) {
            POINT swatch[4] = {{s.left, s.top}, {s.left, s.bottom}, {s.right, s.bottom}, {s.right, s.top}};
            m_pDC->SetPolyFillMode(ALTERNATE);
            CBrush* old = m_pDC->SelectObject(&m_seriesBrushes[i]);
            m_pDC->SelectObject(&m_textPen);
            m_pDC->Polygon(swatch, 4);
            m_pDC->SelectObject(old);
        } else {
            // Below the plot the line sits a quarter of the way down the swatch, otherwise
            // halfway: for a top of 100 and a height of 20, at 105 or 110.
            const int y = m_d.legendPosition == kLegendBelow ? s.top + s.Height() / 4 : s.top + s.Height() / 2;
            m_pDC->SelectObject(&m_seriesPens[i]);
            m_pDC->MoveTo(s.left, y);
            m_pDC->LineTo(s.right, y);
            m_pDC->SelectObject(&m_textPen);
        }
        m_pDC->SetTextColor(m_d.textColour);
        // A null label returns at once and leaves the swatch without text.
        DrawTextInRect(measure.c_str(), m_d.legendLabels[i], entries[i].label, FALSE, TRUE, m_d.textColour);
    }
}

void zGraph::DrawTitles()
{
    GraphRect r = GraphTitleRect(m_window, m_plot);
    // The title is always fitted to its rectangle, even if it would fit in the current font.
    if (m_d.title && *m_d.title)
        DrawTextInRect(m_d.title, m_d.title, r, TRUE, FALSE, m_d.textColour);
    if (!m_bAxisTitles)
        return;
    m_pDC->SetTextColor(m_d.textColour);
    if (m_d.xTitle && *m_d.xTitle) {
        CSize e = m_pDC->GetTextExtent(m_d.xTitle, static_cast<int>(std::strlen(m_d.xTitle)));
        // Half the text's width is taken off the plot's centre: a centre of 120 and a width of 80
        // start it at x = 80.
        m_pDC->TextOut(m_plot.Centre().x - e.cx / 2, m_plot.bottom + 2 * m_nCharHeight, m_d.xTitle,
                       static_cast<int>(std::strlen(m_d.xTitle)));
    }
    if (m_d.yTitle && *m_d.yTitle) {
        CSize e = m_pDC->GetTextExtent(m_d.yTitle, static_cast<int>(std::strlen(m_d.yTitle)));
        // Ends one character's width left of the plot and starts one line above its top.
        m_pDC->TextOut(m_plot.left - e.cx - m_nCharWidth, m_plot.top - m_nCharHeight, m_d.yTitle,
                       static_cast<int>(std::strlen(m_d.yTitle)));
    }
}

void zGraph::Cleanup()
{
    // Runs once; m_bValid is not set again, so the destructor does nothing after an explicit call.
    if (!m_bValid)
        return;
    m_bValid = FALSE;
    if (m_pDC) {
        // The old pen and brush go back first, because GDI objects should not be deleted while
        // they are selected in a device context.
        if (m_hOldPen)
            ::SelectObject(m_pDC->GetSafeHdc(), m_hOldPen);
        if (m_hOldBrush)
            ::SelectObject(m_pDC->GetSafeHdc(), m_hOldBrush);
    }
    m_hOldPen = m_hOldBrush = nullptr;
    for (auto& pen : m_seriesPens)
        pen.DeleteObject();
    m_textPen.DeleteObject();
    m_gridPen.DeleteObject();
    for (auto& brush : m_seriesBrushes)
        brush.DeleteObject();
    for (auto& bitmap : m_patterns)
        bitmap.DeleteObject();
    m_bPensMade = m_bBrushesMade = FALSE;
}
