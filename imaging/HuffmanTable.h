#pragma once
// Huffman tables of the scan: the fixed example tables of the baseline standard
// (Annex K.3 to K.6) and the two-level lookup the decoder reads them through.

#include <cstddef>
#include <cstdint>
#include <vector>

// A table as the standard stores it: 16 code-length counts, then the symbols.
struct HuffmanTableDef {
    uint8_t Counts[16];
    const uint8_t* Symbols;

    int SymbolCount() const;
};

extern const HuffmanTableDef kStdLuminanceDc;    // K.3
extern const HuffmanTableDef kStdChrominanceDc;  // K.4
extern const HuffmanTableDef kStdLuminanceAc;    // K.5
extern const HuffmanTableDef kStdChrominanceAc;  // K.6

bool SameHuffmanTable(const HuffmanTableDef& a, const HuffmanTableDef& b);

// Resolves any code of up to 16 bits with at most two reads: a first level indexed by
// the top `rootBits` bits (11 for DC, 10 for AC) and second levels of the rest.
class HuffmanLookup {
public:
    // False when the counts do not describe a prefix code.
    bool Build(const HuffmanTableDef& table, int rootBits);

    // For the next 16 bits of the stream: (code length << 8) | symbol, or 0 when no
    // code starts with these bits.
    uint16_t Lookup(uint32_t next16) const
    {
        int16_t e = m_root[next16 >> m_subBits];
        if (e >= 0)
            return static_cast<uint16_t>(e);
        return static_cast<uint16_t>(m_sub[(static_cast<size_t>(-e - 1) << m_subBits) | (next16 & m_subMask)]);
    }

private:
    int m_subBits = 0;
    uint32_t m_subMask = 0;
    std::vector<int16_t> m_root;  // negative: -(second-level table number + 1)
    std::vector<int16_t> m_sub;
};
