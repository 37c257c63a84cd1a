/*
 * Looks up meal names in the system's list, indexed by the meal number itself, and detects the
 * caret that ties one text item to the next.
 */
#include "ReportText.h"

#include "System.h"

CString MealName(int meal)
{
    if (!g_pSystem || meal < 1 || meal > kMaxMeal)
        return CString();
    CStringArray& names = g_pSystem->GetMealNames();
    return meal < names.GetSize() ? names.GetAt(meal) : CString();
}

bool TakeContinuation(std::string& text)
{
    if (text.empty() || text.back() != '^')
        return false;
    text.back() = ' ';
    return true;
}
