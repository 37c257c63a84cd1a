/*
 * Keeps a nutrition record's figures consistent while it is copied, added, scaled and archived.
 * Two tables of member pointers drive the loops: one for the nutrient amounts that add and scale,
 * one for the stored values in image order. Add, Divide, Multiply and CopyFrom finish through
 * Recalculate, which derives the percentages, and also the calories unless the record is
 * read-only.
 */
#include "Nutrition.h"

#include "RecordArchive.h"

#include <cmath>
#include <cstring>

IMPLEMENT_DYNAMIC(NUTRITION, CObject)

namespace {

// Calories and percentages are left out because they must not be summed as nutrients; Recalculate
// derives them.
float NUTRITION::*const kNutrientMembers[NUTRITION::kNutrients] = {
    &NUTRITION::m_fAlcohol, &NUTRITION::m_fProtein, &NUTRITION::m_fCarbo,
    &NUTRITION::m_fTotalFat, &NUTRITION::m_fSatFat, &NUTRITION::m_fCholesterol,
    &NUTRITION::m_fSodium, &NUTRITION::m_fIron, &NUTRITION::m_fVitaminC,
    &NUTRITION::m_fVitaminA, &NUTRITION::m_fFiber, &NUTRITION::m_fCalcium,
    &NUTRITION::m_fSugars};

// Values 1 to 18 of the record in declaration order.
float NUTRITION::*const kImageMembers[18] = {
    &NUTRITION::m_fCalories, &NUTRITION::m_fProteinPct, &NUTRITION::m_fCarboPct,
    &NUTRITION::m_fAlcoholPct, &NUTRITION::m_fFatPct, &NUTRITION::m_fAlcohol,
    &NUTRITION::m_fProtein, &NUTRITION::m_fCarbo, &NUTRITION::m_fTotalFat,
    &NUTRITION::m_fSatFat, &NUTRITION::m_fCholesterol, &NUTRITION::m_fSodium,
    &NUTRITION::m_fIron, &NUTRITION::m_fVitaminC, &NUTRITION::m_fVitaminA,
    &NUTRITION::m_fFiber, &NUTRITION::m_fCalcium, &NUTRITION::m_fSugars};

// Writes the low byte first whatever the machine's own order, so 1.0 becomes 00 00 80 3F and the
// image is the same everywhere.
void PutFloat(uint8_t* p, float f)
{
    uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

float GetFloat(const uint8_t* p)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(p[i]) << (8 * i);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

}  // namespace

NUTRITION::NUTRITION()
{
    SetAll(0.0);
}

NUTRITION::NUTRITION(const NUTRITION& other) : CObject()
{
    CopyFrom(other);
}

float* NUTRITION::Nutrient(int i)
{
    return &(this->*kNutrientMembers[i]);
}

const float* NUTRITION::Nutrient(int i) const
{
    return &(this->*kNutrientMembers[i]);
}

void NUTRITION::CopyFrom(const NUTRITION& other)
{
    for (float NUTRITION::*m : kImageMembers)
        this->*m = other.*m;
    // Copied before Recalculate, which looks at this flag to decide whether the copied calories
    // stand.
    m_nReadOnly = other.m_nReadOnly;
    m_fUnitType = other.m_fUnitType;
    m_fUnitQty = other.m_fUnitQty;
    Recalculate();
}

// Compares exactly, without a tolerance, so a record holding a NaN is not even equal to itself.
bool NUTRITION::IsEqual(const NUTRITION& other) const
{
    for (float NUTRITION::*m : kImageMembers)
        if (this->*m != other.*m)
            return false;
    return m_nReadOnly == other.m_nReadOnly && m_fUnitType == other.m_fUnitType &&
           m_fUnitQty == other.m_fUnitQty;
}

double NUTRITION::InRange(double v)
{
    return (v >= 0.0 && v <= kHighest) ? v : 0.0;  // NaN fails both tests
}

// A value out of range becomes 0, not the nearest limit.
void NUTRITION::ClampValues()
{
    for (float NUTRITION::*m : kImageMembers)
        this->*m = static_cast<float>(InRange(this->*m));
    m_fUnitType = static_cast<float>(InRange(m_fUnitType));
    m_fUnitQty = static_cast<float>(InRange(m_fUnitQty));
}

// Energy per gram is 7 for alcohol, 4 for protein and carbohydrate, and 9 for fat. Protein 10,
// carbohydrate 20 and fat 5 give 40 + 80 + 45 = 165 calories, with fat at about 27.3 percent. A
// read-only record keeps its given calories and measures the shares against them, so they need not
// add up to 100. Without calories the shares are 0, which avoids dividing by zero.
void NUTRITION::Recalculate()
{
    const float alcohol = m_fAlcohol * 7.0f;
    const float protein = m_fProtein * 4.0f;
    const float carbo = m_fCarbo * 4.0f;
    const float fat = m_fTotalFat * 9.0f;
    if (!m_nReadOnly)
        m_fCalories = fat + carbo + protein + alcohol;
    if (m_fCalories > 0.0f) {
        m_fProteinPct = 100.0f * protein / m_fCalories;
        m_fCarboPct = 100.0f * carbo / m_fCalories;
        m_fAlcoholPct = 100.0f * alcohol / m_fCalories;
        m_fFatPct = 100.0f * fat / m_fCalories;
    } else {
        m_fProteinPct = m_fCarboPct = m_fAlcoholPct = m_fFatPct = 0.0f;
    }
}

void NUTRITION::SetAll(double value)
{
    const float v = static_cast<float>(InRange(value));
    for (float NUTRITION::*m : kImageMembers)
        this->*m = v;
    m_fUnitType = v;
    m_fUnitQty = v;
}

void NUTRITION::Add(const NUTRITION& other)
{
    for (int i = 0; i < kNutrients; ++i)
        *Nutrient(i) += *other.Nutrient(i);
    Recalculate();
}

void NUTRITION::ScaleAll(double factor, bool divide)
{
    auto scale = [&](float v) { return static_cast<float>(divide ? v / factor : v * factor); };
    // Scaled here as well, because Recalculate leaves the calories of a read-only record alone.
    m_fCalories = scale(m_fCalories);
    for (int i = 0; i < kNutrients; ++i)
        *Nutrient(i) = scale(*Nutrient(i));
}

// InRange turns a negative, too large or NaN divisor into 0, so those and divisors below 1 leave
// the record unchanged.
void NUTRITION::Divide(double divisor)
{
    divisor = InRange(divisor);
    if (divisor >= 1.0) {
        ScaleAll(divisor, true);
        Recalculate();
    }
}

void NUTRITION::Multiply(double factor)
{
    factor = InRange(factor);
    if (factor > 0.0) {
        ScaleAll(factor, false);
        Recalculate();
    }
}

// Zero or a negative factor skips the scaling, but the derived values are still refreshed.
void NUTRITION::Multiply(int factor)
{
    if (factor > 0)
        ScaleAll(InRange(factor), false);
    Recalculate();
}

// Lays out 4 header bytes, 18 floats up to byte 76, the read-only flag in 2 bytes, then the unit
// type at 78 and the unit quantity at 82, ending at 86. ReadImage relies on the same offsets and
// on the order of kImageMembers.
void NUTRITION::WriteImage(uint8_t out[kImageSize]) const
{
    std::memset(out, 0, 4);  // header bytes carry no data
    uint8_t* p = out + 4;
    for (float NUTRITION::*m : kImageMembers) {
        PutFloat(p, this->*m);
        p += 4;
    }
    p[0] = static_cast<uint8_t>(m_nReadOnly & 0xFF);
    p[1] = static_cast<uint8_t>((m_nReadOnly >> 8) & 0xFF);
    PutFloat(p + 2, m_fUnitType);
    PutFloat(p + 6, m_fUnitQty);
}

void NUTRITION::ReadImage(const uint8_t in[kImageSize])
{
    const uint8_t* p = in + 4;
    for (float NUTRITION::*m : kImageMembers) {
        this->*m = GetFloat(p);
        p += 4;
    }
    // The cast to 16 bits brings back the sign of a negative flag.
    m_nReadOnly = static_cast<int16_t>(p[0] | (p[1] << 8));
    m_fUnitType = GetFloat(p + 2);
    m_fUnitQty = GetFloat(p + 6);
}

void NUTRITION::SerializeImage(CArchive& ar)
{
    uint8_t image[kImageSize];
    if (ar.IsStoring()) {
        WriteImage(image);
        ar.Write(image, sizeof image);
    } else {
        // The length is checked before ReadImage, so a truncated archive is reported before any
        // field has changed.
        if (ar.Read(image, sizeof image) != sizeof image)
            ThrowArchiveEnd(ar);
        ReadImage(image);
    }
}
