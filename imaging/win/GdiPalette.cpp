/*
 * Builds GDI palettes from kit colours and supplies the create and destroy functions through which
 * the kit handles its palettes.
 */
#include "GdiPalette.h"

#include <vector>

namespace {

KitPaletteHandle CreateHandle(const KitPaletteColour* colours, int count)
{
    return CreateGdiPalette(colours, count);
}

void DestroyHandle(KitPaletteHandle palette)
{
    DeleteObject(static_cast<HPALETTE>(palette));
}

}  // namespace

const KitPaletteOps kGdiPaletteOps = {CreateHandle, DestroyHandle};

HPALETTE CreateGdiPalette(const KitPaletteColour* colours, int count)
{
    if (!colours || count <= 0 || count > 256)
        return nullptr;
    // LOGPALETTE ends in a one-entry array; the rest of the entries follow it.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<size_t>(count));
    // LOGPALETTE already holds one entry, so the block has room to spare; it may go once
    // CreatePalette returns, as GDI keeps its own copy.
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = static_cast<WORD>(count);
    for (int i = 0; i < count; ++i)
        logical->palPalEntry[i] = PALETTEENTRY{colours[i].Red, colours[i].Green, colours[i].Blue, 0};
    return CreatePalette(logical);
}
