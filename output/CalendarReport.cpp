/*
 * Writes a meal calendar to an output device, either as a list of entries or as nutrition under a
 * heading and date range. WriteEntries makes one pass and starts a new date or meal heading when
 * the value differs from the one before, so the entries must arrive sorted by date, then meal.
 * WriteDateRange relies on the same order when it takes the first and last entries as the ends of
 * the range. The nutrition itself is left to a CNutritionReport on the same device.
 */
#include "CalendarReport.h"

#include <cstdio>
#include <string>

#include "CalendarItem.h"
#include "NutritionReport.h"
#include "ObArray.h"
#include "OutputDevice.h"
#include "ParaFormat.h"
#include "ReportText.h"
#include "System.h"
#include "TextUtil.h"
#include "resource.h"

namespace {

constexpr int kItalic = 1, kBold = 2, kUnderline = 4;

const CCalendarItem* EntryAt(const CObArray& entries, int i)
{
    return dynamic_cast<const CCalendarItem*>(entries.GetAt(i));
}

// The date in the given form, every number without its leading zeros.
std::string DateText(const CTime& date, const char* format)
{
    CString text = date.Format(format);
    std::string s = text.c_str();
    // The text is edited in place as a C string, and returning it through c_str() ends the result
    // at the first zero, which drops the extra terminator and whatever a shortened text leaves
    // behind.
    s.push_back('\0');
    StripLeadingZeros(&s[0]);
    return s.c_str();
}

const char kRangeFormat[] = "%A, %B %d, %Y";
const char kDayFormat[] = "%A, %B %d";

}  // namespace

CCalendarReport::CCalendarReport(COutputDevice* pDevice) : CReportWriter(pDevice, kFirstSize) {}

void CCalendarReport::WriteHeading(UINT id)
{
    SetStyle(kBold, kParaCentred, 0, 160, 0, 0, 0);
    WriteText(LoadStringById(id), 0);
    EndLine(1);
}

void CCalendarReport::WriteNoItems()
{
    SetStyle(kBold, 0, 0, 100, 0, 0, 0);
    WriteText(LoadStringById(IDS_NO_CALENDAR_ITEMS), 0);
}

int CCalendarReport::WritePrinted(const CObArray& entries, const PrintLayout* pLayout)
{
    ApplyPrintOptions(pLayout);
    m_nBlankLines = 0;
    WriteHeading(IDS_CALENDAR_HEADING);
    if (entries.GetSize() == 0) {
        WriteNoItems();
        return 0;
    }
    WriteDateRange(entries);
    WriteEntries(entries);
    return 0;
}

void CCalendarReport::WriteScreen(const CObArray& entries, const PrintLayout* pLayout)
{
    if (entries.GetSize() == 0) {
        SetStyle(0, 0, 0, 100, 0, 0, 0);
        WriteText(LoadStringById(IDS_NO_CALENDAR_ITEMS), 0);
        return;
    }
    ApplyPrintOptions(pLayout);
    m_nBlankLines = 0;
    WriteEntries(entries);
}

void CCalendarReport::WriteNutritionPrinted(const CObArray& entries)
{
    ApplyPrintOptions(nullptr);
    m_nBlankLines = 0;
    WriteHeading(IDS_CALENDAR_NUTRITION);
    if (entries.GetSize() == 0) {
        WriteNoItems();
        return;
    }
    WriteDateRange(entries);
    EndLine(1);
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
    EndLine(1);
    WriteDayNutrition(entries);
}

void CCalendarReport::WriteDateRange(const CObArray& entries)
{
    const CCalendarItem* first = EntryAt(entries, 0);
    const CCalendarItem* last = EntryAt(entries, static_cast<int>(entries.GetSize()) - 1);
    if (!first || !last)
        return;
    SetStyle(kBold, kParaCentred, 0, 120, 0, 0, 0);
    std::string from = DateText(first->m_Date, kRangeFormat);
    std::string to = DateText(last->m_Date, kRangeFormat);
    // Compared as text without the time of day, so a calendar whose entries all fall on one date
    // prints no range.
    if (from == to)
        return;
    WriteText(("From " + from).c_str(), 0);
    WriteText(("To " + to).c_str(), 0);
}

void CCalendarReport::WriteEntries(const CObArray& entries)
{
    bool haveDate = false;
    CTime lastDate;
    int lastMeal = 0;
    bool excluded = false;
    bool continuing = false;
    std::string pending;
    for (int i = 0; i < entries.GetSize(); ++i) {
        const CCalendarItem* entry = EntryAt(entries, i);
        if (!entry)
            continue;
        if (!haveDate || !SameDay(entry->m_Date, lastDate)) {
            if (haveDate)
                EndLine(1);
            SetStyle(kBold | kUnderline, 0, 0, 120, 0, 0, 0);
            WriteText(DateText(entry->m_Date, kDayFormat).c_str(), 0);
            lastDate = entry->m_Date;
            haveDate = true;
            // Forgetting the meal gives the new day its own meal heading, even when it opens with
            // the meal that closed the day before.
            lastMeal = 0;
        }
        // A meal number outside 1..kMaxMeal prints no heading and leaves lastMeal as it was, so
        // the entry simply follows the lines above it.
        if (entry->m_nMeal >= 1 && entry->m_nMeal <= kMaxMeal && entry->m_nMeal != lastMeal) {
            SetStyle(kBold, 0, 0, 110, 0, 0, 0);
            EndLine(1);
            WriteText(MealName(entry->m_nMeal), 0);
            lastMeal = entry->m_nMeal;
        }
        if (entry->m_cKind == 'R') {
            SetStyle(0, kParaIndented, 4, 0, 21, 0, 0);
            WriteText(entry->m_strName, 0);
        } else if (entry->m_cKind == 'E') {
            SetStyle(kItalic, kParaIndented, 5, 0, 21, 0, 0);
            excluded = true;
            // One 'E' text can be spread over several entries: pieces gather in pending while
            // TakeContinuation returns true, and the whole is written once it returns false.
            if (!continuing)
                pending.clear();
            pending += entry->m_strName.c_str();
            continuing = TakeContinuation(pending);
            if (continuing)
                continue;
            WriteText(pending.c_str(), 0);
        } else {
            SetStyle(0, kParaIndented, 5, 0, 20, 0, 0);
            WriteText(entry->m_strName, 0);
        }
    }
    // The entries can run out while a text still waits for its next piece; what has been gathered
    // is written here instead of being lost.
    if (continuing)
        WriteText(pending.c_str(), 0);
    EndLine(1);
    if (m_pDevice && !m_pDevice->IsAborted())
        m_pDevice->WriteRule(2);
    // One note after the rule covers the whole calendar, however many 'E' entries it had.
    if (excluded) {
        CString note = LoadStringById(IDS_EXCLUDED_ITEMS_NOTE);
        EndLine(1);
        SetStyle(kItalic, kParaCentred, 0, 0, 0, 0, 0);
        WriteText(note, 0);
        EndLine(1);
    }
}

void CCalendarReport::WriteDayNutrition(const CObArray& entries)
{
    CNutritionReport report(m_pDevice);
    report.WriteCalendarNutrition(entries);
}
