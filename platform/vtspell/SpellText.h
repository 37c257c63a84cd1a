#pragma once
// Letters and case of Windows-1252 text, as the speller sees words.

#include <string>

namespace vtspell {

bool IsLetter(unsigned char c);
unsigned char ToLower(unsigned char c);
unsigned char ToUpper(unsigned char c);
std::string Lowered(const std::string& word);
std::string Uppered(const std::string& word);

enum class WordCase { Lower, Capitalized, Upper, Mixed };
WordCase CaseOf(const std::string& word);
// The word written in the given case (Mixed leaves it as it is).
std::string InCase(const std::string& word, WordCase wordCase);

}  // namespace vtspell
