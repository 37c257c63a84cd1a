#include "ServingsRules.h"

int32_t ReadServingsText(const char* pszText)
{
    if (!pszText)
        return 0;
    const char* p = pszText;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (*p == '-' || *p == '+')
        negative = *p++ == '-';
    int32_t value = 0;
    bool digits = false;
    for (; *p >= '0' && *p <= '9'; ++p) {
        digits = true;
        if (value <= kMaxServings)
            value = value * 10 + (*p - '0');
    }
    while (*p == ' ')
        ++p;
    if (!digits || *p != '\0')
        return 0;
    return negative ? -value : value;
}

ServingsOutcome ChooseServings(ServingsChoice choice, int16_t nStored, const char* pszEdit)
{
    int32_t servings = nStored;
    switch (choice) {
    case ServingsChoice::Halve: servings = nStored / 2; break;
    case ServingsChoice::Double: servings = static_cast<int32_t>(nStored) * 2; break;
    case ServingsChoice::SetTo: servings = ReadServingsText(pszEdit); break;
    case ServingsChoice::Restore:
        // The stored servings are the record's own: given back as they are.
        return {true, false, nStored};
    }
    // Mend: halving 1, setting 0 or doubling past 999 would leave servings
    // nobody can scale to; it is refused with the range message.
    if (servings < kMinServings || servings > kMaxServings)
        return {false, true, 0};
    return {true, false, static_cast<int16_t>(servings)};
}
