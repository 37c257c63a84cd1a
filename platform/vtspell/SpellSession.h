#pragma once
// One speller session (one handle of the library): its open dictionaries, its
// options, the words ignored or changed for the whole session, and the check
// that walks a text word by word and asks the user about each unknown word.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SpellDictionary.h"

namespace vtspell {

// What the user is asked about an unknown word.
struct SpellQuery {
    std::string word;
    std::string context;  // the line the word stands in
    std::vector<std::string> suggestions;
    int32_t dialogOptions = 0;  // the kDialog bits
};

struct SpellDecision {
    enum Kind { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };
    Kind kind = Ignore;
    std::string replacement;  // for Change and ChangeAll
};

// The check dialog, or a script in the tests.
class SpellPrompt {
public:
    virtual ~SpellPrompt() = default;
    virtual SpellDecision Ask(const SpellQuery& query) = 0;
};

class SpellSession {
public:
    static constexpr std::size_t kMaxSuggestions = 10;
    static constexpr int kMaxDictionaries = 8;

    // A dictionary handle (1 and up), 0 when the file cannot be read, the mode
    // is unknown, or the session holds kMaxDictionaries.
    int16_t OpenDictionary(const std::string& path, int16_t mode);
    // The value the action answers; 0 for an unknown action.
    int32_t Action(int16_t action, int32_t value);
    // Checks `buffer` (zero-terminated, `size` bytes of room) with `prompt`,
    // correcting it in place: 1 when the check ran to the end or the user
    // cancelled it (Info(kInfoStatus) tells which), 0 when it could not run.
    int32_t CheckText(char* buffer, int32_t size, SpellPrompt& prompt);
    void SetLineBreak(const std::string& text) { m_lineBreak = text; }
    int32_t Info(int16_t code) const;
    const std::string& LastWord() const { return m_lastWord; }

    bool IsKnown(const std::string& word) const;
    std::vector<std::string> Suggestions(const std::string& word) const;
    const SpellDictionary* Dictionary(int16_t handle) const;
    std::string DictionaryPath(int16_t handle) const;
    bool Ended() const { return m_ended; }

private:
    struct Open {
        std::string path;
        int16_t mode;
        SpellDictionary words;
    };
    bool Skipped(const std::string& word) const;
    // Adds the word to the first user dictionary and saves that file.
    bool AddToUserDictionary(const std::string& word);

    std::vector<std::unique_ptr<Open>> m_dictionaries;
    int32_t m_options = 0;
    int32_t m_dialogOptions = 0;
    std::string m_lineBreak = "\n";
    std::set<std::string> m_ignoreAll;
    std::map<std::string, std::string> m_changeAll;
    int32_t m_status = 0;
    int32_t m_wordsChecked = 0;
    int32_t m_changes = 0;
    std::string m_lastWord;
    bool m_ended = false;
};

}  // namespace vtspell
