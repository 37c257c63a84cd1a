/*
 * Runs two dialogs around the same calendar control: one lists, prints, deletes or passes on the
 * entries of the selected days, the other writes an item or the contents of a meal plan to them.
 * CCalendarHolder reads and sets the control's properties, and the free functions build dates,
 * ranges and hit tests on it. The control itself holds the selection; after a click or the space
 * bar the dialogs read it back from there. Each dialog keeps an anchor, the focus date after the
 * last accepted click, from which a Shift click selects a range.
 */
#include "CalendarDialogs.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "CalendarDays.h"
#include "CalendarItem.h"
#include "CommandForm.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "MealPlanDialogs.h"
#include "Messages.h"
#include "Navigator.h"
#include "PrintJobs.h"
#include "PrintSetup.h"
#include "ProgressDlg.h"
#include "RecipeData.h"
#include "SelectShopListDlg.h"
#include "ShopMgr.h"
#include "System.h"
#include "TextWindow.h"
#include "WindowLayout.h"
#include "resource.h"

// Date and meal index that Add to Calendar starts with, kept between its uses while the program
// runs. A date of 0 means none is set yet, and the dialog then takes the current time.
time_t g_lastCalendarDate = 0;
int16_t g_nLastCalendarMeal = 0;

IMPLEMENT_DYNAMIC(CCalendarItemArray, CCustObArray)

namespace {

constexpr uint32_t kHelpCalendar = 2031;
constexpr uint32_t kHelpAddToCalendar = 2032;
constexpr double kTitleFontSize = 11.0;
constexpr float kDefaultScale = 15.5f;
constexpr int kMealRadioCount = 7;
// The index in this table is the meal number written to the calendar. The ids skip 736, so a meal
// cannot be worked out as the id minus 730.
const UINT kMealRadios[kMealRadioCount] = {730, 731, 732, 733, 734, 735, 737};
const char kLibraryFiles[] = "mhgcal.vbx or mhrun400.dll";
uint16_t g_mouseUpEvent = AfxRegisterVBEvent("MOUSEUP");
uint16_t g_keyUpEvent = AfxRegisterVBEvent("KEYUP");

void EnableItem(CWnd* dialog, UINT id, BOOL enable)
{
    if (CWnd* item = dialog->GetDlgItem(id))
        item->EnableWindow(enable);
}

// The control's date from its own parts; a year before 1900 counts as 1900.
time_t PartsToDate(int year, int month, int day)
{
    return LocalMidnight(year < 1900 ? 1900 : year, month, day);
}

}  // namespace

// ---- The holder ------------------------------------------------------------------

CCalendarHolder::CCalendarHolder() : CVbxHolder(kLibraryFiles) {}

// The control may hand a number over as text, which is then parsed. Without a control, or when the
// property cannot be read, the result is 0, which a caller cannot tell from a real 0.
double CCalendarHolder::GetNumber(const char* name, int index) const
{
    VBXPROPERTY value{};
    if (!m_pControl || !m_pControl->GetProperty(name, value, index))
        return 0;
    return value.nType == VBXT_STRING ? std::atof(value.szValue) : value.dValue;
}

CString CCalendarHolder::GetText(const char* name, int index) const
{
    return m_pControl ? m_pControl->GetStrProperty(name, index) : CString();
}

void CCalendarHolder::SetNumber(const char* name, double value, int index)
{
    if (!m_pControl)
        return;
    // The braces clear the fields that are not set here, so the control gets no leftover stack
    // contents.
    VBXPROPERTY property{};
    property.nType = VBXT_NUMBER;
    property.dValue = value;
    m_pControl->SetProperty(name, property, index);
}

time_t GetFocusDate(CCalendarHolder& holder)
{
    // DateFromText needs the text in one known form, so the date is read under format 0. The
    // format found is put back afterwards, because it belongs to the control and applies to later
    // reads too.
    const int format = holder.GetDateFormat();
    holder.SetDateFormat(0);
    const CString text = holder.GetDate();
    holder.SetDateFormat(format);
    return DateFromText(text);
}

time_t GetSelectedDate(CCalendarHolder& holder, int i)
{
    return PartsToDate(holder.GetYearArr(i), holder.GetMonthArr(i), holder.GetDayArr(i));
}

CalendarParts GetFocusParts(CCalendarHolder& holder)
{
    CalendarParts parts;
    parts.day = holder.GetDay();
    parts.month = holder.GetMonth();
    // A negative year from the control becomes 0, while PartsToDate raises years below 1900 to
    // 1900. These parts go back to the control and are not turned into a time here.
    parts.year = holder.GetYear() < 0 ? 0 : holder.GetYear();
    return parts;
}

// Month, day and year name the day; the last call then switches that day on or off. It therefore
// has to come after the other three.
void SelectParts(CCalendarHolder& holder, const CalendarParts& parts, BOOL on)
{
    holder.SetMonthSel(parts.month);
    holder.SetDaySel(parts.day);
    holder.SetYearSel(parts.year);
    holder.SetDateSelOn(on ? 1 : 0);
}

void SelectDate(CCalendarHolder& holder, time_t date, BOOL on)
{
    CalendarParts parts;
    LocalDateParts(date, parts.year, parts.month, parts.day);
    SelectParts(holder, parts, on);
}

BOOL ClearSelection(CCalendarHolder& holder)
{
    // Index 0 is read each time because a deselected day leaves the list and the next one moves
    // up. With three days selected, three passes each take the first; a rising index would skip
    // days. The count is taken once, so the loop ends even if a day stays selected.
    for (long n = holder.GetSelectedCount(); n > 0; --n) {
        CalendarParts parts;
        parts.day = holder.GetDayArr(0);
        parts.month = holder.GetMonthArr(0);
        parts.year = holder.GetYearArr(0);
        SelectParts(holder, parts, FALSE);
    }
    return TRUE;
}

void SelectRange(time_t anchor, CCalendarHolder& holder)
{
    // The old selection goes first, so a second Shift click replaces the range and does not add to
    // it.
    ClearSelection(holder);
    // By calendar days: a range across a daylight-saving change keeps its last day.
    for (time_t day : DaysBetweenInclusive(anchor, GetFocusDate(holder)))
        SelectDate(holder, day, TRUE);
}

BOOL HitTestDay(CCalendarHolder& holder, POINT point)
{
    // The scale is worked out at the first hit test and then kept in the holder; 0 means not yet
    // known.
    if (holder.m_fScale == 0.0f) {
        const double title = holder.GetTitleHeight() * 2.125;
        // Relates the control's own measure for day positions to the title height. With a title
        // height of 16 and day 1 starting at 510, the scale is 510 / 34 = 15, and a click at x =
        // 100 is compared as 1500. Without a usable title height the default scale applies.
        holder.m_fScale = title > 0 ? static_cast<float>(holder.GetDayTop(1) / title) : kDefaultScale;
    }
    const double x = static_cast<long>(point.x * holder.m_fScale);
    const double y = static_cast<long>(point.y * holder.m_fScale);
    // A click above the top of day 1 lies above the days, so no cell has to be tried.
    if (y < holder.GetDayTop(1))
        return FALSE;
    for (int day = 1; day <= 31; ++day) {
        const double left = holder.GetDayLeft(day);
        const double top = holder.GetDayTop(day);
        // The left and top edges belong to the cell, the right and bottom ones do not, so two
        // cells that touch never both claim a point.
        if (x >= left && x < left + holder.GetDayWidth(day) && y >= top && y < top + holder.GetDayHeight(day))
            return TRUE;
    }
    return FALSE;
}

BOOL OnCalendarMouseUp(const CalendarMouseUp& event, time_t anchor, CCalendarHolder& holder)
{
    // Bit 1 of the button value is the left button. Other buttons and clicks beside the days
    // return FALSE, and the caller then leaves its anchor and display alone.
    if (!(event.button & 1) || !HitTestDay(holder, POINT{event.x, event.y}))
        return FALSE;
    // Bit 1 is Shift and bit 2 is Ctrl. Shift is tested first, so Shift with Ctrl (3) selects a
    // range too. Ctrl alone leaves the selection as the control has it but still returns TRUE, so
    // the dialog reads it again. A plain click selects just the focus day.
    if (event.shift & 1) {
        SelectRange(anchor, holder);
    } else if (!(event.shift & 2)) {
        ClearSelection(holder);
        SelectParts(holder, GetFocusParts(holder), TRUE);
    }
    return TRUE;
}

namespace {

// MOUSEUP as both dialogs take it: true when a click on a day changed the
// selection (the anchor moves to the focus date).
bool TakeMouseUp(LPVOID lpParams, time_t& anchor, CCalendarHolder& holder)
{
    CalendarMouseUp event;
    event.button = static_cast<int>(VbxEventNumParam(lpParams, 0));
    event.shift = static_cast<int>(VbxEventNumParam(lpParams, 1));
    event.x = static_cast<int>(VbxEventNumParam(lpParams, 2));
    event.y = static_cast<int>(VbxEventNumParam(lpParams, 3));
    CWaitCursor wait;
    if (!OnCalendarMouseUp(event, anchor, holder))
        return false;
    // Moved only after the click was handled, because SelectRange needs the old anchor. A click on
    // the 5th and a Shift click on the 10th select 5 to 10; the anchor is then the 10th, so a
    // Shift click on the 12th selects 10 to 12.
    anchor = GetFocusDate(holder);
    return true;
}

// KEYUP: the space bar changed the selection.
bool IsSpaceUp(LPVOID lpParams)
{
    return static_cast<int>(VbxEventNumParam(lpParams, 0)) == VK_SPACE;
}

// Moves the calendar to the date and selects that day alone.
void ShowAndSelect(CCalendarHolder& holder, time_t date)
{
    int year = 0, month = 0, day = 0;
    LocalDateParts(date, year, month, day);
    holder.SetDay(1);  // no month is too short for day 1 while the month changes
    holder.SetYear(year);
    holder.SetMonth(month);
    holder.SetDay(day);
    ClearSelection(holder);
    // Selects what the control reports as its focus, so that selection and focus name the same
    // day.
    SelectParts(holder, GetFocusParts(holder), TRUE);
}

}  // namespace

// ---- Calendar ----------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CCalendarDlg, CDialog)
    ON_BN_CLICKED(IDC_CALENDAR_MEAL_PLAN, OnMakeMealPlan)
    ON_BN_CLICKED(IDC_CALENDAR_SHOPPING, OnAddToShopping)
    ON_BN_CLICKED(IDC_CALENDAR_NUTRITION, OnShowNutrition)
    ON_BN_CLICKED(IDC_CALENDAR_PRINT, OnPrint)
    ON_BN_CLICKED(IDC_CALENDAR_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_VBXEVENT(g_mouseUpEvent, IDC_CALENDAR, OnCalendarMouseUp)
    ON_VBXEVENT(g_keyUpEvent, IDC_CALENDAR, OnCalendarKeyUp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CCalendarDlg::CCalendarDlg(CWnd* pParent) : CDialog(IDD_CALENDAR, pParent) {}

// Defined here, where CTextWindow is a complete type, as deleting the view through its unique_ptr
// requires.
CCalendarDlg::~CCalendarDlg() = default;

BOOL CCalendarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpCalendar);
    FitFormToScreen(this);
    // The pane only marks the place of the view. It is measured after the form was fitted to the
    // screen and then hidden, and each view window is created in its rectangle.
    if (CWnd* pane = GetDlgItem(IDC_CALENDAR_VIEW)) {
        pane->GetWindowRect(&m_rectView);
        ScreenToClient(&m_rectView);
        pane->ShowWindow(SW_HIDE);
    }
    m_bAttached = m_calendar.Attach(this, IDC_CALENDAR);
    if (m_bAttached) {
        m_calendar.SetTitleFontSize(kTitleFontSize);
        ShowAndSelect(m_calendar, std::time(nullptr));
        // Gives a Shift click a starting day even before the first plain click.
        m_anchor = GetFocusDate(m_calendar);
    }
    Refresh();
    return TRUE;
}

// Gives the selected days as pairs of first and last date text, the form in which the database
// calls take them. An empty selection returns before the date format is touched.
std::vector<std::pair<CString, CString>> CCalendarDlg::CollectRanges()
{
    std::vector<std::pair<CString, CString>> ranges;
    const long count = m_calendar.GetSelectedCount();
    if (count <= 0)
        return ranges;
    const int format = m_calendar.GetDateFormat();
    std::vector<SelectedDay> days;
    for (long i = 0; i < count; ++i) {
        // Each day is read twice: as a serial number under format 1, which can be compared and
        // counted, and as text under format 0. The format found at the start is put back after the
        // loop.
        m_calendar.SetDateFormat(1);
        const long serial = std::atol(m_calendar.GetDateArr(static_cast<int>(i)));
        m_calendar.SetDateFormat(0);
        days.push_back({serial, std::string(m_calendar.GetDateArr(static_cast<int>(i)))});
    }
    m_calendar.SetDateFormat(format);
    for (const DateRange& range : RangesOfSelection(days))
        ranges.emplace_back(range.first.c_str(), range.last.c_str());
    return ranges;
}

// Brings everything in line with the control's selection: the entries are loaded anew, then the
// view is built from them and the buttons are set. It has to follow each change of the selection
// or of the stored entries, because the commands work on m_items and not on the database.
void CCalendarDlg::Refresh()
{
    CWaitCursor wait;
    m_lSelected = m_calendar.GetSelectedCount();
    m_items.DeleteAll();
    if (g_pDatabase)
        for (const auto& range : CollectRanges())
            g_pDatabase->GetCalendarEntries(range.first, range.second, m_items);
    RebuildView();
    const BOOL any = !m_items.IsEmpty();
    for (UINT id : {IDC_CALENDAR_NUTRITION, IDC_CALENDAR_MEAL_PLAN, IDC_CALENDAR_SHOPPING, IDC_CALENDAR_DELETE,
                    IDC_CALENDAR_PRINT})
        EnableItem(this, id, any);
    SetDlgItemText(IDC_CALENDAR_COUNT, DaysSelectedText(m_lSelected));
}

void CCalendarDlg::RebuildView()
{
    // The old window is destroyed first, since make_unique creates the new one before the
    // assignment deletes the old object; otherwise both would exist for a moment in the same
    // rectangle.
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->DestroyWindow();
    m_pView = std::make_unique<CTextWindow>(this, m_rectView, FALSE);
    if (m_bShowCalendar)
        DisplayCalendar(m_items, m_pView.get(), nullptr);
    else
        DisplayCalendarNutrition(m_items, m_pView.get());
}

void CCalendarDlg::OnCalendarMouseUp(UINT, int, CWnd*, LPVOID lpParams)
{
    if (TakeMouseUp(lpParams, m_anchor, m_calendar))
        Refresh();
}

void CCalendarDlg::OnCalendarKeyUp(UINT, int, CWnd*, LPVOID lpParams)
{
    if (IsSpaceUp(lpParams))
        Refresh();
}

void CCalendarDlg::OnShowNutrition()
{
    // Only the way of showing changes, so the view is rebuilt from the entries already loaded. The
    // button names the view that a further click leads to.
    m_bShowCalendar = !m_bShowCalendar;
    SetDlgItemText(IDC_CALENDAR_NUTRITION, LoadStringById(m_bShowCalendar ? IDS_SHOW_NUTRITION : IDS_SHOW_CALENDAR));
    CWaitCursor wait;
    RebuildView();
}

void CCalendarDlg::OnPrint()
{
    if (PreparePrinter() == 1) {
        if (m_bShowCalendar)
            PrintCalendar(m_items, g_pBrowseList ? g_pBrowseList->MakeLayout(0) : nullptr);
        else
            PrintCalendarNutrition(m_items);
    }
    SetFocus();
}

void CCalendarDlg::OnDelete()
{
    if (ShowMessageById(m_hWnd, nullptr, IDS_CALENDAR_DELETE_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Deletes by the date ranges of the selection, not by the entries listed; Refresh then loads
    // what is left.
    if (g_pDatabase)
        for (const auto& range : CollectRanges())
            g_pDatabase->DeleteCalendarRange(range.first, range.second);
    Refresh();
}

void CCalendarDlg::OnMakeMealPlan()
{
    CAddToMealPlanDlg dialog(this);
    dialog.m_item.m_strText = LoadStringById(IDS_CALENDAR_ITEMS);
    dialog.m_item.m_strType = "M";
    dialog.m_item.m_nServings = 0;
    if (dialog.DoModal() != IDOK || !g_pDatabase || m_items.IsEmpty())
        return;
    // The day chosen in the dialog is where the first entry goes; 0 or less counts as day 1.
    const int offset = dialog.m_item.m_nDay > 0 ? dialog.m_item.m_nDay : 1;
    const CRecordId target = g_pNavigator ? g_pNavigator->GetSelectedMealPlanId() : CRecordId();
    // Days are counted from the first entry in the list. If it is on 10 March and the offset is 3,
    // it goes to day 3 and an entry of 12 March to day 2 + 3 = 5.
    const auto* first = dynamic_cast<const CCalendarItem*>(m_items.GetAt(0));
    const time_t base = first ? first->m_Date.GetTime() : 0;
    CWaitCursor wait;
    CProgressDlg progress(this, LoadStringById(IDS_ADDING_TO_MEAL_PLAN), IDS_PICTURE_ADD_MENU, 0, 0, 0);
    for (int i = 0; i < m_items.GetSize(); ++i) {
        const auto* entry = dynamic_cast<const CCalendarItem*>(m_items.GetAt(i));
        if (!entry)
            continue;
        progress.SetLine(entry->m_strName, 2);
        CMenuItem item;
        item.m_strText = entry->m_strName;
        item.m_strType = CString(entry->m_cKind, 1);
        item.m_idItem = entry->m_id;
        // Each entry keeps its own meal; the one chosen in the dialog is not used.
        item.m_nMeal = entry->m_nMeal;
        item.m_nDay = static_cast<int16_t>(CalendarDaysBetween(base, entry->m_Date.GetTime()) + offset);
        // A calendar entry's servings are not used here, so a recipe's are read from its record. A
        // recipe that cannot be loaded is left out, and the loop goes on with the next entry.
        if (entry->m_cKind == 'R') {
            CRecipeData recipe;
            recipe.m_idRecipe = entry->m_id;
            if (g_pDatabase->LoadRecipe(recipe, RECIPE_PART_MAIN) != 0)
                continue;
            item.m_nServings = recipe.m_nServings;
        }
        g_pDatabase->AddMealPlanItem(target, item);
    }
    progress.Close();
}

void CCalendarDlg::OnAddToShopping()
{
    if (!g_pShopMgr)
        return;
    // The list is opened before the dialog and saved at the end, also after a cancel.
    g_pShopMgr->OpenList(g_pShopMgr->ReadListFileName());
    CSelectShopListDlg select(this);
    select.m_nMode = CSelectShopListDlg::kDays;
    if (select.DoModal() == IDOK) {
        CWaitCursor wait;
        CProgressDlg progress(this, IDS_ADDING_TO_SHOPPING, 30, 0, 0, 0);
        // Only recipe entries: a meal plan's or ingredient's id names no recipe.
        CItemArray recipes;
        for (int i = 0; i < m_items.GetSize(); ++i) {
            const auto* entry = dynamic_cast<const CCalendarItem*>(m_items.GetAt(i));
            // Copies are added, so the array for the shopping list shares no objects with m_items,
            // which the dialog goes on using.
            if (entry && entry->m_cKind == 'R')
                recipes.Add(new CCalendarItem(*entry));
        }
        g_pShopMgr->AddRecipes(recipes, 0, nullptr);
        progress.Close();
        // The form behind the dialog is told of the change only if it is the shopping form.
        if (g_pNavigator && g_pNavigator->GetFormKind() == FORM_SHOPPING)
            if (CFormView* form = g_pNavigator->GetCurrentForm())
                form->OnUpdate(nullptr, 2, nullptr);
    }
    // Saved in every case; a list whose file could not be read is never
    // written over empty.
    g_pShopMgr->SaveList();
}

void CCalendarDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CCalendarDlg::OnDestroy()
{
    // The view goes before the entries it was built from, and both go before the base class
    // handles the message.
    if (m_pView && m_pView->GetSafeHwnd())
        m_pView->DestroyWindow();
    m_pView.reset();
    m_items.DeleteAll();
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}

// ---- Add to Calendar -----------------------------------------------------------

BEGIN_MESSAGE_MAP(CAddToCalendarDlg, CDialog)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_VBXEVENT(g_mouseUpEvent, IDC_CALENDAR, OnCalendarMouseUp)
    ON_VBXEVENT(g_keyUpEvent, IDC_CALENDAR, OnCalendarKeyUp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAddToCalendarDlg::CAddToCalendarDlg(CWnd* pParent) : CDialog(IDD_ADD_TO_CALENDAR, pParent) {}

CAddToCalendarDlg::~CAddToCalendarDlg() = default;

BOOL CAddToCalendarDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpAddToCalendar);
    FitFormToScreen(this);
    // Sets how OnOK writes: 0 is a single entry, 1 a plan whose items name neither day nor meal, 2
    // a plan with days or meals of its own, and 3 is for the remaining types. A plan that cannot
    // be loaded falls back to 0 and is then written as one entry with its own type letter.
    if (m_item.m_strType == "R") {
        m_nKind = 0;
    } else if (m_item.m_strType == "M") {
        m_pMealPlan = std::make_unique<CMenuData>();
        m_pMealPlan->m_idMenu = m_item.m_idItem;
        if (!g_pDatabase || g_pDatabase->LoadMealPlan(*m_pMealPlan) == 2) {
            m_pMealPlan.reset();
            m_nKind = 0;
        } else {
            m_nKind = m_pMealPlan->HasDayOrMeal() ? 2 : 1;
        }
    } else {
        m_nKind = 3;
    }
    // Kind 2 leaves the meal buttons alone, because each item brings its own meal. For the others
    // they get the user's meal names, as far as there are that many.
    if (m_nKind != 2 && g_pSystem) {
        CStringArray& meals = g_pSystem->GetMealNames();
        for (int i = 0; i < kMealRadioCount; ++i) {
            if (CWnd* radio = GetDlgItem(kMealRadios[i])) {
                if (i < meals.GetSize())
                    radio->SetWindowText(meals[i]);
                radio->ShowWindow(SW_SHOW);
            }
        }
        // The remembered meal is used as an index into the table, so a value outside it becomes 0.
        const int meal = g_nLastCalendarMeal >= 0 && g_nLastCalendarMeal < kMealRadioCount ? g_nLastCalendarMeal : 0;
        CheckRadioButton(kMealRadios[0], kMealRadios[kMealRadioCount - 1], kMealRadios[meal]);
    }
    m_bAttached = m_calendar.Attach(this, IDC_CALENDAR);
    if (m_bAttached) {
        m_calendar.SetTitleFontSize(kTitleFontSize);
        if (g_lastCalendarDate == 0)
            g_lastCalendarDate = std::time(nullptr);
        ShowAndSelect(m_calendar, g_lastCalendarDate);
        // The anchor is set here as well, because OnOK stores it as the next starting date even if
        // the user never clicks a day.
        m_anchor = GetFocusDate(m_calendar);
    }
    ShowDayCount();
    const UINT what = m_nKind == 0 ? IDS_ADDING_RECIPE : m_nKind == 3 ? IDS_ADDING_INGREDIENT : IDS_ADDING_PLAN_CONTENTS;
    SetDlgItemText(IDC_ADD_CAL_PROMPT, LoadStringById(what) + m_item.m_strText);
    return TRUE;
}

void CAddToCalendarDlg::ShowDayCount()
{
    EnableItem(this, IDOK, TRUE);
    SetDlgItemText(IDC_ADD_CAL_COUNT, DaysSelectedText(m_calendar.GetSelectedCount()));
}

void CAddToCalendarDlg::OnCalendarMouseUp(UINT, int, CWnd*, LPVOID lpParams)
{
    if (TakeMouseUp(lpParams, m_anchor, m_calendar))
        ShowDayCount();
}

void CAddToCalendarDlg::OnCalendarKeyUp(UINT, int, CWnd*, LPVOID lpParams)
{
    if (IsSpaceUp(lpParams))
        ShowDayCount();
}

void CAddToCalendarDlg::OnOK()
{
    CWaitCursor wait;
    // Stays 0 when no button is checked.
    int16_t meal = 0;
    for (int i = 0; i < kMealRadioCount; ++i) {
        if (IsDlgButtonChecked(kMealRadios[i])) {
            meal = static_cast<int16_t>(i);
            break;
        }
    }
    bool written = true;
    const long count = m_calendar.GetSelectedCount();
    std::unique_ptr<CProgressDlg> progress;
    // Only a plan can bring many entries, so a single one gets no progress window; later uses test
    // the pointer.
    if ((m_nKind == 1 || m_nKind == 2) && m_pMealPlan)
        progress = std::make_unique<CProgressDlg>(this, LoadStringById(IDS_PROCESSING_MEAL_PLAN), IDS_PICTURE_ADD_MENU,
                                                  0, 0, 0);
    for (long i = 0; g_pDatabase && i < count; ++i) {
        // Read from the control by index, which holds because nothing in this loop changes the
        // selection.
        const time_t day = GetSelectedDate(m_calendar, static_cast<int>(i));
        if (m_nKind == 0) {
            CCalendarItem entry;
            entry.m_strName = m_item.m_strText;
            // The type letter is passed on as it is, so a plan that fell back to kind 0 is written
            // as 'M'. Only an empty type counts as 'R'.
            entry.m_cKind = m_item.m_strType.IsEmpty() ? 'R' : m_item.m_strType[0];
            entry.m_id = m_item.m_idItem;
            entry.m_nMeal = meal;
            entry.m_Date = CTime(day);
            // The write stands before the && on purpose: the other way round, one failure would
            // keep all later entries from being written. One failed write is enough for the
            // message at the end.
            written = g_pDatabase->WriteCalendarEntries(entry) && written;
        } else if ((m_nKind == 1 || m_nKind == 2) && m_pMealPlan) {
            // The whole plan is written once for each selected day: two days and five items give
            // ten entries. An item of day 3 on a selected 10 March goes to 12 March.
            for (POSITION pos = m_pMealPlan->GetItems().GetHeadPosition(); pos;) {
                const auto* item = dynamic_cast<const CMenuItem*>(m_pMealPlan->GetItems().GetNext(pos));
                if (!item)
                    continue;
                if (progress && !item->m_strText.IsEmpty())
                    progress->SetLine(item->m_strText, 2);
                CCalendarItem entry;
                entry.m_strName = item->m_strText;
                entry.m_cKind = item->m_strType.IsEmpty() ? 'E' : item->m_strType[0];
                entry.m_id = item->m_idItem;
                // The plan's type and id go with each entry, so it can be traced back to the plan
                // it came from.
                entry.m_strParentType = m_item.m_strType;
                entry.m_idParent = m_item.m_idItem;
                // A plan without days and meals takes the checked meal for all its items;
                // otherwise each item's own meal counts.
                entry.m_nMeal = m_nKind == 1 ? meal : item->m_nMeal;
                // Day 1 of the plan is the selected day; an item without a day lands there too.
                entry.m_Date = CTime(item->m_nDay > 1 ? AddCalendarDays(day, item->m_nDay - 1) : day);
                written = g_pDatabase->WriteCalendarEntries(entry) && written;
            }
        }
    }
    if (progress)
        progress->Close();
    if (!written)
        ShowMessageById(m_hWnd, nullptr, IDS_CALENDAR_NOT_WRITTEN, MB_OK | MB_ICONEXCLAMATION);
    // The anchor is remembered, so after a range the next dialog opens on the last day clicked.
    // This and the closing below also happen when a write failed, as the user has been told by
    // then.
    g_lastCalendarDate = m_anchor;
    g_nLastCalendarMeal = meal;
    EndDialog(IDOK);
}

void CAddToCalendarDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CAddToCalendarDlg::OnDestroy()
{
    m_pMealPlan.reset();
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
