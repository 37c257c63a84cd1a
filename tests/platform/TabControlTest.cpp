// fptab10.vbx through the class library's VBX host: the captions from the
// template's initialisation data, properties by name and by number, the
// TABACTIVATE event on user activation only (click, arrow keys, Ctrl+Tab),
// never on a value set from code; the control behind its siblings; a missing
// control file or VBX support not enabled leaves the control out.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ClassLibUi.h"
#include "TabControl.h"
#include "WindowHarness.h"

namespace {

// Drives a tab control inside the TABTEST dialog with window messages and property calls, then
// compares its active tab with the events the dialog has collected. Open creates and shows the
// dialog, finds the control's window for input and attaches m_ctl for properties, so it has to
// come before TabCentre or a property call. VBX support and the missing-file mark are switches
// that outlive a test, so the fixture resets them both before and after. The VbxHost tests at the
// end do without the fixture and enable support themselves where they need it.
constexpr int kTabId = 631;
constexpr int kEditId = 101;
constexpr int kSiblingId = 102;

// The id is handed out at run time by name, so it is fetched during static initialisation, before
// a test runs. Registering the name again gives the same id.
uint16_t g_testTabActivate = AfxRegisterVBEvent("TABACTIVATE");

// Keeps three parallel lists, one entry in each per event: the entry at one index in m_events,
// m_ids and m_controls belongs to the same activation.
class CTabTestDlg : public CDialog {
public:
    CTabTestDlg() : CDialog("TABTEST") {}
    std::vector<int> m_events;
    std::vector<UINT> m_ids;
    std::vector<CWnd*> m_controls;

protected:
    afx_msg void OnTabActivate(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams)
    {
        EXPECT_EQ(nEvent, g_testTabActivate);
        EXPECT_EQ(VbxEventParamCount(lpParams), 1);
        EXPECT_STREQ(VbxEventName(lpParams), "TABACTIVATE");
        m_ids.push_back(nID);
        m_controls.push_back(pControl);
        // The event's single parameter is the index of the tab that became active, counted from 0.
        m_events.push_back(static_cast<int>(VbxEventNumParam(lpParams, 0)));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTabTestDlg, CDialog)
    ON_VBXEVENT(g_testTabActivate, kTabId, OnTabActivate)
END_MESSAGE_MAP()

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxEnableVBX();
        // Set before the dialog is created, because the file and the support are looked for while
        // its controls are being made.
        VxcSetVbxFileMissing("fptab10.vbx", FALSE);
    }
    void TearDown() override
    {
        // The handle is null when a test never created the dialog, and then there is nothing to
        // destroy.
        if (m_dlg.m_hWnd)
            m_dlg.DestroyWindow();
        VxcSetVbxFileMissing("fptab10.vbx", FALSE);
        AfxEnableVBX();
    }
    // A failed assertion here leaves only Open, not the test that called it.
    void Open()
    {
        ASSERT_TRUE(m_dlg.Create("TABTEST"));
        m_dlg.ShowWindow(SW_SHOW);
        // Lets the messages from creation and showing run before the control is looked up.
        PumpFor(50);
        m_tab = ::GetDlgItem(m_dlg.m_hWnd, kTabId);
        ASSERT_NE(m_tab, nullptr);
        ASSERT_TRUE(m_ctl.AttachDlgItem(&m_dlg, kTabId));
    }
    // Gives a point in the control's own client coordinates. With edges 0 and 80 and a row height
    // of 24 it is (40, 13).
    POINT TabCentre(int i)
    {
        int left = m_ctl.GetNumProperty("TabLeft", i);
        int right = m_ctl.GetNumProperty("TabRight", i);
        int row = m_ctl.GetNumProperty("RowHeight");
        return POINT{(left + right) / 2, row / 2 + 1};
    }

    CTabTestDlg m_dlg;
    CVBControl m_ctl;
    HWND m_tab = nullptr;
};

TEST_F(TabControlTest, LoadingTheFileRegistersTheGlobalClass)
{
    HMODULE m = ::LoadLibraryA("fptab10.vbx");
    ASSERT_NE(m, nullptr);
    WNDCLASSA wc{};
    // The class is asked for under the program's own instance, not the library's, so it is found
    // only if it was registered as global.
    EXPECT_TRUE(::GetClassInfoA(::GetModuleHandleA(nullptr), FPTAB_CLASS, &wc));
    ::FreeLibrary(m);
}

TEST_F(TabControlTest, CaptionsAndNameComeFromTheInitialisationData)
{
    Open();
    EXPECT_EQ(ClassNameOf(m_tab), FPTAB_CLASS);
    EXPECT_EQ(std::string(m_ctl.GetStrProperty("CtlName")), "IDC_TABCTRL");
    EXPECT_EQ(m_ctl.GetNumProperty("TabCount"), 3);
    // Number 1 and the name TabCount reach the same property, as 24 and ActiveTab do.
    EXPECT_EQ(m_ctl.GetNumProperty(1), 3);
    EXPECT_EQ(std::string(m_ctl.GetStrProperty("TabCaption", 0)), "Recipe");
    // Property names are matched without regard to case.
    EXPECT_EQ(std::string(m_ctl.GetStrProperty("tabcaption", 1)), "Meal Plan");
    EXPECT_EQ(std::string(m_ctl.GetStrProperty("TabCaption", 2)), "Ingredient");
    EXPECT_EQ(m_ctl.GetNumProperty(24), 0);
    bool found = false;
    for (const CString& f : VxcLoadedVbxFiles())
        found = found || f.CompareNoCase("fptab10.vbx") == 0;
    EXPECT_TRUE(found);
}

TEST_F(TabControlTest, PropertyTwentyFourSetFromCodeRaisesNoEvent)
{
    Open();
    // The rows run in order on one control, each starting from the tab the last one left. Setting
    // the current tab again is accepted, while 3 and -1 lie outside the tabs 0 to 2 and leave tab
    // 1 active.
    struct Case {
        int set;
        BOOL accepted;
        int after;
    } cases[] = {{2, TRUE, 2}, {1, TRUE, 1}, {1, TRUE, 1}, {3, FALSE, 1}, {-1, FALSE, 1}, {0, TRUE, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_ctl.SetNumProperty(24, c.set), c.accepted) << c.set;
        // An event that was posted rather than sent would arrive here, so the empty list at the
        // end covers both ways.
        PumpQueuedMessages();
        EXPECT_EQ(m_ctl.GetNumProperty(24), c.after) << c.set;
        EXPECT_EQ(m_ctl.GetNumProperty("ActiveTab"), c.after) << c.set;
    }
    EXPECT_TRUE(m_ctl.SetNumProperty("activetab", 2));
    EXPECT_EQ(m_ctl.GetNumProperty(24), 2);
    EXPECT_TRUE(m_dlg.m_events.empty());
}

TEST_F(TabControlTest, UnknownPropertiesAreRefused)
{
    Open();
    EXPECT_FALSE(m_ctl.SetNumProperty("NoSuchProperty", 1));
    VBXPROPERTY p{};
    EXPECT_FALSE(m_ctl.GetProperty("NoSuchProperty", p));
    // TabLeft can be read, as TabCentre does, but setting it is refused.
    EXPECT_FALSE(m_ctl.SetNumProperty("TabLeft", 5, 0));
    // An index past the last tab reads as an empty caption.
    EXPECT_EQ(std::string(m_ctl.GetStrProperty("TabCaption", 7)), "");
}

TEST_F(TabControlTest, AClickOnAnotherTabRaisesTheEventWithItsIndex)
{
    Open();
    ClickAt(m_tab, TabCentre(1));
    // Stops the test if no event came, since the first entry of m_controls is read below.
    ASSERT_EQ(m_dlg.m_events, std::vector<int>({1}));
    EXPECT_EQ(m_dlg.m_ids, std::vector<UINT>({kTabId}));
    EXPECT_EQ(m_dlg.m_controls[0]->m_hWnd, m_tab);
    EXPECT_EQ(m_ctl.GetNumProperty(24), 1);
    // The current tab again: nothing.
    ClickAt(m_tab, TabCentre(1));
    ClickAt(m_tab, TabCentre(2));
    ClickAt(m_tab, TabCentre(0));
    EXPECT_EQ(m_dlg.m_events, std::vector<int>({1, 2, 0}));
    // Below the row, on the face: nothing.
    ClickAt(m_tab, POINT{200, 120});
    EXPECT_EQ(m_dlg.m_events.size(), 3u);
}

TEST_F(TabControlTest, ArrowKeysStepWithinTheTabs)
{
    Open();
    ::SetFocus(m_tab);
    // The rows start from tab 0 and build on each other. Left and Right stop at the ends without
    // an event, and Up and Down act like Left and Right.
    struct Case {
        UINT key;
        int expectedTab;
        bool event;
    } cases[] = {{VK_RIGHT, 1, true}, {VK_RIGHT, 2, true}, {VK_RIGHT, 2, false}, {VK_LEFT, 1, true},
                 {VK_HOME, 0, true},  {VK_LEFT, 0, false}, {VK_END, 2, true},  {VK_UP, 1, true},
                 {VK_DOWN, 2, true}};
    size_t events = 0;
    for (const Case& c : cases) {
        PressKey(m_tab, c.key);
        EXPECT_EQ(m_ctl.GetNumProperty(24), c.expectedTab) << c.key;
        if (c.event) {
            ++events;
            // Must hold before back() is used, which needs at least one entry.
            ASSERT_EQ(m_dlg.m_events.size(), events) << c.key;
            EXPECT_EQ(m_dlg.m_events.back(), c.expectedTab);
        }
        EXPECT_EQ(m_dlg.m_events.size(), events) << c.key;
    }
    // Without this answer the dialog manager would take the arrow keys to move the focus between
    // controls.
    EXPECT_EQ(::SendMessageA(m_tab, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(TabControlTest, CtrlTabFromAnySiblingStepsRound)
{
    Open();
    HWND edit = ::GetDlgItem(m_dlg.m_hWnd, kEditId);
    ::SetFocus(edit);
    BYTE keys[256];
    ::GetKeyboardState(keys);
    BYTE saved[256];
    std::copy(keys, keys + 256, saved);
    // Only the Tab key is posted; Ctrl and Shift are seen through the thread's key state. The pump
    // must run before the saved state is put back, or Tab would be handled without its modifiers.
    auto ctrlTab = [&](bool shift) {
        keys[VK_CONTROL] = 0x80;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        ::SetKeyboardState(keys);
        ::PostMessageA(edit, WM_KEYDOWN, VK_TAB, 1);
        PumpFor(30);
        ::SetKeyboardState(saved);
    };
    ctrlTab(false);
    ctrlTab(false);
    ctrlTab(false);  // from the last tab round to the first
    ctrlTab(true);   // back round to the last
    EXPECT_EQ(m_dlg.m_events, std::vector<int>({1, 2, 0, 2}));
    EXPECT_EQ(m_ctl.GetNumProperty(24), 2);
    // The key went to the tab control, not to the edit.
    EXPECT_EQ(ControlText(edit), "");
}

TEST_F(TabControlTest, TheControlStaysBehindItsSiblingsAndClipsThem)
{
    Open();
    EXPECT_EQ(::GetWindow(m_dlg.m_hWnd, GW_CHILD) == m_tab, false);
    EXPECT_EQ(::GetWindow(m_tab, GW_HWNDLAST), m_tab);
    EXPECT_TRUE(::GetWindowLongA(m_tab, GWL_STYLE) & WS_CLIPSIBLINGS);
    // Moved from code, it goes back behind the others.
    ::SetWindowPos(m_tab, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(::GetWindow(m_tab, GW_HWNDLAST), m_tab);

    // The edit is white; repainting the tab alone leaves it white.
    HWND edit = ::GetDlgItem(m_dlg.m_hWnd, kEditId);
    ::RedrawWindow(m_dlg.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(30);
    RECT er;
    ::GetWindowRect(edit, &er);
    // The edit is a sibling of the tab control, so its centre is taken in screen coordinates and
    // then converted to the tab's.
    POINT mid{(er.left + er.right) / 2, (er.top + er.bottom) / 2};
    ::ScreenToClient(m_tab, &mid);
    ::InvalidateRect(m_tab, nullptr, TRUE);
    ::UpdateWindow(m_tab);
    // This device context does not ask for siblings to be clipped, so the pixel under the edit can
    // be read through the tab's window.
    HDC dc = ::GetDCEx(m_tab, nullptr, DCX_WINDOW | DCX_CACHE);
    COLORREF c = ::GetPixel(dc, mid.x, mid.y);
    ::ReleaseDC(m_tab, dc);
    EXPECT_EQ(c, RGB(255, 255, 255));
    // And the face around the controls is grey.
    dc = ::GetDCEx(m_tab, nullptr, DCX_WINDOW | DCX_CACHE);
    COLORREF face = ::GetPixel(dc, 10, 100);
    ::ReleaseDC(m_tab, dc);
    EXPECT_EQ(face, RGB(192, 192, 192));
}

TEST_F(TabControlTest, APictureOfTheDialogIsTaken)
{
    Open();
    ClickAt(m_tab, TabCentre(1));
    EXPECT_TRUE(SaveWindowPng(m_dlg.m_hWnd, "tab-control.png"));
}

TEST_F(TabControlTest, AMissingControlFileLeavesTheControlOut)
{
    // The upper-case name must still match the file. Open is not used here, because it asserts
    // that the control exists.
    VxcSetVbxFileMissing("FPTAB10.VBX", TRUE);
    ASSERT_TRUE(m_dlg.Create("TABTEST"));
    EXPECT_EQ(::GetDlgItem(m_dlg.m_hWnd, kTabId), nullptr);
    EXPECT_NE(::GetDlgItem(m_dlg.m_hWnd, kEditId), nullptr);
    EXPECT_NE(::GetDlgItem(m_dlg.m_hWnd, kSiblingId), nullptr);
    EXPECT_NE(::GetDlgItem(m_dlg.m_hWnd, IDCANCEL), nullptr);
    EXPECT_FALSE(m_ctl.AttachDlgItem(&m_dlg, kTabId));
}

TEST_F(TabControlTest, WithoutVbxSupportTheControlIsLeftOut)
{
    // Has to come before Create, which then builds the dialog with its other controls.
    AfxTermVBX();
    EXPECT_FALSE(AfxIsVBXEnabled());
    ASSERT_TRUE(m_dlg.Create("TABTEST"));
    EXPECT_EQ(::GetDlgItem(m_dlg.m_hWnd, kTabId), nullptr);
    EXPECT_NE(::GetDlgItem(m_dlg.m_hWnd, kEditId), nullptr);
}

TEST(VbxHost, EventIdsByName)
{
    uint16_t a = AfxRegisterVBEvent("TABACTIVATE");
    EXPECT_EQ(a, g_testTabActivate);
    EXPECT_EQ(AfxRegisterVBEvent("tabactivate"), a);
    uint16_t b = AfxRegisterVBEvent("MOUSEUP");
    // Zero stands for no event: it is what an unregistered, empty or null name gives.
    EXPECT_NE(b, 0);
    EXPECT_NE(b, a);
    EXPECT_EQ(AfxFindVBEvent("MouseUp"), b);
    EXPECT_EQ(AfxFindVBEvent("NEVERREGISTERED"), 0);
    EXPECT_EQ(AfxRegisterVBEvent(""), 0);
    EXPECT_EQ(AfxRegisterVBEvent(nullptr), 0);
}

TEST(VbxHost, TemplatesWithoutVbxControlsAreLeftAsTheyAre)
{
    std::vector<BYTE> tmpl = VxcCopyDialogTemplate("TABPLAIN");
    ASSERT_FALSE(tmpl.empty());
    std::vector<BYTE> copy = tmpl;
    // Starts as TRUE so that the FALSE below can only have been written by the call.
    BOOL hasVbx = TRUE;
    EXPECT_TRUE(VxcPrepareVbxTemplate(copy, &hasVbx));
    EXPECT_FALSE(hasVbx);
    EXPECT_EQ(copy, tmpl);
    std::vector<BYTE> vbx = VxcCopyDialogTemplate("TABTEST");
    AfxEnableVBX();
    EXPECT_TRUE(VxcPrepareVbxTemplate(vbx, &hasVbx));
    EXPECT_TRUE(hasVbx);
}

TEST(VbxHost, AModalDialogGetsItsControlToo)
{
    AfxEnableVBX();
    struct Probe : CDialog {
        Probe() : CDialog("TABTEST") {}
        BOOL OnInitDialog() override
        {
            CDialog::OnInitDialog();
            CVBControl c;
            // The control already exists when OnInitDialog runs. If attaching fails, the property
            // is not read and found stays false.
            found = c.AttachDlgItem(this, kTabId) && c.GetNumProperty("TabCount") == 3;
            // Ending the dialog here lets DoModal return without any user input.
            EndDialog(IDOK);
            return TRUE;
        }
        bool found = false;
    } probe;
    EXPECT_EQ(probe.DoModal(), IDOK);
    EXPECT_TRUE(probe.found);
}

}  // namespace
