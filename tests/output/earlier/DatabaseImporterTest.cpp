// The database importer as the import dialog drives it: file tests, damaged
// sources refused with nothing changed, an engine made again after a failure,
// and recipes imported one by one, each failing alone.

#include <filesystem>
#include <memory>

#include "Arbiter.h"
#include "CookbookSourceFixture.h"
#include "DatabaseImporter.h"
#include "EarlierFixture.h"
#include "OdbcTestEnv.h"
#include "RecipeData.h"
#include "RecipeImport.h"

namespace {

namespace fs = std::filesystem;

// Compared with the recorded boxes as a whole string, so the line breaks and the \r\n pairs have
// to match as well as the words.
const char kLarderonUpdate[] =
    "Larderon 5.0 can only import from the latest version of Larderon 4.0.\r\nPlease update your copy of Larderon "
    "4.0 and attempt to import again.\r\nPress 'F1' for details on updating LRD 4.0.";

class DatabaseImporterTest : public EarlierFixture {
protected:
    // What the open cookbook holds, table by table.
    std::vector<std::string> CookbookCounts()
    {
        // Each entry reads like "RECIPE=12", so when two lists differ the failed comparison names
        // the table whose row count moved. Counts show added or removed rows, not a changed value
        // inside a row.
        std::vector<std::string> counts;
        for (const char* table : {"RECIPE", "QUANTITY", "INGREDNT", "ING_NUTRITION", "HICAT", "RCP_CAT_ITEM",
                                  "REFERENC", "REFITEM", "COOKBOOK"})
            counts.push_back(table + std::string("=") + QueryOne(std::string("SELECT COUNT(*) FROM ") + table));
        return counts;
    }
    // Runs a statement on a source copy.
    static void OnSource(const std::string& file, const char* sql)
    {
        // The third argument leaves the connection writable, which the DROP and DELETE statements
        // need. The connection is closed before returning, so the importer opens the file with the
        // change already made.
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(file).c_str());
        db.ExecuteSQL(sql);
        db.Close();
    }
};

// One damaged source: folder and file name the copy to make, kind and type go to MakeImporter as
// they stand.
struct DamagedCase {
    const char* folder;  // below sources/damaged
    const char* file;
    UINT kind, type;
    bool message400;     // the Larderon update message is shown
};

TEST_F(DatabaseImporterTest, ADamagedSourceIsRefusedAndNothingChanges)
{
    // Refusal alone does not bring the update message. A Larderon file cut short or without LR4014
    // shows it, while a text file under the same name, a Marjolane set without LR4017 and the
    // Provendra cases are refused without it.
    const DamagedCase cases[] = {
        {"cut/larderon", "LR4001.DBF", kSourceKindFoxPro, kSourceLarderonImport, true},
        {"text/larderon", "LR4001.DBF", kSourceKindFoxPro, kSourceLarderonImport, false},
        {"nolr4014/larderon", "LR4001.DBF", kSourceKindFoxPro, kSourceLarderonImport, true},
        {"nolr4017/marjolane", "LR4001.DBF", kSourceKindFoxPro, kSourceMarjolaneImport, false},
        {"cut/provendra", "FAVORITE.MDB", kSourceKindProvendra, kSourceProvendraImport, false},
        {"text/provendra", "FAVORITE.MDB", kSourceKindProvendra, kSourceProvendraImport, false},
        {"version119/provendra", "FAVORITE.MDB", kSourceKindProvendra, kSourceProvendraImport, false},
    };
    // Taken once before the loop and compared once after it, so a row left behind by one of the
    // cases fails the test at the end, outside the folder trace.
    const auto cookbook = CookbookCounts();
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.folder);
        std::string file = CopySource(std::string("damaged/") + c.folder, c.file);
        // Taken after the copy and over its whole folder, so a changed sibling, a deleted file or
        // a new file left beside the source counts as a change too.
        const auto before = Snapshot(fs::path(file).parent_path().string());
        // The fixture's handler only appends. Without this, the message from the first case would
        // still be found in the later ones that expect none.
        m_boxes.clear();
        auto importer = MakeImporter(c.kind, c.type);
        EXPECT_EQ(importer->OpenFile(file.c_str()), 0);
        // Reading titles after a refused open must also give 0 and an empty list, so a caller that
        // goes on regardless finds nothing to import.
        EXPECT_EQ(importer->ReadTitles(), 0);
        EXPECT_TRUE(importer->GetTitles().empty());
        // Tests for the presence of this one message. How often it came, and whether other boxes
        // came with it, does not matter; the first box is printed on failure.
        EXPECT_EQ(std::count(m_boxes.begin(), m_boxes.end(), std::string(kLarderonUpdate)) > 0, c.message400)
            << (m_boxes.empty() ? "no message" : m_boxes.front());
        // The importer goes before the second snapshot, so whatever its destruction does to the
        // files is part of what is compared.
        importer.reset();
        EXPECT_EQ(Snapshot(fs::path(file).parent_path().string()), before);
    }
    EXPECT_EQ(CookbookCounts(), cookbook);

    // A version table without a row is no damage.
    auto importer = MakeImporter(kSourceKindProvendra, kSourceProvendraImport);
    EXPECT_EQ(importer->OpenFile(CopySource("damaged/versionless/provendra", "FAVORITE.MDB").c_str()), 1);
}

TEST_F(DatabaseImporterTest, LarderonFilesAreKnownByTheirNameAndTheirSibling)
{
    // LR4001.DBF supplies valid bytes for the other names below, which leaves the file name and
    // the sibling as the reasons for a refusal.
    std::string good = CopySource("larderon", "LR4001.DBF");
    fs::path folder = fs::path(good).parent_path();
    // Another table of the set under the right extension: no message.
    WriteFileBytes((folder / "LR4013.DBF").string(), ReadFileBytes(good));
    // One importer serves all four attempts. The boxes are not cleared between the first three, so
    // the single box expected after LR4014 is removed also proves the earlier two stayed silent.
    auto importer = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    EXPECT_EQ(importer->OpenFile((folder / "LR4013.DBF").string().c_str()), 0);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(importer->OpenFile((folder / "missing" / "LR4001.DBF").string().c_str()), 0);
    EXPECT_TRUE(m_boxes.empty()) << "a file that is not there";

    // LR4001 without LR4014 beside it.
    fs::remove(folder / "LR4014.DBF");
    EXPECT_EQ(importer->OpenFile(good.c_str()), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], kLarderonUpdate);

    // The sibling file is there but its table is not: the same message.
    WriteFileBytes((folder / "LR4014.DBF").string(), ReadFileBytes(good));
    // The sibling was copied before this statement, so it keeps the table and the opened
    // LR4001.DBF loses it. The file being present beside it is therefore not enough.
    OnSource(good, "DROP TABLE LR4014");
    m_boxes.clear();
    EXPECT_EQ(importer->OpenFile(good.c_str()), 0);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0], kLarderonUpdate);
}

TEST_F(DatabaseImporterTest, AfterAFailedOpenTheSameImporterOpensAnotherFile)
{
    auto importer = MakeImporter(kSourceKindProvendra, kSourceProvendraImport);
    EXPECT_EQ(importer->OpenFile(CopySource("damaged/version119/provendra", "FAVORITE.MDB").c_str()), 0);
    // With no engine left, the calls that follow must answer by themselves: no titles, no chapter
    // list, and kImportUnknown for a recipe read by index.
    EXPECT_EQ(importer->Engine(), nullptr) << "the failed engine is given up";
    EXPECT_EQ(importer->ReadTitles(), 0);
    CCustObArray chapters;
    EXPECT_FALSE(importer->GetChapterList(chapters));
    CRecipeData recipe;
    EXPECT_EQ(importer->ReadRecipeAt(0, &recipe), 0);
    EXPECT_EQ(importer->GetError(), kImportUnknown);

    // The importer object is the same one that failed; the open has to build a new engine for the
    // chapter list to work again.
    ASSERT_EQ(importer->OpenFile(CopySource("provendra", "FAVORITE.MDB").c_str()), 1);
    EXPECT_TRUE(importer->GetChapterList(chapters));
    EXPECT_EQ(chapters.GetSize(), 3);
}

TEST_F(DatabaseImporterTest, AFileOpenedAgainListsItsTitlesAgain)
{
    auto importer = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    // The chapter is chosen before the open, and the titles are then looked at without a
    // ReadTitles call, so OpenFile itself has to fill the list.
    importer->m_idSourceChapter.SetText("000002");
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(importer->OpenFile(CopySource("larderon", "LR4001.DBF").c_str()), 1) << round;
        // Three titles in both rounds: a list that was appended to instead of replaced would hold
        // six in the second.
        EXPECT_EQ(importer->GetTitles().size(), 3u) << "round " << round;
    }
}

TEST_F(DatabaseImporterTest, NothingIsReadInSequence)
{
    auto importer = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    ASSERT_EQ(importer->OpenFile(CopySource("larderon", "LR4001.DBF").c_str()), 1);
    EXPECT_EQ(importer->HasChapters(), 1);
    EXPECT_EQ(importer->Rewind(), 0);
    CRecipeData recipe;
    // A marker value: ReadNextRecipe reports 1 yet must not write to the recipe, and a cleared or
    // filled title would show that it did.
    recipe.m_strTitle = "untouched";
    EXPECT_EQ(importer->ReadNextRecipe(&recipe), 1);
    EXPECT_EQ(recipe.m_strTitle, "untouched");
    EXPECT_EQ(recipe.GetIngredients().GetCount(), 0);
}

TEST_F(DatabaseImporterTest, ARecipeWhoseEmbeddedRecipeIsMissingFailsAloneAndLeavesNothing)
{
    std::string file = CopySource("larderon", "LR4001.DBF");
    OnSource(file, "DELETE FROM LR4001 WHERE RCP_ID='000002'");  // the starter the bread uses
    TOCListItem target = MakeChapter("Imported");
    auto importer = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    ASSERT_EQ(importer->OpenFile(file.c_str()), 1);
    // Counted after MakeChapter, which itself saves to the open cookbook; counted earlier, the new
    // chapter could pass for something the failed import left.
    const auto before = CookbookCounts();
    std::vector<std::string> failed;
    // The deleted starter is no longer listed, so the bread is the chapter's one title: nothing
    // imported, one failure.
    EXPECT_EQ(ImportChapter(*importer, "Breads & Loaves", target, &failed), 0);
    EXPECT_EQ(failed, (std::vector<std::string>{"Grandma's Walnut Bread"}));
    EXPECT_EQ(CookbookCounts(), before) << "the failed recipe's ingredients and categories went with it";

    // The engine reads on: the next chapter imports.
    ASSERT_NE(importer->Engine(), nullptr);
    // ImportChapter appends to this list, so the bread's title would otherwise still be in it.
    failed.clear();
    EXPECT_EQ(ImportChapter(*importer, "Soups", target, &failed), 3);
    EXPECT_TRUE(failed.empty());
}

TEST_F(DatabaseImporterTest, ATitleThatRepeatsImportsEachOfItsRecipes)
{
    TOCListItem target = MakeChapter("Imported");
    auto importer = MakeImporter(kSourceKindProvendra, kSourceProvendraImport);
    ASSERT_EQ(importer->OpenFile(CopySource("provendra", "FAVORITE.MDB").c_str()), 1);
    // Both Tomato Soup recipes are among the three, since ImportChapter hands over list positions
    // and not titles.
    EXPECT_EQ(ImportChapter(*importer, "Soups", target), 3);
    // Sorting by subtitle fixes the order of the two rows whatever order they were imported in.
    auto soups = Query("SELECT SUBTITLE FROM RECIPE WHERE TITLE='Tomato Soup' ORDER BY SUBTITLE");
    ASSERT_EQ(soups.size(), 2u);
    EXPECT_EQ(soups[0][0], "Summer version");
    EXPECT_EQ(soups[1][0], "Winter version");
    // Each with its own lines, not both recipes' lines in one.
    for (const char* subtitle : {"Summer version", "Winter version"})
        EXPECT_EQ(QueryOne(std::string("SELECT COUNT(*) FROM QUANTITY WHERE RECIPE=(SELECT RECIPE FROM RECIPE WHERE "
                                       "SUBTITLE='") + subtitle + "')"),
                  subtitle[0] == 'S' ? "2" : "3")
            << subtitle;

    // By title the first of them is read.
    CRecipeData recipe;
    recipe.m_idChapter = target.m_id;
    // A read by title follows the source's order, not the alphabet: the winter recipe with its
    // three lines comes before the summer one with two.
    ASSERT_EQ(importer->ReadRecipe("Tomato Soup", &recipe), 1);
    EXPECT_EQ(recipe.m_strSubtitle, "Winter version");
    EXPECT_EQ(recipe.GetIngredients().GetCount(), 3);
    CRecipeData none;
    EXPECT_EQ(importer->ReadRecipe("No Such Soup", &none), 0);
    EXPECT_EQ(importer->GetError(), kImportUnknown);
}

}  // namespace

namespace {

// A cookbook of the program's own schema goes through the same importer: its
// chapters and titles come from the second cookbook's own reads, and the
// chosen recipes arrive whole.
TEST_F(DatabaseImporterTest, ACurrentSchemaCookbookImportsThroughTheSameSteps)
{
    std::string source = m_dir.File("old/FAVORITE.PRV");
    std::filesystem::create_directories(m_dir.File("old"));
    // An empty string is the success result; otherwise the text returned is printed by the failed
    // assertion.
    ASSERT_EQ(MakeCookbookSource(source), "");
    const std::string before = ReadFileBytes(source);
    TOCListItem target = MakeChapter("Imported");
    auto importer = MakeImporter(kSourceKindProvendra, kSourceProvendra12Import);
    // Replaces the name MakeImporter loaded for the type, before the open.
    importer->m_strDisplayName = "Vexlor Culinex Recipes";
    ASSERT_EQ(importer->OpenFile(source.c_str()), 1) << "a .PRV file is registered through the fallback";
    CCustObArray chapters;
    ASSERT_TRUE(importer->GetChapterList(chapters));
    std::vector<std::string> failed;
    EXPECT_EQ(ImportChapter(*importer, cookbook_source::kChapter, target, &failed), 3);
    EXPECT_TRUE(failed.empty());
    for (const char* title : {cookbook_source::kLoaf, cookbook_source::kRolls, cookbook_source::kWaterBread})
        EXPECT_EQ(QueryOne(std::string("SELECT COUNT(*) FROM RECIPE WHERE COOKBOOK='") + target.m_id.GetText() +
                           "' AND TITLE='" + title + "'"),
                  "1")
            << title;
    // Destroyed first, so the byte comparison also covers what closing the source does to it.
    importer.reset();
    EXPECT_EQ(ReadFileBytes(source), before) << "the source is never written";
}

}  // namespace
