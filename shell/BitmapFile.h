#pragma once
// Windows bitmap files (".bmp") read into a packed device-independent bitmap:
// the information header, the colour table, then the pixel rows, bottom row
// first; the 14-byte file header is not kept. A bitmap file is outside input:
// nothing of it is used before its header, colour table and rows are known to
// lie inside what was read.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "WinSeam.h"

class CFile;

constexpr uint32_t kCoreHeaderSize = 12;  // 16-bit sizes, 3-byte colours
constexpr uint32_t kInfoHeaderSize = 40;  // 32-bit sizes, 4-byte colours
constexpr size_t kBitmapFileHeaderSize = 14;
constexpr uint16_t kBitmapFileType = 0x4D42;  // "BM"

// Field readers of a packed bitmap already checked by CheckPackedBitmap.
int32_t BitmapWidth(const uint8_t* dib);
int32_t BitmapHeight(const uint8_t* dib);
uint16_t BitmapBitCount(const uint8_t* dib);
// The colours-used field of an information header when not 0, otherwise 2, 16
// or 256 by bits per pixel, and 0 (no colour table) for the other depths.
uint32_t ColourCount(const uint8_t* dib);
uint32_t ColourTableSize(const uint8_t* dib);
const uint8_t* BitmapBits(const uint8_t* dib);
// Red, green and blue of colour table entry `index` (< ColourCount).
void ColourTableEntry(const uint8_t* dib, uint32_t index, uint8_t& red, uint8_t& green, uint8_t& blue);

enum class BitmapCheck {
    Ok,
    ShortHeader,    // fewer bytes than the header says it has
    UnknownHeader,  // a header size that is neither form
    BadSize,        // width not above 0, height 0
    BadDepth,       // bits per pixel other than 1, 4, 8, 16, 24, 32
    BadCompression, // a compression the painter cannot take, or one that does not fit the depth
    BadColours,     // more colours than the depth can index, or a table past the end
    ShortRows,      // fewer pixel bytes than width, height and depth need
};

// Checks a packed bitmap of `size` bytes. Only after Ok may the field readers
// above and a painter touch it.
BitmapCheck CheckPackedBitmap(const uint8_t* dib, size_t size);

// Bytes of the pixel rows: each row padded to 4 bytes, |height| rows. 0 when
// the sizes are out of range for a bitmap (so it cannot fit any block).
uint64_t BitmapRowsSize(int32_t width, int32_t height, uint16_t bitCount);

// The pixel bytes a painter reads from BitmapBits: the rows, or the stated
// size of a run-length image. Within the block once the check passed.
uint64_t BitmapPixelBytes(const uint8_t* dib);

// Reads a whole bitmap file from its start: the 14-byte file header with the
// type "BM", then the rest as the packed bitmap, which must pass
// CheckPackedBitmap. FALSE for a short, foreign or damaged file (the read
// bytes are dropped). A read failure of the file throws its CFileException.
BOOL ReadBitmapFileBytes(CFile& file, std::vector<uint8_t>& dib);

// The bits per pixel a photo is held at (B) and decoded at, from the depth of
// the display and of the file.
struct PhotoDepths {
    int bitmapDepth;
    int decodeDepth;
};
PhotoDepths ChoosePhotoDepths(int displayDepth, int fileDepth);

// Picture sizes above this are refused as too large (also a negative height).
constexpr uint32_t kMaxPictureSide = 32767;
inline bool PictureTooLarge(int32_t width, int32_t height)
{
    return static_cast<uint32_t>(width) > kMaxPictureSide || static_cast<uint32_t>(height) > kMaxPictureSide;
}
