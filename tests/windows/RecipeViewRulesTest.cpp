// The recipe view's Prev and Next after each step answer, and the recipe a
// clicked meal plan line opens.

#include <gtest/gtest.h>

#include "RecipeViewRules.h"

namespace {

// The step result, not the earlier buttons, decides which button goes off. Forward, STEP_NOW_LAST
// and STEP_AT_LAST leave Next off and Prev on; backward is the mirror of that, and a plain
// STEP_MOVED leaves both on.
TEST(RecipeViewRules, ButtonsAfterEachStepAnswer)
{
    const struct {
        const char* comment;
        StepButtons before;
        bool forward;
        int16_t result;
        StepButtons after;
    } rows[] = {
        {"Next from the first entry to the middle", {false, true}, true, STEP_MOVED, {true, true}},
        {"Next onto the last entry", {true, true}, true, STEP_NOW_LAST, {true, false}},
        {"Next at the last entry", {true, true}, true, STEP_AT_LAST, {true, false}},
        {"Prev from the last entry", {true, false}, false, STEP_MOVED, {true, true}},
        {"Prev onto the first entry", {true, true}, false, STEP_NOW_FIRST, {false, true}},
        {"Prev at the first entry", {true, true}, false, STEP_AT_FIRST, {false, true}},
        {"a list of two: Next from the first is the last", {false, true}, true, STEP_NOW_LAST, {true, false}},
    };
    for (const auto& r : rows) {
        StepButtons got = ButtonsAfterStep(r.before, r.forward, r.result);
        EXPECT_EQ(r.after.prev, got.prev) << r.comment;
        EXPECT_EQ(r.after.next, got.next) << r.comment;
    }
}

// Just the last bracket group goes, with the spaces before it, so "Chili (mild)  (6)" keeps its
// "(mild)". A closing bracket without an opening one stays in the name, and a null line gives an
// empty name.
TEST(RecipeViewRules, ServingsSuffix)
{
    const struct {
        const char* line;
        const char* name;
    } rows[] = {
        {"Greek Salad  (4)", "Greek Salad"},
        {"Greek Salad(4)", "Greek Salad"},
        {"Greek Salad", "Greek Salad"},
        {"Chili (mild)  (6)", "Chili (mild)"},
        {"(4)", ""},
        {"", ""},
        {"odd)", "odd)"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(CString(r.name), StripServingsSuffix(r.line)) << r.line;
    EXPECT_EQ(CString(""), StripServingsSuffix(nullptr));
}

CMenuItem* Item(const char* type, const char* text, uint32_t id)
{
    auto* item = new CMenuItem;
    item->m_strType = type;
    item->m_strText = text;
    item->m_idItem.SetNumber(id);
    return item;
}

TEST(RecipeViewRules, PlanLineToItsRecipe)
{
    CMenuData plan;
    plan.GetItems().AddTail(Item("E", "Greek Salad", 1));  // a text line of the same words
    plan.GetItems().AddTail(Item("R", "Greek Salad", 2));
    plan.GetItems().AddTail(Item("R", "Greek Salad", 3));
    plan.GetItems().AddTail(Item("R", "Stew (slow cooker)", 4));
    plan.GetItems().AddTail(Item("M", "Weekend", 5));

    // The line has a servings suffix that no item's text has, so the match is on the name without
    // it. Item 1 has the words but the wrong type, and item 3 comes later in the list.
    const CMenuItem* found = FindPlanRecipe(plan, "Greek Salad  (4)");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(2, found->m_idItem.GetNumber()) << "the first recipe item";
    // A search for the bare "Stew" would find nothing, so these brackets have to count as part of
    // the name.
    found = FindPlanRecipe(plan, "Stew (slow cooker)");
    ASSERT_NE(nullptr, found) << "a name with brackets and no servings";
    EXPECT_EQ(4, found->m_idItem.GetNumber());
    found = FindPlanRecipe(plan, "Stew (slow cooker)  (2)");
    ASSERT_NE(nullptr, found);
    EXPECT_EQ(4, found->m_idItem.GetNumber());
    // Weekend is on the plan, but as type "M", so its type alone rules it out; Lemon Tart is not
    // on the plan at all.
    EXPECT_EQ(nullptr, FindPlanRecipe(plan, "Weekend  (2)")) << "only recipe items";
    EXPECT_EQ(nullptr, FindPlanRecipe(plan, "Lemon Tart  (8)"));
}

}  // namespace
