/*
 * Checks calendar times and time spans: fields turned into seconds and back, carrying, formatting,
 * arithmetic and the four bytes each takes in an archive. Tests that run in the host's zone
 * compare only results that hold whatever that zone is. Those that need exact UTC counts for local
 * times use a fixture that switches the process to US Eastern rules and restores TZ afterwards.
 * Both kinds share one walk over the noons of a year, with a looser limit where the zone is
 * unknown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "ArchiveHelpers.h"
#include "Time.h"

#ifndef _WIN32
namespace {

// Puts the process into the US Eastern zone for one test and back afterwards.
// Natively only: under Wine the C library keeps the host's daylight rules
// whatever TZ says.
class EasternTime : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The text is copied because the pointer from getenv may not survive the setenv below.
        // m_hadOld keeps an unset TZ apart from an empty one, which m_old alone could not do.
        const char* old = std::getenv("TZ");
        m_hadOld = old != nullptr;
        if (old)
            m_old = old;
        // Five hours behind UTC in winter and four in summer, from the second Sunday of March to
        // the first Sunday of November: 14 March and 7 November in 2021. tzset makes the C library
        // take up the new value.
        setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        tzset();
    }
    void TearDown() override
    {
        // A TZ that was absent has to be removed again, since an empty one would mean UTC and not
        // the system's own zone.
        if (m_hadOld)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadOld = false;
    std::string m_old;
};

}  // namespace
#endif

TEST(Times, FieldsRoundTrip)
{
    struct Row {
        int y, mo, d, h, mi, s;
        int dayOfWeek;  // 1 Sunday
    } rows[] = {
        {1970, 1, 2, 0, 0, 0, 6},       // the first whole day in every zone, a Friday
        {2000, 2, 29, 13, 14, 15, 3},   // a leap day, a Tuesday
        {2023, 1, 1, 0, 0, 0, 1},       // a Sunday
        {2021, 7, 1, 12, 0, 0, 5},      // summer
        {2037, 12, 31, 23, 59, 59, 5},  // the end of the signed 32-bit range is near
    };
    for (const Row& r : rows) {
        CTime t(r.y, r.mo, r.d, r.h, r.mi, r.s);
        ASSERT_GT(t.GetTime(), 0) << r.y;
        EXPECT_EQ(r.y, t.GetYear());
        EXPECT_EQ(r.mo, t.GetMonth());
        EXPECT_EQ(r.d, t.GetDay());
        EXPECT_EQ(r.h, t.GetHour());
        EXPECT_EQ(r.mi, t.GetMinute());
        EXPECT_EQ(r.s, t.GetSecond());
        EXPECT_EQ(r.dayOfWeek, t.GetDayOfWeek()) << r.y << "-" << r.mo << "-" << r.d;
        struct tm tm;
        // GetLocalTm fills the caller's struct and returns its address. tm_year counts from 1900,
        // so 2021 is held as 121.
        ASSERT_EQ(&tm, t.GetLocalTm(&tm));
        EXPECT_EQ(r.y - 1900, tm.tm_year);
    }
}

TEST(Times, FieldsOutOfRangeCarry)
{
    // February 2021 has 28 days, so day 30 is two past its end and becomes 2 March. Hour 24 on 31
    // December carries through day, month and year at once.
    struct Row {
        const char* what;
        CTime t;
        const char* expected;
    } rows[] = {
        {"day 30 of February", CTime(2021, 2, 30, 0, 0, 0), "2021-03-02 00:00:00"},
        {"hour 24", CTime(2021, 12, 31, 24, 0, 0), "2022-01-01 00:00:00"},
        {"90 minutes", CTime(2021, 5, 5, 10, 90, 0), "2021-05-05 11:30:00"},
        {"month 13", CTime(2021, 13, 1, 0, 0, 0), "2022-01-01 00:00:00"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CString(r.expected), r.t.Format("%Y-%m-%d %H:%M:%S")) << r.what;
}

TEST(Times, BeforeTheEpochIsInvalidOnBothBuilds)
{
    // Even twelve hours west of Greenwich this midnight is noon UTC on 31 December, so it lies
    // before the epoch in every zone. The answer must be -1, not a true negative count such as
    // -86400, and the field getters then give 0.
    CTime t(1969, 12, 31, 0, 0, 0);
    EXPECT_EQ(-1, t.GetTime());
    EXPECT_EQ(0, t.GetYear());
    EXPECT_EQ(0, t.GetDayOfWeek());
}

TEST(Times, FormatAndSpans)
{
    CTime epoch(static_cast<time_t>(0));
    // The GMT variants keep the host's zone out of this check; local time west of Greenwich would
    // still show 1969.
    EXPECT_EQ(CString("1970-01-01 00:00:00 Thursday January"), epoch.FormatGmt("%Y-%m-%d %H:%M:%S %A %B"));
    EXPECT_EQ(CString(""), epoch.FormatGmt(""));
    struct tm gmt;
    epoch.GetGmtTm(&gmt);
    // tm_wday counts from 0 for Sunday, so Thursday is 4, while GetDayOfWeek counts from 1.
    EXPECT_EQ(4, gmt.tm_wday);

    // The plain getters give what is left after the larger units, the totals give the whole span:
    // 24 + 2 = 26 hours, 26 * 60 + 3 = 1563 minutes, 1563 * 60 + 4 = 93784 seconds.
    CTimeSpan span(1, 2, 3, 4);
    struct Row {
        const char* what;
        long value;
        long expected;
    } rows[] = {
        {"days", span.GetDays(), 1},
        {"hours", span.GetHours(), 2},
        {"minutes", span.GetMinutes(), 3},
        {"seconds", span.GetSeconds(), 4},
        {"total hours", span.GetTotalHours(), 26},
        {"total minutes", span.GetTotalMinutes(), 1563},
        {"total seconds", span.GetTotalSeconds(), 93784},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.expected, r.value) << r.what;
    EXPECT_EQ(CString("1 days 02:03:04 %"), span.Format("%D days %H:%M:%S %%"));

    CTime a(static_cast<time_t>(1000000));
    CTime b = a + span;
    EXPECT_EQ(1093784, b.GetTime());
    EXPECT_EQ(span, b - a);
    EXPECT_EQ(a, b - span);
    EXPECT_TRUE(a < b && b > a && a <= a && a >= a && a != b);
    // c ends up 60 - 30 = 30 seconds after a, so a - c must come out as a negative span.
    CTime c = a;
    c += CTimeSpan(60);
    c -= CTimeSpan(30);
    EXPECT_EQ(1000030, c.GetTime());
    EXPECT_EQ(CTimeSpan(-30), a - c);
    EXPECT_TRUE(CTimeSpan(1) < CTimeSpan(2));

    // The clock is read before CTime reads it, so got can't be smaller; the 5 seconds leave room
    // for a slow run.
    time_t now = std::time(nullptr);
    time_t got = CTime::GetCurrentTime().GetTime();
    EXPECT_LE(now, got);
    EXPECT_LE(got - now, 5);
}

TEST(Times, ArchivedAs32BitCounts)
{
    // The count is stored low byte first: 1000 is 0x3E8 and gives E8 03 00 00. The last row must
    // load as 4294967295 and not as -1, so a time is read back unsigned.
    struct Row {
        const char* what;
        time_t seconds;
        const char* hex;
    } rows[] = {
        {"a small time", 1000, "E8 03 00 00"},
        {"a time in 2021", 1625155200, "80 E6 DD 60"},
        {"past 2038 (unsigned)", 0xFFFFFFFFll, "FF FF FF FF"},
    };
    for (const Row& r : rows) {
        std::string bytes = Store([&](CArchive& ar) { ar << CTime(r.seconds); });
        EXPECT_EQ(ToHex(Hex(r.hex)), ToHex(bytes)) << r.what;
        CTime back;
        Load(bytes, [&](CArchive& ar) { ar >> back; });
        EXPECT_EQ(r.seconds, back.GetTime()) << r.what;
    }
    // The same four bytes that are a late time above are -1 second here, because a span is read
    // back signed.
    std::string bytes = Store([](CArchive& ar) { ar << CTimeSpan(-1); });
    EXPECT_EQ(Hex("FF FF FF FF"), bytes);
    CTimeSpan back;
    Load(bytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(-1, back.GetTotalSeconds());
}

namespace {

// Walks the local noons of 2021: each shows as noon, and the days lost to
// daylight saving in spring come back in autumn. Returns the number of short days.
int CheckNoonsOf2021()
{
    CTime previous(2021, 1, 1, 12, 0, 0);
    int shortDays = 0;
    int longDays = 0;
    for (int day = 2; day <= 366; ++day) {  // day 366 carries into 2022
        CTime t(2021, 1, day, 12, 0, 0);
        EXPECT_EQ(12, t.GetHour()) << "day " << day;
        long seconds = (t - previous).GetTotalSeconds();
        // Noon to noon is 24 hours, or 23 or 25 across a clock change.
        EXPECT_TRUE(seconds == 86400 || seconds == 82800 || seconds == 90000) << "day " << day;
        shortDays += seconds < 86400;
        longDays += seconds > 86400;
        previous = t;
    }
    // Equal counts mean the zone ended the year on the offset it began with. The date after them
    // shows that the walk really crossed all 365 days.
    EXPECT_EQ(shortDays, longDays);
    EXPECT_EQ(CString("2022-01-01"), previous.Format("%Y-%m-%d"));
    return shortDays;
}

}  // namespace

// Under Wine the zone is the host's, whatever it is.
TEST(Times, LocalNoonsOfAYearInTheHostZone)
{
    // A zone without daylight saving has no short day and one with it has one, so both pass.
    EXPECT_LE(CheckNoonsOf2021(), 1);
}

#ifndef _WIN32
TEST_F(EasternTime, LocalNoonsOfAYear)
{
    EXPECT_EQ(1, CheckNoonsOf2021());
}
#endif

#ifndef _WIN32
TEST_F(EasternTime, DaylightSavingTime)
{
    // The first two rows leave out the daylight argument, so the zone's rules pick the offset:
    // five hours in January, four in July. The third passes 1 and must agree with them.
    struct Row {
        const char* what;
        CTime t;
        time_t utc;
    } rows[] = {
        {"noon in winter is 17:00 UTC", CTime(2021, 1, 1, 12, 0, 0), 1609520400},
        {"noon in summer is 16:00 UTC", CTime(2021, 7, 1, 12, 0, 0), 1625155200},
        {"summer time asked for in summer", CTime(2021, 7, 1, 12, 0, 0, 1), 1625155200},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.utc, r.t.GetTime()) << r.what;
    EXPECT_EQ(12, CTime(static_cast<time_t>(1625155200)).GetHour());
    EXPECT_EQ(12, CTime(static_cast<time_t>(1609520400)).GetHour());

    // On 7 November 1:30 comes twice, at 05:30 UTC in summer time and at 06:30 UTC in standard
    // time. The last argument, 1 or 0, says which is meant, and the two lie 3600 seconds apart.
    struct Span {
        const char* what;
        CTime from;
        CTime to;
        long hours;
    } spans[] = {
        {"the spring day is 23 hours long", CTime(2021, 3, 13, 12, 0, 0), CTime(2021, 3, 14, 12, 0, 0), 23},
        {"the autumn day is 25 hours long", CTime(2021, 11, 6, 12, 0, 0), CTime(2021, 11, 7, 12, 0, 0), 25},
        {"an ordinary day is 24 hours long", CTime(2021, 6, 1, 12, 0, 0), CTime(2021, 6, 2, 12, 0, 0), 24},
        {"1:30 in the repeated hour: standard time is an hour later",
         CTime(2021, 11, 7, 1, 30, 0, 1), CTime(2021, 11, 7, 1, 30, 0, 0), 1},
    };
    for (const Span& s : spans)
        EXPECT_EQ(s.hours * 3600, (s.to - s.from).GetTotalSeconds()) << s.what;
}
#endif
