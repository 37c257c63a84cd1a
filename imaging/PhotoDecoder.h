#pragma once
// The decode driver: opens a compressed photo, sets the decoder up from its header,
// and decodes band after band (one MCU row each) into rows for a row routine.

#include <cstdint>
#include <vector>

#include "ImagingApi.h"

// The fixed memory budget of one decode: the input buffer and the rows held.
constexpr int64_t kDecodeMemoryBudget = 1048576;
// The compressed input is read in pieces of up to this many bytes.
constexpr uint32_t kInputBufferSize = 0xFFE0;
// Output rows are held in blocks of at most this many bytes, at least 8 rows each.
constexpr size_t kRowBlockBytes = 65280;

struct DecodeRequest {
    const char* FileName = nullptr;
    KitBitmap* Target = nullptr;     // Width and Height give the size delivered
    KitRowRoutine Routine = nullptr;
    void* User = nullptr;
    int BitsPerPixel = 24;           // 4, 8, 16, 24 or 32
    int Alignment = 1;               // at least 1
};

// 1 when every row was delivered or the row routine stopped the decode; else the
// failing step's code.
int DecodePhotoFile(const DecodeRequest& request);

// Replication counts that spread `target` items over `source` items by nearest
// neighbour; they add up to `target` exactly.
std::vector<uint32_t> ResizeRatioCounts(uint32_t source, uint32_t target);

// The quantised coefficients of one component, in the MCU grid (edge blocks
// included), 64 per block in natural order, blocks in raster order.
struct ComponentCoefficients {
    int BlocksWide = 0;
    int BlocksHigh = 0;
    std::vector<int16_t> Coefficients;
};

// Entropy-decodes the whole scan of a compressed photo. 1, or a negative code.
int ReadPhotoCoefficients(const char* fileName, std::vector<ComponentCoefficients>& components);
