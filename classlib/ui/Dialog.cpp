/*
 * Makes dialogs from resource templates and sees them through to their end. Create and DoModal
 * both copy the template, let VxcPrepareVbxTemplate work on the copy, arm the creation hook and
 * call Win32, which sends WM_INITDIALOG to VxcDlgProc; that finds the object by its handle and
 * calls OnInitDialog. m_bModal is set before the window exists and later decides whether key
 * messages and idle updates are handled here. OK and Cancel both finish through EndDialog.
 */
#include "Dialog.h"

#include "Exceptions.h"
#include "DataExchange.h"
#include "FormView.h"
#include "Vbx.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_MESSAGE(WM_HELP, OnHelpMessage)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

INT_PTR CALLBACK VxcDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // FALSE leaves other messages to the default dialog handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    CWnd* p = CWnd::FromHandlePermanent(hWnd);
    if (!p)
        return TRUE;
    // DefDlgProc calls this procedure: an exception must not cross it.
    try {
        if (CDialog* dlg = dynamic_cast<CDialog*>(p)) {
            // The VBX data goes in before OnInitDialog, so it cannot overwrite what the dialog
            // sets there.
            VxcApplyVbxInitData(hWnd, dlg->m_lpszTemplateName);
            return dlg->OnInitDialog();
        }
        // A form view takes the focus when its frame makes it active.
        return FALSE;
    } catch (const CUserException&) {
        // The user has already seen the message, so none is shown here. FALSE also keeps the
        // system from moving the focus off the failing control. This handler must stay above the
        // one for the base class CException.
        return FALSE;
    } catch (const CException& e) {
        VxcMessageBox(hWnd, e.GetErrorText(), AfxGetAppName(), MB_OK | MB_ICONSTOP);
        return FALSE;
    } catch (const std::exception& e) {
        VxcMessageBox(hWnd, e.what(), AfxGetAppName(), MB_OK | MB_ICONSTOP);
        return FALSE;
    }
}

std::vector<BYTE> VxcCopyDialogTemplate(LPCSTR lpszTemplateName)
{
    HINSTANCE res = AfxGetResourceHandle();
    HRSRC info = ::FindResourceA(res, lpszTemplateName, reinterpret_cast<LPCSTR>(RT_DIALOG));
    if (!info)
        return {};
    HGLOBAL handle = ::LoadResource(res, info);
    DWORD size = ::SizeofResource(res, info);
    const BYTE* data = handle ? static_cast<const BYTE*>(::LockResource(handle)) : nullptr;
    // The style is in the first 16 bytes of either template form.
    if (!data || size < 16)
        return {};
    return std::vector<BYTE>(data, data + size);
}

// Offset 12 is 2 bytes of version, 2 of signature, 4 of help id and 4 of extended style; a plain
// template has its style at 0. The template must hold at least 16 bytes, and the reference is good
// only until the vector is resized.
DWORD& VxcDialogTemplateStyle(std::vector<BYTE>& tmpl)
{
    // An extended template starts with version 1 and the signature 0xFFFF; its
    // style follows the help id and the extended style.
    bool extended = tmpl[0] == 1 && tmpl[1] == 0 && tmpl[2] == 0xFF && tmpl[3] == 0xFF;
    return *reinterpret_cast<DWORD*>(tmpl.data() + (extended ? 12 : 0));
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

// Only the pointer is kept, so a name given as a string must stay valid until the dialog is made.
CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd)
{
}

CDialog::~CDialog()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (m_hWnd)
        return FALSE;
    m_lpszTemplateName = lpszTemplateName;
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    // Unlike DoModal, this does not climb to the top-level window, so a template with the child
    // style gets exactly this parent.
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : (AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : nullptr);
    m_bModal = FALSE;
    std::vector<BYTE> tmpl = VxcCopyDialogTemplate(lpszTemplateName);
    BOOL hasVbx = FALSE;
    // A missing template gives an empty copy, which skips the preparation; the Win32 call below
    // then fails and the result is FALSE.
    if (!tmpl.empty() && !VxcPrepareVbxTemplate(tmpl, &hasVbx))
        return FALSE;
    // Armed after the last early return, so that each path that sets the hook also cancels it.
    HookNextCreation();
    HWND h = hasVbx ? ::CreateDialogIndirectParamA(AfxGetResourceHandle(),
                                                   reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()), parent,
                                                   VxcDlgProc, 0)
                    : ::CreateDialogParamA(AfxGetResourceHandle(), lpszTemplateName, parent, VxcDlgProc, 0);
    VxcCancelWindowHook();
    return h != nullptr;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    HWND parent = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (!parent && AfxGetMainWnd())
        parent = AfxGetMainWnd()->m_hWnd;
    // A dialog is owned by a top-level window, never by a child.
    if (parent)
        parent = ::GetAncestor(parent, GA_ROOT);
    // Set before creation because OnInitDialog and other handlers already run inside the DialogBox
    // call, which returns only when the dialog has ended.
    m_bModal = TRUE;
    m_nModalResult = -1;
    // Templates with VBX controls are made from a prepared copy (Vbx.h).
    std::vector<BYTE> tmpl = VxcCopyDialogTemplate(m_lpszTemplateName);
    BOOL hasVbx = FALSE;
    if (!tmpl.empty() && !VxcPrepareVbxTemplate(tmpl, &hasVbx)) {
        m_bModal = FALSE;
        return -1;
    }
    HookNextCreation();
    INT_PTR r = hasVbx ? ::DialogBoxIndirectParamA(AfxGetResourceHandle(),
                                                   reinterpret_cast<LPCDLGTEMPLATEA>(tmpl.data()), parent,
                                                   VxcDlgProc, 0)
                       : ::DialogBoxParamA(AfxGetResourceHandle(), m_lpszTemplateName, parent, VxcDlgProc, 0);
    VxcCancelWindowHook();
    m_bModal = FALSE;
    return r;
}

// For a modal dialog Win32 only marks the end here: the window goes after the current handler
// returns, and nResult becomes the result of DoModal.
void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

// The result goes back through VxcDlgProc to Windows. An override that sets the focus itself
// returns FALSE, or the first control takes it.
BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;  // the focus goes to the first control
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;  // the failing field has the focus and the user has been told
    EndDialog(IDOK);
}

// Nothing is read back, so text typed since the last exchange does not reach the members.
void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// TRUE says that the first parameter is a window handle rather than a direction. The message also
// moves the default button border, which a plain SetFocus would not.
void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl && pWndCtrl->m_hWnd)
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), TRUE);
}

// TRUE means the key was used up and must not be dispatched again. A modal dialog is left out
// because the DialogBox loop does this work itself.
BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    // Modeless dialogs: tab order, default button, Escape.
    if (m_bModal || !m_hWnd)
        return FALSE;
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessageA(m_hWnd, pMsg);
    return FALSE;
}

LRESULT CDialog::OnHelpMessage(WPARAM, LPARAM)
{
    CWnd* main = AfxGetMainWnd();
    if (main && main->m_hWnd)
        main->SendMessage(WM_COMMAND, ID_HELP);
    // Reported as handled even without a main window, so the default handling does not pass the
    // request on to a parent.
    return TRUE;
}

LRESULT CDialog::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_hWnd && !m_bModal)
        UpdateDialogControls(this, FALSE);
    return 0;
}
