/*
 * Converts between hex text and raw bytes, and builds text of a known length, for the expected and
 * reported contents of archives.
 */
#include "ArchiveHelpers.h"

#include <cctype>
#include <cstdio>

std::string Hex(const char* text)
{
    std::string out;
    // -1 means that no digit is waiting; two digits pair up even across blanks, and an unpaired
    // last digit is dropped.
    int high = -1;
    for (const char* p = text; *p; ++p) {
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            continue;
        int v = std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0' : (std::toupper(*p) - 'A' + 10);
        if (high < 0) {
            high = v;
        } else {
            out += static_cast<char>(high * 16 + v);
            high = -1;
        }
    }
    return out;
}

std::string ToHex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

std::string Pattern(size_t length)
{
    std::string s;
    for (size_t i = 0; i < length; ++i)
        s += static_cast<char>('a' + i % 26);
    return s;
}
