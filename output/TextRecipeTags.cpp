/*
 * Supplies the tag texts of the tagged recipe format by index, either bare or with the separator
 * bar appended.
 */
#include "TextRecipeTags.h"

#include <cstring>

namespace {

const char* const kTags[kTagCount] = {
    "<Version:      ", "<Type:         ", "<Recipe:       ", "<Recipe Nutr:  ", "<Title:        ",
    "<Subtitle:     ", "<Introduction: ", "<Servings:     ", "<Cost:         ", "<Source:       ",
    "<Timings:      ", "<Yield:        ", "<Categories:   ", "<Directions:   ", "<Ingredient:   ",
    "<Qty:          ", "<Ing:          ", "<Unit:         ", "<IngNutr:      ", "<Reference:    ",
    "<Unknown:      ",
};

}  // namespace

const char* TextRecipeTagText(int index)
{
    return kTags[index < 0 || index >= kTagCount ? kTagUnknown : index];
}

char* TextRecipeTag(int index, char* buffer)
{
    // The 15 tag characters, the 3 of the bar and the terminating zero fill exactly 19 bytes.
    std::strcpy(buffer, TextRecipeTagText(index));
    std::strcat(buffer, kTextRecipeBar);
    return buffer;
}
