#pragma once
// Calendar days as the meal calendar counts them: local midnights, stepped by
// calendar days (never by 86,400 seconds, which across a daylight-saving
// change lands on the wrong day), runs of selected days turned into date
// ranges, and the texts the calendar dialogs show.

#include <ctime>
#include <string>
#include <vector>

#include "CString.h"

// Local midnight of the day; a year before 1900 counts as 1900.
time_t LocalMidnight(int year, int month, int day);
void LocalDateParts(time_t date, int& year, int& month, int& day);
// Local midnight of the day `days` calendar days after (or before) date's day.
time_t AddCalendarDays(time_t date, int days);
// Calendar days from the day of `from` to the day of `to`.
int CalendarDaysBetween(time_t from, time_t to);
// Every day from the earlier to the later of the two, both included, as local midnights.
std::vector<time_t> DaysBetweenInclusive(time_t a, time_t b);
// "MM/DD/YYYY" (the calendar's date text) as local midnight; 0 for a text too short.
time_t DateFromText(const char* text);
// "YYYY-MM-DD" from "MM/DD/YYYY"; empty for a text too short.
std::string SqlDateFromText(const char* text);

// A selected day: its day number (grows by one per day) and its date text.
struct SelectedDay {
    long serial;
    std::string text;
};
struct DateRange {
    std::string first;  // SQL dates
    std::string last;
};
// The runs of consecutive days of an ascending selection, each as one range.
std::vector<DateRange> RangesOfSelection(const std::vector<SelectedDay>& days);

// "%ld day%s selected" with the plural ending for 2 or more.
CString DaysSelectedText(long count);
