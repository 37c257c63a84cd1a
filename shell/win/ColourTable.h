#pragma once
// The colours a form takes from the string table: up to eleven entries, each
// loaded from a string of nine digits, three each for red, green and blue.

#include <windows.h>

constexpr int kColourTableSize = 11;

struct ColourTable {
    COLORREF colours[kColourTableSize] = {};
};

// An id of 0 leaves its entry unchanged.
void LoadColourTable(const UINT (&ids)[kColourTableSize], COLORREF (&colours)[kColourTableSize]);
// One colour string: "255000000" is red. Each group is read as a number with
// optional leading blanks and sign, up to the first other character.
COLORREF ParseColourText(const char* text);
