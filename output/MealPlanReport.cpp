/*
 * Lays out a meal plan, or a plain list of recipe names, on an output device through the styles
 * and text calls of CReportWriter. For a plan, both public writers store the pointer, apply the
 * print options and reset the blank line count before WriteBody runs; that writes name and
 * description, then hands the items to WriteItems, whose result decides whether a closing note
 * follows. Nutrition is added only in print and only when the settings ask for it, by a
 * CNutritionReport on the same device. The recipe list follows the same pattern.
 */
#include "MealPlanReport.h"

#include <cstdio>
#include <string>

#include "CookbookDatabase.h"
#include "CustObList.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "Messages.h"
#include "Nutrition.h"
#include "NutritionReport.h"
#include "OutputDevice.h"
#include "ParaFormat.h"
#include "ReportText.h"
#include "RecipeData.h"
#include "System.h"
#include "resource.h"

namespace {

constexpr int kItalic = 1, kBold = 2;
constexpr int kRegionType = kTypeRegion;  // 19
// Passed as the fifth argument of SetStyle to tell the kinds of line apart: day heading, meal
// heading, text item, and items that are neither recipe nor text.
constexpr int kDayType = 22, kMealType = 23, kTextType = 21, kOtherType = 20;
const char kIndent[] = "      ";

}  // namespace

CMealPlanReport::CMealPlanReport(COutputDevice* pDevice) : CReportWriter(pDevice, kFirstSize) {}

void CMealPlanReport::SetMealPlan(CMenuData* pPlan)
{
    m_pPlan = pPlan;
    m_nBlankLines = 0;
}

int CMealPlanReport::WritePrinted(CMenuData* pPlan, const PrintLayout* pLayout)
{
    if (!pPlan)
        return 1;
    m_pPlan = pPlan;
    ApplyPrintOptions(pLayout);
    m_nBlankLines = 0;
    WriteBody();
    if (m_pSettings && m_pSettings->nMealPlanNutrition != 0) {
        // This comes before the summary because the summary reads the nutrition held by the plan
        // itself. Without a database the plan's present values are printed.
        if (g_pDatabase)
            g_pDatabase->GetMealPlanNutrition(*m_pPlan);
        EndLine(1);
        WriteNutritionSummary(true);
    }
    return 0;
}

int CMealPlanReport::WriteScreen(CMenuData* pPlan, const PrintLayout* pLayout)
{
    if (pPlan) {
        m_pPlan = pPlan;
        ApplyPrintOptions(pLayout);
        m_nBlankLines = 0;
        WriteBody();
    }
    return 1;
}

// Needs m_pPlan set; both callers test the plan first.
void CMealPlanReport::WriteBody()
{
    SetStyle(kBold, kParaCentred, 0, 160, 0, 0, 0);
    std::snprintf(m_szLine, sizeof m_szLine, "%s", m_pPlan->m_strName.c_str());
    WriteText(m_pPlan->m_strName, 0);
    ShowStatusText("Preparing meal plan: %s", m_pPlan->m_strName.c_str());
    EndLine(1);
    SetStyle(kItalic, kParaCentred, 0, 0, 0, 0, 0);
    WriteText(m_pPlan->m_strDescription, 0);
    EndLine(1);
    SetStyle(0, kParaCentred, 0, 0, kRegionType, 0, 0);
    m_nBlankLines = 1;
    // True as soon as the plan holds one text item ('E'), and that alone brings the note below.
    const bool excluded = WriteItems(m_pPlan->GetItems(), false);
    EndLine(1);
    // The rule goes straight to the device, so a missing or aborted device has to be ruled out
    // here.
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
    if (excluded) {
        CString note = LoadStringById(IDS_EXCLUDED_ITEMS_NOTE);
        std::snprintf(m_szLine, sizeof m_szLine, "%s", note.c_str());
        EndLine(1);
        SetStyle(kItalic, kParaCentred, 0, 0, 0, 0, 0);
        WriteText(m_szLine, 0);
        EndLine(1);
    }
}

// Day and meal headings are written only when the value changes from the item before, so the list
// should come grouped: days 1, 2, 1 would give "Day 1:" twice. Works without a plan too; then no
// day is filled in and each recipe shows its own servings.
bool CMealPlanReport::WriteItems(const CCustObList& items, bool indent)
{
    // Starts at -1 because it is raised before use, which gives the first recipe or text item
    // number 0.
    int32_t region = -1;
    int lastDay = 0;
    int lastMeal = 0;
    bool continuing = false;
    bool wroteText = false;
    std::string pending;
    const bool hasDays = m_pPlan ? m_pPlan->HasDayOrMeal() : false;
    char text[kLineSize + 16];
    for (POSITION p = items.GetHeadPosition(); p;) {
        const CMenuItem* item = dynamic_cast<const CMenuItem*>(items.GetNext(p));
        if (!item)
            continue;
        int day = item->m_nDay;
        // In a plan that uses days or meals, an item without a day goes under day 1. Days 0, 0, 2
        // give the headings "Day 1:" and "Day 2:".
        if (hasDays && day == 0)
            day = 1;
        if (day != 0 && day != lastDay) {
            lastDay = day;
            // Forgetting the meal makes its heading appear again under the new day, even when both
            // days open with the same meal.
            lastMeal = 0;
            SetStyle(0, 0, 0, 0, kDayType, 0, 0);
            std::snprintf(text, sizeof text, "Day %d:", day);
            WriteText(text, 0);
        }
        if (item->m_nMeal >= 1 && item->m_nMeal <= kMaxMeal && item->m_nMeal != lastMeal) {
            SetStyle(0, 0, 0, 0, kMealType, 0, 0);
            WriteText(("   " + std::string(MealName(item->m_nMeal).c_str())).c_str(), 0);
            lastMeal = item->m_nMeal;
        }
        const char kind = item->m_strType.IsEmpty() ? 0 : item->m_strType[0];
        std::string line = indent ? kIndent : "";
        if (kind == 'R') {
            ++region;
            SetStyle(0, kParaCentred, 0, 0, kRegionType, 0, region);
            // A serving count set on the plan overrides the item's own; 0 means the plan has none.
            // With 6 on the plan and 4 on the item the line ends in "  (6)".
            const int servings = m_pPlan && m_pPlan->m_nServings ? m_pPlan->m_nServings : item->m_nServings;
            std::snprintf(text, sizeof text, "  (%d)", servings);
            line += item->m_strText.c_str();
            line += text;
        } else if (kind == 'E') {
            // Each text item takes a number, even one whose text is joined to the next, so the
            // numbers count items and not lines written. For a recipe followed by two joined texts
            // they run 0, 1, 2.
            ++region;
            SetStyle(kItalic, kParaCentred, 0, 0, kTextType, 0, region);
            wroteText = true;
            // The indent is put in only when a new text begins; a continued one is appended to
            // what pending already holds.
            if (!continuing)
                pending = indent ? kIndent : "";
            pending += item->m_strText.c_str();
            continuing = TakeContinuation(pending);
            // Nothing is written yet: the text waits in pending for the next text item or for the
            // end of the list.
            if (continuing)
                continue;
            line = pending;
        } else {
            SetStyle(0, kParaCentred, 0, 0, kOtherType, 0, 0);
            line = item->m_strText.c_str();
        }
        WriteText(line.c_str(), 0);
        EndLine(0);
    }
    // A caret on the last text item has nothing left to wait for.
    if (continuing) {
        WriteText(pending.c_str(), 0);
        EndLine(0);
    }
    return wroteText;
}

void CMealPlanReport::WriteNutritionSummary(bool wide)
{
    if (!m_pPlan)
        return;
    NUTRITION n;
    // Clamping works on a copy, so the plan keeps its unclamped values.
    n.CopyFrom(*m_pPlan->GetNutrition());
    n.ClampValues();
    CNutritionReport report(m_pDevice);
    if (wide)
        report.WriteWidePanel(n);
    else
        report.WriteNarrowPanel(n);
    EndLine(0);
}

// ---- Specials ----

CSpecialsReport::CSpecialsReport(COutputDevice* pDevice) : CReportWriter(pDevice, kFirstSize) {}

int CSpecialsReport::WriteScreen(const CMenuRecipeList& list)
{
    m_nBlankLines = 0;
    WriteList(list);
    return 1;
}

int CSpecialsReport::WritePrinted(const CMenuRecipeList& list, const PrintLayout* pLayout)
{
    ApplyPrintOptions(pLayout);
    m_nBlankLines = 0;
    WriteList(list);
    // The recipe list has no setting of its own and follows the one for meal plans.
    if (m_pSettings && m_pSettings->nMealPlanNutrition != 0) {
        EndLine(1);
        WriteNutritionSummary(list);
    }
    return 0;
}

void CSpecialsReport::WriteList(const CMenuRecipeList& list)
{
    SetStyle(kBold, kParaCentred, 0, 160, 0, 0, 0);
    WriteText(LoadStringById(IDS_SPECIALS_HEADING), 0);
    EndLine(1);
    SetStyle(0, kParaCentred, 0, 0, kRegionType, 0, 0);
    for (int i = 0; i < list.GetSize(); ++i) {
        const CMenuRecipe* entry = dynamic_cast<const CMenuRecipe*>(list.GetAt(i));
        if (!entry)
            continue;
        WriteText(entry->m_strName, 0);
        EndLine(1);
    }
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
}

// Adds up the nutrition of the listed recipes; the result is a sum over the list, not an average.
// A recipe listed twice counts twice, and one that fails to load adds nothing.
void CSpecialsReport::WriteNutritionSummary(const CMenuRecipeList& list)
{
    NUTRITION total;
    for (int i = 0; i < list.GetSize(); ++i) {
        const CMenuRecipe* entry = dynamic_cast<const CMenuRecipe*>(list.GetAt(i));
        if (!entry || !g_pDatabase)
            continue;
        CRecipeData recipe;
        recipe.m_idRecipe = entry->m_idRecipe;
        // Only the nutrition part is read, and 0 is the result for success.
        if (g_pDatabase->LoadRecipe(recipe, RECIPE_PART_NUTRITION) == 0)
            total.Add(*recipe.GetNutrition());
    }
    // Both steps run once on the finished sum, with the clamping last.
    total.Recalculate();
    total.ClampValues();
    SetStyle(0, kParaTabbedRow, 4, 0, 0, 0, 0);
    CNutritionReport report(m_pDevice);
    report.WriteNarrowPanel(total);
}
