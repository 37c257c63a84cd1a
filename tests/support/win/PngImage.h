#pragma once
// A small PNG writer and reader for test pictures.
//
// The writer makes 8-bit RGB images whose zlib stream holds only stored deflate
// blocks (no compression), so it needs no library. The reader takes back exactly
// that form: it checks the signature, every chunk's length and CRC, the IHDR, the
// zlib header, each stored block's LEN/NLEN and the Adler-32 sum, and refuses
// compressed blocks, other colour types and row filters other than 0.

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // rows top to bottom, 3 bytes a pixel

    uint32_t Pixel(int x, int y) const;  // 0xRRGGBB
    void SetPixel(int x, int y, uint32_t colour);
};

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler = 1);

std::string EncodePng(const RgbImage& image);
bool WritePngFile(const std::string& path, const RgbImage& image);

// Fills image from PNG bytes of the form above; on failure says why in error.
bool DecodeStoredPng(const std::string& bytes, RgbImage& image, std::string& error);

// Reads only the IHDR size; true when the signature and the IHDR chunk are sound.
bool ReadPngSize(const std::string& bytes, int& width, int& height);
