// Each source type read through the configuration database imports its known
// recipes into a fresh cookbook as expected.json says they must land, field
// by field, and leaves the source file as it was.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "Arbiter.h"
#include "CategoryListItem.h"
#include "DatabaseImporter.h"
#include "EarlierFixture.h"
#include "IngData.h"
#include "OdbcText.h"
#include "RecipeData.h"

namespace {

// One row is one run of the test. The folder is both copied from and compared before and after the
// import.
struct SourceCase {
    const char* type;    // the type's text, its key in expected.json
    UINT kind;
    UINT typeId;
    const char* folder;  // below the build's sources
    const char* file;
};

// Import and Master rows share a file but differ in typeId and in their key, so each has its own
// expectations. A type text with no entry under "types" makes the lookup throw.
const SourceCase kSources[] = {
    {"Larderon Import", kSourceKindFoxPro, kSourceLarderonImport, "larderon", "LR4001.DBF"},
    {"Larderon Master", kSourceKindFoxPro, kSourceLarderonMaster, "larderon", "LR4001.DBF"},
    {"Marjolane Import", kSourceKindFoxPro, kSourceMarjolaneImport, "marjolane", "LR4001.DBF"},
    {"Marjolane Master", kSourceKindFoxPro, kSourceMarjolaneMaster, "marjolane", "LR4001.DBF"},
    {"Provendra Import", kSourceKindProvendra, kSourceProvendraImport, "provendra", "FAVORITE.MDB"},
};

// GoogleTest finds this by argument-dependent lookup and prints the type's text for the parameter
// instead of its raw bytes.
void PrintTo(const SourceCase& c, std::ostream* os)
{
    *os << c.type;
}

class KnownRecipesTest : public EarlierFixture, public ::testing::WithParamInterface<SourceCase> {};

// Makes a std::string, so that EXPECT_EQ compares contents and prints both sides readably.
std::string Text(const CString& s)
{
    return s.c_str();
}

// JsonValue gives UTF-8, so expected text goes through this conversion before it is compared with
// text from the cookbook. The value must be a string, since str throws on other kinds. Codes and
// times are compared without it.
std::string Windows1252(const JsonValue& v)
{
    return OdbcTextFromDriver(v.str()).c_str();
}

// Allows for rounding in storage: 0.3333 passes for an expected 0.33333, while 0.333 fails. The
// label tells which field differed.
void ExpectNear(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-4) << what;
}

TEST_P(KnownRecipesTest, ImportsEveryKnownRecipeFieldByField)
{
    const SourceCase& c = GetParam();
    const JsonValue& type = Expected()["types"][c.type];
    std::string source = CopySource(c.folder, c.file);
    // Taken after the copy and before the importer opens the file, so it is the untouched state
    // for the comparison at the end.
    const auto before = Snapshot(m_dir.File(std::string("sources/") + c.folder));

    // All source chapters are imported into this one chapter, which is why each recipe is later
    // expected under its name.
    TOCListItem target = MakeChapter("From the old cookbook");
    auto importer = MakeImporter(c.kind, c.typeId);
    // Nothing below makes sense without an open source, so a failure ends the test and shows the
    // last message box text, if there was one.
    ASSERT_EQ(importer->OpenFile(source.c_str()), 1) << (m_boxes.empty() ? "" : m_boxes.back());

    CCustObArray chapters;
    ASSERT_TRUE(importer->GetChapterList(chapters));
    // The counts must agree before the loop, because indexing expected.json past its end throws.
    ASSERT_EQ(static_cast<size_t>(chapters.GetSize()), type["chapters"].size());
    for (int i = 0; i < chapters.GetSize(); ++i) {
        auto* chapter = dynamic_cast<TOCListItem*>(chapters.GetAt(i));
        ASSERT_NE(chapter, nullptr);
        EXPECT_EQ(Text(chapter->m_strName), Windows1252(type["chapters"][i]["name"]));
        // The number is a string in expected.json and is compared exactly, so leading zeros count.
        EXPECT_STREQ(chapter->m_id.GetText(), type["chapters"][i]["number"].str().c_str());
    }

    // Every chapter's recipes, each imported by its place in the list.
    std::vector<std::string> failed;
    // Both the count and the failed list add up over all chapters, so they are compared with the
    // totals of the whole source.
    int imported = 0;
    for (const JsonValue& chapter : type["chapters"].items())
        imported += ImportChapter(*importer, Windows1252(chapter["name"]).c_str(), target, &failed);
    int refused = 0;
    // Only the presence of the key matters here. Its text is the reason, shown if the recipe turns
    // up after all.
    for (const JsonValue& r : type["recipes"].items())
        refused += r.Has("refused") ? 1 : 0;
    // With 10 recipes listed and 2 of them refused, 8 must be imported and 2 must be in failed.
    EXPECT_EQ(imported, static_cast<int>(type["recipes"].size()) - refused);
    EXPECT_EQ(static_cast<int>(failed.size()), refused);

    auto stored = Query("SELECT RECIPE, TITLE, SUBTITLE FROM RECIPE WHERE COOKBOOK='" +
                        std::string(target.m_id.GetText()) + "' ORDER BY RECIPE");
    // A recipe used by another joins the cookbook with it when the cookbook
    // has none of its title yet (here before its own turn comes).
    std::set<std::string> used;
    // A set, so a recipe used on several lines counts once. Refused recipes are left out, as their
    // lines bring nothing into the cookbook.
    for (const JsonValue& r : type["recipes"].items())
        if (!r.Has("refused"))
            for (const JsonValue& line : r["ingredients"].items())
                if (line["type"].str() == "R")
                    used.insert(Windows1252(line["name"]));
    // 8 imported recipes that use 2 different titles between them must leave 10 rows.
    EXPECT_EQ(stored.size(), static_cast<size_t>(imported) + used.size());
    for (const JsonValue& r : type["recipes"].items()) {
        const std::string title = Windows1252(r["title"]);
        SCOPED_TRACE(std::string(c.type) + ": " + title);
        std::string id;
        // The loop does not stop at a match. When a used recipe was stored once for its user and
        // again on its own turn, the row with the higher RECIPE is the one checked.
        for (const auto& row : stored)
            if (row[1] == title && row[2] == Windows1252(r["subtitle"]))
                id = row[0];
        // A refused recipe must have left no row, and none of its other fields are read.
        if (r.Has("refused")) {
            EXPECT_TRUE(id.empty()) << "refused: " << r["refused"].str();
            continue;
        }
        // A fatal check ends the whole test for this source type, not just this recipe, since the
        // load below needs an id.
        ASSERT_FALSE(id.empty()) << "not imported";
        CRecipeData recipe;
        recipe.m_idRecipe.SetText(id.c_str());
        ASSERT_EQ(m_db->LoadRecipe(recipe, 0x1F), 0);
        // The chapter is the target's, not the one the recipe had in its source.
        EXPECT_EQ(Text(recipe.m_strChapter), Text(target.m_strName));
        EXPECT_EQ(recipe.m_nServings, r["servings"].integer());
        EXPECT_EQ(Text(recipe.GetPrepTime()), r["prep_time"].str());
        EXPECT_EQ(Text(recipe.GetCookTime()), r["cook_time"].str());
        EXPECT_EQ(Text(recipe.GetStandTime()), r["stand_time"].str());
        EXPECT_EQ(Text(recipe.m_strYieldUnit), Windows1252(r["yield"]));
        EXPECT_EQ(Text(recipe.m_strSource), Windows1252(r["source"]));
        EXPECT_EQ(Text(recipe.m_strOrigin), Windows1252(r["original"]));
        EXPECT_EQ(Text(recipe.m_strPage), Windows1252(r["page"]));
        EXPECT_EQ(Text(recipe.m_strDate), Windows1252(r["date"]));
        EXPECT_EQ(Text(recipe.m_strIntro), Windows1252(r["introduction"]));
        EXPECT_EQ(Text(recipe.m_strDirections), Windows1252(r["directions"]));
        ExpectNear(recipe.m_dCost, r["cost"].number(), "cost");
        EXPECT_EQ(Text(recipe.m_strCostUnit), Windows1252(r["cost_unit"]));

        // The lines in their order, each ingredient the cookbook's own now.
        const JsonValue& lines = r["ingredients"];
        // Checked first so that the two lists can be walked in step and lines[n] cannot run past
        // the end.
        ASSERT_EQ(static_cast<size_t>(recipe.GetIngredients().GetCount()), lines.size());
        size_t n = 0;
        // GetNext moves pos on, and n is counted in the loop header, so both stay in step even
        // when a linked recipe leaves the body early with continue.
        for (POSITION pos = recipe.GetIngredients().GetHeadPosition(); pos; ++n) {
            auto* line = dynamic_cast<CIngData*>(recipe.GetIngredients().GetNext(pos));
            ASSERT_NE(line, nullptr);
            const JsonValue& e = lines[n];
            SCOPED_TRACE("line " + std::to_string(n + 1));
            EXPECT_EQ(Text(line->m_strType), e["type"].str());
            ExpectNear(line->m_dMaxQty, e["max"].number(), "max");
            ExpectNear(line->m_dMinQty, e["min"].number(), "min");
            EXPECT_STREQ(line->m_idUnit.GetText(), e["unit"].str().c_str());
            EXPECT_EQ(Text(line->m_strPreparation), Windows1252(e["preparation"]));
            EXPECT_EQ(line->m_nOptional, e["optional"].integer());
            EXPECT_EQ(line->m_nSwitch, e["switch"].integer());
            // For type R the line's m_idItem is looked up in RECIPE instead of INGREDNT, so the
            // ingredient checks further down do not apply.
            if (e["type"].str() == "R") {
                // Linked to the cookbook's recipe of that title.
                EXPECT_EQ(Text(line->m_strName), Windows1252(e["name"]));
                EXPECT_EQ(QueryOne("SELECT TITLE FROM RECIPE WHERE RECIPE='" + std::string(line->m_idItem.GetText()) +
                                   "'"),
                          Windows1252(e["name"]));
                // QueryOne gives text, hence the comparison with "0" and not with a number.
                EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM INGREDNT WHERE NAME='" + Windows1252(e["name"]) + "'"), "0")
                    << "a recipe used as an ingredient is no ingredient";
                continue;
            }
            const std::string item = line->m_idItem.GetText();
            // The name is checked on the ingredient's own row, reached through the line's id,
            // which proves the link as well as the text.
            auto ing = Query("SELECT NAME, PLURAL, GROUPING, SEASONING, FRACTIONAL, LIQUID, DRY FROM INGREDNT "
                             "WHERE INGREDIENT='" + item + "'");
            ASSERT_EQ(ing.size(), 1u) << "ingredient " << item;
            EXPECT_EQ(ing[0][0], Windows1252(e["name"]));
            EXPECT_EQ(ing[0][1], Windows1252(e["plural"]));
            EXPECT_EQ(ing[0][2], e["grouping"].str());
            // Columns arrive as text and are converted before they are compared as numbers.
            EXPECT_EQ(std::stoi(ing[0][3]), e["seasoning"].integer());
            ExpectNear(std::stod(ing[0][4]), e["fractional"].number(), "fractional");
            ExpectNear(std::stod(ing[0][5]), e["liquid"].number(), "liquid");
            ExpectNear(std::stod(ing[0][6]), e["dry"].number(), "dry");
            EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM INGREDNT WHERE NAME='" + Windows1252(e["name"]) + "'"), "1")
                << "an ingredient met again is found by name";
            std::string basic = QueryOne("SELECT CATID FROM ING_CAT_ITEM WHERE ITEM='" + item + "'");
            // An ingredient without a category row is compared as "000000", so expected.json has
            // to say that for it.
            EXPECT_EQ(basic.empty() ? std::string("000000") : basic, e["basic"].str());
            // Nutrition is checked only where expected.json lists it; elsewhere a row in
            // ING_NUTRITION would go unnoticed.
            if (e.Has("nutrition")) {
                const JsonValue& want = e["nutrition"];
                auto got = Query("SELECT PROTEIN, CARBO, TOTAL_FAT, SODIUM, FIBER, UNIT_QTY FROM ING_NUTRITION "
                                 "WHERE ITEM_ID='" + item + "'");
                ASSERT_EQ(got.size(), 1u) << "nutrition of " << item;
                // The order must match the columns of the SELECT above, because roles[k] names the
                // expected value for column k. A new column needs a new role and a higher loop
                // limit.
                const char* roles[] = {"protein", "carbo", "total_fat", "sodium", "fiber", "unit_qty"};
                for (int k = 0; k < 6; ++k)
                    EXPECT_NEAR(std::stod(got[0][k]), want[roles[k]].number(), 1e-3) << roles[k];
            }
        }

        // Categories as paths from the top of the cookbook's tree.
        std::set<std::vector<std::string>> want, got;
        // Both sides are sets of paths, so the order of the categories does not matter, but the
        // order of names within a path does.
        for (const JsonValue& p : r["categories"].items()) {
            std::vector<std::string> path;
            for (const JsonValue& name : p.items())
                path.push_back(Windows1252(name));
            want.insert(path);
        }
        for (const auto& row : Query("SELECT CATID FROM RCP_CAT_ITEM WHERE ITEM='" + id + "'"))
            got.insert(CategoryPath(row[0]));
        EXPECT_EQ(got, want);

        // References in order, and their photos beside the cookbook.
        const JsonValue& refs = r["references"];
        // References are compared by position, so the same ones in another order fail.
        ASSERT_EQ(static_cast<size_t>(recipe.GetReferences().GetSize()), refs.size());
        for (int k = 0; k < recipe.GetReferences().GetSize(); ++k) {
            RefListItem* ref = recipe.GetReferences().GetItem(k);
            ASSERT_NE(ref, nullptr);
            // The kind is a single character, made into a string of length one to match the JSON
            // text.
            EXPECT_EQ(std::string(1, ref->m_cKind), refs[k]["type"].str());
            EXPECT_EQ(Text(ref->m_strName), Windows1252(refs[k]["name"]));
            EXPECT_EQ(Text(ref->m_strContent), Windows1252(refs[k]["content"]));
        }
        // Only the presence of each photo file is checked, not its content.
        for (const JsonValue& photo : r["photos"].items())
            EXPECT_TRUE(FileExists(m_dir.File("cookbook/" + photo.str()))) << photo.str();
    }

    // The importer is released before the second snapshot, so whatever it does to the files while
    // closing is caught too.
    importer.reset();
    EXPECT_EQ(Snapshot(m_dir.File(std::string("sources/") + c.folder)), before) << "the source is never written";
}

// Runs the test once for each row of kSources. The lambda names each run, and those names must
// differ.
INSTANTIATE_TEST_SUITE_P(EachType, KnownRecipesTest, ::testing::ValuesIn(kSources),
                         [](const ::testing::TestParamInfo<SourceCase>& info) {
                             std::string name = info.param.type;
                             // GoogleTest does not allow blanks in these names, so "Larderon
                             // Import" becomes "LarderonImport".
                             name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                             return name;
                         });

}  // namespace
