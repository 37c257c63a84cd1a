/*
 * Switches the main window between forms and keeps the history that the back commands return
 * through. A command enters at Navigate, which first settles unsaved changes, then sets the form
 * kind and title, pushes or pops a history entry and calls OpenForm. OpenForm creates the new form
 * from its template slot and afterwards destroys the one remembered by KeepCurrentAsPrevious. The
 * navigator is also the list of sub-categories that LoadLevel fills. Most steps read m_nFormKind,
 * so it has to be right before they are called.
 */
#include "Navigator.h"

#include <cctype>

#include "CookbookDatabase.h"
#include "EditableForm.h"
#include "FirstForm.h"
#include "FormFrames.h"
#include "GenericDoc.h"
#include "Messages.h"
#include "ShopMgr.h"
#include "ToolForm.h"
#include "WindowLayout.h"
#include "resource.h"

CNavigator* g_pNavigator = nullptr;
// Has to be set before CreateDocTemplates runs, as it is read just once there.
FormRegistrar CNavigator::s_pfnRegistrar = nullptr;

namespace {

constexpr int kMenuTextRoom = 65;  // 64 characters of an item's text

// Relies on the numeric order of the FORM_ values: a kind added inside either range takes a record
// id without a change here.
bool TakesRecordId(int16_t kind)
{
    return (kind >= FORM_RECIPE_CATEGORIES && kind <= FORM_MEALPLAN_VIEW) ||
           (kind >= FORM_MEALPLAN_RECIPE && kind <= FORM_LINKED_MEALPLAN);
}

}  // namespace

CNavigator::CNavigator(CWnd* pMainFrame) : m_pMainFrame(pMainFrame)
{
    if (pMainFrame && pMainFrame->GetSafeHwnd())
        pMainFrame->GetClientRect(&m_rectForm);
    m_rectInitial = m_rectForm;
    g_sizeFormArea = CSize(m_rectForm.Width(), m_rectForm.Height());
    m_SelectedMealPlanId.SetText("000000");
}

CNavigator::~CNavigator()
{
    // Points into m_History, so it is cleared before the entries are deleted.
    m_pCurrentEntry = nullptr;
    m_History.RemoveAll();
}

// ---- templates ----------------------------------------------------------------------

void CNavigator::CreateDocTemplates()
{
    MakeTemplate(FormTemplate::Toolbar, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CToolbarFrame),
                 RUNTIME_CLASS(CToolForm));
    MakeTemplate(FormTemplate::Start, RUNTIME_CLASS(CGenericDoc), RUNTIME_CLASS(CGenericFrame),
                 RUNTIME_CLASS(CFirstForm));
    // The other forms (contents, category, list, recipe and meal plan view,
    // shopping, Specials, recipe and meal plan edit) register through the
    // program's registrar; a kind whose form is not there says so and stays.
    if (s_pfnRegistrar)
        s_pfnRegistrar(*this);
}

void CNavigator::MakeTemplate(FormTemplate slot, const CRuntimeClass* pDoc, const CRuntimeClass* pFrame,
                              const CRuntimeClass* pForm)
{
    auto* pTemplate = new CMultiDocTemplate(IDR_GENERIC_DOC, pDoc, pFrame, pForm);
    // A refused template has been stored nowhere, so it is deleted here; an accepted one must stay
    // alive for the slot and the application.
    if (!RegisterFormTemplate(slot, pTemplate))
        delete pTemplate;
}

// The first template for a slot wins: a filled slot is refused, so the registrar cannot replace
// the tool bar or start form. On FALSE nothing has changed.
BOOL CNavigator::RegisterFormTemplate(FormTemplate slot, CDocTemplate* pTemplate)
{
    int i = static_cast<int>(slot);
    CWinApp* app = AfxGetApp();
    if (!pTemplate || i < 0 || i >= static_cast<int>(FormTemplate::Count) || m_pTemplates[i] || !app)
        return FALSE;
    m_pTemplates[i] = pTemplate;
    app->AddDocTemplate(pTemplate);
    return TRUE;
}

CDocTemplate* CNavigator::GetFormTemplate(FormTemplate slot) const
{
    int i = static_cast<int>(slot);
    return i >= 0 && i < static_cast<int>(FormTemplate::Count) ? m_pTemplates[i] : nullptr;
}

// On FALSE slot is left unset, so callers must test the result before reading it.
BOOL CNavigator::TemplateSlotForKind(int16_t nKind, FormTemplate& slot)
{
    switch (nKind) {
    case FORM_START: slot = FormTemplate::Start; return TRUE;
    case FORM_RECIPE_CATEGORIES:
    case FORM_MEALPLAN_CATEGORIES: slot = FormTemplate::Category; return TRUE;
    case FORM_RECIPE_LIST:
    case FORM_MEALPLAN_LIST: slot = FormTemplate::List; return TRUE;
    case FORM_RECIPE_VIEW:
    case FORM_MEALPLAN_RECIPE:
    case FORM_SPECIALS_RECIPE:
    case FORM_LINKED_RECIPE: slot = FormTemplate::RecipeView; return TRUE;
    case FORM_MEALPLAN_VIEW:
    case FORM_LINKED_MEALPLAN: slot = FormTemplate::MealPlanView; return TRUE;
    case FORM_SHOPPING: slot = FormTemplate::Shopping; return TRUE;
    case FORM_SPECIALS: slot = FormTemplate::Specials; return TRUE;
    case FORM_CONTENTS: slot = FormTemplate::Contents; return TRUE;
    case FORM_RECIPE_EDIT: slot = FormTemplate::RecipeEdit; return TRUE;
    case FORM_MEALPLAN_EDIT: slot = FormTemplate::MealPlanEdit; return TRUE;
    default: return FALSE;  // 8, 10 and beyond 17 have no form
    }
}

// Asked before a switch changes any lasting state, since OpenForm itself opens nothing, without a
// word, when the slot is empty.
BOOL CNavigator::CanOpenKind(int16_t nKind) const
{
    FormTemplate slot;
    return TemplateSlotForKind(nKind, slot) && GetFormTemplate(slot) != nullptr;
}

// ---- switching ----------------------------------------------------------------------

void CNavigator::Push(int32_t lRecordId)
{
    // Records the title and kind as they stand, so both must be set before the call.
    m_pCurrentEntry = m_History.Push(m_strTitle, lRecordId, m_nFormKind);
}

// Must come before OpenForm, because the new form replaces the current one while it is being
// created; a switch without this call leaves the old frame open.
void CNavigator::KeepCurrentAsPrevious()
{
    m_pPreviousForm = GetCurrentForm();
}

int16_t CNavigator::RefuseUnavailable()
{
    ShowMessageById(m_pMainFrame ? m_pMainFrame->GetSafeHwnd() : nullptr, nullptr, IDS_WINDOW_NOT_BUILT, MB_OK);
    return 1;
}

// The arguments matter to NAV_OPEN and NAV_GOTO alone: b is a record id, and a is a form kind or,
// from the category form, the selected list index. Cancelling the save question returns 1 before
// anything has changed.
int16_t CNavigator::Navigate(int16_t nCommand, int16_t a, int32_t b)
{
    if (QuerySaveCurrent() == IDCANCEL)
        return 1;
    switch (nCommand) {
    case NAV_START:
        if (CDocTemplate* toolbar = GetFormTemplate(FormTemplate::Toolbar))
            toolbar->OpenDocumentFile(nullptr, TRUE);
        g_sizeFormArea.cy = m_rectForm.Height();
        m_nFormKind = FORM_START;
        // This is the bottom entry of the history; the back commands refuse to pop it by testing
        // for a count of 1 or less.
        Push(0);
        OpenForm(0);
        return 0;

    case NAV_CLOSE:
        if (CFormView* form = GetCurrentForm()) {
            if (CFrameWnd* frame = form->GetParentFrame())
                frame->DestroyWindow();
        }
        // The form went with its frame, so both halves of the reference are dropped. The history
        // is kept.
        m_pCurrentForm = nullptr;
        m_hCurrentForm = nullptr;
        return 0;

    case NAV_OPEN:
        return OpenCategory(a, b);

    case NAV_LEVEL_BACK:
        // The start entry has nothing before it: stay (the forms offer these
        // commands only below it).
        if (m_History.GetCount() <= 1)
            return 1;
        // At least two entries exist here, so Pop returns the one below and not null. With start,
        // recipe categories and a sub-category in the history, the sub-category is deleted and the
        // upper level is loaded into the form already on screen.
        m_pCurrentEntry = m_History.Pop();
        m_nFormKind = m_pCurrentEntry->m_nFormKind;
        if (m_nFormKind != FORM_START && m_nFormKind != FORM_CONTENTS) {
            m_lRecordId = m_pCurrentEntry->m_lRecordId;
            LoadLevel(m_pCurrentEntry->m_lRecordId);
            return 1;  // the category form shows the upper level
        }
        KeepCurrentAsPrevious();
        m_strTitle.Empty();
        OpenForm(0);
        return 0;

    // Unlike NAV_LEVEL_BACK, this opens a new form for a category level too, after loading that
    // level.
    case NAV_UP:
        if (m_History.GetCount() <= 1)
            return 1;
        KeepCurrentAsPrevious();
        m_pCurrentEntry = m_History.Pop();
        m_nFormKind = m_pCurrentEntry->m_nFormKind;
        if (m_nFormKind == FORM_RECIPE_CATEGORIES || m_nFormKind == FORM_MEALPLAN_CATEGORIES) {
            m_lRecordId = m_pCurrentEntry->m_lRecordId;
            LoadLevel(m_lRecordId);
            OpenForm(m_lRecordId);
        } else {
            OpenForm(0);
        }
        return 0;

    case NAV_GOTO:
        // Tested before the kind or the history is touched, so a refusal leaves both as they were.
        if (!CanOpenKind(a))
            return RefuseUnavailable();
        KeepCurrentAsPrevious();
        m_nFormKind = a;
        Push(b);
        OpenForm(b);
        return 0;

    // Reopens the entry below with its own stored record id, whatever its kind, and does not load
    // a category level.
    case NAV_BACK:
        if (m_History.GetCount() <= 1)
            return 1;
        KeepCurrentAsPrevious();
        m_pCurrentEntry = m_History.Pop();
        m_nFormKind = m_pCurrentEntry->m_nFormKind;
        OpenForm(m_pCurrentEntry->m_lRecordId);
        return 0;

    case NAV_HOME:
        KeepCurrentAsPrevious();
        // Cleared first because RemoveAll deletes the entry it points to; Push(0) below then
        // starts the history again.
        m_pCurrentEntry = nullptr;
        m_History.RemoveAll();
        m_strTitle.Empty();
        m_nFormKind = FORM_START;
        Push(0);
        OpenForm(0);
        return 0;

    default:
        return 0;
    }
}

// Three cases, by the form on screen: from the start form the category form opens, from the
// contents form either the category form or a list, and from the category form either the next
// level in place or a list. A result of 1 after a level was loaded means that no new form was
// made.
int16_t CNavigator::OpenCategory(int16_t a, int32_t b)
{
    if (m_nFormKind == FORM_START) {
        if (!CanOpenKind(a))
            return RefuseUnavailable();
        m_nFormKind = a;
        // The result is not used: from the start form the category form opens even when the level
        // is empty.
        LoadLevel(b);
        m_strTitle = LoadStringById(a == FORM_MEALPLAN_CATEGORIES ? IDS_TITLE_MEALPLANS : IDS_TITLE_RECIPES);
        KeepCurrentAsPrevious();
        Push(b);
        OpenForm(b);
        return 0;
    }
    // The wanted kind goes into m_nFormKind before it is known whether anything can open, because
    // LoadLevel and CategoryHasItems read it; this copy puts it back on a refusal.
    int16_t before = m_nFormKind;
    if (m_nFormKind == FORM_CONTENTS) {
        m_nFormKind = a;
        if (LoadLevel(b)) {
            if (!CanOpenKind(a)) {
                m_nFormKind = before;
                return RefuseUnavailable();
            }
            KeepCurrentAsPrevious();
            SetCategoryTitle(b);
            Push(b);
            OpenForm(b);
            return 0;
        }
        return OpenLeafCategory(before, b);
    }
    // The category form: a level with sub-categories opens inside it.
    if (m_pCurrentEntry)
        m_pCurrentEntry->m_nListIndex = a;
    // KeepCurrentAsPrevious is not called on this path, since the category form stays and shows
    // the new level itself.
    if (LoadLevel(b)) {
        SetCategoryTitle(b);
        Push(b);
        return 1;
    }
    return OpenLeafCategory(before, b);
}

int16_t CNavigator::OpenLeafCategory(int16_t nKindBefore, int32_t b)
{
    if (CategoryHasItems(b) == 0) {
        // Nothing opens, so the kind of the form on screen stays.
        m_nFormKind = nKindBefore;
        ShowMessageById(m_pMainFrame ? m_pMainFrame->GetSafeHwnd() : nullptr, nullptr, IDS_NOTHING_TO_VIEW, MB_OK);
        return 0;
    }
    // Picks the list from the category kind, so it has to run before m_nFormKind is overwritten
    // below.
    int16_t list = m_nFormKind == FORM_MEALPLAN_CATEGORIES ? FORM_MEALPLAN_LIST : FORM_RECIPE_LIST;
    if (!CanOpenKind(list)) {
        m_nFormKind = nKindBefore;
        return RefuseUnavailable();
    }
    KeepCurrentAsPrevious();
    m_nFormKind = list;
    SetCategoryTitle(b);
    Push(b);
    OpenForm(b);
    return 0;
}

void CNavigator::OpenForm(int32_t lRecordId)
{
    if (CToolForm* tool = GetToolForm())
        tool->EnableForKind(m_nFormKind);
    // Done before the new form is created, so recordsets opened by the new form are not closed by
    // this call.
    if (g_pDatabase)
        g_pDatabase->CloseRecordsets();
    FormTemplate slot;
    if (TemplateSlotForKind(m_nFormKind, slot)) {
        if (TakesRecordId(m_nFormKind))
            m_lRecordId = lRecordId;
        if (CDocTemplate* pTemplate = GetFormTemplate(slot))
            pTemplate->OpenDocumentFile(nullptr, TRUE);
    }
    // The new form made itself current in its first update; a form that could
    // not be made leaves the previous one on screen.
    CFormView* previous = m_pPreviousForm;
    // Used up by a single switch: clearing it keeps a later OpenForm from acting on a form that is
    // already gone.
    m_pPreviousForm = nullptr;
    if (previous && previous != GetCurrentForm() && CWnd::FromHandlePermanent(previous->m_hWnd) == previous) {
        if (CFrameWnd* frame = previous->GetParentFrame())
            frame->DestroyWindow();
    }
    RemoveWindowListItems();
}

// Callers stop on IDCANCEL alone; IDYES also stands for nothing to save.
int16_t CNavigator::QuerySaveCurrent()
{
    switch (m_nFormKind) {
    case FORM_RECIPE_EDIT:
    case FORM_MEALPLAN_EDIT: {
        auto* form = dynamic_cast<CEditableForm*>(GetCurrentForm());
        if (!form || !form->GetModifiedFlag())
            return IDYES;
        int answer = AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNOCANCEL);
        // The form's own answer is passed through, so an IDCANCEL from the save stops the switch
        // as well.
        if (answer == IDYES)
            return form->SaveIfModified();
        if (answer == IDNO) {
            // Without this, a second query on the same form would ask again about changes the user
            // has given up.
            form->ClearModifiedFlag();
            return IDNO;
        }
        return IDCANCEL;
    }
    case FORM_SHOPPING: {
        if (!g_pShopMgr || !g_pShopMgr->IsModified())
            return IDYES;
        if (AfxMessageBox(IDS_SAVE_CHANGES, MB_YESNO) != IDYES)
            return IDNO;
        // A list that could not be written keeps the form (the user has been told).
        return g_pShopMgr->SaveList() ? IDYES : IDCANCEL;
    }
    default:
        return IDYES;
    }
}

// ---- category levels ----------------------------------------------------------------

BOOL CNavigator::LoadLevel(int32_t lRecordId)
{
    if (!g_pDatabase)
        return FALSE;
    CWaitCursor wait;
    // The navigator passes itself as the list to fill, and the kind decides which categories are
    // asked for, so m_nFormKind must already be the wanted one.
    g_pDatabase->GetSubCategories(*this, lRecordId, m_nFormKind, FALSE);
    return GetSize() > 0;
}

int16_t CNavigator::CategoryHasItems(int32_t lRecordId)
{
    CategoryListItem* node = g_pDatabase ? g_pDatabase->FindCategory(lRecordId) : nullptr;
    // An unknown category or no database counts as having no items, which OpenLeafCategory reports
    // as nothing to view.
    if (!node)
        return 0;
    return m_nFormKind == FORM_MEALPLAN_CATEGORIES ? node->m_nHasMenus : node->m_nHasRecipes;
}

void CNavigator::SetCategoryTitle(int32_t lRecordId)
{
    CategoryListItem* node = g_pDatabase ? g_pDatabase->FindCategory(lRecordId) : nullptr;
    m_strTitle = node ? node->m_strName : CString();
    // One ampersand shows as itself when doubled.
    int amp = m_strTitle.Find('&');
    // For "Soups & Stews" amp is 6: Left(7) gives "Soups &", one more ampersand follows, then "
    // Stews", and the title becomes "Soups && Stews".
    if (amp >= 0)
        m_strTitle = m_strTitle.Left(amp + 1) + "&" + m_strTitle.Mid(amp + 1);
}

// ---- the Tools menu -----------------------------------------------------------------

void CNavigator::RemoveWindowListItems()
{
    if (!m_pMainFrame || !m_pMainFrame->GetSafeHwnd())
        return;
    HMENU bar = ::GetMenu(m_pMainFrame->m_hWnd);
    int popups = bar ? ::GetMenuItemCount(bar) : 0;
    // The popup wanted is the last but one, so with fewer than two the index below would be
    // negative.
    if (popups < 2)
        return;
    HMENU tools = ::GetSubMenu(bar, popups - 2);
    if (!tools)
        return;
    BOOL removeSeparator = TRUE;
    // Goes from the bottom up, so removing an item does not shift the positions still to be
    // checked.
    for (int i = ::GetMenuItemCount(tools) - 1; i >= 0; --i) {
        char text[kMenuTextRoom] = {};
        ::GetMenuStringA(tools, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        // Window list items read like "&1 Title", with the digit second. In a menu of Open, a
        // separator and "&1 Soup", the item goes first, then the separator above it, and Open
        // stays.
        if (text[0] && std::isdigit(static_cast<unsigned char>(text[1]))) {
            ::RemoveMenu(tools, static_cast<UINT>(i), MF_BYPOSITION);
            removeSeparator = TRUE;
        } else if (!text[0] && removeSeparator) {
            ::RemoveMenu(tools, static_cast<UINT>(i), MF_BYPOSITION);
            removeSeparator = FALSE;
        }
    }
    // Windows does not redraw the menu bar by itself after its menus change.
    m_pMainFrame->DrawMenuBar();
}

// ---- scaling --------------------------------------------------------------------------

float CNavigator::ScaleFormFont(CFormView* pForm)
{
    if (!pForm || !pForm->GetSafeHwnd())
        return 1.0f;
    g_sizeFormDesign = pForm->GetTotalSize();
    const CSize& design = g_sizeFormDesign;
    // A form that fits both ways keeps its size, and the global scale factors are left alone.
    if (design.cx <= g_sizeFormArea.cx && design.cy <= g_sizeFormArea.cy)
        return 1.0f;
    // The casts matter, as integer division would give 0 here. A form of 800 x 600 in an area of
    // 640 x 450 gets 0.8 across and 0.75 down, and 0.75 is returned.
    if (design.cx > g_sizeFormArea.cx)
        g_fScaleX = static_cast<float>(g_sizeFormArea.cx) / static_cast<float>(design.cx);
    if (design.cy > g_sizeFormArea.cy)
        g_fScaleY = static_cast<float>(g_sizeFormArea.cy) / static_cast<float>(design.cy);
    ApplyScaledFont(pForm);
    ScaleChildWindows(pForm, design);
    return g_fScaleY;
}

// ---- accessors ------------------------------------------------------------------------

CFormView* CNavigator::GetCurrentForm() const
{
    // The saved handle is looked up rather than the form's own, so a pointer to a destroyed form
    // is compared but not followed.
    if (!m_pCurrentForm || CWnd::FromHandlePermanent(m_hCurrentForm) != m_pCurrentForm)
        return nullptr;
    return m_pCurrentForm;
}

void CNavigator::SetCurrentForm(CFormView* pForm)
{
    m_pCurrentForm = pForm;
    // The form needs its window by now: with a null handle GetCurrentForm would answer null for
    // it.
    m_hCurrentForm = pForm ? pForm->GetSafeHwnd() : nullptr;
}

CToolForm* CNavigator::GetToolForm() const
{
    // The same check as in GetCurrentForm, so the tool bar may be destroyed without telling the
    // navigator.
    if (!m_pToolForm || CWnd::FromHandlePermanent(m_hToolForm) != m_pToolForm)
        return nullptr;
    return m_pToolForm;
}

void CNavigator::SetToolForm(CToolForm* pForm)
{
    m_pToolForm = pForm;
    m_hToolForm = pForm ? pForm->GetSafeHwnd() : nullptr;
}

const char* CNavigator::GetTitle() const
{
    // The text belongs to the history entry, so the pointer must not be kept across a Pop or a
    // switch.
    return m_pCurrentEntry ? m_pCurrentEntry->m_strTitle.c_str() : "";
}

int16_t CNavigator::GetCurrentSelIndex() const
{
    // The fallback of 1 equals the initial index of a new history entry.
    return m_pCurrentEntry ? m_pCurrentEntry->m_nListIndex : 1;
}

void CNavigator::SetCurrentEntryId(int32_t lRecordId)
{
    // Changes the id that NAV_BACK passes on when it later returns to this entry.
    if (m_pCurrentEntry)
        m_pCurrentEntry->m_lRecordId = lRecordId;
}
