#pragma once
// The fifteen fields of the recipe editing pane, and the rules their texts
// follow as they are typed and left, apart from the windows.

#include <cstdint>

#include "CString.h"

class CRecipeData;

// Styles of the fields besides child, visible, border and tab stop (the
// Win32 bit values, spelled out for the native build).
constexpr uint32_t kFieldCentred = 0x1;
constexpr uint32_t kFieldMultiLine = 0x4;
constexpr uint32_t kFieldAutoVScroll = 0x40;
constexpr uint32_t kFieldWantReturn = 0x1000;
// A short field takes its whole limit, the rest of a long text scrolled
// into its line (a multi-line field without it refuses what does not fit).
constexpr uint32_t kFieldShort = kFieldCentred | kFieldMultiLine | kFieldAutoVScroll;
constexpr uint32_t kFieldHeading = kFieldCentred | kFieldMultiLine | kFieldAutoVScroll | kFieldWantReturn;
constexpr uint32_t kFieldLong = kFieldMultiLine | kFieldAutoVScroll | kFieldWantReturn;
// The list box: notify, owner-drawn with variable heights, has strings, tab
// stops, no integral height, extended selection.
constexpr uint32_t kFieldList = 0x9E1;

// What a field's text does as it changes and when it is left.
enum class FieldKind : int16_t {
    text,      // length checked; stored in the recipe as typed
    growing,   // the same, and the field grows as the caret reaches its last line
    servings,  // digits only, 1 to 999
    time,      // "h:mm", written back in that form when left
    cost,      // at most 6 characters; stored by the data exchange
    lines,     // the ingredient list
};

struct RecipeFieldSpec {
    unsigned id;
    const char* label;
    int16_t lines;  // at the start
    int16_t column;
    int16_t columns;
    uint32_t style;
    FieldKind kind;
    int16_t limit;      // characters; 0 for none
    bool stripsBreaks;  // carriage returns, line feeds and tabs go when the field is left
};

constexpr int kRecipeFieldCount = 15;
constexpr int kIngredientListField = 5;
// In table order: Title; Subtitle; Introduction; Servings | Yield;
// ingredients; Directions; Prep | Cook | Stand Time; Cost | Cost Unit;
// Source; Date | Page.
const RecipeFieldSpec* RecipeFieldTable();
// The entry of a control id, or none.
const RecipeFieldSpec* FindRecipeField(unsigned id);

// The recipe's text that a text, growing or time field shows; none for
// servings, cost and the list.
CString* RecipeFieldText(CRecipeData& recipe, unsigned id);

// What the servings field does with its text as typed.
enum class ServingsVerdict {
    nothing,    // empty text
    notDigits,  // the range message, the text becomes "1"; no change
    outOfRange, // the same, and the form is modified
    accepted,   // the recipe's servings become the number
};
// At most 15 characters of the text are read.
ServingsVerdict JudgeServings(const char* text, int16_t& servings);

constexpr int kCostMaxChars = 6;

// The text without carriage returns, line feeds and tabs.
CString WithoutLineBreaks(const char* text);
// A time text in its written form: "1:75" is "2:15", "90" is "1:30".
CString NormalizedTime(const char* text);

// The lines a field has after a keystroke left the caret on line caretLine
// (0-based): one more when that is its last line.
int16_t LinesAfterTyping(int16_t lines, int caretLine);
// The lines a field has when loaded with a text of lineCount lines: one
// more than the text when that is more than it has; fields never shrink.
int16_t LinesAfterLoading(int16_t lines, int lineCount);
