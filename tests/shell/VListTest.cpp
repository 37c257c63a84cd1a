// The virtual list's page cache, its item source over a fake paged record
// set, the routing of the control's notifications and the recipe row texts.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "RecipeDataSource.h"
#include "RecipeListItem.h"
#include "RecordId.h"
#include "VListAnswers.h"
#include "VRecordset.h"

namespace {

// Rows "row 0" ... "row n-1"; counts the moves it is asked for.
class FakeRecordset : public CVRecordset {
public:
    explicit FakeRecordset(int32_t rows) : CVRecordset(nullptr), m_nRows(rows) {}

    BOOL OpenSorted(uint32_t key, int16_t mode) override
    {
        m_lKey = key;
        m_nMode = mode;
        ++opens;
        return TRUE;
    }
    int32_t GetRowCount() const override { return m_nRows; }
    // The counter goes up before Load runs, so a move that finds no row or fails is counted as
    // well. The counters show which kind of move was requested, not how many rows arrived.
    int16_t MoveFirst(CSortedRecipeListItem& item) override { ++firsts; return Load(item, 0); }
    int16_t MoveNext(CSortedRecipeListItem& item) override { ++nexts; return Load(item, m_nAt + 1); }
    int16_t MovePrev(CSortedRecipeListItem& item) override { ++prevs; return Load(item, m_nAt - 1); }
    int16_t MoveLast(CSortedRecipeListItem& item) override { ++lasts; return Load(item, m_nRows - 1); }
    int16_t MoveTo(CSortedRecipeListItem& item, int32_t index) override { ++jumps; return Load(item, index); }

    int opens = 0, firsts = 0, nexts = 0, prevs = 0, lasts = 0, jumps = 0;
    int32_t failingRow = -1;
    uint32_t m_lKey = 0;
    int16_t m_nMode = -1;

private:
    // Serves the five moves. A failed or out-of-range request returns before anything is written,
    // so both the item and the cursor keep their earlier state.
    int16_t Load(CSortedRecipeListItem& item, int32_t row)
    {
        if (row == failingRow)
            return kMoveFailed;
        if (row < 0 || row >= m_nRows)
            return kMoveNoRow;
        m_nAt = row;
        item.m_strName = ("row " + std::to_string(row)).c_str();
        item.m_nIndex = row;
        item.m_nRating = static_cast<int16_t>(row % 5 - 1);
        return kMoveLoaded;
    }
    int32_t m_nRows;
    int32_t m_nAt = -1;
};

// Replaces just the making of the record set, so that the tests run the cache and fetch logic of
// CRecipeDataSource itself.
class FakeSource : public CRecipeDataSource {
public:
    explicit FakeSource(int32_t rows) : m_nRows(rows) {}
    // Not owned: the set belongs to whoever holds the pointer MakeRecordset returned. Null until
    // then, so a test must open the source before it reads the counters.
    FakeRecordset* rs = nullptr;
    int16_t madeFor = -1;

protected:
    std::unique_ptr<CVRecordset> MakeRecordset(int16_t sourceType) override
    {
        madeFor = sourceType;
        auto made = std::make_unique<FakeRecordset>(m_nRows);
        rs = made.get();
        return made;
    }

private:
    int32_t m_nRows;
};

const int kRightButton = 0x0002;  // MK_RBUTTON

CRecordId Key(uint32_t n)
{
    return CRecordId(n);
}

std::string Name(const CSortedRecipeListItem* item)
{
    return item ? std::string(item->m_strName.c_str()) : std::string("(none)");
}

// Row 0 and sixty reads onward make 61 rows. The cache holds 50, so the oldest eleven, 0 to 10,
// drop off the front and 11 to 60 remain.
TEST(VListSource, ReadingOnKeepsTheNearestFiftyRows)
{
    FakeSource source(1000);
    ASSERT_EQ(source.Open(Key(0)), 0);
    EXPECT_EQ(Name(source.GetFirst()), "row 0");
    for (int32_t r = 0; r < 60; ++r)
        ASSERT_EQ(Name(source.GetNext(r)), "row " + std::to_string(r + 1));
    CVListCache& cache = source.GetCache();
    EXPECT_EQ(cache.GetCount(), 50);
    EXPECT_EQ(cache.GetFirstRow(), 11);
    EXPECT_EQ(cache.GetLastRow(), 60);
    EXPECT_EQ(source.rs->firsts, 1);
    EXPECT_EQ(source.rs->nexts, 60);  // one fetch per new row on the open cursor
    EXPECT_EQ(source.rs->jumps, 0);
    EXPECT_EQ(Name(source.GetAt(30)), "row 30");  // cached: no fetch
    EXPECT_EQ(source.rs->jumps, 0);

    // Row 10, previous of 11: the cursor stands on 60, so it goes by number.
    EXPECT_EQ(Name(source.GetPrev(11)), "row 10");
    // Adding row 10 at the front of a full cache pushes row 60 off the back, so the count stays at
    // 50.
    EXPECT_EQ(cache.GetFirstRow(), 10);
    EXPECT_EQ(cache.GetLastRow(), 59);
    EXPECT_EQ(source.rs->jumps, 1);
    EXPECT_EQ(Name(source.GetPrev(10)), "row 9");  // now it stands on 10
    EXPECT_EQ(source.rs->prevs, 1);
    for (int32_t r = 9; r <= 58; ++r)
        EXPECT_EQ(cache.ItemAt(r)->m_nIndex, r) << r;
}

TEST(VListSource, AShortListHoldsAllItsRowsWithTheLastAskedForAsLast)
{
    // A list of four on screen: first, next, next, then the last by its own request.
    FakeSource source(4);
    source.Open(Key(0));
    source.GetFirst();
    source.GetNext(0);
    source.GetNext(1);
    // Row 3 adjoins the cached run 0 to 2, so it is appended although it comes from MoveLast
    // instead of a step from row 2.
    EXPECT_EQ(Name(source.GetLast(3)), "row 3");
    CVListCache& cache = source.GetCache();
    EXPECT_EQ(cache.GetCount(), 4);
    EXPECT_EQ(cache.GetFirstRow(), 0);
    EXPECT_EQ(Name(cache.ItemAt(3)), "row 3");
    EXPECT_EQ(cache.ItemAt(3)->m_nIndex, 3);
}

TEST(VListSource, AJumpOrARequestAwayFromTheCacheStartsItAgain)
{
    FakeSource source(100000);
    source.Open(Key(0));
    source.GetFirst();
    for (int32_t r = 0; r < 49; ++r)
        source.GetNext(r);
    CVListCache& cache = source.GetCache();
    ASSERT_EQ(cache.GetLastRow(), 49);
    // Row 500 adjoins neither end of 0 to 49. Keeping both would leave a gap in a cache that is
    // described by its first and last row, so the old rows go.
    EXPECT_EQ(Name(source.GetAt(500)), "row 500");
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache.GetFirstRow(), 500);

    // A next or previous that does not adjoin the run is served by number.
    EXPECT_EQ(Name(source.GetNext(700)), "row 701");
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache.GetFirstRow(), 701);
    EXPECT_EQ(Name(source.GetPrev(300)), "row 299");
    EXPECT_EQ(cache.GetFirstRow(), 299);
    EXPECT_EQ(cache.GetCount(), 1);

    // Rows past 32767 keep their places.
    EXPECT_EQ(Name(source.GetLast(99999)), "row 99999");
    EXPECT_EQ(Name(source.GetPrev(99999)), "row 99998");
    EXPECT_EQ(cache.GetFirstRow(), 99998);
    EXPECT_EQ(Name(source.GetAt(99999)), "row 99999");
    EXPECT_EQ(source.rs->lasts, 1);
}

TEST(VListSource, EndsEmptyListsAndFailures)
{
    FakeSource none(0);
    EXPECT_EQ(none.GetCount(), 0);  // before the first open
    EXPECT_EQ(none.GetFirst(), nullptr);
    EXPECT_EQ(none.GetAt(0), nullptr);
    none.Open(Key(3));
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(none.GetFirst(), nullptr);
    EXPECT_TRUE(none.GetCache().IsEmpty());

    FakeSource source(10);
    // The type has to be set ahead of the first open, because that is when MakeRecordset receives
    // it; later opens use the set already made.
    source.SetSourceType(kSourceCategory);
    ASSERT_EQ(source.OpenSorted(Key(12), 7), 0);
    EXPECT_EQ(source.madeFor, kSourceCategory);
    EXPECT_EQ(source.rs->m_lKey, 12u);
    EXPECT_EQ(source.rs->m_nMode, 7);
    EXPECT_EQ(source.GetNext(9), nullptr);  // after the last
    EXPECT_EQ(source.GetPrev(0), nullptr);  // before the first
    source.GetFirst();
    // Row 0 is cached and row 1 is within the list, so the null below comes from the failed fetch
    // and not from the end of the list.
    source.rs->failingRow = 1;
    EXPECT_EQ(source.GetNext(0), nullptr);
    EXPECT_EQ(source.GetCache().GetCount(), 1);  // unchanged
    // A second open reuses the record set and leaves the cache.
    EXPECT_EQ(source.OpenSorted(Key(13), 2), 1);
    EXPECT_EQ(source.rs->opens, 2);
    EXPECT_EQ(source.GetCache().GetCount(), 1);
}

// The routing of the control's messages, with the source above.
class TestAnswers : public CVListAnswers {
public:
    int OnMouse(unsigned message, uintptr_t keys, int x, int y) override
    {
        mouse = {static_cast<int>(message), static_cast<int>(keys), x, y};
        return 7;
    }
    std::vector<int> mouse;

protected:
    int GetOwnControlId() const override { return 10404; }
};

TEST(VListAnswers, NotificationsForThisListAreAnswered)
{
    TestAnswers list;
    auto send = [&](unsigned message, VListNotify& n) {
        return list.Dispatch(message, 0, reinterpret_cast<intptr_t>(&n));
    };
    // The status starts at 5, a value that neither outcome leaves: an answer sets 0 and a missing
    // row sets -1.
    VListNotify n{10404, 5, 0, 0, nullptr};
    EXPECT_EQ(send(VLN_COUNT, n), 1);  // before the open: no rows
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(n.status, 0);
    EXPECT_EQ(send(VLN_FIRST, n), 0);
    EXPECT_EQ(n.status, -1);

    list.GetSource().Open(Key(0));
    n = {10404, 5, 0, 0, nullptr};
    EXPECT_EQ(send(VLN_FIRST, n), 0);  // an empty chapter: no first row
    EXPECT_EQ(n.status, -1);

    VListNotify other{10405, 5, 0, 0, nullptr};
    // The control number differs from 10404, so the call returns 0 and leaves the 5 in status
    // untouched.
    EXPECT_EQ(send(VLN_COUNT, other), 0);  // another control's
    EXPECT_EQ(other.status, 5);
    EXPECT_EQ(send(0x65B, n), 1);
    EXPECT_EQ(list.Dispatch(0x6BD, 0, 0), 1);
    EXPECT_EQ(list.Dispatch(0x5F3, 0, 0), 0);
    EXPECT_EQ(list.Dispatch(0x700, 0, 0), 0);
    // Packs y into the high and x into the low 16 bits: -3 becomes 0xFFFD and the whole
    // 0xFFFD0028. Dispatch has to widen y with its sign, or -3 would arrive as 65533.
    const intptr_t point = (static_cast<intptr_t>(static_cast<uint16_t>(-3)) << 16) | 40;
    EXPECT_EQ(list.Dispatch(VLN_RBUTTONDOWN, kRightButton, point), 7);
    EXPECT_EQ(list.mouse, (std::vector<int>{VLN_RBUTTONDOWN, kRightButton, 40, -3}));
}

TEST(VListAnswers, RowsComeFromTheSource)
{
    FakeSource source(120);
    source.Open(Key(0));
    // Overriding GetSource puts the fake under the real Dispatch. The reference is not owned;
    // source is declared first and so outlives rows.
    struct Rows : public CVListAnswers {
        explicit Rows(FakeSource& s) : fake(s) {}
        FakeSource& fake;
        CRecipeDataSource& GetSource() override { return fake; }
        int GetOwnControlId() const override { return 7; }
    } rows(source);
    // One notification serves the whole sequence. The answers write their row number to index and
    // the next request starts from there: VLN_FIRST leaves 0, so VLN_NEXT moves to 1.
    VListNotify n{7, 0, 0, 0, nullptr};
    ASSERT_EQ(rows.Dispatch(VLN_FIRST, 0, reinterpret_cast<intptr_t>(&n)), 1);
    EXPECT_STREQ(static_cast<const char*>(n.text), "row 0");

    ASSERT_EQ(rows.Dispatch(VLN_NEXT, 0, reinterpret_cast<intptr_t>(&n)), 1);
    EXPECT_EQ(n.status, 0);
    EXPECT_EQ(n.index, 1);
    EXPECT_EQ(n.value, 1);
    EXPECT_STREQ(static_cast<const char*>(n.text), "row 1");
    n.index = 60;
    ASSERT_EQ(rows.Dispatch(VLN_GOTO, 0, reinterpret_cast<intptr_t>(&n)), 1);
    EXPECT_STREQ(static_cast<const char*>(n.text), "row 60");
    ASSERT_EQ(rows.Dispatch(VLN_PREV, 0, reinterpret_cast<intptr_t>(&n)), 1);
    EXPECT_STREQ(static_cast<const char*>(n.text), "row 59");
    ASSERT_EQ(rows.Dispatch(VLN_LAST, 0, reinterpret_cast<intptr_t>(&n)), 1);
    EXPECT_EQ(n.index, 119);
    EXPECT_STREQ(static_cast<const char*>(n.text), "row 119");
    n.index = 119;
    EXPECT_EQ(rows.Dispatch(VLN_NEXT, 0, reinterpret_cast<intptr_t>(&n)), 0);  // past the end
    EXPECT_EQ(n.status, -1);
}

TEST(VListRows, RowTextsOfEverySort)
{
    // Sorts 2, 4 and 6 pad the number to four places, and 7.6 rounds up to 8. Sorts 7 and 8 turn
    // minutes into hours and minutes: 135 is 2:15, 59.9 is cut to 0:59, a negative value shows
    // 0:00, and 7000, which is 116:40, has its hours held at 99.
    struct Row {
        int16_t sort;
        float value;
        const char* text;
    } rows[] = {
        {0, 12.0f, "Pie"},          {1, 3.0f, "Pie"},
        {2, 123.4f, "Pie| 123 "},   {3, 25.4f, "Pie|25% "},
        {4, 7.6f, "Pie|   8 "},     {5, 1234.0f, "Pie|1234 "},
        {6, 0.0f, "Pie|   0 "},     {7, 135.0f, "Pie|2:15 "},
        {8, 59.9f, "Pie|0:59 "},    {7, -20.0f, "Pie|0:00 "},
        {8, 7000.0f, "Pie|99:40 "}, {9, 3.5f, "Pie|$3.50 "},
        {9, 1234.567f, "Pie|$1234.57 "},
    };
    for (const Row& r : rows) {
        CSortedRecipeListItem item;
        item.m_strName = "Pie";
        item.m_fSortValue = r.value;
        BuildRecipeRowText(item, r.sort);
        EXPECT_EQ(std::string(item.m_strSortText.c_str()), r.text) << r.sort << " " << r.value;
    }
}

// The title has 70 characters, and title and column together must fit in kVListRowTextSize with
// the ending zero. When they do not, the title gives way and the column stays readable.
TEST(VListRows, LongTitlesKeepTheSortColumnWithinTheRowBuffer)
{
    const std::string title(70, 'T');
    struct Row {
        int16_t sort;
        float value;
        const char* column;
    } rows[] = {
        {9, 123.45f, "|$123.45 "}, {3, 25.4f, "|25% "}, {7, 135.0f, "|2:15 "},
        {8, 1.0e30f, "|99:"},      {2, 1.0e30f, "|"},
    };
    for (const Row& r : rows) {
        CSortedRecipeListItem item;
        item.m_strName = title.c_str();
        item.m_fSortValue = r.value;
        BuildRecipeRowText(item, r.sort);
        const std::string text = item.m_strSortText.c_str();
        SCOPED_TRACE(text);
        EXPECT_LE(text.size(), static_cast<size_t>(kVListRowTextSize - 1));
        const size_t bar = text.find('|');
        ASSERT_NE(bar, std::string::npos);
        // Shortening may remove characters from the end of the title and nothing else, so the part
        // before the bar must be a prefix of it.
        EXPECT_EQ(text.substr(0, bar), title.substr(0, bar));
        EXPECT_EQ(text.compare(bar, std::strlen(r.column), r.column), 0);
        // The closing blank is last in the column, so finding it shows that the column was not cut
        // off at the buffer's end.
        EXPECT_EQ(text.back(), ' ');
    }
    // Titles that fit stay whole, and a sort without a column keeps the title.
    CSortedRecipeListItem item;
    item.m_strName = title.substr(0, 60).c_str();
    item.m_fSortValue = 3.5f;
    BuildRecipeRowText(item, 9);
    EXPECT_EQ(std::string(item.m_strSortText.c_str()), title.substr(0, 60) + "|$3.50 ");
    item.m_strName = title.c_str();
    BuildRecipeRowText(item, 0);
    EXPECT_EQ(std::string(item.m_strSortText.c_str()), title);
}

TEST(VListRows, RatingPictures)
{
    // Ratings -1, 1, 2 and 3 have pictures of their own; 0 and values outside that range, such as
    // 4 and -2, share the name R.
    struct Row {
        int16_t rating;
        const char* name;
    } rows[] = {{-1, "RTBAD"}, {0, "R"}, {1, "RTGOOD"}, {2, "RTGREAT"}, {3, "RTXCLNT"}, {4, "R"}, {-2, "R"}};
    for (const Row& r : rows)
        EXPECT_STREQ(RatingBitmapName(r.rating), r.name) << r.rating;
}

TEST(VListCacheTest, CopiesRowsAndRefusesGaps)
{
    CVListCache cache;
    CSortedRecipeListItem item;
    item.m_strName = "x";
    EXPECT_FALSE(cache.Contains(0));
    EXPECT_EQ(cache.GetFirstRow(), -1);
    // The last argument picks the end: true adds behind the last row, false ahead of the first.
    // Here the cache is empty, so the row simply starts the run.
    CSortedRecipeListItem* copy = cache.AddCopy(item, 40000, false);
    ASSERT_NE(copy, nullptr);
    // The cache keeps its own object, so the caller can go on using one item for the following
    // rows.
    EXPECT_NE(copy, &item);
    EXPECT_EQ(cache.GetFirstRow(), 40000);
    cache.AddCopy(item, 40001, true);
    cache.AddCopy(item, 39999, false);
    EXPECT_EQ(cache.GetFirstRow(), 39999);
    EXPECT_EQ(cache.GetLastRow(), 40001);
    cache.AddCopy(item, 50, true);  // not adjoining: the cache starts again
    EXPECT_EQ(cache.GetCount(), 1);
    EXPECT_EQ(cache.GetFirstRow(), 50);
    cache.Empty();
    EXPECT_TRUE(cache.IsEmpty());
    EXPECT_EQ(cache.GetFirstRow(), -1);
}

}  // namespace
