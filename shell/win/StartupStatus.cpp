/*
 * Sends each status text to the splash window's title while that window exists, and otherwise to a
 * progress dialog made on first need and closed by the destructor.
 */
#include "StartupStatus.h"

#include <new>

#include <windows.h>

CStartupStatus::CStartupStatus(CWnd* pParent, UINT nTitleId, UINT nPictureId, int16_t nSeconds, int16_t bModal,
                               int16_t nLayout)
    : m_pParent(pParent),
      m_nPictureId(static_cast<uint16_t>(nPictureId)),
      m_nSeconds(nSeconds),
      m_nLayout(nLayout),
      m_bModal(bModal)
{
    m_strTitle.LoadString(nTitleId);
}

CStartupStatus::~CStartupStatus()
{
    if (m_pProgress)
        m_pProgress->Close();
}

void CStartupStatus::SetText(const char* text, int nLine)
{
    m_strStatus = text ? text : "";
    ShowText(nLine);
}

void CStartupStatus::ShowText(int nLine)
{
    // The splash program's window shows one text, whatever the line.
    if (HWND splash = ::FindWindowA(kSplashWindowClass, nullptr)) {
        ::SetWindowTextA(splash, m_strStatus);
        return;
    }
    // Made once and kept for later lines. With nothrow a failed allocation leaves the pointer
    // null: that text is not shown, and the next call tries again.
    if (!m_pProgress)
        m_pProgress.reset(new (std::nothrow) CProgressDlg(m_pParent, m_strTitle.c_str(), m_nPictureId, m_nSeconds,
                                                          m_bModal, m_nLayout));
    if (m_pProgress)
        m_pProgress->SetLine(m_strStatus, nLine);
}
