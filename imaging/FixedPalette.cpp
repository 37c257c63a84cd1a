/*
 * Reduces Y, U, V rows to indices into a fixed 256-colour palette by error diffusion, and attaches
 * fixed or grey palettes to bitmaps. The dithering works in place and keeps the errors for the
 * coming row in the object, so one object must be given an image's bands from top to bottom.
 */
#include "FixedPalette.h"

#include <algorithm>
#include <cstring>

#include "ImagingErrors.h"
#include "KitBitmap.h"

// Must keep the order of kFixedPaletteYuv, since one index is used for both.
const KitPaletteColour kFixedPalette[256] = {
#include "FixedPaletteColours.inc"
};

namespace {

// Errors spread up to two pixels sideways, so this margin spares the inner loop any edge tests.
constexpr int kMargin = 2;

inline int Clamp255(int v)
{
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// Marks the colour table as 256 16-bit palette indices.
void SetIndexedColourTable(KitBitmap& bitmap)
{
    uint16_t indices[256];
    for (int i = 0; i < 256; ++i)
        indices[i] = static_cast<uint16_t>(i);
    std::memset(bitmap.Colors, 0, sizeof bitmap.Colors);
    std::memcpy(bitmap.Colors, indices, sizeof indices);
    bitmap.Flags |= kKitIndexedColours;
}

}  // namespace

FixedPaletteDither::FixedPaletteDither(int width)
    : m_width(width),
      m_current(static_cast<size_t>(width + 2 * kMargin) * 3, 0),
      m_next(static_cast<size_t>(width + 2 * kMargin) * 3, 0),
      m_indices(static_cast<size_t>(width))
{
}

void FixedPaletteDither::DitherYuvToFixedPalette(uint8_t* band, int rows, int alignment)
{
    // Both strides round up to the alignment, which must be at least 1: 5 pixels at alignment 4
    // take 16 bytes in and 8 out.
    const size_t inStride = (static_cast<size_t>(m_width) * 3 + alignment - 1) / alignment * alignment;
    const size_t outStride = (static_cast<size_t>(m_width) + alignment - 1) / alignment * alignment;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* in = band + r * inStride;
        // Alternate rows run backwards. The count restarts with each call, so each band begins
        // left to right.
        const int dir = (r & 1) ? -1 : 1;
        int16_t* cur = m_current.data() + kMargin * 3;
        int16_t* next = m_next.data() + kMargin * 3;
        for (int n = 0; n < m_width; ++n) {
            const int x = dir > 0 ? n : m_width - 1 - n;
            // The lookup needs 0..255. The error is later taken from the clamped value, so any
            // excess is not passed on.
            const int yy = Clamp255(in[3 * x] + cur[3 * x]);
            const int uu = Clamp255(in[3 * x + 1] + cur[3 * x + 1]);
            const int vv = Clamp255(in[3 * x + 2] + cur[3 * x + 2]);
            const uint8_t index = FixedYuvLookup(yy, uu, vv);
            // Held back until the row is finished, because the first row's output lies over its
            // own input.
            m_indices[x] = index;
            const uint8_t* p = kFixedPaletteYuv[index];
            // Dark, nearly neutral pixels spread no colour error.
            const bool dark = yy < 32;
            int e[3] = {yy - p[0], dark && uu >= 120 && uu <= 135 ? 0 : uu - p[1],
                        dark && vv >= 120 && vv <= 135 ? 0 : vv - p[2]};
            for (int c = 0; c < 3; ++c) {
                // The seven shares add up to 4 x q4. An error of 20 gives q4 = 5 and q16 = 1: 5
                // and 3 go ahead in this row, and 1, 2, 5, 3, 1 to the row below.
                const int q4 = e[c] >> 2;
                const int q16 = q4 >> 2;
                const int at = 3 * x + c;
                const int d = 3 * dir;
                cur[at + d] = static_cast<int16_t>(cur[at + d] + q4);
                cur[at + 2 * d] = static_cast<int16_t>(cur[at + 2 * d] + q4 - 2 * q16);
                next[at - 2 * d] = static_cast<int16_t>(next[at - 2 * d] + q16);
                next[at - d] = static_cast<int16_t>(next[at - d] + 2 * q16);
                next[at] = static_cast<int16_t>(next[at] + q4);
                next[at + d] = static_cast<int16_t>(next[at + d] + q4 - 2 * q16);
                next[at + 2 * d] = static_cast<int16_t>(next[at + 2 * d] + q16);
            }
        }
        // The output row with its padding lies at or before its own input and after all
        // earlier input.
        std::memcpy(band + r * outStride, m_indices.data(), m_indices.size());
        std::memset(band + r * outStride + m_indices.size(), 0, outStride - m_indices.size());
        m_current.swap(m_next);
        // Margins included, so that nothing builds up in them over a tall image.
        std::fill(m_next.begin(), m_next.end(), 0);
    }
}

// The old palette goes first. If the new one cannot be created, FixedPalette is left null and the
// flags and colour table are unchanged.
int CreateFixedPaletteForBitmap(KitBitmap& bitmap)
{
    DestroyKitPalette(bitmap.FixedPalette);
    bitmap.FixedPalette = CreateKitPalette(kFixedPalette, 256);
    if (!bitmap.FixedPalette)
        return imaging::kErrNoMemory;
    SetIndexedColourTable(bitmap);
    bitmap.Flags |= kKitFixedPalette;
    return imaging::kSuccess;
}

int CreateGreyPaletteForBitmap(KitBitmap& bitmap)
{
    KitPaletteColour grey[256];
    for (int i = 0; i < 256; ++i) {
        // These grey entries last only if the palette cannot be created; on success
        // SetIndexedColourTable overwrites them with indices.
        bitmap.Colors[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i), 0};
        grey[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)};
    }
    DestroyKitPalette(bitmap.Palette);
    bitmap.Palette = CreateKitPalette(grey, 256);
    if (!bitmap.Palette)
        return imaging::kErrNoMemory;
    SetIndexedColourTable(bitmap);
    return imaging::kSuccess;
}
