#pragma once
// The month calendar's state apart from its window: the focus date and the
// month shown, a selection of days in any pattern (always reported in
// ascending order), the layout of the month grid, and the properties the
// program reads and writes by name. Dates are day serials (1 January 1900 is
// day 1), so stepping a day is adding one: no clock time, no daylight saving.

#include <cstdint>
#include <set>
#include <string>

namespace vxccal {

int32_t SerialFromDate(int year, int month, int day);
void DateFromSerial(int32_t serial, int& year, int& month, int& day);
int DaysInMonth(int year, int month);
int WeekdayOf(int32_t serial);  // 0 Sunday to 6 Saturday

// A property's value: a number, and its text form.
struct Value {
    double number = 0;
    std::string text;
};

struct Cell {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels in the control
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class CalendarModel {
public:
    // Cell properties are in these units per pixel; the title is
    // kGridTopInTitles title heights above the first week row.
    static constexpr int kUnitsPerPixel = 15;
    static constexpr double kGridTopInTitles = 2.125;

    explicit CalendarModel(int32_t today);

    int32_t Focus() const { return m_focus; }
    int ShownYear() const { return m_year; }
    int ShownMonth() const { return m_month; }
    const std::set<int32_t>& Selection() const { return m_selected; }

    // The focus moves (the month shown follows it).
    void SetFocus(int32_t serial);
    void MoveFocus(int days) { SetFocus(m_focus + days); }
    // The same day of another month, cut to that month's length.
    void MoveMonths(int months);
    void Select(int32_t serial, bool on);
    void Toggle(int32_t serial) { Select(serial, m_selected.count(serial) == 0); }
    void ClearSelection() { m_selected.clear(); }

    // ---- Layout, in pixels ----
    void SetSize(int width, int height);
    int TitleHeight() const;
    int GridTop() const;
    // The cell of a day of the month shown; false for a day it does not have.
    bool DayCell(int day, Cell& cell) const;
    // The day of the month shown under the point; 0 when none.
    int DayAt(int x, int y) const;
    // In the title row: -1 on the previous-month arrow, 1 on the next-month
    // arrow, 0 elsewhere (and below the title).
    int ArrowAt(int x, int y) const;

    // ---- Properties by name (index for the array ones) ----
    bool Get(const std::string& name, int index, Value& value) const;
    bool Set(const std::string& name, int index, const Value& value);

    std::string DateText(int32_t serial) const;  // in the current date format

private:
    int32_t SelectedAt(int index) const;

    int32_t m_focus;
    int m_year = 1900;
    int m_month = 1;
    std::set<int32_t> m_selected;
    int m_dateFormat = 0;
    double m_titleFontSize = 8.25;
    int m_monthSel = 0, m_daySel = 0, m_yearSel = 0;
    int m_width = 210;
    int m_height = 160;
};

}  // namespace vxccal
