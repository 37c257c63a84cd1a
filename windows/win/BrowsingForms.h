#pragma once
// Registers the templates of the browsing forms with the navigator: the
// program sets this as the navigator's form registrar before start-up.

#include "WinSeam.h"

class CNavigator;

void RegisterBrowsingForms(CNavigator& navigator);

// The add-to-shopping-list command opens a window that is not in the program
// yet: the form says so. TRUE when the command was it.
BOOL AnswerAddToCommand(HWND form, UINT id);
