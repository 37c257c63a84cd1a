// The window-test harness on windows of its own: finding, typing, clicking,
// reading, pictures, and the scripted answers to modal dialogs.

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <windows.h>

#include <string>
#include <vector>

#include "ChildProcess.h"
#include "DialogScript.h"
#include "WindowHarness.h"

namespace {

// Tries the window helpers, the dialog script and the child process wrapper on real windows and
// processes created here. Host builds a window with common controls, and its window procedure logs
// each WM_COMMAND in the list behind Commands(), which the typing and clicking test reads.
// NameDialog builds a template in memory and RunNameDialog shows it modally, so a DialogScript
// must be set up first to close it. The failure test intercepts the failures a script reports, and
// the last tests start this same program again as the child.
const char kHostClass[] = "VxcHarnessTestHost";
constexpr COLORREF kHostColour = RGB(10, 200, 30);

// kEdit is also the id of the edit in the dialogs built by NameDialog.
enum ControlId { kEdit = 101, kList = 102, kCombo = 103, kCheck = 104, kPanel = 105, kNested = 106 };

struct Command {
    WORD id;
    WORD code;
    HWND control;
};

// One list shared by all hosts, which grows until it is cleared. Clear it just before the action
// under test, or older notifications will be counted too.
std::vector<Command>& Commands()
{
    static std::vector<Command> commands;
    return commands;
}

LRESULT CALLBACK HostProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND)
        Commands().push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
    // Commands are only noted; default handling still follows.
    return DefWindowProcA(w, message, wParam, lParam);
}

HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, int x, int y, int w, int h)
{
    // For a child window the menu parameter carries the control id, which is why the id is cast to
    // a menu handle.
    return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

// A top-level window with a few common controls, one of them inside a panel.
class Host {
public:
    explicit Host(const char* title)
    {
        // A window class can be registered under one name only once in a process, so the static
        // runs this for the first host and later hosts reuse the result.
        static ATOM registered = [] {
            WNDCLASSA wc{};
            wc.lpfnWndProc = HostProc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hbrBackground = CreateSolidBrush(kHostColour);  // lives as long as the class
            wc.lpszClassName = kHostClass;
            return RegisterClassA(&wc);
        }();
        EXPECT_TRUE(registered);
        // A popup without a frame has a client area as large as the window, so a capture measures
        // 320 by 200 and control positions are also picture positions.
        m_window = CreateWindowExA(0, kHostClass, title, WS_POPUP, 40, 40, 320, 200, nullptr, nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
        Child(m_window, "EDIT", "", WS_BORDER | ES_AUTOHSCROLL, kEdit, 10, 10, 120, 22);
        HWND list = Child(m_window, "LISTBOX", "", WS_BORDER, kList, 10, 40, 120, 60);
        HWND combo = Child(m_window, "COMBOBOX", "", CBS_DROPDOWNLIST, kCombo, 140, 10, 120, 100);
        Child(m_window, "BUTTON", "Optional", BS_AUTOCHECKBOX, kCheck, 140, 40, 120, 20);
        HWND panel = Child(m_window, "STATIC", "", 0, kPanel, 140, 70, 120, 60);
        // This button is a grandchild of the host, so finding it by id takes a search below the
        // direct children.
        Child(panel, "BUTTON", "Inside", BS_PUSHBUTTON, kNested, 5, 5, 80, 24);
        // Neither list has a sorting style, so the items stay in this order.
        for (const char* item : {"Breakfast", "Lunch", "Dinner"}) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        // Shown without activation: under an X server without a window manager an
        // activated window costs seconds to take down.
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
        // Drops what the controls sent while they were being built, so a test starts with an empty
        // list.
        Commands().clear();
    }
    ~Host()
    {
        if (m_window)
            DestroyWindow(m_window);
    }
    // The destructor destroys the window, so a copy would destroy it a second time.
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    HWND Window() const { return m_window; }

private:
    HWND m_window = nullptr;
};

// An in-memory dialog template: caption, an edit and buttons.
class DialogTemplate {
public:
    explicit DialogTemplate(const std::string& caption)
    {
        DLGTEMPLATE head{};
        // No font flag is set, so no font data has to follow the caption.
        head.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
        head.cx = 160;
        head.cy = 60;
        Append(&head, sizeof head);
        Word(0);  // no menu
        Word(0);  // the standard dialog class
        Text(caption);
        m_countAt = offsetof(DLGTEMPLATE, cdit);
    }

    DialogTemplate& Item(WORD atomClass, WORD id, const std::string& text, DWORD style, short x, short y, short cx,
                         short cy)
    {
        // Each item must start on a 4-byte boundary. With the caption "Recipe name" the head takes
        // 18 + 2 + 2 + 24 = 46 bytes, and two zero bytes bring the first item to 48.
        Align();
        DLGITEMTEMPLATE item{};
        item.style = WS_CHILD | WS_VISIBLE | style;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Append(&item, sizeof item);
        // This value says that the class follows as a number and not as a string.
        Word(0xFFFF);
        Word(atomClass);  // 0x0080 button, 0x0081 edit
        Text(text);
        Word(0);  // no creation data
        // The count sits in the head at the start of the bytes. The pointer is taken afresh
        // because the appends above may have moved the vector's storage.
        ++reinterpret_cast<DLGTEMPLATE*>(m_bytes.data())->cdit;
        return *this;
    }

    // The pointer holds only until the next Item call or the end of the template object.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data()); }

private:
    void Append(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    void Word(WORD w) { Append(&w, sizeof w); }
    void Text(const std::string& s)
    {
        // Templates hold 16-bit characters, so each byte is widened. Going through unsigned char
        // keeps 0xE9 as 0x00E9 instead of extending its sign.
        for (char c : s)
            Word(static_cast<unsigned char>(c));
        Word(0);
    }
    void Align()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }

    std::vector<BYTE> m_bytes;
    size_t m_countAt = 0;
};

const WORD kButtonClass = 0x0080;
const WORD kEditClass = 0x0081;
const WORD kAskAgain = 201;

DialogTemplate NameDialog(const std::string& caption)
{
    DialogTemplate t(caption);
    t.Item(kEditClass, kEdit, "", WS_BORDER | ES_AUTOHSCROLL, 5, 5, 150, 12)
        .Item(kButtonClass, IDOK, "OK", BS_DEFPUSHBUTTON, 5, 40, 40, 14)
        .Item(kButtonClass, IDCANCEL, "Cancel", BS_PUSHBUTTON, 50, 40, 40, 14)
        .Item(kButtonClass, kAskAgain, "Ask", BS_PUSHBUTTON, 95, 40, 40, 14);
    return t;
}

struct NameDialogState {
    std::string name;
    // Stays -1 unless the Ask button was used, so it cannot be taken for IDOK or IDCANCEL.
    INT_PTR nestedResult = -1;
};

// OK keeps the edit's text; Ask opens a nested dialog of the same kind.
INT_PTR CALLBACK NameDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // The state comes in only with this message, so it is stored in the dialog for the later
        // ones.
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        return TRUE;
    }
    auto* state = reinterpret_cast<NameDialogState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // Messages can arrive before WM_INITDIALOG, when no state is stored yet; they get default
    // handling.
    if (message != WM_COMMAND || !state)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        // The text is read while the edit still exists, before the dialog is ended.
        state->name = ControlText(GetDlgItem(dialog, kEdit));
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    case kAskAgain: {
        DialogTemplate nested = NameDialog("Are you sure?");
        NameDialogState inner;
        // Runs its own message loop and returns once the nested dialog is closed, so the template
        // and inner can live on the stack. The outer dialog's command is still being handled
        // meanwhile.
        state->nestedResult = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), nested.Get(), dialog,
                                                      NameDialogProc, reinterpret_cast<LPARAM>(&inner));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// Blocks until the dialog ends and returns the code given to EndDialog. The state must outlive the
// call, since the dialog keeps only a pointer to it.
INT_PTR RunNameDialog(const std::string& caption, HWND owner, NameDialogState& state)
{
    DialogTemplate t = NameDialog(caption);
    return DialogBoxIndirectParamA(GetModuleHandleA(nullptr), t.Get(), owner, NameDialogProc,
                                   reinterpret_cast<LPARAM>(&state));
}

}  // namespace

TEST(WindowHarness, FindsWindowsAndControls)
{
    Host host("Harness host one");
    WindowQuery query;
    query.className = kHostClass;
    query.title = "Harness host one";
    query.processId = GetCurrentProcessId();
    EXPECT_EQ(host.Window(), FindTopLevelWindow(query));
    EXPECT_EQ(host.Window(), WaitForTopLevelWindow(query, 100));

    // A process id of 0 matches any process. The last row has the right title but another id, so
    // the id alone must rule the window out.
    struct Row {
        const char* title;
        DWORD process;
        bool found;
    } rows[] = {
        {"Harness host one", 0, true},                     // any process
        {"Harness host two", 0, false},                    // another title
        {"Harness host one", GetCurrentProcessId() + 4, false},  // another process
    };
    for (const Row& r : rows) {
        WindowQuery q;
        q.className = kHostClass;
        q.title = r.title;
        q.processId = r.process;
        EXPECT_EQ(r.found, FindTopLevelWindow(q) != nullptr) << r.title;
    }
    // Waiting for a window that never comes gives up.
    query.title = "Harness host two";
    EXPECT_EQ(nullptr, WaitForTopLevelWindow(query, 200));

    HWND nested = FindChild(host.Window(), kNested);
    ASSERT_TRUE(nested);
    EXPECT_EQ("Inside", ControlText(nested));
    // The control was created as "BUTTON"; the system reports the spelling under which the class
    // was registered.
    EXPECT_EQ("Button", ClassNameOf(nested));
    EXPECT_EQ(nullptr, FindChild(host.Window(), 999));
}

TEST(WindowHarness, TypesClicksAndReadsBack)
{
    Host host("Harness host typing");
    HWND edit = FindChild(host.Window(), kEdit);
    TypeText(edit, "Pie 3/4");
    EXPECT_EQ("Pie 3/4", ControlText(edit));
    PressKey(edit, VK_BACK);
    PressKey(edit, VK_BACK);
    // Two backspaces leave "Pie 3". The X key without Shift then types a small x.
    PressKey(edit, 'X');
    EXPECT_EQ("Pie 3x", ControlText(edit));
    SetControlText(edit, "Soup");
    EXPECT_EQ("Soup", ControlText(edit));

    const std::vector<std::string> meals{"Breakfast", "Lunch", "Dinner"};  // in the order added
    EXPECT_EQ(std::vector<std::string>(meals), ListBoxItems(FindChild(host.Window(), kList)));
    EXPECT_EQ(std::vector<std::string>(meals), ComboBoxItems(FindChild(host.Window(), kCombo)));

    HWND check = FindChild(host.Window(), kCheck);
    EXPECT_FALSE(IsChecked(check));
    Commands().clear();
    ClickButton(check);
    EXPECT_TRUE(IsChecked(check));
    // Stops the test before back() is called on an empty list.
    ASSERT_FALSE(Commands().empty());
    EXPECT_EQ(kCheck, Commands().back().id);
    EXPECT_EQ(BN_CLICKED, Commands().back().code);
    EXPECT_EQ(check, Commands().back().control);

    // Commands carry the id and the code in wParam and the control in lParam.
    Commands().clear();
    SendNotification(edit, EN_CHANGE);
    // A command without a control, as a menu sends it: code 0 and a null handle.
    SendCommand(host.Window(), 40068);
    ASSERT_EQ(2u, Commands().size());
    EXPECT_EQ(kEdit, Commands()[0].id);
    EXPECT_EQ(EN_CHANGE, Commands()[0].code);
    EXPECT_EQ(edit, Commands()[0].control);
    EXPECT_EQ(40068, Commands()[1].id);
    EXPECT_EQ(0, Commands()[1].code);
    EXPECT_EQ(nullptr, Commands()[1].control);
}

TEST(WindowHarness, CapturesItsOwnWindows)
{
    Host host("Harness host picture");
    RgbImage image;
    ASSERT_TRUE(CaptureWindow(host.Window(), image));
    EXPECT_EQ(320, image.width);
    EXPECT_EQ(200, image.height);
    // Bottom right lies clear of every control: the class background shows.
    const uint32_t green = (uint32_t{GetRValue(kHostColour)} << 16) | (uint32_t{GetGValue(kHostColour)} << 8) |
                           GetBValue(kHostColour);
    // Pixels are compared as red, green, blue from the high byte down, the reverse of COLORREF:
    // RGB(10, 200, 30) becomes 0x0AC81E.
    EXPECT_EQ(green, image.Pixel(300, 190));
    EXPECT_NE(green, image.Pixel(12, 45)) << "the list box is drawn too";
    EXPECT_FALSE(CaptureWindow(nullptr, image));
}

TEST(DialogScript, AnswersModalDialogsInOrder)
{
    Host owner("Harness dialog owner");
    NameDialogState state;
    DialogScript script;
    // Steps must be registered before the dialog opens, because RunNameDialog does not return
    // until it is closed. The second step runs inside the click on Ask, while the first is still
    // under way.
    script.OnDialog("Recipe name", [](HWND dialog) {
              TypeText(FindChild(dialog, kEdit), "Soup");
              ClickButton(FindChild(dialog, kAskAgain));  // runs the nested dialog's step first
              ClickButton(FindChild(dialog, IDOK));
          })
        .OnDialog("Are you sure?", [](HWND dialog) { ClickButton(FindChild(dialog, IDCANCEL)); });

    EXPECT_EQ(IDOK, RunNameDialog("Recipe name", owner.Window(), state));
    EXPECT_EQ("Soup", state.name);
    EXPECT_EQ(IDCANCEL, state.nestedResult);
    EXPECT_TRUE(script.Done());
    // Captions are listed in the order the dialogs opened, so the outer one comes first although
    // it closes last.
    EXPECT_EQ((std::vector<std::string>{"Recipe name", "Are you sure?"}), script.Seen());
}

TEST(DialogScript, FailsOnUnexpectedMissingAndStuckDialogs)
{
    // In the second row two things go wrong: a dialog nobody expected opens, and the expected one
    // never comes, so its step is left over.
    struct Row {
        const char* expected;  // caption the script waits for; none for an empty script
        const char* shown;     // caption of the dialog that opens; none opens for nullptr
        bool stepCloses;       // the step ends the dialog, or leaves it open
        int failures;
        const char* failure;
    } rows[] = {
        {nullptr, "Delete recipe?", true, 1, "unexpected dialog: \"Delete recipe?\""},
        {"Save changes?", "Delete recipe?", true, 2, "unexpected dialog"},  // and the step never ran
        {"Save changes?", nullptr, true, 1, "never appeared"},
        {"Delete recipe?", "Delete recipe?", false, 1, "still open after its step"},
    };
    // Keeps the row with the stuck dialog short, since the script waits this long before it gives
    // up.
    constexpr DWORD kStuckAfterMs = 300;
    Host owner("Harness dialog owner");
    for (const Row& r : rows) {
        ::testing::TestPartResultArray failures;
        INT_PTR result = 0;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            // Declared after the reporter, so it is destroyed first and the failures it reports on
            // leaving, such as a step that never ran, are still intercepted.
            DialogScript script(kStuckAfterMs);
            if (r.expected) {
                bool closes = r.stepCloses;
                script.OnDialog(r.expected, [closes](HWND dialog) {
                    if (closes)
                        EndDialog(dialog, IDOK);
                });
            }
            if (r.shown) {
                NameDialogState state;
                result = RunNameDialog(r.shown, owner.Window(), state);
            }
        }
        // Must hold before the first result is read below. Only that first message is compared,
        // even where two failures are expected.
        ASSERT_EQ(r.failures, failures.size()) << r.failure;
        EXPECT_NE(std::string::npos, std::string(failures.GetTestPartResult(0).message()).find(r.failure))
            << failures.GetTestPartResult(0).message();
        if (r.shown) {
            // Covers the stuck dialog as well: its step leaves it open, and the script then
            // cancels it.
            EXPECT_EQ(IDCANCEL, result) << "a dialog the script fails on is cancelled";
        }
    }
}

TEST(ChildProcess, EndsWhatItStartedWhenItGoes)
{
    // A process that would wait forever: the wait gives up, the destructor ends it.
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    HANDLE handle = nullptr;
    {
        ChildProcess child;
        // The program starts itself with a filter for the one disabled test, which gives a child
        // that does not end by itself.
        ASSERT_TRUE(child.Start(self, "--gtest_filter=ChildProcess.DISABLED_Waits --gtest_also_run_disabled_tests"));
        EXPECT_TRUE(child.Running());
        EXPECT_FALSE(child.WaitForExit(300));
        // Opened while the child still runs, so its id is certain to mean that process. The handle
        // stays valid after the process ends and can be waited on outside the block.
        handle = OpenProcess(SYNCHRONIZE, FALSE, child.Id());
        ASSERT_TRUE(handle);
    }
    // The child object is gone by now; the wait succeeds only if its destructor ended the process.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(handle, 5000));
    CloseHandle(handle);

    ChildProcess missing;
    EXPECT_FALSE(missing.Start("no-such-program.exe"));
    // A failed start leaves the object in the state of one that runs nothing.
    EXPECT_FALSE(missing.Running());
}

// Started by the test above only; it never ends by itself.
TEST(ChildProcess, DISABLED_Waits)
{
    // The DISABLED_ prefix keeps this out of a normal run, which would otherwise hang here.
    Sleep(INFINITE);
}
