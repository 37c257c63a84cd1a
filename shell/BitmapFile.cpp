/*
 * Reads little-endian fields straight from the bytes of a packed bitmap, checks that they describe
 * data lying inside the block, and loads bitmap files on top of that check. The check uses the
 * same small readers that callers use afterwards, so the offsets it tests are the offsets they
 * get. No state is kept between calls: the readers take only the block's address and derive sizes
 * and positions from its header again. ChoosePhotoDepths stands apart and works on two depths
 * alone.
 */
#include "BitmapFile.h"

#include <cstring>
#include <new>

#include "File.h"

namespace {

constexpr uint32_t kRgb = 0;
constexpr uint32_t kRle8 = 1;
constexpr uint32_t kRle4 = 2;
constexpr uint32_t kBitFields = 3;
constexpr uint32_t kBitFieldMasksSize = 12;

uint16_t Word(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t Dword(const uint8_t* p)
{
    // The bytes are widened before the shift: as a plain int, a top byte of 0x80 or more shifted
    // by 24 would not fit.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

bool InfoForm(const uint8_t* dib)
{
    return Dword(dib) != kCoreHeaderSize;
}

// The header sizes GDI takes: the core form, the information header and its
// later extensions, which keep the first 40 bytes.
bool KnownHeaderSize(uint32_t size)
{
    return size == kCoreHeaderSize || size == kInfoHeaderSize || size == 52 || size == 56 || size == 108 ||
           size == 124;
}

uint32_t Compression(const uint8_t* dib)
{
    // The 12-byte core header has no compression field; offset 16 would already lie in its colour
    // table.
    return InfoForm(dib) ? Dword(dib + 16) : kRgb;
}

// The three colour masks of a bit-field bitmap follow a 40-byte header; the
// later headers hold them inside.
uint32_t MasksSize(const uint8_t* dib)
{
    return Dword(dib) == kInfoHeaderSize && Compression(dib) == kBitFields ? kBitFieldMasksSize : 0;
}

uint32_t ColourCountByDepth(uint16_t bitCount)
{
    switch (bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

}  // namespace

int32_t BitmapWidth(const uint8_t* dib)
{
    return InfoForm(dib) ? static_cast<int32_t>(Dword(dib + 4)) : static_cast<int16_t>(Word(dib + 4));
}

int32_t BitmapHeight(const uint8_t* dib)
{
    return InfoForm(dib) ? static_cast<int32_t>(Dword(dib + 8)) : static_cast<int16_t>(Word(dib + 6));
}

uint16_t BitmapBitCount(const uint8_t* dib)
{
    return InfoForm(dib) ? Word(dib + 14) : Word(dib + 10);
}

uint32_t ColourCount(const uint8_t* dib)
{
    if (InfoForm(dib) && Dword(dib + 32) != 0)
        return Dword(dib + 32);
    return ColourCountByDepth(BitmapBitCount(dib));
}

uint32_t ColourTableSize(const uint8_t* dib)
{
    // The product is 32 bits wide and can wrap for a wild colours-used field, so CheckPackedBitmap
    // limits the count before it calls this. An 8-bit bitmap with the field at 0 gives 256 * 4 =
    // 1024 bytes, or 768 with a core header.
    return ColourCount(dib) * (InfoForm(dib) ? 4 : 3);
}

const uint8_t* BitmapBits(const uint8_t* dib)
{
    return dib + Dword(dib) + ColourTableSize(dib) + MasksSize(dib);
}

void ColourTableEntry(const uint8_t* dib, uint32_t index, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    // Entries are stored blue first; the fourth byte of the 4-byte form is skipped.
    const uint8_t* e = dib + Dword(dib) + index * (InfoForm(dib) ? 4 : 3);
    blue = e[0];
    green = e[1];
    red = e[2];
}

uint64_t BitmapRowsSize(int32_t width, int32_t height, uint16_t bitCount)
{
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return 0;
    // Bits are rounded up to whole 32-bit units: width 10 at 24 bits is 240 bits, (240 + 31) / 32
    // = 8 units, so 32 bytes for 30 bytes of pixels.
    uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    uint64_t rows = static_cast<uint64_t>(height < 0 ? -static_cast<int64_t>(height) : height);
    // Both factors are below 2^35 and 2^31: the product fits.
    return rowBytes * rows;
}

uint64_t BitmapPixelBytes(const uint8_t* dib)
{
    // The length of run-length data does not follow from width and height, so it is taken from the
    // header's image size field at offset 20.
    uint32_t compression = Compression(dib);
    if (compression == kRle8 || compression == kRle4)
        return Dword(dib + 20);
    return BitmapRowsSize(BitmapWidth(dib), BitmapHeight(dib), BitmapBitCount(dib));
}

BitmapCheck CheckPackedBitmap(const uint8_t* dib, size_t size)
{
    // Four bytes are needed before the header size itself can be read.
    if (!dib || size < 4)
        return BitmapCheck::ShortHeader;
    const uint32_t headerSize = Dword(dib);
    if (!KnownHeaderSize(headerSize))
        return BitmapCheck::UnknownHeader;
    // From here on the fixed fields lie inside the block: the readers go no further than offset 35
    // in the long forms and 11 in the core form.
    if (size < headerSize)
        return BitmapCheck::ShortHeader;

    const int32_t width = BitmapWidth(dib), height = BitmapHeight(dib);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        return BitmapCheck::BadSize;
    const uint16_t bitCount = BitmapBitCount(dib);
    if (ColourCountByDepth(bitCount) == 0 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return BitmapCheck::BadDepth;

    const uint32_t compression = Compression(dib);
    const bool rle = compression == kRle8 || compression == kRle4;
    if ((compression == kRle8 && bitCount != 8) || (compression == kRle4 && bitCount != 4) ||
        (compression == kBitFields && bitCount != 16 && bitCount != 32) || compression > kBitFields)
        return BitmapCheck::BadCompression;
    // Run-length rows are only drawn bottom-up.
    if (rle && height < 0)
        return BitmapCheck::BadCompression;

    // A colour table larger than the depth can index is a lie; deeper bitmaps
    // may carry an optional table of up to 256 colours.
    const uint32_t colours = ColourCount(dib);
    const uint32_t byDepth = ColourCountByDepth(bitCount);
    // This limit must come before ColourTableSize is called below, as it keeps that multiplication
    // from wrapping.
    if (colours > (byDepth ? byDepth : 256))
        return BitmapCheck::BadColours;
    const uint64_t bitsOffset = uint64_t{headerSize} + ColourTableSize(dib) + MasksSize(dib);
    if (bitsOffset > size)
        return BitmapCheck::BadColours;

    // The painter walks run-length images within their stated size.
    const uint64_t needed = BitmapPixelBytes(dib);
    // The subtraction cannot wrap, because bitsOffset > size was refused above. A 10 by 10 bitmap
    // at 8 bits with a 40-byte header and 256 colours has its rows at 1064 and needs 12 * 10 = 120
    // bytes more, 1184 in all.
    if ((rle && needed == 0) || needed > size - bitsOffset)
        return BitmapCheck::ShortRows;
    return BitmapCheck::Ok;
}

BOOL ReadBitmapFileBytes(CFile& file, std::vector<uint8_t>& dib)
{
    // Emptied first, so every FALSE leaves the caller with an empty vector.
    dib.clear();
    const DWORD length = file.GetLength();
    uint8_t head[kBitmapFileHeaderSize];
    if (file.Read(head, sizeof head) != sizeof head || Word(head) != kBitmapFileType ||
        length < kBitmapFileHeaderSize)
        return FALSE;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(length - kBitmapFileHeaderSize);
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size())
        return FALSE;
    if (CheckPackedBitmap(bytes.data(), bytes.size()) != BitmapCheck::Ok)
        return FALSE;
    // The caller's vector is filled only once the check has passed.
    dib.swap(bytes);
    return TRUE;
}

PhotoDepths ChoosePhotoDepths(int displayDepth, int fileDepth)
{
    int b;
    if (displayDepth <= 8)
        b = fileDepth < displayDepth ? fileDepth : displayDepth;
    else
        b = fileDepth > 8 ? 24 : fileDepth;
    // Depths below 8 are decoded at 24. Display 24 and file 4 give {4, 24}; display 8 and file 24
    // give {8, 8}; display 16 and file 16 give {24, 16}.
    int decode = b < 8 ? 24 : b == 8 ? 8 : fileDepth;
    return {b, decode};
}
