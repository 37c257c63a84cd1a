// The road of showing a recipe in the real program: vxcmgr.exe started from a
// program folder of the test's own, with the default cookbook and its photos;
// the start form's Recipes opens the recipe category tree, a category opens
// its level and Back climbs again; Poultry opens its recipe list, a double
// click the recipe view, File > Print answered in the Print dialog puts the
// recipe on the private print server's PDF queue, Prev steps back a row and
// Back returns to the list at the row it left. The test watches from outside,
// as a user would.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "PngImage.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "TextTestSupport.h"
#include "VListProtocol.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";

class ProgramRoadTest : public ProgramTest {
protected:
    HWND Start() { return ProgramTest::Start(kMainTitle); }
    static std::string Title(HWND main) { return ControlText(FindChild(main, IDC_FORM_TITLE)); }
    static std::vector<std::string> Rows(HWND list) { return RemoteListRows(list); }
    // Selects the row and double-clicks it, as the list tells its form.
    static void DoubleClickRow(HWND list, int row)
    {
        ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendNotification(list, LBN_DBLCLK);
    }

    // The text of the queue's "recipes" PDF written after the marker file
    // that holds the title; the PDF is kept in the build folder. The queue's
    // folder is shared, so other PDFs are left where they are.
    static std::string PrintedText(const std::string& marker, const std::string& title, const std::string& keep)
    {
        if (!TakeQueuedPdf("recipes", keep, marker, title) || RunUnix("pdftotext " + keep + " " + keep + ".txt") != 0)
            return "";
        return ReadFileText(keep + ".txt");
    }
};

TEST_F(ProgramRoadTest, StartRecipesACategoryAndBack)
{
    HWND main = Start();
    ASSERT_NE(nullptr, main) << "the main window did not come up";

    // The start form's Recipes area: a click where its frame is.
    // (The framed area hides the frame control and paints in its place.)
    HWND frame = nullptr;
    PumpUntil([&] { return (frame = FindChild(main, IDC_FIRST_RECIPES_FRAME)) != nullptr; }, kStartMs);
    ASSERT_NE(nullptr, frame);
    HWND start = ::GetParent(frame);
    RECT r;
    ::GetWindowRect(frame, &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(start, &centre);
    // The area answers clicks once it has been painted, which the test
    // cannot see from outside: it clicks again until the form changes.
    HWND list = nullptr;
    for (int attempt = 0; attempt < 20 && !list; ++attempt) {
        ClickAt(start, centre, Delivery::Post);
        PumpUntil([&] { return (list = FindChild(main, IDC_CATEGORY_LIST)) != nullptr; }, 1000);
    }
    ASSERT_NE(nullptr, list) << "Recipes opens the category form";
    EXPECT_EQ((std::vector<std::string>{"Recipes", "    Main Ingredient", "    Cuisine", "    Occasion", "    Diet"}),
              Rows(list));
    EXPECT_EQ("Recipes", Title(main));

    // Cuisine has a level of its own.
    DoubleClickRow(list, 2);
    EXPECT_EQ("Cuisine", Title(main));
    std::vector<std::string> rows = Rows(list);
    ASSERT_EQ(10u, rows.size());
    EXPECT_EQ("    American", rows[1]);
    EXPECT_EQ("    Mexican & Tex-Mex", rows[9]);
    EXPECT_EQ(1, ::SendMessageA(list, LB_GETCURSEL, 0, 0));
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-category-level.png")));

    // Back: the top level again, Cuisine selected.
    ClickButton(FindChild(main, IDC_FORM_BACK));
    PumpUntil([&] { return Title(main) == "Recipes"; }, kDefaultWaitMs);
    EXPECT_EQ("Recipes", Title(main));
    EXPECT_EQ(2, ::SendMessageA(list, LB_GETCURSEL, 0, 0));

    // Main Ingredient, then Poultry: its four recipes, the first selected.
    DoubleClickRow(list, 1);
    PumpUntil([&] { return Title(main) == "Main Ingredient"; }, kDefaultWaitMs);
    DoubleClickRow(list, 1);
    HWND recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes) << "Poultry opens the recipe list";
    EXPECT_EQ("Poultry", Title(main));
    EXPECT_EQ(4, ::SendMessageA(recipes, VLM_GETCOUNT, 0, 0));
    EXPECT_EQ(0, ::SendMessageA(recipes, VLM_GETCURRENT, 0, 0));
    EXPECT_EQ(0, ::SendMessageA(FindChild(main, IDC_SORT_COMBO), CB_GETCURSEL, 0, 0)) << "sorted by name";
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-recipe-list.png")));

    // The last row, Lemon Herb Roast Chicken, double-clicked: the recipe view.
    ::SendMessageA(recipes, VLM_COMMAND, kVListSelectRow, 3);
    SendNotification(recipes, LBN_DBLCLK);
    HWND prev = WaitForControl(main, IDC_FORM_PREV);
    ASSERT_NE(nullptr, prev) << "the double click opens the recipe view";
    HWND next = ::GetDlgItem(::GetParent(prev), IDC_FORM_NEXT);
    // The panel's buttons follow once the recipe is shown.
    HWND photo = ::GetDlgItem(::GetParent(prev), IDC_FORM_PHOTO);
    PumpUntil([&] { return ::IsWindowEnabled(photo) != FALSE; }, kDefaultWaitMs);
    EXPECT_TRUE(::IsWindowEnabled(photo)) << "the recipe has a photo";
    // The step buttons are set after the panel's: wait for them too.
    PumpUntil([&] { return ::IsWindowEnabled(prev) != FALSE && ::IsWindowEnabled(next) == FALSE; },
              kDefaultWaitMs);
    EXPECT_TRUE(::IsWindowEnabled(prev));
    EXPECT_FALSE(::IsWindowEnabled(next)) << "the last row of the list";
    PumpFor(800);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-recipe-view.png")));

    // File > Print: the Print dialog, OK on the default printer, and the
    // recipe comes out of the PDF queue with its ingredients and directions.
    const std::string marker = OutputDir() + "/program-print.mark";
    ASSERT_EQ(0, RunUnix("touch " + marker));
    ::PostMessageA(main, WM_COMMAND, IDM_FILE_PRINT, 0);
    WindowQuery printDialog;
    printDialog.title = "Print";
    printDialog.processId = m_program.Id();
    HWND dialog = WaitForTopLevelWindow(printDialog, kStartMs);
    ASSERT_NE(nullptr, dialog) << "Print asks which printer";
    ClickButton(FindChild(dialog, IDOK));
    const std::string printed =
        PrintedText(marker, "Lemon Herb Roast Chicken", OutputDir() + "/program-recipe-print.pdf");
    EXPECT_NE(std::string::npos, printed.find("Lemon Herb Roast Chicken")) << "no PDF with the recipe";
    EXPECT_NE(std::string::npos, printed.find("whole chicken")) << printed;
    EXPECT_NE(std::string::npos, printed.find("Rest 15 minutes")) << printed;
    EXPECT_TRUE(::IsWindow(main)) << "the program goes on after printing";

    ClickButton(prev);
    PumpUntil([&] { return ::IsWindowEnabled(next) != FALSE; }, kDefaultWaitMs);
    EXPECT_TRUE(::IsWindowEnabled(next)) << "Prev opens the way forward";

    // Back: the list again, at the row the view was opened from.
    ClickButton(FindChild(main, IDC_FORM_BACK));
    recipes = nullptr;
    PumpUntil([&] { return (recipes = FindChild(main, 10404)) != nullptr && ::IsWindowVisible(recipes); },
              kDefaultWaitMs);
    ASSERT_NE(nullptr, recipes);
    EXPECT_EQ("Poultry", Title(main));
    EXPECT_EQ(3, ::SendMessageA(recipes, VLM_GETCURRENT, 0, 0));
}

}  // namespace
