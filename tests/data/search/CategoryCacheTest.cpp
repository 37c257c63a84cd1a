// The category tree cache: the walk along FIRSTKID and SIBLING keys (gaps,
// detached rows, the node with the highest key), finding nodes, reloading with
// its status display, damaged trees whose chains loop, and the categories of
// one recipe or meal plan.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "LoadStatus.h"
#include "SearchTestSupport.h"

namespace {

using Names = std::vector<std::string>;

// The tree, by key (REL_INDEX):
//   1 Sweets (R) -> 2 Pies, 9 Tarts -> 3 Mini Tarts, 4 Tartlets
//   6 Savoury (R), 7 Weeknight Plans (M)
// The top-level chain goes 1 -> 5, which holds no node, so the walk goes on at
// 6. Tarts has the highest key. Tartlets has no TYPE (read as R). The rows with
// parent 999999 or without a key are not part of the tree.
const char kTree[] =
    "INSERT INTO HICAT (CATID, PARENTID, NAME, TYPE, HASRECIPES, HASMENUS, REL_INDEX, FIRSTKID, SIBLING) VALUES "
    "('000001', '000000', 'Sweets', 'R', 1, 0, 1, 2, 5), "
    "('000006', '000000', 'Savoury', 'R', 0, 0, 6, -1, 7), "
    "('000004', '000000', 'Weeknight Plans', 'M', 0, 1, 7, -1, -1), "
    "('000002', '000001', 'Pies', 'R', 1, 0, 2, -1, 9), "
    "('000005', '000001', 'Tarts', 'R', 0, 0, 9, 3, -1), "
    "('000007', '000005', 'Mini Tarts', 'R', 0, 0, 3, -1, 4), "
    "('000008', '000005', 'Tartlets', NULL, 0, 0, 4, -1, -1), "
    "('000009', '999999', 'Detached', 'R', 0, 0, 8, -1, -1), "
    "('000010', '000000', 'Unplaced', 'R', 0, 0, -1, -1, -1)";

// Records what the status displays of the tree read show.
struct StatusLog {
    std::vector<std::string> events;
    UINT titleId = 0;
    UINT pictureId = 0;
    int seconds = -1;
    BOOL modal = -1;
    int layout = -1;
};
StatusLog* g_log = nullptr;

class RecordingStatus : public CLoadStatus {
public:
    ~RecordingStatus() override { g_log->events.push_back("close"); }
    void SetText(const char* text, int line) override
    {
        g_log->events.push_back(std::string("line ") + std::to_string(line) + ": " + text);
    }
};

std::unique_ptr<CLoadStatus> MakeRecordingStatus(UINT titleId, UINT pictureId, int seconds, BOOL modal, int layout)
{
    g_log->events.push_back("open");
    g_log->titleId = titleId;
    g_log->pictureId = pictureId;
    g_log->seconds = seconds;
    g_log->modal = modal;
    g_log->layout = layout;
    return std::make_unique<RecordingStatus>();
}

class CategoryCacheTest : public CookbookTest {
protected:
    void SetUp() override
    {
        g_log = &m_log;
        m_previousMaker = SetLoadStatusMaker(MakeRecordingStatus);
        OpenCopy(VXC_COOKBOOK_SMALL13);
        Exec({"DELETE FROM HICAT", kTree});
    }
    void TearDown() override
    {
        SetLoadStatusMaker(m_previousMaker);
        g_log = nullptr;
    }
    Names Children(int32_t parent, int kind, BOOL reload = FALSE, int16_t* highest = nullptr)
    {
        CCategoryArray target;
        int16_t h = m_db.GetSubCategories(target, parent, kind, reload);
        if (highest)
            *highest = h;
        return NamesOf(target);
    }

    StatusLog m_log;
    LoadStatusMaker m_previousMaker = nullptr;
};

TEST_F(CategoryCacheTest, ChildrenOfAKindInSiblingOrder)
{
    struct Row {
        int32_t parent;
        int kind;
        Names names;
        int16_t result;  // the highest key of the children given
    };
    const Row rows[] = {
        {0, 1, {"Sweets", "Savoury"}, 6},           // top level: over the gap at key 5
        {0, 2, {"Weeknight Plans"}, 7},             // meal plan categories
        {1, 1, {"Pies", "Tarts"}, 9},               // children of Sweets
        {5, 1, {"Mini Tarts", "Tartlets"}, 4},      // the node with the highest key
        {1, 2, {}, -1},                             // no meal plan categories there
        {0, 3, {}, -1},                             // no such kind
        {99, 1, {}, 0},                             // no such parent
        {9, 1, {}, 0},                              // a detached row is not in the tree
    };
    for (const Row& r : rows) {
        int16_t highest = 0;
        EXPECT_EQ(Children(r.parent, r.kind, FALSE, &highest), r.names) << r.parent << " kind " << r.kind;
        EXPECT_EQ(highest, r.result) << r.parent << " kind " << r.kind;
    }
}

TEST_F(CategoryCacheTest, NodesAreFoundByIdInTheLoadedCache)
{
    EXPECT_EQ(m_db.FindCategory(5), nullptr);  // not loaded yet: FindCategory does not load
    m_db.LoadCategoryTree();
    struct Row {
        int32_t id;
        const char* name;  // null: none
    };
    const Row rows[] = {
        {5, "Tarts"},
        {8, "Tartlets"},
        {0, nullptr},       // no category
        {999999, nullptr},  // no category
        {9, nullptr},       // detached
        {10, nullptr},      // without a key
        {77, nullptr},
    };
    for (const Row& r : rows) {
        const CategoryListItem* node = m_db.FindCategory(r.id);
        EXPECT_EQ(node ? node->m_strName.c_str() : "(none)", std::string(r.name ? r.name : "(none)")) << r.id;
    }
    const CategoryListItem* tarts = m_db.FindCategory(5);
    ASSERT_NE(tarts, nullptr);
    EXPECT_TRUE(tarts->m_idLink.EqualsText("000001"));
    EXPECT_EQ(tarts->m_nRelIndex, 9);
    EXPECT_EQ(tarts->m_nFirstKid, 3);
    EXPECT_EQ(tarts->m_nSibling, -1);
    EXPECT_EQ(tarts->m_cKind, 'R');
    EXPECT_EQ(m_db.FindCategory(8)->m_cKind, 'R');  // no TYPE stored
    EXPECT_EQ(m_db.FindCategory(4)->m_nHasMenus, 1);
}

TEST_F(CategoryCacheTest, AllCategoriesInKeyOrder)
{
    CCategoryArray all;
    EXPECT_EQ(m_db.GetAllCategories(all, 0), 7);
    EXPECT_EQ(NamesOf(all),
              (Names{"Sweets", "Pies", "Mini Tarts", "Tartlets", "Savoury", "Weeknight Plans", "Tarts"}));
    EXPECT_EQ(all.GetHighestKey(), 9);
    ASSERT_NE(all.Lookup(3), nullptr);
    EXPECT_EQ(all.Lookup(3)->m_strName, "Mini Tarts");
}

TEST_F(CategoryCacheTest, ChainsThatLoopEndTheWalk)
{
    // Damaged links: Tartlets points back at Mini Tarts, Savoury back over the
    // gap at key 5 to itself, Pies at itself, Weeknight Plans beyond every key.
    Exec({"UPDATE HICAT SET SIBLING=3 WHERE CATID='000008'", "UPDATE HICAT SET SIBLING=5 WHERE CATID='000006'",
          "UPDATE HICAT SET SIBLING=2 WHERE CATID='000002'", "UPDATE HICAT SET SIBLING=500 WHERE CATID='000004'",
          "UPDATE HICAT SET FIRSTKID=9 WHERE CATID='000005'"});
    struct Row {
        int32_t parent;
        int kind;
        Names names;
    };
    const Row rows[] = {
        {5, 1, {"Tarts"}},                  // Tarts' first child is itself; its chain ends
        {0, 1, {"Sweets", "Savoury"}},      // 1 -> 5 (gap) -> 6 -> 5 (gap) -> 6: stop
        {0, 2, {}},                         // the walk ends at Savoury before Weeknight Plans
        {1, 1, {"Pies"}},                   // Pies -> Pies: stop
    };
    for (const Row& r : rows)
        EXPECT_EQ(Children(r.parent, r.kind, TRUE), r.names) << r.parent << " kind " << r.kind;
    Exec({"UPDATE HICAT SET FIRSTKID=3 WHERE CATID='000005'"});
    EXPECT_EQ(Children(5, 1, TRUE), (Names{"Mini Tarts", "Tartlets"}));  // 3 -> 4 -> 3: stop
}

TEST_F(CategoryCacheTest, ReloadRereadsOnceWithItsStatus)
{
    EXPECT_EQ(Children(0, 1), (Names{"Sweets", "Savoury"}));  // the empty cache is read
    EXPECT_EQ(m_log.events, (std::vector<std::string>{"open", "line 2: Loading categories.", "close"}));
    EXPECT_EQ(m_log.titleId, 76u);
    EXPECT_EQ(m_log.pictureId, 77u);
    EXPECT_EQ(m_log.seconds, 8);
    EXPECT_EQ(m_log.modal, FALSE);
    EXPECT_EQ(m_log.layout, 2);

    Exec({"INSERT INTO HICAT (CATID, PARENTID, NAME, TYPE, REL_INDEX, FIRSTKID, SIBLING) VALUES "
          "('000011', '000000', 'Drinks', 'R', 10, -1, -1)",
          "UPDATE HICAT SET SIBLING=10 WHERE CATID='000004'"});
    m_log.events.clear();
    m_db.LoadCategoryTree();
    EXPECT_EQ(Children(0, 1), (Names{"Sweets", "Savoury"}));  // the cache as it was read
    EXPECT_TRUE(m_log.events.empty());
    EXPECT_EQ(Children(0, 1, TRUE), (Names{"Sweets", "Savoury", "Drinks"}));
    EXPECT_EQ(m_log.events.size(), 3u);
}

TEST_F(CategoryCacheTest, AnEmptyTableGivesAnEmptyCache)
{
    Exec({"DELETE FROM HICAT"});
    EXPECT_EQ(Children(0, 1, TRUE), Names{});
    CCategoryArray all;
    EXPECT_EQ(m_db.GetAllCategories(all, 0), 0);
    EXPECT_EQ(m_db.FindCategory(1), nullptr);
    int16_t highest = -5;
    Children(0, 1, FALSE, &highest);
    EXPECT_EQ(highest, 0);
}

class ItemCategoriesTest : public CookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }
};

TEST_F(ItemCategoriesTest, CategoriesOfARecipeOrMealPlan)
{
    struct Row {
        const char* item;
        char kind;
        BOOL result;
        Names names;  // sorted
    };
    const Row rows[] = {
        {"000001", 'R', TRUE, {"Pies", "Sweets"}},
        {"000003", 'R', TRUE, {}},                  // a recipe without categories
        {"000002", 'R', TRUE, {}},                  // linked to a category that is gone
        {"000001", 'M', TRUE, {"Weeknight Plans"}},
        {"000001", 'X', FALSE, {}},
    };
    for (const Row& r : rows) {
        CCustObList categories;
        categories.AddTail(new CategoryListItem);  // emptied first
        EXPECT_EQ(m_db.GetItemCategories(CRecordId(r.item), categories, r.kind), r.result) << r.item;
        Names names = NamesOf(categories);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, r.names) << r.item << " " << r.kind;
    }
    CCustObList categories;
    ASSERT_TRUE(m_db.GetItemCategories(CRecordId("000001"), categories, 'R'));
    for (POSITION pos = categories.GetHeadPosition(); pos;) {
        const auto* node = static_cast<const CategoryListItem*>(categories.GetNext(pos));
        if (node->m_strName == "Pies") {
            EXPECT_TRUE(node->m_id.EqualsText("000002"));
            EXPECT_TRUE(node->m_idLink.EqualsText("000001"));
            EXPECT_EQ(node->m_nRelIndex, 2);
            EXPECT_EQ(node->m_nSibling, 5);
            EXPECT_EQ(node->m_nHasRecipes, 1);
            EXPECT_EQ(node->m_cKind, 'R');
        }
    }
}

}  // namespace
