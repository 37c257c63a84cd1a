/*
 * Turns compressed bytes into a 64-bit window of bits for a decoder. Prime resets the state,
 * fetches the first piece and skips leading markers; Fill then tops up the window, calling
 * FetchPiece when a piece runs out. A marker, the end of input or an error stops the intake, and
 * zero bits follow.
 */
#include "BitReader.h"

#include "ImagingErrors.h"

bool BitReader::FetchPiece()
{
    if (m_lastPiece || m_error)
        return false;
    InputPiece piece;
    int rc = m_input.RefillCompressedInput(piece);
    if (rc < 0) {
        m_error = rc;
        return false;
    }
    m_next = piece.Data;
    m_end = piece.Data + piece.Count;
    m_lastPiece = piece.Last || piece.Count == 0;
    return piece.Count > 0;
}

int BitReader::PeekByte()
{
    if (m_next == m_end && !FetchPiece())
        return -1;
    return *m_next;
}

int BitReader::Prime()
{
    m_window.Bits = 0;
    m_window.Count = 0;
    m_marker = false;
    m_stopped = false;
    m_lastPiece = false;
    m_error = 0;
    bool got = FetchPiece();
    if (m_error)
        return m_error;
    // Only a first piece that is also the last can be judged short; a small one with more to
    // follow passes.
    if (!got || (m_lastPiece && m_end - m_next < 4))
        return imaging::kErrShortInput;

    // Markers at the start are skipped; a stuffed FF there is data.
    for (;;) {
        int b = PeekByte();
        if (b != 0xFF)
            break;
        ++m_next;
        int n = PeekByte();
        if (n < 0) {
            m_stopped = true;
            break;
        }
        ++m_next;
        if (n == 0) {
            // Both bytes are already consumed, so the FF goes into the window directly and Fill
            // continues below it.
            m_window.Bits = uint64_t{0xFF} << 56;
            m_window.Count = 8;
            break;
        }
    }
    m_marker = false;
    Fill();
    return m_error;
}

void BitReader::Fill()
{
    // Most bytes are neither FF nor the last of a piece.
    while (m_window.Count <= 56 && !m_stopped && m_next != m_end && *m_next != 0xFF) {
        m_window.Bits |= static_cast<uint64_t>(*m_next++) << (56 - m_window.Count);
        m_window.Count += 8;
    }
    while (m_window.Count <= 56) {
        if (m_stopped) {
            m_window.Count = 64;  // the bits below the valid ones are already zero
            return;
        }
        if (m_next == m_end && !FetchPiece()) {
            m_stopped = true;
            continue;
        }
        uint32_t b = *m_next++;
        if (b == 0xFF) {
            // PeekByte may fetch the next piece, so an FF ending one piece still pairs with a 00
            // opening the next.
            int n = PeekByte();
            if (n != 0) {
                m_marker = n > 0;
                m_stopped = true;
                continue;
            }
            ++m_next;
        }
        m_window.Bits |= static_cast<uint64_t>(b) << (56 - m_window.Count);
        m_window.Count += 8;
    }
}
