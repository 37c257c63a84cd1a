// The servings dialog, run modally and driven as the user drives it: what it
// shows for a recipe and for a meal plan, typing and the spin choosing "Set
// to", each choice's result, the refusals with their message, Cancel and Help.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "DialogScript.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "NumericEdit.h"
#include "ServingsDlg.h"
#include "ShellDialogTestWindows.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The dialog is modal, so a test hands Run a lambda that works on the window from inside the loop.
// What the lambda reads goes into locals of the test, because the controls no longer exist when
// Run returns.
class ServingsDlgTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The spin control's window class comes with its library, as at start-up.
        if (!s_spin)
            s_spin = ::LoadLibraryA(VXC_MUSCROLL_DLL);
        ASSERT_NE(s_spin, nullptr);
    }

    // Runs the dialog; the action acts on its window from inside the modal loop.
    INT_PTR Run(CServingsDlg& dlg, const DialogScript::Action& action)
    {
        // The script must be in place before DoModal, which does not return until the dialog ends.
        // For the same reason each action has to finish with a button that closes the dialog.
        DialogScript script;
        script.OnDialog("", action);
        INT_PTR result = dlg.DoModal();
        // Fails if the dialog never came up, in which case the locals would still hold their
        // starting values.
        EXPECT_TRUE(script.Done());
        return result;
    }
    static HWND Item(HWND dialog, int id) { return FindChild(dialog, id); }
    // BM_CLICK acts like a real click: the button changes its state and notifies the dialog.
    // Setting the check mark alone would not send that notification.
    static void Choose(HWND dialog, int id)
    {
        ::SendMessageA(Item(dialog, id), BM_CLICK, 0, 0);
    }

    TestMainWindow m_main;
    static HMODULE s_spin;
};
HMODULE ServingsDlgTest::s_spin = nullptr;

TEST_F(ServingsDlgTest, ARecipeShowsItsStoredServingsAndStartsOnRestore)
{
    // The numbers are the stored servings, 4, and the current servings, 0. The edit shows 1 in
    // place of the 0, yet Cancel must hand back the 0 and not the number shown.
    CServingsDlg dlg(m_main.Get(), FORM_RECIPE_VIEW, 4, 0);
    std::string prompt, stored, edit;
    bool restore = false, halve = false;
    uint32_t help = 0;
    INT_PTR result = Run(dlg, [&](HWND d) {
        prompt = ControlText(Item(d, IDC_SERVINGS_PROMPT));
        stored = ControlText(Item(d, IDC_SERVINGS_STORED));
        edit = ControlText(Item(d, IDC_SERVINGS_EDIT));
        restore = IsChecked(Item(d, IDC_SERVINGS_RESTORE));
        halve = ::IsWindowEnabled(Item(d, IDC_SERVINGS_HALVE)) != FALSE;
        // Read while the dialog is open, because the help context belongs to it just for that
        // time.
        help = g_nHelpContext;
        SaveWindowPng(d, BuildDir() + "/servings-recipe.png");
        ClickButton(Item(d, IDCANCEL));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(prompt, "Change servings for this recipe:");
    EXPECT_EQ(stored, "(4)");
    EXPECT_EQ(edit, "1") << "current servings 0 show 1";
    EXPECT_TRUE(restore);
    EXPECT_TRUE(halve);
    EXPECT_EQ(help, 2007u);
    EXPECT_EQ(dlg.GetResult(), 0) << "Cancel gives the current servings back";
}

TEST_F(ServingsDlgTest, TheSpecialsListCannotHalveOrDouble)
{
    // A value the dialog does not use itself, so finding it again at the end proves that the old
    // context was put back.
    g_nHelpContext = 77;
    // Stored 4 and current 6 differ, so the result of 4 shows that OK on Restore takes the stored
    // number.
    CServingsDlg dlg(m_main.Get(), FORM_SPECIALS, 4, 6);
    std::string prompt, stored;
    // Both start as the opposite of what is expected, so they cannot pass unless the lambda has
    // set them.
    bool halve = true, dbl = true;
    uint32_t help = 0;
    Run(dlg, [&](HWND d) {
        prompt = ControlText(Item(d, IDC_SERVINGS_PROMPT));
        stored = ControlText(Item(d, IDC_SERVINGS_STORED));
        halve = ::IsWindowEnabled(Item(d, IDC_SERVINGS_HALVE)) != FALSE;
        dbl = ::IsWindowEnabled(Item(d, IDC_SERVINGS_DOUBLE)) != FALSE;
        help = g_nHelpContext;
        ClickButton(Item(d, IDOK));
    });
    EXPECT_EQ(prompt, "Change servings for all recipes in this meal plan:");
    EXPECT_EQ(stored, "");
    EXPECT_FALSE(halve);
    EXPECT_FALSE(dbl);
    EXPECT_EQ(help, 2008u);
    EXPECT_EQ(g_nHelpContext, 77u) << "restored when the dialog went";
    EXPECT_EQ(dlg.GetResult(), 4) << "OK on Restore";
}

TEST_F(ServingsDlgTest, TypingAndTheSpinChooseSetTo)
{
    CServingsDlg dlg(m_main.Get(), FORM_RECIPE_VIEW, 4, 4);
    bool afterTyping = false;
    std::string stepped;
    INT_PTR result = Run(dlg, [&](HWND d) {
        HWND edit = Item(d, IDC_SERVINGS_EDIT);
        SetControlText(edit, "12");
        // Read before the next line goes back to Restore.
        afterTyping = IsChecked(Item(d, IDC_SERVINGS_SET));
        // Without this step Set to would still be chosen from the typing, and the spin's own
        // effect could not be seen. If the spin failed to choose it, the result would be the
        // stored 4 and not 13.
        Choose(d, IDC_SERVINGS_RESTORE);
        // The spin's upper arrow steps the number and chooses Set to again.
        ::SendMessageA(edit, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(Item(d, IDC_SERVINGS_SPIN)));
        stepped = ControlText(edit);
        ClickButton(Item(d, IDOK));
    });
    EXPECT_TRUE(afterTyping);
    EXPECT_EQ(stepped, "13");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetResult(), 13);
}

// Counts the refusals the Set to edit tells the dialog about (notification 0x8000).
class RefusalCounter {
public:
    // A hook on this thread sees each sent message before the window procedure does, so the
    // refusals can be counted without changing the dialog. Posted messages do not pass through it.
    RefusalCounter() { s_hook = ::SetWindowsHookExA(WH_CALLWNDPROC, Hook, nullptr, ::GetCurrentThreadId()); }
    ~RefusalCounter() { ::UnhookWindowsHookEx(s_hook); }
    // A copy would remove the shared hook when it was destroyed, while the first counter still
    // needed it.
    RefusalCounter(const RefusalCounter&) = delete;
    RefusalCounter& operator=(const RefusalCounter&) = delete;
    static int Count() { return s_count; }
    static void Reset() { s_count = 0; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* m = reinterpret_cast<const CWPSTRUCT*>(lParam);
        // The structure may be read only when the code is HC_ACTION, so that test comes first. For
        // WM_COMMAND the low word is the control's id and the high word the notification.
        if (code == HC_ACTION && m->message == WM_COMMAND && LOWORD(m->wParam) == IDC_SERVINGS_EDIT &&
            HIWORD(m->wParam) == kNumericEditRejected)
            ++s_count;
        // The message goes on to the next hook whether or not it was counted.
        return ::CallNextHookEx(s_hook, code, wParam, lParam);
    }
    // Static because Windows calls the hook without an object. It follows that one counter can be
    // in use at a time, and that a new one goes on from the old count until Reset is called.
    static HHOOK s_hook;
    static int s_count;
};
HHOOK RefusalCounter::s_hook = nullptr;
int RefusalCounter::s_count = 0;

TEST_F(ServingsDlgTest, TheSpinStepsWithinOneTo999AndRefusesTheRest)
{
    // A refused step leaves the text as it was, so 999 stays 999 and an empty edit stays empty.
    struct Row {
        const char* comment;
        const char* text;
        bool up;
        const char* after;
        bool refused;
    };
    const Row rows[] = {
        {"up to the maximum", "998", true, "999", false},
        {"past the maximum", "999", true, "999", true},
        {"below the minimum", "1", false, "1", true},
        {"an empty edit", "", true, "", true},
        {"down", "12", false, "11", false},
    };
    CServingsDlg dlg(m_main.Get(), FORM_RECIPE_VIEW, 4, 4);
    RefusalCounter refusals;
    std::vector<std::string> texts;
    std::vector<int> counts;
    // Starts at -1, a count that cannot occur, so it fails if the lambda does not get this far.
    int typedRefusals = -1;
    std::string typed;
    Run(dlg, [&](HWND d) {
        HWND edit = Item(d, IDC_SERVINGS_EDIT);
        HWND spin = Item(d, IDC_SERVINGS_SPIN);
        RECT rc;
        ::GetClientRect(spin, &rc);
        for (const Row& r : rows) {
            SetControlText(edit, r.text);
            // Comes after the text has been set, so that the count covers the click and nothing
            // from the setup.
            RefusalCounter::Reset();
            // The upper half of the spin steps up and the lower half down. The click goes to the
            // middle of a half: in a spin 24 pixels high, y is 6 for up and 18 for down.
            ClickAt(spin, r.up ? POINT{rc.right / 2, rc.bottom / 4} : POINT{rc.right / 2, rc.bottom * 3 / 4});
            texts.push_back(ControlText(edit));
            counts.push_back(RefusalCounter::Count());
        }
        // Typed letters and signs are refused the same way.
        SetControlText(edit, "5");
        ::SendMessageA(edit, EM_SETSEL, 1, 1);
        RefusalCounter::Reset();
        // The caret stands after the 5. The "a" and the "-" are refused and the 2 is accepted,
        // which gives the text "52" and two refusals.
        TypeText(edit, "a-2");
        typedRefusals = RefusalCounter::Count();
        typed = ControlText(edit);
        ClickButton(Item(d, IDCANCEL));
    });
    // Must be an ASSERT, since the loop below indexes both vectors by row.
    ASSERT_EQ(texts.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].comment);
        EXPECT_EQ(texts[i], rows[i].after);
        EXPECT_EQ(counts[i], rows[i].refused ? 1 : 0);
    }
    EXPECT_EQ(typed, "52");
    EXPECT_EQ(typedRefusals, 2);
}

TEST_F(ServingsDlgTest, EachChoiceGivesItsServings)
{
    struct Row {
        const char* comment;
        int choice;
        int16_t stored;
        const char* edit;  // nullptr: leave it
        int16_t result;
    };
    // Halving rounds down, so 5 gives 2. None of the results is 3, the current servings passed in
    // below, so a choice without effect would show.
    const Row rows[] = {
        {"halve 5", IDC_SERVINGS_HALVE, 5, nullptr, 2},
        {"double 6", IDC_SERVINGS_DOUBLE, 6, nullptr, 12},
        {"set to 999", IDC_SERVINGS_SET, 6, "999", 999},
        {"restore", IDC_SERVINGS_RESTORE, 6, nullptr, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comment);
        CServingsDlg dlg(m_main.Get(), FORM_RECIPE_VIEW, r.stored, 3);
        std::vector<int> checked;
        INT_PTR result = Run(dlg, [&](HWND d) {
            // Setting the text chooses Set to by itself, so the choice under test is made after
            // it.
            if (r.edit)
                SetControlText(Item(d, IDC_SERVINGS_EDIT), r.edit);
            Choose(d, r.choice);
            // One group: the choice clears whichever was selected before.
            for (int id : {IDC_SERVINGS_HALVE, IDC_SERVINGS_DOUBLE, IDC_SERVINGS_SET, IDC_SERVINGS_RESTORE})
                checked.push_back(::SendMessageA(Item(d, id), BM_GETCHECK, 0, 0) == BST_CHECKED ? id : 0);
            ClickButton(Item(d, IDOK));
        });
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dlg.GetResult(), r.result);
        // Unchecked buttons were noted as 0. With those removed, the list must hold exactly the
        // chosen id, which shows that one button and no other is checked.
        checked.erase(std::remove(checked.begin(), checked.end(), 0), checked.end());
        EXPECT_EQ(checked, std::vector<int>{r.choice});
    }
}

TEST_F(ServingsDlgTest, ServingsOutsideOneTo999AreRefusedWithTheMessage)
{
    struct Row {
        const char* comment;
        int choice;
        int16_t stored;
        const char* edit;
    };
    // The limits apply to the result and not just to the typed number: halving 1 gives 0 and
    // doubling 600 gives 1200, and both are refused.
    const Row rows[] = {
        {"set to 1000", IDC_SERVINGS_SET, 4, "1000"},
        {"set to 0", IDC_SERVINGS_SET, 4, "0"},
        {"halve 1", IDC_SERVINGS_HALVE, 1, nullptr},
        {"double 600", IDC_SERVINGS_DOUBLE, 600, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comment);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CServingsDlg dlg(m_main.Get(), FORM_RECIPE_VIEW, r.stored, 3);
        bool stillOpen = false;
        INT_PTR result = Run(dlg, [&](HWND d) {
            if (r.edit)
                SetControlText(Item(d, IDC_SERVINGS_EDIT), r.edit);
            Choose(d, r.choice);
            ClickButton(Item(d, IDOK));
            // The refused OK must leave the dialog open for another try. Cancel then ends it, as
            // the modal loop would otherwise go on.
            stillOpen = ::IsWindow(d) && ::IsWindowVisible(d);
            ClickButton(Item(d, IDCANCEL));
        });
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(result, IDCANCEL);
        // The 3 is the current servings passed in, so the refused number has left no trace in the
        // result.
        EXPECT_EQ(dlg.GetResult(), 3) << "nothing chosen";
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Servings must be single whole number between 0 and 999.");
    }
}

TEST_F(ServingsDlgTest, HelpOpensTheTopicOfTheFormKind)
{
    std::vector<DWORD_PTR> topics;
    // Stands in for the real help and records the topic asked for. It refers to the local list, so
    // the previous handler must be put back before the test ends.
    HelpHandler previous = SetHelpHandler([&](HWND, const char*, UINT, DWORD_PTR data) {
        topics.push_back(data);
        return TRUE;
    });
    CServingsDlg dlg(m_main.Get(), FORM_MEALPLAN_VIEW, 4, 4);
    Run(dlg, [&](HWND d) {
        // Help leaves the dialog open, so Cancel is still needed to end it.
        ClickButton(Item(d, IDC_HELP_BUTTON));
        ClickButton(Item(d, IDCANCEL));
    });
    SetHelpHandler(previous);
    ASSERT_EQ(topics.size(), 1u);
    // The meal plan view asks for the same topic as the specials list, 2008, while a recipe has
    // 2007.
    EXPECT_EQ(topics[0], 2008u);
}

}  // namespace
