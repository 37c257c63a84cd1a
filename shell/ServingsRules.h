#pragma once
// What the servings dialog's OK gives for each choice. Servings stay within 1
// to 999: a choice that would leave that range is refused with the range
// message and the dialog stays open.

#include <cstdint>

enum class ServingsChoice : int16_t { Halve = 0, Double = 1, SetTo = 2, Restore = 3 };

constexpr int16_t kMinServings = 1;
constexpr int16_t kMaxServings = 999;

struct ServingsOutcome {
    bool bAccepted = false;  // the dialog ends with OK
    bool bTellRange = false; // refused: show the range message
    int16_t nServings = 0;   // the result when accepted
};

// `pszEdit` is the Set to edit's text (a text that is not a whole number reads as 0).
ServingsOutcome ChooseServings(ServingsChoice choice, int16_t nStored, const char* pszEdit);
// The Set to edit's number: digits only, else 0; saturates above kMaxServings.
int32_t ReadServingsText(const char* pszText);
