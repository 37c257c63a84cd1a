/*
 * Sends palette creation and destruction through an installed pair of operations, with
 * heap-allocated palettes as the default.
 */
#include "KitPalette.h"

#include <algorithm>
#include <new>

namespace {

KitPaletteHandle CreateMemoryPalette(const KitPaletteColour* colours, int count)
{
    // More than 256 colours would overrun the fixed array of MemoryPalette.
    if (!colours || count <= 0 || count > 256)
        return nullptr;
    auto* palette = new (std::nothrow) MemoryPalette{};
    if (!palette)
        return nullptr;
    palette->Count = count;
    std::copy(colours, colours + count, palette->Colours);
    return palette;
}

void DestroyMemoryPalette(KitPaletteHandle palette)
{
    delete static_cast<MemoryPalette*>(palette);
}

const KitPaletteOps kMemoryPaletteOps = {CreateMemoryPalette, DestroyMemoryPalette};
const KitPaletteOps* g_paletteOps = &kMemoryPaletteOps;

}  // namespace

void SetKitPaletteOps(const KitPaletteOps* ops)
{
    g_paletteOps = ops ? ops : &kMemoryPaletteOps;
}

KitPaletteHandle CreateKitPalette(const KitPaletteColour* colours, int count)
{
    return g_paletteOps->Create(colours, count);
}

// The handle goes to the operations installed now, so they must be the ones that created it.
void DestroyKitPalette(KitPaletteHandle palette)
{
    if (palette)
        g_paletteOps->Destroy(palette);
}

const MemoryPalette* AsMemoryPalette(KitPaletteHandle palette)
{
    // Under other operations the handle is no MemoryPalette, and the cast below would misread it.
    if (g_paletteOps != &kMemoryPaletteOps)
        return nullptr;
    return static_cast<const MemoryPalette*>(palette);
}
