// The fixed palette, the FIXEDYUV table and the error diffusion onto the palette.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "CmpFixtureWriter.h"
#include "FixedPalette.h"
#include "ImagingApi.h"
#include "ImagingTestSupport.h"
#include "KitPalette.h"
#include "TestSupport.h"

namespace {

// Recomputes Y, U and V of every palette entry and rounds down. Entry 1, (191, 0, 0), gives Y
// 57.1, U 95.8 and V 223.5, hence 57, 95, 223 in the rows below.
TEST(FixedPalette, YuvOfEachColourIsTheJfifConversionRoundedDown)
{
    for (int i = 0; i < 256; ++i) {
        const KitPaletteColour& c = kFixedPalette[i];
        double y = 0.299 * c.Red + 0.587 * c.Green + 0.114 * c.Blue;
        double u = -0.1687 * c.Red - 0.3313 * c.Green + 0.5 * c.Blue + 128;
        double v = 0.5 * c.Red - 0.4187 * c.Green - 0.0813 * c.Blue + 128;
        // The tiny addition guards whole results: the weights of Y sum to 1, so a grey gives a
        // whole number that binary fractions may leave just below it, and floor would lose one.
        EXPECT_EQ(kFixedPaletteYuv[i][0], static_cast<int>(std::floor(y + 1e-9))) << "entry " << i;
        EXPECT_EQ(kFixedPaletteYuv[i][1], static_cast<int>(std::floor(u + 1e-9))) << "entry " << i;
        EXPECT_EQ(kFixedPaletteYuv[i][2], static_cast<int>(std::floor(v + 1e-9))) << "entry " << i;
    }
    const struct {
        int entry, y, u, v;
    } rows[] = {
        {0, 0, 128, 128},     // black
        {1, 57, 95, 223},     // (191, 0, 0)
        {248, 128, 128, 128}, // (129, 128, 129): mid grey exactly
    };
    for (const auto& row : rows) {
        EXPECT_EQ(kFixedPaletteYuv[row.entry][0], row.y);
        EXPECT_EQ(kFixedPaletteYuv[row.entry][1], row.u);
        EXPECT_EQ(kFixedPaletteYuv[row.entry][2], row.v);
    }
}

// The table has one entry for each Y and each 16 by 16 bucket of U and V, holding the palette
// colour nearest to the bucket's low corner. With U a multiple of 16, the index y * 256 + u + v /
// 16 packs both bucket numbers into the low byte: 128, 128, 128 lands at 32768 + 128 + 8 = 32904.
TEST(FixedPalette, FixedYuvHoldsTheNearestColourOfEachBucket)
{
    for (int y = 0; y < 256; ++y)
        for (int u = 0; u < 256; u += 16)
            for (int v = 0; v < 256; v += 16) {
                // Larger than any possible distance, which is at most 3 * 255 * 255 = 195075.
                int best = -1, bestDistance = 1 << 30;
                for (int i = 0; i < 256; ++i) {
                    int dy = y - kFixedPaletteYuv[i][0], du = u - kFixedPaletteYuv[i][1], dv = v - kFixedPaletteYuv[i][2];
                    int d = dy * dy + du * du + dv * dv;
                    if (d < bestDistance) {  // the lowest index among equally near ones
                        best = i;
                        bestDistance = d;
                    }
                }
                ASSERT_EQ(kFixedYuv[y * 256 + u + v / 16], best) << y << "," << u << "," << v;
                ASSERT_EQ(FixedYuvLookup(y, u + 15, v + 15), best);  // the whole bucket
            }
}

// A band of rows of one Y, U, V value each, padded to `alignment`.
std::vector<uint8_t> Band(const std::vector<std::vector<uint8_t>>& rows, int alignment)
{
    size_t width = rows[0].size() / 3;
    // Rounds up to the alignment: 11 pixels take 33 bytes, or 36 when aligned to 4.
    size_t stride = (width * 3 + alignment - 1) / alignment * alignment;
    std::vector<uint8_t> band(stride * rows.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r)
        std::memcpy(&band[r * stride], rows[r].data(), rows[r].size());
    return band;
}

std::vector<uint8_t> Row(int width, uint8_t y, uint8_t u, uint8_t v)
{
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), {y, u, v});
    return row;
}

// A row of strong colours whose errors are large.
std::vector<uint8_t> Colourful(int width)
{
    // The casts wrap at 256, which scatters the values while keeping them the same on every run.
    // Pixel 9 has Y 344 - 256 = 88 and U -7 + 256 = 249.
    std::vector<uint8_t> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(), {static_cast<uint8_t>(37 * x + 11), static_cast<uint8_t>(200 - 23 * x),
                               static_cast<uint8_t>(90 + 61 * x)});
    return row;
}

// Reverses the order of the pixels but keeps Y, U, V in order within each. The index counts down
// before use, so the unsigned loop ends after pixel 0.
std::vector<uint8_t> Mirror(const std::vector<uint8_t>& row)
{
    std::vector<uint8_t> m;
    for (size_t x = row.size() / 3; x-- > 0;)
        m.insert(m.end(), row.begin() + 3 * x, row.begin() + 3 * x + 3);
    return m;
}

std::vector<uint8_t> Dither(FixedPaletteDither& d, const std::vector<std::vector<uint8_t>>& rows, size_t row = 0)
{
    std::vector<uint8_t> band = Band(rows, 1);
    // Works in place: one index byte per pixel replaces the three of the input, so the output rows
    // lie `width` apart at alignment 1. Errors stay in `d`, which is why the tests choose between
    // a fresh object and a used one.
    d.DitherYuvToFixedPalette(band.data(), static_cast<int>(rows.size()), 1);
    size_t width = rows[0].size() / 3;
    return std::vector<uint8_t>(band.begin() + row * width, band.begin() + (row + 1) * width);
}

// The palette contains these two colours exactly, so no pixel has an error to pass on. Otherwise
// the repeated calls on one object, one for each row looked at, would begin to differ.
TEST(Dither, ExactColoursSpreadNoError)
{
    const struct {
        const char* what;
        uint8_t y, u, v;
        uint8_t index;
    } rows[] = {
        {"mid grey", 128, 128, 128, 248},
        {"black", 0, 128, 128, 0},
    };
    for (const auto& row : rows) {
        FixedPaletteDither d(9);
        std::vector<std::vector<uint8_t>> band(5, Row(9, row.y, row.u, row.v));
        for (size_t r = 0; r < 5; ++r)
            EXPECT_EQ(Dither(d, band, r), std::vector<uint8_t>(9, row.index)) << row.what << " row " << r;
    }
}

TEST(Dither, SerpentineRestartsWithEachBand)
{
    const std::vector<uint8_t> colours = Colourful(11);
    FixedPaletteDither fresh(11);
    const std::vector<uint8_t> leftToRight = Dither(fresh, {colours});
    FixedPaletteDither fresh2(11);
    const std::vector<uint8_t> mirrored = Dither(fresh2, {Mirror(colours)});

    // An odd row runs right to left: what a left-to-right run of its mirror gives.
    FixedPaletteDither two(11);
    // The grey row matches its palette colour exactly and leaves no error, so the second row
    // depends on its own colours and its direction alone.
    std::vector<uint8_t> second = Dither(two, {Row(11, 128, 128, 128), colours}, 1);
    EXPECT_EQ(second, std::vector<uint8_t>(mirrored.rbegin(), mirrored.rend()));
    EXPECT_NE(second, leftToRight);

    // A new band starts left to right again (the grey band before it leaves no error).
    FixedPaletteDither bands(11);
    Dither(bands, {Row(11, 128, 128, 128)});
    EXPECT_EQ(Dither(bands, {colours}), leftToRight);
}

TEST(Dither, ErrorCarriesIntoTheNextBand)
{
    FixedPaletteDither d(11);
    Dither(d, {Colourful(11)});
    // Grey alone gives 248 throughout, as in ExactColoursSpreadNoError. Any other index must come
    // from errors the first band left behind.
    EXPECT_NE(Dither(d, {Row(11, 128, 128, 128)}), std::vector<uint8_t>(11, 248));
}

TEST(Dither, DarkNeutralPixelsSpreadNoColourError)
{
    // The first pixel is dark (Y below 32) with V 128; its U error, when diffused,
    // reaches the second pixel as a quarter, and the second pixel sits just below a U
    // bucket edge so that it shows.
    const struct {
        const char* what;
        int uLow, uHigh;  // where the first pixel's U is looked for
        bool spreads;
    } rows[] = {
        {"U within 120 to 135: dropped", 120, 135, false},
        {"U above 135: diffused", 136, 170, true},
    };
    for (const auto& row : rows) {
        bool tested = false;
        for (int y0 = 0; y0 < 32 && !tested; ++y0)
            for (int u0 = row.uLow; u0 <= row.uHigh && !tested; ++u0) {
                // Predicts the first step of the diffusion: the pixel's error against its chosen
                // colour is shifted right by two for its neighbour, so a U error of 10 passes on
                // 2. The second pixel's Y of 60 receives its share in both rows.
                const uint8_t index0 = FixedYuvLookup(y0, u0, 128);
                const int qY = (y0 - kFixedPaletteYuv[index0][0]) >> 2;
                const int qU = (u0 - kFixedPaletteYuv[index0][1]) >> 2;
                const int y1 = 60 + qY;
                if (qU <= 0)
                    continue;
                // Tries the last U value of each bucket, where a small positive share is enough to
                // cross over: 15 + 2 = 17 falls in the next bucket. That is why shares of zero or
                // less are skipped above.
                for (int u1 = 15; u1 + qU < 256 && !tested; u1 += 16) {
                    // Crossing the edge proves nothing if both buckets name the same colour, so
                    // such a case is passed over.
                    if (FixedYuvLookup(y1, u1 + qU, 128) == FixedYuvLookup(y1, u1, 128))
                        continue;
                    FixedPaletteDither d(2);
                    std::vector<uint8_t> out = Dither(
                        d, {{static_cast<uint8_t>(y0), static_cast<uint8_t>(u0), 128, 60, static_cast<uint8_t>(u1), 128}});
                    EXPECT_EQ(out[0], index0) << row.what;
                    EXPECT_EQ(out[1], FixedYuvLookup(y1, row.spreads ? u1 + qU : u1, 128)) << row.what;
                    tested = true;
                }
            }
        // Without this the test would pass silently if the search never found a usable pair.
        EXPECT_TRUE(tested) << row.what << ": no case found";
    }
}

// With one to three pixels the neighbours that would receive errors mostly lie outside the row.
// Writing there would show in the padding.
TEST(Dither, NarrowBandsStayInsideTheirRows)
{
    for (int width : {1, 2, 3}) {
        FixedPaletteDither d(width);
        std::vector<std::vector<uint8_t>> rows(6, Colourful(width));
        std::vector<uint8_t> band = Band(rows, 4);
        d.DitherYuvToFixedPalette(band.data(), 6, 4);
        // The stride of the output, one byte per pixel rounded up to 4. It is 4 for all three
        // widths, although the input rows of widths 2 and 3 took 8 and 12 bytes.
        size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
        for (int r = 0; r < 6; ++r)
            for (size_t i = static_cast<size_t>(width); i < stride; ++i)
                EXPECT_EQ(band[r * stride + i], 0) << "padding of width " << width;
    }
}

TEST(FixedPalette, EightBitDecodeKeepsTheLocalColour)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = 96;
    shape.Height = 64;
    std::string path = WritePhoto(dir, "COLOUR.CMP", WriteCmpFixture(shape).Cmp);
    std::vector<uint8_t> rgb = DecodePixels(path);
    DecodeOptions eight;
    eight.Bits = 8;
    CollectedRows indexed = DecodeRows(path, eight);
    ASSERT_EQ(indexed.Result, 1);
    const MemoryPalette* palette = AsMemoryPalette(indexed.Target.FixedPalette);
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(palette->Count, 256);
    for (int i = 0; i < 256; ++i)
        ASSERT_TRUE(std::memcmp(&palette->Colours[i], &kFixedPalette[i], 3) == 0) << i;
    EXPECT_EQ(indexed.Target.Flags & (kKitIndexedColours | kKitFixedPalette), kKitIndexedColours | kKitFixedPalette);
    // With kKitIndexedColours set, the colour table holds 16-bit palette indices in place of
    // colours, here simply 0 to 255.
    uint16_t indices[256];
    std::memcpy(indices, indexed.Target.Colors, sizeof indices);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(indices[i], i);

    // Error diffusion keeps the average colour of each 8 x 8 tile.
    std::vector<uint8_t> idx = JoinRows(indexed, 96);
    double worst = 0;
    double mean[3] = {};
    for (size_t p = 0; p < idx.size(); ++p) {
        const KitPaletteColour& pc = kFixedPalette[idx[p]];
        // Adds up signed differences, so noise that alternates around the right colour cancels and
        // only a lasting shift remains.
        mean[0] += pc.Red - rgb[3 * p];
        mean[1] += pc.Green - rgb[3 * p + 1];
        mean[2] += pc.Blue - rgb[3 * p + 2];
    }
    // The shifts of the diffusion floor their quarters and sixteenths, so that small
    // negative errors spread more than small positive ones: the picture comes out a
    // few levels darker on the whole, and no tile strays far.
    for (double m : mean)
        EXPECT_LT(std::fabs(m / static_cast<double>(idx.size())), 5.0);
    // The 96 by 64 picture has 12 by 8 tiles. Tile (ty 1, tx 2) begins at pixel 8 * 96 + 16 = 784.
    for (int ty = 0; ty < 8; ++ty)
        for (int tx = 0; tx < 12; ++tx)
            for (int c = 0; c < 3; ++c) {
                double want = 0, got = 0;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 8; ++x) {
                        size_t p = static_cast<size_t>(ty * 8 + y) * 96 + tx * 8 + x;
                        want += rgb[3 * p + c];
                        const KitPaletteColour& pc = kFixedPalette[idx[p]];
                        got += c == 0 ? pc.Red : c == 1 ? pc.Green : pc.Blue;
                    }
                // Divided by the 64 pixels of a tile, this is the difference of the averages in
                // levels; the worst tile and channel decide.
                worst = std::max(worst, std::fabs(want - got) / 64);
            }
    EXPECT_LE(worst, 10.0);
}

}  // namespace
