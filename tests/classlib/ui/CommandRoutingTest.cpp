// Commands from the main frame's menu reach the active view first, then its
// document, the document's frame, the main frame and the application; menu items
// and form buttons take their state from the update handlers on that route.

#include <gtest/gtest.h>

#include "UiTestResources.h"
#include "UiTestWindows.h"

namespace {

class CommandRouting : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_doc = m_windows.OpenDocument();
        ASSERT_NE(m_doc, nullptr);
        m_form = UiFixtureWindows::FormOf(m_doc);
        ASSERT_NE(m_form, nullptr);
        ClearLog();
    }

    // The menu's state of the item at a position of the File popup.
    UINT StateAt(int position) const
    {
        return ::GetMenuState(FilePopup(), static_cast<UINT>(position), MF_BYPOSITION);
    }
    HMENU FilePopup() const { return ::GetSubMenu(::GetMenu(m_windows.Frame()->m_hWnd), 0); }

    UiFixtureWindows m_windows;
    CTestDoc* m_doc = nullptr;
    CTestForm* m_form = nullptr;
};

TEST_F(CommandRouting, MenuCommandReachesTheFirstTargetOnTheRoute)
{
    struct Row {
        UINT id;
        const char* log;  // who handled it
    } rows[] = {
        {ID_ROUTE_VIEW, "view:48200"},    // the form handles it
        {ID_ROUTE_DOC, "doc:48201"},      // only the document
        {ID_ROUTE_CHILD, "child:48202"},  // only the document's frame
        {ID_ROUTE_MAIN, "main:48203"},    // only the main frame
        {ID_ROUTE_APP, "app:48204"},      // only the application
        {ID_ROUTE_ALL, "view:48205"},     // everybody: the view comes first
        {ID_ROUTE_PASSON, "view:48206 doc:48206"},  // the view passes it on (ON_COMMAND_EX)
        {ID_ROUTE_RANGE1, "range:48210"},  // a range handler gets its id
        {ID_ROUTE_RANGE3, "range:48212"},  // the last id of the range
        {ID_ROUTE_NONE, ""},               // nobody: nothing happens
    };
    for (const Row& row : rows) {
        ClearLog();
        // As a menu sends it: code 0, no control.
        m_windows.Frame()->SendMessage(WM_COMMAND, MAKEWPARAM(row.id, 0), 0);
        EXPECT_EQ(LogText(), row.log) << "command " << row.id;
    }
}

TEST_F(CommandRouting, AcceleratorOfTheMainFrameWorksFromAControlOfTheForm)
{
    HWND edit = m_form->GetDlgItem(IDC_FORM_NAME)->m_hWnd;
    MSG msg = {edit, WM_KEYDOWN, VK_F5, 0x003F0001, 0, {0, 0}};
    EXPECT_TRUE(TestApp().PreTranslateMessage(&msg));
    EXPECT_EQ(LogText(), "view:48108");

    // A key without an accelerator is left to the dialog keys and the control.
    ClearLog();
    MSG plain = {edit, WM_KEYDOWN, VK_F6, 0x00400001, 0, {0, 0}};
    TestApp().PreTranslateMessage(&plain);
    EXPECT_EQ(LogText(), "");
}

TEST_F(CommandRouting, OpeningAPopupUpdatesItsItemsThroughTheRoute)
{
    m_windows.Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(FilePopup()), MAKELPARAM(0, FALSE));

    struct Row {
        int position;
        bool enabled;
        bool checked;
        const char* text;
        const char* why;
    } rows[] = {
        {0, true, false, "&Enabled", "update handler enables"},
        {1, false, false, "&Disabled", "update handler disables"},
        {2, false, false, "&No handler", "no handler at all: greyed"},
        {3, true, false, "&Command only", "a command handler without update handler"},
        {4, true, true, "C&hecked", "update handler checks"},
        {5, true, false, "New text", "update handler sets the text, state kept"},
        {7, false, false, "&Sub", "popup item follows its first item's handler"},
    };
    for (const Row& row : rows) {
        UINT state = StateAt(row.position);
        EXPECT_EQ((state & MF_GRAYED) == 0, row.enabled) << row.why;
        EXPECT_EQ((state & MF_CHECKED) != 0, row.checked) << row.why;
        char text[64] = {};
        ::GetMenuStringA(FilePopup(), static_cast<UINT>(row.position), text, sizeof(text), MF_BYPOSITION);
        EXPECT_STREQ(text, row.text) << row.why;
    }
    EXPECT_TRUE(m_windows.Frame()->m_bSubMenuSeen);

    // The popup's own items get the same handler without m_pSubMenu.
    HMENU sub = ::GetSubMenu(FilePopup(), 7);
    m_windows.Frame()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), MAKELPARAM(7, FALSE));
    EXPECT_EQ(::GetMenuState(sub, 0, MF_BYPOSITION) & MF_GRAYED, 0u);
    EXPECT_NE(::GetMenuState(sub, 1, MF_BYPOSITION) & MF_GRAYED, 0u) << "Second has no handler";
}

TEST_F(CommandRouting, IdleUpdatesTheFormsButtons)
{
    CWnd* button = m_form->GetDlgItem(IDC_FORM_BUTTON);
    struct Row {
        BOOL wanted;
        BOOL expected;
    } rows[] = {{FALSE, FALSE}, {TRUE, TRUE}, {FALSE, FALSE}};
    for (const Row& row : rows) {
        m_form->m_bButtonEnabled = row.wanted;
        TestApp().OnIdle(0);
        EXPECT_EQ(button->IsWindowEnabled() != 0, row.expected != 0);
    }
}

TEST_F(CommandRouting, ControlNotificationsReachTheFormsMap)
{
    struct Row {
        int control;
        int code;
        const char* log;
    } rows[] = {
        {IDC_FORM_BUTTON, BN_CLICKED, "button:48308"},  // ON_BN_CLICKED
        {IDC_FORM_NAME, EN_CHANGE, "change:48301"},     // ON_EN_CHANGE
        {IDC_FORM_NAME, EN_UPDATE, ""},                 // not in the map
    };
    for (const Row& row : rows) {
        ClearLog();
        HWND control = m_form->GetDlgItem(row.control)->m_hWnd;
        m_form->SendMessage(WM_COMMAND, MAKEWPARAM(row.control, row.code), reinterpret_cast<LPARAM>(control));
        EXPECT_EQ(LogText(), row.log) << row.control << "/" << row.code;
    }
    // A real click on the button comes the same way.
    ClearLog();
    ::SendMessageA(m_form->GetDlgItem(IDC_FORM_BUTTON)->m_hWnd, BM_CLICK, 0, 0);
    EXPECT_EQ(LogText(), "button:48308");
}

}  // namespace
