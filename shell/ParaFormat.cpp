/*
 * Fills paragraph formats with default or zero values and limits the tab count for readers.
 */
#include "ParaFormat.h"

#include <cstring>

namespace {
const int16_t kDefaultStops[ParaFormat::kStops] = {5, -30, 30, 40, -60, 60, 65, 70, 75, 80};
}

void ParaFormat::Init(int attributes, char kind, int indent, int size)
{
    nTypeCode = 0;
    nTabCount = kStops;
    std::memcpy(anTabs, kDefaultStops, sizeof anTabs);
    // This comes after the copy because it puts the indent in stop 0, over the default 5.
    SetStyle(attributes, kind, indent, size);
}

void ParaFormat::SetStyle(int attributes, char kind, int indent, int size)
{
    chKind = kind;
    anTabs[0] = static_cast<int16_t>(indent);
    nSize = static_cast<int16_t>(size);
    nItalic = (attributes & 1) ? 1 : 0;
    nBold = (attributes & 2) ? 1 : 0;
    nUnderline = (attributes & 4) ? 1 : 0;
    nAttr4 = (attributes & 8) ? 1 : 0;
}

ParaFormat ParaFormat::Zero()
{
    ParaFormat f;
    // The other fields are already zero from their initialisers.
    std::memset(f.anTabs, 0, sizeof f.anTabs);
    f.nTabCount = 0;
    f.nSize = 0;
    return f;
}

int ParaFormat::ValidStops() const
{
    // A count of -3 gives 0 and 14 gives 10, so a loop over the result stays inside anTabs.
    if (nTabCount < 0)
        return 0;
    return nTabCount > kStops ? kStops : nTabCount;
}
