#pragma once
// The preview area beside the list or recipe of a form: a photo, the
// nutrition facts (as text or as a pie chart) or an information text of the
// selected item, with popup menus of the item's photos, information texts and
// related items; in the two edit forms the area also holds a side panel. The
// content of the area follows the process-wide viewer mode (ViewerContent.h),
// so the next form opened shows the same kind of content.
//
// The nutrition display jobs and the side panels live above the shell; the
// program installs them (ViewerServices.h). Without them nutrition shows
// "Nutrition information unavailable." and the edit forms have no side panel.

#include <memory>

#include "ClassLibUi.h"
#include "EditSidePanels.h"
#include "RecordId.h"
#include "ViewerContent.h"
#include "ViewerServices.h"

class CNutritionChartWnd;
class CPictureWnd;
class CRatingMenu;
class CTextWindow;
class MenuListItem;
class CObArray;
class NUTRITION;

class CViewerPanel {
public:
    CViewerPanel();
    ~CViewerPanel();
    CViewerPanel(const CViewerPanel&) = delete;
    CViewerPanel& operator=(const CViewerPanel&) = delete;

    // The area is the form's control 137 (hidden from now on).
    void Create(CWnd* pForm, int16_t formKind);
    // For a form without control 137 (the Specials list): the area in the
    // form's client coordinates and the picture window in it.
    void SetArea(CWnd* pForm, const RECT& area);
    void SetColors(COLORREF crBackground, COLORREF crText);

    // The preview of a selected recipe or meal plan (id 0: nothing selected).
    // pFlags receives the availability flags (ViewerFlags), pHasRelated 1
    // when there are related items.
    void ShowItem(CWnd* pForm, CRecordId id, const CRefList* pReferences, int* pFlags, int* pHasRelated);
    void ShowNutritionFacts(CWnd* pForm, CRecordId recipeId);
    void ShowNutritionChart(CWnd* pForm, CRecordId recipeId);
    void ShowMealPlanNutrition(CWnd* pForm, const MenuListItem* pPlan);
    void ShowMealPlanChart(CWnd* pForm, const MenuListItem* pPlan);
    // The facts and the chart of a list's recipes taken together (the
    // Specials list). 1 when the facts were written.
    int ShowListNutrition(CWnd* pForm, const CObArray& recipes);
    void ShowListChart(CWnd* pForm, const CObArray& recipes);
    void ShowPhoto(CWnd* pForm, int index);
    void ShowInfoItem(CWnd* pForm, int index);
    // A related tip's text, shown as an information text; other items: nothing.
    void ShowTip(CWnd* pForm, int n);
    void ShowInfoMenu(CWnd* pForm, CWnd* pButton);
    void ShowPhotoMenu(CWnd* pForm, CWnd* pButton);
    void ShowNutritionMenu(CWnd* pForm, CWnd* pButton);
    // The item's context menu at a screen point, its commands sent to pParent.
    void ShowItemMenu(CWnd* pParent, POINT point, int16_t formKind);
    void ShowRatingMenu(int16_t formKind, POINT point, CWnd* pForm) { ShowItemMenu(pForm, point, formKind); }
    // The context menu's entries for a form kind (ratings: the submenu to add
    // in the recipe list form, or none).
    static void BuildItemMenu(CMenu& menu, CRatingMenu* pRatings, int16_t itemType, int16_t formKind);

    const ViewerItems& GetRelatedItems() const { return m_content.GetRelatedItems(); }
    const CViewerItem* GetRelatedItem(int n) const { return m_content.GetRelatedItem(n); }
    // The panel made for that form window, or none: the tool bar's Related
    // popup lists the related items of the form on screen.
    static const CViewerPanel* OfForm(HWND form);

    void HideCurrent();
    void DisplayCurrent(CWnd* pForm, CRecordId id);

    // The side panels: Show keeps the mode to return to, shows the panel on
    // top with the line (and the pane when given) and answers it.
    CIngredientSidePanel* ShowIngredientPanel(CIngData* pLine, CWnd* pPane = nullptr);
    void HideIngredientPanel(CWnd* pForm, CRecordId id);
    void LoadIngredientPanel(CIngData* pLine);
    CMenuItemSidePanel* ShowMenuItemPanel(CMenuItem* pItem, CWnd* pPane = nullptr);
    void HideMenuItemPanel(CWnd* pForm, CRecordId id);
    void LoadMenuItemPanel(CMenuItem* pItem);

    // What is on show, for the forms and tests.
    int16_t GetItemType() const { return m_nItemType; }
    const CViewerContent& GetContent() const { return m_content; }
    const CString& GetPhotoName() const { return m_strPhotoName; }
    const CRect& GetArea() const { return m_area; }
    CPictureWnd* GetPictureWindow() const { return m_pPicture.get(); }
    CTextWindow* GetTextWindow() const { return m_pText.get(); }
    CNutritionChartWnd* GetChartWindow() const { return m_pChart.get(); }
    CMenu& GetInfoMenu() { return m_infoMenu; }
    CMenu& GetPhotoMenu() { return m_photoMenu; }
    CMenu& GetNutritionMenu() { return m_nutritionMenu; }
    CIngredientSidePanel* GetIngredientPanel() const { return m_pIngredientPanel.get(); }
    CMenuItemSidePanel* GetMenuItemPanel() const { return m_pMenuItemPanel.get(); }

private:
    CTextWindow* NewTextWindow(CWnd* pForm);
    void ShowInfoText(CWnd* pForm, const CString& text);
    void EnterNutrition(int16_t chart);
    // The nutrition facts of a recipe or meal plan in a new text window, or
    // the message that there are none.
    void ShowFacts(CWnd* pForm, int16_t itemType, CRecordId id);
    void NewChartWindow(CWnd* pForm, const NUTRITION& nutrition);
    void ResetMenus();
    void TrackAtButton(CMenu& menu, CWnd* pForm, CWnd* pButton);
    // The mode change and the pane of Show...Panel; false without the panel.
    bool EnterSidePanel(int16_t mode, CEditSidePanel* pPanel, CWnd* pPane);
    void RaiseSidePanel(CEditSidePanel* pPanel);
    void HideSidePanel(CWnd* pPanel, CWnd* pForm, CRecordId id);

    int16_t m_nItemType = CViewerContent::kRecipe;
    CViewerContent m_content;
    CString m_strPhotoName;
    CMenu m_infoMenu;
    CMenu m_photoMenu;
    CMenu m_nutritionMenu;
    CRect m_area;
    bool m_bHasArea = false;
    HWND m_hForm = nullptr;
    std::unique_ptr<CPictureWnd> m_pPicture;
    std::unique_ptr<CTextWindow> m_pText;
    std::unique_ptr<CNutritionChartWnd> m_pChart;
    COLORREF m_crBackground = RGB(255, 255, 255);
    COLORREF m_crText = RGB(0, 0, 0);
    std::unique_ptr<CIngredientSidePanel> m_pIngredientPanel;
    std::unique_ptr<CMenuItemSidePanel> m_pMenuItemPanel;
};
