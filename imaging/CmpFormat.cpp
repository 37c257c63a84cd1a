/*
 * Recognises a compressed photo by its first four bytes and decodes its fixed header.
 * ParseCmpHeader does the reading for both entry points: ReadCmpInfoHeader turns the fields into a
 * general photo record, and DetectPhotoFileType opens a file and reports only the kind and flags.
 * Byte reads are bounded by the size given, so a cut-off header yields zeros.
 */
#include "CmpFormat.h"

#include <cstring>

#include "KitFileIo.h"
#include "PhotoFileInfo.h"

namespace {

const uint8_t kSignature[4] = {'L', 'E', 'A', 'D'};

uint8_t ByteAt(const uint8_t* bytes, size_t size, size_t at)
{
    return at < size ? bytes[at] : 0;
}

uint16_t WordAt(const uint8_t* bytes, size_t size, size_t at)
{
    return static_cast<uint16_t>(ByteAt(bytes, size, at) | ByteAt(bytes, size, at + 1) << 8);
}

}  // namespace

// The order of the tests decides when several flags are set: 0x30 gives H2V2, and grey overrides
// both chroma flags.
CmpSampling CmpHeader::Sampling() const
{
    if (Flags & kCmpFlagGrey)
        return CmpSampling::Grey;
    if (Flags & kCmpFlag2x2)
        return CmpSampling::H2V2;
    if (Flags & kCmpFlagNoSubsampling)
        return CmpSampling::H1V1;
    return CmpSampling::H2V1;
}

uint16_t CmpHeader::ColourOrder() const
{
    return ((ColourOrderByte >> 4) & 3) <= 1 ? 2 : 0;
}

uint16_t CmpHeader::BitsPerPixel() const
{
    // Depth code 1 wins over the grey flag, so such a photo reports 1 bit, not 8.
    if (DepthCode == 1)
        return 1;
    return Grey() ? 8 : 24;
}

bool ParseCmpHeader(const uint8_t* bytes, size_t size, CmpHeader& header)
{
    if (!bytes || size < sizeof kSignature || std::memcmp(bytes, kSignature, sizeof kSignature) != 0)
        return false;
    header.Kind = ByteAt(bytes, size, 5);
    header.Flags = ByteAt(bytes, size, 6);
    header.Width = WordAt(bytes, size, 16);
    header.StoredHeight = WordAt(bytes, size, 18);
    header.DepthCode = ByteAt(bytes, size, 20);
    header.ColourOrderByte = ByteAt(bytes, size, 21);
    header.Quality = WordAt(bytes, size, 22);
    return true;
}

uint32_t CmpPreviewBytes(uint8_t rows, uint8_t pixels, uint8_t bits)
{
    // The division drops odd bits: 10 rows of 20 pixels take 600 bytes at 24 bits, but 200 at 15.
    // At 8 bits the palette makes it 968.
    uint32_t block = static_cast<uint32_t>(rows) * ((bits / 8u) * pixels);
    return bits == 8 ? block + static_cast<uint32_t>(kCmpPaletteSize) : block;
}

int ReadCmpInfoHeader(const uint8_t* bytes, size_t size, PhotoFileInfo& info)
{
    CmpHeader header;
    // Checked before info is touched: a doubled stored height of 40000 gives 80000, which the cast
    // below would cut to 14464.
    if (!ParseCmpHeader(bytes, size, header) || header.Height() > 0xFFFF)
        return 0;
    info.Format = kPhotoFormatCompressed;
    info.Width = header.Width;
    info.Height = static_cast<uint16_t>(header.Height());
    info.BitsPerPixel = header.BitsPerPixel();
    info.ColourOrder = header.ColourOrder();
    info.OrderCode = 1;
    // 65535 x 65535 x 3 does not fit 32 bits; the record keeps the largest value it can.
    uint64_t imageSize = static_cast<uint64_t>(info.Width) * info.Height * info.BitsPerPixel / 8;
    info.ImageSize = imageSize > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(imageSize);
    std::strcpy(info.Compression, "LEAD");
    return 1;
}

int DetectPhotoFileType(const char* fileName, DetectedPhoto* detected)
{
    KitFile file(fileName);
    if (!file.IsOpen())
        return kPhotoTypeNone;
    uint8_t head[80] = {};
    int32_t n = file.ReadFully(head, sizeof head);
    if (n < 0)
        return kPhotoTypeNone;
    CmpHeader header;
    // The count actually read is passed, so a file shorter than the buffer is still accepted if
    // its signature is whole.
    if (!ParseCmpHeader(head, static_cast<size_t>(n), header))
        return kPhotoTypeNone;
    if (detected) {
        detected->Kind = header.Kind;
        detected->Flags = header.Flags;
    }
    return kPhotoTypeCompressed;
}
