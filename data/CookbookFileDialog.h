#pragma once
// The File Open dialog that picks a cookbook file.

#include "CString.h"
#include "WinSeam.h"

// The cookbook file filter of the dialog, its third entry selected.
extern const char kCookbookFileFilter[];
constexpr int kCookbookFilterIndex = 3;

// Shows the dialog over parent, starting in the folder that path holds (when
// any): path and title (name without extension) of
// the chosen file; FALSE when cancelled. The native build has no dialogs and
// answers FALSE.
BOOL ShowCookbookFileDialog(HWND parent, CString& path, CString& title);
