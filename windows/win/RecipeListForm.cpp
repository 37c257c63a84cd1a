/*
 * Runs a browsing form in one of two modes, fixed at construction by the navigator's form kind:
 * rows of recipes or rows of meal plans. OnInitialUpdate builds the controls and then calls
 * OnUpdate, which loads the list and shows the remembered row. After that a selection change goes
 * through UpdateSelection, which refreshes m_Entry or m_pMealPlanItem, and starts a timer that
 * leads to Preview and ShowEntry. Opening, rating and add-to commands read the selection again,
 * while printing uses what the last reading left. g_nLastListSel carries the row from one form
 * object to the next.
 */
#include "RecipeListForm.h"

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingForms.h"
#include "BrowsingLook.h"
#include "CookbookDatabase.h"
#include "CustObArray.h"
#include "DialogUtil.h"
#include "FaceListBox.h"
#include "FormKind.h"
#include "ListItem.h"
#include "ListRating.h"
#include "Navigator.h"
#include "MenuData.h"
#include "PrintSetup.h"
#include "RecipeData.h"
#include "SortCombo.h"
#include "ToolForm.h"
#include "ViewerFormButtons.h"
#include "resource.h"

// 32-bit: a virtual list holds more rows than 16 bits count.
int32_t g_nLastListSel = 0;
// Recipes and plans are remembered apart because one is known by an id number and the other by an
// index, so equal numbers need not mean the same entry.
int64_t g_LastPreviewedRecipe = CPreviewDelay::kNone;
int64_t g_nLastPreviewedPlan = CPreviewDelay::kNone;

IMPLEMENT_DYNCREATE(CRecipeListForm, CBrowsingFormView)

BEGIN_MESSAGE_MAP(CRecipeListForm, CBrowsingFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_TIMER()
    ON_WM_RBUTTONDOWN()
    ON_LBN_SELCHANGE(IDC_MEALPLAN_LIST, OnSelChange)
    ON_LBN_SELCHANGE(kVListControlId, OnSelChange)
    ON_LBN_DBLCLK(IDC_MEALPLAN_LIST, OnDoubleClick)
    ON_LBN_DBLCLK(kVListControlId, OnDoubleClick)
    ON_CBN_SELCHANGE(IDC_SORT_COMBO, OnSortChange)
    ON_CBN_CLOSEUP(IDC_SORT_COMBO, OnSortChange)
    ON_COMMAND(IDC_FORM_ENTER, OnEnter)
    ON_COMMAND(IDC_FORM_VIEW, OnShow)
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(ID_PRINT_CURRENT, OnPrintCurrent)
    ON_COMMAND(ID_PRINT_WITH_RECIPES, OnPrintWithRecipes)
    ON_COMMAND(ID_KITCHEN_REFERENCE, OnKitchenReference)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpRecipeList = 2003;
constexpr uint32_t kHelpMealPlanList = 2004;
constexpr UINT_PTR kPreviewTimer = 0;
constexpr int16_t kSortByRating = 1;
constexpr BYTE kAllParts = 0x1F;

// Entries of the colour table.
enum { kFormColour, kTextColour, kListColour, kListColour2, kListTextColour, kPanelColour, kPanelTextColour };

// The position in this array is the entry of the enum above, so the order counts: kListColour2,
// entry 3, is read from IDS_COLOURS_LIST_5 and kListTextColour, entry 4, from IDS_COLOURS_LIST_4.
const UINT kColourIds[kColourTableSize] = {IDS_COLOURS_LIST,   IDS_COLOURS_LIST_2, IDS_COLOURS_LIST_3,
                                           IDS_COLOURS_LIST_5, IDS_COLOURS_LIST_4, IDS_COLOURS_LIST_6,
                                           IDS_COLOURS_LIST_7, 0, 0, 0, 0};

// GetTickCount gives milliseconds in 32 bits and starts again at 0 after about 49.7 days, so an
// elapsed time holds only as the unsigned difference of two readings.
uint32_t TickClock()
{
    return ::GetTickCount();
}

}  // namespace

// The initialisers rely on the order of the members in the class: m_nFormKind is declared before
// m_Preview, whose starting value it picks. Without a navigator the form is a recipe list of
// category 0.
CRecipeListForm::CRecipeListForm()
    : CBrowsingFormView(IDD_RECIPE_LIST_FORM),
      m_nFormKind(g_pNavigator ? g_pNavigator->GetFormKind() : int16_t(FORM_RECIPE_LIST)),
      m_lCategoryId(g_pNavigator ? g_pNavigator->GetCurrentRecordId() : 0),
      m_colours(kColourIds, {kFormColour, kTextColour, kListColour}),
      m_Preview(TickClock, m_nFormKind == FORM_MEALPLAN_LIST ? g_nLastPreviewedPlan : g_LastPreviewedRecipe)
{
    m_helpTopic.Keep(m_nFormKind == FORM_MEALPLAN_LIST ? kHelpMealPlanList : kHelpRecipeList);
    SetNotifyingList(&m_RecipeList);
}

CRecipeListForm::~CRecipeListForm() = default;

void CRecipeListForm::OnInitialUpdate()
{
    PrepareForm();
    // A total size of zero leaves the form without scroll bars.
    SetScrollSizes(MM_TEXT, CSize(0, 0));

    // A control keeps only the handle of its font, so the fonts are members that last until
    // OnDestroy.
    if (CreateTitleFont(m_fontTitle))
        if (CWnd* title = GetDlgItem(IDC_FORM_TITLE))
            title->SetFont(&m_fontTitle);
    SetDlgItemText(IDC_FORM_TITLE, g_pNavigator ? g_pNavigator->GetTitle() : "");

    CWnd* label = GetDlgItem(IDC_SORT_LABEL);
    if (m_nFormKind == FORM_RECIPE_LIST) {
        const BOOL font = CreateSortFont(m_fontSort);
        if (label) {
            if (font)
                label->SetFont(&m_fontSort);
            label->ShowWindow(SW_SHOW);
        }
        m_comboSort.SubclassDlgItem(IDC_SORT_COMBO, this);
        if (font)
            m_comboSort.SetFont(&m_fontSort);
        m_comboSort.ShowWindow(SW_SHOW);
        // The sort order must be known before OnUpdate runs, because LoadList opens the rows with
        // m_nSortType.
        m_nSortType = g_pBrowseList ? g_pBrowseList->GetSortOrder() : 0;
        FillSortCombo(m_comboSort.m_hWnd, m_nSortType);
    } else {
        if (label)
            label->ShowWindow(SW_HIDE);
        if (CWnd* combo = GetDlgItem(IDC_SORT_COMBO))
            combo->ShowWindow(SW_HIDE);
    }

    SetupBitmapButton(this, m_btnView, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    m_viewerButtons.Setup(this);
    CreateList();
    m_ViewerPanel.Create(this, m_nFormKind);
    m_ViewerPanel.SetColors(m_colours[kPanelColour], m_colours[kPanelTextColour]);

    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
    // Paints the finished form before the loading starts, so a long list does not leave the window
    // blank meanwhile.
    UpdateWindow();
    OnUpdate(nullptr, 0, nullptr);
    // The arrow keys move through the rows; they would re-sort the list from
    // the sort box, the first control of the template.
    if (m_nFormKind == FORM_RECIPE_LIST)
        m_RecipeList.SetFocus();
    else if (m_pMealPlanList)
        m_pMealPlanList->SetFocus();
}

// Shows the list of the current mode and hides the other control. In recipe mode m_pMealPlanList
// stays null, so code that can run in both modes has to test it.
void CRecipeListForm::CreateList()
{
    const FaceDescription face = ListFace(m_colours[kListTextColour]);

    if (m_nFormKind == FORM_RECIPE_LIST) {
        SetupRecipeList(m_RecipeList, this, kVListControlId, kSourceCategory, face, m_colours[kListColour],
                        m_colours[kListColour2], this);
        if (CWnd* plans = GetDlgItem(IDC_MEALPLAN_LIST))
            plans->ShowWindow(SW_HIDE);
        return;
    }
    // The recipe list is attached even though it is hidden here, since OnUpdate takes its window
    // handle as the sign that the lists are ready; without it the meal plans would not load.
    m_RecipeList.SubclassDlgItem(kVListControlId, this);
    m_RecipeList.ShowWindow(SW_HIDE);
    m_pMealPlanList = std::make_unique<CFaceListBox>(this, face, m_colours[kListColour],
                                                     m_colours[kListColour2], 0);
    m_pMealPlanList->SubclassDlgItem(IDC_MEALPLAN_LIST, this);
    m_pMealPlanList->ShowWindow(SW_SHOW);
}

void CRecipeListForm::OnUpdate(CView*, LPARAM, CObject*)
{
    if (!m_RecipeList.GetSafeHwnd())
        return;  // before the initial update
    CWaitCursor wait;
    // With no rows nothing is selected and the viewer panel is left as it is.
    if (LoadList() > 0)
        ShowSelection();
}

int CRecipeListForm::LoadList()
{
    if (m_nFormKind == FORM_RECIPE_LIST) {
        CRecordId key;
        key.SetNumber(static_cast<uint32_t>(m_lCategoryId));
        m_RecipeList.OpenSorted(key, m_nSortType);
        m_RecipeList.Reset();
        return m_RecipeList.GetRowCount();
    }
    m_pMealPlanList->ResetContent();
    CItemArray* plans = g_pDatabase ? g_pDatabase->GetMealPlans(m_lCategoryId, TRUE) : nullptr;
    if (!plans)
        return 0;
    for (int i = 0; i < plans->GetSize(); ++i) {
        const CListItem* plan = plans->GetItem(i);
        if (!plan)
            continue;
        // Skipped entries make rows and array positions differ, so each row carries its plan's
        // m_nIndex for MealPlanAtRow. If the second of three plans is null, row 1 holds the index
        // of the third.
        const int row = m_pMealPlanList->AddString(plan->m_strName);
        m_pMealPlanList->SetItemData(row, static_cast<DWORD_PTR>(plan->m_nIndex));
    }
    m_pMealPlanList->Invalidate();
    return m_pMealPlanList->GetCount();
}

// The selected row's recipe, with the servings the user chose for it, or meal plan.
void CRecipeListForm::GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan)
{
    recipe = nullptr;
    plan = nullptr;
    // A recipe is handed out as a pointer to m_Entry, so its values last only until the selection
    // is read again.
    if (UpdateSelection() < 0)
        return;
    if (m_nFormKind == FORM_RECIPE_LIST) {
        if (m_Entry.m_id.IsEmpty())
            return;
        if (g_pBrowseList)
            m_Entry.m_nChosenServings = g_pBrowseList->GetServings(m_Entry.m_id);
        recipe = &m_Entry;
    } else {
        plan = m_pMealPlanItem;
    }
}

// Goes from the row through its item data to the database's plan item, which the form points at
// but does not own. The result is null for a negative row, a missing database or an item of
// another type.
const MenuListItem* CRecipeListForm::MealPlanAtRow(int row) const
{
    if (!g_pDatabase || !m_pMealPlanList || row < 0)
        return nullptr;
    const auto index = static_cast<int>(m_pMealPlanList->GetItemData(row));
    return dynamic_cast<const MenuListItem*>(g_pDatabase->GetMealPlanAt(index));
}

// Selects the remembered row and shows its entry at once, without the preview delay. The row may
// come from a longer list: with g_nLastListSel at 7 and 5 rows, 7 >= 5 puts it back to 0. A value
// of -1 passes that test and ends the method before an entry is shown.
void CRecipeListForm::ShowSelection()
{
    if (m_nFormKind == FORM_RECIPE_LIST) {
        if (g_nLastListSel >= m_RecipeList.GetRowCount())
            g_nLastListSel = 0;
        SendVListCommand(&m_RecipeList, kVListSelectRow, g_nLastListSel);
    } else {
        if (g_nLastListSel >= m_pMealPlanList->GetCount())
            g_nLastListSel = 0;
        m_pMealPlanList->SetCurSel(g_nLastListSel);
    }
    if (g_nLastListSel == -1)
        return;
    if (m_nFormKind == FORM_RECIPE_LIST) {
        const CSortedRecipeListItem* item = m_RecipeList.GetItem(g_nLastListSel);
        if (!item || !g_pDatabase)
            return;
        m_Entry.Clear();
        m_Entry.m_id = item->m_id;
        g_pDatabase->GetRecipeListItem(&m_Entry, 1);
        // This path does not go through m_Preview, so the recipe shown is noted here.
        g_LastPreviewedRecipe = m_Entry.m_id.GetNumber();
    } else {
        m_pMealPlanItem = MealPlanAtRow(g_nLastListSel);
        if (!m_pMealPlanItem)
            return;
        g_nLastPreviewedPlan = m_pMealPlanItem->m_nIndex;
    }
    ShowEntry();
}

void CRecipeListForm::ShowEntry()
{
    CRecordId id = m_nFormKind == FORM_RECIPE_LIST ? m_Entry.m_id : m_pMealPlanItem ? m_pMealPlanItem->m_id : CRecordId();
    int flags = 0;
    int related = 0;
    // ShowItem reports back through flags and related, which then set the panel's buttons and the
    // related button.
    m_ViewerPanel.ShowItem(this, id, nullptr, &flags, &related);
    m_viewerButtons.SetPanel(flags);
    EnableRelatedButton(related);
}

// Reads the selected row into the form's state and returns it, or -1 when no row is selected or
// the recipe list has no item for it. In meal plan mode m_pMealPlanItem can be null although a row
// is returned, so it needs its own test.
int CRecipeListForm::UpdateSelection()
{
    int row = m_nFormKind == FORM_RECIPE_LIST ? m_RecipeList.GetCurrentRow()
                                             : (m_pMealPlanList ? m_pMealPlanList->GetCurSel() : -1);
    if (row < 0)
        return -1;
    g_nLastListSel = row;
    if (m_nFormKind == FORM_RECIPE_LIST) {
        const CSortedRecipeListItem* item = m_RecipeList.GetItem(row);
        if (!item)
            return -1;
        m_Entry.Clear();
        m_Entry.m_id = item->m_id;
        if (g_pDatabase)
            g_pDatabase->GetRecipeListItem(&m_Entry, 1);
    } else {
        m_pMealPlanItem = MealPlanAtRow(row);
    }
    return row;
}

BOOL CRecipeListForm::HasRecipeSelection() const
{
    if (m_nFormKind == FORM_MEALPLAN_LIST)
        return FALSE;
    // The window is tested first, so the answer is FALSE as long as the list has none.
    auto& list = const_cast<CRecipeVListBox&>(m_RecipeList);
    return list.GetSafeHwnd() && list.GetCurrentRow() >= 0;
}

// Each change restarts the wait, so moving quickly over ten rows previews only the one where the
// selection stops. A pending preview is dropped even when no row is selected.
void CRecipeListForm::OnSelChange()
{
    KillTimer(kPreviewTimer);
    if (UpdateSelection() < 0)
        return;
    const int64_t key = m_nFormKind == FORM_RECIPE_LIST ? int64_t(m_Entry.m_id.GetNumber())
                                                        : (m_pMealPlanItem ? m_pMealPlanItem->m_nIndex : -1);
    m_Preview.SelectionChanged(key);
    SetTimer(kPreviewTimer, m_Preview.Remaining(), nullptr);
}

void CRecipeListForm::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPreviewTimer) {
        CFormView::OnTimer(nIDEvent);
        return;
    }
    // A Windows timer repeats until it is killed; this makes it fire once for each start.
    KillTimer(kPreviewTimer);
    Preview();
}

void CRecipeListForm::Preview()
{
    // A timer that fires early waits out the rest of the delay.
    if (m_Preview.IsWaiting() && m_Preview.Remaining() > 0) {
        // With 30 ms left, for example, the timer is set for 30 ms and Preview runs again then.
        SetTimer(kPreviewTimer, m_Preview.Remaining(), nullptr);
        return;
    }
    if (m_Preview.Poll() == CPreviewDelay::kNone)
        return;
    ShowEntry();
}

void CRecipeListForm::OnDoubleClick()
{
    // Posted rather than called, so OnShow runs after the list's double-click notification has
    // returned and not inside it.
    PostMessage(WM_COMMAND, IDC_FORM_VIEW, 0);
}

void CRecipeListForm::OnEnter()
{
    const int row = m_nFormKind == FORM_RECIPE_LIST ? m_RecipeList.GetCurrentRow()
                                                   : (m_pMealPlanList ? m_pMealPlanList->GetCurSel() : -1);
    if (row >= 0)
        OnShow();
}

void CRecipeListForm::OnShow()
{
    if (!g_pNavigator)
        return;
    const int row = UpdateSelection();
    if (row < 0)
        return;
    CWaitCursor wait;
    if (m_nFormKind == FORM_RECIPE_LIST) {
        if (g_pBrowseList)
            g_pBrowseList->FillRecipeItems(m_RecipeList.GetCache(), row);
        g_pNavigator->Navigate(NAV_GOTO, FORM_RECIPE_VIEW, static_cast<int32_t>(m_Entry.m_id.GetNumber()));
        return;
    }
    if (!m_pMealPlanItem || !g_pDatabase)
        return;
    const int32_t index = m_pMealPlanItem->m_nIndex;
    // The plan array and the navigator both learn the chosen plan before Navigate, which itself
    // carries only the index.
    if (CItemArray* plans = g_pDatabase->GetMealPlans(m_lCategoryId, TRUE))
        plans->SelectByIndex(index);
    g_pNavigator->SetMealPlanId(m_pMealPlanItem->m_id);
    g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_VIEW, index);
}

void CRecipeListForm::OnBack()
{
    // Without this the next list would open at the row chosen in this one.
    g_nLastListSel = 0;
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_UP, 0, m_lCategoryId);
}

// Keeps the row number, not the recipe: if row 4 was selected, row 4 is selected again in the new
// order, whichever recipe is there now.
void CRecipeListForm::ReopenSorted()
{
    {
        // The inner block ends the wait cursor before the selection is shown.
        CWaitCursor wait;
        CRecordId key;
        key.SetNumber(static_cast<uint32_t>(m_lCategoryId));
        m_RecipeList.OpenSorted(key, m_nSortType);
        m_RecipeList.Reset();
    }
    if (m_RecipeList.GetRowCount() > 0)
        ShowSelection();
}

// Both the selection change and the closing of the box lead here, so the list is reopened only
// when TakeSortChoice reports a choice to act on.
void CRecipeListForm::OnSortChange()
{
    if (TakeSortChoice(m_comboSort, m_nSortType))
        ReopenSorted();
}

void CRecipeListForm::AssignRating(int16_t rating)
{
    if (m_nFormKind != FORM_RECIPE_LIST || !g_pDatabase)
        return;
    const int row = UpdateSelection();
    if (row < 0)
        return;
    CSortedRecipeListItem* item = m_RecipeList.GetItem(row);
    if (!item)
        return;
    const BOOL stored = StoreRowRating(*item, rating);
    // Copied from the row and not from the parameter, because a refused write has put the old
    // rating back there.
    m_Entry.m_nRating = item->m_nRating;
    if (!stored)
        return;
    // Under this sort a new rating can move the row, so the whole list is read again.
    if (m_nSortType == kSortByRating)
        ReopenSorted();
    else
        RepaintListRow(m_RecipeList, row);
}

void CRecipeListForm::OnPrintCurrent()
{
    // The entry of the last selection, not the selection read again.
    if (!g_pDatabase || !g_pBrowseList)
        return;
    if (m_nFormKind == FORM_RECIPE_LIST) {
        // An empty entry ends the method before the printer is prepared, and any answer but 1 from
        // PreparePrinter stops the printing.
        if (m_Entry.m_id.IsEmpty() || PreparePrinter() != 1)
            return;
        const PrintLayout* layout = g_pBrowseList->GetScaledLayout(m_Entry);
        // Loaded into a local record, not into the one the recipe forms share; 0 from LoadRecipe
        // lets the printing go on.
        CRecipeData recipe;
        recipe.m_idRecipe = m_Entry.m_id;
        if (g_pDatabase->LoadRecipe(recipe, kAllParts) == 0)
            PrintRecipe(recipe, layout);
        return;
    }
    if (!m_pMealPlanItem || PreparePrinter() != 1)
        return;
    const PrintLayout* layout = g_pBrowseList->MakeLayout(0);
    CMenuData plan;
    plan.m_idMenu = m_pMealPlanItem->m_id;
    if (g_pDatabase->LoadMealPlan(plan) == 0)
        PrintMealPlan(plan, layout);
}

void CRecipeListForm::OnPrintWithRecipes()
{
    PrintWithRecipes([this] { OnPrintCurrent(); });
}

void CRecipeListForm::OnKitchenReference()
{
    ShowKitchenReference(m_hWnd);
}

void CRecipeListForm::OnRButtonDown(UINT nFlags, CPoint point)
{
    ShowViewerItemMenu(m_ViewerPanel, this, m_nFormKind, point);
    CFormView::OnRButtonDown(nFlags, point);
}

BOOL CRecipeListForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The viewer buttons are offered each command first; what neither they nor the rating branches
    // take goes on to the base class.
    if (m_viewerButtons.RunCommand(m_ViewerPanel, id, m_nFormKind == FORM_RECIPE_LIST, m_Entry.m_id, m_pMealPlanItem))
        return TRUE;
    if (id == ID_ASSIGN_RATING) {
        // The low word is read as a signed 16-bit value, so 0xFFFF arrives as -1, the skip rating.
        AssignRating(static_cast<int16_t>(LOWORD(lParam)));
        return TRUE;
    }
    // The first id gives 3 - 0 = 3 and each next one 1 less, so the fifth gives 3 - 4 = -1.
    if (id >= IDM_RATING_FIRST && id <= IDM_RATING_LAST) {
        // Excellent, great, good, none, skip.
        AssignRating(static_cast<int16_t>(3 - static_cast<int>(id - IDM_RATING_FIRST)));
        return TRUE;
    }
    return CBrowsingFormView::OnCommand(wParam, lParam);
}

HBRUSH CRecipeListForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // A null brush means the control type is not coloured here and the base class decides.
    if (HBRUSH brush = m_colours.CtlColor(pDC, nCtlColor))
        return brush;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

// Stops a pending preview, then frees what the form made for itself. Restore is the counterpart of
// Keep in the constructor.
void CRecipeListForm::OnDestroy()
{
    KillTimer(kPreviewTimer);
    CFormView::OnDestroy();
    ReleaseObject();
    m_pMealPlanList.reset();
    m_colours.DeleteBrushes();
    m_fontTitle.DeleteObject();
    m_fontSort.DeleteObject();
    m_helpTopic.Restore();
}
