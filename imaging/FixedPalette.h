#pragma once
// Output to the fixed 256-colour palette: a lookup in Y, U, V space with serpentine
// error diffusion, and the palettes that the decoder puts into the bitmap record.

#include <cstdint>
#include <vector>

#include "KitPalette.h"

struct KitBitmap;

extern const KitPaletteColour kFixedPalette[256];
extern const uint8_t kFixedPaletteYuv[256][3];  // generated at build time
extern const uint8_t kFixedYuv[65536];          // FIXEDYUV, generated at build time


inline uint8_t FixedYuvLookup(int y, int u, int v)
{
    return kFixedYuv[y * 256 + (u & 0xF0) + (v >> 4)];
}

// The error rows of one 8-bit colour decode, carried from band to band.
class FixedPaletteDither {
public:
    explicit FixedPaletteDither(int width);  // throws std::bad_alloc

    // `band` holds `rows` rows of Y, U, V bytes per pixel, each padded to `alignment`;
    // on return it holds the index rows, each padded to `alignment`, from its start.
    // The serpentine runs left to right on even rows and restarts with each call.
    void DitherYuvToFixedPalette(uint8_t* band, int rows, int alignment);

private:
    int m_width;
    std::vector<int16_t> m_current;  // (width + 4) x 3: two pixels of margin each side
    std::vector<int16_t> m_next;
    std::vector<uint8_t> m_indices;  // one output row
};

// Gives the bitmap a fresh fixed palette, colour table of indices 0 to 255 and the
// fixed-palette flag. kSuccess, or kErrNoMemory when the palette cannot be made.
int CreateFixedPaletteForBitmap(KitBitmap& bitmap);

// Gives the bitmap the grey palette (entry i is i, i, i) as its own palette, with
// the same colour table of indices. kSuccess, or kErrNoMemory.
int CreateGreyPaletteForBitmap(KitBitmap& bitmap);
