#pragma once
// The application object: start-up in its fixed order (main frame, splash
// closed, navigator, machine checks, cookbook, spin control library, the
// application-wide objects) and the shutdown that the main frame's
// destruction runs. The class library's message loop runs unchanged.

#include "ClassLibUi.h"

class CCookbookApp : public CWinApp {
public:
    static constexpr const char* kSpinLibrary = "MUSCROLL.DLL";

    CCookbookApp();
    ~CCookbookApp() override;

    BOOL InitInstance() override;

    // The library's handle, or 0 after "Unable to load %s.".
    HMODULE LoadSpinLibrary(const char* name);
    void FreeSpinLibrary();
    HMODULE GetSpinLibrary() const { return m_hSpinLibrary; }

    afx_msg void OnAppExit();
    afx_msg void OnAppAbout();
    afx_msg void OnViewContents();
    afx_msg void OnViewStartup();
    afx_msg void OnUpdateNotYet(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Not yet: the owner-drawn rating popup (CRatingMenu) is built at start-up
    // and kept here once it exists.
    HMODULE m_hSpinLibrary = nullptr;
};

// The teardown, in its fixed order; run by the main frame's destroy handler.
// Objects never made are skipped.
void RunShutdownSequence();

// Empty hooks around the run.
int AppStartHook();
int AppEndHook();
