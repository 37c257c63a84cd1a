#pragma once
// Palettes of kit bitmaps. The Windows library installs operations that make GDI
// palettes; without them (the native build) a palette is a MemoryPalette on the heap.

#include <cstdint>

struct KitPaletteColour {
    uint8_t Red;
    uint8_t Green;
    uint8_t Blue;
};

using KitPaletteHandle = void*;

struct KitPaletteOps {
    KitPaletteHandle (*Create)(const KitPaletteColour* colours, int count);  // null on failure
    void (*Destroy)(KitPaletteHandle palette);
};

// What CreateKitPalette makes when no other operations are installed.
struct MemoryPalette {
    int Count;
    KitPaletteColour Colours[256];
};

// Installs `ops`; null restores the memory palettes. Set once, before any bitmap is made.
void SetKitPaletteOps(const KitPaletteOps* ops);

KitPaletteHandle CreateKitPalette(const KitPaletteColour* colours, int count);
void DestroyKitPalette(KitPaletteHandle palette);  // null is ignored

// The memory palette behind a handle while the memory palettes are in use, else null.
const MemoryPalette* AsMemoryPalette(KitPaletteHandle palette);
