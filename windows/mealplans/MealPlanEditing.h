#pragma once
// What the meal plan edit form decides apart from its windows: the lines of
// its item list (day and meal headings over the items), the servings field's
// rule, and the item operations of the contents pane.

#include <cstdint>
#include <vector>

#include "CString.h"

class CMenuData;
class CMenuItem;
#include "ObArray.h"

enum PlanLineCode : int {
    kPlanLineItem = 19,
    kPlanLineDay = 22,
    kPlanLineMeal = 23,
};

struct PlanLine {
    int code;
    CString text;
    int position;  // the item's position in the plan's list; -1 for a heading
};

// Items grouped by day, then meal (each group under its heading), in list
// order within a group. Meal names by meal number; 0 has no heading.
std::vector<PlanLine> BuildPlanLines(const CMenuData& plan, const CStringArray* mealNames);
// The line showing the item at the position; -1 when none does.
int LineOfPosition(const std::vector<PlanLine>& lines, int position);

enum class ServingsText {
    Empty,       // nothing to do
    NotNumber,   // a character other than a digit
    OutOfRange,  // a number beyond 999
    Number,      // 0 to 999, in value
};
// The first 15 characters read as a decimal number.
ServingsText ReadServingsText(const char* text, int16_t& value);

CMenuItem* PlanItemAt(CMenuData& plan, int position);
int PlanItemCount(const CMenuData& plan);
int PositionOfItem(const CMenuData& plan, const CMenuItem* item);
// The plan takes the item, before the one at the position (at the end for a
// position past the last).
void InsertPlanItem(CMenuData& plan, int position, CMenuItem* item);
// The item at the position leaves the plan and is deleted.
void DeletePlanItem(CMenuData& plan, int position);
// An empty text item appended, on the day and meal of `like` (by default the
// plan's last item).
CMenuItem* AppendEmptyItem(CMenuData& plan, const CMenuItem* like = nullptr);
// Items without text are not kept.
void DropEmptyItems(CMenuData& plan);
