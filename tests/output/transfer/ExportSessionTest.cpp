// The export dialog's logic on a scratch copy of the default cookbook: the
// formats, a chapter's recipes in title order, the refusals, and a chapter
// written in every format, the recipe formats read back by their importers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "ExportSession.h"
#include "ImportSession.h"
#include "PrintJobs.h"
#include "RecipeData.h"
#include "RecipeImporter.h"
#include "TransferChecks.h"
#include "TransferFixture.h"

namespace {

class ExportSessionTest : public TransferFixture {
protected:
    // The first chapter that has recipes, and its first recipes.
    std::vector<TOCListItem> SomeRecipes(CExportSession& session, size_t most)
    {
        for (const TOCListItem& chapter : session.Chapters()) {
            std::vector<TOCListItem> recipes = session.RecipesOf(chapter.m_id.GetNumber());
            if (!recipes.empty()) {
                if (recipes.size() > most)
                    recipes.resize(most);
                return recipes;
            }
        }
        return {};
    }
};

TEST_F(ExportSessionTest, TypesAndAChaptersRecipesInTitleOrder)
{
    const auto& types = CExportSession::Types();
    ASSERT_EQ(5u, types.size());
    const int16_t formats[] = {kFormatTagged, kFormatMealMaster, kFormatMasterCook, kFormatPlainText, kFormatRichText};
    const char* files[] = {"recipes.mjt", "recipes.mm", "recipes.mxp", "recipes.txt", "recipes.rtf"};
    CExportSession session(*m_db);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(session.ChooseType(i));
        EXPECT_EQ(formats[i], g_nOutputFormat);
        EXPECT_STREQ(files[i], session.GetDefaultFile());
    }
    EXPECT_FALSE(session.ChooseType(-1));
    EXPECT_EQ((std::vector<std::string>{"Please select an export file type."}), m_boxes);

    std::vector<TOCListItem> chapters = session.Chapters();
    ASSERT_FALSE(chapters.empty());
    std::vector<TOCListItem> recipes = SomeRecipes(session, 1000);
    ASSERT_GT(recipes.size(), 1u);
    EXPECT_TRUE(std::is_sorted(recipes.begin(), recipes.end(), [](const TOCListItem& a, const TOCListItem& b) {
        return a.m_strName.CompareNoCase(b.m_strName) < 0;
    }));
    // A chapter without recipes lists none.
    TOCListItem empty("Empty Shelf", 0, 'T');
    ASSERT_TRUE(m_db->SaveChapter(empty));
    EXPECT_TRUE(session.RecipesOf(empty.m_id.GetNumber()).empty());
}

TEST_F(ExportSessionTest, RefusalsWriteNothing)
{
    CExportSession session(*m_db);
    std::vector<TOCListItem> recipes = SomeRecipes(session, 2);
    ASSERT_FALSE(recipes.empty());
    EXPECT_FALSE(session.Export(m_dir.File("recipes.mm").c_str(), recipes, nullptr));
    ASSERT_TRUE(session.ChooseType(1));
    EXPECT_FALSE(session.Export("", recipes, nullptr));
    EXPECT_FALSE(session.Export(m_dir.File("recipes.text").c_str(), recipes, nullptr));
    EXPECT_FALSE(session.Export(m_dir.File("missing/recipes.mm").c_str(), recipes, nullptr));
    EXPECT_FALSE(session.Export(m_dir.File("recipes.mm").c_str(), {}, nullptr));
    // Past the print file's 259 characters: refused, never cut to another name.
    const std::string deep = m_dir.Path() + "/" + std::string(250, 'd') + "/recipes.mm";
    EXPECT_FALSE(session.Export(deep.c_str(), recipes, nullptr));
    EXPECT_EQ((std::vector<std::string>{"No file type selected.", "No export file specified.",
                                        "Export filename is invalid.", "Unable to create export file.",
                                        "No recipes selected.", "Export filename is invalid."}),
              m_boxes);
    EXPECT_FALSE(FileExists(m_dir.File("recipes.mm")));
}

TEST_F(ExportSessionTest, AChapterInEveryFormatReadsBack)
{
    CExportSession session(*m_db);
    std::vector<TOCListItem> recipes = SomeRecipes(session, 3);
    ASSERT_EQ(3u, recipes.size());
    const char* names[] = {"out.mjt", "out.mm", "out.mxp", "out.txt", "out.rtf"};
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(names[type]);
        ASSERT_TRUE(session.ChooseType(type));
        const std::string file = m_dir.File(names[type]);
        ASSERT_TRUE(session.Export(file.c_str(), recipes, nullptr));
        ASSERT_TRUE(FileExists(file));
        const std::string bytes = ReadFileBytes(file);
        for (const TOCListItem& recipe : recipes)
            EXPECT_NE(std::string::npos, bytes.find(recipe.m_strName.c_str())) << recipe.m_strName;
        if (type == 4)
            EXPECT_EQ(0u, bytes.find("{\\rtf1"));
        if (type > 2)
            continue;
        // The recipe formats read back through their importers, titles whole.
        std::vector<std::string> expected;
        for (const TOCListItem& recipe : recipes)
            expected.push_back(recipe.m_strName.c_str());
        EXPECT_EQ(expected, ReadBackTitles(type, file));
    }
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    EXPECT_EQ(1, g_pSystem->GetSettings().nPrintToFile);
}

TEST_F(ExportSessionTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    CExportSession session(*m_db);
    std::vector<TOCListItem> recipes = SomeRecipes(session, 1);
    ASSERT_TRUE(session.ChooseType(3));
    const std::string file = m_dir.File("old.txt");
    WriteFileBytes(file, "old");
    m_nAnswer = IDNO;
    EXPECT_FALSE(session.Export(file.c_str(), recipes, nullptr));
    EXPECT_EQ("old", ReadFileBytes(file));
    m_nAnswer = IDYES;
    EXPECT_TRUE(session.Export(file.c_str(), recipes, nullptr));
    EXPECT_NE(std::string::npos, ReadFileBytes(file).find(recipes[0].m_strName.c_str()));
}

// Runs a step of its own the first time the export shows its status.
class StepOnFirstStatus : public CExportStatus {
public:
    explicit StepOnFirstStatus(std::function<void()> step) : m_step(std::move(step)) {}
    bool SetStatus(const char*, int) override
    {
        if (m_step)
            std::exchange(m_step, nullptr)();
        return false;
    }

private:
    std::function<void()> m_step;
};

TEST_F(ExportSessionTest, AFileThatCannotBeWrittenIsReportedNotTakenForDone)
{
    CExportSession session(*m_db);
    std::vector<TOCListItem> recipes = SomeRecipes(session, 2);
    ASSERT_TRUE(session.ChooseType(3));

    // The file the bytes go to first is taken by a folder: nothing opens.
    const std::string blocked = m_dir.File("blocked.txt");
    std::filesystem::create_directory(blocked + ".new");
    EXPECT_FALSE(session.Export(blocked.c_str(), recipes, nullptr));
    EXPECT_EQ((std::vector<std::string>{"Unable to open file:  " + blocked}), m_boxes);
    EXPECT_FALSE(FileExists(blocked));

    // The file's own place is taken by a folder while the recipes are written:
    // they cannot be put in place, the export says so and leaves no file.
    m_boxes.clear();
    const std::string lost = m_dir.File("lost.txt");
    StepOnFirstStatus takePlace([&] {
        std::filesystem::create_directories(lost + "/inside");
    });
    EXPECT_FALSE(session.Export(lost.c_str(), recipes, [&]() -> CExportStatus* { return &takePlace; }));
    EXPECT_EQ((std::vector<std::string>{"Unable to write to file: \r\n" + lost}), m_boxes);
    EXPECT_TRUE(std::filesystem::is_directory(lost + "/inside"));
    EXPECT_FALSE(FileExists(lost + ".new"));

    // Once the place is free the same export is done, without a word.
    m_boxes.clear();
    std::filesystem::remove_all(lost);
    EXPECT_TRUE(session.Export(lost.c_str(), recipes, [&]() -> CExportStatus* { return &takePlace; }));
    EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
    EXPECT_NE(std::string::npos, ReadFileBytes(lost).find(recipes[1].m_strName.c_str()));
}

}  // namespace

namespace {

// The text with its line ends as LF and none at its end: the file carries
// CR LF and the reader keeps the last line's end.
std::string Lines(const CString& text)
{
    std::string lines;
    for (const char* p = text.c_str(); *p; ++p)
        if (*p != '\r')
            lines += *p;
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    return lines;
}

// A chapter written as tagged text and imported again into a new chapter of
// the same cookbook: each recipe comes back with its servings, directions and
// every ingredient line.
TEST_F(ExportSessionTest, TaggedTextExportImportsBackIntoANewChapter)
{
    CExportSession exporter(*m_db);
    std::vector<TOCListItem> recipes = SomeRecipes(exporter, 3);
    ASSERT_EQ(3u, recipes.size());
    ASSERT_TRUE(exporter.ChooseType(0));
    const std::string file = m_dir.File("round.mjt");
    ASSERT_TRUE(exporter.Export(file.c_str(), recipes, nullptr));

    CImportSession importer(*m_db);
    ASSERT_TRUE(importer.ChooseType(0));
    ASSERT_TRUE(importer.ReadTitles(file.c_str()));
    int importEntry = -1;
    std::vector<TOCListItem> entries = importer.TargetEntries(importEntry);
    int selected = -1;
    ASSERT_TRUE(importer.ChooseTargetChapter(entries, selected, "Round Trip"));
    CImportSession::Result result = importer.ImportTitles({0, 1, 2});
    EXPECT_STREQ("The import was successful.", result.message);
    std::vector<TOCListItem> back = exporter.RecipesOf(importer.GetTarget().m_id.GetNumber());
    ASSERT_EQ(recipes.size(), back.size());
    const BYTE parts = RECIPE_PART_MAIN | RECIPE_PART_INGREDIENTS;
    for (size_t i = 0; i < recipes.size(); ++i) {
        SCOPED_TRACE(recipes[i].m_strName.c_str());
        CRecipeData original, copy;
        original.m_idRecipe = recipes[i].m_id;
        copy.m_idRecipe = back[i].m_id;
        ASSERT_EQ(0, m_db->LoadRecipe(original, parts));
        ASSERT_EQ(0, m_db->LoadRecipe(copy, parts));
        EXPECT_STREQ(original.m_strTitle, copy.m_strTitle);
        EXPECT_EQ(original.m_nServings, copy.m_nServings);
        EXPECT_EQ(Lines(original.m_strDirections), Lines(copy.m_strDirections));
        EXPECT_EQ(original.GetIngredients().GetCount(), copy.GetIngredients().GetCount());
        EXPECT_STREQ("Round Trip", copy.m_strChapter);
    }
}

}  // namespace
