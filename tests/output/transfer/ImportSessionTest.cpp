// The import dialog's logic over the readers and a scratch copy of the
// default cookbook: the types on offer, the files refused, the target chapter
// made once and found by name, two recipes of one title both imported, the
// stores checked and the cancel.
#include <gtest/gtest.h>

#include "DatabaseImporter.h"
#include "ImportProgress.h"
#include "MasterCookImporter.h"
#include "ImportSession.h"
#include "MealMasterImporter.h"
#include "RecipeData.h"
#include "RecipeImporter.h"
#include "TextRecipeImporter.h"
#include "TransferChecks.h"
#include "TransferFixture.h"

namespace {

// Stops when the status line shows the text (or never).
class ScriptedProgress : public CImportProgress {
public:
    ScriptedProgress(std::vector<std::string>& lines, std::string stopAt) : m_lines(lines), m_stopAt(std::move(stopAt)) {}
    // Records each status as line number, colon and text, for example 2:Barley Soup. Once the stop
    // text has been seen, every later call also returns 1, so the request to stop cannot be lost.
    int16_t SetStatus(const char* text, int nLine) override
    {
        m_lines.push_back(std::to_string(nLine) + ":" + text);
        if (!m_stopAt.empty() && m_stopAt == text)
            m_stopped = true;
        return m_stopped ? 1 : 0;
    }

private:
    // A reference to the fixture's list, so the recorded lines can still be checked after the
    // progress object is gone.
    std::vector<std::string>& m_lines;
    std::string m_stopAt;
    bool m_stopped = false;
};

// Helpers that bring a session to a given stage. An ASSERT inside one returns only from the
// helper, so the test itself goes on after such a failure.
class ImportSessionTest : public TransferFixture {
protected:
    // A session on the MealMaster type with the fixture's titles read.
    void ReadFixture(CImportSession& session, const char* name = "same_titles.mm")
    {
        ASSERT_TRUE(session.ChooseType(kImportMealMaster));
        ASSERT_TRUE(session.ReadTitles(Fixture(name).c_str()));
    }
    // The fixture's titles read and the "Import" chapter chosen.
    void ReadyToImport(CImportSession& session)
    {
        ReadFixture(session);
        int importEntry = -1;
        // TargetEntries sets importEntry to the index of the Import entry. Passing that index on
        // with an empty name chooses the chapter by selection and not by typed text.
        std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
        ASSERT_TRUE(session.ChooseTargetChapter(entries, importEntry, ""));
    }
    int Chapters(const std::string& title)
    {
        return std::stoi(QueryOne("SELECT COUNT(*) FROM COOKBOOK WHERE TITLE='" + title + "'"));
    }
    ImportProgressMaker Progress(std::string stopAt = "")
    {
        // stopAt is captured by value because the maker runs later, inside ImportTitles. The title
        // is recorded before the progress object exists, so it comes ahead of that object's status
        // lines.
        return [this, stopAt](const char* title) {
            m_lines.push_back(std::string("title:") + title);
            return std::make_unique<ScriptedProgress>(m_lines, stopAt);
        };
    }
    // Titles are chosen by index and not by name, which is what lets two recipes with the same
    // title both be selected.
    std::vector<int> All(CImportSession& session)
    {
        std::vector<int> all;
        for (size_t i = 0; i < session.GetTitles().size(); ++i)
            all.push_back(static_cast<int>(i));
        return all;
    }
    std::vector<std::string> m_lines;
};

TEST_F(ImportSessionTest, TheTypesOnOfferAndAChosenTypeKeepsItsImporter)
{
    struct Expected {
        const char* entry;
        const char* defaultFile;
        UINT kind, type;
        const char* displayName;
    };
    // The rows follow the order of Types(), since the loop uses one index for both. A null
    // displayName marks a type that is not read by CDatabaseImporter; an empty one marks a
    // database type whose display name is empty.
    const Expected expected[] = {
        {"Provendra 1.0 Text Recipe (MJT)", "recipes.mjt", 0, 0, nullptr},
        {"Provendra 1.2 Cookbook", "favorite.prv", 24838, 24845, "Provendra 1.2 Recipes"},
        {"Provendra 1.0 Cookbook", "favorite.mdb", 24838, 24844, ""},
        {"Marjolane 1.0", "lr4001.dbf", 24836, 24841, ""},
        {"Larderon 4.0", "lr4001.dbf", 24836, 24839, ""},
        {"Larderon 5.0", "favorite.prv", 24838, 24845, "Larderon 5.0 Recipes"},
        {"MealMaster v7.0 Recipes", "recipes.mm", 0, 0, nullptr},
        {"MasterCook II Recipes (MXP)", "recipes.mxp", 0, 0, nullptr},
        {"Vexlor Culinex Cookbook", "favorite.prv", 24838, 24845, "Vexlor Culinex Recipes"},
    };
    const auto& types = CImportSession::Types();
    // Has to be fatal: with more types than rows the loop would read past the end of expected.
    ASSERT_EQ(std::size(expected), types.size());
    CImportSession session(*m_db);
    for (size_t i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(expected[i].entry);
        EXPECT_STREQ(expected[i].entry, types[i].entry);
        ASSERT_EQ(CImportSession::kTypeChanged, session.ChooseType(static_cast<int>(i)));
        EXPECT_STREQ(expected[i].defaultFile, session.GetDefaultFile());
        CRecipeImporter* importer = session.GetImporter();
        ASSERT_NE(nullptr, importer);
        auto* database = dynamic_cast<CDatabaseImporter*>(importer);
        EXPECT_EQ(expected[i].displayName != nullptr, database != nullptr);
        EXPECT_EQ(database != nullptr, session.HasChapters() != FALSE);
        // The kImport constants double as indexes into the type list, so inserting or moving a
        // type changes what they select.
        if (i == kImportMasterCook) {
            EXPECT_NE(nullptr, dynamic_cast<CMasterCookImporter*>(importer));
        }
        if (!database)
            continue;
        EXPECT_EQ(expected[i].kind, importer->m_nSourceKind);
        EXPECT_EQ(expected[i].type, importer->m_nSourceType);
        // Three entries share kind 24838 and type 24845; of the values checked on the importer,
        // only the display name tells them apart.
        EXPECT_STREQ(expected[i].displayName, importer->m_strDisplayName);
    }

    EXPECT_FALSE(session.ChooseType(-1));
    EXPECT_EQ((std::vector<std::string>{"Please select an import file type."}), m_boxes);
    ASSERT_EQ(CImportSession::kTypeChanged, session.ChooseType(kImportTaggedText));
    EXPECT_NE(nullptr, dynamic_cast<CTextRecipeImporter*>(session.GetImporter()));
    ASSERT_EQ(CImportSession::kTypeChanged, session.ChooseType(kImportMealMaster));
    CRecipeImporter* importer = session.GetImporter();
    EXPECT_NE(nullptr, dynamic_cast<CMealMasterImporter*>(importer));
    ASSERT_TRUE(session.ReadTitles(Fixture("same_titles.mm").c_str()));
    // Choosing the type again after a file is read must return kTypeKept, with the same importer
    // object and its three titles still there. A new importer would have lost them.
    EXPECT_EQ(CImportSession::kTypeKept, session.ChooseType(kImportMealMaster));
    EXPECT_EQ(importer, session.GetImporter()) << "the same type again keeps what was read";
    EXPECT_EQ(3u, session.GetTitles().size());
}

TEST_F(ImportSessionTest, FilesThatAreRefused)
{
    CImportSession session(*m_db);
    ASSERT_TRUE(session.ChooseType(kImportMealMaster));
    const std::string missing = m_dir.File("none.mm");
    const std::string tagged = m_dir.File("other.mm");
    // This file exists but its content is not MealMaster, so it is refused by the reader. Its
    // message therefore lacks the advice to verify the file type that the missing file gets.
    WriteFileBytes(tagged, "not a recipe file\r\n");
    // Another spelling of the open cookbook's path is still the open cookbook.
    const std::string own = m_dir.Path() + "/./cook.prv";
    EXPECT_FALSE(session.ReadTitles(missing.c_str()));
    EXPECT_FALSE(session.ReadTitles(own.c_str()));
    EXPECT_FALSE(session.ReadTitles(tagged.c_str()));
    EXPECT_EQ((std::vector<std::string>{"Can't open: " + missing + "\n\nVerify Import File Type.",
                                        own + " -- cannot import from currently active database.",
                                        "Can't open: " + tagged}),
              m_boxes);
    EXPECT_TRUE(session.GetTitles().empty());
}

TEST_F(ImportSessionTest, TheImportChapterIsMadeOnceAndFoundByName)
{
    // The test relies on the default cookbook having no Import chapter. Otherwise the entry would
    // already carry an id and nothing would be created.
    ASSERT_EQ(0, Chapters("Import"));
    CImportSession session(*m_db);
    ReadFixture(session);
    int importEntry = -1;
    std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
    ASSERT_GE(importEntry, 0);
    EXPECT_STREQ("Import", entries[importEntry].m_strName);
    EXPECT_EQ(0u, entries[importEntry].m_id.GetNumber()) << "offered before it exists";
    const size_t offered = entries.size();

    int selected = importEntry;
    ASSERT_TRUE(session.ChooseTargetChapter(entries, selected, "Import"));
    EXPECT_EQ("Import into this chapter:  Import", m_boxes.back());
    EXPECT_EQ(1, Chapters("Import"));
    // The entry with id 0 is filled in where it stands, so the list keeps its length and selected
    // stays valid. The importer's title item must carry the same new id, because the recipes are
    // filed under it.
    EXPECT_EQ(offered, entries.size()) << "the offered entry became the chapter";
    EXPECT_NE(0u, entries[selected].m_id.GetNumber());
    EXPECT_STREQ(entries[selected].m_id.GetText(), session.GetImporter()->GetTitleItem()->m_id.GetText());

    // A later import finds it by name and makes no second one.
    CImportSession later(*m_db);
    ReadFixture(later);
    int again = -1;
    std::vector<TOCListItem> next = later.TargetEntries(again);
    EXPECT_EQ(offered, next.size());
    EXPECT_STREQ(entries[selected].m_id.GetText(), next[again].m_id.GetText());
    // Starts with no selection, so only the typed name can lead to the existing chapter.
    int typed = -1;
    ASSERT_TRUE(later.ChooseTargetChapter(next, typed, "iMPORT"));
    EXPECT_EQ(again, typed) << "a typed name in another case selects the chapter";
    EXPECT_STREQ(next[again].m_id.GetText(), later.GetTarget().m_id.GetText());
    EXPECT_EQ(1, Chapters("Import"));
}

TEST_F(ImportSessionTest, ANewTypedChapterAndNo)
{
    CImportSession session(*m_db);
    ReadFixture(session);
    int importEntry = -1;
    std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
    const size_t offered = entries.size();
    int selected = -1;
    m_nAnswer = IDNO;
    EXPECT_FALSE(session.ChooseTargetChapter(entries, selected, "Winter Baking"));
    EXPECT_EQ(0, Chapters("Winter Baking")) << "No saves nothing";
    m_nAnswer = IDYES;
    // Gives the second call the same starting state as the first, whatever the declined call left
    // in selected.
    selected = -1;
    ASSERT_TRUE(session.ChooseTargetChapter(entries, selected, "Winter Baking"));
    EXPECT_EQ(1, Chapters("Winter Baking"));
    ASSERT_EQ(offered + 1, entries.size());
    // A new chapter is appended: with entries 0 to offered - 1 before the call, its index is
    // offered.
    EXPECT_EQ(static_cast<int>(offered), selected);
    EXPECT_STREQ("Winter Baking", entries[selected].m_strName);
}

TEST_F(ImportSessionTest, TwoRecipesOfOneTitleAreBothImported)
{
    // The default cookbook may hold recipes of its own, so the checks compare with this count and
    // not with a fixed total.
    const int before = std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE"));
    CImportSession session(*m_db);
    ReadFixture(session);
    ASSERT_EQ(3u, session.GetTitles().size());
    int importEntry = -1;
    std::vector<TOCListItem> entries = session.TargetEntries(importEntry);
    ASSERT_TRUE(session.ChooseTargetChapter(entries, importEntry, ""));
    CImportSession::Result result = session.ImportTitles(All(session), Progress());
    ASSERT_TRUE(result.started);
    EXPECT_EQ(3, result.outcome.imported);
    EXPECT_STREQ("The import was successful.", result.message);
    EXPECT_EQ(before + 3, std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")));
    const std::string chapter = session.GetTarget().m_id.GetText();
    // Restricted to the target chapter, so a recipe of this title elsewhere does not count. The
    // two checks on the directions then show that each source recipe was stored once.
    EXPECT_EQ("2", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Oat Cookies' AND COOKBOOK='" + chapter + "'"));
    EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Oat Cookies' AND DIRECTIONS LIKE 'Bake ten%'"));
    EXPECT_EQ("1", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Oat Cookies' AND DIRECTIONS LIKE 'Bake twelve%'"))
        << "the second recipe of the title, not the first one twice";
    EXPECT_EQ("title:Importing recipes...", m_lines.front());
    EXPECT_EQ("2:Updating imported categories to Culinex format.", m_lines.back());
    // The categories read are filed and marked as holding recipes.
    EXPECT_NE("", QueryOne("SELECT CATID FROM HICAT WHERE NAME='Cookies'"));

    // Importing again adds further recipes; nothing is replaced.
    result = session.ImportTitles({0}, Progress());
    EXPECT_EQ(1, result.outcome.imported);
    // Three recipes from the first run and one from the second. Title 0 is saved again although
    // its title is already in the chapter.
    EXPECT_EQ(before + 4, std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")));
}

TEST_F(ImportSessionTest, ARefusedStoreIsNeverASuccess)
{
    CImportSession session(*m_db);
    // The target chapter is chosen while the cookbook can still be written, because choosing it
    // may have to save a new chapter.
    ReadyToImport(session);
    const std::string count = QueryOne("SELECT COUNT(*) FROM RECIPE");

    // Read-only: told once, before anything is read.
    m_db->MarkReadOnly();
    // Drops the question asked when the chapter was chosen, so the count below covers the import
    // alone.
    m_boxes.clear();
    CImportSession::Result result = session.ImportTitles(All(session), Progress());
    EXPECT_FALSE(result.started);
    EXPECT_EQ(1u, m_boxes.size());
    EXPECT_NE(std::string::npos, m_boxes[0].find("Read-Only"));
    EXPECT_EQ(count, QueryOne("SELECT COUNT(*) FROM RECIPE"));
}

TEST_F(ImportSessionTest, UsedUpIdsEndWithTheReason)
{
    CImportSession session(*m_db);
    ReadyToImport(session);
    // Takes the highest id that six digits can hold, leaving no following id for an imported
    // recipe.
    Exec("INSERT INTO RECIPE (COOKBOOK, RECIPE, TITLE, SERVINGS) VALUES ('000001', '999999', 'Last', 4)");
    CImportSession::Result result = session.ImportTitles({0, 1}, Progress());
    // The import does start here, unlike in the read-only case: the failure shows up at each save,
    // so every chosen recipe is named with its own reason.
    EXPECT_TRUE(result.started);
    EXPECT_EQ(0, result.outcome.imported);
    EXPECT_EQ(std::string::npos, std::string(result.message).find("successful")) << result.message;
    EXPECT_EQ(
        "No recipe was imported:\nOat Cookies -- The recipe could not be saved in the cookbook."
        "\nBarley Soup -- The recipe could not be saved in the cookbook.",
        std::string(result.message));
}

TEST_F(ImportSessionTest, CancelKeepsWhatWasSavedAndStillMarksTheCategories)
{
    CImportSession session(*m_db);
    ReadyToImport(session);
    const int before = std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE"));
    // The second title's line is where the user pressed Cancel.
    CImportSession::Result result = session.ImportTitles(All(session), Progress("Barley Soup"));
    // The titles are Oat Cookies, Barley Soup and Oat Cookies. The stop comes at the second, so
    // the first is already saved, the second is not stored and the third is never reached.
    EXPECT_EQ(1, result.outcome.imported);
    EXPECT_TRUE(result.outcome.cancelled);
    EXPECT_STREQ("Import aborted at user request.", result.message);
    EXPECT_EQ(before + 1, std::stoi(QueryOne("SELECT COUNT(*) FROM RECIPE")));
    EXPECT_EQ("0", QueryOne("SELECT COUNT(*) FROM RECIPE WHERE TITLE='Barley Soup'"));
}

TEST_F(ImportSessionTest, TooLittleRoomOnTheDataDriveImportsNothing)
{
    CImportSession session(*m_db);
    ReadyToImport(session);
    FreeSpaceQuery previous = SetFreeSpaceQuery([](const std::string&, uint64_t& bytes) {
        // One byte short of the need: three recipes at 8192 bytes take 24576, and 24575 are
        // reported. This also pins the comparison at its exact limit.
        bytes = 3 * 8192 - 1;
        return true;
    });
    const std::string count = QueryOne("SELECT COUNT(*) FROM RECIPE");
    m_boxes.clear();
    CImportSession::Result result = session.ImportTitles(All(session), Progress());
    // The query is global, so it is put back right after the import and before any check, keeping
    // the false figure away from later tests.
    SetFreeSpaceQuery(std::move(previous));
    EXPECT_FALSE(result.started);
    EXPECT_EQ((std::vector<std::string>{
                  "The selected drive has only 24575 bytes available.  Required space is 8KB per recipe."}),
              m_boxes);
    EXPECT_EQ(count, QueryOne("SELECT COUNT(*) FROM RECIPE"));
}

}  // namespace
