/*
 * Converts text between Windows-1252 and UTF-8 by way of Unicode code points, using one table for
 * the bytes 0x80 to 0x9F in both directions. Towards the driver, bytes from 0x80 up are looked up
 * and encoded in two or three bytes. From the driver, pure ASCII is copied at once; otherwise
 * sequences are decoded and checked one at a time, and each valid one shrinks to a single byte.
 */
#include "OdbcText.h"

#include <cstdint>

namespace {

// Code points of the bytes 0x80 to 0x9F; the unassigned ones map to themselves.
const uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

uint32_t CodePointOf(unsigned char byte)
{
    // Outside this range a Windows-1252 byte equals its code point. Inside it the table decides,
    // so 0x80 gives 0x20AC.
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

// The Windows-1252 byte of a code point, or '?' when it has none.
char ByteOf(uint32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    // Searches the table backwards: 0x20AC stands at index 0 and gives 0x80. The self-mapped
    // entries are found as well, so those bytes survive a round trip.
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, uint32_t cp)
{
    // Three bytes suffice because the largest code point in the table is 0x2122. For example,
    // 0x20AC becomes E2 82 AC.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at p (with its code point), 0 when invalid.
size_t DecodeUtf8(const unsigned char* p, size_t left, uint32_t& cp)
{
    unsigned char b = p[0];
    size_t n;
    uint32_t min;
    // 0xC0 and 0xC1 are left out because they could only start an overlong form of an ASCII
    // character.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2; cp = b & 0x1F; min = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3; cp = b & 0x0F; min = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4; cp = b & 0x07; min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (left < n)
        return 0;
    for (size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms, surrogates and values beyond Unicode. E0 80 80, for instance,
    // decodes to 0, below the minimum of 0x800.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

}  // namespace

std::string OdbcTextToDriver(const char* text, size_t length)
{
    std::string out;
    if (!text)
        return out;
    out.reserve(length + length / 8);
    for (size_t i = 0; i < length; ++i) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        if (b < 0x80)
            out += static_cast<char>(b);
        else
            AppendUtf8(out, CodePointOf(b));
    }
    return out;
}

CString OdbcTextFromDriver(const char* text, size_t length)
{
    return CString(OdbcBytesFromDriver(text, length));
}

std::string OdbcBytesFromDriver(const char* text, size_t length)
{
    if (!text)
        return std::string();
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    size_t ascii = 0;
    while (ascii < length && p[ascii] < 0x80)
        ++ascii;
    if (ascii == length)
        return std::string(text, length);  // the usual case: nothing to convert
    std::string out(text, ascii);
    // The result cannot outgrow the input, since two to four bytes become one and stray bytes stay
    // single.
    out.reserve(length);
    for (size_t i = ascii; i < length;) {
        if (p[i] < 0x80) {
            out += static_cast<char>(p[i]);
            ++i;
            continue;
        }
        uint32_t cp = 0;
        size_t n = DecodeUtf8(p + i, length - i, cp);
        // An 0xE9 followed by a space lacks its continuation byte, so it is copied alone and
        // decoding resumes at the space.
        if (n == 0) {
            out += static_cast<char>(p[i]);
            ++i;
        } else {
            out += ByteOf(cp);
            i += n;
        }
    }
    return out;
}
