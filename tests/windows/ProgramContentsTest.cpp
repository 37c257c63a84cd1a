// The contents page in the real program: the tool bar's Contents opens it on
// the first chapter's recipes, All Meal Plans lists the meal plans with their
// marks, a double click opens one and Back returns to the same place; after
// the start form, View > Contents shows that place again.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "VListProtocol.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";
constexpr int kMealPlansRow = 9;

class ProgramContentsTest : public ProgramTest {
protected:
    HWND Start() { return ProgramTest::Start(kMainTitle); }
};

TEST_F(ProgramContentsTest, ToolBarContentsAMealPlanAndBack)
{
    HWND main = Start();
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    HWND button = WaitForControl(main, IDC_TOOL_CONTENTS);
    ASSERT_NE(nullptr, button);
    HWND contents = nullptr;
    // The tool bar is made before the start form is ready: click until the page opens.
    for (int attempt = 0; attempt < 20 && !contents; ++attempt) {
        ClickButton(button);
        PumpUntil([&] { return (contents = FindChild(main, IDC_CONTENTS_LIST)) != nullptr; }, 1000);
    }
    ASSERT_NE(nullptr, contents) << "Contents opens the contents page";
    std::vector<std::string> rows = RemoteListRows(contents);
    ASSERT_EQ(11u, rows.size());
    EXPECT_EQ("Breakfast & Brunch", rows[0]);
    EXPECT_EQ("All Categories", rows[10]);
    EXPECT_EQ(0, ::SendMessageA(contents, LB_GETCURSEL, 0, 0));
    HWND recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes);
    EXPECT_EQ(7, ::SendMessageA(recipes, VLM_GETCOUNT, 0, 0));
    EXPECT_EQ(0, ::SendMessageA(recipes, VLM_GETCURRENT, 0, 0));
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-contents.png")));

    ::SendMessageA(contents, LB_SETCURSEL, kMealPlansRow, 0);
    SendNotification(contents, LBN_SELCHANGE);
    HWND items = WaitForControl(main, IDC_TOC_ITEM_LIST);
    ASSERT_NE(nullptr, items);
    EXPECT_EQ((std::vector<std::string>{"Holiday Feast", "Lazy Sunday Brunch", "Meatless Week", "Summer Picnic",
                                        "Weeknight Dinners"}),
              RemoteListRows(items));
    EXPECT_FALSE(::IsWindowVisible(recipes));
    EXPECT_EQ("All Meal Plans:", ControlText(FindChild(main, IDC_TOC_HEADING)));

    // Meatless Week, double-clicked: the meal plan view.
    ::SendMessageA(items, LB_SETCURSEL, 2, 0);
    SendNotification(items, LBN_DBLCLK);
    HWND prev = WaitForControl(main, IDC_FORM_PREV);
    ASSERT_NE(nullptr, prev) << "the meal plan view";
    // The contents page stays until the view is made: its own Back would be
    // found first and go with it. One click on the view's Back.
    PumpUntil([&] { return FindChild(main, IDC_CONTENTS_LIST) == nullptr; }, kDefaultWaitMs);
    ASSERT_EQ(nullptr, FindChild(main, IDC_CONTENTS_LIST)) << "the contents page goes";
    ClickButton(::GetDlgItem(::GetParent(prev), IDC_FORM_BACK));
    contents = WaitForControl(main, IDC_CONTENTS_LIST);
    ASSERT_NE(nullptr, contents) << "Back returns to the contents page";
    items = WaitForControl(main, IDC_TOC_ITEM_LIST);
    ASSERT_NE(nullptr, items);
    EXPECT_EQ(kMealPlansRow, ::SendMessageA(contents, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(2, ::SendMessageA(items, LB_GETCURSEL, 0, 0));

    // Back to the start form, then View > Contents: the same place.
    ClickButton(FindChild(main, IDC_FORM_BACK));
    PumpUntil([&] { return FindChild(main, IDC_CONTENTS_LIST) == nullptr; }, kDefaultWaitMs);
    ASSERT_EQ(nullptr, FindChild(main, IDC_CONTENTS_LIST));
    ::PostMessageA(main, WM_COMMAND, IDM_VIEW_CONTENTS, 0);
    contents = WaitForControl(main, IDC_CONTENTS_LIST);
    ASSERT_NE(nullptr, contents);
    items = WaitForControl(main, IDC_TOC_ITEM_LIST);
    ASSERT_NE(nullptr, items);
    EXPECT_EQ(kMealPlansRow, ::SendMessageA(contents, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(2, ::SendMessageA(items, LB_GETCURSEL, 0, 0));
}

}  // namespace
