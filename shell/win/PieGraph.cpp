/*
 * Draws a pie graph from a description: sectors, percentage labels, legend and titles. Prepare
 * computes the layout in m_pie, which the plotting steps then read, so it must succeed before any
 * of them runs. Draw does the whole sequence, and DrawPieGraph wraps it for callers that need no
 * graph object.
 */
#include "PieGraph.h"

#include <vector>

#include "PictureIds.h"

BOOL Piegraph::CheckData()
{
    // One sector is a whole disc; none, or more than ten, cannot be drawn.
    if (m_d.count < 1 || m_d.count > kMaxPieSectors) {
        GraphErrorById(IDS_PIE_SECTOR_COUNT);
        return FALSE;
    }
    // Missing values or a negative one refuse the pie without a message, unlike a wrong count.
    for (int i = 0; i < m_d.count; ++i)
        if (!m_d.y || m_d.y[i] < 0)
            return FALSE;
    return TRUE;
}

void Piegraph::Draw()
{
    // Nothing is drawn on a context or rectangle that Prepare refused.
    if (Prepare() && CheckData()) {
        DrawPlot();
        DrawLegend();
        DrawTitles();
    }
    // Runs even when Prepare or CheckData refused.
    Cleanup();
}

BOOL Piegraph::Prepare()
{
    if (!zGraph::Prepare())
        return FALSE;
    m_nSeries = m_d.count;
    // Prepare runs before CheckData, and also for a chart that shows just a title, so missing
    // values or a count of 0 must give an empty layout here.
    const bool usable = m_d.y && m_d.count > 0;
    m_pie = LayoutPie(m_plot, usable ? m_d.y : nullptr, m_d.flags, usable ? m_d.count : 0,
                      m_pDC->GetDeviceCaps(LOGPIXELSX), m_pDC->GetDeviceCaps(LOGPIXELSY), m_d.threeD != 0);
    return TRUE;
}

void Piegraph::DrawPlot()
{
    // DrawSector and DrawPercentLabel select these pens and brushes, so they have to exist first.
    CreatePens();
    CreateBrushes();
    // Tilted pies draw their top faces only: no chart of the program draws sides.
    for (int i : SortSectors(m_pie)) {
        SectorPoints points = ComputeSector(m_pie, i, m_d.valueLabels != 0);
        DrawSector(i);
        if (m_d.valueLabels)
            DrawPercentLabel(i, points);
    }
}

void Piegraph::DrawSector(int i)
{
    std::vector<GraphPoint> polygon = SectorPolygon(m_pie, i);
    std::vector<POINT> points(polygon.size());
    for (size_t k = 0; k < polygon.size(); ++k)
        points[k] = {polygon[k].x, polygon[k].y};
    m_pDC->SetPolyFillMode(ALTERNATE);
    // The remainder starts the brushes over when there are more sectors than brushes.
    CBrush* old = m_pDC->SelectObject(&m_seriesBrushes[i % kGraphSeries]);
    m_pDC->SelectObject(&m_textPen);
    m_pDC->Polygon(points.data(), static_cast<int>(points.size()));
    m_pDC->SelectObject(old);
}

void Piegraph::DrawPercentLabel(int i, const SectorPoints& p)
{
    m_pDC->SelectObject(&m_textPen);
    // Label points count upwards from the centre while device rows count downwards, hence the
    // minus: with the centre at row 100, a y of 30 lands on row 70.
    m_pDC->MoveTo(m_pie.centre.x + p.labelStart.x, m_pie.centre.y - p.labelStart.y);
    m_pDC->LineTo(m_pie.centre.x + p.labelEnd.x, m_pie.centre.y - p.labelEnd.y);
    const std::string text = PercentLabel(m_d.y[i], m_pie.sums[m_pie.sectors]);
    GraphPoint at = PercentLabelOrigin(m_pie, p, m_nCharWidth);
    m_pDC->SetTextColor(m_d.textColour);
    m_pDC->SetBkMode(TRANSPARENT);
    m_pDC->TextOut(at.x, at.y, text.c_str(), static_cast<int>(text.size()));
}

void Piegraph::DrawTitles()
{
    // A pie has no axes, so their titles are switched off before the base class draws the rest.
    m_bAxisTitles = FALSE;
    zGraph::DrawTitles();
}

void DrawPieGraph(const GraphDescription* description)
{
    zGraph* graph = new Piegraph(description);
    graph->Draw();
    delete graph;
}
