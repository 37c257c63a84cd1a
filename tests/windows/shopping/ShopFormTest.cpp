// The shopping form in the application on FAVORITE, driven as a user drives
// it: the lines of a list built from two recipes, every sort (a store's
// order), editing, deleting and moving an item to the pantry, clearing, the
// list's name, damaged list files, the select-list dialog and the store
// dialogs; what the files hold afterwards is read back through the manager.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "BrowsingFormFixture.h"
#include "CookbookDatabase.h"
#include "DialogScript.h"
#include "FaceListBox.h"
#include "FirstForm.h"
#include "IngData.h"
#include "ListItem.h"
#include "RecipeListForm.h"
#include "RecipeViewForm.h"
#include "SelectShopListDlg.h"
#include "ShopForm.h"
#include "ShopFormRules.h"
#include "ShopMgr.h"
#include "StoreDlgs.h"
#include "TestSupport.h"
#include "VListBox.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// Binary mode keeps line ends as they lie on disk, so two reads can be compared byte for byte. A
// file that cannot be opened reads as an empty string, not as an error; a caller that needs the
// file must check for that, as the clearing test does.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Creates the file or replaces what it held. The stream closes when it goes out of scope, so the
// bytes have been handed to the system by the time the function returns and the form can open the
// file.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// Shared steps for the tests below. The helpers act on the form through window messages, then pump
// the application's queue so that posted follow-up work is finished before a test looks at the
// result.
class ShopFormTest : public BrowsingFormFixture {
protected:
    void SetUp() override
    {
        // These globals outlive a form and therefore a test run in the same process. They are
        // cleared before the base set-up, so that a sort or store left by an earlier test cannot
        // decide what this one sees first.
        g_nShopSortMode = 0;
        g_lShopSortStore = 0;
        g_nLastStoreIndex = 0;
        BrowsingFormFixture::SetUp();
    }

    // Looked up afresh on each call, because navigation replaces the form. It yields null while
    // another form is in front, which the test on leaving a modified list relies on.
    CShopForm* Form() const { return Current<CShopForm>(); }

    // The list "shopping" made of the first two recipes of the cookbook that read.
    void MakeList()
    {
        // A false return from OpenList is accepted as long as the manager already carries the name
        // "shopping"; what matters is the list that the recipes go onto.
        ASSERT_TRUE(g_pShopMgr->OpenList("shopping") || g_pShopMgr->GetListName() == "shopping");
        int added = 0;
        // Tries the ids "000001" to "000059" and stops after two successes. The cookbook need not
        // have consecutive ids: one that does not read is passed over. Six digits and the
        // terminator fit in the eight bytes of id.
        for (int n = 1; n < 60 && added < 2; ++n) {
            char id[8];
            std::snprintf(id, sizeof id, "%06d", n);
            const int before = g_pShopMgr->GetMainList().GetSize();
            // A recipe counts only if the main list grew. One that is accepted but brings no lines
            // would leave the tests without items to sort or edit.
            if (g_pShopMgr->AddRecipeById(id, 0, nullptr) && g_pShopMgr->GetMainList().GetSize() > before)
                ++added;
        }
        ASSERT_EQ(2, added) << "two recipes with ingredients in the cookbook";
        // Written to disk at once, so that the form finds a list file and a second manager can
        // read the same list.
        ASSERT_TRUE(g_pShopMgr->SaveList());
    }

    // Works only from the start form, since the command is sent to that window; a test that is
    // elsewhere must navigate home first. The ASSERT macros return from the enclosing function,
    // which is why this helper and MakeList return void.
    void OpenForm()
    {
        auto* start = Current<CFirstForm>();
        ASSERT_NE(nullptr, start);
        start->SendMessage(WM_COMMAND, ID_FIRST_SHOPPING, 0);
        PumpAppMessages();
        ASSERT_NE(nullptr, Form()) << "the start form's Shopping opens the shopping form";
    }

    std::vector<std::string> Lines() { return Rows(Form()->GetLineList()); }
    // The first row whose entry has the code, or -1.
    int RowWithCode(int16_t code)
    {
        CObjectListBox& list = Form()->GetLineList();
        for (int i = 0; i < list.GetCount(); ++i) {
            // The list box keeps a pointer to the row's entry as item data. A row may have none,
            // hence the null test before the code is read.
            auto* entry = reinterpret_cast<CListEntry*>(list.GetItemData(i));
            if (entry && entry->m_nKind == code)
                return i;
        }
        return -1;
    }
    // Setting the selection by program does not make a list box notify its parent. The
    // LBN_SELCHANGE a user's click would cause is therefore sent by hand; without it the form
    // would not learn of the new row and its buttons would keep their old state.
    void SelectRow(int row)
    {
        CObjectListBox& list = Form()->GetLineList();
        list.SetCurSel(row);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOP_LINES, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        PumpAppMessages();
    }
    // As with the rows, CB_SETCURSEL notifies nobody. The form is told through CBN_CLOSEUP, the
    // message that follows when a user closes the drop-down.
    void ChooseSort(int entry)
    {
        CComboBox& combo = Form()->GetSortCombo();
        combo.SetCurSel(entry);
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOP_SORT, CBN_CLOSEUP), reinterpret_cast<LPARAM>(combo.m_hWnd));
        PumpAppMessages();
    }
    bool Enabled(UINT id) { return ::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, id)) != FALSE; }
    // The group headings in the order shown: a text line after a skipped
    // line, followed by an item line.
    std::vector<std::string> GroupHeadings()
    {
        std::vector<std::string> headings;
        CObjectListBox& list = Form()->GetLineList();
        auto at = [&](int i) { return reinterpret_cast<CListEntry*>(list.GetItemData(i)); };
        // Starts at 1 and stops one short of the end because both neighbours are examined. For the
        // rows blank, text "A", detail, the middle row is taken; a text line followed by another
        // text line is not, which keeps titles out of the result.
        for (int i = 1; i + 1 < list.GetCount(); ++i) {
            const int16_t next = at(i + 1) ? at(i + 1)->m_nKind : 0;
            if (at(i) && at(i - 1) && at(i)->m_nKind == kShopCodeText && at(i - 1)->m_nKind == ENTRY_BLANK &&
                (next == kShopCodeDetail || next == kShopCodeSummary || next == kShopCodeChecked))
                headings.push_back(std::string(at(i)->m_strText));
        }
        return headings;
    }
    std::string ShopFile(const std::string& name) const { return ProgramFile(name + ".shp"); }
};

TEST_F(ShopFormTest, TheListShowsItsLinesAndEverySortInTheStoresOrder)
{
    MakeList();
    OpenForm();
    const std::vector<std::string> rows = Lines();
    ASSERT_FALSE(rows.empty());
    EXPECT_NE(rows.end(), std::find(rows.begin(), rows.end(), "Summary of Ingredients"));
    EXPECT_EQ(CString("shopping"), Form()->GetListName());
    EXPECT_EQ("shopping", ControlText(Form(), IDC_SHOP_LIST_NAME));
    CComboBox& sort = Form()->GetSortCombo();
    ASSERT_GE(sort.GetCount(), 3);
    EXPECT_EQ(0, sort.GetCurSel());

    // A store whose sections run in the reverse of their names' order.
    std::vector<std::string> sorted = GroupHeadings();
    // With a single heading the reversed order below would equal the sorted one and the store sort
    // would prove nothing.
    ASSERT_GE(sorted.size(), 2u) << "the two recipes' items lie in more than one section";
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << "all store sections: sections by name";
    // The store starts with id 0. Its m_id is read again after SaveStore, for saving the sections
    // and for the comparison with g_lShopSortStore, so this same object has to be the one passed
    // in.
    CListItem store("Corner Shop", 0, 'S');
    ASSERT_TRUE(g_pDatabase->SaveStore(store));
    CCustObList sections;
    CMapStringToString& groupings = g_pDatabase->GetGroupings();
    // Turns the headings back into section records, last heading first. The groupings map goes
    // from id text to name, so it has to be searched by value; the headings are in capitals, hence
    // the upper-case copy for comparing, while the name as stored goes into the record. The break
    // takes one section per heading.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        for (POSITION pos = groupings.GetStartPosition(); pos;) {
            CString key, name;
            groupings.GetNextAssoc(pos, key, name);
            CString upper = name;
            upper.MakeUpper();
            if (upper == it->c_str()) {
                sections.AddTail(new CListItem(name, CRecordId(key).GetNumber(), 'G'));
                break;
            }
        }
    }
    // Equal counts show that each heading found its section. A heading without a match would
    // otherwise just be missing from the saved order.
    ASSERT_EQ(static_cast<int>(sorted.size()), static_cast<int>(sections.GetCount()));
    ASSERT_TRUE(g_pDatabase->SaveStoreSections(store.m_id.GetNumber(), sections));
    sections.DeleteAll();
    // The store was saved straight through the database, which the form has not been told about.
    // The hint makes it refill the sort choices, so the new entry can be looked up next.
    Form()->OnUpdate(nullptr, CShopForm::kHintStores, nullptr);
    const int storeEntry = sort.FindStringExact(-1, "Store - Corner Shop");
    // Entries 0 to 2 are the fixed sorts, so a store's entry is 3 or higher. FindStringExact gives
    // -1 when the name is absent, which fails here too.
    ASSERT_GE(storeEntry, 3) << "the stores follow the three fixed sorts";

    // Each row names the combo entry, the mode it must set and the state of two controls. Entry
    // and mode differ for a store: whatever its position, the mode is 3 and the store's id is kept
    // separately. Entry 0 comes last so that the headings can be compared with the first ones
    // after the loop.
    const struct {
        int entry;
        int16_t mode;
        bool detailEnabled;
        bool unassignedEnabled;
    } sorts[] = {{1, 1, true, false}, {2, 2, false, false}, {storeEntry, 3, false, true}, {0, 0, true, false}};
    for (const auto& s : sorts) {
        ChooseSort(s.entry);
        EXPECT_EQ(s.mode, g_nShopSortMode) << "entry " << s.entry;
        EXPECT_EQ(s.detailEnabled, Enabled(IDC_SHOP_DETAILED)) << "entry " << s.entry;
        EXPECT_EQ(s.unassignedEnabled, Enabled(IDC_SHOP_UNASSIGNED)) << "entry " << s.entry;
        if (s.mode == 3) {
            EXPECT_EQ(static_cast<int32_t>(store.m_id.GetNumber()), g_lShopSortStore);
            std::vector<std::string> reversed(sorted.rbegin(), sorted.rend());
            EXPECT_EQ(reversed, GroupHeadings()) << "the store's order";
            // The pictures are written to the build folder for looking at; no assertion depends on
            // them.
            SaveWindowPng(Form()->GetParentFrame()->m_hWnd, BuildDir() + "/shopping-form-store.png");
        }
        // In the mode where the detail box is disabled it must also be unticked, so that it does
        // not show a setting that has no effect.
        if (s.mode == 2)
            EXPECT_EQ(BST_UNCHECKED, ::IsDlgButtonChecked(Form()->m_hWnd, IDC_SHOP_DETAILED));
    }
    EXPECT_EQ(sorted, GroupHeadings());
    SaveWindowPng(Form()->GetParentFrame()->m_hWnd, BuildDir() + "/shopping-form-sections.png");

    // The sort survives the form: opened again, the same entry shows.
    ChooseSort(1);
    Navigator().Navigate(NAV_HOME);
    PumpAppMessages();
    OpenForm();
    EXPECT_EQ(1, Form()->GetSortCombo().GetCurSel());
}

TEST_F(ShopFormTest, AnItemIsEditedDeletedAndMovedToThePantryAndTheFileReadsBack)
{
    MakeList();
    OpenForm();
    // The detailed list shows each item's own line.
    ::CheckDlgButton(Form()->m_hWnd, IDC_SHOP_DETAILED, BST_CHECKED);
    // CheckDlgButton changes the tick without sending a command. The command is sent separately so
    // that the form reads the box and rebuilds its rows with the detail lines.
    Command(Form(), IDC_SHOP_DETAILED);
    int row = RowWithCode(kShopCodeDetail);
    ASSERT_GE(row, 0);
    SelectRow(row);
    EXPECT_TRUE(Enabled(IDC_SHOP_EDIT));
    EXPECT_TRUE(Enabled(IDC_SHOP_DELETE));
    CShoppingListItem* item = Form()->GetSelectedIngredient(FALSE);
    ASSERT_NE(nullptr, item);
    // The key is kept instead of the pointer: the item is looked up again by key after the edit,
    // and the rows are matched against the same number later.
    const uint32_t editedKey = item->GetId();

    {
        // The script has to be in place before the command is sent, because the modal dialog holds
        // up the command until it closes. The step runs inside that dialog, and Done() afterwards
        // shows that it really came up.
        DialogScript script;
        script.OnDialog("Shopping Item Edit", [&](HWND d) {
            SetControlText(FindChild(d, IDC_ITEM_QUANTITY), "7");
            // A name typed in full, not chosen from the list; a section chosen.
            SetControlText(FindChild(d, IDC_ITEM_INGREDIENT), "salt");
            ::SendMessageA(FindChild(d, IDC_ITEM_SECTION), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                           reinterpret_cast<LPARAM>("Produce"));
            SaveWindowPng(d, BuildDir() + "/shopping-item.png");
            ClickButton(FindChild(d, IDOK));
        });
        Command(Form(), IDC_SHOP_EDIT);
        EXPECT_TRUE(script.Done());
    }
    CShoppingListItem* edited = g_pShopMgr->FindItem(editedKey);
    ASSERT_NE(nullptr, edited);
    EXPECT_DOUBLE_EQ(7.0, edited->Line().m_dMinQty);
    EXPECT_EQ(CString("salt"), edited->Name());
    // A record with just the name filled in serves as the query; GetIngredient completes it with
    // the id. The edited line must carry this id and not the one of the ingredient it had before,
    // or name and id would disagree.
    CIngRec salt;
    salt.m_strName = "salt";
    ASSERT_TRUE(g_pDatabase->GetIngredient(salt));
    EXPECT_EQ(salt.m_idIngredient.GetNumber(), edited->Line().m_idItem.GetNumber()) << "the name's own ingredient";
    EXPECT_EQ(CString("Produce"), edited->Line().m_strGrouping);
    CString produce;
    ASSERT_TRUE(g_pDatabase->GetGroupings().Lookup(edited->Line().m_idGrouping.GetText(), produce))
        << "the section's id goes with its name";
    EXPECT_EQ(CString("Produce"), produce);
    const CString editedName = edited->Name();

    // Delete another detail line, asked first.
    int other = -1;
    // For a detail row m_lValue holds the item's key, so the edited item can be left out and
    // survives for the pantry step.
    for (int i = 0; i < Form()->GetLineList().GetCount(); ++i) {
        auto* e = reinterpret_cast<CListEntry*>(Form()->GetLineList().GetItemData(i));
        if (e && e->m_nKind == kShopCodeDetail && static_cast<uint32_t>(e->m_lValue) != editedKey) {
            other = i;
            break;
        }
    }
    ASSERT_GE(other, 0);
    SelectRow(other);
    // Taken before the delete, since the item cannot be asked for its key afterwards.
    const uint32_t deletedKey = Form()->GetSelectedIngredient(FALSE)->GetId();
    const int before = g_pShopMgr->GetMainList().GetSize();
    {
        // The answer is queued before the command, because the message box appears while the
        // command is still running.
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Command(Form(), IDC_SHOP_DELETE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Are you sure you want to delete the selected shopping item?", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(before - 1, g_pShopMgr->GetMainList().GetSize());
    EXPECT_EQ(nullptr, g_pShopMgr->FindItem(deletedKey));

    // The edited item to the pantry, as a drop on Pantry... sends it.
    row = -1;
    // Deleting a line changes the row numbers, so the edited item's row is searched again by key
    // instead of reusing the earlier index.
    for (int i = 0; i < Form()->GetLineList().GetCount(); ++i) {
        auto* e = reinterpret_cast<CListEntry*>(Form()->GetLineList().GetItemData(i));
        if (e && e->m_nKind == kShopCodeDetail && static_cast<uint32_t>(e->m_lValue) == editedKey)
            row = i;
    }
    ASSERT_GE(row, 0);
    SelectRow(row);
    // The pantry must not hold the name beforehand, or finding it afterwards would say nothing
    // about the command.
    ASSERT_EQ(nullptr, g_pShopMgr->GetPantryList().FindByName(editedName)) << "a pantry of its own";
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Form()->SendMessage(WM_COMMAND, ID_ADD_TO_PANTRY, 0);
        PumpAppMessages();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("The ingredient you selected will be added to the Pantry List.", boxes.Boxes()[0].text);
    }
    ASSERT_NE(nullptr, g_pShopMgr->GetPantryList().FindByName(editedName));

    // What the files hold, read by a manager of their own.
    const std::vector<std::string> shown = Lines();
    const int mainCount = g_pShopMgr->GetMainList().GetSize();
    // A second manager has nothing in memory and sees just what is on disk. No save is called in
    // this test after the edit, so what it finds was written by the edit, delete and pantry
    // actions themselves.
    CShopMgr reader;
    ASSERT_TRUE(reader.OpenList("shopping"));
    EXPECT_EQ(mainCount, reader.GetMainList().GetSize());
    bool editedBack = false;
    // The item sent to the pantry is looked for in the main list as well: the move does not take
    // it off the shopping list. Comparing the amount with == is sound, as 7 has an exact double
    // form.
    for (int i = 0; i < reader.GetMainList().GetSize(); ++i) {
        const CShoppingListItem* back = reader.GetMainList().GetItemAt(i);
        if (back && back->Name() == editedName && back->Line().m_dMinQty == 7.0)
            editedBack = back->Line().m_strGrouping == "Produce";
    }
    EXPECT_TRUE(editedBack) << "the edited item with its amount and section";
    EXPECT_NE(nullptr, reader.GetPantryList().FindByName(editedName)) << "pantry.adf";
    ShopLines lines;
    // The reader is given the same detail setting and the same sort as the form, since both decide
    // which lines are produced and in what order.
    reader.m_nShowDetail = g_pShopMgr->m_nShowDetail;
    reader.FormatLines(lines, g_nShopSortMode, g_lShopSortStore);
    std::vector<std::string> readBack;
    // Both sides are reduced to their text before comparing: of the formatted lines just the
    // paragraphs are kept, and of the rows those that are a single space or two underscores are
    // dropped. The formatted text has tabs where the rows have spaces, so "7\tsalt" is compared as
    // "7 salt".
    for (const ShopLine& l : lines)
        if (l.kind == ShopLine::kParagraph)
            readBack.push_back(std::string(l.text));
    std::vector<std::string> shownText;
    for (const std::string& s : shown)
        if (s != " " && s != "__")
            shownText.push_back(s);
    for (std::string& s : readBack)
        for (char& c : s)
            if (c == '\t')
                c = ' ';
    EXPECT_EQ(readBack, shownText);
}

TEST_F(ShopFormTest, RecipesAndAMealPlanGoOntoAChosenListAtTheirServings)
{
    // Poultry's roast chicken, viewed and set to 8 servings (its own are 4).
    ASSERT_TRUE(WalkFromStart(ID_FIRST_RECIPES, {1, 1}));
    CRecipeListForm* list = Current<CRecipeListForm>();
    ASSERT_NE(nullptr, list);
    SendVListCommand(&list->GetRecipeList(), kVListSelectRow, 3);
    list->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_DBLCLK),
                      reinterpret_cast<LPARAM>(list->GetRecipeList().m_hWnd));
    PumpAppMessages();
    auto* view = Current<CRecipeViewForm>();
    ASSERT_NE(nullptr, view);
    ASSERT_NE(nullptr, view->GetRecipeItem());
    // The id is copied, as it is needed long after the recipe view has been left.
    const CRecordId chicken = view->GetRecipeItem()->m_id;
    {
        DialogScript script;
        script.OnDialog("", [&](HWND d) {
            SetControlText(FindChild(d, IDC_SERVINGS_EDIT), "8");
            ClickButton(FindChild(d, IDOK));
        });
        view->SendMessage(WM_COMMAND, ID_NUMBER_OF_SERVINGS, 0);
        PumpAppMessages();
        ASSERT_TRUE(script.Done());
    }

    // To a new list "week", named in the select dialog.
    auto choose = [&](CWnd* form, const char* name, std::vector<int> answers, std::string* prompt) {
        MessageBoxScript boxes;
        for (int a : answers)
            boxes.Answer(a);
        DialogScript script;
        script.OnDialog("Select Shopping List", [&](HWND d) {
            if (prompt)
                *prompt = ::ControlText(FindChild(d, IDC_SELECT_SHOP_PROMPT));
            if (name)
                SetControlText(FindChild(d, IDC_SELECT_SHOP_NAME), name);
            ClickButton(FindChild(d, IDOK));
            // If OK did not close the dialog, Cancel does. Otherwise the modal loop would go on
            // and the send below would never return.
            if (::IsWindowVisible(d))
                ClickButton(FindChild(d, IDCANCEL));
        });
        form->SendMessage(WM_COMMAND, ID_ADD_TO_SHOPPING_LIST, 0);
        PumpAppMessages();
        EXPECT_TRUE(script.Done());
        return boxes.Boxes().size();
    };
    std::string prompt;
    EXPECT_EQ(1u, choose(view, "week", {IDYES}, &prompt)) << "asked to create it";
    EXPECT_NE(std::string::npos, prompt.find("will be added to the Shopping List indicated below."));
    EXPECT_EQ(CString("week"), g_pShopMgr->GetListName());
    EXPECT_TRUE(g_pShopMgr->HasRecipe(chicken));
    bool scaled = false;
    // The recipe's own 4 servings were set to 8, a factor of 2, so its one chicken must be listed
    // as 2. Find gives -1 when the word is absent, hence the test for 0 or more.
    for (int i = 0; i < g_pShopMgr->GetMainList().GetSize(); ++i) {
        const CShoppingListItem* item = g_pShopMgr->GetMainList().GetItemAt(i);
        if (item && item->m_idRecipe.GetNumber() == chicken.GetNumber() && item->Name().Find("chicken") >= 0)
            scaled = item->Line().m_dMinQty == 2.0;
    }
    EXPECT_TRUE(scaled) << "one whole chicken for 4 is two for 8";

    // The same recipe again: asked, and No adds nothing.
    const int items = g_pShopMgr->GetMainList().GetSize();
    // No name is passed, so the dialog has to suggest "week" by itself. The one box is the
    // question about a recipe already on the list.
    EXPECT_EQ(1u, choose(view, nullptr, {IDNO}, nullptr));
    EXPECT_EQ(items, g_pShopMgr->GetMainList().GetSize());

    // Another recipe from the list, onto the list the settings name.
    Command(view, IDC_FORM_BACK);
    // Fetched again after going back, because the pointer from before the view may no longer be
    // the current form.
    list = Current<CRecipeListForm>();
    ASSERT_NE(nullptr, list);
    SendVListCommand(&list->GetRecipeList(), kVListSelectRow, 1);
    list->SendMessage(WM_COMMAND, MAKEWPARAM(kVListControlId, LBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(list->GetRecipeList().m_hWnd));
    PumpAppMessages();
    // The row must be a different recipe: the chicken would bring up the question again, and the
    // call below expects no box.
    ASSERT_NE(chicken.GetNumber(), list->GetEntry().m_id.GetNumber());
    ASSERT_TRUE(list->HasRecipeSelection());
    const CRecordId second = list->GetEntry().m_id;
    EXPECT_EQ(0u, choose(list, nullptr, {}, nullptr));
    EXPECT_TRUE(g_pShopMgr->HasRecipe(second));

    // A meal plan from the Entertaining list.
    Navigator().Navigate(NAV_HOME);
    PumpAppMessages();
    ASSERT_TRUE(WalkFromStart(ID_FIRST_MEALPLANS, {3}));
    list = Current<CRecipeListForm>();
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->GetMealPlanEntry());
    EXPECT_EQ(0u, choose(list, nullptr, {}, nullptr));
    EXPECT_EQ(1, g_pShopMgr->GetMealPlans().GetSize());
    // The chicken and the second recipe already make two, so more than two means that the plan
    // contributed recipes of its own.
    EXPECT_GT(g_pShopMgr->GetRecipes().GetSize(), 2) << "the plan's recipes are listed too";

    // The file holds what was added.
    CShopMgr reader;
    ASSERT_TRUE(reader.OpenList("week"));
    EXPECT_EQ(g_pShopMgr->GetRecipes().GetSize(), reader.GetRecipes().GetSize());
    EXPECT_EQ(1, reader.GetMealPlans().GetSize());
    EXPECT_EQ(g_pShopMgr->GetMainList().GetSize(), reader.GetMainList().GetSize());
}

TEST_F(ShopFormTest, AStoresSectionsMoveAndAreSavedOnOk)
{
    OpenForm();
    CCustObList& stores = g_pDatabase->LoadStores();
    ASSERT_FALSE(stores.IsEmpty()) << "the cookbook has stores";
    std::vector<std::string> before, after;
    std::vector<int> buttons;
    MessageBoxScript boxes;
    // The question comes when the scripted step clicks OK, deep inside the dialog, so its answer
    // has to be ready beforehand.
    boxes.Answer(IDYES);  // "Save changes before closing dialog?"
    DialogScript script;
    script.OnDialog("Assign Store Sections", [&](HWND d) {
        HWND assigned = FindChild(d, IDC_ASSIGN_ASSIGNED);
        // Read before anything is touched. With sections A, B, C the step selects B, moves it up
        // to give B, A, C and then adds X from the other list, so that "after" is B, A, C, X.
        before = ListBoxItems(assigned);
        ::SendMessageA(assigned, LB_SETSEL, TRUE, 0);
        // LB_SETSEL sends no notification either, so the dialog is told by hand each time before a
        // button's state is read. Row 0 is unselected before row 1 is selected, because in a
        // multiple-selection list the two would otherwise be selected together.
        SendNotification(assigned, LBN_SELCHANGE);
        buttons.push_back(::IsWindowEnabled(FindChild(d, IDC_ASSIGN_UP)) ? 1 : 0);
        ::SendMessageA(assigned, LB_SETSEL, FALSE, 0);
        ::SendMessageA(assigned, LB_SETSEL, TRUE, 1);
        SendNotification(assigned, LBN_SELCHANGE);
        buttons.push_back(::IsWindowEnabled(FindChild(d, IDC_ASSIGN_UP)) ? 1 : 0);
        ClickButton(FindChild(d, IDC_ASSIGN_UP));
        // A section from the right goes to the end.
        HWND all = FindChild(d, IDC_ASSIGN_ALL);
        ::SendMessageA(all, LB_SETSEL, TRUE, 0);
        SendNotification(all, LBN_SELCHANGE);
        ClickButton(FindChild(d, IDC_ASSIGN_ADD));
        // Taken before OK, while the list box still exists.
        after = ListBoxItems(assigned);
        ClickButton(FindChild(d, IDOK));
    });
    Command(Form(), IDC_SHOP_STORES);
    EXPECT_TRUE(script.Done());
    ASSERT_GE(before.size(), 2u);
    EXPECT_EQ((std::vector<int>{0, 1}), buttons) << "the top entry cannot move up";
    ASSERT_EQ(before.size() + 1, after.size());
    EXPECT_EQ(before[1], after[0]);
    EXPECT_EQ(before[0], after[1]);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Save changes before closing dialog?", boxes.Boxes()[0].text);
    // The cookbook holds the new order of the store shown first: the first by name.
    CMapStringToString& groupings = g_pDatabase->GetGroupings();
    std::vector<std::string> stored;
    std::string firstName;
    int32_t storeId = 0;
    // Finds the store with the smallest name, the one the dialog shows on opening. A storeId of 0
    // means that none has been taken yet, so the first store is accepted without a comparison.
    for (POSITION pos = stores.GetHeadPosition(); pos;) {
        const auto* st = dynamic_cast<const CListItem*>(stores.GetNext(pos));
        if (st && (storeId == 0 || std::string(st->m_strName) < firstName)) {
            firstName = std::string(st->m_strName);
            storeId = st->m_id.GetNumber();
        }
    }
    // Saved sections are records in order, and their names come from the groupings map by id.
    // Comparing the whole sequence with the dialog's list covers the move and the addition in one
    // check.
    CCustObList& saved = g_pDatabase->GetStoreSections(storeId);
    for (POSITION pos = saved.GetHeadPosition(); pos;) {
        const auto* section = dynamic_cast<const CItem*>(saved.GetNext(pos));
        CString name;
        if (section && groupings.Lookup(section->m_id.GetText(), name))
            stored.push_back(std::string(name));
    }
    EXPECT_EQ(after, stored) << firstName;
}

TEST_F(ShopFormTest, ThePantryListAddsToTheShoppingListAndCancelKeepsOnlyThat)
{
    MakeList();
    OpenForm();
    const int pantryBefore = g_pShopMgr->GetPantryList().GetSize();
    const int itemsBefore = g_pShopMgr->GetMainList().GetSize();
    std::string caption, prompt;
    bool addShown = false;
    std::vector<std::string> rows;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);  // added to the shopping list
    DialogScript script;
    // The click on New is posted, not sent: it opens another modal dialog, and a sent click would
    // hold this step until that one had closed.
    script.OnDialog("Pantry Item List", [&](HWND d) {
        caption = ::ControlText(d);
        prompt = ::ControlText(FindChild(d, IDC_ITEMS_PROMPT));
        addShown = ::IsWindowVisible(FindChild(d, IDC_ITEMS_ADD_TO_SHOP)) != FALSE;
        ::PostMessageA(FindChild(d, IDC_ITEMS_NEW), BM_CLICK, 0, 0);
    });
    script.OnDialog("Shopping Item Edit", [&](HWND d) {
        SetControlText(FindChild(d, IDC_ITEM_INGREDIENT), "coffee beans");
        SetControlText(FindChild(d, IDC_ITEM_QUANTITY), "1");
        // Back in the list: the new entry, added to the shopping list, then Cancel.
        HWND list = ::GetWindow(d, GW_OWNER);
        ::PostMessageA(FindChild(list, IDC_ITEMS_ADD_TO_SHOP), BM_CLICK, 0, 0);
        ::PostMessageA(FindChild(list, IDCANCEL), BM_CLICK, 0, 0);
        // OK comes last in the step. The two clicks for the list are already queued by then and
        // are handled in the order they were posted, the addition before the Cancel.
        ClickButton(FindChild(d, IDOK));
    });
    Command(Form(), IDC_SHOP_PANTRY);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ("Check items for exclusion from the shopping list.", prompt);
    EXPECT_TRUE(addShown);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("The selectected item was successfully added to the current shopping list.", boxes.Boxes()[0].text);
    // The new entry existed in the pantry just for the dialog's session. Cancel drops it there,
    // but the copy on the shopping list must remain, so one count is unchanged and the other is
    // higher by one.
    EXPECT_EQ(pantryBefore, g_pShopMgr->GetPantryList().GetSize()) << "Cancel leaves the pantry as it was";
    EXPECT_EQ(itemsBefore + 1, g_pShopMgr->GetMainList().GetSize()) << "the item added stays";
    CShoppingListItem* added = g_pShopMgr->GetMainList().FindByName("coffee beans");
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(CString("Pantry"), added->m_strText);
    CShopMgr reader;
    ASSERT_TRUE(reader.OpenList("shopping"));
    EXPECT_NE(nullptr, reader.GetMainList().FindByName("coffee beans")) << "saved at once";
}

TEST_F(ShopFormTest, ClearAndRemoveTakesExactlyTheNamedList)
{
    MakeList();
    // Renaming and saving gives a second file beside the one MakeList wrote. "shop" is the
    // beginning of "shopping", so a removal that matched by prefix would take both.
    ASSERT_TRUE(g_pShopMgr->SetListName("shop"));
    ASSERT_TRUE(g_pShopMgr->SaveList());
    const std::string longer = ReadBytes(ShopFile("shopping"));
    ASSERT_FALSE(longer.empty());
    OpenForm();
    ASSERT_EQ(CString("shop"), Form()->GetListName());
    {
        DialogScript script;
        script.OnDialog("Clear Shopping List", [](HWND d) {
            ClickButton(FindChild(d, IDC_CLEAR_REMOVE_FILE));
            ClickButton(FindChild(d, IDOK));
        });
        Command(Form(), IDC_SHOP_CLEAR);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_FALSE(FileExists(ShopFile("shop")));
    EXPECT_EQ(longer, ReadBytes(ShopFile("shopping"))) << "a list whose name begins the same stays";
    // The combo must have lost the removed name and kept the other, and its edit field must be
    // empty; that is what makes the Save below ask for a name.
    const auto names = ComboBoxItems(Form()->GetNameCombo().m_hWnd);
    EXPECT_EQ((std::vector<std::string>{"shopping"}), names);
    EXPECT_EQ("", ControlText(Form(), IDC_SHOP_LIST_NAME));
    // A later Save asks for a name.
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    Command(Form(), IDC_SHOP_SAVE);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("You must provide a Shopping List name.", boxes.Boxes()[0].text);
}

TEST_F(ShopFormTest, ADamagedListFileIsRefusedAndLeftAsItIs)
{
    MakeList();
    const std::string damaged = "not a shopping list at all";
    // Written before the form opens, so that the form's list of names includes "bad" and it can be
    // chosen like a good one.
    WriteBytes(ShopFile("bad"), damaged);
    OpenForm();
    const std::vector<std::string> before = Lines();
    CComboBox& names = Form()->GetNameCombo();
    const int bad = names.FindStringExact(-1, "bad");
    ASSERT_GE(bad, 0);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        names.SetCurSel(bad);
        // Choosing a name also takes effect on CBN_CLOSEUP, so changing the combo's selection
        // alone would not load anything.
        Form()->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SHOP_LIST_NAME, CBN_CLOSEUP), reinterpret_cast<LPARAM>(names.m_hWnd));
        PumpAppMessages();
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("damaged"));
    }
    EXPECT_EQ(CString("shopping"), Form()->GetListName()) << "the list shown before comes back";
    EXPECT_EQ(before, Lines());
    // Saving what shows goes to its own file.
    Command(Form(), IDC_SHOP_SAVE);
    // Had the refused name stuck as the current one, this Save would have gone over the damaged
    // file.
    EXPECT_EQ(damaged, ReadBytes(ShopFile("bad")));

    // The same file chosen in the select dialog: refused, the dialog stays open.
    CSelectShopListDlg dlg(Form());
    std::vector<std::string> said;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        DialogScript script;
        script.OnDialog("Select Shopping List", [&](HWND d) {
            SetControlText(FindChild(d, IDC_SELECT_SHOP_NAME), "bad");
            ClickButton(FindChild(d, IDOK));
            // Looked at right after OK and before the Cancel, which is the one moment that tells a
            // refusal from an accepted name. The IDCANCEL result below then comes from the step's
            // own click.
            said.push_back(::IsWindow(d) && ::IsWindowVisible(d) ? "open" : "closed");
            ClickButton(FindChild(d, IDCANCEL));
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(script.Done());
        ASSERT_EQ(1u, boxes.Boxes().size());
    }
    EXPECT_EQ((std::vector<std::string>{"open"}), said);
    EXPECT_EQ(damaged, ReadBytes(ShopFile("bad"))) << "byte for byte";
}

TEST_F(ShopFormTest, TheSelectDialogNamesCutsCreatesAndFindsLists)
{
    MakeList();
    // The rows build on each other and must keep their order: the second makes "party" the current
    // list, and the refused names after it must leave it so. In the first row the result is
    // "shopping" in small letters, so the existing list's spelling wins over the typed one.
    const struct {
        const char* comment;
        const char* typed;
        std::vector<int> answers;  // the boxes' answers, in order
        INT_PTR result;
        const char* listAfter;
        size_t boxes;
    } rows[] = {
        {"another case of an existing list opens it without asking", "SHOPPING", {}, IDOK, "shopping", 0},
        {"a new name is created at once", "party", {IDYES}, IDOK, "party", 1},
        {"No to creating keeps the dialog open", "picnic", {IDNO}, IDCANCEL, "party", 1},
        {"other characters are refused", "my list", {IDOK}, IDCANCEL, "party", 1},
        {"an empty name asks for one", "", {IDOK}, IDCANCEL, "party", 1},
    };
    for (const auto& r : rows) {
        CSelectShopListDlg dlg(MainFrame());
        MessageBoxScript boxes;
        for (int a : r.answers)
            boxes.Answer(a);
        DialogScript script;
        std::string promptShown;
        script.OnDialog("Select Shopping List", [&](HWND d) {
            promptShown = ::IsWindowVisible(FindChild(d, IDC_SELECT_SHOP_PROMPT)) ? "shown" : "hidden";
            SetControlText(FindChild(d, IDC_SELECT_SHOP_NAME), r.typed);
            ClickButton(FindChild(d, IDOK));
            // Still showing: the name was refused.
            if (::IsWindowVisible(d))
                ClickButton(FindChild(d, IDCANCEL));
        });
        EXPECT_EQ(r.result, dlg.DoModal()) << r.comment;
        EXPECT_EQ("hidden", promptShown) << "mode 0: " << r.comment;
        EXPECT_EQ(r.boxes, boxes.Boxes().size()) << r.comment;
        EXPECT_EQ(CString(r.listAfter), g_pShopMgr->GetListName()) << r.comment;
    }
    // The test never saves after the dialog, so the file must come from the dialog's own creation.
    // The refused "picnic" must not leave one behind.
    EXPECT_TRUE(FileExists(ShopFile("party"))) << "created before anything is added";
    EXPECT_FALSE(FileExists(ShopFile("picnic")));

    // A ninth typed character is refused and cut; a recipe's prompt shows its name.
    CSelectShopListDlg dlg(MainFrame());
    // The loop above left the mode at its initial value, where the prompt is hidden. With kRecipe
    // it is shown and built from m_strItemName.
    dlg.m_nMode = CSelectShopListDlg::kRecipe;
    dlg.m_strItemName = "Pasta";
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    DialogScript script;
    std::string text, prompt;
    script.OnDialog("Select Shopping List", [&](HWND d) {
        prompt = ::ControlText(FindChild(d, IDC_SELECT_SHOP_PROMPT));
        HWND combo = FindChild(d, IDC_SELECT_SHOP_NAME);
        // Text set by program does not raise CBN_EDITCHANGE, so it is sent after each change as
        // typing would do. Eight characters are within the limit; the ninth brings one box and the
        // text goes back to "abcdefgh".
        SetControlText(combo, "abcdefgh");
        SendNotification(combo, CBN_EDITCHANGE);
        SetControlText(combo, "abcdefghi");
        SendNotification(combo, CBN_EDITCHANGE);
        text = ::ControlText(combo);
        SaveWindowPng(d, BuildDir() + "/shopping-select-list.png");
        ClickButton(FindChild(d, IDCANCEL));
    });
    dlg.DoModal();
    EXPECT_EQ("Pasta will be added to the Shopping List indicated below.", prompt);
    ASSERT_EQ(1u, boxes.Boxes().size()) << "eight characters pass silently";
    EXPECT_EQ("Shopping List name must be 8 or fewer characters.", boxes.Boxes()[0].text);
    EXPECT_EQ("abcdefgh", text.substr(0, 8));
    // The length is checked as well, since the first eight characters would be the same if nothing
    // had been cut.
    EXPECT_EQ(8u, text.size());
}

TEST_F(ShopFormTest, AStoreAddedThroughEditStoresReachesTheFormAfterCancel)
{
    OpenForm();
    // Counted before the dialogs open, because the test looks for a difference of one and not for
    // a fixed number of stores in the cookbook.
    const int before = Form()->GetSortCombo().GetCount();
    MessageBoxScript boxes;
    boxes.Answer(IDYES);  // "Add store Deli?"
    DialogScript script;
    // Posted: Edit Stores runs its own modal loop after this step returns.
    script.OnDialog("Assign Store Sections", [](HWND d) {
        SaveWindowPng(d, BuildDir() + "/shopping-store-sections.png");
        ::PostMessageA(FindChild(d, IDC_ASSIGN_EDIT_STORES), BM_CLICK, 0, 0);
    });
    script.OnDialog("Edit Stores", [](HWND d) {
        SetControlText(FindChild(d, IDC_STORES_NAME), "Deli");
        ClickButton(FindChild(d, IDC_STORES_ADD));
        SaveWindowPng(d, BuildDir() + "/shopping-edit-stores.png");
        // Cancel on the sections once they are back in front.
        ::PostMessageA(FindChild(::GetWindow(d, GW_OWNER), IDCANCEL), BM_CLICK, 0, 0);
        ClickButton(FindChild(d, IDOK));
    });
    Command(Form(), IDC_SHOP_STORES);
    EXPECT_TRUE(script.Done());
    // The sections dialog ended with Cancel, yet the store was already added in the inner dialog.
    // The form must therefore refill its sort choices whichever way the outer one closes.
    EXPECT_EQ(before + 1, Form()->GetSortCombo().GetCount()) << "the new store is a sort choice";
}

TEST_F(ShopFormTest, LeavingAModifiedListAsksAndAFailedSaveKeepsTheForm)
{
    MakeList();
    OpenForm();
    ::CheckDlgButton(Form()->m_hWnd, IDC_SHOP_REMOVE_PANTRY, BST_CHECKED);
    Command(Form(), IDC_SHOP_REMOVE_PANTRY);
    // Makes sure there is something to save; an unmodified list would not raise the question on
    // leaving.
    ASSERT_TRUE(g_pShopMgr->IsModified());
    // The file cannot be replaced: a folder stands where the new file goes.
    ::DeleteFileA(ShopFile("shopping").c_str());
    // A directory cannot be created where a file of that name exists, so the list file is deleted
    // first. With the folder in its place, writing the list must fail.
    ASSERT_TRUE(::CreateDirectoryA(ShopFile("shopping").c_str(), nullptr));
    {
        MessageBoxScript boxes;
        // Yes answers the question about saving and OK the message about the failure. The count
        // below is checked as at least one, and just the first box's text is fixed.
        boxes.Answer(IDYES);
        boxes.Answer(IDOK);
        Navigator().Navigate(NAV_HOME);
        PumpAppMessages();
        ASSERT_GE(boxes.Boxes().size(), 1u);
        EXPECT_EQ("Save changes now?", boxes.Boxes()[0].text);
    }
    EXPECT_NE(nullptr, Form()) << "the list was not saved: the form stays";
    ::RemoveDirectoryA(ShopFile("shopping").c_str());
    {
        // The same steps again with the folder gone. This time the save succeeds, so the form may
        // be left, which shows that the failed attempt did not lose the change.
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Navigator().Navigate(NAV_HOME);
        PumpAppMessages();
    }
    EXPECT_EQ(nullptr, Form());
    CShopMgr reader;
    ASSERT_TRUE(reader.OpenList("shopping"));
    // The ticked box comes back as 1 from the file, read by a manager that never saw the form.
    EXPECT_EQ(1, reader.m_nRemovePantry);
}

}  // namespace
