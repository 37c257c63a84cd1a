// The editing pane's rows, scroll range, scroll steps and the point kept in view.

#include <gtest/gtest.h>

#include <vector>

#include "PaneLayout.h"
#include "RecipeFields.h"

namespace {

// Checks the pane's arithmetic in plain pixels and lines, with no window. RecipeRows turns the
// recipe field table into rows for LayOutPane, so the two layout tests measure the real form and
// find each rectangle by its field number. The other tests feed tables to the scroll functions:
// one gives the highest position, one the distance to move, and one tells whether a point needs
// scrolling and to which position. Lines are 16 pixels high throughout.
std::vector<PaneRow> RecipeRows()
{
    std::vector<PaneRow> rows;
    const RecipeFieldSpec* table = RecipeFieldTable();
    // The last member is true just for the list of lines, the row that gets its own placing when
    // the pane is created.
    for (int i = 0; i < kRecipeFieldCount; ++i)
        rows.push_back(PaneRow{table[i].lines, table[i].column, table[i].columns, table[i].kind == FieldKind::lines});
    return rows;
}

TEST(PaneLayout, RecipeRowsShareTheirBordersAndTheListSitsLower)
{
    // Content 300 pixels wide, lines of 16.
    std::vector<PaneRect> r;
    // A field is its lines times 16 plus 6 high, so two lines make 38, and its share of the width
    // plus 2 wide. The next one starts a pixel before the previous edge ends, so the borders
    // overlap: 38 leads to a top of 37, and 152 to a left of 151.
    const int bottom = LayOutPane(RecipeRows(), 300, 16, 0, true, r);
    const struct {
        const char* comment;
        int field;
        PaneRect rect;
    } rows[] = {
        {"Title: two lines and the frame", 0, {0, 0, 302, 38}},
        {"Subtitle starts on the Title's bottom border", 1, {0, 37, 302, 75}},
        {"Introduction: four lines", 2, {0, 74, 302, 144}},
        {"Servings: the left half", 3, {0, 143, 152, 181}},
        {"Yield shares the Servings' right border", 4, {151, 143, 303, 181}},
        {"the list one pixel lower, its bottom as laid", 5, {0, 181, 302, 218}},
        {"Directions start on the list's bottom", 6, {0, 218, 302, 336}},
        {"Prep Time: a third", 7, {0, 335, 102, 373}},
        {"Cook Time", 8, {101, 335, 203, 373}},
        {"Stand Time", 9, {202, 335, 304, 373}},
        {"Page: the last row's right half", 14, {151, 446, 303, 484}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.comment);
        const PaneRect& got = r[static_cast<size_t>(row.field)];
        EXPECT_EQ(row.rect.left, got.left);
        EXPECT_EQ(row.rect.top, got.top);
        EXPECT_EQ(row.rect.right, got.right);
        EXPECT_EQ(row.rect.bottom, got.bottom);
    }
    // One less than the last row's bottom of 484, the place where a further row would start.
    EXPECT_EQ(483, bottom);
}

TEST(PaneLayout, RelayoutMakesNoListExceptionAndFollowsTheScroll)
{
    std::vector<PaneRect> created;
    std::vector<PaneRect> again;
    LayOutPane(RecipeRows(), 300, 16, 0, true, created);
    // The start of -32 is a pane scrolled down by two lines. With the flag false the list overlaps
    // like the other rows, so what follows it lies one pixel higher than at creation, besides the
    // scroll.
    const int bottom = LayOutPane(RecipeRows(), 300, 16, -32, false, again);
    EXPECT_EQ(181 - 1 - 32, again[5].top);  // on the Servings' bottom border
    EXPECT_EQ(217 - 32, again[6].top);      // Directions on the list's bottom border
    EXPECT_EQ(482 - 32, bottom);
}

TEST(PaneLayout, ScrollMaximumIsAtLeastOne)
{
    // The maximum is the content lines less the whole lines shown, plus one: 32 - 20 + 1 = 13. A
    // pane of 330 still shows 20 whole lines, and 5 - 20 + 1 = -14 is raised to 1.
    const struct {
        const char* comment;
        int contentLines;
        int paneHeight;
        int expected;
    } rows[] = {
        {"content of 32 lines in a pane of 20", 32, 320, 13},
        {"content as high as the pane", 20, 320, 1},
        {"content shorter than the pane", 5, 320, 1},
        {"a pane that is not whole lines", 32, 330, 13},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, PaneScrollMaximum(row.contentLines, row.paneHeight, 16)) << row.comment;
}

TEST(PaneLayout, ScrollStepsStayWithinTheRange)
{
    // SB_LINEUP 0, SB_LINEDOWN 1, SB_PAGEUP 2, SB_PAGEDOWN 3, SB_THUMBPOSITION 4, SB_THUMBTRACK 5.
    const struct {
        const char* comment;
        int code;
        int thumb;
        int position;
        int maximum;
        int paneHeight;
        // The expected value is a distance from the current position, not a new position. The
        // target is held between 0 and the maximum first: from 5, a page of 20 lines aims at 25,
        // stops at 10 and gives 5. The thumb counts only for code 4.
        int expected;
    } rows[] = {
        {"line down", 1, 0, 0, 10, 320, 1},
        {"line up at the top", 0, 0, 0, 10, 320, 0},
        {"page down by the lines the pane shows", 3, 0, 0, 30, 320, 20},
        {"page down near the end stops at the maximum", 3, 0, 5, 10, 320, 5},
        {"page down on a short content stops at the maximum of 1", 3, 0, 0, 1, 320, 1},
        {"page up goes back to the top", 2, 0, 7, 30, 320, -7},
        {"a pane lower than a line pages by one", 3, 0, 0, 10, 10, 1},
        {"thumb position", 4, 8, 3, 10, 320, 5},
        {"thumb beyond the maximum", 4, 40, 3, 10, 320, 7},
        {"thumb tracking does nothing", 5, 8, 3, 10, 320, 0},
    };
    for (const auto& row : rows)
        EXPECT_EQ(row.expected, PaneScrollStep(row.code, row.thumb, row.position, row.maximum, row.paneHeight, 16))
            << row.comment;
}

TEST(PaneLayout, PointKeptInView)
{
    // Lines of 16, a pane of 160 (ten lines).
    const struct {
        const char* comment;
        int y;
        int position;
        bool scrolls;
        int thumb;
    } rows[] = {
        {"inside the band with two lines under it", 40, 0, false, 0},
        {"two lines under it would leave the band", 130, 0, true, 1},
        {"far below: two more lines visible under it", 400, 0, true, 18},
        {"above the band: one line below the top", 64, 10, true, 3},
        {"at the top of the content from far down: held at the top later", 0, 5, true, -1},
        {"exactly on the band's top is not inside", 160, 10, true, 9},
    };
    for (const auto& row : rows) {
        int thumb = -99;
        EXPECT_EQ(row.scrolls, PaneVisibleThumb(row.y, row.position, 160, 16, thumb)) << row.comment;
        // The thumb is compared only when a scroll is called for; otherwise its value is left
        // open.
        if (row.scrolls) {
            EXPECT_EQ(row.thumb, thumb) << row.comment;
        }
    }
}

}  // namespace
