#pragma once
// The bit reader of the entropy-coded scan. Bytes enter most significant bit first;
// FF 00 stands for the data byte FF; FF followed by anything else is a marker, after
// which (as after the end of the input) only zero bits enter.

#include <cstddef>
#include <cstdint>

struct InputPiece {
    const uint8_t* Data = nullptr;
    size_t Count = 0;
    bool Last = false;  // no piece follows this one
};

// Where the compressed bytes come from, piece by piece, with the byte shift removed.
class CompressedInput {
public:
    virtual ~CompressedInput() = default;
    // Fills `piece`; a count of 0 means the input has ended. 0, or a negative code.
    virtual int RefillCompressedInput(InputPiece& piece) = 0;
};

// The bits read ahead: valid bits at the top, zeros below.
struct BitWindow {
    uint64_t Bits = 0;
    int Count = 0;

    uint32_t Peek16() const { return static_cast<uint32_t>(Bits >> 48); }
    void Skip(int n)
    {
        Bits <<= n;
        Count -= n;
    }
    // The next `n` bits (0 to 16) as an unsigned number.
    uint32_t Take(int n)
    {
        if (n == 0)
            return 0;
        uint32_t v = static_cast<uint32_t>(Bits >> (64 - n));
        Skip(n);
        return v;
    }
};

class BitReader {
public:
    explicit BitReader(CompressedInput& input) : m_input(input) {}

    // Fetches the first piece (-62 when the whole input holds fewer than 4 bytes),
    // skips markers at the start and fills the buffer. 0, or a negative code.
    int Prime();

    // At least 32 bits are available after this (zero bits past the end).
    void Ensure32()
    {
        if (m_window.Count < 32)
            Fill();
    }
    uint32_t Peek16() const { return m_window.Peek16(); }
    void Skip(int n) { m_window.Skip(n); }
    uint32_t Take(int n) { return m_window.Take(n); }

    // A decoder may keep the window in its own variable for a stretch of
    // reads: Load gives it, Store takes it back, Refill tops up a loaded copy.
    void Load(BitWindow& window) const { window = m_window; }
    void Store(const BitWindow& window) { m_window = window; }
    void Refill(BitWindow& window)
    {
        m_window = window;
        Fill();
        window = m_window;
    }

    bool MarkerMet() const { return m_marker; }
    bool InputEnded() const { return m_stopped; }
    int Error() const { return m_error; }

private:
    void Fill();
    bool FetchPiece();
    int PeekByte();

    CompressedInput& m_input;
    BitWindow m_window;
    const uint8_t* m_next = nullptr;
    const uint8_t* m_end = nullptr;
    bool m_lastPiece = false;
    bool m_marker = false;
    bool m_stopped = false;  // no more bytes are taken
    int m_error = 0;
};
