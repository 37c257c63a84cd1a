/*
 * Reads typed amounts into numbers, scales them and picks singular or plural wording.
 * ParseAmountRange cuts the text at a separator and hands each side to ParseAmount, which steps
 * from number to number with SkipNumber and reads each one with ReadNumber. The scaling, nutrition
 * and plural functions work on plain values and share no state with the parser.
 */
#include "AmountText.h"

#include <cstdlib>
#include <cstring>

#include "IngData.h"

namespace {

const char kNumberChars[] = "0123456789.";

bool IsNumberChar(char c)
{
    // strchr also matches the terminating zero, so c is tested first; otherwise SkipNumber would
    // run past the end of the text.
    return c && std::strchr(kNumberChars, c);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// strtod without locale surprises: digits with at most one point.
double ReadNumber(const char* p)
{
    double whole = 0.0;
    while (IsDigit(*p))
        whole = whole * 10.0 + (*p++ - '0');
    if (*p == '.') {
        ++p;
        double scale = 0.1;
        while (IsDigit(*p)) {
            whole += (*p++ - '0') * scale;
            scale *= 0.1;
        }
    }
    return whole;
}

}  // namespace

const char* SkipNumber(const char* p)
{
    while (IsNumberChar(*p))
        ++p;
    while (*p && !IsDigit(*p))
        ++p;
    return p;
}

const char* ParseAmount(const char* p, double* out)
{
    while (*p && !IsNumberChar(*p))
        ++p;
    if (!*p) {
        *out = 0.0;
        return p;
    }
    *out = ReadNumber(p);
    if (!std::strchr(p, '/'))
        return p;
    const char* next = SkipNumber(p);
    const char* slash = std::strchr(p, '/');
    double numerator;
    const char* denominatorAt;
    // In "1/2" the next number is the 2, past the slash, so 1 is the numerator; in "1 1/2" it is
    // the 1 before the slash, giving 1 + 1/2.
    if (slash < next) {  // a plain fraction
        numerator = *out;
        *out = 0.0;
        denominatorAt = next;
    } else {  // a whole number and a fraction
        numerator = ReadNumber(next);
        denominatorAt = SkipNumber(next);
    }
    double denominator = ReadNumber(denominatorAt);
    // A zero denominator adds nothing, so "1 1/0" stays 1.
    if (denominator != 0.0)
        *out += numerator / denominator;
    return p;
}

void ParseAmountRange(const char* text, double* low, double* high)
{
    char copy[41];
    std::strncpy(copy, text ? text : "", 40);
    copy[40] = '\0';
    char* sep = nullptr;
    for (const char* s : {"to", "TO", "To", "tO"})
        if ((sep = std::strstr(copy, s)) != nullptr)
            break;
    if (!sep)
        sep = std::strchr(copy, '-');
    const char* rest = nullptr;
    if (sep) {
        rest = sep + 1;
        *sep = '\0';  // the copy ends at the separator; the rest starts after its first letter
    }
    // The cut has to come first, because ParseAmount looks for a slash up to the end of the text:
    // an uncut "2 to 2 1/2" would read as 2 + 2/1, a low end of 4.
    ParseAmount(copy, low);
    if (rest)
        ParseAmount(rest, high);
    else
        *high = 0.0;
    if (*high < *low)
        *high = *low;
}

void ScaleAmountRange(double* low, double* high, int unitType, double unitFactor1)
{
    double f = 1.0;
    if (unitType >= 1 && unitType <= 3)
        f = unitFactor1 * kMillilitersPerOunce;
    else if (unitType == 4)
        f = unitFactor1 * kGramsPerOunce;
    *low *= f;
    *high *= f;
}

double IngredientNutritionFactor(int unitType, double unitFactor1, double unitFactor2,
                                 double perPiece, double perLiquid, double perDry)
{
    switch (unitType) {
    case 0:
    case 5: return perPiece * unitFactor1;
    case 1: return perLiquid * unitFactor1;
    case 2: return perDry * unitFactor1;
    // Uses the liquid weight with the first factor, or the dry weight with the second when the
    // liquid weight is not positive.
    case 3: return perLiquid > 0.0 ? perLiquid * unitFactor1 : perDry * unitFactor2;
    case 4: return unitFactor1 * kGramsPerOunce;
    default: return 1.0;
    }
}

double IngredientNutritionFactor(const CIngData& line)
{
    return IngredientNutritionFactor(line.m_nUnitType, line.m_dUnitFactor1, line.m_dUnitFactor2,
                                     line.m_dPieceWeight, line.m_dLiquidWeight, line.m_dDryWeight);
}

void ApplyPluralForm(CString& name, double amount)
{
    int open = name.Find('(');
    if (open < 0)
        return;
    if (amount <= 1.0) {
        name = name.Left(open);
        return;
    }
    int close = name.Find(')', open + 1);
    if (close < 0)
        return;
    CString inner = name.Mid(open + 1, close - open - 1);
    if (inner.GetLength() >= 3)
        name = inner;
    else
        name = name.Left(open) + inner;
}

void AppendPluralSuffix(CString& text, double amount, CString suffix, bool always)
{
    // Blanks are tested on a copy, because a leading blank in the suffix is kept and appended.
    CString blank = suffix;
    blank.TrimLeft(" ");
    if (blank.IsEmpty())
        return;
    text.TrimRight(" ");
    suffix.TrimRight(" ");
    if (!always && amount <= 1.0312)
        return;
    // "berry" with "-ies" loses its y and becomes "berries".
    if (suffix[0] == '-') {
        if (!text.IsEmpty())
            text = text.Left(text.GetLength() - 1);
        text += suffix.Mid(1);
    } else {
        text += suffix;
    }
}
