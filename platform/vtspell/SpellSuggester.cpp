/*
 * Finds replacements for an unknown word by measuring the dictionary words of nearly the same
 * length against it and keeping the best few. Suggest compares lowered forms through
 * BoundedEditDistance and holds the results in a set ordered by Candidate, so ranking and trimming
 * happen while it searches. Case comes back only at the end, when CaseOf and InCase shape each
 * chosen word.
 */
#include "SpellSuggester.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include "SpellDictionary.h"
#include "SpellText.h"

namespace vtspell {

namespace {

constexpr int kMaxEdits = 2;

struct Candidate {
    int distance;
    bool addsApostrophe;  // "egg's" for "egggs" comes after "eggs"
    bool sameFirst;
    std::size_t lengthGap;
    std::string word;  // as listed

    // False sorts before true, so sameFirst is taken from the opposite side to put a matching
    // first letter ahead. The word comes last to keep equally ranked words apart; without it the
    // set would drop one.
    bool operator<(const Candidate& o) const
    {
        return std::tie(distance, addsApostrophe, o.sameFirst, lengthGap, word) <
               std::tie(o.distance, o.addsApostrophe, sameFirst, o.lengthGap, o.word);
    }
};

}  // namespace

int BoundedEditDistance(const std::string& a, const std::string& b, int limit)
{
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit)
        return limit + 1;
    // Three rows: the one before last (for swaps), the last, and this one.
    int rows[3][SpellDictionary::kMaxWordLength + 2];
    // The rows have a fixed size, so a longer b must be turned away before anything is written to
    // them.
    if (m > static_cast<int>(SpellDictionary::kMaxWordLength))
        return limit + 1;
    int* before = rows[0];
    int* last = rows[1];
    int* row = rows[2];
    for (int j = 0; j <= m; ++j)
        last[j] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        int best = row[0];
        for (int j = 1; j <= m; ++j) {
            int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int v = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            // A swap reaches back two rows: for "teh" and "the" the last cell takes before[1] + 1
            // = 1, where single-letter edits would give 2. The test on i also keeps the first pass
            // from reading a row not yet filled.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                v = std::min(v, before[j - 2] + 1);
            row[j] = v;
            best = std::min(best, v);
        }
        // No later row can fall below this minimum, not even by a swap, so the result is already
        // settled.
        if (best > limit)
            return limit + 1;
        int* spare = before;
        before = last;
        last = row;
        row = spare;
    }
    return std::min(last[m], limit + 1);
}

std::vector<std::string> Suggest(const std::vector<const SpellDictionary*>& dictionaries, const std::string& word,
                                 std::size_t maxSuggestions)
{
    std::vector<std::string> out;
    if (word.empty() || word.size() > SpellDictionary::kMaxWordLength || maxSuggestions == 0)
        return out;
    const std::string lowered = Lowered(word);
    const bool typedApostrophe = lowered.find('\'') != std::string::npos;
    std::set<Candidate> found;
    std::set<std::string> seen;
    // One edit changes the length by at most one: five letters search lengths 3 to 7. Short words
    // start at 1, as the unsigned subtraction would wrap below zero.
    const std::size_t low = lowered.size() > kMaxEdits ? lowered.size() - kMaxEdits : 1;
    for (const SpellDictionary* dictionary : dictionaries) {
        if (!dictionary)
            continue;
        for (std::size_t length = low; length <= lowered.size() + kMaxEdits; ++length) {
            for (const SpellDictionary::Entry& entry : dictionary->WordsOfLength(length)) {
                const std::string& candidate = entry.lowered;
                if (candidate == lowered)
                    continue;
                int distance = BoundedEditDistance(lowered, candidate, kMaxEdits);
                // Only words within reach enter `seen`; when two dictionaries list one word, the
                // spelling met first stays.
                if (distance > kMaxEdits || !seen.insert(candidate).second)
                    continue;
                std::size_t gap = candidate.size() > lowered.size() ? candidate.size() - lowered.size()
                                                                    : lowered.size() - candidate.size();
                bool apostrophe = candidate.find('\'') != std::string::npos && !typedApostrophe;
                found.insert({distance, apostrophe, candidate[0] == lowered[0], gap, entry.word});
                // Keep only as many as can be shown.
                if (found.size() > maxSuggestions)
                    found.erase(std::prev(found.end()));
            }
        }
    }
    WordCase typed = CaseOf(word);
    for (const Candidate& c : found) {
        // A name keeps its capitals; otherwise the suggestion takes the typed case.
        WordCase listed = CaseOf(c.word);
        // "Pariss" gives "Paris" and "PARISS" gives "PARIS", while a listed "hello" follows "Helo"
        // as "Hello".
        bool keep = typed == WordCase::Mixed || (listed != WordCase::Lower && typed != WordCase::Upper);
        out.push_back(keep ? c.word : InCase(c.word, typed));
    }
    return out;
}

}  // namespace vtspell
