// The recipe edit form in the application on FAVORITE: a recipe opened from
// its id shows every field and line; the pane's fields check what is typed;
// the chapter is chosen or made; the save question and the Save button store
// what was typed, and the cookbook holds it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogScript.h"
#include "EditFormFixture.h"
#include "EditSidePanels.h"
#include "FaceListBox.h"
#include "IngredientLineDlg.h"
#include "IngData.h"
#include "RcpScrollWnd.h"
#include "RecipeData.h"
#include "RecipeEditForm.h"
#include "CookbookDatabase.h"
#include "TestSupport.h"
#include "VtSpellResource.h"
#include "WindowHarness.h"
#include "ViewerIds.h"
#include "resource.h"

namespace {

constexpr int32_t kChili = 16;  // Beef and Bean Chili, twelve lines, Main Dishes

constexpr int32_t kGreekSalad = 12;

class RecipeEditFormTest : public EditFormFixture {
protected:
    std::string Lines(const std::string& id) const
    {
        // The stored lines in their order, by ingredient id and amount.
        return Query("SELECT group_concat(ITEM || ':' || MIN_QTY, ' ') FROM (SELECT ITEM, MIN_QTY FROM QUANTITY "
                     "WHERE RECIPE='" + id + "' ORDER BY QUANTITY)");
    }
};

TEST_F(RecipeEditFormTest, AStoredRecipeShowsEveryFieldAndLine)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    EXPECT_EQ("Beef and Bean Chili", FieldText(IDC_PANE_TITLE));
    EXPECT_EQ("6", FieldText(IDC_PANE_SERVINGS));
    EXPECT_EQ("Main Dishes", ControlTextOf(::GetDlgItem(Form()->m_hWnd, IDC_EDIT_CHAPTER_COMBO)));
    const std::vector<std::string> rows = ListRows();
    EXPECT_EQ(12u, rows.size());
    EXPECT_EQ(0, Form()->GetModifiedFlag()) << "showing a recipe changes nothing";
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(MainFrame()->m_hWnd, ScreenshotFile("recipe-edit-form.png")));
}

// Add Recipe, then every field typed as a user types it, five lines through
// the line editor (a unit in the plural, an ingredient by its plural found
// among the sound-alike candidates), Save into a chapter that does not exist
// yet: the cookbook holds exactly what was typed.
TEST_F(RecipeEditFormTest, ANewRecipeTypedFieldByFieldIsStoredAsTyped)
{
    const int recipesBefore = Count("RECIPE", "");
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_RECIPE);
    PumpAppMessages();
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ("", FieldText(IDC_PANE_TITLE));
    EXPECT_EQ(1u, ListRows().size()) << "one blank line to type into";

    HWND combo = ::GetDlgItem(Form()->m_hWnd, IDC_EDIT_CHAPTER_COMBO);
    Type(::GetWindow(combo, GW_CHILD), "Picnic Food");
    Type(Field(IDC_PANE_TITLE), "Summer Bean Salad");
    Type(Field(IDC_PANE_SUBTITLE), "With herbs");
    Type(Field(IDC_PANE_INTRO), "Best made a day ahead.");
    Retype(Field(IDC_PANE_SERVINGS), "6");
    Type(Field(IDC_PANE_YIELD), "bowls");
    Type(Field(IDC_PANE_DIRECTIONS), "Mix everything. Chill.");
    Retype(Field(IDC_PANE_PREP_TIME), "0:20");
    Retype(Field(IDC_PANE_COOK_TIME), "1:75");
    Retype(Field(IDC_PANE_STAND_TIME), "30");
    Retype(Field(IDC_PANE_COST), "4.5");
    Type(Field(IDC_PANE_COST_UNIT), "USD");
    Type(Field(IDC_PANE_SOURCE), "Aunt May");
    Type(Field(IDC_PANE_DATE), "1998");
    Type(Field(IDC_PANE_PAGE), "12");
    ::SetFocus(Field(IDC_PANE_TITLE));
    PumpAppMessages();
    EXPECT_EQ("2:15", FieldText(IDC_PANE_COOK_TIME)) << "the time is written back when left";
    EXPECT_EQ("0:30", FieldText(IDC_PANE_STAND_TIME));

    DoubleClickLine(0);
    ASSERT_NE(nullptr, LineEditor()) << "a double click opens the line editor";
    const struct {
        const char* quantity;
        const char* unit;
        const char* name;
        const char* preparation;
    } lines[] = {
        {"1 1/2", "cups", "tomatoes", "diced"},
        {"2", "tablespoon", "olive oil", ""},
        {"1 to 2", "Cloves", "garlic", "minced"},
        {"1/2", "teaspoon", "salt", ""},
        {"3", "", "scallions", "sliced"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        ASSERT_NE(nullptr, LineEditor());
        Retype(LineControl(IDC_LINE_QUANTITY), line.quantity);
        Retype(::GetWindow(LineControl(IDC_LINE_UNIT), GW_CHILD), line.unit);
        Retype(::GetWindow(LineControl(IDC_LINE_INGREDIENT), GW_CHILD), line.name);
        Retype(LineControl(IDC_LINE_PREPARATION), line.preparation);
        Key(VK_RETURN);
    }
    ASSERT_NE(nullptr, LineEditor());
    EXPECT_EQ(5, Pane()->GetCurrentIndex()) << "Enter on the last line appends a blank one";
    Key(VK_ESCAPE);
    PumpAppMessages();
    EXPECT_EQ(nullptr, LineEditor()) << "Escape closes the line editor";
    const std::vector<std::string> rows = ListRows();
    ASSERT_EQ(6u, rows.size());
    EXPECT_EQ("1 1/2 cups tomatoes, diced", rows[0]) << "a measure above one and the ingredient in their plurals";
    EXPECT_EQ("3 scallions, sliced", rows[4]);
    EXPECT_EQ(1, Form()->GetModifiedFlag());

    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);  // "Chapter does not exist.  Add it?"
        Command(Form(), IDC_EDIT_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Chapter does not exist.  Add it?", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(0, Form()->GetModifiedFlag()) << "saved";
    EXPECT_EQ(recipesBefore + 1, Count("RECIPE", ""));
    const std::string chapter = Query("SELECT COOKBOOK FROM COOKBOOK WHERE TITLE='Picnic Food'");
    ASSERT_FALSE(chapter.empty()) << "the new chapter is stored";
    const std::string id = Query("SELECT RECIPE FROM RECIPE WHERE TITLE='Summer Bean Salad'");
    ASSERT_FALSE(id.empty());
    const std::string where = " FROM RECIPE WHERE RECIPE='" + id + "'";
    const struct {
        const char* column;
        const char* value;
    } columns[] = {
        {"SUBTITLE", "With herbs"}, {"INTRO", "Best made a day ahead."}, {"SERVINGS", "6"}, {"YIELD_UNIT", "bowls"},
        {"DIRECTIONS", "Mix everything. Chill."}, {"PREP_MIN", "20"}, {"COOK_MIN", "135"}, {"STND_MIN", "30"},
        {"COST_UNIT", "USD"}, {"SOURCE", "Aunt May"}, {"DATE_FLD", "1998"}, {"PAGE", "12"},
    };
    for (const auto& c : columns)
        EXPECT_EQ(c.value, Query(std::string("SELECT ") + c.column + where)) << c.column;
    EXPECT_EQ(4.5, std::stod(Query("SELECT COST" + where)));
    EXPECT_EQ(chapter, Query("SELECT COOKBOOK" + where));
    EXPECT_EQ(chapter, g_NewRecipeChapter.GetText()) << "the next new recipe starts in it";
    // Five lines, as typed; the blank one the editor appended is not stored.
    EXPECT_EQ(5, Count("QUANTITY", "RECIPE='" + id + "'"));
    const struct {
        const char* item;
        const char* unit;
        double minimum;
        double maximum;
        const char* preparation;
    } stored[] = {
        {"000049", "000004", 1.5, 1.5, "diced"},
        {"000088", "000003", 2, 2, ""},
        {"000039", "000018", 1, 2, "minced"},
        {"000018", "000002", 0.5, 0.5, ""},
        {"000043", "000001", 3, 3, "sliced"},
    };
    for (const auto& l : stored) {
        SCOPED_TRACE(l.item);
        const std::string row = " FROM QUANTITY WHERE RECIPE='" + id + "' AND ITEM='" + l.item + "'";
        EXPECT_EQ(l.unit, Query("SELECT UNIT" + row));
        EXPECT_EQ(l.minimum, std::stod(Query("SELECT MIN_QTY" + row)));
        EXPECT_EQ(l.maximum, std::stod(Query("SELECT MAX_QTY" + row)));
        EXPECT_EQ(l.preparation, Query("SELECT COALESCE(PREPARATN, '')" + row));
        EXPECT_EQ("I", Query("SELECT TYPE" + row));
    }
}

// A stored recipe changed as a user would: lines moved (cut and pasted
// further down) and deleted, two lines copied from another recipe and pasted,
// a misspelt word replaced by the speller, the nutrition overridden; each
// Save leaves the cookbook with exactly that.
TEST_F(RecipeEditFormTest, AStoredRecipeIsChangedAndSaved)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    // Twelve lines: oil, beef, onion, garlic, chili powder, cumin, oregano,
    // tomatoes, beans, water, salt, cheddar.
    EXPECT_EQ("000089:1.0 000112:1.0 000040:1.0 000039:3.0 000023:2.0 000021:1.0 000029:1.0 000076:2.0 000075:1.0 "
              "000118:1.0 000018:1.0 000102:0.5",
              Lines("000016"));
    Retype(Field(IDC_PANE_TITLE), "Beef, Bean and Corn Chili");
    // The oil moves below the onion: cut, then pasted above the garlic.
    ClickLine(0);
    FormCommand(IDM_EDIT_CUT);
    EXPECT_EQ(11u, ListRows().size());
    ClickLine(2);
    FormCommand(IDM_EDIT_PASTE);
    EXPECT_EQ(12u, ListRows().size());
    EXPECT_EQ("1 tablespoon vegetable oil", ListRows()[2]);
    // The water goes, through the side panel's Delete Ingredient.
    DoubleClickLine(9);
    ASSERT_NE(nullptr, LineEditor());
    ASSERT_NE(nullptr, Pane()->GetSidePanel());
    HWND remove = ::GetDlgItem(Pane()->GetSidePanel()->m_hWnd, IDC_PANEL_DELETE_LINE);
    SendNotification(remove, BN_CLICKED);
    PumpAppMessages();
    EXPECT_EQ(11u, ListRows().size());
    Key(VK_ESCAPE);
    EXPECT_EQ(nullptr, LineEditor());

    // The speller finds the one word it does not know and puts its first suggestion in.
    Retype(Field(IDC_PANE_DIRECTIONS), "Brown the beef, add the beans and simmer.");
    Retype(Field(IDC_PANE_INTRO), "Top with chopped egggs.");
    {
        std::string word;
        DialogScript script;
        script.OnDialog("Check Spelling", [&](HWND dialog) {
            word = ::ControlText(FindChild(dialog, IDC_VTSPELL_WORD));
            HWND list = FindChild(dialog, IDC_VTSPELL_SUGGESTIONS);
            ::SendMessageA(list, LB_SETCURSEL, 0, 0);
            SendNotification(list, LBN_SELCHANGE);
            ClickButton(FindChild(dialog, IDC_VTSPELL_CHANGE));
        });
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        FormCommand(IDM_TOOLS_SPELL_CHECK);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ("egggs", word);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Spelling Check is Complete", boxes.Boxes()[0].text);
    }
    EXPECT_EQ("Top with chopped eggs.", FieldText(IDC_PANE_INTRO)) << "the pane shows the corrected text";

    // The nutrition: 500 calories, kept as typed.
    {
        DialogScript script;
        script.OnDialog("Edit Recipe Nutrition", [](HWND dialog) {
            SetControlText(FindChild(dialog, IDC_NUTRITION_CALORIES), "500");
            ::SendMessageA(FindChild(dialog, IDC_NUTRITION_READ_ONLY), BM_SETCHECK, BST_CHECKED, 0);
            ClickButton(FindChild(dialog, IDOK));
        });
        FormCommand(ID_VIEWER_EDIT_NUTRITION);
        EXPECT_TRUE(script.Done());
    }
    {
        MessageBoxScript none;
        Command(Form(), IDC_EDIT_SAVE);
    }
    EXPECT_EQ(0, Form()->GetModifiedFlag());
    EXPECT_EQ("Beef, Bean and Corn Chili", Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000016'"));
    EXPECT_EQ("Top with chopped eggs.", Query("SELECT INTRO FROM RECIPE WHERE RECIPE='000016'"));
    EXPECT_EQ("000112:1.0 000040:1.0 000089:1.0 000039:3.0 000023:2.0 000021:1.0 000029:1.0 000076:2.0 000075:1.0 "
              "000018:1.0 000102:0.5",
              Lines("000016"));
    EXPECT_EQ("500.0", Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));
    EXPECT_EQ("1", Query("SELECT READ_ONLY FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));
    EXPECT_NEAR(935.654, std::stod(Query("SELECT SODIUM FROM RCP_NUTRITION WHERE ITEM_ID='000016'")), 0.001)
        << "not edited, not rounded";

    // Two lines of the Greek Salad copied, pasted at the chili's end.
    Command(Form(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, OpenEditor(kGreekSalad));
    const std::vector<std::string> salad = ListRows();
    ClickLine(0);
    ::SendMessageA(Field(IDC_PANE_LINES), LB_SETSEL, TRUE, 1);
    FormCommand(IDM_EDIT_COPY);
    EXPECT_EQ(0, Form()->GetModifiedFlag()) << "copying changes nothing";
    Command(Form(), IDC_FORM_BACK);
    ASSERT_NE(nullptr, OpenEditor(kChili));
    ::SetFocus(Field(IDC_PANE_LINES));
    FormCommand(IDM_EDIT_PASTE);
    const std::vector<std::string> rows = ListRows();
    ASSERT_EQ(13u, rows.size());
    EXPECT_EQ(salad[0], rows[11]);
    EXPECT_EQ(salad[1], rows[12]);
    {
        MessageBoxScript none;
        Command(Form(), IDC_EDIT_SAVE);
    }
    EXPECT_EQ(13, Count("QUANTITY", "RECIPE='000016'"));
    EXPECT_EQ(Query("SELECT ITEM FROM QUANTITY WHERE RECIPE='000012' ORDER BY QUANTITY LIMIT 1"),
              Query("SELECT ITEM FROM QUANTITY WHERE RECIPE='000016' ORDER BY QUANTITY LIMIT 1 OFFSET 11"));
}

// Leaving a changed recipe asks "Save changes now?": Cancel stays with the
// change, No leaves without it, Yes stores it and leaves; a save the
// cookbook refuses says so, keeps the form with its text and the stored
// recipe as it was.
TEST_F(RecipeEditFormTest, TheSaveQuestionDoesWhatEachAnswerSays)
{
    const struct {
        const char* comment;
        int answer;
        bool refuse;      // the cookbook refuses the write
        bool leaves;
        const char* titleAfter;
    } rows[] = {
        {"Cancel stays with the change", IDCANCEL, false, false, "Beef and Bean Chili"},
        {"No leaves without it", IDNO, false, true, "Beef and Bean Chili"},
        {"Yes with a refused write stays, text kept", IDYES, true, false, "Beef and Bean Chili"},
        {"Yes stores it and leaves", IDYES, false, true, "Chili for a Crowd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        if (!Form()) {
            ASSERT_NE(nullptr, OpenEditor(kChili));
        }
        Retype(Field(IDC_PANE_TITLE), "Chili for a Crowd");
        ASSERT_EQ(1, Form()->GetModifiedFlag());
        if (row.refuse)
            ExecuteOnCookbook(CookbookPath(), "CREATE TRIGGER refuse BEFORE INSERT ON RECIPE BEGIN "
                                              "SELECT RAISE(ABORT, 'disk full'); END");
        {
            MessageBoxScript boxes;
            boxes.Answer(row.answer);
            for (int i = 0; i < 4; ++i)
                boxes.Answer(IDOK);  // the driver's message, then the form's
            Command(Form(), IDC_FORM_BACK);
            EXPECT_EQ("Save changes now?", boxes.Boxes()[0].text);
            if (row.refuse) {
                ASSERT_GE(boxes.Boxes().size(), 2u);
                EXPECT_EQ("Unable to save recipe.  Recipe name may already be in use.", boxes.Boxes().back().text);
            }
        }
        EXPECT_EQ(row.leaves, Form() == nullptr);
        if (!row.leaves) {
            EXPECT_EQ("Chili for a Crowd", FieldText(IDC_PANE_TITLE)) << "nothing typed is lost";
            EXPECT_EQ(1, Form()->GetModifiedFlag());
        }
        EXPECT_EQ(row.titleAfter, Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000016'"));
        EXPECT_EQ(12, Count("QUANTITY", "RECIPE='000016'")) << "the stored recipe is whole";
        if (row.refuse)
            ExecuteOnCookbook(CookbookPath(), "DROP TRIGGER refuse");
        if (Form()) {
            MessageBoxScript boxes;
            boxes.Answer(IDNO);
            Command(Form(), IDC_FORM_BACK);
        }
    }
}

// The pane's fields check what is typed: servings, cost, length limits, line
// breaks in one-line fields, times; Tab and Shift+Tab go round the fields.
TEST_F(RecipeEditFormTest, FieldsCheckWhatIsTyped)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    const struct {
        const char* comment;
        unsigned field;
        const char* typed;
        const char* message;  // "" for none
        const char* shown;
    } rows[] = {
        {"servings 0", IDC_PANE_SERVINGS, "0", "Servings must be single whole number between 0 and 999.", "1"},
        {"servings with a letter", IDC_PANE_SERVINGS, "12a", "Servings must be single whole number between 0 and 999.", "1"},
        {"servings 1000", IDC_PANE_SERVINGS, "1000", "Servings must be single whole number between 0 and 999.", "1"},
        {"servings 8", IDC_PANE_SERVINGS, "8", "", "8"},
        {"cost of seven characters", IDC_PANE_COST, "1000.55", "Cost must be less than 999.99.", "1000.5"},
        {"a yield of 21 characters", IDC_PANE_YIELD, "123456789012345678901", "Yield must be 20 or fewer characters.",
         "12345678901234567890"},
        {"a date of 9", IDC_PANE_DATE, "2024-01-3", "Date must be 8 or fewer characters.", "2024-01-"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        MessageBoxScript boxes;
        if (*row.message)
            boxes.Answer(IDOK);
        Retype(Field(row.field), row.typed);
        EXPECT_EQ(row.shown, FieldText(row.field));
        if (*row.message) {
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(row.message, boxes.Boxes()[0].text);
        } else {
            EXPECT_TRUE(boxes.Boxes().empty());
        }
    }
    EXPECT_EQ(8, Form()->GetWorkingRecipe()->m_nServings);

    // A line break typed into the title goes when the title is left.
    Retype(Field(IDC_PANE_TITLE), "Beef Chili");
    ::SetFocus(Field(IDC_PANE_TITLE));
    ::SendMessageA(Field(IDC_PANE_TITLE), EM_SETSEL, 4, 4);
    PressKey(Field(IDC_PANE_TITLE), VK_RETURN);
    EXPECT_EQ("Beef\r\n Chili", FieldText(IDC_PANE_TITLE));
    ::SetFocus(Field(IDC_PANE_SUBTITLE));
    PumpAppMessages();
    EXPECT_EQ("Beef Chili", FieldText(IDC_PANE_TITLE));
    EXPECT_EQ("Beef Chili", std::string(Form()->GetWorkingRecipe()->m_strTitle));

    // Tab from Page goes to Title, Shift+Tab from Title to Page; Tab into the
    // list selects its first line.
    ::SetFocus(Field(IDC_PANE_PAGE));
    Key(VK_TAB);
    EXPECT_EQ(Field(IDC_PANE_TITLE), ::GetFocus());
    Key(VK_TAB, true);
    EXPECT_EQ(Field(IDC_PANE_PAGE), ::GetFocus());
    ::SetFocus(Field(IDC_PANE_YIELD));
    Key(VK_TAB);
    EXPECT_EQ(Field(IDC_PANE_LINES), ::GetFocus());
    EXPECT_EQ(1, ::SendMessageA(Field(IDC_PANE_LINES), LB_GETSELCOUNT, 0, 0));
    EXPECT_EQ(1, ::SendMessageA(Field(IDC_PANE_LINES), LB_GETSEL, 0, 0));
    // Down walks the list; Enter opens the line editor on the line.
    Key(VK_DOWN);
    EXPECT_EQ(1, Pane()->GetCurrentIndex());
    Key(VK_RETURN);
    ASSERT_NE(nullptr, LineEditor());
    EXPECT_EQ("1 pound", ControlTextOf(LineControl(IDC_LINE_QUANTITY)) + " " +
                             ControlTextOf(LineControl(IDC_LINE_UNIT)));
    Key(VK_ESCAPE);
    // Escape in the form itself does nothing.
    ::SetFocus(Field(IDC_PANE_TITLE));
    Key(VK_ESCAPE);
    EXPECT_NE(nullptr, Form());
}

// A field grows as the caret reaches its last line, and everything below it
// moves down a line; the directions of a long text are as high as the text.
TEST_F(RecipeEditFormTest, FieldsGrowAndTheOthersMoveDown)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    EXPECT_GE(Pane()->GetFieldLines(IDC_PANE_DIRECTIONS), 7);
    const int16_t introLines = Pane()->GetFieldLines(IDC_PANE_INTRO);
    const int directionsTop = Pane()->GetField(6).nTop;
    const int16_t maximum = Pane()->GetScrollMaximum();
    Retype(Field(IDC_PANE_INTRO), "one\r\ntwo\r\nthree\r\nfour");
    EXPECT_GT(Pane()->GetFieldLines(IDC_PANE_INTRO), introLines);
    EXPECT_EQ(directionsTop + (Pane()->GetFieldLines(IDC_PANE_INTRO) - introLines) * Pane()->GetLineHeight(),
              Pane()->GetField(6).nTop);
    EXPECT_GE(Pane()->GetScrollMaximum(), maximum);
    // Twelve lines of directions make a field of thirteen.
    Retype(Field(IDC_PANE_DIRECTIONS), "");
    std::string twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += std::to_string(i) + (i < 12 ? "\r\n" : "");
    ExecuteOnCookbook(CookbookPath(), ("UPDATE RECIPE SET DIRECTIONS='" + twelve + "' WHERE RECIPE='000012'").c_str());
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Command(Form(), IDC_FORM_BACK);
    }
    ASSERT_NE(nullptr, OpenEditor(kGreekSalad));
    EXPECT_EQ(13, Pane()->GetFieldLines(IDC_PANE_DIRECTIONS));
}

// The chapter: typed letters complete it from the list; "Des" saves into
// Desserts rather than a new chapter; a name no chapter begins with, No,
// keeps the form modified; a new recipe whose title is in use asks, No
// keeps the form.
TEST_F(RecipeEditFormTest, ChapterAndTitleQuestions)
{
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_RECIPE);
    PumpAppMessages();
    ASSERT_NE(nullptr, Form());
    EXPECT_EQ("", ControlTextOf(::GetDlgItem(Form()->m_hWnd, IDC_EDIT_CHAPTER_COMBO)))
        << "no chapter before the first save";
    Type(Field(IDC_PANE_TITLE), "Beef and Bean Chili");
    HWND combo = ::GetDlgItem(Form()->m_hWnd, IDC_EDIT_CHAPTER_COMBO);
    HWND chapterEdit = ::GetWindow(combo, GW_CHILD);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(Form(), IDC_EDIT_SAVE);  // no chapter
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Chapter name must be specified.", boxes.Boxes()[0].text);
    }
    Type(chapterEdit, "Zebra");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        Command(Form(), IDC_EDIT_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Chapter does not exist.  Add it?", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(1, Form()->GetModifiedFlag());
    EXPECT_EQ(0, Count("COOKBOOK", "TITLE='Zebra'"));
    Retype(chapterEdit, "des");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDNO);  // the title is in use: not again
        Command(Form(), IDC_EDIT_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("Recipe title Beef and Bean Chili already in use.  Do you wish to use this name again?",
                  boxes.Boxes()[0].text);
    }
    EXPECT_EQ("Desserts", ControlTextOf(combo)) << "the first chapter that begins with the text";
    EXPECT_NE(nullptr, Form()) << "No keeps the form to change the title";
    EXPECT_EQ(1, Count("RECIPE", "TITLE='Beef and Bean Chili'"));
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        Command(Form(), IDC_EDIT_SAVE);
    }
    EXPECT_EQ(2, Count("RECIPE", "TITLE='Beef and Bean Chili'")) << "Yes stores a second recipe of the name";
    EXPECT_EQ("000006", Query("SELECT COOKBOOK FROM RECIPE WHERE TITLE='Beef and Bean Chili' AND RECIPE<>'000016'"));
    // Save with nothing changed does nothing and shows nothing.
    MessageBoxScript none;
    Command(Form(), IDC_EDIT_SAVE);
    // The next new recipe starts in Desserts.
    MainFrame()->SendMessage(WM_COMMAND, IDM_ADD_RECIPE);
    PumpAppMessages();
    EXPECT_EQ("Desserts", ControlTextOf(combo));
    EXPECT_EQ("", FieldText(IDC_PANE_TITLE));
}

// Categories and References open the filing dialogs on the working recipe:
// a category detached and OK is a change the save stores; Cancel is none.
TEST_F(RecipeEditFormTest, CategoriesAndReferencesChangeTheWorkingRecipe)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_EDIT_CATEGORIES)));
    EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(Form()->m_hWnd, IDC_EDIT_REFERENCES)));
    const int before = Count("RCP_CAT_ITEM", "ITEM='000016'");
    {
        DialogScript script;
        script.OnDialog("Attach References:  Beef and Bean Chili", [](HWND dialog) {
            ClickButton(FindChild(dialog, IDCANCEL));
        });
        Command(Form(), IDC_EDIT_REFERENCES);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(0, Form()->GetModifiedFlag()) << "Cancel changes nothing";
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);  // "Remove selected item from the Attached Categories list?"
        DialogScript script;
        script.OnDialog("Attach Categories:  Beef and Bean Chili", [](HWND dialog) {
            HWND attached = FindChild(dialog, IDC_CAT_ATTACHED_LIST);
            ::SendMessageA(attached, LB_SETCURSEL, 0, 0);
            SendNotification(attached, LBN_SELCHANGE);
            ClickButton(FindChild(dialog, IDC_CAT_DETACH));
            ClickButton(FindChild(dialog, IDOK));
        });
        Command(Form(), IDC_EDIT_CATEGORIES);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ(1, Form()->GetModifiedFlag());
    MessageBoxScript none;
    Command(Form(), IDC_EDIT_SAVE);
    EXPECT_EQ(before - 1, Count("RCP_CAT_ITEM", "ITEM='000016'"));
}

// A read-only cookbook is never reported as saved: the cookbook says so and
// the form keeps its change.
TEST_F(RecipeEditFormTest, AReadOnlyCookbookIsNotReportedAsSaved)
{
    ASSERT_NE(nullptr, OpenEditor(kChili));
    Retype(Field(IDC_PANE_TITLE), "Chili Never Stored");
    CString connect = g_pDatabase->GetConnect();
    ASSERT_TRUE(g_pDatabase->Open(nullptr, FALSE, TRUE, connect));
    ASSERT_FALSE(g_pDatabase->CanUpdate());
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        Command(Form(), IDC_EDIT_SAVE);
        ASSERT_EQ(1u, boxes.Boxes().size());
        EXPECT_EQ("The selected Cookbook is Read-Only.\r\nChanges will not be saved.", boxes.Boxes()[0].text);
    }
    EXPECT_EQ(1, Form()->GetModifiedFlag());
    EXPECT_EQ("Chili Never Stored", FieldText(IDC_PANE_TITLE));
    EXPECT_EQ("Beef and Bean Chili", Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000016'"));
    // Leaving asks; Yes keeps the form, as the save did not go through.
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        boxes.Answer(IDOK);
        Command(Form(), IDC_FORM_BACK);
        ASSERT_EQ(2u, boxes.Boxes().size());
        EXPECT_EQ("Save changes now?", boxes.Boxes()[0].text);
    }
    EXPECT_NE(nullptr, Form());
}

}  // namespace
