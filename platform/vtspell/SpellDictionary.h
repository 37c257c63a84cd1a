#pragma once
// One word list of the speller, read from a .vtd file: the line "VTD1", then
// one word a line in Windows-1252, in any order. A word written in small
// letters also accepts its capitalised and all-capital forms; a word with
// capitals accepts itself and its all-capital form.

#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace vtspell {

class SpellDictionary {
public:
    static constexpr const char* kMagic = "VTD1";
    // Longer lines are not words: they are skipped when read, refused when added.
    static constexpr std::size_t kMaxWordLength = 64;

    // Reads the file; false (and an empty list) when it cannot be read or is
    // not a word list.
    bool Load(const std::string& path);
    // Writes the list beside the file and renames it over the old one.
    bool Save(const std::string& path) const;

    bool Contains(const std::string& word) const;
    // False when the word is already there, empty, too long, or holds a line break.
    bool Add(const std::string& word);
    std::size_t Size() const { return m_words.size(); }

    struct Entry {
        std::string lowered;  // compared with the typed word in small letters
        std::string word;     // as the list writes it
    };
    // The words of one length, for the suggestions. The grouping is made on
    // the first call: a check of a text with no unknown word never needs it.
    const std::vector<Entry>& WordsOfLength(std::size_t length) const;

private:
    void Index(const std::string& word) const;

    std::unordered_set<std::string> m_words;
    std::vector<std::string> m_order;  // as read and added, for saving
    mutable std::vector<std::vector<Entry>> m_byLength;
    mutable bool m_bIndexed = false;
};

}  // namespace vtspell
