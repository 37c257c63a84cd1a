// The window utilities on the controls of a real dialog: completing a combo
// box's text as keys are typed into it, reals in edits, cutting overlong
// fields, bitmap buttons, combo boxes filled from records, the beep option,
// the wait cursor and the help file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "AppGlobals.h"
#include "CustObArray.h"
#include "CustObList.h"
#include "IngData.h"
#include "ListItem.h"
#include "Maps.h"
#include "ShellDialogTestResources.h"
#include "ShellDialogTestWindows.h"
#include "System.h"
#include "TestSupport.h"
#include "WindowHarness.h"

namespace {

class DialogUtil : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dlg = std::make_unique<CUtilTestDialog>(m_main.Get());
        ASSERT_TRUE(m_dlg->Create(IDD_UTIL_TEST, m_main.Get()));
    }
    void TearDown() override { m_dlg.reset(); }

    HWND Control(int id) const { return FindChild(m_dlg->m_hWnd, id); }
    // The edit part of a drop-down combo box.
    HWND ComboEdit() const { return ::GetWindow(Control(IDC_UTIL_COMBO), GW_CHILD); }
    void Selection(int& start, int& end) const
    {
        DWORD sel = static_cast<DWORD>(::SendMessageA(Control(IDC_UTIL_COMBO), CB_GETEDITSEL, 0, 0));
        start = LOWORD(sel);
        end = HIWORD(sel);
    }

    TestMainWindow m_main;
    std::unique_ptr<CUtilTestDialog> m_dlg;
};

TEST_F(DialogUtil, CompleteComboTextCompletesWhileTheTextGrows)
{
    for (const char* entry : {"Apple", "Cheese", "Chives", "Cherry pie"})
        m_dlg->m_combo.AddString(entry);
    HWND edit = ComboEdit();
    ASSERT_NE(edit, nullptr);

    // Each row's keys are typed after those of the rows before.
    struct Row {
        const char* typed;  // "\b" is Backspace
        const char* shown;
        int selStart, selEnd;
        const char* typedKept;  // what the completion remembers as typed
    } rows[] = {
        {"c", "cheese", 1, 6, "c"},            // the first entry that begins with "c", its tail selected
        {"h", "cheese", 2, 6, "ch"},           // "ch" over the selection: still Cheese, from position 2
        {"i", "chives", 3, 6, "chi"},          // the typed letters keep their case
        {"\b", "chi", 3, 3, "chi"},            // Backspace takes the tail; no completion brings it back
        {"\b", "ch", 2, 2, "ch"},              // shorter again: nothing completed
        {"e", "cheese", 3, 6, "che"},          // growing again completes again
        {"x", "chex", 4, 4, "chex"},           // no entry begins with it
        {"\b\b\b\b", "", 0, 0, ""},            // emptied, and it stays empty
        {"A", "Apple", 1, 5, "A"},             // a new first letter
    };
    for (const Row& row : rows) {
        for (const char* k = row.typed; *k; ++k) {
            if (*k == '\b')
                PressKey(edit, VK_BACK);
            else
                TypeText(edit, std::string(1, *k));
        }
        int start = -1, end = -1;
        Selection(start, end);
        EXPECT_EQ(ControlText(edit), row.shown) << "after typing " << row.typed;
        EXPECT_EQ(start, row.selStart) << row.shown;
        EXPECT_EQ(end, row.selEnd) << row.shown;
        EXPECT_STREQ(m_dlg->m_strText, row.shown);
        EXPECT_STREQ(m_dlg->m_strTyped, row.typedKept);
    }
}

TEST_F(DialogUtil, CompleteComboTextWithTheTextSetAtOnce)
{
    m_dlg->m_combo.AddString("Cheese");
    struct Row {
        const char* previous;  // what was typed before
        const char* text;      // what the edit holds now
        const char* shown;
        int selStart;          // -1: selection not checked
    } rows[] = {
        {"", "ch", "cheese", 2},   // the example: "ch" + "eese", selected from position 2
        {"ch", "ch", "ch", -1},    // as long as before, same first letter: left alone
        {"xy", "cz", "cz", 2},     // a first letter changed: searched, nothing found
        {"c", "CH", "CHeese", 2},  // the entry's tail after what was typed
    };
    for (const Row& row : rows) {
        ::SetWindowTextA(ComboEdit(), row.text);
        m_dlg->m_strTyped = row.previous;
        CString text;
        CompleteComboText(&m_dlg->m_combo, text, m_dlg->m_strTyped);
        EXPECT_STREQ(text, row.shown) << row.text;
        EXPECT_EQ(ControlText(ComboEdit()), row.shown);
        EXPECT_STREQ(m_dlg->m_strTyped, row.text) << "the typed text is what the edit held";
        if (row.selStart >= 0) {
            int start = -1, end = -1;
            Selection(start, end);
            EXPECT_EQ(start, row.selStart) << row.text;
            EXPECT_EQ(end, static_cast<int>(std::strlen(row.shown)));
        }
    }
}

TEST_F(DialogUtil, RealsInDialogItems)
{
    struct Write {
        float value;
        const char* shown;
    } writes[] = {
        {-1.0f, "0."},        // below 0
        {2e12f, "0."},        // above 10 to the power 12
        {0.333f, "0.33"},     // two decimals
        {12.0f, "12."},       // ".00" shortened, the point stays
        {12.5f, "12.50"},     // other decimals stay
        {100.0f, "100."},
        {0.004f, "0."},       // rounds to ".00"
        {-0.0f, "0."},        // no minus sign on zero
        {std::numeric_limits<float>::quiet_NaN(), "0."},  // not a number
        {1e12f, "999999995904."},  // the top of the range, as a 32-bit real holds it
    };
    for (const Write& w : writes) {
        SetDlgItemFloat(m_dlg.get(), IDC_UTIL_NUMBER, w.value);
        EXPECT_EQ(ControlText(Control(IDC_UTIL_NUMBER)), w.shown) << w.value;
    }

    struct Read {
        const char* text;
        float value;
    } reads[] = {
        {"12.5", 12.5f},                  // a plain real
        {"3 cups", 3.0f},                 // the number in front
        {"12.", 12.0f},                   // what SetDlgItemFloat writes reads back
        {"", 0.0f},                       // no text
        {"cup", 0.0f},                    // no number
        {"1234567890123456789", 123456789012345.0f},  // only the first 15 characters count
    };
    for (const Read& r : reads) {
        ::SetWindowTextA(Control(IDC_UTIL_NUMBER), "7");
        GetDlgItemFloat(m_dlg.get(), IDC_UTIL_NUMBER);  // a value left over from before must not show through
        ::SetWindowTextA(Control(IDC_UTIL_NUMBER), r.text);
        float* shared = GetDlgItemFloat(m_dlg.get(), IDC_UTIL_NUMBER);
        EXPECT_FLOAT_EQ(*shared, r.value) << r.text;
        EXPECT_EQ(shared, GetDlgItemFloat(m_dlg.get(), IDC_UTIL_NUMBER)) << "one shared value";
    }
}

TEST_F(DialogUtil, CheckFieldLengthCutsWithAMessage)
{
    struct Row {
        const char* text;
        int max;
        const char* field;
        const char* maxText;
        const char* message;  // nullptr: no box
        const char* after;
    } rows[] = {
        {"abcdef", 4, "Name", "4", "Name must be 4 or fewer characters.", "abcd"},   // cut to the maximum
        {"abcd", 4, "Name", "4", nullptr, "abcd"},                                   // at the maximum: left alone
        {"", 0, "Name", "0", nullptr, ""},                                           // empty and allowed
        {"abc", 2, "100% %d", "2", "100% %d must be 2 or fewer characters.", "ab"},  // the name is not a format
    };
    HWND edit = Control(IDC_UTIL_EDIT);
    CWnd* wrapped = CWnd::FromHandle(edit);
    for (const Row& row : rows) {
        ::SetWindowTextA(edit, row.text);
        std::vector<std::string> shown;
        HWND owner = nullptr;
        MessageBoxHandler previous = SetMessageBoxHandler([&](HWND o, const char* text, const char* caption, UINT type) {
            shown.push_back(text);
            owner = o;
            EXPECT_STREQ(caption, "Culinex");
            EXPECT_EQ(type, static_cast<UINT>(MB_OK));
            return IDOK;
        });
        BOOL cut = CheckFieldLength(wrapped, row.max, row.field, row.maxText);
        SetMessageBoxHandler(std::move(previous));
        EXPECT_EQ(cut != FALSE, row.message != nullptr) << row.text;
        EXPECT_EQ(ControlText(edit), row.after);
        if (row.message) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], row.message);
            EXPECT_EQ(owner, m_dlg->m_hWnd) << "owned by the edit's parent";
            DWORD sel = static_cast<DWORD>(::SendMessageA(edit, EM_GETSEL, 0, 0));
            EXPECT_EQ(LOWORD(sel), row.max) << "typing goes on at the end";
        } else {
            EXPECT_TRUE(shown.empty());
        }
    }
}

TEST_F(DialogUtil, SetupBitmapButtonShowsItsFaces)
{
    CBitmapButton& button = m_dlg->m_button;
    ASSERT_TRUE(SetupBitmapButton(m_dlg.get(), button, IDC_UTIL_BUTTON, "TESTUP", "TESTDN", "TESTFC", "TESTGR"));
    HWND control = Control(IDC_UTIL_BUTTON);
    EXPECT_EQ(button.m_hWnd, control) << "bound to the dialog's control";
    RECT r = WindowRectOf(control);
    EXPECT_EQ(r.right - r.left, 20) << "sized to its bitmap";
    EXPECT_EQ(r.bottom - r.top, 14);

    struct Row {
        const char* state;
        uint32_t colour;
    } rows[] = {
        {"up", 0xC00000},        // the up face
        {"down", 0x00A000},      // pressed
        {"disabled", 0x808080},  // greyed
    };
    for (const Row& row : rows) {
        std::string state = row.state;
        ::SendMessageA(control, BM_SETSTATE, state == "down", 0);
        ::EnableWindow(control, state != "disabled");
        RgbImage image;
        ASSERT_TRUE(CaptureWindow(control, image)) << row.state;
        EXPECT_EQ(image.Pixel(10, 7), row.colour) << row.state;
    }
    EXPECT_NE(button.m_bitmapFocus.m_hObject, nullptr) << "the focused face is loaded too";
}

TEST_F(DialogUtil, SetupBitmapButtonFailures)
{
    struct Row {
        const char* up;
        int id;
        const char* why;
    } rows[] = {
        {"NOSUCHBITMAP", IDC_UTIL_BUTTON, "a bitmap that is not there"},
        {"TESTUP", 1234, "a control that is not there"},
    };
    for (const Row& row : rows) {
        CBitmapButton button;
        EXPECT_FALSE(SetupBitmapButton(m_dlg.get(), button, row.id, row.up, "TESTDN", "TESTFC", "TESTGR")) << row.why;
        button.UnsubclassWindow();
    }
}

TEST_F(DialogUtil, FillComboFromRecords)
{
    // Each list holds something of another class, which is passed over.
    CCustObList items;
    items.AddTail(new CListItem("Basil", 5, 'I'));
    items.AddTail(new CUnitRec(CRecordId(uint32_t{9}), "not an item"));
    items.AddTail(new CListItem("Anise", 3, 'I'));
    CItemArray array;
    array.Add(new CListItem("Thyme", 12, 'M'));
    array.Add(new CListItem("Dill", 2, 'M'));
    CCustObList units;
    units.AddTail(new CUnitRec(CRecordId(uint32_t{41}), "cup"));
    units.AddTail(new CListItem("not a unit", 1, 'I'));
    units.AddTail(new CUnitRec(CRecordId(uint32_t{40}), "bunch"));

    enum class Fill { ItemList, ItemArray, Units };
    struct Row {
        Fill fill;
        int combo;
        std::vector<std::string> texts;  // entries in box order
        std::vector<std::string> ids;    // their records' ids, in box order
    } rows[] = {
        {Fill::ItemList, IDC_UTIL_COMBO, {"Basil", "Anise"}, {"000005", "000003"}},   // appended in list order
        {Fill::ItemList, IDC_UTIL_SORTED, {"Anise", "Basil"}, {"000003", "000005"}},  // a sorted box sorts; data follow
        {Fill::ItemArray, IDC_UTIL_COMBO, {"Thyme", "Dill"}, {"000012", "000002"}},
        {Fill::Units, IDC_UTIL_SORTED, {"bunch", "cup"}, {"000040", "000041"}},
    };
    for (const Row& row : rows) {
        CComboBox& combo = row.combo == IDC_UTIL_COMBO ? m_dlg->m_combo : m_dlg->m_sorted;
        combo.ResetContent();
        CMapStringToOb map;
        switch (row.fill) {
        case Fill::ItemList: FillComboFromItems(&combo, items, &map); break;
        case Fill::ItemArray: FillComboFromItems(&combo, array, &map); break;
        case Fill::Units: FillComboFromUnits(&combo, units, &map); break;
        }
        EXPECT_EQ(ComboBoxItems(combo.m_hWnd), row.texts);
        ASSERT_EQ(combo.GetCount(), static_cast<int>(row.ids.size()));
        EXPECT_EQ(map.GetCount(), static_cast<int>(row.ids.size()));
        for (int i = 0; i < combo.GetCount(); ++i) {
            auto* record = static_cast<CObject*>(combo.GetItemDataPtr(i));
            std::string id = row.fill == Fill::Units ? static_cast<CUnitRec*>(record)->m_idUnit.GetText()
                                                     : static_cast<CListItem*>(record)->m_id.GetText();
            EXPECT_EQ(id, row.ids[i]) << row.texts[i];
            CObject* mapped = nullptr;
            EXPECT_TRUE(map.Lookup(row.ids[i].c_str(), mapped));
            EXPECT_EQ(mapped, record) << "the map points at the same record";
        }
    }
    // Without a map only the box is filled.
    m_dlg->m_combo.ResetContent();
    FillComboFromItems(&m_dlg->m_combo, items, nullptr);
    EXPECT_EQ(m_dlg->m_combo.GetCount(), 2);
    m_dlg->m_combo.ResetContent();
    m_dlg->m_sorted.ResetContent();  // the records go with their lists
}

TEST(DialogUtilities, BeepFollowsTheSystemSettings)
{
    TempDir tmp;
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(tmp.Path());  // the system data file is read and written here
    {
        CSystem system;
        struct Row {
            bool loaded;     // whether the system data object exists
            int16_t beep;    // its beep word
            bool sounds;
        } rows[] = {
            {false, 0, true},  // no system data yet: the default is on
            {true, 1, true},   // on
            {true, 0, false},  // off
            {true, 2, true},   // any other value counts as on
        };
        for (const Row& row : rows) {
            system.GetLayout().nBeep = row.beep;
            g_pSystem = row.loaded ? &system : nullptr;
            EXPECT_EQ(BeepIfEnabled(MB_OK) != FALSE, row.sounds) << row.beep;
        }
        g_pSystem = nullptr;
    }
    std::filesystem::current_path(before);
}

TEST(DialogUtilities, WaitCursorNests)
{
    HCURSOR wait = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT));
    HCURSOR arrow = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    ::SetCursor(arrow);
    struct Row {
        bool begin;  // BeginWait, else EndWait
        int depth;
        bool waiting;
    } rows[] = {
        {true, 1, true},    // the wait cursor shows
        {true, 2, true},    // a nested wait
        {false, 1, true},   // the inner end leaves it up
        {false, 0, false},  // the outer end takes it down
        {false, 0, false},  // an end too many does nothing
    };
    for (const Row& row : rows) {
        if (row.begin)
            BeginWait();
        else
            EndWait();
        EXPECT_EQ(VxcWaitCursorDepth(), row.depth);
        EXPECT_EQ(::GetCursor() == wait, row.waiting) << row.depth;
    }
}

TEST(DialogUtilities, HelpOpensTheHelpFileAtTheCurrentTopic)
{
    HelpRecorder help;
    uint32_t saved = g_nHelpContext;
    for (uint32_t topic : {2048u, 2012u}) {
        g_nHelpContext = topic;
        EXPECT_TRUE(OpenHelpTopic(reinterpret_cast<HWND>(0x1234)));
    }
    g_nHelpContext = saved;
    ASSERT_EQ(help.Requests().size(), 2u);
    EXPECT_EQ(help.Requests()[0].file, "VXCULINX.HLP");
    EXPECT_EQ(help.Requests()[0].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(help.Requests()[0].data, 2048u);
    EXPECT_EQ(help.Requests()[1].data, 2012u);
    EXPECT_EQ(help.Requests()[1].owner, reinterpret_cast<HWND>(0x1234));
}

// A help file that is not there is told over the owner, and the help
// program is not started to tell it from a window of its own.
TEST(DialogUtilities, AMissingHelpFileIsToldOverTheOwner)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(ShowHelp(nullptr, "NOWHERE-AT-ALL.HLP", HELP_INDEX, 0));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Cannot find the help file NOWHERE-AT-ALL.HLP.", boxes.Boxes()[0].text);
    EXPECT_NE(0u, boxes.Boxes()[0].type & MB_ICONEXCLAMATION);
}

}  // namespace
