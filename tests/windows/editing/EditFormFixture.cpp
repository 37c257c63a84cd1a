/*
 * Drives the recipe edit form as a user would and reads the results back from its windows and from
 * the cookbook file. The window lookups build on each other, from the current form to its pane to
 * the line editor, and give null when a link is absent. Input goes through real window messages,
 * and the message queue is pumped after each action so that its effects are in place before a test
 * looks. Queries use a database connection of their own, apart from the form's.
 */
#include "EditFormFixture.h"

#include "Database.h"
#include "IngredientLineDlg.h"
#include "Navigator.h"
#include "OdbcHandles.h"
#include "OdbcTestEnv.h"
#include "PngImage.h"
#include "RcpScrollWnd.h"
#include "RecipeEditForm.h"
#include "RecordId.h"
#include "TestSupport.h"
#include "WindowHarness.h"
#include "resource.h"

void EditFormFixture::SetUp()
{
    BrowsingFormFixture::SetUp();
    // A global outlives the test that set it, so it is cleared to keep one test's chapter out of
    // the next.
    g_NewRecipeChapter = CRecordId();
    // The speller, as the program folder holds it.
    ::CopyFileA(VTSPELL_DLL, ProgramFile("vtspell.dll").c_str(), FALSE);
    for (const char* name : {"american.vtd", "cooking.vtd"})
        ::CopyFileA((std::string(VTSPELL_DICT_DIR) + "/" + name).c_str(), ProgramFile(std::string("resource\\") + name).c_str(),
                    FALSE);
}

void EditFormFixture::TearDown()
{
    // This has to come before the base class shuts the application down. Form() is null when the
    // test ended on another form.
    if (Form())
        Form()->ClearModifiedFlag();
    BrowsingFormFixture::TearDown();
}

CRecipeEditForm* EditFormFixture::OpenEditor(int32_t recipeId)
{
    Navigator().SetEditRecipeId(CRecordId(static_cast<uint32_t>(recipeId)));
    Navigator().Navigate(NAV_GOTO, FORM_RECIPE_EDIT, recipeId);
    PumpAppMessages();
    CRecipeEditForm* form = Form();
    EXPECT_NE(nullptr, form) << "the edit form opens";
    return form;
}

CRecipeEditForm* EditFormFixture::Form() const
{
    return Current<CRecipeEditForm>();
}

CRcpScrollWnd* EditFormFixture::Pane() const
{
    return Form() ? Form()->GetPane() : nullptr;
}

CIngredientLineDlg* EditFormFixture::LineEditor() const
{
    return Pane() ? Pane()->GetLineEditor() : nullptr;
}

HWND EditFormFixture::Field(unsigned id) const
{
    return Pane() ? ::GetDlgItem(Pane()->m_hWnd, static_cast<int>(id)) : nullptr;
}

HWND EditFormFixture::LineControl(int id) const
{
    return LineEditor() ? ::GetDlgItem(LineEditor()->m_hWnd, id) : nullptr;
}

std::string EditFormFixture::ControlTextOf(HWND window)
{
    return window ? ::ControlText(window) : std::string();
}

std::vector<std::string> EditFormFixture::ListRows() const
{
    return ListBoxItems(Field(IDC_PANE_LINES));
}

void EditFormFixture::Type(HWND control, const std::string& text)
{
    ::SetFocus(control);
    PumpAppMessages();
    TypeText(control, text);
    PumpAppMessages();
}

void EditFormFixture::Retype(HWND control, const std::string& text)
{
    ::SetFocus(control);
    ::SendMessageA(control, EM_SETSEL, 0, -1);
    char cls[32] = {};
    ::GetClassNameA(control, cls, sizeof cls);
    // A combo box does not act on EM_SETSEL, which is meant for edit controls, so its text is
    // selected with its own message. Without that, Delete would not clear the old text.
    if (std::string(cls) == "ComboBox")
        ::SendMessageA(control, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    PumpAppMessages();
    PressKey(control, VK_DELETE);
    TypeText(control, text);
    PumpAppMessages();
}

void EditFormFixture::Key(UINT virtualKey, bool shift, bool control)
{
    HWND focus = ::GetFocus();
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // Accelerators look at the thread's key state while the message is handled. The state is
    // therefore set before the key is posted and put back after the queue is pumped; 0x80 is the
    // bit for a key held down.
    const BYTE before[2] = {keys[VK_SHIFT], keys[VK_CONTROL]};
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    keys[VK_CONTROL] = control ? 0x80 : 0;
    ::SetKeyboardState(keys);
    ::PostMessageA(focus, WM_KEYDOWN, virtualKey, 1);
    PumpAppMessages();
    ::PostMessageA(::GetFocus(), WM_KEYUP, virtualKey, 0xC0000001);
    PumpAppMessages();
    keys[VK_SHIFT] = before[0];
    keys[VK_CONTROL] = before[1];
    ::SetKeyboardState(keys);
}

void EditFormFixture::FormCommand(UINT id) const
{
    // The 1 in the high word marks the command as coming from an accelerator; a menu would send 0.
    Form()->SendMessage(WM_COMMAND, MAKEWPARAM(id, 1), 0);
    PumpAppMessages();
}

void EditFormFixture::ClickLine(int line) const
{
    // Messages that set a list's selection do not notify its parent, so LBN_SELCHANGE is sent
    // separately. Line -1 first clears the whole selection, as LB_SETSEL adds to what is selected.
    HWND list = Field(IDC_PANE_LINES);
    ::SetFocus(list);
    ::SendMessageA(list, LB_SETSEL, FALSE, -1);
    ::SendMessageA(list, LB_SETSEL, TRUE, line);
    ::SendMessageA(list, LB_SETCARETINDEX, static_cast<WPARAM>(line), FALSE);
    SendNotification(list, LBN_SELCHANGE);
    PumpAppMessages();
}

void EditFormFixture::DoubleClickLine(int line) const
{
    ClickLine(line);
    SendNotification(Field(IDC_PANE_LINES), LBN_DBLCLK);
    PumpAppMessages();
}

bool EditFormFixture::SaveWithLineEditor(const std::string& path) const
{
    RgbImage main;
    RgbImage editor;
    if (!CaptureWindow(MainFrame()->m_hWnd, main) || !LineEditor() || !CaptureWindow(LineEditor()->m_hWnd, editor))
        return false;
    RECT mainRect;
    RECT editorRect;
    ::GetWindowRect(MainFrame()->m_hWnd, &mainRect);
    ::GetWindowRect(LineEditor()->m_hWnd, &editorRect);
    // The editor's place within the picture of the main window: with left edges at 100 and 140, dx
    // is 40 and editor column 0 lands in column 40. Pixels that fall outside the main window are
    // skipped.
    const int dx = editorRect.left - mainRect.left;
    const int dy = editorRect.top - mainRect.top;
    for (int y = 0; y < editor.height; ++y)
        for (int x = 0; x < editor.width; ++x)
            if (x + dx >= 0 && x + dx < main.width && y + dy >= 0 && y + dy < main.height)
                main.SetPixel(x + dx, y + dy, editor.Pixel(x, y));
    return WritePngFile(path, main);
}

std::string EditFormFixture::Query(const std::string& sql) const
{
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, SqliteConnectText(CookbookPath()).c_str());
    CString value;
    {
        // The inner block ends the statement before the connection it belongs to is closed. With
        // no row, value stays empty.
        COdbcStatement stmt = db.AllocStatement();
        stmt.ExecDirect(sql.c_str());
        if (stmt.Fetch() != SQL_NO_DATA)
            stmt.GetText(1, value);
    }
    db.Close();
    return value.c_str();
}

int EditFormFixture::Count(const std::string& table, const std::string& condition) const
{
    // COUNT(*) gives a row even for an empty table, so stoi has a number to read. An empty
    // condition counts the whole table.
    return std::stoi(Query("SELECT COUNT(*) FROM " + table + (condition.empty() ? "" : " WHERE " + condition)));
}
