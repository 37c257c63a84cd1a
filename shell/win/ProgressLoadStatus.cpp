/*
 * Shows the data layer's loading status in a progress window. The installed maker returns a status
 * object that holds a modeless dialog, passes each text to one of its lines and closes it on
 * destruction.
 */
#include "ProgressLoadStatus.h"

#include <memory>

#include "LoadStatus.h"
#include "ProgressDlg.h"

namespace {

class CProgressLoadStatus : public CLoadStatus {
public:
    // Always modeless: the read goes on while the window shows.
    CProgressLoadStatus(UINT titleId, UINT pictureId, int seconds, int layout)
        : m_dlg(nullptr, titleId, pictureId, static_cast<int16_t>(seconds), 0, static_cast<int16_t>(layout))
    {
    }
    ~CProgressLoadStatus() override { m_dlg.Close(); }
    void SetText(const char* text, int line) override { m_dlg.SetLine(text, line); }

private:
    CProgressDlg m_dlg;
};

// The BOOL is ignored, so the caller cannot make the window modal.
std::unique_ptr<CLoadStatus> MakeProgressStatus(UINT titleId, UINT pictureId, int seconds, BOOL, int layout)
{
    return std::make_unique<CProgressLoadStatus>(titleId, pictureId, seconds, layout);
}

}  // namespace

void InstallProgressLoadStatus()
{
    SetLoadStatusMaker(&MakeProgressStatus);
}
