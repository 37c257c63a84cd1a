/*
 * Converts between times and local calendar days, and builds day steps, spans and SQL date ranges
 * on that. Functions that step or compare times first reduce them to year, month and day with
 * LocalDateParts and then rebuild midnight with LocalMidnight, so the time of day drops out. The
 * text functions share one parser that works by position.
 */
#include "CalendarDays.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "resource.h"

time_t LocalMidnight(int year, int month, int day)
{
    std::tm parts{};
    parts.tm_year = (year < 1900 ? 1900 : year) - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_isdst = -1;  // the conversion decides
    return std::mktime(&parts);
}

void LocalDateParts(time_t date, int& year, int& month, int& day)
{
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &date);
#else
    localtime_r(&date, &parts);
#endif
    year = parts.tm_year + 1900;
    month = parts.tm_mon + 1;
    day = parts.tm_mday;
}

time_t AddCalendarDays(time_t date, int days)
{
    int year = 0, month = 0, day = 0;
    LocalDateParts(date, year, month, day);
    // mktime carries an out-of-range day into the next months.
    return LocalMidnight(year, month, day + days);
}

int CalendarDaysBetween(time_t from, time_t to)
{
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    LocalDateParts(from, y1, m1, d1);
    LocalDateParts(to, y2, m2, d2);
    // Midnights differ by whole days give or take a daylight-saving hour.
    const double seconds = std::difftime(LocalMidnight(y2, m2, d2), LocalMidnight(y1, m1, d1));
    // Across a 23-hour day the difference is 82800 seconds, or 0.96 days; rounding gives 1 where
    // truncation would give 0.
    return static_cast<int>(std::lround(seconds / 86400.0));
}

std::vector<time_t> DaysBetweenInclusive(time_t a, time_t b)
{
    const int span = CalendarDaysBetween(a, b);
    const time_t first = span >= 0 ? a : b;
    std::vector<time_t> days;
    for (int i = 0; i <= std::abs(span); ++i)
        days.push_back(AddCalendarDays(first, i));
    return days;
}

namespace {

// Takes month and day from fixed positions and the year from the last four characters, so
// "03/15/2024" gives 3, 15 and 2024. Separators are not checked.
bool SplitDateText(const char* text, int& year, int& month, int& day)
{
    if (!text || std::strlen(text) < 10)
        return false;
    const size_t n = std::strlen(text);
    month = std::atoi(std::string(text, 2).c_str());
    day = std::atoi(std::string(text + 3, 2).c_str());
    year = std::atoi(text + n - 4);
    return true;
}

}  // namespace

time_t DateFromText(const char* text)
{
    int year = 0, month = 0, day = 0;
    if (!SplitDateText(text, year, month, day))
        return 0;
    return LocalMidnight(year, month, day);
}

std::string SqlDateFromText(const char* text)
{
    int year = 0, month = 0, day = 0;
    if (!SplitDateText(text, year, month, day))
        return std::string();
    char sql[32];
    std::snprintf(sql, sizeof sql, "%04d-%02d-%02d", year < 1900 ? 1900 : year, month, day);
    return sql;
}

std::vector<DateRange> RangesOfSelection(const std::vector<SelectedDay>& days)
{
    std::vector<DateRange> ranges;
    size_t start = 0;
    // Serials 5, 6, 6, 7, 10 give two ranges, 5 to 7 and 10 to 10; a repeated day does not break a
    // run.
    while (start < days.size()) {
        size_t end = start;
        while (end + 1 < days.size() &&
               (days[end + 1].serial == days[end].serial || days[end + 1].serial == days[end].serial + 1))
            ++end;
        ranges.push_back({SqlDateFromText(days[start].text.c_str()), SqlDateFromText(days[end].text.c_str())});
        start = end + 1;
    }
    return ranges;
}

CString DaysSelectedText(long count)
{
    char text[64];
    // The loaded format must take a long and then a string.
    std::snprintf(text, sizeof text, LoadStringById(IDS_DAYS_SELECTED), count, count >= 2 ? "s" : "");
    return text;
}
