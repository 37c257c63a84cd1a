#pragma once
// What the tests of the real program share: a program folder of the test's
// own made from the build's (the program, its libraries, the "resource"
// folder and the default cookbook with its photos), and the rows of another
// process's list box, and the screenshots folder.

#include <string>
#include <vector>

#include <windows.h>

class TempDir;

// The folder's Windows path.
std::string CopyProgramFolder(const TempDir& dir);
// Where a test's screenshot goes: the build's screenshots folder.
std::string ScreenshotFile(const std::string& name);
// Wine hands list rows across processes in wide characters, so they are asked for so.
std::vector<std::string> RemoteListRows(HWND list);
