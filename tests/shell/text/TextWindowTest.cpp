// The text window under Wine: a sample recipe in a scrolling window, clicks that
// become the parent's commands, the right click that opens the parent's menu,
// scrolling in 24-pixel lines and dragging a line out onto a drop target.

#include <gtest/gtest.h>

#include <memory>

#include "PageOutput.h"
#include "TextScroll.h"
#include "TextTestSupport.h"
#include "TextWindow.h"
#include "WindowHarness.h"

namespace {
POINT Centre(const SurfaceRect& r)
{
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Paint(CTextWindow& w)
{
    w.Invalidate(TRUE);
    w.UpdateWindow();
    PumpQueuedMessages();
}
}  // namespace

TEST(TextWindow, SampleRecipeClicksAndRightClick)
{
    RecordingParent parent;
    CTextWindow window(RECT{10, 10, 410, 310}, &parent);
    ASSERT_NE(nullptr, window.m_hWnd);
    CPageOutput* device = new CPageOutput(&window);  // the window owns it
    EXPECT_EQ(device, window.GetOutput());
    WriteSampleRecipe(device, "Buttermilk Pancakes", 14);
    Paint(window);
    EXPECT_TRUE(SaveWindowPng(parent.m_hWnd, OutputDir() + "/text-window.png"));

    const COutputContext& ctx = device->Context();
    ASSERT_EQ(1, ctx.RegionCount());
    EXPECT_GT(window.GetLastLine(), 1);  // longer than the window: it scrolls
    int lo = 0, hi = 0;
    ::GetScrollRange(window.m_hWnd, SB_VERT, &lo, &hi);
    EXPECT_EQ(window.GetLastLine(), hi);

    // A click outside every region selects nothing and sends nothing.
    ClickAt(window.m_hWnd, POINT{5, 290});
    PumpQueuedMessages();
    EXPECT_TRUE(parent.commands.empty());
    EXPECT_EQ(nullptr, window.GetSelectedItem());

    // The clickable title: the click posts 84, a double click sends 152.
    const POINT title = Centre(ctx.Region(0).rect);
    ClickAt(window.m_hWnd, title);
    PumpQueuedMessages();
    EXPECT_EQ((std::vector<UINT>{CTextWindow::kClickCommand}), parent.commands);
    EXPECT_STREQ("Buttermilk Pancakes", window.GetSelectedItem());
    ::SendMessageA(window.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(title.x, title.y));
    EXPECT_EQ(CTextWindow::kDoubleClickCommand, parent.commands.back());
    EXPECT_TRUE(SaveWindowPng(parent.m_hWnd, OutputDir() + "/text-window-selected.png"));
    // A miss keeps the selection.
    ClickAt(window.m_hWnd, POINT{5, 290});
    EXPECT_STREQ("Buttermilk Pancakes", window.GetSelectedItem());

    // The right click reaches the parent at the same screen point and opens its menu.
    const POINT at{120, 200};
    RightClickAt(window.m_hWnd, at);
    PumpUntil([&] { return !parent.rightClicks.empty(); });
    ASSERT_EQ(1u, parent.rightClicks.size());
    POINT fromWindow = at, fromParent = parent.rightClicks[0];
    ::ClientToScreen(window.m_hWnd, &fromWindow);
    ::ClientToScreen(parent.m_hWnd, &fromParent);
    EXPECT_EQ(fromWindow.x, fromParent.x);
    EXPECT_EQ(fromWindow.y, fromParent.y);
    EXPECT_TRUE(parent.menuOpened);

    // One page down: the client height in 24-pixel lines.
    ::SendMessageA(window.m_hWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(std::min(300 / 24, window.GetLastLine()), window.GetFirstLine());
    EXPECT_EQ(window.GetFirstLine(), ::GetScrollPos(window.m_hWnd, SB_VERT));
    PumpQueuedMessages();
    EXPECT_TRUE(SaveWindowPng(parent.m_hWnd, OutputDir() + "/text-window-scrolled.png"));
    ::SendMessageA(window.m_hWnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 9999), 0);
    EXPECT_EQ(window.GetLastLine(), window.GetFirstLine());
    ::SendMessageA(window.m_hWnd, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(window.GetLastLine() - 1, window.GetFirstLine());
}

TEST(TextWindow, ScrollRanges)
{
    RecordingParent parent;
    // Shorter than the window: line 1 at most.
    CTextWindow shortWindow(RECT{10, 10, 300, 300}, &parent);
    CPageOutput* device = new CPageOutput(&shortWindow);
    device->WriteText("Only one line", nullptr);
    Paint(shortWindow);
    EXPECT_EQ(1, shortWindow.GetLastLine());
    ::SendMessageA(shortWindow.m_hWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(1, shortWindow.GetFirstLine());

    // 100 pixels high: a page is 4 lines (96 pixels).
    CTextWindow small(RECT{320, 10, 500, 110}, &parent);
    WriteSampleRecipe(new CPageOutput(&small), "Scones", 10);
    Paint(small);
    ASSERT_GT(small.GetLastLine(), 4);
    ::SendMessageA(small.m_hWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(4, small.GetFirstLine());

    // A window without a device paints nothing and ignores clicks and scrolling.
    CTextWindow empty(RECT{10, 320, 200, 400}, &parent);
    Paint(empty);
    ClickAt(empty.m_hWnd, POINT{10, 10});
    ::SendMessageA(empty.m_hWnd, WM_VSCROLL, SB_PAGEDOWN, 0);
    PumpQueuedMessages();
    EXPECT_TRUE(parent.commands.empty());
    EXPECT_EQ(0, empty.GetFirstLine());
}

TEST(TextWindow, DragToADropTarget)
{
    RecordingParent parent;
    CTextWindow window(&parent, RECT{10, 10, 260, 300}, TRUE);
    DropTarget target(&parent, RECT{300, 40, 460, 200}, 0x10141);
    DropTarget refusing(&parent, RECT{300, 240, 460, 400}, 0);
    WriteSampleRecipe(new CPageOutput(&window), "Scones", 2);
    Paint(window);
    const POINT title = Centre(window.GetOutput()->Context().Region(0).rect);

    // Over a window that accepts: its answer's low word goes to the parent.
    MouseDown(window.m_hWnd, title);
    PumpQueuedMessages();  // the click's command comes first
    EXPECT_TRUE(window.IsDragging());
    EXPECT_EQ(window.m_hWnd, ::GetCapture());
    MouseMove(window.m_hWnd, POINT{300, 100}, MK_LBUTTON);
    EXPECT_GT(target.asked, 0);
    MouseUp(window.m_hWnd, POINT{300, 100});
    PumpQueuedMessages();
    EXPECT_FALSE(window.IsDragging());
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_EQ((std::vector<UINT>{CTextWindow::kClickCommand, 0x0141}), parent.commands);

    // Over a window that refuses, and over the text window itself: nothing.
    parent.commands.clear();
    MouseDown(window.m_hWnd, title);
    MouseUp(window.m_hWnd, POINT{300, 300});
    EXPECT_GT(refusing.asked, 0);
    MouseDown(window.m_hWnd, title);
    MouseUp(window.m_hWnd, POINT{50, 50});
    PumpQueuedMessages();
    EXPECT_EQ((std::vector<UINT>{CTextWindow::kClickCommand, CTextWindow::kClickCommand}), parent.commands);
}
