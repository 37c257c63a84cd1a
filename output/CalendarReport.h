#pragma once
// The meals planned for a range of dates, grouped by date and meal, and the
// average nutrition per day of the same entries.

#include "ReportWriter.h"

class CObArray;

class CCalendarReport : public CReportWriter {
public:
    static constexpr int kFirstSize = 2000;

    explicit CCalendarReport(COutputDevice* pDevice);

    // The entries are CCalendarItem records by date, then meal.
    int WritePrinted(const CObArray& entries, const PrintLayout* pLayout);  // 0
    void WriteScreen(const CObArray& entries, const PrintLayout* pLayout);
    void WriteNutritionPrinted(const CObArray& entries);

private:
    void WriteDateRange(const CObArray& entries);
    void WriteEntries(const CObArray& entries);
    void WriteDayNutrition(const CObArray& entries);
    void WriteHeading(UINT id);
    void WriteNoItems();
};
