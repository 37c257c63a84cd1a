// The start-up status: into the splash program's title while its window is
// there, into one progress dialog once it is gone.

#include <gtest/gtest.h>

#include "ShellDialogTestWindows.h"
#include "StartupStatus.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr UINT kMainTitle = 562;          // "Vexlor Culinex"
constexpr UINT kInitializing = 599;       // "Initializing Cookbook...Please Wait."
constexpr UINT kClock = 77;

// A stand-in for the splash program's window: the same class, this process.
class FakeSplash {
public:
    FakeSplash()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        wc.lpszClassName = CStartupStatus::kSplashWindowClass;
        ::RegisterClassA(&wc);  // fails harmlessly when an earlier test registered it
        // The window is created without WS_VISIBLE and stays hidden; FindWindow finds hidden
        // windows too. Its first title matches no status used in the tests, so a changed title
        // shows that a status arrived.
        m_hWnd = ::CreateWindowExA(0, CStartupStatus::kSplashWindowClass, "Tessalyn Publishing", WS_POPUP, 0, 0,
                                   100, 50, nullptr, nullptr, wc.hInstance, nullptr);
    }
    ~FakeSplash() { Close(); }
    FakeSplash(const FakeSplash&) = delete;
    FakeSplash& operator=(const FakeSplash&) = delete;
    // May be called repeatedly: the handle is cleared, so a later call, or the destructor after a
    // test has closed the window, does nothing.
    void Close()
    {
        if (m_hWnd)
            ::DestroyWindow(m_hWnd);
        m_hWnd = nullptr;
    }
    HWND Handle() const { return m_hWnd; }

private:
    HWND m_hWnd = nullptr;
};

class StartupStatus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The splash window is looked up by class across the whole desktop, so one from a running
        // program would be mistaken for the fake. A failure here keeps the test body from running.
        ASSERT_EQ(::FindWindowA(CStartupStatus::kSplashWindowClass, nullptr), nullptr)
            << "a splash window of another program is on this desktop";
    }
    TestMainWindow m_main;
};

TEST_F(StartupStatus, SplashTitleFirstThenOneProgressDialog)
{
    FakeSplash splash;
    ASSERT_NE(splash.Handle(), nullptr);
    CStartupStatus status(m_main.Get(), kMainTitle, kClock, 8, 0, 2);
    EXPECT_EQ(status.GetProgressDialog(), nullptr) << "nothing shown before the first status";

    CString initializing;
    initializing.LoadString(kInitializing);
    // The rows form one sequence on a single status object and their order matters, since a closed
    // splash does not come back. The first text points into initializing, which must stay
    // unchanged while the rows are in use.
    struct Row {
        const char* text;
        int line;
        bool splashThere;
        const char* splashTitle;  // while there
        const char* line2;        // of the progress dialog, once made
    } rows[] = {
        {initializing, 2, true, "Initializing Cookbook...Please Wait.", nullptr},  // into the splash title
        {"Reading categories", 1, true, "Reading categories", nullptr},           // the line does not matter there
        {"Loading recipes", 2, false, nullptr, "Loading recipes"},                // the splash has gone: a dialog
        {"Loading meal plans", 2, false, nullptr, "Loading meal plans"},          // the same dialog again
    };
    HWND first = nullptr;
    for (const Row& row : rows) {
        // Runs for both of the last two rows; the second call finds no window left to close.
        if (!row.splashThere)
            splash.Close();
        status.SetText(row.text, row.line);
        EXPECT_STREQ(status.GetStatus(), row.text);
        if (row.splashThere) {
            EXPECT_EQ(ControlText(splash.Handle()), row.splashTitle);
            EXPECT_EQ(status.GetProgressDialog(), nullptr) << "no dialog while the splash is there";
            continue;
        }
        CProgressDlg* dlg = status.GetProgressDialog();
        ASSERT_NE(dlg, nullptr);
        ASSERT_NE(dlg->m_hWnd, nullptr);
        // Remembers the window made by "Loading recipes", so that "Loading meal plans" can be
        // shown to use the same one.
        if (!first)
            first = dlg->m_hWnd;
        EXPECT_EQ(dlg->m_hWnd, first) << "later statuses reuse the dialog";
        EXPECT_EQ(ControlText(FindChild(dlg->m_hWnd, IDC_PROGRESS_LINE1)), "Vexlor Culinex") << "the title";
        EXPECT_EQ(ControlText(FindChild(dlg->m_hWnd, IDC_PROGRESS_LINE2)), row.line2);
        EXPECT_EQ(dlg->GetLayout(), 2);
        EXPECT_EQ(dlg->GetPictureId(), kClock);
        // KillTimer succeeds only for a timer that exists, so it serves as the test for one. It
        // also removes the timer, which is why it is set again below.
        EXPECT_TRUE(::KillTimer(dlg->m_hWnd, CProgressDlg::kTimerId)) << "it closes itself after 8 seconds";
        ::SetTimer(dlg->m_hWnd, CProgressDlg::kTimerId, 8000, nullptr);
    }
}

TEST_F(StartupStatus, NoSplashFromTheStart)
{
    HWND made = nullptr;
    {
        CStartupStatus status(m_main.Get(), 592, kClock, 8, 0, 2);
        status.SetText("Apple Pie", 1);
        ASSERT_NE(status.GetProgressDialog(), nullptr);
        // The handle is copied out because the status object, and the dialog pointer with it, is
        // gone when the last check is made.
        made = status.GetProgressDialog()->m_hWnd;
        EXPECT_EQ(ControlText(FindChild(made, IDC_PROGRESS_LINE1)), "Apple Pie") << "line 1 takes the status";
        EXPECT_TRUE(::IsWindow(made));
    }
    EXPECT_FALSE(::IsWindow(made)) << "the dialog goes with the status object";
}

TEST_F(StartupStatus, DestroyedWithoutEverShowing)
{
    FakeSplash splash;
    {
        // The status ends before the splash does, so both the title it wrote and the window itself
        // can be examined afterwards.
        CStartupStatus status(m_main.Get(), kMainTitle, kClock, 8, 0, 2);
        status.SetText("only the splash", 2);
    }
    EXPECT_EQ(ControlText(splash.Handle()), "only the splash");
    EXPECT_TRUE(::IsWindow(splash.Handle())) << "the splash window is not the status's to close";
}

}  // namespace
