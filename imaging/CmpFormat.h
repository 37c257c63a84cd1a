#pragma once
// The compressed photo file (".cmp"): a 24-byte header, an optional palette or
// preview, then one entropy-coded scan whose bytes are stored shifted by
// kCompressedByteShift. All numbers are little-endian.
//
//   0  4 "LEAD"        5  1 kind (1 palette follows, 16 preview follows)
//   6  1 flags         16 2 width      18 2 stored height
//   20 1 depth code    21 1 colour order (bits 4-5)    22 2 quality (1 to 255)

#include <cstddef>
#include <cstdint>

struct PhotoFileInfo;

// Every byte of the compressed data is stored as (byte + shift) mod 256; the reader
// subtracts it before anything else. Writers of photos must use the same value.
constexpr uint8_t kCompressedByteShift = 0x5A;

constexpr size_t kCmpHeaderSize = 24;
constexpr size_t kCmpPaletteSize = 768;
constexpr size_t kCmpPreviewDescriptorSize = 3;

enum : uint8_t {
    kCmpKindPalette = 1,
    kCmpKindPreview = 16,
};

enum : uint8_t {
    kCmpFlagDoubled = 0x80,        // every stored row is delivered twice
    kCmpFlagGrey = 0x40,           // one component
    kCmpFlagNoSubsampling = 0x20,  // chroma at full resolution
    kCmpFlag2x2 = 0x10,            // chroma halved both ways; none of these: halved across
};

enum class CmpSampling { Grey, H1V1, H2V1, H2V2 };

struct CmpHeader {
    uint8_t Kind = 0;
    uint8_t Flags = 0;
    uint16_t Width = 0;
    uint16_t StoredHeight = 0;
    uint8_t DepthCode = 0;
    uint8_t ColourOrderByte = 0;
    uint16_t Quality = 0;

    bool Doubled() const { return (Flags & kCmpFlagDoubled) != 0; }
    bool Grey() const { return (Flags & kCmpFlagGrey) != 0; }
    CmpSampling Sampling() const;
    uint32_t Height() const { return Doubled() ? 2u * StoredHeight : StoredHeight; }
    uint16_t ColourOrder() const;   // 2 for codes 0 and 1, 0 for codes 2 and 3
    uint16_t BitsPerPixel() const;  // as reported: 1, 8 or 24
};

// True when `bytes` start with the signature; fields beyond `size` read as 0.
bool ParseCmpHeader(const uint8_t* bytes, size_t size, CmpHeader& header);

// Bytes of a preview block with descriptor p, q, r (rows, pixels, bits per pixel).
uint32_t CmpPreviewBytes(uint8_t rows, uint8_t pixels, uint8_t bits);

// Fills `info` from the first bytes of a file and returns 1 for a compressed photo;
// returns 0 and leaves `info` as it was otherwise. A doubled height that does not fit
// the record's 16-bit field is not a photo this library can describe.
int ReadCmpInfoHeader(const uint8_t* bytes, size_t size, PhotoFileInfo& info);

enum : int {
    kPhotoTypeCompressed = 1,
    kPhotoTypeNone = -100,
};

struct DetectedPhoto {
    uint8_t Kind = 0;
    uint8_t Flags = 0;
};

// kPhotoTypeCompressed for a compressed photo (its kind and flags in `detected`),
// kPhotoTypeNone when the file cannot be opened or is anything else. The kit's
// JPEG and JPEG-in-TIFF readers are not part of this library.
int DetectPhotoFileType(const char* fileName, DetectedPhoto* detected);
