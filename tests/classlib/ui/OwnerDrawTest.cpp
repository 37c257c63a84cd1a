// Owner-drawn list items: the parent's WM_MEASUREITEM, WM_DRAWITEM and
// WM_DELETEITEM reach the list box object's MeasureItem, DrawItem and DeleteItem.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestResources.h"
#include "UiTestWindows.h"

namespace {

class OwnerDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        CTestDoc* doc = m_windows.OpenDocument();
        ASSERT_NE(doc, nullptr);
        m_form = UiFixtureWindows::FormOf(doc);
        ASSERT_NE(m_form, nullptr);
        ClearLog();
    }
    UiFixtureWindows m_windows;
    CTestForm* m_form = nullptr;
};

TEST_F(OwnerDraw, ListItemsAreMeasuredAndDrawnByTheListObject)
{
    CTestListBox& list = m_form->m_list;
    ASSERT_EQ(CWnd::FromHandlePermanent(m_form->GetDlgItem(IDC_FORM_LIST)->m_hWnd), &list);
    struct Row {
        const char* text;
        int height;  // from MeasureItem: 12 + 4 per position
    } rows[] = {
        {"", 12},  // an empty item is measured too
        {"Egg", 16},
        {"Flour", 20},
        {"Baking soda", 24},
    };
    for (const Row& row : rows)
        list.AddString(row.text);
    EXPECT_EQ(LogText(), "measure:0 measure:1 measure:2 measure:3");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.GetItemHeight(i), rows[i].height) << rows[i].text;

    // Painting (here into a memory DC: the test's windows are hidden) asks the
    // object to draw each item that shows, from the top.
    CClientDC screen(nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap surface;
    ASSERT_TRUE(surface.CreateCompatibleBitmap(&screen, 300, 300));
    memory.SelectObject(&surface);
    list.m_drawn.clear();
    list.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.m_hDC), PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(list.m_drawn, (std::vector<UINT>{0, 1, 2, 3}));
    EXPECT_EQ(memory.GetPixel(3, 2), RGB(255, 255, 160)) << "the first item's fill";

    ClearLog();
    list.DeleteString(1);
    EXPECT_EQ(LogText(), "delete:1");
    ClearLog();
    list.ResetContent();
    std::vector<std::string> deleted = Log();
    std::sort(deleted.begin(), deleted.end());  // Windows may go from the last item
    EXPECT_EQ(deleted, (std::vector<std::string>{"delete:0", "delete:1", "delete:2"}));
}

TEST_F(OwnerDraw, ParentWithoutAnObjectForTheControlGetsTheDefault)
{
    // The structure names a control no object wraps: nothing is reflected and
    // the default handling answers.
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_BUTTON;
    dis.CtlID = IDC_FORM_BUTTON;
    dis.hwndItem = m_form->GetDlgItem(IDC_FORM_BUTTON)->m_hWnd;
    dis.itemID = 0;
    m_form->SendMessage(WM_DRAWITEM, IDC_FORM_BUTTON, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(LogText(), "");
    EXPECT_TRUE(m_form->m_list.m_drawn.empty());
}

// A popup menu whose items draw themselves through the menu object.
class COwnerMenu : public CMenu {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override { Log().push_back("menudraw:" + std::to_string(lpDIS->itemID)); }
    void MeasureItem(LPMEASUREITEMSTRUCT lpMIS) override
    {
        lpMIS->itemWidth = 80;
        lpMIS->itemHeight = 18;
        Log().push_back("menumeasure:" + std::to_string(lpMIS->itemID));
    }
};

TEST_F(OwnerDraw, OwnerDrawnMenuItemsReachTheMenuObject)
{
    COwnerMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_OWNERDRAW, 48150, nullptr);
    menu.AppendMenu(MF_OWNERDRAW, 48151, nullptr);

    // As Windows sends them to the menu's owner: the measure names only the item.
    MEASUREITEMSTRUCT mis = {};
    mis.CtlType = ODT_MENU;
    mis.itemID = 48151;
    m_windows.Frame()->SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    EXPECT_EQ(mis.itemHeight, 18u);
    DRAWITEMSTRUCT dis = {};
    dis.CtlType = ODT_MENU;
    dis.itemID = 48150;
    dis.hwndItem = reinterpret_cast<HWND>(menu.m_hMenu);
    m_windows.Frame()->SendMessage(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
    EXPECT_EQ(LogText(), "menumeasure:48151 menudraw:48150");
}

// A sorted owner-drawn list without strings: the order comes from CompareItem.
class CSortedList : public CListBox {
public:
    int CompareItem(LPCOMPAREITEMSTRUCT lpCIS) override
    {
        ++m_compares;
        DWORD_PTR a = lpCIS->itemData1, b = lpCIS->itemData2;
        return a < b ? -1 : a > b ? 1 : 0;
    }
    int m_compares = 0;
};

TEST_F(OwnerDraw, SortedOwnerDrawnListIsOrderedByTheObject)
{
    CSortedList list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_SORT | LBS_OWNERDRAWFIXED, CRect(0, 0, 100, 100), m_form, 48160));
    const DWORD_PTR values[] = {30, 10, 20};
    for (DWORD_PTR v : values)
        list.AddString(reinterpret_cast<LPCSTR>(v));  // without LBS_HASSTRINGS this is the item data
    EXPECT_GT(list.m_compares, 0);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetItemData(0), 10u);
    EXPECT_EQ(list.GetItemData(1), 20u);
    EXPECT_EQ(list.GetItemData(2), 30u);
    list.DestroyWindow();
}

// The faces of a bitmap button follow its state; drawing reaches the button object.
TEST_F(OwnerDraw, BitmapButtonShowsTheFaceOfItsState)
{
    CBitmapButton button;
    ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(0, 0, 40, 40), m_form, 48161));
    CClientDC screen(nullptr);
    struct Face {
        CBitmap* bitmap;
        COLORREF colour;
    } faces[] = {{&button.m_bitmap, RGB(255, 0, 0)},
                 {&button.m_bitmapSel, RGB(0, 0, 255)},
                 {&button.m_bitmapDisabled, RGB(128, 128, 128)}};
    for (const Face& f : faces) {
        ASSERT_TRUE(f.bitmap->CreateCompatibleBitmap(&screen, 8, 6));
        CDC dc;
        dc.CreateCompatibleDC(&screen);
        dc.SelectObject(f.bitmap);
        CRect all(0, 0, 8, 6);
        dc.FillSolidRect(&all, f.colour);
    }
    button.SizeToContent();
    CRect r;
    button.GetWindowRect(&r);
    EXPECT_EQ(r.Size(), CSize(8, 6)) << "as large as the up face";

    struct Row {
        bool pressed;
        bool enabled;
        COLORREF expected;
    } rows[] = {
        {false, true, RGB(255, 0, 0)},    // up
        {true, true, RGB(0, 0, 255)},     // pressed
        {false, false, RGB(128, 128, 128)},  // disabled
    };
    for (const Row& row : rows) {
        button.EnableWindow(row.enabled);
        button.SetState(row.pressed);
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
        CBitmap surface;
        ASSERT_TRUE(surface.CreateCompatibleBitmap(&screen, 8, 6));
        memory.SelectObject(&surface);
        button.SendMessage(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.m_hDC), PRF_CLIENT);
        EXPECT_EQ(memory.GetPixel(4, 3), row.expected) << row.pressed << row.enabled;
    }
    button.DestroyWindow();
}

}  // namespace
