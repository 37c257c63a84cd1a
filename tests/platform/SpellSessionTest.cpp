// A speller session: opening dictionaries by mode, and checking a text with a
// scripted user who changes, ignores, adds and cancels.

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "SpellSession.h"
#include "TestSupport.h"
#include "VtSpell.h"

using vtspell::SpellDecision;
using vtspell::SpellQuery;
using vtspell::SpellSession;

namespace {

// Runs a SpellSession over small word lists in a temporary directory, with queued answers in place
// of a person at the prompt. A test fills user.answers and passes a text to Check; CheckText then
// calls Ask about a word it does not know, and Ask hands out the front answer and keeps the query
// for later assertions. The answers must therefore be queued in the order the questions will come.
// The fixture opens its three lists before each test.
class ScriptedUser : public vtspell::SpellPrompt {
public:
    SpellDecision Ask(const SpellQuery& query) override
    {
        // Recorded before an answer is looked up, so an unexpected question is kept too. With no
        // answer left the test fails, and Cancel ends the check.
        asked.push_back(query);
        if (answers.empty()) {
            ADD_FAILURE() << "not expected to be asked about " << query.word;
            return {SpellDecision::Cancel, ""};
        }
        SpellDecision d = answers.front();
        answers.pop_front();
        return d;
    }
    std::deque<SpellDecision> answers;
    std::vector<SpellQuery> asked;
};

class SpellSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A main list must be on disk before Open, while custom.vtd is not written here because
        // user mode creates it.
        WriteFileBytes(dir.File("main.vtd"), "VTD1\nwhisk\nthe\nand\nbeat\neggs\nsugar\nadd\nbutter\n");
        WriteFileBytes(dir.File("cooking.vtd"), "VTD1\nsaut\xE9\n");
        Open(session);
        session.SetLineBreak("\r\n");
    }
    void Open(SpellSession& s)
    {
        ASSERT_EQ(s.OpenDictionary(dir.File("main.vtd"), vtspell::kModeMain), 1);
        ASSERT_EQ(s.OpenDictionary(dir.File("custom.vtd"), vtspell::kModeUser), 2);
        ASSERT_EQ(s.OpenDictionary(dir.File("cooking.vtd"), vtspell::kModeSupplement), 3);
    }
    // Checks `text` with `room` bytes; the buffer afterwards.
    std::string Check(const std::string& text, int32_t room, int32_t expected = 1)
    {
        // The text with its terminator must fit in room plus 8 bytes, while CheckText is told of
        // room alone.
        std::vector<char> buffer(static_cast<size_t>(room) + 8, 'Z');
        std::memcpy(buffer.data(), text.c_str(), text.size() + 1);
        EXPECT_EQ(session.CheckText(buffer.data(), room, user), expected);
        return buffer.data();
    }

    TempDir dir;
    SpellSession session;
    ScriptedUser user;
};

TEST_F(SpellSessionTest, DictionariesOpenByMode)
{
    SpellSession s;
    EXPECT_EQ(s.OpenDictionary(dir.File("missing.vtd"), vtspell::kModeMain), 0) << "a main list must exist";
    EXPECT_EQ(s.OpenDictionary(dir.File("missing.vtd"), vtspell::kModeSupplement), 0);
    EXPECT_EQ(s.OpenDictionary(dir.File("main.vtd"), 77), 0) << "an unknown mode";
    EXPECT_FALSE(FileExists(dir.File("new.vtd")));
    // The failures above used up no number, so this first success gets 1.
    EXPECT_EQ(s.OpenDictionary(dir.File("new.vtd"), vtspell::kModeUser), 1) << "the user's list is made";
    EXPECT_EQ(ReadFileBytes(dir.File("new.vtd")), "VTD1\n");
    WriteFileBytes(dir.File("damaged.vtd"), "not a list");
    EXPECT_EQ(s.OpenDictionary(dir.File("damaged.vtd"), vtspell::kModeUser), 0);
    EXPECT_EQ(ReadFileBytes(dir.File("damaged.vtd")), "not a list") << "a damaged list is not overwritten";
}

TEST_F(SpellSessionTest, ChangeIgnoreAndChangeAll)
{
    // Three answers serve five unknown words: IgnoreAll also covers the second egggs and ChangeAll
    // the second beet.
    user.answers = {{SpellDecision::Change, "butter"},
                    {SpellDecision::IgnoreAll, ""},
                    {SpellDecision::ChangeAll, "beat"}};
    std::string out = Check("Add the buter.\r\nWhisk egggs; beet and beet, egggs.\r\nSaut\xE9.", 200);
    EXPECT_EQ(out, "Add the butter.\r\nWhisk egggs; beat and beat, egggs.\r\nSaut\xE9.");
    ASSERT_EQ(user.asked.size(), 3u) << "ignored and changed-all words are not asked again";
    EXPECT_EQ(user.asked[0].word, "buter");
    EXPECT_EQ(user.asked[0].suggestions.front(), "butter");
    EXPECT_EQ(user.asked[1].word, "egggs");
    EXPECT_EQ(user.asked[1].context, "Whisk egggs; beet and beet, egggs.") << "the line, cut at the line break";
    EXPECT_EQ(session.Info(vtspell::kInfoStatus), 0);
    // One change for buter and two for beet; the ignored words do not count.
    EXPECT_EQ(session.Info(vtspell::kInfoChanges), 3);
}

TEST_F(SpellSessionTest, AnAddedWordIsKnownToTheNextSession)
{
    user.answers = {{SpellDecision::Add, ""}};
    EXPECT_EQ(Check("whisk the gremolata", 100), "whisk the gremolata");
    SpellSession later;
    // The first session is still open here, so the word must already be in custom.vtd for this one
    // to load it.
    Open(later);
    EXPECT_TRUE(later.IsKnown("gremolata"));
    EXPECT_EQ(ReadFileBytes(dir.File("custom.vtd")), "VTD1\ngremolata\n");
}

TEST_F(SpellSessionTest, CancelKeepsTheChangesMadeAndSaysSo)
{
    // Nothing is queued for sugr, so a question after Cancel would fail the test. CheckText still
    // returns 1; the status tells of the cancel.
    user.answers = {{SpellDecision::Change, "butter"}, {SpellDecision::Cancel, ""}};
    EXPECT_EQ(Check("buter and egggs and sugr", 100), "butter and egggs and sugr");
    EXPECT_EQ(session.Info(vtspell::kInfoStatus), vtspell::kStatusCancelled);
}

TEST_F(SpellSessionTest, AReplacementThatDoesNotFitLeavesTheWord)
{
    // The first replacement puts 18 characters in place of 5 and would need 13 - 5 + 18 + 1 = 27
    // bytes. The check goes on, and beat for bet needs 15, which fits.
    user.answers = {{SpellDecision::Change, "butterbutterbutter"}, {SpellDecision::Change, "beat"}};
    // 13 characters and the terminator in 16 bytes: the long replacement does not fit.
    EXPECT_EQ(Check("buter and bet", 16), "buter and beat");
}

TEST_F(SpellSessionTest, TheOptionsSkipWords)
{
    EXPECT_NE(session.Action(vtspell::kActionOptions, vtspell::kOptionIgnoreCapitals | vtspell::kOptionIgnoreDigits |
                                                          vtspell::kOptionIgnoreSingle),
              0);
    EXPECT_EQ(Check("add 2nd FDA x eggs 350", 100), "add 2nd FDA x eggs 350");
    EXPECT_TRUE(user.asked.empty());
    // Clearing the options makes the same text raise questions for 2nd, FDA and x.
    session.Action(vtspell::kActionOptions, 0);
    user.answers = {{SpellDecision::Ignore, ""}, {SpellDecision::Ignore, ""}, {SpellDecision::Ignore, ""}};
    Check("add 2nd FDA x eggs 350", 100);
    ASSERT_EQ(user.asked.size(), 3u) << "numbers alone are never words";
    EXPECT_EQ(user.asked[0].word, "2nd");
}

TEST_F(SpellSessionTest, ATextThatCannotBeCheckedFails)
{
    char unterminated[4] = {'e', 'g', 'g', 's'};
    EXPECT_EQ(session.CheckText(unterminated, 4, user), 0) << "no terminator within the room";
    SpellSession empty;
    char text[] = "eggs";
    // Room 5 is just enough for four letters and the terminator, so the missing dictionary is what
    // makes this fail.
    EXPECT_EQ(empty.CheckText(text, 5, user), 0) << "no dictionary";
    EXPECT_EQ(session.Action(vtspell::kActionEnd, 0), 1);
    EXPECT_EQ(session.CheckText(text, 5, user), 0) << "the session ended";
    EXPECT_EQ(session.OpenDictionary(dir.File("main.vtd"), vtspell::kModeMain), 0);
}

}  // namespace
