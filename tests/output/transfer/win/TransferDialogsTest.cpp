// The import and export dialogs under Wine on a scratch copy of the default
// cookbook, driven with the messages of a user's clicks: a MealMaster file
// with two recipes of one title imported into a new chapter, and a chapter
// exported in every format and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>

#include "AppGlobals.h"
#include "ChapterSourceImporter.h"
#include "CookbookSourceFixture.h"
#include "EarlierPaths.h"
#include "OdbcHandles.h"
#include "OdbcPaths.h"
#include "ProgramPaths.h"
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

    // A fresh copy of one of the build's earlier sources under the scratch
    // folder; the copy's folder.
    std::string CopySource(const std::string& name)
    {
        const std::string folder = m_dir.File("sources/" + name);
        CopyFolderFiles(OdbcProgramPath(VXC_EARLIER_SOURCES).c_str() + ("/" + name), folder);
        return folder;
    }
    int Recipes() { return std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")); }
    // The category paths of a recipe, from the top of the tree down, sorted.
    std::vector<std::vector<std::string>> CategoryPaths(const std::string& recipe)
    {
        std::vector<std::vector<std::string>> paths;
        COdbcStatement stmt = m_db->AllocStatement();
        stmt.ExecDirect(("SELECT CATID FROM RCP_CAT_ITEM WHERE ITEM='" + recipe + "'").c_str());
        std::vector<std::string> ids;
        CString id;
        while (stmt.Fetch() != SQL_NO_DATA && stmt.GetText(1, id))
            ids.push_back(id.c_str());
        for (std::string at : ids) {
            std::vector<std::string> path;
            for (int depth = 0; depth < 20 && at != "000000" && !at.empty(); ++depth) {
                path.insert(path.begin(), QueryOne("SELECT NAME FROM HICAT WHERE CATID='" + at + "'"));
                at = QueryOne("SELECT PARENTID FROM HICAT WHERE CATID='" + at + "'");
            }
            paths.push_back(path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // The dialog on the open cookbook with the import engine's program folder.
    void OpenImportDialog(CImportDlg& dlg)
    {
        SetProgramFolderForTest(OdbcProgramPath(VXC_EARLIER_PROGRAM_DIR).c_str());
        ASSERT_TRUE(dlg.Create(CImportDlg::IDD, m_main.Get()));
        Show(dlg.m_hWnd);
    }
    // The type chosen, the file typed and its titles read.
    void ReadSource(int type, const std::string& file)
    {
        Choose(IDC_TRANSFER_TYPE, type);
        SetControlText(Item(IDC_TRANSFER_FILE), WindowsPath(file));
        Click(IDC_IMPORT_READ_TITLES);
    }
    // Every title of the chosen source chapter into the typed chapter; the
    // new chapter's id.
    std::string ImportAllInto(const std::string& chapter)
    {
        SetControlText(Item(IDC_TRANSFER_CHAPTER), chapter);
        Click(IDC_IMPORT_ALL);
        return QueryOne("SELECT COOKBOOK FROM COOKBOOK WHERE TITLE='" + chapter + "'");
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

// Each earlier product's cookbook through the dialog: the type chosen, the
// file typed, its chapters listed, a chapter chosen and imported; the open
// cookbook then holds the recipes with their lines, their categories below
// the type's import category and their photos, and the source is untouched.
TEST_F(TransferDialogsTest, ImportsEachEarlierProductsCookbook)
{
    struct Source {
        int type;
        const char* folder;
        const char* file;
        const char* root;   // the import category
        bool tree;          // categories kept as a tree (else flat)
        const char* photo;  // the photo Walnut Bread's reference names, in the source
    };
    const Source sources[] = {
        {kImportLarderon4, "larderon", "LR4001.DBF", "Larderon Import", false, nullptr},
        {kImportMarjolane, "marjolane", "LR4001.DBF", "Marjolane Import", true, "BITMAPS/WALNUT.BMP"},
        {kImportProvendra10, "provendra", "FAVORITE.MDB", "Provendra Import", true, "WALNUT.BMP"},
    };
    CImportDlg dlg(*m_db, m_main.Get());
    OpenImportDialog(dlg);
    for (const Source& source : sources) {
        SCOPED_TRACE(source.folder);
        m_boxes.clear();
        const std::string folder = CopySource(source.folder);
        const std::string file = folder + "/" + source.file;
        const std::string bytes = ReadFileBytes(file);
        ReadSource(source.type, file);
        ASSERT_TRUE(m_boxes.empty()) << m_boxes.front();
        EXPECT_TRUE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
        EXPECT_EQ((std::vector<std::string>{"Breads & Loaves", "Soups", "Sweet Things"}),
                  ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)));
        EXPECT_EQ("Breads & Loaves", ControlText(Item(IDC_IMPORT_SOURCE_CHAPTER)));
        EXPECT_EQ((std::vector<std::string>{"Grandma's Walnut Bread", "Sourdough Starter"}),
                  ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
        Choose(IDC_IMPORT_SOURCE_CHAPTER, 1);
        EXPECT_EQ((std::vector<std::string>{"Plain Broth", "Tomato Soup", "Tomato Soup"}),
                  ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
        if (source.type == kImportMarjolane) {
            SelectRows(1, 2);
            PumpFor(300);
            EXPECT_TRUE(SaveWindowPng(m_dialog, ScreenshotFile("import-earlier-cookbook.png")));
        }

        // Soups: both recipes titled Tomato Soup, each with its own lines,
        // and a recipe without ingredient lines.
        const std::string name = std::string("From ") + source.folder;
        const std::string soups = ImportAllInto(name + " soups");
        EXPECT_EQ((std::vector<std::string>{"Import into this chapter:  " + name + " soups",
                                            "The import was successful."}),
                  m_boxes);
        ASSERT_NE("", soups);
        EXPECT_EQ("2,3", QueryOne("SELECT GROUP_CONCAT(n) FROM (SELECT COUNT(q.QUANTITY) n FROM RECIPE r LEFT JOIN "
                                  "QUANTITY q ON q.RECIPE=r.RECIPE WHERE r.TITLE='Tomato Soup' AND r.COOKBOOK='" +
                                  soups + "' GROUP BY r.RECIPE ORDER BY n)"));
        EXPECT_EQ("0", QueryOne("SELECT COUNT(q.QUANTITY) FROM RECIPE r LEFT JOIN QUANTITY q ON q.RECIPE=r.RECIPE "
                                "WHERE r.TITLE='Plain Broth' AND r.COOKBOOK='" + soups + "'"));

        // Breads: the recipe's fields, its lines (one an embedded recipe),
        // its categories and its photo.
        Choose(IDC_IMPORT_SOURCE_CHAPTER, 0);
        m_boxes.clear();
        const std::string breads = ImportAllInto(name + " breads");
        EXPECT_EQ("The import was successful.", m_boxes.back());
        const std::string walnut =
            QueryOne("SELECT RECIPE FROM RECIPE WHERE TITLE='Grandma''s Walnut Bread' AND COOKBOOK='" + breads + "'");
        ASSERT_NE("", walnut);
        EXPECT_EQ("Mix the culture with the water.\r\nWork in the flour and the salt.\r\n"
                  "Fold in the walnuts and bake for 45 minutes.",
                  QueryOne("SELECT DIRECTIONS FROM RECIPE WHERE RECIPE='" + walnut + "'"));
        EXPECT_EQ("Aunt Wilhelmina", QueryOne("SELECT ORIGINAL FROM RECIPE WHERE RECIPE='" + walnut + "'"));
        EXPECT_EQ("5", QueryOne("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE='" + walnut + "'"));
        EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM QUANTITY WHERE TYPE='R' AND RECIPE='" + walnut + "'"));
        const std::vector<std::vector<std::string>> flat = {{source.root, "Basic Ingredients", "Nut Breads"},
                                                             {source.root, "LR3.x Import", "Rye"},
                                                             {source.root, "Loaves"}};
        const std::vector<std::vector<std::string>> tree = {{source.root, "Courses", "Breads", "Rye Breads"},
                                                             {source.root, "Cuisines", "Nordic"}};
        EXPECT_EQ(source.tree ? tree : flat, CategoryPaths(walnut));
        if (source.photo) {
            EXPECT_EQ(ReadFileBytes(folder + "/" + source.photo), ReadFileBytes(m_dir.File("WALNUT.BMP")))
                << "the photo is copied beside the cookbook";
            EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM REFERENC r JOIN REFITEM i ON i.REFID=r.REFID WHERE "
                                    "r.REFTYPE='P' AND r.CONTENT='WALNUT.BMP' AND i.LINKID='" + walnut + "'"));
            std::filesystem::remove(m_dir.File("WALNUT.BMP"));
        }
        EXPECT_EQ(bytes, ReadFileBytes(file)) << "the source is never written";
    }
    dlg.DestroyWindow();
}

// A cookbook of our own schema, under one of its three names.
TEST_F(TransferDialogsTest, ImportsACookbookOfOurOwnSchema)
{
    namespace src = cookbook_source;
    const std::string folder = m_dir.File("own");
    std::filesystem::create_directories(folder);
    const std::string file = folder + "/FAVORITE.PRV";
    ASSERT_EQ("", MakeCookbookSource(file));
    const std::string bytes = ReadFileBytes(file);
    CImportDlg dlg(*m_db, m_main.Get());
    OpenImportDialog(dlg);
    ReadSource(kImportCulinex, file);
    ASSERT_TRUE(m_boxes.empty()) << m_boxes.front();
    const std::vector<std::string> chapters = ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER));
    const auto at = std::find(chapters.begin(), chapters.end(), src::kChapter);
    ASSERT_NE(chapters.end(), at);
    Choose(IDC_IMPORT_SOURCE_CHAPTER, static_cast<int>(at - chapters.begin()));
    EXPECT_EQ((std::vector<std::string>{src::kLoaf, src::kRolls, src::kWaterBread}),
              ListBoxItems(Item(IDC_TRANSFER_RECIPES)));
    const int before = Recipes();
    const std::string chapter = ImportAllInto("From our own");
    EXPECT_EQ("The import was successful.", m_boxes.back());
    EXPECT_EQ(before + 3, Recipes());
    const std::string loaf =
        QueryOne(std::string("SELECT RECIPE FROM RECIPE WHERE TITLE='") + src::kLoaf + "' AND COOKBOOK='" + chapter + "'");
    ASSERT_NE("", loaf);
    EXPECT_EQ("3", QueryOne("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE='" + loaf + "'"));
    EXPECT_EQ((std::vector<std::vector<std::string>>{{"Provendra 1.2 Import", src::kOtherCategory},
                                                      {"Provendra 1.2 Import", src::kChildCategory}}),
              CategoryPaths(loaf));
    EXPECT_EQ(src::kLoafPhotoBytes, ReadFileBytes(m_dir.File(src::kLoafPhoto)));
    EXPECT_EQ(bytes, ReadFileBytes(file)) << "the source is never written";
    dlg.DestroyWindow();
}

// A damaged source gives its message, imports nothing and stays as it was.
TEST_F(TransferDialogsTest, ADamagedSourceChangesNothing)
{
    struct Damaged {
        int type;
        const char* file;  // under the damaged sources
        const char* firstBox;  // the engine's own message before ours, or none
    };
    const Damaged damaged[] = {
        {kImportLarderon4, "cut/larderon/LR4001.DBF", nullptr},
        {kImportLarderon4, "text/larderon/LR4001.DBF", nullptr},
        {kImportLarderon4, "nolr4014/larderon/LR4001.DBF",
         "Larderon 5.0 can only import from the latest version of Larderon 4.0.\r\nPlease update your copy of "
         "Larderon 4.0 and attempt to import again.\r\nPress 'F1' for details on updating LRD 4.0."},
        {kImportMarjolane, "nolr4017/marjolane/LR4001.DBF", nullptr},
        {kImportProvendra10, "cut/provendra/FAVORITE.MDB", nullptr},
        {kImportProvendra10, "text/provendra/FAVORITE.MDB", nullptr},
        {kImportProvendra10, "version119/provendra/FAVORITE.MDB", nullptr},
    };
    CImportDlg dlg(*m_db, m_main.Get());
    OpenImportDialog(dlg);
    const std::string folder = CopySource("damaged");
    const int before = Recipes();
    for (const Damaged& source : damaged) {
        SCOPED_TRACE(source.file);
        const std::string file = folder + "/" + source.file;
        const std::string bytes = ReadFileBytes(file);
        m_boxes.clear();
        ReadSource(source.type, file);
        ASSERT_FALSE(m_boxes.empty());
        EXPECT_EQ("Can't open: " + WindowsPath(file), m_boxes.back());
        if (source.firstBox)
            EXPECT_EQ(source.firstBox, m_boxes.front());
        EXPECT_FALSE(Enabled(IDC_IMPORT_SOURCE_CHAPTER));
        EXPECT_TRUE(ListBoxItems(Item(IDC_TRANSFER_RECIPES)).empty());
        EXPECT_FALSE(Enabled(IDC_IMPORT_ALL));
        EXPECT_EQ(bytes, ReadFileBytes(file)) << "the source is never written";
    }
    EXPECT_EQ(before, Recipes());

    // The same dialog then reads a sound source.
    m_boxes.clear();
    const std::string sound = CopySource("provendra") + "/FAVORITE.MDB";
    ReadSource(kImportProvendra10, sound);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(3u, ComboBoxItems(Item(IDC_IMPORT_SOURCE_CHAPTER)).size());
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

// Browse for a cookbook source: each type's filter and first name; Cancel
// leaves the file box empty.
TEST_F(TransferDialogsTest, BrowseForAnEarlierCookbook)
{
    struct Case {
        int type;
        const char* filter;
        const char* firstName;
    };
    const Case cases[] = {
        {kImportLarderon4, "Larderon 4.0 (lr4001*.dbf)", "LR4001.DBF"},
        {kImportMarjolane, "Marjolane 1.0 (lr4001*.dbf)", "LR4001.DBF"},
        {kImportProvendra10, "Provendra (*.mdb)", ""},
        {kImportProvendra12, "Provendra 1.2 (*.prv)", ""},
        {kImportCulinex, "Vexlor Culinex (*.prv)", ""},
    };
    CImportDlg dlg(*m_db, m_main.Get());
    OpenImportDialog(dlg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        Choose(IDC_TRANSFER_TYPE, c.type);
        std::string filter, firstName;
        DialogScript script;
        script.OnDialog("Select File To Import", [&](HWND d) {
            filter = ControlText(FindChild(d, 0x470));
            HWND combo = FindChild(d, 0x47C);
            HWND edit = combo ? ::FindWindowExA(combo, nullptr, "Edit", nullptr) : FindChild(d, 0x480);
            firstName = ControlText(edit ? edit : combo);
            ::PostMessageA(d, WM_COMMAND, IDCANCEL, 0);
        });
        Click(IDC_TRANSFER_BROWSE);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(c.filter, filter);
        EXPECT_EQ(c.firstName, firstName);
        EXPECT_EQ("", ControlText(Item(IDC_TRANSFER_FILE)));
    }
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
