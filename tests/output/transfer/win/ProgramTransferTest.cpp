// Import and export in the real program, on its own copy of the default
// cookbook: File > Import reads a MealMaster file with two recipes of one
// title into a new chapter that the contents page shows at once, and
// File > Export writes a chapter in every format, each file read back by its
// importer.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "EarlierPaths.h"
#include "ImportSession.h"
#include "OdbcPaths.h"
#include "ProgramFolderCopy.h"
#include "MasterCookImporter.h"
#include "MealMasterImporter.h"
#include "TestSupport.h"
#include "TextRecipeImporter.h"
#include "TransferFixture.h"
#include "VListProtocol.h"
#include "WindowHarness.h"
#include "resource.h"

namespace {

const char kMainTitle[] = "Vexlor Culinex - FAVORITE";
constexpr int kMessageText = 0xFFFF;  // the text of a system message box

// Another process's control text, asked for in wide characters as Wine
// hands it across.
std::string RemoteText(HWND control)
{
    // The buffer starts zeroed, so a control that was not found gives an empty string, and the
    // comparison in the test reports it.
    wchar_t text[1024] = {};
    ::SendMessageW(control, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    // Two bytes for each of the 1024 wide characters, enough for a double-byte code page.
    char narrow[2048] = {};
    ::WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    return narrow;
}

void SetRemoteText(HWND control, const std::string& text)
{
    wchar_t wide[1024] = {};
    ::MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, 1024);
    ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide));
}

class ProgramTransferTest : public ProgramTest {
protected:
    // System dialogs and message boxes share the class "#32770", so the title tells them apart,
    // and the process ID keeps out windows of other programs.
    HWND Dialog(const char* title)
    {
        WindowQuery q;
        q.className = "#32770";
        q.title = title;
        q.processId = m_program.Id();
        return WaitForTopLevelWindow(q, kStartMs);
    }
    // The next message box: its text, answered with the button.
    std::string Answer(int button)
    {
        HWND box = Dialog("Culinex");
        if (!box)
            return "(no message)";
        // The text is read before the button is posted, as the box and its controls are gone
        // afterwards.
        const std::string text = RemoteText(FindChild(box, kMessageText));
        ::PostMessageA(box, WM_COMMAND, button, 0);
        // Waiting for the box to go keeps the next Answer from finding this one again when two
        // boxes with the same title follow each other.
        WaitForWindowGone(box, kStartMs);
        return text;
    }
    // CB_SETCURSEL sends the dialog no notification, so the CBN_CLOSEUP that a user's choice would
    // cause is sent by hand; without it the dialog would not learn of the new row.
    static void Choose(HWND dialog, int id, int row)
    {
        HWND list = FindChild(dialog, id);
        ::SendMessageA(list, CB_SETCURSEL, row, 0);
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP), reinterpret_cast<LPARAM>(list));
    }
    // The range includes both ends, so three rows are selected as 0 to 2. Selecting by message
    // raises no LBN_SELCHANGE either, hence the explicit notification. The tests wait for the rows
    // before calling this, since the last index comes from the count.
    static void SelectAll(HWND dialog)
    {
        HWND list = FindChild(dialog, IDC_TRANSFER_RECIPES);
        const LRESULT rows = ::SendMessageA(list, LB_GETCOUNT, 0, 0);
        ::SendMessageA(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, rows - 1));
        SendNotification(list, LBN_SELCHANGE);
    }
    // Posted and not sent: a click that opens a message box would hold a sent message until the
    // box closes, and the test could never answer it.
    static void Click(HWND dialog, int id) { ::PostMessageA(FindChild(dialog, id), BM_CLICK, 0, 0); }
    HWND OpenContents(HWND main)
    {
        HWND button = WaitForControl(main, IDC_TOOL_CONTENTS);
        HWND contents = nullptr;
        // A click may come before the program is ready for it, so it is repeated up to 20 times
        // with up to a second's wait after each. If the list never appears the result is null,
        // which the caller checks.
        for (int attempt = 0; button && attempt < 20 && !contents; ++attempt) {
            ClickButton(button);
            PumpUntil([&] { return (contents = FindChild(main, IDC_CONTENTS_LIST)) != nullptr; }, 1000);
        }
        return contents;
    }
};

TEST_F(ProgramTransferTest, ImportIntoANewChapterThenExportInEveryFormat)
{
    const std::string source = m_folder + "\\SAME.MM";
    std::filesystem::copy_file(SourceDir() + "/tests/output/transfer/fixtures/same_titles.mm", source);
    HWND main = Start(kMainTitle);
    ASSERT_NE(nullptr, main) << "the main window did not come up";
    HWND contents = OpenContents(main);
    ASSERT_NE(nullptr, contents);
    // The baseline for the import: the contents page must later show exactly one row more.
    const std::vector<std::string> before = RemoteListRows(contents);

    ::PostMessageA(main, WM_COMMAND, IDM_FILE_IMPORT, 0);
    HWND import = Dialog("Import");
    ASSERT_NE(nullptr, import) << "File > Import opens the dialog";
    Choose(import, IDC_TRANSFER_TYPE, kImportMealMaster);
    EXPECT_EQ("recipes.mm", RemoteText(FindChild(import, IDC_TRANSFER_FILE)));
    // The path goes in after the type is chosen, because choosing a type puts that type's default
    // name in the field.
    SetRemoteText(FindChild(import, IDC_TRANSFER_FILE), source);
    Click(import, IDC_IMPORT_READ_TITLES);
    HWND titles = FindChild(import, IDC_TRANSFER_RECIPES);
    // The result of the wait is not tested here; after a timeout the comparison of the rows fails
    // and shows what the list held.
    PumpUntil([&] { return ::SendMessageA(titles, LB_GETCOUNT, 0, 0) == 3; }, kStartMs);
    EXPECT_EQ((std::vector<std::string>{"Barley Soup", "Oat Cookies", "Oat Cookies"}), RemoteListRows(titles));
    SelectAll(import);
    SetRemoteText(FindChild(import, IDC_TRANSFER_CHAPTER), "Cookie Jar");
    // The count text ends in a blank, which the comparison includes.
    EXPECT_EQ("3 of 3 Selected ", RemoteText(FindChild(import, IDC_TRANSFER_COUNT)));
    // Another process's window is read from the screen: once it has painted.
    PumpFor(500);
    SaveWindowPng(import, ScreenshotFile("program-import-dialog.png"));
    Click(import, IDC_IMPORT_SELECTED);
    // The import shows two boxes in a fixed order, the question about the chapter and then the
    // result. The dialog stays open after them and has to be closed by its own command.
    EXPECT_EQ("Import into this chapter:  Cookie Jar", Answer(IDYES));
    EXPECT_EQ("The import was successful.", Answer(IDOK));
    ::PostMessageA(import, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitForWindowGone(import, kStartMs));

    // The contents page lists the new chapter at once, with its three recipes.
    std::vector<std::string> after;
    // The predicate stores each reading in after, so the last rows seen are still there for the
    // checks below when the wait runs out.
    PumpUntil([&] { return (after = RemoteListRows(contents)).size() == before.size() + 1; }, kStartMs);
    ASSERT_EQ(before.size() + 1, after.size());
    // The row is looked up by its title, so the test does not depend on where the contents page
    // puts a new chapter; -1 means it was not found.
    int row = -1;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] == "Cookie Jar")
            row = static_cast<int>(i);
    ASSERT_GE(row, 0) << "the new chapter is on the contents page";
    ::SendMessageA(contents, LB_SETCURSEL, row, 0);
    // Setting the selection by message does not notify the parent, and the chapter's recipes are
    // shown only in response to this notification.
    SendNotification(contents, LBN_SELCHANGE);
    HWND recipes = WaitForControl(main, 10404);
    ASSERT_NE(nullptr, recipes);
    PumpUntil([&] { return ::SendMessageA(recipes, VLM_GETCOUNT, 0, 0) == 3; }, kStartMs);
    EXPECT_EQ(3, ::SendMessageA(recipes, VLM_GETCOUNT, 0, 0));
    PumpFor(300);
    SaveWindowPng(main, ScreenshotFile("program-imported-chapter.png"));

    ::PostMessageA(main, WM_COMMAND, IDM_FILE_EXPORT, 0);
    HWND exportDlg = Dialog("Export");
    ASSERT_NE(nullptr, exportDlg) << "File > Export opens the dialog";
    HWND chapters = FindChild(exportDlg, IDC_TRANSFER_CHAPTER);
    // The imported chapter is the newest, so the last.
    const LRESULT count = ::SendMessageA(chapters, CB_GETCOUNT, 0, 0);
    Choose(exportDlg, IDC_TRANSFER_CHAPTER, static_cast<int>(count - 1));
    HWND listed = FindChild(exportDlg, IDC_TRANSFER_RECIPES);
    EXPECT_EQ((std::vector<std::string>{"Barley Soup", "Oat Cookies", "Oat Cookies"}), RemoteListRows(listed));
    PumpFor(500);
    SaveWindowPng(exportDlg, ScreenshotFile("program-export-dialog.png"));
    // The index is also the row in the type list and picks the reader below, so the names must
    // stay in the order of that list.
    const char* names[] = {"OUT.MJT", "OUT.MM", "OUT.MXP", "OUT.TXT", "OUT.RTF"};
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(names[type]);
        Choose(exportDlg, IDC_TRANSFER_TYPE, type);
        const std::string file = m_folder + "\\" + names[type];
        // As in the import, the file name is set after the type. Each pass writes under a name of
        // its own, so one format's output cannot be taken for another's.
        SetRemoteText(FindChild(exportDlg, IDC_TRANSFER_FILE), file);
        Click(exportDlg, IDC_EXPORT_ALL);
        // The file's check makes and deletes an empty file first; the export
        // puts the whole file in place at its end, before the cancel dialog goes.
        WindowQuery running;
        running.title = "Exporting recipes...";
        running.processId = m_program.Id();
        ASSERT_TRUE(PumpUntil([&] { return !ReadFileBytes(file).empty() && !FindTopLevelWindow(running); }, kStartMs))
            << "the export writes the file";
        const std::string bytes = ReadFileBytes(file);
        // Searching the raw bytes works for all five formats, as these titles are plain ASCII.
        EXPECT_NE(std::string::npos, bytes.find("Barley Soup"));
        EXPECT_NE(std::string::npos, bytes.find("Oat Cookies"));
        // Types 0 to 2 are read back by their importers. Types 3 and 4, the .TXT and .RTF files,
        // leave the pointer null, and the search for the titles above is the only check of their
        // contents.
        std::unique_ptr<CRecipeFileImporter> reader;
        if (type == 0)
            reader = std::make_unique<CTextRecipeImporter>();
        else if (type == 1)
            reader = std::make_unique<CMealMasterImporter>();
        else if (type == 2)
            reader = std::make_unique<CMasterCookImporter>();
        if (!reader)
            continue;
        ASSERT_EQ(1, reader->OpenFile(file.c_str()));
        std::vector<std::string> read;
        for (const CString& title : reader->GetTitles())
            read.push_back(title.c_str());
        // Both recipes named "Oat Cookies" must come back: a shared title may not merge or drop
        // one of them.
        EXPECT_EQ((std::vector<std::string>{"Barley Soup", "Oat Cookies", "Oat Cookies"}), read);
    }
    ::PostMessageA(exportDlg, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitForWindowGone(exportDlg));
}

// An earlier product's cookbook in the real program: the engine finds its
// configuration database in the program folder, and File > Import refuses to
// start once that file is gone.
TEST_F(ProgramTransferTest, ImportsAMarjolaneCookbookAndNeedsTheConfiguration)
{
    namespace fs = std::filesystem;
    const std::string folder = m_dir.File("marjolane");
    // The whole folder is copied, subfolders included, because the import also needs the picture
    // under BITMAPS that is compared later.
    CopyFolderFiles(OdbcProgramPath(VXC_EARLIER_SOURCES).c_str() + std::string("/marjolane"), folder);
    std::string source = folder + "/LR4001.DBF";
    for (char& c : source)
        if (c == '/')
            c = '\\';
    HWND main = Start(kMainTitle);
    ASSERT_NE(nullptr, main) << "the main window did not come up";

    ::PostMessageA(main, WM_COMMAND, IDM_FILE_IMPORT, 0);
    HWND import = Dialog("Import");
    ASSERT_NE(nullptr, import) << "File > Import opens the dialog";
    Choose(import, IDC_TRANSFER_TYPE, kImportMarjolane);
    EXPECT_EQ("lr4001.dbf", RemoteText(FindChild(import, IDC_TRANSFER_FILE)));
    SetRemoteText(FindChild(import, IDC_TRANSFER_FILE), source);
    Click(import, IDC_IMPORT_READ_TITLES);
    HWND chapters = FindChild(import, IDC_IMPORT_SOURCE_CHAPTER);
    // This source has chapters of its own, so reading it fills two lists: three rows of chapters
    // here and the two recipe titles below.
    PumpUntil([&] { return ::SendMessageA(chapters, CB_GETCOUNT, 0, 0) == 3; }, kStartMs);
    ASSERT_EQ(3, ::SendMessageA(chapters, CB_GETCOUNT, 0, 0)) << "the source's chapters";
    HWND titles = FindChild(import, IDC_TRANSFER_RECIPES);
    PumpUntil([&] { return ::SendMessageA(titles, LB_GETCOUNT, 0, 0) == 2; }, kStartMs);
    EXPECT_EQ((std::vector<std::string>{"Grandma's Walnut Bread", "Sourdough Starter"}), RemoteListRows(titles));
    SelectAll(import);
    SetRemoteText(FindChild(import, IDC_TRANSFER_CHAPTER), "From Marjolane");
    Click(import, IDC_IMPORT_SELECTED);
    EXPECT_EQ("Import into this chapter:  From Marjolane", Answer(IDYES));
    EXPECT_EQ("The import was successful.", Answer(IDOK));
    ::PostMessageA(import, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitForWindowGone(import, kStartMs));
    // The photo of the walnut bread lies beside the program's cookbook now.
    EXPECT_EQ(ReadFileBytes(folder + "/BITMAPS/WALNUT.BMP"), ReadFileBytes(m_folder + "\\FAVORITE\\WALNUT.BMP"));

    // The first import worked in this same run, so the refusal that follows shows that the file is
    // looked for each time the command is chosen and not just at the start. The folder is in lower
    // case here and in upper case in the message; Windows treats them as the same.
    fs::remove(m_folder + "\\resource\\CONFIG.MDB");
    ::PostMessageA(main, WM_COMMAND, IDM_FILE_IMPORT, 0);
    EXPECT_EQ("Cannot find file " + m_folder + "\\RESOURCE\\CONFIG.MDB -- required for import.", Answer(IDOK));
    EXPECT_EQ(nullptr, FindTopLevelWindow({"#32770", "Import", m_program.Id(), true})) << "no dialog without it";
}

}  // namespace
