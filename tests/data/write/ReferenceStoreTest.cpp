// References stored, read back by kind and by item, and deleted with every
// link to them.

#include <string>
#include <vector>

#include "CookbookPaths.h"
#include "ListItem.h"
#include "WriteTestSupport.h"

namespace {

// Expected ids and link counts rest on the sample, which has references 000001 to 000003.
class ReferenceStoreTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    // Writes each reference as "id kind name = content", so one comparison covers all four fields
    // and the order of the list.
    static std::vector<std::string> Texts(CRefList& list)
    {
        std::vector<std::string> out;
        for (int i = 0; i < list.GetSize(); ++i) {
            const auto* r = dynamic_cast<const RefListItem*>(list.GetAt(i));
            out.push_back(std::string(r->m_id.GetText()) + " " + r->m_cKind + " " + r->m_strName.c_str() + " = " +
                          r->m_strContent.c_str());
        }
        return out;
    }
};

TEST_F(ReferenceStoreTest, NewAndChangedReferencesReadBackByKind)
{
    RefListItem tip("Don't overmix", "Stir until just combined; it's fine if lumpy.", 0, 'K');
    ASSERT_TRUE(m_db.SaveReference(tip));
    // The save puts the new id, one above the sample's highest, into the object passed in.
    EXPECT_STREQ("000004", tip.m_id.GetText());
    CRefList tips;
    EXPECT_EQ(2, m_db.GetReferencesByType(tips, 'K'));
    EXPECT_EQ((std::vector<std::string>{"000001 K Cold Butter = Keep the butter cold so the crust flakes.",
                                        "000004 K Don't overmix = Stir until just combined; it's fine if lumpy."}),
              Texts(tips));

    // A changed reference keeps its links.
    RefListItem butter("Cold Butter", "Chill the butter.", 1, 'T');
    // Id 1 makes this a change of the stored reference, with a new kind and a new text.
    ASSERT_TRUE(m_db.SaveReference(butter));
    EXPECT_EQ(2, Count("REFITEM", "REFID='000001'"));
    CRefList recipeReferences;
    EXPECT_EQ(3, m_db.GetReferencesOfType(recipeReferences, 1, 'R'));
    CRefList planReferences;
    ASSERT_EQ(1, m_db.GetMealPlanReferences(planReferences, 1));
    // Read through the meal plan's link, the reference shows its new kind and text: the link names
    // it by id and holds no copy that could grow old.
    EXPECT_EQ((std::vector<std::string>{"000001 T Cold Butter = Chill the butter."}), Texts(planReferences));
}

TEST_F(ReferenceStoreTest, DeletedReferenceLeavesEveryRecipeAndMealPlan)
{
    // The content can stay empty, because the id decides which reference goes.
    RefListItem butter("Cold Butter", "", 1, 'K');
    ASSERT_TRUE(m_db.DeleteReference(butter));
    EXPECT_EQ(0, Count("REFERENC", "REFID='000001'") + Count("REFITEM", "REFID='000001'"));
    // Links to other references must stay; a delete that cleared the whole link table would pass
    // the check above.
    EXPECT_EQ(2, Count("REFITEM"));
    RefListItem none("", "", 0, 'K');
    // Id 0 means not stored yet, so there is nothing to delete and the answer is false.
    EXPECT_FALSE(m_db.DeleteReference(none));
}

TEST_F(ReferenceStoreTest, FailedLinkFailsTheWholeList)
{
    CRefList links;
    links.Add(new RefListItem("a", "", 1, 'K'));
    links.Add(new RefListItem("b", "", 2, 'P'));
    links.Add(new RefListItem("c", "", 3, 'R'));
    // The first link can be written and the second fails, so one good link must not make the whole
    // answer true.
    FailWhen("INSERT", "REFITEM", "NEW.REFID='000002'");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(m_db.SaveItemReferences(CRecordId("000004"), links, 'R'));
    EXPECT_TRUE(m_db.DeleteItemReferences(CRecordId("000004"), 'R'));
    CRefList empty;
    // An empty list succeeds even though the failure is still set up, as it has no link to insert.
    EXPECT_TRUE(m_db.SaveItemReferences(CRecordId("000004"), empty, 'R'));
}

}  // namespace
