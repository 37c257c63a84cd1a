// The progress dialog (modeless and modal, its lines, its layouts and its
// timer) and the cancel dialog (its lines, the Cancel button and keys, the
// cancel flag and the disabled parent).

#include <gtest/gtest.h>

#include <memory>

#include "DialogScript.h"
#include "ProgressCancelDlg.h"
#include "Picture.h"
#include "ProgressDlg.h"
#include "ShellDialogTestWindows.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

constexpr UINT kBuildingShoppingList = 12;  // "Building shopping list..."
constexpr UINT kClock = 77;                 // "!CLOCK"

// Each test gets its own main window, which serves as the dialogs' owner and as the place they are
// centred on.
class Progress : public ::testing::Test {
protected:
    TestMainWindow m_main;
};

RECT ChildRect(HWND dialog, int id)
{
    // The screen rectangle is mapped as two points in one call, which gives client coordinates of
    // the dialog. Those are the coordinates MapDialogRect produces, so the two can be compared
    // directly.
    RECT r = WindowRectOf(FindChild(dialog, id));
    ::MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

TEST_F(Progress, ModelessDialogShowsItsTextAtOnce)
{
    // The rows cover both constructors, by string id and by text, and the layouts 0, 1 and 2. In
    // all of them the fourth argument is 0 seconds and the fifth 0 for modeless.
    struct Row {
        bool fromId;       // the text given by string id, else as text
        int16_t layout;
        bool lineTwoShows; // line 1 leaves the lower half to line 2
    } rows[] = {
        {true, 1, false},   // one tall line over the second
        {false, 2, true},   // two lines
        {false, 0, false},  // any layout but 2 is one line
    };
    for (const Row& row : rows) {
        std::unique_ptr<CProgressDlg> dlg =
            row.fromId ? std::make_unique<CProgressDlg>(m_main.Get(), kBuildingShoppingList, kClock, 0, 0, row.layout)
                       : std::make_unique<CProgressDlg>(m_main.Get(), "Building meal plan...", kClock, 0, 0, row.layout);
        // Kept in a local, because the handle is still needed for the IsWindow check after Close.
        HWND w = dlg->m_hWnd;
        ASSERT_NE(w, nullptr) << "made in the constructor";
        EXPECT_TRUE(::IsWindowVisible(w));
        EXPECT_EQ(::GetWindow(w, GW_OWNER), m_main.Handle()) << "owned by the main window";
        EXPECT_EQ(ControlText(FindChild(w, IDC_PROGRESS_LINE1)),
                  row.fromId ? "Building shopping list..." : "Building meal plan...");
        EXPECT_EQ(ControlText(FindChild(w, IDC_PROGRESS_LINE2)), "");
        POINT centre = CentreOf(w), target = ClientCentreOf(m_main.Handle());
        // One pixel of tolerance, since halving an odd width or height loses half a pixel.
        EXPECT_LE(std::abs(centre.x - target.x), 1);
        EXPECT_LE(std::abs(centre.y - target.y), 1);

        RECT line1 = ChildRect(w, IDC_PROGRESS_LINE1), line2 = ChildRect(w, IDC_PROGRESS_LINE2);
        RECT tall = {50, 6, 216, 42};  // the template's first line, in dialog units
        ::MapDialogRect(w, &tall);
        EXPECT_EQ(line1.top, tall.top);
        // The line runs from 6 to 42 dialog units, so half of it ends at 24. The halving is done
        // in pixels after the mapping, where integer division drops an odd pixel.
        int expectedBottom = row.lineTwoShows ? tall.top + (tall.bottom - tall.top) / 2 : tall.bottom;
        EXPECT_EQ(line1.bottom, expectedBottom) << row.layout;
        // In the one-line layouts the tall first line reaches over the place of the second, so
        // there the comparison must be false.
        EXPECT_EQ(line1.bottom <= line2.top, row.lineTwoShows) << row.layout;
        // KillTimer fails when the window has no timer of that number, which makes it a test for a
        // timer that was never started.
        EXPECT_FALSE(::KillTimer(w, CProgressDlg::kTimerId)) << "0 seconds starts no timer";
        dlg->Close();
        EXPECT_FALSE(::IsWindow(w));
    }
}

TEST_F(Progress, SetLineWritesTheLineAskedFor)
{
    // One dialog serves all the rows, so each row builds on the texts left by the one before.
    // Their order matters: "Reading..." from the first row must still be there in the second.
    CProgressDlg dlg(m_main.Get(), "first", kClock, 0, 0, 2);
    struct Row {
        int line;
        const char* text;
        const char* line1;
        const char* line2;
    } rows[] = {
        {2, "Reading...", "first", "Reading..."},   // line 2
        {1, "Opening", "Opening", "Reading..."},    // line 1
        {7, "Other", "Opening", "Other"},           // any other number is line 2
    };
    for (const Row& row : rows) {
        dlg.SetLine(row.text, row.line);
        EXPECT_EQ(ControlText(FindChild(dlg.m_hWnd, IDC_PROGRESS_LINE1)), row.line1);
        EXPECT_EQ(ControlText(FindChild(dlg.m_hWnd, IDC_PROGRESS_LINE2)), row.line2);
        // The object keeps its own copy of both texts, and it must agree with what the controls
        // show.
        EXPECT_STREQ(dlg.GetText(), row.line1);
        EXPECT_STREQ(dlg.GetSecondText(), row.line2);
    }
}

TEST_F(Progress, TimerClosesTheWindowAndTheObjectStays)
{
    {
        CProgressDlg dlg(m_main.Get(), "Adding to the Specials list...", 28, 8, 0, 1);
        // A successful KillTimer proves that the timer exists and stops it as well, so the test
        // need not wait 8 seconds.
        EXPECT_TRUE(::KillTimer(dlg.m_hWnd, CProgressDlg::kTimerId)) << "a timer of its own for 8 seconds";
    }
    struct Row {
        UINT_PTR timer;
        bool closes;
    } rows[] = {
        {CProgressDlg::kTimerId, true},  // its own timer ends it
        {5, false},                      // another timer is not its business
    };
    for (const Row& row : rows) {
        // With 0 seconds no timer of its own is running, so the message sent below is the only
        // thing that can close this window.
        CProgressDlg dlg(m_main.Get(), "text", kClock, 0, 0, 1);
        HWND w = dlg.m_hWnd;
        ::SendMessageA(w, WM_TIMER, row.timer, 0);
        EXPECT_EQ(!::IsWindow(w), row.closes) << row.timer;
    }

    // The real thing after the sent messages: a timer of one second has to fire while
    // WaitForWindowGone waits.
    auto dlg = std::make_unique<CProgressDlg>(m_main.Get(), "one second", kClock, 1, 0, 1);
    HWND w = dlg->m_hWnd;
    EXPECT_TRUE(WaitForWindowGone(w)) << "the window goes after one second";
    // The object has let go of its handle, so later calls can tell that there is no window.
    EXPECT_EQ(dlg->m_hWnd, nullptr);
    // The text is still stored although no control can show it, and a second close must do no
    // harm. The reset afterwards destroys an object that has already lost its window.
    dlg->SetLine("too late", 2);  // the owner may still talk to it
    dlg->Close();
    EXPECT_STREQ(dlg->GetSecondText(), "too late");
    dlg.reset();
}

TEST_F(Progress, ModalDialogRunsUntilItsTimerOrClose)
{
    struct Row {
        int16_t seconds;
        bool closeFromInside;  // the owner's work closes it, else the timer
    } rows[] = {
        {1, false},
        {0, true},
    };
    for (const Row& row : rows) {
        // The fifth argument, 1, makes the dialog modal: the constructor stores what it is given
        // and leaves the window to DoModal.
        CProgressDlg dlg(m_main.Get(), kBuildingShoppingList, kClock, row.seconds, 1, 1);
        EXPECT_EQ(dlg.m_hWnd, nullptr) << "a modal one waits for DoModal";
        // Filled from inside the modal loop, because the controls are gone when DoModal returns.
        std::string shown;
        DialogScript script;
        script.OnDialog("", [&](HWND w) {
            shown = ControlText(FindChild(w, IDC_PROGRESS_LINE1));
            // Close must end the loop from within. With 0 seconds there is no timer to do it, so
            // DoModal would otherwise not return.
            if (row.closeFromInside)
                dlg.Close();
        });
        // The result is 0 whichever way the dialog ended, so a caller cannot tell the timer from
        // Close.
        EXPECT_EQ(dlg.DoModal(), 0);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, "Building shopping list...");
    }
}

// These tests share the global g_bCancelled besides the main window. Each new CCancelDlg clears
// it, so they do not depend on the order in which they run.
class Cancel : public ::testing::Test {
protected:
    TestMainWindow m_main;
    static std::string Line(const CCancelDlg& dlg, int id) { return ControlText(FindChild(dlg.m_hWnd, id)); }
};

TEST_F(Cancel, StatusLinesUntilTheUserCancels)
{
    // Set on purpose, so that the check below proves that the constructor clears the flag and does
    // not just find it at 0.
    g_bCancelled = 1;  // left over from an earlier run
    auto dlg = std::make_unique<CCancelDlg>(m_main.Get(), "Exporting Recipes");
    HWND w = dlg->m_hWnd;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(g_bCancelled, 0) << "a new cancel dialog clears the flag";
    EXPECT_FALSE(::IsWindowEnabled(m_main.Handle())) << "the parent is disabled";
    EXPECT_EQ(ControlText(w), "Exporting Recipes");
    HWND icon = ::GetWindow(w, GW_CHILD);  // the first control: the mark at the left
    EXPECT_NE(::SendMessageA(icon, STM_GETICON, 0, 0), 0) << "icon " << IDI_CANCEL << " is in the program";
    // DoModal comes back at once with -1, and the window made by the constructor goes on as
    // before.
    EXPECT_EQ(dlg->DoModal(), -1) << "never modal";

    // The rows are one run of work, in order. "Message 2" is what the second line shows until a
    // text is set for it, and the last row tests that a cancel still holds at the next call.
    struct Row {
        const char* text;
        int line;
        bool cancelFirst;  // the user presses Cancel before this step
        int16_t answer;
        const char* line1;
        const char* line2;
    } rows[] = {
        {"Pie", 1, false, 0, "Pie", "Message 2"},               // line 1
        {"3 of 10", 2, false, 0, "Pie", "3 of 10"},             // line 2
        {"Cake", 1, true, 1, "Aborting...", ""},                // Cancel: the lines say so
        {"Bread", 2, false, 1, "Aborting...", ""},              // after Cancel nothing changes
    };
    for (const Row& row : rows) {
        if (row.cancelFirst)
            SendNotification(FindChild(w, IDC_CANCEL_BUTTON), BN_CLICKED);  // the click's end
        // The answer is how the working code learns of the cancel: 0 means go on, 1 means stop.
        // Once it is 1, the text passed in is dropped and the lines keep their "Aborting..."
        // state.
        EXPECT_EQ(dlg->SetStatus(row.text, row.line), row.answer) << row.text;
        EXPECT_EQ(Line(*dlg, IDC_CANCEL_LINE1), row.line1);
        EXPECT_EQ(Line(*dlg, IDC_CANCEL_LINE2), row.line2);
    }
    EXPECT_TRUE(::IsWindow(w)) << "the window stays until its owner deletes it";
    // Deleting the object is what removes the window and gives the main window back to the user;
    // pressing Cancel does neither.
    dlg.reset();
    EXPECT_FALSE(::IsWindow(w));
    EXPECT_TRUE(::IsWindowEnabled(m_main.Handle())) << "the parent is enabled again";
}

TEST_F(Cancel, KeysReachTheCancelButtonWhileTheWorkPolls)
{
    struct Row {
        UINT key;
        const char* why;
    } rows[] = {
        {VK_ESCAPE, "Escape cancels"},
        {VK_RETURN, "Enter presses the default button, Cancel"},
    };
    for (const Row& row : rows) {
        // A new dialog for each key clears the flag, so Enter cannot pass on the strength of the
        // Escape before it.
        CCancelDlg dlg(m_main.Get(), "Importing");
        HWND button = FindChild(dlg.m_hWnd, IDC_CANCEL_BUTTON);
        // Shows that nothing was cancelled before the key, so the change to 1 below comes from the
        // key alone.
        EXPECT_EQ(dlg.SetStatus("first", 1), 0);
        // Queued as the keyboard queues it; the next poll lets it through.
        PressKey(button, row.key, Delivery::Post);
        // The posted key is handled inside this call, before the answer is given. The same call
        // therefore returns 1, and "second" does not appear.
        EXPECT_EQ(dlg.SetStatus("second", 1), 1) << row.why;
        EXPECT_EQ(g_bCancelled, 1);
        EXPECT_EQ(Line(dlg, IDC_CANCEL_LINE1), "Aborting...") << row.why;
    }
}

TEST_F(Cancel, WithoutAParent)
{
    {
        CCancelDlg dlg(nullptr, "Working");
        EXPECT_NE(dlg.m_hWnd, nullptr);
        // The main window exists but was not passed in. It must stay enabled, both now and after
        // the dialog is destroyed.
        EXPECT_TRUE(::IsWindowEnabled(m_main.Handle())) << "nothing to disable";
        EXPECT_EQ(dlg.SetStatus("step", 2), 0);
        EXPECT_FALSE(dlg.IsClosed());
    }
    EXPECT_TRUE(::IsWindowEnabled(m_main.Handle()));
}

}  // namespace

namespace {

// The picture button: a face with the named picture above an empty caption.
TEST(ProgressPicture, ThePictureButtonShowsTheNamedPicture)
{
    TestMainWindow main;
    TestProgramFolder folder;
    ::CreateDirectoryA(folder.Path("resource").c_str(), nullptr);
    // The picture name for id 77 is looked up in the resource folder of the test's own program
    // folder, so the built bitmap is copied there before the dialog is made.
    WriteFileBytes(folder.Path("resource\\CLOCK.bmp"), ReadFileBytes(BuildDir() + "/app/resource/CLOCK.bmp"));
    MessageBoxScript none;
    CProgressDlg dlg(main.Get(), "Building meal plan...", 77, 0, 0, 1);
    ASSERT_NE(nullptr, dlg.m_hWnd);
    // The button belongs to the dialog; the test borrows the pointer and must not use it after
    // Close.
    CFaceButton* button = dlg.GetPictureButton();
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(FindChild(dlg.m_hWnd, IDC_PROGRESS_PICTURE), button->m_hWnd) << "attached to control 212";
    ASSERT_NE(nullptr, button->Face().Picture());
    // The width shows that the file was really read, where a non-null picture alone would not.
    EXPECT_EQ(32, button->Face().Picture()->GetWidth()) << "the clock from the resource folder";
    EXPECT_EQ(kBitmapAbove, button->Face().Description().bitmapPosition);
    EXPECT_EQ(14, button->Face().Description().font.lfHeight);
    // Painted at once, so that the screenshot below shows the finished face.
    button->Invalidate();
    button->UpdateWindow();
    SaveWindowPng(dlg.m_hWnd, BuildDir() + "/progress-picture.png");
    dlg.Close();
}

}  // namespace
