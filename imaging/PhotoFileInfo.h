#pragma once
// The file-information record that L_FILEINFO fills; shared by the imaging library
// and the main program, so its layout is fixed here once.

#include <cstdint>

enum : uint8_t {
    kPhotoFormatUnknown = 0,
    kPhotoFormatCompressed = 5,
};

struct PhotoFileInfo {
    uint8_t Format;           // kPhotoFormatCompressed, or kPhotoFormatUnknown
    char Name[13];            // file name without its folder, zero-terminated (cut to 12)
    uint16_t Width;           // pixels
    uint16_t Height;          // rows; the stored height doubled for a doubled-row photo
    uint16_t BitsPerPixel;    // 1, 8 or 24 for a compressed photo
    uint32_t FileSize;        // bytes
    uint32_t ImageSize;       // width x height x bits / 8, unpadded; saturates at 0xFFFFFFFF
    char Compression[20];     // "None" before probing, "LEAD" for a compressed photo
    uint16_t ColourOrder;     // 0 or 2
    int16_t OrderCode;        // -1 before probing, 1 for a compressed photo
};

// The main program's photo block keeps 62 bytes for this record.
static_assert(sizeof(PhotoFileInfo) <= 62, "PhotoFileInfo outgrew its place in the photo block");
