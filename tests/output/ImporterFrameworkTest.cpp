// The importer framework: category, unit and ingredient lookups, error codes
// and texts, progress and cancel.
#include <gtest/gtest.h>

#include "CategoryListItem.h"
#include "FakeCookbook.h"
#include "MealMasterImporter.h"

namespace {

// The framework's lookups are reached through a reader that opened nothing.
class ImporterFrameworkTest : public ::testing::Test {
protected:
    // Declared before the importer, whose initializer takes its address: members are built in this
    // order and destroyed in reverse, so the cookbook outlives its user.
    CFakeCookbook m_db;
    CMealMasterImporter m_importer{&m_db};
};

// Leaves the id unset, as FindCategory and AddCategory are the ones to fill it in.
CategoryListItem Category(const char* name, const char* parent)
{
    CategoryListItem item;
    item.m_cKind = 'R';
    item.m_strName = name;
    item.m_idLink = CRecordId(parent);
    return item;
}

TEST_F(ImporterFrameworkTest, AddedCategoryIsFoundAgainWithoutSecondInsertion)
{
    CRecordId root = m_db.AddCategoryNode("Import", "000000");
    CategoryListItem first = Category("Desserts", root.GetText());
    // A miss answers 0 and leaves the id at zero. AddCategory then stores the node and puts its
    // new id into first, which the second search must find under another spelling.
    EXPECT_EQ(0, m_importer.FindCategory(&first));
    EXPECT_STREQ("000000", first.m_id.GetText());
    EXPECT_TRUE(m_importer.AddCategory(&first));
    CategoryListItem again = Category("desserts", root.GetText());
    EXPECT_EQ(1, m_importer.FindCategory(&again));
    EXPECT_EQ(first.m_id, again.m_id);
    EXPECT_EQ(1, m_db.m_nInsertedCategories);
    // The tree is loaded once for both searches and the insertion, so the importer must add the
    // new category to its own lookup as well.
    EXPECT_EQ(1, m_db.m_nTreeLoads);
}

TEST_F(ImporterFrameworkTest, CategoryKeysAreNameInAnyCaseAndParent)
{
    // The same name under two parents must stay two categories, and under the unknown parent
    // 000078 it must not be found at all. The third node, with index 2, checks that the last entry
    // is reachable.
    CRecordId a = m_db.AddCategoryNode("Soups", "000000");
    CRecordId b = m_db.AddCategoryNode("Soups", "000077");
    CRecordId last = m_db.AddCategoryNode("Zebra Cakes", "000000");  // the highest running number
    struct Case {
        const char* name;
        const char* parent;
        int found;
        CRecordId id;
    } cases[] = {
        {"Soups", "000000", 1, a}, {"SOUPS", "000000", 1, a}, {"soups", "000077", 1, b},
        {"Soups", "000078", 0, CRecordId()}, {"Zebra cakes", "000000", 1, last},
    };
    for (const Case& c : cases) {
        CategoryListItem item = Category(c.name, c.parent);
        EXPECT_EQ(c.found, m_importer.FindCategory(&item)) << c.name << " " << c.parent;
        EXPECT_EQ(c.id, item.m_id) << c.name << " " << c.parent;
    }
}

TEST_F(ImporterFrameworkTest, FailedInsertionLeavesNoId)
{
    m_db.m_bFailWrites = true;
    CategoryListItem item = Category("Breads", "000000");
    // Starts with an id in place, so the test shows that a failed insertion clears it rather than
    // just leaving it alone.
    item.m_id.SetNumber(5);
    EXPECT_FALSE(m_importer.AddCategory(&item));
    EXPECT_STREQ("000000", item.m_id.GetText());
}

TEST_F(ImporterFrameworkTest, UnitsAreFoundBySingularOrPluralInAnyCase)
{
    // The unit list keeps the plural in brackets after the singular. "cup" and "cups" each match
    // this entry, but the whole text "cup(cups)" does not.
    m_db.AddUnit("000003", "cup(cups)");
    m_db.AddUnit("000005", "gram");
    struct Case {
        const char* name;
        int found;
        const char* id;
    } cases[] = {
        {"Cup", 1, "000003"}, {"cups", 1, "000003"}, {"CUPS", 1, "000003"}, {"Gram", 1, "000005"},
        {"cup(cups)", 0, "000001"}, {"pinch", 0, "000001"}, {"", 0, "000001"},
    };
    for (const Case& c : cases) {
        CIngData line;
        line.m_strUnit = c.name;
        // An id that no row expects: a miss must overwrite it with 000001 instead of keeping what
        // was there.
        line.m_idUnit.SetText("000042");
        EXPECT_EQ(c.found, m_importer.FindUnit(&line)) << c.name;
        EXPECT_STREQ(c.id, line.m_idUnit.GetText()) << c.name;
        EXPECT_STREQ(c.name, line.m_strUnit) << "the unit name stays as read";
    }
}

TEST_F(ImporterFrameworkTest, IngredientsAreRetriedOnceInTheOtherNumberForm)
{
    // The stored "eggs " ends in a blank, so an exact lookup of "eggs" misses it and the retry
    // finds "egg".
    for (const char* name : {"tomato", "berries", "egg", "eggs "})
        m_db.AddIngredient(name);
    // The retry drops a final s or turns y into ies: "berry" becomes "berries", which is found,
    // and the line takes over that stored name. "tomatoes" becomes "tomatoe", which is not, so the
    // line keeps its name. "EGGS" is not retried because its S is a capital, nor is "s", which
    // would leave nothing to look up.
    struct Case {
        const char* name;
        int found;
        const char* storedName;
        std::vector<std::string> lookups;
    } cases[] = {
        {"tomatoes", 0, "tomatoes", {"tomatoes", "tomatoe"}},
        {"berry", 1, "berries", {"berry", "berries"}},
        {"eggs", 1, "egg", {"eggs", "egg"}},
        {"EGGS", 0, "EGGS", {"EGGS"}},
        {"egg", 1, "egg", {"egg"}},
        {"s", 0, "s", {"s"}},
    };
    for (const Case& c : cases) {
        // The cookbook is shared by all rows, so the record of lookups starts afresh for each.
        m_db.m_Lookups.clear();
        CIngData line;
        line.m_strName = c.name;
        line.m_idItem.SetNumber(9);
        EXPECT_EQ(c.found, m_importer.FindIngredient(&line)) << c.name;
        EXPECT_STREQ(c.storedName, line.m_strName) << c.name;
        EXPECT_EQ(c.lookups, m_db.m_Lookups) << c.name;
        EXPECT_EQ(c.found == 1, !line.m_idItem.IsEmpty()) << c.name;
    }
}

TEST_F(ImporterFrameworkTest, LineWithoutNameCountsAsFound)
{
    for (const char* name : {"", "   "}) {
        CIngData line;
        line.m_strName = name;
        // The old item id must go even though the line counts as found: without a name there is no
        // ingredient to point to. The empty lookup list below shows that the cookbook is not
        // asked, for blanks either.
        line.m_idItem.SetNumber(4);
        EXPECT_EQ(1, m_importer.FindIngredient(&line));
        EXPECT_STREQ("000000", line.m_idItem.GetText());
    }
    EXPECT_TRUE(m_db.m_Lookups.empty());
}

TEST_F(ImporterFrameworkTest, ErrorCodesOutsideTheTableBecomeTheUnknownError)
{
    // 30 lies above the table and -1 below it, and both become 26. Code 25 is kept and has its own
    // text.
    m_importer.SetError(30);
    EXPECT_EQ(26, m_importer.GetError());
    EXPECT_STREQ("An unknown error has occurred during import.", m_importer.GetErrorText());
    m_importer.SetError(-1);
    EXPECT_EQ(26, m_importer.GetError());
    m_importer.SetError(25);
    EXPECT_STREQ("The end of the file was encountered unexpectedly.", m_importer.GetErrorText());
    m_importer.SetError(0);
    EXPECT_STREQ("Import successful, no errors reported.", m_importer.GetErrorText());
}

TEST_F(ImporterFrameworkTest, CancelSetsErrorTenAndProgressStartResetsIt)
{
    // Lives outside the display, which the importer takes over, so the recorded lines can still be
    // read after the display is gone.
    std::vector<std::string> shown;
    EXPECT_EQ(0, m_importer.UpdateProgress("no display", 1));
    m_importer.SetError(3);
    // A limit of 1 lets the first update pass and cancels at the second. The error 3 set just
    // before must be gone once progress starts.
    m_importer.StartProgress(std::make_unique<CFakeProgress>(&shown, 1));
    EXPECT_EQ(0, m_importer.GetError());
    EXPECT_EQ(0, m_importer.UpdateProgress("first", 1));
    EXPECT_EQ(0, m_importer.GetError());
    EXPECT_NE(0, m_importer.UpdateProgress("second", 2));
    EXPECT_EQ(10, m_importer.GetError());
    EXPECT_STREQ("Import aborted at user request.", m_importer.GetErrorText());
    EXPECT_EQ((std::vector<std::string>{"1:first", "2:second"}), shown);
    m_importer.EndProgress();
    // The display would go on cancelling at every further call, so the 0 shows that it is no
    // longer asked.
    EXPECT_EQ(0, m_importer.UpdateProgress("after", 1));
}

TEST(MoveNameToPreparation, NameGoesBeforeThePreparation)
{
    CIngData a;
    a.m_strName = "quinces";
    a.m_strPreparation = "peeled";
    // The name is emptied and put in front of the preparation, marked with a plus sign. "quinces"
    // and "peeled" give "quinces+, peeled"; with no preparation the comma is left out as well.
    CRecipeImporter::MoveNameToPreparation(&a);
    EXPECT_STREQ("", a.m_strName);
    EXPECT_STREQ("quinces+, peeled", a.m_strPreparation);
    CIngData b;
    b.m_strName = "quinces";
    CRecipeImporter::MoveNameToPreparation(&b);
    EXPECT_STREQ("quinces+", b.m_strPreparation);
}

}  // namespace
