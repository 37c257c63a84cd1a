/*
 * Shows nutrition values as whole numbers and writes the edited ones back into the record. One
 * table ties each control to its caption and its float member, and a field's position in it is
 * also its index in the shown texts, the typed texts and the refused answer. ApplyNutritionTexts
 * checks all the fields before it writes the first one.
 */
#include "NutritionEdit.h"

#include <cstdio>
#include <cstdlib>

#include "resource.h"

namespace {

const NutritionField kFields[kNutritionFieldCount] = {
    {IDC_NUTRITION_CALORIES, "Calories", &NUTRITION::m_fCalories},
    {IDC_NUTRITION_TOTAL_FAT, "Total Fat", &NUTRITION::m_fTotalFat},
    {IDC_NUTRITION_SAT_FAT, "Saturated Fat", &NUTRITION::m_fSatFat},
    {IDC_NUTRITION_CHOLESTEROL, "Cholesterol", &NUTRITION::m_fCholesterol},
    {IDC_NUTRITION_SODIUM, "Sodium", &NUTRITION::m_fSodium},
    {IDC_NUTRITION_CARBO, "Carbohydrate", &NUTRITION::m_fCarbo},
    {IDC_NUTRITION_FIBER, "Fiber", &NUTRITION::m_fFiber},
    {IDC_NUTRITION_SUGARS, "Sugars", &NUTRITION::m_fSugars},
    {IDC_NUTRITION_PROTEIN, "Protein", &NUTRITION::m_fProtein},
    {IDC_NUTRITION_VITAMIN_A, "Vitamin A", &NUTRITION::m_fVitaminA},
    {IDC_NUTRITION_VITAMIN_C, "Vitamin C", &NUTRITION::m_fVitaminC},
    {IDC_NUTRITION_IRON, "Iron", &NUTRITION::m_fIron},
    {IDC_NUTRITION_ALCOHOL, "Alcohol", &NUTRITION::m_fAlcohol},
    {IDC_NUTRITION_CALCIUM, "Calcium", &NUTRITION::m_fCalcium},
};

}  // namespace

const NutritionField* NutritionFields()
{
    return kFields;
}

CString NutritionText(float value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.0lf", static_cast<double>(value));
    return text;
}

bool ApplyNutritionTexts(NUTRITION& nutrition, const CString (&shown)[kNutritionFieldCount],
                         const CString (&typed)[kNutritionFieldCount], bool readOnly, int& refused)
{
    double values[kNutritionFieldCount];
    bool changed[kNutritionFieldCount];
    for (int i = 0; i < kNutritionFieldCount; ++i) {
        changed[i] = typed[i] != shown[i];
        // strtod reads a text without a leading number as 0, so a cleared field stores 0.
        values[i] = changed[i] ? std::strtod(typed[i], nullptr) : 0;
        if (changed[i] && values[i] < 0) {
            refused = i;
            return false;
        }
    }
    // A separate pass, because a refusal at a later field must not leave earlier ones already
    // written. Values above kHighest are stored as kHighest.
    for (int i = 0; i < kNutritionFieldCount; ++i)
        if (changed[i])
            nutrition.*(kFields[i].value) = static_cast<float>(values[i] > NUTRITION::kHighest ? NUTRITION::kHighest
                                                                                           : values[i]);
    nutrition.m_nReadOnly = readOnly ? 1 : 0;
    // Runs last, when the record holds the new values and flag.
    nutrition.Recalculate();
    return true;
}
