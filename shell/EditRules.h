#pragma once
// The rules of the small edit controls, apart from their windows: which typed
// characters a numeric edit lets through, what a spin step does to its number,
// which picture a two-state button shows, and where the caret stands after an
// edit of an auto-completing combo box.

#include <cstdint>

// Character classes of a numeric edit's mask; control characters are of every class.
enum : uint16_t {
    kCharDigits = 1,
    kCharLetters = 2,
    kCharOthers = 4,
};

uint16_t CharacterClass(unsigned char c);
// True when the character's class shares a bit with the mask.
bool CharacterAllowed(uint16_t mask, unsigned char c);

enum class SpinOutcome { ignored, stepped, refused };
// A spin step (scroll code 0 one up, 1 one down; others are ignored) on the
// edit's number: stepped with the new number when the text is a number and
// the result lies within [minimum, maximum], else refused.
SpinOutcome SpinStep(unsigned scrollCode, bool isNumber, int number, int16_t minimum, int16_t maximum, int& result);

// The picture of a two-state button: 0 available and up, 1 available and
// pressed, 2 unavailable and up, 3 unavailable and pressed.
int TwoStateBitmapIndex(bool pressed, bool available);

// Where the caret stands after the text changed from previous to current.
int CaretAfterEdit(const char* previous, const char* current);
