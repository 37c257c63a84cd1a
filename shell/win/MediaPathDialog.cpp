#include "MediaPathDialog.h"

#include "AppGlobals.h"
#include "DialogUtil.h"
#include "Messages.h"
#include "ProgramPaths.h"
#include "Settings.h"
#include "WindowLayout.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(MediaPathDialog, CDialog)
    ON_BN_CLICKED(IDC_HELP_BUTTON, OnHelp)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

MediaPathDialog::MediaPathDialog(CWnd* pParent) : CDialog(IDD_SET_MEDIA_PATH, pParent)
{
}

BOOL MediaPathDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpTopic.Keep(kHelpTopic);
    CenterOverParent(m_pParentWnd, this);
    m_edit.SubclassDlgItem(IDC_MEDIA_DIRECTORY, this);

    // The media folder defaults to the cookbook's data folder.
    CString folder;
    ReadSetting(IDS_KEY_DATAPATH, g_strCookbookName, folder);
    ReadSetting(IDS_KEY_MEDIAPATH, g_strCookbookName, folder);
    m_edit.SetWindowText(folder);
    return TRUE;
}

void MediaPathDialog::OnOK()
{
    CString folder;
    m_edit.GetWindowText(folder);
    if (folder.IsEmpty()) {
        ShowMessageById(m_hWnd, nullptr, IDS_NO_PATH_SPECIFIED, MB_OK);
        return;
    }
    StripTrailingBackslash(folder);
    if (!EnsureFolder(m_hWnd, folder))
        return;
    AppendBackslash(folder);
    WriteSetting(IDS_KEY_MEDIAPATH, folder, g_strCookbookName);
    m_strMediaPath = folder;
    EndDialog(IDOK);
}

BOOL MediaPathDialog::EnsureFolder(HWND owner, const char* folder)
{
    // A file of that name is no folder: it cannot be made one, and is refused.
    if (FolderExists(folder))
        return TRUE;
    if (!::CreateDirectoryA(folder, nullptr)) {
        ShowMessageById(owner, nullptr, IDS_CANNOT_CREATE_DIRECTORY, MB_OK);
        return FALSE;
    }
    // The folder is made first and the user asked after; any answer but Yes
    // takes it away again.
    if (ShowMessageById(owner, nullptr, IDS_CREATE_DIRECTORY, MB_YESNOCANCEL) == IDYES)
        return TRUE;
    ::RemoveDirectoryA(folder);
    return FALSE;
}

void MediaPathDialog::OnHelp()
{
    OpenHelpTopic(m_hWnd);
}

void MediaPathDialog::OnDestroy()
{
    m_helpTopic.Restore();
    CDialog::OnDestroy();
}
