// Ingredients and chapters written and read back; an ingredient deleted from
// every table; a failed ingredient save leaves nothing behind.

#include <string>

#include "CookbookPaths.h"
#include "IngData.h"
#include "ListItem.h"
#include "WriteTestSupport.h"

namespace {

// Every test starts from a fresh copy of the small cookbook, whose highest ingredient id is
// 000016; the first new one is therefore 000017.
class IngredientStoreTest : public WriteCookbookTest {
protected:
    void SetUp() override { OpenCopy(VXC_COOKBOOK_SMALL13); }

    // Leaves m_idItem alone, so an ingredient filled here counts as new until a test sets an id.
    // The fractions used are exact in binary, which keeps the text comparisons stable.
    static void Fill(CIngData& i)
    {
        i.m_strName = "Shallot";
        i.m_idGrouping.SetText("000101");
        i.m_nSeasoning = 0;
        i.m_dPieceWeight = 25;
        i.m_dLiquidWeight = 0;
        i.m_dDryWeight = 150;
        i.m_idBasic.SetText("000001");
        i.GetNutrition()->m_fProtein = 2.5f;
        i.GetNutrition()->m_fUnitQty = 100;
    }
    std::string Row(const char* id)
    {
        // In SQL, joining a NULL to a string makes the whole result NULL, so a missing plural is
        // replaced by a visible word.
        return Query(std::string("SELECT GROUPING||'|'||NAME||'|'||IFNULL(PLURAL,'(null)')||'|'||TYPE||'|'||SEASONING||'|'||"
                                 "FRACTIONAL||'|'||LIQUID||'|'||DRY||'|'||SOUND_NAME FROM INGREDNT WHERE INGREDIENT='") +
                     id + "'");
    }
};

TEST_F(IngredientStoreTest, NewIngredientIsStoredWithNutritionAndBasicIngredient)
{
    CIngData ingredient;
    Fill(ingredient);
    ASSERT_TRUE(m_db.SaveIngredient(ingredient, TRUE));
    EXPECT_STREQ("000017", ingredient.m_idItem.GetText());
    // The piece weight is stored in FRACTIONAL. The last field is filled by the save itself: Fill
    // does not set it, and it changes with the name.
    EXPECT_EQ("000101|Shallot|(null)|I|0|25.0|0.0|150.0|S443", Row("000017"));
    EXPECT_EQ("2.5", Query("SELECT PROTEIN FROM ING_NUTRITION WHERE ITEM_ID='000017'"));
    // The basic ingredient is not a column of the ingredient's row but a link in a table of its
    // own.
    EXPECT_EQ("000001", Query("SELECT CATID FROM ING_CAT_ITEM WHERE ITEM='000017'"));
    // Read back through the read side.
    CIngRec back;
    back.m_idIngredient.SetText("000017");
    ASSERT_TRUE(m_db.GetIngredient(back));
    EXPECT_EQ("Shallot", std::string(back.m_strName.c_str()));
    EXPECT_EQ(150.0, back.m_dDryWeight);
}

TEST_F(IngredientStoreTest, UpdatedIngredientWithoutANutritionRowGetsOne)
{
    CIngData ingredient;
    Fill(ingredient);
    // An id that is already set, together with TRUE, makes the save an update of that row.
    ingredient.m_idItem.SetText("000016");
    ingredient.m_strName = "Flour's Best";
    ingredient.m_strPlural = "es";
    // Makes sure that the row is really missing beforehand; otherwise the check after the save
    // would not show that one was added.
    ASSERT_EQ(0, Count("ING_NUTRITION", "ITEM_ID='000016'"));
    ASSERT_TRUE(m_db.SaveIngredient(ingredient, TRUE));
    EXPECT_STREQ("000016", ingredient.m_idItem.GetText());
    EXPECT_EQ("000101|Flour's Best|es|I|0|25.0|0.0|150.0|F462", Row("000016"));
    EXPECT_EQ("2.5", Query("SELECT PROTEIN FROM ING_NUTRITION WHERE ITEM_ID='000016'"));
    // Exactly one link: saving again must not leave a second one beside it.
    EXPECT_EQ(1, Count("ING_CAT_ITEM", "ITEM='000016'"));
}

TEST_F(IngredientStoreTest, ImportedIngredientGetsANewIdAndAnEmptyNameWritesNothing)
{
    CIngData imported;
    Fill(imported);
    imported.m_idItem.SetText("000012");
    // With FALSE the id that came with the ingredient is not used to find a row. Onion, which owns
    // 000012 in this cookbook, must stay as it was.
    ASSERT_TRUE(m_db.SaveIngredient(imported, FALSE));
    EXPECT_STREQ("000017", imported.m_idItem.GetText());
    EXPECT_EQ("000101|Onion|s|I|0|110.0|0.0|160.0|O550", Row("000012"));

    const CookbookRows before = AllRows();
    CIngData unnamed;
    unnamed.m_idItem.SetText("000012");
    // Success here does not mean that something was stored. The id is cleared even though one was
    // given, and that is how a caller can tell.
    EXPECT_TRUE(m_db.SaveIngredient(unnamed, TRUE));
    EXPECT_STREQ("000000", unnamed.m_idItem.GetText());
    EXPECT_EQ(before, AllRows());
}

TEST_F(IngredientStoreTest, DeletedIngredientLeavesEveryRecipeButNotRecipeLinesOfTheSameId)
{
    // A line that uses recipe 000012 (no such recipe, but the same id).
    Exec({"INSERT INTO QUANTITY (RECIPE, TYPE, ITEM, UNIT) VALUES ('000003', 'R', '000012', '000001')"});
    // Taken after the extra line went in, so that line counts as one that must survive.
    CookbookRows before = AllRows();
    CIngData onion;
    onion.m_idItem.SetText("000012");
    ASSERT_TRUE(m_db.DeleteIngredient(onion));
    CookbookRows after = AllRows();
    // Ingredient and recipe ids overlap, and only TYPE tells which of them ITEM means. A delete by
    // ITEM alone would take the recipe line as well.
    EXPECT_EQ(0, Count("QUANTITY", "TYPE='I' AND ITEM='000012'"));
    EXPECT_EQ(1, Count("QUANTITY", "TYPE='R' AND ITEM='000012'"));
    EXPECT_EQ(0, Count("INGREDNT", "INGREDIENT='000012'") + Count("ING_NUTRITION", "ITEM_ID='000012'") +
                     Count("ING_CAT_ITEM", "ITEM='000012'"));
    // Exactly those rows went: two lines, the ingredient, its nutrition, its link.
    for (const auto& [table, rows] : before) {
        // The comparison in brackets gives 1 for the three tables that lose one row and 0 for the
        // rest, which must keep their size.
        size_t gone = table == "QUANTITY" ? 2 : (table == "INGREDNT" || table == "ING_NUTRITION" || table == "ING_CAT_ITEM");
        EXPECT_EQ(rows.size() - gone, after[table].size()) << table;
    }
}

TEST_F(IngredientStoreTest, FailedSaveLeavesNothingBehind)
{
    // The condition 1 is true for every row, so no link can be inserted and the save fails at that
    // table. The ingredient and nutrition rows of the same save must be undone with it.
    FailWhen("INSERT", "ING_CAT_ITEM", "1");
    const CookbookRows before = AllRows();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    CIngData ingredient;
    Fill(ingredient);
    EXPECT_FALSE(m_db.SaveIngredient(ingredient, TRUE));
    // The id is empty again, so another attempt would still be treated as a new ingredient.
    EXPECT_STREQ("000000", ingredient.m_idItem.GetText());
    EXPECT_EQ(before, AllRows());
}

TEST_F(IngredientStoreTest, ChaptersAreAddedRenamedAndFoundByTitle)
{
    // Number 0 marks a chapter that has no row yet; the save gives it the next id, 000003.
    TOCListItem chapter("Soups", 0, 'T');
    ASSERT_TRUE(m_db.SaveChapter(chapter));
    EXPECT_STREQ("000003", chapter.m_id.GetText());
    EXPECT_EQ("Soups", Query("SELECT TITLE FROM COOKBOOK WHERE COOKBOOK='000003'"));
    EXPECT_EQ("Soups", std::string(m_db.FindChapterText(chapter.m_id).c_str()));

    // A new chapter with a title in use is that chapter.
    const int chapters = Count("COOKBOOK");
    // Titles are compared without regard to case: this finds Desserts, and the item takes over its
    // id 000002.
    TOCListItem again("desserts", 0, 'T');
    ASSERT_TRUE(m_db.SaveChapter(again));
    EXPECT_STREQ("000002", again.m_id.GetText());
    EXPECT_EQ(chapters, Count("COOKBOOK"));

    // The item has carried 000003 since its first save, so this save renames that row and adds
    // none.
    chapter.m_strName = "Soups & Stews";
    ASSERT_TRUE(m_db.SaveChapter(chapter));
    EXPECT_EQ("Soups & Stews", std::string(m_db.FindChapterText(chapter.m_id).c_str()));
}

}  // namespace
