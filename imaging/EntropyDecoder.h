#pragma once
// Turns the scan into 8 x 8 blocks: set-up from a parameter record, MCU decoding
// (quantised coefficients, natural order) and dequantisation scaled for the
// inverse transform.

#include <cstdint>
#include <memory>

#include "BitReader.h"
#include "HuffmanTable.h"

enum class DecoderInputMode {
    RawData,      // a compressed photo's scan, tables supplied
    JpegMarkers,  // modes of the kit's JPEG readers, which this library does not carry
    JpegInTiff,
};

struct ComponentParams {
    const uint8_t* QuantTable = nullptr;  // 64 entries, zigzag order
    const HuffmanTableDef* DcTable = nullptr;
    const HuffmanTableDef* AcTable = nullptr;
    int H = 1;
    int V = 1;
};

constexpr int kMaxComponents = 3;
constexpr int kMaxBlocksPerMcu = 10;

struct DecoderParams {
    int Width = 0;
    int Height = 0;  // stored rows
    DecoderInputMode Mode = DecoderInputMode::RawData;
    int ComponentCount = 3;  // luminance, chrominance, chrominance
    ComponentParams Components[kMaxComponents];
    int Quality = 50;
    CompressedInput* Input = nullptr;
    int OutputLeft = 0;
    int OutputTop = 0;
};

// Three components with the fixed Huffman tables and 2 x 1 luminance sampling; the
// caller supplies the input, the size and the quantisation tables.
DecoderParams DefaultDecoderParams();

class EntropyDecoder {
public:
    EntropyDecoder();
    ~EntropyDecoder();
    EntropyDecoder(const EntropyDecoder&) = delete;
    EntropyDecoder& operator=(const EntropyDecoder&) = delete;

    // Checks the parameters, builds the tables and primes the bit reader: 0, or a
    // negative code, in which case the decoder is left inactive.
    int Init(const DecoderParams& params);
    // 0, or -57 when the decoder was not active.
    int Teardown();
    bool Active() const { return m_active; }

    int BlocksPerMcu() const { return m_blocksPerMcu; }
    int McuWidth() const { return m_mcuWidth; }
    int McuHeight() const { return m_mcuHeight; }
    int McusAcross() const { return m_mcusAcross; }
    int McusDown() const { return m_mcusDown; }
    int BlockComponent(int block) const { return m_blockComponent[block]; }
    int ComponentH(int c) const { return m_h[c]; }
    int ComponentV(int c) const { return m_v[c]; }
    long McuCount() const { return m_mcuCount; }

    // The next MCU's blocks in sampling order, quantised, natural order. 0, or the
    // input's negative code.
    int DecodeMcu(int16_t (*blocks)[64]);
    // The same, each coefficient dequantised as it is stored (as Dequantise does).
    int DecodeMcuDequantised(int16_t (*blocks)[64]);
    // Block `block` of the last MCU, dequantised in place: 8 x c x Q x s(u) x s(v).
    void Dequantise(int block, int16_t* coefficients) const;
    // Whether block `block` of the last MCU had only its DC coefficient.
    bool DcOnly(int block) const { return m_lastIndex[block] <= 1; }
    // Whether block `block` of the last MCU had coefficients only in its first
    // four rows and columns.
    bool WithinQuarter(int block) const { return (m_usedIndices[block] & kOutsideQuarter) == 0; }

private:
    struct Scan;

    // Natural index bits of the rows and columns 4 to 7.
    static constexpr int kOutsideQuarter = 0x24;

    template <bool Dequantised>
    void DecodeBlock(int component, int16_t* coefficients, int& lastIndex, int& usedIndices);
    template <bool Dequantised>
    int DecodeBlocks(int16_t (*blocks)[64]);

    bool m_active = false;
    std::unique_ptr<Scan> m_scan;
    int m_componentCount = 0;
    int m_h[kMaxComponents] = {};
    int m_v[kMaxComponents] = {};
    int m_blocksPerMcu = 0;
    int m_blockComponent[kMaxBlocksPerMcu] = {};
    int m_lastIndex[kMaxBlocksPerMcu] = {};
    int m_usedIndices[kMaxBlocksPerMcu] = {};  // natural indices of the AC coefficients, or'ed
    int m_mcuWidth = 0;
    int m_mcuHeight = 0;
    int m_mcusAcross = 0;
    int m_mcusDown = 0;
    long m_mcuCount = 0;
};
