// The shopping list in the real program: vxcmgr.exe from a program folder of
// the test's own; Poultry's roast chicken goes onto a new list named in the
// Select Shopping List dialog, the tool bar's Shopping shows it, File > Print
// puts it on the private print server's PDF queue. The test watches from
// outside, as a user would.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "TextTestSupport.h"
#include "VListProtocol.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";

class ProgramShoppingTest : public ProgramTest {
protected:
    HWND Start() { return ProgramTest::Start(kMainTitle); }
    HWND WaitForDialog(const char* title)
    {
        WindowQuery query;
        query.title = title;
        query.processId = m_program.Id();
        return WaitForTopLevelWindow(query, kStartMs);
    }
};

TEST_F(ProgramShoppingTest, ARecipeGoesOntoANewListThatShowsAndPrints)
{
    HWND main = Start();
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    HWND contents = nullptr;
    PumpUntil([&] { return (contents = FindChild(main, IDC_FIRST_RECIPES_FRAME)) != nullptr; }, kStartMs);
    ASSERT_NE(nullptr, contents);
    // The start form's Recipes, then Main Ingredient and Poultry.
    HWND start = ::GetParent(contents);
    RECT r;
    ::GetWindowRect(contents, &r);
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ScreenToClient(start, &centre);
    HWND list = nullptr;
    for (int attempt = 0; attempt < 20 && !list; ++attempt) {
        ClickAt(start, centre, Delivery::Post);
        PumpUntil([&] { return (list = FindChild(main, IDC_CATEGORY_LIST)) != nullptr; }, 1000);
    }
    ASSERT_NE(nullptr, list);
    for (int row : {1, 1}) {
        ::SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
        SendNotification(list, LBN_DBLCLK);
        PumpFor(300);
    }
    HWND recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes) << "Poultry opens the recipe list";
    ::SendMessageA(recipes, VLM_COMMAND, kVListSelectRow, 3);
    SendNotification(recipes, LBN_SELCHANGE);
    PumpFor(300);

    // Tools > Add to Shopping List: a new list "week", created when asked.
    ::PostMessageA(main, WM_COMMAND, IDM_TOOLS_ADD_SHOPPING, 0);
    HWND select = WaitForDialog("Select Shopping List");
    ASSERT_NE(nullptr, select) << "the command asks which list";
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(select, ScreenshotFile("program-select-shopping-list.png")));
    SetControlText(FindChild(select, IDC_SELECT_SHOP_NAME), "week");
    ::PostMessageA(FindChild(select, IDOK), BM_CLICK, 0, 0);
    HWND ask = WaitForDialog("Culinex");
    ASSERT_NE(nullptr, ask) << "a new name is offered for creating";
    ClickButton(FindChild(ask, IDYES));
    ASSERT_TRUE(WaitForWindowGone(select, kStartMs));
    EXPECT_TRUE(FileExists(m_folder + "/week.shp"));

    // The tool bar's Shopping: the list's lines.
    ClickButton(FindChild(main, IDC_TOOL_SHOPPING));
    HWND lines = WaitForControl(main, IDC_SHOP_LINES);
    ASSERT_NE(nullptr, lines) << "Shopping opens the shopping form";
    PumpUntil([&] { return ::SendMessageA(lines, LB_GETCOUNT, 0, 0) > 3; }, kDefaultWaitMs);
    const std::vector<std::string> rows = RemoteListRows(lines);
    std::string all;
    for (const std::string& row : rows)
        all += row + "\n";
    EXPECT_NE(std::string::npos, all.find("Summary of Ingredients")) << all;
    EXPECT_NE(std::string::npos, all.find("chicken")) << all;
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-shopping-form.png")));

    // File > Print: the Print dialog, and the list comes out of the queue.
    const std::string marker = OutputDir() + "/program-shopping.mark";
    ASSERT_EQ(0, RunUnix("touch " + marker));
    ::PostMessageA(main, WM_COMMAND, IDM_FILE_PRINT, 0);
    HWND dialog = WaitForDialog("Print");
    ASSERT_NE(nullptr, dialog) << "Print asks which printer";
    ClickButton(FindChild(dialog, IDOK));
    const std::string pdf = OutputDir() + "/program-shopping-print.pdf";
    // The queue names the file after the job: the list's name.
    ASSERT_TRUE(TakeQueuedPdf("week", pdf, marker, "Summary of Ingredients"));
    ASSERT_EQ(0, RunUnix("pdftotext " + pdf + " " + pdf + ".txt"));
    const std::string printed = ReadFileText(pdf + ".txt");
    EXPECT_NE(std::string::npos, printed.find("Summary of Ingredients")) << printed;
    EXPECT_NE(std::string::npos, printed.find("chicken")) << printed;
}

}  // namespace
