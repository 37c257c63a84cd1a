#pragma once
// The kit's decoding options that the reader honours; the main program changes neither.

#include <cstdint>

// Size of the compressed-input buffer; 0 (the default) means automatic.
void SetDecompressBufferSize(uint32_t bytes);
uint32_t DecompressBufferSize();

// Whether a grey photo decoded at 8 bits keeps its grey values with a grey palette
// (the default) instead of going to the fixed palette.
void SetGreyFixedPalette(bool on);
bool GreyFixedPalette();
