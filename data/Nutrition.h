#pragma once
// Nutrition values of an ingredient line, a recipe, a meal plan or a list entry,
// with the calorie figures kept consistent with them.

#include <cstdint>

#include "Object.h"

class CGenericRecordset;

class NUTRITION : public CObject {
    DECLARE_DYNAMIC(NUTRITION)
public:
    static constexpr double kHighest = 1e12;  // valid range of every value: 0 to 1e12
    static constexpr int kImageSize = 86;     // the raw record image of list entries

    NUTRITION();
    NUTRITION(const NUTRITION& other);
    NUTRITION& operator=(const NUTRITION& other) { CopyFrom(other); return *this; }

    void CopyFrom(const NUTRITION& other);
    bool IsEqual(const NUTRITION& other) const;
    bool operator==(const NUTRITION& other) const { return IsEqual(other); }
    bool operator!=(const NUTRITION& other) const { return !IsEqual(other); }

    void ClampValues();
    void Recalculate();
    void SetAll(double value);
    // Reads the current row of a nutrition record set, then recalculates.
    void Exchange(CGenericRecordset& rs);
    void Add(const NUTRITION& other);
    void Divide(double divisor);
    void Divide(int divisor) { Divide(static_cast<double>(divisor)); }
    void Multiply(double factor);
    void Multiply(int factor);

    // The 86-byte image: 4 header bytes (no data), values 1 to 18 as 32-bit
    // reals, the read-only flag, unit type and unit quantity, little-endian.
    void WriteImage(uint8_t out[kImageSize]) const;
    void ReadImage(const uint8_t in[kImageSize]);
    // The image written to or read from an archive (list entries embed it).
    void SerializeImage(CArchive& ar);

    float m_fCalories = 0;
    float m_fProteinPct = 0;
    float m_fCarboPct = 0;
    float m_fAlcoholPct = 0;
    float m_fFatPct = 0;
    float m_fAlcohol = 0;
    float m_fProtein = 0;
    float m_fCarbo = 0;
    float m_fTotalFat = 0;
    float m_fSatFat = 0;
    float m_fCholesterol = 0;
    float m_fSodium = 0;
    float m_fIron = 0;
    float m_fVitaminC = 0;
    float m_fVitaminA = 0;
    float m_fFiber = 0;
    float m_fCalcium = 0;
    float m_fSugars = 0;
    int16_t m_nReadOnly = 0;
    float m_fUnitType = 0;
    float m_fUnitQty = 0;

    static constexpr int kNutrients = 13;
    // The thirteen nutrient amounts in column order (ALCOHOL ... SUGARS).
    float* Nutrient(int i);
    const float* Nutrient(int i) const;

private:
    static double InRange(double v);
    void ScaleAll(double factor, bool divide);
};
