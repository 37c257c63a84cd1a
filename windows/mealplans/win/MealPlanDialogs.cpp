/*
 * Lets the user name a meal plan in a combo, by choice or by typing, and turns the name into a
 * record id, creating the plan when no entry has that name. OpenChoice fills the combo and selects
 * the plan the navigator remembers; on OK, TakeName reads the edit, FindMealPlanInCombo looks the
 * name up and OfferToCreate covers a miss. Both OnOK handlers give the id back to the navigator
 * before closing, so the next opening starts from it. A refused step returns early and leaves the
 * dialog open. The day and meal of the last confirmed addition are kept in two globals.
 */
#include "MealPlanDialogs.h"

#include <cstdlib>
#include <string>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "EditRules.h"
#include "ListItem.h"
#include "Messages.h"
#include "Navigator.h"
#include "System.h"
#include "WindowLayout.h"
#include "resource.h"

// Both start at 0, so the first opening shows day 0 and the first meal name. Cancelling the dialog
// leaves them as they were.
int16_t g_nLastMeal = 0;
int16_t g_nLastDay = 0;

namespace {

constexpr uint32_t kHelpAddToMealPlan = 2030;
constexpr uint32_t kHelpSelectMealPlan = 2033;
constexpr int kMaxDay = 30;

CRecordId SelectedPlanId()
{
    return g_pNavigator ? g_pNavigator->GetSelectedMealPlanId() : CRecordId();
}

// What the combo's edit shows: the chosen entry or what was typed (the
// selection may still be an entry the typing began like).
CString ComboText(CComboBox& combo)
{
    CString text;
    combo.GetWindowText(text);
    return text;
}

// Asks to create a plan the name of which is in no entry; the new id, or an
// empty one when the user said No or the cookbook refused.
CRecordId OfferToCreate(HWND owner, const CString& name, BOOL& created)
{
    // created is set here but not cleared, so the caller has to start it at FALSE.
    if (ShowMessageById(owner, name, IDS_PLAN_CREATE_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return CRecordId();
    CRecordId id = CreateNamedMealPlan(owner, name);
    if (id.GetNumber() != 0)
        created = TRUE;
    return id;
}

}  // namespace

CRecordId CreateNamedMealPlan(HWND owner, const CString& name)
{
    CMenuData plan;
    plan.m_strName = name;
    // The id is read back from plan after the write; an id of 0 counts as a failure, just like a
    // refused write.
    if (!g_pDatabase || !g_pDatabase->UpdateMealPlan(plan, TRUE) || plan.m_idMenu.GetNumber() == 0) {
        ShowMessageById(owner, name, IDS_PLAN_NOT_CREATED, MB_OK | MB_ICONEXCLAMATION);
        return CRecordId();
    }
    return plan.m_idMenu;
}

int FillMealPlanCombo(CComboBox& combo, const CRecordId& selectId, BOOL bBrowse)
{
    combo.ResetContent();
    if (!g_pDatabase)
        return -1;
    // Either source may give null; the combo then stays empty and the result is -1.
    CItemArray* plans = bBrowse && g_pBrowseList ? g_pBrowseList->SelectMealPlanList(nullptr)
                                                 : g_pDatabase->GetMealPlans(0, FALSE);
    int selected = -1;
    for (int i = 0; plans && i < plans->GetSize(); ++i) {
        const CListItem* plan = plans->GetItem(i);
        if (!plan)
            continue;
        const int row = combo.AddString(plan->m_strName);
        combo.SetItemData(row, plan->m_id.GetNumber());
        // An id of 0 selects nothing, and the first match is kept.
        if (selected < 0 && selectId.GetNumber() != 0 && plan->m_id.GetNumber() == selectId.GetNumber())
            selected = row;
    }
    combo.SetCurSel(selected);
    return selected;
}

CRecordId FindMealPlanInCombo(CComboBox& combo, const char* name)
{
    const int count = combo.GetCount();
    for (int i = 0; i < count; ++i) {
        CString text;
        combo.GetLBText(i, text);
        // The id is rebuilt from the number FillMealPlanCombo stored as item data, so the combo
        // has to be filled by that function. A null name is compared as an empty one.
        if (text.CompareNoCase(name ? name : "") == 0)
            return CRecordId(static_cast<uint32_t>(combo.GetItemData(i)));
    }
    return CRecordId();
}

// ---- What both share -------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMealPlanChoiceDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_PLAN_COMBO, OnPlanChosen)
    ON_CBN_CLOSEUP(IDC_PLAN_COMBO, OnPlanChosen)
    ON_CBN_EDITCHANGE(IDC_PLAN_COMBO, OnPlanEdited)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMealPlanChoiceDlg::CMealPlanChoiceDlg(UINT nTemplate, CWnd* pParent, uint32_t helpTopic)
    : CDialog(nTemplate, pParent), m_nHelpTopic(helpTopic)
{
}

void CMealPlanChoiceDlg::OpenChoice(BOOL bBrowse)
{
    // Call this after CDialog::OnInitDialog, because SubclassDlgItem needs the combo's window to
    // exist. The help topic kept here is put back in OnDestroy.
    m_helpTopic.Keep(m_nHelpTopic);
    CenterOverParent(m_pParentWnd, this);
    m_comboPlan.SubclassDlgItem(IDC_PLAN_COMBO, this);
    m_planId = SelectedPlanId();
    const int sel = FillMealPlanCombo(m_comboPlan, m_planId, bBrowse);
    if (sel >= 0)
        m_comboPlan.GetLBText(sel, m_strPlanName);
}

CString CMealPlanChoiceDlg::TakeName()
{
    // The edit's text counts as typed, also when no entry was chosen.
    m_strPlanName = ComboText(m_comboPlan);
    m_strPlanName.TrimLeft();
    m_strPlanName.TrimRight();
    if (m_strPlanName.IsEmpty())
        ShowMessageById(m_hWnd, nullptr, IDS_PLAN_NAME_NEEDED, MB_OK | MB_ICONEXCLAMATION);
    return m_strPlanName;
}

void CMealPlanChoiceDlg::OnPlanChosen()
{
    // On CBN_SELCHANGE the edit may still show the previous text, so the name is taken from the
    // list entry instead.
    const int sel = m_comboPlan.GetCurSel();
    if (sel >= 0)
        m_comboPlan.GetLBText(sel, m_strPlanName);
}

void CMealPlanChoiceDlg::OnPlanEdited()
{
    CompleteComboText(&m_comboPlan, m_strPlanName, m_strPrevName);
}

void CMealPlanChoiceDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CMealPlanChoiceDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}

// ---- Add To Meal Plan ------------------------------------------------------------

BEGIN_MESSAGE_MAP(CAddToMealPlanDlg, CMealPlanChoiceDlg)
    ON_CBN_SELCHANGE(IDC_ADD_PLAN_MEAL, OnMealChosen)
    ON_CBN_CLOSEUP(IDC_ADD_PLAN_MEAL, OnMealChosen)
    ON_EN_CHANGE(IDC_ADD_PLAN_DAY, OnDayChanged)
END_MESSAGE_MAP()

CAddToMealPlanDlg::CAddToMealPlanDlg(CWnd* pParent)
    : CMealPlanChoiceDlg(IDD_ADD_TO_MEAL_PLAN, pParent, kHelpAddToMealPlan)
{
}

BOOL CAddToMealPlanDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ADD_PLAN_PROMPT, m_item.m_strText + LoadStringById(IDS_WILL_BE_ADDED));
    OpenChoice(FALSE);
    m_comboMeal.SubclassDlgItem(IDC_ADD_PLAN_MEAL, this);
    m_editDay.SubclassDlgItem(IDC_ADD_PLAN_DAY, this, kCharDigits);
    m_editDay.SetRange(0, kMaxDay);
    if (m_spinDay.SubclassDlgItem(IDC_ADD_PLAN_DAY_SPIN, this))
        m_spinDay.SetPartner(&m_editDay);
    char day[8];
    std::snprintf(day, sizeof day, "%d", static_cast<int>(g_nLastDay));
    // m_bOpened is still false, so OnDayChanged ignores this text; the item's day is set directly
    // a few lines below.
    m_editDay.SetWindowText(day);
    if (g_pSystem) {
        CStringArray& meals = g_pSystem->GetMealNames();
        for (int i = 0; i < meals.GetSize(); ++i)
            m_comboMeal.AddString(meals[i]);
    }
    m_comboMeal.SetCurSel(g_nLastMeal);
    m_item.m_nDay = g_nLastDay;
    m_item.m_nMeal = g_nLastMeal;
    // A whole plan keeps the meals of its items.
    if (m_item.m_strType == "M")
        m_comboMeal.EnableWindow(FALSE);
    m_bOpened = true;
    return TRUE;
}

void CAddToMealPlanDlg::OnMealChosen()
{
    const int sel = m_comboMeal.GetCurSel();
    if (sel >= 0)
        m_item.m_nMeal = static_cast<int16_t>(sel);
}

void CAddToMealPlanDlg::OnDayChanged()
{
    if (!m_bOpened)
        return;
    CString text;
    m_editDay.GetWindowText(text);
    // An empty field counts as day 0, so clearing it before typing another number brings up no
    // message.
    const long day = text.IsEmpty() ? 0 : std::strtol(text, nullptr, 10);
    if (day >= 0 && day <= kMaxDay) {
        m_item.m_nDay = static_cast<int16_t>(day);
        return;
    }
    // Typing 31, for example, ends here: the field changes to 30 with its text selected. This
    // branch does not write m_nDay itself; the day follows when the new text comes back as a
    // change.
    ShowMessageById(m_hWnd, nullptr, IDS_DAY_RANGE, MB_OK | MB_ICONEXCLAMATION);
    m_editDay.SetWindowText("30");
    m_editDay.SetSel(0, -1);
    m_editDay.SetFocus();
}

void CAddToMealPlanDlg::OnOK()
{
    if (TakeName().IsEmpty())
        return;
    m_planId = FindMealPlanInCombo(m_comboPlan, m_strPlanName);
    // A plan cannot be added to itself. The nonzero test matters because a name missing from the
    // combo gives plan id 0, which an item with id 0 would seem to match.
    if (m_item.m_strType == "M" && m_item.m_idItem.GetNumber() != 0 &&
        m_item.m_idItem.GetNumber() == m_planId.GetNumber()) {
        CString text = m_strPlanName + LoadStringById(IDS_PLAN_INTO_ITSELF);
        VxcMessageBox(m_hWnd, text, LoadStringById(kProductCaption), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_planId.GetNumber() == 0) {
        m_planId = OfferToCreate(m_hWnd, m_strPlanName, m_bCreated);
        if (m_planId.GetNumber() == 0)
            return;
    }
    if (g_pNavigator)
        g_pNavigator->SetSelectedMealPlanId(m_planId);
    // Remembered only once the plan is known to exist, so a refused or abandoned attempt does not
    // alter the next opening.
    g_nLastMeal = m_item.m_nMeal;
    g_nLastDay = m_item.m_nDay;
    EndDialog(IDOK);
}

// ---- Select Meal Plan ------------------------------------------------------------

CSelectMealPlanDlg::CSelectMealPlanDlg(CWnd* pParent)
    : CMealPlanChoiceDlg(IDD_SELECT_MEAL_PLAN, pParent, kHelpSelectMealPlan)
{
}

BOOL CSelectMealPlanDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    OpenChoice(TRUE);
    return TRUE;
}

void CSelectMealPlanDlg::OnOK()
{
    if (TakeName().IsEmpty())
        return;
    m_planId = FindMealPlanInCombo(m_comboPlan, m_strPlanName);
    if (m_planId.GetNumber() == 0) {
        BOOL created = FALSE;
        m_planId = OfferToCreate(m_hWnd, m_strPlanName, created);
        if (m_planId.GetNumber() == 0)
            return;
    }
    // The whole list becomes the browse context's, the chosen plan its current entry.
    if (g_pDatabase && g_pBrowseList) {
        // The lookup comes after any creation, so a plan just made is found too; its m_nIndex is
        // what SelectByIndex takes.
        const MenuListItem* plan = g_pDatabase->FindMealPlan(m_planId.GetText(), 1);
        CItemArray* plans = g_pBrowseList->SelectMealPlanList(nullptr);
        if (plan && plans)
            plans->SelectByIndex(plan->m_nIndex);
    }
    if (g_pNavigator)
        g_pNavigator->SetSelectedMealPlanId(m_planId);
    EndDialog(IDOK);
}
