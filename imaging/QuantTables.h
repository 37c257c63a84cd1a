#pragma once
// The fixed quantisation tables, scaled by the photo's quality factor, and the
// zigzag order of the 64 coefficients.

#include <cstdint>

// Natural position of the k-th zigzag coefficient. The 16 extra entries take runs
// that a damaged scan carries past the block into its last coefficient.
extern const uint8_t kZigzagToNatural[64 + 16];

// The example tables of the baseline standard (Annex K.1, K.2), natural order.
extern const uint8_t kStdLuminanceQuant[64];
extern const uint8_t kStdChrominanceQuant[64];

// Fills `outZigzag` (64 bytes, zigzag order) with quality x entry / 50, held to 2..255;
// returns 0, or -36 for quality 0 or above 255.
int BuildQuantTableFromQuality(const uint8_t* standardTable, int quality, uint8_t* outZigzag);
