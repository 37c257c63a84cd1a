#pragma once
// The meal plan edit form: the plan's name, description, the servings all its
// recipes are adjusted to and its items by day and meal, in a contents pane;
// the item of the selected line is edited in the item panel that the viewer
// panel shows beside it. Save writes a new plan under a new record id or
// replaces the stored one, in one transaction, and a failure keeps every text.

#include <cstdint>
#include <memory>
#include <vector>

#include "CaptionEdit.h"
#include "ClassLibUi.h"
#include "FormColours.h"
#include "Controls.h"
#include "EditSidePanels.h"
#include "EditableForm.h"
#include "HelpTopicKeeper.h"
#include "ListItem.h"
#include "MealPlanEditing.h"
#include "NumericEdit.h"
#include "ObjectHolder.h"
#include "SidePanelLook.h"
#include "ViewerFormButtons.h"
#include "ViewerPanel.h"

class CMenuData;
class CMenuItem;
class CMenuEditForm;

class CMenuContentsPane : public CWnd {
public:
    CMenuContentsPane(CMenuEditForm* pForm, const RECT& rect);
    ~CMenuContentsPane() override;

    void SetMealPlan(CMenuData* pPlan) { m_pMealPlan = pPlan; }
    CMenuData* GetMealPlan() const { return m_pMealPlan; }
    // The plan into the fields and the list (an empty plan gets one text item).
    void FillControls();
    // Name and description back into the plan.
    void TakeFields();
    void RefillList();

    // From the item panel: the current item changed.
    void OnItemChanged(BOOL lookupPending);
    void DeleteItem();
    void InsertItem();
    // The current item's name looked up now (a plan's items come in at once).
    void LookUpCurrentItem();
    // Name and description shown again from the plan (after the speller).
    void ShowTexts();
    // While held, a field taking the focus leaves the item panel open.
    void HoldPanel(bool hold) { m_bHoldPanel = hold; }

    // Keys of the form: the next or previous field, Down (also Enter) and Up.
    void NextField(bool forward);
    void MoveDown();
    void MoveUp();

    CMenuItem* GetCurrentItem() const { return m_pCurItem; }
    BOOL IsPanelShown() const { return m_bPanelShown; }
    BOOL IsLookupPending() const { return m_bLookupPending; }
    CListBox& GetItemList() { return m_list; }
    CEdit& GetNameEdit() { return m_editName; }
    CEdit& GetDescriptionEdit() { return m_editDescription; }
    CEdit& GetServingsEdit() { return m_editServings; }
    const std::vector<PlanLine>& GetLines() const { return m_lines; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnNameChange();
    void OnDescriptionChange();
    void OnServingsChange();
    void OnListFocus();
    void OnListSelChange();
    void HidePanel();
    // The pending lookup of the current item (its name as recipe or plan).
    void RunLookup();
    // The items of another plan instead of the current item; false on Cancel.
    bool AddPlanItems(const MenuListItem& other);
    void ShowServings();
    int SelectedPosition() const;
    void SelectPosition(int position, int fallbackLine);
    void LoadSelectedIntoPanel();
    void SetModified();

    CMenuEditForm* m_pForm;
    CMenuData* m_pMealPlan = nullptr;
    CFont m_font;
    int m_nLineHeight = 16;
    CCaptionEdit m_editName;
    CCaptionEdit m_editDescription;
    CCaptionEdit m_editServings;
    CListBox m_list;
    CMenuItem* m_pCurItem = nullptr;
    BOOL m_bPanelShown = FALSE;
    BOOL m_bLookupPending = FALSE;
    bool m_bFilling = false;
    bool m_bHoldPanel = false;
    std::vector<PlanLine> m_lines;
};

class CMenuItemPanel : public CMenuItemSidePanel {
public:
    CMenuItemPanel(CWnd* pForm, const RECT& rect);
    ~CMenuItemPanel() override;

    void SetItem(CMenuItem* pItem) override;
    CMenuItem* GetItem() const { return m_pItem; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void EnableControls(BOOL enable);
    void LoadControls();
    void SetTypeButtons();
    CMenuContentsPane* Pane() const;
    void Changed(BOOL lookupPending);
    void OnDayChange();
    void OnNameChange();
    void OnServingsChange();
    void OnMealChosen();
    void OnType(const char* type);
    void OnFindItem();

    CMenuItem* m_pItem = nullptr;
    CSidePanelLook m_look;
    CNumericEdit m_editDay;
    CSpinControl m_spinDay;
    CComboBox m_comboMeal;
    CEdit m_editName;
    CButton m_group;
    CButton m_radioRecipe;
    CButton m_radioPlan;
    CButton m_radioText;
    CNumericEdit m_editServings;
    CSpinControl m_spinServings;
    CButton m_btnDelete;
    CButton m_btnInsert;
    CButton m_btnFind;
    std::vector<std::unique_ptr<CStatic>> m_labels;
    bool m_bLoading = false;
};

class CMenuEditForm : public CFormView, public CObjectHolder, public CEditableForm {
    DECLARE_DYNCREATE(CMenuEditForm)
public:
    CMenuEditForm();
    ~CMenuEditForm() override;

    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int16_t GetModifiedFlag() const override { return m_bModified; }
    void ClearModifiedFlag() override { m_bModified = 0; }
    void SetModifiedFlag() { m_bModified = 1; }
    int16_t SaveIfModified() override;

    CMenuContentsPane* GetContents() const { return m_pContents.get(); }
    CMenuData* GetMealPlan() const { return m_pMealPlan; }
    const MenuListItem& GetListItem() const { return m_listItem; }
    CViewerPanel& GetViewerPanel() { return m_ViewerPanel; }
    // N, P and I off while the item panel shows; back to their content after.
    void SetPanelShown(BOOL shown);

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnBack();
    afx_msg void OnSave();
    afx_msg void OnCategories();
    afx_msg void OnReferences();
    afx_msg void OnSpellCheck();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The plan read again and shown; false (after telling the user) when it is gone.
    bool LoadPlan();
    void ShowInViewer();

    CViewerPanel m_ViewerPanel;
    MenuListItem m_listItem;  // a copy: the meal plan cache is rebuilt by saves
    int16_t m_bModified = 0;
    int m_nContentFlags = 0;
    CFormColours m_colours;
    CBitmapButton m_btnBack;
    CViewerButtons m_viewerButtons;
    CRect m_rectList;
    std::unique_ptr<CMenuContentsPane> m_pContents;
    CMenuData* m_pMealPlan = nullptr;  // the document's
    CHelpTopicKeeper m_helpTopic;
};
