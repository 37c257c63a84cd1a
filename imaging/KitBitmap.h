#pragma once
// The imaging kit's bitmap record, shared by the imaging library and the main program.
// Pixel memory is owned by the library: L_ALLOCATEBITMAP makes it, L_FREEBITMAP frees it.
// Rows are kept bottom row first, as in a Windows device-independent bitmap, so that the
// embedded information header paints the memory as it stands.

#include <cstddef>
#include <cstdint>

// Bits of KitBitmap::Flags. The low byte is the allocation byte, the high byte the
// palette byte; 0x0400 is set by the painter's caller.
enum : uint16_t {
    kKitAllocated = 0x0001,      // pixel memory is allocated
    kKitFixedPalette = 0x0100,   // the fixed 256-colour palette is in use
    kKitIndexedColours = 0x0200, // the colour table holds palette indices, not colours
    kKitUsePaintRect = 0x0400,   // L_PAINTDEVICE paints only PaintRect
};

// Same layout as the Windows BITMAPINFOHEADER (40 bytes).
struct KitBitmapInfoHeader {
    uint32_t Size;
    int32_t Width;
    int32_t Height;
    uint16_t Planes;
    uint16_t BitCount;
    uint32_t Compression;
    uint32_t SizeImage;
    int32_t XPelsPerMeter;
    int32_t YPelsPerMeter;
    uint32_t ClrUsed;
    uint32_t ClrImportant;
};
static_assert(sizeof(KitBitmapInfoHeader) == 40, "must match BITMAPINFOHEADER");

// Same layout as RGBQUAD. With kKitIndexedColours the table holds 16-bit indices instead.
struct KitRgbQuad {
    uint8_t Blue;
    uint8_t Green;
    uint8_t Red;
    uint8_t Reserved;
};

struct KitRect16 {
    int16_t Left;
    int16_t Top;
    int16_t Right;
    int16_t Bottom;
};

struct KitBitmap {
    uint16_t Flags;           // kKit... bits
    uint8_t Marker;           // 1 while L_DECOMPRESSBITMAP decodes into the record, else 0
    uint8_t Reserved;
    int32_t Width;
    int32_t Height;
    int32_t BitsPerPixel;
    int32_t BytesPerRow;      // one row of pixel memory, padded to 4 bytes
    int32_t NumColors;
    uint16_t ColourOrder;     // 0 or 2, from the photo's header
    int16_t OriginX;
    int16_t OriginY;
    KitRect16 PaintRect;      // painted when kKitUsePaintRect is set
    void* Palette;            // the bitmap's own palette (HPALETTE on Windows), or null
    void* FixedPalette;       // the fixed 256-colour palette of an 8-bit decode, or null
    uint8_t* Pixels;          // BytesPerRow x Height bytes, bottom row first
    uint64_t PixelBytes;
    int32_t LockCount;        // L_ACCESSBITMAP minus L_RELEASEBITMAP
    KitBitmapInfoHeader Info; // followed by the colour table, as in a BITMAPINFO
    KitRgbQuad Colors[256];
};

// The main program's photo block keeps 1192 bytes for the kit bitmap.
static_assert(sizeof(KitBitmap) <= 1192, "KitBitmap outgrew its place in the photo block");
static_assert(offsetof(KitBitmap, Colors) == offsetof(KitBitmap, Info) + sizeof(KitBitmapInfoHeader),
              "the colour table must follow the information header");

// Row `row` counted from the top, or null outside the bitmap or without pixel memory.
inline uint8_t* KitBitmapRow(const KitBitmap& bitmap, int32_t row)
{
    if (!bitmap.Pixels || row < 0 || row >= bitmap.Height)
        return nullptr;
    return bitmap.Pixels + static_cast<size_t>(bitmap.Height - 1 - row) * static_cast<size_t>(bitmap.BytesPerRow);
}
