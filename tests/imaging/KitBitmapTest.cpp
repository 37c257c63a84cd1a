// The kit's bitmap operations and decoding into kit bitmaps.

#include <gtest/gtest.h>

#include <cstring>

#include "CmpFixtureWriter.h"
#include "FixedPalette.h"
#include "ImagingApi.h"
#include "ImagingTestSupport.h"
#include "KitPalette.h"
#include "TestSupport.h"

namespace {

// Frees what a test's bitmap holds when the test ends.
struct Bitmap {
    // All zero, so that L_FREEBITMAP in the destructor finds null pointers and no flags even if a
    // test never sets the bitmap up.
    Bitmap() { std::memset(&b, 0, sizeof b); }
    ~Bitmap() { L_FREEBITMAP(&b); }
    KitBitmap b;
};

// Ten pixels show the padding: at 24 bits they need 240 bits, which round up to 256 bits or 32
// bytes, while at 16 bits the 160 bits already fit and stay 20 bytes. Depths up to 8 report 2 to
// the power of the depth as colours, deeper ones report 0.
TEST(KitBitmap, InitSetsUpRowsAndColours)
{
    const struct {
        int bits;
        int result;
        int bytesPerRow;  // for 10 pixels
        int colours;
    } rows[] = {
        {1, 1, 4, 2},     // rows padded to 32 bits
        {4, 1, 8, 16},
        {8, 1, 12, 256},
        {16, 1, 20, 0},
        {24, 1, 32, 0},
        {32, 1, 40, 0},
        {12, -27, 0, 0},  // no such depth
    };
    for (const auto& row : rows) {
        Bitmap bm;
        ASSERT_EQ(L_INITBITMAP(&bm.b, 10, 3, row.bits), row.result) << row.bits;
        if (row.result != 1)
            continue;
        EXPECT_EQ(bm.b.BytesPerRow, row.bytesPerRow) << row.bits;
        EXPECT_EQ(bm.b.NumColors, row.colours) << row.bits;
        EXPECT_EQ(bm.b.Info.Size, 40u);
        EXPECT_EQ(bm.b.Info.Planes, 1);
        EXPECT_EQ(bm.b.Info.BitCount, row.bits);
        EXPECT_EQ(bm.b.Info.Width, 10);
        EXPECT_EQ(bm.b.Info.Height, 3);
        EXPECT_EQ(bm.b.Flags, 0);
    }
    Bitmap bm;
    // A negative width and a null bitmap are bad arguments, -13, as opposed to the -27 of an
    // unsupported depth.
    EXPECT_EQ(L_INITBITMAP(&bm.b, -1, 3, 8), -13);
    EXPECT_EQ(L_INITBITMAP(nullptr, 1, 1, 8), -13);
}

// Three pixels of 24 bits need 9 bytes, padded to 12, and four rows make the 48 bytes. Row r lies
// at (3 - r) * 12, so row 0 is at 36 and row 3 at 0.
TEST(KitBitmap, RowsGoBottomUpIntoZeroedMemory)
{
    Bitmap bm;
    ASSERT_EQ(L_INITBITMAP(&bm.b, 3, 4, 24), 1);
    ASSERT_EQ(L_ALLOCATEBITMAP(&bm.b, 1), 1);
    EXPECT_EQ(bm.b.Flags & kKitAllocated, kKitAllocated);
    EXPECT_EQ(bm.b.PixelBytes, 48u);
    for (uint64_t i = 0; i < bm.b.PixelBytes; ++i)
        ASSERT_EQ(bm.b.Pixels[i], 0);
    const uint8_t row[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const struct {
        const char* what;
        int row;
        // Offset and length together may not exceed the 12 bytes of a row: 4 + 3 fits, 10 + 3 = 13
        // does not. A successful put answers the number of bytes written.
        uint32_t offset, bytes;
        int result;
    } puts[] = {
        {"top row", 0, 0, 12, 12},
        {"bottom row", 3, 0, 12, 12},
        {"part of a row", 1, 4, 3, 3},
        {"row below the bitmap", 4, 0, 12, -13},
        {"row above it", -1, 0, 12, -13},
        {"more than a row", 2, 0, 13, -13},
        {"past the row's end", 2, 10, 3, -13},
    };
    for (const auto& p : puts)
        EXPECT_EQ(L_PUTBITMAPROW(&bm.b, row, p.row, p.offset, p.bytes), p.result) << p.what;
    EXPECT_EQ(KitBitmapRow(bm.b, 0), bm.b.Pixels + 36);  // the top row is last in memory
    EXPECT_EQ(std::memcmp(bm.b.Pixels + 36, row, 12), 0);
    EXPECT_EQ(std::memcmp(bm.b.Pixels, row, 12), 0);
    // Row 1 begins at (3 - 1) * 12 = 24, and the put went in at offset 4.
    EXPECT_EQ(std::memcmp(bm.b.Pixels + 24 + 4, row, 3), 0);
    EXPECT_EQ(KitBitmapRow(bm.b, 4), nullptr);
}

// Locks are counted: each access adds one, each release takes one away, and a release with no lock
// left answers -13. Access and writing rows both need pixel memory first.
TEST(KitBitmap, AccessReleaseAndFree)
{
    Bitmap bm;
    L_INITBITMAP(&bm.b, 4, 4, 8);
    EXPECT_EQ(L_ACCESSBITMAP(&bm.b), -13);  // no memory yet
    EXPECT_EQ(L_PUTBITMAPROW(&bm.b, reinterpret_cast<const uint8_t*>("abcd"), 0, 0, 4), -13);
    ASSERT_EQ(L_ALLOCATEBITMAP(&bm.b, 1), 1);
    EXPECT_EQ(L_RELEASEBITMAP(&bm.b), -13);
    EXPECT_EQ(L_ACCESSBITMAP(&bm.b), 1);
    EXPECT_EQ(L_ACCESSBITMAP(&bm.b), 1);
    EXPECT_EQ(bm.b.LockCount, 2);
    EXPECT_EQ(L_RELEASEBITMAP(&bm.b), 1);
    EXPECT_EQ(L_RELEASEBITMAP(&bm.b), 1);
    EXPECT_EQ(L_RELEASEBITMAP(&bm.b), -13);
    ASSERT_EQ(CreateFixedPaletteForBitmap(bm.b), 1);
    ASSERT_EQ(CreateFixedPaletteForBitmap(bm.b), 1);  // replaces the first palette
    ASSERT_EQ(CreateGreyPaletteForBitmap(bm.b), 1);
    // The bitmap's destructor calls L_FREEBITMAP once more, so the pointers and the flags must be
    // cleared here or the memory would be freed twice.
    EXPECT_EQ(L_FREEBITMAP(&bm.b), 1);
    EXPECT_EQ(bm.b.Pixels, nullptr);
    EXPECT_EQ(bm.b.Palette, nullptr);
    EXPECT_EQ(bm.b.FixedPalette, nullptr);
    EXPECT_EQ(bm.b.Flags & (kKitAllocated | kKitFixedPalette | kKitIndexedColours), 0);
}

TEST(KitBitmap, DecompressBitmapFillsEveryRow)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = 640;
    shape.Height = 480;
    std::string path = WritePhoto(dir, "PHOTO.CMP", WriteCmpFixture(shape).Cmp);
    DecodeOptions kit;
    kit.Marker = 1;
    kit.Alignment = 4;
    // The reference: the same photo decoded through a row routine, with the kit marker and 4-byte
    // alignment so that its rows have the layout of a kit bitmap.
    CollectedRows rows = DecodeRows(path, kit);
    ASSERT_EQ(rows.Rows.size(), 480u);

    Bitmap bm;
    L_INITBITMAP(&bm.b, 640, 480, 24);
    ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &bm.b, 24), 1);
    EXPECT_EQ(bm.b.Width, 640);
    EXPECT_EQ(bm.b.Height, 480);
    EXPECT_EQ(bm.b.BytesPerRow, 1920);
    EXPECT_EQ(bm.b.Marker, 0);
    EXPECT_EQ(bm.b.LockCount, 0);
    EXPECT_EQ(bm.b.Info.BitCount, 24);
    EXPECT_EQ(bm.b.ColourOrder, 2);
    // KitBitmapRow hides the bottom-up order, so row r here is the r-th row the routine received.
    // Its 640 * 3 = 1920 bytes need no padding.
    for (int r = 0; r < 480; ++r)
        ASSERT_EQ(std::memcmp(KitBitmapRow(bm.b, r), rows.Rows[r].data(), 1920), 0) << "row " << r;

    // Decoding again into the same bitmap frees what it held (the leak checker watches).
    ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &bm.b, 8), 1);
    EXPECT_EQ(bm.b.BytesPerRow, 640);
    EXPECT_EQ(bm.b.NumColors, 256);
    // At 8 bits the pixels are indices, so the bitmap has to carry the fixed palette that gives
    // them meaning.
    const MemoryPalette* fixed = AsMemoryPalette(bm.b.FixedPalette);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(std::memcmp(fixed->Colours, kFixedPalette, sizeof kFixedPalette), 0);
}

TEST(KitBitmap, DoubledPhotoFillsTwiceItsRows)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = 64;
    shape.Height = 240;
    shape.Doubled = true;
    std::string path = WritePhoto(dir, "TALL.CMP", WriteCmpFixture(shape).Cmp);
    // Only zeroed, without L_INITBITMAP: L_DECOMPRESSBITMAP sets up size and depth by itself.
    Bitmap bm;
    ASSERT_EQ(L_DECOMPRESSBITMAP(path.c_str(), &bm.b, 16), 1);
    ASSERT_EQ(bm.b.Height, 480);
    // Each of the 240 stored rows appears twice, as rows r and r + 1 for even r. A row is 64
    // pixels of 2 bytes, 128 in all.
    for (int r = 0; r < 480; r += 2)
        ASSERT_EQ(std::memcmp(KitBitmapRow(bm.b, r), KitBitmapRow(bm.b, r + 1), 128), 0) << "row " << r;
}

// A missing file answers -9 here, whereas L_FILEINFO reports -10. A header with no scan behind it
// passes the header check and fails later with -62.
TEST(KitBitmap, DecompressBitmapResults)
{
    TempDir dir;
    std::string path = WritePhoto(dir, "PHOTO.CMP", WriteCmpFixture(CmpFixtureShape{}).Cmp);
    std::string noData = WritePhoto(dir, "EMPTY.CMP", CmpHeaderBytes(CmpFixtureShape{}));
    const struct {
        const char* what;
        std::string path;
        int bits;
        int result;
    } rows[] = {
        {"32 bits", path, 32, -27},
        {"4 bits", path, 4, -27},
        {"missing file", dir.File("NONE.CMP"), 24, -9},
        {"no compressed data", noData, 24, -62},
    };
    for (const auto& row : rows) {
        Bitmap bm;
        L_INITBITMAP(&bm.b, 5, 5, 24);
        // A plain copy of the record to compare with. An unsupported depth must be refused before
        // anything in the bitmap changes; the other failures make no such promise here.
        KitBitmap before = bm.b;
        EXPECT_EQ(L_DECOMPRESSBITMAP(row.path.c_str(), &bm.b, row.bits), row.result) << row.what;
        if (row.result == -27) {
            EXPECT_EQ(std::memcmp(&before, &bm.b, sizeof before), 0) << row.what << ": the bitmap is untouched";
        }
    }
}

}  // namespace
