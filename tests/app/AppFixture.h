#pragma once
// The application objects of the main program, started in this process on a
// program folder of the test's own: FAVORITE\FAVORITE.PRV (a copy of the
// build's default cookbook), MUSCROLL.DLL and the "resource" folder, each
// left out when a test says so; the settings file lives in the test folder.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ClassLibUi.h"
#include "CookbookApp.h"
#include "MJWindow.h"
#include "Navigator.h"
#include "TestSupport.h"

struct ProgramFolderParts {
    bool spinLibrary = true;
    bool resourceFolder = true;
    bool cookbook = true;
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void MakeProgramFolder(const ProgramFolderParts& parts = ProgramFolderParts());
    // Builds the application object and runs its start-up; the answer of
    // InitInstance. Boxes must be scripted by the caller.
    BOOL Start();
    // MakeProgramFolder, Start, and fails the test unless start-up went through.
    void StartNormally();
    // Destroys the main window (which runs the shutdown) and the application.
    void Shutdown();

    // Registers a template of the tests' own for the slot.
    void RegisterTestTemplate(FormTemplate slot, const CRuntimeClass* pFormClass);
    // The usual stand-ins: contents, category, list and shopping forms, and the
    // recipe edit form.
    void RegisterTestForms();

    CMJWindow* MainFrame() const;
    // Every item of the main menu, each popup updated as the frame updates it
    // when the user opens it. A popup item is listed under kPopupKey plus its
    // first item's id, with `popup` set.
    static constexpr UINT kPopupKey = 0x10000;
    struct MenuItemState {
        bool enabled;
        std::string text;
        bool popup;
    };
    std::map<UINT, MenuItemState> MenuStates() const;
    CNavigator& Navigator() const { return *g_pNavigator; }
    // Program folder, Windows form with backslashes and no trailing one.
    const std::string& ProgramFolder() const { return m_program; }
    std::string ProgramFile(const std::string& name) const { return m_program + "\\" + name; }
    std::string CookbookPath() const { return ProgramFile("FAVORITE\\FAVORITE.PRV"); }
    std::string SettingsPath() const { return m_settings; }
    std::string ReadSettingText(const char* section, const char* key) const;

    TempDir m_dir;
    std::unique_ptr<CCookbookApp> m_app;

private:
    std::string m_program;
    std::string m_settings;
    std::string m_startFolder;
};

// Dispatches what is queued, each message offered to the application first,
// as its loop does; a WM_QUIT stays queued.
void PumpAppMessages();
// Removes a WM_QUIT that a destroyed main window left.
void DropQuitMessage();
// The Windows form of a path: backslashes.
std::string Backslashed(std::string path);
// Runs statements on a cookbook file through a connection of their own.
void ExecuteOnCookbook(const std::string& path, const char* sql);
// Adds recipes "Zz Filler 00001" ... (ids from 500001, chapter 000001), which
// list after the cookbook's own in title order.
void AddFillerRecipes(const std::string& path, int count);
