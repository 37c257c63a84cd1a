// Feeds arbitrary bytes to the photo reader as a photo file read from memory: file
// information, coefficients, and decodes at every depth, to the photo's size and to
// another one, with small input pieces now and then.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ImagingApi.h"
#include "KitFileIo.h"
#include "KitOptions.h"
#include "PhotoDecoder.h"

namespace {

// Decoding time grows with the size the header claims; keep each input quick.
constexpr uint64_t kMostPixels = 1 << 16;

// Reads every byte handed over, so that the address checker sees the whole run.
int TouchRows(KitBitmap* target, uint8_t* rows, int count, void* user)
{
    auto* sum = static_cast<unsigned*>(user);
    for (size_t i = 0, n = static_cast<size_t>(target->BytesPerRow) * count; i < n; ++i)
        *sum += rows[i];
    return 1;
}

// The same for the first band only, which keeps large pictures quick.
int TouchFirstBand(KitBitmap* target, uint8_t* rows, int count, void* user)
{
    TouchRows(target, rows, count, user);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ScopedMemoryFile memory(data, size);
    const char* name = "C:\\FUZZ\\PHOTO.CMP";
    PhotoFileInfo info{};
    if (L_FILEINFO(name, &info) != 1)
        return 0;
    if (static_cast<uint64_t>(info.Width) * info.Height > kMostPixels) {
        KitBitmap target{};
        target.Width = info.Width;
        target.Height = info.Height;
        unsigned sum = 0;
        L_DECOMPRESSFILE(name, &target, TouchFirstBand, size % 2 ? 8 : 24, &sum, 4);
        L_FREEBITMAP(&target);
        return 0;
    }

    uint32_t mix = 0;
    for (size_t i = 0; i < size; ++i)
        mix = mix * 31 + data[i];
    SetDecompressBufferSize(mix % 4 == 0 ? 1 + mix % 97 : 0);
    SetGreyFixedPalette(mix % 5 != 0);

    std::vector<ComponentCoefficients> coefficients;
    ReadPhotoCoefficients(name, coefficients);

    for (int bits : {8, 16, 24}) {
        KitBitmap bitmap{};
        L_DECOMPRESSBITMAP(name, &bitmap, bits);
        L_FREEBITMAP(&bitmap);
    }

    const int depths[] = {4, 8, 24, 32};
    KitBitmap target{};
    target.Width = 1 + static_cast<int>(mix % 3 == 0 ? info.Width / 2 : info.Width + mix % 5);
    target.Height = 1 + static_cast<int>(mix % 7 == 0 ? info.Height * 2 : info.Height / 3);
    target.Marker = static_cast<uint8_t>(mix % 2);
    target.BytesPerRow = target.Width * 4 + 3;
    unsigned sum = 0;
    L_DECOMPRESSFILE(name, &target, TouchRows, depths[mix / 8 % 4], &sum, static_cast<int>(mix / 32 % 9));
    L_FREEBITMAP(&target);

    SetDecompressBufferSize(0);
    SetGreyFixedPalette(true);
    return 0;
}
