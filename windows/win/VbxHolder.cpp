/*
 * Binds a dialog's VBX control and, for the tab control, reads and sets the current tab through a
 * numeric property.
 */
#include "VbxHolder.h"

#include "Messages.h"
#include "resource.h"

CVbxHolder::CVbxHolder(const char* fileNames)
{
    m_strLoadError = LoadStringById(IDS_VBX_LOAD_ERROR);
    m_strLoadError += fileNames ? fileNames : "";
}

BOOL CVbxHolder::Attach(CWnd* pDialog, int nID)
{
    // Cleared first, so a failed attach leaves the holder unattached and the tab calls answering
    // FALSE or -1.
    m_pControl = nullptr;
    if (!m_control.AttachDlgItem(pDialog, nID)) {
        AfxMessageBox(m_strLoadError, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    m_pControl = &m_control;
    return TRUE;
}

CTabCtlHolder::CTabCtlHolder() : CVbxHolder("fptab10.vbx") {}

BOOL CTabCtlHolder::SetCurrentTab(int index)
{
    return m_pControl ? m_pControl->SetNumProperty(kCurrentTabProperty, index) : FALSE;
}

int CTabCtlHolder::GetCurrentTab() const
{
    return m_pControl ? static_cast<int>(m_pControl->GetNumProperty(kCurrentTabProperty)) : -1;
}
