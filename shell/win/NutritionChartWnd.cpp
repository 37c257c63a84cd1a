/*
 * Draws a pie from a copy of a nutrition record, working everything out afresh on each paint.
 * OnPaint collects the slices, copies them into the member arrays and hands a description that
 * points at those arrays to the pie graph. The arrays keep their contents afterwards, so the
 * getters report the last paint, not a record set since.
 */
#include "NutritionChartWnd.h"

#include "PictureIds.h"
#include "PieGraph.h"

namespace {

// Indexed by a slice's labelId, so the order here must match the ids CollectNutritionSlices gives
// out.
constexpr UINT kSliceLabels[4] = {IDS_CHART_PROTEIN, IDS_CHART_CARBO, IDS_CHART_ALCOHOL, IDS_CHART_FAT};
constexpr int kShadingShift = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CNutritionChartWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

CNutritionChartWnd::CNutritionChartWnd(CWnd* pParent, const RECT& rect)
    : m_crBackground(GraphColour(6)), m_crText(GraphColour(15))
{
    Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, rect, pParent, 0);
}

CNutritionChartWnd::~CNutritionChartWnd()
{
    // The window goes while the object that handles its messages still exists.
    if (m_hWnd)
        DestroyWindow();
}

void CNutritionChartWnd::SetNutrition(const NUTRITION& nutrition)
{
    // Replaces an earlier copy. The window is not invalidated here, so the new record shows at the
    // next paint.
    m_pNutrition = std::make_unique<NUTRITION>(nutrition);
}

void CNutritionChartWnd::SetColors(COLORREF crBackground, COLORREF crText)
{
    m_crBackground = crBackground;
    m_crText = crText;
}

void CNutritionChartWnd::OnPaint()
{
    CPaintDC dc(this);
    CGraphPainting painting;  // failures go to the log, not to a box
    CRect client;
    GetClientRect(&client);

    // Painted before the owner gave a record: the chart shows none.
    NutritionSlices slices;
    if (m_pNutrition)
        slices = CollectNutritionSlices(m_pNutrition->m_fProteinPct, m_pNutrition->m_fCarboPct,
                                        m_pNutrition->m_fAlcoholPct, m_pNutrition->m_fFatPct);
    m_nSlices = static_cast<int>(slices.slices.size());
    GraphDescription d{};
    for (int i = 0; i < m_nSlices; ++i) {
        const NutritionSlice& s = slices.slices[static_cast<size_t>(i)];
        m_values[i] = s.share;
        m_colours[i] = GraphColour(s.colourIndex);
        m_labels[i] = LoadStringById(kSliceLabels[s.labelId]);
        m_explode[i] = slices.explode[i];
        d.legendLabels[i] = m_labels[i];
    }
    d.hdc = dc.GetSafeHdc();
    d.window = &client;
    // The description holds the arrays' addresses, not copies, so they must not change until
    // drawing is over.
    d.y = m_values;
    d.flags = m_explode;
    d.count = static_cast<int16_t>(m_nSlices);
    d.textColour = m_crText;
    d.backgroundColour = m_crBackground;
    d.seriesColours = m_colours;
    d.fillStyle = 0;
    d.title = d.xTitle = d.yTitle = "";
    d.legendPosition = kLegendBelow;
    d.xLabelMode = 2;
    d.valueLabels = 1;
    d.threeD = 0;
    d.backgroundMode = m_nBackgroundMode;
    d.shadingShift = kShadingShift;

    // Without slices DrawPieGraph would end in the sector count error of CheckData. The steps
    // below therefore run Prepare, DrawTitles and Cleanup directly, which draws the message as a
    // title and no pie.
    if (m_nSlices > 0) {
        DrawPieGraph(&d);
        return;
    }
    CString unavailable = LoadStringById(IDS_CHART_UNAVAILABLE);
    d.title = unavailable;
    Piegraph graph(&d);
    if (graph.Prepare())
        graph.DrawTitles();
    graph.Cleanup();
}
