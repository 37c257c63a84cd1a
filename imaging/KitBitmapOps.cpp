// The kit's bitmap operations: flat pixel memory owned by the library.

#include <cstdlib>
#include <cstring>
#include <limits>

#include "ImagingApi.h"
#include "ImagingErrors.h"
#include "KitPalette.h"

using namespace imaging;

namespace {

// Depths of 1, 4 and 8 bits have two to the power of the depth entries, so 4 gives 16; deeper
// pixels carry their own colours and get 0.
int ColourCountFor(int bits)
{
    switch (bits) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

}  // namespace

// Sets geometry and header only, without pixel memory. The record is cleared without freeing what
// it held, so one that owns pixels or palettes must go through L_FREEBITMAP first. A refused call
// leaves it untouched.
extern "C" int L_INITBITMAP(KitBitmap* bitmap, int width, int height, int bitsPerPixel)
{
    if (!bitmap || width < 0 || height < 0)
        return kErrBadParameter;
    switch (bitsPerPixel) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return kErrBadDepth;
    }
    // Rows of a device-independent bitmap are padded to 32 bits.
    int64_t bytesPerRow = (static_cast<int64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    // The product was formed in 64 bits so that it cannot wrap before this check. A width of 5 at
    // 24 bits gives (120 + 31) / 32 * 4 = 16 bytes.
    if (bytesPerRow > std::numeric_limits<int32_t>::max())
        return kErrBadParameter;
    std::memset(bitmap, 0, sizeof *bitmap);
    bitmap->Width = width;
    bitmap->Height = height;
    bitmap->BitsPerPixel = bitsPerPixel;
    bitmap->BytesPerRow = static_cast<int32_t>(bytesPerRow);
    bitmap->NumColors = ColourCountFor(bitsPerPixel);
    bitmap->Info.Size = sizeof(KitBitmapInfoHeader);
    bitmap->Info.Width = width;
    bitmap->Info.Height = height;
    bitmap->Info.Planes = 1;
    bitmap->Info.BitCount = static_cast<uint16_t>(bitsPerPixel);
    return kSuccess;
}

extern "C" int L_ALLOCATEBITMAP(KitBitmap* bitmap, int /*memoryKind: all kinds are flat memory here*/)
{
    if (!bitmap || bitmap->BytesPerRow < 0 || bitmap->Height < 0)
        return kErrBadParameter;
    // The old block goes and its flag is cleared before the new size is tried, so a failure below
    // leaves no dangling pointer for L_FREEBITMAP to free again.
    if (bitmap->Flags & kKitAllocated) {
        std::free(bitmap->Pixels);
        bitmap->Pixels = nullptr;
        bitmap->Flags &= static_cast<uint16_t>(~kKitAllocated);
    }
    uint64_t bytes = static_cast<uint64_t>(bitmap->BytesPerRow) * static_cast<uint64_t>(bitmap->Height);
    if (bytes > std::numeric_limits<size_t>::max())
        return kErrNoMemory;
    uint8_t* pixels = nullptr;
    // An empty bitmap counts as allocated with null Pixels; KitBitmapRow then finds no row in it.
    if (bytes > 0) {
        pixels = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(bytes), 1));
        if (!pixels)
            return kErrNoMemory;
    }
    bitmap->Pixels = pixels;
    bitmap->PixelBytes = bytes;
    bitmap->LockCount = 0;
    bitmap->Flags |= kKitAllocated;
    return kSuccess;
}

extern "C" int L_ACCESSBITMAP(KitBitmap* bitmap)
{
    if (!bitmap || !(bitmap->Flags & kKitAllocated))
        return kErrBadParameter;
    // The count is bookkeeping only: the pixels do not move, and L_FREEBITMAP does not consult it.
    ++bitmap->LockCount;
    return kSuccess;
}

extern "C" int L_RELEASEBITMAP(KitBitmap* bitmap)
{
    if (!bitmap || bitmap->LockCount <= 0)
        return kErrBadParameter;
    --bitmap->LockCount;
    return kSuccess;
}

extern "C" int L_FREEBITMAP(KitBitmap* bitmap)
{
    if (!bitmap)
        return kErrBadParameter;
    if (bitmap->Flags & kKitAllocated)
        std::free(bitmap->Pixels);
    DestroyKitPalette(bitmap->Palette);
    DestroyKitPalette(bitmap->FixedPalette);
    bitmap->Pixels = nullptr;
    bitmap->PixelBytes = 0;
    bitmap->LockCount = 0;
    bitmap->Palette = nullptr;
    bitmap->FixedPalette = nullptr;
    // With the flags and pointers cleared, a second call frees nothing twice. Width, Height and
    // BytesPerRow stay, so L_ALLOCATEBITMAP can follow directly.
    bitmap->Flags &= static_cast<uint16_t>(~(kKitAllocated | kKitFixedPalette | kKitIndexedColours));
    return kSuccess;
}

extern "C" int L_PUTBITMAPROW(KitBitmap* bitmap, const uint8_t* data, int row, uint32_t offset, uint32_t bytes)
{
    if (!bitmap || !data || !(bitmap->Flags & kKitAllocated))
        return kErrBadParameter;
    uint8_t* target = KitBitmapRow(*bitmap, row);
    // Summed in 64 bits so that a large offset cannot wrap. In a 16-byte row, offset 10 with 7
    // bytes makes 17 and is refused.
    if (!target || static_cast<uint64_t>(offset) + bytes > static_cast<uint64_t>(bitmap->BytesPerRow))
        return kErrBadParameter;
    std::memcpy(target + offset, data, bytes);
    return static_cast<int>(bytes);
}
