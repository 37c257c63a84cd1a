/*
 * Shows one recipe or one meal plan in a text window and lets the user step through, edit, print
 * or rescale it. The form kind read at construction decides which pair of members is in use: the
 * recipe entry with its loaded recipe, or the plan entry with its loaded plan. The constructor
 * finds the entry, OnInitialUpdate builds the child windows, and OnUpdate then loads the record
 * through ShowItem and LoadAndShow. Stepping swaps the entry and runs the same load again.
 * Commands reach OnCommand first, which offers them to the viewer panel's buttons before the
 * message map.
 */
#include "RecipeViewForm.h"

#include <cstring>

#include "AppGlobals.h"
#include "BrowseList.h"
#include "BrowsingForms.h"
#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FormKind.h"
#include "IngData.h"
#include "ListItem.h"
#include "Messages.h"
#include "MenuData.h"
#include "Navigator.h"
#include "PrintSetup.h"
#include "RecipeData.h"
#include "RecipeDocuments.h"
#include "ServingsDlg.h"
#include "System.h"
#include "TextWindow.h"
#include "ToolForm.h"
#include "ViewerFormButtons.h"
#include "resource.h"

IMPLEMENT_DYNCREATE(CRecipeViewForm, CBrowsingFormView)

BEGIN_MESSAGE_MAP(CRecipeViewForm, CBrowsingFormView)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(IDC_FORM_BACK, OnBack)
    ON_COMMAND(IDC_FORM_VIEW, OnShow)
    ON_COMMAND(IDC_FORM_EDIT, OnEdit)
    ON_COMMAND(IDC_FORM_PREV, OnPrev)
    ON_COMMAND(IDC_FORM_NEXT, OnNext)
    ON_COMMAND(ID_PRINT_CURRENT, OnPrintCurrent)
    ON_COMMAND(ID_PRINT_WITH_RECIPES, OnPrintWithRecipes)
    ON_COMMAND(ID_NUMBER_OF_SERVINGS, OnNumberOfServings)
    ON_COMMAND(ID_KITCHEN_REFERENCE, OnKitchenReference)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kHelpRecipeView = 2005;
constexpr uint32_t kHelpMealPlanView = 2006;
// The parts requested when a recipe is loaded for the screen; OnPrintCurrent works out its own set
// and loads again if that set needs it.
constexpr BYTE kViewParts = 0x19;

// Entries of the colour table.
enum { kFormColour, kPanelColour = 5, kPanelTextColour, kTextBackground, kTextColour, kHiBackground, kHiText };

}  // namespace

// The form kind is copied once and kept, so this form goes on behaving the same way when the
// navigator moves on. Without a navigator it falls back to a recipe view with id 0.
CRecipeViewForm::CRecipeViewForm()
    : CBrowsingFormView(IDD_RECIPE_VIEW_FORM),
      m_nFormKind(g_pNavigator ? g_pNavigator->GetFormKind() : int16_t(FORM_RECIPE_VIEW)),
      m_pColours(std::make_unique<ColourTable>())
{
    const int32_t id = g_pNavigator ? g_pNavigator->GetCurrentRecordId() : 0;
    m_helpTopic.Keep(IsRecipeKind() ? kHelpRecipeView : kHelpMealPlanView);
    // Each kind finds its entry in its own place. When nothing is found the entry stays null, and
    // LoadAndShow later reports the item as not found.
    switch (m_nFormKind) {
    case FORM_RECIPE_VIEW:
    case FORM_LINKED_RECIPE: {
        CRecipeListItem entry;
        entry.m_id.SetNumber(static_cast<uint32_t>(id));
        // The second argument 1 looks the entry up by its id; OpenUsedRecipe passes 0 to look up
        // by title.
        if (g_pDatabase && g_pDatabase->GetRecipeListItem(&entry, 1))
            m_pRecipeItem = std::make_unique<CRecipeListItem>(entry);
        break;
    }
    case FORM_MEALPLAN_RECIPE:
        // The form keeps its own copy, so the servings it writes into the entry do not land in the
        // list's entry.
        if (const CRecipeListItem* current = g_pBrowseList ? g_pBrowseList->GetCurrentRecipe() : nullptr)
            m_pRecipeItem = std::make_unique<CRecipeListItem>(*current);
        break;
    case FORM_SPECIALS_RECIPE:
        if (const CRecipeListItem* current = g_pBrowseList ? g_pBrowseList->GetCurrentPersonalItem() : nullptr)
            m_pRecipeItem = std::make_unique<CRecipeListItem>(*current);
        break;
    default:
        // For a meal plan the navigator's id is a position in the plan list, not a record id. The
        // pointer is borrowed and must not be deleted here.
        if (g_pDatabase)
            m_pMealPlanItem = dynamic_cast<const MenuListItem*>(g_pDatabase->GetMealPlanAt(id));
        break;
    }
    // Positions follow the colour enum: 0 is the form, 5 and 6 the panel, 7 to 10 the text window.
    // This form reads none of slots 1 to 4.
    const UINT ids[kColourTableSize] = {IDS_COLOURS_VIEW,   0, 0, 0, 0, IDS_COLOURS_VIEW_2, IDS_COLOURS_VIEW_3,
                                        IDS_COLOURS_VIEW_4, IDS_COLOURS_VIEW_5, IDS_COLOURS_VIEW_6, IDS_COLOURS_VIEW_7};
    LoadColourTable(ids, m_pColours->colours);
    m_brBackground.CreateSolidBrush(m_pColours->colours[kFormColour]);
}

// Defined here because the header only forward-declares CTextWindow, and unique_ptr needs the
// complete type to delete it.
CRecipeViewForm::~CRecipeViewForm() = default;

// Every kind other than the two meal plan kinds counts as a recipe. The answer picks which entry
// and loaded record the other methods may touch.
bool CRecipeViewForm::IsRecipeKind() const
{
    return m_nFormKind != FORM_MEALPLAN_VIEW && m_nFormKind != FORM_LINKED_MEALPLAN;
}

// The order matters: the text window must exist before OnUpdate runs, since OnUpdate does nothing
// without one, and the viewer buttons must be set up before the load passes them the panel's
// flags.
void CRecipeViewForm::OnInitialUpdate()
{
    PrepareForm();
    // A zero total size leaves the form itself without scroll bars; the text window does the
    // scrolling.
    SetScrollSizes(MM_TEXT, CSize(0, 0));
    m_ViewerPanel.Create(this, m_nFormKind);
    m_ViewerPanel.SetColors(m_pColours->colours[kPanelColour], m_pColours->colours[kPanelTextColour]);

    // The template's control only marks where the text goes. Its screen rectangle is converted to
    // client coordinates and kept, because each new text window is created from it.
    if (CWnd* placeholder = GetDlgItem(IDC_VIEW_TEXT)) {
        placeholder->GetWindowRect(&m_rectText);
        ScreenToClient(&m_rectText);
        placeholder->ShowWindow(SW_HIDE);
    }
    NewTextWindow();

    SetupBitmapButton(this, m_btnBack, IDC_FORM_BACK, "BACKUP", "BACKDN", "BACKUP", "BACKGR");
    SetupBitmapButton(this, m_btnView, IDC_FORM_VIEW, "VIEWUP", "VIEWDN", "VIEWUP", "VIEWGR");
    SetupBitmapButton(this, m_btnPrev, IDC_FORM_PREV, "PREVUP", "PREVDN", "PREVUP", "PREVGR");
    SetupBitmapButton(this, m_btnNext, IDC_FORM_NEXT, "NEXTUP", "NEXTDN", "NEXTUP", "NEXTGR");
    SetupBitmapButton(this, m_btnEdit, IDC_FORM_EDIT, "EDITUP", "EDITDN", "EDITUP", "EDITGR");
    m_viewerButtons.Setup(this);
    BOOL hasPrev = FALSE;
    BOOL hasNext = FALSE;
    if (g_pBrowseList) {
        // Linked recipes, linked plans and Specials have no neighbours to walk to, so both buttons
        // stay off for them; Step makes the same distinction.
        if ((m_nFormKind == FORM_RECIPE_VIEW || m_nFormKind == FORM_MEALPLAN_RECIPE) && m_pRecipeItem)
            g_pBrowseList->GetRecipeNavState(*m_pRecipeItem, hasPrev, hasNext);
        else if (m_nFormKind == FORM_MEALPLAN_VIEW && m_pMealPlanItem)
            g_pBrowseList->GetMealPlanNavState(*m_pMealPlanItem, hasPrev, hasNext);
    }
    m_step.prev = hasPrev != FALSE;
    m_step.next = hasNext != FALSE;
    if (CWnd* prev = GetDlgItem(IDC_FORM_PREV))
        prev->EnableWindow(m_step.prev);
    if (CWnd* next = GetDlgItem(IDC_FORM_NEXT))
        next->EnableWindow(m_step.next);
    // Off until a line is clicked, as there is no selection to open yet; OnCommand turns it on.
    if (CWnd* view = GetDlgItem(IDC_FORM_VIEW))
        view->EnableWindow(FALSE);
    if (CWnd* edit = GetDlgItem(IDC_FORM_EDIT))
        edit->EnableWindow(g_pDatabase && g_pDatabase->CanUpdate());

    if (g_pNavigator)
        g_pNavigator->SetCurrentForm(this);
    // Paints the finished form now, before the load below keeps the thread busy.
    UpdateWindow();
    OnUpdate(nullptr, 0, nullptr);
}

// Used for the first display, after each step and after a change of servings, so the text always
// goes into a fresh window. The old window is destroyed first, and only then is its object
// replaced.
void CRecipeViewForm::NewTextWindow()
{
    if (m_pTextWindow && m_pTextWindow->GetSafeHwnd())
        m_pTextWindow->DestroyWindow();
    m_pTextWindow = std::make_unique<CTextWindow>(this, m_rectText, TRUE);
    m_pTextWindow->SetColors(m_pColours->colours[kTextBackground], m_pColours->colours[kTextColour],
                             m_pColours->colours[kHiBackground], m_pColours->colours[kHiText]);
    // A click on a line comes back to OnCommand as this command id.
    m_pTextWindow->SetClickCommand(IDC_FORM_LINE_CLICKED);
}

void CRecipeViewForm::OnUpdate(CView*, LPARAM, CObject*)
{
    if (!m_pTextWindow)
        return;  // before the initial update
    ShowItem();
}

bool CRecipeViewForm::ShowItem()
{
    UINT failure = 0;
    {
        // The inner scope ends the wait cursor before any message box opens.
        CWaitCursor wait;
        failure = LoadAndShow();
    }
    if (failure)
        ShowMessageById(m_hWnd, nullptr, failure, MB_OK);
    return failure == 0;
}

// Loads the record, draws the text, then fills the panel and sets the buttons from what the panel
// reports in flags and related. A failed load returns early, leaving the panel and buttons as they
// were.
UINT CRecipeViewForm::LoadAndShow()
{
    int flags = 0;
    int related = 0;
    if (IsRecipeKind()) {
        m_pRecipe = m_pRecipeItem ? CRcpDoc::LoadRecipe(m_pRecipeItem->m_id, kViewParts) : nullptr;
        if (!m_pRecipe)
            return IDS_RECIPE_NOT_FOUND;
        // The entry takes the loaded recipe's own servings before ServingsLayout hands it to the
        // browse list.
        m_pRecipeItem->m_nServings = m_pRecipe->m_nServings;
        DisplayRecipe(*m_pRecipe, m_pTextWindow.get(), ServingsLayout());
        // Puts the text on screen before the panel starts on its own content.
        m_pTextWindow->UpdateWindow();
        m_ViewerPanel.ShowItem(this, m_pRecipeItem->m_id, &m_pRecipe->GetReferences(), &flags, &related);
    } else {
        auto* doc = dynamic_cast<CMenuDoc*>(GetDocument());
        m_pMealPlan = doc && m_pMealPlanItem ? doc->LoadMealPlan(m_pMealPlanItem->m_id) : nullptr;
        if (!m_pMealPlan)
            return IDS_MEALPLAN_NOT_FOUND;
        DisplayMealPlan(*m_pMealPlan, m_pTextWindow.get(), nullptr);
        m_pTextWindow->UpdateWindow();
        m_ViewerPanel.ShowItem(this, m_pMealPlanItem->m_id, &m_pMealPlan->GetReferences(), &flags, &related);
    }
    m_viewerButtons.SetPanel(flags);
    EnableRelatedButton(related);
    return 0;
}

// Some callers want only the effect on the entry: OnNumberOfServings and GetAddToItem drop the
// returned layout and then read the entry.
const PrintLayout* CRecipeViewForm::ServingsLayout()
{
    if (!g_pBrowseList || !m_pRecipeItem)
        return nullptr;
    // A recipe opened by its id or from the Specials is not one of the plan's,
    // even when the plan's recipes are still the list.
    if (m_nFormKind == FORM_MEALPLAN_RECIPE)
        return g_pBrowseList->GetScaledLayout(*m_pRecipeItem);
    return g_pBrowseList->GetChosenLayout(*m_pRecipeItem);
}

void CRecipeViewForm::Step(bool forward)
{
    // Checks the stored state as well as relying on the greyed button, so a command arriving by
    // another route cannot step past the end.
    if (!g_pBrowseList || !g_pNavigator || !(forward ? m_step.next : m_step.prev))
        return;
    int result = forward ? kStepNoNext : kStepNoPrev;
    if (m_nFormKind == FORM_RECIPE_VIEW || m_nFormKind == FORM_MEALPLAN_RECIPE) {
        // If the list hands back no entry, the present one is kept and simply shown again.
        CRecipeListItem* entry = nullptr;
        result = forward ? g_pBrowseList->NextRecipe(entry) : g_pBrowseList->PrevRecipe(entry);
        if (entry)
            m_pRecipeItem = std::make_unique<CRecipeListItem>(*entry);
    } else if (m_nFormKind == FORM_MEALPLAN_VIEW) {
        MenuListItem* entry = nullptr;
        result = forward ? g_pBrowseList->NextMealPlan(entry) : g_pBrowseList->PrevMealPlan(entry);
        if (entry)
            m_pMealPlanItem = entry;
    } else {
        return;
    }
    NewTextWindow();
    // On failure the navigator's id and the button states stay as they were before the step.
    if (!ShowItem())
        return;
    // A recipe is known to the navigator by record id, a plan by its index, matching how the
    // constructor reads the id back.
    g_pNavigator->SetCurrentEntryId(IsRecipeKind() ? static_cast<int32_t>(m_pRecipeItem->m_id.GetNumber())
                                                   : m_pMealPlanItem->m_nIndex);
    // The step's result and direction decide which of Prev and Next stay available from the new
    // position.
    m_step = ButtonsAfterStep(m_step, forward, static_cast<int16_t>(result));
    if (CWnd* prev = GetDlgItem(IDC_FORM_PREV))
        prev->EnableWindow(m_step.prev);
    if (CWnd* next = GetDlgItem(IDC_FORM_NEXT))
        next->EnableWindow(m_step.next);
}

void CRecipeViewForm::OnPrev()
{
    Step(false);
}

void CRecipeViewForm::OnNext()
{
    Step(true);
}

void CRecipeViewForm::OnBack()
{
    if (g_pNavigator)
        g_pNavigator->Navigate(NAV_BACK);
}

void CRecipeViewForm::OnShow()
{
    if (IsRecipeKind()) {
        OpenUsedRecipe();
        return;
    }
    if (!m_pMealPlan || !m_pTextWindow || !g_pNavigator || !g_pBrowseList)
        return;
    const char* line = m_pTextWindow->GetSelectedItem();
    const CMenuItem* item = line ? FindPlanRecipe(*m_pMealPlan, line) : nullptr;
    // A plan line without a recipe id has nothing to open.
    if (!item || item->m_idItem.IsEmpty())
        return;
    const auto id = static_cast<int32_t>(item->m_idItem.GetNumber());
    // The browse list must be filled before navigating: a form of kind FORM_MEALPLAN_RECIPE takes
    // its entry from the list's current recipe, not from the id.
    g_pBrowseList->FillFromMealPlan(m_pMealPlan, id);
    g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_RECIPE, id);
}

// A clicked line that uses another recipe opens that recipe, as its links do.
void CRecipeViewForm::OpenUsedRecipe()
{
    if (!m_pRecipe || !m_pTextWindow || !g_pNavigator || !g_pDatabase)
        return;
    const char* line = m_pTextWindow->GetSelectedItem();
    if (!line)
        return;
    const CIngData* used = nullptr;
    // Only a strictly longer match replaces the current one, so line order does not matter except
    // for ties, where the first wins. For a line with "NUT PIE CRUST", a name of 9 letters and
    // spaces gives way to the one of 13.
    int usedLength = 0;
    const CCustObList& lines = m_pRecipe->GetIngredients();
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const CIngData* ing = dynamic_cast<const CIngData*>(lines.GetNext(pos));
        if (!ing || ing->m_strType != "R")
            continue;
        // strstr is case-sensitive, so the name is compared in capitals, on a copy that leaves the
        // ingredient unchanged.
        CString name = ing->m_strName;
        name.MakeUpper();
        // The longest name shown in the line, so "PIE CRUST" loses to "NUT PIE CRUST".
        if (!name.IsEmpty() && name.GetLength() > usedLength && std::strstr(line, name)) {
            used = ing;
            usedLength = name.GetLength();
        }
    }
    if (!used)
        return;
    // By its record id when the line has one, else by title; a recipe gone leads nowhere.
    CRecipeListItem entry;
    entry.m_strName = used->m_strName;
    entry.m_id = used->m_idItem;
    const int byId = used->m_idItem.IsEmpty() ? 0 : 1;
    if (!g_pDatabase->GetRecipeListItem(&entry, byId) || entry.m_id.IsEmpty())
        return;
    g_pNavigator->Navigate(NAV_GOTO, FORM_LINKED_RECIPE, static_cast<int32_t>(entry.m_id.GetNumber()));
}

void CRecipeViewForm::OnEdit()
{
    // Alt+D reaches here while the button is off, as in a read-only cookbook.
    CWnd* edit = GetDlgItem(IDC_FORM_EDIT);
    if (!g_pNavigator || !edit || !edit->IsWindowEnabled())
        return;
    if (IsRecipeKind()) {
        if (!m_pRecipeItem)
            return;
        g_pNavigator->SetEditRecipeId(m_pRecipeItem->m_id);
        g_pNavigator->Navigate(NAV_GOTO, FORM_RECIPE_EDIT, static_cast<int32_t>(m_pRecipeItem->m_id.GetNumber()));
        return;
    }
    if (!m_pMealPlanItem)
        return;
    // The plan is passed on twice: by record id here, and by list index as the navigation target.
    g_pNavigator->SetMealPlanId(m_pMealPlanItem->m_id);
    g_pNavigator->Navigate(NAV_GOTO, FORM_MEALPLAN_EDIT, m_pMealPlanItem->m_nIndex);
}

BOOL CRecipeViewForm::ViewerCommand(UINT id)
{
    // A meal plan form has no recipe entry, so it passes an empty id and the plan pointer instead.
    const CRecordId entryId = m_pRecipeItem ? m_pRecipeItem->m_id : CRecordId();
    return m_viewerButtons.RunCommand(m_ViewerPanel, id, IsRecipeKind(), entryId, m_pMealPlanItem);
}

void CRecipeViewForm::OnPrintCurrent()
{
    if (!g_pBrowseList) {
        SetFocus();
        return;
    }
    if (IsRecipeKind() && m_pRecipeItem && m_pRecipe) {
        if (PreparePrinter() == 1) {
            const PrintLayout* layout = ServingsLayout();
            const SystemSettings* settings = g_pSystem ? &g_pSystem->GetSettings() : nullptr;
            // Without settings the parts are chosen for no nutrition and template 0.
            const BYTE parts = RecipePrintParts(settings && settings->nRecipeNutrition == 1,
                                                settings ? settings->nRecipeTemplate : 0);
            CRecipeData* recipe = m_pRecipe;
            // The recipe already on screen is printed unless the chosen parts need another load;
            // if that load fails, nothing is printed.
            if (PrintNeedsLoad(parts))
                recipe = CRcpDoc::LoadRecipe(m_pRecipeItem->m_id, parts);
            if (recipe)
                PrintRecipe(*recipe, layout);
        }
    } else if (!IsRecipeKind() && m_pMealPlanItem && m_pMealPlan) {
        if (PreparePrinter() == 1) {
            // A plan with 0 servings prints with no layout; one with 6 gets the layout made for 6.
            const int16_t servings = m_pMealPlanItem->m_nServings;
            PrintMealPlan(*m_pMealPlan, servings ? g_pBrowseList->MakeLayout(servings) : nullptr);
        }
    }
    SetFocus();
}

void CRecipeViewForm::OnPrintWithRecipes()
{
    // The print is passed as a callback so that it runs while PrintWithRecipes has the setting
    // switched on.
    PrintWithRecipes([this] { OnPrintCurrent(); });
}

void CRecipeViewForm::OnNumberOfServings()
{
    if (!m_pRecipeItem || !m_pRecipe || !g_pBrowseList)
        return;
    // Called only to bring the entry's chosen servings up to date before they are read.
    ServingsLayout();
    // Zero means nothing chosen: a recipe for 4 opens the dialog at 4, and after a choice of 6 it
    // opens at 6.
    const int16_t current = m_pRecipeItem->m_nChosenServings ? m_pRecipeItem->m_nChosenServings : m_pRecipeItem->m_nServings;
    CServingsDlg dialog(this, m_nFormKind, m_pRecipeItem->m_nServings, current);
    if (dialog.DoModal() != IDOK)
        return;
    m_pRecipeItem->m_nChosenServings = dialog.GetResult();
    // The list must know the new choice before ServingsLayout asks it for a layout. The recipe
    // itself is not loaded again, only redrawn.
    g_pBrowseList->SetServings(*m_pRecipeItem);
    NewTextWindow();
    DisplayRecipe(*m_pRecipe, m_pTextWindow.get(), ServingsLayout());
}

void CRecipeViewForm::OnKitchenReference()
{
    if (m_pRecipeItem)
        ShowKitchenReference(m_hWnd);
    SetFocus();
}

void CRecipeViewForm::OnRButtonDown(UINT nFlags, CPoint point)
{
    ShowViewerItemMenu(m_ViewerPanel, this, m_nFormKind, point);
    CFormView::OnRButtonDown(nFlags, point);
}

BOOL CRecipeViewForm::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // The panel's commands are consumed here and never reach the message map; whatever is left
    // over goes to the base class, which dispatches to the handlers above.
    if (ViewerCommand(id))
        return TRUE;
    if (id == IDC_FORM_LINE_CLICKED) {
        if (CWnd* view = GetDlgItem(IDC_FORM_VIEW))
            view->EnableWindow(TRUE);
        return TRUE;
    }
    return CBrowsingFormView::OnCommand(wParam, lParam);
}

// The item on show, a recipe with the servings the user chose for it.
void CRecipeViewForm::GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan)
{
    recipe = nullptr;
    plan = nullptr;
    if (IsRecipeKind() && m_pRecipeItem) {
        ServingsLayout();
        // Both results are borrowed. The recipe entry lives only until the next step replaces it
        // or the form goes away.
        recipe = m_pRecipeItem.get();
    } else if (!IsRecipeKind()) {
        plan = m_pMealPlanItem;
    }
}

// The keys that scroll the recipe's text.
BOOL CRecipeViewForm::PreTranslateFormKey(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && m_pTextWindow && m_pTextWindow->GetSafeHwnd()) {
        // -1 stands for no scroll key, because SB_LINEUP is itself 0.
        int code = -1;
        switch (pMsg->wParam) {
        case VK_PRIOR: code = SB_PAGEUP; break;
        case VK_NEXT: code = SB_PAGEDOWN; break;
        case VK_UP: code = SB_LINEUP; break;
        case VK_DOWN: code = SB_LINEDOWN; break;
        default: break;
        }
        if (code >= 0) {
            m_pTextWindow->SendMessage(WM_VSCROLL, MAKEWPARAM(code, 0), 0);
            return TRUE;
        }
    }
    return FALSE;
}

HBRUSH CRecipeViewForm::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
        return m_brBackground;
    case CTLCOLOR_STATIC:
        // Lets the form's colour show behind the label text. The returned brush stays owned by the
        // form.
        pDC->SetBkMode(TRANSPARENT);
        return m_brBackground;
    default:
        return CFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

void CRecipeViewForm::OnDestroy()
{
    CFormView::OnDestroy();
    ReleaseObject();
    // A parent receives WM_DESTROY before its children do, so the text window can still have a
    // handle here; it is destroyed before its object is freed.
    if (m_pTextWindow && m_pTextWindow->GetSafeHwnd())
        m_pTextWindow->DestroyWindow();
    m_pTextWindow.reset();
    m_brBackground.DeleteObject();
    // Ends what the constructor began with Keep.
    m_helpTopic.Restore();
}
