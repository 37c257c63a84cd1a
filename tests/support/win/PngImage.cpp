/*
 * Builds PNG bytes from an RgbImage and reads the same plain form back. EncodePng puts a filter
 * byte before each row, wraps the rows in a zlib stream through StoredZlib and frames everything
 * with PutChunk. DecodeStoredPng goes the other way: it walks the chunks, joins the IDAT data,
 * lets Inflate undo the stream and then strips the filter bytes. Both directions share the two
 * checksum functions and the big-endian helpers, and failures in the decoder carry their reason
 * out through Fail.
 */
#include "PngImage.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {

const char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr size_t kSignatureSize = 8;
constexpr size_t kMaxStoredBlock = 65535;  // LEN is 16 bits
constexpr uint8_t kColourTypeRgb = 2;

// Built on first use and kept. Each entry is the CRC effect of one byte value, worked out over
// eight shifts, so Crc32 needs one lookup per byte.
const std::array<uint32_t, 256>& CrcTable()
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

void PutBig32(std::string& out, uint32_t v)
{
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

uint32_t GetBig32(const std::string& s, size_t at)
{
    // The step through uint8_t matters where char is signed: 0x89 would otherwise widen to
    // 0xFFFFFF89 and spoil the bytes above it.
    auto b = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])); };
    return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}

const uint8_t* Bytes(const std::string& s, size_t at = 0)
{
    return reinterpret_cast<const uint8_t*>(s.data()) + at;
}

void PutChunk(std::string& out, const char type[4], const std::string& data)
{
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // Type and data are joined because the CRC covers both, while the length in front stays
    // outside it.
    std::string typed(type, 4);
    typed += data;
    out += typed;
    PutBig32(out, Crc32(Bytes(typed), typed.size()));
}

// The zlib stream of stored blocks around the filtered rows.
std::string StoredZlib(const std::string& raw)
{
    std::string z;
    z += '\x78';  // deflate, 32K window
    z += '\x01';  // no dictionary, fastest; (0x78 * 256 + 0x01) % 31 == 0
    size_t at = 0;
    // The body runs at least once, so empty input still gets the final block that a deflate stream
    // must have. For 70000 bytes it makes two blocks, of 65535 and 4465 bytes, and only the second
    // has the final bit set.
    do {
        size_t len = std::min(kMaxStoredBlock, raw.size() - at);
        bool last = at + len == raw.size();
        z += static_cast<char>(last ? 1 : 0);  // BFINAL, BTYPE 00
        // LEN goes out low byte first, followed by its complement: 4465 is 0x1171, which gives 71
        // 11 8E EE.
        z += static_cast<char>(len & 0xFF);
        z += static_cast<char>(len >> 8);
        z += static_cast<char>(~len & 0xFF);
        z += static_cast<char>((~len >> 8) & 0xFF);
        z.append(raw, at, len);
        at += len;
    } while (at < raw.size());
    PutBig32(z, Adler32(Bytes(raw), raw.size()));
    return z;
}

bool Fail(std::string& error, const std::string& why)
{
    error = why;
    return false;
}

// Appends to raw and sums the whole of it at the end, so raw must come in empty.
bool Inflate(const std::string& z, std::string& raw, std::string& error)
{
    // Two header bytes and the four of the Adler-32 sum are the least there can be.
    if (z.size() < 6)
        return Fail(error, "zlib stream too short");
    uint8_t cmf = static_cast<uint8_t>(z[0]);
    uint8_t flg = static_cast<uint8_t>(z[1]);
    // The low four bits name the deflate method, the two bytes read as one number must divide by
    // 31, and bit 0x20 would announce a preset dictionary.
    if ((cmf & 0x0F) != 8 || (cmf * 256 + flg) % 31 != 0 || (flg & 0x20))
        return Fail(error, "bad zlib header");
    size_t at = 2;
    bool last = false;
    while (!last) {
        if (at + 5 > z.size())
            return Fail(error, "deflate block header past the end");
        uint8_t head = static_cast<uint8_t>(z[at]);
        last = head & 1;
        if ((head >> 1) & 3)
            return Fail(error, "compressed deflate block");
        size_t len = static_cast<uint8_t>(z[at + 1]) | (static_cast<uint8_t>(z[at + 2]) << 8);
        size_t nlen = static_cast<uint8_t>(z[at + 3]) | (static_cast<uint8_t>(z[at + 4]) << 8);
        if ((len ^ 0xFFFF) != nlen)
            return Fail(error, "stored block LEN and NLEN disagree");
        at += 5;
        // Subtracting from the size cannot wrap, because the check at the top of the loop left at
        // no larger than z.size().
        if (len > z.size() - at)
            return Fail(error, "stored block past the end");
        raw.append(z, at, len);
        at += len;
    }
    // Exactly the checksum must remain, so a stream cut short fails here as well as one with extra
    // bytes.
    if (z.size() - at != 4)
        return Fail(error, "bytes after the deflate stream");
    if (GetBig32(z, at) != Adler32(Bytes(raw), raw.size()))
        return Fail(error, "Adler-32 mismatch");
    return true;
}

}  // namespace

uint32_t RgbImage::Pixel(int x, int y) const
{
    // In an image 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 3 = 69. Nothing checks the range,
    // so x and y must lie inside the image.
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return (uint32_t{rgb[i]} << 16) | (uint32_t{rgb[i + 1]} << 8) | rgb[i + 2];
}

void RgbImage::SetPixel(int x, int y, uint32_t colour)
{
    size_t i = (static_cast<size_t>(y) * width + x) * 3;
    rgb[i] = static_cast<uint8_t>(colour >> 16);
    rgb[i + 1] = static_cast<uint8_t>(colour >> 8);
    rgb[i + 2] = static_cast<uint8_t>(colour);
}

// The inversion on entry undoes the one on exit, so passing an earlier result as crc continues the
// sum over a further piece of data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc)
{
    const auto& table = CrcTable();
    uint32_t c = crc ^ 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const uint8_t* data, size_t size, uint32_t adler)
{
    constexpr uint32_t kBase = 65521;
    uint32_t a = adler & 0xFFFF;
    uint32_t b = adler >> 16;
    for (size_t i = 0; i < size; ++i) {
        // Reducing at every byte keeps both sums below 65521 and clear of overflow. From the start
        // value 1, the byte 97 makes a and b both 98, giving 0x00620062.
        a = (a + data[i]) % kBase;
        b = (b + a) % kBase;
    }
    return (b << 16) | a;
}

// The image must hold width * height * 3 bytes in rgb; the rows are copied by that arithmetic
// without a check.
std::string EncodePng(const RgbImage& image)
{
    std::string out(kSignature, kSignatureSize);

    std::string header;
    PutBig32(header, static_cast<uint32_t>(image.width));
    PutBig32(header, static_cast<uint32_t>(image.height));
    header += '\x08';                               // bit depth
    header += static_cast<char>(kColourTypeRgb);
    header += '\0';                                 // compression: deflate
    header += '\0';                                 // filter method 0
    header += '\0';                                 // no interlace
    PutChunk(out, "IHDR", header);

    const size_t rowBytes = static_cast<size_t>(image.width) * 3;
    std::string raw;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw += '\0';  // filter type None
        raw.append(reinterpret_cast<const char*>(image.rgb.data()) + y * rowBytes, rowBytes);
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", std::string());
    return out;
}

bool WritePngFile(const std::string& path, const RgbImage& image)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string bytes = EncodePng(image);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened shows up here too, since the write leaves the stream in its
    // failed state.
    return static_cast<bool>(file);
}

bool ReadPngSize(const std::string& bytes, int& width, int& height)
{
    // The least size is the signature, the IHDR length and type, its 13 data bytes and the CRC: 33
    // bytes, which makes the fixed offsets below valid.
    if (bytes.size() < kSignatureSize + 8 + 13 + 4 || bytes.compare(0, kSignatureSize, kSignature, kSignatureSize))
        return false;
    if (GetBig32(bytes, 8) != 13 || bytes.compare(12, 4, "IHDR"))
        return false;
    // The CRC at 29 covers the 4 type bytes and 13 data bytes that start at 12.
    if (GetBig32(bytes, 29) != Crc32(Bytes(bytes, 12), 17))
        return false;
    width = static_cast<int>(GetBig32(bytes, 16));
    height = static_cast<int>(GetBig32(bytes, 20));
    return width > 0 && height > 0;
}

bool DecodeStoredPng(const std::string& bytes, RgbImage& image, std::string& error)
{
    if (bytes.size() < kSignatureSize || bytes.compare(0, kSignatureSize, kSignature, kSignatureSize))
        return Fail(error, "no PNG signature");
    size_t at = kSignatureSize;
    bool haveHeader = false, ended = false;
    uint32_t width = 0, height = 0;
    std::string zlib;
    while (!ended) {
        // Length, type and CRC take 12 bytes even in an empty chunk. Since at never passes the
        // end, neither subtraction wraps, and the length is checked before it is used as an
        // offset.
        if (bytes.size() - at < 12)
            return Fail(error, "chunk header past the end");
        uint32_t length = GetBig32(bytes, at);
        if (length > bytes.size() - at - 12)
            return Fail(error, "chunk length past the end");
        std::string type = bytes.substr(at + 4, 4);
        if (GetBig32(bytes, at + 8 + length) != Crc32(Bytes(bytes, at + 4), length + 4))
            return Fail(error, "CRC mismatch in " + type);
        const std::string data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (!haveHeader && type != "IHDR")
            return Fail(error, "first chunk is not IHDR");
        if (type == "IHDR") {
            if (haveHeader || length != 13)
                return Fail(error, "bad IHDR");
            width = GetBig32(data, 0);
            height = GetBig32(data, 4);
            if (data[8] != 8 || data[9] != kColourTypeRgb || data[10] || data[11] || data[12])
                return Fail(error, "not 8-bit RGB without interlace");
            if (width == 0 || height == 0 || width > 0x10000 || height > 0x10000)
                return Fail(error, "image size out of range");
            haveHeader = true;
        } else if (type == "IDAT") {
            // The zlib stream may be split over several IDAT chunks at any byte, so it is joined
            // before Inflate sees it. Other chunk types are skipped once their CRC has passed.
            zlib += data;
        } else if (type == "IEND") {
            ended = true;
        }
    }
    if (at != bytes.size())
        return Fail(error, "bytes after IEND");
    std::string raw;
    if (!Inflate(zlib, raw, error))
        return false;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    // Each row carries one filter byte: an image 2 wide and 1 high needs 7 bytes. This also
    // guarantees that the row offsets below stay inside raw.
    if (raw.size() != (rowBytes + 1) * height)
        return Fail(error, "pixel data does not match the IHDR size");
    // From here on image is being changed, and a bad row filter can still fail the call, so its
    // content counts only when true is returned.
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.rgb.clear();
    image.rgb.reserve(rowBytes * height);
    for (uint32_t y = 0; y < height; ++y) {
        size_t row = y * (rowBytes + 1);
        if (raw[row] != 0)
            return Fail(error, "row filter other than None");
        image.rgb.insert(image.rgb.end(), Bytes(raw, row + 1), Bytes(raw, row + 1 + rowBytes));
    }
    return true;
}
