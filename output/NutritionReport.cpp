/*
 * Writes nutrition facts as a narrow or a wide panel. The public writers for a recipe, a meal
 * plan, a calendar range and a recipe list each gather one NUTRITION and end in the narrow panel;
 * the wide one is called directly with values the caller has prepared. Flags on the object choose
 * between the "Per Day" and "Per Serving" headings, so they must be set before a panel is written.
 * Both panels share the nutrient rows, whose columns are made by tabs.
 */
#include "NutritionReport.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "CalendarItem.h"
#include "CookbookDatabase.h"
#include "MenuData.h"
#include "MenuRecipe.h"
#include "Nutrition.h"
#include "ObArray.h"
#include "OutputDevice.h"
#include "ParaFormat.h"
#include "RecipeData.h"
#include "RecipeListItem.h"

namespace {

constexpr int kBold = 2;
constexpr int kTabbedIndent = 4;
constexpr int kWideType = 12;

// The recipe's nutrition as read with the nutrition part only, or false.
bool ReadRecipeNutrition(const CRecordId& id, NUTRITION& out)
{
    if (!g_pDatabase)
        return false;
    CRecipeData recipe;
    recipe.m_idRecipe = id;
    if (g_pDatabase->LoadRecipe(recipe, RECIPE_PART_NUTRITION) != 0)
        return false;
    // Reached only after a successful load, so on failure out stays as the caller passed it.
    out.CopyFrom(*recipe.GetNutrition());
    return true;
}

}  // namespace

// Compares the calendar date and ignores the time: 09:00 and 18:00 of one date match, 23:00 and
// 01:00 of the next do not.
bool SameDay(const CTime& a, const CTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

CNutritionReport::CNutritionReport(COutputDevice* pDevice) : CReportWriter(pDevice, kFirstSize) {}

// Formats like printf into a fixed buffer; text beyond kLineSize - 1 characters is cut. A literal
// percent sign must be doubled in the format.
void CNutritionReport::Line(const char* format, ...)
{
    char text[kLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    WriteText(text, 0);
}

// The caller sets the tabbed row style first. Each row has two tabs before the amount, one before
// the unit and one before the percentage, four in all; the headings of both panels rely on that
// count. Sugars and protein leave the last column empty.
void CNutritionReport::WriteNutrientLines(const NUTRITION& n)
{
    Line("Total Fat\t\t%.0lf\tg\t%.0lf%%", n.m_fTotalFat, DailyValues::TotalFat(n.m_fTotalFat));
    Line("  Saturated Fat\t\t%.0lf\tg\t%.0lf%%", n.m_fSatFat, DailyValues::SaturatedFat(n.m_fSatFat));
    Line("Cholesterol\t\t%.0lf\tmg\t%.0lf%%", n.m_fCholesterol, DailyValues::Cholesterol(n.m_fCholesterol));
    Line("Sodium\t\t%.0lf\tmg\t%.0lf%%", n.m_fSodium, DailyValues::Sodium(n.m_fSodium));
    Line("Total Carbohydrate\t\t%.0lf\tg\t%.0lf%%", n.m_fCarbo, DailyValues::Carbohydrate(n.m_fCarbo));
    Line("  Dietary Fiber\t\t%.0lf\tg\t%.0lf%%", n.m_fFiber, DailyValues::Fiber(n.m_fFiber));
    Line("  Sugars\t\t%.0lf\tg", n.m_fSugars);
    Line("Protein\t\t%.0lf\tg", n.m_fProtein);
}

void CNutritionReport::WriteNarrowPanel(const NUTRITION& n)
{
    SetStyle(kBold, 0, 0, 0, 0, 0, 0);
    WriteText(m_bPerDay || m_bMealPlanWithDays ? "Amount Per Day" : "Amount Per Serving", 0);
    SetStyle(0, kParaTabbedRow, kTabbedIndent, 0, 0, 0, 0);
    Line("Calories  %.0lf", n.m_fCalories);
    // Fat counts 9 calories per gram, so 10 g show as 90.
    Line("Calories from Fat  %.0lf", n.m_fTotalFat * 9.0);
    SetStyle(0, 0, 0, 0, 0, 0, 0);
    WriteText("Percent Total Calories From:", 0);
    Line("Fat  %.0lf%%   Protein  %.0lf%%   Carb.  %.0lf%%", n.m_fFatPct, n.m_fProteinPct, n.m_fCarboPct);
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
    SetStyle(0, kParaTabbedRow, kTabbedIndent, 0, 0, 0, 0);
    // Four tabs put this heading above the percentage column of the nutrient rows.
    Line("\t\t\t\t%% Daily");
    Line("\t\t\t\tValue");
    WriteNutrientLines(n);
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
    Line("Vitamin A  %.0lf%%\t\t\t\tVitamin C  %.0lf%%", DailyValues::VitaminA(n.m_fVitaminA),
         DailyValues::VitaminC(n.m_fVitaminC));
    Line("Calcium  %.0lf%%\t\t\t\tIron  %.0lf%%", DailyValues::Calcium(n.m_fCalcium), DailyValues::Iron(n.m_fIron));
}

void CNutritionReport::WriteWidePanel(const NUTRITION& n)
{
    SetStyle(kBold, 0, 0, 0, kWideType, 0, 0);
    WriteText(m_bPerDay ? "Amount Per Day" : "Amount Per Serving", 0);
    SetStyle(0, 0, 0, 0, kWideType, 0, 0);
    Line("Calories  %.0lf        Calories from Fat  %.0lf", n.m_fCalories, n.m_fTotalFat * 9.0);
    WriteText("Percent Total Calories From:", 0);
    Line("Fat   %.0lf%%        Protein   %.0lf%%        Carb.  %.0lf%%", n.m_fFatPct, n.m_fProteinPct,
         n.m_fCarboPct);
    EndLine(1);
    SetStyle(0, kParaTabbedRow, kTabbedIndent, 0, kWideType, 1, 0);
    // Two tabs reach the amount column and two more the percentage column, matching the rows
    // below.
    Line("Nutrient\t\tAmount per\t\t%% Daily");
    Line("\t\tServing\t\tValue");
    WriteNutrientLines(n);
    EndLine(1);
    SetStyle(0, 0, 0, 0, kWideType, 0, 0);
    Line("Vitamin A   %.0lf%%      Vitamin C   %.0lf%%      Calcium   %.0lf%%      Iron   %.0lf%%",
         DailyValues::VitaminA(n.m_fVitaminA), DailyValues::VitaminC(n.m_fVitaminC),
         DailyValues::Calcium(n.m_fCalcium), DailyValues::Iron(n.m_fIron));
}

void CNutritionReport::WriteRecipeNutrition(CRecordId id)
{
    NUTRITION n;
    // When the recipe can't be read, no panel is written at all.
    if (ReadRecipeNutrition(id, n))
        WriteNarrowPanel(n);
}

void CNutritionReport::WriteMealPlanNutrition(CMenuData& plan)
{
    if (g_pDatabase)
        g_pDatabase->GetMealPlanNutrition(plan);
    // Set before the panel, which then reads "Amount Per Day" for a plan with days or meals.
    m_bMealPlanWithDays = plan.HasDayOrMeal() ? 1 : 0;
    WriteNarrowPanel(*plan.GetNutrition());
}

// Shows the average per day over the entries. The entries must be in date order, since a new day
// is counted by comparing each entry with the one before: dates 1, 1, 2 give 2 days, but 1, 2, 1
// would give 3.
void CNutritionReport::WriteCalendarNutrition(const CObArray& entries)
{
    NUTRITION total;
    // An empty list returns before the division, as there would be no days to divide by.
    if (entries.GetSize() == 0) {
        WriteNarrowPanel(total);
        return;
    }
    m_bPerDay = 1;
    int days = 0;
    const CCalendarItem* previous = nullptr;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CCalendarItem* entry = dynamic_cast<const CCalendarItem*>(entries.GetAt(i));
        if (!entry)
            continue;
        // Counted before the kind is looked at, so a day holding only other entries still lowers
        // the average, while a date without entries does not.
        if (!previous || !SameDay(entry->m_Date, previous->m_Date))
            ++days;
        previous = entry;
        NUTRITION n;
        if (entry->m_cKind == 'R' && ReadRecipeNutrition(entry->m_id, n))
            total.Add(n);
    }
    total.Divide(days);
    total.Recalculate();
    WriteNarrowPanel(total);
}

void SumRecipeListNutrition(const CObArray& recipes, NUTRITION& total)
{
    // Starts afresh, so whatever the caller had in total is not added in.
    total = NUTRITION();
    for (int i = 0; i < recipes.GetSize(); ++i) {
        // The list may mix both element types; each keeps its recipe id in a different member. An
        // id with number 0 is skipped below without a database read.
        CRecordId id;
        if (const auto* item = dynamic_cast<const CItem*>(recipes.GetAt(i)))
            id = item->m_id;
        else if (const auto* recipe = dynamic_cast<const CMenuRecipe*>(recipes.GetAt(i)))
            id = recipe->m_idRecipe;
        NUTRITION n;
        if (id.GetNumber() != 0 && ReadRecipeNutrition(id, n))
            total.Add(n);
    }
    total.Recalculate();
    total.ClampValues();
}

void CNutritionReport::WriteRecipeListNutrition(const CObArray& recipes)
{
    NUTRITION total;
    SumRecipeListNutrition(recipes, total);
    WriteNarrowPanel(total);
}

void CNutritionReport::WriteEmptyNutrition()
{
    // Takes the same closing steps as a list sum, but with no recipe added.
    NUTRITION n;
    n.Recalculate();
    n.ClampValues();
    WriteNarrowPanel(n);
}
