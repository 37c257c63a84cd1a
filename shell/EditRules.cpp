/*
 * Pure functions behind the small edit controls: they take characters, numbers or texts and return
 * a decision, with no window and no state kept between calls.
 */
#include "EditRules.h"

#include <algorithm>
#include <cstring>

uint16_t CharacterClass(unsigned char c)
{
    if (c < 32)
        return kCharDigits | kCharLetters | kCharOthers;
    if (c >= '0' && c <= '9')
        return kCharDigits;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return kCharLetters;
    // Bytes from 128 up land here as well, so accented letters count as others, not as letters.
    return kCharOthers;
}

bool CharacterAllowed(uint16_t mask, unsigned char c)
{
    // Control characters (backspace, tab, ...) pass whatever the mask.
    return c < 32 || (CharacterClass(c) & mask) != 0;
}

SpinOutcome SpinStep(unsigned scrollCode, bool isNumber, int number, int16_t minimum, int16_t maximum, int& result)
{
    int step;
    switch (scrollCode) {
    case 0: step = 1; break;   // SB_LINEUP
    case 1: step = -1; break;  // SB_LINEDOWN
    default: return SpinOutcome::ignored;
    }
    const long next = static_cast<long>(number) + step;
    // The result is left unwritten when refused or ignored. With a maximum of 10, a step up from
    // 10 is refused; so is a step down from 20, since 19 is still outside.
    if (!isNumber || next < minimum || next > maximum)
        return SpinOutcome::refused;
    result = static_cast<int>(next);
    return SpinOutcome::stepped;
}

int TwoStateBitmapIndex(bool pressed, bool available)
{
    return (available ? 0 : 2) + (pressed ? 1 : 0);
}

int CaretAfterEdit(const char* previous, const char* current)
{
    const int b = previous ? static_cast<int>(std::strlen(previous)) : 0;
    const int c = current ? static_cast<int>(std::strlen(current)) : 0;
    if (b == 0 && c == 0)
        return 0;
    if (b == 0)
        return c - 1;
    if (c == 0)
        return 0;
    const int shorter = std::min(b, c);
    // The first difference marks the edit. "abd" to "abcd" differs at index 2 and gives 3, just
    // after the new letter; "abcd" to "abd" also differs at 2 but the text shrank, so the caret
    // stays at 2.
    for (int i = 0; i < shorter; ++i)
        if (previous[i] != current[i])
            return std::min(c, i + 1 - (c < b ? 1 : 0));
    return std::min(c, shorter + 1);
}
