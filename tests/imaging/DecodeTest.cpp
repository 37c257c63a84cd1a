// The decoding entry points: output kinds, rows and their delivery, scaling, results.

#include <gtest/gtest.h>

#include <cstring>

#include "CmpFixtureWriter.h"
#include "CmpFormat.h"
#include "ImagingApi.h"
#include "ImagingTestSupport.h"
#include "JpegReference.h"
#include "KitOptions.h"
#include "KitPalette.h"
#include "TestSupport.h"

namespace {

// Sets the size, sampling and doubling only. Every other field keeps the fixture's default, so
// tests that need a different kind, quality or end marker change the returned shape themselves
// before writing it.
CmpFixtureShape Shape(int width, int height, FixtureSampling sampling = FixtureSampling::H2V1, bool doubled = false)
{
    CmpFixtureShape s;
    s.Width = width;
    s.Height = height;
    s.Sampling = sampling;
    s.Doubled = doubled;
    return s;
}

// Returns the path of the written photo. A test that needs two photos at the same time has to pass
// different names. The seed stays at 1 unless given, which is what lets tests compare photos that
// differ only in doubling, kind or end marker.
std::string Photo(const TempDir& dir, const CmpFixtureShape& shape, const char* name = "PHOTO.CMP", uint32_t seed = 1)
{
    return WritePhoto(dir, name, WriteCmpFixture(shape, seed).Cmp);
}

TEST(Decode, KitBitmapOrderIsBlueFirstPlainRecordRedFirst)
{
    TempDir dir;
    for (FixtureSampling s : {FixtureSampling::H2V1, FixtureSampling::H1V1, FixtureSampling::H2V2}) {
        std::string path = Photo(dir, Shape(21, 13, s));
        DecodeOptions kit;
        // Marker 1 selects the kit bitmap, while the decode two lines below keeps the default
        // options and so fills a plain record. Both use the same file, so any difference in the
        // bytes comes from the target alone.
        kit.Marker = 1;
        CollectedRows bgr = DecodeRows(path, kit);
        CollectedRows rgb = DecodeRows(path);
        ASSERT_EQ(bgr.Result, 1);
        ASSERT_EQ(rgb.Result, 1);
        // Joined at 21 x 3 = 63 bytes a row, so the loop below can step through whole pixels
        // without meeting padding.
        std::vector<uint8_t> a = JoinRows(bgr, 21 * 3), b = JoinRows(rgb, 21 * 3);
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); i += 3) {
            ASSERT_EQ(a[i], b[i + 2]);
            ASSERT_EQ(a[i + 1], b[i + 1]);
            ASSERT_EQ(a[i + 2], b[i]);
        }
    }
}

TEST(Decode, DepthsFollowTheirRules)
{
    TempDir dir;
    for (FixtureSampling s : {FixtureSampling::H2V1, FixtureSampling::H2V2, FixtureSampling::Grey}) {
        const bool grey = s == FixtureSampling::Grey;
        std::string path = Photo(dir, Shape(19, 11, s));
        // One options object serves several depths: only Bits changes between the calls, and the
        // 24-bit result is the reference for all of them.
        DecodeOptions kit;
        kit.Marker = 1;
        kit.Bits = 24;
        std::vector<uint8_t> bgr = JoinRows(DecodeRows(path, kit), 19 * 3);
        kit.Bits = 16;
        std::vector<uint8_t> words = JoinRows(DecodeRows(path, kit), 19 * 2);
        kit.Bits = 32;
        CollectedRows wide = DecodeRows(path, kit);
        ASSERT_EQ(wide.Result, 1);
        std::vector<uint8_t> quads = JoinRows(wide, 19 * 4);
        for (size_t p = 0; p < bgr.size() / 3; ++p) {
            // The low byte of each 16-bit word comes first. Red 255, green 128, blue 8 gives 31 <<
            // 10 | 16 << 5 | 1 = 32257.
            const uint8_t b = bgr[3 * p], g = bgr[3 * p + 1], r = bgr[3 * p + 2];
            // 16 bits: red x 1024 + green x 32 + blue, top 5 bits each, top bit clear.
            unsigned word = words[2 * p] | words[2 * p + 1] << 8;
            ASSERT_EQ(word, static_cast<unsigned>((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3))) << "pixel " << p;
            // 32 bits: the 24-bit bytes, the fourth left as it was.
            ASSERT_EQ(std::memcmp(&quads[4 * p], &bgr[3 * p], 3), 0) << "pixel " << p;
            ASSERT_EQ(quads[4 * p + 3], 0) << "pixel " << p;
            // The three channels must agree here, because the 8-bit check further down compares
            // each grey value with the blue byte alone.
            if (grey) {
                ASSERT_EQ(r, g);
                ASSERT_EQ(g, b);
            }
        }
        if (!grey)
            continue;
        // A grey photo at 8 bits (grey palette): the grey value; 4 bits are bytes too.
        DecodeOptions eight;
        // Marker is left at its default, so the 8-bit result comes from a plain record and the
        // 4-bit one below from a kit bitmap. Both are joined at 19 bytes a row, one byte for each
        // pixel.
        eight.Bits = 8;
        CollectedRows greyRows = DecodeRows(path, eight);
        std::vector<uint8_t> values = JoinRows(greyRows, 19);
        kit.Bits = 4;
        EXPECT_TRUE(JoinRows(DecodeRows(path, kit), 19) == values);
        for (size_t p = 0; p < values.size(); ++p)
            ASSERT_EQ(values[p], bgr[3 * p]);
        const MemoryPalette* palette = AsMemoryPalette(greyRows.Target.Palette);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->Count, 256);
        for (int i = 0; i < 256; ++i)
            ASSERT_TRUE(palette->Colours[i].Red == i && palette->Colours[i].Green == i && palette->Colours[i].Blue == i);
        EXPECT_EQ(greyRows.Target.FixedPalette, nullptr);
        // Masking with both flags and comparing with one checks two things at once: the indexed
        // flag is set and the fixed-palette flag is clear.
        EXPECT_EQ(greyRows.Target.Flags & (kKitIndexedColours | kKitFixedPalette), kKitIndexedColours);
        EXPECT_EQ(greyRows.Target.NumColors, 256);
    }
}

TEST(Decode, GreyWithoutTheGreyPaletteGoesToTheFixedPalette)
{
    TempDir dir;
    std::string path = Photo(dir, Shape(19, 11, FixtureSampling::Grey));
    // The switch outlives this call and would affect later decodes. It is set back before the
    // first ASSERT, since a failing ASSERT leaves the test at once and would skip the reset.
    SetGreyFixedPalette(false);
    DecodeOptions eight;
    eight.Bits = 8;
    CollectedRows rows = DecodeRows(path, eight);
    SetGreyFixedPalette(true);
    ASSERT_EQ(rows.Result, 1);
    EXPECT_NE(rows.Target.FixedPalette, nullptr);
    EXPECT_EQ(rows.Target.Flags & kKitFixedPalette, kKitFixedPalette);
}

TEST(Decode, DoubledRowsComeTwice)
{
    TempDir dir;
    for (FixtureSampling s : {FixtureSampling::H2V1, FixtureSampling::Grey}) {
        std::string single = Photo(dir, Shape(10, 9, s), "SINGLE.CMP");
        std::string doubled = Photo(dir, Shape(10, 9, s, true), "DOUBLED.CMP");
        DecodeOptions options;
        // Grey is decoded at 8 bits and colour at 24, so doubling is checked for one-byte and
        // three-byte pixels.
        options.Bits = s == FixtureSampling::Grey ? 8 : 24;
        CollectedRows once = DecodeRows(single, options);
        CollectedRows twice = DecodeRows(doubled, options);
        ASSERT_EQ(twice.Result, 1);
        // The target takes the doubled height, 2 x 9 = 18. Target rows 0 and 1 both equal stored
        // row 0, and rows 16 and 17 both equal stored row 8.
        ASSERT_EQ(twice.Target.Height, 18);
        ASSERT_EQ(twice.Rows.size(), 18u);
        for (size_t r = 0; r < 18; ++r)
            EXPECT_TRUE(twice.Rows[r] == once.Rows[r / 2]) << "row " << r;
    }
}

TEST(Decode, RowsArePaddedToTheAlignment)
{
    TempDir dir;
    std::string path = Photo(dir, Shape(10, 7));
    // Ten pixels take 30 bytes at 24 bits and 10 bytes at 8 bits, and the row is rounded up to the
    // next multiple of the alignment: 30 to 32 for 4 and 16, 10 to 16 for 8. An alignment of 3
    // gives 12, so it need not be a power of two.
    const struct {
        int alignment;
        int bits;
        int bytesPerRow;
    } rows[] = {
        {0, 24, 30},  // 0 counts as 1: unpadded
        {1, 24, 30},
        {4, 24, 32},
        {16, 24, 32},
        {8, 8, 16},
        {3, 8, 12},
    };
    std::vector<uint8_t> unpadded = JoinRows(DecodeRows(path), 30);
    for (const auto& row : rows) {
        DecodeOptions o;
        o.Alignment = row.alignment;
        o.Bits = row.bits;
        CollectedRows out = DecodeRows(path, o);
        ASSERT_EQ(out.Result, 1) << row.alignment;
        EXPECT_EQ(out.Target.BytesPerRow, row.bytesPerRow) << row.alignment;
        ASSERT_EQ(out.Rows.size(), 7u);
        // Pixel bytes end here and padding begins; the loop below requires zeros from this offset
        // to the end of the row.
        int pixelBytes = row.bits == 24 ? 30 : 10;
        for (const auto& r : out.Rows)
            for (int i = pixelBytes; i < row.bytesPerRow; ++i)
                EXPECT_EQ(r[i], 0) << "padding, alignment " << row.alignment;
        // The reference holds three bytes a pixel, so only the 24-bit rows can be compared with
        // it. The 8-bit rows are checked for length and padding alone.
        if (row.bits == 24) {
            EXPECT_TRUE(JoinRows(out, 30) == unpadded) << row.alignment;
        }
    }
}

TEST(Decode, EachBandIsOneRunOfRows)
{
    TempDir dir;
    // A band is as high as one MCU, 8 rows or 16 with 2 x 2 sampling, and the last one is cut at
    // the photo's height: 20 rows arrive as 8 + 8 + 4, and 40 as 16 + 16 + 8.
    const struct {
        const char* what;
        FixtureSampling sampling;
        int height;
        std::vector<int> calls;
    } rows[] = {
        {"bands of 8 rows", FixtureSampling::H2V1, 20, {8, 8, 4}},
        {"bands of 16 rows with 2 x 2 sampling", FixtureSampling::H2V2, 40, {16, 16, 8}},
        {"grey", FixtureSampling::Grey, 8, {8}},
    };
    for (const auto& row : rows) {
        std::string path = Photo(dir, Shape(24, row.height, row.sampling));
        DecodeOptions o;
        o.Bits = row.sampling == FixtureSampling::Grey ? 8 : 24;
        EXPECT_EQ(DecodeRows(path, o).RowsPerCall, row.calls) << row.what;
    }
}

TEST(Decode, RowRoutineStopsTheDecode)
{
    TempDir dir;
    std::string path = Photo(dir, Shape(24, 40));
    DecodeOptions o;
    // Forty rows would take five calls of 8. Stopping after the first leaves one call on record,
    // and the decode still reports 1: a stop asked for by the row routine is not an error.
    o.StopAfterCalls = 1;
    CollectedRows rows = DecodeRows(path, o);
    EXPECT_EQ(rows.Result, 1);
    EXPECT_EQ(rows.RowsPerCall, std::vector<int>{8});
}

// Target pixel j comes from the source pixel whose share of the target covers j.
int NearestSource(int j, int source, int target)
{
    // The first guess can be one too high. At equal sizes it gives j + 1, and for the last target
    // pixel it gives `source` itself, so the loop below steps back. The products are taken in 64
    // bits so that large sizes cannot overflow.
    int i = static_cast<int>((static_cast<int64_t>(j) + 1) * source / target);
    while (static_cast<int64_t>(i) * target / source > j)
        --i;
    while (static_cast<int64_t>(i + 1) * target / source <= j)
        ++i;
    // Here i * target / source <= j < (i + 1) * target / source. When shrinking, several source
    // pixels can start at the same target pixel and the last of them wins: 11 rows to 5 takes row
    // 2 for target row 0. When enlarging 21 to 50, target pixel 2 takes source pixel 1.
    return i;
}

TEST(Decode, ScalesToTheTargetByNearestNeighbour)
{
    TempDir dir;
    const struct {
        const char* what;
        bool doubled;
        int width, height;  // target
    } rows[] = {
        {"smaller", false, 13, 5},
        {"larger", false, 50, 23},
        {"wider, lower", false, 40, 7},
        {"doubled photo three times as high", true, 21, 33},
        {"doubled photo at the stored height", true, 21, 11},
    };
    for (const auto& row : rows) {
        std::string path = Photo(dir, Shape(21, 11, FixtureSampling::H2V1, row.doubled));
        // The reference is always the undoubled photo at its own size, so the expected pixels do
        // not depend on the scaling or doubling under test.
        std::string plain = Photo(dir, Shape(21, 11), "PLAIN.CMP");
        std::vector<uint8_t> source = JoinRows(DecodeRows(plain), 21 * 3);
        DecodeOptions o;
        o.Width = row.width;
        o.Height = row.height;
        CollectedRows scaled = DecodeRows(path, o);
        ASSERT_EQ(scaled.Result, 1) << row.what;
        ASSERT_EQ(scaled.Rows.size(), static_cast<size_t>(row.height)) << row.what;
        int sourceRows = row.doubled ? 22 : 11;
        for (int y = 0; y < row.height; ++y) {
            // A doubled photo scales from 22 rows, and halving the chosen row leads back to the
            // stored one. At height 11, target row 0 picks row 1 of 22, which is stored row 0; at
            // height 33, target row 3 picks row 2, stored row 1.
            int sy = NearestSource(y, sourceRows, row.height) / (row.doubled ? 2 : 1);
            for (int x = 0; x < row.width; ++x) {
                int sx = NearestSource(x, 21, row.width);
                ASSERT_EQ(std::memcmp(&scaled.Rows[y][3 * x], &source[(sy * 21 + sx) * 3], 3), 0)
                    << row.what << " at " << x << "," << y;
            }
        }
    }
}

TEST(Decode, EndMarkerAfterTheDataChangesNothing)
{
    TempDir dir;
    CmpFixtureShape shape = Shape(33, 17);
    std::string open = Photo(dir, shape, "OPEN.CMP");
    shape.CloseWithEndMarker = true;
    std::string closed = Photo(dir, shape, "CLOSED.CMP");
    EXPECT_TRUE(DecodePixels(open) == DecodePixels(closed));
}

TEST(Decode, PaletteAndPreviewAreSkipped)
{
    TempDir dir;
    CmpFixtureShape shape = Shape(20, 12);
    std::vector<uint8_t> plain = DecodePixels(Photo(dir, shape, "PLAIN.CMP"));
    // The pixels can stay equal only if the decode starts at the scan itself, behind whatever
    // these two kinds place after the header.
    for (uint8_t kind : {uint8_t{1}, uint8_t{16}}) {
        shape.Kind = kind;
        EXPECT_TRUE(DecodePixels(Photo(dir, shape, "KIND.CMP")) == plain) << "kind " << int(kind);
    }
}

TEST(Decode, Results)
{
    TempDir dir;
    std::string path = Photo(dir, Shape(16, 8));
    // At three bytes a pixel, 2721 pixels make a row of 8163 bytes and 2720 make 8160. The pair
    // stands on either side of the limit on row length.
    std::string wide = Photo(dir, Shape(2721, 8), "WIDE.CMP");
    std::string widest = Photo(dir, Shape(2720, 8), "WIDEST.CMP");
    std::string text = WritePhoto(dir, "TEXT.CMP", "not a photo at all");
    CmpFixtureShape badQuality = Shape(16, 8);
    // The length 2 is given explicitly, because a plain C string would end at its first zero byte
    // and nothing would be written over the quality.
    std::string noQuality = WritePhoto(dir, "Q0.CMP", CmpHeaderBytes(badQuality).replace(22, 2, "\0\0", 2) + "abcdefgh");
    std::string noWidth = WritePhoto(dir, "W0.CMP", CmpHeaderBytes(Shape(0, 8)) + "abcdefgh");
    // Once the preview is skipped no scan is left, so the result is -62, the same as for a scan
    // shorter than four bytes.
    std::string past = WritePhoto(dir, "PAST.CMP", [] {
        CmpFixtureShape s = Shape(16, 8);
        s.Kind = 16;
        return CmpHeaderBytes(s) + "\xFF\xFF\x20" + std::string(40, 'x');  // a preview far past the end
    }());

    // Options are filled by position: bits, width, height, marker, alignment. Depths 16 and 32 are
    // valid in themselves but need a kit bitmap, so a plain record gets -13, while an unknown
    // depth such as 12 gets -27.
    const struct {
        const char* what;
        std::string path;
        DecodeOptions options;
        int result;
    } rows[] = {
        {"24 bits", path, {}, 1},
        {"bits per pixel 12", path, {12}, -27},
        {"bits per pixel 1", path, {1}, -27},
        {"plain record at 16 bits", path, {16}, -13},
        {"plain record at 32 bits", path, {32}, -13},
        {"negative alignment", path, {24, 0, 0, 0, -1}, -13},
        {"marker 2", path, {24, 0, 0, 2}, -13},
        {"missing file", dir.File("NONE.CMP"), {24, 16, 8}, -9},
        {"text file", text, {24, 16, 8}, -9},
        {"quality 0", noQuality, {}, -36},
        {"zero width", noWidth, {24, 16, 8}, -44},
        {"preview past the end: no data", past, {}, -62},
        {"a row of 8163 bytes", wide, {}, -1},
        {"a row of 8160 bytes", widest, {}, 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DecodeRows(row.path, row.options).Result, row.result) << row.what;

    // A kit bitmap whose rows are too short for the decode is refused.
    KitBitmap short16{};
    // Set up for 16 pixels at 8 bits, where a 24-bit decode needs 16 x 3 = 48 bytes a row.
    L_INITBITMAP(&short16, 16, 8, 8);
    short16.Marker = 1;
    EXPECT_EQ(L_DECOMPRESSFILE(path.c_str(), &short16, [](KitBitmap*, uint8_t*, int, void*) { return 1; }, 24,
                               nullptr, 4),
              -13);
}

}  // namespace
