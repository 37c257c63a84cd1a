/*
 * Keeps a modeless cancel dialog answering while long work runs on the same thread. Construction
 * clears g_bCancelled, disables the parent and creates the window. The work then calls SetStatus,
 * which writes a line, dispatches the queue so that OnCancel can run, and returns the flag.
 * OnCancel does not close anything; the destructor enables the parent and destroys the window.
 */
#include "ProgressCancelDlg.h"

#include "WindowLayout.h"
#include "resource.h"

int16_t g_bCancelled = 0;

BEGIN_MESSAGE_MAP(CCancelDlg, CDialog)
    ON_COMMAND(IDC_CANCEL_BUTTON, OnCancel)
END_MESSAGE_MAP()

CCancelDlg::CCancelDlg(CWnd* pParent, const char* title)
    : CDialog(IDD_CANCEL, pParent), m_strTitle(title ? title : ""), m_pParent(pParent)
{
    g_bCancelled = 0;
    if (m_pParent && m_pParent->m_hWnd)
        m_pParent->EnableWindow(FALSE);
    Create(IDD_CANCEL, m_pParent);
}

CCancelDlg::~CCancelDlg()
{
    // The parent first, so that it is the window activated when this one goes.
    if (m_pParent && m_pParent->m_hWnd)
        m_pParent->EnableWindow(TRUE);
    // PostNcDestroy sets m_bClosed, so a window already gone is not destroyed again.
    if (!m_bClosed && m_hWnd)
        DestroyWindow();
}

BOOL CCancelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_line1.SubclassDlgItem(IDC_CANCEL_LINE1, this);
    m_line2.SubclassDlgItem(IDC_CANCEL_LINE2, this);
    CenterOverParent(m_pParent, this);
    SetWindowText(m_strTitle);
    return TRUE;
}

void CCancelDlg::OnCancel()
{
    g_bCancelled = 1;
    CString aborting;
    aborting.LoadString(IDS_ABORTING);
    m_line1.SetWindowText(aborting);
    m_line2.SetWindowText("");
}

int16_t CCancelDlg::SetStatus(const char* text, int nLine)
{
    if (g_bCancelled)
        return g_bCancelled;
    CStatic& line = nLine == 1 ? m_line1 : m_line2;
    if (line.m_hWnd)
        line.SetWindowText(text ? text : "");
    PumpMessagesForCancel();
    return g_bCancelled;
}

void CCancelDlg::PumpMessagesForCancel()
{
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the main loop, which ends the program.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (m_hWnd && ::IsDialogMessageA(m_hWnd, &msg))
            continue;
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}
