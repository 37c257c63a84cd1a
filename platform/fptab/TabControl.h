#pragma once
// The tab control of "fptab10.vbx": a row of captioned tabs over a raised
// face on which the dialog's other controls sit. Loading the file registers
// the window class "fpTab"; dialog templates name it "fptab10.vbx;fpTab" and
// the class library's VBX host (classlib/ui/Vbx.h) sets its properties and
// receives its events through the protocol of classlib/ui/VbxProtocol.h.
//
// Properties (by name, case-insensitive, or by number):
//    0 "CtlName"     text    the control's name in the initialisation data
//    1 "TabCount"    number  how many tabs (0 to 16); "Tabs" is the same
//    2 "TabCaption"  text    the caption of tab i (array; setting tab i of a
//                            control with fewer tabs adds tabs up to it)
//    3 "Enabled"     number  1 takes clicks and keys, 0 does not
//    4 "TabLeft"     number  read only: left edge of tab i, client pixels
//    5 "TabRight"    number  read only: right edge of tab i
//    6 "RowHeight"   number  read only: height of the row of tabs
//   24 "ActiveTab"   number  the current tab, 0-based; setting it from code
//                            moves the tab and raises no event (a value
//                            outside 0 .. TabCount-1 is refused)
//
// Event: "TABACTIVATE" with one number, the index of the tab that became
// current, when the user makes another tab current: by a click on it, by the
// arrow keys (Left/Up previous, Right/Down next, Home first, End last) while
// the control has the focus, and by Ctrl+Tab (next, round) or Ctrl+Shift+Tab
// (previous) anywhere in the control's top-level window.
//
// The control keeps itself behind its sibling controls and clips them
// (WS_CLIPSIBLINGS), so the controls placed on its face stay visible.

#include <windows.h>

#define FPTAB_CLASS "fpTab"
#define FPTAB_MAX_TABS 16

bool RegisterTabClass(HINSTANCE module);
void UnregisterTabClass(HINSTANCE module);
