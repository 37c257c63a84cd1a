// The category dialogs' level walk on the small cookbook: the heading line
// and the children in key order, down into a category and up again by the
// heading, a leaf opening an empty level, and the path text of a category.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CategoryLevel.h"
#include "CookbookPaths.h"
#include "WriteTestSupport.h"

namespace {

// Walks the category tree of a small cookbook without any dialog. Begin chooses the tree by its
// kind and shows the top; Open then goes down when given a category's id and up when given the
// heading's value, and Lines follows each step. The tests that change HICAT by SQL reload the tree
// before they walk it.
class CategoryLevelTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    // Joins text and data of each line, so one comparison covers order, indent and id: "
    // Pies=2" is an indented line that opens category 2.
    static std::vector<std::string> Texts(const CCategoryLevel& level)
    {
        std::vector<std::string> texts;
        for (const CategoryLine& line : level.Lines())
            texts.push_back(std::string(line.text.c_str()) + "=" + std::to_string(line.data));
        return texts;
    }
};

TEST_F(CategoryLevelTest, WalksDownAndUpByTheHeadingLine)
{
    CCategoryLevel level(m_db);
    level.Begin(0);
    // The detached node (parent 999999) and the meal plan tree stay out.
    EXPECT_EQ((std::vector<std::string>{"Recipes=999999", "    Sweets=1"}), Texts(level));
    EXPECT_TRUE(level.AtTop());
    EXPECT_FALSE(level.Open(CCategoryLevel::kHeadingLine)) << "the top heading goes nowhere";
    // The refused step up must leave the walk where it was, one level deep.
    EXPECT_EQ(1u, level.Depth());

    ASSERT_TRUE(level.Open(1));
    EXPECT_EQ((std::vector<std::string>{"Sweets=999999", "    Pies=2", "    Tarts=5"}), Texts(level));
    EXPECT_EQ(1, level.ParentId());

    // 5 is the id of Tarts, not its place in the list, which is 2.
    ASSERT_TRUE(level.Open(5));
    EXPECT_EQ((std::vector<std::string>{"Tarts=999999"}), Texts(level)) << "a leaf shows only its heading";

    ASSERT_TRUE(level.Open(CCategoryLevel::kHeadingLine));
    // The heading leads up a single level: from Tarts to Sweets, and only the next step reaches
    // Recipes.
    EXPECT_EQ("Sweets", std::string(level.Name().c_str()));
    ASSERT_TRUE(level.Open(CCategoryLevel::kHeadingLine));
    EXPECT_EQ((std::vector<std::string>{"Recipes=999999", "    Sweets=1"}), Texts(level));
    EXPECT_TRUE(level.AtTop());
}

TEST_F(CategoryLevelTest, EachKindWalksItsOwnTree)
{
    struct Row {
        int16_t kind;
        int treeType;
        std::vector<std::string> top;
    };
    // Even kinds walk the recipe tree, type 1, and odd kinds the meal plan tree, type 2.
    const Row rows[] = {
        {0, 1, {"Recipes=999999", "    Sweets=1"}},
        {2, 1, {"Recipes=999999", "    Sweets=1"}},
        {1, 2, {"Meal Plans=999999", "    Weeknight Plans=4"}},
        {3, 2, {"Meal Plans=999999", "    Weeknight Plans=4"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        CCategoryLevel level(m_db);
        level.Begin(row.kind);
        EXPECT_EQ(row.treeType, level.TreeType());
        EXPECT_EQ(row.top, Texts(level));
    }
}

TEST_F(CategoryLevelTest, PathTextGoesRootFirstTwoSpacesDeeperEachLine)
{
    Exec({"UPDATE HICAT SET NAME='Fruit & Nut Pies' WHERE CATID='000002'"});
    // The rename was made by SQL behind the tree's back, so it is read again before the walk.
    m_db.ReloadCategoryTree();
    struct Row {
        const char* comment;
        int16_t kind;
        const char* line;
        uint32_t id;
        const char* path;
    };
    const Row rows[] = {
        {"a child of a top category, its ampersand shown as itself", 0, "    Fruit & Nut Pies", 2,
         "Recipes\n  Sweets\n    Fruit && Nut Pies\n"},
        {"a top category", 0, "    Sweets", 1, "Recipes\n  Sweets\n"},
        {"a meal plan category", 1, "    Weeknight Plans", 4, "Meal Plans\n  Weeknight Plans\n"},
        {"a line without its indent", 2, "Tarts", 5, "Recipes\n  Sweets\n    Tarts\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.comment);
        CCategoryLevel level(m_db);
        level.Begin(row.kind);
        // The walk stays at the top in each row: the path comes from the parents of the id and not
        // from the level being shown.
        EXPECT_EQ(row.path, std::string(level.PathText(row.line, row.id).c_str()));
    }
}

TEST_F(CategoryLevelTest, PathOfALoopingTableEndsWhereItComesBack)
{
    // Sweets under Pies under Sweets: the walk stops at the first repeat.
    Exec({"UPDATE HICAT SET PARENTID='000002' WHERE CATID='000001'"});
    m_db.ReloadCategoryTree();
    CCategoryLevel level(m_db);
    level.Begin(0);
    // Upwards from Pies comes Sweets, and above that Pies again, where the walk ends; each name
    // therefore appears once under the root.
    EXPECT_EQ("Recipes\n  Sweets\n    Pies\n", std::string(level.PathText("    Pies", 2).c_str()));
}

}  // namespace
