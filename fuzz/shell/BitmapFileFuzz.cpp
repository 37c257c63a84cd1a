// Arbitrary bytes as the packed part of a bitmap file. What the check lets
// through is walked the way the palette maker and the painter walk it: every
// colour table entry and every byte of the rows (or of the run-length image).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "BitmapFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that a read past it is caught.
    std::vector<uint8_t> dib(data, data + size);
    if (CheckPackedBitmap(dib.data(), dib.size()) != BitmapCheck::Ok)
        return 0;
    const uint8_t* p = dib.data();
    volatile unsigned sum = 0;
    for (uint32_t i = 0, n = ColourCount(p); i < n; ++i) {
        uint8_t r, g, b;
        ColourTableEntry(p, i, r, g, b);
        sum += r + g + b;
    }
    const uint8_t* bits = BitmapBits(p);
    for (uint64_t i = 0, n = BitmapPixelBytes(p); i < n; ++i)
        sum += bits[i];
    (void)PictureTooLarge(BitmapWidth(p), BitmapHeight(p));
    return 0;
}
