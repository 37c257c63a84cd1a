#pragma once
// A meal plan laid out by day and meal, with the note on excluded items and
// optionally its nutrition facts; and the Specials list with its heading and
// optionally a nutrition summary. Recipe and text lines are clickable regions
// in a text window: the region number counts them from 0 in list order.

#include "ReportWriter.h"

class CCustObList;
class CMenuData;
class CMenuRecipeList;

class CMealPlanReport : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;

    explicit CMealPlanReport(COutputDevice* pDevice);

    // 1 for no plan, else 0.
    int WritePrinted(CMenuData* pPlan, const PrintLayout* pLayout);
    // Always 1; no nutrition on screen.
    int WriteScreen(CMenuData* pPlan, const PrintLayout* pLayout);
    void SetMealPlan(CMenuData* pPlan);
    // True when a text item was written.
    bool WriteItems(const CCustObList& items, bool indent);
    void WriteNutritionSummary(bool wide);

    CMenuData* m_pPlan = nullptr;  // the caller's

private:
    void WriteBody();
};

class CSpecialsReport : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;

    explicit CSpecialsReport(COutputDevice* pDevice);

    int WriteScreen(const CMenuRecipeList& list);  // 1
    int WritePrinted(const CMenuRecipeList& list, const PrintLayout* pLayout);  // 0

private:
    void WriteList(const CMenuRecipeList& list);
    void WriteNutritionSummary(const CMenuRecipeList& list);
};
