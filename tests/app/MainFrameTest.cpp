// The main frame: its fixed window, closing with its questions, Windows
// shutting down, a second start, the menu's items, and the About box.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "AboutDlg.h"
#include "AppFixture.h"
#include "AppGlobals.h"
#include "TestForms.h"
#include "WindowLayout.h"
#include "resource.h"

namespace {

// Runs the tests against a started program with the test forms registered. Several tests end the
// program themselves by closing its main window; from then on Running() is false and the frame and
// navigator must not be used.
class MainFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        RegisterTestForms();
    }
    // Takes the same path as Close in the system menu. SendMessage returns only when the frame has
    // handled it, so the answers to its questions must be queued beforehand.
    void Close() { MainFrame()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0); }
    // MFC clears the main window pointer when that window is destroyed, which makes it the sign
    // that the program has ended.
    bool Running() const { return AfxGetMainWnd() != nullptr; }
    CTestEditForm* OpenModifiedEditForm()
    {
        // Navigating away from a form that is already modified would raise the save question, so
        // an edit form left open by an earlier row is used again. The result is null if no test
        // edit form came up.
        if (Navigator().GetFormKind() != FORM_RECIPE_EDIT)
            Navigator().Navigate(NAV_GOTO, FORM_RECIPE_EDIT, 0);
        auto* form = dynamic_cast<CTestEditForm*>(Navigator().GetCurrentForm());
        if (form)
            form->m_nModified = 1;
        return form;
    }
};

TEST_F(MainFrameTest, AFixedWindowCentredOnTheScreen)
{
    CRect r;
    MainFrame()->GetWindowRect(&r);
    EXPECT_EQ(640, r.Width());
    EXPECT_EQ(480, r.Height());
    // The left and top edges share the free space equally: a 1024 x 768 screen gives 192 and 144.
    EXPECT_EQ((::GetSystemMetrics(SM_CXSCREEN) - 640) / 2, r.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYSCREEN) - 480) / 2, r.top);
    DWORD style = MainFrame()->GetStyle();
    EXPECT_NE(0u, style & WS_CAPTION);
    EXPECT_NE(0u, style & WS_SYSMENU);
    EXPECT_NE(0u, style & WS_MINIMIZEBOX);
    // Without a sizing border and a maximize box the user cannot change the window's size.
    EXPECT_EQ(0u, style & (WS_THICKFRAME | WS_MAXIMIZEBOX));
    // The form area is the client area below the tool bar.
    CRect client;
    MainFrame()->GetClientRect(&client);
    EXPECT_EQ(client.Width(), g_sizeFormArea.cx);
    // The tool bar's height is taken from where the forms begin, not written as a number: a client
    // height of 434 with forms from 40 down would leave 394.
    EXPECT_EQ(client.Height() - Navigator().GetFormRect()->top, g_sizeFormArea.cy);
}

TEST_F(MainFrameTest, ClosingAsksAndNoKeepsTheProgramRunning)
{
    struct Row {
        const char* comment;
        bool modifiedEdit;
        // Used up in order: first the exit question, then the save question. Their count is also
        // the number of boxes expected.
        std::vector<int> answers;
        bool running;
    };
    const Row rows[] = {
        {"No to the exit question", false, {IDNO}, true},
        {"Yes, then Cancel to saving the edited recipe", true, {IDYES, IDCANCEL}, true},
        {"Yes and No to saving: the program ends", true, {IDYES, IDNO}, false},
    };
    // All rows run in the same program, so the one that ends it has to stay last. Cancel in the
    // second row leaves the edit form open and modified for the third.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.comment);
        CTestEditForm* form = row.modifiedEdit ? OpenModifiedEditForm() : nullptr;
        if (row.modifiedEdit) {
            ASSERT_NE(nullptr, form);
        }
        MessageBoxScript boxes;
        for (int a : row.answers)
            boxes.Answer(a);
        Close();
        PumpAppMessages();
        EXPECT_EQ(row.running, Running());
        ASSERT_EQ(row.answers.size(), boxes.Boxes().size());
        EXPECT_EQ("Are you sure you want to exit from Culinex?", boxes.Boxes()[0].text);
        EXPECT_EQ("Culinex", boxes.Boxes()[0].caption);
        // The mask keeps the button bits and drops the icon: MB_YESNO with a question icon is
        // 0x24, which leaves 4, MB_YESNO.
        EXPECT_EQ(static_cast<UINT>(MB_YESNO), boxes.Boxes()[0].type & MB_TYPEMASK);
        if (row.answers.size() > 1) {
            EXPECT_EQ("Save changes now?", boxes.Boxes()[1].text);
        }
    }
    // The last row closed the program, and the navigator went with it.
    EXPECT_EQ(nullptr, g_pNavigator);
}

TEST_F(MainFrameTest, WindowsShuttingDownAsksToSave)
{
    OpenModifiedEditForm();
    {
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        // Answering FALSE to this message refuses the shutdown, so Cancel at the save question has
        // to come back as FALSE.
        EXPECT_FALSE(MainFrame()->SendMessage(WM_QUERYENDSESSION, 0, 0));
        EXPECT_TRUE(Running());
    }
    MessageBoxScript boxes;
    boxes.Answer(IDYES);  // saved
    // Once the changes are saved the query is granted, and the program closes on the query itself;
    // no WM_ENDSESSION is sent here.
    EXPECT_TRUE(MainFrame()->SendMessage(WM_QUERYENDSESSION, 0, 0));
    PumpAppMessages();
    EXPECT_FALSE(Running());
}

TEST_F(MainFrameTest, ExitCommandAsksAsTheSystemMenuDoes)
{
    MessageBoxScript boxes;
    // Both answers are queued at once: the first Exit takes No, the second takes Yes.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    MainFrame()->SendMessage(WM_COMMAND, IDM_FILE_EXIT, 0);
    EXPECT_TRUE(Running());
    MainFrame()->SendMessage(WM_COMMAND, IDM_FILE_EXIT, 0);
    PumpAppMessages();
    EXPECT_FALSE(Running());
    // Two commands and two boxes: each asked once, and with nothing edited no save question
    // followed.
    EXPECT_EQ(2u, boxes.Boxes().size());
}

// "BRING_TO_TOP" from a second splash program activates the running window.
TEST_F(MainFrameTest, BringToTopActivatesTheMainWindow)
{
    // GetActiveWindow reports on the calling thread's windows only, so a window made by this same
    // thread is enough to take the activation from the frame.
    HWND other = ::CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ::SetActiveWindow(other);
    ASSERT_EQ(other, ::GetActiveWindow());
    MainFrame()->SendMessage(g_msgBringToTop, 0, 0);
    EXPECT_EQ(MainFrame()->m_hWnd, ::GetActiveWindow());
    ::DestroyWindow(other);
}

// The menu's items on the start form: the commands of this build enabled,
// those whose dialogs and forms come later greyed (Add Meal Plan: no meal plan
// edit form is registered here).
TEST_F(MainFrameTest, MenuItemsOfLaterCommandsAreDisabled)
{
    ASSERT_EQ(5, ::GetMenuItemCount(::GetMenu(MainFrame()->m_hWnd)));
    std::map<UINT, bool> enabled;
    // Popups are left out, so the map holds only entries that can be chosen, by command id.
    for (const auto& item : MenuStates())
        if (!item.second.popup)
            enabled[item.first] = item.second.enabled;
    const struct {
        UINT id;
        bool on;
    } rows[] = {
        {IDM_FILE_EXIT, true}, {IDM_HELP_ABOUT, true}, {IDM_VIEW_CONTENTS, true}, {IDM_VIEW_STARTUP, true},
        {IDM_FILE_OPEN, true}, {IDM_FILE_PRINT, false}, {IDM_FILE_MEDIA_PATH, true}, {IDM_EDIT_CUT, true},
        {IDM_EDIT_FIND, false}, {IDM_EDIT_CATEGORIES, true}, {IDM_VIEW_FONT, true},
        {IDM_TOOLS_ADD_MEAL_PLAN, false}, {IDM_RATING_FIRST, false}, {IDM_RATING_LAST, false},
        {IDM_TOOLS_SPELL_CHECK, false},
        {IDM_HELP_CONTENTS, true}, {IDM_HELP_USING, true}, {IDM_ADD_MEAL_PLAN, false},
        {IDM_TOOLS_ADD_SPECIALS, false}, {IDM_VIEW_SPECIALS, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // Must come before the lookup below: operator[] would add a missing id as false, which
        // would pass for a disabled item and raise the total checked at the end.
        ASSERT_EQ(1u, enabled.count(row.id)) << "the menu has the item";
        EXPECT_EQ(row.on, enabled[row.id]);
    }
    // Every item of the menu is either handled now or disabled by its update
    // handler; "Assign &Rating" is the rating popup's five items.
    EXPECT_EQ(0u, enabled.count(IDM_TOOLS_ASSIGN_RATING));
    // A total over the whole menu, so adding or removing an item means changing this number.
    EXPECT_EQ(44u, enabled.size());
}

TEST_F(MainFrameTest, ViewCommandsSwitchForms)
{
    MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_CONTENTS, 0);
    EXPECT_EQ(FORM_CONTENTS, Navigator().GetFormKind());
    int history = Navigator().GetHistory().GetCount();
    MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_CONTENTS, 0);
    EXPECT_EQ(history, Navigator().GetHistory().GetCount()) << "the contents form is shown already";
    MainFrame()->SendMessage(WM_COMMAND, IDM_VIEW_STARTUP, 0);
    EXPECT_EQ(FORM_START, Navigator().GetFormKind());
    // Going to the start form does not add an entry but cuts the history back to the start entry.
    EXPECT_EQ(1, Navigator().GetHistory().GetCount());
}

TEST_F(MainFrameTest, AboutBoxShowsTheBuildDateCentredOverTheMainWindow)
{
    // Any recognisable value will do; the last check wants it back after the dialog has been
    // destroyed.
    g_nHelpContext = 1234;
    {
        CAboutDlg about(MainFrame());
        // Created modeless, since a modal box would not return until closed and its controls could
        // not be read here.
        ASSERT_TRUE(about.Create(IDD_ABOUT, MainFrame()));
        CString date;
        about.GetDlgItemText(IDC_ABOUT_BUILD_DATE, date);
        EXPECT_STREQ("Jul 19 1995", date);
        CString caption;
        about.GetWindowText(caption);
        EXPECT_STREQ("About Vexlor Culinex", caption);
        CRect box, client;
        about.GetWindowRect(&box);
        MainFrame()->GetClientRect(&client);
        MainFrame()->ClientToScreen(&client);
        // One pixel of tolerance covers the halves lost in integer division: a box 101 wide in a
        // client area of 640 starts at 269 and ends at 370, so its centre comes out as 319 against
        // 320.
        EXPECT_NEAR((client.left + client.right) / 2, (box.left + box.right) / 2, 1);
        EXPECT_NEAR((client.top + client.bottom) / 2, (box.top + box.bottom) / 2, 1);
        about.DestroyWindow();
    }
    EXPECT_EQ(1234u, g_nHelpContext);
}

}  // namespace
