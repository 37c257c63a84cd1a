#pragma once
// The virtual list control of TNVLIST.DLL: a scrolling list of rows that it
// asks its parent for (VListProtocol.h). It keeps the texts of the rows on
// screen, draws plain rows itself or hands owner-drawn ones (style
// LBS_OWNERDRAWFIXED) to the parent as WM_DRAWITEM, and keeps a current row
// that the keyboard, the mouse and VLM_COMMAND move. A user's change of the
// current row is told to the parent as LBN_SELCHANGE (style LBS_NOTIFY), a
// double click as LBN_DBLCLK; mouse presses also go to the parent as the VLN_
// mouse notifications.

#include <windows.h>

// Registers and unregisters the process-wide class "VLIST"; the library's entry
// point calls these.
bool RegisterVListClass(HINSTANCE module);
void UnregisterVListClass(HINSTANCE module);
