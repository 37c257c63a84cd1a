#pragma once
// The recipe nutrition edit dialog's values apart from its window: the
// fourteen fields it shows, each as a whole number, and what OK does with the
// texts: a text left as it was shown keeps the stored value (so 12.6 stays
// 12.6), a changed one is read as its leading number, and a negative one is
// refused.

#include "CString.h"
#include "Nutrition.h"

struct NutritionField {
    unsigned id;
    const char* name;  // for the refusal, without its hot key
    float NUTRITION::*value;
};

constexpr int kNutritionFieldCount = 14;
// Calories, total fat, saturated fat, cholesterol, sodium, carbohydrate,
// fiber, sugars, protein, vitamin A, vitamin C, iron, alcohol, calcium.
const NutritionField* NutritionFields();

// A value as the dialog shows it: rounded to a whole number.
CString NutritionText(float value);

// The values typed (texts in field order) into the record, against the texts
// first shown; the read-only flag from the check box; then the record is
// recalculated. False, with the record untouched and refused the field
// index, when a text reads as a negative number.
bool ApplyNutritionTexts(NUTRITION& nutrition, const CString (&shown)[kNutritionFieldCount],
                         const CString (&typed)[kNutritionFieldCount], bool readOnly, int& refused);
