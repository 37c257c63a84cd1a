#include "ColourConverter.h"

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
                // A whole MCU: the terms of the row's eight chrominance samples first, then
                // fixed loops over the pixels that the compiler can run lane by lane.
                int blue[8], green[8], red[8];
                for (int cx = 0; cx < 8; ++cx) {
                    const ChromaTerms ut = kChroma.U[static_cast<uint16_t>(urow[cx]) >> 6];
                    const ChromaTerms vt = kChroma.V[static_cast<uint16_t>(vrow[cx]) >> 6];
                    blue[cx] = ut.First;
                    green[cx] = ut.Second + vt.First;
                    red[cx] = vt.Second;
                }
                for (int bx = 0; bx < H; ++bx) {
                    const int16_t* yrow = blocks[(y / 8) * H + bx] + (y % 8) * 8;
                    for (int px = 0; px < 8; ++px, out += kBytes) {
                        const int cx = (bx * 8 + px) / H;
                        const int l = Luma128(yrow[px]);
                        PutRgb<K>(out, ChannelFromSum(l + red[cx]), ChannelFromSum(l + green[cx]),
                                  ChannelFromSum(l + blue[cx]));
                    }
                }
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
