#pragma once
// The About box: the product, its version and the build date.

#include "HelpTopicKeeper.h"
#include <cstdint>

#include "ClassLibUi.h"

class CAboutDlg : public CDialog {
public:
    static constexpr const char* kBuildDate = "Jul 19 1995";

    explicit CAboutDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;

    afx_msg void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CHelpTopicKeeper m_helpTopic;
};
