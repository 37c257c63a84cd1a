/*
 * Retype selects an edit's whole text and replaces it by key strokes, or by Delete when the new
 * text is empty. ReadPlan finds a plan by name through the emptied cache, then loads it by id.
 */
#include "MealPlanTestSupport.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "ListItem.h"
#include "MenuData.h"
#include "WindowHarness.h"

void Retype(HWND edit, const std::string& text)
{
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    if (text.empty())
        PressKey(edit, VK_DELETE);
    else
        TypeText(edit, text);
}

bool ReadPlan(const char* name, CMenuData& plan)
{
    // The cache is read again: saves in the test replace its entries.
    g_pDatabase->GetMealPlanCache().DeleteAll();
    const MenuListItem* entry = g_pDatabase->FindMealPlan(name, 0);
    if (!entry)
        return false;
    plan.Clear();
    plan.m_idMenu = entry->m_id;
    return g_pDatabase->LoadMealPlan(plan) == 0;
}
