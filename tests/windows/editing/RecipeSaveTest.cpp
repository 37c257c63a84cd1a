// The recipe edit form's save question answers as a table of cases: what the
// chapter, the fields and the cookbook do, what the user answers, and what
// the save says, answers and leaves modified.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecipeSave.h"
#include "resource.h"

namespace {

// The form's steps as a script.
class ScriptedSteps : public CRecipeSaveSteps {
public:
    // The defaults describe a save that goes through: a known chapter, Yes to each question,
    // accepted fields, a free title and a store that succeeds. A test sets only the answers it is
    // about.
    std::string chapter = "Desserts";
    // 0 already counts as a found entry; -1 means no chapter fits and leads to the question about
    // adding one.
    int found = 0;               // FindChapter's answer
    // 6 is IDYES; the rows that answer No use 7, IDNO.
    int yesNo = 6;               // the answer to every Yes/No question
    bool created = true;
    FieldCommit commit = FieldCommit::ok;
    bool titleTaken = false;
    // 0 means stored. In the table below 3 brings the read-only message, while 1 and 2 bring the
    // general failure message.
    int storeResult = 0;

    // From here on the members record what the flow did instead of steering it. The two lists grow
    // together, so the same index in both belongs to one question.
    std::vector<unsigned> asked;
    std::vector<std::string> arguments;
    // Stays -1 until TakeChapter is called, which keeps "not called" apart from entry 0.
    int taken = -1;
    std::string createdName;
    int stores = 0;
    bool storedNew = false;
    int copiedBack = 0;

    // Notes the question before answering it. A null argument is kept as an empty text, since a
    // std::string must not be built from null. The scripted answer goes to Yes/No boxes; a plain
    // message gets 1, IDOK.
    int Ask(unsigned id, const char* argument, unsigned type) override
    {
        asked.push_back(id);
        arguments.push_back(argument ? argument : "");
        return type == CRecipeSaveFlow::kYesNo ? yesNo : 1;
    }
    CString ChapterText() override { return chapter.c_str(); }
    int FindChapter(const char*) override { return found; }
    void TakeChapter(int entry) override { taken = entry; }
    bool CreateChapter(const char* name) override
    {
        createdName = name;
        return created;
    }
    FieldCommit CommitFields() override { return commit; }
    CString Title() override { return "Lemon Tart"; }
    bool TitleTaken() override { return titleTaken; }
    // Counts refused attempts too, so a failed save shows one store and no copy back.
    int Store(bool isNew) override
    {
        ++stores;
        storedNew = isNew;
        return storeResult;
    }
    void Stored() override { ++copiedBack; }
};

// Runs SaveIfModified once per row on a fresh script. A row gives the state before the save and
// the answers on the way, then the expected result, the boxes shown, the number of stores and the
// modified flag afterwards.
TEST(RecipeSave, AnswersOfTheSaveQuestion)
{
    const struct {
        const char* comment;
        int16_t modified;
        bool isNew;
        std::string chapter;
        int found;
        int yesNo;
        bool created;
        FieldCommit commit;
        bool titleTaken;
        int storeResult;
        // What happened.
        int16_t answer;
        // The boxes in the order they appear, questions and plain messages alike; an empty list
        // means the user saw none.
        std::vector<unsigned> asked;
        int stores;
        // Falls to 0 only after a successful store. Rows that start modified and end in kSaveStay
        // keep 1, so the form still knows of its unsaved changes.
        int16_t modifiedAfter;
    } rows[] = {
        {"nothing changed: nothing asked, nothing stored", 0, false, "Desserts", 0, 6, true, FieldCommit::ok, false, 0,
         kSaveStay, {}, 0, 0},
        {"an edited recipe is written", 1, false, "Desserts", 3, 6, true, FieldCommit::ok, false, 0, kSaveDone, {}, 1, 0},
        {"a new recipe is inserted", 1, true, "Desserts", 3, 6, true, FieldCommit::ok, false, 0, kSaveDone, {}, 1, 0},
        {"no chapter", 1, false, "", 0, 6, true, FieldCommit::ok, false, 0, kSaveStay, {IDS_CHAPTER_MISSING}, 0, 1},
        {"a new chapter, Yes: created and saved", 1, false, "Quick Bites", -1, 6, true, FieldCommit::ok, false, 0,
         kSaveDone, {IDS_CHAPTER_ADD_QUESTION}, 1, 0},
        {"a new chapter, No: nothing saved", 1, false, "Quick Bites", -1, 7, true, FieldCommit::ok, false, 0,
         kSaveStay, {IDS_CHAPTER_ADD_QUESTION}, 0, 1},
        {"a new chapter that cannot be stored", 1, false, "Quick Bites", -1, 6, false, FieldCommit::ok, false, 0,
         kSaveStay, {IDS_CHAPTER_ADD_QUESTION, IDS_CHAPTER_NOT_CREATED}, 0, 1},
        {"no title", 1, false, "Desserts", 0, 6, true, FieldCommit::noTitle, false, 0, kSaveStay,
         {IDS_SAVE_NEEDS_TITLE}, 0, 1},
        {"a field the exchange refused has said so itself", 1, false, "Desserts", 0, 6, true, FieldCommit::invalid,
         false, 0, kSaveStay, {}, 0, 1},
        {"a new recipe's title in use, Yes: a second recipe of that name", 1, true, "Desserts", 0, 6, true,
         FieldCommit::ok, true, 0, kSaveDone, {IDS_TITLE_IN_USE}, 1, 0},
        {"a new recipe's title in use, No: the form stays to change it", 1, true, "Desserts", 0, 7, true,
         FieldCommit::ok, true, 0, kSaveStay, {IDS_TITLE_IN_USE}, 0, 1},
        {"an edited recipe's title is not asked about", 1, false, "Desserts", 0, 7, true, FieldCommit::ok, true, 0,
         kSaveDone, {}, 1, 0},
        {"the cookbook refuses: told, the form stays modified", 1, false, "Desserts", 0, 6, true, FieldCommit::ok,
         false, 2, kSaveStay, {IDS_SAVE_FAILED}, 1, 1},
        {"a read-only cookbook is never reported as saved", 1, true, "Desserts", 0, 6, true, FieldCommit::ok, false, 3,
         kSaveStay, {IDS_COOKBOOK_READ_ONLY}, 1, 1},
        {"any other answer of the cookbook is a failure too", 1, false, "Desserts", 0, 6, true, FieldCommit::ok, false,
         1, kSaveStay, {IDS_SAVE_FAILED}, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        ScriptedSteps steps;
        steps.chapter = row.chapter;
        steps.found = row.found;
        steps.yesNo = row.yesNo;
        steps.created = row.created;
        steps.commit = row.commit;
        steps.titleTaken = row.titleTaken;
        steps.storeResult = row.storeResult;
        int16_t modified = row.modified;
        // The flag goes in and comes back through the same variable, so a copy is passed and read
        // again after the call.
        EXPECT_EQ(row.answer, CRecipeSaveFlow::SaveIfModified(steps, modified, row.isNew));
        EXPECT_EQ(row.asked, steps.asked);
        EXPECT_EQ(row.stores, steps.stores);
        EXPECT_EQ(row.modifiedAfter, modified);
        // The shared record follows only a successful store.
        EXPECT_EQ(row.answer == kSaveDone ? 1 : 0, steps.copiedBack);
        // Without a store storedNew still holds its default and proves nothing: a new recipe
        // stopped at the title question has isNew true and storedNew false.
        if (row.stores) {
            EXPECT_EQ(row.isNew, steps.storedNew);
        }
    }
}

// Each block builds its own script, so nothing recorded in one scene reaches the next.
TEST(RecipeSave, ChapterIsFoundOrMade)
{
    {
        ScriptedSteps steps;  // "Des" finds the first chapter that begins so
        steps.chapter = "Des";
        steps.found = 5;
        int16_t modified = 1;
        EXPECT_TRUE(CRecipeSaveFlow::ValidateChapter(steps, modified));
        EXPECT_EQ(5, steps.taken);
        // A chapter that was found must not be created as well.
        EXPECT_TRUE(steps.createdName.empty());
    }
    {
        ScriptedSteps steps;  // a name no chapter begins with, Yes
        steps.chapter = "Picnic";
        steps.found = -1;
        int16_t modified = 0;
        EXPECT_TRUE(CRecipeSaveFlow::ValidateChapter(steps, modified));
        EXPECT_EQ("Picnic", steps.createdName);
        // Making a chapter marks a form modified that was clean before: the flag goes from 0 to 1.
        EXPECT_EQ(1, modified);
    }
    {
        ScriptedSteps steps;  // the title in use names itself in the question
        steps.titleTaken = true;
        int16_t modified = 1;
        CRecipeSaveFlow::SaveIfModified(steps, modified, true);
        // One box and no more; the count must hold before the first argument is read.
        ASSERT_EQ(1u, steps.arguments.size());
        EXPECT_EQ("Lemon Tart", steps.arguments[0]);
    }
}

}  // namespace
