#pragma once
// The list form: the recipes of one category in the sortable virtual list, or
// the meal plans of one, in a face list. The entry the selection rests on is
// previewed in the viewer panel once it has rested for the preview delay; View
// opens it in the recipe or meal plan view, whose Prev and Next walk the rows
// the list holds in memory.

#include <cstdint>
#include <memory>

#include "HelpTopicKeeper.h"
#include "BrowsingFormView.h"
#include "ClassLibUi.h"
#include "CommandForm.h"
#include "DropListBox.h"
#include "FormColours.h"
#include "ObjectHolder.h"
#include "PreviewDelay.h"
#include "RecipeListItem.h"
#include "VListBox.h"
#include "ViewerFormButtons.h"
#include "ViewerPanel.h"

class CFaceListBox;
class MenuListItem;

// Outlive the form: the row last selected in a list (0 after Back), and the
// recipe (its id number) and meal plan (its index) the preview showed last.
extern int32_t g_nLastListSel;
extern int64_t g_LastPreviewedRecipe;
extern int64_t g_nLastPreviewedPlan;

class CRecipeListForm : public CBrowsingFormView, public CObjectHolder, public CDragPermission, public CCommandForm {
    DECLARE_DYNCREATE(CRecipeListForm)
public:
    CRecipeListForm();
    ~CRecipeListForm() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL CanStartDrag() override { return TRUE; }
    BOOL CanDrag() override { return CanStartDrag(); }
    BOOL HasRecipeSelection() const override;

    // Sets the rating of the selected recipe (3 excellent to -1 skip).
    void AssignRating(int16_t rating);

    int16_t GetFormKind() const { return m_nFormKind; }
    int16_t GetSortType() const { return m_nSortType; }
    CRecipeVListBox& GetRecipeList() { return m_RecipeList; }
    CFaceListBox* GetMealPlanList() const { return m_pMealPlanList.get(); }
    CComboBox& GetSortCombo() { return m_comboSort; }
    CViewerPanel& GetViewerPanel() { return m_ViewerPanel; }
    const CViewerButtons& GetViewerButtons() const { return m_viewerButtons; }
    const CRecipeListItem& GetEntry() const { return m_Entry; }
    const MenuListItem* GetMealPlanEntry() const { return m_pMealPlanItem; }
    const CPreviewDelay& GetPreview() const { return m_Preview; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnSelChange();
    afx_msg void OnDoubleClick();
    afx_msg void OnSortChange();
    afx_msg void OnEnter();
    afx_msg void OnShow();
    afx_msg void OnBack();
    afx_msg void OnPrintCurrent();
    afx_msg void OnPrintWithRecipes();
    afx_msg void OnKitchenReference();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void CreateList();
    int LoadList();
    void ShowSelection();
    int UpdateSelection();
    // Shows the resting entry; nothing when it was the entry shown last.
    void Preview();
    void ShowEntry();
    const MenuListItem* MealPlanAtRow(int row) const;
    void ReopenSorted();
    void GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan) override;

    int16_t m_nFormKind = 0;
    int32_t m_lCategoryId = 0;
    CViewerPanel m_ViewerPanel;
    CFormColours m_colours;
    CFont m_fontTitle;
    CFont m_fontSort;
    std::unique_ptr<CFaceListBox> m_pMealPlanList;
    CRecipeVListBox m_RecipeList;
    CRecipeListItem m_Entry;
    const MenuListItem* m_pMealPlanItem = nullptr;
    CBitmapButton m_btnView;
    CBitmapButton m_btnBack;
    CViewerButtons m_viewerButtons;
    CComboBox m_comboSort;
    int16_t m_nSortType = 0;
    CPreviewDelay m_Preview;
    CHelpTopicKeeper m_helpTopic;
};
