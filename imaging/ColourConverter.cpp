#include "ColourConverter.h"

#include <cstring>

namespace {

struct ChromaTables {
    ChromaTerms U[1024];
    ChromaTerms V[1024];
};

// Index i stands for the chrominance value i/4 (i - 1024)/4 above 511. The factors
// 1.77, -0.3437, -0.7143 and 1.402 are taken in integers so that the truncation
// toward zero is exact; 64 is the rounding half of the 7-bit fraction.
constexpr ChromaTables MakeChromaTables()
{
    ChromaTables t{};
    for (int i = 0; i < 1024; ++i) {
        long f4 = i < 512 ? i : i - 1024;  // 4 x the chrominance value
        t.U[i].First = static_cast<int16_t>(64 + 177L * 32 * f4 / 100);
        t.U[i].Second = static_cast<int16_t>(64 + -3437L * 32 * f4 / 10000);
        t.V[i].First = static_cast<int16_t>(-7143L * 32 * f4 / 10000);
        t.V[i].Second = static_cast<int16_t>(64 + 1402L * 32 * f4 / 1000);
    }
    return t;
}

constexpr ChromaTables kChroma = MakeChromaTables();

inline int Luma128(int16_t y)
{
    return (static_cast<uint16_t>(y) >> 1) ^ 16384;  // 128 x sample, 0..32767
}

inline uint8_t HighBytePlus128(int16_t x)
{
    return static_cast<uint8_t>((x >> 8) + 128);
}

template <PixelKind K>
inline void PutRgb(uint8_t* out, uint8_t r, uint8_t g, uint8_t b)
{
    if constexpr (K == PixelKind::Bgr24 || K == PixelKind::Bgr32) {
        out[0] = b;
        out[1] = g;
        out[2] = r;
    } else if constexpr (K == PixelKind::Rgb24) {
        out[0] = r;
        out[1] = g;
        out[2] = b;
    } else if constexpr (K == PixelKind::Rgb555) {
        unsigned word = (r >> 3) << 10 | (g >> 3) << 5 | (b >> 3);
        out[0] = static_cast<uint8_t>(word);
        out[1] = static_cast<uint8_t>(word >> 8);
    }
}

template <PixelKind K>
constexpr int BytesOf()
{
    return K == PixelKind::Rgb555 ? 2 : K == PixelKind::Bgr32 ? 4 : K == PixelKind::Grey8 ? 1 : 3;
}

// One pixel from its luminance output and the terms of its chrominance sample.
template <PixelKind K>
inline void PutColour(uint8_t* out, int16_t yv, int16_t u, int16_t v, ChromaTerms ut, ChromaTerms vt)
{
    if constexpr (K == PixelKind::Yuv24) {
        out[0] = HighBytePlus128(yv);
        out[1] = HighBytePlus128(u);
        out[2] = HighBytePlus128(v);
    } else {
        int l = Luma128(yv);
        PutRgb<K>(out, ChannelFromSum(l + vt.Second), ChannelFromSum(l + ut.Second + vt.First),
                  ChannelFromSum(l + ut.First));
    }
}

// Eight 16-bit lanes of the compiler's generic vectors (the target's vector
// instructions where it has them, plain code elsewhere).
typedef int16_t Lanes16 __attribute__((vector_size(16)));
typedef uint16_t ULanes16 __attribute__((vector_size(16)));

inline Lanes16 Load8(const int16_t* p)
{
    Lanes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// With l = 2a + p and t = 2b + q, (l + t) >> 7 is (a + b + (p & q)) >> 6, whose
// sums fit 16 bits (a below 16384, |b| below 14600); clamped to 0..255 it is
// exactly ChannelFromSum(l + t).
inline Lanes16 Channel8(Lanes16 lumaHalf, Lanes16 lumaLow, Lanes16 termHalf, Lanes16 termLow)
{
    Lanes16 v = (lumaHalf + termHalf + (lumaLow & termLow)) >> 6;
    v &= ~(v < 0);
    const Lanes16 high = v > 255;
    return (v & ~high) | (high & 255);
}

// One band row of a whole MCU: luminance H blocks wide, one chrominance sample
// for H pixels.
template <int H, PixelKind K>
inline void ConvertWholeRow(const int16_t (*blocks)[64], int y, const int16_t* urow, const int16_t* vrow,
                            uint8_t* out)
{
    constexpr int kBytes = BytesOf<K>();
    // Built lane by lane in registers: eight 16-bit stores read back as one
    // vector would stall.
    Lanes16 red{}, green{}, blue{};
    for (int cx = 0; cx < 8; ++cx) {
        const ChromaTerms ut = kChroma.U[static_cast<uint16_t>(urow[cx]) >> 6];
        const ChromaTerms vt = kChroma.V[static_cast<uint16_t>(vrow[cx]) >> 6];
        red[cx] = vt.Second;
        green[cx] = static_cast<int16_t>(ut.Second + vt.First);  // within 16 bits
        blue[cx] = ut.First;
    }
    const Lanes16 half[3] = {red >> 1, green >> 1, blue >> 1};
    const Lanes16 low[3] = {red & 1, green & 1, blue & 1};
    alignas(16) int16_t channel[3][8 * H];
    for (int bx = 0; bx < H; ++bx) {
        const ULanes16 yy = reinterpret_cast<ULanes16>(Load8(blocks[(y / 8) * H + bx] + (y % 8) * 8));
        const Lanes16 lumaHalf = reinterpret_cast<Lanes16>((yy >> 2) ^ 8192);  // Luma128 >> 1
        const Lanes16 lumaLow = reinterpret_cast<Lanes16>((yy >> 1) & 1);      // Luma128 & 1
        for (int ch = 0; ch < 3; ++ch) {
            Lanes16 th = half[ch], tl = low[ch];
            if constexpr (H == 2) {
                // Each chrominance sample serves two pixels.
                th = bx == 0 ? __builtin_shufflevector(th, th, 0, 0, 1, 1, 2, 2, 3, 3)
                             : __builtin_shufflevector(th, th, 4, 4, 5, 5, 6, 6, 7, 7);
                tl = bx == 0 ? __builtin_shufflevector(tl, tl, 0, 0, 1, 1, 2, 2, 3, 3)
                             : __builtin_shufflevector(tl, tl, 4, 4, 5, 5, 6, 6, 7, 7);
            }
            const Lanes16 v = Channel8(lumaHalf, lumaLow, th, tl);
            std::memcpy(channel[ch] + 8 * bx, &v, sizeof v);
        }
    }
    int x = 0;
    if constexpr (K == PixelKind::Bgr24 || K == PixelKind::Rgb24) {
        // Four bytes a pixel, the fourth overwritten by the next pixel; the last
        // one is stored alone, so nothing past it is touched.
        constexpr int first = K == PixelKind::Bgr24 ? 2 : 0;
        for (; x < 8 * H - 1; ++x, out += 3) {
            const uint32_t word = static_cast<uint32_t>(channel[first][x]) | static_cast<uint32_t>(channel[1][x]) << 8 |
                                  static_cast<uint32_t>(channel[2 - first][x]) << 16;
            std::memcpy(out, &word, 4);
        }
    }
    for (; x < 8 * H; ++x, out += kBytes)
        PutRgb<K>(out, static_cast<uint8_t>(channel[0][x]), static_cast<uint8_t>(channel[1][x]),
                  static_cast<uint8_t>(channel[2][x]));
}

// Luminance H x V blocks, then one U and one V block. The chrominance terms are
// looked up once per chrominance sample and serve the H pixels it covers.
template <int H, int V, PixelKind K>
void ConvertColourMcu(const int16_t (*blocks)[64], uint8_t* band, ptrdiff_t stride, int x0, int columns,
                      int rows)
{
    constexpr int kBytes = BytesOf<K>();
    const int16_t* ub = blocks[H * V];
    const int16_t* vb = blocks[H * V + 1];
    for (int y = 0; y < rows; ++y) {
        uint8_t* out = band + y * stride + static_cast<ptrdiff_t>(x0) * kBytes;
        const int16_t* urow = ub + (y / V) * 8;
        const int16_t* vrow = vb + (y / V) * 8;
        if constexpr (K != PixelKind::Yuv24) {
            if (columns == 8 * H) {
                ConvertWholeRow<H, K>(blocks, y, urow, vrow, out);
                continue;
            }
        }
        const int16_t* yrow0 = blocks[(y / 8) * H] + (y % 8) * 8;
        for (int cx = 0; cx * H < columns; ++cx) {
            const int16_t u = urow[cx], v = vrow[cx];
            const ChromaTerms ut = kChroma.U[static_cast<uint16_t>(u) >> 6];
            const ChromaTerms vt = kChroma.V[static_cast<uint16_t>(v) >> 6];
            for (int i = 0; i < H && cx * H + i < columns; ++i, out += kBytes) {
                const int x = cx * H + i;
                PutColour<K>(out, (yrow0 + (x / 8) * 64)[x % 8], u, v, ut, vt);
            }
        }
    }
}

template <PixelKind K>
void ConvertGreyMcu(const int16_t (*blocks)[64], uint8_t* band, ptrdiff_t stride, int x0, int columns, int rows)
{
    constexpr int kBytes = BytesOf<K>();
    for (int y = 0; y < rows; ++y) {
        uint8_t* out = band + y * stride + static_cast<ptrdiff_t>(x0) * kBytes;
        const int16_t* row = blocks[0] + y * 8;
        for (int x = 0; x < columns; ++x, out += kBytes) {
            uint8_t g = HighBytePlus128(row[x]);  // truncated, not rounded
            if constexpr (K == PixelKind::Grey8) {
                out[0] = g;
            } else if constexpr (K == PixelKind::Yuv24) {
                out[0] = g;
                out[1] = 128;
                out[2] = 128;
            } else {
                PutRgb<K>(out, g, g, g);
            }
        }
    }
}

template <int H, int V>
McuConverter SelectColour(PixelKind kind)
{
    switch (kind) {
    case PixelKind::Bgr24: return ConvertColourMcu<H, V, PixelKind::Bgr24>;
    case PixelKind::Rgb24: return ConvertColourMcu<H, V, PixelKind::Rgb24>;
    case PixelKind::Bgr32: return ConvertColourMcu<H, V, PixelKind::Bgr32>;
    case PixelKind::Rgb555: return ConvertColourMcu<H, V, PixelKind::Rgb555>;
    case PixelKind::Yuv24: return ConvertColourMcu<H, V, PixelKind::Yuv24>;
    case PixelKind::Grey8: return nullptr;  // a colour photo has no one-byte form
    }
    return nullptr;
}

}  // namespace

const ChromaTerms* const kUTerms = kChroma.U;
const ChromaTerms* const kVTerms = kChroma.V;

int BytesPerPixel(PixelKind kind)
{
    switch (kind) {
    case PixelKind::Bgr32: return 4;
    case PixelKind::Bgr24:
    case PixelKind::Rgb24:
    case PixelKind::Yuv24: return 3;
    case PixelKind::Rgb555: return 2;
    case PixelKind::Grey8: return 1;
    }
    return 0;
}

void ConvertPixel(int16_t y, int16_t u, int16_t v, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    ChromaTerms ut = kChroma.U[static_cast<uint16_t>(u) >> 6];
    ChromaTerms vt = kChroma.V[static_cast<uint16_t>(v) >> 6];
    int l = Luma128(y);
    blue = ChannelFromSum(l + ut.First);
    green = ChannelFromSum(l + ut.Second + vt.First);
    red = ChannelFromSum(l + vt.Second);
}

McuConverter SelectMcuConverter(CmpSampling sampling, PixelKind kind)
{
    switch (sampling) {
    case CmpSampling::H2V1: return SelectColour<2, 1>(kind);
    case CmpSampling::H1V1: return SelectColour<1, 1>(kind);
    case CmpSampling::H2V2: return SelectColour<2, 2>(kind);
    case CmpSampling::Grey:
        switch (kind) {
        case PixelKind::Bgr24: return ConvertGreyMcu<PixelKind::Bgr24>;
        case PixelKind::Rgb24: return ConvertGreyMcu<PixelKind::Rgb24>;
        case PixelKind::Bgr32: return ConvertGreyMcu<PixelKind::Bgr32>;
        case PixelKind::Rgb555: return ConvertGreyMcu<PixelKind::Rgb555>;
        case PixelKind::Grey8: return ConvertGreyMcu<PixelKind::Grey8>;
        case PixelKind::Yuv24: return ConvertGreyMcu<PixelKind::Yuv24>;
        }
    }
    return nullptr;
}
