#pragma once
// The 8 x 8 inverse cosine transform in 16-bit fixed point.

#include <cstdint>

// In place: dequantised coefficients (natural order, 8 x c x Q x s(u) x s(v)) in,
// samples out, each 256 x (sample - 128) held to -32768..32767.
void InverseTransform(int16_t* block);

// The same for a block whose non-zero coefficients all lie in its first four
// rows and columns; the result is the same as InverseTransform's.
void InverseTransformQuarter(int16_t* block);

// The same for a block whose only non-zero coefficient is the DC one.
void InverseTransformDcOnly(int16_t* block);
