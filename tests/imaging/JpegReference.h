#pragma once
// libjpeg as the reference decoder: integer transform, box up-sampling.

#include <cstdint>
#include <string>
#include <vector>

#include "PhotoDecoder.h"

struct ReferenceImage {
    int Width = 0;
    int Height = 0;
    int Channels = 0;  // 3 (red, green, blue) or 1
    std::vector<uint8_t> Pixels;
};

ReferenceImage DecodeWithLibjpeg(const std::string& jpeg);

// The quantised coefficients, laid out like ReadPhotoCoefficients' (the MCU grid).
std::vector<ComponentCoefficients> ReadCoefficientsWithLibjpeg(const std::string& jpeg);

// Counts and symbols of libjpeg's standard tables: luminance DC, chrominance DC,
// luminance AC, chrominance AC.
struct LibjpegHuffmanTable {
    uint8_t Counts[16];
    std::vector<uint8_t> Symbols;
};
std::vector<LibjpegHuffmanTable> LibjpegStandardHuffmanTables();

// Largest difference and root mean square difference of two equally long pixel runs.
struct PixelDifference {
    int Max = 0;
    double Rms = 0;
};
PixelDifference ComparePixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b);
