// Meal plans in the real program, watched from outside as a user would: a
// recipe of the contents page put on the Specials list and seen there, the
// recipe view's recipe added to a new meal plan, the plan opened with the tool
// bar's Meal Plans and printed to the PDF queue, a plan made in the editor and
// saved, the plan put on three calendar days chosen with Shift and Ctrl, and
// the Calendar dialog's days shown with their nutrition and turned into the
// shopping list.

#include <gtest/gtest.h>

#include <windows.h>

#include <ctime>
#include <string>
#include <vector>

#include "CalendarModel.h"
#include "ChildProcess.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "TextTestSupport.h"
#include "VListProtocol.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";

class ProgramMealPlansTest : public ProgramTest {
protected:
    HWND Start() { return ProgramTest::Start(kMainTitle); }
    HWND WaitDialog(const char* title)
    {
        WindowQuery query;
        query.title = title;
        query.processId = m_program.Id();
        return WaitForTopLevelWindow(query, kStartMs);
    }
    // The program's message box, answered with the button.
    std::string AnswerBox(int button)
    {
        HWND box = WaitDialog("Culinex");
        if (!box)
            return "";
        std::string text;
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (ClassNameOf(child) == "Static" && !ControlText(child).empty())
                text = ControlText(child);
        PostClick(FindChild(box, button));
        WaitForWindowGone(box);
        return text;
    }
    // A click that opens a modal window over there is posted: a sent one
    // would wait for that window to close.
    static void PostClick(HWND button)
    {
        ::PostMessageA(::GetParent(button), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(button), BN_CLICKED),
                       reinterpret_cast<LPARAM>(button));
    }
    // A click on a day of the month the calendar shows (today's month).
    static void ClickDay(HWND calendar, int day, WPARAM keys = 0)
    {
        RECT client;
        ::GetClientRect(calendar, &client);
        SYSTEMTIME now{};
        ::GetLocalTime(&now);
        vxccal::CalendarModel model(vxccal::SerialFromDate(now.wYear, now.wMonth, 1));
        model.SetSize(client.right, client.bottom);
        vxccal::Cell cell;
        ASSERT_TRUE(model.DayCell(day, cell));
        const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        ::SendMessageA(calendar, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        ::SendMessageA(calendar, WM_LBUTTONUP, keys, at);
    }
    HWND OpenContents(HWND main)
    {
        HWND button = WaitForControl(main, IDC_TOOL_CONTENTS);
        HWND contents = nullptr;
        for (int attempt = 0; button && attempt < 20 && !contents; ++attempt) {
            ClickButton(button);
            PumpUntil([&] { return (contents = FindChild(main, IDC_CONTENTS_LIST)) != nullptr; }, 1000);
        }
        return contents;
    }
};

TEST_F(ProgramMealPlansTest, SpecialsMealPlansAndTheCalendar)
{
    HWND main = Start();
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    ASSERT_NE(nullptr, OpenContents(main));
    HWND recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes);
    PumpUntil([&] { return ::SendMessageA(recipes, VLM_GETCURRENT, 0, 0) == 0; }, kDefaultWaitMs);

    // Tools > Add to Specials List on the page's first recipe.
    ::PostMessageA(main, WM_COMMAND, IDM_TOOLS_ADD_SPECIALS, 0);
    EXPECT_EQ("The recipe you selected will be added to the Specials list.", AnswerBox(IDOK));
    ::PostMessageA(main, WM_COMMAND, IDM_VIEW_SPECIALS, 0);
    HWND edit = nullptr;
    PumpUntil([&] { return FindChild(main, 10404) == nullptr && (edit = FindChild(main, IDC_FORM_EDIT)) != nullptr; },
              kDefaultWaitMs);
    ASSERT_NE(nullptr, edit) << "View > Specials List opens the Specials form";
    PumpFor(800);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-specials.png")));
    PostClick(edit);
    HWND editDialog = WaitDialog("Edit Specials List");
    ASSERT_NE(nullptr, editDialog);
    const std::vector<std::string> specials = RemoteListRows(FindChild(editDialog, IDC_SPECIALS_LIST));
    ASSERT_EQ(1u, specials.size());
    EXPECT_FALSE(specials[0].empty());
    ClickButton(FindChild(editDialog, IDCANCEL));
    WaitForWindowGone(editDialog);

    // The recipe view's recipe into a new meal plan.
    HWND contents = OpenContents(main);
    ASSERT_NE(nullptr, contents);
    recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes);
    ::SendMessageA(recipes, VLM_COMMAND, kVListSelectRow, 0);
    SendNotification(recipes, LBN_DBLCLK);
    ASSERT_NE(nullptr, WaitForControl(main, IDC_FORM_PREV)) << "the recipe view";
    PumpFor(500);
    ::PostMessageA(main, WM_COMMAND, IDM_TOOLS_ADD_MEAL_PLAN, 0);
    HWND add = WaitDialog("Add To Meal Plan");
    ASSERT_NE(nullptr, add);
    const std::string prompt = ControlText(FindChild(add, IDC_ADD_PLAN_PROMPT));
    EXPECT_NE(std::string::npos, prompt.find(specials[0])) << prompt;
    ::SendMessageA(FindChild(add, IDC_PLAN_COMBO), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Road Trip"));
    ::SendMessageA(FindChild(add, IDC_ADD_PLAN_DAY), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1"));
    ::PostMessageA(add, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(FindChild(add, IDOK)));
    EXPECT_EQ("Road Trip does not exist.  Create it?", AnswerBox(IDYES));
    WaitForWindowGone(add);

    // The tool bar's Meal Plans: the plan in the meal plan view, printed.
    PostClick(FindChild(main, IDC_TOOL_MEALPLANS));
    HWND select = WaitDialog("Select Meal Plan");
    ASSERT_NE(nullptr, select);
    ::SendMessageA(FindChild(select, IDC_PLAN_COMBO), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Road Trip"));
    ::PostMessageA(select, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(FindChild(select, IDOK)));
    WaitForWindowGone(select);
    ASSERT_NE(nullptr, WaitForControl(main, IDC_FORM_PREV)) << "the meal plan view";
    PumpFor(800);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-meal-plan.png")));
    const std::string marker = OutputDir() + "/program-meal-plan.mark";
    ASSERT_EQ(0, RunUnix("touch " + marker));
    ::PostMessageA(main, WM_COMMAND, IDM_FILE_PRINT, 0);
    HWND print = WaitDialog("Print");
    ASSERT_NE(nullptr, print);
    ClickButton(FindChild(print, IDOK));
    const std::string keep = OutputDir() + "/program-meal-plan-print.pdf";
    ASSERT_TRUE(TakeQueuedPdf("", keep, marker, "Road Trip")) << "no PDF with the plan";
    ASSERT_EQ(0, RunUnix("pdftotext " + keep + " " + keep + ".txt"));
    const std::string printed = ReadFileText(keep + ".txt");
    EXPECT_NE(std::string::npos, printed.find(specials[0])) << printed;

    // The plan onto three days: the 4th, Shift+click the 5th, Ctrl+click the 7th.
    ::PostMessageA(main, WM_COMMAND, IDM_TOOLS_ADD_CALENDAR, 0);
    HWND toCalendar = WaitDialog("Add to Calendar");
    ASSERT_NE(nullptr, toCalendar);
    EXPECT_EQ("Adding contents of meal plan: Road Trip", ControlText(FindChild(toCalendar, IDC_ADD_CAL_PROMPT)));
    HWND calendar = FindChild(toCalendar, IDC_CALENDAR);
    ASSERT_EQ("Mh3dCalendar", ClassNameOf(calendar));
    ClickDay(calendar, 4);
    ClickDay(calendar, 5, MK_SHIFT);
    ClickDay(calendar, 7, MK_CONTROL);
    EXPECT_EQ("3 days selected", ControlText(FindChild(toCalendar, IDC_ADD_CAL_COUNT)));
    PostClick(FindChild(toCalendar, IDOK));
    WaitForWindowGone(toCalendar);

    // The Calendar: the same days, their nutrition, and the shopping list.
    PostClick(FindChild(main, IDC_TOOL_CALENDAR));
    HWND dialog = WaitDialog("Calendar");
    ASSERT_NE(nullptr, dialog);
    calendar = FindChild(dialog, IDC_CALENDAR);
    ClickDay(calendar, 4);
    ClickDay(calendar, 5, MK_SHIFT);
    ClickDay(calendar, 7, MK_CONTROL);
    EXPECT_EQ("3 days selected", ControlText(FindChild(dialog, IDC_CALENDAR_COUNT)));
    EXPECT_TRUE(::IsWindowEnabled(FindChild(dialog, IDC_CALENDAR_SHOPPING))) << "the days have entries";
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(dialog, ScreenshotFile("program-calendar.png")));
    ClickButton(FindChild(dialog, IDC_CALENDAR_NUTRITION));
    EXPECT_EQ("Show &Calendar", ControlText(FindChild(dialog, IDC_CALENDAR_NUTRITION)));
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(dialog, ScreenshotFile("program-calendar-nutrition.png")));
    // Add to Shopping asks which list, offering the settings' list; no list
    // has a file yet, so it is created when asked.
    WIN32_FIND_DATAA anyList{};
    HANDLE lists = ::FindFirstFileA((m_folder + "\\*.shp").c_str(), &anyList);
    const bool listFileThere = lists != INVALID_HANDLE_VALUE;
    if (listFileThere)
        ::FindClose(lists);
    PostClick(FindChild(dialog, IDC_CALENDAR_SHOPPING));
    HWND chooser = WaitDialog("Select Shopping List");
    ASSERT_NE(nullptr, chooser) << "Add to Shopping asks which list";
    EXPECT_EQ("Items on selected days will be added to the shopping list indicated below.",
              ControlText(FindChild(chooser, IDC_SELECT_SHOP_PROMPT)));
    PostClick(FindChild(chooser, IDOK));
    if (!listFileThere) {
        const std::string asked = AnswerBox(IDYES);
        EXPECT_NE(std::string::npos, asked.find(" does not exist.  Create it?")) << asked;
    }
    ASSERT_TRUE(WaitForWindowGone(chooser));
    PostClick(FindChild(dialog, IDCANCEL));
    WaitForWindowGone(dialog);
    // The open shopping list, under the name the program's settings give it.
    std::string shp;
    auto listText = [&] {
        std::string all;
        WIN32_FIND_DATAA found{};
        HANDLE search = ::FindFirstFileA((m_folder + "\\*.shp").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return all;
        do
            all += ReadFileBytes(m_dir.Path() + "/program/" + found.cFileName);
        while (::FindNextFileA(search, &found));
        ::FindClose(search);
        return all;
    };
    PumpUntil([&] { return (shp = listText()).find(specials[0]) != std::string::npos; }, kDefaultWaitMs);
    EXPECT_NE(std::string::npos, shp.find(specials[0])) << "the recipe is on the shopping list";

    // A plan built in the editor item by item: two recipes and a text typed
    // by name, and another plan whose items come in; saved, opened and printed.
    ::PostMessageA(main, WM_COMMAND, IDM_ADD_MEAL_PLAN, 0);
    HWND name = WaitForControl(main, IDC_PLAN_PANE_NAME);
    ASSERT_NE(nullptr, name) << "Edit > Add > Meal Plan opens the editor";
    for (char c : std::string("Picnic Week"))
        ::SendMessageA(name, WM_CHAR, static_cast<WPARAM>(c), 1);
    HWND items = FindChild(main, IDC_PLAN_PANE_ITEMS);
    ASSERT_NE(nullptr, items);
    ::SendMessageA(items, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    ::SendMessageA(items, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    HWND itemName = nullptr;
    PumpUntil([&] { return (itemName = FindChild(main, IDC_ITEM_NAME)) != nullptr && ::IsWindowVisible(itemName); },
              kDefaultWaitMs);
    ASSERT_NE(nullptr, itemName) << "the item panel";
    HWND panel = ::GetParent(itemName);
    const struct {
        int type;
        const char* text;
    } typed[] = {{IDC_ITEM_RECIPE, "Classic Apple Pie"}, {IDC_ITEM_RECIPE, "Chicken Stock"},
                 {IDC_ITEM_TEXT, "Pack the car"}, {IDC_ITEM_MEALPLAN, "Lazy Sunday Brunch"}};
    for (const auto& item : typed) {
        ClickButton(FindChild(panel, item.type));
        ::SendMessageA(itemName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(item.text));
        ::PostMessageA(itemName, WM_KEYDOWN, VK_DOWN, 1);
        if (item.type == IDC_ITEM_MEALPLAN)
            EXPECT_EQ("Items from Lazy Sunday Brunch  will be added to the current meal plan.", AnswerBox(IDOK));
        PumpFor(300);
    }
    PumpFor(500);
    EXPECT_TRUE(SaveWindowPng(main, ScreenshotFile("program-meal-plan-editor.png")));
    PostClick(FindChild(main, IDC_MEALPLAN_SAVE));
    PumpFor(1500);
    PostClick(FindChild(main, IDC_TOOL_MEALPLANS));
    select = WaitDialog("Select Meal Plan");
    ASSERT_NE(nullptr, select);
    ::SendMessageA(FindChild(select, IDC_PLAN_COMBO), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Picnic Week"));
    ::PostMessageA(select, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(FindChild(select, IDOK)));
    // A plan that was not saved would be offered for making.
    PumpFor(1000);
    ASSERT_EQ(nullptr, FindTopLevelWindow({"", "Culinex", m_program.Id(), true})) << "the plan was saved";
    WaitForWindowGone(select);
    ASSERT_NE(nullptr, WaitForControl(main, IDC_FORM_PREV)) << "the meal plan view";
    const std::string marker2 = OutputDir() + "/program-picnic.mark";
    ASSERT_EQ(0, RunUnix("touch " + marker2));
    ::PostMessageA(main, WM_COMMAND, IDM_FILE_PRINT, 0);
    print = WaitDialog("Print");
    ASSERT_NE(nullptr, print);
    ClickButton(FindChild(print, IDOK));
    const std::string keep2 = OutputDir() + "/program-picnic-print.pdf";
    ASSERT_TRUE(TakeQueuedPdf("", keep2, marker2, "Picnic Week")) << "no PDF with the plan";
    ASSERT_EQ(0, RunUnix("pdftotext " + keep2 + " " + keep2 + ".txt"));
    const std::string picnic = ReadFileText(keep2 + ".txt");
    for (const char* shown : {"Picnic Week", "Classic Apple Pie", "Chicken Stock", "Pack the car", "Buttermilk Pancakes"})
        EXPECT_NE(std::string::npos, picnic.find(shown)) << shown << " in\n" << picnic;
}

}  // namespace
