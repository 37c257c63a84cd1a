// The paged record sets over a cookbook of 1,000 generated recipes: every sort
// order, moving a row at a time both ways and past both ends, by row number,
// the chapter, media and category sources, and the failure paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "OdbcPaths.h"
#include "OdbcTestEnv.h"
#include "RecipeListItem.h"
#include "SearchTestSupport.h"
#include "VRecordset.h"

namespace {

// One in-memory set of generated recipes serves as both input and answer key: FillStatements turns
// it into the SQL that fills a cookbook file, and Expected filters and sorts it in C++ to predict
// what a record set must return. The suite setup builds that file before the first test, and each
// test then opens it through m_db. Most tests open a record set for a key and a sort mode, move
// through it, and hand each loaded row to ExpectRow beside the recipe predicted for that position.
// Since the file is shared, a test that wrote to it would change what later tests read.
const int kRecipes = 1000;
// Filed as text '000010' by FillStatements and passed as the number 10 to OpenSorted.
const int kCategory = 10;

// One generated recipe. Titles are unique without regard to case, so every
// order is fully determined; some recipes have no nutrition row (their
// nutrition columns are null).
struct Recipe {
    // Counts from 1, so recipe n sits at index n - 1 of the vector.
    int number;
    std::string id;
    std::string chapter;
    std::string title;
    int servings;
    int rating;
    int prep;
    int total;
    double cost;
    bool hasNutrition;
    double nutrients[5];  // CALORIES, PCNT_CAL_FAT, TOTAL_FAT, SODIUM, CHOLESTRL
    char media;           // 'V', 'P' or 0
    bool inCategory;
};

std::string Format06(int n)
{
    char b[16];
    std::snprintf(b, sizeof b, "%06d", n);
    return b;
}

// Every field is computed from the recipe number by remainders, so each run gives the same data.
// The small divisors make many equal sort values, which forces the title to decide between them:
// the ratings run from -1 to 3, for example, and 200 recipes share each one.
std::vector<Recipe> MakeRecipes()
{
    std::vector<Recipe> v;
    for (int i = 1; i <= kRecipes; ++i) {
        Recipe r{};
        r.number = i;
        r.id = Format06(i);
        r.chapter = Format06(1 + i % 4);
        char title[32];
        // 7919 and 1000 have no common factor, so the remainders for 1 to 1000 are all different
        // and no two titles share a number. Recipe 1 becomes "dish 0919" and recipe 2 "Dish 1838 %
        // 1000", that is "Dish 0838". The first letter's case alternates so that a case-sensitive
        // sort would give a visibly different order.
        std::snprintf(title, sizeof title, "%s %04d", i % 2 ? "dish" : "Dish", (i * 7919) % kRecipes);
        r.title = title;
        r.servings = i % 12;
        r.rating = i % 5 - 1;
        r.prep = i % 37;
        r.total = r.prep + i % 53;
        r.cost = (i % 13) * 1.25;
        // Multiples of 10 get no nutrition row. All of them are also multiples of 5 and so in the
        // category, which leaves half of its 200 recipes with null nutrition.
        r.hasNutrition = i % 10 != 0;
        r.nutrients[0] = (i % 97) * 3.5;
        r.nutrients[1] = (i % 41) * 0.5;
        r.nutrients[2] = (i % 29) * 1.5;
        r.nutrients[3] = (i % 113) * 2.0;
        r.nutrients[4] = (i % 61) * 1.25;
        // A recipe has at most one kind of media, and the video test comes first: recipe 77
        // divides by both 7 and 11 and gets 'V'. That leaves 142 recipes with a video and 78 with
        // a photo.
        r.media = i % 7 == 0 ? 'V' : (i % 11 == 0 ? 'P' : 0);
        r.inCategory = i % 5 == 0;
        v.push_back(r);
    }
    // Texts beyond ASCII travel as UTF-8 to the driver and back; a title longer
    // than the list shows is cut to its 71 characters.
    v[16].title = "Cr\xE8me br\xFBl\xE9" "e";
    v[17].title = std::string(74, '\xE9');
    return v;
}

const std::vector<Recipe>& Recipes()
{
    // Built at the first call and not changed afterwards, so the pointers that Expected returns
    // stay valid for the whole run.
    static const std::vector<Recipe> recipes = MakeRecipes();
    return recipes;
}

std::string ListedTitle(const Recipe& r)
{
    // A title of 71 characters or fewer comes back whole, as substr stops at the end of the text.
    // Only recipe 18, with 74, is shortened.
    return r.title.substr(0, 71);
}

// The value the list shows beside a title in a sort mode (0 for null).
double SortValue(const Recipe& r, int mode)
{
    // Modes 2 to 6 follow the order of the nutrients array, so mode 2 reads CALORIES at index 0
    // and mode 6 CHOLESTRL at index 4. A null and a real zero both give 0 here, so this value
    // alone can't tell them apart for sorting.
    switch (mode) {
    case 1: return r.rating;
    case 2: case 3: case 4: case 5: case 6: return r.hasNutrition ? r.nutrients[mode - 2] : 0;
    case 7: return r.total;
    case 8: return r.prep;
    case 9: return r.cost;
    default: return 0;
    }
}

// The data source's order: nulls first, ties by title without regard to
// (ASCII) case, ratings highest first.
int CompareTitles(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // The bytes are compared as unsigned so that \xE9 ranks above the ASCII letters; as a
        // negative signed char it would rank below them. Only A to Z are folded, and accented
        // letters are left as they are.
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one title begins with the whole of the other, the shorter comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Predicts the rows of a list in order; without a keep function all recipes take part. A mode
// outside 1 to 9 sorts by title alone. std::sort doesn't preserve the order of equal elements, so
// the result is fixed only because the titles are unique.
std::vector<const Recipe*> Expected(int mode, bool (*keep)(const Recipe&) = nullptr)
{
    std::vector<const Recipe*> v;
    for (const Recipe& r : Recipes())
        if (!keep || keep(r))
            v.push_back(&r);
    const bool nutrition = mode >= 2 && mode <= 6;
    std::sort(v.begin(), v.end(), [mode, nutrition](const Recipe* a, const Recipe* b) {
        if (mode >= 1 && mode <= 9) {
            // Nulls are decided before the values are compared, because SortValue gives 0 for both
            // cases. In mode 2, recipe 10 has no nutrition and recipe 97 has 0 calories: both show
            // 0, yet recipe 10 must come first.
            bool aNull = nutrition && !a->hasNutrition, bNull = nutrition && !b->hasNutrition;
            if (aNull != bNull)
                return aNull;
            double x = SortValue(*a, mode), y = SortValue(*b, mode);
            // Swapping the values turns only the rating around; equal ratings still go by
            // ascending title.
            if (mode == 1)
                std::swap(x, y);  // descending
            if (x != y)
                return x < y;
        }
        return CompareTitles(a->title, b->title) < 0;
    });
    return v;
}

// The statements that fill an empty cookbook with the recipes.
std::vector<std::string> FillStatements()
{
    std::vector<std::string> s;
    std::string recipes, nutrition, links, categories;
    // Each row is appended with a leading comma, and substr(1) drops the first one to leave a
    // valid VALUES list. Clearing the text starts the next batch, and an empty batch adds no
    // statement.
    auto flush = [&s](std::string& values, const char* head) {
        if (!values.empty())
            s.push_back(head + values.substr(1));
        values.clear();
    };
    char b[512];
    for (const Recipe& r : Recipes()) {
        // Titles go between the quotes unescaped, so a generated title must not contain an
        // apostrophe. Two decimals are enough for the cost and the nutrients, since their steps,
        // such as 1.25 or 3.5, never need more; the stored numbers therefore equal those in
        // memory.
        std::snprintf(b, sizeof b, ",('%s','%s','%s',%d,%d,%d,%d,%.2f)", r.chapter.c_str(), r.id.c_str(),
                      r.title.c_str(), r.servings, r.rating, r.prep, r.total, r.cost);
        recipes += b;
        if (r.hasNutrition) {
            std::snprintf(b, sizeof b, ",('%s',%.2f,%.2f,%.2f,%.2f,%.2f)", r.id.c_str(), r.nutrients[0],
                          r.nutrients[1], r.nutrients[2], r.nutrients[3], r.nutrients[4]);
            nutrition += b;
        }
        if (r.media)
            links += std::string(",('") + (r.media == 'V' ? "000001" : "000002") + "','R','" + r.id + "')";
        if (r.inCategory)
            categories += ",('" + Format06(kCategory) + "','" + r.id + "')";
        // Recipes and nutrition go out in batches of 100 rows, and nothing flushes them after the
        // loop. kRecipes must therefore stay a multiple of 100, or the last recipes would not be
        // written. Links and categories gather over the whole loop and are flushed once below.
        if (r.number % 100 == 0) {
            flush(recipes, "INSERT INTO RECIPE (COOKBOOK,RECIPE,TITLE,SERVINGS,RATING,PREP_MIN,TOTAL_MIN,COST) VALUES ");
            flush(nutrition, "INSERT INTO RCP_NUTRITION (ITEM_ID,CALORIES,PCNT_CAL_FAT,TOTAL_FAT,SODIUM,CHOLESTRL) VALUES ");
        }
    }
    flush(links, "INSERT INTO REFITEM (REFID,LINKTYPE,LINKID) VALUES ");
    flush(categories, "INSERT INTO RCP_CAT_ITEM (CATID,ITEM) VALUES ");
    s.push_back("INSERT INTO REFERENC (REFID,REFTYPE,NAME,CONTENT) VALUES "
                "('000001','V','A video','clip'),('000002','P','A photo','picture')");
    // The generated recipes use chapters 1 to 4, so chapter 9 exists but holds none.
    s.push_back("INSERT INTO COOKBOOK (COOKBOOK,TITLE) VALUES ('000009','Empty chapter')");
    return s;
}

// The cookbook of the generated recipes, made once for the test program.
class PagedRecordsetTest : public CookbookTest {
protected:
    // Runs once before the first test of the suite, so it can use only static members. The local
    // database is filled in one transaction and closed before SetUp opens the same file for a
    // test.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<TempDir>();
        s_path = s_dir->File("paged.prv");
        OdbcTestEnv::Get();
        std::filesystem::copy_file(OdbcProgramPath(VXC_COOKBOOK_EMPTY13).c_str(), s_path);
        CRMDatabase db;
        db.Open(nullptr, FALSE, FALSE, SqliteConnectText(s_path).c_str());
        db.BeginTrans();
        for (const std::string& s : FillStatements())
            db.ExecuteSQL(s.c_str());
        db.CommitTrans();
        db.Close();
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override { m_db.Open(nullptr, FALSE, FALSE, SqliteConnectText(s_path).c_str()); }

    // Checks the row a move loaded against the recipe expected at row.
    static void ExpectRow(const CSortedRecipeListItem& item, const Recipe& r, int mode, int row)
    {
        // These are EXPECT checks, so one wrong field doesn't hide the others and the calling test
        // goes on. The index is compared too: a move must report the position of the row it loaded
        // as well as the right recipe.
        EXPECT_EQ(item.m_id.GetText(), r.id) << "row " << row << " mode " << mode;
        EXPECT_EQ(item.m_strName.c_str(), ListedTitle(r)) << "row " << row;
        EXPECT_EQ(item.m_idChapter.GetText(), r.chapter) << "row " << row;
        EXPECT_EQ(item.m_nServings, r.servings) << "row " << row;
        EXPECT_EQ(item.m_nRating, r.rating) << "row " << row;
        EXPECT_EQ(item.m_cKind, 'R');
        EXPECT_EQ(item.m_nIndex, row);
        // The item holds a float, so the expected double is narrowed before the comparison. A
        // recipe without nutrition is expected to show 0 in modes 2 to 6.
        EXPECT_FLOAT_EQ(item.m_fSortValue, static_cast<float>(SortValue(r, mode))) << "row " << row << " mode " << mode;
    }

    static std::unique_ptr<TempDir> s_dir;
    static std::string s_path;
};

std::unique_ptr<TempDir> PagedRecordsetTest::s_dir;
std::string PagedRecordsetTest::s_path;

const int kModes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST_F(PagedRecordsetTest, EveryOrderForwardsAndPastTheEnd)
{
    for (int mode : kModes) {
        std::vector<const Recipe*> expected = Expected(mode);
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(0, static_cast<int16_t>(mode)));
        ASSERT_EQ(rs.GetRowCount(), kRecipes);
        CSortedRecipeListItem item;
        ASSERT_EQ(rs.MoveFirst(item), kMoveLoaded);
        ExpectRow(item, *expected[0], mode, 0);
        for (int row = 1; row < kRecipes; ++row) {
            ASSERT_EQ(rs.MoveNext(item), kMoveLoaded) << "row " << row << " mode " << mode;
            ExpectRow(item, *expected[row], mode, row);
        }
        // Moving past the end leaves the position just after the last row, not on it, so the next
        // MovePrev must load row 999 and not 998.
        EXPECT_EQ(rs.MoveNext(item), kMoveNoRow) << mode;  // past the end
        ASSERT_EQ(rs.MovePrev(item), kMoveLoaded);         // back onto the last row
        ExpectRow(item, *expected[kRecipes - 1], mode, kRecipes - 1);
    }
}

TEST_F(PagedRecordsetTest, EveryOrderBackwardsAndPastTheStart)
{
    for (int mode : kModes) {
        std::vector<const Recipe*> expected = Expected(mode);
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(0, static_cast<int16_t>(mode)));
        CSortedRecipeListItem item;
        ASSERT_EQ(rs.MoveLast(item), kMoveLoaded);
        ExpectRow(item, *expected[kRecipes - 1], mode, kRecipes - 1);
        for (int row = kRecipes - 2; row >= 0; --row) {
            ASSERT_EQ(rs.MovePrev(item), kMoveLoaded) << "row " << row << " mode " << mode;
            ExpectRow(item, *expected[row], mode, row);
        }
        // The mirror of the forward case: the position rests before row 0, and MoveNext must load
        // row 0 and not row 1.
        EXPECT_EQ(rs.MovePrev(item), kMoveNoRow) << mode;  // before the start
        ASSERT_EQ(rs.MoveNext(item), kMoveLoaded);         // forward onto the first row
        ExpectRow(item, *expected[0], mode, 0);
    }
}

TEST_F(PagedRecordsetTest, MovesByRowNumber)
{
    for (int mode : kModes) {
        std::vector<const Recipe*> expected = Expected(mode);
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(0, static_cast<int16_t>(mode)));
        CSortedRecipeListItem item;
        struct Row {
            int index;
            int16_t code;
        };
        // The order jumps between the middle and both ends, so that few targets lie next to the
        // row loaded before. The numbers out of range must give kMoveNoRow, and they come last so
        // that the MoveTo below also shows the record set still works after refused moves.
        const Row rows[] = {
            {500, kMoveLoaded}, {0, kMoveLoaded},  {999, kMoveLoaded}, {1, kMoveLoaded}, {998, kMoveLoaded},
            {1000, kMoveNoRow},                    // one past the last
            {-1, kMoveNoRow},                      // before the first (an absolute fetch would count from the end)
            {-2, kMoveNoRow},
            {70000, kMoveNoRow},
        };
        for (const Row& r : rows) {
            ASSERT_EQ(rs.MoveTo(item, r.index), r.code) << r.index << " mode " << mode;
            if (r.code == kMoveLoaded)
                ExpectRow(item, *expected[static_cast<size_t>(r.index)], mode, r.index);
        }
        // Stepping on from a row reached by number.
        ASSERT_EQ(rs.MoveTo(item, 500), kMoveLoaded);
        ASSERT_EQ(rs.MoveNext(item), kMoveLoaded);
        ExpectRow(item, *expected[501], mode, 501);
        // The first step back returns from 501 to 500 and the second reaches 499, so a change of
        // direction must neither skip nor repeat a row.
        ASSERT_EQ(rs.MovePrev(item), kMoveLoaded);
        ASSERT_EQ(rs.MovePrev(item), kMoveLoaded);
        ExpectRow(item, *expected[499], mode, 499);
    }
}

TEST_F(PagedRecordsetTest, AnyOtherModeSortsByTitle)
{
    std::vector<const Recipe*> expected = Expected(0);
    CVRcpRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenSorted(0, 12));
    CSortedRecipeListItem item;
    ASSERT_EQ(rs.MoveTo(item, 3), kMoveLoaded);
    EXPECT_EQ(item.m_id.GetText(), expected[3]->id);
    EXPECT_EQ(item.m_fSortValue, 0.0f);
    // The sixth column is where the other modes select their sort value. Here it holds PREP_MIN,
    // yet the item's sort value must stay 0.
    EXPECT_EQ(rs.GetSqlText(),
              "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,PREP_MIN FROM RECIPE ORDER BY TITLE");
}

TEST_F(PagedRecordsetTest, StatementsOfTheSources)
{
    struct Row {
        uint32_t key;
        int16_t mode;
        const char* sql;
    };
    // The key picks the source and its condition: 0 the whole table, 2 a chapter, and 999997 and
    // 999996 the recipes with a video or a photo. For the whole list or a chapter, a nutrition
    // mode reads a view instead of the RECIPE table, which is filled here without those columns.
    const Row rows[] = {
        {0, 1, "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,RATING FROM RECIPE ORDER BY RATING DESC,TITLE"},
        {2, 6, "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,CHOLESTRL FROM ShowSortedRecipes "
               "WHERE COOKBOOK='000002' ORDER BY CHOLESTRL,TITLE"},
        {999997, 5, "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,SODIUM FROM ShowSortedRecipesWithMediaTypes "
                    "WHERE REFTYPE='V' ORDER BY SODIUM,TITLE"},
        {999996, 9, "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,COST FROM ShowSortedRecipesWithMediaTypes "
                    "WHERE REFTYPE='P' ORDER BY COST,TITLE"},
    };
    for (const Row& r : rows) {
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(r.key, r.mode));
        EXPECT_EQ(rs.GetSqlText(), r.sql);
    }
    CVCatRecordset cat(&m_db);
    ASSERT_TRUE(cat.OpenSorted(kCategory, 7));
    EXPECT_EQ(cat.GetSqlText(), "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,TOTAL_MIN FROM ShowRecipesByCat "
                                "WHERE CATID='000010' ORDER BY TOTAL_MIN,TITLE");
    // Opening the same record set again replaces its statement. Mode 3 needs a nutrition column,
    // so the category is now read from a different view than in mode 7.
    ASSERT_TRUE(cat.OpenSorted(kCategory, 3));
    EXPECT_EQ(cat.GetSqlText(), "SELECT RECIPE,TITLE,COOKBOOK,SERVINGS,RATING,PCNT_CAL_FAT FROM ShowSortedRcpsByCat "
                                "WHERE CATID='000010' ORDER BY PCNT_CAL_FAT,TITLE");
}

// Plain functions, because Expected takes its filter as a function pointer.
bool InChapterTwo(const Recipe& r) { return r.chapter == "000002"; }
bool WithVideo(const Recipe& r) { return r.media == 'V'; }
bool WithPhoto(const Recipe& r) { return r.media == 'P'; }
bool InCategory(const Recipe& r) { return r.inCategory; }

TEST_F(PagedRecordsetTest, ChapterAndMediaKeysListTheirRecipes)
{
    struct Row {
        uint32_t key;
        int mode;
        bool (*keep)(const Recipe&);
    };
    const Row rows[] = {
        {2, 0, InChapterTwo},       // one chapter, by title
        {2, 4, InChapterTwo},       // one chapter, by fat
        {999997, 0, WithVideo},     // recipes with a video, whatever the chapter
        {999997, 2, WithVideo},
        {999996, 1, WithPhoto},
    };
    for (const Row& r : rows) {
        std::vector<const Recipe*> expected = Expected(r.mode, r.keep);
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(r.key, static_cast<int16_t>(r.mode)));
        // The expected counts are 250 for chapter 2, 142 for the videos and 78 for the photos.
        ASSERT_EQ(rs.GetRowCount(), static_cast<int32_t>(expected.size())) << r.key;
        CSortedRecipeListItem item;
        int16_t code = rs.MoveFirst(item);
        for (size_t row = 0; row < expected.size(); ++row) {
            ASSERT_EQ(code, kMoveLoaded) << r.key << " row " << row;
            ExpectRow(item, *expected[row], r.mode, static_cast<int>(row));
            code = rs.MoveNext(item);
        }
        EXPECT_EQ(code, kMoveNoRow) << r.key;
    }
}

TEST_F(PagedRecordsetTest, AnEmptyChapterHasNoRowsAndShowsNothing)
{
    // Opening succeeds although there is nothing to list, and the moves must then answer
    // kMoveNoRow, not kMoveFailed, which is kept for a source that can't be read.
    const uint32_t keys[] = {9, 999998};  // a chapter without recipes; no recipe has a sound
    for (uint32_t key : keys) {
        CVRcpRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(key, 0));
        EXPECT_EQ(rs.GetRowCount(), 0);
        CSortedRecipeListItem item;
        EXPECT_EQ(rs.MoveFirst(item), kMoveNoRow);
        EXPECT_EQ(rs.MoveLast(item), kMoveNoRow);
        EXPECT_EQ(rs.MoveNext(item), kMoveNoRow);
        EXPECT_EQ(rs.MoveTo(item, 0), kMoveNoRow);
    }
}

TEST_F(PagedRecordsetTest, CategoryRecordsetMovesWithoutExecutingAgain)
{
    // One mode each for title, rating, nutrition and total time. In mode 2 the first 100 of the
    // 200 rows have null nutrition and are ordered by title alone.
    for (int mode : {0, 1, 2, 7}) {
        std::vector<const Recipe*> expected = Expected(mode, InCategory);
        const int n = static_cast<int>(expected.size());
        CVCatRecordset rs(&m_db);
        ASSERT_TRUE(rs.OpenSorted(kCategory, static_cast<int16_t>(mode)));
        ASSERT_EQ(rs.GetRowCount(), n);
        CSortedRecipeListItem item;
        ASSERT_EQ(rs.MoveFirst(item), kMoveLoaded);
        ExpectRow(item, *expected[0], mode, 0);
        for (int row = 1; row < n; ++row) {
            ASSERT_EQ(rs.MoveNext(item), kMoveLoaded);
            ExpectRow(item, *expected[row], mode, row);
        }
        // Stepping off either end gives kMoveNoNext or kMoveNoPrev here, where CVRcpRecordset
        // gives kMoveNoRow. A row number out of range still gives kMoveNoRow, as checked below.
        EXPECT_EQ(rs.MoveNext(item), kMoveNoNext);
        ASSERT_EQ(rs.MoveLast(item), kMoveLoaded);
        ExpectRow(item, *expected[n - 1], mode, n - 1);
        for (int row = n - 2; row >= 0; --row) {
            ASSERT_EQ(rs.MovePrev(item), kMoveLoaded);
            ExpectRow(item, *expected[row], mode, row);
        }
        EXPECT_EQ(rs.MovePrev(item), kMoveNoPrev);
        for (int index : {n / 2, 0, n - 1}) {
            ASSERT_EQ(rs.MoveTo(item, index), kMoveLoaded) << index;
            ExpectRow(item, *expected[index], mode, index);
            EXPECT_EQ(rs.CheckCurrentRow(), kMoveLoaded);
        }
        EXPECT_EQ(rs.MoveTo(item, n), kMoveNoRow);
        EXPECT_EQ(rs.MoveTo(item, -1), kMoveNoRow);
    }
    // Key 0: every recipe filed under any category.
    CVCatRecordset all(&m_db);
    // Category 10 is the only one filled and holds each recipe once, so the count is again 200.
    ASSERT_TRUE(all.OpenSorted(0, 0));
    EXPECT_EQ(all.GetRowCount(), static_cast<int32_t>(Expected(0, InCategory).size()));
}

TEST_F(PagedRecordsetTest, ADirectSetSourceCountsItsOwnSource)
{
    // The count source of the category open before it is not taken over.
    CVCatRecordset rs(&m_db);
    ASSERT_TRUE(rs.OpenSorted(kCategory, 7));
    ASSERT_EQ(rs.GetRowCount(), static_cast<int32_t>(Expected(0, InCategory).size()));
    ASSERT_TRUE(rs.SetSource("RECIPE", "", "TITLE"));
    EXPECT_EQ(rs.GetRowCount(), kRecipes);
    CSortedRecipeListItem item;
    // Row 999 lies far beyond the 200 rows of the category, so this move works only if the new
    // source's own count is used.
    ASSERT_EQ(rs.MoveTo(item, kRecipes - 1), kMoveLoaded);
    EXPECT_EQ(item.m_id.GetText(), Expected(0).back()->id);
}

TEST_F(PagedRecordsetTest, RecipeCountComesFromThePagedRecordset)
{
    EXPECT_EQ(m_db.GetRecipeCount(), kRecipes);
}

TEST_F(PagedRecordsetTest, UnopenedOrEmptySourcesFailQuietly)
{
    CVRcpRecordset rs(&m_db);
    CSortedRecipeListItem item;
    // A record set that was never opened reports kMoveFailed, which keeps it apart from an open
    // but empty list.
    EXPECT_EQ(rs.MoveFirst(item), kMoveFailed);
    EXPECT_EQ(rs.MoveNext(item), kMoveFailed);
    EXPECT_EQ(rs.MoveTo(item, 0), kMoveFailed);
    // Empty and null texts are refused alike, and the row count stays 0 afterwards.
    EXPECT_FALSE(rs.SetSource("", "", ""));
    EXPECT_FALSE(rs.SetSource(nullptr, nullptr, nullptr));
    EXPECT_EQ(rs.GetRowCount(), 0);
    EXPECT_EQ(rs.ReplaceSource("RECIPE"), 1);
}

TEST_F(PagedRecordsetTest, DriverFailuresAreShownAndGiveFailure)
{
    MessageBoxScript boxes;
    // Answers are queued before the failing calls, more than the test is expected to use, so that
    // the message boxes are answered without a user.
    for (int i = 0; i < 16; ++i)
        boxes.Answer(IDOK);
    CVRcpRecordset rs(&m_db);
    EXPECT_FALSE(rs.SetSource("NO_SUCH_TABLE", "", "TITLE"));
    // The count is taken between the two calls, so the last check proves that the failed move
    // showed a message of its own and did not rely on the one from SetSource.
    const size_t shown = boxes.Boxes().size();
    EXPECT_GE(shown, 1u);
    CSortedRecipeListItem item;
    EXPECT_EQ(rs.MoveFirst(item), kMoveFailed);
    EXPECT_GT(boxes.Boxes().size(), shown);
}

}  // namespace
