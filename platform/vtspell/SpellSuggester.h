#pragma once
// Suggestions for a word the dictionaries do not hold: the dictionary words
// within two edits (a letter inserted, dropped, changed, or two neighbours
// swapped), nearest first, written in the case the word was typed in.

#include <cstddef>
#include <string>
#include <vector>

namespace vtspell {

class SpellDictionary;

// Edits between a and b when at most `limit`, else limit + 1 (optimal string
// alignment distance, stopped early once every path is over the limit).
int BoundedEditDistance(const std::string& a, const std::string& b, int limit);

std::vector<std::string> Suggest(const std::vector<const SpellDictionary*>& dictionaries, const std::string& word,
                                 std::size_t maxSuggestions);

}  // namespace vtspell
