#pragma once
// Values the whole program shares from start-up on: the registered window
// messages, the ingredient clipboard format and the help topic on screen.

#include <windows.h>

#include <cstdint>

// "commdlg_help" and "BRING_TO_TOP", registered during static construction.
extern UINT g_msgCommdlgHelp;
extern UINT g_msgBringToTop;
// The event ids of the VBX event names "TABACTIVATE", "CLICK", "KEYPRESS",
// "KEYDOWN", "KEYUP", "MOUSEUP" and "CHANGE" (the class library's
// AfxRegisterVBEvent, during static construction); forms and dialogs bind
// VBX events with ON_VBXEVENT(g_vbxTabActivate, id, handler).
extern uint16_t g_vbxTabActivate;
extern uint16_t g_vbxClick;
extern uint16_t g_vbxKeyPress;
extern uint16_t g_vbxKeyDown;
extern uint16_t g_vbxKeyUp;
extern uint16_t g_vbxMouseUp;
extern uint16_t g_vbxChange;
// The private clipboard format "PRV_Ingredient" (0 until start-up registers it).
extern UINT g_cfIngredient;
// The WinHelp context of what is on screen; forms and dialogs set and restore it.
extern uint32_t g_nHelpContext;
