#pragma once
// The ingredient clipboard's private format "PRV_Ingredient": N records of 520
// bytes back to back, each a whole ingredient line, each carrying N in its
// last word. Numbers little-endian, reals IEEE 754 64-bit, texts zero-
// terminated within their fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CIngData;

constexpr std::size_t kIngredientRecordSize = 520;

// Fills the 520 bytes of `record` from the line; the line key is written as 0
// so that pasted lines are new lines. A text longer than its field is cut so
// that the field keeps its terminator.
void PackIngredientRecord(const CIngData& line, int16_t nCount, uint8_t* record);
// Fills the line's fields from a record (ids through their numbers); false,
// and the line untouched, when the record is damaged: a text without its
// terminator, or an item kind that is no letter.
bool UnpackIngredientRecord(const uint8_t* record, CIngData& line);
// The record count of a block: the first record's count word, bounded by the
// whole records the block holds; 0 when it holds none or the word is not positive.
int16_t IngredientRecordCount(const uint8_t* block, std::size_t size);

// The plain text form: each line followed by "\r\n" (the caller adds the zero
// byte); empty when there are no lines.
std::string BuildIngredientText(const std::vector<std::string>& lines);
