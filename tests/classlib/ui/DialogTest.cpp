// Modal dialogs answered by the test through the dialog script, data exchange on
// OK with a refused value that keeps the dialog open, and the grey background
// that SetDialogBkColor gives every dialog.

#include <gtest/gtest.h>

#include "DialogScript.h"
#include "TestSupport.h"
#include "UiTestResources.h"
#include "UiTestWindows.h"
#include "WindowHarness.h"

namespace {

// Drives CTestDialog through modal and modeless runs under a real main window and checks the
// result, the exchanged member, the log and the handle left in the object. DoModal does not return
// until the dialog ends, so a modal test registers its answer as a DialogScript callback first;
// the callback notes what it sees in locals captured by reference, which are checked afterwards.
// Tests that read the shared log clear it just before the step they measure.
class Dialogs : public ::testing::Test {
protected:
    // Made anew for each test and destroyed after the test body's locals, so a dialog on the stack
    // goes before the frame that owns it.
    UiFixtureWindows m_windows;
};

TEST_F(Dialogs, ModalDialogEndsAsTheUserAnswers)
{
    struct Row {
        const char* typed;
        int button;
        INT_PTR result;
        int servings;  // the member afterwards
    } rows[] = {
        {"12", IDOK, IDOK, 12},          // OK takes the value
        {"12", IDCANCEL, IDCANCEL, 4},   // Cancel leaves the member
        {"999", IDOK, IDOK, 999},        // the top of the range
    };
    for (const Row& row : rows) {
        // A new object per row starts again from 4; that is why the Cancel row expects 4 although
        // the row before it stored 12.
        CTestDialog dlg(m_windows.Frame());
        std::string shown;
        DialogScript script;
        script.OnDialog("Test Dialog", [&](HWND w) {
            shown = ControlText(FindChild(w, IDC_DLG_SERVINGS));
            SetControlText(FindChild(w, IDC_DLG_SERVINGS), row.typed);
            ClickButton(FindChild(w, row.button));
        });
        ClearLog();
        EXPECT_EQ(dlg.DoModal(), row.result) << row.typed;
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(shown, "4") << "the dialog opened with the member's value";
        EXPECT_EQ(LogText(), "initdialog");
        EXPECT_EQ(dlg.m_nServings, row.servings);
        EXPECT_EQ(dlg.m_hWnd, nullptr) << "the object lets go of the ended dialog";
    }
}

TEST_F(Dialogs, RefusedValueKeepsTheDialogOpenWithTheFocusOnTheField)
{
    CTestDialog dlg(m_windows.Frame());
    bool stayedOpen = false;
    bool focusOnField = false;
    DialogScript script;
    MessageBoxScript boxes;
    // The refusal opens its message box inside the OK click, so the answer has to be queued before
    // DoModal starts.
    boxes.Answer(IDOK);
    script.OnDialog("Test Dialog", [&](HWND w) {
        HWND edit = FindChild(w, IDC_DLG_SERVINGS);
        // One above the top of the range, 999, so OK must refuse it.
        SetControlText(edit, "1000");
        ClickButton(FindChild(w, IDOK));
        // Visibility counts too: Win32's EndDialog hides a modal dialog at once, but the window is
        // destroyed only when its loop returns.
        stayedOpen = ::IsWindow(w) && ::IsWindowVisible(w);
        focusOnField = ::GetFocus() == edit;
        SetControlText(edit, "8");
        ClickButton(FindChild(w, IDOK));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusOnField);
    // Stops the test here if no box came, because the next lines index the first one.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter a whole number from 1 to 999.");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(dlg.m_nServings, 8);
}

TEST_F(Dialogs, EveryDialogGetsTheGreyBackground)
{
    CTestDialog dlg(m_windows.Frame());
    ASSERT_TRUE(dlg.Create(IDD_TESTDIALOG, m_windows.Frame()));
    HDC dc = ::GetDC(dlg.m_hWnd);
    HBRUSH grey = TestApp().m_hDlgBkBrush;
    // With a null brush, a plain zero answer to the colour messages would compare as grey.
    ASSERT_NE(grey, nullptr);
    struct Row {
        UINT message;
        int control;  // 0: the dialog itself
        bool greyed;
    } rows[] = {
        {WM_CTLCOLORDLG, 0, true},                  // the dialog's background
        {WM_CTLCOLORSTATIC, IDC_DLG_LABEL, true},   // a label on it
        {WM_CTLCOLORBTN, IDOK, true},               // a button
        {WM_CTLCOLOREDIT, IDC_DLG_SERVINGS, false}, // an edit keeps its white
    };
    for (const Row& row : rows) {
        HWND control = row.control ? FindChild(dlg.m_hWnd, row.control) : dlg.m_hWnd;
        // Sent directly, without waiting for a paint: the DC goes in wParam, the control in
        // lParam, and the result is the brush handle.
        LRESULT brush = dlg.SendMessage(row.message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
        EXPECT_EQ(brush == reinterpret_cast<LRESULT>(grey), row.greyed) << row.message;
        if (row.greyed) {
            // The brush fills the area, but text is drawn on the DC's own background colour, so
            // both have to match.
            EXPECT_EQ(::GetBkColor(dc), RGB(192, 192, 192));
        }
    }
    ::ReleaseDC(dlg.m_hWnd, dc);

    // A read-only edit asks with the static message in Win32 and keeps its colours.
    HWND edit = FindChild(dlg.m_hWnd, IDC_DLG_SERVINGS);
    dc = ::GetDC(edit);
    // Same message as for the label above, so the answer must depend on the control and not on the
    // message alone.
    EXPECT_NE(dlg.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)),
              reinterpret_cast<LRESULT>(grey));
    ::ReleaseDC(edit, dc);

    // A dialog the library did not make (a plain Win32 one) is grey too.
    HWND plain = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDD_TESTDIALOG),
                                      m_windows.Frame()->m_hWnd, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
    ASSERT_NE(plain, nullptr);
    dc = ::GetDC(plain);
    // The plain dialog's procedure returns FALSE for everything, so the brush cannot come from
    // there.
    EXPECT_EQ(::SendMessageA(plain, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(plain)),
              reinterpret_cast<LRESULT>(grey));
    ::ReleaseDC(plain, dc);
    ::DestroyWindow(plain);

    EXPECT_TRUE(dlg.DestroyWindow());
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

TEST_F(Dialogs, ModelessDialogLivesUntilDestroyed)
{
    auto* dlg = new CTestDialog(m_windows.Frame());
    ClearLog();
    ASSERT_TRUE(dlg->Create(IDD_TESTDIALOG, m_windows.Frame()));
    EXPECT_EQ(LogText(), "initdialog");
    EXPECT_EQ(ControlText(FindChild(dlg->m_hWnd, IDC_DLG_SERVINGS)), "4");
    // Kept apart because the object cannot be read once it is deleted.
    HWND h = dlg->m_hWnd;
    EXPECT_EQ(CWnd::FromHandlePermanent(h), dlg);
    delete dlg;  // the object's end takes the window
    EXPECT_FALSE(::IsWindow(h));
    // An entry left in the map would point to the deleted object.
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST_F(Dialogs, F1InADialogAsksTheMainWindowForHelp)
{
    CTestDialog dlg(m_windows.Frame());
    ASSERT_TRUE(dlg.Create(IDD_TESTDIALOG, m_windows.Frame()));
    ClearLog();
    HELPINFO info = {};
    info.cbSize = sizeof(info);
    dlg.SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(LogText(), "help:57669") << "the help command of the main window's route";
}

TEST_F(Dialogs, MissingTemplateFailsTheModalRun)
{
    CDialog dlg(static_cast<UINT>(47999), m_windows.Frame());
    // Differs from IDOK (1) and IDCANCEL (2), so a caller can tell a dialog that never opened from
    // an answered one.
    EXPECT_EQ(dlg.DoModal(), -1);
}

}  // namespace
