/*
 * Walks a text word by word and settles the unknown ones through a prompt, using the dictionaries
 * opened before. CheckText splits off a word, drops it if Skipped says so, looks it up with
 * IsKnown, and then applies a remembered change or asks. The answers Ignore All and Change All
 * stay in the session and also serve later texts. Work is done on a copy that goes back to the
 * caller's buffer at the end or on Cancel. Once the end action has run, opening and checking are
 * refused.
 */
#include "SpellSession.h"

#include <cstring>
#include <fstream>

#include "SpellSuggester.h"
#include "SpellText.h"
#include "VtSpell.h"

namespace vtspell {

namespace {

bool IsDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

bool IsWordChar(unsigned char c)
{
    return IsLetter(c) || IsDigit(c);
}

bool FileExists(const std::string& path)
{
    return std::ifstream(path, std::ios::binary).good();
}

// The line around [start, end) of text, cut at the line-break text.
std::string LineAround(const std::string& text, std::size_t start, std::size_t end, const std::string& lineBreak)
{
    // An empty setting falls back to "\n". In "ab\ncd" with the word at 3 to 5, the break is found
    // at 2, the line starts at 3 and "cd" is returned.
    const std::string& brk = lineBreak.empty() ? std::string("\n") : lineBreak;
    std::size_t from = text.rfind(brk, start);
    from = from == std::string::npos ? 0 : from + brk.size();
    if (from > start)
        from = 0;
    std::size_t to = text.find(brk, end);
    return text.substr(from, (to == std::string::npos ? text.size() : to) - from);
}

}  // namespace

int16_t SpellSession::OpenDictionary(const std::string& path, int16_t mode)
{
    if (m_ended || path.empty() || static_cast<int>(m_dictionaries.size()) >= kMaxDictionaries)
        return 0;
    if (mode != kModeMain && mode != kModeUser && mode != kModeSupplement)
        return 0;
    auto open = std::make_unique<Open>();
    open->path = path;
    open->mode = mode;
    if (!open->words.Load(path)) {
        // The user's list starts empty the first time; a damaged one is not overwritten.
        if (mode != kModeUser || FileExists(path) || !open->words.Save(path))
            return 0;
    }
    m_dictionaries.push_back(std::move(open));
    // The handle is the position counted from 1, which leaves 0 to mean failure.
    return static_cast<int16_t>(m_dictionaries.size());
}

int32_t SpellSession::Action(int16_t action, int32_t value)
{
    switch (action) {
    case kActionOptions: {
        int32_t old = m_options;
        m_options = value;
        // An old value of 0 is reported as 1, since 0 is the answer for an unknown action. Setting
        // 6 after 0 returns 1, and the next call returns 6.
        return old == 0 ? 1 : old;
    }
    case kActionDialogOptions: {
        int32_t old = m_dialogOptions;
        m_dialogOptions = value;
        return old == 0 ? 1 : old;
    }
    case kActionEnd:
        m_ended = true;
        // Handles given out earlier find no dictionary from here on, and pointers from Dictionary
        // are dead.
        m_dictionaries.clear();
        return 1;
    default:
        return 0;
    }
}

bool SpellSession::Skipped(const std::string& word) const
{
    bool digits = false;
    int letters = 0;
    for (char c : word) {
        if (IsDigit(static_cast<unsigned char>(c)))
            digits = true;
        else if (IsLetter(static_cast<unsigned char>(c)))
            ++letters;
    }
    if (letters == 0)
        return true;  // numbers are not words
    if (digits && (m_options & kOptionIgnoreDigits))
        return true;
    if (word.size() == 1 && (m_options & kOptionIgnoreSingle))
        return true;
    // A single capital is left to the option for single characters above.
    if (word.size() > 1 && CaseOf(word) == WordCase::Upper && (m_options & kOptionIgnoreCapitals))
        return true;
    return false;
}

bool SpellSession::IsKnown(const std::string& word) const
{
    if (m_ignoreAll.count(word))
        return true;
    for (const auto& open : m_dictionaries)
        if (open->words.Contains(word))
            return true;
    return false;
}

std::vector<std::string> SpellSession::Suggestions(const std::string& word) const
{
    std::vector<const SpellDictionary*> lists;
    for (const auto& open : m_dictionaries)
        lists.push_back(&open->words);
    return Suggest(lists, word, kMaxSuggestions);
}

bool SpellSession::AddToUserDictionary(const std::string& word)
{
    // The first user dictionary opened takes the word; later ones are not tried.
    for (auto& open : m_dictionaries) {
        if (open->mode != kModeUser)
            continue;
        if (!open->words.Add(word))
            return open->words.Contains(word);
        // The whole list is written again. If that fails the word still stays in the list in
        // memory.
        return open->words.Save(open->path);
    }
    return false;
}

int32_t SpellSession::CheckText(char* buffer, int32_t size, SpellPrompt& prompt)
{
    m_wordsChecked = 0;
    m_changes = 0;
    // Set ahead of the checks, so each early return reports failure through Info, with both counts
    // at zero.
    m_status = kStatusFailed;
    if (m_ended || !buffer || size <= 0 || m_dictionaries.empty())
        return 0;
    const void* end = std::memchr(buffer, '\0', static_cast<std::size_t>(size));
    if (!end)
        return 0;  // no terminator within the room given
    std::string text(static_cast<const char*>(buffer), static_cast<const char*>(end));
    // One byte of the caller's size is kept for the terminator, which makes the final memcpy of
    // size() + 1 bytes fit.
    const std::size_t room = static_cast<std::size_t>(size) - 1;

    std::size_t pos = 0;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        if (!IsWordChar(c)) {
            ++pos;
            continue;
        }
        // A word: letters and digits, with apostrophes between them ("cook's").
        std::size_t start = pos;
        while (pos < text.size()) {
            unsigned char d = static_cast<unsigned char>(text[pos]);
            // An apostrophe joins when a letter or digit follows it, so "dogs'" gives "dogs" and
            // the mark is passed over by the outer loop.
            if (IsWordChar(d))
                ++pos;
            else if (d == '\'' && pos + 1 < text.size() && IsWordChar(static_cast<unsigned char>(text[pos + 1])))
                ++pos;
            else
                break;
        }
        std::string word = text.substr(start, pos - start);
        if (Skipped(word))
            continue;
        ++m_wordsChecked;
        // Ignored words count as known, so an Ignore All entry is found before any Change All
        // entry for the same word.
        if (IsKnown(word))
            continue;
        m_lastWord = word;

        std::string replacement;
        auto all = m_changeAll.find(word);
        if (all != m_changeAll.end()) {
            replacement = all->second;
        } else {
            SpellQuery query;
            query.word = word;
            // The line comes from the working copy, so it shows the changes made so far.
            query.context = LineAround(text, start, pos, m_lineBreak);
            query.dialogOptions = m_dialogOptions;
            query.suggestions = Suggestions(word);
            SpellDecision decision = prompt.Ask(query);
            switch (decision.kind) {
            case SpellDecision::Ignore:
                continue;
            case SpellDecision::IgnoreAll:
                m_ignoreAll.insert(word);
                continue;
            case SpellDecision::Add:
                if (!AddToUserDictionary(word))
                    m_ignoreAll.insert(word);  // not saved: at least not asked again now
                continue;
            case SpellDecision::Cancel:
                // Changes made before the cancel are kept, and the call still returns 1; the
                // status tells the two endings apart.
                std::memcpy(buffer, text.c_str(), text.size() + 1);
                m_status = kStatusCancelled;
                return 1;
            case SpellDecision::ChangeAll:
                // Remembered before the size test below, so a replacement too long for this text
                // can still apply where there is room.
                m_changeAll[word] = decision.replacement;
                replacement = decision.replacement;
                break;
            case SpellDecision::Change:
                replacement = decision.replacement;
                break;
            }
        }
        // A replacement that would not fit the caller's room leaves the word.
        if (text.size() - word.size() + replacement.size() > room || replacement.find('\0') != std::string::npos)
            continue;
        text.replace(start, word.size(), replacement);
        // Continues behind the replacement, so the new text is not checked itself and a change
        // cannot trigger another one.
        pos = start + replacement.size();
        ++m_changes;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    m_status = 0;
    return 1;
}

int32_t SpellSession::Info(int16_t code) const
{
    switch (code) {
    case kInfoStatus: return m_status;
    case kInfoWordsChecked: return m_wordsChecked;
    case kInfoChanges: return m_changes;
    default: return 0;
    }
}

const SpellDictionary* SpellSession::Dictionary(int16_t handle) const
{
    if (handle < 1 || handle > static_cast<int16_t>(m_dictionaries.size()))
        return nullptr;
    // The list lives in its own heap object, so opening more dictionaries does not move it and the
    // pointer lasts until the end action.
    return &m_dictionaries[static_cast<std::size_t>(handle - 1)]->words;
}

std::string SpellSession::DictionaryPath(int16_t handle) const
{
    if (!Dictionary(handle))
        return std::string();
    return m_dictionaries[static_cast<std::size_t>(handle - 1)]->path;
}

}  // namespace vtspell
