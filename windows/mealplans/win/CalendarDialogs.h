#pragma once
// The meal calendar: the holder that binds a dialog's calendar control and
// talks to it by property name, the date helpers over it, the Calendar dialog
// (entries of the selected days shown, printed, deleted, made into a meal plan
// or a shopping list) and the Add to Calendar dialog (a recipe or a meal plan
// written onto the selected days).

#include <ctime>
#include <memory>

#include "ClassLibUi.h"
#include "CustObArray.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "MenuData.h"
#include "VbxHolder.h"

class CTextWindow;

// The date and meal last confirmed in Add to Calendar, for the next one.
extern time_t g_lastCalendarDate;
extern int16_t g_nLastCalendarMeal;

// The month calendar "Mh3dCalendar" of "mhgcal.vbx", its properties by name.
class CCalendarHolder : public CVbxHolder {
public:
    CCalendarHolder();

    double GetNumber(const char* name, int index = 0) const;
    CString GetText(const char* name, int index = 0) const;
    void SetNumber(const char* name, double value, int index = 0);

    long GetSelectedCount() const { return static_cast<long>(GetNumber("SelectedCount")); }
    CString GetDate() const { return GetText("Date"); }
    CString GetDateArr(int i) const { return GetText("DateArr", i); }
    int GetDateFormat() const { return static_cast<int>(GetNumber("DateFormat")); }
    void SetDateFormat(int v) { SetNumber("DateFormat", v); }
    int GetDay() const { return static_cast<int>(GetNumber("Day")); }
    int GetMonth() const { return static_cast<int>(GetNumber("Month")); }
    int GetYear() const { return static_cast<int>(GetNumber("Year")); }
    void SetDay(int v) { SetNumber("Day", v); }
    void SetMonth(int v) { SetNumber("Month", v); }
    void SetYear(int v) { SetNumber("Year", v); }
    int GetDayArr(int i) const { return static_cast<int>(GetNumber("DayArr", i)); }
    int GetMonthArr(int i) const { return static_cast<int>(GetNumber("MonthArr", i)); }
    int GetYearArr(int i) const { return static_cast<int>(GetNumber("YearArr", i)); }
    void SetMonthSel(int v) { SetNumber("MonthSel", v); }
    void SetDaySel(int v) { SetNumber("DaySel", v); }
    void SetYearSel(int v) { SetNumber("YearSel", v); }
    void SetDateSelOn(int v) { SetNumber("DateSelOn", v); }
    double GetDayLeft(int i) const { return GetNumber("DayLeft", i); }
    double GetDayTop(int i) const { return GetNumber("DayTop", i); }
    double GetDayWidth(int i) const { return GetNumber("DayWidth", i); }
    double GetDayHeight(int i) const { return GetNumber("DayHeight", i); }
    double GetTitleHeight() const { return GetNumber("TitleHeight"); }
    void SetTitleFontSize(double v) { SetNumber("TitleFontSize", v); }

    float m_fScale = 0.0f;  // event pixels to cell units, computed once
};

// The control's MOUSEUP event: button (1 left), shift (1 Shift, 2 Ctrl), point.
struct CalendarMouseUp {
    int button = 0;
    int shift = 0;
    int x = 0;
    int y = 0;
};

struct CalendarParts {
    int day = 0;
    int month = 0;
    int year = 0;
};

time_t GetFocusDate(CCalendarHolder& holder);
time_t GetSelectedDate(CCalendarHolder& holder, int i);
CalendarParts GetFocusParts(CCalendarHolder& holder);
void SelectDate(CCalendarHolder& holder, time_t date, BOOL on);
void SelectParts(CCalendarHolder& holder, const CalendarParts& parts, BOOL on);
BOOL ClearSelection(CCalendarHolder& holder);
// Clears the selection, then selects every day from the earlier to the later
// of the anchor and the focus date, both included.
void SelectRange(time_t anchor, CCalendarHolder& holder);
BOOL HitTestDay(CCalendarHolder& holder, POINT point);
// A left-button release over a day: Shift selects the range from the anchor,
// Ctrl leaves the control's own toggle, a plain click selects the focus date
// only. TRUE in those cases: the caller's anchor becomes the focus date.
BOOL OnCalendarMouseUp(const CalendarMouseUp& event, time_t anchor, CCalendarHolder& holder);

class CCalendarItemArray : public CItemArray {
    DECLARE_DYNAMIC(CCalendarItemArray)
};

class CCalendarDlg : public CDialog {
public:
    explicit CCalendarDlg(CWnd* pParent = nullptr);
    ~CCalendarDlg() override;

    BOOL OnInitDialog() override;

    CCalendarHolder& GetCalendar() { return m_calendar; }
    const CCalendarItemArray& GetItems() const { return m_items; }
    CTextWindow* GetView() const { return m_pView.get(); }
    BOOL ShowsCalendar() const { return m_bShowCalendar; }
    // Reads the selection's entries again and shows them.
    void Refresh();

protected:
    afx_msg void OnMakeMealPlan();
    afx_msg void OnAddToShopping();
    afx_msg void OnShowNutrition();
    afx_msg void OnPrint();
    afx_msg void OnDelete();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    afx_msg void OnCalendarMouseUp(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
    afx_msg void OnCalendarKeyUp(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::pair<CString, CString>> CollectRanges();
    void RebuildView();

    CCalendarHolder m_calendar;
    BOOL m_bAttached = FALSE;
    long m_lSelected = 0;
    time_t m_anchor = 0;
    CCalendarItemArray m_items;
    std::unique_ptr<CTextWindow> m_pView;
    CRect m_rectView;
    BOOL m_bShowCalendar = TRUE;
    CHelpTopicKeeper m_helpTopic;
};

class CAddToCalendarDlg : public CDialog {
public:
    explicit CAddToCalendarDlg(CWnd* pParent = nullptr);
    ~CAddToCalendarDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CMenuItem m_item;  // filled by the caller: text, type letter, record id
    int16_t GetKind() const { return m_nKind; }
    CCalendarHolder& GetCalendar() { return m_calendar; }

protected:
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    afx_msg void OnCalendarMouseUp(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
    afx_msg void OnCalendarKeyUp(UINT nID, int nEvent, CWnd* pControl, LPVOID lpParams);
    DECLARE_MESSAGE_MAP()

private:
    void ShowDayCount();

    std::unique_ptr<CMenuData> m_pMealPlan;
    int16_t m_nKind = 0;  // 0 recipe, 1 plan without days or meals, 2 plan with them, 3 other
    time_t m_anchor = 0;
    CCalendarHolder m_calendar;
    BOOL m_bAttached = FALSE;
    CHelpTopicKeeper m_helpTopic;
};
