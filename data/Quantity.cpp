/*
 * Formats ingredient amounts as text and rescales them for a larger or smaller recipe. Init stores
 * the settings that Scale reads, so it comes first. Scale brings a measured amount to milliliters
 * or grams, multiplies it, picks a unit from the table and divides by that unit's size; counted
 * amounts skip the unit steps. Both kinds then pass through FormatAmountRange, which snaps
 * near-whole values and writes fractions or decimals. Results live in the scaler's own buffers,
 * and fractions in one static buffer, so a later call overwrites earlier text.
 */
#include "Quantity.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "AmountText.h"
#include "ErrorReporter.h"
#include "IngData.h"

namespace {

struct UnitRow {
    const char* name;
    const char* suffix;
    // Compared with the range's minimum in milliliters or grams: the row can be picked while the
    // minimum is below this. With 0 the scan passes over the row for any non-negative amount,
    // which leaves it reachable only as the first row of its run.
    double threshold;
    double size;  // milliliters for volumes, grams for weights
    int16_t system;
    // 1 and 2 are volumes with different unit choices (gallons only under 1, dashes only under 2);
    // 4 is weights.
    int16_t type;
};

// Rows of one system and type follow each other, largest unit first.
const UnitRow kUnits[CQuantityScaler::kTableRows] = {
    {"kiloliter", "s", 0, 1000000, 1, 2},
    {"liter", "s", 1000001, 1000, 1, 2},
    {"milliliter", "s", 1001, 1, 1, 2},
    {"kiloliter", "s", 0, 1000000, 1, 1},
    {"liter", "s", 1000001, 1000, 1, 1},
    {"milliliter", "s", 1001, 1, 1, 1},
    {"kilogram", "s", 0, 1000, 1, 4},
    {"gram", "s", 1001, 1, 1, 4},
    {"quart", "s", 9450, 946.35294, 0, 2},
    {"pint", "s", 3785, 473.17647, 0, 2},
    {"cup", "s", 3785, 236.58823, 0, 2},
    {"tablespoon", "s", 59, 14.78676, 0, 2},
    {"teaspoon", "s", 15, 4.92892, 0, 2},
    {"dash", "es", 1.23, 1, 0, 2},
    {"gallon", "s", 0, 3785.41176, 0, 1},
    {"quart", "s", 9450, 946.35294, 0, 1},
    {"pint", "s", 3785, 473.17647, 0, 1},
    {"cup", "s", 3785, 236.58823, 0, 1},
    {"ounce", "s", 0, 29.57353, 0, 1},
    {"tablespoon", "s", 59, 14.78676, 0, 1},
    {"teaspoon", "s", 15, 4.92892, 0, 1},
    {"pound", "s", 0, 453.592, 0, 4},
    {"ounce", "s", 453, 28.3495, 0, 4},
    {"grain", "s", 5, 0.0647989, 0, 4},
    {"quart", "s", 0, 1136.522, 2, 2},
    {"pint", "s", 4546, 568.261, 2, 2},
    {"cup", "s", 4546, 284.125, 2, 2},
    {"ounce", "s", 284, 28.4125, 2, 2},
    {"tablespoon", "s", 28, 14.206, 2, 2},
    {"teaspoon", "s", 14, 4.7354, 2, 2},
    {"gallon", "s", 0, 4546.09, 2, 1},
    {"quart", "s", 9092, 1136.522, 2, 1},
    {"pint", "s", 4546, 568.261, 2, 1},
    {"cup", "s", 4546, 284.131, 2, 1},
    {"ounce", "s", 0, 28.4125, 2, 1},
    {"tablespoon", "s", 28, 11.364, 2, 1},
    {"teaspoon", "s", 14, 4.7354, 2, 1},
    {"pound", "s", 0, 453.592, 2, 4},
    {"ounce", "s", 453, 28.3495, 2, 4},
    {"grain", "s", 5, 0.0647989, 2, 4},
    {"end", "", 0, 0, 4, 5},
};

constexpr int kTextTooLong = 7;

// Copies into a fixed field; TRUE when the text had to be cut.
bool CopyField(char* field, int capacity, const char* text)
{
    size_t n = std::strlen(text);
    // capacity leaves out the terminator, so the field must have capacity + 1 bytes.
    bool cut = n > static_cast<size_t>(capacity);
    if (cut)
        n = static_cast<size_t>(capacity);
    std::memcpy(field, text, n);
    field[n] = '\0';
    return cut;
}

// General notation with three significant digits, trailing zeros dropped.
void FormatDecimal(char* out, size_t size, double v)
{
    std::snprintf(out, size, "%.3g", v);
}

}  // namespace

// Only values just under a whole number move: 2.995 becomes 3, while 2.98 and 3.004 stay as they
// are.
double SnapToWhole(double value)
{
    double next = std::ceil(value);
    if (next != value && next - value <= 0.01)
        return next;
    return value;
}

// The result points to a static buffer that the next call overwrites, so take the text before
// calling again.
const char* FormatFraction(double value, bool dropSmall)
{
    static char text[64];
    double w = std::trunc(value);
    double f = value - w;
    // A fraction under a twentieth of the whole part is rounded away: 12.5 gives "12" (12 / 0.5 =
    // 24) and 16.75 gives "17", but 15.75 keeps its 3/4 because the ratio is exactly 20.
    if (f != 0.0 && dropSmall && w / f > 20.0) {
        if (f > 0.5833)
            w += 1.0;
        f = 0.0;
    }
    // A whole part beyond a 32-bit long, the size of long on Windows, becomes 0 before the cast.
    if (w > 2147483647.0)
        w = 0.0;
    long n = static_cast<long>(w + 0.0001);
    const char* frac = nullptr;
    // Each limit is the exclusive upper end of its fraction, so the order of the tests matters:
    // 0.33 passes 0.3125 and stops at 0.3542, giving "1/3". Below 0.06 the fraction vanishes; from
    // 0.9375 it carries, so 1.95 gives "2".
    if (f < 0.06) frac = nullptr;
    else if (f < 0.0937) frac = "1/16";
    else if (f < 0.1875) frac = "1/8";
    else if (f < 0.3125) frac = "1/4";
    else if (f < 0.3542) frac = "1/3";
    else if (f < 0.4167) frac = "3/8";
    else if (f < 0.5833) frac = "1/2";
    else if (f < 0.6458) frac = "5/8";
    else if (f < 0.6875) frac = "2/3";
    else if (f < 0.8125) frac = "3/4";
    else if (f < 0.9375) frac = "7/8";
    else ++n;
    if (n != 0 && frac)
        std::snprintf(text, sizeof text, "%ld %s", n, frac);
    else if (frac)
        std::snprintf(text, sizeof text, "%s", frac);
    else
        std::snprintf(text, sizeof text, "%ld", n);
    if (std::strlen(text) > 20)
        ReportErrorById(kTextTooLong);
    return text;
}

// Returns 1 on every path. Two zeros mean no amount and leave the buffer empty; text longer than
// size - 1 is cut without a report.
int FormatAmountRange(char* buffer, int size, bool decimal, double minimum, double maximum,
                      bool dropSmall)
{
    if (!buffer || size <= 0)
        return 1;
    buffer[0] = '\0';
    if (minimum == 0.0 && maximum == 0.0)
        return 1;
    // Snapping comes before the ends are compared, so 1.995 to 2 prints as a single "2".
    minimum = SnapToWhole(minimum);
    maximum = SnapToWhole(maximum);
    CString text;
    if (!decimal) {
        text = FormatFraction(minimum, dropSmall);
        // A maximum equal to or below the minimum adds nothing: 2 with a maximum of 0 prints "2".
        if (maximum - minimum > 0.001) {
            text += " to ";
            text += FormatFraction(maximum, dropSmall);
        }
    } else {
        char num[32];
        FormatDecimal(num, sizeof num, minimum);
        text = num;
        if (maximum - minimum > 0.001) {
            FormatDecimal(num, sizeof num, maximum);
            text += " to ";
            text += num;
        }
    }
    CopyField(buffer, size - 1, text);
    return 1;
}

// Returns 1 whatever the text holds; the outcome is in minimum and maximum.
int ParseQuantityText(const char* text, double* minimum, double* maximum)
{
    ParseAmountRange(text, minimum, maximum);
    return 1;
}

void CQuantityScaler::Init(int16_t mode, int16_t displayStyle, int16_t rangeFlag,
                           int seasoningPercent)
{
    m_nMode = mode;
    m_nDisplayStyle = displayStyle;
    m_nRangeFlag = rangeFlag;
    // The multiplier for seasonings when the recipe is doubled: 150 percent gives 1.5.
    m_dSeasoningFactor = seasoningPercent * 0.01;
    m_nRows = kTableRows;
}

// Style 0 shows fractions, so 1.02 reads "1" and stays singular; style 1 shows decimals, so "1.02"
// takes the plural. Any other style stays singular.
bool CQuantityScaler::TakesPlural(double amount) const
{
    return (m_nDisplayStyle == 0 && amount > 1.0312) || (m_nDisplayStyle == 1 && amount > 1.0);
}

CString CQuantityScaler::PluralUnit(const CString& unit, double amount) const
{
    if (!TakesPlural(amount))
        return unit;
    // Names repeat across systems but with the same suffix, so the first match will do. A unit not
    // in the table, "cups" included, comes back unchanged.
    for (const UnitRow& row : kUnits)
        if (unit.CompareNoCase(row.name) == 0)
            return unit + row.suffix;
    return unit;
}

CQuantityScaler::Result CQuantityScaler::ScaleIngredient(const CIngData& line, double scale)
{
    ScaleLine l;
    l.dMin = line.m_dMinQty;
    l.dMax = line.m_dMaxQty;
    l.nSystem = line.m_nSystem;
    l.nUnitType = line.m_nUnitType;
    l.dUnitFactor1 = line.m_dUnitFactor1;
    l.strUnit = line.m_strUnit;
    l.strName = line.m_strName;
    l.strPlural = line.m_strPlural;
    l.nSeasoning = line.m_nSeasoning;
    return Scale(l, scale);
}

CQuantityScaler::Result CQuantityScaler::Scale(const ScaleLine& line, double scale)
{
    // Holds the addresses of the member buffers, which are filled below; the next call on this
    // scaler replaces the texts.
    const Result result{m_szAmount, m_szUnit, m_szName};
    m_szAmount[0] = m_szUnit[0] = m_szName[0] = m_szUnitSuffix[0] = '\0';
    m_dMin = line.dMin;
    m_dMax = line.dMax;
    m_dScale = scale;
    m_nSystem = line.nSystem;
    // The table has no rows for type 3; it uses those of type 1.
    m_nUnitType = line.nUnitType == 3 ? 1 : line.nUnitType;
    m_dUnitFactor = line.dUnitFactor1;
    bool cut = CopyField(m_szUnit, kUnitSize, line.strUnit);
    cut |= CopyField(m_szName, kNameSize, line.strName);
    CopyField(m_szIngSuffix, sizeof m_szIngSuffix - 1, line.strPlural);
    m_nSeasoning = line.nSeasoning;

    // Reads m_dMax at the moment of the call, so on the normal path it must run after scaling and
    // unit conversion.
    auto nameWithPlural = [&] {
        CString name = m_szName;
        AppendPluralSuffix(name, m_dMax, m_szIngSuffix, m_nUnitType != 0);
        return CopyField(m_szName, kNameSize, name);
    };

    // Nothing to scale: the amount stays empty, and the line keeps its own unit.
    if (m_dScale == 0.0 || (m_dMin == 0.0 && m_dMax == 0.0) || m_nUnitType < 0 || m_nUnitType > 5) {
        cut |= nameWithPlural();
        if (cut)
            ReportErrorById(kTextTooLong);
        return result;
    }
    if (m_nSystem < 0 || m_nSystem > 2)
        m_nSystem = 0;
    const bool counted = m_nUnitType == 0 || m_nUnitType == 5;
    if (!counted)
        ScaleAmountRange(&m_dMin, &m_dMax, m_nUnitType, m_dUnitFactor);

    double s = m_dScale;
    // Seasonings grow more slowly or faster than the recipe, as the factor says. With 1.5, a scale
    // of 1.5 becomes 1.25, 2 becomes 1.5 and 4 becomes 3; the two formulas meet at 2. Below 1 the
    // scale applies unchanged.
    if (m_nSeasoning) {
        if (s >= 1.0 && s <= 2.0)
            s = (m_dSeasoningFactor - 1.0) * (s - 1.0) + 1.0;
        if (s > 2.0)
            s = s * m_dSeasoningFactor * 0.5;
    }
    // Scales the middle and keeps the width: 2 to 4 times 3 gives 8 to 10, not 6 to 12. Below 1
    // both ends are multiplied instead, since a fixed width could push the minimum below zero.
    if (s >= 1.0 && m_nRangeFlag && m_dMin != m_dMax) {
        double half = (m_dMax - m_dMin) * 0.5;
        double middle = (m_dMin + m_dMax) * s * 0.5;
        m_dMin = middle - half;
        m_dMax = middle + half;
    } else {
        m_dMin *= s;
        m_dMax *= s;
    }

    const UnitRow* chosen = nullptr;
    if (!counted) {
        int first = -1;
        for (int i = 0; i < m_nRows; ++i)
            if (kUnits[i].system == m_nSystem && kUnits[i].type == m_nUnitType) {
                first = i;
                break;
            }
        if (first >= 0) {
            // The run ends at the first row of another system or type, so rows of one kind must
            // stay adjacent in the table.
            int last = first;
            while (last + 1 < m_nRows && kUnits[last + 1].system == m_nSystem &&
                   kUnits[last + 1].type == m_nUnitType)
                ++last;
            // Scans from the smallest unit up and falls back to the largest. The minimum decides
            // for both ends: 50 to 70 ml in system 0, type 1 passes teaspoon (15), stops at
            // tablespoon (59) and becomes about 3.38 to 4.73 tablespoons.
            int pick = first;
            for (int i = last; i > first; --i)
                if (kUnits[i].threshold > m_dMin) {
                    pick = i;
                    break;
                }
            chosen = &kUnits[pick];
            CopyField(m_szUnitSuffix, sizeof m_szUnitSuffix - 1, chosen->suffix);
            m_dMin /= chosen->size;
            m_dMax /= chosen->size;
            // Milliliters, grams, dashes and grains are shown whole, with halves going down: 2.5
            // gives 2, 2.6 gives 3.
            if (chosen->size < 4.0) {
                auto roundHalfDown = [](double v) {
                    double w = std::floor(v);
                    return v - w > 0.5 ? w + 1.0 : w;
                };
                m_dMin = roundHalfDown(m_dMin);
                m_dMax = roundHalfDown(m_dMax);
            }
        }
    }

    // FormatAmountRange counts the terminator in its size, unlike CopyField, hence the + 1.
    FormatAmountRange(m_szAmount, kAmountSize + 1, m_nDisplayStyle != 0, m_dMin, m_dMax, true);
    if (chosen) {
        CString unit = chosen->name;
        // The maximum sets the plural, so "1/2 to 2" takes "cups".
        if (TakesPlural(m_dMax))
            unit += m_szUnitSuffix;
        cut |= CopyField(m_szUnit, kUnitSize, unit);
    }
    cut |= nameWithPlural();
    if (cut)
        ReportErrorById(kTextTooLong);
    return result;
}
