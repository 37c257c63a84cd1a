/*
 * Keeps a word list twice: a hash set answers lookups and a vector holds the order in which Save
 * writes the words. A third copy, grouped by length, is built from that vector when WordsOfLength
 * is first called, and Add keeps it in step from then on. Load empties all three before it reads,
 * so a failed load leaves an empty list.
 */
#include "SpellDictionary.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#endif

#include "SafeFile.h"
#include "SpellText.h"

namespace vtspell {

namespace {

bool IsWordLine(const std::string& line)
{
    if (line.empty() || line.size() > SpellDictionary::kMaxWordLength)
        return false;
    for (char c : line)
        if (c == '\n' || c == '\r' || c == '\0')
            return false;
    return true;
}

}  // namespace

bool SpellDictionary::Load(const std::string& path)
{
    m_words.clear();
    m_order.clear();
    m_byLength.clear();
    m_bIndexed = false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t pos = 0;
    bool first = true;
    // About nine bytes a word in the lists this library reads.
    m_words.reserve(data.size() / 9 + 16);
    m_order.reserve(data.size() / 9 + 16);
    while (pos < data.size()) {
        std::size_t end = data.find('\n', pos);
        if (end == std::string::npos)
            end = data.size();
        std::size_t length = end - pos;
        // Both line endings are read: in "VTD1\r\ncat\r\n" the first line has end 5 and length 5,
        // cut to 4, and the next starts at 6.
        if (length > 0 && data[end - 1] == '\r')
            --length;
        std::string line = data.substr(pos, length);
        pos = end + 1;
        if (first) {
            if (line != kMagic)
                return false;
            first = false;
            continue;
        }
        // A repeated word fails the insert and stays out of the saving order, so the set and the
        // vector hold the same words.
        if (IsWordLine(line) && m_words.insert(line).second)
            m_order.push_back(std::move(line));
    }
    if (first)
        return false;  // an empty file
    return true;
}

bool SpellDictionary::Save(const std::string& path) const
{
    // Written new, synced and renamed over: the user's words are never half gone.
    std::string text = std::string(kMagic) + '\n';
    for (const std::string& word : m_order)
        text += word + '\n';
    return CSafeFile::WriteWhole(path.c_str(), text.data(), text.size()) != FALSE;
}

bool SpellDictionary::Contains(const std::string& word) const
{
    if (word.empty())
        return false;
    if (m_words.count(word))
        return true;
    WordCase wordCase = CaseOf(word);
    // Capitals are forgiven in one direction: the entry "cat" accepts "Cat", but the entry "Paris"
    // does not accept "paris".
    if (wordCase == WordCase::Capitalized || wordCase == WordCase::Upper) {
        if (m_words.count(Lowered(word)))
            return true;
    }
    if (wordCase == WordCase::Upper) {
        // An all-capital word matches a capitalised entry ("PARIS", "Paris").
        if (m_words.count(InCase(Lowered(word), WordCase::Capitalized)))
            return true;
    }
    return false;
}

bool SpellDictionary::Add(const std::string& word)
{
    if (!IsWordLine(word) || m_words.count(word))
        return false;
    m_words.insert(word);
    m_order.push_back(word);
    // Before the grouping exists the word must not be indexed: the first WordsOfLength call goes
    // through m_order and would enter it twice.
    if (m_bIndexed)
        Index(word);
    return true;
}

// The reference is good until the next Add or Load, which may move or clear the groups. The first
// call writes the mutable members although the method is const.
const std::vector<SpellDictionary::Entry>& SpellDictionary::WordsOfLength(std::size_t length) const
{
    static const std::vector<Entry> kNone;
    if (!m_bIndexed) {
        for (const std::string& word : m_order)
            Index(word);
        m_bIndexed = true;
    }
    return length < m_byLength.size() ? m_byLength[length] : kNone;
}

void SpellDictionary::Index(const std::string& word) const
{
    // The length is the subscript, so a 5-letter word needs at least 6 groups.
    if (m_byLength.size() <= word.size())
        m_byLength.resize(word.size() + 1);
    m_byLength[word.size()].push_back({Lowered(word), word});
}

}  // namespace vtspell
