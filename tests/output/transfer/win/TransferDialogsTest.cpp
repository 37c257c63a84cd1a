// The import and export dialogs under Wine on a scratch copy of the default
// cookbook, driven with the messages of a user's clicks: a MealMaster file
// with two recipes of one title imported into a new chapter, and a chapter
// exported in every format and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include "AppGlobals.h"
#include "ChapterSourceImporter.h"
#include "DialogScript.h"
#include "ExportDlg.h"
#include "ImportDlg.h"
#include "ImportSession.h"
#include "ShellDialogTestWindows.h"
#include "TransferFixture.h"
#include "WindowHarness.h"
#include "WindowLayout.h"

namespace {

class TransferDialogsTest : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        // The program's form area, which the dialogs fit themselves into.
        m_area = g_sizeFormArea;
        g_sizeFormArea = CSize(1000, 700);
    }
    void TearDown() override
    {
        g_sizeFormArea = m_area;
        TransferFixture::TearDown();
    }
    HWND Item(int id) const { return FindChild(m_dialog, id); }
    // Chooses the entry of a drop-down list and closes it, as a click does.
    void Choose(int id, int row)
    {
        ::SendMessageA(Item(id), CB_SETCURSEL, row, 0);
        ::SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(id, CBN_CLOSEUP), reinterpret_cast<LPARAM>(Item(id)));
    }
    // Selects the rows of the recipe list, as shift-clicks do.
    void SelectRows(int first, int last)
    {
        ::SendMessageA(Item(IDC_TRANSFER_RECIPES), LB_SELITEMRANGE, TRUE, MAKELPARAM(first, last));
        ::SendMessageA(m_dialog, WM_COMMAND, MAKEWPARAM(IDC_TRANSFER_RECIPES, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(Item(IDC_TRANSFER_RECIPES)));
    }
    void Show(HWND dialog)
    {
        m_dialog = dialog;
        ::ShowWindow(dialog, SW_SHOW);
    }
    // The click's end: the button's notification to the dialog.
    void Click(int id) { SendNotification(Item(id), BN_CLICKED); }
    bool Enabled(int id) const { return ::IsWindowEnabled(Item(id)) != FALSE; }
    std::string WindowsPath(std::string path) const
    {
        for (char& c : path)
            if (c == '/')
                c = '\\';
        return path;
    }

    TestMainWindow m_main;
    HWND m_dialog = nullptr;
    CSize m_area;
};

TEST_F(TransferDialogsTest, ImportsAMealMasterFileIntoANewChapter)
{
    g_nHelpContext = 5;
    CImportDlg dlg(*m_db, m_main.Get());
    ASSERT_TRUE(dlg.Create(CImportDlg::IDD, m_main.Get()));
    Show(dlg.m_hWnd);
    EXPECT_EQ(2027u, g_nHelpContext);
    EXPECT_EQ("Provendra 1.0 Text Recipe (MJT)", ControlText(Item(IDC_TRANSFER_TYPE)));
    EXPECT_EQ((std::vector<std::string>{"Provendra 1.0 Text Recipe (MJT)", "Provendra 1.2 Cookbook",
                                        "Provendra 1.0 Cookbook", "Marjolane 1.0", "Larderon 4.0", "Larderon 5.0",
                                        "MealMaster v7.0 Recipes", "MasterCook II Recipes (MXP)",
                                        "Vexlor Culinex Cookbook"}),
              ComboBoxItems(Item(IDC_TRANSFER_TYPE)));
    EXPECT_EQ("recipes.mjt", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_EQ("Import", ControlText(Item(IDC_TRANSFER_CHAPTER)));
    EXPECT_EQ("0 of 0 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_FALSE(Enabled(IDC_IMPORT_SELECTED));
    EXPECT_FALSE(Enabled(IDC_IMPORT_ALL));

    Choose(IDC_TRANSFER_TYPE, kImportMealMaster);
    EXPECT_EQ("recipes.mm", ControlText(Item(IDC_TRANSFER_FILE)));
    // The open cookbook is not a source.
    SetControlText(Item(IDC_TRANSFER_FILE), WindowsPath(m_cookbook));
    Click(IDC_IMPORT_READ_TITLES);
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ(WindowsPath(m_cookbook) + " -- cannot import from currently active database.", m_boxes[0]);

    SetControlText(Item(IDC_TRANSFER_FILE), WindowsPath(Fixture("same_titles.mm")));
    Click(IDC_IMPORT_READ_TITLES);
    EXPECT_EQ((std::vector<std::string>{"Barley Soup", "Oat Cookies", "Oat Cookies"}),
              ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
    EXPECT_EQ("0 of 3 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_FALSE(Enabled(IDC_IMPORT_SELECTED));
    EXPECT_TRUE(Enabled(IDC_IMPORT_ALL));
    SelectRows(1, 2);
    EXPECT_EQ("2 of 3 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_TRUE(Enabled(IDC_IMPORT_SELECTED));
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(m_dialog, ScreenshotFile("import-dialog.png")));

    // Both recipes of the one title go into a new chapter typed by the user.
    SetControlText(Item(IDC_TRANSFER_CHAPTER), "Cookie Jar");
    m_boxes.clear();
    Click(IDC_IMPORT_SELECTED);
    EXPECT_EQ((std::vector<std::string>{"Import into this chapter:  Cookie Jar", "The import was successful."}),
              m_boxes);
    const std::string chapter = QueryOne("SELECT COOKBOOK FROM COOKBOOK WHERE TITLE='Cookie Jar'");
    ASSERT_NE("", chapter);
    EXPECT_EQ("2", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Oat Cookies' AND COOKBOOK='" + chapter + "'"));
    EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='" + chapter +
                            "' AND DIRECTIONS LIKE 'Bake twelve%'"));
    EXPECT_EQ("Cookie Jar", ControlText(Item(IDC_TRANSFER_CHAPTER)));
    EXPECT_EQ(2, dlg.GetImportedCount());

    // Import All then takes every title; No at the question imports nothing.
    m_nAnswer = IDNO;
    m_boxes.clear();
    Click(IDC_IMPORT_ALL);
    EXPECT_EQ("3 of 3 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_EQ((std::vector<std::string>{"Import into this chapter:  Cookie Jar"}), m_boxes);
    EXPECT_EQ(2, dlg.GetImportedCount());

    // Another type empties the titles, and the count and buttons say so.
    Choose(IDC_TRANSFER_TYPE, kImportMasterCook);
    EXPECT_EQ("recipes.mxp", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_TRUE(ListBoxItems(Item(IDC_TRANSFER_RECIPES)).empty());
    EXPECT_EQ("0 of 0 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_FALSE(Enabled(IDC_IMPORT_ALL));

    // Help opens the program's help file at the dialog's topic.
    {
        HelpRecorder help;
        Click(IDC_TRANSFER_HELP);
        ASSERT_EQ(1u, help.Requests().size());
        EXPECT_EQ("VXCULINX.HLP", help.Requests()[0].file);
        EXPECT_EQ(2027u, help.Requests()[0].data);
    }
    dlg.DestroyWindow();
    EXPECT_EQ(5u, g_nHelpContext) << "the help topic comes back";
}

// The chapter flow over an importer whose source has chapters: the source
// chapter list is filled and enabled when a file opens, choosing a chapter
// lists its titles, the two recipes of one title import each, and a file
// that fails to open empties both lists.
TEST_F(TransferDialogsTest, ASourceWithChaptersListsTitlesByChapter)
{
    const std::string file = WindowsPath(m_dir.File("source.txt"));
    WriteFileBytes(m_dir.File("source.txt"),
                   "CHAPTERS\nC|7|Soups\nC|3|Cakes\nR|7|Leek Soup|Sweat the leeks.\n"
                   "R|3|Plum Cake|Bake one hour.\nR|3|Seed Cake|Bake forty minutes.\nR|3|Plum Cake|Bake in two tins.\n");
    WriteFileBytes(m_dir.File("favorite.mdb"), "CHAPTERS\nC|9|Breads\nR|9|Soda Bread|Bake.\n");
    CImportDlg dlg(*m_db, m_main.Get());
    dlg.GetSession().SetImporterMaker([](const ImportTypeInfo& type, CCookbookDatabase* db) {
        if (type.reader != kReadDatabase)
            return CImportSession::MakeImporterOfType(type, db);
        return std::unique_ptr<CRecipeImporter>(std::make_unique<CChapterSourceImporter>(db));
    });
    ASSERT_TRUE(dlg.Create(CImportDlg::IDD, m_main.Get()));
    Show(dlg.m_hWnd);
    EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));

    Choose(IDC_TRANSFER_TYPE, kImportMarjolane);
    EXPECT_EQ("lr4001.dbf", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE_CHAPTER)) << "no default file in the current folder";
    SetControlText(Item(IDC_TRANSFER_FILE), file);
    Click(IDC_IMPORT_READ_TITLES);
    EXPECT_TRUE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
    EXPECT_EQ((std::vector<std::string>{"Soups", "Cakes"}), ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)));
    EXPECT_EQ("Soups", ControlText(Item(IDC_IMPORT_SOURCE_CHAPTER)));
    EXPECT_EQ((std::vector<std::string>{"Leek Soup"}), ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
    EXPECT_EQ("0 of 1 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));

    Choose(IDC_IMPORT_SOURCE_CHAPTER, 1);
    EXPECT_EQ((std::vector<std::string>{"Plum Cake", "Plum Cake", "Seed Cake"}),
              ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
    SelectRows(0, 1);
    SetControlText(Item(IDC_TRANSFER_CHAPTER), "Old Cakes");
    Click(IDC_IMPORT_SELECTED);
    EXPECT_EQ((std::vector<std::string>{"Import into this chapter:  Old Cakes", "The import was successful."}),
              m_boxes);
    const std::string chapter = QueryOne("SELECT COOKBOOK FROM COOKBOOK WHERE TITLE='Old Cakes'");
    EXPECT_EQ("2", QueryOne("SELECT COUNT(DISTINCT DIRECTIONS) FROM RECIPE WHERE TITLE='Plum Cake' AND COOKBOOK='" +
                            chapter + "'"));

    // A file that cannot be read leaves nothing of the last to import.
    m_boxes.clear();
    WriteFileBytes(m_dir.File("other.dbf"), "not a cookbook");
    SetControlText(Item(IDC_TRANSFER_FILE), WindowsPath(m_dir.File("other.dbf")));
    Click(IDC_IMPORT_READ_TITLES);
    EXPECT_EQ((std::vector<std::string>{"Can't open: " + WindowsPath(m_dir.File("other.dbf"))}), m_boxes);
    EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
    EXPECT_TRUE(ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)).empty());
    EXPECT_TRUE(ListBoxItems(Item(IDC_TRANSFER_RECIPES)).empty());
    EXPECT_EQ("0 of 0 Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_FALSE(Enabled(IDC_IMPORT_ALL));

    // The type's default file in the current folder is read when the type is chosen.
    Choose(IDC_TRANSFER_TYPE, kImportProvendra10);
    EXPECT_EQ("favorite.mdb", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_TRUE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
    EXPECT_EQ((std::vector<std::string>{"Breads"}), ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)));
    EXPECT_EQ((std::vector<std::string>{"Soda Bread"}), ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
    // A text type has no chapters: the list goes dark and empty.
    Choose(IDC_TRANSFER_TYPE, kImportMealMaster);
    EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
    EXPECT_TRUE(ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)).empty());
    dlg.DestroyWindow();
}

TEST_F(TransferDialogsTest, BrowseCancelledLeavesTheFileBoxEmpty)
{
    CImportDlg dlg(*m_db, m_main.Get());
    ASSERT_TRUE(dlg.Create(CImportDlg::IDD, m_main.Get()));
    Show(dlg.m_hWnd);
    std::string filter;
    DialogScript script;
    script.OnDialog("Select File To Import", [&](HWND d) {
        filter = ControlText(FindChild(d, 0x470));  // the file type box
        ::PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
    });
    Click(IDC_TRANSFER_BROWSE);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ("", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_EQ("Marjolane - PRV Text Export (*.mjt)", filter);
    EXPECT_TRUE(m_boxes.empty());
    dlg.DestroyWindow();
}

TEST_F(TransferDialogsTest, ExportsAChapterInEveryFormat)
{
    g_nHelpContext = 5;
    CExportDlg dlg(*m_db, m_main.Get());
    ASSERT_TRUE(dlg.Create(CExportDlg::IDD, m_main.Get()));
    Show(dlg.m_hWnd);
    EXPECT_EQ(2028u, g_nHelpContext);
    EXPECT_EQ("Provendra 1.0 Text Recipe (MJT)", ControlText(Item(IDC_TRANSFER_TYPE)));
    EXPECT_EQ("recipes.mjt", ControlText(Item(IDC_TRANSFER_FILE)));
    std::vector<std::string> titles = ListBoxItems(Item(IDC_TRANSFER_RECIPES));
    ASSERT_GE(titles.size(), 3u) << "the first chapter's recipes";
    EXPECT_EQ("0 of " + std::to_string(titles.size()) + " Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    EXPECT_FALSE(Enabled(IDC_EXPORT_SELECTED));
    EXPECT_TRUE(Enabled(IDC_EXPORT_ALL));

    // Enter does not export, and the type chosen again puts its name back.
    SetControlText(Item(IDC_TRANSFER_FILE), "typed.mjt");
    SelectRows(0, 2);
    ::SendMessageA(m_dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(::IsWindow(m_dialog));
    EXPECT_TRUE(m_boxes.empty());
    Choose(IDC_TRANSFER_TYPE, 0);
    EXPECT_EQ("recipes.mjt", ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_EQ("3 of " + std::to_string(titles.size()) + " Selected ", ControlText(Item(IDC_TRANSFER_COUNT)));
    PumpFor(300);
    EXPECT_TRUE(SaveWindowPng(m_dialog, ScreenshotFile("export-dialog.png")));

    const char* names[] = {"out.mjt", "out.mm", "out.mxp", "out.txt", "out.rtf"};
    const std::vector<std::string> chosen(titles.begin(), titles.begin() + 3);
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(names[type]);
        Choose(IDC_TRANSFER_TYPE, type);
        const std::string file = WindowsPath(m_dir.File(names[type]));
        SetControlText(Item(IDC_TRANSFER_FILE), file);
        Click(IDC_EXPORT_SELECTED);
        ASSERT_TRUE(FileExists(file));
        const std::string bytes = ReadFileBytes(file);
        for (const std::string& title : chosen)
            EXPECT_NE(std::string::npos, bytes.find(title)) << title;
        if (type > 2)
            continue;
        EXPECT_EQ(chosen, ReadBackTitles(type, file));
    }
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();

    // Browse: the MealMaster filter, and the new file the user names comes
    // back into the file box (the export's own checks come later).
    Choose(IDC_TRANSFER_TYPE, 1);
    const std::string named = WindowsPath(m_dir.File("picked.mm"));
    std::string filter;
    {
        DialogScript script;
        script.OnDialog("Select Export File", [&](HWND d) {
            filter = ControlText(FindChild(d, 0x470));
            HWND combo = FindChild(d, 0x47C);
            HWND edit = combo ? ::FindWindowExA(combo, nullptr, "Edit", nullptr) : FindChild(d, 0x480);
            SetControlText(edit ? edit : combo, named);
            ClickButton(FindChild(d, IDOK));
        });
        Click(IDC_TRANSFER_BROWSE);
        EXPECT_TRUE(script.Done());
    }
    EXPECT_EQ("MealMaster (*.mm, *.txt)", filter);
    EXPECT_EQ(named, ControlText(Item(IDC_TRANSFER_FILE)));
    EXPECT_FALSE(FileExists(m_dir.File("picked.mm"))) << "choosing writes nothing";

    // A name past 8.3 is refused and nothing is written.
    SetControlText(Item(IDC_TRANSFER_FILE), WindowsPath(m_dir.File("recipes.text")));
    Click(IDC_EXPORT_SELECTED);
    EXPECT_EQ((std::vector<std::string>{"Export filename is invalid."}), m_boxes);
    EXPECT_FALSE(FileExists(m_dir.File("recipes.text")));
    dlg.DestroyWindow();
    EXPECT_EQ(5u, g_nHelpContext);
}

}  // namespace
