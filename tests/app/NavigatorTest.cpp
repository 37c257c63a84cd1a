// The navigator: switching between the start-up form and form kinds the
// tests register, its history, the category levels of the default cookbook,
// the save question, and the Tools menu after a switch.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "RMDatabase.h"
#include "FirstForm.h"
#include "HistoryList.h"
#include "TestForms.h"
#include "ToolForm.h"
#include "ToolbarButton.h"

namespace {

// Drives the navigator of a running program through kinds whose forms the tests register. A switch
// shows in four places that the tests compare: the answer of Navigate, the kind, the history count
// and the form object itself. Forms are fetched from the navigator after each switch, as the old
// one may be gone.
class NavigatorTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        RegisterTestForms();
    }
    CFormView* Current() const { return Navigator().GetCurrentForm(); }
    // Null when the form on screen is not a test form, as with the start form; the tests assert on
    // it before using it.
    CTestForm* CurrentTestForm() const { return dynamic_cast<CTestForm*>(Current()); }
    CTestEditForm* EditForm() const { return dynamic_cast<CTestEditForm*>(Current()); }
    // The texts of the Tools menu, top to bottom.
    std::vector<std::string> ToolsMenu() const
    {
        HMENU bar = ::GetMenu(MainFrame()->m_hWnd);
        // Counted from the right end of the menu bar: with five popups it is position 3. Adding a
        // popup behind it would make this read the wrong menu.
        HMENU tools = ::GetSubMenu(bar, ::GetMenuItemCount(bar) - 2);
        std::vector<std::string> items;
        for (int i = 0; i < ::GetMenuItemCount(tools); ++i) {
            // Zeroed, so that an item without text, such as a separator, gives an empty string and
            // still takes its place in the list. Longer texts are cut to 79 characters.
            char text[80] = {};
            ::GetMenuStringA(tools, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
            items.push_back(text);
        }
        return items;
    }
};

// Through the recipe categories of FAVORITE and back, then Go to and Home.
TEST_F(NavigatorTest, HistoryBetweenTheStartFormAndTheTestsForms)
{
    // The steps form one walk, each starting where the one before ended, so they cannot be
    // reordered or removed singly.
    struct Step {
        const char* comment;
        int16_t command;
        // For an entry opened from a category form this is its list index, which the history
        // keeps. The walk opens index 3 and then index 2; Back then finds 2 and Level Back finds
        // 3.
        int16_t a;
        int32_t b;
        // 0 when a new form replaced the old one, 1 when the form stayed. Opening a sub-category
        // inside the same form therefore gives 1 although it succeeded and added a history entry.
        int16_t result;
        int16_t kind;
        // The start entry counts as one. Opening three levels makes it 4, Back, Level Back and Up
        // take it down to 1, and on the start entry it goes no lower.
        int history;
        // Go to sets no title of its own, so the title of the list opened earlier comes back even
        // after the start form showed an empty one. The ampersand is doubled because Windows would
        // otherwise take it for the mark of an underlined letter.
        const char* title;
        bool newForm;       // a new form replaced the one before
        int levelEntries;   // entries of the category level now loaded (-1: not checked)
        int selIndex;       // list index of the current entry
        const char* box;    // the message shown, or nullptr
    };
    const Step steps[] = {
        {"the start form opens the recipe categories", NAV_OPEN, 1, 0, 0, 1, 2, "Recipes", true, 4, 1, nullptr},
        {"a category with sub-categories opens inside the same form", NAV_OPEN, 3, 1, 1, 1, 3, "Main Ingredient",
         false, 8, 1, nullptr},
        {"a leaf opens the list; its one ampersand is doubled", NAV_OPEN, 2, 9, 0, 3, 4, "Beef && Lamb", true, 0, 1,
         nullptr},
        {"Back opens the category form of the level left, with its list index", NAV_BACK, 0, 0, 0, 1, 3,
         "Main Ingredient", true, -1, 2, nullptr},
        {"Level Back goes up a level in the same form", NAV_LEVEL_BACK, 0, 0, 1, 1, 2, "Recipes", false, 4, 3,
         nullptr},
        {"Up returns to the start form", NAV_UP, 0, 0, 0, 0, 1, "", true, -1, 1, nullptr},
        {"Back on the start entry stays", NAV_BACK, 0, 0, 1, 0, 1, "", false, -1, 1, nullptr},
        {"Up on the start entry stays", NAV_UP, 0, 0, 1, 0, 1, "", false, -1, 1, nullptr},
        {"Level Back on the start entry stays", NAV_LEVEL_BACK, 0, 0, 1, 0, 1, "", false, -1, 1, nullptr},
        {"Go to the contents form keeps the navigator's title", NAV_GOTO, 11, 0, 0, 11, 2, "Beef && Lamb", true, -1,
         1, nullptr},
        {"Go to the shopping form", NAV_GOTO, 7, 42, 0, 7, 3, "Beef && Lamb", true, -1, 1, nullptr},
        {"a kind whose form is not in this build: the message, and it stays", NAV_GOTO, 9, 0, 1, 7, 3,
         "Beef && Lamb", false, -1, 1, "This window is not available in this build."},
        {"kinds without a form stay too", NAV_GOTO, 8, 0, 1, 7, 3, "Beef && Lamb", false, -1, 1,
         "This window is not available in this build."},
        {"Home leaves exactly the start entry", NAV_HOME, 0, 0, 0, 0, 1, "", true, -1, 1, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.comment);
        // Kept to compare addresses only. After a switch that form may be destroyed, so the
        // pointer must not be followed.
        CFormView* before = Current();
        MessageBoxScript boxes;
        if (s.box)
            boxes.Answer(IDOK);
        EXPECT_EQ(s.result, Navigator().Navigate(s.command, s.a, s.b));
        PumpAppMessages();
        EXPECT_EQ(s.kind, Navigator().GetFormKind());
        EXPECT_EQ(s.history, Navigator().GetHistory().GetCount());
        EXPECT_STREQ(s.title, Navigator().GetTitle());
        EXPECT_EQ(s.selIndex, Navigator().GetCurrentSelIndex());
        if (s.levelEntries >= 0) {
            EXPECT_EQ(s.levelEntries, Navigator().GetSize());
        }
        ASSERT_NE(nullptr, Current());
        EXPECT_EQ(s.newForm, Current() != before);
        // Kind 0 must be the real start form, and the other kinds must not be.
        EXPECT_EQ(s.kind == 0, Current()->IsKindOf(RUNTIME_CLASS(CFirstForm)) != FALSE);
        // Exactly one form besides the tool bar.
        EXPECT_EQ(s.kind == 0 ? 0 : 1, CTestForm::s_nLive);
        if (s.box) {
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(s.box, boxes.Boxes()[0].text);
            EXPECT_EQ("Culinex", boxes.Boxes()[0].caption);
        } else {
            EXPECT_TRUE(boxes.Boxes().empty());
        }
    }
    // The history entries the list form was opened with: the record id.
    Navigator().Navigate(NAV_OPEN, 1, 0);
    // Goes down again by way of category 1 to leaf 12, so that the list form is opened with an id
    // that differs from its list index of 1.
    Navigator().Navigate(NAV_OPEN, 1, 1);
    Navigator().Navigate(NAV_OPEN, 1, 12);
    ASSERT_NE(nullptr, CurrentTestForm());
    // The id has to arrive twice: handed to the form when it opened and kept by the navigator for
    // the current entry.
    EXPECT_EQ(12, CurrentTestForm()->m_lOpenedWith);
    EXPECT_EQ(12, Navigator().GetCurrentRecordId());
}

// Categories of FAVORITE with nothing in them, and the contents form's way in.
TEST_F(NavigatorTest, CategoriesFromTheContentsFormAndEmptyOnes)
{
    // The fixture has already started the program. It is shut down first, so that the cookbook is
    // changed while the program does not have it open, and the new start reads the changed record.
    Shutdown();
    MakeProgramFolder();
    // This is the category opened as 10 in the steps below; clearing the flag makes it a leaf with
    // nothing to view.
    ExecuteOnCookbook(CookbookPath(), "UPDATE HICAT SET HASRECIPES=0 WHERE CATID='000010'");
    {
        MessageBoxScript none;
        ASSERT_TRUE(Start());
    }
    // Registered once more for the new start, as the fixture does after its own.
    RegisterTestForms();
    struct Step {
        const char* comment;
        int16_t fromKind;  // 0 start, 11 contents
        // From the contents form 1 stands for recipes and 2 for meal plans, so leaf 7 with a 2
        // opens the meal plan list.
        int16_t a;
        int32_t b;
        int16_t kind;
        const char* title;
        bool nothing;
    };
    const Step steps[] = {
        {"contents: a category with sub-categories opens the category form", 11, 1, 1, 1, "Main Ingredient",
         false},
        {"contents: a leaf of meal plans opens the meal plan list", 11, 2, 7, 4, "Entertaining", false},
        {"contents: a leaf with nothing in it says so and stays the contents form", 11, 1, 10, 11, "", true},
        {"categories: a leaf with nothing in it says so and stays", 1, 1, 10, 1, "Recipes", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.comment);
        // Each step starts again from the start form, so these steps do not depend on one another.
        Navigator().Navigate(NAV_HOME);
        // The contents form is reached by Go to. The category form is opened from the start entry,
        // where fromKind itself is the argument.
        if (s.fromKind == 11)
            Navigator().Navigate(NAV_GOTO, 11, 0);
        else
            Navigator().Navigate(NAV_OPEN, s.fromKind, 0);
        CFormView* before = Current();
        // Taken after the way to the starting form, so that only the step under test can change
        // it.
        int history = Navigator().GetHistory().GetCount();
        MessageBoxScript boxes;
        if (s.nothing)
            boxes.Answer(IDOK);
        Navigator().Navigate(NAV_OPEN, s.a, s.b);
        EXPECT_EQ(s.kind, Navigator().GetFormKind());
        EXPECT_STREQ(s.title, Navigator().GetTitle());
        if (s.nothing) {
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ("Nothing to view.", boxes.Boxes()[0].text);
            // With nothing to view, the same form object stays and no history entry is added, so
            // Back still leads where it did before.
            EXPECT_EQ(before, Current());
            EXPECT_EQ(history, Navigator().GetHistory().GetCount());
        } else {
            EXPECT_NE(before, Current());
            EXPECT_EQ(history + 1, Navigator().GetHistory().GetCount());
        }
    }
}

// Leaving an edit form with unsaved changes asks first.
TEST_F(NavigatorTest, SaveQuestionOfTheEditForm)
{
    ASSERT_EQ(0, Navigator().Navigate(NAV_GOTO, FORM_RECIPE_EDIT, 0));
    ASSERT_NE(nullptr, EditForm());
    const struct {
        const char* comment;
        int16_t modified;
        int answer;       // 0: no question
        // What the test form's save returns. It matters only after Yes, the one answer that calls
        // the save.
        int16_t saveAnswer;
        // With nothing changed the answer is IDYES without a box, so a caller may go on. IDCANCEL
        // comes back either from the box or from the save itself.
        int16_t result;
        // Tells apart two cases that both return IDNO: No at the question clears the flag and
        // forgets the change, while a save that fails leaves it at 1 and the changes are still
        // pending.
        int16_t flagAfter;
        int saves;
    } rows[] = {
        {"nothing changed: no question", 0, 0, IDYES, IDYES, 0, 0},
        {"Cancel stops", 1, IDCANCEL, IDYES, IDCANCEL, 1, 0},
        {"No forgets the change", 1, IDNO, IDYES, IDNO, 0, 0},
        {"Yes saves", 1, IDYES, IDYES, IDYES, 0, 1},
        {"Yes with a save that fails: its answer is passed on", 1, IDYES, IDNO, IDNO, 1, 1},
        {"Yes with a save that stops", 1, IDYES, IDCANCEL, IDCANCEL, 1, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        CTestEditForm* form = EditForm();
        // Flag, save answer and counter are set anew for each row, since all rows use the same
        // form.
        form->m_nModified = row.modified;
        form->m_nSaveAnswer = row.saveAnswer;
        form->m_nSaves = 0;
        MessageBoxScript boxes;
        if (row.answer)
            boxes.Answer(row.answer);
        EXPECT_EQ(row.result, Navigator().QuerySaveCurrent());
        EXPECT_EQ(row.flagAfter, form->m_nModified);
        EXPECT_EQ(row.saves, form->m_nSaves);
        ASSERT_EQ(row.answer ? 1u : 0u, boxes.Boxes().size());
        if (row.answer) {
            EXPECT_EQ("Save changes now?", boxes.Boxes()[0].text);
            EXPECT_EQ("Vexlor Culinex", boxes.Boxes()[0].caption);
            EXPECT_EQ(static_cast<UINT>(MB_YESNOCANCEL), boxes.Boxes()[0].type & MB_TYPEMASK);
        }
    }
    // Cancel keeps the form; No leaves it.
    EditForm()->m_nModified = 1;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        // Cancel makes Navigate return 1 and leaves the flag set, so the next attempt asks again
        // and there No lets the switch go through.
        EXPECT_EQ(1, Navigator().Navigate(NAV_HOME));
    }
    EXPECT_EQ(FORM_RECIPE_EDIT, Navigator().GetFormKind());
    ASSERT_NE(nullptr, EditForm());
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        EXPECT_EQ(0, Navigator().Navigate(NAV_HOME));
    }
    EXPECT_EQ(FORM_START, Navigator().GetFormKind());
    EXPECT_EQ(0, CTestForm::s_nLive);
}

// After every switch the Tools menu has no window entries and no trailing
// separator, and keeps its own items.
TEST_F(NavigatorTest, ToolsMenuLosesTheWindowListAfterEverySwitch)
{
    // Read before the first switch, as the list that the menu must return to each time.
    const std::vector<std::string> tools = ToolsMenu();
    // Separators are counted too, as entries with an empty text.
    ASSERT_EQ(9u, tools.size());
    EXPECT_EQ("Spel&l Check...", tools.back());
    EXPECT_NE(tools.end(), std::find(tools.begin(), tools.end(), "Add to Spe&cials List"));
    const struct {
        int16_t command, a;
    } switches[] = {{NAV_GOTO, 11}, {NAV_GOTO, 7}, {NAV_BACK, 0}, {NAV_OPEN, 1}, {NAV_HOME, 0}};
    for (const auto& s : switches) {
        Navigator().Navigate(s.command, s.a, 0);
        PumpAppMessages();
        // The whole list is compared in order, so a left-over window entry or a separator at the
        // end would show, and so would an own item removed by mistake.
        EXPECT_EQ(tools, ToolsMenu());
    }
}

// The tool bar's buttons by form kind; Related stays for the viewer panel.
TEST_F(NavigatorTest, ToolbarEnableTableForEveryKind)
{
    struct Row {
        int16_t kind;
        // In the order of the buttons on the bar, because the values are compared by position with
        // what the states lambda collects.
        bool start, contents, related, meals, shopping, calendar, print;
    };
    const Row rows[] = {
        {0, false, true, false, true, true, true, false},    // start form
        {1, true, true, false, true, true, true, false},     // recipe categories
        {2, true, true, false, true, true, true, false},     // meal plan categories
        {3, true, true, false, true, true, true, true},      // recipe list
        {4, true, true, false, true, true, true, true},      // meal plan list
        {5, true, true, false, true, true, true, true},      // recipe view
        {6, true, true, false, false, true, true, true},     // meal plan view
        {7, true, true, false, true, false, true, true},     // shopping
        {8, true, true, false, true, true, true, true},      // no form: any other kind
        {9, true, true, false, true, true, true, true},      // Specials
        {10, true, true, false, true, true, true, true},     // no form
        {11, true, false, false, true, true, true, false},   // contents
        {12, true, true, false, true, true, true, true},     // recipe of a meal plan
        {13, true, true, false, true, true, true, true},     // recipe of the Specials
        {14, true, true, false, true, true, true, true},     // linked recipe
        {15, true, true, false, false, true, true, true},    // linked meal plan
        {16, true, true, false, true, true, true, false},    // recipe edit
        {17, true, true, false, false, true, true, false},   // meal plan edit
    };
    CToolForm* tool = Navigator().GetToolForm();
    ASSERT_NE(nullptr, tool);
    // Reads the real windows by button index, so the result reflects what the user could press and
    // not a stored flag.
    auto states = [tool]() {
        std::vector<bool> s;
        for (int i = 0; i < CToolForm::kButtonCount; ++i)
            s.push_back(tool->Button(i).IsWindowEnabled() != FALSE);
        return s;
    };
    // A cookbook that cannot be written disables Calendar whatever the kind.
    CCookbookDatabase* open = g_pDatabase;
    // This database object is never opened, and the tool bar takes it as one that cannot be
    // written.
    CRMDatabase readOnly;
    for (bool writable : {true, false}) {
        // The tool bar looks at the global pointer, so swapping it is enough to change the case.
        // It has to be put back after the loops, because readOnly is gone when the test returns
        // while the program runs on.
        g_pDatabase = writable ? open : &readOnly;
        for (const Row& r : rows) {
            SCOPED_TRACE(testing::Message() << "kind " << r.kind << (writable ? "" : " read-only"));
            // Switched on before each call, so that finding it off afterwards shows that
            // EnableForKind turned it off and that it was not off already.
            tool->EnableRelated(TRUE);
            tool->EnableForKind(r.kind);
            // Calendar alone depends on the cookbook: kind 3 expects it on with a writable one and
            // off with the other, and the remaining buttons stay the same.
            std::vector<bool> want = {r.start, r.contents, r.related, r.meals, r.shopping,
                                      writable && r.calendar, r.print};
            EXPECT_EQ(want, states());
        }
    }
    g_pDatabase = open;

    // A real switch sets them too, and the Related button goes off.
    tool->EnableRelated(TRUE);
    // Here EnableForKind is not called by the test; the switch itself has to bring the bar up to
    // date.
    Navigator().Navigate(NAV_GOTO, FORM_CONTENTS, 0);
    EXPECT_EQ((std::vector<bool>{true, false, false, true, true, true, false}), states());
    Navigator().Navigate(NAV_GOTO, FORM_SHOPPING, 0);
    EXPECT_EQ((std::vector<bool>{true, true, false, true, false, true, true}), states());
}

// The buttons stand edge to edge at the bar's top, each as large as its face.
TEST_F(NavigatorTest, ToolbarButtonsStandEdgeToEdge)
{
    CToolForm* tool = Navigator().GetToolForm();
    ASSERT_NE(nullptr, tool);
    CRect first;
    tool->Button(0).GetWindowRect(&first);
    // The place where the next button must start. It begins at the first button's left edge, so
    // the bar's own position on the screen does not matter.
    int x = first.left;
    for (int i = 0; i < CToolForm::kButtonCount; ++i) {
        SCOPED_TRACE(i);
        CRect r;
        tool->Button(i).GetWindowRect(&r);
        BITMAP bm = {};
        // The face's bitmap gives the expected size, so new artwork of another size needs no
        // change here.
        ASSERT_TRUE(tool->Button(i).m_bitmap.GetBitmap(&bm));
        EXPECT_EQ(x, r.left);
        EXPECT_EQ(bm.bmWidth, r.Width());
        EXPECT_EQ(bm.bmHeight, r.Height());
        // A rectangle's right edge lies one past its last pixel, so a button from 0 to 40 is
        // followed by one starting at 40, with neither gap nor overlap.
        x = r.right;
    }
    // The forms start one pixel above the bar's lower edge.
    CRect bar;
    tool->GetParentFrame()->GetWindowRect(&bar);
    // A bar 41 pixels high puts the forms at 40, so that they cover its last row. The check below
    // finds the same in screen coordinates for the form really shown.
    EXPECT_EQ(bar.Height() - 1, Navigator().GetFormRect()->top);
    CRect form;
    Navigator().GetCurrentForm()->GetParentFrame()->GetWindowRect(&form);
    EXPECT_EQ(bar.bottom - 1, form.top);
}

// What the drop buttons accept, by the kind of the form on screen.
TEST(DragButtonTest, DropAnswerByFormKind)
{
    // DropAnswer works from its three arguments alone, so this test needs no running program and
    // no fixture.
    const struct {
        const char* comment;
        // An accepted drop answers with this same number, a refused one with 0. The kind alone
        // does not decide: the shopping form refuses 91 but takes 800 and 801.
        int32_t command;
        int16_t kind;
        // Tried with different values for the contents form only, where 1 and 2 are accepted and 0
        // and 3 refused; the other rows pass 0.
        int16_t selection;
        LRESULT answer;
    } rows[] = {
        {"a recipe list accepts", 91, 3, 0, 91},
        {"a meal plan view accepts", 88, 6, 0, 88},
        {"the Specials list accepts", 89, 9, 0, 89},
        {"the shopping form refuses the shopping list button", 91, 7, 0, 0},
        {"the shopping form takes frequent items", 800, 7, 0, 800},
        {"the shopping form takes the pantry", 801, 7, 0, 801},
        {"contents with nothing selected refuses", 91, 11, 0, 0},
        {"contents with a recipe selected accepts", 91, 11, 1, 91},
        {"contents with a meal plan selected accepts", 88, 11, 2, 88},
        {"contents with a shopping line selection refuses", 88, 11, 3, 0},
        {"the start form refuses", 91, 0, 0, 0},
        {"category forms refuse", 91, 1, 0, 0},
        {"edit forms refuse", 91, 16, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        EXPECT_EQ(row.answer, CDragButton::DropAnswer(row.command, row.kind, row.selection));
    }
}

TEST(HistoryListTest, PushAndPop)
{
    CHistoryList history;
    EXPECT_EQ(nullptr, history.Pop()) << "an empty list pops nothing";
    // Push hands back the new entry, and its third argument is the list index checked next.
    CHistoryItem* first = history.Push("Recipes", 0, 1);
    EXPECT_EQ(1, first->m_nListIndex);
    history.Push("Main", 1, 1);
    history.Push("Pork", 10, 3);
    const struct {
        const char* comment;
        // Pop removes the last entry and returns the one that is last afterwards, not the one
        // removed. From Recipes, Main and Pork the first Pop drops Pork and returns Main.
        const char* title;  // of the new last entry, nullptr for none
        int count;
    } pops[] = {
        {"the entry before the last", "Main", 2},
        {"the first entry", "Recipes", 1},
        {"none left", nullptr, 0},
        {"still none", nullptr, 0},
    };
    for (const auto& p : pops) {
        SCOPED_TRACE(p.comment);
        // Popping the only entry and popping an empty list both give null; the count tells that it
        // stays at 0 and does not go below.
        CHistoryItem* last = history.Pop();
        if (p.title) {
            ASSERT_NE(nullptr, last);
            EXPECT_STREQ(p.title, last->m_strTitle);
        } else {
            EXPECT_EQ(nullptr, last);
        }
        EXPECT_EQ(p.count, history.GetCount());
    }
}

}  // namespace
