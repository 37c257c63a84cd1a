// The contents page's decisions: modes by entry, filter keys, item rows that
// keep any record id, drag answers from the list that is showing.

#include <gtest/gtest.h>

#include "ContentsModes.h"

namespace {

TocFixedTexts Texts()
{
    return {"All Recipes", "All Recipes with Photos", "All Recipes with Videos", "All Recipes with Sounds",
            "All Meal Plans", "All Categories"};
}

TEST(ContentsModes, ModeOfEachEntry)
{
    const struct {
        const char* text;
        int32_t id;
        int16_t mode;
    } rows[] = {
        {"Desserts", 3, TOC_CHAPTER},
        {"All Recipes", 0, TOC_ALL_RECIPES},
        {"All Recipes with Photos", 0, TOC_RECIPES_WITH_PHOTOS},
        {"All Recipes with Videos", 0, TOC_RECIPES_WITH_VIDEOS},
        {"All Recipes with Sounds", 0, TOC_RECIPES_WITH_SOUNDS},
        {"All Meal Plans", 0, TOC_MEAL_PLANS},
        {"All Categories", 0, TOC_CATEGORIES},
        // A chapter that took a fixed entry's name is still a chapter.
        {"All Recipes", 12, TOC_CHAPTER},
        {"All Categories", 7, TOC_CHAPTER},
        // Texts compare exactly.
        {"all meal plans", 0, TOC_ALL_RECIPES},
        {"", 0, TOC_ALL_RECIPES},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.mode, TocModeForEntry(Texts(), r.text, r.id)) << r.text << " " << r.id;
    EXPECT_EQ(TOC_ALL_RECIPES, TocModeForEntry(Texts(), nullptr, 0));
}

TEST(ContentsModes, FilterKeys)
{
    EXPECT_EQ(CString("000012"), TocFilterKey(TOC_CHAPTER, 12));
    EXPECT_EQ(CString("000000"), TocFilterKey(TOC_ALL_RECIPES, 12));
    EXPECT_EQ(CString("999996"), TocFilterKey(TOC_RECIPES_WITH_PHOTOS, 0));
    EXPECT_EQ(CString("999997"), TocFilterKey(TOC_RECIPES_WITH_VIDEOS, 0));
    EXPECT_EQ(CString("999998"), TocFilterKey(TOC_RECIPES_WITH_SOUNDS, 0));
    EXPECT_TRUE(TocFilterKey(TOC_MEAL_PLANS, 0).IsEmpty());
    EXPECT_TRUE(TocShowsRecipes(TOC_RECIPES_WITH_SOUNDS));
    EXPECT_FALSE(TocShowsRecipes(TOC_CATEGORIES));
}

TEST(ContentsModes, ItemRowsCarryKindAndPosition)
{
    uint32_t data = TocPackItem(TOC_KIND_CATEGORY, 41);
    EXPECT_EQ(300u, data >> 16) << "the list draws the kind's mark from the high word";
    EXPECT_EQ(TOC_KIND_CATEGORY, TocItemKindOf(data));
    EXPECT_EQ(41, TocItemPositionOf(data));
    EXPECT_EQ(65535, TocItemPositionOf(TocPackItem(TOC_KIND_MEAL_PLAN, 65535)));
    EXPECT_EQ(TOC_KIND_MEAL_PLAN, TocItemKindOf(TocPackItem(TOC_KIND_MEAL_PLAN, 65535)));
}

TEST(ContentsModes, DragAndSelectionKinds)
{
    // Meal plans drag when the item list that shows them has rows, whatever
    // the hidden recipe list holds.
    EXPECT_EQ(2, TocDragKind(TOC_KIND_MEAL_PLAN, 3));
    EXPECT_EQ(1, TocDragKind(TOC_KIND_RECIPE, 1));
    EXPECT_EQ(0, TocDragKind(TOC_KIND_RECIPE, 0));
    EXPECT_EQ(0, TocDragKind(TOC_KIND_CATEGORY, 9));
    EXPECT_EQ(100, TocSelectionKind(TOC_KIND_RECIPE, true));
    EXPECT_EQ(200, TocSelectionKind(TOC_KIND_MEAL_PLAN, true));
    EXPECT_EQ(0, TocSelectionKind(TOC_KIND_MEAL_PLAN, false));
    EXPECT_EQ(0, TocSelectionKind(TOC_KIND_CATEGORY, true));
}

}  // namespace
