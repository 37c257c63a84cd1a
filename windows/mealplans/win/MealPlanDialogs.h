#pragma once
// The dialogs that name the meal plan an action works on: Add To Meal Plan
// (the plan, day and meal an item is added at) and Select Meal Plan (the plan
// the tool bar's Meal Plans button opens). Both create a missing plan by name.

#include <cstdint>

#include "ClassLibUi.h"
#include "Controls.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "MenuData.h"
#include "NumericEdit.h"
#include "RecordId.h"

// The meal plan and day last confirmed in Add To Meal Plan, for the next one.
extern int16_t g_nLastMeal;
extern int16_t g_nLastDay;

// The cookbook's meal plans into the combo (names; item data the record
// number), with bBrowse through the browse context so that its meal plan list
// becomes the whole list. The index of selectId, selected; -1 when absent.
int FillMealPlanCombo(CComboBox& combo, const CRecordId& selectId, BOOL bBrowse);
// The record id of the first entry whose text equals name, regardless of
// case; an empty id when none.
CRecordId FindMealPlanInCombo(CComboBox& combo, const char* name);

// What both dialogs share: the meal plan combo, completed as the user types,
// the chosen plan, Help and the help topic while open.
class CMealPlanChoiceDlg : public CDialog {
public:
    CMealPlanChoiceDlg(UINT nTemplate, CWnd* pParent, uint32_t helpTopic);

    CString m_strPlanName;
    CString m_strPrevName;
    CRecordId m_planId;

protected:
    // The combo bound and filled, the navigator's last chosen plan selected.
    void OpenChoice(BOOL bBrowse);
    // The name typed or chosen, trimmed; empty after telling the user.
    CString TakeName();
    afx_msg void OnPlanChosen();
    afx_msg void OnPlanEdited();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

    CComboBox m_comboPlan;

private:
    uint32_t m_nHelpTopic;
    CHelpTopicKeeper m_helpTopic;
};

class CAddToMealPlanDlg : public CMealPlanChoiceDlg {
public:
    explicit CAddToMealPlanDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    CMenuItem m_item;  // filled by the caller; the dialog sets its day and meal
    BOOL m_bCreated = FALSE;

protected:
    afx_msg void OnMealChosen();
    afx_msg void OnDayChanged();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comboMeal;
    CNumericEdit m_editDay;
    CSpinControl m_spinDay;
    bool m_bOpened = false;
};

class CSelectMealPlanDlg : public CMealPlanChoiceDlg {
public:
    explicit CSelectMealPlanDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};

// Creates an empty meal plan of that name under a new record id; the id, or
// an empty one after telling the user (string 176).
CRecordId CreateNamedMealPlan(HWND owner, const CString& name);
