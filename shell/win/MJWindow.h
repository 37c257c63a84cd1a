#pragma once
// The main window: a fixed 640 x 480 multiple-document frame in whose client
// area the navigator places the tool bar and one form. Its destruction runs
// the program's shutdown.

#include "ClassLibUi.h"

class CMJWindow : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CMJWindow)
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;

    CMJWindow() = default;

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;

    // The exit question, then the save question of the form on screen; the
    // frame is destroyed unless the user says No or cancels. TRUE when it was.
    BOOL AskAndClose();

    afx_msg LRESULT OnCommdlgHelp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBringToTop(WPARAM wParam, LPARAM lParam);
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnDestroy();
    afx_msg void OnPaint();

protected:
    DECLARE_MESSAGE_MAP()
};
