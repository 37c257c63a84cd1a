#pragma once
// The pie kind of the graph engine: sectors in painter's order, the smallest
// pushed out, percentage labels and a legend.

#include "Graph.h"
#include "PieGeometry.h"

class Piegraph : public zGraph {
public:
    explicit Piegraph(const GraphDescription* description) : zGraph(description) {}

    BOOL CheckData() override;
    void Draw() override;
    void DrawPlot() override;
    BOOL Prepare() override;
    void DrawTitles() override;

    const PieLayout& Layout() const { return m_pie; }

private:
    void DrawSector(int sector);
    void DrawPercentLabel(int sector, const SectorPoints& points);

    PieLayout m_pie;
};

// Builds a pie from the description, draws it and deletes it.
void DrawPieGraph(const GraphDescription* description);
