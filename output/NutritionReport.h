#pragma once
// A nutrition facts panel of one NUTRITION record, laid out like a food label:
// narrow (the viewer panel and summaries) or wide (printed recipes and meal
// plans); and the records it is run on: a recipe's, a meal plan's, the
// average per day of calendar entries, the sum of a recipe list, all zeros.

#include "ReportWriter.h"

class CMenuData;
class CObArray;
class CTime;
class CRecordId;
class NUTRITION;

class CNutritionReport : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;

    explicit CNutritionReport(COutputDevice* pDevice);

    void WriteNarrowPanel(const NUTRITION& n);
    void WriteWidePanel(const NUTRITION& n);
    void WriteRecipeNutrition(CRecordId id);
    void WriteMealPlanNutrition(CMenuData& plan);
    // CCalendarItem entries, by date.
    void WriteCalendarNutrition(const CObArray& entries);
    // Recipe list entries (a CRecipeList or a CMenuRecipeList).
    void WriteRecipeListNutrition(const CObArray& recipes);
    void WriteEmptyNutrition();

    int16_t m_bPerDay = 0;
    int16_t m_bMealPlanWithDays = 0;

private:
    void WriteNutrientLines(const NUTRITION& n);
    void Line(const char* format, ...);
};

// The per-serving sum of a list's recipes (CItem or CMenuRecipe entries),
// recalculated and brought into range; recipes that cannot be read add nothing.
void SumRecipeListNutrition(const CObArray& recipes, NUTRITION& total);

// The percent of the daily value that an amount stands for.
// Calendar entries are grouped by their day, whatever the time of day.
bool SameDay(const CTime& a, const CTime& b);

struct DailyValues {
    static double TotalFat(double g) { return g * 100.0 / 65.0; }
    static double SaturatedFat(double g) { return g * 5.0; }
    static double Cholesterol(double mg) { return mg / 3.0; }
    static double Sodium(double mg) { return mg / 24.0; }
    static double Carbohydrate(double g) { return g / 3.0; }
    static double Fiber(double g) { return g * 4.0; }
    static double VitaminA(double iu) { return iu * 0.02; }
    static double VitaminC(double mg) { return mg * 100.0 / 60.0; }
    static double Calcium(double mg) { return mg * 0.125; }
    static double Iron(double mg) { return mg * 100.0 / 18.0; }
};
