#pragma once
// The tool bar above every form: seven bitmap buttons standing edge to edge
// (Go to Start, Contents, Related, Meal Plans, Shopping, Calendar, Print),
// enabled by the kind of the form on screen. Meal Plans, Shopping and Calendar
// also take items dropped on them.

#include <memory>

#include "ClassLibUi.h"
#include "ColourTable.h"
#include "ToolbarButton.h"

class CToolForm : public CFormView {
    DECLARE_DYNCREATE(CToolForm)
public:
    static constexpr int kButtonCount = 7;

    CToolForm();
    ~CToolForm() override;

    void OnInitialUpdate() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void EnableForKind(int16_t nFormKind);
    void EnableRelated(BOOL bEnable);

    // The buttons in the order 161 to 167.
    CToolbarButton& Button(int index) { return *m_buttons[index]; }
    // Which buttons a form kind enables (Related is left to the viewer panel;
    // Calendar to the cookbook's write access).
    struct KindButtons {
        bool start, contents, mealPlans, shopping, print;
    };
    static KindButtons ButtonsForKind(int16_t nFormKind);
    // A form's command that is the tool bar's (161 to 167 with no control,
    // as its accelerators give them) goes to the tool form: TRUE when it was
    // one of them.
    static BOOL ForwardToolCommand(WPARAM wParam, LPARAM lParam);
    // The windows some buttons open live above the shell: the program names
    // the function that opens them (a button without one says it is not there).
    using Opener = void (*)();
    static void SetOpener(UINT nToolId, Opener open);

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnStart();
    afx_msg void OnContents();
    afx_msg void OnRelated();
    afx_msg void OnMealPlans();
    afx_msg void OnShopping();
    afx_msg void OnCalendar();
    afx_msg void OnPrint();
    afx_msg void OnHelp();
    afx_msg void OnExit();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void LayOut();
    void SetUpButtons();
    void NotAvailable();
    static BOOL RunOpener(UINT nToolId);

    std::unique_ptr<ColourTable> m_pColours;
    CBrush m_brBackground;
    std::unique_ptr<CToolbarButton> m_buttons[kButtonCount];
};

// TRUE when a cookbook is open that cannot be changed (no cookbook does not
// count: only a read-only one disables what changes it).
BOOL CookbookReadOnly();
