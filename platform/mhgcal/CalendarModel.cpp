/*
 * Holds a month calendar's dates and layout without drawing anything. Dates are day serials, with
 * 1 for 1 January 1900, and are turned into year, month and day where needed. Focus changes go
 * through SetFocus, which keeps the shown year and month in step, and the cell geometry is worked
 * out from those and the size. Get and Set offer all this by property name; selecting a date
 * through them takes several calls, with the parts staged first and DateSelOn last.
 */
#include "CalendarModel.h"

#include <cstdio>
#include <iterator>

namespace vxccal {

namespace {

// Days from 1 March of year 0 (proleptic Gregorian) to the date.
int64_t CivilDays(int64_t y, int m, int d)
{
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too, where plain division would round towards zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days from 1 March to the date, with March as month 0. January is month 10: (153 * 10 + 2) /
    // 5 = 306, the days from March through December.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

// 1 January 1900 comes to day 693901, so this is 693900 and that date gets serial 1. Since 1900
// had no leap day, 1 March is serial 60.
const int64_t kDay1 = CivilDays(1900, 1, 1) - 1;

int Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

}  // namespace

// Does not check its arguments; callers clamp or test the month and day first.
int32_t SerialFromDate(int year, int month, int day)
{
    return static_cast<int32_t>(CivilDays(year, month, day) - kDay1);
}

void DateFromSerial(int32_t serial, int& year, int& month, int& day)
{
    int64_t z = serial + kDay1;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the last day of a 400-year era, 146096 -
    // 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // Back from March-based months: 0 is March and 10 is January. January and February then move
    // on to the next calendar year.
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

int DaysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Keeps the table index valid for whatever month is passed.
    month = Clamp(month, 1, 12);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The second modulo keeps negative serials within 0 to 6: -1 gives 6, Saturday.
int WeekdayOf(int32_t serial)
{
    // 1 January 1900 was a Monday.
    const int w = static_cast<int>((serial % 7 + 7) % 7);
    return w;  // serial 1 -> 1 (Monday), serial 0 -> 0 (Sunday)
}

CalendarModel::CalendarModel(int32_t today) : m_focus(today)
{
    SetFocus(today);
}

// Anything before serial 1 becomes 1. The cached year and month decide which month DayCell lays
// out, so they must change along with the focus.
void CalendarModel::SetFocus(int32_t serial)
{
    if (serial < 1)
        serial = 1;
    m_focus = serial;
    int day = 0;
    DateFromSerial(serial, m_year, m_month, day);
}

void CalendarModel::MoveMonths(int months)
{
    int year = 0, month = 0, day = 0;
    DateFromSerial(m_focus, year, month, day);
    // Counting in whole months carries over the year by itself. From 31 January 2024, one month on
    // is 24289, which is year 2024 and month 2; the day is then cut to 29.
    int total = year * 12 + (month - 1) + months;
    year = total / 12;
    month = total % 12 + 1;
    day = Clamp(day, 1, DaysInMonth(year, month));
    SetFocus(SerialFromDate(year, month, day));
}

void CalendarModel::Select(int32_t serial, bool on)
{
    if (serial < 1)
        return;
    if (on)
        m_selected.insert(serial);
    else
        m_selected.erase(serial);
}

void CalendarModel::SetSize(int width, int height)
{
    // The lower limits keep each of the seven columns at least two pixels wide.
    m_width = width > 14 ? width : 14;
    m_height = height > 40 ? height : 40;
}

// A height of 250 gives 2000 / 73 = 27, rounded down to 24. Small heights would round to 0, so 8
// is the least.
int CalendarModel::TitleHeight() const
{
    // Title, weekday names and six week rows share the height; a multiple of
    // 8 puts the first week row on a whole pixel.
    const int title = m_height * 8 / 73 / 8 * 8;
    return title > 8 ? title : 8;
}

int CalendarModel::GridTop() const
{
    return static_cast<int>(TitleHeight() * kGridTopInTitles);
}

bool CalendarModel::DayCell(int day, Cell& cell) const
{
    if (day < 1 || day > DaysInMonth(m_year, m_month))
        return false;
    const int first = WeekdayOf(SerialFromDate(m_year, m_month, 1));
    // Counts cells from the Sunday of the first week. At worst the month starts on a Saturday and
    // has 31 days: slot 6 + 30 = 36 is row 5, so six rows are enough.
    const int slot = first + day - 1;
    const int column = slot % 7;
    const int row = slot / 7;
    const int cellHeight = (m_height - GridTop()) / 6;
    // Multiplying before dividing spreads the spare pixels and leaves no gaps: a width of 100
    // gives edges 0, 14, 28, 42, 57, 71, 85, 100.
    cell.left = column * m_width / 7;
    cell.right = (column + 1) * m_width / 7;
    cell.top = GridTop() + row * cellHeight;
    cell.bottom = cell.top + cellHeight;
    return true;
}

// Tries the days in turn until DayCell refuses one past the month's end. 0 means a point outside
// the days, such as the title or an empty cell.
int CalendarModel::DayAt(int x, int y) const
{
    Cell cell;
    for (int day = 1; DayCell(day, cell); ++day)
        if (cell.Contains(x, y))
            return day;
    return 0;
}

// The first and last seventh of the title row act as arrows: at width 210, x from 0 to 29 gives -1
// and from 180 to 209 gives 1.
int CalendarModel::ArrowAt(int x, int y) const
{
    if (y < 0 || y >= TitleHeight())
        return 0;
    if (x >= 0 && x < m_width / 7)
        return -1;
    if (x >= m_width - m_width / 7 && x < m_width)
        return 1;
    return 0;
}

std::string CalendarModel::DateText(int32_t serial) const
{
    char text[32];
    if (m_dateFormat == 1) {
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(serial));
    } else {
        int year = 0, month = 0, day = 0;
        DateFromSerial(serial, year, month, day);
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", month, day, year);
    }
    return text;
}

// 0 stands for no such entry, as selected serials start at 1. Get turns it into empty text or zero
// parts.
int32_t CalendarModel::SelectedAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_selected.size()))
        return 0;
    return *std::next(m_selected.begin(), index);
}

// Names must match in case. The helpers below return true, so only an unknown name ends in false.
bool CalendarModel::Get(const std::string& name, int index, Value& value) const
{
    auto number = [&value](double n) {
        value.number = n;
        char text[32];
        std::snprintf(text, sizeof text, "%g", n);
        value.text = text;
        return true;
    };
    auto date = [&](int32_t serial) {
        value.number = serial;
        value.text = serial > 0 ? DateText(serial) : std::string();
        return true;
    };
    auto part = [&](int32_t serial, int which) {
        int parts[3] = {0, 0, 0};
        if (serial > 0)
            DateFromSerial(serial, parts[2], parts[1], parts[0]);
        return number(parts[which]);
    };
    if (name == "SelectedCount")
        return number(static_cast<double>(m_selected.size()));
    if (name == "Date")
        return date(m_focus);
    if (name == "DateArr")
        return date(SelectedAt(index));
    if (name == "DateFormat")
        return number(m_dateFormat);
    if (name == "Day" || name == "Month" || name == "Year")
        return part(m_focus, name == "Day" ? 0 : name == "Month" ? 1 : 2);
    if (name == "DayArr" || name == "MonthArr" || name == "YearArr")
        return part(SelectedAt(index), name == "DayArr" ? 0 : name == "MonthArr" ? 1 : 2);
    if (name == "DayLeft" || name == "DayTop" || name == "DayWidth" || name == "DayHeight") {
        Cell cell;
        // A day the shown month lacks reads as 0 and is not an error.
        if (!DayCell(index, cell))
            return number(0);
        const int v = name == "DayLeft" ? cell.left
                      : name == "DayTop" ? cell.top
                      : name == "DayWidth" ? cell.right - cell.left
                                           : cell.bottom - cell.top;
        return number(static_cast<double>(v) * kUnitsPerPixel);
    }
    if (name == "TitleHeight")
        return number(TitleHeight());
    if (name == "TitleFontSize")
        return number(m_titleFontSize);
    if (name == "MonthSel")
        return number(m_monthSel);
    if (name == "DaySel")
        return number(m_daySel);
    if (name == "YearSel")
        return number(m_yearSel);
    return false;
}

bool CalendarModel::Set(const std::string& name, int, const Value& value)
{
    const int n = static_cast<int>(value.number);
    int year = 0, month = 0, day = 0;
    DateFromSerial(m_focus, year, month, day);
    if (name == "DateFormat") {
        m_dateFormat = n == 1 ? 1 : 0;
    } else if (name == "Day") {
        SetFocus(SerialFromDate(year, month, Clamp(n, 1, DaysInMonth(year, month))));
    } else if (name == "Month") {
        // The day is cut to fit and the cut stays: from 31 May, setting month 4 gives 30 April,
        // and going back to 5 gives 30 May. Set the day last.
        month = Clamp(n, 1, 12);
        SetFocus(SerialFromDate(year, month, Clamp(day, 1, DaysInMonth(year, month))));
    } else if (name == "Year") {
        year = Clamp(n, 1900, 9999);
        SetFocus(SerialFromDate(year, month, Clamp(day, 1, DaysInMonth(year, month))));
    } else if (name == "MonthSel") {
        // The three parts are only stored here; nothing checks them until DateSelOn.
        m_monthSel = n;
    } else if (name == "DaySel") {
        m_daySel = n;
    } else if (name == "YearSel") {
        m_yearSel = n;
    } else if (name == "DateSelOn") {
        // A staged date that is no date selects nothing.
        if (m_monthSel < 1 || m_monthSel > 12 || m_yearSel < 1900 || m_daySel < 1 ||
            m_daySel > DaysInMonth(m_yearSel, m_monthSel))
            return true;
        // A nonzero value selects the staged date and 0 takes it out. The staged parts stay for
        // the next call.
        Select(SerialFromDate(m_yearSel, m_monthSel, m_daySel), n != 0);
    } else if (name == "TitleFontSize") {
        m_titleFontSize = value.number;
    } else {
        return false;  // read-only or unknown
    }
    return true;
}

}  // namespace vxccal
