// Find and the ingredient dialog in the real program: vxcmgr.exe started
// from a program folder of the test's own with a scratch copy of FAVORITE,
// watched and driven from outside as a user would. Find by title, by
// ingredient and by how the title sounds lists what the sqlite3 shell lists
// for the same rule; narrowing keeps the intersection; a result opens in the
// recipe view and Next steps through exactly the found recipes; the tab
// control switches by click and by keys, and reopening Find on the same tab
// keeps its list (setting the tab from code raises no event); an ingredient
// added with nutrients for 200 grams is stored per 100 grams and shown again.

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "TextTestSupport.h"
#include "TextUtil.h"
#include "WindowHarness.h"
#include "WinSeam.h"
#include "resource.h"

namespace {

using Names = std::vector<std::string>;
const char kMainTitle[] = "Vexlor Culinex - FAVORITE";

Names ListOrder(Names names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return VxcCompareNames(a.c_str(), b.c_str()) < 0; });
    return names;
}

// A control's text in another process: asked for in wide characters, as Wine
// hands them across.
std::string RemoteText(HWND control)
{
    wchar_t text[512] = {};
    ::SendMessageW(control, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
    char narrow[1024] = {};
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

class ProgramFindTest : public ProgramTest {
protected:
    // The rows of a query run by the sqlite3 shell on the scratch cookbook.
    Names Sqlite(const std::string& sql)
    {
        const std::string in = OutputDir() + "/find-query.sql";
        const std::string out = OutputDir() + "/find-query.txt";
        {
            std::ofstream f(in);
            f << sql << ";\n";
        }
        std::string db = m_dir.File("program/FAVORITE/FAVORITE.PRV");
        if (db.size() > 2 && db[1] == ':')
            db = db.substr(2);  // the Unix side's path of Wine's Z: drive
        EXPECT_EQ(0, RunUnix("sqlite3 " + db + " < " + in + " > " + out));
        Names rows;
        // The shell writes UTF-8; the program's lists are Windows-1252.
        std::string utf8 = ReadFileText(out), line;
        std::vector<wchar_t> wide(utf8.size() + 1);
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
        std::vector<char> ansi(utf8.size() + 1);
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, ansi.data(), static_cast<int>(ansi.size()), nullptr,
                              nullptr);
        std::string text = ansi.data();
        for (char c : text) {
            if (c == '\n') {
                if (!line.empty() && line.back() == '\r')
                    line.pop_back();
                rows.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return rows;
    }
    HWND OpenFind(HWND main)
    {
        ::PostMessageA(main, WM_COMMAND, IDM_EDIT_FIND, 0);
        return WaitFor("Find");
    }
    HWND WaitFor(const char* title)
    {
        WindowQuery q;
        q.title = title;
        q.processId = m_program.Id();
        return WaitForTopLevelWindow(q, kStartMs);
    }
    static void Click(HWND dlg, int id) { ClickButton(::GetDlgItem(dlg, id)); }
    static Names Search(HWND dlg, int box, const char* text, bool narrow = false)
    {
        ::SendMessageA(::GetDlgItem(dlg, box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
        Click(dlg, narrow ? IDC_FIND_NARROW : IDC_FIND_START);
        return RemoteListRows(::GetDlgItem(dlg, IDC_FIND_LIST));
    }
    static std::string Label(HWND dlg) { return RemoteText(::GetDlgItem(dlg, IDC_FIND_FOUND_LABEL)); }
};

const char kUsing[] =
    "SELECT DISTINCT R.TITLE FROM RECIPE R JOIN QUANTITY Q ON Q.RECIPE=R.RECIPE JOIN INGREDNT I "
    "ON I.INGREDIENT=Q.ITEM WHERE Q.TYPE='I' AND I.NAME LIKE '%";

TEST_F(ProgramFindTest, FindListsWhatTheCookbookHoldsAndViewStepsThroughIt)
{
    HWND main = Start(kMainTitle);
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    const Names soups = ListOrder(Sqlite("SELECT TITLE FROM RECIPE WHERE TITLE LIKE '%soup%'"));
    const Names garlic = ListOrder(Sqlite(std::string(kUsing) + "garlic%'"));
    const Names garlicAndOil = ListOrder(Sqlite(std::string(kUsing) + "garlic%' INTERSECT " + kUsing + "oil%'"));
    Names sounds;
    char codes[4][5];
    int n = 0;
    SoundexWords("Shakshouka", codes, 4, &n);
    for (const std::string& t : Sqlite("SELECT TITLE FROM RECIPE"))
        if (TitleSoundsLike(t.c_str(), codes, n))
            sounds.push_back(t);
    ASSERT_GE(soups.size(), 2u);
    ASSERT_GE(garlic.size(), 3u);
    ASSERT_FALSE(garlicAndOil.empty());

    HWND dlg = OpenFind(main);
    ASSERT_NE(nullptr, dlg) << "Tools > Find opens the Find dialog";
    HWND tab = ::GetDlgItem(dlg, IDC_FIND_TABS);
    ASSERT_NE(nullptr, tab) << "the tab control was loaded";
    EXPECT_EQ(ClassNameOf(tab), "fpTab");

    EXPECT_EQ(Search(dlg, IDC_FIND_TEXT, "soup"), soups);
    Click(dlg, IDC_FIND_RECIPE_INGREDIENT);
    EXPECT_EQ(Search(dlg, IDC_FIND_INGREDIENT_NAME, "garlic"), garlic);
    EXPECT_EQ(Search(dlg, IDC_FIND_INGREDIENT_NAME, "oil", true), garlicAndOil);
    Click(dlg, IDC_FIND_RECIPE_CONTENTS);
    HWND field = ::GetDlgItem(dlg, IDC_FIND_FIELD);
    ::SendMessageA(field, CB_SETCURSEL, 5, 0);
    SendNotification(field, CBN_SELCHANGE);
    EXPECT_EQ(Search(dlg, IDC_FIND_TEXT, "Shakshouka"), sounds);
    EXPECT_EQ(sounds, Names({"Shakshuka"}));

    // The tabs: a click on the second, an arrow key to the third, Home back.
    ClickAt(tab, POINT{95, 10}, Delivery::Post);
    PumpUntil([&] { return Label(dlg) == "Meal Plans found:"; }, kDefaultWaitMs);
    EXPECT_EQ(Label(dlg), "Meal Plans found:");
    EXPECT_EQ(RemoteListRows(::GetDlgItem(dlg, IDC_FIND_LIST)), Names({"<None found>"}));
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dlg, IDC_FIND_BY_GROUP)));
    ::PostMessageA(tab, WM_KEYDOWN, VK_RIGHT, 1);
    PumpUntil([&] { return Label(dlg) == "Ingredients found:"; }, kDefaultWaitMs);
    EXPECT_EQ(Label(dlg), "Ingredients found:");
    EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dlg, IDC_FIND_ING_NAME)));
    ::PostMessageA(tab, WM_KEYDOWN, VK_HOME, 1);
    PumpUntil([&] { return Label(dlg) == "Recipes found:"; }, kDefaultWaitMs);
    EXPECT_EQ(Label(dlg), "Recipes found:");

    // The garlic recipes again, and the dialog closed and opened again: the
    // list is kept, as the tab set from code raised no event.
    Click(dlg, IDC_FIND_RECIPE_INGREDIENT);
    Search(dlg, IDC_FIND_INGREDIENT_NAME, "garlic");
    Click(dlg, IDCANCEL);
    ASSERT_TRUE(WaitForWindowGone(dlg));
    dlg = OpenFind(main);
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(RemoteListRows(::GetDlgItem(dlg, IDC_FIND_LIST)), garlic);
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(dlg, ScreenshotFile("program-find.png")));

    // View on the first line: the recipe view, with Next through the found
    // recipes and no further.
    HWND list = ::GetDlgItem(dlg, IDC_FIND_LIST);
    ::SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendNotification(list, LBN_SELCHANGE);
    Click(dlg, IDC_FIND_VIEW);
    ASSERT_TRUE(WaitForWindowGone(dlg));
    HWND prev = WaitForControl(main, IDC_FORM_PREV);
    ASSERT_NE(nullptr, prev) << "View opens the recipe view";
    HWND next = ::GetDlgItem(::GetParent(prev), IDC_FORM_NEXT);
    // The step buttons are set once the recipe is shown.
    PumpUntil([&] { return ::IsWindowEnabled(next) != FALSE && ::IsWindowEnabled(prev) == FALSE; },
              kDefaultWaitMs);
    EXPECT_FALSE(::IsWindowEnabled(prev)) << "the first found recipe";
    size_t steps = 0;
    while (::IsWindowEnabled(next) && steps < garlic.size() + 2) {
        ClickButton(next);
        ++steps;
        PumpFor(200);
    }
    EXPECT_EQ(steps, garlic.size() - 1) << "Next steps through the found recipes";
    EXPECT_TRUE(::IsWindowEnabled(prev));
}

TEST_F(ProgramFindTest, AnIngredientForTwoHundredGramsIsStoredPerHundredAndShownAgain)
{
    HWND main = Start(kMainTitle);
    ASSERT_NE(nullptr, main);
    ::PostMessageA(main, WM_COMMAND, IDM_ADD_INGREDIENT, 0);
    // The new ingredient's gram basis 0 is told first.
    HWND told = WaitFor("Culinex");
    ASSERT_NE(nullptr, told) << "the gram basis message";
    ClickButton(FindChild(told, IDOK) ? FindChild(told, IDOK) : FindChild(told, 2));
    HWND dlg = WaitFor("Add Ingredient");
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(RemoteText(::GetDlgItem(dlg, IDC_ING_BASIS)), "100.");
    auto set = [&](int id, const char* text) {
        ::SendMessageA(::GetDlgItem(dlg, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    };
    set(IDC_ING_NAME_EDIT, "Test Root");
    set(IDC_ING_BASIS, "200");
    set(IDC_ING_FAT, "50");
    set(IDC_ING_PROTEIN, "20");
    Click(dlg, IDC_ING_SAVE);
    Click(dlg, IDC_ING_CLOSE);
    ASSERT_TRUE(WaitForWindowGone(dlg));
    EXPECT_EQ(Sqlite("SELECT N.TOTAL_FAT, N.PROTEIN, N.UNIT_QTY FROM ING_NUTRITION N JOIN INGREDNT I "
                     "ON I.INGREDIENT=N.ITEM_ID WHERE I.NAME='Test Root'"),
              Names({"25.0|10.0|200.0"}));

    // Found on the ingredients tab and shown for 200 grams again.
    HWND find = OpenFind(main);
    ASSERT_NE(nullptr, find);
    ::PostMessageA(::GetDlgItem(find, IDC_FIND_TABS), WM_KEYDOWN, VK_END, 1);
    PumpUntil([&] { return Label(find) == "Ingredients found:"; }, kDefaultWaitMs);
    EXPECT_EQ(Search(find, IDC_FIND_INGREDIENT_NAME, "test r"), Names({"Test Root"}));
    Click(find, IDC_FIND_VIEW);
    HWND edit = WaitFor("Edit Ingredient");
    ASSERT_NE(nullptr, edit);
    EXPECT_EQ(RemoteText(::GetDlgItem(edit, IDC_ING_BASIS)), "200.");
    EXPECT_EQ(RemoteText(::GetDlgItem(edit, IDC_ING_FAT)), "50.");
    EXPECT_EQ(RemoteText(::GetDlgItem(edit, IDC_ING_PROTEIN)), "20.");
    EXPECT_EQ(RemoteText(::GetDlgItem(edit, IDC_ING_CALORIES)), "530.");
    PumpFor(800);
    EXPECT_TRUE(SaveWindowPng(edit, ScreenshotFile("program-ingredient.png")));
    Click(edit, IDCANCEL);
    EXPECT_TRUE(WaitForWindowGone(edit));
}

}  // namespace
