// The import engine on the sources the build makes: attaching through the
// configuration database, the tables, fields and indexes of a source, the
// version test, and the reading of titles, recipes and ingredient lines.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Arbiter.h"
#include "ConfigDB.h"
#include "DatabaseImporter.h"
#include "EarlierFixture.h"
#include "FieldValue.h"
#include "IngData.h"
#include "OdbcHandles.h"
#include "OdbcInstaller.h"
#include "OdbcTestEnv.h"
#include "PortRecordset.h"
#include "RecipeData.h"

namespace {

namespace fs = std::filesystem;

// Every progress text, in order.
class RecordedProgress : public CImportProgress {
public:
    // The lines belong to the test and are held by reference, so they can be read after the
    // progress object has gone and must outlive it. A cancelAt of -1, the default, means that no
    // call is answered with a cancel.
    explicit RecordedProgress(std::vector<std::pair<int, std::string>>& lines, int cancelAt = -1)
        : m_lines(lines), m_cancelAt(cancelAt)
    {
    }
    // Records the text first and then compares the count, so the call that triggers the cancel is
    // in the list too. With cancelAt 3 the first three calls return 0, and the fourth and all
    // later ones return 1.
    int16_t SetStatus(const char* text, int nLine) override
    {
        m_lines.emplace_back(nLine, text);
        return m_cancelAt >= 0 && static_cast<int>(m_lines.size()) > m_cancelAt ? 1 : 0;
    }

private:
    std::vector<std::pair<int, std::string>>& m_lines;
    int m_cancelAt;
};

// Gives each test an importer that acts as owner of the engines it attaches. The engines hold a
// plain pointer to that owner, so they must be gone before TearDown; as locals of the test body
// they are.
class ArbiterTest : public EarlierFixture {
protected:
    // An engine attached to a copy of the source, its owner the importer.
    std::unique_ptr<CArbiter> Attach(UINT kind, UINT type, const std::string& file)
    {
        auto engine = std::make_unique<CArbiter>(m_owner.get());
        engine->SetTargetDatabase(m_db.get());
        // A failed opening is reported with the last message box but does not stop the test, and
        // the engine is returned all the same.
        EXPECT_TRUE(engine->OpenSource(kind, type, file.c_str())) << (m_boxes.empty() ? "" : m_boxes.back());
        return engine;
    }
    // The base fixture is set up first and torn down last, so the importer exists only while
    // everything the base provides is in place.
    void SetUp() override
    {
        EarlierFixture::SetUp();
        m_owner = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    }
    void TearDown() override
    {
        m_owner.reset();
        EarlierFixture::TearDown();
    }
    // Runs a statement on the engine's scratch copy.
    static void OnCopy(CArbiter& engine, const char* sql) { engine.SourceDatabase()->ExecuteSQL(sql); }

    std::unique_ptr<CDatabaseImporter> m_owner;
};

TEST_F(ArbiterTest, ATypeWithoutARowInTheTableOfTablesIsRefusedBeforeAnythingIsRegistered)
{
    std::string file = CopySource("provendra", "FAVORITE.MDB");
    CArbiter engine(m_owner.get());
    // Checked first, so that the refusal below cannot come from a configuration database that was
    // not found. It is there as soon as the engine is constructed, before any source is opened.
    ASSERT_NE(engine.ConfigDatabase(), nullptr) << "the configuration database is found below the program folder";
    EXPECT_FALSE(engine.OpenSource(kSourceKindProvendra, kSourceProvendra12Database, file.c_str()));
    EXPECT_EQ(engine.SourceDatabase(), nullptr);
    // (The open cookbook itself goes by that data source name.)
    EXPECT_EQ(ReadDataSourceValue("Provendra 1.2 Database", "Database").Find("FAVORITE.MDB"), -1);
    EXPECT_TRUE(engine.ScratchPath().IsEmpty()) << "not even copied";
}

TEST_F(ArbiterTest, LogicalTablesTheSourceLacksAreNamedNullAndHaveNoRecordSet)
{
    auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, CopySource("larderon", "LR4001.DBF"));
    CStringList* names = engine->ConfigDatabase()->GetTableList();
    // The list has an entry for every logical table, also for those the source lacks. The position
    // in the list therefore serves as the table number in the loop below.
    ASSERT_EQ(names->GetCount(), kLogicalTableCount);
    int i = 0;
    for (POSITION pos = names->GetHeadPosition(); pos; ++i) {
        CString name = names->GetNext(pos);
        SCOPED_TRACE(LogicalTableName(i));
        // Tested in both directions: a null name must go without a record set, and a real name
        // must have one.
        EXPECT_EQ(name == "#NULL#", engine->GetSourceTable(i) == nullptr) << name.c_str();
    }
    // Larderon keeps flat categories and no references.
    EXPECT_EQ(engine->GetSourceTable(kTableHiCat), nullptr);
    EXPECT_EQ(engine->GetSourceTable(kTableReference), nullptr);
    EXPECT_NE(engine->GetSourceTable(kTableCategory), nullptr);
    EXPECT_TRUE(engine->TablesReady());

    // Attached again, the list is the type's own again (not appended to).
    ASSERT_TRUE(engine->OpenSource(kSourceKindFoxPro, kSourceMarjolaneImport, CopySource("marjolane", "LR4001.DBF").c_str()));
    EXPECT_EQ(engine->ConfigDatabase()->GetTableList()->GetCount(), kLogicalTableCount);
    // This table was null for the first source, so attaching again renews the record sets and not
    // just the list of names.
    EXPECT_NE(engine->GetSourceTable(kTableHiCat), nullptr);
}

TEST_F(ArbiterTest, ADescriptorRowWithoutItsColumnTakesNoPlaceInTheFieldList)
{
    std::string file = CopySource("larderon", "LR4001.DBF");
    std::vector<CString> before;
    CString dropped;
    {
        // The engine lives in a block of its own, so that it has let go of the source before the
        // column is dropped. The field names are copied out because the fields go with it.
        auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, file);
        CPortRecordset* recipe = engine->GetSourceTable(kTableRecipe);
        ASSERT_NE(recipe, nullptr);
        // FieldAt answers null past the last field, which is what ends the loop.
        for (int k = 0; CFieldValue* f = engine->FieldAt(recipe, k); ++k)
            before.push_back(f->m_strName);
        ASSERT_GT(before.size(), 5u);
        // While no row is without its column, the place in the field list and the ordinal of the
        // descriptor row name the same field.
        EXPECT_EQ(engine->OrdinalAt(recipe, 4), engine->FieldAt(recipe, 4)) << "all rows matched";
        dropped = before[4];  // the subtitle
    }
    {
        // The same source without that column.
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(file).c_str());
        db.ExecuteSQL((CString("ALTER TABLE ") + "LR4001" + " DROP COLUMN \"" + dropped + "\"").c_str());
        db.Close();
    }
    auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, file);
    CPortRecordset* recipe = engine->GetSourceTable(kTableRecipe);
    ASSERT_NE(recipe, nullptr);
    std::vector<CString> after;
    for (int k = 0; CFieldValue* f = engine->FieldAt(recipe, k); ++k)
        after.push_back(f->m_strName);
    ASSERT_EQ(after.size(), before.size() - 1);
    // Two ways of counting part here. With row 4 unmatched, FieldAt 4 gives what used to be field
    // 5, while OrdinalAt 4 gives null and OrdinalAt 5 still gives the old field 5. Code that goes
    // by descriptor rows has to use OrdinalAt and be ready for null.
    EXPECT_EQ(after[4], before[5]) << "the later fields move up";
    EXPECT_EQ(engine->OrdinalAt(recipe, 4), nullptr) << "the row matched nothing";
    ASSERT_NE(engine->OrdinalAt(recipe, 5), nullptr);
    EXPECT_EQ(engine->OrdinalAt(recipe, 5)->m_strName, before[5]) << "ordinals keep counting every row";
}

TEST_F(ArbiterTest, IndexesAreMadePerTableInTheScratchCopyOnly)
{
    std::string file = CopySource("larderon", "LR4001.DBF");
    // The whole file is kept as bytes and compared at the end, after the engine has gone, so a
    // late write to the original would show as well.
    const std::string original = ReadFileBytes(file);
    std::string scratch;
    {
        auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, file);
        scratch = engine->ScratchPath().c_str();
        // The copy is put in a different folder from the source, so nothing is added next to the
        // user's file.
        EXPECT_NE(fs::path(scratch).parent_path(), fs::path(file).parent_path());
        EXPECT_TRUE(FileExists(scratch));
        EXPECT_EQ(engine->OriginalPath(), CString(file.c_str()));
        // Each source table's indexes, named for their table: two tables with
        // a column of the same name never share a name.
        std::vector<CString> all;
        for (int i = 0; i < kLogicalTableCount; ++i) {
            CPortRecordset* rs = engine->GetSourceTable(i);
            if (!rs)
                continue;
            for (const CString& index : engine->IndexesOn(rs->m_strName)) {
                // Index names share one namespace within an SQLite database. With the table's name
                // in them, equal column names in two tables cannot collide.
                EXPECT_NE(index.Find(rs->m_strName), -1) << index.c_str();
                EXPECT_EQ(std::count(all.begin(), all.end(), index), 0) << index.c_str();
                all.push_back(index);
            }
        }
        EXPECT_FALSE(all.empty());
        COdbcStatement stmt = engine->SourceDatabase()->AllocStatement();
        // Asks the copy itself and not the engine's own list. A COUNT query yields a row even when
        // nothing matches, so a missing index would show as 0 and not as an absent row.
        stmt.ExecDirect(("SELECT COUNT(*) FROM sqlite_master WHERE type='index' AND name='" + std::string(all[0]) + "'")
                            .c_str());
        ASSERT_NE(stmt.Fetch(), SQL_NO_DATA);
        CString count;
        stmt.GetText(1, count);
        EXPECT_EQ(count, "1") << "the copy holds the index";
    }
    // The block above has ended, and with it the engine, whose destruction removes the scratch
    // file.
    EXPECT_FALSE(FileExists(scratch)) << "the copy goes with the engine";
    EXPECT_EQ(ReadFileBytes(file), original);
}

TEST_F(ArbiterTest, EveryTableShowsItsIndexingProgressFromZeroPercent)
{
    std::vector<std::pair<int, std::string>> lines;
    // Started before the source is attached, because the indexing happens while it is opened and
    // its reports would otherwise be missed.
    m_owner->StartProgress(std::make_unique<RecordedProgress>(lines));
    auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, CopySource("larderon", "LR4001.DBF"));
    int tables = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].first != 1 || lines[i].second.rfind("Indexing Table: ", 0) != 0)
            continue;
        ++tables;
        ASSERT_LT(i + 1, lines.size());
        EXPECT_EQ(lines[i + 1], std::make_pair(2, std::string("Percent Complete: 0%"))) << lines[i].second;
    }
    EXPECT_EQ(tables, static_cast<int>(engine->m_TableArray.GetSize()));

    // A cancel while the tables are indexed refuses the source.
    lines.clear();
    // The first three reports pass and the fourth is answered with a cancel. A new engine is used,
    // as the one above is already attached.
    m_owner->StartProgress(std::make_unique<RecordedProgress>(lines, 3));
    CArbiter cancelled(m_owner.get());
    EXPECT_FALSE(cancelled.OpenSource(kSourceKindFoxPro, kSourceLarderonImport,
                                      CopySource("larderon", "LR4001.DBF").c_str()));
    EXPECT_FALSE(cancelled.TablesReady());
    // The importer outlives this test body, while the recorder refers to a local list, so the
    // progress is ended here.
    m_owner->EndProgress();
}

// A version text with the two source types it is tried against. The ranges overlap, so both flags
// can be true for one version.
struct VersionCase {
    const char* version;  // nullptr: DBVERSION without a row
    bool provendra;       // accepted as "Provendra Import"
    bool current;         // accepted as "Provendra 1.2 Import"
};

// Versions compare as decimal numbers, not part by part: 1.2 lies above 1.19 and is refused as the
// older type, though its 2 is less than 18. The older type takes everything in the table up to
// 1.18, the newer one 1.1 to 1.31. A source without a version row passes as either.
TEST_F(ArbiterTest, TheVersionDecidesWhichTypeASourceMayBe)
{
    const VersionCase cases[] = {
        {nullptr, true, true}, {"1.0", true, false},   {"1.1", true, true},    {"1.18", true, true},
        {"1.19", false, true}, {"1.2", false, true},   {"1.31", false, true},  {"1.32", false, false},
        {"2.0", false, false}, {"0.9", true, false},
    };
    auto engine = Attach(kSourceKindProvendra, kSourceProvendraImport, CopySource("provendra", "FAVORITE.MDB"));
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.version ? c.version : "no row");
        // The row is replaced in the scratch copy while the engine stays attached, so the check
        // has to read the table each time and cannot rely on what it found at opening.
        OnCopy(*engine, "DELETE FROM DBVERSION");
        if (c.version)
            OnCopy(*engine, (std::string("INSERT INTO DBVERSION VALUES ('") + c.version + "')").c_str());
        EXPECT_EQ(engine->CheckSourceVersion(kSourceProvendraImport) != FALSE, c.provendra);
        EXPECT_EQ(engine->CheckSourceVersion(kSourceProvendra12Import) != FALSE, c.current);
        EXPECT_FALSE(engine->CheckSourceVersion(kSourceProvendra12Database)) << "never a source";
    }
    // A refused version is only a return value; the check shows no message of its own.
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ArbiterTest, TitlesAreReadOncePerChapter)
{
    auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, CopySource("larderon", "LR4001.DBF"));
    std::vector<CString> titles;
    std::vector<int64_t> numbers;
    const CRecordId soups("000002");
    // Titles and numbers are filled in parallel: the number at a position belongs to the title at
    // the same position. With two recipes called Tomato Soup, only the numbers 3 and 4 tell them
    // apart.
    ASSERT_TRUE(engine->ReadTitles(titles, numbers, &soups));
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Tomato Soup");
    EXPECT_EQ(titles[1], "Tomato Soup") << "a title twice is listed twice";
    EXPECT_EQ(titles[2], "Plain Broth");
    EXPECT_EQ(numbers, (std::vector<int64_t>{3, 4, 5}));

    // The same chapter again answers at once and leaves the lists alone.
    titles.pop_back();
    EXPECT_TRUE(engine->ReadTitles(titles, numbers, &soups));
    EXPECT_EQ(titles.size(), 2u);

    const CRecordId breads("000001");
    // Another chapter replaces the contents of the lists and does not add to them: exactly the two
    // titles of this chapter are left.
    ASSERT_TRUE(engine->ReadTitles(titles, numbers, &breads));
    EXPECT_EQ(titles, (std::vector<CString>{"Grandma's Walnut Bread", "Sourdough Starter"}));
    ASSERT_TRUE(engine->ReadTitles(titles, numbers, nullptr));
    EXPECT_EQ(titles.size(), 8u) << "no chapter: every recipe";

    // A new engine takes chapter 000000 for the one it read last.
    auto fresh = Attach(kSourceKindFoxPro, kSourceLarderonImport, CopySource("larderon", "LR4001.DBF"));
    titles.clear();
    numbers.clear();
    const CRecordId none("000000");
    EXPECT_TRUE(fresh->ReadTitles(titles, numbers, &none));
    EXPECT_TRUE(titles.empty());
}

TEST_F(ArbiterTest, ARecipeIsFoundByATitleHoldingAnApostrophe)
{
    for (const auto& source : {std::make_pair(kSourceLarderonImport, "larderon"),
                               std::make_pair(kSourceProvendraImport, "provendra")}) {
        // The kind follows from the type, and the file name in turn from the kind, so a further
        // source in this loop needs all three to agree.
        UINT kind = source.first == kSourceProvendraImport ? kSourceKindProvendra : kSourceKindFoxPro;
        auto engine = Attach(kind, source.first,
                             CopySource(source.second, kind == kSourceKindFoxPro ? "LR4001.DBF" : "FAVORITE.MDB"));
        SCOPED_TRACE(source.second);
        CRecipeData recipe;
        ASSERT_TRUE(engine->ImportRecipeByTitle("Grandma's Walnut Bread", &recipe));
        EXPECT_EQ(recipe.m_strSubtitle, "With a crackling crust");
        EXPECT_EQ(recipe.GetIngredients().GetCount(), 5);
        CRecipeData none;
        // The text has to be compared as a whole title. If its quote ended the string in the
        // statement, the added condition would be true for every row and some recipe would be
        // found.
        EXPECT_FALSE(engine->ImportRecipeByTitle("Grandma's Walnut Bread' OR '1'='1", &none));
    }
}

// The weights a line arrives with and those it must have after saving, where 0 stands for a weight
// that is missing.
struct WeightCase {
    double liquid, dry;
    double wantLiquid, wantDry;
};

TEST_F(ArbiterTest, AMissingLiquidOrDryWeightIsMadeFromTheOther)
{
    // The liquid weight is an eighth of the dry one: 2.0 dry gives 0.25 liquid, and 0.5 liquid
    // gives 4.0 dry. Two zeros stay zeros. Where both are given they are kept, even if they do not
    // fit the ratio, as with 1 and 3.
    const WeightCase cases[] = {
        {0.0, 2.0, 0.25, 2.0},
        {0.5, 0.0, 0.5, 4.0},
        {0.0, 0.0, 0.0, 0.0},
        {1.0, 3.0, 1.0, 3.0},
    };
    // No source is opened: saving ingredients needs the target cookbook alone.
    CArbiter engine(m_owner.get());
    engine.SetTargetDatabase(m_db.get());
    CCustObList lines;
    int n = 0;
    for (const WeightCase& c : cases) {
        auto* line = new CIngData;
        // Numbered names keep the lines apart, so each becomes an ingredient of its own and none
        // is matched to an earlier one.
        line->m_strName.Format("weighed thing %d", ++n);
        line->m_dLiquidWeight = c.liquid;
        line->m_dDryWeight = c.dry;
        lines.AddTail(line);
    }
    ASSERT_TRUE(engine.SaveIngredients(lines));
    n = 0;
    for (POSITION pos = lines.GetHeadPosition(); pos; ++n) {
        auto* line = static_cast<CIngData*>(lines.GetNext(pos));
        EXPECT_DOUBLE_EQ(line->m_dLiquidWeight, cases[n].wantLiquid) << n;
        EXPECT_DOUBLE_EQ(line->m_dDryWeight, cases[n].wantDry) << n;
        EXPECT_FALSE(line->m_idItem.IsEmpty()) << "a new ingredient of the cookbook";
        // The row in the cookbook must hold the completed weight too, so the missing value has to
        // be worked out before the ingredient is written.
        EXPECT_DOUBLE_EQ(std::stod(QueryOne("SELECT DRY FROM INGREDNT WHERE INGREDIENT='" +
                                            std::string(line->m_idItem.GetText()) + "'")),
                         cases[n].wantDry)
            << n;
    }
    lines.DeleteAll();
}

// A line whose source number happens to be a cookbook ingredient's id is
// never written over that ingredient: it is matched by name or added anew.
TEST_F(ArbiterTest, ASourceNumberNeverNamesACookbookIngredient)
{
    // The lowest id in the cookbook, read together with its name so that an overwritten row would
    // show afterwards.
    std::string existing = QueryOne("SELECT INGREDIENT FROM INGREDNT ORDER BY INGREDIENT");
    std::string name = QueryOne("SELECT NAME FROM INGREDNT WHERE INGREDIENT='" + existing + "'");
    ASSERT_FALSE(existing.empty());
    CArbiter engine(m_owner.get());
    engine.SetTargetDatabase(m_db.get());
    CCustObList lines;
    auto* line = new CIngData;
    line->m_idItem.SetText(existing.c_str());  // no nutrition row in the source kept it
    line->m_strName = "an ingredient the cookbook lacks";
    lines.AddTail(line);
    ASSERT_TRUE(engine.SaveIngredients(lines));
    // The line must leave with a different id, and the row under the old one must still have its
    // name. Either check alone would miss half of a mix-up.
    EXPECT_NE(std::string(line->m_idItem.GetText()), existing);
    EXPECT_EQ(QueryOne("SELECT NAME FROM INGREDNT WHERE INGREDIENT='" + existing + "'"), name);
    lines.DeleteAll();
}

TEST_F(ArbiterTest, NutritionPositionsFollowTheSourceType)
{
    for (const auto& source : {std::make_pair(kSourceLarderonImport, "larderon"),
                               std::make_pair(kSourceProvendraImport, "provendra")}) {
        UINT kind = source.first == kSourceProvendraImport ? kSourceKindProvendra : kSourceKindFoxPro;
        auto engine = Attach(kind, source.first,
                             CopySource(source.second, kind == kSourceKindFoxPro ? "LR4001.DBF" : "FAVORITE.MDB"));
        SCOPED_TRACE(source.second);
        CCustObList lines;
        // Walnut has a nutrition row in both sources and salt has none. The same expected values
        // serve both, so a field read from the wrong position for one type would fail here.
        auto* walnut = new CIngData;
        walnut->m_idItem.SetText("000103");
        auto* salt = new CIngData;
        salt->m_idItem.SetText("000102");
        lines.AddTail(walnut);
        lines.AddTail(salt);
        ASSERT_TRUE(engine->ImportNutrition(lines));
        ASSERT_NE(walnut->PeekNutrition(), nullptr);
        EXPECT_FLOAT_EQ(walnut->PeekNutrition()->m_fProtein, 24.1f);
        EXPECT_FLOAT_EQ(walnut->PeekNutrition()->m_fTotalFat, 59.3f);
        EXPECT_FLOAT_EQ(walnut->PeekNutrition()->m_fVitaminA, 40.0f);
        EXPECT_FLOAT_EQ(walnut->PeekNutrition()->m_fUnitQty, 100.0f);
        // Once its nutrition is found the line's source number is set to zeros, so that it cannot
        // pass for an id of the cookbook.
        EXPECT_STREQ(walnut->m_idItem.GetText(), "000000");
        EXPECT_EQ(salt->PeekNutrition(), nullptr) << "no nutrition row";
        EXPECT_STREQ(salt->m_idItem.GetText(), "000102") << "kept until the ingredients are saved";
        lines.DeleteAll();
    }
}

#ifndef _WIN32
// Natively the temporary folder comes from TMPDIR.
TEST_F(ArbiterTest, ASourceThatCannotBeCopiedIsRefusedWithItsMessage)
{
    std::string file = CopySource("provendra", "FAVORITE.MDB");
    const std::string before = ReadFileBytes(file);
    const char* previous = std::getenv("TMPDIR");
    // Copied into a string at once, because the pointer from getenv may no longer be valid after
    // setenv. A variable that was not set is told apart by the null pointer and is unset again
    // below.
    std::string kept = previous ? previous : "";
    setenv("TMPDIR", m_dir.File("no such folder").c_str(), 1);
    CArbiter engine(m_owner.get());
    // The result is held in a variable and tested only after TMPDIR has been put back, so a
    // failing check cannot leave the wrong folder to the tests that follow.
    BOOL opened = engine.OpenSource(kSourceKindProvendra, kSourceProvendraImport, file.c_str());
    if (previous)
        setenv("TMPDIR", kept.c_str(), 1);
    else
        unsetenv("TMPDIR");
    EXPECT_FALSE(opened);
    // Exactly one message for one failure, and it has to name the source file as the user knows
    // it.
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(m_boxes[0].find("could not be copied for reading"), std::string::npos) << m_boxes[0];
    EXPECT_NE(m_boxes[0].find(file), std::string::npos) << "names the file";
    EXPECT_EQ(engine.SourceDatabase(), nullptr);
    EXPECT_EQ(ReadFileBytes(file), before);
}
#endif

TEST_F(ArbiterTest, ARecipeThatUsesItselfIsRefusedAndTheNextOneReads)
{
    auto engine = Attach(kSourceKindFoxPro, kSourceLarderonImport, CopySource("larderon", "LR4001.DBF"));
    // Loop Cake A uses Loop Cake B, which uses Loop Cake A.
    for (int32_t number : {6, 7}) {
        CRecipeData loop;
        // Refused from both ends of the loop, so the answer does not depend on which of the two
        // recipes is asked for first.
        EXPECT_FALSE(engine->ImportRecipe(number, &loop)) << number;
    }
    CRecipeData bread;
    // The same engine goes on after two refusals, so nothing noted while following the loop may
    // remain and spoil a later recipe.
    ASSERT_TRUE(engine->ImportRecipe(1, &bread));
    EXPECT_EQ(bread.m_strTitle, "Grandma's Walnut Bread");
    // The number in the source is not carried over as the recipe's id.
    EXPECT_STREQ(bread.m_idRecipe.GetText(), "000000") << "a new recipe for the cookbook";
    CRecipeData broth;
    ASSERT_TRUE(engine->ImportRecipe(5, &broth)) << "a recipe without lines";
    EXPECT_EQ(broth.GetIngredients().GetCount(), 0);
    CRecipeData missing;
    EXPECT_FALSE(engine->ImportRecipe(99, &missing)) << "a number the source lacks";
}

TEST_F(ArbiterTest, ACancelWhileTitlesAreReadGivesTheEngineUp)
{
    std::vector<std::pair<int, std::string>> lines;
    // This importer opens the file itself and so has an engine of its own, which the last check
    // looks at; the fixture's importer is not involved.
    auto importer = MakeImporter(kSourceKindFoxPro, kSourceLarderonImport);
    ASSERT_EQ(importer->OpenFile(CopySource("larderon", "LR4001.DBF").c_str()), 1);
    importer->m_idSourceChapter.SetText("000002");
    // Started after the file has been opened, so the reports of indexing are not counted. Of the
    // reports made while titles are read, the first passes and the second is answered with a
    // cancel.
    importer->StartProgress(std::make_unique<RecordedProgress>(lines, 1));
    EXPECT_EQ(importer->ReadTitles(), 0);
    EXPECT_EQ(importer->GetError(), kImportCancelled);
    // The importer has dropped its engine after the cancel, so a caller has to test for null
    // before using it again.
    EXPECT_EQ(importer->Engine(), nullptr);
    importer->EndProgress();
}

}  // namespace
