// The recipe editor in the real program: vxcmgr.exe started from a program
// folder of the test's own on a copy of the default cookbook, driven from
// outside as a user drives it. A new recipe is typed field by field and its
// lines through the line editor, and saved into a new chapter; a stored
// recipe, opened with the recipe view's Edit, gets its lines moved, deleted
// and pasted from another recipe, a misspelt word replaced by the speller and
// its nutrition overridden, and is saved; Back with unsaved changes asks, and
// each answer does what it says. The cookbook, read back through SQLite,
// holds exactly what was typed.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Database.h"
#include "OdbcHandles.h"
#include "OdbcTestEnv.h"
#include "ProgramFolderCopy.h"
#include "TestSupport.h"
#include "VListProtocol.h"
#include "VtSpellResource.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";
constexpr DWORD kWaitMs = 15000;

class ProgramEditTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        std::filesystem::copy_file(std::filesystem::path(VXC_APP_DIR) / "vtspell.dll",
                                   std::filesystem::path(m_dir.File("program")) / "vtspell.dll");
        m_main = ProgramTest::Start(kMainTitle);
        ASSERT_NE(nullptr, m_main) << "the main window did not come up";
        // The tool bar is made before the start form: wait for the form.
        ASSERT_NE(nullptr, WaitForControl(m_main, IDC_FIRST_RECIPES_FRAME));
    }

    std::string Cookbook() const { return m_folder + "\\FAVORITE\\FAVORITE.PRV"; }
    std::string Query(const std::string& sql) const
    {
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(Cookbook()).c_str());
        CString value;
        {
            COdbcStatement stmt = db.AllocStatement();
            stmt.ExecDirect(sql.c_str());
            if (stmt.Fetch() != SQL_NO_DATA)
                stmt.GetText(1, value);
        }
        db.Close();
        return value.c_str();
    }

    // Another process's control text: asked for in wide characters, as Wine hands it across.
    static std::string Text(HWND control)
    {
        wchar_t text[1024] = {};
        ::SendMessageW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
        char narrow[2048] = {};
        ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
        return narrow;
    }
    // A menu command of the main window, posted as the menu sends it.
    void Menu(UINT id) const { ::PostMessageA(m_main, WM_COMMAND, id, 0); }
    HWND Control(int id) const { return WaitForControl(m_main, id); }
    HWND Form() const
    {
        HWND save = FindChild(m_main, IDC_EDIT_SAVE);
        return save ? ::GetParent(save) : nullptr;
    }
    // The program's top-level popup of that title (the line editor has none).
    HWND Popup(const std::string& title, bool visible = true) const
    {
        WindowQuery q;
        q.className = "#32770";
        q.title = title;
        q.processId = m_program.Id();
        q.visibleOnly = visible;
        return FindTopLevelWindow(q);
    }
    HWND LineEditor() const
    {
        for (HWND w : FindTopLevelWindows({"#32770", "", m_program.Id(), true}))
            if (FindChild(w, IDC_LINE_QUANTITY))
                return w;
        return nullptr;
    }
    HWND LineControl(int id) const
    {
        HWND editor = LineEditor();
        return editor ? FindChild(editor, id) : nullptr;
    }
    // The message box that comes: its text, after the button was clicked; "" when none came.
    std::string Answer(int button, DWORD waitMs = kWaitMs) const
    {
        HWND box = nullptr;
        PumpUntil([&] { return (box = Popup("Culinex")) != nullptr || (box = Popup("Vexlor Culinex")) != nullptr; },
                  waitMs);
        if (!box)
            return "";
        std::string text;
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
            if (ClassNameOf(child) == "Static" && Text(child).size() > text.size())
                text = Text(child);
        ::PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(FindChild(box, button)));
        WaitForWindowGone(box, kWaitMs);
        return text;
    }
    // Waits until the program is idle again (a message sent through comes back).
    void Settle() const
    {
        DWORD_PTR result = 0;
        ::SendMessageTimeoutA(m_main, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs, &result);
        PumpFor(100);
    }

    // Typing into a control of the program, as the keys reach it.
    void Type(HWND control, const std::string& text) const
    {
        ClickAt(control, POINT{4, 4}, Delivery::Post);
        Settle();
        TypeText(control, text);
        Settle();
    }
    void Retype(HWND control, const std::string& text) const
    {
        ::SendMessageA(control, EM_SETSEL, 0, -1);
        ::SendMessageA(control, WM_CLEAR, 0, 0);
        Type(control, text);
    }
    // A key through the program's own message loop (its accelerators first).
    void Key(HWND window, UINT key) const
    {
        ::PostMessageA(window, WM_KEYDOWN, key, 1);
        ::PostMessageA(window, WM_KEYUP, key, 0xC0000001);
        Settle();
    }
    void Click(int id) const
    {
        HWND button = FindChild(m_main, id);
        ASSERT_NE(nullptr, button) << id;
        ::PostMessageA(::GetParent(button), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    }
    std::vector<std::string> Lines() const { return RemoteListRows(FindChild(m_main, IDC_PANE_LINES)); }
    void SelectLines(std::initializer_list<int> lines) const
    {
        HWND list = FindChild(m_main, IDC_PANE_LINES);
        ClickAt(list, POINT{4, 4}, Delivery::Post);
        Settle();
        ::SendMessageA(list, LB_SETSEL, FALSE, -1);
        for (int line : lines)
            ::SendMessageA(list, LB_SETSEL, TRUE, line);
        ::SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(*lines.begin()), FALSE);
        SendNotification(list, LBN_SELCHANGE);
        Settle();
    }
    // The recipe view of a row of a chapter on the contents page, then its Edit.
    void EditFromView(int chapterRow, int row, const std::string& title)
    {
        Menu(IDM_VIEW_CONTENTS);
        HWND contents = Control(IDC_CONTENTS_LIST);
        ASSERT_NE(nullptr, contents);
        ::SendMessageA(contents, LB_SETCURSEL, static_cast<WPARAM>(chapterRow), 0);
        SendNotification(contents, LBN_SELCHANGE);
        Settle();
        HWND recipes = Control(10404);
        ASSERT_NE(nullptr, recipes);
        ::SendMessageA(recipes, VLM_COMMAND, kVListSelectRow, row);
        SendNotification(recipes, LBN_DBLCLK);
        HWND edit = Control(IDC_FORM_EDIT);
        ASSERT_NE(nullptr, edit) << "the recipe view";
        PumpUntil([&] { return ::IsWindowEnabled(edit) != FALSE; }, kWaitMs);
        Click(IDC_FORM_EDIT);
        ASSERT_NE(nullptr, Control(IDC_PANE_TITLE)) << "Edit opens the edit form";
        PumpUntil([&] { return Text(FindChild(m_main, IDC_PANE_TITLE)) == title; }, kWaitMs);
        EXPECT_EQ(title, Text(FindChild(m_main, IDC_PANE_TITLE)));
    }

    HWND m_main = nullptr;
};

TEST_F(ProgramEditTest, ANewRecipeTypedAndSavedIntoANewChapter)
{
    Menu(IDM_ADD_RECIPE);
    HWND title = Control(IDC_PANE_TITLE);
    ASSERT_NE(nullptr, title) << "Add Recipe opens the edit form";
    HWND chapter = ::GetWindow(FindChild(m_main, IDC_EDIT_CHAPTER_COMBO), GW_CHILD);
    Type(chapter, "Picnic Food");
    Type(title, "Summer Bean Salad");
    Type(FindChild(m_main, IDC_PANE_SUBTITLE), "With herbs");
    Type(FindChild(m_main, IDC_PANE_INTRO), "Best made a day ahead.");
    Retype(FindChild(m_main, IDC_PANE_SERVINGS), "6");
    Type(FindChild(m_main, IDC_PANE_YIELD), "bowls");
    Type(FindChild(m_main, IDC_PANE_DIRECTIONS), "Mix everything. Chill.");
    Retype(FindChild(m_main, IDC_PANE_PREP_TIME), "0:20");
    Retype(FindChild(m_main, IDC_PANE_COOK_TIME), "1:75");
    Retype(FindChild(m_main, IDC_PANE_STAND_TIME), "30");
    Retype(FindChild(m_main, IDC_PANE_COST), "4.5");
    Type(FindChild(m_main, IDC_PANE_COST_UNIT), "USD");
    Type(FindChild(m_main, IDC_PANE_SOURCE), "Aunt May");
    Type(FindChild(m_main, IDC_PANE_DATE), "1998");
    Type(FindChild(m_main, IDC_PANE_PAGE), "12");

    // Five lines through the line editor, each ended with Enter.
    HWND list = FindChild(m_main, IDC_PANE_LINES);
    ClickAt(list, POINT{4, 4}, Delivery::Post);
    Settle();
    SendNotification(list, LBN_DBLCLK);
    PumpUntil([&] { return LineEditor() != nullptr; }, kWaitMs);
    ASSERT_NE(nullptr, LineEditor()) << "a double click opens the line editor";
    const struct {
        const char* quantity;
        const char* unit;
        const char* name;
        const char* preparation;
    } lines[] = {
        {"1 1/2", "cups", "tomatoes", "diced"},  // a unit in the plural; the ingredient by its plural
        {"2", "tablespoon", "olive oil", ""},
        {"1 to 2", "Cloves", "garlic", "minced"},
        {"1/2", "teaspoon", "salt", ""},
        {"3", "", "scallions", "sliced"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.name);
        Retype(LineControl(IDC_LINE_QUANTITY), line.quantity);
        Retype(::GetWindow(LineControl(IDC_LINE_UNIT), GW_CHILD), line.unit);
        Retype(::GetWindow(LineControl(IDC_LINE_INGREDIENT), GW_CHILD), line.name);
        Retype(LineControl(IDC_LINE_PREPARATION), line.preparation);
        Key(LineControl(IDC_LINE_PREPARATION), VK_RETURN);
    }
    Key(LineControl(IDC_LINE_QUANTITY), VK_ESCAPE);
    PumpUntil([&] { return LineEditor() == nullptr; }, kWaitMs);
    EXPECT_EQ(nullptr, LineEditor()) << "Escape closes the line editor";
    const std::vector<std::string> rows = Lines();
    ASSERT_EQ(6u, rows.size());
    EXPECT_EQ("1 1/2 cups tomatoes, diced", rows[0]) << "a measure above one in its plural";
    PumpFor(300);
    SaveWindowPng(m_main, ScreenshotFile("program-recipe-edit-new.png"));

    Click(IDC_EDIT_SAVE);
    EXPECT_EQ("Chapter does not exist.  Add it?", Answer(IDYES));
    Settle();
    const std::string chapterId = Query("SELECT COOKBOOK FROM COOKBOOK WHERE TITLE='Picnic Food'");
    ASSERT_FALSE(chapterId.empty());
    const std::string id = Query("SELECT RECIPE FROM RECIPE WHERE TITLE='Summer Bean Salad'");
    ASSERT_FALSE(id.empty()) << "saved";
    const std::string where = " FROM RECIPE WHERE RECIPE='" + id + "'";
    const struct {
        const char* column;
        const char* value;
    } columns[] = {
        {"COOKBOOK", chapterId.c_str()}, {"SUBTITLE", "With herbs"}, {"INTRO", "Best made a day ahead."},
        {"SERVINGS", "6"}, {"YIELD_UNIT", "bowls"}, {"DIRECTIONS", "Mix everything. Chill."}, {"PREP_MIN", "20"},
        {"COOK_MIN", "135"}, {"STND_MIN", "30"}, {"COST_UNIT", "USD"}, {"SOURCE", "Aunt May"}, {"DATE_FLD", "1998"},
        {"PAGE", "12"},
    };
    for (const auto& c : columns)
        EXPECT_EQ(c.value, Query(std::string("SELECT ") + c.column + where)) << c.column;
    EXPECT_EQ(4.5, std::stod(Query("SELECT COST" + where)));
    EXPECT_EQ("000049:000004:1.5:1.5:diced 000088:000003:2.0:2.0: 000039:000018:1.0:2.0:minced "
              "000018:000002:0.5:0.5: 000043:000001:3.0:3.0:sliced",
              Query("SELECT group_concat(ITEM||':'||UNIT||':'||MIN_QTY||':'||MAX_QTY||':'||COALESCE(PREPARATN,''), ' ') "
                    "FROM (SELECT * FROM QUANTITY WHERE RECIPE='" + id + "' ORDER BY QUANTITY)"));
}

TEST_F(ProgramEditTest, AStoredRecipeChangedAndTheSaveQuestion)
{
    // The chili (Main Dishes): the oil moved below the onion, the water deleted, saved.
    ASSERT_NO_FATAL_FAILURE(EditFromView(2, 0, "Beef and Bean Chili"));
    ASSERT_EQ(12u, Lines().size());
    SelectLines({0});
    Menu(IDM_EDIT_CUT);
    Settle();
    SelectLines({2});
    Menu(IDM_EDIT_PASTE);
    Settle();
    EXPECT_EQ("1 tablespoon vegetable oil", Lines()[2]);
    SelectLines({9});
    SendNotification(FindChild(m_main, IDC_PANE_LINES), LBN_DBLCLK);
    PumpUntil([&] { return LineEditor() != nullptr; }, kWaitMs);
    ASSERT_NE(nullptr, LineEditor());
    EXPECT_EQ("water", Text(LineControl(IDC_LINE_INGREDIENT)));
    Click(IDC_PANEL_DELETE_LINE);
    Settle();
    Key(LineControl(IDC_LINE_QUANTITY), VK_ESCAPE);
    PumpUntil([&] { return LineEditor() == nullptr; }, kWaitMs);
    EXPECT_EQ(11u, Lines().size());
    Click(IDC_EDIT_SAVE);
    Settle();
    EXPECT_EQ(11, std::stoi(Query("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE='000016'")));
    Click(IDC_FORM_BACK);
    Settle();

    // Two lines of the Greek Salad (Soups & Salads) on the clipboard.
    ASSERT_NO_FATAL_FAILURE(EditFromView(1, 1, "Greek Salad"));
    SelectLines({0, 1});
    Menu(IDM_EDIT_COPY);
    Settle();
    Click(IDC_FORM_BACK);
    Settle();

    // Pasted at the chili's end: into its list, nothing selected.
    ASSERT_NO_FATAL_FAILURE(EditFromView(2, 0, "Beef and Bean Chili"));
    ClickAt(FindChild(m_main, IDC_PANE_LINES), POINT{4, 4}, Delivery::Post);
    Settle();
    ::SendMessageA(FindChild(m_main, IDC_PANE_LINES), LB_SETSEL, FALSE, -1);
    SendNotification(FindChild(m_main, IDC_PANE_LINES), LBN_SELCHANGE);
    Menu(IDM_EDIT_PASTE);
    Settle();
    ASSERT_EQ(13u, Lines().size());

    // A misspelt word, replaced through the speller's first suggestion.
    Retype(FindChild(m_main, IDC_PANE_DIRECTIONS), "Brown the beef, add the beans and simmer.");
    Retype(FindChild(m_main, IDC_PANE_INTRO), "Top with chopped egggs.");
    Menu(IDM_TOOLS_SPELL_CHECK);
    HWND check = nullptr;
    PumpUntil([&] { return (check = Popup("Check Spelling")) != nullptr; }, kWaitMs);
    ASSERT_NE(nullptr, check) << "the speller asks";
    EXPECT_EQ("egggs", Text(FindChild(check, IDC_VTSPELL_WORD)));
    HWND suggestions = FindChild(check, IDC_VTSPELL_SUGGESTIONS);
    ::SendMessageA(suggestions, LB_SETCURSEL, 0, 0);
    SendNotification(suggestions, LBN_SELCHANGE);
    ::PostMessageA(check, WM_COMMAND, MAKEWPARAM(IDC_VTSPELL_CHANGE, BN_CLICKED),
                   reinterpret_cast<LPARAM>(FindChild(check, IDC_VTSPELL_CHANGE)));
    EXPECT_EQ("Spelling Check is Complete", Answer(IDOK));
    EXPECT_EQ("Top with chopped eggs.", Text(FindChild(m_main, IDC_PANE_INTRO)));

    // The nutrition overridden: 500 calories, kept as typed.
    ::PostMessageA(Form(), WM_COMMAND, MAKEWPARAM(504, 0), 0);
    HWND nutrition = nullptr;
    PumpUntil([&] { return (nutrition = Popup("Edit Recipe Nutrition")) != nullptr; }, kWaitMs);
    ASSERT_NE(nullptr, nutrition);
    SetControlText(FindChild(nutrition, IDC_NUTRITION_CALORIES), "500");
    ::SendMessageA(FindChild(nutrition, IDC_NUTRITION_READ_ONLY), BM_SETCHECK, BST_CHECKED, 0);
    SaveWindowPng(nutrition, ScreenshotFile("program-nutrition-dialog.png"));
    ::PostMessageA(nutrition, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(FindChild(nutrition, IDOK)));
    WaitForWindowGone(nutrition, kWaitMs);

    // Back with the changes: Cancel stays, Yes saves and leaves.
    Click(IDC_FORM_BACK);
    EXPECT_EQ("Save changes now?", Answer(IDCANCEL));
    Settle();
    EXPECT_NE(nullptr, FindChild(m_main, IDC_EDIT_SAVE)) << "Cancel stays on the form";
    EXPECT_EQ("Beef and Bean Chili", Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000016'"));
    EXPECT_EQ(11, std::stoi(Query("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE='000016'"))) << "nothing stored yet";
    Click(IDC_FORM_BACK);
    EXPECT_EQ("Save changes now?", Answer(IDYES));
    PumpUntil([&] { return FindChild(m_main, IDC_EDIT_SAVE) == nullptr; }, kWaitMs);
    EXPECT_EQ(nullptr, FindChild(m_main, IDC_EDIT_SAVE)) << "Yes saves and leaves";
    EXPECT_EQ("Top with chopped eggs.", Query("SELECT INTRO FROM RECIPE WHERE RECIPE='000016'"));
    EXPECT_EQ("000112:1.0 000040:1.0 000089:1.0 000039:3.0 000023:2.0 000021:1.0 000029:1.0 000076:2.0 000075:1.0 "
              "000018:1.0 000102:0.5 " +
                  Query("SELECT group_concat(ITEM||':'||MIN_QTY, ' ') FROM (SELECT * FROM QUANTITY WHERE "
                        "RECIPE='000012' ORDER BY QUANTITY LIMIT 2)"),
              Query("SELECT group_concat(ITEM||':'||MIN_QTY, ' ') FROM (SELECT * FROM QUANTITY WHERE RECIPE='000016' "
                    "ORDER BY QUANTITY)"));
    EXPECT_EQ("500.0", Query("SELECT CALORIES FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));
    EXPECT_EQ("1", Query("SELECT READ_ONLY FROM RCP_NUTRITION WHERE ITEM_ID='000016'"));

    // Once more, with No: the change goes, the stored recipe stays.
    ASSERT_NO_FATAL_FAILURE(EditFromView(2, 0, "Beef and Bean Chili"));
    Retype(FindChild(m_main, IDC_PANE_TITLE), "Chili for a Crowd");
    Click(IDC_FORM_BACK);
    EXPECT_EQ("Save changes now?", Answer(IDNO));
    PumpUntil([&] { return FindChild(m_main, IDC_EDIT_SAVE) == nullptr; }, kWaitMs);
    EXPECT_EQ("Beef and Bean Chili", Query("SELECT TITLE FROM RECIPE WHERE RECIPE='000016'"));
}

}  // namespace
