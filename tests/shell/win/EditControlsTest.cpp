// The edit, spin, combo and two-state controls on a dialog under Wine: a
// numeric edit filtering keys and stepped by a MicroScroll spin control
// (screenshot), the refusal notification, a caption edit, the two-state
// button's pictures, ingredient completion over the default cookbook, and the
// "Sort by" combo.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AutoCompleteCombo.h"
#include "CaptionEdit.h"
#include "ControlTestCookbooks.h"
#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "NumericEdit.h"
#include "PngImage.h"
#include "SortCombo.h"
#include "TwoStateButton.h"
#include "WindowHarness.h"

namespace {

const UINT kControlsDialog = 31202;
const int kNumber = 31210;
const int kCombo = 31211;
const int kButton = 31212;
const int kText = 31213;
const int kSpin = 31220;
const int kCaption = 31221;

CRMDatabase& Favorite()
{
    return ReadOnlyCookbook(VXC_COOKBOOK_FAVORITE);
}

// Parent dialog for the controls under test. OnInitDialog binds wrappers to the template's
// controls and creates the spin and caption controls itself; OnCommand then records refusals and
// passes combo notifications on, so the tests can type and click, then read the results from the
// host's fields.
class CControlsHost : public CDialog {
public:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_number.SubclassDlgItem(kNumber, this, kCharDigits);
        // The spin test relies on these limits: from 28, two clicks up reach 30 and the third is
        // refused, as is a click down from 0.
        m_number.SetRange(0, 30);
        m_text.SubclassDlgItem(kText, this, kCharLetters);
        m_combo.SubclassDlgItem(kCombo, this);
        // The names go in the order released, pressed, released while unavailable, pressed while
        // unavailable, which is the mapping TwoStateButtonPictures checks.
        m_button.SetBitmapNames("RTGOOD", "RTGREAT", "RTBAD", "RTXCLNT");
        m_button.Attach(kButton, this);
        // The edit's rectangle comes in screen coordinates, but a child window is placed in its
        // parent's client coordinates, so both corners are mapped before the spin is positioned
        // from them.
        RECT number;
        ::GetWindowRect(m_number.m_hWnd, &number);
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<POINT*>(&number), 2);
        const RECT spin{number.right + 2, number.top, number.right + 18, number.bottom};
        m_spin.Create(WS_CHILD | WS_VISIBLE, spin, this, kSpin);
        m_spin.SetPartner(&m_number);
        const RECT caption{8, 130, 168, 170};
        m_caption.SetCaption("Directions");
        m_caption.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, caption, this, kCaption);
        return TRUE;
    }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The notification code is tested before any control id, so refusals from the digits edit
        // and the letters edit both land here, and the id pushed tells them apart. TRUE just marks
        // the command as handled; the answer itself travels in m_lastAnswer.
        if (HIWORD(wParam) == kNumericEditRejected) {
            m_refusals.push_back(LOWORD(wParam));
            ::SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, m_bSilence ? -1 : 0);
            m_lastAnswer = m_bSilence ? -1 : 0;
            return TRUE;
        }
        // Windows sends a combo box's notifications to its parent, so the combo sees typing and
        // dropping down through these two calls. Without them neither completion nor the full list
        // would happen.
        if (LOWORD(wParam) == kCombo && HIWORD(wParam) == CBN_EDITUPDATE) {
            m_combo.OnEditUpdate();
            return TRUE;
        }
        if (LOWORD(wParam) == kCombo && HIWORD(wParam) == CBN_DROPDOWN) {
            m_combo.OnDropDown();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The base call has to come first: it dispatches WM_COMMAND to OnCommand, which sets the
        // m_lastAnswer returned below.
        LRESULT r = CDialog::WindowProc(message, wParam, lParam);
        // The refusal's answer is the parent's result for WM_COMMAND.
        if (message == WM_COMMAND && HIWORD(wParam) == kNumericEditRejected)
            return m_lastAnswer;
        return r;
    }

    CNumericEdit m_number;
    CNumericEdit m_text;
    CSpinControl m_spin;
    CAutoCompleteCombo m_combo;
    CTwoStateButton m_button;
    CCaptionEdit m_caption;
    std::vector<int> m_refusals;
    // While set, refusals are answered with -1 instead of 0; they are recorded in m_refusals
    // either way.
    bool m_bSilence = false;
    LRESULT m_lastAnswer = 0;
};

class EditControls : public ::testing::Test {
protected:
    // The spin's window class, MicroScroll, comes from this library, so it is loaded before a
    // dialog is created and stays loaded for the whole suite.
    static void SetUpTestSuite() { s_spinLibrary = ::LoadLibraryA("MUSCROLL.DLL"); }
    static void TearDownTestSuite()
    {
        if (s_spinLibrary)
            ::FreeLibrary(s_spinLibrary);
    }
    void SetUp() override
    {
        ASSERT_NE(s_spinLibrary, nullptr);
        // Set before the dialog exists, because nothing else here gives the combo a cookbook to
        // search.
        g_pDatabase = &Favorite();
        ASSERT_TRUE(m_host.Create(kControlsDialog));
        PumpQueuedMessages();
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp has failed, so the window may not exist.
        // The database pointer is cleared after the window is gone; the connection stays open in
        // ReadOnlyCookbook for the next test.
        if (m_host.m_hWnd)
            m_host.DestroyWindow();
        g_pDatabase = nullptr;
    }
    static std::string Text(HWND control) { return ControlText(control); }
    static std::pair<int, int> Selection(HWND edit)
    {
        DWORD start = 0, end = 0;
        ::SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {static_cast<int>(start), static_cast<int>(end)};
    }
    // The drop-down combo's edit is a child window of its own, and typed keys must be sent there
    // rather than to the combo.
    HWND ComboEdit() const { return ::GetWindow(m_host.m_combo.m_hWnd, GW_CHILD); }

    static HMODULE s_spinLibrary;
    CControlsHost m_host;
};

HMODULE EditControls::s_spinLibrary = nullptr;

TEST_F(EditControls, NumericEditFiltersKeys)
{
    HWND number = m_host.m_number.m_hWnd;
    TypeText(number, "1a2- 3");
    EXPECT_EQ(Text(number), "123");
    // One entry per refused key: the letter, the minus sign and the space.
    EXPECT_EQ(m_host.m_refusals, (std::vector<int>{kNumber, kNumber, kNumber}));
    ::SendMessageA(number, WM_CHAR, VK_BACK, 0);  // control characters pass
    EXPECT_EQ(Text(number), "12");
    HWND letters = m_host.m_text.m_hWnd;
    TypeText(letters, "ab1c");
    EXPECT_EQ(Text(letters), "abc");
}

TEST_F(EditControls, SpinControlStepsTheNumberWithinItsRange)
{
    HWND number = m_host.m_number.m_hWnd;
    HWND spin = m_host.m_spin.m_hWnd;
    ASSERT_EQ(ClassNameOf(spin), "MicroScroll");
    RECT rc;
    ::GetClientRect(spin, &rc);
    // The upper half of the spin steps up and the lower half steps down, so the clicks go to the
    // middle of each half.
    const POINT up{rc.right / 2, rc.bottom / 4}, down{rc.right / 2, rc.bottom * 3 / 4};
    SetControlText(number, "28");
    ClickAt(spin, up);
    EXPECT_EQ(Text(number), "29");
    // After a step the whole number is selected and its edit has the focus, so typing would
    // replace it.
    EXPECT_EQ(Selection(number), std::make_pair(0, 2));
    EXPECT_EQ(::GetFocus(), number);
    ClickAt(spin, up);
    EXPECT_EQ(Text(number), "30");
    EXPECT_TRUE(m_host.m_refusals.empty());
    ClickAt(spin, up);  // at the maximum: refused, the number stays
    EXPECT_EQ(Text(number), "30");
    EXPECT_EQ(m_host.m_refusals.size(), 1u);
    ClickAt(spin, down);
    EXPECT_EQ(Text(number), "29");

    ::UpdateWindow(m_host.m_hWnd);
    ASSERT_TRUE(SaveWindowPng(m_host.m_hWnd, "numeric-edit-with-spin.png"));

    // An empty edit refuses every step; a parent answering -1 is still told.
    SetControlText(number, "");
    m_host.m_bSilence = true;
    ClickAt(spin, down);
    EXPECT_EQ(Text(number), "");
    // The count runs on through the test: one refusal at the maximum, one for the empty edit, then
    // a third at the minimum of 0.
    EXPECT_EQ(m_host.m_refusals.size(), 2u);
    SetControlText(number, "0");
    ClickAt(spin, down);
    EXPECT_EQ(Text(number), "0");
    EXPECT_EQ(m_host.m_refusals.size(), 3u);
}

TEST_F(EditControls, TwoStateButtonPictures)
{
    CTwoStateButton& button = m_host.m_button;
    // Being disabled as a window does not choose the picture: RTGOOD still shows here, and the
    // unavailable pictures appear after SetAvailable(FALSE).
    EXPECT_FALSE(button.IsWindowEnabled());  // starts disabled
    EXPECT_EQ(std::string(button.ShownBitmap().c_str()), "RTGOOD");
    button.SetPressed(TRUE);
    EXPECT_EQ(std::string(button.ShownBitmap().c_str()), "RTGREAT");
    button.SetAvailable(FALSE);
    EXPECT_EQ(std::string(button.ShownBitmap().c_str()), "RTXCLNT");
    button.SetPressed(FALSE);
    EXPECT_EQ(std::string(button.ShownBitmap().c_str()), "RTBAD");
    RECT rc;
    ::GetClientRect(button.m_hWnd, &rc);
    EXPECT_EQ(rc.right, 16);  // sized to its picture
    EXPECT_EQ(rc.bottom, 12);
}

TEST_F(EditControls, CaptionEditStartsItsTextBelowTheCaption)
{
    HWND edit = m_host.m_caption.m_hWnd;
    ASSERT_NE(edit, nullptr);
    HWND label = m_host.m_caption.GetLabel().m_hWnd;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(::GetParent(label), edit);
    EXPECT_TRUE(::IsWindowVisible(label));
    RECT labelRect;
    ::GetWindowRect(label, &labelRect);
    ::MapWindowPoints(nullptr, edit, reinterpret_cast<POINT*>(&labelRect), 2);
    RECT client;
    ::GetClientRect(edit, &client);
    EXPECT_EQ(labelRect.left, 4);
    EXPECT_EQ(labelRect.top, 1);
    ::RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The formatting rectangle is where the edit lays out its text. Its top must fall between 3
    // and 13, which puts the first line lower than the label's top at 1. The edit is repainted
    // before it is asked.
    RECT formatting{};
    ::SendMessageA(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&formatting));
    EXPECT_GT(formatting.top, 2);
    EXPECT_LT(formatting.top, 14);
}

TEST_F(EditControls, ComboCompletesIngredientNames)
{
    CAutoCompleteCombo& combo = m_host.m_combo;
    HWND edit = ComboEdit();
    ASSERT_NE(edit, nullptr);
    TypeText(edit, "m");
    EXPECT_EQ(Text(combo.m_hWnd), "maple syrup");
    // Typing lists just the name used for the completion; the rest of the letter's names arrive
    // with the drop-down notification, which is sent by hand so the list need not open.
    EXPECT_EQ(ComboBoxItems(combo.m_hWnd), (std::vector<std::string>{"maple syrup"}));
    DWORD sel = static_cast<DWORD>(::SendMessageA(combo.m_hWnd, CB_GETEDITSEL, 0, 0));
    EXPECT_EQ(LOWORD(sel), 1);  // the added part is selected
    // "maple syrup" has 11 characters, so the selection runs from 1, after the typed "m", to the
    // end, and the next key replaces the added part.
    EXPECT_EQ(HIWORD(sel), 11);
    // Dropping the list down lists every name of the letter.
    ::SendMessageA(m_host.m_hWnd, WM_COMMAND, MAKEWPARAM(kCombo, CBN_DROPDOWN), reinterpret_cast<LPARAM>(combo.m_hWnd));
    std::vector<std::string> names = ComboBoxItems(combo.m_hWnd);
    ASSERT_GE(names.size(), 6u);
    for (const std::string& n : names)
        EXPECT_TRUE(n[0] == 'm' || n[0] == 'M') << n;
    EXPECT_EQ(combo.GetMatchCount(), static_cast<int16_t>(names.size()));
}

TEST_F(EditControls, ComboNeitherSearchesBeyondNothingNorCompletesDeletions)
{
    CAutoCompleteCombo& combo = m_host.m_combo;
    HWND edit = ComboEdit();
    TypeText(edit, "mq");
    EXPECT_EQ(Text(combo.m_hWnd), "mq");
    // A name beginning with "mqx" would also begin with "mq", which found nothing, so longer text
    // needs no search and the counter must stand still.
    const int searches = combo.GetSearchCount();
    TypeText(edit, "xz");  // longer than a prefix that found nothing
    EXPECT_EQ(Text(combo.m_hWnd), "mqxz");
    EXPECT_EQ(combo.GetSearchCount(), searches);

    SetControlText(combo.m_hWnd, "");
    // Text set from code fills the list with its match but is not completed, so "mil" stays
    // although "milk" is found.
    combo.SetText("mil");
    EXPECT_EQ(Text(combo.m_hWnd), "mil");
    EXPECT_EQ(ComboBoxItems(combo.m_hWnd), (std::vector<std::string>{"milk"}));
    // Deleting a character never completes the text again.
    ::SendMessageA(edit, EM_SETSEL, 3, 3);
    ::SendMessageA(edit, WM_CHAR, VK_BACK, 0);
    // "mi" is still the start of "milk", so this would fail if a deletion were treated like
    // typing.
    EXPECT_EQ(Text(combo.m_hWnd), "mi");
}

TEST_F(EditControls, SortComboIsFilledOnceAndSelects)
{
    HWND combo = ::CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWNLIST, 8, 80, 160, 120, m_host.m_hWnd,
                                   nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    // The second argument is the zero-based position to select: 3 is "% Calories from Fat" and 7,
    // below, is "Total Time". The box has no sort style, so positions follow the order in which
    // entries are added.
    FillSortCombo(combo, 3);
    const std::vector<std::string> orders{"Recipe Name", "Recipe Rating", "Total Calories (per serving)",
                                          "% Calories from Fat", "Fat (g. per serving)", "Sodium (mg. per serving)",
                                          "Cholesterol (mg. per serving)", "Total Time", "Prep Time", "Cost"};
    EXPECT_EQ(ComboBoxItems(combo), orders);
    EXPECT_EQ(::SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
    FillSortCombo(combo, 7);  // already filled: only the selection moves
    EXPECT_EQ(ComboBoxItems(combo), orders);
    EXPECT_EQ(::SendMessageA(combo, CB_GETCURSEL, 0, 0), 7);
    ::DestroyWindow(combo);
}

}  // namespace
