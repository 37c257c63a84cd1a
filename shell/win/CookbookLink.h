#pragma once
// Where start-up meets the cookbook opening of the data layer.

#include <windows.h>

// Opens the last cookbook used, else the default one, else the one the user
// chooses; TRUE when a cookbook is open in g_pDatabase.
BOOL OpenStartupCookbook(HWND hMainFrame);
