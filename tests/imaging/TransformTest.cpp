// The inverse transform and the colour conversion.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "ColourConverter.h"
#include "InverseTransform.h"

namespace {

// These tests hold the integer inverse transform and the colour conversion to exact rows and to a
// double-precision model. Transform output and the Y, U and V inputs of a pixel share one scale:
// 16-bit values in 1/256 of a sample step with 128 taken off, so 0 is mid grey. Random
// coefficients go through both the model and the integer code, and the two results are compared on
// that scale. The conversion is checked from its parts upwards: the clamping of a sum, the chroma
// tables, then whole pixels.
const double kPi = 3.14159265358979323846;

// The factor s(k) that the transform expects to be multiplied into its input already. With F = 80
// as the only coefficient, the input is 8 x 80 x 0.5 = 320, the output 8 x 320 = 2560, and 2560 /
// 256 = 10, which is the 80 / 8 of the definition.
double Scale(int k)
{
    return k == 0 ? std::cos(kPi / 4) : std::cos(k * kPi / 16);
}

// The transform's definition, in double precision: samples - 128 from coefficients.
void ReferenceInverse(const double* f, double* out)
{
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            double sum = 0;
            for (int u = 0; u < 8; ++u)
                for (int v = 0; v < 8; ++v) {
                    double cu = u == 0 ? std::sqrt(0.5) : 1, cv = v == 0 ? std::sqrt(0.5) : 1;
                    sum += cu * cv * f[u * 8 + v] * std::cos((2 * x + 1) * u * kPi / 16) *
                           std::cos((2 * y + 1) * v * kPi / 16);
                }
            out[x * 8 + y] = sum / 4;
        }
}

TEST(InverseTransform, ZeroAndDcOnlyBlocks)
{
    const struct {
        const char* what;
        int16_t dc;
        int16_t expected;  // every output
    } rows[] = {
        {"all zero: samples of 128", 0, 0},
        {"DC only: 8 x the input", 100, 800},
        {"negative DC", -250, -2000},
        {"largest unsaturated", 4095, 32760},
        {"saturates high", 4096, 32767},
        {"saturates low", -4097, -32768},
    };
    // Both versions work in place, so each gets its own block. The limits are tight: 8 x 4095 =
    // 32760 still fits 16 bits, while 8 x 4096 = 32768 is one too many.
    for (const auto& row : rows) {
        int16_t full[64] = {}, quick[64] = {};
        full[0] = quick[0] = row.dc;
        InverseTransform(full);
        InverseTransformDcOnly(quick);
        for (int i = 0; i < 64; ++i) {
            EXPECT_EQ(full[i], row.expected) << row.what << " at " << i;
            EXPECT_EQ(quick[i], row.expected) << row.what << " at " << i;
        }
    }
}

TEST(InverseTransform, FollowsTheDefinition)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> position(0, 63), value(-120, 120), dc(-900, 900);
    double worst = 0, total = 0;
    for (int trial = 0; trial < 500; ++trial) {
        double f[64] = {};
        int16_t block[64] = {};
        f[0] = dc(random);
        // Between 1 and 12 draws; a position may be drawn twice, and position 0 replaces the DC
        // value.
        for (int n = 0, count = 1 + trial % 12; n < count; ++n)
            f[position(random)] = value(random);
        // Dequantised input: 8 x F x s(u) x s(v).
        for (int i = 0; i < 64; ++i)
            block[i] = static_cast<int16_t>(std::lround(8 * f[i] * Scale(i / 8) * Scale(i % 8)));
        double reference[64];
        ReferenceInverse(f, reference);
        InverseTransform(block);
        for (int i = 0; i < 64; ++i) {
            // The model has no limits but the 16-bit output ends at 32767 / 256, just under 128,
            // so the reference is clamped before the two are compared.
            double r = std::max(-128.0, std::min(127.9, reference[i]));
            worst = std::max(worst, std::fabs(block[i] / 256.0 - r));
            total += std::fabs(block[i] / 256.0 - r);
        }
    }
    // 16-bit fixed point: within 0.65 of a sample step, 0.06 on average.
    EXPECT_LT(worst, 0.65);
    EXPECT_LT(total / (500 * 64), 0.06);
}

// A sum counts 128 to one channel level and is truncated: 128 x 77 + 127 still gives 77.
TEST(ColourConversion, ChannelSums)
{
    const struct {
        int sum;
        int channel;
    } rows[] = {
        {128 * 300, 255},   // above the range: 255
        {-128 * 20, 0},     // below: 0
        {0, 0},
        {128 * 77 + 127, 77},
        {32767, 255},
        {32768, 255},
        {61746, 255},       // white with the most blue: 16 bits would take it as negative
        {-29000, 0},        // black with the least red: 16 bits would take it as 255
    };
    for (const auto& row : rows)
        EXPECT_EQ(ChannelFromSum(row.sum), row.channel) << row.sum;
}

// The index is a 10-bit two's complement number of quarter steps: 4 is +1, and 1020 - 1024 = -4 is
// -1. The rounding half of 64 sits in the blue, red and first green terms only, so green, which
// adds two terms, gets it once.
TEST(ColourConversion, ChromaTerms)
{
    const struct {
        int index;
        int blue, green1, green2, red;
    } rows[] = {
        {0, 64, 64, 0, 64},          // no chrominance: the rounding half only
        {4, 290, 21, -91, 243},      // value +1: trunc(226.56), trunc(-43.99), trunc(-91.43), trunc(179.456)
        {1020, -162, 107, 91, -115}, // value -1
        {511, 29007, -5556, -11680, 22989},  // the largest value, 127.75
        {512, -28935, 5695, 11703, -22906},  // the smallest, -128
    };
    for (const auto& row : rows) {
        EXPECT_EQ(kUTerms[row.index].First, row.blue) << row.index;
        EXPECT_EQ(kUTerms[row.index].Second, row.green1) << row.index;
        EXPECT_EQ(kVTerms[row.index].First, row.green2) << row.index;
        EXPECT_EQ(kVTerms[row.index].Second, row.red) << row.index;
    }
}

TEST(ColourConversion, Pixels)
{
    const struct {
        const char* what;
        int16_t y, u, v;
        uint8_t r, g, b;
    } rows[] = {
        {"mid grey", 0, 0, 0, 128, 128, 128},
        {"black", -32768, 0, 0, 0, 0, 0},
        {"white", 32767, 0, 0, 255, 255, 255},
        {"white with the most blue keeps blue at 255", 32767, 32767, 0, 255, 212, 255},
        {"black with the least red keeps red at 0", -32768, 0, -32768, 0, 91, 0},
        {"pure red", static_cast<int16_t>(256 * (76 - 128)), static_cast<int16_t>(256 * (85 - 128)),
         static_cast<int16_t>(256 * (255 - 128)), 254, 0, 0},
    };
    for (const auto& row : rows) {
        uint8_t r, g, b;
        ConvertPixel(row.y, row.u, row.v, r, g, b);
        EXPECT_EQ(r, row.r) << row.what;
        EXPECT_EQ(g, row.g) << row.what;
        EXPECT_EQ(b, row.b) << row.what;
    }
}

}  // namespace
