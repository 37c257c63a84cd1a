/*
 * Shows the browse context's personal list as clickable text and lets the user open, print,
 * rescale or edit it. The form works from its own copy in m_SpecialsItems, which feeds the text
 * window, the printout and the nutrition panel, while opening a recipe goes back to the browse
 * context's list. A servings count kept in a global outlives the form and is applied when a recipe
 * is opened or the list printed. The edit dialog hands its changed copy to the browse context on
 * OK, and the form then rebuilds its text, panel and buttons from there.
 */
#include "PersonalMenuForm.h"

#include "AppGlobals.h"
#include "BrowseList.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "Navigator.h"
#include "PrintJobs.h"
#include "PrintSetup.h"
#include "RecipeListItem.h"
#include "ServingsDlg.h"
#include "System.h"
#include "TextWindow.h"
#include "ViewerIds.h"
#include "WindowLayout.h"
#include "resource.h"

int16_t g_nSpecialsServings = 0;

IMPLEMENT_DYNCREATE(CPersonalMenuForm, CBrowsingFormView)

BEGIN_MESSAGE_MAP(CPersonalMenuForm, CBrowsingFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(IDC_FORM_VIEW, OnShow)
    ON_COMMAND(IDC_FORM_EDIT, OnEditSpecials)
    ON_COMMAND(ID_EDIT_SPECIALS_LIST, OnEditSpecials)
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(ID_PRINT_CURRENT, OnPrint)
    ON_COMMAND(ID_PRINT_WITH_RECIPES, OnPrintWithRecipes)
    ON_COMMAND(ID_NUMBER_OF_SERVINGS, OnNumberOfServings)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpSpecials = 2011;
constexpr uint32_t kHelpEditSpecials = 2012;

enum { kFormColour, kPanelColour = 5, kPanelTextColour, kTextBackground, kTextColour, kHiBackground, kHiText };

// Indexed by the enum above, so the two must stay in step: slot 0 is the form colour, slots 1 to 4
// hold no string id, and slots 5 to 10 run from kPanelColour to kHiText.
const UINT kColourIds[kColourTableSize] = {IDS_COLOURS_SPECIALS,   0, 0, 0, 0, IDS_COLOURS_SPECIALS_2,
                                           IDS_COLOURS_SPECIALS_3, IDS_COLOURS_SPECIALS_4, IDS_COLOURS_SPECIALS_5,
                                           IDS_COLOURS_SPECIALS_6, IDS_COLOURS_SPECIALS_7};

// Null while there is no browse context; callers treat that as an empty list.
CRecipeList* Specials()
{
    return g_pBrowseList ? &g_pBrowseList->GetPersonalList() : nullptr;
}

}  // namespace

CPersonalMenuForm::CPersonalMenuForm()
    : CBrowsingFormView(IDD_SPECIALS_FORM), m_colours(kColourIds, {kFormColour, kPanelTextColour, kFormColour})
{
    m_helpTopic.Keep(kHelpSpecials);
}

CPersonalMenuForm::~CPersonalMenuForm() = default;

// The order matters: the placeholder control is measured and hidden first, because
// BuildSpecialsView places the text window in m_rectText, and the list must be filled before
// UpdatePanelButtons tests whether it is empty. The View button starts disabled and is enabled by
// the first line click in OnCommand.
void CPersonalMenuForm::OnInitialUpdate()
{
    PrepareForm();
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    CWaitCursor wait;
    if (CWnd* placeholder = GetDlgItem(IDC_SPECIALS_LIST)) {
        placeholder->GetWindowRect(&m_rectText);
        ScreenToClient(&m_rectText);
        placeholder->ShowWindow(SW_HIDE);
    }
    // The panel shows only the list's nutrition: it never holds an item.
    m_ViewerPanel.Create(this, FORM_SPECIALS);
    BuildSpecialsView(true);
    m_ViewerPanel.SetColors(m_colours[kPanelColour], m_colours[kPanelTextColour]);
    SetupBitmapButton(this, m_btnEdit, IDC_FORM_EDIT, "EDITUP", "EDITDN", "EDITUP", "EDITGR");
    SetupBitmapButton(this, m_btnShow, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    m_viewerButtons.Setup(this);
    UpdatePanelButtons();
    if (CWnd* show = GetDlgItem(IDC_FORM_VIEW))
        show->EnableWindow(FALSE);
    if (CWnd* edit = GetDlgItem(IDC_FORM_EDIT))
        edit->EnableWindow(g_pDatabase && g_pDatabase->CanUpdate());
    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
}

// Also runs after an edit, so the old window is destroyed before its successor takes the same
// rectangle, and m_SpecialsItems is emptied first, or the entries would be listed twice. Null
// entries are skipped.
void CPersonalMenuForm::BuildSpecialsView(bool chosenServings)
{
    if (m_pTextWindow && m_pTextWindow->GetSafeHwnd())
        m_pTextWindow->DestroyWindow();
    m_pTextWindow = std::make_unique<CTextWindow>(this, m_rectText, TRUE);
    m_pTextWindow->SetColors(m_colours[kTextBackground], m_colours[kTextColour],
                             m_colours[kHiBackground], m_colours[kHiText]);
    m_pTextWindow->SetClickCommand(IDC_FORM_LINE_CLICKED);
    m_SpecialsItems.DeleteAll();
    CRecipeList* specials = Specials();
    for (int i = 0; specials && i < specials->GetSize(); ++i)
        if (const CRecipeListItem* entry = specials->GetItem(i))
            m_SpecialsItems.AddRecipe(chosenServings ? entry->m_nChosenServings : int16_t(0), entry->m_id,
                                      entry->m_strName);
    DisplaySpecials(m_pTextWindow.get(), m_SpecialsItems, nullptr);
    // A servings count belongs to the list it was set for; once that list is empty the count is
    // dropped, so recipes picked later start without it.
    if (!specials || specials->GetSize() == 0)
        g_nSpecialsServings = 0;
}

void CPersonalMenuForm::UpdatePanelButtons()
{
    // Only the nutrition of the list as a whole is offered; the list itself
    // has no photos or information texts.
    m_viewerButtons.SetPanel(m_SpecialsItems.IsEmpty() ? 0 : kViewerHasItem);
}

// Finds the record by the selected line's title, then looks for the same record in the personal
// list and navigates to that entry. Nothing happens without a selected line, a database record or
// a matching entry.
void CPersonalMenuForm::OnShow()
{
    const char* line = m_pTextWindow ? m_pTextWindow->GetSelectedItem() : nullptr;
    if (!line || !g_pDatabase || !g_pBrowseList || !g_pNavigator)
        return;
    CRecipeListItem found;
    found.m_strName = line;
    if (!g_pDatabase->GetRecipeListItem(&found, 0) || found.m_id.IsEmpty())
        return;
    // A count set for the whole list wins over the recipe's own: with 6 set and 4 in the record,
    // the layout is made for 6; with 0 set, for 4.
    g_pBrowseList->MakeLayout(g_nSpecialsServings > 0 ? g_nSpecialsServings : found.m_nChosenServings);
    CRecipeList& specials = g_pBrowseList->GetPersonalList();
    int current = -1;
    for (int i = 0; i < specials.GetSize(); ++i) {
        CRecipeListItem* entry = specials.GetItem(i);
        if (!entry)
            continue;
        // The loop runs on after the match is found, because the common count has to reach each
        // entry and the browse context, not just the recipe being opened.
        if (g_nSpecialsServings > 0) {
            entry->m_nChosenServings = g_nSpecialsServings;
            g_pBrowseList->SetServings(*entry);
        }
        // By record id: the entry read by title carries no list index.
        if (current < 0 && entry->m_id.GetNumber() == found.m_id.GetNumber())
            current = i;
    }
    if (current < 0)
        return;
    specials.SetCurrent(current);
    g_pNavigator->Navigate(NAV_GOTO, FORM_SPECIALS_RECIPE, specials.GetItem(current)->m_nIndex);
}

// The menu command arrives here as well as the button, so the button's enabled state is tested
// again; it was set from the database's CanUpdate.
void CPersonalMenuForm::OnEditSpecials()
{
    CWnd* edit = GetDlgItem(IDC_FORM_EDIT);
    if (edit && !edit->IsWindowEnabled())
        return;
    CEditSpecialsDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    BuildSpecialsView(false);
    // The nutrition on show was of the list before the edit.
    const bool chart = m_ViewerPanel.GetChartWindow() != nullptr;
    // A panel that was open is redrawn in the same kind, chart or facts, from the rebuilt list. If
    // the edit emptied the list there is nothing to add up, so the panel is hidden instead.
    if (chart || m_ViewerPanel.GetTextWindow()) {
        if (m_SpecialsItems.IsEmpty())
            m_ViewerPanel.HideCurrent();
        else if (chart)
            m_ViewerPanel.ShowListChart(this, m_SpecialsItems);
        else
            m_ViewerPanel.ShowListNutrition(this, m_SpecialsItems);
    }
    UpdatePanelButtons();
}

void CPersonalMenuForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK);
}

// Prints only when PreparePrinter returns 1. The layout is made at this point, so a servings count
// changed since the list was drawn still takes effect. The focus returns to the form whether or
// not anything was printed.
void CPersonalMenuForm::OnPrint()
{
    if (PreparePrinter() == 1)
        PrintSpecials(m_SpecialsItems, g_pBrowseList ? g_pBrowseList->MakeLayout(g_nSpecialsServings) : nullptr);
    SetFocus();
}

void CPersonalMenuForm::OnPrintWithRecipes()
{
    if (!g_pSystem) {
        OnPrint();
        return;
    }
    // A reference into the live settings: the flag is forced to 1 just for this print and then put
    // back, so the user's own choice survives. OnPrint has to finish before the restore.
    int16_t& withRecipes = g_pSystem->GetSettings().nMealPlanRecipes;
    const int16_t before = withRecipes;
    withRecipes = 1;
    OnPrint();
    withRecipes = before;
}

// Only stores the count; the entries themselves are changed later by OnShow, and the printed
// layout by OnPrint. Cancel leaves the former count.
void CPersonalMenuForm::OnNumberOfServings()
{
    CServingsDlg dialog(this, FORM_SPECIALS, 0, g_nSpecialsServings);
    if (dialog.DoModal() == IDOK)
        g_nSpecialsServings = dialog.GetResult();
}

void CPersonalMenuForm::OnRButtonDown(UINT nFlags, CPoint point)
{
    ShowViewerItemMenu(m_ViewerPanel, this, FORM_SPECIALS, point);
    CFormView::OnRButtonDown(nFlags, point);
}

// Handles commands before the message map sees them. The two nutrition commands must be caught
// ahead of RunCommand, since here they concern the whole list, while RunCommand is given an empty
// record id. What is not handled goes on to the base class.
BOOL CPersonalMenuForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (id == IDC_FORM_LINE_CLICKED) {
        if (CWnd* show = GetDlgItem(IDC_FORM_VIEW))
            show->EnableWindow(TRUE);
        return TRUE;
    }
    if (id == ID_VIEWER_NUTRITION_FACTS || id == ID_VIEWER_NUTRITION_CHART) {
        m_viewerButtons.Press(kViewerNutrition);
        if (id == ID_VIEWER_NUTRITION_FACTS)
            m_ViewerPanel.ShowListNutrition(this, m_SpecialsItems);
        else
            m_ViewerPanel.ShowListChart(this, m_SpecialsItems);
        return TRUE;
    }
    if (m_viewerButtons.RunCommand(m_ViewerPanel, id, true, CRecordId(), nullptr))
        return TRUE;
    // The list's items are recipes of the Specials list already.
    if (id == ID_ADD_TO_MEAL_PLAN || id == ID_ADD_TO_CALENDAR || id == ID_ADD_TO_SPECIALS)
        return TRUE;
    return CBrowsingFormView::OnCommand(wParam, lParam);
}

HBRUSH CPersonalMenuForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH brush = m_colours.CtlColor(pDC, nCtlColor);
    return brush ? brush : CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

// Undoes what the form set up: the held object, the text window, the brushes, the copied items and
// the help topic kept in the constructor. The window is destroyed before its C++ object is reset.
void CPersonalMenuForm::OnDestroy()
{
    CFormView::OnDestroy();
    ReleaseObject();
    if (m_pTextWindow && m_pTextWindow->GetSafeHwnd())
        m_pTextWindow->DestroyWindow();
    m_pTextWindow.reset();
    m_colours.DeleteBrushes();
    m_SpecialsItems.DeleteAll();
    m_helpTopic.Restore();
}

// ---- Edit Specials List -------------------------------------------------------

BEGIN_MESSAGE_MAP(CEditSpecialsDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_SPECIALS_LIST, OnSelChange)
    ON_BN_CLICKED(IDC_SPECIALS_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_SPECIALS_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CEditSpecialsDlg::CEditSpecialsDlg(CWnd* pParent) : CDialog(IDD_EDIT_SPECIALS, pParent) {}

CEditSpecialsDlg::~CEditSpecialsDlg() = default;

// Fills m_List and the list box side by side; a null entry is skipped in both, so a row number
// means the same entry in each. OnRemove relies on this, which means the box must not sort its
// strings.
BOOL CEditSpecialsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpEditSpecials);
    m_btnRemove.SubclassDlgItem(IDC_SPECIALS_REMOVE, this);
    m_btnRemove.EnableWindow(FALSE);
    m_btnClear.SubclassDlgItem(IDC_SPECIALS_CLEAR, this);
    m_listBox.SubclassDlgItem(IDC_SPECIALS_LIST, this);
    m_List.DeleteAll();
    if (CRecipeList* specials = Specials()) {
        for (int i = 0; i < specials->GetSize(); ++i) {
            if (const CRecipeListItem* entry = specials->GetItem(i)) {
                m_List.Add(new CRecipeListItem(*entry));
                m_listBox.AddString(entry->m_strName);
            }
        }
    }
    m_listBox.SetFocus();
    CenterOverParent(m_pParentWnd, this);
    return FALSE;  // the focus is set
}

void CEditSpecialsDlg::OnSelChange()
{
    m_btnRemove.EnableWindow(m_listBox.GetCurSel() >= 0);
}

// Takes the selected row out of both the copies and the list box, keeping them aligned. With rows
// A, B, C and row 1 selected, B goes and C becomes row 1 in each.
void CEditSpecialsDlg::OnRemove()
{
    const int row = m_listBox.GetCurSel();
    if (row < 0 || row >= m_List.GetSize())
        return;
    CRecipeListItem* entry = m_List.GetItem(row);
    // The fields are copied out first because the entry is deleted a few lines below.
    if (entry) {
        m_Removed.m_strName = entry->m_strName;
        m_Removed.m_id = entry->m_id;
        m_Removed.m_nIndex = entry->m_nIndex;
    }
    m_List.RemoveAt(row);
    delete entry;  // taken out of the array, so it is ours
    m_listBox.DeleteString(static_cast<UINT>(row));
    // No row is selected after the deletion, so Remove waits for the next selection change.
    m_btnRemove.EnableWindow(FALSE);
    m_listBox.SetFocus();
}

void CEditSpecialsDlg::OnClear()
{
    m_List.DeleteAll();
    m_listBox.ResetContent();
    m_btnRemove.EnableWindow(FALSE);
    m_btnClear.EnableWindow(FALSE);
    m_listBox.SetFocus();
}

// The one place where the edits reach the browse context; leaving by Cancel drops the copies and
// keeps its list as it was.
void CEditSpecialsDlg::OnOK()
{
    if (g_pBrowseList)
        g_pBrowseList->SetPersonalList(m_List);
    CDialog::OnOK();
}

void CEditSpecialsDlg::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void CEditSpecialsDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
