#pragma once
// The Specials list form: the recipes the user picked out, held by the browse
// context for the run, written as a report in a text window. A clicked line
// opens its recipe; the list is printed, given one servings count for all its
// recipes, and edited (entries removed, or all cleared) in the Edit Specials
// List dialog, which works on copies until OK. The viewer panel beside it
// shows the nutrition facts or chart of all the list's recipes together.

#include <cstdint>
#include <memory>

#include "BrowsingFormView.h"
#include "ClassLibUi.h"
#include "FormColours.h"
#include "Controls.h"
#include "CustObArray.h"
#include "Dialog.h"
#include "HelpTopicKeeper.h"
#include "MenuRecipe.h"
#include "ObjectHolder.h"
#include "ViewerFormButtons.h"
#include "ViewerPanel.h"

class CTextWindow;

// The servings set for the whole Specials list (0: none), for the run.
extern int16_t g_nSpecialsServings;

class CPersonalMenuForm : public CBrowsingFormView, public CObjectHolder {
    DECLARE_DYNCREATE(CPersonalMenuForm)
public:
    CPersonalMenuForm();
    ~CPersonalMenuForm() override;

    void OnInitialUpdate() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CTextWindow* GetTextWindow() const { return m_pTextWindow.get(); }
    CViewerPanel& GetViewerPanel() { return m_ViewerPanel; }
    const CViewerButtons& GetViewerButtons() const { return m_viewerButtons; }
    const CMenuRecipeList& GetSpecialsItems() const { return m_SpecialsItems; }

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnShow();
    afx_msg void OnEditSpecials();
    afx_msg void OnBack();
    afx_msg void OnPrint();
    afx_msg void OnPrintWithRecipes();
    afx_msg void OnNumberOfServings();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The text window made anew and the list written into it; at the initial
    // update each entry keeps its chosen servings, after an edit 0.
    void BuildSpecialsView(bool chosenServings);
    // N follows the list: its nutrition is there when it has entries.
    void UpdatePanelButtons();

    CViewerPanel m_ViewerPanel;
    CFormColours m_colours;
    CBitmapButton m_btnEdit;
    CBitmapButton m_btnShow;
    CBitmapButton m_btnBack;
    CViewerButtons m_viewerButtons;
    CRect m_rectText;
    std::unique_ptr<CTextWindow> m_pTextWindow;
    CMenuRecipeList m_SpecialsItems;
    CHelpTopicKeeper m_helpTopic;
};

class CEditSpecialsDlg : public CDialog {
public:
    explicit CEditSpecialsDlg(CWnd* pParent = nullptr);
    ~CEditSpecialsDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    const CRecipeList& GetList() const { return m_List; }
    const CRecipeListItem& GetRemoved() const { return m_Removed; }

protected:
    afx_msg void OnSelChange();
    afx_msg void OnRemove();
    afx_msg void OnClear();
    afx_msg void OnHelp();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_btnRemove;
    CButton m_btnClear;
    CListBox m_listBox;
    CRecipeList m_List;          // copies of the Specials entries
    CRecipeListItem m_Removed;   // the entry removed last
    CHelpTopicKeeper m_helpTopic;
};
