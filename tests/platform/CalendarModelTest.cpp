// The month calendar's state: day serials and the month grid, the selection
// in any pattern reported in ascending order, the properties by name, and the
// cell units the program's hit test scales event points into.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CalendarModel.h"

using vxccal::CalendarModel;
using vxccal::SerialFromDate;
using vxccal::Value;

namespace {

// A failed Get is recorded without stopping the test, so the caller goes on with whatever value
// holds. The index matters to the array and per-day properties; the others are read at 0.
double Number(const CalendarModel& model, const char* name, int index = 0)
{
    Value value;
    EXPECT_TRUE(model.Get(name, index, value)) << name;
    return value.number;
}

std::string Text(const CalendarModel& model, const char* name, int index = 0)
{
    Value value;
    EXPECT_TRUE(model.Get(name, index, value)) << name;
    return value.text;
}

void Put(CalendarModel& model, const char* name, double number)
{
    Value value;
    value.number = number;
    EXPECT_TRUE(model.Set(name, 0, value)) << name;
}

// The three parts only stage a date; the write to DateSelOn, which must come last, adds that date
// to the selection or takes it out. Each Put expects Set to succeed, so even a staged date that
// does not exist has to be accepted as a write.
void SelectByParts(CalendarModel& model, int month, int day, int year, bool on)
{
    Put(model, "MonthSel", month);
    Put(model, "DaySel", day);
    Put(model, "YearSel", year);
    Put(model, "DateSelOn", on ? 1 : 0);
}

}  // namespace

TEST(CalendarSerialTest, DatesAndSerialsGoBothWays)
{
    struct Case {
        int year, month, day;
    } cases[] = {{1900, 1, 1}, {1900, 2, 28}, {1900, 3, 1}, {2000, 2, 29}, {2026, 3, 8}, {2026, 11, 1}, {2099, 12, 31}};
    for (const Case& c : cases) {
        int y = 0, m = 0, d = 0;
        // The outputs start at zero, so a conversion that left them alone would fail the
        // comparison.
        vxccal::DateFromSerial(SerialFromDate(c.year, c.month, c.day), y, m, d);
        // Packing the parts into one decimal number lets a single check cover all three: 8 March
        // 2026 becomes 20260308.
        EXPECT_EQ(c.year * 10000 + c.month * 100 + c.day, y * 10000 + m * 100 + d);
    }
    EXPECT_EQ(1, SerialFromDate(1900, 1, 1));
    // 1900 was no leap year, 2000 was.
    EXPECT_EQ(SerialFromDate(1900, 2, 28) + 1, SerialFromDate(1900, 3, 1));
    // 29 February 2000 lies between the two dates, hence a step of 2.
    EXPECT_EQ(SerialFromDate(2000, 2, 28) + 2, SerialFromDate(2000, 3, 1));
    EXPECT_EQ(1, vxccal::WeekdayOf(SerialFromDate(1900, 1, 1))) << "a Monday";
    EXPECT_EQ(0, vxccal::WeekdayOf(SerialFromDate(2026, 11, 1))) << "a Sunday";
    EXPECT_EQ(29, vxccal::DaysInMonth(2024, 2));
    // 2100 divides by 100 but not by 400, so it is no leap year.
    EXPECT_EQ(28, vxccal::DaysInMonth(2100, 2));
}

TEST(CalendarModelTest, ASelectionInAnyOrderIsReportedAscending)
{
    // The starting date sets the focus but is not selected: 10 May is missing from the dates
    // expected below.
    CalendarModel model(SerialFromDate(2026, 5, 10));
    SelectByParts(model, 5, 5, 2026, true);
    SelectByParts(model, 5, 1, 2026, true);
    SelectByParts(model, 6, 2, 2026, true);  // another month than the one shown
    SelectByParts(model, 5, 3, 2026, true);
    SelectByParts(model, 5, 3, 2026, true);  // twice is once
    EXPECT_EQ(4, Number(model, "SelectedCount"));
    const std::vector<std::string> texts = {Text(model, "DateArr", 0), Text(model, "DateArr", 1),
                                            Text(model, "DateArr", 2), Text(model, "DateArr", 3)};
    EXPECT_EQ((std::vector<std::string>{"05/01/2026", "05/03/2026", "05/05/2026", "06/02/2026"}), texts);
    // Array indexes start at 0 and follow the sorted dates, not the order of selection, so index 1
    // is 3 May.
    EXPECT_EQ(3, Number(model, "DayArr", 1));
    EXPECT_EQ(6, Number(model, "MonthArr", 3));
    EXPECT_EQ(2026, Number(model, "YearArr", 3));

    SelectByParts(model, 5, 3, 2026, false);
    EXPECT_EQ(3, Number(model, "SelectedCount"));
    // Taking a date out closes the gap: index 1 held 3 May and now holds 5 May.
    EXPECT_EQ("05/05/2026", Text(model, "DateArr", 1));
    // A staged date that is no date changes nothing.
    SelectByParts(model, 2, 30, 2026, true);
    SelectByParts(model, 13, 1, 2026, true);
    EXPECT_EQ(3, Number(model, "SelectedCount"));
    // Reading past the end still succeeds, since Text expects Get to return true; only the text is
    // empty.
    EXPECT_EQ("", Text(model, "DateArr", 9)) << "past the selection";
}

TEST(CalendarModelTest, DateFormatOneGivesDayNumbersThatGrowByOne)
{
    CalendarModel model(SerialFromDate(2026, 2, 28));
    SelectByParts(model, 2, 28, 2026, true);
    SelectByParts(model, 3, 1, 2026, true);
    // The format is set after the dates were selected, so it has to take effect when they are
    // read.
    Put(model, "DateFormat", 1);
    EXPECT_EQ(1, Number(model, "DateFormat"));
    const long first = std::stol(Text(model, "DateArr", 0));
    const long second = std::stol(Text(model, "DateArr", 1));
    EXPECT_EQ(first + 1, second) << "across the month's end";
    // Selecting 1 March left the focus on 28 February, which is also the first selected date, so
    // both texts agree.
    EXPECT_EQ(std::to_string(first), Text(model, "Date"));
    Put(model, "DateFormat", 0);
    EXPECT_EQ("02/28/2026", Text(model, "Date"));
}

TEST(CalendarModelTest, WritingDayMonthOrYearMovesTheFocus)
{
    struct Case {
        const char* name;
        int value;
        const char* focus;
    } cases[] = {
        {"Month", 2, "02/28/2026"},  // 31 January cut to February's end
        {"Year", 2024, "02/28/2024"},
        {"Day", 29, "02/29/2024"},
        {"Year", 2025, "02/28/2025"},
        {"Month", 12, "12/28/2025"},
        {"Day", 31, "12/31/2025"},
    };
    CalendarModel model(SerialFromDate(2026, 1, 31));
    // The rows share one model and depend on their order, each starting from the focus the last
    // one left. A day once cut is not restored: 31 January becomes 28 February, and Month 12 later
    // gives 28 December.
    for (const Case& c : cases) {
        Put(model, c.name, c.value);
        EXPECT_EQ(c.focus, Text(model, "Date")) << c.name << " " << c.value;
    }
    EXPECT_EQ(2025, model.ShownYear());
    EXPECT_EQ(12, model.ShownMonth());
    EXPECT_EQ(31, Number(model, "Day"));
    Value value;
    EXPECT_FALSE(model.Set("SelectedCount", 0, value)) << "read only";
    EXPECT_FALSE(model.Get("NoSuchProperty", 0, value));
}

TEST(CalendarModelTest, KeysAndArrowsStepTheFocusByDaysAndMonths)
{
    CalendarModel model(SerialFromDate(2026, 3, 31));
    model.MoveMonths(-1);
    EXPECT_EQ(SerialFromDate(2026, 2, 28), model.Focus());
    model.MoveFocus(1);
    EXPECT_EQ(SerialFromDate(2026, 3, 1), model.Focus());
    EXPECT_EQ(3, model.ShownMonth());
    model.MoveFocus(-7);
    EXPECT_EQ(SerialFromDate(2026, 2, 22), model.Focus());
    // Eleven months on from 22 February 2026 carries into the next year and keeps the day.
    model.MoveMonths(11);
    EXPECT_EQ(SerialFromDate(2027, 1, 22), model.Focus());
    model.Toggle(model.Focus());
    model.Toggle(model.Focus() + 1);
    // The second toggle of the 22nd takes it out again, leaving only the 23rd.
    model.Toggle(model.Focus());
    // This must stop the test on failure, because begin() of an empty selection may not be
    // dereferenced.
    ASSERT_EQ(1u, model.Selection().size());
    EXPECT_EQ(SerialFromDate(2027, 1, 23), *model.Selection().begin());
}

TEST(CalendarModelTest, CellsFitTheScaleRuleAndHitTheirDays)
{
    CalendarModel model(SerialFromDate(2026, 11, 15));  // 1 November 2026 is a Sunday
    model.SetSize(210, 160);
    const double title = Number(model, "TitleHeight");
    // The title height is a divisor in the next check, so a zero has to end the test here.
    ASSERT_GT(title, 0);
    // The program's rule: DayTop(1) / (TitleHeight x 2.125) units per pixel.
    EXPECT_DOUBLE_EQ(CalendarModel::kUnitsPerPixel, Number(model, "DayTop", 1) / (title * 2.125));
    EXPECT_EQ(0, Number(model, "DayLeft", 1)) << "Sunday's column";
    EXPECT_EQ(Number(model, "DayTop", 1), Number(model, "DayTop", 7)) << "one week row";
    EXPECT_GT(Number(model, "DayTop", 8), Number(model, "DayTop", 7));
    // A day the month lacks is still a readable property, with width 0 rather than a failed Get.
    EXPECT_EQ(0, Number(model, "DayWidth", 31)) << "November has 30 days";
    vxccal::Cell cell;
    for (int day = 1; day <= 30; ++day) {
        ASSERT_TRUE(model.DayCell(day, cell));
        // The centre of each cell must map back to its own day, which ties DayCell and DayAt
        // together.
        EXPECT_EQ(day, model.DayAt((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
        // Cells are in pixels while the properties are in scaled units, so the two differ by
        // kUnitsPerPixel.
        EXPECT_EQ(cell.left * CalendarModel::kUnitsPerPixel, Number(model, "DayLeft", day));
    }
    EXPECT_EQ(0, model.DayAt(100, 2)) << "the title row";
    EXPECT_EQ(-1, model.ArrowAt(5, 2));
    EXPECT_EQ(1, model.ArrowAt(205, 2));
    EXPECT_EQ(0, model.ArrowAt(100, 2));
    // The same x gave -1 in the title row; below GridTop it must give 0.
    EXPECT_EQ(0, model.ArrowAt(5, model.GridTop() + 2)) << "arrows are in the title only";
}
