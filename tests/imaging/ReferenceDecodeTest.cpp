// The reader against libjpeg on the same scans: coefficients exactly, pixels closely.

#include <gtest/gtest.h>

#include "CmpFixtureWriter.h"
#include "ImagingTestSupport.h"
#include "JpegReference.h"
#include "PhotoDecoder.h"
#include "TestSupport.h"

namespace {

struct Case {
    const char* name;
    FixtureSampling sampling;
    int width;
    int height;
    int quality;
};

const Case kCases[] = {
    {"h2v1_10x7", FixtureSampling::H2V1, 10, 7, 50},      // two MCUs across, one partial MCU row
    {"h1v1_10x7", FixtureSampling::H1V1, 10, 7, 50},      // edge blocks on both sides
    {"h2v2_10x7", FixtureSampling::H2V2, 10, 7, 50},      // one partial 16 x 16 MCU row
    {"grey_10x7", FixtureSampling::Grey, 10, 7, 50},      // one component, no edge blocks
    {"h2v1_641x481", FixtureSampling::H2V1, 641, 481, 50},
    {"h1v1_641x481", FixtureSampling::H1V1, 641, 481, 30},
    {"h2v2_641x481", FixtureSampling::H2V2, 641, 481, 80},
    {"grey_641x481", FixtureSampling::Grey, 641, 481, 50},
    {"h2v2_fine_64x48", FixtureSampling::H2V2, 64, 48, 4},   // small quantisers: large coefficients
    {"h2v1_coarse_64x48", FixtureSampling::H2V1, 64, 48, 255},  // every entry of 50 and up is 255
};

class ReferenceDecode : public ::testing::TestWithParam<Case> {};

TEST_P(ReferenceDecode, CoefficientsEqualLibjpegs)
{
    const Case& c = GetParam();
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = c.width;
    shape.Height = c.height;
    shape.Sampling = c.sampling;
    shape.Quality = c.quality;
    CmpFixture f = WriteCmpFixture(shape);
    std::string path = WritePhoto(dir, "photo.cmp", f.Cmp);

    std::vector<ComponentCoefficients> ours;
    ASSERT_EQ(ReadPhotoCoefficients(path.c_str(), ours), 1);
    std::vector<ComponentCoefficients> theirs = ReadCoefficientsWithLibjpeg(f.Jpeg);
    ASSERT_EQ(ours.size(), theirs.size());
    for (size_t i = 0; i < ours.size(); ++i) {
        EXPECT_EQ(ours[i].BlocksWide, theirs[i].BlocksWide) << "component " << i;
        EXPECT_EQ(ours[i].BlocksHigh, theirs[i].BlocksHigh) << "component " << i;
        EXPECT_TRUE(ours[i].Coefficients == theirs[i].Coefficients) << "component " << i;
    }
}

TEST_P(ReferenceDecode, PixelsCloseToLibjpegs)
{
    const Case& c = GetParam();
    const bool grey = c.sampling == FixtureSampling::Grey;
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = c.width;
    shape.Height = c.height;
    shape.Sampling = c.sampling;
    shape.Quality = c.quality;
    CmpFixture f = WriteCmpFixture(shape);
    std::string path = WritePhoto(dir, "photo.cmp", f.Cmp);

    ReferenceImage reference = DecodeWithLibjpeg(f.Jpeg);
    std::vector<uint8_t> ours = DecodePixels(path, grey);
    PixelDifference d = ComparePixels(ours, reference.Pixels);
    // Our 16-bit transform and colour terms against libjpeg's integer transform; grey
    // pixels are truncated, not rounded.
    EXPECT_LE(d.Max, grey ? 1 : 2);
    EXPECT_LT(d.Rms, grey ? 0.75 : 0.72);
}

INSTANTIATE_TEST_SUITE_P(Photos, ReferenceDecode, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
