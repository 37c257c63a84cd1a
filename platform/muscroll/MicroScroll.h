#pragma once
// The spin control of MUSCROLL.DLL: two arrow buttons, one above the other.
//
// Loading the library registers the window class "MicroScroll" for the whole
// process. The owner ties a spin control to an edit by sending it
// MSM_SETPARTNER with the edit's window handle (lParam 0); the control answers
// with the edit it was tied to before. Pressing the upper arrow sends the edit
// WM_VSCROLL with SB_LINEUP, the lower one SB_LINEDOWN, again and again while the
// button is held, and SB_ENDSCROLL on release. Win32 packing: LOWORD(wParam) is
// the code, HIWORD(wParam) 0, lParam the spin control's window handle.

#include <windows.h>

#define MICROSCROLL_CLASS "MicroScroll"
#define MSM_SETPARTNER (WM_USER + 1)

// Registers and unregisters the class; the library's entry point calls these.
bool RegisterMicroScrollClass(HINSTANCE module);
void UnregisterMicroScrollClass(HINSTANCE module);
