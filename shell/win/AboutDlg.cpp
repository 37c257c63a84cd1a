/*
 * Runs the About box, centred over the main window; Keep when it opens is paired with Restore when
 * it is destroyed, around the help topic.
 */
#include "AboutDlg.h"

#include "AppGlobals.h"
#include "WindowLayout.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD_ABOUT, pParent)
{
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep();
    SetDlgItemText(IDC_ABOUT_BUILD_DATE, kBuildDate);
    CenterOverParent(AfxGetMainWnd(), this);
    return TRUE;
}

void CAboutDlg::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
