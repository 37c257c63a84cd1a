/*
 * Cleans, recodes and compares short C strings, mostly in the caller's buffer. Only the space
 * counts as a blank here; a tab is ordinary text. The two field text functions share one set of
 * tables, built at first use. TitleSoundsLike codes the title with SoundexWords and compares whole
 * codes, so the codes it is given must be made by the same rule.
 */
#include "TextUtil.h"

#include <cstdio>
#include <cstring>

char* TrimLeft(char* text)
{
    if (!text)
        return text;
    char* p = text;
    while (*p == ' ')
        ++p;
    // The ranges overlap, which memmove allows and memcpy does not; the extra byte carries the
    // terminator.
    if (p != text)
        std::memmove(text, p, std::strlen(p) + 1);
    return text;
}

char* TrimRight(char* text)
{
    if (!text)
        return text;
    size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ')
        text[--n] = '\0';
    return text;
}

bool IsBlank(const char* text)
{
    if (!text)
        return true;
    for (; *text; ++text)
        if (*text != ' ')
            return false;
    return true;
}

const char* SkipSpaces(const char*& p)
{
    while (*p == ' ')
        ++p;
    return p;
}

void StripLeadingZeros(char* text)
{
    if (!text)
        return;
    char* out = text;
    // Stays true through a run of zeros, so "0010" loses its first two and keeps the last one. The
    // write position never passes the read position, which makes the work in place possible.
    bool wordStart = true;
    for (const char* in = text; *in; ++in) {
        if (*in == ' ') {
            *out++ = *in;
            wordStart = true;
        } else if (*in != '0') {
            *out++ = *in;
            wordStart = false;
        } else if (!wordStart) {
            *out++ = *in;
        }
    }
    *out = '\0';
}

void FormatDuration(int16_t minutes, char* out, int size)
{
    int m = minutes < 0 ? 0 : minutes;
    int hours = m / 60;
    if (hours > 99) {
        hours = 99;
        // Resets the minutes as well: 5999 gives "99:59", but 6000 and more give "99:00".
        m = 99 * 60;
    }
    std::snprintf(out, static_cast<size_t>(size), "%d:%02d", hours, m % 60);
}

namespace {

// The foreign sources store printable characters rotated through the 95 codes
// 32 to 126; decoding turns the rotation back.
constexpr int kPrintable = 95;
constexpr int kShift = 47;

// Takes c from 32 to 126 and a by that is not negative, and stays in that range: code 100 moved by
// 47 gives 32 + 115 % 95 = 52.
char Rotate(int c, int by)
{
    return static_cast<char>(32 + (c - 32 + by) % kPrintable);
}

struct Tables {
    char decode[96];  // blank; codes 36 to 127; codes 33 to 35
    char encode[95];  // codes 32 to 126
    Tables()
    {
        for (int c = 32; c <= 126; ++c)
            encode[c - 32] = Rotate(c, kShift);
        // Goes forward by the remaining 48 to complete the circle, so 52 comes back as 100. Code
        // 127 lies outside the rotation and maps to itself.
        auto back = [](int c) { return c == 127 ? static_cast<char>(127) : Rotate(c, kPrintable - kShift); };
        decode[0] = back(32);
        // Codes 36 to 127 land at 1 to 92, and 33 to 35 at 93 to 95. DecodeFieldText repeats these
        // offsets, so both must change together.
        for (int c = 36; c <= 127; ++c)
            decode[c - 35] = back(c);
        for (int c = 33; c <= 35; ++c)
            decode[c + 60] = back(c);
    }
};

const Tables& FieldTables()
{
    static const Tables t;
    return t;
}

}  // namespace

void DecodeFieldText(char* text)
{
    if (!text)
        return;
    const Tables& t = FieldTables();
    // Unsigned, so bytes above 127 do not turn negative in the range tests; they and the control
    // codes stay as they are. No result is 0, so the text keeps its length.
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p) {
        if (*p < 32 || *p > 127)
            continue;
        if (*p == 32)
            *p = static_cast<unsigned char>(t.decode[0]);
        else if (*p >= 36)
            *p = static_cast<unsigned char>(t.decode[*p - 35]);
        else
            *p = static_cast<unsigned char>(t.decode[*p + 60]);
    }
}

void EncodeFieldText(char* text)
{
    if (!text)
        return;
    const Tables& t = FieldTables();
    for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
        if (*p >= 32 && *p <= 126)
            *p = static_cast<unsigned char>(t.encode[*p - 32]);
}

int SoundClassOf(char upperLetter)
{
    static const char* const kGroups[] = {"BFPV", "CGJKQSXZ", "DT", "L", "MN", "R"};
    // strchr also finds the terminator, so a zero character would otherwise land in the first
    // group.
    if (!upperLetter)
        return 0;
    for (int g = 0; g < 6; ++g)
        if (std::strchr(kGroups[g], upperLetter))
            return g + 1;
    return 0;
}

namespace {

// Bytes from 0xC0 up count as letters too. SoundClassOf gives them 0, so inside a word they
// separate like vowels.
bool IsWordLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0;
}

char UpperAscii(unsigned char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
}

}  // namespace

// Writes at most maxCodes codes, each with its terminator; words beyond that are ignored. Null
// text gives a count of 0.
void SoundexWords(const char* text, char (*codes)[5], int maxCodes, int* count)
{
    *count = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p && *count < maxCodes) {
        while (*p && !IsWordLetter(*p))
            ++p;
        if (!*p)
            break;
        char* code = codes[*count];
        int n = 0;
        char first = UpperAscii(*p++);
        code[n++] = first;
        // The first letter's class counts as already written: in "Pfister" the f adds nothing, and
        // the code is P236.
        int previous = SoundClassOf(first);
        for (; *p && (IsWordLetter(*p) || *p == '\''); ++p) {
            if (*p == '\'')
                continue;
            char u = UpperAscii(*p);
            int c = SoundClassOf(u);
            if (c != 0 && c != previous && n < 4)
                code[n++] = static_cast<char>('0' + c);
            // H and W leave the class before them in force, so the s and c of "Ashcraft" count
            // once: A261.
            if (u != 'H' && u != 'W')
                previous = c;
        }
        while (n < 4)
            code[n++] = '0';
        code[4] = 0;
        ++*count;
    }
}

bool TitleSoundsLike(const char* title, const char (*codes)[5], int count)
{
    constexpr int kMaxWords = 64;
    char words[kMaxWords][5];
    int n = 0;
    SoundexWords(title, words, kMaxWords, &n);
    for (int i = 0; i < count; ++i) {
        bool found = false;
        for (int j = 0; j < n && !found; ++j)
            found = std::strcmp(codes[i], words[j]) == 0;
        if (!found)
            return false;
    }
    // Without any codes the loop finds nothing missing, yet the answer is false.
    return count > 0;
}
