#pragma once
// The application object: start-up in its fixed order (main frame, splash
// closed, navigator, machine checks, cookbook, spin control library, the
// application-wide objects) and the shutdown that the main frame's
// destruction runs. The class library's message loop runs unchanged.

#include <cstdint>

#include "ClassLibUi.h"
#include "CommandRules.h"

#include <memory>

class CRatingMenu;

class CCookbookApp : public CWinApp {
public:
    static constexpr const char* kSpinLibrary = "MUSCROLL.DLL";

    CCookbookApp();
    ~CCookbookApp() override;

    BOOL InitInstance() override;
    // A start-up that failed ends with kExitNotStarted, so a caller can tell.
    int ExitInstance() override;
    static constexpr int kExitNotStarted = 1;

    // The library's handle, or 0 after "Unable to load %s.".
    HMODULE LoadSpinLibrary(const char* name);
    void FreeSpinLibrary();
    // The rating popup in place of the Tools menu's "Assign &Rating" item.
    void BuildRatingMenu();
    void DestroyRatingMenu();
    CRatingMenu* GetRatingMenu() const { return m_pRatingMenu.get(); }
    HMODULE GetSpinLibrary() const { return m_hSpinLibrary; }

    // What the command rules see now; the clipboard and the contents form's
    // chapter answer are asked only for the command that needs them.
    CommandContext GetCommandContext(UINT nId) const;

    afx_msg void OnAppExit();
    afx_msg void OnAppAbout();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintChapter();
    afx_msg void OnFileMediaPath();
    afx_msg void OnAddRecipe();
    afx_msg void OnAddMealPlan();
    afx_msg void OnViewContents();
    afx_msg void OnViewStartup();
    afx_msg void OnViewSpecials();
    afx_msg void OnUpdateViewSpecials(CCmdUI* pCmdUI);
    afx_msg void OnViewFont();
    afx_msg void OnHelpContents();
    afx_msg void OnHelpSearch();
    afx_msg void OnHelpOnHelp();
    afx_msg void OnHelpCooking();
    afx_msg void OnHelpContext();
    afx_msg BOOL OnForwardCommand(UINT nId);
    afx_msg void OnRating(UINT nId);
    afx_msg void OnUpdateCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRating(CCmdUI* pCmdUI);
    afx_msg void OnUpdateNotYet(CCmdUI* pCmdUI);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Sends the form on screen WM_COMMAND with the command and the value.
    LRESULT ForwardToForm(UINT nFormCommand, int32_t lValue);
    void AddRecord(int16_t nEditKind);
    // The forms that show the display font draw again at once.
    void RedrawForFont();
    // The owner-drawn "Assign Rating" popup, built at start-up.
    std::unique_ptr<CRatingMenu> m_pRatingMenu;
    HMODULE m_hSpinLibrary = nullptr;
    bool m_bStarted = false;
};

// The teardown, in its fixed order; run by the main frame's destroy handler.
// Objects never made are skipped.
void RunShutdownSequence();

// Empty hooks around the run.
int AppStartHook();
int AppEndHook();
