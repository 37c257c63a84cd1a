// The virtual list boxes on the VLIST control of TNVLIST.DLL, over a generated
// cookbook of 100,000 recipes: the rows shown, scrolling, paging, the jump to
// the end, selection by key and mouse with its notification, several lists on
// one host, owner-drawn rows with rating pictures (screenshot), and loading and
// freeing the library.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ControlTestCookbooks.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "PngImage.h"
#include "RecipeListItem.h"
#include "RecordId.h"
#include "VListBox.h"
#include "VRecordset.h"
#include "WindowHarness.h"
#include "WindowLayout.h"

namespace {

const UINT kTestDialog = 31200;
const int kPlainList = 10405;
const UINT kListDialog = 31201;
const int32_t kRecipes = 100000;

CRMDatabase& Cookbook()
{
    return ReadOnlyCookbook(VXC_BENCH_COOKBOOK_100K);
}

// The row as the paged record set gives it, for comparison.
CSortedRecipeListItem ExpectedRow(int16_t sort, int32_t row)
{
    // Opens a record set of its own on each call, so expected rows do not come from the list's
    // cache that is being tested. A failed read is recorded as a test failure and the item is
    // returned as it stands.
    CVRcpRecordset rs(&Cookbook());
    CSortedRecipeListItem item;
    EXPECT_TRUE(rs.OpenSorted(0, sort));
    EXPECT_EQ(rs.MoveTo(item, row), kMoveLoaded) << row;
    return item;
}

CWinApp& App()
{
    static CWinApp app("Virtual List Test");
    return app;
}

class AllowDrag : public CDragPermission {
public:
    BOOL CanDrag() override { return TRUE; }
};

// A dialog hosting an owner-drawn recipe list (all recipes, with ratings) and
// a plain list of titles; the host hands every message to both lists first.
class CVListHost : public CDialog {
public:
    // Only stores the sort order; the lists are opened in OnInitDialog, once their controls exist.
    explicit CVListHost(int16_t sort) : m_nSort(sort) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.SubclassDlgItem(kVListControlId, this);
        m_list.SetSourceType(kSourceAllRecipes);
        m_list.SetColors(RGB(255, 255, 255), RGB(0, 0, 128));
        // Must be set before SetFont, which raises the row height to at least 20 pixels when
        // ratings are shown.
        m_list.m_bShowRatings = 1;
        LOGFONTA font{};
        font.lfHeight = 18;
        font.lfWeight = 700;
        std::strcpy(font.lfFaceName, "Times New Roman");
        m_list.SetFont(font, RGB(0, 0, 0));
        // The flag is read once here, so changing it after the dialog has been created has no
        // effect.
        m_list.SetDragSource(m_bDragAllowed ? &m_allow : nullptr);
        m_list.OpenSorted(CRecordId(0u), m_nSort);
        m_plain.SubclassDlgItem(kPlainList, this);
        m_plain.Open(CRecordId(0u));
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages also arrive before OnInitDialog has attached the lists, hence the handle
        // checks. What a list handles ends here with 1, so the vectors below record only what both
        // lists let through.
        if (m_list.GetSafeHwnd() && m_list.Dispatch(message, wParam, lParam))
            return 1;
        if (m_plain.GetSafeHwnd() && m_plain.Dispatch(message, wParam, lParam))
            return 1;
        if (message == WM_COMMAND && lParam == 0)
            m_commands.push_back(LOWORD(wParam));
        if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE)
            m_selChanges.push_back(LOWORD(wParam));
        if (message == WM_COMMAND && HIWORD(wParam) == LBN_DBLCLK)
            ++m_nDoubleClicks;
        // The coordinates are sign-extended, as a point left of or above the host's client area is
        // negative.
        if (message == WM_RBUTTONDOWN)
            m_rightPresses.push_back({static_cast<int>(wParam), static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))});
        return CDialog::WindowProc(message, wParam, lParam);
    }

    CRecipeVListBox m_list;
    CVListBox m_plain;
    std::vector<int> m_selChanges;
    std::vector<UINT> m_commands;  // commands without a control: drops
    int m_nDoubleClicks = 0;
    std::vector<std::vector<int>> m_rightPresses;  // key flags, x, y in the host
    int16_t m_nSort;
    bool m_bDragAllowed = true;
    AllowDrag m_allow;
};

class VListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().SetDialogBkColor();
        // The lists open on this global during dialog creation, so it has to be set before Open.
        // TearDown clears it only after the host and its lists are gone.
        g_pDatabase = &Cookbook();
    }
    void TearDown() override
    {
        if (m_host && m_host->m_hWnd)
            m_host->DestroyWindow();
        m_host.reset();
        g_pDatabase = nullptr;
    }

    CVListHost& Open(int16_t sort)
    {
        // The new host is built before the assignment deletes the old one, so a test that opens
        // several hosts destroys the previous window itself first.
        m_host = std::make_unique<CVListHost>(sort);
        EXPECT_TRUE(m_host->Create(kTestDialog));
        // Creation messages are handled and the window is painted before the test goes on, so the
        // first page of rows has already been asked for.
        PumpQueuedMessages();
        ::UpdateWindow(m_host->m_hWnd);
        return *m_host;
    }

    // Needs a host made by Open; without one, m_host is null.
    HWND List() const { return m_host->m_list.m_hWnd; }
    LRESULT Ask(UINT message, WPARAM w = 0, LPARAM l = 0) const { return ::SendMessageA(List(), message, w, l); }
    std::string RowText(int32_t row) const
    {
        // The "?" remains if nobody answers, and then fails the comparison with the recipe name.
        // The record takes the row in through value and the reply comes back through the buffer;
        // SendMessage waits for it, so locals will do.
        char text[kVListRowTextSize] = "?";
        VListNotify record{};
        record.value = row;
        record.text = text;
        Ask(VLM_GETROWTEXT, 0, reinterpret_cast<LPARAM>(&record));
        return text;
    }
    POINT RowCentre(int32_t row) const
    {
        RECT rc{};
        VListNotify record{};
        record.value = row;
        // For this message the text member carries the address of a RECT, not of a string.
        record.text = &rc;
        Ask(VLM_GETROWRECT, 0, reinterpret_cast<LPARAM>(&record));
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    std::unique_ptr<CVListHost> m_host;
};

TEST_F(VListWindow, ScrollsPagesJumpsToTheEndAndSelects)
{
    CVListHost& host = Open(0);
    ASSERT_EQ(ClassNameOf(List()), "VLIST");
    EXPECT_EQ(Ask(VLM_GETCOUNT), kRecipes);
    EXPECT_GE(Ask(VLM_GETROWHEIGHT), 20);  // ratings need 20 pixels
    const int32_t shown = static_cast<int32_t>(Ask(VLM_GETVISIBLEROWS));
    ASSERT_GT(shown, 3);
    EXPECT_EQ(RowText(0), std::string(ExpectedRow(0, 0).m_strName.c_str()));
    EXPECT_EQ(RowText(1), std::string(ExpectedRow(0, 1).m_strName.c_str()));
    // The page on screen is in the cache, in row order.
    EXPECT_EQ(host.m_list.GetCache().GetFirstRow(), 0);
    EXPECT_GE(host.m_list.GetCache().GetLastRow(), shown - 1);
    EXPECT_EQ(host.m_list.GetCurrentRow(), -1);

    // The scroll bar: a line, then a page.
    ::SendMessageA(List(), WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(Ask(VLM_GETTOPROW), 1);
    ::SendMessageA(List(), WM_VSCROLL, SB_PAGEDOWN, 0);
    // The line down left row 1 on top, so the page length is the new top row less 1. If the top is
    // now 15, page is 14: Down then selects row 15 and Page Down row 29.
    const int32_t page = static_cast<int32_t>(Ask(VLM_GETTOPROW)) - 1;
    EXPECT_GE(page, shown - 1);
    ::UpdateWindow(List());

    // Keys: Down selects the top row, Page Down moves a page, End the last row.
    ::SetFocus(List());
    PressKey(List(), VK_DOWN);
    EXPECT_EQ(host.m_list.GetCurrentRow(), 1 + page);
    PressKey(List(), VK_NEXT);
    EXPECT_EQ(host.m_list.GetCurrentRow(), 1 + 2 * page);
    PressKey(List(), VK_END);
    EXPECT_EQ(host.m_list.GetCurrentRow(), kRecipes - 1);
    ::UpdateWindow(List());
    // The last row must be in view. With 15 rows shown the top has to be above 99984, so at least
    // 99985, which is 100000 - 15.
    EXPECT_GT(Ask(VLM_GETTOPROW), kRecipes - shown - 1);
    const CSortedRecipeListItem last = ExpectedRow(0, kRecipes - 1);
    EXPECT_EQ(RowText(kRecipes - 1), std::string(last.m_strName.c_str()));
    CSortedRecipeListItem* item = host.m_list.GetItem(kRecipes - 1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_id.EqualsText(last.m_id));
    // One entry each for Down, Page Down and End, holding the control id from the low word of
    // wParam. The scroll bar moves before them changed no selection and so added nothing.
    EXPECT_EQ(host.m_selChanges, (std::vector<int>{10404, 10404, 10404}));

    // Up from the end reads backwards through the cache.
    PressKey(List(), VK_UP);
    EXPECT_EQ(host.m_list.GetCurrentRow(), kRecipes - 2);
    EXPECT_EQ(RowText(kRecipes - 2), std::string(ExpectedRow(0, kRecipes - 2).m_strName.c_str()));

    // Home, then a click on the third row on screen; a double click on it.
    PressKey(List(), VK_HOME);
    ::UpdateWindow(List());
    // Row 2 is the third on screen only because Home has scrolled back to the top, so its position
    // is asked for after that.
    ClickAt(List(), RowCentre(2));
    EXPECT_EQ(host.m_list.GetCurrentRow(), 2);
    const POINT third = RowCentre(2);
    ::SendMessageA(List(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(third.x, third.y));
    EXPECT_EQ(host.m_nDoubleClicks, 1);
    // The program's own selection tells nobody.
    const size_t told = host.m_selChanges.size();
    EXPECT_TRUE(SendVListCommand(&host.m_list, kVListSelectRow, 50000));
    EXPECT_EQ(host.m_list.GetCurrentRow(), 50000);
    // The count is compared with the one taken just before the command, so earlier keys and clicks
    // do not matter.
    EXPECT_EQ(host.m_selChanges.size(), told);
    EXPECT_FALSE(SendVListCommand(&host.m_list, 0x123, 0));  // no such command
    ::UpdateWindow(List());
    EXPECT_EQ(RowText(50000), std::string(ExpectedRow(0, 50000).m_strName.c_str()));
    EXPECT_EQ(host.m_list.GetCache().GetFirstRow() <= 50000, true);

    // The plain list on the same host answers its own rows.
    HWND plain = host.m_plain.m_hWnd;
    // The request is written out because Ask sends to the owner-drawn list only.
    char text[kVListRowTextSize] = "";
    VListNotify record{};
    record.value = 0;
    record.text = text;
    ::SendMessageA(plain, VLM_GETROWTEXT, 0, reinterpret_cast<LPARAM>(&record));
    EXPECT_EQ(std::string(text), std::string(ExpectedRow(0, 0).m_strName.c_str()));
}

TEST_F(VListWindow, SortColumnsAndRatingPictures)
{
    CVListHost& host = Open(7);  // total time
    ::UpdateWindow(List());
    const CSortedRecipeListItem first = ExpectedRow(7, 0);
    const std::string text = RowText(0);
    ASSERT_NE(text.find('|'), std::string::npos) << text;
    // In this sort order the row text holds the name, a '|' and then the sort column, so the name
    // is compared up to the bar.
    EXPECT_EQ(text.substr(0, text.find('|')), std::string(first.m_strName.c_str()));
    EXPECT_EQ(text.back(), ' ');
    // One byte of the buffer is kept for the terminating zero.
    EXPECT_LE(text.size(), static_cast<size_t>(kVListRowTextSize - 1));

    // Each row shows its rating's picture at its left edge.
    RgbImage shot;
    ASSERT_TRUE(CaptureWindow(host.m_hWnd, shot));
    ASSERT_TRUE(WritePngFile("vlist-100000-recipes.png", shot));
    POINT origin = ClientOriginInCapture(host.m_hWnd);
    POINT listAt{0, 0};
    ::MapWindowPoints(List(), host.m_hWnd, &listAt, 1);
    // Entries pair up by index with ratings: rating 2 is at index 3 and so expects 0x0000C0. A
    // rating outside the table expects colours[1], the colour for 0.
    const uint32_t colours[] = {0xC00000, 0xC0C0C0, 0x00A000, 0x0000C0, 0xC0A000};
    const int16_t ratings[] = {-1, 0, 1, 2, 3};
    const int32_t shown = static_cast<int32_t>(Ask(VLM_GETVISIBLEROWS));
    int checked = 0;
    // Stops one row short, because the last one may be cut off at the bottom edge and its centre
    // hidden.
    for (int32_t row = 0; row < shown - 1; ++row) {
        CSortedRecipeListItem* item = host.m_list.GetItem(row);
        ASSERT_NE(item, nullptr);
        uint32_t want = colours[1];
        for (int i = 0; i < 5; ++i)
            if (ratings[i] == item->m_nRating)
                want = colours[i];
        const POINT centre = RowCentre(row);
        // The pixel is found by adding three offsets: the host's client area in the capture, the
        // list within the host, and the point within the list. The point is 10 pixels from the
        // left edge, inside the picture, at the row's middle.
        const uint32_t got = shot.Pixel(origin.x + listAt.x + 2 + 8, origin.y + listAt.y + centre.y);
        EXPECT_EQ(got, want) << "row " << row << " rating " << item->m_nRating;
        ++checked;
    }
    // Guards against a pass in which the loop compared almost nothing.
    EXPECT_GT(checked, 3);
}

TEST_F(VListWindow, PressingBlankAreaSelectsNothingAndStartsNoDrag)
{
    CVListHost& host = Open(0);
    // Starts with a row selected, so that -1 after the press proves the selection was cleared.
    SendVListCommand(&host.m_list, kVListSelectRow, 3);
    // The press goes to the list object as the control's notification; below
    // the last row on screen (in the client area) there is no row.
    RECT client{};
    ::GetClientRect(List(), &client);
    const POINT below{10, client.bottom + 40};
    host.m_list.OnMouse(VLN_LBUTTONDOWN, MK_LBUTTON, below.x, below.y);
    EXPECT_EQ(host.m_list.GetCurrentRow(), -1);
    EXPECT_EQ(host.m_list.m_bDragging, 0);
    // On a row it starts a drag, which the button's release ends.
    const POINT second = RowCentre(1);
    host.m_list.OnMouse(VLN_LBUTTONDOWN, MK_LBUTTON, second.x, second.y);
    EXPECT_EQ(host.m_list.GetCurrentRow(), 1);
    EXPECT_EQ(host.m_list.m_bDragging, 1);
    // The capture keeps mouse messages coming to the list when the pointer leaves it, which a drag
    // to another window depends on.
    EXPECT_EQ(::GetCapture(), List());
    host.m_list.OnMouse(VLN_LBUTTONUP, 0, second.x, second.y);
    EXPECT_EQ(host.m_list.m_bDragging, 0);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(host.m_list.HitTest(RowCentre(0)), 0);
}

TEST_F(VListWindow, RatingRowsAreAtLeastTwentyPixelsHigh)
{
    CVListHost& host = Open(0);
    LOGFONTA font{};
    font.lfHeight = 12;
    // Columns are the ratings flag, the height set, and the height after SetFont. Without ratings
    // 16 stays 16; with them 16 and 19 rise to 20, while 24 is already enough and is kept.
    const struct {
        int16_t ratings;
        int before;
        int after;
    } rows[] = {{0, 16, 16}, {1, 16, 20}, {1, 19, 20}, {1, 24, 24}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.before);
        // Sets the height again for each row, since the previous one may have raised it.
        Ask(VLM_SETROWHEIGHT, 0, MAKELPARAM(row.before, 0));
        ASSERT_EQ(Ask(VLM_GETROWHEIGHT), row.before);
        host.m_list.m_bShowRatings = row.ratings;
        host.m_list.SetFont(font, RGB(0, 0, 0));
        EXPECT_EQ(Ask(VLM_GETROWHEIGHT), row.after);
    }
}

TEST_F(VListWindow, TheRightButtonGoesToTheHostUnlessTheLeftIsDown)
{
    CVListHost& host = Open(0);
    const POINT at = RowCentre(2);
    // The press is sent in the list's coordinates but must reach the host in the host's own, so
    // the expected point is converted.
    POINT inHost = at;
    ::MapWindowPoints(List(), host.m_hWnd, &inHost, 1);
    ::SendMessageA(List(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(at.x, at.y));
    ::SendMessageA(List(), WM_RBUTTONDOWN, MK_RBUTTON | MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PumpQueuedMessages();
    // Two presses were sent and one entry is expected: the one with MK_LBUTTON among its flags is
    // not passed on. The queue is emptied first so that a posted message is counted too.
    EXPECT_EQ(host.m_rightPresses, (std::vector<std::vector<int>>{{MK_RBUTTON, inHost.x, inHost.y}}));
}

// The plain dialog of a virtual list: every recipe, asked for through the
// dialog's own window procedure.
TEST_F(VListWindow, TheListDialogShowsEveryRecipe)
{
    const CSize area = g_sizeFormArea;
    g_sizeFormArea = CSize(4000, 4000);  // the dialog fits: nothing is scaled
    CVListDialog dialog(kListDialog);
    ASSERT_TRUE(dialog.Create(kListDialog));
    PumpQueuedMessages();
    // This test makes no host through Open, so List, Ask and RowText cannot be used; the messages
    // go straight to the dialog's list.
    HWND list = dialog.m_List.m_hWnd;
    ASSERT_NE(list, nullptr);
    ::UpdateWindow(list);
    EXPECT_EQ(::SendMessageA(list, VLM_GETCOUNT, 0, 0), kRecipes);
    for (int32_t row : {0, 1, kRecipes - 1}) {
        char text[kVListRowTextSize] = "?";
        VListNotify record{};
        record.value = row;
        record.text = text;
        ::SendMessageA(list, VLM_GETROWTEXT, 0, reinterpret_cast<LPARAM>(&record));
        EXPECT_EQ(std::string(text), std::string(ExpectedRow(0, row).m_strName.c_str())) << row;
    }
    EXPECT_TRUE(SendVListCommand(&dialog.m_List, kVListSelectRow, 7));
    ASSERT_EQ(dialog.m_List.GetCurrentRow(), 7);
    CSortedRecipeListItem* item = dialog.m_List.GetItem(7);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->m_id.EqualsText(ExpectedRow(0, 7).m_id));
    dialog.DestroyWindow();
    g_sizeFormArea = area;
}

// A window elsewhere on the screen that takes drops and answers with a command.
class DropWindow : public CWnd {
public:
    // The answer is initialised before the window is created, so a message arriving during
    // creation already finds it set.
    explicit DropWindow(LRESULT answer) : m_answer(answer)
    {
        CreateEx(WS_EX_TOPMOST, AfxRegisterWndClass(0), "Drop here", WS_POPUP | WS_VISIBLE, 700, 500, 120, 120,
                 nullptr, nullptr);
    }
    ~DropWindow() override { DestroyWindow(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Only the drag query gets the fixed answer; everything else is handled as for an ordinary
        // window.
        if (message == DragProtocol::QueryMessage())
            return m_answer;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    LRESULT m_answer;
};

TEST_F(VListWindow, ARowDroppedOnATargetRunsItsCommand)
{
    // A target answering 91 makes the host receive command 91; an answer of 0 refuses the drop,
    // and no command follows.
    const struct {
        LRESULT answer;
        std::vector<UINT> commands;
    } rows[] = {{91, {91}}, {0, {}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        CVListHost& host = Open(0);
        DropWindow target(row.answer);
        PumpQueuedMessages();
        const POINT second = RowCentre(1);
        host.m_list.OnMouse(VLN_LBUTTONDOWN, MK_LBUTTON, second.x, second.y);
        ASSERT_EQ(host.m_list.m_bDragging, 1);
        // The target covers 700 to 820 across and 500 to 620 down, so this screen point is its
        // centre. OnMouse takes list coordinates, hence the conversion.
        POINT drop{760, 560};
        ::ScreenToClient(List(), &drop);
        EXPECT_EQ(host.m_list.OnMouse(VLN_MOUSEMOVE, MK_LBUTTON, drop.x, drop.y), 0);
        host.m_list.OnMouse(VLN_LBUTTONUP, 0, drop.x, drop.y);
        // No messages are pumped after the release, so the command must have reached the host
        // before OnMouse returned.
        EXPECT_EQ(host.m_commands, row.commands);
        EXPECT_EQ(::GetCapture(), nullptr);
        // Clears the screen of this host before the next round's Open replaces the object.
        m_host->DestroyWindow();
    }
}

TEST(VListLibrary, LoadedWhileAListExists)
{
    // The counts below hold only if no list is alive at the start, so lists from earlier tests
    // must be gone.
    ASSERT_EQ(g_nVListUseCount, 0);
    WNDCLASSA info{};
    // The window class comes and goes with the library, so looking it up shows from outside
    // whether the library is loaded.
    EXPECT_FALSE(::GetClassInfoA(nullptr, VLIST_CLASS, &info));
    {
        CVListBox first;
        EXPECT_NE(GetVListLibrary(), nullptr);
        EXPECT_TRUE(::GetClassInfoA(nullptr, VLIST_CLASS, &info));
        {
            CRecipeVListBox second;
            EXPECT_EQ(g_nVListUseCount, 2);
        }
        // The second list has ended, but the first still counts as a user, so the library has to
        // stay.
        EXPECT_NE(GetVListLibrary(), nullptr);
    }
    EXPECT_EQ(g_nVListUseCount, 0);
    EXPECT_EQ(GetVListLibrary(), nullptr);
    EXPECT_FALSE(::GetClassInfoA(nullptr, VLIST_CLASS, &info));
    // A list made after the count fell to 0 must load the library afresh.
    CVListBox again;
    EXPECT_NE(GetVListLibrary(), nullptr);
}

}  // namespace
