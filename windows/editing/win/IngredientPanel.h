#pragma once
// The ingredient side panel of the recipe edit form, shown in the viewer's
// place while the line editor is open: the current line's Optional and
// Preparation Before Ingredient flags, whether it stands for a recipe, and
// buttons to delete and insert lines and to make and find ingredients.

#include "ClassLibUi.h"
#include "EditSidePanels.h"
#include "SidePanelLook.h"

class CIngData;
class CRcpScrollWnd;

class CIngredientPanel : public CIngredientSidePanel {
public:
    // Made hidden in the rectangle of the form's client area.
    CIngredientPanel(CWnd* pForm, const RECT& rect);
    ~CIngredientPanel() override;

    void SetIngredient(CIngData* pLine) override;
    CIngData* GetIngredient() const { return m_pLine; }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CRcpScrollWnd* Pane() const;
    void ToggleFlag(UINT id, bool fromKeys);

    CSidePanelLook m_look;
    CIngData* m_pLine = nullptr;  // the working recipe's
};

// The maker the viewer panel calls for the recipe edit form.
CIngredientSidePanel* MakeIngredientPanel(CWnd* pForm, const RECT& rect);
