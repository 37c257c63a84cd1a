#include "InverseTransform.h"

namespace {

// 2cos(pi/8), sqrt(2) and 2sin(pi/8) in units of 2^-14.
constexpr int kC1 = 30274;
constexpr int kC2 = 23170;
constexpr int kC3 = 12540;

inline int W(int x)
{
    return static_cast<int16_t>(x);  // sums and differences are 16-bit
}

// Rounded product of 2x (kept to 16 bits) and c, scaled by 2^-15.
inline int M(int x, int c)
{
    return (W(2 * x) * c + 16384) >> 15;
}

// The 8-point transform down each of the eight columns of `b` at once (a loop the
// compiler can run lane by lane). The row pass also saturates and scales by 8.
template <bool RowPass>
inline void Columns(int16_t* b)
{
    for (int c = 0; c < 8; ++c) {
        const int s0 = b[c], s1 = b[8 + c], s2 = b[16 + c], s3 = b[24 + c];
        const int s4 = b[32 + c], s5 = b[40 + c], s6 = b[48 + c], s7 = b[56 + c];

        const int a0 = W(s0 + s4), a4 = W(s0 - s4);
        const int a1 = W(s1 + s7), a7 = M(s1 - s7, kC1);
        const int a2 = W(s2 + s6), a6 = M(s2 - s6, kC2);
        const int a3 = W(s3 + s5), a5 = M(s3 - s5, kC3);

        const int b0 = W(a0 + a2), b2 = W(a0 - a2);
        const int d = W(a6 - a2);
        const int b1 = W(a4 + d), b3 = W(a4 - d);

        const int e = W(a7 - a1), f = W(a5 - a3);
        const int b7 = W(e + f), b5 = M(e - f, kC2);
        const int b4 = W(a1 + a3), b6 = M(a1 - a3, kC2);

        const int u = W(b5 - b4), w = W(b6 - b7);
        int out[8] = {W(b0 + b4), W(b1 + b7), W(b3 + w), W(b2 + u), W(b2 - u), W(b3 - w), W(b1 - b7), W(b0 - b4)};
        for (int i = 0; i < 8; ++i) {
            int o = out[i];
            if (RowPass)
                o = o > 4095 ? 32767 : o < -4096 ? -32768 : o * 8;
            b[8 * i + c] = static_cast<int16_t>(o);
        }
    }
}

inline void Transpose(int16_t* b)
{
    for (int i = 0; i < 8; ++i)
        for (int j = i + 1; j < 8; ++j) {
            int16_t t = b[8 * i + j];
            b[8 * i + j] = b[8 * j + i];
            b[8 * j + i] = t;
        }
}

inline int16_t Saturate(int o)
{
    return static_cast<int16_t>(o > 4095 ? 32767 : o < -4096 ? -32768 : o * 8);
}

}  // namespace

void InverseTransform(int16_t* block)
{
    // Columns first, then rows: the rows become columns for the second pass and go
    // back afterwards.
    Columns<false>(block);
    Transpose(block);
    Columns<true>(block);
    Transpose(block);
}

void InverseTransformDcOnly(int16_t* block)
{
    int16_t v = Saturate(block[0]);
    for (int i = 0; i < 64; ++i)
        block[i] = v;
}
