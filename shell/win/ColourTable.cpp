/*
 * Turns strings from the string table into colours, splitting each into three fixed-width groups
 * that are parsed separately and reduced to bytes.
 */
#include "ColourTable.h"

#include <cstring>

#include "WinSeam.h"

namespace {

constexpr int kGroupLength = 3;

// The number at the start of a three-character group, read as atoi reads it.
int GroupValue(const char* group)
{
    // The extra zero ends the copy, so parsing cannot run on into the next group.
    char part[kGroupLength + 1] = {};
    std::strncpy(part, group, kGroupLength);
    const char* p = part;
    while (*p == ' ' || *p == '\t')
        ++p;
    int sign = 1;
    if (*p == '-' || *p == '+') {
        sign = *p == '-' ? -1 : 1;
        ++p;
    }
    int value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + (*p - '0');
    return sign * value;
}

BYTE ToByte(int value)
{
    // Keeps the low eight bits: 300 becomes 44 and -1 becomes 255.
    return static_cast<BYTE>(value & 0xFF);
}

}  // namespace

COLORREF ParseColourText(const char* text)
{
    // Zero-filled, so null text gives black and "255" alone gives pure red.
    char groups[3 * kGroupLength + 1] = {};
    if (text)
        std::strncpy(groups, text, sizeof groups - 1);
    return RGB(ToByte(GroupValue(groups)), ToByte(GroupValue(groups + kGroupLength)),
               ToByte(GroupValue(groups + 2 * kGroupLength)));
}

void LoadColourTable(const UINT (&ids)[kColourTableSize], COLORREF (&colours)[kColourTableSize])
{
    for (int i = 0; i < kColourTableSize; ++i) {
        if (ids[i] == 0)
            continue;
        char text[16] = {};
        VxcLoadString(ids[i], text, sizeof text);
        colours[i] = ParseColourText(text);
    }
}
