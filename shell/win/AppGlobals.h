#pragma once
// Values the whole program shares from start-up on: the registered window
// messages, the ingredient clipboard format and the help topic on screen.

#include <windows.h>

#include <cstdint>

// "commdlg_help" and "BRING_TO_TOP", registered during static construction.
extern UINT g_msgCommdlgHelp;
extern UINT g_msgBringToTop;
// The private clipboard format "PRV_Ingredient" (0 until start-up registers it).
extern UINT g_cfIngredient;
// The WinHelp context of what is on screen; forms and dialogs set and restore it.
extern uint32_t g_nHelpContext;
