// Dragging an item from a list onto the tool bar's drop buttons: on a recipe
// list form the shopping button runs its command on the source's form; on the
// shopping form it refuses and the cursor says so; a drop on the source does
// nothing; the buttons answer the drop query by the form kind.

#include <gtest/gtest.h>

#include "AppFixture.h"
#include "DropListBox.h"
#include "FaceButton.h"
#include "FaceListBox.h"
#include "TestForms.h"
#include "ToolbarButton.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// Lets each drag begin, so that a press on a list item is enough to start one.
class AllowDrag : public CDragPermission {
public:
    BOOL CanDrag() override { return 1; }
};

// Stands for a form: records the commands that drops send it.
class SourceForm : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Menu-style commands carry 0 in lParam. Notifications from the list box carry its window
        // handle there, and are kept out of the record.
        if (message == WM_COMMAND && lParam == 0)
            commands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> commands;
};

// Sets a list box in a window of its own beside the main window, and drags from it to the tool bar
// with sent mouse messages. The list holds a pointer to m_allow, and its parent is m_source, so
// both must outlive it.
class DragDropTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        RegisterTestForms();
        // The main window ends at x = 640 and the source window starts at x = 700, so a point on a
        // tool bar button is never over the source.
        MainFrame()->SetWindowPos(nullptr, 0, 0, 640, 480, SWP_NOZORDER);
        MainFrame()->ShowWindow(SW_SHOW);
        MainFrame()->UpdateWindow();
        ASSERT_TRUE(m_source.CreateEx(0, AfxRegisterWndClass(0), "Source", WS_POPUP | WS_VISIBLE, 700, 100, 260, 200,
                                      nullptr, nullptr));
        m_list = std::make_unique<CFaceListBox>(&m_allow);
        ASSERT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS | LBS_NOTIFY,
                                   CRect(10, 10, 250, 190), &m_source, 1));
        m_list->AddString("Chicken soup");
        PumpAppMessages();
    }
    void TearDown() override
    {
        // The child list goes before its parent window, and both go before the application is shut
        // down.
        m_list.reset();
        m_source.DestroyWindow();
        AppFixture::TearDown();
    }
    // The centre of a tool bar button, in the list's client coordinates.
    POINT ButtonInList(int id) const
    {
        HWND button = FindChild(MainFrame()->m_hWnd, id);
        EXPECT_NE(nullptr, button);
        RECT r{};
        ::GetWindowRect(button, &r);
        // Mouse messages carry coordinates relative to the list. Its corner is at about (710, 110)
        // on the screen, so a button centred at (100, 20) becomes (-610, -90); negative values are
        // normal here.
        POINT p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ScreenToClient(m_list->m_hWnd, &p);
        return p;
    }
    // Presses on the list's first item, moves to `to` and lets go there; the
    // cursor shown over `to` is kept.
    void Drag(POINT to)
    {
        MouseDown(m_list->m_hWnd, {20, 5});
        EXPECT_TRUE(m_list->IsDragging());
        MouseMove(m_list->m_hWnd, {30, 8}, MK_LBUTTON);
        // The first move stays on the list, so this is the cursor shown over the source.
        m_overSource = ::GetCursor();
        MouseMove(m_list->m_hWnd, to, MK_LBUTTON);
        // Has to be read before the button is released, because ending the drag brings the arrow
        // back.
        m_overTarget = ::GetCursor();
        MouseUp(m_list->m_hWnd, to);
        PumpAppMessages();
        EXPECT_FALSE(m_list->IsDragging());
    }
    // Loading the same cursor resource again gives the same shared handle, so the tests can
    // compare handles with ==.
    static HCURSOR Cursor(UINT id) { return ::LoadCursorA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)); }

    AllowDrag m_allow;
    SourceForm m_source;
    std::unique_ptr<CFaceListBox> m_list;
    HCURSOR m_overSource = nullptr, m_overTarget = nullptr;
};

TEST_F(DragDropTest, ADropOnTheShoppingButtonRunsItsCommand)
{
    // The query is a registered window message; 0 would mean that no button has registered it.
    ASSERT_NE(0u, g_msgDropQuery) << "the tool bar's drop buttons registered the query";
    ASSERT_NE(nullptr, Cursor(IDC_DRAG_CURSOR));
    ASSERT_NE(nullptr, Cursor(IDC_NO_DROP_CURSOR));
    MessageBoxScript none;
    Navigator().Navigate(NAV_GOTO, FORM_RECIPE_LIST, 0);
    PumpAppMessages();
    ASSERT_EQ(FORM_RECIPE_LIST, Navigator().GetFormKind());

    Drag(ButtonInList(IDC_TOOL_SHOPPING));
    EXPECT_EQ(Cursor(IDC_DRAG_CURSOR), m_overSource) << "over the source: the drag cursor";
    EXPECT_EQ(Cursor(IDC_DRAG_CURSOR), m_overTarget) << "over a button that takes it";
    ASSERT_EQ(1u, m_source.commands.size());
    EXPECT_EQ(static_cast<UINT>(ID_ADD_TO_SHOPPING_LIST), m_source.commands[0]);

    // Cleared between drags, so that the count of 1 belongs to the latest drop alone.
    m_source.commands.clear();
    Drag(ButtonInList(IDC_TOOL_MEALPLANS));
    ASSERT_EQ(1u, m_source.commands.size());
    EXPECT_EQ(static_cast<UINT>(ID_ADD_TO_MEAL_PLAN), m_source.commands[0]);

    m_source.commands.clear();
    // The list is 240 by 180, so this point is still inside it.
    Drag({60, 40});
    EXPECT_TRUE(m_source.commands.empty()) << "dropped back on the source: nothing";
    EXPECT_EQ(::LoadCursorA(nullptr, IDC_ARROW), ::GetCursor()) << "the arrow again after a drag";
}

TEST_F(DragDropTest, TheShoppingFormRefusesTheShoppingButton)
{
    MessageBoxScript none;
    Navigator().Navigate(NAV_GOTO, FORM_SHOPPING, 42);
    PumpAppMessages();
    ASSERT_EQ(FORM_SHOPPING, Navigator().GetFormKind());
    Drag(ButtonInList(IDC_TOOL_SHOPPING));
    EXPECT_EQ(Cursor(IDC_NO_DROP_CURSOR), m_overTarget) << "the no-drop cursor";
    EXPECT_TRUE(m_source.commands.empty());
}

// Asks the decision function directly, without windows or a drag. The answer is the command itself
// when the button accepts the drop and 0 when it refuses. The selection differs only in the
// contents rows, where the calendar is refused for 0 and accepted for 1 and 2.
TEST_F(DragDropTest, DropAnswersByFormKind)
{
    const struct {
        int16_t kind, selection;
        int32_t command;
        LRESULT answer;
    } rows[] = {
        {FORM_RECIPE_LIST, 0, ID_ADD_TO_SHOPPING_LIST, ID_ADD_TO_SHOPPING_LIST},
        {FORM_SHOPPING, 0, ID_ADD_TO_SHOPPING_LIST, 0},
        {FORM_SHOPPING, 0, ID_ADD_TO_FREQUENT, ID_ADD_TO_FREQUENT},
        {FORM_SHOPPING, 0, ID_ADD_TO_PANTRY, ID_ADD_TO_PANTRY},
        {FORM_CONTENTS, 0, ID_ADD_TO_CALENDAR, 0},
        {FORM_CONTENTS, 1, ID_ADD_TO_CALENDAR, ID_ADD_TO_CALENDAR},
        {FORM_CONTENTS, 2, ID_ADD_TO_CALENDAR, ID_ADD_TO_CALENDAR},
        {FORM_START, 0, ID_ADD_TO_MEAL_PLAN, 0},
        {FORM_SPECIALS, 0, ID_ADD_TO_MEAL_PLAN, ID_ADD_TO_MEAL_PLAN},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.kind) + "/" + std::to_string(row.command));
        EXPECT_EQ(row.answer, CDragButton::DropAnswer(row.command, row.kind, row.selection));
    }
}

// Start-up puts the owner-drawn rating popup where the Tools menu had its
// "Assign &Rating" item; shutdown takes it away again.
class RatingMenuAtStartUp : public AppFixture {};

// Compares menu handles to find the rating popup, so the check does not depend on its position.
// The item's text is read from the menu that holds it.
TEST_F(RatingMenuAtStartUp, TheToolsMenuCarriesTheRatingPopup)
{
    StartNormally();
    CRatingMenu* rating = m_app->GetRatingMenu();
    ASSERT_NE(nullptr, rating);
    HMENU bar = ::GetMenu(MainFrame()->m_hWnd);
    HMENU found = nullptr;
    char text[64] = {};
    for (int i = 0; i < ::GetMenuItemCount(bar) && !found; ++i) {
        HMENU sub = ::GetSubMenu(bar, i);
        for (int j = 0; sub && j < ::GetMenuItemCount(sub); ++j)
            if (::GetSubMenu(sub, j) == rating->GetSafeHmenu()) {
                found = sub;
                ::GetMenuStringA(sub, static_cast<UINT>(j), text, sizeof text, MF_BYPOSITION);
            }
    }
    ASSERT_NE(nullptr, found) << "the popup hangs in the menu bar";
    EXPECT_STREQ("Assign &Rating", text);
    // Counted before the items are tested by id: GetMenuState answers -1 for a missing id, and
    // that value has the owner-draw bit set too.
    ASSERT_EQ(5, ::GetMenuItemCount(rating->GetSafeHmenu()));
    for (UINT id = IDM_RATING_FIRST; id <= IDM_RATING_LAST; ++id)
        EXPECT_TRUE(::GetMenuState(rating->GetSafeHmenu(), id, MF_BYCOMMAND) & MF_OWNERDRAW) << id;
    // Closed here so that taking the popup away is part of the test; the call in TearDown then
    // finds no application and returns.
    Shutdown();
}

}  // namespace
