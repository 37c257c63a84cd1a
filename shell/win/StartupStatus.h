#pragma once
// The status of long work during start-up and cookbook opening. While the
// splash program's window is on the screen the status goes into its title;
// once it is gone, a progress dialog shows the title on line 1 and the status
// on the line asked for. A local object of the long operation: the progress
// dialog, when one was made, goes with it.

#include <cstdint>
#include <memory>

#include "CString.h"
#include "ProgressDlg.h"

class CWnd;

class CStartupStatus {
public:
    static constexpr const char* kSplashWindowClass = "TessalynSplashWindow";

    // Stores the arguments; shows nothing yet.
    CStartupStatus(CWnd* pParent, UINT nTitleId, UINT nPictureId, int16_t nSeconds, int16_t bModal,
                   int16_t nLayout);
    ~CStartupStatus();
    CStartupStatus(const CStartupStatus&) = delete;
    CStartupStatus& operator=(const CStartupStatus&) = delete;

    void SetText(const char* text, int nLine);

    CProgressDlg* GetProgressDialog() const { return m_pProgress.get(); }
    const CString& GetStatus() const { return m_strStatus; }

private:
    void ShowText(int nLine);

    std::unique_ptr<CProgressDlg> m_pProgress;  // made on the first status after the splash is gone
    CWnd* m_pParent;
    CString m_strTitle;
    CString m_strStatus;
    uint16_t m_nPictureId;
    int16_t m_nSeconds;
    int16_t m_nLayout;
    int16_t m_bModal;
};
