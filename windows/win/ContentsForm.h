#pragma once
// The contents page: the cookbook's chapters and the fixed entries on the
// left; on the right the recipes of the chosen entry in the sortable virtual
// list, or every meal plan or category in a list that marks each row with its
// kind. From there the user opens, deletes, rates, drags or prints. Which
// entry and row were chosen outlives the form, so a return shows the same place.

#include <cstdint>
#include <memory>

#include "CategoryArray.h"
#include "BrowsingFormView.h"
#include "ClassLibUi.h"
#include "CommandForm.h"
#include "ContentsModes.h"
#include "DropListBox.h"
#include "FormColours.h"
#include "HelpTopicKeeper.h"
#include "ObjectHolder.h"
#include "RecipeListItem.h"
#include "VListBox.h"

class CFaceListBox;
class CListItem;
class CategoryListItem;

// Outlive the form: the contents row, the right-hand row (-1 none) and the mode.
extern int16_t g_nTocContentsSel;
extern int32_t g_nTocItemSel;
extern int16_t g_nTocMode;

class CTOCForm : public CBrowsingFormView, public CObjectHolder, public CDragPermission, public CCommandForm {
    DECLARE_DYNCREATE(CTOCForm)
public:
    CTOCForm();
    ~CTOCForm() override;

    void OnInitialUpdate() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    BOOL CanStartDrag() override;
    BOOL CanDrag() override { return CanStartDrag(); }
    int16_t GetSelectionKind() const override;
    void RefreshContents() override;
    BOOL CanDuplicate() const override { return TRUE; }

    void AssignRating(int16_t rating);

    int16_t GetSortType() const { return m_nSortType; }
    uint16_t GetSelKind() const { return m_nSelKind; }
    int32_t GetRecipeId() const { return m_lRecipeId; }
    CRecipeVListBox& GetRecipeList() { return m_RecipeList; }
    CFaceListBox* GetContentsList() const { return m_pContentsList.get(); }
    CFaceListBox* GetItemList() const { return m_pItemList.get(); }
    CComboBox& GetSortCombo() { return m_comboSort; }
    CCategoryArray& GetCategories() { return m_Categories; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnContentsChange();
    afx_msg void OnItemChange();
    afx_msg void OnItemDoubleClick();
    afx_msg void OnSortChange();
    afx_msg void OnEnter();
    afx_msg void OnView();
    afx_msg void OnBack();
    afx_msg void OnDelete();
    afx_msg void OnDuplicate();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void CreateLists();
    void SetupButtons();
    void FillContents();
    void ShowContentsEntry();
    void ShowItemControls();
    void FillRecipes(int32_t chapterId);
    int FillMealPlans();
    int FillCategories();
    // Selects g_nTocItemSel in the list that shows (row 0 when it is beyond the rows).
    void SelectItemRow(int rows);
    int ReadSelection();
    int ContentsSelection() const;
    int32_t ContentsRecordId(int row) const;
    // The meal plan or category an item list row stands for; 0 when none.
    const CListItem* MealPlanOfRow(uint32_t data) const;
    CategoryListItem* CategoryOfRow(uint32_t data) const;
    void ViewCategory();
    BOOL PrintChapter(LPARAM parameter);
    void RefreshAfterDelete();
    TocFixedTexts FixedTexts() const;
    void GetAddToItem(const CRecipeListItem*& recipe, const MenuListItem*& plan) override;

    CFormColours m_colours;
    CFont m_fontTitle;
    CFont m_fontSort;
    std::unique_ptr<CFaceListBox> m_pContentsList;
    std::unique_ptr<CFaceListBox> m_pItemList;
    // The item list row's position in its own list, and the kind of the selection.
    uint16_t m_nItemPos = 0;
    uint16_t m_nSelKind = TOC_KIND_NONE;
    CCategoryArray m_Categories;
    CRecipeVListBox m_RecipeList;
    CBitmapButton m_btnView;
    CBitmapButton m_btnBack;
    CBitmapButton m_btnKey;
    int32_t m_lRecipeId = 0;
    std::unique_ptr<CRecipeListItem> m_pAddToRecipe;  // the recipe an add-to command acts on
    CComboBox m_comboSort;
    int16_t m_nSortType = 0;
    CHelpTopicKeeper m_helpTopic;
};
