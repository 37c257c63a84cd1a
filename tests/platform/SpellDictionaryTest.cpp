// The speller's word lists and suggestions: the case rules of a lookup, the
// file form read and written back, and suggestions on the built dictionary.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SpellDictionary.h"
#include "SpellSuggester.h"
#include "TestSupport.h"

using vtspell::SpellDictionary;

namespace {

std::string BuiltDictionary(const char* name)
{
    return std::string(VTSPELL_DICT_DIR) + "/" + name;
}

SpellDictionary SmallDictionary(TempDir& dir)
{
    WriteFileBytes(dir.File("small.vtd"), "VTD1\r\nwhisk\nParis\nNASA\ncook's\n\xE9" "clair\nwhisk\n\n");
    SpellDictionary d;
    EXPECT_TRUE(d.Load(dir.File("small.vtd")));
    return d;
}

TEST(SpellDictionaryTest, CaseRulesOfALookup)
{
    TempDir dir;
    SpellDictionary d = SmallDictionary(dir);
    EXPECT_EQ(d.Size(), 5u) << "the doubled word and the blank line are not counted";
    struct Row {
        const char* word;
        bool known;
    };
    const Row rows[] = {
        {"whisk", true},           // as listed
        {"Whisk", true},           // a small-letter word may start a sentence
        {"WHISK", true},           // or be written in capitals
        {"wHisk", false},          // but not in mixed case
        {"Paris", true},           // a name as listed
        {"PARIS", true},           // a name in capitals
        {"paris", false},          // a name needs its capital
        {"NASA", true},
        {"Nasa", false},
        {"cook's", true},          // an apostrophe inside the word
        {"\xE9" "clair", true},    // Windows-1252 letters
        {"\xC9" "CLAIR", true},    // and their capitals
        {"whisks", false},
        {"", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(d.Contains(r.word), r.known) << r.word;
}

TEST(SpellDictionaryTest, AddedWordsAreSavedAndReadBack)
{
    TempDir dir;
    SpellDictionary d = SmallDictionary(dir);
    EXPECT_TRUE(d.Add("gremolata"));
    EXPECT_FALSE(d.Add("gremolata")) << "already there";
    EXPECT_FALSE(d.Add("")) << "empty";
    EXPECT_FALSE(d.Add("two\nlines"));
    EXPECT_FALSE(d.Add(std::string(SpellDictionary::kMaxWordLength + 1, 'a')));
    ASSERT_TRUE(d.Save(dir.File("saved.vtd")));
    EXPECT_FALSE(FileExists(dir.File("saved.vtd.new"))) << "the new file was renamed into place";
    EXPECT_EQ(ReadFileBytes(dir.File("saved.vtd")),
              "VTD1\nwhisk\nParis\nNASA\ncook's\n\xE9" "clair\ngremolata\n");
    // Saving over an existing file replaces it.
    EXPECT_TRUE(d.Add("za'atar"));
    ASSERT_TRUE(d.Save(dir.File("saved.vtd")));
    SpellDictionary again;
    ASSERT_TRUE(again.Load(dir.File("saved.vtd")));
    EXPECT_TRUE(again.Contains("gremolata"));
    EXPECT_TRUE(again.Contains("za'atar"));
    EXPECT_EQ(again.Size(), 7u);
}

TEST(SpellDictionaryTest, AFileThatIsNoWordListIsRefused)
{
    TempDir dir;
    WriteFileBytes(dir.File("plain.txt"), "whisk\nParis\n");
    SpellDictionary d;
    EXPECT_FALSE(d.Load(dir.File("plain.txt")));
    EXPECT_EQ(d.Size(), 0u);
    EXPECT_FALSE(d.Load(dir.File("missing.vtd")));
    EXPECT_FALSE(d.Save(dir.File("no-such-folder/x.vtd")));
}

TEST(SpellDictionaryTest, EditDistanceCountsEachKindOfEditOnce)
{
    struct Row {
        const char* a;
        const char* b;
        int distance;  // with limit 2; 3 means "more than 2"
    };
    const Row rows[] = {
        {"tomato", "tomato", 0},
        {"tomatoe", "tomato", 1},    // a letter too many
        {"tomto", "tomato", 1},      // a letter missing
        {"tomaty", "tomato", 1},     // a letter changed
        {"recieve", "receive", 1},   // two neighbours swapped
        {"bery", "berry", 1},
        {"sause", "sauce", 1},
        {"brocolli", "broccoli", 2},
        {"kitten", "sitting", 3},
        {"a", "abcd", 3},            // lengths too far apart
        {"", "ab", 2},
    };
    for (const Row& r : rows)
        EXPECT_EQ(vtspell::BoundedEditDistance(r.a, r.b, 2), r.distance) << r.a << " / " << r.b;
}

TEST(SpellDictionaryTest, SuggestionsFromTheBuiltDictionary)
{
    SpellDictionary american;
    ASSERT_TRUE(american.Load(BuiltDictionary("american.vtd")));
    EXPECT_GT(american.Size(), 100000u);
    SpellDictionary cooking;
    ASSERT_TRUE(cooking.Load(BuiltDictionary("cooking.vtd")));
    EXPECT_TRUE(cooking.Contains("gremolata"));
    EXPECT_TRUE(cooking.Contains("saut\xE9"));  // written in Windows-1252
    EXPECT_FALSE(american.Contains("tomatoe"));

    const std::vector<const SpellDictionary*> both = {&american, &cooking};
    struct Row {
        const char* typed;
        const char* first;
    };
    const Row rows[] = {
        {"tomatoe", "tomato"},
        {"recieve", "receive"},
        {"Tomatoe", "Tomato"},      // the typed capital is kept
        {"TOMATOE", "TOMATO"},
        {"gremolatta", "gremolata"},  // from the cooking words
    };
    for (const Row& r : rows) {
        std::vector<std::string> s = vtspell::Suggest(both, r.typed, 10);
        ASSERT_FALSE(s.empty()) << r.typed;
        EXPECT_EQ(s.front(), r.first) << r.typed;
        EXPECT_LE(s.size(), 10u);
    }
    // A name keeps its capital among the suggestions of a capitalised word.
    std::vector<std::string> names = vtspell::Suggest(both, "Pariss", 10);
    EXPECT_NE(std::find(names.begin(), names.end(), "Paris"), names.end());
    EXPECT_TRUE(vtspell::Suggest(both, "qqqqqqqqzx", 10).empty()) << "nothing within two edits";
    EXPECT_TRUE(vtspell::Suggest(both, "", 10).empty());
}

}  // namespace
