#pragma once
// The category dialogs. Attach Categories files the recipe or meal plan being
// edited under leaf categories of its tree: the result goes into the record's
// category list on OK, which the edit form saves with the record. Edit
// Categories adds, renames, moves and deletes categories of either tree in
// the database at once. Both walk the tree a level at a time.

#include <cstdint>

#include "CategoryLevel.h"
#include "FilingDialog.h"

class CRecipeData;
class CMenuData;
class CCustObList;

class CAttachCategoriesDlg : public CFilingDialog {
public:
    static constexpr int16_t kRecipe = 2;
    static constexpr int16_t kMealPlan = 3;

    // kind: kRecipe or kMealPlan; set the record before DoModal.
    CAttachCategoriesDlg(CWnd* pParent, int16_t kind);

    void SetRecipe(CRecipeData* recipe) { m_pRecipe = recipe; }
    void SetMealPlan(CMenuData* plan) { m_pPlan = plan; }
    // After IDOK: the attached list changed, so the record must be saved.
    bool IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    afx_msg void OnAllSelChange();
    afx_msg void OnAllDblClk();
    afx_msg void OnAttachedSelChange();
    afx_msg void OnAttach();
    afx_msg void OnDetach();
    afx_msg void OnClear();
    afx_msg void OnDestroy();

private:
    void FillLevel();
    CCustObList* RecordCategories() const;
    void ShowAttachedPath(int line);

    CCategoryLevel m_level;
    int16_t m_nKind;
    CRecipeData* m_pRecipe = nullptr;
    CMenuData* m_pPlan = nullptr;
    bool m_bModified = false;

    DECLARE_MESSAGE_MAP()
};

class CEditCategoriesDlg : public CFilingDialog {
public:
    // kind 0 recipe, 1 meal plan categories; 2 and 3 the same with the other tree locked.
    CEditCategoriesDlg(CWnd* pParent, int16_t kind);

    BOOL OnInitDialog() override;
    // Close: asks about a name typed and not saved.
    void OnOK() override;

    const CCategoryLevel& Level() const { return m_level; }

protected:
    afx_msg void OnRecipeTree();
    afx_msg void OnMealPlanTree();
    afx_msg void OnListSelChange();
    afx_msg void OnListDblClk();
    afx_msg void OnNameChange();
    afx_msg void OnAdd();
    afx_msg void OnSave();
    afx_msg void OnDelete();
    afx_msg void OnMove();
    afx_msg void OnDestroy();

private:
    void BeginTree(int16_t kind);
    void FillLevel();
    void AfterWrite();
    void SetNameQuietly(const char* text);
    void ForgetMove();

    CCategoryLevel m_level;
    int16_t m_nKind;
    bool m_bModified = false;
    bool m_bFilling = false;   // the dialog writes the name box itself
    int32_t m_nMoving = 0;     // the category picked up to move, 0 none

    DECLARE_MESSAGE_MAP()
};
