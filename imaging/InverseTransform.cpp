#include "InverseTransform.h"

#include <cstring>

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
// With Quarter the inputs of rows 4 to 7 are known to be 0 and only the first
// `columns` columns are worked (the others are 0 and stay so).
template <bool RowPass, bool Quarter = false, int columns = 8>
inline void Columns(int16_t* b)
{
    for (int c = 0; c < columns; ++c) {
        const int s0 = b[c], s1 = b[8 + c], s2 = b[16 + c], s3 = b[24 + c];
        const int s4 = Quarter ? 0 : b[32 + c], s5 = Quarter ? 0 : b[40 + c];
        const int s6 = Quarter ? 0 : b[48 + c], s7 = Quarter ? 0 : b[56 + c];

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

// Eight 16-bit lanes: the compiler's generic vectors, which become the
// target's unpack instructions (or plain code where it has none).
typedef int16_t Lanes8 __attribute__((vector_size(16)));

inline Lanes8 LoadRow(const int16_t* p)
{
    Lanes8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline Lanes8 Low16(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 0, 8, 1, 9, 2, 10, 3, 11); }
inline Lanes8 High16(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 4, 12, 5, 13, 6, 14, 7, 15); }
inline Lanes8 Low32(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 0, 1, 8, 9, 2, 3, 10, 11); }
inline Lanes8 High32(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 4, 5, 12, 13, 6, 7, 14, 15); }
inline Lanes8 Low64(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 8, 9, 10, 11); }
inline Lanes8 High64(Lanes8 a, Lanes8 b) { return __builtin_shufflevector(a, b, 4, 5, 6, 7, 12, 13, 14, 15); }

// The 8 x 8 transpose in three rounds of interleaving rows.
inline void Transpose(int16_t* b)
{
    Lanes8 r[8];
    for (int i = 0; i < 8; ++i)
        r[i] = LoadRow(b + 8 * i);
    const Lanes8 a0 = Low16(r[0], r[1]), a1 = High16(r[0], r[1]), a2 = Low16(r[2], r[3]), a3 = High16(r[2], r[3]);
    const Lanes8 a4 = Low16(r[4], r[5]), a5 = High16(r[4], r[5]), a6 = Low16(r[6], r[7]), a7 = High16(r[6], r[7]);
    const Lanes8 c0 = Low32(a0, a2), c1 = High32(a0, a2), c2 = Low32(a1, a3), c3 = High32(a1, a3);
    const Lanes8 c4 = Low32(a4, a6), c5 = High32(a4, a6), c6 = Low32(a5, a7), c7 = High32(a5, a7);
    const Lanes8 out[8] = {Low64(c0, c4), High64(c0, c4), Low64(c1, c5), High64(c1, c5),
                           Low64(c2, c6), High64(c2, c6), Low64(c3, c7), High64(c3, c7)};
    std::memcpy(b, out, sizeof out);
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

void InverseTransformQuarter(int16_t* block)
{
    // The same arithmetic with the known zeros left out: columns 4 to 7 are 0
    // and stay 0 in the first pass, and they are the second pass's rows 4 to 7.
    Columns<false, true, 8>(block);
    Transpose(block);
    Columns<true, true, 8>(block);
    Transpose(block);
}

void InverseTransformDcOnly(int16_t* block)
{
    int16_t v = Saturate(block[0]);
    for (int i = 0; i < 64; ++i)
        block[i] = v;
}
