/*
 * Turns a Huffman-coded scan into blocks of 64 coefficients. Init checks the parameters, builds
 * each component's tables in a Scan and primes its bit reader. The decoding methods use that Scan
 * without testing it, so they need a successful Init and no Teardown since. Blocks are decoded one
 * after another, with a DC predictor per component carried from block to block, so MCUs can only
 * be taken in scan order. DecodeBlock also records where it found coefficients, which DcOnly and
 * WithinQuarter report until the next MCU overwrites it.
 */
#include "EntropyDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "ImagingErrors.h"
#include "QuantTables.h"

using namespace imaging;

namespace {

constexpr int kDcRootBits = 11;
constexpr int kAcRootBits = 10;
constexpr int kFastAcBits = 10;
constexpr int kMinAcSymbols = 13;
// 16 runs x 10 sizes, plus end of block and sixteen zeros.
constexpr int kMaxAcSymbols = 162;

// Per coefficient (natural order): the multiplier and the left shift that fold the
// quantisation value and the transform's scale into one 16 x 16-bit product.
struct DequantTable {
    int16_t Multiplier[64];
    int16_t Scale[64];  // 2^shift, so that the shift is a 16-bit multiplication
};

// Splits the factor 8 x Q x s(u) x s(v) into a multiplier and a shift for DequantiseOne. With Q =
// 16, t is 3, and the DC entry gets the multiplier 128 x 8 x 16 x 0.5 = 8192 and the scale 2^8 =
// 256. A coefficient of 5 then becomes (5 x 256 x 8192 + 16384) >> 15 = 320, which is 8 x 5 x 16 x
// 0.5.
void BuildDequantTable(const uint8_t* quantZigzag, DequantTable& table)
{
    const double pi = 3.14159265358979323846;
    double s[8];
    s[0] = std::cos(pi / 4);
    for (int k = 1; k < 8; ++k)
        s[k] = std::cos(k * pi / 16);
    for (int k = 0; k < 64; ++k) {
        int n = kZigzagToNatural[k];
        int q = quantZigzag[k];
        int log2q = 0;
        while ((q >> (log2q + 1)) != 0)
            ++log2q;
        int t = 7 - log2q;  // q x 2^t lies in 128..255
        double m = std::floor(128.0 * std::ldexp(1.0, t) * q * s[n / 8] * s[n % 8] + 0.5);
        table.Multiplier[n] = static_cast<int16_t>(m > 32767 ? 32767 : m);
        table.Scale[n] = static_cast<int16_t>(1 << (11 - t));
    }
}

// Needs s of at least 1. With s = 3 the bits 101 give 5, and 010 give 2 - 8 + 1 = -5.
inline int Extend(uint32_t v, int s)
{
    // The standard's sign extension: a leading 0 bit marks a negative value.
    return v < (1u << (s - 1)) ? static_cast<int>(v) - (1 << s) + 1 : static_cast<int>(v);
}

// For the next kFastAcBits bits of the scan: a code of a non-zero coefficient
// together with its value bits, when both fit, as (value << 16) | (run << 8) |
// bits taken; 0 otherwise (longer codes, end of block, sixteen zeros).
struct FastAcTable {
    int32_t Entry[1 << kFastAcBits];
};

// Walks the canonical codes in order and files each short one under every 10-bit pattern that
// begins with it. A 4-bit code for run 1, size 3 leaves 6 spare bits and fills 64 entries; those
// whose spare bits start with 010 hold value -5, run 1 and 7 bits taken. A filled entry cannot be
// 0, since at least 2 bits are taken.
void BuildFastAcTable(const HuffmanTableDef& table, FastAcTable& fast)
{
    std::memset(fast.Entry, 0, sizeof fast.Entry);
    uint32_t code = 0;
    int next = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < table.Counts[len - 1]; ++i, ++code) {
            // Symbols that are skipped below must still advance next and code, or the later codes
            // would be paired with the wrong symbols.
            const int rs = table.Symbols[next++];
            const int run = rs >> 4, size = rs & 15;
            if (size == 0 || len + size > kFastAcBits)
                continue;
            const int spare = kFastAcBits - len;
            for (uint32_t rest = 0; rest < (1u << spare); ++rest) {
                const uint32_t pattern = code << spare | rest;
                const uint32_t bits = rest >> (spare - size);
                const int value = Extend(bits, size);
                fast.Entry[pattern] = static_cast<int32_t>(static_cast<uint32_t>(value) << 16) | run << 8 | (len + size);
            }
        }
        code <<= 1;
    }
}

}  // namespace

struct EntropyDecoder::Scan {
    explicit Scan(CompressedInput& input) : Reader(input) {}

    BitReader Reader;
    HuffmanLookup Dc[kMaxComponents];
    HuffmanLookup Ac[kMaxComponents];
    FastAcTable FastAc[kMaxComponents];
    DequantTable Dequant[kMaxComponents];
    int16_t Predictor[kMaxComponents] = {};
};

DecoderParams DefaultDecoderParams()
{
    DecoderParams p;
    p.Components[0] = {nullptr, &kStdLuminanceDc, &kStdLuminanceAc, 2, 1};
    p.Components[1] = {nullptr, &kStdChrominanceDc, &kStdChrominanceAc, 1, 1};
    p.Components[2] = {nullptr, &kStdChrominanceDc, &kStdChrominanceAc, 1, 1};
    return p;
}

EntropyDecoder::EntropyDecoder() = default;
EntropyDecoder::~EntropyDecoder() = default;

// Drops the tables and the reader, after which Init may be called again. The MCU geometry and
// count keep their last values.
int EntropyDecoder::Teardown()
{
    if (!m_active)
        return kErrDecoderInactive;
    m_scan.reset();
    m_active = false;
    return 0;
}

// The first failed check decides the code returned. m_scan and m_active are set last, so a failure
// at any step leaves the decoder inactive, and the local owner frees the unfinished Scan.
int EntropyDecoder::Init(const DecoderParams& p)
{
    if (m_active)
        return kErrDecoderActive;
    if (!p.Input)
        return kErrNoInput;
    if (p.Mode != DecoderInputMode::RawData)
        return kErrNotRecognised;
    if (p.Quality <= 0 || p.Quality > 255)
        return kErrBadQuality;
    if (p.ComponentCount < 1 || p.ComponentCount > kMaxComponents)
        return kErrSampling;

    int maxH = 0, maxV = 0, maxProduct = 0, blocks = 0;
    for (int c = 0; c < p.ComponentCount; ++c) {
        const ComponentParams& cs = p.Components[c];
        for (int f : {cs.H, cs.V})
            if (f != 1 && f != 2 && f != 4)
                return kErrSampling;
        maxH = std::max(maxH, cs.H);
        maxV = std::max(maxV, cs.V);
        maxProduct = std::max(maxProduct, cs.H * cs.V);
        blocks += cs.H * cs.V;
    }
    // One component must have both maxima: 2 x 1 beside 1 x 2 has products of 2, but the maxima
    // give 4. The block limit keeps the per-block arrays in bounds.
    if (maxProduct != maxH * maxV || blocks > kMaxBlocksPerMcu)
        return kErrSampling;
    // The converters serve chroma at one block per MCU and luminance 1x1, 2x1 or 2x2.
    for (int c = 1; c < p.ComponentCount; ++c)
        if (p.Components[c].H != 1 || p.Components[c].V != 1)
            return kErrSampling;
    const ComponentParams& y = p.Components[0];
    bool served = (y.H == 1 && y.V == 1) || (p.ComponentCount == 3 && y.H == 2 && (y.V == 1 || y.V == 2));
    if (!served)
        return kErrSampling;

    if (p.Width <= 0 || p.Height <= 0)
        return kErrZeroSize;

    for (int c = 0; c < p.ComponentCount; ++c) {
        const ComponentParams& cs = p.Components[c];
        if (!cs.QuantTable)
            return kErrQuantTable;
        if (!cs.DcTable)
            return kErrDcTable;
        if (!cs.AcTable)
            return kErrAcTable;
    }
    for (int c = 0; c < p.ComponentCount; ++c)
        for (int k = 0; k < 64; ++k)
            if (p.Components[c].QuantTable[k] == 0)
                return kErrQuantTable;

    // Identical tables are shared; at most two distinct ones of each kind remain.
    auto distinct = [&](const HuffmanTableDef* ComponentParams::*member) {
        int n = 0;
        for (int c = 0; c < p.ComponentCount; ++c) {
            bool seen = false;
            for (int d = 0; d < c && !seen; ++d)
                seen = SameHuffmanTable(*(p.Components[c].*member), *(p.Components[d].*member));
            // Counts a table only at its first appearance: tables A, B, B give 2, while A, B, C
            // give 3 and are refused.
            n += seen ? 0 : 1;
        }
        return n;
    };
    if (distinct(&ComponentParams::DcTable) > 2)
        return kErrTooManyDcTables;
    if (distinct(&ComponentParams::AcTable) > 2)
        return kErrTooManyAcTables;
    for (int c = 0; c < p.ComponentCount; ++c) {
        int n = p.Components[c].AcTable->SymbolCount();
        if (n < kMinAcSymbols || n > kMaxAcSymbols)
            return kErrAcTable;
        const HuffmanTableDef& dc = *p.Components[c].DcTable;
        for (int i = 0, m = dc.SymbolCount(); i < m; ++i)
            if (dc.Symbols[i] > 15)
                return kErrDcTable;  // a DC size beyond 15 bits cannot be taken
    }
    if (p.OutputLeft < 0 || p.OutputTop < 0 || p.OutputLeft >= p.Width || p.OutputTop >= p.Height)
        return kErrOutputRegion;

    auto scan = std::unique_ptr<Scan>(new (std::nothrow) Scan(*p.Input));
    if (!scan)
        return kErrNoMemory;
    // Building the lookups may run out of memory; the exception becomes a return code here and
    // does not leave Init.
    try {
        for (int c = 0; c < p.ComponentCount; ++c) {
            if (!scan->Dc[c].Build(*p.Components[c].DcTable, kDcRootBits))
                return kErrDcTable;
            if (!scan->Ac[c].Build(*p.Components[c].AcTable, kAcRootBits))
                return kErrAcTable;
            BuildDequantTable(p.Components[c].QuantTable, scan->Dequant[c]);
            BuildFastAcTable(*p.Components[c].AcTable, scan->FastAc[c]);
        }
    } catch (const std::bad_alloc&) {
        return kErrNoMemory;
    }

    m_componentCount = p.ComponentCount;
    m_blocksPerMcu = 0;
    for (int c = 0; c < p.ComponentCount; ++c) {
        m_h[c] = p.Components[c].H;
        m_v[c] = p.Components[c].V;
        // With 2 x 1 luminance and two chrominance components the list becomes 0, 0, 1, 2.
        for (int b = 0; b < m_h[c] * m_v[c]; ++b)
            m_blockComponent[m_blocksPerMcu++] = c;
    }
    m_mcuWidth = 8 * maxH;
    m_mcuHeight = 8 * maxV;
    // Rounded up, so that a partly filled last MCU counts: 100 pixels at 16 per MCU make 7.
    m_mcusAcross = (p.Width + m_mcuWidth - 1) / m_mcuWidth;
    m_mcusDown = (p.Height + m_mcuHeight - 1) / m_mcuHeight;
    m_mcuCount = 0;

    int rc = scan->Reader.Prime();
    if (rc < 0)
        return rc;
    m_scan = std::move(scan);
    m_active = true;
    return 0;
}

namespace {

// (c << shift) kept to 16 bits, times the multiplier, rounded, kept to 16 bits.
inline int16_t DequantiseOne(const DequantTable& t, int n, int c)
{
    int x = static_cast<int16_t>(c * t.Scale[n]);
    return static_cast<int16_t>((x * t.Multiplier[n] + 16384) >> 15);
}

}  // namespace

// The bit reader's window in a local variable for the length of one block, so
// that it stays in registers.
class LocalBits : public BitWindow {
public:
    explicit LocalBits(BitReader& reader) : m_reader(reader) { reader.Load(*this); }
    // Without this write-back the next block would start again from this block's first bits. Until
    // then the reader's own window is out of date.
    ~LocalBits() { m_reader.Store(*this); }
    LocalBits(const LocalBits&) = delete;
    LocalBits& operator=(const LocalBits&) = delete;

    // One call covers a whole coefficient: a code of up to 16 bits and a value of up to 15 make
    // 31.
    void Ensure32()
    {
        if (Count < 32)
            m_reader.Refill(*this);
    }
    // Entries hold the code length in the high byte and the symbol in the low byte. DecodeBlock
    // takes the substitute symbol 0 as a DC difference of 0 or as end of block, so damaged data
    // cannot hold it in a loop.
    int Symbol(const HuffmanLookup& table)
    {
        uint16_t e = table.Lookup(Peek16());
        int length = e >> 8;
        if (length == 0) {
            Skip(16);  // no code starts with these bits: take them as symbol 0
            return 0;
        }
        Skip(length);
        return e & 0xFF;
    }

private:
    BitReader& m_reader;
};

// Clears the block, adds the DC difference to the component's predictor, then places AC values by
// zigzag position k until end of block or k reaches 64. Only non-zero coefficients are written,
// which is why the block must be cleared first.
template <bool Dequantised>
void EntropyDecoder::DecodeBlock(int c, int16_t* coef, int& lastIndex, int& usedIndices)
{
    LocalBits reader(m_scan->Reader);
    const DequantTable& dq = m_scan->Dequant[c];
    std::memset(coef, 0, 64 * sizeof *coef);

    reader.Ensure32();
    int s = reader.Symbol(m_scan->Dc[c]);
    // Size 0 carries no value bits, and Extend would shift by -1 for it.
    int diff = s ? Extend(reader.Take(s), s) : 0;
    // The predictor stays quantised in both variants, because the next difference is relative to
    // the quantised value.
    m_scan->Predictor[c] = static_cast<int16_t>(m_scan->Predictor[c] + diff);
    coef[0] = Dequantised ? DequantiseOne(dq, 0, m_scan->Predictor[c]) : m_scan->Predictor[c];

    const HuffmanLookup& ac = m_scan->Ac[c];
    const int32_t* fast = m_scan->FastAc[c].Entry;
    int used = 0;
    int k = 1;
    while (k < 64) {
        reader.Ensure32();
        // Most coefficients are a short code and a few value bits: one lookup.
        const int32_t f = fast[reader.Peek16() >> (16 - kFastAcBits)];
        int value;
        if (f) {
            k += (f >> 8) & 0xFF;
            // Skips the code and its value bits together; the peek above consumed nothing.
            reader.Skip(f & 0xFF);
            value = f >> 16;
        } else {
            int rs = reader.Symbol(ac);
            int run = rs >> 4;
            s = rs & 15;
            if (!s) {
                if (run == 0)
                    break;  // end of block
                k += 16;
                continue;
            }
            k += run;  // at most 78: past 63 lands on the table's guard entries
            value = Extend(reader.Take(s), s);
        }
        const int n = kZigzagToNatural[k];
        coef[n] = Dequantised ? DequantiseOne(dq, n, value) : static_cast<int16_t>(value);
        // A natural index is row x 8 + column, so bits 0x20 and 0x04 stay clear while rows and
        // columns are below 4. Index 27 (row 3, column 3) leaves both clear; 34 (row 4, column 2)
        // sets 0x20.
        used |= n;
        ++k;
    }
    // One past the last position reached: 1 when end of block follows the DC value at once, which
    // is what DcOnly tests. Runs can carry k beyond 64, hence the cap.
    lastIndex = k > 64 ? 64 : k;
    usedIndices = used;
}

// Input errors are looked at only after the whole MCU, so on a negative return the blocks have
// still been written and the MCU counted.
template <bool Dequantised>
int EntropyDecoder::DecodeBlocks(int16_t (*blocks)[64])
{
    for (int b = 0; b < m_blocksPerMcu; ++b)
        DecodeBlock<Dequantised>(m_blockComponent[b], blocks[b], m_lastIndex[b], m_usedIndices[b]);
    ++m_mcuCount;
    return m_scan->Reader.Error();
}

int EntropyDecoder::DecodeMcu(int16_t (*blocks)[64])
{
    return DecodeBlocks<false>(blocks);
}

// Scales only the non-zero coefficients. Calling Dequantise on these blocks as well would apply
// the scaling twice.
int EntropyDecoder::DecodeMcuDequantised(int16_t (*blocks)[64])
{
    return DecodeBlocks<true>(blocks);
}

void EntropyDecoder::Dequantise(int block, int16_t* coef) const
{
    const DequantTable& t = m_scan->Dequant[m_blockComponent[block]];
    // A zero coefficient stays 0 by this arithmetic as well, so the loop needs no branch.
    for (int n = 0; n < 64; ++n)
        coef[n] = DequantiseOne(t, n, coef[n]);
}
