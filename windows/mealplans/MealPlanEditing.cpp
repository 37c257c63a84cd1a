/*
 * Works on a meal plan's item list through zero-based positions, so that a form can name an item
 * by number. BuildPlanLines sorts the items into display rows, and each item row keeps its place
 * in the unsorted list. LineOfPosition leads from such a place back to its row, and the lookup,
 * insert and delete functions take the same number. An insert or delete shifts the positions after
 * it, so rows built earlier no longer match the plan.
 */
#include "MealPlanEditing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "ObArray.h"
#include "MenuData.h"

namespace {

// Walks from the head and gives null for a position at or past the count. A negative position
// would give the head, because the loop does not run, so callers test the sign first.
POSITION PositionAt(const CCustObList& list, int position)
{
    POSITION pos = list.GetHeadPosition();
    for (int i = 0; pos && i < position; ++i)
        list.GetNext(pos);
    return pos;
}

}  // namespace

std::vector<PlanLine> BuildPlanLines(const CMenuData& plan, const CStringArray* mealNames)
{
    struct Entry {
        const CMenuItem* item;
        int position;
    };
    std::vector<Entry> entries;
    int position = 0;
    // The position also counts list entries that are no CMenuItem and get no row; otherwise it
    // would differ from what PositionAt counts.
    for (POSITION pos = plan.GetItems().GetHeadPosition(); pos; ++position)
        if (const auto* item = dynamic_cast<const CMenuItem*>(plan.GetItems().GetNext(pos)))
            entries.push_back({item, position});
    // The sort has to be stable: items of the same day and meal compare equal and keep their list
    // order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.item->m_nDay != b.item->m_nDay ? a.item->m_nDay < b.item->m_nDay : a.item->m_nMeal < b.item->m_nMeal;
    });
    std::vector<PlanLine> lines;
    int day = -1;
    int meal = -1;
    for (const Entry& entry : entries) {
        if (entry.item->m_nDay != day) {
            day = entry.item->m_nDay;
            // Forgetting the meal makes its heading appear again under the next day: meal 2 on
            // days 1 and 2 gets two headings. Items of day 0 come first, without a day heading.
            meal = -1;
            if (day > 0) {
                char text[32];
                std::snprintf(text, sizeof text, "Day %d:", day);
                lines.push_back({kPlanLineDay, text, -1});
            }
        }
        if (entry.item->m_nMeal != meal) {
            meal = entry.item->m_nMeal;
            if (meal > 0 && mealNames && meal < mealNames->GetSize())
                lines.push_back({kPlanLineMeal, mealNames->GetAt(meal), -1});
        }
        lines.push_back({kPlanLineItem, entry.item->m_strText, entry.position});
    }
    return lines;
}

int LineOfPosition(const std::vector<PlanLine>& lines, int position)
{
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].code == kPlanLineItem && lines[i].position == position)
            return static_cast<int>(i);
    return -1;
}

ServingsText ReadServingsText(const char* text, int16_t& value)
{
    const std::string typed = std::string(text ? text : "").substr(0, 15);
    if (typed.empty())
        return ServingsText::Empty;
    long number = 0;
    for (char c : typed) {
        if (c < '0' || c > '9')
            return ServingsText::NotNumber;
        number = number * 10 + (c - '0');
    }
    if (number > 999)
        return ServingsText::OutOfRange;
    // The only write to value; with any other result the caller's number stays as it was. A sign
    // or a space is already NotNumber, so "-5" never gets here.
    value = static_cast<int16_t>(number);
    return ServingsText::Number;
}

CMenuItem* PlanItemAt(CMenuData& plan, int position)
{
    if (position < 0)
        return nullptr;
    POSITION pos = PositionAt(plan.GetItems(), position);
    return pos ? dynamic_cast<CMenuItem*>(plan.GetItems().GetAt(pos)) : nullptr;
}

int PlanItemCount(const CMenuData& plan)
{
    return static_cast<int>(plan.GetItems().GetCount());
}

int PositionOfItem(const CMenuData& plan, const CMenuItem* item)
{
    int position = 0;
    for (POSITION pos = plan.GetItems().GetHeadPosition(); pos; ++position)
        if (plan.GetItems().GetNext(pos) == item)
            return position;
    return -1;
}

void InsertPlanItem(CMenuData& plan, int position, CMenuItem* item)
{
    // A negative position appends, just like one past the end.
    POSITION pos = position >= 0 ? PositionAt(plan.GetItems(), position) : nullptr;
    if (pos)
        plan.GetItems().InsertBefore(pos, item);
    else
        plan.GetItems().AddTail(item);
}

void DeletePlanItem(CMenuData& plan, int position)
{
    POSITION pos = position >= 0 ? PositionAt(plan.GetItems(), position) : nullptr;
    if (!pos)
        return;
    // The pointer is fetched first because the POSITION is no longer valid after RemoveAt, which
    // takes out the node but does not delete the object.
    CObject* item = plan.GetItems().GetAt(pos);
    plan.GetItems().RemoveAt(pos);
    delete item;
}

CMenuItem* AppendEmptyItem(CMenuData& plan, const CMenuItem* like)
{
    auto* item = new CMenuItem;
    item->m_strType = "E";
    // The tail is last in list order, which need not be the last row shown, as the rows are sorted
    // by day and meal.
    if (!like && !plan.GetItems().IsEmpty())
        like = dynamic_cast<const CMenuItem*>(plan.GetItems().GetTail());
    if (like) {
        item->m_nDay = like->m_nDay;
        item->m_nMeal = like->m_nMeal;
    }
    plan.GetItems().AddTail(item);
    return item;
}

void DropEmptyItems(CMenuData& plan)
{
    CCustObList& items = plan.GetItems();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        POSITION at = pos;
        // GetNext moves pos on before the node at the old place is removed, so the walk never
        // stands on a removed node.
        const auto* item = dynamic_cast<const CMenuItem*>(items.GetNext(pos));
        if (item && item->m_strText.IsEmpty()) {
            CObject* gone = items.GetAt(at);
            items.RemoveAt(at);
            delete gone;
        }
    }
}
