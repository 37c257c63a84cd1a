#pragma once
// The pie's geometry: running sums, centre, radius and aspect, each sector's
// points and rim, the painter's order, the percentage labels; and the slices
// the nutrition chart takes from a recipe's calorie shares.

#include <cstdint>
#include <string>
#include <vector>

#include "GraphGeometry.h"

constexpr int kMaxPieSectors = 10;

struct PieLayout {
    int sectors = 0;
    double sums[kMaxPieSectors + 1] = {};  // running sums, sums[0] = 0
    int16_t explode[kMaxPieSectors] = {};
    GraphPoint centre;
    double radius = 0;
    double aspect = 1;  // vertical radius over horizontal
    bool anyExploded = false;
    GraphRect pieRect;
};

// From the plot area, the sector values (at most 10 taken) and explode flags,
// and the device's logical pixels per inch.
PieLayout LayoutPie(const GraphRect& plot, const double* values, const int16_t* explode, int count, int dpiX,
                    int dpiY, bool threeD);

// Points relative to the centre, y upward.
struct SectorPoints {
    GraphPoint start, end, middle;
    GraphPoint offset;  // the exploded sector's push outwards
    GraphPoint labelStart, labelEnd;
};
SectorPoints ComputeSector(const PieLayout& pie, int sector, bool valueLabels);

// The sector's polygon in screen coordinates (y downward): the centre, the rim
// every half degree from the start angle to 1 degree past the end, the centre.
// A pie of one sector is a whole disc: the rim all round, without the centre.
std::vector<GraphPoint> SectorPolygon(const PieLayout& pie, int sector);

// The drawing order, back of the pie first, and each sector's facing flag.
std::vector<int> SortSectors(const PieLayout& pie, std::vector<bool>* facing = nullptr);

// "24.2%": the sector's share of the whole.
std::string PercentLabel(double value, double total);
// Where the label's text starts: the label line's end, four character widths
// further left on the left half, one width up.
GraphPoint PercentLabelOrigin(const PieLayout& pie, const SectorPoints& points, int charWidth);

// The chart's slices: protein, carbohydrate, alcohol and fat, each only when
// above 0; the smallest (the first of equals) is pushed out when there are
// two or more.
struct NutritionSlice {
    double share;
    int colourIndex;  // into GraphColour
    int labelId;      // 0 protein, 1 carbohydrate, 2 alcohol, 3 fat
};
struct NutritionSlices {
    std::vector<NutritionSlice> slices;
    int16_t explode[4] = {};
};
NutritionSlices CollectNutritionSlices(double protein, double carbo, double alcohol, double fat);
