// Calendar days across both daylight-saving changes, with the time zone
// pinned: stepping, counting and ranges keep every day, including the last
// one of a range across the autumn change (where 86,400-second steps from
// midnight land on 23:00 of the same day).

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "CalendarDays.h"

namespace {

class TimeZone {
public:
    explicit TimeZone(const char* tz)
    {
        const char* before = std::getenv("TZ");
        m_had = before != nullptr;
        if (m_had)
            m_before = before;
        Set(tz);
    }
    ~TimeZone()
    {
        if (m_had)
            Set(m_before.c_str());
        else
            Unset();
    }

private:
    static void Set(const char* tz)
    {
#ifdef _WIN32
        _putenv_s("TZ", tz);
        _tzset();
#else
        setenv("TZ", tz, 1);
        tzset();
#endif
    }
    static void Unset()
    {
#ifdef _WIN32
        _putenv_s("TZ", "");
        _tzset();
#else
        unsetenv("TZ");
        tzset();
#endif
    }
    bool m_had = false;
    std::string m_before;
};

std::string Day(time_t t)
{
    int y = 0, m = 0, d = 0;
    LocalDateParts(t, y, m, d);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    return text;
}

// Whether this C library applies the zone's daylight saving at all.
bool ZoneHasSummerTime()
{
    std::tm winter{};
    winter.tm_year = 126, winter.tm_mon = 0, winter.tm_mday = 15, winter.tm_isdst = -1;
    std::tm summer{};
    summer.tm_year = 126, summer.tm_mon = 6, summer.tm_mday = 15, summer.tm_isdst = -1;
    std::mktime(&winter);
    std::mktime(&summer);
    return winter.tm_isdst == 0 && summer.tm_isdst > 0;
}

struct Zone {
    const char* tz;
    int springMonth, springDay;  // the day the clocks go forward in 2026
    int autumnMonth, autumnDay;  // the day they go back
};
const Zone kZones[] = {
    {"EST5EDT,M3.2.0,M11.1.0", 3, 8, 11, 1},
    {"CET-1CEST,M3.5.0,M10.5.0/3", 3, 29, 10, 25},
};

}  // namespace

TEST(CalendarDaysTest, StepsAndCountsKeepEveryDayAcrossBothChanges)
{
    for (const Zone& zone : kZones) {
        TimeZone pinned(zone.tz);
        if (!ZoneHasSummerTime())
            GTEST_SKIP() << "this C library does not apply " << zone.tz;
        struct Case {
            int month, day, step;
            const char* expected;
        };
        const time_t spring = LocalMidnight(2026, zone.springMonth, zone.springDay);
        const time_t autumn = LocalMidnight(2026, zone.autumnMonth, zone.autumnDay);
        for (time_t change : {spring, autumn}) {
            const time_t before = AddCalendarDays(change, -1);
            EXPECT_EQ(1, CalendarDaysBetween(before, change)) << zone.tz << " " << Day(change);
            EXPECT_EQ(2, CalendarDaysBetween(before, AddCalendarDays(change, 1)));
            EXPECT_EQ(-2, CalendarDaysBetween(AddCalendarDays(change, 1), before));
            // The days before and after the change are one day apart each way.
            EXPECT_NE(Day(before), Day(change));
            EXPECT_NE(Day(change), Day(AddCalendarDays(change, 1)));
            // Each step lands on a midnight.
            std::tm parts{};
            const time_t next = AddCalendarDays(before, 1);
#ifdef _WIN32
            localtime_s(&parts, &next);
#else
            localtime_r(&next, &parts);
#endif
            EXPECT_EQ(0, parts.tm_hour) << zone.tz << " " << Day(next);
        }
        // A week across the autumn change keeps its last day.
        const std::vector<time_t> week = DaysBetweenInclusive(AddCalendarDays(autumn, -3), AddCalendarDays(autumn, 3));
        ASSERT_EQ(7u, week.size()) << zone.tz;
        EXPECT_EQ(Day(AddCalendarDays(autumn, 3)), Day(week.back()));
        for (size_t i = 1; i < week.size(); ++i)
            EXPECT_EQ(1, CalendarDaysBetween(week[i - 1], week[i]));
        // And across the spring change, given the other way round.
        const std::vector<time_t> back = DaysBetweenInclusive(AddCalendarDays(spring, 2), AddCalendarDays(spring, -2));
        ASSERT_EQ(5u, back.size());
        EXPECT_EQ(Day(AddCalendarDays(spring, -2)), Day(back.front()));
        EXPECT_EQ(Day(AddCalendarDays(spring, 2)), Day(back.back()));
        // Whole days from a base date, as Make Meal Plan counts them.
        EXPECT_EQ(7, CalendarDaysBetween(AddCalendarDays(autumn, -3), AddCalendarDays(autumn, 4)));
    }
}

TEST(CalendarDaysTest, DateTextsTurnIntoMidnightsAndSqlDates)
{
    TimeZone pinned(kZones[0].tz);
    EXPECT_EQ("2026-05-10", Day(DateFromText("05/10/2026")));
    EXPECT_EQ(LocalMidnight(1900, 3, 4), DateFromText("03/04/1850")) << "before 1900 counts as 1900";
    EXPECT_EQ("1900-03-04", SqlDateFromText("03/04/1850"));
    EXPECT_EQ(0, DateFromText("5/1/26"));
    EXPECT_EQ("2026-05-10", SqlDateFromText("05/10/2026"));
    EXPECT_EQ("", SqlDateFromText(""));
    EXPECT_EQ("2026-12-31", Day(AddCalendarDays(LocalMidnight(2026, 12, 30), 1)));
    EXPECT_EQ("2027-01-01", Day(AddCalendarDays(LocalMidnight(2026, 12, 30), 2)));
}

TEST(CalendarDaysTest, RunsOfSelectedDaysBecomeRanges)
{
    struct Case {
        std::vector<SelectedDay> days;
        std::vector<std::pair<std::string, std::string>> ranges;
    } cases[] = {
        {{}, {}},
        {{{10, "05/05/2026"}}, {{"2026-05-05", "2026-05-05"}}},
        // 1 to 3 and 5 May: two ranges.
        {{{6, "05/01/2026"}, {7, "05/02/2026"}, {8, "05/03/2026"}, {10, "05/05/2026"}},
         {{"2026-05-01", "2026-05-03"}, {"2026-05-05", "2026-05-05"}}},
        // Across a month's end the day numbers still grow by one.
        {{{100, "04/30/2026"}, {101, "05/01/2026"}, {103, "05/03/2026"}, {104, "05/04/2026"}},
         {{"2026-04-30", "2026-05-01"}, {"2026-05-03", "2026-05-04"}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, std::string>> got;
        for (const DateRange& range : RangesOfSelection(c.days))
            got.emplace_back(range.first, range.last);
        EXPECT_EQ(c.ranges, got) << c.days.size() << " days";
    }
}

TEST(CalendarDaysTest, TheCountTextIsPluralFromTwoDays)
{
    EXPECT_STREQ("0 day selected", DaysSelectedText(0));
    EXPECT_STREQ("1 day selected", DaysSelectedText(1));
    EXPECT_STREQ("2 days selected", DaysSelectedText(2));
}
