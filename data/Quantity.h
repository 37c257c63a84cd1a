#pragma once
// Amounts as kitchen fractions or decimals, ranges, and the scaling of an
// ingredient line into the best-fitting unit of its measuring system.

#include <cstdint>

#include "CString.h"

class CIngData;

// The value as "1 1/2", "1/3", "3"; small fractions of large amounts dropped
// when asked. The text lives in one shared buffer that the next call overwrites.
const char* FormatFraction(double value, bool dropSmall);
// Writes the amount or range ("1 to 2") into the buffer; decimal style uses
// three significant digits. Returns 1.
int FormatAmountRange(char* buffer, int size, bool decimal, double minimum, double maximum,
                      bool dropSmall);
int ParseQuantityText(const char* text, double* minimum, double* maximum);
// A value within 0.01 below the next whole number becomes that number.
double SnapToWhole(double value);

// What the scaler needs of an ingredient line.
struct ScaleLine {
    double dMin = 0;
    double dMax = 0;
    int16_t nSystem = 0;
    int16_t nUnitType = 0;
    double dUnitFactor1 = 1;
    CString strUnit;
    CString strName;
    CString strPlural;
    int16_t nSeasoning = 0;
};

struct CQuantityScaler {
    static constexpr int kAmountSize = 40;
    static constexpr int kUnitSize = 40;
    static constexpr int kNameSize = 76;
    static constexpr uint16_t kTableRows = 41;

    struct Result {
        const char* amount;
        const char* unit;
        const char* name;
    };

    void Init(int16_t mode, int16_t displayStyle, int16_t rangeFlag, int seasoningPercent);
    Result ScaleIngredient(const CIngData& line, double scale);
    Result Scale(const ScaleLine& line, double scale);
    // A measure of the unit table takes its plural above one, as scaled lines
    // show it; any other unit text comes back as it is.
    CString PluralUnit(const CString& unit, double amount) const;

    bool TakesPlural(double amount) const;

    int16_t m_nMode = 3;
    int16_t m_nSystem = 0;
    int16_t m_nUnitType = 0;
    int16_t m_nDisplayStyle = 0;
    int16_t m_nRangeFlag = 1;
    double m_dSeasoningFactor = 1.5;
    double m_dUnitFactor = 1;
    double m_dMin = 0;
    double m_dMax = 0;
    double m_dScale = 0;
    char m_szAmount[kAmountSize + 1] = {};
    char m_szUnit[kUnitSize + 1] = {};
    char m_szName[kNameSize + 1] = {};
    char m_szUnitSuffix[6] = {};
    char m_szIngSuffix[6] = {};
    int16_t m_nSeasoning = 0;
    uint16_t m_nRows = kTableRows;
};
