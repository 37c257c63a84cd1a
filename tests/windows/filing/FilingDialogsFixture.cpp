/*
 * Drives the application's modal filing dialogs from inside their own message loop and reads the
 * outcome back from the cookbook. Run and RunChoosingFiles queue callbacks in a DialogScript
 * before DoModal, so a callback gets the dialog's window while DoModal still blocks the test. The
 * helpers called from those callbacks find controls by id through Item and follow list changes
 * with the notification a user's click would cause. Query, Count and Orphans read through
 * g_pDatabase, so they need the cookbook to be open.
 */
#include "FilingDialogsFixture.h"

#include "CookbookDatabase.h"
#include "Dialog.h"
#include "LoadStatus.h"
#include "DialogScript.h"
#include "OdbcHandles.h"
#include "RecipeData.h"
#include "ReferenceShared.h"
#include "Vbx.h"
#include "resource.h"
#include "WindowHarness.h"

namespace {

// Holds what SetLoadStatusMaker returned in SetUp so that TearDown can put it back. One slot is
// enough because the tests of a process run one after another.
LoadStatusMaker s_statusMaker = nullptr;

}  // namespace

void FilingDialogsFixture::SetUp()
{
    BrowsingFormFixture::SetUp();
    ResetReferenceDialogState();
    // The status windows of long reads and deletes come and go by themselves;
    // the real program's test sees them.
    s_statusMaker = SetLoadStatusMaker(nullptr);
}

void FilingDialogsFixture::TearDown()
{
    // Undone in the reverse order of SetUp. Without this the null maker would stay in force for
    // later tests in the same process.
    SetLoadStatusMaker(s_statusMaker);
    BrowsingFormFixture::TearDown();
}

// DoModal returns only once the dialog has ended, so the action has to close it, for example by
// pressing IDOK. Done() is checked so that a dialog that did not appear fails the test.
INT_PTR FilingDialogsFixture::Run(CDialog& dialog, const std::function<void(HWND)>& action)
{
    DialogScript script;
    script.OnDialog("", action);
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done());
    return result;
}

// Steps are queued in the order the windows appear: the dialog itself, then one "Open" step per
// path. With {a, ""} the first file dialog gets a and IDOK, the second is cancelled. The handlers
// run later, so each one captures its own copy of the path.
INT_PTR FilingDialogsFixture::RunChoosingFiles(CDialog& dialog, const std::vector<std::string>& paths,
                                               const std::function<void(HWND)>& action)
{
    DialogScript script;
    script.OnDialog("", action);
    for (const std::string& path : paths)
        script.OnDialog("Open", [path](HWND open) {
            if (path.empty()) {
                ClickButton(::GetDlgItem(open, IDCANCEL));
                return;
            }
            // The name box of the file dialog (a combo box with its edit).
            ::SetDlgItemTextA(open, 0x47c, path.c_str());
            ::SetDlgItemTextA(open, 0x480, path.c_str());
            ClickButton(::GetDlgItem(open, IDOK));
        });
    INT_PTR result = dialog.DoModal();
    EXPECT_TRUE(script.Done());
    return result;
}

HWND FilingDialogsFixture::Item(HWND dialog, int id)
{
    return ::GetDlgItem(dialog, id);
}

std::vector<std::string> FilingDialogsFixture::Lines(HWND dialog, int list)
{
    return ListBoxItems(Item(dialog, list));
}

// A list box sends its parent no LBN_SELCHANGE for LB_SETCURSEL, so the notice is sent by hand;
// otherwise the dialog would not learn of the choice.
void FilingDialogsFixture::Choose(HWND dialog, int list, int line)
{
    ::SendMessageA(Item(dialog, list), LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendNotification(Item(dialog, list), LBN_SELCHANGE);
}

// The match is exact, leading spaces included: "    Cuisine" is a row below a heading, "Cuisine"
// is the heading itself.
void FilingDialogsFixture::ChooseText(HWND dialog, int list, const std::string& text)
{
    const std::vector<std::string> lines = Lines(dialog, list);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == text) {
            Choose(dialog, list, static_cast<int>(i));
            return;
        }
    // This failure does not stop the test: the caller goes on with the selection as it was.
    ADD_FAILURE() << "no line " << text;
}

// Selects first, because a double click notice carries no line of its own and a handler has to
// look at the selection.
void FilingDialogsFixture::DoubleClick(HWND dialog, int list, const std::string& text)
{
    ChooseText(dialog, list, text);
    SendNotification(Item(dialog, list), LBN_DBLCLK);
}

void FilingDialogsFixture::Press(HWND dialog, int id)
{
    ClickButton(Item(dialog, id));
}

// Aims at the middle of the tab by the control's own measures: a tab from 60 to 120 with a row
// height of 20 is clicked at (90, 11). A failed ASSERT_TRUE leaves this helper only, not the
// calling test.
void FilingDialogsFixture::ClickTab(HWND dialog, int page)
{
    CVBControl tabs;
    ASSERT_TRUE(tabs.AttachDlgItem(CWnd::FromHandle(dialog), IDC_REF_TAB)) << "the tab control is on the dialog";
    const LONG left = tabs.GetNumProperty("TabLeft", page);
    const LONG right = tabs.GetNumProperty("TabRight", page);
    const LONG row = tabs.GetNumProperty("RowHeight");
    ClickAt(tabs.m_hWnd, POINT{static_cast<LONG>((left + right) / 2), static_cast<LONG>(row / 2 + 1)});
}

// Selecting from 0 to -1 covers the whole text, and WM_CLEAR deletes it, so the typed text
// replaces the old one instead of being added to it.
void FilingDialogsFixture::Type(HWND dialog, int id, const std::string& text)
{
    HWND edit = Item(dialog, id);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    ::SendMessageA(edit, WM_CLEAR, 0, 0);
    TypeText(edit, text);
}

std::string FilingDialogsFixture::Text(HWND dialog, int id)
{
    return ::ControlText(Item(dialog, id));
}

bool FilingDialogsFixture::Enabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(Item(dialog, id)) != FALSE;
}

bool FilingDialogsFixture::Visible(HWND dialog, int id)
{
    return ::IsWindowVisible(Item(dialog, id)) != FALSE;
}

// Closes the database's recordsets first, so do not call it while still reading from one.
std::string FilingDialogsFixture::Query(const std::string& sql)
{
    g_pDatabase->CloseRecordsets();
    COdbcStatement stmt = g_pDatabase->AllocStatement();
    stmt.ExecDirect(sql.c_str());
    CString value;
    // Without a row the value stays empty, and Count would then throw from std::stoi. COUNT(*)
    // queries give one row even when nothing matches.
    if (stmt.Fetch() != SQL_NO_DATA)
        stmt.GetText(1, value);
    return value.c_str();
}

int FilingDialogsFixture::Orphans()
{
    // Each query counts broken rows, so 0 is the right answer. The last two compare a flag with
    // the 0 or 1 that IN yields: HASRECIPES 1 on a category without links gives 1 <> 0 and is
    // counted.
    const char* checks[] = {
        "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM MENU_CAT_ITEM WHERE CATID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM RCP_CAT_ITEM WHERE ITEM NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM HICAT WHERE PARENTID NOT IN ('000000', '999999') AND PARENTID NOT IN (SELECT CATID FROM HICAT)",
        "SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK NOT IN (SELECT COOKBOOK FROM COOKBOOK)",
        "SELECT COUNT(*) FROM QUANTITY WHERE RECIPE NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM REFITEM WHERE REFID NOT IN (SELECT REFID FROM REFERENC)",
        "SELECT COUNT(*) FROM REFITEM WHERE LINKTYPE='R' AND LINKID NOT IN (SELECT RECIPE FROM RECIPE)",
        "SELECT COUNT(*) FROM HICAT WHERE TYPE='R' AND HASRECIPES <> (CATID IN (SELECT CATID FROM RCP_CAT_ITEM))",
        "SELECT COUNT(*) FROM HICAT WHERE TYPE='M' AND HASMENUS <> (CATID IN (SELECT CATID FROM MENU_CAT_ITEM))",
    };
    int orphans = 0;
    for (const char* sql : checks) {
        int n = Count(sql);
        // Names the failing query and goes on, so one run reports each kind of leftover.
        EXPECT_EQ(0, n) << sql;
        orphans += n;
    }
    return orphans;
}

void FilingDialogsFixture::LoadRecipe(CRecipeData& recipe, uint32_t id)
{
    // The record is looked up by the id it carries, so the id is set before the load.
    recipe.m_idRecipe = CRecordId(id);
    ASSERT_EQ(0, g_pDatabase->LoadRecipe(recipe, 0x1F));
}
