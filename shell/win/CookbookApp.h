#pragma once
// The application object: start-up in its fixed order (main frame, splash
// closed, navigator, machine checks, cookbook, spin control library, the
// application-wide objects) and the shutdown that the main frame's
// destruction runs. The class library's message loop runs unchanged.

#include "ClassLibUi.h"

#include <memory>

class CRatingMenu;

class CCookbookApp : public CWinApp {
public:
    static constexpr const char* kSpinLibrary = "MUSCROLL.DLL";

    CCookbookApp();
    ~CCookbookApp() override;

    BOOL InitInstance() override;

    // The library's handle, or 0 after "Unable to load %s.".
    HMODULE LoadSpinLibrary(const char* name);
    void FreeSpinLibrary();
    // The rating popup in place of the Tools menu's "Assign &Rating" item.
    void BuildRatingMenu();
    void DestroyRatingMenu();
    CRatingMenu* GetRatingMenu() const { return m_pRatingMenu.get(); }
    HMODULE GetSpinLibrary() const { return m_hSpinLibrary; }

    afx_msg void OnAppExit();
    afx_msg void OnAppAbout();
    afx_msg void OnViewContents();
    afx_msg void OnViewStartup();
    afx_msg void OnUpdateNotYet(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The owner-drawn "Assign Rating" popup, built at start-up.
    std::unique_ptr<CRatingMenu> m_pRatingMenu;
    HMODULE m_hSpinLibrary = nullptr;
};

// The teardown, in its fixed order; run by the main frame's destroy handler.
// Objects never made are skipped.
void RunShutdownSequence();

// Empty hooks around the run.
int AppStartHook();
int AppEndHook();
