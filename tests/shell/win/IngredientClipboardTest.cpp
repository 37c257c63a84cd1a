// The ingredient clipboard on the real clipboard: lines copied from one
// recipe's list box in both formats, read back as new lines, pasted as text
// into an edit, cut, and the refusals (nothing selected, text only, a damaged
// record).

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "AppGlobals.h"
#include "ClassLibUi.h"
#include "IngredientClipboard.h"
#include "IngredientFormatter.h"
#include "RecipeData.h"
#include "ShellDialogTestWindows.h"
#include "WindowHarness.h"

namespace {

// The list box texts, and the names of the lines behind them.
const char* const kLines[] = {"2 cups\tflour", "1 tsp\tsalt", "3\teggs", "1 cup\tmilk", "2 tbsp\tbutter"};
// Runs parallel to kLines: entry i names the ingredient shown in row i. The row text and the name
// are kept apart so that a test can tell which of the two a result was taken from.
const char* const kNames[] = {"flour", "salt", "eggs", "milk", "butter"};

// Row i of m_list and line i of m_recipe describe the same ingredient, and the clipboard code
// relies on that pairing: the text format comes from the rows, the records from the recipe's
// lines. Each test starts with five such pairs, no row selected and plain text alone on the
// clipboard.
class IngredientClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Registering a name again yields the same format number, so it does no harm if other code
        // registers it too.
        if (!g_cfIngredient)
            g_cfIngredient = ::RegisterClipboardFormatA("PRV_Ingredient");
        RECT r{10, 10, 300, 200};
        // Several rows can be selected only in a multiple-selection list box, and LB_SETSEL works
        // on no other kind.
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | WS_VSCROLL, r, m_main.Get(), 100));
        RECT e{10, 210, 300, 300};
        ASSERT_TRUE(m_edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, e, m_main.Get(), 101));
        for (int i = 0; i < 5; ++i) {
            auto* line = new CIngData;
            // A key other than 0, so that the 0 expected in the copied records proves that the key
            // is not taken along.
            line->m_lLineKey = 100 + i;
            line->m_idItem = CRecordId(static_cast<uint32_t>(10 + i));
            line->m_strName = kNames[i];
            // Differs from line to line, so a mix-up would show: milk, at index 3, has 3.5.
            line->m_dMinQty = i + 0.5;
            line->m_idUnit = CRecordId(static_cast<uint32_t>(3));
            line->m_strUnit = "cup";
            // Not 0, so the 0.0 found after reading back shows that the value was left behind.
            line->m_dUnitValue = 8;
            m_recipe.GetIngredients().AddTail(line);
            m_list.AddString(kLines[i]);
        }
        // Gives the tests a known text to find again, and empties out any ingredient records a
        // previous test has left.
        SetClipboardText("before");
    }
    void TearDown() override
    {
        ::OpenClipboard(m_main.Handle());
        ::EmptyClipboard();
        ::CloseClipboard();
    }

    void Select(std::initializer_list<int> lines)
    {
        // Index -1 addresses all rows, so the old selection is cleared first and exactly the given
        // rows end up selected. An empty list selects nothing.
        m_list.SendMessage(LB_SETSEL, FALSE, -1);
        for (int i : lines)
            m_list.SendMessage(LB_SETSEL, TRUE, i);
    }
    void SetClipboardText(const char* text)
    {
        // A real window has to be given here: after opening with a null window, EmptyClipboard
        // leaves the clipboard without an owner and SetClipboardData fails.
        ASSERT_TRUE(::OpenClipboard(m_main.Handle()));
        ::EmptyClipboard();
        // The clipboard takes only moveable memory. Once SetClipboardData has accepted the block
        // it belongs to the system, so it is not freed here.
        HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
        std::memcpy(::GlobalLock(h), text, std::strlen(text) + 1);
        ::GlobalUnlock(h);
        ::SetClipboardData(CF_TEXT, h);
        ::CloseClipboard();
    }
    std::string ClipboardText()
    {
        std::string text;
        if (!::OpenClipboard(m_main.Handle()))
            return "(not opened)";
        if (HANDLE h = ::GetClipboardData(CF_TEXT)) {
            // The handle stays the clipboard's property, so the text is copied out before the
            // clipboard is closed.
            text = static_cast<const char*>(::GlobalLock(h));
            ::GlobalUnlock(h);
        }
        ::CloseClipboard();
        return text;
    }
    std::string ClipboardRecords()
    {
        std::string bytes;
        ::OpenClipboard(m_main.Handle());
        if (HANDLE h = ::GetClipboardData(g_cfIngredient)) {
            // The records are binary and contain zero bytes, so the length comes from the block's
            // size and not from a terminator.
            bytes.assign(static_cast<const char*>(::GlobalLock(h)), ::GlobalSize(h));
            ::GlobalUnlock(h);
        }
        ::CloseClipboard();
        return bytes;
    }
    std::vector<std::string> RecipeNames()
    {
        std::vector<std::string> names;
        CCustObList& lines = m_recipe.GetIngredients();
        for (POSITION pos = lines.GetHeadPosition(); pos;)
            names.emplace_back(static_cast<CIngData*>(lines.GetNext(pos))->m_strName);
        return names;
    }

    TestMainWindow m_main;
    CListBox m_list;
    CEdit m_edit;
    CRecipeData m_recipe;
    CIngredientClipboard m_clip;
};

TEST_F(IngredientClipboardTest, CopyPutsTheSelectedLinesInBothFormats)
{
    Select({1, 3});
    // Copy's result is not a number of lines: it is 1 for two lines here and also 1 when nothing
    // is selected. Cut and Paste do return how many lines they handled.
    EXPECT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    EXPECT_EQ(ClipboardText(), "1 tsp\tsalt\r\n1 cup\tmilk\r\n");
    std::string records = ClipboardRecords();
    // Has to stop the test on failure, because the loop reads the raw bytes of two whole records.
    ASSERT_GE(records.size(), 2 * kIngredientRecordSize);
    for (size_t r = 0; r < 2; ++r) {
        const char* rec = records.data() + r * kIngredientRecordSize;
        // The count takes two bytes, low byte first: 2 lines are stored as 2, 0.
        EXPECT_EQ(rec[518], 2) << "each record carries the count";
        EXPECT_EQ(rec[519], 0);
        EXPECT_EQ(std::memcmp(rec, "\0\0\0\0", 4), 0) << "line key 0";
    }
    // The name starts at byte 8 of its record as a terminated string, so the second one is found
    // at the record size plus 8.
    EXPECT_STREQ(records.data() + 8, "salt");
    EXPECT_STREQ(records.data() + kIngredientRecordSize + 8, "milk");

    // Read back: new lines with the copied fields; the unit value is not carried.
    std::vector<std::unique_ptr<CIngData>> lines = m_clip.ReadLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->m_lLineKey, 0);
    EXPECT_STREQ(lines[0]->m_idItem.GetText(), "000011");
    EXPECT_EQ(std::string(lines[1]->m_strName), "milk");
    EXPECT_EQ(lines[1]->m_dMinQty, 3.5);
    EXPECT_STREQ(lines[1]->m_idUnit.GetText(), "000003");
    EXPECT_EQ(std::string(lines[1]->m_strUnit), "cup");
    EXPECT_EQ(lines[1]->m_dUnitValue, 0.0);
    EXPECT_EQ(lines[1]->PeekNutrition(), nullptr);
}

TEST_F(IngredientClipboardTest, TheTextFormPastesIntoAnEdit)
{
    Select({0, 2, 4});
    ASSERT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    // An edit control pastes only the text format, so this shows that the text can be used without
    // knowing the records.
    m_edit.SendMessage(WM_PASTE);
    CString text;
    m_edit.GetWindowText(text);
    EXPECT_EQ(std::string(text), "2 cups\tflour\r\n3\teggs\r\n2 tbsp\tbutter\r\n");
    ::ShowWindow(m_main.Handle(), SW_SHOWNOACTIVATE);
    ::RedrawWindow(m_main.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(100);
    SaveWindowPng(m_main.Handle(), BuildDir() + "/ingredient-clipboard-text.png");
}

TEST_F(IngredientClipboardTest, NothingSelectedLeavesTheClipboardAlone)
{
    Select({});
    // Copy still returns 1, but it must not empty the clipboard first: the old text has to
    // survive.
    EXPECT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    EXPECT_EQ(ClipboardText(), "before");
    EXPECT_EQ(m_clip.Cut(m_list, m_recipe), 0);
    EXPECT_EQ(RecipeNames().size(), 5u);
    EXPECT_TRUE(m_clip.ReadLines().empty()) << "text only: nothing to paste";
}

TEST_F(IngredientClipboardTest, CutRemovesTheSelectedLinesFromRecipeAndList)
{
    // The rows are not all adjacent: once row 0 is gone, the former rows 3 and 4 are 2 and 3, so a
    // removal that went upwards with the old numbers would take the wrong lines.
    Select({0, 3, 4});
    EXPECT_EQ(m_clip.Cut(m_list, m_recipe), 3);
    EXPECT_EQ(RecipeNames(), (std::vector<std::string>{"salt", "eggs"}));
    EXPECT_EQ(ListBoxItems(m_list.m_hWnd), (std::vector<std::string>{"1 tsp\tsalt", "3\teggs"}));
    // The records must not depend on the removed lines: all three can still be read after the
    // recipe has lost them.
    EXPECT_EQ(m_clip.ReadLines().size(), 3u);
}

TEST_F(IngredientClipboardTest, OnlyTheRecipesLinesAreCounted)
{
    // A list box line the recipe has no line for.
    m_list.AddString("stray line");
    // Row 4 is butter and row 5 the stray one. The recipe's lines end at index 4, so one record is
    // written and its count is 1, not 2.
    Select({4, 5});
    EXPECT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    EXPECT_EQ(ClipboardRecords().size(), kIngredientRecordSize) << "one record, no blank one";
    EXPECT_EQ(ClipboardRecords()[518], 1);
    EXPECT_EQ(m_clip.ReadLines().size(), 1u);
}

TEST_F(IngredientClipboardTest, MoreThan63LinesAreCopied)
{
    // 95 more lines on top of the five from SetUp make 100, each again with its own row.
    for (int i = 0; i < 95; ++i) {
        auto* line = new CIngData;
        line->m_strName = "salt";
        m_recipe.GetIngredients().AddTail(line);
        m_list.AddString("salt");
    }
    m_list.SendMessage(LB_SETSEL, TRUE, -1);
    EXPECT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    EXPECT_EQ(m_clip.ReadLines().size(), 100u);
}

// A second recipe in the editor, with four lines of its own.
class PasteIntoAnotherRecipe : public IngredientClipboardTest {
protected:
    void SetUp() override
    {
        // Must come first: it creates the first list and fills the recipe and the clipboard.
        IngredientClipboardTest::SetUp();
        RECT r{310, 10, 600, 200};
        ASSERT_TRUE(m_other.Create(WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL | WS_VSCROLL, r, m_main.Get(), 102));
        m_target.m_nServings = 4;
        for (const char* name : {"sugar", "lemon", "water", "mint"}) {
            auto* line = new CIngData;
            line->m_strName = name;
            // Marks the lines that were there before; pasted ones are recognised by key 0.
            line->m_lLineKey = 900;
            m_target.GetIngredients().AddTail(line);
            m_other.AddString(name);
        }
    }
    std::vector<std::string> TargetNames()
    {
        std::vector<std::string> names;
        CCustObList& lines = m_target.GetIngredients();
        for (POSITION pos = lines.GetHeadPosition(); pos;)
            names.emplace_back(static_cast<CIngData*>(lines.GetNext(pos))->m_strName);
        return names;
    }

    CListBox m_other;
    CRecipeData m_target;
};

TEST_F(PasteIntoAnotherRecipe, PastedLinesGoAboveTheSelectionInOrder)
{
    Select({1, 3});
    ASSERT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    // The third line of the other recipe is selected.
    m_other.SendMessage(LB_SETSEL, TRUE, 2);
    // A second object does the pasting, so the lines can reach it only through the system
    // clipboard.
    CIngredientClipboard paste;
    // Row 2, water, is selected, so salt and milk go in at 2 and 3 in their copied order and water
    // moves to 4, in the recipe and in the list box alike.
    EXPECT_EQ(paste.Paste(m_other, m_target), 2);
    EXPECT_EQ(TargetNames(),
              (std::vector<std::string>{"sugar", "lemon", "salt", "milk", "water", "mint"}));
    std::vector<std::string> shown = ListBoxItems(m_other.m_hWnd);
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[4], "water");
    EXPECT_GT(m_other.GetSel(4), 0) << "the line that was selected stays selected";
    EXPECT_EQ(m_other.GetSel(2), 0);
    // The pasted lines show as the editor composes them: the first tab a
    // blank, one line, no trailing blanks.
    CIngredientFormatter formatter(nullptr, &m_target.GetIngredients(), 4);
    CCustObList& lines = m_target.GetIngredients();
    POSITION pos = lines.FindIndex(2);
    // Index 2 is the pasted salt. The expected row text is composed with the same formatter and
    // the target's 4 servings, not written out.
    formatter.FormatLine(*static_cast<CIngData*>(lines.GetAt(pos)));
    const std::string composed = static_cast<const char*>(formatter.GetLine());
    EXPECT_EQ(shown[2], std::string(CIngredientFormatter::ListText(formatter.GetLine())));
    EXPECT_EQ(std::string::npos, shown[2].find('\n')) << composed;
    EXPECT_NE(shown[2].find("salt"), std::string::npos) << shown[2];
    // Pasted lines are new lines.
    EXPECT_EQ(static_cast<CIngData*>(lines.GetAt(pos))->m_lLineKey, 0);
    ::ShowWindow(m_main.Handle(), SW_SHOWNOACTIVATE);
    ::RedrawWindow(m_main.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(100);
    SaveWindowPng(m_main.Handle(), BuildDir() + "/ingredient-clipboard-paste.png");
}

TEST_F(PasteIntoAnotherRecipe, WithoutASelectionTheLinesAreAppended)
{
    Select({0, 4});
    ASSERT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    CIngredientClipboard paste;
    // No row of m_other is selected, so the insertion point is the end, after mint.
    EXPECT_EQ(paste.Paste(m_other, m_target), 2);
    EXPECT_EQ(TargetNames(),
              (std::vector<std::string>{"sugar", "lemon", "water", "mint", "flour", "butter"}));
    EXPECT_EQ(ListBoxItems(m_other.m_hWnd).size(), 6u);
}

TEST_F(PasteIntoAnotherRecipe, TextOnlyPastesNothing)
{
    CIngredientClipboard paste;
    // The clipboard still holds only the text from SetUp, and plain text is not turned into
    // ingredient lines.
    EXPECT_EQ(paste.Paste(m_other, m_target), 0);
    EXPECT_EQ(TargetNames().size(), 4u);
}

TEST_F(IngredientClipboardTest, ADamagedRecordRefusesThePaste)
{
    Select({1, 2});
    ASSERT_EQ(m_clip.Copy(m_list, m_recipe), 1);
    // Starts from records that Copy really wrote, so the overwritten name is the only difference
    // from a good clipboard.
    std::string records = ClipboardRecords();
    // The second record's name fills its field without a terminator.
    std::memset(&records[kIngredientRecordSize + 8], 'x', 70);
    ASSERT_TRUE(::OpenClipboard(m_main.Handle()));
    ::EmptyClipboard();
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, records.size());
    std::memcpy(::GlobalLock(h), records.data(), records.size());
    ::GlobalUnlock(h);
    ::SetClipboardData(g_cfIngredient, h);
    ::CloseClipboard();
    // One bad record refuses them all: the first one is intact, yet it is not returned either.
    EXPECT_TRUE(m_clip.ReadLines().empty());
    EXPECT_EQ(m_clip.Paste(m_list, m_recipe), 0);
    EXPECT_EQ(RecipeNames().size(), 5u) << "nothing inserted";
}

}  // namespace
