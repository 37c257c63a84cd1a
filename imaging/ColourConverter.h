#pragma once
// Converts the transformed blocks of one MCU into pixels of the band: one converter
// per sampling mode and output kind. Chrominance is replicated, never interpolated.

#include <cstddef>
#include <cstdint>

#include "CmpFormat.h"

enum class PixelKind {
    Bgr24,   // kit bitmap, 24 bits: blue, green, red
    Rgb24,   // a caller's plain record, 24 bits: red, green, blue
    Bgr32,   // kit bitmap, 32 bits: blue, green, red, fourth byte left as it was
    Rgb555,  // 16 bits: little-endian red x 1024 + green x 32 + blue, 5 bits each
    Grey8,   // grey photo with the grey palette: one byte
    Yuv24,   // input of the fixed-palette dithering: Y, U, V bytes
};

int BytesPerPixel(PixelKind kind);

// Two 16-bit terms per chrominance value, indexed by the top 10 bits of the
// transform output: U gives blue and the first green term, V the second green and red.
struct ChromaTerms {
    int16_t First;
    int16_t Second;
};
extern const ChromaTerms* const kUTerms;  // 1024 entries each
extern const ChromaTerms* const kVTerms;

// A channel from its sum of 128 x value: 0 below 0, 255 from 32768 up.
inline uint8_t ChannelFromSum(int sum)
{
    int v = sum >> 7;  // arithmetic: negative sums stay negative
    return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Red, green and blue of one pixel from the transform outputs y, u and v.
void ConvertPixel(int16_t y, int16_t u, int16_t v, uint8_t& red, uint8_t& green, uint8_t& blue);

// Writes MCU pixels x0..x0+columns-1 of band rows 0..rows-1 (`stride` bytes apart).
// `blocks` holds the MCU's transformed blocks in sampling order.
using McuConverter = void (*)(const int16_t (*blocks)[64], uint8_t* band, ptrdiff_t stride, int x0,
                              int columns, int rows);

McuConverter SelectMcuConverter(CmpSampling sampling, PixelKind kind);
