#pragma once
// The Set Media Path dialog: the folder of the open cookbook's pictures and
// sounds, kept as "MediaPath" in the cookbook's section of the settings file.
// Run modally by the main frame.

#include "HelpTopicKeeper.h"
#include <cstdint>

#include "CString.h"
#include "Controls.h"
#include "Dialog.h"

class MediaPathDialog : public CDialog {
public:
    static constexpr uint32_t kHelpTopic = 2048;

    explicit MediaPathDialog(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // TRUE when the folder exists, or was made and the user keeps it; a folder
    // the user does not want is removed again. Boxes are owned by owner.
    static BOOL EnsureFolder(HWND owner, const char* folder);

    CString m_strMediaPath;  // the folder written, once OK ended the dialog

protected:
    afx_msg void OnHelp();
    afx_msg void OnDestroy();

    CEdit m_edit;
    CHelpTopicKeeper m_helpTopic;

    DECLARE_MESSAGE_MAP()
};
