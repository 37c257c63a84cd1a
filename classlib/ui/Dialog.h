#pragma once
// Dialogs on dialog templates, modal (DoModal) or modeless (Create). The dialog
// object receives the template's WM_INITDIALOG as OnInitDialog, which by default
// fills the controls from the members (UpdateData(FALSE)); OK reads and checks
// them back (UpdateData(TRUE)) and ends the dialog only when that succeeds.

#include <vector>

#include "Wnd.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: the window lives until DestroyWindow (or the object's destructor).
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    // Modal: returns the EndDialog value, or -1 when the dialog could not be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    void NextDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID) { ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0); }
    DWORD GetDefID() const { return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0)); }
    void MapDialogRect(LPRECT lpRect) const { ::MapDialogRect(m_hWnd, lpRect); }

    BOOL PreTranslateMessage(MSG* pMsg) override;

    LPCSTR m_lpszTemplateName = nullptr;  // a name or MAKEINTRESOURCE id
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    BOOL WantsDialogBackground() const override { return TRUE; }
    // Win32 asks with WM_HELP where Win16 dialogs sent F1 to the application: the
    // main window gets the help command (ID_HELP) as a Win16 program's did.
    afx_msg LRESULT OnHelpMessage(WPARAM wParam, LPARAM lParam);
    // A modeless dialog's buttons follow their update handlers at idle time.
    afx_msg LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

    BOOL m_bModal = FALSE;
    int m_nModalResult = -1;

    DECLARE_MESSAGE_MAP()
};

// The library's dialog procedure for the dialogs and form views it makes: hands
// WM_INITDIALOG to the object.
INT_PTR CALLBACK VxcDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A copy of a dialog template from the resources, so the style can be changed
// before the window is made; empty when there is no such template.
std::vector<BYTE> VxcCopyDialogTemplate(LPCSTR lpszTemplateName);
// The template's style (plain or extended template).
DWORD& VxcDialogTemplateStyle(std::vector<BYTE>& tmpl);
