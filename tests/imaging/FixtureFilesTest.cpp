// The committed photos: their pixels are libjpeg's decoding of their scans, and the
// reader decodes them within the usual bounds.

#include <gtest/gtest.h>

#include "CommittedFixtures.h"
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
