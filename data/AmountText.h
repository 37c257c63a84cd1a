#pragma once
// Ingredient amounts typed as text ("1 1/2", "2 to 3"), plural rules for names
// and units, and the unit factors of the scaling and nutrition code.

#include "CString.h"

class CIngData;

constexpr double kMillilitersPerOunce = 29.57353;  // base measure of unit types 1 to 3
constexpr double kGramsPerOunce = 28.3495;         // base measure of unit type 4

// Position of the next number after the one at `p` (or the end of the text).
const char* SkipNumber(const char* p);
// The first amount of the text: "1/2 cup" 0.5, "1 1/2" 1.5, "cup" 0.
const char* ParseAmount(const char* p, double* out);
// Both ends of "2 to 3", "1 1/2-2", "3"; the high end is never below the low.
void ParseAmountRange(const char* text, double* low, double* high);
// Converts a range into milliliters or grams (unit types 0 to 5).
void ScaleAmountRange(double* low, double* high, int unitType, double unitFactor1);
// The factor that turns the line's per-gram nutrition into the line's.
double IngredientNutritionFactor(const CIngData& line);
double IngredientNutritionFactor(int unitType, double unitFactor1, double unitFactor2,
                                 double perPiece, double perLiquid, double perDry);

// "tomato(es)" as "tomato" for one and "tomatoes" for more; "leaf(leaves)" as "leaves".
void ApplyPluralForm(CString& name, double amount);
// Appends a plural suffix ("s", "es", "-ies" replacing the last letter) unless
// the amount reads as one and `always` is not set.
void AppendPluralSuffix(CString& text, double amount, CString suffix, bool always);
