// The chapters dialog on FAVORITE: a chapter added (a name differing only in
// case refused), renamed in its place, deleted with all its recipes (and,
// when the delete fails on the way, nothing deleted), and Close's question.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppGlobals.h"
#include "AppFixture.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "EditChaptersDlg.h"
#include "FilingDialogsFixture.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// Drives the chapters dialog with queued message box answers and compares its list with the
// COOKBOOK and RECIPE tables. Here the buttons write to the cookbook at once, each after its own
// question, and OK merely closes, asking first when a typed name was not saved. The answers must
// be queued in the order the boxes come up.
class ChaptersDialogTest : public FilingDialogsFixture {};

// In the order of their keys, which the queries below rely on: Side Dishes is the fourth and has
// key 000004, Desserts the sixth with 000006.
const std::vector<std::string> kChapters = {"Breakfast & Brunch", "Soups & Salads", "Main Dishes", "Side Dishes",
                                            "Breads & Baking", "Desserts", "Sauces & Basics"};

// One session goes through a refused name, a declined and a confirmed add, a rename and a delete.
// The list is copied after the steps that matter and compared with the tables at the end.
TEST_F(ChaptersDialogTest, AddRenameAndDeleteWithTheRecipes)
{
    // Both counts are taken before the delete; afterwards the total must have dropped by exactly
    // the recipes of Desserts.
    const int desserts = Count("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='000006'");
    const int recipes = Count("SELECT COUNT(*) FROM RECIPE");
    ASSERT_GT(desserts, 0);
    CEditChaptersDlg dlg(nullptr);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);   // "desserts" exists
    boxes.Answer(IDNO);   // add Holiday Baking: not yet
    boxes.Answer(IDYES);  // add Holiday Baking
    boxes.Answer(IDYES);  // rename Side Dishes
    boxes.Answer(IDYES);  // delete Desserts
    std::vector<std::string> shown, afterNo, afterAdd, afterRename, afterDelete;
    // Start as true, since both buttons are expected to be disabled while no line is selected.
    bool saveAtStart = true, deleteAtStart = true;
    std::string nameAfterDelete;
    uint32_t help = 0;
    EXPECT_EQ(IDOK, Run(dlg, [&](HWND d) {
        help = g_nHelpContext;
        shown = Lines(d, IDC_CHAPTER_LIST);
        saveAtStart = Enabled(d, IDC_FILING_SAVE);
        deleteAtStart = Enabled(d, IDC_FILING_DELETE);
        Type(d, IDC_CHAPTER_NAME, "desserts");
        Press(d, IDC_FILING_ADD);
        Type(d, IDC_CHAPTER_NAME, "Holiday Baking");
        Press(d, IDC_FILING_ADD);
        afterNo = Lines(d, IDC_CHAPTER_LIST);
        // Pressed again without typing: a No leaves the name in its field.
        Press(d, IDC_FILING_ADD);
        afterAdd = Lines(d, IDC_CHAPTER_LIST);
        ChooseText(d, IDC_CHAPTER_LIST, "Side Dishes");
        Type(d, IDC_CHAPTER_NAME, "Sides & Vegetables");
        Press(d, IDC_FILING_SAVE);
        afterRename = Lines(d, IDC_CHAPTER_LIST);
        ChooseText(d, IDC_CHAPTER_LIST, "Desserts");
        SaveWindowPng(d, ScreenshotFile("edit-chapters.png"));
        Press(d, IDC_FILING_DELETE);
        afterDelete = Lines(d, IDC_CHAPTER_LIST);
        nameAfterDelete = Text(d, IDC_CHAPTER_NAME);
        Press(d, IDOK);
    }));
    EXPECT_EQ(2034u, help);
    EXPECT_EQ(kChapters, shown);
    EXPECT_FALSE(saveAtStart);
    EXPECT_FALSE(deleteAtStart);
    std::vector<std::string> asked;
    for (const auto& box : boxes.Boxes())
        asked.push_back(box.text);
    EXPECT_EQ((std::vector<std::string>{"Chapter already exists.", "Add chapter Holiday Baking?",
                                        "Add chapter Holiday Baking?", "Change chapter name to Sides & Vegetables?",
                                        "Delete chapter Desserts and all its contents?"}),
              asked);
    EXPECT_EQ(kChapters, afterNo);
    EXPECT_EQ("Holiday Baking", afterAdd.back());
    EXPECT_EQ("Sides & Vegetables", afterRename[3]) << "a renamed chapter keeps its place";
    EXPECT_EQ(afterAdd.size(), afterRename.size());
    EXPECT_EQ(afterRename.size() - 1, afterDelete.size());
    // The deleted chapter's name must leave the field too.
    EXPECT_EQ("", nameAfterDelete);
    EXPECT_EQ("Sides & Vegetables", Query("SELECT TITLE FROM COOKBOOK WHERE COOKBOOK='000004'"));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM COOKBOOK WHERE TITLE='Holiday Baking'"));
    // Checked by key, so that chapter and recipes are looked for under the same number.
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM COOKBOOK WHERE COOKBOOK='000006'"));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='000006'"));
    EXPECT_EQ(recipes - desserts, Count("SELECT COUNT(*) FROM RECIPE"));
    EXPECT_EQ(0, Orphans());
}

// The chapter's own row is made to refuse its deletion. By the end the list and the number of
// recipes must be as before, so the delete has to succeed or fail as a whole.
TEST_F(ChaptersDialogTest, AFailedDeleteDeletesNoRecipeAndKeepsTheLine)
{
    // Many recipes in the chapter; the chapter's own row refuses to go last.
    AddFillerRecipes(CookbookPath(), 300);
    g_pDatabase->CloseRecordsets();
    // The trigger fires only for the row of Breakfast & Brunch. In SQLite, RAISE(ABORT) undoes
    // just the failing statement and leaves an open transaction open, so recipes deleted by
    // earlier statements come back only through a rollback of the whole.
    COdbcStatement(g_pDatabase->AllocStatement())
        .ExecDirect("CREATE TRIGGER KEEP_BREAKFAST BEFORE DELETE ON COOKBOOK WHEN OLD.COOKBOOK='000001' "
                    "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    const int inChapter = Count("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='000001'");
    // The chapter has recipes of its own besides the 300 added, which makes the delete a long one.
    ASSERT_GT(inChapter, 300);
    CEditChaptersDlg dlg(nullptr);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    // Answers for up to four reports; how many of them come is not checked here.
    for (int i = 0; i < 4; ++i)
        boxes.Answer(IDOK);  // the database's own report of the failure
    std::vector<std::string> after;
    Run(dlg, [&](HWND d) {
        ChooseText(d, IDC_CHAPTER_LIST, "Breakfast & Brunch");
        Press(d, IDC_FILING_DELETE);
        after = Lines(d, IDC_CHAPTER_LIST);
        Press(d, IDOK);
    });
    // The line must stay in the list, because the chapter is still in the cookbook.
    EXPECT_EQ(kChapters, after);
    EXPECT_EQ(inChapter, Count("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='000001'"));
}

// Save acts on a selected line and none is chosen here, so pressing it brings no box and stores
// nothing. Yes to the question on closing takes the same way: nothing is stored, yet the dialog
// closes.
TEST_F(ChaptersDialogTest, SaveWithoutASelectedLineDoesNothingAlsoWhenCloseAsked)
{
    CEditChaptersDlg dlg(nullptr);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);  // save before closing: yes, but nothing is selected
    Run(dlg, [&](HWND d) {
        Type(d, IDC_CHAPTER_NAME, "Nowhere");
        Press(d, IDC_FILING_SAVE);
        Press(d, IDOK);
    });
    // Just the question on closing; a second box would mean that Save had found something to
    // rename.
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Save changes before closing?", boxes.Boxes()[0].text);
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM COOKBOOK WHERE TITLE='Nowhere'"));
}

TEST_F(ChaptersDialogTest, HelpOpensTheDialogsTopicAndClosingRestoresTheOneBefore)
{
    // Differs from the dialog's topic 2034, so that the value coming back can be told apart.
    g_nHelpContext = 77;
    UINT command = 0;
    DWORD_PTR topic = 0;
    // Stands in for the real help call and keeps what it was asked for. The handler in place
    // before is returned and kept for later.
    HelpHandler previous = SetHelpHandler([&](HWND, const char*, UINT c, DWORD_PTR data) {
        command = c;
        topic = data;
        // TRUE reports the help call as done.
        return TRUE;
    });
    CEditChaptersDlg dlg(nullptr);
    Run(dlg, [&](HWND d) {
        Press(d, IDC_HELP_BUTTON);
        Press(d, IDOK);
    });
    // Must happen before the test ends: the handler refers to local variables, which are gone
    // after that.
    SetHelpHandler(previous);
    EXPECT_EQ(static_cast<UINT>(HELP_CONTEXT), command);
    EXPECT_EQ(2034u, topic);
    EXPECT_EQ(77u, g_nHelpContext);
}

}  // namespace
