// The shopping form's rules without a window: what a sort entry sets and
// which entry shows a sort, the options each sort allows, the Edit and
// Delete buttons by line, list names, and the store dialog's buttons.

#include <gtest/gtest.h>

#include <vector>

#include "ShopFormRules.h"

namespace {

// SortForEntry turns a chosen entry into a sort. Entries 0 to 2 become the mode of the same number
// with store 0, even if data comes with them, as the 99 on entry 2 shows. From entry 3 on the mode
// stays 3 and data becomes the store, so entry 5 with data 40 gives {3, 40}.
TEST(ShopFormRules, SortEntriesSetModeAndStore)
{
    // Starts on a store sort with a nonzero store, so a leftover 77 shows up in every row but the
    // first, where entry -1 must hand the sort back unchanged.
    const ShopSort current{3, 77};
    const struct {
        const char* comment;
        int entry;
        int32_t data;
        ShopSort want;
    } rows[] = {
        {"no entry leaves the sort", -1, 0, {3, 77}},
        {"all store sections", 0, 0, {0, 0}},
        {"ingredient name", 1, 0, {1, 0}},
        {"recipe name drops the store", 2, 99, {2, 0}},
        {"a store entry: its record number", 3, 12, {3, 12}},
        {"a later store entry", 5, 40, {3, 40}},
    };
    for (const auto& r : rows) {
        const ShopSort got = SortForEntry(r.entry, r.data, current);
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the row's
        // comment tells which one failed.
        EXPECT_EQ(r.want.mode, got.mode) << r.comment;
        EXPECT_EQ(r.want.store, got.store) << r.comment;
    }
}

// The way back from a sort to its entry: a store's entry is its position in the vector plus 3, so
// store 7 at index 2 gives 5.
TEST(ShopFormRules, TheEntryThatShowsASort)
{
    // The numbers are out of order on purpose: a lookup that sorted them would put 7 first and
    // fail the last store's row.
    const std::vector<int32_t> stores{12, 40, 7};
    const struct {
        const char* comment;
        ShopSort sort;
        int want;
    } rows[] = {
        {"all store sections", {0, 0}, 0},
        {"ingredient", {1, 0}, 1},
        {"recipe", {2, 0}, 2},
        {"first store", {3, 12}, 3},
        {"last store", {3, 7}, 5},
        {"a store deleted since: no entry", {3, 99}, -1},
        {"a mode out of range", {9, 0}, -1},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.want, EntryForSort(r.sort, stores)) << r.comment;
}

// No mode here allows both options, and mode 2 allows neither.
TEST(ShopFormRules, OptionsEachSortAllows)
{
    const struct {
        int16_t mode;
        bool detail;
        bool unassigned;
    } rows[] = {{0, true, false}, {1, true, false}, {2, false, false}, {3, false, true}};
    for (const auto& r : rows) {
        EXPECT_EQ(r.detail, DetailAllowed(r.mode)) << "mode " << r.mode;
        EXPECT_EQ(r.unassigned, UnassignedAllowed(r.mode)) << "mode " << r.mode;
    }
}

TEST(ShopFormRules, EditAndDeleteByTheSelectedLine)
{
    const struct {
        const char* comment;
        int16_t code;
        bool edit;
        bool remove;
    } rows[] = {
        {"nothing selected or a heading", 0, false, false},
        {"a rule", 2, false, false},
        {"a recipe line: delete only", 28, false, true},
        {"a detail item: both", 30, true, true},
        {"a combined summary item: neither", 31, false, false},
        {"a frequent item: neither", 32, false, false},
    };
    for (const auto& r : rows) {
        // Edit implies Delete in these rows, but not the reverse: code 28 can only be deleted.
        const LineButtons got = ButtonsForLineCode(r.code);
        EXPECT_EQ(r.edit, got.edit) << r.comment;
        EXPECT_EQ(r.remove, got.remove) << r.comment;
    }
}

// Eight characters is the longest name accepted: "shopping" passes and "shopping1" does not. A dot
// is refused, so a typed name can't bring its own extension.
TEST(ShopFormRules, ListNames)
{
    const struct {
        const char* name;
        ListNameProblem want;
    } rows[] = {
        {"", ListNameProblem::empty},
        {"shopping", ListNameProblem::none},
        {"Week12", ListNameProblem::none},
        {"shopping1", ListNameProblem::tooLong},
        {"my list", ListNameProblem::badCharacter},
        {"..\\x", ListNameProblem::badCharacter},
        {"a/b", ListNameProblem::badCharacter},
        {"x.shp", ListNameProblem::badCharacter},
    };
    // The quotes keep the empty name visible in a failure message.
    for (const auto& r : rows)
        EXPECT_EQ(r.want, CheckListName(r.name)) << "'" << r.name << "'";
    EXPECT_EQ(CString("shopping"), ListNameOfFile("shopping.shp"));
    // The name ends at the first dot, not the last.
    EXPECT_EQ(CString("a"), ListNameOfFile("a.b.shp"));
    EXPECT_EQ(CString("plain"), ListNameOfFile("plain"));
}

TEST(ShopFormRules, AListIsFoundByItsWholeNameInAnyCase)
{
    const std::vector<CString> names{"shopping", "shop", "Party"};
    EXPECT_EQ(1, FindListName(names, "shop")) << "not the first name that begins with it";
    EXPECT_EQ(1, FindListName(names, "SHOP"));
    EXPECT_EQ(2, FindListName(names, "party"));
    EXPECT_EQ(-1, FindListName(names, "sho"));
    // A beginning doesn't match even when the list holds just one name.
    EXPECT_EQ(-1, FindListName({"shopping"}, "shop"));
}

// Add follows the count chosen on the right, the other buttons the selected indexes. Down looks at
// the first selected index: with 3 entries, {2} is already at the end, while {1, 2} can still move
// entry 1.
TEST(ShopFormRules, StoreSectionButtons)
{
    const struct {
        const char* comment;
        int count;
        std::vector<int> selected;
        int allSelected;
        SectionButtons want;
    } rows[] = {
        {"nothing selected", 3, {}, 0, {false, false, false, false}},
        {"the top entry: no move up", 3, {0}, 0, {false, true, false, true}},
        {"the middle entry", 3, {1}, 0, {false, true, true, true}},
        {"the last entry alone: no move down", 3, {2}, 0, {false, true, true, false}},
        {"several, the last among them: down moves the first", 3, {1, 2}, 0, {false, true, true, true}},
        {"sections chosen on the right: add", 3, {}, 2, {true, false, false, false}},
    };
    for (const auto& r : rows) {
        const SectionButtons got = ButtonsForSections(r.count, r.selected, r.allSelected);
        EXPECT_EQ(r.want.add, got.add) << r.comment;
        EXPECT_EQ(r.want.remove, got.remove) << r.comment;
        EXPECT_EQ(r.want.up, got.up) << r.comment;
        EXPECT_EQ(r.want.down, got.down) << r.comment;
    }
}

}  // namespace
