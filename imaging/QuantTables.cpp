/*
 * Scales a fixed table by the quality factor into a zigzag-ordered one, reading the natural-order
 * source through the same index table that defines the scan order.
 */
#include "QuantTables.h"

#include "ImagingErrors.h"

const uint8_t kZigzagToNatural[64 + 16] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
    12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
    35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
    63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63,
};

const uint8_t kStdLuminanceQuant[64] = {
    16, 11, 10, 16, 24,  40,  51,  61,
    12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,
    14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,
    24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,
    72, 92, 95, 98, 112, 100, 103, 99,
};

const uint8_t kStdChrominanceQuant[64] = {
    17, 18, 24, 47, 99, 99, 99, 99,
    18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99,
    47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
};

// A larger factor gives larger entries, so coarser steps; 50 reproduces the standard table, except
// that entries stay within the limits. On a bad quality outZigzag is left untouched.
int BuildQuantTableFromQuality(const uint8_t* standardTable, int quality, uint8_t* outZigzag)
{
    if (quality <= 0 || quality > 255)
        return imaging::kErrBadQuality;
    for (int k = 0; k < 64; ++k) {
        // The division truncates: at quality 25, k = 2 reads natural position 8, luminance 12, and
        // 300 / 50 gives 6.
        unsigned q = static_cast<unsigned>(quality) * standardTable[kZigzagToNatural[k]] / 50u;
        if (q >= 255)
            q = 255;
        // Low factors can truncate to 0, as 16 x 1 / 50 does; the floor keeps zero steps out of
        // the table.
        if (q <= 2)
            q = 2;  // the floor is 2, not 1
        outZigzag[k] = static_cast<uint8_t>(q);
    }
    return 0;
}
