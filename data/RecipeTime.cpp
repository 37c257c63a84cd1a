/*
 * Turns a time text into minutes and back: the text is split at its first colon, each part
 * saturates on its own, and the total is formed in 64 bits. Formatting does not fully reverse
 * this, because it drops negative parts and caps the hours.
 */
#include "RecipeTime.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// atoi's reading without its undefined overflow: the value saturates.
int ReadWholeNumber(const char* p, const char* end)
{
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f'))
        ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    int64_t value = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Held at INT_MAX + 1 after each digit, so the next multiplication cannot overflow and a
        // negated value can still reach INT_MIN.
        if (value > static_cast<int64_t>(INT_MAX) + 1)
            value = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

int Saturate(int64_t v)
{
    return v > INT_MAX ? INT_MAX : (v < INT_MIN ? INT_MIN : static_cast<int>(v));
}

}  // namespace

int ParseMinutes(const char* text, int& hours, int& minutes)
{
    if (!text)
        text = "";
    const char* end = text + std::strlen(text);
    // A second colon just ends the minutes: "1:30:15" gives 1 and 30.
    if (const char* colon = std::strchr(text, ':')) {
        hours = ReadWholeNumber(text, colon);
        minutes = ReadWholeNumber(colon + 1, end);
    } else {
        hours = 0;
        minutes = ReadWholeNumber(text, end);
    }
    return minutes;
}

int TotalMinutes(const char* text)
{
    int hours = 0;
    int minutes = 0;
    ParseMinutes(text, hours, minutes);
    // Minutes need not be below 60: "1:90" gives 150.
    return Saturate(static_cast<int64_t>(hours) * 60 + minutes);
}

const char* FormatMinutes(int hours, int minutes)
{
    static char s_buffer[18];  // shared: every call overwrites it
    std::memset(s_buffer, 0, sizeof s_buffer);
    int64_t h = hours < 0 ? 0 : hours;
    int64_t m = minutes < 0 ? 0 : minutes;
    h += m / 60;
    m %= 60;
    // Only the hours are cut, after the carry: 0 and 6030 become 100 and 30, shown as "99:30".
    if (h > 99)
        h = 99;
    std::snprintf(s_buffer, sizeof s_buffer, "%d:%02d", static_cast<int>(h), static_cast<int>(m));
    return s_buffer;
}
