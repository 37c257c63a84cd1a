#pragma once
// The recipe view: one recipe or meal plan as formatted text in a text window,
// with the viewer panel beside it; Prev and Next walk the browse context's
// list the item came from, the servings shown can be changed, and the item
// printed. The form learns its item from the navigator's form kind and record
// id and from the browse context.

#include <cstdint>
#include <memory>

#include "HelpTopicKeeper.h"
#include "BrowsingFormView.h"
#include "ClassLibUi.h"
#include "ColourTable.h"
#include "ObjectHolder.h"
#include "RecipeListItem.h"
#include "RecipeViewRules.h"
#include "ViewerFormButtons.h"
#include "ViewerPanel.h"

class CMenuData;
class CRecipeData;
class CTextWindow;
class MenuListItem;
struct PrintLayout;

class CRecipeViewForm : public CBrowsingFormView, public CObjectHolder {
    DECLARE_DYNCREATE(CRecipeViewForm)
public:
    CRecipeViewForm();
    ~CRecipeViewForm() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    int16_t GetFormKind() const { return m_nFormKind; }
    bool IsRecipeKind() const;
    const CRecipeListItem* GetRecipeItem() const { return m_pRecipeItem.get(); }
    const MenuListItem* GetMealPlanItem() const { return m_pMealPlanItem; }
    CTextWindow* GetTextWindow() const { return m_pTextWindow.get(); }
    CViewerPanel& GetViewerPanel() { return m_ViewerPanel; }
    const CViewerButtons& GetViewerButtons() const { return m_viewerButtons; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnBack();
    afx_msg void OnShow();
    void OpenUsedRecipe();
    afx_msg void OnEdit();
    afx_msg void OnPrev();
    afx_msg void OnNext();
    afx_msg void OnPrintCurrent();
    afx_msg void OnPrintWithRecipes();
    afx_msg void OnNumberOfServings();
    afx_msg void OnKitchenReference();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void NewTextWindow();
    // Loads and shows the item; false (after telling the user) when it is gone.
    bool ShowItem();
    // 0, or the message that the item is gone.
    UINT LoadAndShow();
    void Step(bool forward);
    // The layout the recipe shows and prints with, its chosen servings stored
    // in the entry: a meal plan's servings only among the plan's recipes.
    const PrintLayout* ServingsLayout();
    BOOL ViewerCommand(UINT id);
    BOOL PreTranslateFormKey(MSG* pMsg) override;
    void GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan) override;

    int16_t m_nFormKind = 0;
    CViewerPanel m_ViewerPanel;
    std::unique_ptr<ColourTable> m_pColours;
    CBrush m_brBackground;
    std::unique_ptr<CRecipeListItem> m_pRecipeItem;
    CRecipeData* m_pRecipe = nullptr;       // g_CurrentRecipe
    const MenuListItem* m_pMealPlanItem = nullptr;
    CMenuData* m_pMealPlan = nullptr;       // the document's
    CRect m_rectText;
    std::unique_ptr<CTextWindow> m_pTextWindow;
    CBitmapButton m_btnBack;
    CBitmapButton m_btnView;
    CBitmapButton m_btnPrev;
    CBitmapButton m_btnNext;
    CBitmapButton m_btnEdit;
    CViewerButtons m_viewerButtons;
    StepButtons m_step;
    CHelpTopicKeeper m_helpTopic;
};
