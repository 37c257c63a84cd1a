// The meal plan editor's commands beyond its fields and items, in the
// application on FAVORITE: the speller over the description and the name,
// Find Item pasting a recipe or a whole plan into the current item, the
// Categories and References buttons, and the item panel's labels, each wide
// enough for its text.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowsingFormFixture.h"
#include "CategoryListItem.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "FindSearch.h"
#include "FormKind.h"
#include "ListItem.h"
#include "MealPlanEditing.h"
#include "MealPlanTestSupport.h"
#include "MenuData.h"
#include "MenuEditForm.h"
#include "ReferenceShared.h"
#include "RecipeListItem.h"
#include "TestSupport.h"
#include "VtSpellResource.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The line with that text chosen as a click chooses it.
void ChooseLine(HWND dialog, int list, const std::string& text)
{
    HWND box = FindChild(dialog, list);
    // A start index of -1 makes the search cover the list from its first line. The match takes the
    // whole line, so any indent the list puts before a name has to be in the text too.
    const LRESULT line = ::SendMessageA(box, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(text.c_str()));
    // A failed assertion here returns from this helper only; the test that called it runs on.
    ASSERT_NE(LB_ERR, line) << text;
    ::SendMessageA(box, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    // LB_SETCURSEL raises no LBN_SELCHANGE of its own, so the dialog would not learn of the choice
    // without this.
    SendNotification(box, LBN_SELCHANGE);
}

// The helpers below work through m_form and do not check it, so a test calls OpenNewPlan and
// asserts its result before it uses any of them.
class MenuEditCommandsTest : public BrowsingFormFixture {
protected:
    void SetUp() override
    {
        BrowsingFormFixture::SetUp();
        // The search state and the tab are global: without a reset, a test would start with what
        // the one before it left.
        ResetFindState();
        g_AttachRefTab = 1;
        // The speller, as the program folder holds it.
        ::CopyFileA(VTSPELL_DLL, ProgramFile("vtspell.dll").c_str(), FALSE);
        for (const char* name : {"american.vtd", "cooking.vtd"})
            ::CopyFileA((std::string(VTSPELL_DICT_DIR) + "/" + name).c_str(),
                        ProgramFile(std::string("resource\\") + name).c_str(), FALSE);
    }
    void TearDown() override
    {
        // The pointers are compared before m_form is used, since a test may have left the form and
        // the pointer may be stale. The flag goes down first so that the base teardown meets an
        // unmodified form.
        if (m_form && Current<CMenuEditForm>() == m_form)
            m_form->ClearModifiedFlag();
        BrowsingFormFixture::TearDown();
    }

    // A new plan in the editor.
    CMenuEditForm* OpenNewPlan()
    {
        MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_MEAL_PLAN, 0);
        PumpAppMessages();
        m_form = Current<CMenuEditForm>();
        return m_form;
    }
    CMenuContentsPane* Pane() const { return m_form->GetContents(); }
    // The item list takes the focus: the item panel shows the selected item.
    CMenuItemPanel* OpenItemPanel()
    {
        Pane()->GetItemList().SetFocus();
        PumpAppMessages();
        return dynamic_cast<CMenuItemPanel*>(m_form->GetViewerPanel().GetMenuItemPanel());
    }
    HWND PanelControl(int id) const
    {
        // The handle is looked up anew at each call and none is kept across a change of the panel.
        return FindChild(m_form->GetViewerPanel().GetMenuItemPanel()->m_hWnd, id);
    }
    // Down in the item name, as the key reaches the form.
    void Down()
    {
        HWND name = PanelControl(IDC_ITEM_NAME);
        ::SetFocus(name);
        // The key is built by hand and given straight to the form, not queued. The focus is set
        // first so that it agrees with the window named in the message, as with a real key press.
        MSG msg{name, WM_KEYDOWN, VK_DOWN, 0, 0, {0, 0}};
        EXPECT_TRUE(m_form->PreTranslateMessage(&msg));
        PumpAppMessages();
    }
    void Save()
    {
        // No answer is prepared, because a save here must not ask or report anything.
        MessageBoxScript none;
        Command(m_form, IDC_MEALPLAN_SAVE);
        EXPECT_TRUE(none.Boxes().empty());
        EXPECT_EQ(0, m_form->GetModifiedFlag());
    }
    // Runs the Find dialog from the panel's button: the text typed and
    // searched, the first line pasted; what the search box held at first.
    std::string FindAndPaste(const std::string& search)
    {
        std::string initial;
        DialogScript script;
        script.OnDialog("Find", [&](HWND dialog) {
            // Read before the next line overwrites it; this is what the panel handed over as the
            // search.
            initial = ::ControlText(FindChild(dialog, IDC_FIND_TEXT));
            ::SetWindowTextA(FindChild(dialog, IDC_FIND_TEXT), search.c_str());
            ClickButton(FindChild(dialog, IDC_FIND_START));
            HWND list = FindChild(dialog, IDC_FIND_LIST);
            ::SendMessageA(list, LB_SETCURSEL, 0, 0);
            // Sent by hand, as in ChooseLine, because setting the selection by message notifies
            // nobody.
            SendNotification(list, LBN_SELCHANGE);
            ClickButton(FindChild(dialog, IDC_FIND_VIEW));
        });
        // The script has to be in place before this click, as the handler runs while the dialog is
        // up. By the time the messages are pumped, initial is filled.
        ClickButton(PanelControl(IDC_ITEM_FIND));
        PumpAppMessages();
        EXPECT_TRUE(script.Done());
        return initial;
    }

    // Set by OpenNewPlan and not owned here; it is good only while that form is open.
    CMenuEditForm* m_form = nullptr;
};

TEST_F(MenuEditCommandsTest, TheSpellerChecksTheDescriptionThenTheName)
{
    // One run of the speller: words are those its dialogs must show, in that order, and the
    // remaining fields are the texts and the modified flag expected afterwards.
    struct Case {
        const char* what;
        bool stopAtFirst;  // the user ends the check in the first word's dialog
        std::vector<std::string> words;
        const char* description;
        const char* name;
        bool modified;
    };
    // Both rows start from the same two misspelled texts. In the first, "egggs" comes up before
    // "Souup", which shows that the description is checked before the name. In the second, Cancel
    // at "egggs" ends the whole check, so "Souup" is never offered and both texts stay as typed.
    const Case cases[] = {
        {"both corrected", false, {"egggs", "Souup"}, "Top with chopped eggs.", "Soup Week", true},
        {"ended at the first word", true, {"egggs"}, "Top with chopped egggs.", "Souup Week", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(nullptr, OpenNewPlan());
        Retype(Pane()->GetDescriptionEdit().m_hWnd, "Top with chopped egggs.");
        Retype(Pane()->GetNameEdit().m_hWnd, "Souup Week");
        // Typing has raised the flag; cleared here, a 1 after the check can come only from the
        // speller's corrections.
        m_form->ClearModifiedFlag();
        std::vector<std::string> words;
        uint32_t helpDuring = 0;
        DialogScript script;
        // Makes the handler for one dialog. The replacement is captured by value, since the
        // parameter is gone when the handler runs; the word list, the help context and the row are
        // captured by reference and outlive the script.
        auto change = [&](const char* to) {
            return [&words, &helpDuring, &c, to](HWND dialog) {
                helpDuring = g_nHelpContext;
                words.push_back(::ControlText(FindChild(dialog, IDC_VTSPELL_WORD)));
                if (c.stopAtFirst) {
                    ClickButton(FindChild(dialog, IDCANCEL));
                    return;
                }
                SetControlText(FindChild(dialog, IDC_VTSPELL_CHANGE_TO), to);
                ClickButton(FindChild(dialog, IDC_VTSPELL_CHANGE));
            };
        };
        script.OnDialog("Check Spelling", change("eggs"));
        // A second dialog is expected only when the first did not end the check; scripted for both
        // rows, it would never be used in the second.
        if (!c.stopAtFirst)
            script.OnDialog("Check Spelling", change("Soup"));
        MessageBoxScript boxes;
        // The completion box comes in both rows, also when the user ended the check early.
        boxes.Answer(IDOK);
        MainFrame()->SendMessage(WM_COMMAND, IDM_TOOLS_SPELL_CHECK, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(c.words, words);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Spelling Check is Complete", boxes.Boxes()[0].text);
        EXPECT_EQ(c.description, ::ControlText(Pane()->GetDescriptionEdit().m_hWnd)) << "the pane shows the plan's text";
        EXPECT_EQ(c.name, ::ControlText(Pane()->GetNameEdit().m_hWnd));
        EXPECT_EQ(c.modified ? 1 : 0, m_form->GetModifiedFlag());
        EXPECT_EQ(2050u, helpDuring) << "the speller's own help while it runs";
        EXPECT_EQ(2014u, g_nHelpContext) << "and the form's after";
        // The plan is looked up under its corrected name, so it is found only if the name's
        // correction was saved as well as shown.
        if (c.modified) {
            Save();
            CMenuData stored;
            ASSERT_TRUE(ReadPlan("Soup Week", stored));
            EXPECT_EQ(CString("Top with chopped eggs."), stored.m_strDescription);
        }
        // If the row went as expected the flag is already 0; clearing it keeps a failed row from
        // leaving a modified plan behind when Back is pressed.
        m_form->ClearModifiedFlag();
        Command(m_form, IDC_FORM_BACK);
    }
}

TEST_F(MenuEditCommandsTest, AMissingSpellerIsToldAndTheTextsStay)
{
    // SetUp has just copied it and copies it again for the next test, so the deletion stays within
    // this one.
    ASSERT_TRUE(::DeleteFileA(ProgramFile("vtspell.dll").c_str()));
    ASSERT_NE(nullptr, OpenNewPlan());
    Retype(Pane()->GetNameEdit().m_hWnd, "Souup Week");
    MessageBoxScript boxes;
    // Two boxes follow one another: the first names the speller's module, the second is the
    // editor's own message.
    boxes.Answer(IDOK);
    boxes.Answer(IDOK);
    MainFrame()->SendMessage(WM_COMMAND, IDM_TOOLS_SPELL_CHECK, 0);
    PumpAppMessages();
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("vtspell")) << boxes.Boxes()[0].text;
    EXPECT_EQ("An error has occurred while spell checking this meal plan", boxes.Boxes()[1].text);
    EXPECT_EQ("Souup Week", ::ControlText(Pane()->GetNameEdit().m_hWnd));
}

TEST_F(MenuEditCommandsTest, FindItemPastesARecipeOrAWholePlan)
{
    ASSERT_NE(nullptr, OpenNewPlan());
    Retype(Pane()->GetNameEdit().m_hWnd, "Found Week");
    CMenuItemPanel* panel = OpenItemPanel();
    ASSERT_NE(nullptr, panel);
    ASSERT_NE(nullptr, panel->GetItem());

    // A text item looks nothing up: no dialog opens.
    ClickButton(PanelControl(IDC_ITEM_TEXT));
    EXPECT_FALSE(::IsWindowEnabled(PanelControl(IDC_ITEM_FIND)));
    {
        DialogScript none;
        // A disabled button ignores a click, so the command goes to the panel directly; this tests
        // the handler itself and not just the greyed button.
        SendCommand(panel->m_hWnd, IDC_ITEM_FIND, BN_CLICKED, PanelControl(IDC_ITEM_FIND));
        PumpAppMessages();
        EXPECT_EQ(0u, none.Handled());
    }

    // A recipe: the typed name is the search; the found title, id and servings come in.
    ClickButton(PanelControl(IDC_ITEM_RECIPE));
    EXPECT_TRUE(::IsWindowEnabled(PanelControl(IDC_ITEM_FIND)));
    // A day is set before the search so that the checks below can tell a paste into this item from
    // a fresh item.
    SetControlText(PanelControl(IDC_ITEM_DAY), "2");
    SetControlText(PanelControl(IDC_ITEM_NAME), "apple");
    m_form->ClearModifiedFlag();
    // The dialog opens with the item's typed name, "apple", and is then searched for the full
    // title so that the first line is the wanted recipe.
    EXPECT_EQ("apple", FindAndPaste("Classic Apple Pie"));
    EXPECT_TRUE(Pane()->IsPanelShown()) << "the item stays open in the panel";
    EXPECT_EQ(PanelControl(IDC_ITEM_NAME), ::GetFocus());
    CMenuItem* item = panel->GetItem();
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(CString("R"), item->m_strType);
    EXPECT_EQ(CString("Classic Apple Pie"), item->m_strText);
    // The expected id and servings are read from the database by name, so the test holds no fixed
    // numbers for them.
    CRecipeListItem recipe;
    recipe.m_strName = "Classic Apple Pie";
    ASSERT_TRUE(g_pDatabase->GetRecipeListItem(&recipe, 0));
    EXPECT_EQ(recipe.m_id.GetNumber(), item->m_idItem.GetNumber());
    EXPECT_EQ(recipe.m_nServings, item->m_nServings);
    EXPECT_EQ(2, item->m_nDay) << "the day stays";
    EXPECT_EQ("Classic Apple Pie", ::ControlText(PanelControl(IDC_ITEM_NAME)));
    EXPECT_EQ(std::to_string(recipe.m_nServings), ::ControlText(PanelControl(IDC_ITEM_SERVINGS)));
    EXPECT_FALSE(Pane()->IsLookupPending()) << "a pasted recipe needs no lookup";
    EXPECT_EQ(1, m_form->GetModifiedFlag());
    const std::vector<std::string> lines = ListBoxItems(Pane()->GetItemList().m_hWnd);
    // A line may hold more than the name, so a part of it is enough.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("Classic Apple Pie") != std::string::npos; }))
        << ::testing::PrintToString(lines);

    // A meal plan: after the question its items take the new item's place.
    Down();
    // Down in the last item has opened a new one: the recipe and the empty item make 2.
    ASSERT_EQ(2, PlanItemCount(*m_form->GetMealPlan()));
    ClickButton(PanelControl(IDC_ITEM_MEALPLAN));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        FindAndPaste("Lazy Sunday Brunch");
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Items from Lazy Sunday Brunch  will be added to the current meal plan.", boxes.Boxes()[0].text);
    }
    CMenuData brunch;
    ASSERT_TRUE(ReadPlan("Lazy Sunday Brunch", brunch));
    // With an empty plan the count below would be 1 and would prove nothing about items being
    // copied.
    ASSERT_GT(PlanItemCount(brunch), 0);
    // The recipe stays and the new item gives way. If the brunch held 4 items, the plan would now
    // have 5; 6 would mean the new item had been left in.
    EXPECT_EQ(1 + PlanItemCount(brunch), PlanItemCount(*m_form->GetMealPlan()));
    // The plan comes in as its separate items, and no item of type M, a link to the plan as a
    // whole, remains.
    for (POSITION pos = m_form->GetMealPlan()->GetItems().GetHeadPosition(); pos;)
        EXPECT_NE(CString("M"), dynamic_cast<CMenuItem*>(m_form->GetMealPlan()->GetItems().GetNext(pos))->m_strType);
    Save();
    CMenuData stored;
    ASSERT_TRUE(ReadPlan("Found Week", stored));
    EXPECT_EQ(1 + PlanItemCount(brunch), PlanItemCount(stored));
}

TEST_F(MenuEditCommandsTest, CategoriesAndReferencesAreAttachedAndSavedWithThePlan)
{
    ASSERT_NE(nullptr, OpenNewPlan());
    Retype(Pane()->GetNameEdit().m_hWnd, "Filed Week");
    m_form->ClearModifiedFlag();
    // Cancel changes nothing; OK takes the attached category.
    struct Ending {
        // The second number serves twice, as the count of categories and as the modified flag: 0
        // and 0 after Cancel, 1 and 1 after OK.
        int button;
        int categories;
    };
    // Cancel goes first, while the plan has no category; after OK the expected 0 could not hold.
    for (const Ending& ending : {Ending{IDCANCEL, 0}, Ending{IDOK, 1}}) {
        SCOPED_TRACE(ending.button);
        DialogScript script;
        script.OnDialog("", [&](HWND d) {
            // The four leading spaces belong to the line in the list and the exact search needs
            // them; the stored name further down has none.
            ChooseLine(d, IDC_CAT_ALL_LIST, "    Entertaining");
            ClickButton(FindChild(d, IDC_CAT_ATTACH));
            ClickButton(FindChild(d, ending.button));
        });
        Command(m_form, IDC_MEALPLAN_CATS);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(ending.categories, m_form->GetModifiedFlag());
        EXPECT_EQ(ending.categories, m_form->GetMealPlan()->GetCategories().GetCount());
    }
    // OK has left the flag at 1, so it is cleared for the References dialog to raise it by itself.
    m_form->ClearModifiedFlag();
    {
        DialogScript script;
        script.OnDialog("", [](HWND d) {
            // Clicked before the choice, which searches the topic list as it stands after this.
            ClickButton(FindChild(d, IDC_REF_ALL_TOPICS));
            ChooseLine(d, IDC_REF_TOPIC_LIST, "Kitchen Safety");
            ClickButton(FindChild(d, IDC_CAT_ATTACH));
            ClickButton(FindChild(d, IDC_FILING_CLOSE));
        });
        Command(m_form, IDC_MEALPLAN_REF);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(1, m_form->GetModifiedFlag());
    Save();
    CMenuData stored;
    ASSERT_TRUE(ReadPlan("Filed Week", stored));
    ASSERT_EQ(1, stored.GetCategories().GetCount());
    EXPECT_EQ(CString("Entertaining"),
              dynamic_cast<CategoryListItem*>(stored.GetCategories().GetHead())->m_strName);
    std::vector<std::string> references;
    for (int i = 0; i < stored.GetReferences().GetSize(); ++i)
        references.push_back(stored.GetReferences().GetItem(i)->m_strName.c_str());
    // Comparing whole lists also fails on a second or a repeated reference.
    EXPECT_EQ(std::vector<std::string>{"Kitchen Safety"}, references);

    // The plan has no items: read again after the save, it still has its
    // category and reference, and a second save keeps them.
    EXPECT_EQ(1, m_form->GetMealPlan()->GetCategories().GetCount());
    EXPECT_EQ(1, m_form->GetMealPlan()->GetReferences().GetSize());
    // A new name modifies the plan again and gives the second save a name of its own to be read
    // back by.
    Retype(Pane()->GetNameEdit().m_hWnd, "Filed Week Two");
    Save();
    CMenuData again;
    ASSERT_TRUE(ReadPlan("Filed Week Two", again));
    EXPECT_EQ(1, again.GetCategories().GetCount());
    EXPECT_EQ(1, again.GetReferences().GetSize());
}

// Every label and button of the item panel and the form shows its whole text.
TEST_F(MenuEditCommandsTest, EveryLabelIsWideEnoughForItsText)
{
    ASSERT_NE(nullptr, OpenNewPlan());
    ASSERT_NE(nullptr, OpenItemPanel());
    // Collects each text that does not fit, so one run reports them together.
    std::vector<std::string> cut;
    auto check = [&](HWND parent) {
        // Walks direct children only, which is why the panel and the form are each checked by a
        // call of their own.
        for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            const std::string kind = ClassNameOf(child);
            const LONG style = ::GetWindowLongA(child, GWL_STYLE);
            std::string text = ::ControlText(child);
            // The ampersand marks the access key and is not drawn, so it must not count towards
            // the width.
            text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
            if (text.empty() || !::IsWindowVisible(child))
                continue;
            // Pixels of the control's width that the text cannot use: none in a static, 8 in a
            // push button, 18 in the other buttons.
            int room = 0;
            if (kind == "Static") {
                room = 0;
            } else if (kind == "Button") {
                // The button type is a number in the low bits and not a set of flags, so it is
                // masked out and compared whole.
                const LONG type = style & BS_TYPEMASK;
                // An owner-drawn button paints its own face, so its window text says nothing about
                // the width needed.
                if (type == BS_OWNERDRAW)
                    continue;
                room = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? 8 : type == BS_GROUPBOX ? 18 : 18;
            } else {
                continue;
            }
            HDC dc = ::GetDC(child);
            // A fresh device context holds the system font; measured without the control's own
            // font, the widths would be wrong. The old font goes back in before the context is
            // released.
            HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(::SendMessageA(child, WM_GETFONT, 0, 0)));
            SIZE extent{};
            ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
            ::SelectObject(dc, old);
            ::ReleaseDC(child, dc);
            RECT client{};
            ::GetClientRect(child, &client);
            // The client area starts at 0, so its right edge is its width. A push button 75 wide
            // leaves 67: a text of 67 fits, one of 68 is listed as "68>67".
            if (extent.cx > client.right - room)
                cut.push_back(text + " " + std::to_string(extent.cx) + ">" + std::to_string(client.right - room));
        }
    };
    check(m_form->GetViewerPanel().GetMenuItemPanel()->m_hWnd);
    check(m_form->m_hWnd);
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    // Paints the form and its children at once, so that the picture does not catch a half-drawn
    // window.
    m_form->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(MainFrame()->m_hWnd, ScreenshotFile("meal-plan-item-panel.png")));
}

}  // namespace
