// The application's commands on the main menu: which items are enabled, and
// with which text, on every form kind of a writable and of a read-only
// cookbook; the item commands passed on to the form with their values; Add
// Recipe's save question; the display font; the help commands.

#include <gtest/gtest.h>

#include <windows.h>

#include <commdlg.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "CookbookStartup.h"
#include "DialogScript.h"
#include "DialogUtil.h"
#include "OutputContext.h"
#include "System.h"
#include "TestForms.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

// The form kinds that the enable matrix visits; 8 and 10 are not among them. Show must be able to
// reach each one, since it asserts the kind it arrives at.
const int16_t kAllKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 16, 17};

// Starts the application normally and puts CTestCommandForm into nine template slots. Tests then
// set the form's fields to decide what it answers to the menu, and read other fields to see which
// commands reached it.
class CommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartNormally();
        // Registration has to follow StartNormally, because the navigator exists only then.
        // RegisterTestForms is not called as well: it would ask for slots that are taken here, and
        // a taken slot fails the test.
        for (FormTemplate slot : {FormTemplate::Contents, FormTemplate::Category, FormTemplate::List,
                                  FormTemplate::RecipeView, FormTemplate::MealPlanView, FormTemplate::Shopping,
                                  FormTemplate::Specials, FormTemplate::RecipeEdit, FormTemplate::MealPlanEdit})
            RegisterTestTemplate(slot, RUNTIME_CLASS(CTestCommandForm));
    }

    // Brings up a form of the given kind with the id 0. The start form is reached by the home
    // command, the others by NAV_GOTO. Queued messages are dispatched before the kind is checked.
    // A failed check leaves only this helper, so the calling test goes on.
    void Show(int16_t kind)
    {
        if (kind == FORM_START)
            Navigator().Navigate(NAV_HOME);
        else
            Navigator().Navigate(NAV_GOTO, kind, 0);
        PumpAppMessages();
        ASSERT_EQ(Navigator().GetFormKind(), kind);
    }
    // Gives nullptr when the current form is of another class. Fetch it again after each Show, as
    // the navigator may have put another form in place.
    CTestCommandForm* Form() const { return dynamic_cast<CTestCommandForm*>(Navigator().GetCurrentForm()); }

    // The cookbook, connected again for reading only.
    void MakeReadOnly()
    {
        // Copied before the database is opened again, so the text does not depend on the
        // connection that is being replaced. The database object itself stays the same, and the
        // application's global pointer remains valid. The third argument of Open asks for
        // read-only access.
        CString connect = g_pDatabase->GetConnect();
        ASSERT_TRUE(g_pDatabase->Open(nullptr, FALSE, TRUE, connect));
        ASSERT_FALSE(g_pDatabase->CanUpdate());
    }

    // A WM_COMMAND with 0 in lParam is what a menu choice sends. SendMessage returns only after
    // the command has been handled, so a test can check its effects on the next line; a modal
    // dialog opens and closes within this call.
    void Command(UINT id) { MainFrame()->SendMessage(WM_COMMAND, id, 0); }
};

// For each command, the kinds where it is enabled with a writable cookbook and
// with a read-only one, when the form reports no selection.
struct MatrixRow {
    // Used only in failure messages, so two rows may share a name.
    const char* name;
    UINT id;
    std::set<int16_t> writable;
    std::set<int16_t> readOnly;
};

// Built from kAllKinds, so a kind added there is at once expected in each row that uses this set.
std::set<int16_t> Every()
{
    return std::set<int16_t>(std::begin(kAllKinds), std::end(kAllKinds));
}

// An empty set means that the item must be disabled on each kind visited.
const std::set<int16_t> kNone;
const std::set<int16_t> kPrintKinds = {3, 4, 5, 6, 7, 9, 12, 13, 14, 15};
const std::set<int16_t> kItemKinds = {3, 4, 5, 6, 11, 12, 13, 14, 15};
// The same kinds as kItemKinds, and 9 besides.
const std::set<int16_t> kShoppingKinds = {3, 4, 5, 6, 9, 11, 12, 13, 14, 15};
const std::set<int16_t> kServingsKinds = {5, 9, 12, 13, 14};
const std::set<int16_t> kEditKinds = {16, 17};

// Visits each kind twice, first with the writable cookbook and then with the read-only one, and
// compares the whole menu with the table each time. The forms are left as they come, with no
// selection reported, so items that need a selection are expected to be disabled throughout.
TEST_F(CommandsTest, EnableMatrixOfEveryFormKindWritableAndReadOnly)
{
    const MatrixRow rows[] = {
        {"Open", IDM_FILE_OPEN, Every(), Every()},
        {"Print", IDM_FILE_PRINT, kPrintKinds, kPrintKinds},
        {"Print Chapter (the form does not handle it)", IDM_FILE_PRINT_CHAPTER, kNone, kNone},
        {"Set Media Path", IDM_FILE_MEDIA_PATH, Every(), Every()},
        {"Exit", IDM_FILE_EXIT, Every(), Every()},
        {"Cut", IDM_EDIT_CUT, Every(), Every()},
        {"Copy", IDM_EDIT_COPY, Every(), Every()},
        {"Paste (nowhere to paste)", IDM_EDIT_PASTE, kNone, kNone},
        {"Delete (nothing selected)", IDM_EDIT_DELETE, kNone, kNone},
        {"Duplicate (nothing selected)", IDM_EDIT_DUPLICATE, kNone, kNone},
        {"Add Recipe", IDM_ADD_RECIPE, Every(), kNone},
        {"Add Meal Plan", IDM_ADD_MEAL_PLAN, Every(), kNone},
        // They write to the cookbook.
        {"Categories", IDM_EDIT_CATEGORIES, Every(), kNone},
        {"Chapters", IDM_EDIT_CHAPTERS, Every(), kNone},
        {"References", IDM_EDIT_REFERENCES, Every(), kNone},
        {"Contents", IDM_VIEW_CONTENTS, Every(), Every()},
        {"Start-up Window", IDM_VIEW_STARTUP, Every(), Every()},
        {"Font", IDM_VIEW_FONT, Every(), Every()},
        {"Add to Meal Plan", IDM_TOOLS_ADD_MEAL_PLAN, kItemKinds, kNone},
        {"Add to Shopping List", IDM_TOOLS_ADD_SHOPPING, kShoppingKinds, kShoppingKinds},
        {"Add to Calendar", IDM_TOOLS_ADD_CALENDAR, kItemKinds, kNone},
        {"Number of Servings", IDM_TOOLS_SERVINGS, kServingsKinds, kServingsKinds},
        {"Add to Frequent Items (no item)", IDM_TOOLS_ADD_FREQUENT, kNone, kNone},
        {"Add to Pantry (no item)", IDM_TOOLS_ADD_PANTRY, kNone, kNone},
        {"Spell Check", IDM_TOOLS_SPELL_CHECK, kEditKinds, kNone},
        {"Help Contents", IDM_HELP_CONTENTS, Every(), Every()},
        {"Search for Help", IDM_HELP_SEARCH, Every(), Every()},
        {"How to Use Help", IDM_HELP_USING, Every(), Every()},
        {"About", IDM_HELP_ABOUT, Every(), Every()},
        {"Categories", IDM_EDIT_CATEGORIES, Every(), kNone},
        {"Chapters", IDM_EDIT_CHAPTERS, Every(), kNone},
        {"References", IDM_EDIT_REFERENCES, Every(), kNone},
        // Their dialogs come with later parts of the program.
        {"Import", IDM_FILE_IMPORT, kNone, kNone},
        {"Export", IDM_FILE_EXPORT, kNone, kNone},
        {"Page Setup", IDM_FILE_PAGE_SETUP, kNone, kNone},
        {"Print Preferences", IDM_FILE_PRINT_PREFS, kNone, kNone},
        {"Add Ingredient", IDM_ADD_INGREDIENT, kNone, kNone},
        {"Find", IDM_EDIT_FIND, kNone, kNone},
        {"Edit Ingredient", IDM_EDIT_INGREDIENT, kNone, kNone},
        {"Store Sections", IDM_EDIT_STORE_SECTIONS, kNone, kNone},
    };
    // The writable pass must come first: MakeReadOnly reopens the shared database object, and
    // nothing in the loop makes it writable again.
    for (bool writable : {true, false}) {
        if (!writable)
            MakeReadOnly();
        for (int16_t kind : kAllKinds) {
            SCOPED_TRACE(std::string(writable ? "writable" : "read-only") + ", kind " + std::to_string(kind));
            Show(kind);
            auto menu = MenuStates();
            for (const MatrixRow& r : rows) {
                // Looked up with count first, because operator[] would add a missing id as a
                // disabled item, and the rows expecting kNone would then pass without the item
                // being in the menu.
                ASSERT_EQ(menu.count(r.id), 1u) << r.name;
                // For example, "Add to Meal Plan" uses kItemKinds when writable: kind 11 is in the
                // set, so the item must be enabled, and kind 9 is not, so it must be disabled.
                // Read-only uses kNone, which disables it on both.
                bool expected = (writable ? r.writable : r.readOnly).count(kind) != 0;
                EXPECT_EQ(menu[r.id].enabled, expected) << r.name;
            }
            // The texts without a selection.
            EXPECT_EQ(menu[IDM_EDIT_CUT].text, "Cu&t\tCtrl+X");
            EXPECT_EQ(menu[IDM_EDIT_COPY].text, "&Copy\tCtrl+C");
            EXPECT_EQ(menu[IDM_EDIT_PASTE].text, "&Paste\tCtrl+P");
            EXPECT_EQ(menu[IDM_EDIT_DELETE].text, "Delete");
            // The picture is for people to look at; nothing compares it. Kind 3 with a read-only
            // cookbook gives commands-kind3-readonly.png.
            SaveWindowPng(MainFrame()->m_hWnd,
                          BuildDir() + "/commands-kind" + std::to_string(kind) + (writable ? "" : "-readonly") +
                              ".png");
        }
    }
}

// Each row shows a form, changes what the form reports about its selection, and then looks at a
// single menu item. The comparison rows matter as much as the others: they show that the same
// answer has no effect on another kind, or that a second condition is needed.
TEST_F(CommandsTest, TheFormsSelectionDecidesItemsAndTexts)
{
    struct Row {
        const char* comment;
        int16_t kind;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*set)(CTestCommandForm&);
        UINT id;
        bool enabled;
        const char* text;  // nullptr: not looked at
    };
    const Row rows[] = {
        {"ingredient lines selected: Cut Ingredient", 16, [](CTestCommandForm& f) { f.m_bIngredientSelection = TRUE; },
         IDM_EDIT_CUT, true, "Cu&t Ingredient\tCtrl+X"},
        {"ingredient lines selected: Copy Ingredient", 16,
         [](CTestCommandForm& f) { f.m_bIngredientSelection = TRUE; }, IDM_EDIT_COPY, true,
         "&Copy Ingredient\tCtrl+C"},
        {"the same answer on another kind changes nothing", 17,
         [](CTestCommandForm& f) { f.m_bIngredientSelection = TRUE; }, IDM_EDIT_CUT, true, "Cu&t\tCtrl+X"},
        {"a paste place without a selection: Paste", 16, [](CTestCommandForm& f) { f.m_bCanPaste = TRUE; },
         IDM_EDIT_PASTE, true, "&Paste\tCtrl+P"},
        {"over selected lines without ingredient data: no Paste", 16,
         [](CTestCommandForm& f) { f.m_bCanPaste = f.m_bIngredientSelection = TRUE; }, IDM_EDIT_PASTE, false,
         "&Paste\tCtrl+P"},
        {"contents, a recipe selected: Delete Recipe", 11, [](CTestCommandForm& f) { f.m_nSelectionKind = 100; },
         IDM_EDIT_DELETE, true, "Delete Recipe"},
        {"contents, a meal plan selected: Delete Meal Plan", 11,
         [](CTestCommandForm& f) { f.m_nSelectionKind = 200; }, IDM_EDIT_DELETE, true, "Delete Meal Plan"},
        {"contents, a recipe selected, with the dialog: Duplicate", 11,
         [](CTestCommandForm& f) {
             // Duplicate needs both values: the next row sets only the selection and expects the
             // item to be disabled.
             f.m_nSelectionKind = 100;
             f.m_bCanDuplicate = TRUE;
         },
         IDM_EDIT_DUPLICATE, true, nullptr},
        {"contents, a recipe selected, no dialog: no Duplicate", 11,
         [](CTestCommandForm& f) { f.m_nSelectionKind = 100; }, IDM_EDIT_DUPLICATE, false, nullptr},
        {"contents, a meal plan selected: no Duplicate", 11, [](CTestCommandForm& f) { f.m_nSelectionKind = 200; },
         IDM_EDIT_DUPLICATE, false, nullptr},
        {"shopping item with an ingredient: Frequent", 7, [](CTestCommandForm& f) { f.m_bSelectedIngredient = TRUE; },
         IDM_TOOLS_ADD_FREQUENT, true, nullptr},
        {"shopping item with an ingredient: Pantry", 7, [](CTestCommandForm& f) { f.m_bSelectedIngredient = TRUE; },
         IDM_TOOLS_ADD_PANTRY, true, nullptr},
        {"contents with a chapter to print", 11, [](CTestCommandForm& f) { f.m_bHandlesPrintChapter = TRUE; },
         IDM_FILE_PRINT_CHAPTER, true, nullptr},
    };
    // The rows rely on Show giving a form whose fields are at their defaults, even when the kind
    // stays the same. The row with no dialog follows one that set m_bCanDuplicate on the same kind
    // and sets nothing back.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.comment);
        Show(r.kind);
        ASSERT_NE(Form(), nullptr);
        // Set after Show and before MenuStates, since the form is asked for its answers while the
        // menu is being updated.
        r.set(*Form());
        auto menu = MenuStates();
        EXPECT_EQ(menu[r.id].enabled, r.enabled);
        if (r.text) {
            EXPECT_EQ(menu[r.id].text, r.text);
        }
    }
    // Asking for the chapter's state passes 0; the command itself passes 1.
    ASSERT_FALSE(Form()->m_printChapterValues.empty());
    // The form of the last table row is still showing, and it is the one that handles the chapter
    // command. That row has to stay last for this check.
    EXPECT_EQ(Form()->m_printChapterValues.back(), 0);
    Command(IDM_FILE_PRINT_CHAPTER);
    EXPECT_EQ(Form()->m_printChapterValues.back(), 1);
}

// Sets the same two fields as the table row that expects no Paste over selected lines. The
// ingredient format on the clipboard is the only difference, so it must be what enables the item
// and changes its text.
TEST_F(CommandsTest, PasteIngredientWhenTheClipboardHoldsIngredientLines)
{
    Show(FORM_RECIPE_EDIT);
    Form()->m_bCanPaste = Form()->m_bIngredientSelection = TRUE;
    // Registered clipboard formats are never 0, so this shows that start-up registered the format.
    ASSERT_NE(g_cfIngredient, 0u);
    ASSERT_TRUE(::OpenClipboard(MainFrame()->m_hWnd));
    ::EmptyClipboard();
    // The clipboard takes only movable memory and owns the block once it has accepted it, so the
    // test does not free it. The bytes stay zero, as the update is expected to go by the presence
    // of the format.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 520);
    ::SetClipboardData(g_cfIngredient, block);
    ::CloseClipboard();
    // The clipboard was closed just before, because only one window can have it open and the menu
    // update needs to open it.
    auto menu = MenuStates();
    EXPECT_TRUE(menu[IDM_EDIT_PASTE].enabled);
    EXPECT_EQ(menu[IDM_EDIT_PASTE].text, "&Paste Ingredient\tCtrl+P");
    // The clipboard is closed again after the update.
    ASSERT_TRUE(::OpenClipboard(MainFrame()->m_hWnd));
    ::EmptyClipboard();
    ::CloseClipboard();
}

// A menu id may differ from the id that the form receives: IDM_FILE_PRINT arrives as
// ID_PRINT_CURRENT, while IDM_EDIT_CUT arrives unchanged. The commands are sent directly, so they
// are expected to arrive even where the matrix has the item disabled, such as Delete on contents
// with no selection.
TEST_F(CommandsTest, ItemCommandsArePassedToTheFormWithTheirValues)
{
    struct Row {
        int16_t kind;
        UINT menu;
        UINT form;
        // For the rating items this is 3 minus the offset from IDM_RATING_FIRST: the first item
        // gives 3, the fourth 0 and the fifth -1. The other rows expect 0.
        LPARAM value;
    };
    const Row rows[] = {
        {5, IDM_FILE_PRINT, ID_PRINT_CURRENT, 0},
        {16, IDM_EDIT_CUT, IDM_EDIT_CUT, 0},
        {16, IDM_EDIT_COPY, IDM_EDIT_COPY, 0},
        {16, IDM_EDIT_PASTE, IDM_EDIT_PASTE, 0},
        {11, IDM_EDIT_DELETE, IDM_EDIT_DELETE, 0},
        {11, IDM_EDIT_DUPLICATE, IDM_EDIT_DUPLICATE, 0},
        {3, IDM_TOOLS_ADD_MEAL_PLAN, ID_ADD_TO_MEAL_PLAN, 0},
        {3, IDM_TOOLS_ADD_SHOPPING, ID_ADD_TO_SHOPPING_LIST, 0},
        {3, IDM_TOOLS_ADD_CALENDAR, ID_ADD_TO_CALENDAR, 0},
        {5, IDM_TOOLS_SERVINGS, ID_NUMBER_OF_SERVINGS, 0},
        {7, IDM_TOOLS_ADD_FREQUENT, ID_ADD_TO_FREQUENT, 0},
        {7, IDM_TOOLS_ADD_PANTRY, ID_ADD_TO_PANTRY, 0},
        {16, IDM_TOOLS_SPELL_CHECK, IDM_TOOLS_SPELL_CHECK, 0},
        {5, IDM_TOOLS_ADD_SPECIALS, ID_ADD_TO_SPECIALS, 0},
        {11, IDM_RATING_FIRST, ID_ASSIGN_RATING, 3},
        {11, IDM_RATING_FIRST + 1, ID_ASSIGN_RATING, 2},
        {11, IDM_RATING_FIRST + 2, ID_ASSIGN_RATING, 1},
        {11, IDM_RATING_FIRST + 3, ID_ASSIGN_RATING, 0},
        {3, IDM_RATING_FIRST + 4, ID_ASSIGN_RATING, -1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.menu);
        Show(r.kind);
        // Cleared so that an id left by an earlier command cannot satisfy the check when nothing
        // arrives.
        Form()->m_nLastCommand = 0;
        Command(r.menu);
        EXPECT_EQ(Form()->m_nLastCommand, r.form);
        EXPECT_EQ(Form()->m_lLastValue, r.value);
    }
}

// Follows one edit form through four uses of Add Recipe. The counters m_nUpdates and m_nSaves add
// up over the blocks, so each expected number includes what the blocks before it did. Each block
// has a message box script of its own, which keeps an answer from reaching the next block.
TEST_F(CommandsTest, AddRecipeAsksOnlyWhenTheEditedRecipeChanged)
{
    Show(FORM_RECIPE_EDIT);
    CTestCommandForm* form = Form();
    {
        // Unchanged: no question; the same form edits a new recipe.
        MessageBoxScript none;
        Command(IDM_ADD_RECIPE);
        // The same pointer shows that the form was reused and not replaced, so the counters can go
        // on being read through it.
        EXPECT_EQ(Form(), form);
        EXPECT_EQ(form->m_nUpdates, 1);
        EXPECT_EQ(form->m_nSaves, 0);
    }
    form->m_nModified = 1;
    {
        MessageBoxScript boxes;
        // The answer has to be queued before the command, because the box opens and closes inside
        // Command.
        boxes.Answer(IDCANCEL);
        Command(IDM_ADD_RECIPE);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "Save changes now?");
        EXPECT_EQ(form->m_nUpdates, 1) << "Cancel stops";
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        form->m_nSaveAnswer = IDCANCEL;  // a save that did not go through keeps the typed recipe
        Command(IDM_ADD_RECIPE);
        EXPECT_EQ(form->m_nSaves, 1);
        // Still 1 from the first block: the save was tried, but as it answered IDCANCEL the new
        // recipe was not started.
        EXPECT_EQ(form->m_nUpdates, 1);
        EXPECT_EQ(form->m_nModified, 1);
    }
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);  // No drops the change: the new recipe starts unchanged
        Command(IDM_ADD_RECIPE);
        EXPECT_EQ(form->m_nSaves, 1);
        // Only the first block and this one got as far as a new recipe, which makes 2, and the
        // save count stays as it was.
        EXPECT_EQ(form->m_nUpdates, 2);
        EXPECT_EQ(form->m_nModified, 0);
    }
    // From another form, Add Meal Plan opens its edit form on a new meal plan.
    form->m_nModified = 0;
    Show(FORM_CONTENTS);
    MessageBoxScript none;
    Command(IDM_ADD_MEAL_PLAN);
    EXPECT_EQ(Navigator().GetFormKind(), FORM_MEALPLAN_EDIT);
    // An empty id stands for a meal plan that is not stored yet.
    EXPECT_TRUE(Navigator().GetMealPlanId().IsEmpty());
}

TEST_F(CommandsTest, TheFontDialogStoresTheDisplayFont)
{
    SystemSettings& settings = g_pSystem->GetSettings();
    // Starts at 1 so that the 0 expected at the end can only come from the dialog's result being
    // stored.
    settings.nFixedFont = 1;
    std::strcpy(settings.font.lfFaceName, "Liberation Serif");
    settings.font.lfHeight = -16;
    // Cleared before the command so that the check at the end shows the command set it. It is a
    // global, and is cleared again afterwards for later tests.
    g_bRepaintAll = false;
    Show(FORM_SHOPPING);
    uint32_t help = 0;
    int printerFaces = 0;
    DialogScript script;
    // The callback runs while the modal dialog is open inside Command, so it must be in place
    // before the command is sent. It has to press OK itself, or the dialog would stay open.
    script.OnDialog("Font", [&](HWND dialog) {
        // Read while the dialog is open, because the earlier topic is put back when it closes.
        help = g_nHelpContext;
        // The face list marks each face's kind in its item data.
        HWND faces = ::GetDlgItem(dialog, 0x470);
        const int count = static_cast<int>(::SendMessageA(faces, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i)
            if (LOWORD(::SendMessageA(faces, CB_GETITEMDATA, i, 0)) & DEVICE_FONTTYPE)
                ++printerFaces;
        SaveWindowPng(dialog, BuildDir() + "/commands-font-dialog.png");
        ClickButton(FindChild(dialog, IDOK));
    });
    Command(IDM_VIEW_FONT);
    EXPECT_TRUE(script.Done());
    // Printer faces are listed beside the screen's whenever there is a printer.
    PRINTDLGA printer = {};
    // PD_RETURNDEFAULT fetches the default printer without showing a dialog and fails when there
    // is none, in which case the check for printer faces is skipped. The two returned handles
    // belong to the caller and are freed.
    printer.lStructSize = sizeof printer;
    printer.Flags = PD_RETURNDEFAULT;
    if (::PrintDlgA(&printer)) {
        ::GlobalFree(printer.hDevMode);
        ::GlobalFree(printer.hDevNames);
        EXPECT_GT(printerFaces, 0) << "printer fonts offered";
    }
    EXPECT_EQ(help, 2022u);
    EXPECT_NE(g_nHelpContext, 2022u) << "the topic is restored";
    EXPECT_EQ(settings.nFixedFont, 0);
    EXPECT_STREQ(settings.font.lfFaceName, "Liberation Serif");
    // The width field carries the point size here: 12 points would be stored as 120. A whole
    // number of points therefore leaves no remainder when divided by 10.
    EXPECT_GT(settings.font.lfWidth, 0) << "the point size in tenths";
    EXPECT_EQ(settings.font.lfWidth % 10, 0);
    EXPECT_EQ(Form()->m_nFontsApplied, 1) << "the shopping form lays out its list again";
    EXPECT_TRUE(g_bRepaintAll) << "the text windows lay out anew";
    g_bRepaintAll = false;
}

TEST_F(CommandsTest, OpenSwitchesToTheChosenCookbook)
{
    // Cancelled in the file dialog: the cookbook stays open as it was.
    CCookbookDatabase* before = g_pDatabase;
    int asked = 0;
    // Stands in for the file dialog; FALSE means that the user cancelled.
    SetCookbookFileChooser([&asked](HWND, CString&, CString&) {
        ++asked;
        return FALSE;
    });
    Command(IDM_FILE_OPEN);
    EXPECT_EQ(asked, 1);
    // Only the pointers are compared, which shows that no other database object took the place of
    // the first.
    EXPECT_EQ(g_pDatabase, before);

    // A copy of the working cookbook under another name, so opening it can succeed and the stored
    // path tells the two apart.
    std::string other = ProgramFile("OTHER.PRV");
    ASSERT_TRUE(::CopyFileA(CookbookPath().c_str(), other.c_str(), FALSE));
    // The lambda refers to the local path, so it must not be called after the test body has ended;
    // TearDown takes the chooser away.
    SetCookbookFileChooser([&](HWND, CString& path, CString& title) {
        path = other.c_str();
        title = "OTHER.PRV";
        return TRUE;
    });
    MessageBoxScript none;
    Command(IDM_FILE_OPEN);
    // Read from the global again, since opening another cookbook may have replaced the object that
    // `before` points to.
    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(g_pDatabase->CanUpdate());
    EXPECT_EQ(ReadSettingText("General", "LastUsed"), other);
}

TEST_F(CommandsTest, HelpCommandsOpenTheirFiles)
{
    // A help call as the handler received it, with the folder cut from the file name so that the
    // checks do not depend on where the program folder lies.
    struct Seen {
        std::string file;
        UINT command;
        DWORD_PTR data;
    };
    std::vector<Seen> seen;
    HelpHandler previous = SetHelpHandler([&](HWND, const char* file, UINT command, DWORD_PTR data) {
        std::string name = file ? file : "";
        // A path such as "C:\x\A.HLP" is cut to "A.HLP". Without a backslash the search gives
        // npos, and adding 1 makes it 0, so the whole name is kept.
        seen.push_back({name.substr(name.find_last_of('\\') + 1), command, data});
        return TRUE;
    });
    // The context command is expected to hand on this value as its data.
    g_nHelpContext = 2049;
    Command(IDM_HELP_CONTENTS);
    Command(IDM_HELP_SEARCH);
    Command(IDM_HELP_USING);
    Command(IDM_HELP_COOKING);
    Command(IDM_HELP_CONTEXT);
    // Put back before the first ASSERT, which could leave the test early while the handler still
    // refers to the local list.
    SetHelpHandler(previous);
    // Must be an ASSERT, because the lines below index all five entries.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].file, "VXCULINX.HLP");
    EXPECT_EQ(seen[0].command, static_cast<UINT>(HELP_INDEX));
    EXPECT_EQ(seen[1].command, static_cast<UINT>(HELP_PARTIALKEY));
    // With HELP_PARTIALKEY the data is a pointer to the key text and not a number, so it is
    // compared as a string.
    EXPECT_STREQ(reinterpret_cast<const char*>(seen[1].data), "");
    EXPECT_EQ(seen[2].command, static_cast<UINT>(HELP_HELPONHELP));
    EXPECT_EQ(seen[3].file, "ZAVUDO.HLP");
    EXPECT_EQ(seen[4].command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(seen[4].data, 2049u);
}

}  // namespace
