#pragma once
// The layout record handed to display and print jobs: the system data file's
// layout block followed by the servings the recipe is shown for.

#include <cstdint>

#include "System.h"

#pragma pack(push, 1)
struct PrintLayout {
    SystemLayout layout;
    int16_t nServings;
};
#pragma pack(pop)

static_assert(sizeof(PrintLayout) == 30, "the scaled layout record is 30 bytes");

// Which words of the layout block the report writers read.
inline int16_t LayoutMeasurementSystem(const SystemLayout& l) { return l.nWord6; }
inline int16_t LayoutAmountFormat(const SystemLayout& l) { return l.nWord8; }
inline int16_t LayoutFactor(const SystemLayout& l) { return l.nSeasoningPercent; }
inline int16_t LayoutOption(const SystemLayout& l) { return l.nWord12; }
