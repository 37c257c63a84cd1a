// The import session over a source with chapters: titles are asked for only
// once a chapter is chosen, the chapter's id reaches the importer, a title
// that two recipes share imports each, the type's default file is read at
// once (never the open cookbook), a file that fails to open leaves nothing
// of the last one, and the Import command's configuration check.
#include <gtest/gtest.h>

#include <filesystem>

#include "ChapterSourceImporter.h"
#include "EarlierPaths.h"
#include "ImportSession.h"
#include "OdbcPaths.h"
#include "ProgramPaths.h"
#include "TransferFixture.h"

namespace {

const char kSource[] =
    "CHAPTERS\n"
    "C|7|Soups\n"
    "C|3|Cakes\n"
    "R|7|Leek Soup|Sweat the leeks.\n"
    "R|3|Plum Cake|Bake one hour.\n"
    "R|3|Seed Cake|Bake forty minutes.\n"
    "R|3|Plum Cake|Bake in two tins.\n";

class ChapterSourceTest : public TransferFixture {
protected:
    void SetUp() override
    {
        TransferFixture::SetUp();
        m_file = m_dir.File("source.txt");
        WriteFileBytes(m_file, kSource);
    }
    // A session whose cookbook types are read by the chapter source importer.
    void UseChapterSource(CImportSession& session)
    {
        session.SetImporterMaker([this](const ImportTypeInfo& type, CCookbookDatabase* db) {
            if (type.reader != kReadDatabase)
                return CImportSession::MakeImporterOfType(type, db);
            auto importer = std::make_unique<CChapterSourceImporter>(db);
            m_importer = importer.get();
            return std::unique_ptr<CRecipeImporter>(std::move(importer));
        });
    }
    std::vector<std::string> Titles(const CImportSession& session)
    {
        std::vector<std::string> titles;
        for (const CString& title : session.GetTitles())
            titles.push_back(title.c_str());
        return titles;
    }

    std::string m_file;
    CChapterSourceImporter* m_importer = nullptr;
};

TEST_F(ChapterSourceTest, TitlesComeChapterByChapter)
{
    CImportSession session(*m_db);
    UseChapterSource(session);
    ASSERT_EQ(CImportSession::kTypeChanged, session.ChooseType(kImportMarjolane));
    ASSERT_NE(nullptr, m_importer);
    EXPECT_TRUE(session.SourceChapters().empty()) << "no chapters before a file is open";
    ASSERT_TRUE(session.ReadTitles(m_file.c_str()));
    EXPECT_TRUE(session.HasChapters());
    EXPECT_TRUE(Titles(session).empty()) << "no chapter chosen yet";

    const std::vector<TOCListItem> chapters = session.SourceChapters();
    ASSERT_EQ(2u, chapters.size());
    EXPECT_STREQ("Soups", chapters[0].m_strName);
    EXPECT_EQ(7u, chapters[0].m_id.GetNumber());
    EXPECT_STREQ("Cakes", chapters[1].m_strName);

    session.ChooseSourceChapter(chapters[1]);
    EXPECT_EQ(3u, m_importer->m_idSourceChapter.GetNumber());
    EXPECT_EQ((std::vector<std::string>{"Plum Cake", "Seed Cake", "Plum Cake"}), Titles(session));
    session.ChooseSourceChapter(chapters[0]);
    EXPECT_EQ((std::vector<std::string>{"Leek Soup"}), Titles(session));
    EXPECT_EQ(0, m_importer->m_nTitlesWithoutChapter) << "titles are never asked for without a chapter";
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ChapterSourceTest, ATitleTwoRecipesShareImportsEach)
{
    const int before = std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE"));
    CImportSession session(*m_db);
    UseChapterSource(session);
    ASSERT_TRUE(session.ChooseType(kImportLarderon4));
    ASSERT_TRUE(session.ReadTitles(m_file.c_str()));
    session.ChooseSourceChapter(session.SourceChapters()[1]);
    int importEntry = -1;
    std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
    int selected = -1;
    ASSERT_TRUE(session.ChooseTargetChapter(entries, selected, "From Larderon"));
    CImportSession::Result result = session.ImportTitles({0, 2});
    ASSERT_TRUE(result.started);
    EXPECT_EQ(2, result.outcome.imported);
    EXPECT_STREQ("The import was successful.", result.message);
    EXPECT_EQ(before + 2, std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")));
    const std::string chapter = session.GetTarget().m_id.GetText();
    EXPECT_EQ("Bake in two tins.", QueryOne("SELECT DIRECTIONS FROM RECIPE WHERE TITLE='Plum Cake' AND COOKBOOK='" +
                                            chapter + "' AND DIRECTIONS LIKE '%tins%'"));
    EXPECT_EQ("2", QueryOne("SELECT COUNT(DISTINCT DIRECTIONS) FROM RECIPE WHERE TITLE='Plum Cake' AND COOKBOOK='" +
                            chapter + "'"))
        << "each source recipe of the title, not the first twice";
}

TEST_F(ChapterSourceTest, TheDefaultFileIsReadAtOnceButNeverTheOpenCookbook)
{
    CImportSession session(*m_db);
    UseChapterSource(session);
    // Not there: nothing is opened.
    ASSERT_TRUE(session.ChooseType(kImportProvendra10));
    EXPECT_STREQ("favorite.mdb", session.GetDefaultFile());
    EXPECT_FALSE(session.OpenDefaultFile());
    EXPECT_EQ(0, m_importer->m_nOpens);

    // There, in the current folder: its chapters are offered.
    WriteFileBytes(m_dir.File("favorite.mdb"), kSource);
    ASSERT_TRUE(session.ChooseType(kImportMarjolane));
    ASSERT_TRUE(session.ChooseType(kImportProvendra10));
    EXPECT_TRUE(session.OpenDefaultFile());
    EXPECT_EQ(2u, session.SourceChapters().size());

    // The open cookbook under the default name is not read.
    const std::string favorite = m_dir.File("favorite.prv");
    WriteFileBytes(favorite, ReadFileBytes(m_cookbook));
    CScratchCookbook open;
    ASSERT_TRUE(open.OpenCookbook(favorite.c_str(), ""));
    CImportSession onFavorite(open);
    UseChapterSource(onFavorite);
    ASSERT_TRUE(onFavorite.ChooseType(kImportCulinex));
    EXPECT_STREQ("favorite.prv", onFavorite.GetDefaultFile());
    EXPECT_FALSE(onFavorite.OpenDefaultFile());
    EXPECT_EQ(0, m_importer->m_nOpens);
    // Nor a text reader's default file, which has no chapters to offer.
    WriteFileBytes(m_dir.File("recipes.mm"), "MMMMM");
    ASSERT_TRUE(session.ChooseType(kImportMealMaster));
    EXPECT_FALSE(session.OpenDefaultFile());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ChapterSourceTest, AFileThatFailsToOpenLeavesNothingOfTheLast)
{
    CImportSession session(*m_db);
    UseChapterSource(session);
    ASSERT_TRUE(session.ChooseType(kImportMarjolane));
    ASSERT_TRUE(session.ReadTitles(m_file.c_str()));
    session.ChooseSourceChapter(session.SourceChapters()[0]);
    ASSERT_EQ(1u, session.GetTitles().size());

    // A missing file is refused before anything is opened: the last stays.
    const std::string missing = m_dir.File("LR4001.DBF");
    EXPECT_FALSE(session.ReadTitles(missing.c_str()));
    EXPECT_TRUE(session.IsSourceOpen());
    EXPECT_EQ(1u, session.GetTitles().size());

    // A file the importer cannot read closes the last one.
    const std::string other = m_dir.File("other.dbf");
    WriteFileBytes(other, "not a cookbook");
    EXPECT_FALSE(session.ReadTitles(other.c_str()));
    EXPECT_FALSE(session.IsSourceOpen());
    EXPECT_TRUE(session.GetTitles().empty());
    EXPECT_TRUE(session.SourceChapters().empty());
    EXPECT_FALSE(session.ImportTitles({0}).started);
    EXPECT_EQ((std::vector<std::string>{"Can't open: " + missing + "\n\nVerify Import File Type.",
                                        "Can't open: " + other}),
              m_boxes);
}

TEST_F(ChapterSourceTest, TheImportCommandNeedsTheConfigurationDatabase)
{
    const std::string previous = GetProgramFolder();
    const std::string folder = m_dir.File("program");
    std::filesystem::create_directories(folder + "/RESOURCE");
    SetProgramFolderForTest(folder.c_str());
    const std::string config = folder + kPathSep + "RESOURCE" + kPathSep + "CONFIG.MDB";
    EXPECT_EQ(config, std::string(CImportSession::ConfigurationPath()));
    EXPECT_FALSE(CImportSession::CheckConfiguration(nullptr));
    EXPECT_EQ((std::vector<std::string>{"Cannot find file " + config + " -- required for import."}), m_boxes);
    WriteFileBytes(config, "");
    m_boxes.clear();
    EXPECT_TRUE(CImportSession::CheckConfiguration(nullptr));
    EXPECT_TRUE(m_boxes.empty());
    if (!previous.empty()) {
        SetProgramFolderForTest(previous.c_str());
    } else {
        g_szModuleDir[0] = '\0';
        g_szProgramDir[0] = '\0';
    }
}

// The session over a real earlier cookbook (a copy of the build's Marjolane
// tables): a chapter whose recipes partly fail imports the others and names
// the failed ones, and the open cookbook is refused as a cookbook source.
TEST_F(ChapterSourceTest, AnEarlierCookbookThroughTheSession)
{
    const std::string previous = GetProgramFolder();
    SetProgramFolderForTest(OdbcProgramPath(VXC_EARLIER_PROGRAM_DIR).c_str());
    const std::string from = OdbcProgramPath(VXC_EARLIER_SOURCES).c_str() + std::string("/marjolane/");
    const std::string folder = m_dir.File("marjolane");
    std::filesystem::create_directories(folder + "/BITMAPS");
    for (const char* name : {"LR4001.DBF", "LR4013.DBF", "LR4014.DBF", "LR4017.DBF", "BITMAPS/TART.BMP"})
        WriteFileBytes(folder + "/" + name, ReadFileBytes(from + name));

    CImportSession session(*m_db);
    // Our own schema's entry does not read the cookbook that is open.
    ASSERT_TRUE(session.ChooseType(kImportProvendra12));
    EXPECT_FALSE(session.ReadTitles(m_cookbook.c_str()));
    EXPECT_EQ((std::vector<std::string>{m_cookbook + " -- cannot import from currently active database."}), m_boxes);
    m_boxes.clear();

    ASSERT_TRUE(session.ChooseType(kImportMarjolane));
    ASSERT_TRUE(session.ReadTitles((folder + "/LR4001.DBF").c_str()));
    const std::vector<TOCListItem> chapters = session.SourceChapters();
    ASSERT_EQ(3u, chapters.size());
    EXPECT_STREQ("Sweet Things", chapters[2].m_strName);
    session.ChooseSourceChapter(chapters[2]);
    EXPECT_EQ((std::vector<std::string>{"Loop Cake A", "Loop Cake B", "Lemon Tart"}), Titles(session));
    int importEntry = -1;
    std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
    ASSERT_TRUE(session.ChooseTargetChapter(entries, importEntry, ""));
    const int before = std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE"));
    // The two cakes use each other as embedded recipes: each fails alone.
    CImportSession::Result result = session.ImportTitles({0, 1, 2});
    EXPECT_EQ(1, result.outcome.imported);
    EXPECT_STREQ("1 of 3 recipes were imported.  Not imported:\n"
                 "Loop Cake A -- An unknown error has occurred during import.\n"
                 "Loop Cake B -- An unknown error has occurred during import.",
                 result.message);
    EXPECT_EQ(before + 1, std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")));
    EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Lemon Tart' AND COOKBOOK='" +
                            std::string(session.GetTarget().m_id.GetText()) + "'"));
    EXPECT_EQ(ReadFileBytes(from + "BITMAPS/TART.BMP"), ReadFileBytes(m_dir.File("TART.BMP")));
    EXPECT_EQ(ReadFileBytes(from + "LR4001.DBF"), ReadFileBytes(folder + "/LR4001.DBF"));
    if (!previous.empty())
        SetProgramFolderForTest(previous.c_str());
}

}  // namespace
