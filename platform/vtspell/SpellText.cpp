/*
 * Sorts bytes into capitals, small letters and the rest by fixed Windows-1252 ranges, so the
 * results do not depend on the C locale. The word functions build on these byte tests: CaseOf sums
 * up how a word is written, and InCase puts another word into that form. Each conversion maps one
 * byte to one byte, so a word keeps its length.
 */
#include "SpellText.h"

namespace vtspell {

namespace {

// The Windows-1252 letters outside A-Z that have a partner of the other case.
struct CasePair {
    unsigned char upper;
    unsigned char lower;
};
// These pairs are not 0x20 apart (0x8A to 0x9A is 0x10, 0x9F to 0xFF is 0x60), so the arithmetic
// for the other letters cannot serve them.
constexpr CasePair kExtraPairs[] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8E, 0x9E}, {0x9F, 0xFF}};

bool IsUpperLetter(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return true;
    // 0xD7 is the multiplication sign, which sits among the accented capitals.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return true;
    for (const CasePair& p : kExtraPairs)
        if (c == p.upper)
            return true;
    return false;
}

bool IsLowerLetter(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return true;
    // 0xF7 is the division sign, the one byte in this range that is not a letter.
    if (c >= 0xDF && c != 0xF7)
        return true;  // 0xDF (sharp s) has no capital of its own
    for (const CasePair& p : kExtraPairs)
        if (c == p.lower)
            return true;
    // These count as small letters but have no partner here, so ToUpper returns them unchanged.
    return c == 0xAA || c == 0xB5 || c == 0xBA;
}

}  // namespace

bool IsLetter(unsigned char c)
{
    return IsUpperLetter(c) || IsLowerLetter(c);
}

unsigned char ToLower(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    for (const CasePair& p : kExtraPairs)
        if (c == p.upper)
            return p.lower;
    return c;
}

unsigned char ToUpper(unsigned char c)
{
    // The range ends at 0xFE because 0xFF has its capital in the table; subtracting 0x20 would
    // turn it into 0xDF, the sharp s.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<unsigned char>(c - 0x20);
    for (const CasePair& p : kExtraPairs)
        if (c == p.lower)
            return p.upper;
    return c;
}

std::string Lowered(const std::string& word)
{
    std::string out = word;
    for (char& c : out)
        c = static_cast<char>(ToLower(static_cast<unsigned char>(c)));
    return out;
}

std::string Uppered(const std::string& word)
{
    std::string out = word;
    for (char& c : out)
        c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
    return out;
}

// Characters that are not letters count for neither side, so an empty word or one of digits alone
// is Lower.
WordCase CaseOf(const std::string& word)
{
    int upper = 0;
    int lower = 0;
    bool firstUpper = false;
    for (size_t i = 0; i < word.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        if (IsUpperLetter(c)) {
            ++upper;
            if (i == 0)
                firstUpper = true;
        } else if (IsLowerLetter(c)) {
            ++lower;
        }
    }
    if (upper == 0)
        return WordCase::Lower;
    // A lone "A" is Capitalized, so a suggestion made for it is not written all in capitals; "AB"
    // and "A1" are Upper.
    if (lower == 0)
        return upper == 1 && firstUpper && word.size() == 1 ? WordCase::Capitalized : WordCase::Upper;
    if (firstUpper && upper == 1)
        return WordCase::Capitalized;
    return WordCase::Mixed;
}

std::string InCase(const std::string& word, WordCase wordCase)
{
    switch (wordCase) {
    case WordCase::Lower: return Lowered(word);
    case WordCase::Upper: return Uppered(word);
    // Only the first byte changes; capitals further on stay as they are.
    case WordCase::Capitalized: {
        std::string out = word;
        if (!out.empty())
            out[0] = static_cast<char>(ToUpper(static_cast<unsigned char>(out[0])));
        return out;
    }
    case WordCase::Mixed: break;
    }
    return word;
}

}  // namespace vtspell
