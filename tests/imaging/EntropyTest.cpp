// Quantisation tables, Huffman lookup, the bit reader and block decoding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "BitReader.h"
#include "CmpFixtureWriter.h"
#include "CmpFormat.h"
#include "EntropyDecoder.h"
#include "HuffmanTable.h"
#include "ImagingTestSupport.h"
#include "JpegReference.h"
#include "KitOptions.h"
#include "PhotoDecoder.h"
#include "QuantTables.h"
#include "TestSupport.h"

namespace {

// Bytes handed out in pieces of a fixed size.
class PiecewiseInput : public CompressedInput {
public:
    // Takes over the bytes and never changes them afterwards, so the pointers handed out in pieces
    // stay valid as long as this object lives. It must outlive the reader or decoder that uses it.
    PiecewiseInput(std::vector<uint8_t> bytes, size_t pieceSize) : m_bytes(std::move(bytes)), m_pieceSize(pieceSize) {}
    int RefillCompressedInput(InputPiece& piece) override
    {
        // The last piece may be shorter than the rest. Once everything has been handed out, n is 0
        // and further calls give empty pieces.
        size_t n = std::min(m_pieceSize, m_bytes.size() - m_at);
        // The third member tells the reader that nothing follows. It is already set on the piece
        // that reaches the end, not on a later empty one, and an empty input sets it on the first
        // call.
        piece = InputPiece{m_bytes.data() + m_at, n, m_at + n == m_bytes.size()};
        m_at += n;
        return 0;
    }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_pieceSize;
    size_t m_at = 0;
};

// Canonical codes of a table, built here the way the standard describes them.
std::map<int, std::pair<uint32_t, int>> CodesOf(const HuffmanTableDef& table)
{
    std::map<int, std::pair<uint32_t, int>> codes;  // symbol -> code, length
    // Codes of one length count upwards, and moving to the next length appends a zero bit. With
    // counts 0, 1, 5, 1 the codes are 00, then 010 to 110, then 1110. Symbols are consumed in
    // table order across the lengths.
    uint32_t code = 0;
    int next = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < table.Counts[len - 1]; ++i)
            codes[table.Symbols[next++]] = {code++, len};
        code <<= 1;
    }
    return codes;
}

// Writes a scan bit by bit, stuffing FF with 00, padding the last byte with ones.
class ScanWriter {
public:
    void Bits(uint32_t value, int count)
    {
        // The highest bit goes out first, the order in which the reader takes bits. A value may
        // straddle bytes, since each full byte is flushed as soon as its eighth bit arrives.
        for (int i = count - 1; i >= 0; --i) {
            m_byte = static_cast<uint8_t>(m_byte << 1 | ((value >> i) & 1));
            if (++m_count == 8)
                Flush();
        }
    }
    void Symbol(const HuffmanTableDef& table, int symbol)
    {
        // at() throws for a symbol the table does not hold, so a mistyped symbol stops the test
        // instead of writing a wrong code.
        auto code = CodesOf(table).at(symbol);
        Bits(code.first, code.second);
    }
    // A DC difference or AC value of `size` bits in the standard's form.
    void Value(int v, int size) { Bits(static_cast<uint32_t>(v < 0 ? v + (1 << size) - 1 : v), size); }
    std::vector<uint8_t> Finish()
    {
        // Nothing is added when the last byte is already full. A padded byte that becomes FF
        // passes through Flush like any other and is stuffed too.
        while (m_count != 0)
            Bits(1, 1);
        return m_bytes;
    }

private:
    void Flush()
    {
        // The stuffed 00 goes straight into the byte list and not through Bits, so it does not
        // count as data and leaves the bit position alone.
        m_bytes.push_back(m_byte);
        if (m_byte == 0xFF)
            m_bytes.push_back(0);
        m_byte = 0;
        m_count = 0;
    }
    std::vector<uint8_t> m_bytes;
    uint8_t m_byte = 0;
    int m_count = 0;
};

// Parameters of a grey 8 x 8 photo at quality 50 over `input`.
struct GreyParams {
    // The parameters point at the caller's input and at this object's own table. Both have to live
    // as long as the decoder is used, and a copy of this object would still point at the table of
    // the first one.
    explicit GreyParams(CompressedInput* input)
    {
        BuildQuantTableFromQuality(kStdLuminanceQuant, 50, quant);
        params = DefaultDecoderParams();
        params.ComponentCount = 1;
        // With one component of 1 x 1 sampling an MCU is a single block, so DecodeMcu delivers its
        // result in blocks[0].
        params.Components[0].H = params.Components[0].V = 1;
        params.Components[0].QuantTable = quant;
        params.Width = params.Height = 8;
        params.Input = input;
    }
    uint8_t quant[64];
    DecoderParams params;
};

TEST(QuantTables, BuiltFromQuality)
{
    // The expected entries are standard x quality / 50, rounded down and held between 2 and 255,
    // so a higher number means coarser steps. Quality 255 turns 16 into 81 (81.6) and 17 into 86
    // (86.7); quality 1 brings even 99 down to 1, which is raised to 2.
    const struct {
        const char* what;
        int quality;
        int result;
        int lumaFirst;   // zigzag entry 0 (standard 16)
        int lumaLast;    // zigzag entry 63 (standard 99)
        int chromaMin;   // the smallest chrominance entry
    } rows[] = {
        {"quality 50 gives the standard tables", 50, 0, 16, 99, 17},
        {"quality 100 doubles them, held to 255", 100, 0, 32, 198, 34},
        {"quality 255: entries of 50 and up become 255", 255, 0, 81, 255, 86},
        {"quality 1: every entry becomes 2", 1, 0, 2, 2, 2},
        {"quality 0 fails", 0, -36, 0, 0, 0},
        {"quality 256 fails", 256, -36, 0, 0, 0},
    };
    for (const auto& row : rows) {
        uint8_t luma[64] = {}, chroma[64] = {};
        ASSERT_EQ(BuildQuantTableFromQuality(kStdLuminanceQuant, row.quality, luma), row.result) << row.what;
        if (row.result != 0)
            continue;
        // The result is not checked again: the same quality has just been accepted for luminance.
        BuildQuantTableFromQuality(kStdChrominanceQuant, row.quality, chroma);
        EXPECT_EQ(luma[0], row.lumaFirst) << row.what;
        EXPECT_EQ(luma[63], row.lumaLast) << row.what;
        EXPECT_EQ(*std::min_element(chroma, chroma + 64), row.chromaMin) << row.what;
        for (int k = 0; k < 64; ++k) {
            EXPECT_GE(luma[k], 2) << row.what;
            if (row.quality == 50) {
                // Built tables are in zigzag order and the standard ones in natural order, so each
                // entry has to be looked up through the zigzag map.
                EXPECT_EQ(luma[k], kStdLuminanceQuant[kZigzagToNatural[k]]) << row.what << " entry " << k;
            }
            // From 50 upwards, 50 x 255 / 50 already reaches 255, so every larger entry is held
            // there.
            if (row.quality == 255 && kStdLuminanceQuant[kZigzagToNatural[k]] >= 50) {
                EXPECT_EQ(luma[k], 255) << row.what << " entry " << k;
            }
        }
    }
}

TEST(Huffman, FixedTablesAreLibjpegsStandardTables)
{
    std::vector<LibjpegHuffmanTable> theirs = LibjpegStandardHuffmanTables();
    // The order must match that of the libjpeg list: both DC tables first, then both AC tables,
    // luminance before chrominance.
    const HuffmanTableDef* ours[] = {&kStdLuminanceDc, &kStdChrominanceDc, &kStdLuminanceAc, &kStdChrominanceAc};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(std::memcmp(ours[t]->Counts, theirs[t].Counts, 16), 0) << "table " << t;
        // The counts must agree before the symbols are compared, or the comparison below could
        // read past the end of the shorter list.
        ASSERT_EQ(ours[t]->SymbolCount(), static_cast<int>(theirs[t].Symbols.size())) << "table " << t;
        EXPECT_EQ(std::memcmp(ours[t]->Symbols, theirs[t].Symbols.data(), theirs[t].Symbols.size()), 0)
            << "table " << t;
    }
}

TEST(Huffman, LookupResolvesEveryCodeOfEachTable)
{
    const struct {
        const HuffmanTableDef* table;
        int rootBits;
    } rows[] = {
        {&kStdLuminanceDc, 11},    // all codes in the first level
        {&kStdChrominanceDc, 11},  // codes of up to 11 bits
        {&kStdLuminanceAc, 10},    // codes of up to 16 bits: second levels
        {&kStdChrominanceAc, 10},
    };
    for (const auto& row : rows) {
        HuffmanLookup lookup;
        ASSERT_TRUE(lookup.Build(*row.table, row.rootBits));
        for (const auto& [symbol, code] : CodesOf(*row.table)) {
            // Whatever follows the code must not matter.
            for (uint32_t tail : {0u, 0xFFFFu}) {
                // The code sits at the top of a 16-bit window and the tail fills the bits below
                // it. A 2-bit code 00 is looked up as 0x0000 and as 0x3FFF, and both must give the
                // same entry.
                uint32_t next16 = (code.first << (16 - code.second)) | (tail >> code.second);
                // An entry holds the code length in its high byte and the symbol in its low byte.
                // Symbol 0 with a 2-bit code gives 0x200. A real code has at least one bit, which
                // leaves 0 free to mean that no code matches.
                EXPECT_EQ(lookup.Lookup(next16), (code.second << 8) | symbol) << "symbol " << symbol;
            }
        }
        EXPECT_EQ(lookup.Lookup(0xFFFF), 0) << "all ones is no code";
    }
}

TEST(BitReader, StuffingMarkersAndPieces)
{
    // Each row lists more reads than there are data bytes, so the zero bits supplied after the end
    // or after a marker are checked as well.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::vector<uint32_t> bytesRead;  // eight bits at a time
        bool marker;
    } rows[] = {
        {"FF 00 stands for the data byte FF", {0x12, 0xFF, 0x00, 0x34, 0x56}, {0x12, 0xFF, 0x34, 0x56, 0}, false},
        {"a marker inside: zero bits follow", {0x12, 0xFF, 0xD9, 0x34, 0x56}, {0x12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {"markers at the start are skipped", {0xFF, 0xD8, 0xFF, 0xC4, 0x77, 0x88, 0x99}, {0x77, 0x88, 0x99, 0}, false},
        {"a stuffed FF at the start is data", {0xFF, 0x00, 0x42, 0x43}, {0xFF, 0x42, 0x43, 0}, false},
        {"past the end: zero bits", {0xA1, 0xB2, 0xC3, 0xD4}, {0xA1, 0xB2, 0xC3, 0xD4, 0, 0, 0, 0, 0}, false},
    };
    for (const auto& row : rows)
        for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{100}}) {
            // Small pieces split an FF from the byte behind it. With pieces of one byte every such
            // pair is split, and the result must still be the same as with the whole input at
            // once.
            PiecewiseInput input(row.bytes, piece);
            BitReader reader(input);
            // Prime loads the first bytes and has to succeed before any bits are taken. After
            // that, Ensure32 comes before each Take.
            ASSERT_EQ(reader.Prime(), 0) << row.what;
            for (uint32_t expected : row.bytesRead) {
                reader.Ensure32();
                EXPECT_EQ(reader.Take(8), expected) << row.what << ", pieces of " << piece;
            }
            // Markers skipped at the start do not count as met; only one that ends the data does.
            EXPECT_EQ(reader.MarkerMet(), row.marker) << row.what << ", pieces of " << piece;
        }
}

TEST(BitReader, FewerThanFourBytesFail)
{
    // Four bytes are the least that a scan can hold, whatever their value. The hand-written scans
    // further down are filled up for this reason.
    for (size_t n = 0; n < 4; ++n) {
        PiecewiseInput input(std::vector<uint8_t>(n, 0x55), 100);
        BitReader reader(input);
        EXPECT_EQ(reader.Prime(), -62) << n << " bytes";
    }
    PiecewiseInput four(std::vector<uint8_t>(4, 0x55), 100);
    BitReader reader(four);
    EXPECT_EQ(reader.Prime(), 0);
}

TEST(EntropyDecoder, SetUpChecks)
{
    uint8_t zeroEntry[64];
    // A valid table is built first and one entry is then cleared, so that entry is the sole reason
    // for refusing it.
    BuildQuantTableFromQuality(kStdLuminanceQuant, 50, zeroEntry);
    zeroEntry[40] = 0;
    static const uint8_t kShortAcSymbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // The counts are well formed and would do for a DC table, which has 12 symbols. As an AC table
    // it is refused for its size.
    static const HuffmanTableDef kShortAc = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, kShortAcSymbols};
    static const uint8_t kOtherSymbols[12] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    // Same counts as the 12-symbol table above but with the symbols reversed, so it differs from
    // the standard DC tables in content.
    static const HuffmanTableDef kOtherDc = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, kOtherSymbols};
    static const uint8_t kBigDcSymbols[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 16};
    // Only the last symbol differs from a usable DC table: 16, one above the largest size
    // accepted.
    static const HuffmanTableDef kBigDc = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, kBigDcSymbols};
    // The copy at first still points at the standard symbols. They are copied, two are swapped,
    // and the pointer is moved to the copy, which leaves the standard table untouched.
    static HuffmanTableDef otherAc = kStdChrominanceAc;  // same counts, other order of symbols
    static uint8_t otherAcSymbols[162];
    std::memcpy(otherAcSymbols, kStdChrominanceAc.Symbols, 162);
    std::swap(otherAcSymbols[0], otherAcSymbols[1]);
    otherAc.Symbols = otherAcSymbols;

    using Change = void (*)(DecoderParams&, const uint8_t*);
    // Each row makes one change to a valid set of colour parameters. The lambdas capture nothing
    // so that they convert to plain function pointers: they can name the static tables directly,
    // but the local table with the zero entry has to be passed in. A table counts as distinct by
    // its contents, not its address, so an equal copy is accepted.
    const struct {
        const char* what;
        Change change;
        int result;
    } rows[] = {
        {"valid", [](DecoderParams&, const uint8_t*) {}, 0},
        {"no input routine", [](DecoderParams& p, const uint8_t*) { p.Input = nullptr; }, -53},
        {"input mode of the JPEG readers", [](DecoderParams& p, const uint8_t*) { p.Mode = DecoderInputMode::JpegMarkers; }, -9},
        {"quality 0", [](DecoderParams& p, const uint8_t*) { p.Quality = 0; }, -36},
        {"quality 256", [](DecoderParams& p, const uint8_t*) { p.Quality = 256; }, -36},
        {"sampling factor 3", [](DecoderParams& p, const uint8_t*) { p.Components[0].H = 3; }, -48},
        {"more than 10 blocks", [](DecoderParams& p, const uint8_t*) { p.Components[0].H = p.Components[0].V = 4; }, -48},
        {"largest H x V not max H x max V", [](DecoderParams& p, const uint8_t*) { p.Components[0].H = 1; p.Components[0].V = 2; p.Components[1].H = 2; }, -48},
        {"chroma with two blocks", [](DecoderParams& p, const uint8_t*) { p.Components[1].H = 2; }, -48},
        {"zero width", [](DecoderParams& p, const uint8_t*) { p.Width = 0; }, -44},
        {"zero height", [](DecoderParams& p, const uint8_t*) { p.Height = 0; }, -44},
        {"quantisation table missing", [](DecoderParams& p, const uint8_t*) { p.Components[2].QuantTable = nullptr; }, -49},
        {"quantisation entry 0", [](DecoderParams& p, const uint8_t* z) { p.Components[1].QuantTable = z; }, -49},
        {"DC table missing", [](DecoderParams& p, const uint8_t*) { p.Components[1].DcTable = nullptr; }, -50},
        {"AC table missing", [](DecoderParams& p, const uint8_t*) { p.Components[0].AcTable = nullptr; }, -51},
        {"three distinct DC tables", [](DecoderParams& p, const uint8_t*) { p.Components[2].DcTable = &kOtherDc; }, -54},
        {"three distinct AC tables", [](DecoderParams& p, const uint8_t*) { p.Components[2].AcTable = &otherAc; }, -55},
        {"equal copies are shared", [](DecoderParams& p, const uint8_t*) { static HuffmanTableDef copy = kStdChrominanceDc; p.Components[2].DcTable = &copy; }, 0},
        {"AC table of 12 symbols", [](DecoderParams& p, const uint8_t*) { p.Components[0].AcTable = &kShortAc; }, -51},
        {"DC size above 15", [](DecoderParams& p, const uint8_t*) { p.Components[0].DcTable = &kBigDc; }, -50},
        {"output region outside", [](DecoderParams& p, const uint8_t*) { p.OutputLeft = p.Width; }, -56},
    };
    for (const auto& row : rows) {
        // Sixteen bytes are well above the minimum of four, so a failure in this loop cannot come
        // from too little data.
        PiecewiseInput input(std::vector<uint8_t>(16, 0), 100);
        uint8_t luma[64], chroma[64];
        BuildQuantTableFromQuality(kStdLuminanceQuant, 50, luma);
        BuildQuantTableFromQuality(kStdChrominanceQuant, 50, chroma);
        // The parameters are built afresh for each row, so no change carries over into the next
        // one.
        DecoderParams p = DefaultDecoderParams();
        p.Width = 40;
        p.Height = 30;
        p.Input = &input;
        p.Components[0].QuantTable = luma;
        p.Components[1].QuantTable = p.Components[2].QuantTable = chroma;
        row.change(p, zeroEntry);
        EntropyDecoder decoder;
        EXPECT_EQ(decoder.Init(p), row.result) << row.what;
        // A failed Init must leave the decoder inactive, not half set up.
        EXPECT_EQ(decoder.Active(), row.result == 0) << row.what;
    }
}

TEST(EntropyDecoder, Lifecycle)
{
    PiecewiseInput input(std::vector<uint8_t>(16, 0), 100);
    GreyParams grey(&input);
    EntropyDecoder decoder;
    // Teardown needs a successful Init before it and works once for each: without one it gives
    // -57. A second Init on an active decoder gives -31 and does not end the first, since the
    // Teardown after it still succeeds.
    EXPECT_EQ(decoder.Teardown(), -57);
    ASSERT_EQ(decoder.Init(grey.params), 0);
    EXPECT_EQ(decoder.Init(grey.params), -31);
    EXPECT_EQ(decoder.Teardown(), 0);
    EXPECT_EQ(decoder.Teardown(), -57);
}

TEST(EntropyDecoder, BlocksFromHandWrittenScans)
{
    // The DC symbol is the number of bits in the value that follows. A negative value is written
    // as v + 2^size - 1, so -3 in two bits becomes 0, the bits 00.
    auto dcOnly = [](ScanWriter& w) {
        w.Symbol(kStdLuminanceDc, 2);
        w.Value(-3, 2);
        w.Symbol(kStdLuminanceAc, 0x00);  // end of block at once
    };
    auto runs = [](ScanWriter& w) {
        w.Symbol(kStdLuminanceDc, 0);
        // The high half of an AC symbol is the number of zeros to skip and the low half the size
        // of the value. Position 0 belongs to the DC value, so two zeros fill 1 and 2.
        w.Symbol(kStdLuminanceAc, 0x21);  // two zeros, then 1 at zigzag 3
        w.Value(1, 1);
        w.Symbol(kStdLuminanceAc, 0xF0);  // sixteen zeros: zigzag 4 to 19
        w.Symbol(kStdLuminanceAc, 0x03);  // -5 at zigzag 20
        // Written as -5 + 8 - 1 = 2, the bits 010.
        w.Value(-5, 3);
        w.Symbol(kStdLuminanceAc, 0x00);
    };
    auto pastTheBlock = [](ScanWriter& w) {
        w.Symbol(kStdLuminanceDc, 0);
        // The values fall on zigzag 16, 32, 48 and then 64, one past the end, and that last one
        // must land on 63. No end of block is written, since the block is full by then.
        for (int i = 0; i < 4; ++i) {     // 15 zeros and a value, four times: the last run ends past 63
            w.Symbol(kStdLuminanceAc, 0xF1);
            w.Value(1, 1);
        }
    };
    using Write = void (*)(ScanWriter&);
    const struct {
        const char* what;
        Write write;
        std::map<int, int> coefficients;  // natural position -> value; the rest 0
    } rows[] = {
        {"first AC symbol is end of block: DC only", dcOnly, {{0, -3}}},
        {"runs and a run of sixteen", runs, {{kZigzagToNatural[3], 1}, {kZigzagToNatural[20], -5}}},
        {"a run past the block goes to the last coefficient",
         pastTheBlock,
         {{kZigzagToNatural[16], 1}, {kZigzagToNatural[32], 1}, {kZigzagToNatural[48], 1}, {63, 1}}},
    };
    for (const auto& row : rows) {
        ScanWriter w;
        row.write(w);
        std::vector<uint8_t> bytes = w.Finish();
        // The DC-only scan takes 3 + 2 + 4 = 9 bits, which is two bytes and would be refused
        // without this.
        bytes.resize(std::max<size_t>(bytes.size(), 4), 0xFF);  // ones: no marker, at least 4 bytes
        PiecewiseInput input(bytes, 100);
        GreyParams grey(&input);
        EntropyDecoder decoder;
        ASSERT_EQ(decoder.Init(grey.params), 0) << row.what;
        // Left uninitialised on purpose of the check below: all 64 positions are compared, so
        // DecodeMcu has to write the zeros as well as the values. There is room for the largest
        // MCU although a grey one uses a single block.
        int16_t blocks[kMaxBlocksPerMcu][64];
        ASSERT_EQ(decoder.DecodeMcu(blocks), 0) << row.what;
        for (int n = 0; n < 64; ++n) {
            auto it = row.coefficients.find(n);
            EXPECT_EQ(blocks[0][n], it == row.coefficients.end() ? 0 : it->second) << row.what << " at " << n;
        }
    }
}

TEST(EntropyDecoder, DequantisesForTheTransform)
{
    // Quality 50: Q at natural 0 is 16, at natural 1 (zigzag 1) 11, at natural 63 99.
    ScanWriter w;
    // Size 5 holds -20 as -20 + 32 - 1 = 11, the bits 01011. The 7 below is positive and goes out
    // unchanged as 111.
    w.Symbol(kStdLuminanceDc, 5);
    w.Value(-20, 5);
    w.Symbol(kStdLuminanceAc, 0x03);
    w.Value(7, 3);
    w.Symbol(kStdLuminanceAc, 0x00);
    std::vector<uint8_t> bytes = w.Finish();
    bytes.resize(8, 0xFF);
    PiecewiseInput input(bytes, 100);
    GreyParams grey(&input);
    EntropyDecoder decoder;
    ASSERT_EQ(decoder.Init(grey.params), 0);
    int16_t blocks[kMaxBlocksPerMcu][64];
    ASSERT_EQ(decoder.DecodeMcu(blocks), 0);
    // Works in place on one block with the table of component 0. The DC value -20 becomes -1280
    // and the 7 at position 1 becomes about 427. The stored values are integers, hence the
    // tolerance of 1.
    decoder.Dequantise(0, blocks[0]);
    const double pi = 3.14159265358979323846;
    // 8 x c x Q x s(u) x s(v), s(0) = cos(pi/4), s(1) = cos(pi/16).
    EXPECT_NEAR(blocks[0][0], 8 * -20 * 16 * 0.5, 1.0);
    EXPECT_NEAR(blocks[0][1], 8 * 7 * 11 * std::cos(pi / 4) * std::cos(pi / 16), 1.0);
}

TEST(PhotoScan, DataShorterThanFourBytesFails)
{
    TempDir dir;
    CmpFixtureShape shape;
    // The third string has five bytes, but its last two are the closing marker and do not count as
    // data, so it fails just like the three bytes before it.
    for (const std::string& data : {std::string(), std::string("\x5A\x5A\x5A"), std::string("\x5A\x5A\x5A\xFF\xD9")}) {
        std::string path = WritePhoto(dir, "SHORT.CMP", CmpHeaderBytes(shape) + data);
        std::vector<ComponentCoefficients> c;
        // The coefficient reader and the full decode must report the same failure for the same
        // file.
        EXPECT_EQ(ReadPhotoCoefficients(path.c_str(), c), -62) << data.size() << " bytes";
        EXPECT_EQ(DecodeRows(path).Result, -62) << data.size() << " bytes";
    }
}

TEST(PhotoScan, PastTheEndBlocksDecodeFromZeroBits)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = 64;
    shape.Height = 64;
    CmpFixture f = WriteCmpFixture(shape);
    std::string whole = WritePhoto(dir, "WHOLE.CMP", f.Cmp);
    // Keeps the whole header and the first third of the scan, so the decode starts normally and
    // runs out of data partway.
    std::string cut = WritePhoto(dir, "CUT.CMP", f.Cmp.substr(0, kCmpHeaderSize + (f.Cmp.size() - kCmpHeaderSize) / 3));
    std::vector<ComponentCoefficients> full, part;
    ASSERT_EQ(ReadPhotoCoefficients(whole.c_str(), full), 1);
    ASSERT_EQ(ReadPhotoCoefficients(cut.c_str(), part), 1);
    // The first MCU row is unchanged.
    for (int c = 0; c < 3; ++c) {
        // Coefficients are stored block after block, 64 to a block, so this many values cover the
        // top row of blocks.
        size_t firstRow = static_cast<size_t>(full[c].BlocksWide) * 64;  // one block row per MCU row
        EXPECT_TRUE(std::equal(full[c].Coefficients.begin(), full[c].Coefficients.begin() + firstRow,
                               part[c].Coefficients.begin()))
            << "component " << c;
    }
    // The last block of each component: zero bits give luminance AC values of -1
    // (code 00 is 1-bit values, bit 0 is -1) and chrominance end of block at once.
    const int16_t* lastY = &part[0].Coefficients[part[0].Coefficients.size() - 64];
    // Each of these coefficients uses up three zero bits, two for the code and one for the value,
    // and the 63 of them fill the block without an end of block.
    for (int n = 1; n < 64; ++n)
        EXPECT_EQ(lastY[n], -1) << "luminance AC " << n;
    for (int c = 1; c < 3; ++c) {
        const int16_t* last = &part[c].Coefficients[part[c].Coefficients.size() - 64];
        // The DC value is stored as a difference from the previous block of the same component.
        // Zero bits decode to a difference of size 0, so the last block repeats the value of the
        // one before it.
        const int16_t* before = last - 64;
        EXPECT_EQ(last[0], before[0]) << "no DC difference in component " << c;
        for (int n = 1; n < 64; ++n)
            EXPECT_EQ(last[n], 0) << "component " << c << " AC " << n;
    }
    // Running out of data after the first four bytes is not an error: the decode completes and
    // reports 1.
    EXPECT_EQ(DecodeRows(cut).Result, 1);
}

TEST(PhotoScan, AnyInputBufferSizeDecodesTheSame)
{
    TempDir dir;
    CmpFixtureShape shape;
    shape.Width = 48;
    shape.Height = 40;
    shape.Sampling = FixtureSampling::H2V2;
    shape.Quality = 10;  // fine quantisers: more bytes, more stuffed FFs
    CmpFixture f = WriteCmpFixture(shape);
    std::string path = WritePhoto(dir, "PIECES.CMP", f.Cmp);
    // Decoded before the buffer size is changed, so it shows the result at the default size.
    std::vector<uint8_t> reference = DecodePixels(path);
    for (uint32_t size : {1u, 2u, 3u, 7u, 64u, 1000u}) {
        // The size stays in force for later decodes until it is changed. Zero brings back the
        // default, and this happens before the comparison so that other tests are not affected.
        SetDecompressBufferSize(size);
        std::vector<uint8_t> pieces = DecodePixels(path);
        SetDecompressBufferSize(0);
        EXPECT_TRUE(pieces == reference) << "pieces of " << size;
    }
}

// A piece may end in the stored bytes FF D9 inside the data; only the two bytes at the
// very end of the file are a closing marker.
TEST(PhotoScan, EndMarkerCountsOnlyAtTheEndOfTheFile)
{
    TempDir dir;
    // Whether a scan contains the pair depends on the picture, so seeds are tried until one does.
    for (uint32_t seed = 1; seed < 200; ++seed) {
        CmpFixtureShape shape;
        shape.Width = 96;
        shape.Height = 64;
        shape.Quality = 5;
        CmpFixture f = WriteCmpFixture(shape, seed);
        size_t at = f.Cmp.find("\xFF\xD9", kCmpHeaderSize);
        // A pair in the last two bytes of the file is a real closing marker and would prove
        // nothing here, so that seed is passed over.
        if (at == std::string::npos || at + 2 >= f.Cmp.size())
            continue;
        std::string path = WritePhoto(dir, "INSIDE.CMP", f.Cmp);
        std::vector<uint8_t> whole = DecodePixels(path);
        // Pieces are counted from the start of the scan, behind the header. If the pair starts 100
        // bytes into the scan, the size is 102 and the first piece ends exactly on D9.
        SetDecompressBufferSize(static_cast<uint32_t>(at + 2 - kCmpHeaderSize));  // a piece ends there
        std::vector<uint8_t> pieces = DecodePixels(path);
        SetDecompressBufferSize(0);
        EXPECT_TRUE(pieces == whole) << "seed " << seed;
        // Comparing the two decodes alone would miss a scan cut short in both. The libjpeg result
        // for the same picture shows that the whole decode ran on past the pair, with a difference
        // of up to 2 allowed.
        EXPECT_LE(ComparePixels(whole, DecodeWithLibjpeg(f.Jpeg).Pixels).Max, 2);
        return;
    }
    // Reached only when none of the 199 seeds gives a usable pair. The test then fails instead of
    // passing without having checked anything.
    FAIL() << "no scan held the stored bytes FF D9";
}

}  // namespace
