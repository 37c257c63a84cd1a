/*
 * Fills a form's preview area with one kind of content at a time, chosen by the globals
 * g_nViewerMode and g_bViewerChart, which outlive the panel. Create or SetArea comes first, since
 * no text, chart or picture window is made without an area. ShowItem then loads the selected item,
 * rebuilds its menus and lets DisplayCurrent show it in the current mode, while the commands for a
 * photo, nutrition or information text switch the mode themselves. HideCurrent reads the mode to
 * know what to remove, so it has to run before the mode changes. Side panels save the mode on
 * entry and bring it back when hidden.
 */
#include "ViewerPanel.h"

#include <algorithm>
#include <vector>

#include "CookbookDatabase.h"
#include "DialogUtil.h"
#include "FaceButton.h"
#include "FaceNames.h"
#include "FormKind.h"
#include "MenuData.h"
#include "Nutrition.h"
#include "NutritionChartWnd.h"
#include "PictureWnd.h"
#include "RecipeData.h"
#include "TextWindow.h"
#include "ViewerIds.h"
#include "WindowOutput.h"
#include "resource.h"

namespace {

constexpr int kTextFontHeight = 16;

// The wait cursor for the length of a scope.
class WaitScope {
public:
    WaitScope() { BeginWait(); }
    ~WaitScope() { EndWait(); }
    // A copy would call EndWait a second time for one BeginWait.
    WaitScope(const WaitScope&) = delete;
    WaitScope& operator=(const WaitScope&) = delete;
};

void AppendString(CMenu& menu, UINT command, UINT stringId)
{
    menu.AppendMenu(MF_STRING, command, LoadStringById(stringId));
}

// Every panel alive: the next form's is made before the last one's goes.
std::vector<const CViewerPanel*>& LivePanels()
{
    // Built on first use, inside a panel's constructor, so the list exists before any panel needs
    // it and is destroyed after a panel with static lifetime.
    static std::vector<const CViewerPanel*> panels;
    return panels;
}

}  // namespace

CViewerPanel::CViewerPanel()
{
    LivePanels().push_back(this);
    HDC screen = ::GetDC(nullptr);
    // Colour depth is bits per pixel times planes: 8 bits on 1 plane gives 8, 1 bit on 4 planes
    // gives 4.
    DecideViewerStartMode(::GetDeviceCaps(screen, BITSPIXEL) * ::GetDeviceCaps(screen, PLANES));
    ::ReleaseDC(nullptr, screen);
}

// The panel leaves the list first, so OfForm cannot return one that is being taken down. The
// destructor is defined here because the header only declares some of the window classes that its
// unique_ptr members delete.
CViewerPanel::~CViewerPanel()
{
    auto& panels = LivePanels();
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
    m_pText.reset();
    m_pChart.reset();
    m_pPicture.reset();
    m_pIngredientPanel.reset();
    m_pMenuItemPanel.reset();
    m_infoMenu.DestroyMenu();
    m_photoMenu.DestroyMenu();
    m_nutritionMenu.DestroyMenu();
}

// Prepares the panel for one form: item type, nutrition menu, area, then the side panel of an edit
// form. The area is settled before the side panels, which are built on it. If the last form closed
// with a side panel as the mode, the saved mode returns: with a photo shown before the panel, this
// form starts with the photo.
void CViewerPanel::Create(CWnd* pForm, int16_t formKind)
{
    m_nItemType = ViewerItemType(formKind, m_nItemType);
    m_nutritionMenu.DestroyMenu();
    m_nutritionMenu.CreatePopupMenu();
    m_hForm = pForm ? pForm->GetSafeHwnd() : nullptr;
    AppendString(m_nutritionMenu, ID_VIEWER_NUTRITION_FACTS, IDS_VIEWER_NUTRITION_FACTS);
    AppendString(m_nutritionMenu, ID_VIEWER_NUTRITION_CHART, IDS_VIEWER_NUTRITION_CHART);
    CWnd* frame = pForm ? pForm->GetDlgItem(IDC_VIEWER_AREA) : nullptr;
    if (frame) {
        CRect area;
        // GetWindowRect answers in screen coordinates, while the child windows placed in the area
        // need the form's client coordinates.
        frame->GetWindowRect(&area);
        pForm->ScreenToClient(&area);
        frame->ShowWindow(SW_HIDE);
        SetArea(pForm, area);
    }
    if (formKind == FORM_RECIPE_EDIT) {
        // The side panel needs both an area and an installed maker. The extra nutrition entry is
        // added to this form's menu either way.
        if (m_bHasArea && GetViewerServices().makeIngredientPanel)
            m_pIngredientPanel.reset(GetViewerServices().makeIngredientPanel(pForm, m_area));
        AppendString(m_nutritionMenu, ID_VIEWER_EDIT_NUTRITION, IDS_VIEWER_EDIT_NUTRITION);
    }
    if (formKind == FORM_MEALPLAN_EDIT && m_bHasArea && GetViewerServices().makeMenuItemPanel)
        m_pMenuItemPanel.reset(GetViewerServices().makeMenuItemPanel(pForm, m_area));
    // A side panel belongs to the form that showed it.
    if (g_nViewerMode == kViewerIngredientPanel || g_nViewerMode == kViewerMenuItemPanel)
        g_nViewerMode = g_nPreviousViewerMode;
}

const CViewerPanel* CViewerPanel::OfForm(HWND form)
{
    // A panel that has no form yet holds a null handle, so a null argument would match it.
    if (!form)
        return nullptr;
    for (const CViewerPanel* panel : LivePanels())
        if (panel->m_hForm == form)
            return panel;
    return nullptr;
}

void CViewerPanel::SetArea(CWnd* pForm, const RECT& area)
{
    m_hForm = pForm ? pForm->GetSafeHwnd() : nullptr;
    m_area = area;
    m_bHasArea = pForm && pForm->GetSafeHwnd();
    // The picture window is made once and afterwards only shown or hidden, unlike the text and
    // chart windows, which are made anew for each display.
    if (m_bHasArea && !m_pPicture)
        m_pPicture = std::make_unique<CPictureWnd>(pForm, m_area);
}

// Used when the next text or chart window is made; one already on show keeps its colours.
void CViewerPanel::SetColors(COLORREF crBackground, COLORREF crText)
{
    m_crBackground = crBackground;
    m_crText = crText;
}

void CViewerPanel::ResetMenus()
{
    // Fresh empty menus drop the entries of the item shown before.
    m_infoMenu.DestroyMenu();
    m_infoMenu.CreatePopupMenu();
    m_photoMenu.DestroyMenu();
    m_photoMenu.CreatePopupMenu();
}

void CViewerPanel::ShowItem(CWnd* pForm, CRecordId id, const CRefList* pReferences, int* pFlags, int* pHasRelated)
{
    // Clears the old view while the mode still describes it; the mode itself stays, so the new
    // item appears in the same kind of view.
    HideCurrent();
    ResetMenus();
    m_strPhotoName.Empty();
    int flags = m_content.Load(m_nItemType, id.GetNumber(), pReferences);
    // The command id carries the item's index: the third photo gets ID_VIEWER_PHOTO_FIRST + 2. The
    // information texts are numbered in the same way.
    for (int i = 0; i < m_content.GetPhotoCount(); ++i)
        m_photoMenu.AppendMenu(MF_STRING, ID_VIEWER_PHOTO_FIRST + i, m_content.GetPhotoItem(i)->m_strCaption);
    for (int i = 0; i < m_content.GetInfoCount(); ++i)
        m_infoMenu.AppendMenu(MF_STRING, ID_VIEWER_INFO_FIRST + i, m_content.GetInfoCaption(i));
    if (pFlags)
        *pFlags = flags;
    if (pHasRelated)
        *pHasRelated = m_content.HasRelatedItems();
    WaitScope wait;
    DisplayCurrent(pForm, id);
}

// Replaces the text window with an empty one in the panel's colours and font. The panel owns the
// result, and the pointer is good only until the window is next replaced or hidden. Null means
// there is no area or form, or the window could not be made.
CTextWindow* CViewerPanel::NewTextWindow(CWnd* pForm)
{
    m_pText.reset();
    if (!m_bHasArea || !pForm)
        return nullptr;
    auto window = std::make_unique<CTextWindow>(pForm, m_area, FALSE);
    if (!window->GetSafeHwnd())
        return nullptr;
    window->SetColors(m_crBackground, m_crText, 0, 0);
    window->SetFont(kTextFontHeight, g_nSansFaceId);
    m_pText = std::move(window);
    return m_pText.get();
}

void CViewerPanel::NewChartWindow(CWnd* pForm, const NUTRITION& nutrition)
{
    m_pChart.reset();
    if (!m_bHasArea || !pForm)
        return;
    auto chart = std::make_unique<CNutritionChartWnd>(pForm, m_area);
    if (!chart->GetSafeHwnd())
        return;
    chart->SetColors(m_crBackground, m_crText);
    chart->SetNutrition(nutrition);
    // Shown only after its colours and values are set, so it does not first appear without data.
    chart->ShowWindow(SW_SHOW);
    m_pChart = std::move(chart);
}

void CViewerPanel::EnterNutrition(int16_t chart)
{
    // HideCurrent tells chart from text by g_bViewerChart, so it must see the old value. Going
    // from facts to chart, the flag is still 0 and the text window is removed; with the flag set
    // first, the text window would remain.
    HideCurrent();
    g_nViewerMode = kViewerNutrition;
    g_bViewerChart = chart;
}

// Writes the facts through the installed job for the item type. With id 0, no fitting job, or a
// meal plan that cannot be loaded, it falls through to the message that there are none.
void CViewerPanel::ShowFacts(CWnd* pForm, int16_t itemType, CRecordId id)
{
    CTextWindow* window = NewTextWindow(pForm);
    if (!window)
        return;
    const ViewerServices& jobs = GetViewerServices();
    if (id.GetNumber() != 0 && itemType == CViewerContent::kRecipe && jobs.displayRecipeNutrition) {
        jobs.displayRecipeNutrition(id, window);
        return;
    }
    if (id.GetNumber() != 0 && itemType == CViewerContent::kMealPlan && g_pDatabase && jobs.displayMealPlanNutrition) {
        CMenuData plan;
        plan.m_idMenu = id;
        // LoadMealPlan answers 0 for success.
        if (g_pDatabase->LoadMealPlan(plan) == 0) {
            jobs.displayMealPlanNutrition(plan, window);
            return;
        }
    }
    ShowWindowText(window, LoadStringById(IDS_VIEWER_NO_NUTRITION));
}

void CViewerPanel::ShowNutritionFacts(CWnd* pForm, CRecordId recipeId)
{
    if (recipeId.GetNumber() == 0)
        return;
    EnterNutrition(0);
    ShowFacts(pForm, CViewerContent::kRecipe, recipeId);
}

void CViewerPanel::ShowNutritionChart(CWnd* pForm, CRecordId recipeId)
{
    // The mode changes even when no recipe is selected: the area stays empty, and the next recipe
    // selected shows its chart.
    EnterNutrition(1);
    if (!g_pDatabase || recipeId.GetNumber() == 0)
        return;
    CRecipeData recipe;
    recipe.m_idRecipe = recipeId;
    if (g_pDatabase->GetNutritionById(recipe, FALSE, FALSE))
        NewChartWindow(pForm, *recipe.GetNutrition());
}

void CViewerPanel::ShowMealPlanNutrition(CWnd* pForm, const MenuListItem* pPlan)
{
    if (!pPlan)
        return;
    EnterNutrition(0);
    ShowFacts(pForm, CViewerContent::kMealPlan, pPlan->m_id);
}

void CViewerPanel::ShowMealPlanChart(CWnd* pForm, const MenuListItem* pPlan)
{
    // Without a selected plan, both the mode and the view are left as they are.
    if (!pPlan || pPlan->m_id.GetNumber() == 0)
        return;
    EnterNutrition(1);
    CMenuData plan;
    plan.m_idMenu = pPlan->m_id;
    if (g_pDatabase && g_pDatabase->GetMealPlanNutrition(plan))
        NewChartWindow(pForm, *plan.GetNutrition());
}

int CViewerPanel::ShowListNutrition(CWnd* pForm, const CObArray& recipes)
{
    EnterNutrition(0);
    CTextWindow* window = NewTextWindow(pForm);
    if (!window)
        return 0;
    const ViewerServices& jobs = GetViewerServices();
    if (!jobs.displayListNutrition) {
        ShowWindowText(window, LoadStringById(IDS_VIEWER_NO_NUTRITION));
        return 0;
    }
    return jobs.displayListNutrition(recipes, window);
}

void CViewerPanel::ShowListChart(CWnd* pForm, const CObArray& recipes)
{
    // The mode is entered before the job is looked up, so without one the area is left empty.
    EnterNutrition(1);
    if (!GetViewerServices().sumListNutrition)
        return;
    NUTRITION total;
    GetViewerServices().sumListNutrition(recipes, total);
    NewChartWindow(pForm, total);
}

void CViewerPanel::ShowPhoto(CWnd* pForm, int index)
{
    const CViewerItem* item = m_content.GetPhotoItem(index);
    if (!item)
        return;
    HideCurrent();
    if (item->m_cKind != 'P')
        return;
    g_nViewerMode = kViewerPhoto;
    m_strPhotoName = item->m_strContent;
    if (!m_pPicture)
        return;
    // Without a photo name, the message text is passed in place of the name.
    m_pPicture->SetPictureName(m_strPhotoName.IsEmpty() ? LoadStringById(IDS_VIEWER_NO_PHOTO) : m_strPhotoName);
    m_pPicture->ShowWindow(SW_SHOW);
    m_pPicture->Invalidate();
}

void CViewerPanel::ShowInfoItem(CWnd* pForm, int index)
{
    ShowInfoText(pForm, m_content.GetInfoText(index));
}

void CViewerPanel::ShowTip(CWnd* pForm, int n)
{
    const CViewerItem* item = m_content.GetRelatedItem(n);
    // Only related items of kind K hold a tip's text; for others the view does not change.
    if (item && item->m_cKind == 'K')
        ShowInfoText(pForm, item->m_strContent);
}

void CViewerPanel::ShowInfoText(CWnd* pForm, const CString& text)
{
    // An empty text returns before HideCurrent, so the present view stays on show.
    if (text.IsEmpty())
        return;
    HideCurrent();
    g_nViewerMode = kViewerInfo;
    ShowWindowText(NewTextWindow(pForm), text);
}

void CViewerPanel::TrackAtButton(CMenu& menu, CWnd* pForm, CWnd* pButton)
{
    if (!pForm || !pButton || !menu.GetSafeHmenu())
        return;
    CRect r;
    // The menu opens at the button's top right corner in screen coordinates, and its choice
    // reaches the form as WM_COMMAND.
    pButton->GetWindowRect(&r);
    ::TrackPopupMenu(menu.GetSafeHmenu(), 0, r.right, r.top, 0, pForm->GetSafeHwnd(), nullptr);
}

void CViewerPanel::ShowInfoMenu(CWnd* pForm, CWnd* pButton)
{
    // A single text needs no menu: the form is posted the command that its only entry would send,
    // so both ways run the same handler.
    if (m_content.GetInfoCount() == 1 && pForm)
        pForm->PostMessage(WM_COMMAND, ID_VIEWER_INFO_FIRST, 0);
    else
        TrackAtButton(m_infoMenu, pForm, pButton);
}

void CViewerPanel::ShowPhotoMenu(CWnd* pForm, CWnd* pButton)
{
    if (m_content.GetPhotoCount() == 1 && pForm)
        pForm->PostMessage(WM_COMMAND, ID_VIEWER_PHOTO_FIRST, 0);
    else
        TrackAtButton(m_photoMenu, pForm, pButton);
}

void CViewerPanel::ShowNutritionMenu(CWnd* pForm, CWnd* pButton)
{
    TrackAtButton(m_nutritionMenu, pForm, pButton);
}

// Meal plans get the first three entries only. For recipes, the list form adds the rating submenu
// and other forms the number of servings. The submenu must stay the last entry, because
// ShowItemMenu looks for it there.
void CViewerPanel::BuildItemMenu(CMenu& menu, CRatingMenu* pRatings, int16_t itemType, int16_t formKind)
{
    AppendString(menu, ID_ADD_TO_MEAL_PLAN, IDS_MENU_ADD_TO_MEAL_PLAN);
    AppendString(menu, ID_ADD_TO_SHOPPING_LIST, IDS_MENU_ADD_TO_SHOPPING_LIST);
    AppendString(menu, ID_ADD_TO_CALENDAR, IDS_MENU_ADD_TO_CALENDAR);
    if (itemType != CViewerContent::kRecipe)
        return;
    if (formKind == FORM_RECIPE_LIST) {
        if (pRatings && pRatings->GetSafeHmenu())
            menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(pRatings->GetSafeHmenu()),
                            LoadStringById(IDS_VIEWER_ASSIGN_RATING));
    } else {
        AppendString(menu, ID_NUMBER_OF_SERVINGS, IDS_MENU_NUMBER_OF_SERVINGS);
    }
}

void CViewerPanel::ShowItemMenu(CWnd* pParent, POINT point, int16_t formKind)
{
    if (!pParent)
        return;
    CMenu menu;
    menu.CreatePopupMenu();
    CRatingMenu ratings;
    BuildItemMenu(menu, &ratings, m_nItemType, formKind);
    ::TrackPopupMenu(menu.GetSafeHmenu(), TPM_LEFTBUTTON, point.x, point.y, 0, pParent->GetSafeHwnd(), nullptr);
    // The rating submenu is destroyed by its own object, not with the popup.
    const int count = ::GetMenuItemCount(menu.GetSafeHmenu());
    // DestroyMenu also destroys attached submenus, so the rating menu is detached first;
    // RemoveMenu takes the entry out and leaves the submenu alive.
    if (count > 0 && ::GetSubMenu(menu.GetSafeHmenu(), count - 1) == ratings.GetSafeHmenu())
        ::RemoveMenu(menu.GetSafeHmenu(), static_cast<UINT>(count - 1), MF_BYPOSITION);
    menu.DestroyMenu();
}

// Removes what the current mode shows but leaves the mode alone. Text and chart windows are
// destroyed, the picture window is only hidden. Side panel modes fall to the default and are
// closed by HideSidePanel.
void CViewerPanel::HideCurrent()
{
    switch (g_nViewerMode) {
    case kViewerNutrition:
        if (g_bViewerChart)
            m_pChart.reset();
        else
            m_pText.reset();
        break;
    case kViewerPhoto:
        if (m_pPicture)
            m_pPicture->ShowWindow(SW_HIDE);
        break;
    case kViewerInfo: m_pText.reset(); break;
    default: break;
    }
}

// Shows the item in the current mode without choosing a new one. In a side panel mode it does
// nothing, so selecting an item leaves the panel in place.
void CViewerPanel::DisplayCurrent(CWnd* pForm, CRecordId id)
{
    switch (g_nViewerMode) {
    case kViewerNutrition:
        if (g_bViewerChart) {
            if (m_nItemType == CViewerContent::kMealPlan) {
                // ShowMealPlanChart takes a list entry but reads only its id, so a temporary one
                // is enough.
                MenuListItem plan;
                plan.m_id = id;
                ShowMealPlanChart(pForm, &plan);
            } else {
                ShowNutritionChart(pForm, id);
            }
            return;
        }
        ShowFacts(pForm, m_nItemType, id);
        return;
    case kViewerPhoto:
        m_strPhotoName = m_content.FirstPhotoName();
        if (m_pPicture) {
            m_pPicture->SetPictureName(m_strPhotoName.IsEmpty() ? LoadStringById(IDS_VIEWER_NO_PHOTO)
                                                                : m_strPhotoName);
            m_pPicture->ShowWindow(SW_SHOW);
            m_pPicture->Invalidate();
        }
        return;
    case kViewerInfo: {
        // Here an item without information text gets a message, because the old view has already
        // been removed.
        CString text = m_content.GetInfoText(0);
        ShowWindowText(NewTextWindow(pForm), text.IsEmpty() ? LoadStringById(IDS_VIEWER_NO_INFORMATION) : text);
        return;
    }
    default: return;
    }
}

bool CViewerPanel::EnterSidePanel(int16_t mode, CEditSidePanel* pPanel, CWnd* pPane)
{
    // Saved only when coming from another mode. If the panel is shown twice after a photo, the
    // photo remains the mode to return to; saving the second time would make the panel return to
    // itself.
    if (g_nViewerMode != mode)
        g_nPreviousViewerMode = g_nViewerMode;
    HideCurrent();
    g_nViewerMode = mode;
    if (!pPanel)
        return false;
    if (pPane)
        pPanel->SetPane(pPane);
    return true;
}

void CViewerPanel::RaiseSidePanel(CEditSidePanel* pPanel)
{
    pPanel->ShowWindow(SW_SHOW);
    // The side panel shares its area with the picture, text and chart windows, so it is brought in
    // front of them.
    pPanel->BringWindowToTop();
}

CIngredientSidePanel* CViewerPanel::ShowIngredientPanel(CIngData* pLine, CWnd* pPane)
{
    if (!EnterSidePanel(kViewerIngredientPanel, m_pIngredientPanel.get(), pPane))
        return nullptr;
    // The line is loaded before the panel is raised, so the panel does not appear with the
    // previous one.
    m_pIngredientPanel->SetIngredient(pLine);
    RaiseSidePanel(m_pIngredientPanel.get());
    return m_pIngredientPanel.get();
}

void CViewerPanel::HideSidePanel(CWnd* pPanel, CWnd* pForm, CRecordId id)
{
    if (pPanel && pPanel->GetSafeHwnd())
        pPanel->ShowWindow(SW_HIDE);
    // The mode is restored first, because DisplayCurrent reads it to decide what to show for the
    // id.
    g_nViewerMode = g_nPreviousViewerMode;
    DisplayCurrent(pForm, id);
}

void CViewerPanel::HideIngredientPanel(CWnd* pForm, CRecordId id)
{
    HideSidePanel(m_pIngredientPanel.get(), pForm, id);
}

void CViewerPanel::LoadIngredientPanel(CIngData* pLine)
{
    // Changes the line in the panel without showing it or touching the mode; forms without the
    // panel are unaffected.
    if (m_pIngredientPanel)
        m_pIngredientPanel->SetIngredient(pLine);
}

CMenuItemSidePanel* CViewerPanel::ShowMenuItemPanel(CMenuItem* pItem, CWnd* pPane)
{
    // Follows the same steps as ShowIngredientPanel: mode and pane, then the item, then the panel
    // on top.
    if (!EnterSidePanel(kViewerMenuItemPanel, m_pMenuItemPanel.get(), pPane))
        return nullptr;
    m_pMenuItemPanel->SetItem(pItem);
    RaiseSidePanel(m_pMenuItemPanel.get());
    return m_pMenuItemPanel.get();
}

void CViewerPanel::HideMenuItemPanel(CWnd* pForm, CRecordId id)
{
    HideSidePanel(m_pMenuItemPanel.get(), pForm, id);
}

void CViewerPanel::LoadMenuItemPanel(CMenuItem* pItem)
{
    if (m_pMenuItemPanel)
        m_pMenuItemPanel->SetItem(pItem);
}
