#pragma once
// Small text rules the list reports share.

#include <string>

#include "CString.h"

constexpr int kMaxMeal = 6;  // meals above it get no heading

// The name of meal 1 to 6 ("Breakfast" to "Evening Snack"); "" for any other.
CString MealName(int meal);

// A text item ending in "^" waits for the next text item, joined by a blank:
// true (and the caret made a blank) when it does.
bool TakeContinuation(std::string& text);
