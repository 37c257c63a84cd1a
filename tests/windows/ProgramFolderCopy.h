#pragma once
// What the tests of the real program share: a program folder of the test's
// own made from the build's (the program, its libraries, the "resource"
// folder and the default cookbook with its photos), the program started from
// it, and the rows of another process's list box.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <windows.h>

#include "ChildProcess.h"
#include "SavedSettings.h"
#include "TestSupport.h"

// The folder's Windows path.
std::string CopyProgramFolder(const TempDir& dir);
// Wine hands list rows across processes in wide characters, so they are asked for so.
std::vector<std::string> RemoteListRows(HWND list);

// The real program started from its own folder copy, as a user starts it,
// with no settings left by another run; ended when the test ends.
class ProgramTest : public ::testing::Test {
protected:
    static constexpr DWORD kStartMs = 60000;  // a first start under Wine is slow

    void SetUp() override { m_folder = CopyProgramFolder(m_dir); }
    void TearDown() override { m_program.Terminate(); }
    // The main window with the given title, once it is up; null when it did not come.
    HWND Start(const char* mainTitle);
    static HWND WaitForControl(HWND main, int id);

    // Put back only once the program has ended.
    SavedSettings m_settings;
    TempDir m_dir;
    std::string m_folder;
    ChildProcess m_program;
};
