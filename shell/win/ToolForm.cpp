/*
 * Runs the tool bar: it fits the form and its frame to the height of a button, sets the buttons
 * side by side and greys them by form kind. The navigator is the link to the rest: it tells the
 * kind on screen, changes forms and gives the form that receives print and related commands. Meal
 * Plans and Calendar instead call functions set beforehand through SetOpener. The face table, the
 * button array and the list of states share one button order, which must be changed in all of them
 * together.
 */
#include "ToolForm.h"

#include "AppGlobals.h"
#include "CookbookDatabase.h"
#include "MJWindow.h"
#include "Messages.h"
#include "Navigator.h"
#include "ViewerIds.h"
#include "ViewerPanel.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CToolForm, CFormView)

BEGIN_MESSAGE_MAP(CToolForm, CFormView)
    ON_WM_CTLCOLOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
    ON_COMMAND(IDC_TOOL_START, OnStart)
    ON_COMMAND(IDC_TOOL_CONTENTS, OnContents)
    ON_COMMAND(IDC_TOOL_RELATED, OnRelated)
    ON_COMMAND(IDC_TOOL_MEALPLANS, OnMealPlans)
    ON_COMMAND(IDC_TOOL_SHOPPING, OnShopping)
    ON_COMMAND(IDC_TOOL_CALENDAR, OnCalendar)
    ON_COMMAND(IDC_TOOL_PRINT, OnPrint)
    ON_COMMAND(IDC_TOOL_HELP, OnHelp)
    ON_COMMAND(IDC_TOOL_EXIT, OnExit)
END_MESSAGE_MAP()

namespace {

// Control id and bitmaps (up, down, focus, disabled) of each button.
struct ButtonFace {
    UINT id;
    const char* up;
    const char* down;
    const char* greyed;
};
// The rows stand in the order of ButtonIndex, because SetUpButtons uses one index for this table
// and for m_buttons.
const ButtonFace kFaces[CToolForm::kButtonCount] = {
    {IDC_TOOL_START, "STARUP", "STARDN", "STARGR"},
    {IDC_TOOL_CONTENTS, "TOCUP", "TOCDN", "TOCGR"},
    {IDC_TOOL_RELATED, "RELUP", "RELDN", "RELGR"},
    {IDC_TOOL_MEALPLANS, "MEALUP", "MEALDN", "MEALGR"},
    {IDC_TOOL_SHOPPING, "SHOPUP", "SHOPDN", "SHOPGR"},
    {IDC_TOOL_CALENDAR, "CALUP", "CALDN", "CALGR"},
    {IDC_TOOL_PRINT, "PRINTUP", "PRINTDN", "PRINTGR"},
};
enum ButtonIndex { kStart, kContents, kRelated, kMealPlans, kShopping, kCalendar, kPrint };

// The x position of the next button while the buttons are laid out.
int16_t s_nNextButtonX = 0;

int16_t CurrentKind()
{
    return g_pNavigator ? g_pNavigator->GetFormKind() : static_cast<int16_t>(FORM_START);
}

}  // namespace

BOOL CookbookReadOnly()
{
    return g_pDatabase && !g_pDatabase->CanUpdate();
}

CToolForm::CToolForm() : CFormView(IDD_TOOL_FORM), m_pColours(std::make_unique<ColourTable>())
{
    // The objects exist from here on, but have no window until SetUpButtons subclasses the
    // controls. The three drag buttons carry the command they answer to a drop query.
    m_buttons[kStart] = std::make_unique<CToolbarButton>();
    m_buttons[kContents] = std::make_unique<CToolbarButton>();
    m_buttons[kRelated] = std::make_unique<CToolbarButton>();
    m_buttons[kMealPlans] = std::make_unique<CDragButton>(ID_ADD_TO_MEAL_PLAN);
    m_buttons[kShopping] = std::make_unique<CDragButton>(ID_ADD_TO_SHOPPING_LIST);
    m_buttons[kCalendar] = std::make_unique<CDragButton>(ID_ADD_TO_CALENDAR);
    m_buttons[kPrint] = std::make_unique<CToolbarButton>();
    const UINT ids[kColourTableSize] = {IDS_COLOURS_TOOL_FORM};
    LoadColourTable(ids, m_pColours->colours);
    m_brBackground.CreateSolidBrush(m_pColours->colours[0]);
}

CToolForm::~CToolForm() = default;

void CToolForm::OnInitialUpdate()
{
    // LayOut must run first: it takes the height of the Start control as the dialog template gives
    // it, before SizeToContent fits that button to its bitmap.
    LayOut();
    SetUpButtons();
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    if (g_pNavigator)
        g_pNavigator->SetToolForm(this);
    UpdateWindow();
}

void CToolForm::LayOut()
{
    CWnd* first = GetDlgItem(IDC_TOOL_START);
    if (!first)
        return;
    CRect button;
    first->GetWindowRect(&button);
    // With a button 40 pixels high the form and its frame become 40 high, and the navigator's form
    // rectangle starts at 39.
    int height = button.Height();
    CRect own;
    GetClientRect(&own);
    SetWindowPos(nullptr, 0, 0, own.Width(), height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
    if (CFrameWnd* frame = GetParentFrame()) {
        CRect parent;
        if (CWnd* client = frame->GetParent())
            client->GetClientRect(&parent);
        frame->MoveWindow(0, 0, parent.Width(), height, TRUE);
    }
    // The form frames start one pixel above the tool bar's lower edge.
    if (g_pNavigator)
        g_pNavigator->GetFormRect()->top = height - 1;
}

void CToolForm::SetUpButtons()
{
    CRect first;
    if (CWnd* w = GetDlgItem(IDC_TOOL_START)) {
        w->GetWindowRect(&first);
        ScreenToClient(&first);
    }
    s_nNextButtonX = static_cast<int16_t>(first.left);
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonFace& face = kFaces[i];
        CToolbarButton& b = *m_buttons[i];
        // The focused face is the up face.
        b.LoadBitmaps(face.up, face.down, face.up, face.greyed);
        if (!b.SubclassDlgItem(face.id, this))
            continue;
        // Needs the bitmaps loaded above. Their widths set the spacing: with the first button at 4
        // and widths of 50 and 60, the next ones stand at 54 and 114. A control missing from the
        // dialog is passed over and leaves no gap.
        b.SizeToContent();
        CRect r;
        b.GetWindowRect(&r);
        ScreenToClient(&r);
        b.SetWindowPos(nullptr, s_nNextButtonX, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        s_nNextButtonX = static_cast<int16_t>(s_nNextButtonX + r.Width());
        if (i == kCalendar && CookbookReadOnly())
            b.EnableWindow(FALSE);
        // Greyed until EnableForKind is given a kind that allows printing.
        if (i == kPrint)
            b.EnableWindow(FALSE);
    }
}

// The values stand in the member order start, contents, mealPlans, shopping, print. FORM_CONTENTS,
// for example, gives true, false, true, true, false: the button leading to that same form and
// Print are greyed.
CToolForm::KindButtons CToolForm::ButtonsForKind(int16_t nFormKind)
{
    switch (nFormKind) {
    case FORM_START: return {false, true, true, true, false};
    case FORM_RECIPE_CATEGORIES:
    case FORM_MEALPLAN_CATEGORIES: return {true, true, true, true, false};
    case FORM_MEALPLAN_VIEW:
    case FORM_LINKED_MEALPLAN: return {true, true, false, true, true};
    case FORM_SHOPPING: return {true, true, true, false, true};
    case FORM_CONTENTS: return {true, false, true, true, false};
    case FORM_RECIPE_EDIT: return {true, true, true, true, false};
    case FORM_MEALPLAN_EDIT: return {true, true, false, true, false};
    default: return {true, true, true, true, true};  // 3 to 5, 12 to 14, 8 to 10
    }
}

void CToolForm::EnableForKind(int16_t nFormKind)
{
    KindButtons k = ButtonsForKind(nFormKind);
    // Related is switched off at every call, so EnableRelated(TRUE) has to come after this one to
    // last.
    const bool states[kButtonCount] = {k.start, k.contents, false, k.mealPlans, k.shopping, !CookbookReadOnly(),
                                       k.print};
    for (int i = 0; i < kButtonCount; ++i)
        if (m_buttons[i]->GetSafeHwnd())
            m_buttons[i]->EnableWindow(states[i]);
}

void CToolForm::EnableRelated(BOOL bEnable)
{
    if (m_buttons[kRelated]->GetSafeHwnd())
        m_buttons[kRelated]->EnableWindow(bEnable);
}

HBRUSH CToolForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Only the form's own background gets this brush. The form still owns it, so it has to live as
    // long as the window does; OnDestroy deletes it.
    if (nCtlColor == CTLCOLOR_DLG)
        return m_brBackground;
    return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CToolForm::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (g_pNavigator)
        g_pNavigator->RemoveWindowListItems();
    CFormView::OnLButtonDown(nFlags, point);
}

void CToolForm::OnDestroy()
{
    CFormView::OnDestroy();
    m_pColours.reset();
    m_brBackground.DeleteObject();
}

BOOL CToolForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // The entries of the Related popup belong to the form that listed them.
    if (id >= ID_RELATED_FIRST && id <= ID_RELATED_LAST) {
        if (CFormView* form = g_pNavigator ? g_pNavigator->GetCurrentForm() : nullptr)
            form->SendMessage(WM_COMMAND, id, 0);
        // Also TRUE when no form is open, so that these ids go no further.
        return TRUE;
    }
    return CFormView::OnCommand(wParam, lParam);
}

namespace {

// One table for all tool forms, filled by SetOpener, which needs no form to exist. A tool id minus
// IDC_TOOL_START is the slot, so the ids must be consecutive: the fourth one falls in slot 3.
CToolForm::Opener g_openers[CToolForm::kButtonCount] = {};

}  // namespace

void CToolForm::SetOpener(UINT nToolId, Opener open)
{
    if (nToolId >= IDC_TOOL_START && nToolId < IDC_TOOL_START + kButtonCount)
        g_openers[nToolId - IDC_TOOL_START] = open;
}

BOOL CToolForm::RunOpener(UINT nToolId)
{
    Opener open = nToolId >= IDC_TOOL_START && nToolId < IDC_TOOL_START + kButtonCount
                      ? g_openers[nToolId - IDC_TOOL_START]
                      : nullptr;
    if (!open)
        return FALSE;
    open();
    return TRUE;
}

void CToolForm::NotAvailable()
{
    ShowMessageById(AfxGetMainWnd() ? AfxGetMainWnd()->GetSafeHwnd() : nullptr, nullptr, IDS_COMMAND_NOT_BUILT,
                    MB_OK);
}

void CToolForm::OnStart()
{
    // The kind is tested although the button is greyed on that form: ForwardToolCommand passes
    // commands on without looking at the button.
    if (g_pNavigator && CurrentKind() != FORM_START)
        g_pNavigator->Navigate(NAV_HOME);
}

void CToolForm::OnContents()
{
    if (g_pNavigator && CurrentKind() != FORM_CONTENTS)
        g_pNavigator->Navigate(NAV_GOTO, FORM_CONTENTS, 0);
}

void CToolForm::OnRelated()
{
    // The related entries of the viewer panel beside the list or recipe on
    // screen; other kinds have none.
    const int16_t kind = CurrentKind();
    // Both ranges depend on the numeric order of the form kinds; a kind added between the two ends
    // of a range would count as viewing.
    const bool viewing = (kind >= FORM_RECIPE_LIST && kind <= FORM_MEALPLAN_VIEW) ||
                         (kind >= FORM_MEALPLAN_RECIPE && kind <= FORM_LINKED_MEALPLAN);
    CFormView* form = viewing && g_pNavigator ? g_pNavigator->GetCurrentForm() : nullptr;
    const CViewerPanel* panel = form ? CViewerPanel::OfForm(form->GetSafeHwnd()) : nullptr;
    if (!panel || panel->GetRelatedItems().empty())
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    UINT id = ID_RELATED_FIRST;
    for (const auto& item : panel->GetRelatedItems()) {
        // OnCommand passes on ids up to ID_RELATED_LAST only, so further items are left out. The
        // id tells the position: the third entry is ID_RELATED_FIRST + 2.
        if (id > ID_RELATED_LAST)
            break;
        menu.AppendMenu(MF_STRING, id++, item->m_strCaption);
    }
    // Centred under the button; the choice comes back as this form's command.
    CRect button;
    m_buttons[kRelated]->GetWindowRect(&button);
    ::TrackPopupMenu(menu.GetSafeHmenu(), TPM_CENTERALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, button.CenterPoint().x,
                     button.bottom, 0, m_hWnd, nullptr);
    // A choice has been posted as a bare id by now and no longer needs the menu.
    menu.DestroyMenu();
}

void CToolForm::OnMealPlans()
{
    int16_t kind = CurrentKind();
    if (kind == FORM_MEALPLAN_VIEW || kind == FORM_LINKED_MEALPLAN)
        return;
    // RunOpener gives FALSE when no function was set for the button; the user then gets a message
    // instead.
    if (!RunOpener(IDC_TOOL_MEALPLANS))
        NotAvailable();
}

void CToolForm::OnShopping()
{
    if (CurrentKind() == FORM_SHOPPING)
        return;
    // The form opens the current list; its name field switches to another.
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_GOTO, FORM_SHOPPING, 0);
}

void CToolForm::OnCalendar()
{
    if (!RunOpener(IDC_TOOL_CALENDAR))
        NotAvailable();
}

void CToolForm::OnPrint()
{
    if (CFormView* form = g_pNavigator ? g_pNavigator->GetCurrentForm() : nullptr)
        form->SendMessage(WM_COMMAND, ID_PRINT_CURRENT, 0);
}

void CToolForm::OnHelp()
{
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(g_nHelpContext, HELP_CONTEXT);
}

void CToolForm::OnExit()
{
    if (CMJWindow* main = dynamic_cast<CMJWindow*>(AfxGetMainWnd()))
        main->AskAndClose();
}

BOOL CToolForm::ForwardToolCommand(WPARAM wParam, LPARAM lParam)
{
    UINT id = LOWORD(wParam);
    // A control's own notice carries its window handle in lParam, while accelerators and menus
    // give 0. Without this test a form's control with an id in the range would set off a tool
    // button.
    if (id < IDC_TOOL_START || id > IDC_TOOL_PRINT || lParam != 0)
        return FALSE;
    if (CToolForm* tool = g_pNavigator ? g_pNavigator->GetToolForm() : nullptr)
        tool->SendMessage(WM_COMMAND, id, 0);
    // TRUE even without a tool form: the command was still one of the tool bar's.
    return TRUE;
}
