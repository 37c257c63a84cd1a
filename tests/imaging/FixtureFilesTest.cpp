// The committed photos: their pixels are libjpeg's decoding of their scans, and the
// reader decodes them within the usual bounds.

#include <gtest/gtest.h>

#include <algorithm>

#include "CommittedFixtures.h"
#include "CookbookPaths.h"
#include "ImagingApi.h"
#include "ImagingTestSupport.h"
#include "JpegReference.h"
#include "TestSupport.h"

namespace {

std::string FixturePath(const std::string& name)
{
    return SourceDir() + "/tests/imaging/fixtures/" + name;
}

TEST(FixtureFiles, CommittedPhotosMatchLibjpeg)
{
    for (const CommittedFixture& f : kCommittedFixtures) {
        const bool grey = f.Shape.Sampling == FixtureSampling::Grey;
        std::string cmp = ReadFileBytes(FixturePath(std::string(f.Name) + ".cmp"));
        std::string rgb = ReadFileBytes(FixturePath(std::string(f.Name) + ".rgb"));
        ASSERT_FALSE(cmp.empty()) << f.Name;
        ReferenceImage reference = DecodeWithLibjpeg(JpegFromCmp(cmp));
        ASSERT_EQ(std::string(reference.Pixels.begin(), reference.Pixels.end()), rgb) << f.Name;

        std::vector<uint8_t> ours = DecodePixels(FixturePath(std::string(f.Name) + ".cmp"), grey);
        const size_t row = static_cast<size_t>(f.Shape.Width) * (grey ? 1 : 3);
        std::vector<uint8_t> expected;
        for (int y = 0; y < f.Shape.Height * (f.Shape.Doubled ? 2 : 1); ++y) {
            size_t from = static_cast<size_t>(f.Shape.Doubled ? y / 2 : y) * row;
            expected.insert(expected.end(), rgb.begin() + from, rgb.begin() + from + row);
        }
        PixelDifference d = ComparePixels(ours, expected);
        EXPECT_LE(d.Max, grey ? 1 : 2) << f.Name;
        EXPECT_LT(d.Rms, 0.8) << f.Name;  // tiny pictures: a few pixels weigh more
    }
}

}  // namespace

namespace {

std::string FavoritePath(const std::string& file)
{
    std::string cookbook = VXC_COOKBOOK_FAVORITE;
    return cookbook.substr(0, cookbook.find_last_of('/') + 1) + file;
}

// The default cookbook's photos: real pictures that the reader decodes as
// libjpeg does, and one bitmap for the other way of the loader.
TEST(FixtureFiles, DefaultCookbookPhotosDecode)
{
    for (const char* name : {"lemntart", "cremebru", "focaccia", "roastchk", "grksalad", "brownies"}) {
        std::string path = FavoritePath(std::string(name) + ".cmp");
        std::string cmp = ReadFileBytes(path);
        ASSERT_FALSE(cmp.empty()) << path;
        ReferenceImage reference = DecodeWithLibjpeg(JpegFromCmp(cmp));
        EXPECT_EQ(reference.Width, 192) << name;
        EXPECT_EQ(reference.Height, 144) << name;
        std::vector<uint8_t> ours = DecodePixels(path);
        PixelDifference d = ComparePixels(ours, reference.Pixels);
        EXPECT_LE(d.Max, 2) << name;
        // A picture, not a flat field: the pixels spread over much of the range.
        auto [lo, hi] = std::minmax_element(ours.begin(), ours.end());
        ASSERT_NE(lo, ours.end());
        EXPECT_GT(*hi - *lo, 150) << name;
    }
    std::string bmp = ReadFileBytes(FavoritePath("ratatoui.bmp"));
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    auto word = [&bmp](size_t at) {
        return static_cast<uint32_t>(static_cast<uint8_t>(bmp[at]) | static_cast<uint8_t>(bmp[at + 1]) << 8 |
                                     static_cast<uint8_t>(bmp[at + 2]) << 16 | static_cast<uint8_t>(bmp[at + 3]) << 24);
    };
    EXPECT_EQ(word(2), bmp.size());
    EXPECT_EQ(word(18), 192u);
    EXPECT_EQ(word(22), 144u);
    EXPECT_FALSE(FileExists(FavoritePath("ratatoui.cmp"))) << "the loader would take the compressed photo first";
}

}  // namespace
