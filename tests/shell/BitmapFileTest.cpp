// Bitmap files as outside input: cut and lying headers are refused without a
// byte read past what the file holds (the buffers are exactly the file's size,
// so the address sanitizer sees any stray read); sound files give their fields.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "BitmapFile.h"
#include "File.h"
#include "TestSupport.h"

namespace {

// Builds small bitmap files in memory, spoils some of them, and checks how the bitmap reader
// answers. MakeBitmapFile turns a Shape into bytes through the two Put helpers; ReadThroughFile
// writes the bytes to a temporary file and reads them back into a packed block that starts after
// the file header. The refusal test also gives that packed part straight to CheckPackedBitmap, so
// the reason for a refusal is checked as well. The field test reads the block with the accessors,
// and the last test uses no file at all.
void Put16(std::string& s, size_t at, uint32_t v)
{
    PutLittleEndian(s, at, v, 2);
}

void Put32(std::string& s, size_t at, uint32_t v)
{
    PutLittleEndian(s, at, v, 4);
}

// The defaults describe a sound file of 3 by 2 pixels at 8 bits with a full table, so a test row
// changes just the fields it is about.
struct Shape {
    uint32_t header = 40;
    int32_t width = 3;
    int32_t height = 2;
    uint16_t bits = 8;
    uint32_t compression = 0;
    // What the header claims, apart from tableEntries, which is what gets written; setting them
    // apart makes a lying file. Zero claims the full table of the depth, 256 entries at 8 bits and
    // 2 at 1 bit.
    uint32_t coloursUsed = 0;
    uint32_t imageSize = 0;
    uint32_t tableEntries = 256;  // written
    size_t rowBytes = 0;          // written; 0: what width, height and depth need
};

// A whole file: file header, information or core header, table, rows.
std::string MakeBitmapFile(const Shape& s)
{
    const bool core = s.header == 12;
    // The header must be 12 bytes or at least 36, because the longer form is written up to offset
    // 35 below.
    std::string h(s.header, '\0');
    Put32(h, 0, s.header);
    // The core header holds width and height in 16 bits each, so the fields after them sit at
    // other offsets than in the longer header.
    if (core) {
        Put16(h, 4, static_cast<uint32_t>(s.width));
        Put16(h, 6, static_cast<uint32_t>(s.height));
        Put16(h, 8, 1);
        Put16(h, 10, s.bits);
    } else {
        Put32(h, 4, static_cast<uint32_t>(s.width));
        Put32(h, 8, static_cast<uint32_t>(s.height));
        Put16(h, 12, 1);
        Put16(h, 14, s.bits);
        Put32(h, 16, s.compression);
        Put32(h, 20, s.imageSize);
        Put32(h, 32, s.coloursUsed);
    }
    std::string table;
    for (uint32_t i = 0; i < s.tableEntries; ++i) {
        // Each colour gets a different value so that a swapped order shows: entry 1 is blue 1,
        // green 254, red 0. Above 255 the values wrap to their low byte, which the table of 300
        // entries relies on.
        table += static_cast<char>(i);        // blue
        table += static_cast<char>(255 - i);  // green
        table += static_cast<char>(i / 2);    // red
        if (!core)
            table += '\0';
    }
    // Rows with impossible or huge sizes set rowBytes themselves, since the size computed for
    // 0x7FFFFFFF by 0x7FFFFFFF could not be allocated. Zero means computed, so a file without rows
    // has to be made by cutting.
    size_t rows = s.rowBytes;
    if (rows == 0)
        rows = static_cast<size_t>(BitmapRowsSize(s.width, s.height, s.bits));
    std::string file(kBitmapFileHeaderSize, '\0');
    file[0] = 'B';
    file[1] = 'M';
    // The offset of the pixels at byte 10 stays zero. The sound files are still read, and their
    // pixels are expected right behind the table.
    Put32(file, 2, static_cast<uint32_t>(kBitmapFileHeaderSize + h.size() + table.size() + rows));
    return file + h + table + std::string(rows, '\x5A');
}

// Reads the bytes through a real file, as the picture loader does.
bool ReadThroughFile(const TempDir& dir, const std::string& bytes, std::vector<uint8_t>& dib)
{
    std::string path = dir.File("picture.bmp");
    WriteFileBytes(path, bytes);
    // Local, so the file is closed on return and the next row can write the same path again.
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite))
        return false;
    return ReadBitmapFileBytes(file, dib) != FALSE;
}

TEST(BitmapFileTest, DamagedAndHostileFilesAreRefused)
{
    const std::string good = MakeBitmapFile(Shape{});
    auto cut = [&](size_t keep) { return good.substr(0, keep); };
    // Takes the Shape by value, so a change made for one row does not reach another.
    auto with = [](Shape s, auto change) {
        change(s);
        return MakeBitmapFile(s);
    };
    // 14 + 40 + 1024 = 1078. The whole file has 1086 bytes, as each of the two rows of 3 pixels is
    // padded to 4 bytes.
    const size_t bitsAt = kBitmapFileHeaderSize + 40 + 256 * 4;
    std::string typeBX = good;
    typeBX[1] = 'X';
    std::string headerLies = good;
    // Changes the size field alone; the bytes behind it remain a sound 40-byte header.
    Put32(headerLies, kBitmapFileHeaderSize, 100000);

    // Several rows differ in one point so that a single check must catch them. The table of 300
    // colours is really there, so its count is refused and not its length. With 24 bits and 200
    // colours, 800 bytes of table are claimed but only 24 bytes follow the header. The 32-bit file
    // with bit fields has its 24 bytes of rows but not the 12 bytes of masks before them.
    const struct {
        const char* comment;
        std::string bytes;
        BitmapCheck check;  // what the packed part gives, where it got that far
    } rows[] = {
        {"empty file", "", BitmapCheck::ShortHeader},
        {"file header cut", cut(13), BitmapCheck::ShortHeader},
        {"not BM", typeBX, BitmapCheck::Ok},
        {"file header only", cut(14), BitmapCheck::ShortHeader},
        {"header size field cut", cut(16), BitmapCheck::ShortHeader},
        {"information header cut", cut(14 + 39), BitmapCheck::ShortHeader},
        {"header size of 100000", headerLies, BitmapCheck::UnknownHeader},
        {"colour table cut", cut(14 + 40 + 100 * 4), BitmapCheck::BadColours},
        {"last row one byte short", cut(good.size() - 1), BitmapCheck::ShortRows},
        {"no rows at all", cut(bitsAt), BitmapCheck::ShortRows},
        {"width 0", with(Shape{}, [](Shape& s) { s.width = 0; }), BitmapCheck::BadSize},
        {"negative width", with(Shape{}, [](Shape& s) { s.width = -3; s.rowBytes = 16; }), BitmapCheck::BadSize},
        {"height 0", with(Shape{}, [](Shape& s) { s.height = 0; s.rowBytes = 8; }), BitmapCheck::BadSize},
        {"7 bits per pixel", with(Shape{}, [](Shape& s) { s.bits = 7; s.rowBytes = 8; }), BitmapCheck::BadDepth},
        {"300 colours used for 8 bits", with(Shape{}, [](Shape& s) { s.coloursUsed = 300; s.tableEntries = 300; }),
         BitmapCheck::BadColours},
        {"colours used past the end",
         with(Shape{}, [](Shape& s) { s.bits = 24; s.coloursUsed = 200; s.tableEntries = 0; }),
         BitmapCheck::BadColours},
        {"4 billion by 4 billion, a few bytes",
         with(Shape{}, [](Shape& s) { s.width = 0x7FFFFFFF; s.height = 0x7FFFFFFF; s.rowBytes = 64; }),
         BitmapCheck::ShortRows},
        {"run-length image size past the end",
         with(Shape{}, [](Shape& s) { s.compression = 1; s.imageSize = 1000; s.rowBytes = 10; }),
         BitmapCheck::ShortRows},
        {"run-length of the wrong depth", with(Shape{}, [](Shape& s) { s.compression = 2; s.imageSize = 8; }),
         BitmapCheck::BadCompression},
        {"bit fields on 24 bits",
         with(Shape{}, [](Shape& s) { s.bits = 24; s.compression = 3; s.tableEntries = 0; }),
         BitmapCheck::BadCompression},
        {"bit fields masks cut",
         with(Shape{}, [](Shape& s) { s.bits = 32; s.compression = 3; s.tableEntries = 0; }),
         BitmapCheck::ShortRows},
        {"unknown compression", with(Shape{}, [](Shape& s) { s.compression = 9; }), BitmapCheck::BadCompression},
        {"core header cut", cut(14 + 11).replace(14, 4, std::string("\x0c\0\0\0", 4)), BitmapCheck::ShortHeader},
        {"core table cut",
         with(Shape{}, [](Shape& s) { s.header = 12; s.tableEntries = 255; s.rowBytes = 0; }).substr(0, 14 + 12 + 700),
         BitmapCheck::BadColours},
    };
    TempDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        // Files of up to 14 bytes have no packed part, so the check value in their rows is not
        // compared. The file that is not BM gives Ok here because its mark lies in the file
        // header, and is refused only when read as a file.
        if (row.bytes.size() > kBitmapFileHeaderSize) {
            // The packed part alone, in a block of exactly its size.
            std::vector<uint8_t> packed(row.bytes.begin() + kBitmapFileHeaderSize, row.bytes.end());
            EXPECT_EQ(row.check, CheckPackedBitmap(packed.data(), packed.size()));
        }
        // Filled beforehand to show that a refused read empties the block. If the file could not
        // be opened, the three bytes would remain and the test would fail rather than count that
        // as a refusal.
        std::vector<uint8_t> dib{1, 2, 3};
        EXPECT_FALSE(ReadThroughFile(dir, row.bytes, dib));
        EXPECT_TRUE(dib.empty());
    }
}

TEST(BitmapFileTest, SoundFilesGiveTheirFields)
{
    const struct {
        const char* comment;
        Shape shape;
        int32_t width, height;
        uint16_t bits;
        uint32_t colours, tableSize;
        bool tooLarge;
    } rows[] = {
        {"8 bits, full table", Shape{}, 3, 2, 8, 256, 1024, false},
        {"1 bit gets two colours", [] { Shape s; s.bits = 1; s.tableEntries = 2; return s; }(), 3, 2, 1, 2, 8, false},
        {"20 colours used", [] { Shape s; s.coloursUsed = 20; s.tableEntries = 20; return s; }(), 3, 2, 8, 20, 80,
         false},
        {"24 bits, no table", [] { Shape s; s.bits = 24; s.tableEntries = 0; return s; }(), 3, 2, 24, 0, 0, false},
        {"32 bits, no table", [] { Shape s; s.bits = 32; s.tableEntries = 0; return s; }(), 3, 2, 32, 0, 0, false},
        {"core header, 4 bits", [] { Shape s; s.header = 12; s.bits = 4; s.tableEntries = 16; return s; }(), 3, 2, 4,
         16, 48, false},
        {"top-down rows", [] { Shape s; s.height = -2; return s; }(), 3, -2, 8, 256, 1024, true},
        {"40000 pixels wide", [] { Shape s; s.width = 40000; s.height = 1; s.bits = 1; s.tableEntries = 2; return s; }(),
         40000, 1, 1, 2, 8, true},
        {"a later header form", [] { Shape s; s.header = 124; s.bits = 24; s.tableEntries = 0; return s; }(), 3, 2, 24,
         0, 0, false},
    };
    TempDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        std::vector<uint8_t> dib;
        ASSERT_TRUE(ReadThroughFile(dir, MakeBitmapFile(row.shape), dib));
        const uint8_t* p = dib.data();
        EXPECT_EQ(row.width, BitmapWidth(p));
        EXPECT_EQ(row.height, BitmapHeight(p));
        EXPECT_EQ(row.bits, BitmapBitCount(p));
        EXPECT_EQ(row.colours, ColourCount(p));
        EXPECT_EQ(row.tableSize, ColourTableSize(p));
        // The pixels start right behind header and table: 40 + 1024 = 1064 for the default shape,
        // 12 + 16 * 3 = 60 for the core header with 4 bits.
        EXPECT_EQ(row.shape.header + row.tableSize, static_cast<uint32_t>(BitmapBits(p) - p));
        // The size limit is separate from reading: the top-down and the 40000 pixel wide files are
        // read in full and still count as too large.
        EXPECT_EQ(row.tooLarge, PictureTooLarge(BitmapWidth(p), BitmapHeight(p)));
        // Entry 1 exists only from two colours on; the 24 and 32 bit files have no table to look
        // into.
        if (row.colours > 1) {
            uint8_t r, g, b;
            ColourTableEntry(p, 1, r, g, b);
            EXPECT_EQ(1, b);
            EXPECT_EQ(254, g);
            EXPECT_EQ(0, r);
        }
    }
}

TEST(BitmapFileTest, PhotoDepthsByDisplay)
{
    // Displays of 1 and 4 bits get a bitmap of their own depth but decode at 24, whatever the file
    // has. At 8 bits both depths are 8, and from 16 bits on both follow the file.
    const struct {
        int display, file, bitmap, decode;
    } rows[] = {
        {1, 8, 1, 24},  {1, 24, 1, 24},  {4, 8, 4, 24},   {4, 24, 4, 24},   {8, 8, 8, 8},    {8, 24, 8, 8},
        {16, 8, 8, 8},  {16, 24, 24, 24}, {24, 8, 8, 8},  {24, 24, 24, 24}, {32, 8, 8, 8},  {32, 24, 24, 24},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("display " + std::to_string(row.display) + ", file " + std::to_string(row.file));
        PhotoDepths d = ChoosePhotoDepths(row.display, row.file);
        EXPECT_EQ(row.bitmap, d.bitmapDepth);
        EXPECT_EQ(row.decode, d.decodeDepth);
    }
}

}  // namespace
