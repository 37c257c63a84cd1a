#pragma once
// The 21 tags of the tagged text recipe format, each 15 characters: "<", the
// name, a colon and blanks. Both directions of the format use this table.

enum TextRecipeTagIndex {
    kTagVersion = 0,
    kTagType = 1,
    kTagRecipe = 2,
    kTagRecipeNutrition = 3,
    kTagTitle = 4,
    kTagSubtitle = 5,
    kTagIntroduction = 6,
    kTagServings = 7,
    kTagCost = 8,
    kTagSource = 9,
    kTagTimings = 10,
    kTagYield = 11,
    kTagCategories = 12,
    kTagDirections = 13,
    kTagIngredient = 14,
    kTagQuantity = 15,
    kTagIngredientLine = 16,
    kTagUnit = 17,
    kTagIngredientNutrition = 18,
    kTagReference = 19,
    kTagUnknown = 20,
    kTagCount = 21,
};

constexpr int kTextRecipeTagLength = 15;
// Separates the tag and every field.
constexpr const char* kTextRecipeBar = " | ";

// The tag text of an index (outside 0 to 20: the Unknown tag).
const char* TextRecipeTagText(int index);
// The tag text followed by " | " in the buffer (at least 19 bytes); the buffer.
char* TextRecipeTag(int index, char* buffer);
