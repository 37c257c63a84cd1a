/*
 * Forwards status lines to a cancel dialog that the progress object owns.
 */
#include "CancelDlgProgress.h"

#include "ProgressCancelDlg.h"

CCancelDlgProgress::CCancelDlgProgress(CWnd* parent, const char* title)
    : m_pDialog(std::make_unique<CCancelDlg>(parent, title))
{
}

// Defaulted here, where CCancelDlg is complete and can be deleted.
CCancelDlgProgress::~CCancelDlgProgress() = default;

int16_t CCancelDlgProgress::SetStatus(const char* text, int nLine)
{
    return m_pDialog ? m_pDialog->SetStatus(text, nLine) : 0;
}

std::unique_ptr<CImportProgress> MakeCancelDlgProgress(CWnd* parent, const char* title)
{
    auto progress = std::make_unique<CCancelDlgProgress>(parent, title);
    // Without a window the object is dropped again.
    if (!progress->Dialog() || !progress->Dialog()->m_hWnd)
        return nullptr;
    return progress;
}
