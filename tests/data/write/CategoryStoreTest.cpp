// The category tree written: nodes inserted at the ends of their chains,
// renamed, deleted with their subtrees, and chains that loop walked once.

#include <string>
#include <vector>

#include "CategoryArray.h"
#include "CategoryListItem.h"
#include "CookbookPaths.h"
#include "RecordWrite.h"
#include "SchemaIds.h"
#include "WriteTestSupport.h"

namespace {

class CategoryStoreTest : public WriteCookbookTest {
protected:
    // Returns the node as InsertCategory left it, with the id and relative index it was given. A
    // failed insert is reported but does not stop the test.
    CategoryListItem Insert(const char* name, const char* parent, char kind = 'R')
    {
        CategoryListItem node;
        node.m_strName = name;
        node.m_idLink.SetText(parent);
        node.m_cKind = kind;
        EXPECT_TRUE(m_db.InsertCategory(node)) << name;
        return node;
    }
    // CATID, PARENTID, REL_INDEX, FIRSTKID and SIBLING of a stored node.
    std::string Links(const char* id)
    {
        // SIBLING names the next node by its REL_INDEX, not by its CATID, and -1 ends a chain or
        // means no child.
        return Query(std::string("SELECT PARENTID||' '||REL_INDEX||' '||FIRSTKID||' '||SIBLING FROM HICAT WHERE CATID='") +
                     id + "'");
    }
};

TEST_F(CategoryStoreTest, NodesAreAppendedToTheEndsOfTheirChains)
{
    OpenCopy(VXC_COOKBOOK_EMPTY13);
    CategoryListItem first = Insert("Soups", "000000");
    EXPECT_STREQ("000001", first.m_id.GetText());
    EXPECT_EQ(1, first.m_nRelIndex);
    Insert("Salads", "000000");
    Insert("Cold", "000001");
    Insert("Hot", "000001");
    // Salads became the sibling of Soups (2) and Cold its first child (3). Hot then went behind
    // Cold, so it changed the sibling of Cold and left the first child of Soups alone.
    EXPECT_EQ("000000 1 3 2", Links("000001"));
    EXPECT_EQ("000000 2 -1 -1", Links("000002"));
    EXPECT_EQ("000001 3 -1 4", Links("000003"));
    EXPECT_EQ("000001 4 -1 -1", Links("000004"));
    // The cache agrees with the table without a reload.
    CCategoryArray children;
    // FALSE answers from the cache and TRUE reads the table again. Four nodes were added, so both
    // must reach key 4.
    m_db.GetSubCategories(children, 1, 1, FALSE);
    EXPECT_EQ(4, children.GetHighestKey());
    CCategoryArray fresh;
    m_db.GetSubCategories(fresh, 1, 1, TRUE);
    EXPECT_EQ(4, fresh.GetHighestKey());
}

TEST_F(CategoryStoreTest, MovedNodeLeavesItsOldChainForTheEndOfTheNewOne)
{
    OpenCopy(VXC_COOKBOOK_EMPTY13);
    Insert("Soups", "000000");
    Insert("Salads", "000000");
    CategoryListItem cold = Insert("Cold", "000001");
    CategoryListItem hot = Insert("Hot", "000001");
    // This copy was taken before Hot existed, so it cannot know that Hot is now its sibling. The
    // save has to find the present links itself, or Hot would be lost from the chain.
    cold.m_idLink.SetText("000002");
    ASSERT_TRUE(m_db.SaveCategory(cold));
    // Cold was the first child, so Soups now starts at Hot (4). Salads gets 3 as its first child,
    // and Cold drops its old sibling.
    EXPECT_EQ("000000 1 4 2", Links("000001"));
    EXPECT_EQ("000000 2 3 -1", Links("000002"));
    EXPECT_EQ("000002 3 -1 -1", Links("000003"));
    hot.m_idLink.SetText("000000");
    ASSERT_TRUE(m_db.SaveCategory(hot));
    // Soups has no children left and goes back to -1, while Salads, the former end of the top
    // level, now points to Hot (4).
    EXPECT_EQ("000000 1 -1 2", Links("000001"));
    EXPECT_EQ("000000 2 3 4", Links("000002"));
    EXPECT_EQ("000000 4 -1 -1", Links("000004"));

    // Never below itself: nothing changes.
    const CookbookRows before = AllRows();
    CategoryListItem salads;
    salads.m_id.SetText("000002");
    m_db.LoadCategory(salads);
    // Cold (000003) is by now a child of Salads, so this move would cut both off from the top
    // level in a ring of their own.
    salads.m_idLink.SetText("000003");
    EXPECT_FALSE(m_db.SaveCategory(salads));
    EXPECT_EQ(before, AllRows());
    CCategoryArray top;
    m_db.GetSubCategories(top, 0, 1, TRUE);
    EXPECT_EQ((std::vector<std::string>{"Soups", "Salads", "Hot"}), [&] {
        std::vector<std::string> names;
        // Keys can have gaps, for which Lookup gives null, so the walk goes by key and skips them.
        for (int k = 0; k <= top.GetHighestKey(); ++k)
            if (const CategoryListItem* n = top.Lookup(k))
                names.push_back(n->m_strName.c_str());
        return names;
    }());
}

TEST_F(CategoryStoreTest, ANameThatDiffersOnlyInCaseIsTheSameCategory)
{
    OpenCopy(VXC_COOKBOOK_SMALL13);
    const int before = Count("HICAT");
    // The insert still succeeds, but hands back the id of the stored Pies instead of adding a row.
    // Callers must use the returned id.
    CategoryListItem node = Insert("PIES", "000001");
    EXPECT_STREQ("000002", node.m_id.GetText());
    EXPECT_EQ(before, Count("HICAT"));
    // A meal-plan category is not the recipe category of the same name.
    CategoryListItem plans = Insert("Sweets", "000000", 'M');
    EXPECT_STRNE("000001", plans.m_id.GetText());
    EXPECT_EQ(before + 1, Count("HICAT"));
}

TEST_F(CategoryStoreTest, RenamedNodeKeepsItsLinks)
{
    OpenCopy(VXC_COOKBOOK_SMALL13);
    CategoryListItem node;
    node.m_id.SetText("000002");
    m_db.LoadCategory(node);
    ASSERT_EQ("Pies", std::string(node.m_strName.c_str()));
    // The apostrophe would end the SQL string early if the name were not quoted properly.
    node.m_strName = "Pies & Cobbler's";
    ASSERT_TRUE(m_db.SaveCategory(node));
    CategoryListItem back;
    back.m_id.SetText("000002");
    m_db.LoadCategory(back);
    EXPECT_TRUE(back.IsEqual(node));
    EXPECT_EQ("Pies & Cobbler's", std::string(back.m_strName.c_str()));
    EXPECT_EQ("000001 2 -1 5", Links("000002"));
}

TEST_F(CategoryStoreTest, DeletedNodeTakesItsSubtreeAndLinksWithIt)
{
    OpenCopy(VXC_COOKBOOK_SMALL13);
    // Gives Pies a child, so that the delete has a subtree to remove.
    CategoryListItem child = Insert("Crumbles", "000002");
    CategoryListItem node;
    node.m_id.SetText("000002");
    m_db.LoadCategory(node);
    ASSERT_TRUE(m_db.DeleteCategory(node));
    EXPECT_EQ(0, Count("HICAT", "CATID IN ('000002','" + std::string(child.m_id.GetText()) + "')"));
    // Pies was the first child of Sweets: Tarts is now.
    EXPECT_EQ("000000 1 5 3", Links("000001"));
    EXPECT_EQ(0, Count("RCP_CAT_ITEM", "CATID IN ('000002','000099')"));
    EXPECT_EQ(1, Count("RCP_CAT_ITEM", "CATID='000001'"));
}

TEST_F(CategoryStoreTest, AChainThatLoopsIsWalkedOnce)
{
    OpenCopy(VXC_COOKBOOK_SMALL13);
    // Pies -> Tarts -> Pies.
    Exec({"UPDATE HICAT SET SIBLING=2 WHERE CATID='000005'"});
    CCategoryArray top;
    // Exec changes the table behind the cache, so a reload is needed before the insert can meet
    // the loop.
    m_db.GetSubCategories(top, 0, 1, TRUE);
    CategoryListItem node = Insert("Cakes", "000001");
    // The loop is cut where it closed, and the new node ends the chain.
    EXPECT_EQ("000001 5 -1 " + std::to_string(node.m_nRelIndex), Links("000005"));
    CategoryListItem sweets;
    sweets.m_id.SetText("000001");
    m_db.LoadCategory(sweets);
    // Pies, Tarts and Cakes all hang below Sweets, and the delete must reach each of them.
    EXPECT_TRUE(m_db.DeleteCategory(sweets));
    EXPECT_EQ(0, Count("HICAT", "PARENTID='000001'"));
}

TEST_F(CategoryStoreTest, NoCategoryPastTheLastId)
{
    OpenCopy(VXC_COOKBOOK_MAXIDS13);
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CategoryListItem node;
    node.m_strName = "One More";
    node.m_cKind = 'R';
    EXPECT_FALSE(m_db.InsertCategory(node));
    EXPECT_EQ(before, AllRows());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("no record numbers left"));
    // The id stays empty, so a refused node cannot be taken for a stored one.
    EXPECT_STREQ("000000", node.m_id.GetText());
}

// Key 1 given again would hide the first top-level category after a reload.
TEST_F(CategoryStoreTest, AnUnreadableHighestKeyFailsTheInsert)
{
    OpenCopy(VXC_COOKBOOK_EMPTY13);
    Insert("Soups", "000000");
    const CookbookRows before = AllRows();
    m_db.FailMainQueries("Max(");
    MessageBoxScript boxes;
    // More answers than should be needed, because the number of boxes for one failed read is not
    // fixed here; it is only compared later.
    for (int i = 0; i < 8; ++i)
        boxes.Answer(IDOK);
    EXPECT_EQ(-1, m_db.GetHighestRelIndex()) << "not the answer of an empty table";
    const size_t shownByTheRead = boxes.Boxes().size();
    EXPECT_GE(shownByTheRead, 1u) << "the database's message";
    CategoryListItem node;
    node.m_strName = "Salads";
    node.m_idLink.SetText("000000");
    node.m_cKind = 'R';
    EXPECT_FALSE(m_db.InsertCategory(node));
    EXPECT_EQ(before, AllRows());
    // One share came from the direct call and one from the insert. A message of the insert's own
    // would break the doubling.
    EXPECT_EQ(2 * shownByTheRead, boxes.Boxes().size()) << "the same message for the insert's read";
    for (const auto& box : boxes.Boxes())
        EXPECT_NE(std::string::npos, box.text.find("NOSUCHTABLE")) << box.text;
}

// A key that cannot be read is the database's message alone.
TEST_F(CategoryStoreTest, AnUnreadableHighestIdIsNotCalledUsedUp)
{
    OpenCopy(VXC_COOKBOOK_EMPTY13);
    // With its table renamed, the query for the highest id fails instead of finding no rows.
    Exec({"ALTER TABLE MENU RENAME TO MENUGONE"});
    MessageBoxScript boxes;
    for (int i = 0; i < 8; ++i)
        boxes.Answer(IDOK);
    CRecordId id;
    id.SetText("000042");
    EXPECT_FALSE(TakeNextId(m_db, kMealPlanTable, kMealPlanId, id));
    EXPECT_STREQ("000042", id.GetText());
    // Without this the loop below would pass on an empty list.
    ASSERT_GE(boxes.Boxes().size(), 1u);
    for (const auto& box : boxes.Boxes())
        EXPECT_NE(std::string::npos, box.text.find("no such table: MENU")) << box.text;
    // A failed read gives the same 999999 as a table whose ids are used up, so TakeNextId cannot
    // tell the two apart by this value alone.
    EXPECT_STREQ("999999", m_db.GetHighestId(kMealPlanTable, kMealPlanId).GetText()) << "the old answer stays";
}

}  // namespace
