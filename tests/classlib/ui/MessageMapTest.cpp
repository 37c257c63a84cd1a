// Window messages reach the members their map rows name, with their parameters
// unpacked the Win32 way; what no row names goes to the default procedure. The
// handle map gives the object of a window, or a temporary one until idle time.

#include <gtest/gtest.h>

#include <cstdio>

#include "UiTestWindows.h"

namespace {

UINT g_msgLate = 0;  // registered only after the map was first used

class CCrackWnd : public CWnd {
public:
    std::string Seen() const { return m_seen; }
    void Clear() { m_seen.clear(); }

    afx_msg void OnTimer(UINT_PTR nIDEvent) { Note("timer %llu", static_cast<unsigned long long>(nIDEvent)); }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point) { Note("ldown %u %ld,%ld", nFlags, point.x, point.y); }
    afx_msg void OnSize(UINT nType, int cx, int cy) { Note("size %u %dx%d", nType, cx, cy); }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) { Note("key %u %u %u", nChar, nRepCnt, nFlags); }
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
    {
        Note("vscroll %u %u %s", nSBCode, nPos, pScrollBar ? "bar" : "nobar");
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        Note("ctlcolor %u", nCtlColor);
        return static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
    }
    afx_msg void OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hMenu)
    {
        Note("menuselect %u %x %s", nItemID, nFlags, hMenu ? "menu" : "nomenu");
    }
    afx_msg void OnSysCommand(UINT nID, LPARAM) { Note("syscommand %x", nID); }
    afx_msg LRESULT OnUser(WPARAM wParam, LPARAM lParam)
    {
        Note("user %llu %lld", static_cast<unsigned long long>(wParam), static_cast<long long>(lParam));
        return 77;
    }
    afx_msg LRESULT OnLate(WPARAM, LPARAM)
    {
        Note("late");
        return 5;
    }

private:
    template <class... A>
    void Note(const char* format, A... args)
    {
        char buf[128];
        std::snprintf(buf, sizeof(buf), format, args...);
        m_seen += buf;
    }
    std::string m_seen;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCrackWnd, CWnd)
    ON_WM_TIMER()
    ON_WM_LBUTTONDOWN()
    ON_WM_SIZE()
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_CTLCOLOR()
    ON_WM_MENUSELECT()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_USER + 5, OnUser)
    ON_REGISTERED_MESSAGE(g_msgLate, OnLate)
END_MESSAGE_MAP()

class MessageMaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wnd.CreateEx(0, nullptr, "crack", WS_POPUP, 0, 0, 100, 80, nullptr, nullptr));
        m_wnd.Clear();
    }
    void TearDown() override
    {
        m_wnd.DestroyWindow();
        TestApp().OnIdle(1);
    }
    CCrackWnd m_wnd;
};

TEST_F(MessageMaps, WindowMessagesAreUnpackedForTheirHandlers)
{
    HWND bar = ::CreateWindowExA(0, "SCROLLBAR", nullptr, WS_CHILD | SBS_VERT, 0, 0, 10, 50, m_wnd.m_hWnd, nullptr,
                                 nullptr, nullptr);
    HMENU menu = ::CreatePopupMenu();
    struct Row {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* seen;
        LRESULT result;  // -1: not checked
    } rows[] = {
        {WM_TIMER, 9, 0, "timer 9", -1},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 34), "ldown 1 12,34", -1},
        // Coordinates are signed 16-bit: left of or above the window is negative.
        {WM_LBUTTONDOWN, 0, MAKELPARAM(static_cast<WORD>(-5), static_cast<WORD>(-7)), "ldown 0 -5,-7", -1},
        {WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200), "size 0 300x200", -1},
        {WM_KEYDOWN, 'A', 0x001E0003, "key 65 3 30", -1},
        // Win32 packing: code and position in wParam, the bar in lParam.
        {WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 40), 0, "vscroll 4 40 nobar", -1},
        {WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(bar), "vscroll 1 0 bar", -1},
        // The seven colour messages reach one handler with the Win16 type.
        {WM_CTLCOLORSTATIC, 0, 0, "ctlcolor 6", reinterpret_cast<LRESULT>(::GetStockObject(BLACK_BRUSH))},
        {WM_CTLCOLORDLG, 0, 0, "ctlcolor 4", -1},
        {WM_CTLCOLOREDIT, 0, 0, "ctlcolor 1", -1},
        // Item and flags in wParam, the menu in lParam.
        {WM_MENUSELECT, MAKEWPARAM(563, MF_HILITE), reinterpret_cast<LPARAM>(menu), "menuselect 563 80 menu", -1},
        {WM_SYSCOMMAND, SC_MINIMIZE + 2, 0, "syscommand f022", -1},
        {WM_USER + 5, 3, -4, "user 3 -4", 77},
        {WM_USER + 6, 0, 0, "", 0},  // no row: the default procedure answers 0
    };
    for (const Row& row : rows) {
        m_wnd.Clear();
        LRESULT r = m_wnd.SendMessage(row.message, row.wParam, row.lParam);
        EXPECT_EQ(m_wnd.Seen(), row.seen) << std::hex << row.message;
        if (row.result != -1) {
            EXPECT_EQ(r, row.result) << std::hex << row.message;
        }
    }
    ::DestroyMenu(menu);
}

TEST_F(MessageMaps, RegisteredMessageRowFollowsItsVariable)
{
    // The map exists already (the tests above used it); the id comes later.
    m_wnd.SendMessage(WM_USER + 6);
    ASSERT_EQ(g_msgLate, 0u);
    g_msgLate = ::RegisterWindowMessageA("VXC_UI_TEST_LATE");
    m_wnd.Clear();
    EXPECT_EQ(m_wnd.SendMessage(g_msgLate), 5);
    EXPECT_EQ(m_wnd.Seen(), "late");
}

TEST_F(MessageMaps, HandleMapGivesTemporaryObjectsUntilIdle)
{
    HWND plain = ::CreateWindowExA(0, "STATIC", "x", WS_CHILD, 0, 0, 10, 10, m_wnd.m_hWnd, nullptr, nullptr, nullptr);
    EXPECT_EQ(CWnd::FromHandle(m_wnd.m_hWnd), &m_wnd) << "the permanent object";
    CWnd* temp = CWnd::FromHandle(plain);
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->m_hWnd, plain);
    EXPECT_EQ(CWnd::FromHandle(plain), temp) << "the same temporary until idle";
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);

    // Subclassing makes the window permanent; a second object cannot have it.
    CStatic owner;
    ASSERT_TRUE(owner.SubclassWindow(plain));
    EXPECT_EQ(CWnd::FromHandle(plain), &owner);
    CStatic second;
    EXPECT_FALSE(second.SubclassWindow(plain));
    EXPECT_EQ(owner.UnsubclassWindow(), plain);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    EXPECT_TRUE(::IsWindow(plain)) << "unsubclassing leaves the window";
    ::DestroyWindow(plain);
}

TEST_F(MessageMaps, ObjectDestroyedBeforeItsWindowTakesTheWindow)
{
    HWND h = nullptr;
    {
        CCrackWnd local;
        ASSERT_TRUE(local.CreateEx(0, nullptr, "local", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        h = local.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

}  // namespace
