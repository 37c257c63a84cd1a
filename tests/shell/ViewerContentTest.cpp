// The viewer panel's content: an item's references sorted into related items,
// photos and information texts against a copy of the default cookbook, the
// availability flags, the item type of each form kind and the start mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CookbookDatabase.h"
#include "CookbookPaths.h"
#include "FormKind.h"
#include "MenuData.h"
#include "RecipeListItem.h"
#include "SearchTestSupport.h"
#include "ViewerContent.h"

namespace {

struct Entry {
    std::string caption, content;
    char kind;
    bool operator==(const Entry& o) const { return caption == o.caption && content == o.content && kind == o.kind; }
};

std::vector<Entry> Entries(const ViewerItems& items)
{
    std::vector<Entry> out;
    for (const auto& item : items)
        out.push_back({item->m_strCaption.c_str(), item->m_strContent.c_str(), item->m_cKind});
    return out;
}

void AddRef(CRefList& list, char kind, const char* name, const char* content)
{
    list.Add(new RefListItem(name, content, static_cast<uint32_t>(list.GetSize() + 1), kind));
}

class ViewerContentTest : public CookbookTest {
protected:
    void SetUp() override
    {
        OpenCopy(VXC_COOKBOOK_FAVORITE);
        // Load takes no database argument, so this global is how it reaches the opened copy of the
        // cookbook.
        g_pDatabase = &m_db;
    }
    // The global must not outlive the fixture, whose m_db goes away after the test.
    void TearDown() override { g_pDatabase = nullptr; }
    // Looks the number up by title, so the tests do not depend on fixed record numbers.
    // EXPECT_TRUE notes an unknown title but lets the function go on, so the caller then gets the
    // number of an item that was not found.
    int32_t RecipeNumber(const char* title)
    {
        CRecipeListItem item;
        item.m_strName = title;
        EXPECT_TRUE(m_db.GetRecipeListItem(&item, 0)) << title;
        return item.m_id.GetNumber();
    }
    int32_t PlanNumber(const char* name)
    {
        MenuListItem* plan = m_db.FindMealPlan(name, 0);
        EXPECT_NE(plan, nullptr) << name;
        return plan ? plan->m_id.GetNumber() : 0;
    }
    CViewerContent m_content;
};

}  // namespace

TEST_F(ViewerContentTest, ARecipesReferencesFromTheCookbook)
{
    // A null list makes Load read the item's references from the cookbook; the tests with
    // hand-made references pass a list of their own instead.
    int flags = m_content.Load(CViewerContent::kRecipe, RecipeNumber("Lemon Herb Roast Chicken"), nullptr);
    EXPECT_EQ(flags, kViewerHasItem | kViewerHasPhotos);
    EXPECT_EQ(m_content.GetReferences().GetSize(), 4);
    std::vector<Entry> related = Entries(m_content.GetRelatedItems());
    std::vector<Entry> expected = {
        {"Tip: Resting Roast Meat",
         "Let roasted meat rest loosely covered for 10 to 15 minutes before carving. The juices settle back into "
         "the meat instead of running out onto the board.",
         'K'},
        {"Recipe: Serve with mashed potatoes", "Garlic Mashed Potatoes", 'R'},
        {"Meal plan: Part of the holiday menu", "Holiday Feast", 'M'},
    };
    ASSERT_EQ(related.size(), expected.size());
    // The order is not fixed here. Equal sizes, with each of the three distinct expected entries
    // found, make the two sets the same.
    for (const Entry& e : expected)
        EXPECT_NE(std::find(related.begin(), related.end(), e), related.end()) << e.caption;
    EXPECT_TRUE(m_content.HasRelatedItems());
    ASSERT_EQ(m_content.GetPhotoCount(), 1);
    EXPECT_EQ(Entries(m_content.GetPhotoItems())[0], (Entry{"Photo: Sunday Roast Chicken", "roastchk", 'P'}));
    EXPECT_EQ(std::string(m_content.FirstPhotoName()), "roastchk");
    EXPECT_EQ(m_content.GetInfoCount(), 0);
    // With no texts, index 0 is already past the end and yields an empty string.
    EXPECT_EQ(std::string(m_content.GetInfoText(0)), "");
}

TEST_F(ViewerContentTest, AMealPlansReferencesFromTheCookbook)
{
    int flags = m_content.Load(CViewerContent::kMealPlan, PlanNumber("Holiday Feast"), nullptr);
    EXPECT_EQ(flags, kViewerHasItem);
    std::vector<Entry> related = Entries(m_content.GetRelatedItems());
    ASSERT_EQ(related.size(), 2u);
    EXPECT_NE(std::find(related.begin(), related.end(), Entry{"Meal plan: See also", "Lazy Sunday Brunch", 'M'}),
              related.end());
    EXPECT_EQ(m_content.GetPhotoCount(), 0);
    EXPECT_EQ(std::string(m_content.FirstPhotoName()), "");
}

// K is kept as it is. R and M are looked up by their content and dropped when the cookbook has no
// such title. A T without text is dropped, and V goes into none of the three lists. That leaves
// one related item, two photos and one text from eight references.
TEST_F(ViewerContentTest, ItemsTheCookbookDoesNotKnowArePassedOver)
{
    CRefList refs;
    AddRef(refs, 'K', "Knives", "Keep them sharp.");
    AddRef(refs, 'R', "Gone", "A Recipe Deleted Long Ago");
    AddRef(refs, 'M', "Gone too", "A Plan Nobody Made");
    AddRef(refs, 'P', "Plate", "plate1");
    AddRef(refs, 'T', "Empty", "");
    AddRef(refs, 'T', "Storage", "Keeps a week in the fridge.");
    AddRef(refs, 'V', "Video", "kneading");
    AddRef(refs, 'P', "Second plate", "plate2");
    int flags = m_content.Load(CViewerContent::kRecipe, 17, &refs);
    EXPECT_EQ(flags, kViewerHasItem | kViewerHasPhotos | kViewerHasInfo);
    EXPECT_EQ(m_content.GetReferences().GetSize(), refs.GetSize()) << "a copy of the given list";
    EXPECT_EQ(Entries(m_content.GetRelatedItems()), (std::vector<Entry>{{"Tip: Knives", "Keep them sharp.", 'K'}}));
    EXPECT_EQ(Entries(m_content.GetPhotoItems()),
              (std::vector<Entry>{{"Photo: Plate", "plate1", 'P'}, {"Photo: Second plate", "plate2", 'P'}}));
    ASSERT_EQ(m_content.GetInfoCount(), 1);
    // Information captions come without the kind prefix that related items and photos carry.
    EXPECT_EQ(std::string(m_content.GetInfoCaption(0)), "Storage");
    EXPECT_EQ(std::string(m_content.GetInfoText(0)), "Keeps a week in the fridge.");
}

TEST_F(ViewerContentTest, NothingSelectedEmptiesEverything)
{
    CRefList refs;
    AddRef(refs, 'K', "Knives", "Keep them sharp.");
    AddRef(refs, 'P', "Plate", "plate1");
    ASSERT_EQ(m_content.Load(CViewerContent::kRecipe, 17, &refs), kViewerHasItem | kViewerHasPhotos);
    // Number 0 stands for no selection and outweighs the list passed with it. The load before it
    // matters: it fills the lists, so the checks below show that they are emptied and not merely
    // left unfilled.
    EXPECT_EQ(m_content.Load(CViewerContent::kRecipe, 0, &refs), 0);
    EXPECT_EQ(m_content.GetReferences().GetSize(), 0);
    EXPECT_TRUE(m_content.GetRelatedItems().empty());
    EXPECT_EQ(m_content.GetPhotoCount(), 0);
    EXPECT_FALSE(m_content.HasRelatedItems());
}

TEST_F(ViewerContentTest, PhotosAndTextsStopAtTheirTenCommands)
{
    CRefList refs;
    // Twelve of each kind, taken in turn, make 24 references. The limit of ten applies to photos
    // and texts separately and keeps the first ones, so index 9 is photo9 and index 10 gives null.
    for (int i = 0; i < 12; ++i) {
        std::string n = std::to_string(i);
        AddRef(refs, 'P', ("Photo " + n).c_str(), ("photo" + n).c_str());
        AddRef(refs, 'T', ("Text " + n).c_str(), ("Text number " + n).c_str());
    }
    m_content.Load(CViewerContent::kRecipe, 5, &refs);
    EXPECT_EQ(m_content.GetPhotoCount(), CViewerContent::kMaxMenuEntries);
    EXPECT_EQ(m_content.GetInfoCount(), CViewerContent::kMaxMenuEntries);
    EXPECT_EQ(std::string(m_content.GetPhotoItem(9)->m_strContent), "photo9");
    EXPECT_EQ(m_content.GetPhotoItem(10), nullptr);
}

TEST(ViewerModes, ItemTypeOfEachFormKind)
{
    for (int16_t kind = -1; kind <= 18; ++kind) {
        SCOPED_TRACE(kind);
        // 9 is passed in as the present type and must come back for kinds without an item type: -1
        // to 2, 7 to 11 and 18. Kinds 4, 6, 15 and 17 give meal plans, which leaves 3, 5, 12, 13,
        // 14 and 16 for recipes.
        int16_t expected = 9;  // unchanged
        if (kind == 4 || kind == 6 || kind == 15 || kind == 17)
            expected = CViewerContent::kMealPlan;
        else if (kind >= 3 && kind <= 17 && !(kind >= 7 && kind <= 11))
            expected = CViewerContent::kRecipe;
        EXPECT_EQ(ViewerItemType(kind, 9), expected);
    }
}

TEST(ViewerModes, TheStartModeIsDecidedOnce)
{
    // The modes are globals shared by the tests in this program, so an earlier decision has to be
    // forgotten first.
    ResetViewerModes();
    DecideViewerStartMode(4);
    EXPECT_EQ(g_nViewerMode, kViewerNutrition);
    // Changes the mode by hand; had the second call decided again, it would be back at
    // kViewerNutrition.
    g_nViewerMode = kViewerInfo;
    DecideViewerStartMode(4);
    EXPECT_EQ(g_nViewerMode, kViewerInfo) << "not decided again";
    ResetViewerModes();
    DecideViewerStartMode(24);
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);
    DecideViewerStartMode(4);
    EXPECT_EQ(g_nViewerMode, kViewerPhoto);
    ResetViewerModes();
}
