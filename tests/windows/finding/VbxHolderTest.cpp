// The holders of the dialogs' VBX controls: binding the tab control, setting
// its current tab from code without an event, and the load-failure text when
// the control's file is missing.

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "AppGlobals.h"
#include "ClassLibUi.h"
#include "TestSupport.h"
#include "VbxHolder.h"
#include "WindowHarness.h"

namespace {

// The dialog that owns the tab control. Its one handler only counts, so a test can tell a change
// made from code from one that raised an event.
class CHolderDlg : public CDialog {
public:
    CHolderDlg() : CDialog("HOLDTEST") {}
    int m_events = 0;
    CTabCtlHolder m_tabs;

protected:
    afx_msg void OnTabActivate(UINT, int, CWnd*, LPVOID) { ++m_events; }
    DECLARE_MESSAGE_MAP()
};

// The map and both Attach calls use the same control id, 631, so an event raised by the attached
// tab control would reach the counter.
BEGIN_MESSAGE_MAP(CHolderDlg, CDialog)
    ON_VBXEVENT(g_vbxTabActivate, 631, OnTabActivate)
END_MESSAGE_MAP()

class VbxHolderTest : public ::testing::Test {
protected:
    void SetUp() override { AfxEnableVBX(); }
    void TearDown() override
    {
        if (m_dlg.m_hWnd)
            m_dlg.DestroyWindow();
        // The missing-file setting is not tied to a dialog, so it is cleared after each test, also
        // when an assertion ended the test early.
        VxcSetVbxFileMissing("fptab10.vbx", FALSE);
    }
    CHolderDlg m_dlg;
};

TEST_F(VbxHolderTest, TheTabHolderSetsTheCurrentTabWithoutAnEvent)
{
    ASSERT_TRUE(m_dlg.Create("HOLDTEST"));
    MessageBoxScript boxes;
    // Without a control the holder answers -1; once attached, tab 0 is current.
    EXPECT_EQ(m_dlg.m_tabs.GetCurrentTab(), -1);
    ASSERT_TRUE(m_dlg.m_tabs.Attach(&m_dlg, 631));
    EXPECT_TRUE(m_dlg.m_tabs.IsAttached());
    EXPECT_EQ(m_dlg.m_tabs.GetCurrentTab(), 0);
    EXPECT_TRUE(m_dlg.m_tabs.SetCurrentTab(2));
    EXPECT_EQ(m_dlg.m_tabs.GetCurrentTab(), 2);
    EXPECT_EQ(m_dlg.m_tabs.GetControl()->GetNumProperty("ActiveTab"), 2);
    // A refused index must leave the current tab at 2.
    EXPECT_FALSE(m_dlg.m_tabs.SetCurrentTab(3));
    EXPECT_EQ(m_dlg.m_tabs.GetCurrentTab(), 2);
    // A posted event would arrive only now, so the queue is emptied before the count is read.
    PumpQueuedMessages();
    EXPECT_EQ(m_dlg.m_events, 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(VbxHolderTest, AMissingFileIsToldWithTheFileName)
{
    VxcSetVbxFileMissing("fptab10.vbx", TRUE);
    ASSERT_TRUE(m_dlg.Create("HOLDTEST"));
    MessageBoxScript boxes;
    // The box opens inside Attach, so its answer is queued beforehand.
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_dlg.m_tabs.Attach(&m_dlg, 631));
    EXPECT_FALSE(m_dlg.m_tabs.IsAttached());
    // Setting a tab without a control fails quietly: the single box counted next is still the one
    // from Attach.
    EXPECT_FALSE(m_dlg.m_tabs.SetCurrentTab(1));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Unable to load the VBX control.  Check your \\WINDOWS\\SYSTEM directory for:  fptab10.vbx");
    EXPECT_EQ(std::string(m_dlg.m_tabs.GetLoadError()), boxes.Boxes()[0].text);
}

}  // namespace
