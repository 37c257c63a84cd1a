// The test pictures' PNG writer and reader, checked against the standard sums and
// against damaged files.

#include <gtest/gtest.h>

#include <string>

#include "PngImage.h"

namespace {

const uint8_t* Bytes(const std::string& s)
{
    return reinterpret_cast<const uint8_t*>(s.data());
}

RgbImage Pattern(int width, int height)
{
    RgbImage image;
    image.width = width;
    image.height = height;
    image.rgb.resize(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, static_cast<uint32_t>((x * 7) << 16 | (y * 13) << 8 | ((x + y) & 0xFF)));
    return image;
}

// Offset of a chunk's length field; npos when there is none.
size_t ChunkAt(const std::string& png, const char* type)
{
    size_t at = png.find(type);
    return at == std::string::npos ? at : at - 4;
}

void PutBig32(std::string& s, size_t at, uint32_t v)
{
    s[at] = static_cast<char>(v >> 24);
    s[at + 1] = static_cast<char>(v >> 16);
    s[at + 2] = static_cast<char>(v >> 8);
    s[at + 3] = static_cast<char>(v);
}

uint32_t GetBig32(const std::string& s, size_t at)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8 | static_cast<uint8_t>(s[at + 3]);
}

// Recomputes the CRC of the chunk whose length field is at `at`.
void FixCrc(std::string& png, size_t at)
{
    uint32_t length = GetBig32(png, at);
    PutBig32(png, at + 8 + length, Crc32(Bytes(png) + at + 4, length + 4));
}

}  // namespace

TEST(PngImage, ChecksumsMatchTheirStandards)
{
    struct Row {
        std::string input;
        uint32_t crc;
        uint32_t adler;
    } rows[] = {
        {"", 0x00000000u, 0x00000001u},                    // nothing: the initial values
        {"123456789", 0xCBF43926u, 0x091E01DEu},           // the catalogue check value
        {"Wikipedia", 0xADAAC02Eu, 0x11E60398u},           // the usual Adler-32 example
        {"The quick brown fox jumps over the lazy dog", 0x414FA339u, 0x5BDC0FDAu},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.crc, Crc32(Bytes(r.input), r.input.size())) << r.input;
        EXPECT_EQ(r.adler, Adler32(Bytes(r.input), r.input.size())) << r.input;
    }
    // Sums run on across pieces.
    std::string a = "12345", b = "6789";
    EXPECT_EQ(0xCBF43926u, Crc32(Bytes(b), b.size(), Crc32(Bytes(a), a.size())));
    EXPECT_EQ(0x091E01DEu, Adler32(Bytes(b), b.size(), Adler32(Bytes(a), a.size())));
}

TEST(PngImage, ReadsBackWhatItWrites)
{
    struct Row {
        int width, height;
    } rows[] = {
        {1, 1},      // the smallest picture
        {3, 2},      // rows of an odd byte count
        {200, 120},  // more than one stored block (72120 bytes of rows)
        {350, 272},  // the splash picture's size
    };
    for (const Row& r : rows) {
        RgbImage image = Pattern(r.width, r.height);
        std::string png = EncodePng(image);
        int w = 0, h = 0;
        ASSERT_TRUE(ReadPngSize(png, w, h));
        EXPECT_EQ(r.width, w);
        EXPECT_EQ(r.height, h);
        RgbImage back;
        std::string error;
        ASSERT_TRUE(DecodeStoredPng(png, back, error)) << error;
        EXPECT_EQ(image.rgb, back.rgb) << r.width << "x" << r.height;
    }
}

TEST(PngImage, RefusesDamagedFiles)
{
    const std::string good = EncodePng(Pattern(40, 30));
    const size_t ihdr = ChunkAt(good, "IHDR");
    const size_t idat = ChunkAt(good, "IDAT");
    const size_t iend = ChunkAt(good, "IEND");
    struct Row {
        const char* damage;
        std::string png;
        const char* error;
    } rows[] = {
        {"signature", "\x88" + good.substr(1), "signature"},
        {"cut short", good.substr(0, good.size() - 20), "past the end"},
        {"IHDR width changed", [&] { std::string s = good; s[ihdr + 11] ^= 1; return s; }(), "CRC mismatch in IHDR"},
        {"IDAT length too big", [&] { std::string s = good; PutBig32(s, idat, 0x7FFFFFF0u); return s; }(),
         "chunk length past the end"},
        // A pixel changed with its chunk CRC made good: only the Adler-32 sum sees it.
        {"pixel changed", [&] { std::string s = good; s[idat + 8 + 2 + 5 + 10] ^= 0x40; FixCrc(s, idat); return s; }(),
         "Adler-32"},
        {"compressed block", [&] { std::string s = good; s[idat + 8 + 2] = 0x03; FixCrc(s, idat); return s; }(),
         "compressed"},
        {"bytes after IEND", good + "x", "bytes after IEND"},
        {"no IEND", good.substr(0, iend), "chunk header past the end"},
    };
    for (const Row& r : rows) {
        RgbImage image;
        std::string error;
        EXPECT_FALSE(DecodeStoredPng(r.png, image, error)) << r.damage;
        EXPECT_NE(std::string::npos, error.find(r.error)) << r.damage << ": " << error;
    }
    int w, h;
    EXPECT_FALSE(ReadPngSize(rows[2].png, w, h));  // the IHDR CRC is checked there too
}
