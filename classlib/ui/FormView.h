#pragma once
// A view on a dialog template: the template's controls inside a document frame,
// with the dialog's keyboard handling (tab order, default button) and data
// exchange. The template is made a child window whatever its own style says; its
// size becomes the view's total (design) size.

#include "View.h"

class CFormView : public CScrollView {
    DECLARE_DYNAMIC(CFormView)
public:
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, CCreateContext* pContext = nullptr) override;

    // Fills the controls from the members (UpdateData(FALSE)), then the view's update.
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    // The frames' accelerators first, then the dialog keys of the form's controls.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;

    afx_msg void OnSetFocus(CWnd* pOldWnd);
    // At idle time the form's buttons take their state from the update handlers of
    // the view's route (buttons without one keep theirs).
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    // The first update, after which the control the form gave the focus keeps it
    // when the frame becomes active.
    afx_msg LRESULT OnFormInitialUpdate(WPARAM wParam, LPARAM lParam);

protected:
    explicit CFormView(UINT nIDTemplate);
    explicit CFormView(LPCSTR lpszTemplateName);

    BOOL WantsDialogBackground() const override { return TRUE; }
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    void SaveFocusControl();

    HWND m_hWndFocus = nullptr;  // the control that had the focus when the view was left

    DECLARE_MESSAGE_MAP()
};
