#pragma once
// Kit palettes as GDI palettes, for the Windows library.

#include <windows.h>

#include "KitPalette.h"

extern const KitPaletteOps kGdiPaletteOps;

// A GDI palette of `count` colours (flags 0), or null.
HPALETTE CreateGdiPalette(const KitPaletteColour* colours, int count);
