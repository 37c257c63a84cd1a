// The meal plan editor's decisions: its item list grouped under day and meal
// headings, the servings field's rule, the item operations of its pane, and
// the add-to actions' servings and day arithmetic.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddToRules.h"
#include "MealPlanEditing.h"
#include "MenuData.h"
#include "RecipeListItem.h"

namespace {

// Makes a list entry on the heap. The tests put each one straight into a plan and keep no pointer
// to free. Day and meal are narrowed to the 16-bit fields.
CMenuItem* Item(const char* text, const char* type, int day, int meal)
{
    auto* item = new CMenuItem;
    item->m_strText = text;
    item->m_strType = type;
    item->m_nDay = static_cast<int16_t>(day);
    item->m_nMeal = static_cast<int16_t>(meal);
    return item;
}

// Writes each line as code, text and position, so "19 Note 1" is the line of the item at position
// 1 in the plan; headings carry -1.
std::vector<std::string> Texts(const std::vector<PlanLine>& lines)
{
    std::vector<std::string> texts;
    for (const PlanLine& line : lines)
        texts.push_back(std::to_string(line.code) + " " + line.text.c_str() + " " + std::to_string(line.position));
    return texts;
}

// Writes each item as text/type/day/meal in list order, such as "Roast/R/2/5". The cast result is
// used unchecked, so the list must hold nothing but CMenuItem objects.
std::vector<std::string> ItemTexts(const CMenuData& plan)
{
    std::vector<std::string> texts;
    for (POSITION pos = plan.GetItems().GetHeadPosition(); pos;) {
        const auto* item = dynamic_cast<const CMenuItem*>(plan.GetItems().GetNext(pos));
        texts.push_back(std::string(item->m_strText.c_str()) + "/" + item->m_strType.c_str() + "/" +
                        std::to_string(item->m_nDay) + "/" + std::to_string(item->m_nMeal));
    }
    return texts;
}

}  // namespace

TEST(MealPlanEditingTest, LinesGroupItemsUnderDayAndMealHeadings)
{
    CStringArray meals;
    // An item's meal number is an index into this array: 1 gives Breakfast and 5 gives Dinner.
    for (const char* name : {"None", "Breakfast", "Morning Snack", "Lunch", "Afternoon Snack", "Dinner", "Evening Snack"})
        meals.Add(name);
    CMenuData plan;
    plan.GetItems().AddTail(Item("Roast", "R", 2, 5));
    plan.GetItems().AddTail(Item("Note", "E", 0, 0));
    plan.GetItems().AddTail(Item("Pancakes", "R", 1, 1));
    plan.GetItems().AddTail(Item("Pie", "R", 2, 5));
    plan.GetItems().AddTail(Item("Toast", "R", 1, 1));
    // Lines are ordered by day and meal, and items of the same meal keep their order in the plan,
    // so Roast (0) stands before Pie (3). Note, with day 0 and meal 0, comes first and gets no
    // heading.
    EXPECT_EQ((std::vector<std::string>{"19 Note 1", "22 Day 1: -1", "23 Breakfast -1", "19 Pancakes 2",
                                        "19 Toast 4", "22 Day 2: -1", "23 Dinner -1", "19 Roast 0", "19 Pie 3"}),
              Texts(BuildPlanLines(plan, &meals)));
    const std::vector<PlanLine> lines = BuildPlanLines(plan, &meals);
    EXPECT_EQ(7, LineOfPosition(lines, 0));
    EXPECT_EQ(-1, LineOfPosition(lines, 9));
}

TEST(MealPlanEditingTest, ServingsTextRule)
{
    struct Case {
        const char* text;
        ServingsText kind;
        int value;
    } cases[] = {
        {"", ServingsText::Empty, -1},        {"4", ServingsText::Number, 4},
        {"0", ServingsText::Number, 0},       {"999", ServingsText::Number, 999},
        {"1000", ServingsText::OutOfRange, -1}, {"1a", ServingsText::NotNumber, -1},
        {"-3", ServingsText::NotNumber, -1},  {"Servings not adjusted", ServingsText::NotNumber, -1},
        // Only the first 15 characters count.
        {"000000000000004x", ServingsText::Number, 4},
    };
    for (const Case& c : cases) {
        // Starts at -1, which is also the value expected whenever the text gives no usable number.
        int16_t value = -1;
        EXPECT_EQ(c.kind, ReadServingsText(c.text, value)) << c.text;
        EXPECT_EQ(c.value, value) << c.text;
    }
}

TEST(MealPlanEditingTest, ItemOperationsOfThePane)
{
    CMenuData plan;
    EXPECT_EQ(nullptr, PlanItemAt(plan, 0));
    // Enter on the last line of an empty plan: an empty text item on no day.
    AppendEmptyItem(plan);
    plan.GetItems().AddTail(Item("Roast", "R", 2, 5));
    // The next appended item takes the last item's day and meal.
    AppendEmptyItem(plan);
    EXPECT_EQ((std::vector<std::string>{"/E/0/0", "Roast/R/2/5", "/E/2/5"}), ItemTexts(plan));
    InsertPlanItem(plan, 1, Item("Pie", "R", 2, 5));
    // A position beyond the end appends, so Tea lands last.
    InsertPlanItem(plan, 99, Item("Tea", "E", 3, 0));
    EXPECT_EQ((std::vector<std::string>{"/E/0/0", "Pie/R/2/5", "Roast/R/2/5", "/E/2/5", "Tea/E/3/0"}),
              ItemTexts(plan));
    EXPECT_EQ(2, PositionOfItem(plan, PlanItemAt(plan, 2)));
    // Position 2 is Roast at this point. An unknown position is ignored, so four of the five items
    // remain, two of them without text.
    DeletePlanItem(plan, 2);
    DeletePlanItem(plan, 42);  // no such item
    EXPECT_EQ(4, PlanItemCount(plan));
    // Items without text, also with a day or meal, are not kept.
    DropEmptyItems(plan);
    EXPECT_EQ((std::vector<std::string>{"Pie/R/2/5", "Tea/E/3/0"}), ItemTexts(plan));
}

TEST(MealPlanEditingTest, AddToServingsAndDays)
{
    CRecipeListItem recipe;
    recipe.m_nServings = 4;
    EXPECT_EQ(4, OfferedServings(recipe)) << "no servings chosen: the recipe's own";
    recipe.m_nChosenServings = 6;
    EXPECT_EQ(6, OfferedServings(recipe));
    // Day 0 in the dialog leaves the item's day alone. Otherwise the dialog's day stands for the
    // plan's day 1: 3 at 5 gives 3 + 5 - 1 = 7, and an item on day 0 gives 4.
    struct Case {
        int itemDay, dialogDay, expected;
    } cases[] = {{1, 5, 5}, {2, 5, 6}, {3, 5, 7}, {1, 0, 1}, {3, 0, 3}, {0, 5, 4}, {2, 1, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ShiftedDay(static_cast<int16_t>(c.itemDay), static_cast<int16_t>(c.dialogDay)))
            << c.itemDay << " at " << c.dialogDay;
}
