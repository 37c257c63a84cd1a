// Filing in the real program: vxcmgr.exe started from a program folder of
// the test's own; Tools' Chapters renames one chapter and deletes another
// with its recipes (the contents page shown meanwhile lists them anew),
// Tools' Categories moves a category under another and deletes one with its
// sub-categories, Tools' References adds a topic. The test acts from
// outside, as a user would, answers the program's questions, and afterwards
// reads the cookbook through SQLite: no row is left pointing at what went,
// and every category's flags match its links.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Database.h"
#include "OdbcHandles.h"
#include "OdbcTestEnv.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The caption by which Start finds the main window; it includes the name of the cookbook that has
// to be open.
const char kMainTitle[] = "Vexlor Culinex - FAVORITE";

// The program runs in another process, so windows are found by title and process id, list rows are
// read with RemoteListRows, and the cookbook is checked through a connection of the test's own.
class ProgramFilingTest : public ProgramTest {
protected:
    // The command is posted, because a sent one would not return until the modal dialog had
    // closed. The caller has to check for null, which means the window did not come up in time.
    HWND OpenDialog(HWND main, UINT command, const char* title)
    {
        ::PostMessageA(main, WM_COMMAND, command, 0);
        WindowQuery query;
        query.title = title;
        // Keeps a window of the same title in another process from being taken for this one.
        query.processId = m_program.Id();
        return WaitForTopLevelWindow(query, kStartMs);
    }
    // Presses the button without waiting for what it opens.
    static void Post(HWND dialog, int id) { ::PostMessageA(::GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
    // The program's next question (captioned with the product name): its text, answered.
    std::string Answer(int button)
    {
        WindowQuery query;
        query.title = "Culinex";
        query.processId = m_program.Id();
        HWND box = WaitForTopLevelWindow(query, kDefaultWaitMs);
        // Returns a text that matches no expected question, so the caller's comparison fails and
        // shows that none came.
        if (!box)
            return "(no question)";
        // 0xFFFF is the id of the text control in a standard message box. The text is read before
        // the click, since the box closes after it.
        std::string text = ControlText(::GetDlgItem(box, 0xFFFF));
        ::PostMessageA(::GetDlgItem(box, button), BM_CLICK, 0, 0);
        // The program's questions share one caption, so without this wait the next Answer could
        // find the box that is just closing.
        WaitForWindowGone(box);
        return text;
    }
    // Matches the whole row, indent included. LB_SETCURSEL makes the list send no notice, so
    // LBN_SELCHANGE follows by hand to let the dialog act on the choice.
    static void Select(HWND dialog, int list, const std::string& text)
    {
        HWND box = ::GetDlgItem(dialog, list);
        const std::vector<std::string> rows = RemoteListRows(box);
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] == text) {
                ::SendMessageA(box, LB_SETCURSEL, i, 0);
                SendNotification(box, LBN_SELCHANGE);
                return;
            }
        ADD_FAILURE() << "no line " << text;
    }
    // Goes into an indented category, or back up when the text is the unindented heading.
    static void Open(HWND dialog, int list, const std::string& text)
    {
        Select(dialog, list, text);
        SendNotification(::GetDlgItem(dialog, list), LBN_DBLCLK);
    }
    static std::vector<std::string> Rows(HWND dialog, int list) { return RemoteListRows(::GetDlgItem(dialog, list)); }
    std::string Cookbook() const { return m_folder + "\\FAVORITE\\FAVORITE.PRV"; }
    // Opens and closes its own connection on each call, so it reads what the program has written
    // to the file by then and holds nothing open while the program goes on working. The query has
    // to give a number, as COUNT(*) does, because std::stoi throws on an empty value.
    int Count(const std::string& sql)
    {
        CDatabase db;
        db.Open(nullptr, FALSE, TRUE, SqliteConnectText(Cookbook()).c_str());
        COdbcStatement stmt = db.AllocStatement();
        stmt.ExecDirect(sql.c_str());
        CString value;
        if (stmt.Fetch() != SQL_NO_DATA)
            stmt.GetText(1, value);
        db.Close();
        return std::stoi(value.c_str());
    }
};

TEST_F(ProgramFilingTest, ChaptersAndCategoriesAreEditedInTheCookbook)
{
    HWND main = Start(kMainTitle);
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    // Both counts are taken before anything is changed; the check at the end expects their
    // difference.
    const int recipes = Count("SELECT COUNT(*) FROM RECIPE");
    const int desserts = Count("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='000006'");
    // With no recipes in Desserts, deleting the chapter would prove nothing about its contents.
    ASSERT_GT(desserts, 0);

    // The contents page is shown while the chapters change.
    HWND contents = nullptr;
    // The window can be there before it acts on commands, so the command is repeated, with up to a
    // second's wait each time and 20 tries at most. The loop ends as soon as the list is found.
    for (int attempt = 0; attempt < 20 && !contents; ++attempt) {
        ::PostMessageA(main, WM_COMMAND, IDM_VIEW_CONTENTS, 0);
        PumpUntil([&] { return (contents = FindChild(main, IDC_CONTENTS_LIST)) != nullptr; }, 1000);
    }
    ASSERT_NE(nullptr, contents) << "View > Contents opens the contents page";
    // Seven chapters and four other rows; after one chapter is deleted, ten remain.
    ASSERT_EQ(11u, RemoteListRows(contents).size());

    // Chapters: Side Dishes renamed, Desserts deleted with its recipes.
    HWND chapters = OpenDialog(main, IDM_EDIT_CHAPTERS, "Edit Chapters");
    ASSERT_NE(nullptr, chapters) << "Tools > Chapters opens its dialog";
    // The chapter is selected before the name is set, so that Save applies the new name to Side
    // Dishes.
    Select(chapters, IDC_CHAPTER_LIST, "Side Dishes");
    SetControlText(::GetDlgItem(chapters, IDC_CHAPTER_NAME), "Sides & Vegetables");
    Post(chapters, IDC_FILING_SAVE);
    EXPECT_EQ("Change chapter name to Sides & Vegetables?", Answer(IDYES));
    // The answer is only posted, so the list changes some time later; the renamed chapter keeps
    // its place as the fourth row.
    PumpUntil([&] { return Rows(chapters, IDC_CHAPTER_LIST)[3] == "Sides & Vegetables"; });
    Select(chapters, IDC_CHAPTER_LIST, "Desserts");
    Post(chapters, IDC_FILING_DELETE);
    EXPECT_EQ("Delete chapter Desserts and all its contents?", Answer(IDYES));
    // Deleting a chapter takes its recipes with it, so this wait is given 30 seconds. If it runs
    // out, the comparison below reports the rows that are there.
    PumpUntil([&] { return Rows(chapters, IDC_CHAPTER_LIST).size() == 6; }, 30000);
    EXPECT_EQ((std::vector<std::string>{"Breakfast & Brunch", "Soups & Salads", "Main Dishes", "Sides & Vegetables",
                                        "Breads & Baking", "Sauces & Basics"}),
              Rows(chapters, IDC_CHAPTER_LIST));
    PumpFor(300);
    SaveWindowPng(chapters, ScreenshotFile("program-edit-chapters.png"));
    Post(chapters, IDOK);
    EXPECT_TRUE(WaitForWindowGone(chapters));
    // The contents page lists the chapters as they are now.
    PumpUntil([&] { return RemoteListRows(contents).size() == 10; });
    const std::vector<std::string> listed = RemoteListRows(contents);
    // Has to stop the test on a wrong size, because rows 3 and 5 are read next.
    ASSERT_EQ(10u, listed.size());
    EXPECT_EQ("Sides & Vegetables", listed[3]);
    EXPECT_EQ("Sauces & Basics", listed[5]);

    // Categories: Picnic moved from Occasion to Cuisine; Diet deleted with its four.
    HWND categories = OpenDialog(main, IDM_EDIT_CATEGORIES, "Edit Categories");
    ASSERT_NE(nullptr, categories) << "Tools > Categories opens its dialog";
    // A move takes two presses of the same button: the first picks up Picnic, the second puts it
    // into the level shown by then. In between, the heading leads back up and Cuisine is opened.
    Open(categories, IDC_CAT_ALL_LIST, "    Occasion");
    Select(categories, IDC_CAT_ALL_LIST, "    Picnic");
    Post(categories, IDC_CAT_MOVE);
    // The press is only queued, and Windows delivers sent messages ahead of posted ones. Without
    // the pause the steps that follow could leave the level before Picnic is picked up.
    PumpFor(200);
    Open(categories, IDC_CAT_ALL_LIST, "Occasion");
    Open(categories, IDC_CAT_ALL_LIST, "    Cuisine");
    Post(categories, IDC_CAT_MOVE);
    EXPECT_EQ("Move category Picnic to this level?", Answer(IDYES));
    // The moved category is added as the last row of its new level.
    PumpUntil([&] { return Rows(categories, IDC_CAT_ALL_LIST).back() == "    Picnic"; });
    EXPECT_EQ("    Picnic", Rows(categories, IDC_CAT_ALL_LIST).back());
    // Diet lies beside Cuisine, so the list has to go up one level before it can be selected.
    Open(categories, IDC_CAT_ALL_LIST, "Cuisine");
    Select(categories, IDC_CAT_ALL_LIST, "    Diet");
    PumpFor(300);
    SaveWindowPng(categories, ScreenshotFile("program-edit-categories.png"));
    Post(categories, IDC_FILING_DELETE);
    EXPECT_EQ("Delete category Diet and all its sub-categories?", Answer(IDYES));
    // The heading and four categories make five rows; without Diet there are four.
    PumpUntil([&] { return Rows(categories, IDC_CAT_ALL_LIST).size() == 4; });
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    Main Ingredient", "    Cuisine", "    Occasion"}),
              Rows(categories, IDC_CAT_ALL_LIST));
    Post(categories, IDOK);
    EXPECT_TRUE(WaitForWindowGone(categories));

    // References: a topic added on the Info page it opens on.
    HWND references = OpenDialog(main, IDM_EDIT_REFERENCES, "Edit References");
    ASSERT_NE(nullptr, references) << "Tools > References opens its dialog";
    EXPECT_EQ((std::vector<std::string>{"About the Measurements", "Kitchen Safety"}),
              Rows(references, IDC_REF_TOPIC_LIST));
    Post(references, IDC_FILING_ADD);
    // Lets the queued Add take effect before the fields are filled, so that the text goes into the
    // new topic.
    PumpFor(200);
    SetControlText(::GetDlgItem(references, IDC_REF_NAME), "Braising");
    SetControlText(::GetDlgItem(references, IDC_REF_CONTENT), "Brown the meat, then cook it slowly.");
    Post(references, IDC_FILING_SAVE);
    // Saving a new topic asks no question, so the test waits for the third row instead of an
    // answer.
    PumpUntil([&] { return Rows(references, IDC_REF_TOPIC_LIST).size() == 3; });
    EXPECT_EQ(3u, Rows(references, IDC_REF_TOPIC_LIST).size());
    Post(references, IDOK);
    EXPECT_TRUE(WaitForWindowGone(references));
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM REFERENC WHERE REFTYPE='T' AND NAME='Braising'"));

    // What the cookbook holds now.
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM COOKBOOK WHERE COOKBOOK='000004' AND TITLE='Sides & Vegetables'"));
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM COOKBOOK WHERE COOKBOOK='000006'"));
    // Exactly the recipes of Desserts are gone, and no others.
    EXPECT_EQ(recipes - desserts, Count("SELECT COUNT(*) FROM RECIPE"));
    // 000002 is Cuisine, the level Picnic was moved to.
    EXPECT_EQ(1, Count("SELECT COUNT(*) FROM HICAT WHERE NAME='Picnic' AND PARENTID='000002'"));
    // Diet itself and its four sub-categories.
    EXPECT_EQ(0, Count("SELECT COUNT(*) FROM HICAT WHERE CATID IN ('000004','000032','000033','000034','000035')"));
    // The ten checks of FilingDialogsFixture::Orphans, and two more for nutrition rows and menu
    // items of deleted recipes. A new check for leftovers may belong in both lists.
    const char* orphans[] = {
        "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM MENU_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM HICAT WHERE PARENTID NOT IN ('000000','999999') AND PARENTID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK NOT IN (SELECT COOKBOOK FROM COOKBOOK)",
        "SELECT COUNT(*) FROM QUANTITY WHERE RECIPE NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM RCP_NUTRITION WHERE ITEM_ID NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM REFITEM WHERE REFID NOT IN (SELECT REFID FROM REFERENC)",
        "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE='R' AND LINKID NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM MN_ITEM WHERE TYPE='R' AND ITEM NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM HICAT WHERE TYPE='R' AND HASRECIPES <> (CATID IN (SELECT CATID FROM RCP_CAT_ITEM))",
        "SELECT COUNT(*) FROM HICAT WHERE TYPE='M' AND HASMENUS <> (CATID IN (SELECT CATID FROM MENU_CAT_ITEM))",
    };
    for (const char* sql : orphans)
        EXPECT_EQ(0, Count(sql)) << sql;
}

}  // namespace
