#pragma once
// Choosing the cookbook: at start-up (the last one used, else the default
// cookbook FAVORITE, else the File Open dialog) and through File > Open, and
// the cookbook's name in the main window's title.

#include <functional>

#include "CString.h"
#include "WinSeam.h"

// TRUE when a cookbook is open in g_pDatabase. Start-up fails on FALSE.
BOOL OpenCookbookAtStartup(HWND parent);
// File > Open: the chosen cookbook replaces the database object. TRUE when it
// opened; on failure the new object holds the previous cookbook again when it
// could be reconnected.
BOOL SelectAndOpenCookbook(HWND parent);
// The open of a chosen file; a failure is told ("cannot open") and answers FALSE.
BOOL OpenChosenCookbook(HWND parent, const CString& path, const CString& title);

// The file of a connect text (key DBQ=, Database= or DefaultDir=; a braced
// value may hold ";") and its name (the file name without folder and
// extension). FALSE when no key is found or no ";" ends its value.
BOOL ParseConnectPath(const char* connect, CString& path, CString& name);

// The main window's title becomes "Vexlor Culinex - " + name; name becomes
// the open cookbook's name (the section of its settings).
void SetCookbookTitle(const char* name);

// The File Open dialog of cookbooks (path comes in holding the folder to start
// in, or empty): path and title (the file name without
// extension) of the chosen file; FALSE when cancelled. The program's dialog
// is used unless another chooser is installed (tests, the shell); an empty
// chooser restores it. Returns the previous one.
using CookbookFileChooser = std::function<BOOL(HWND parent, CString& path, CString& title)>;
CookbookFileChooser SetCookbookFileChooser(CookbookFileChooser chooser);
