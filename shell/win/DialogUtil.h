#pragma once
// Window helpers the dialogs and forms share: the beep option, the wait cursor,
// field lengths, completing a combo box's text from its list, reals in dialog
// items, bitmap buttons, combo boxes filled from records, and the help file.

#include <windows.h>

#include <functional>

#include "CString.h"

class CBitmapButton;
class CComboBox;
class CMapStringToOb;
class CObArray;
class CObList;
class CWnd;

// Sounds the message beep of that type unless the system settings turn the beep
// off (it is on while no system data is loaded). TRUE when it sounded.
BOOL BeepIfEnabled(UINT beepType);

// The application's wait cursor; nested waits end together.
void BeginWait();
void EndWait();

// When the window's text is longer than nMax characters: "%s must be %s or
// fewer characters." with the field name and maxText, then the text is cut to
// nMax characters (the caret at its end). TRUE when it was cut.
BOOL CheckFieldLength(CWnd* pEdit, int nMax, const char* fieldName, const char* maxText);

// Completes the combo box's edit text from the first list entry that begins
// with it, while the text grows or its first character changes; the completed
// tail is selected so that typing goes on over it. text gets the edit's text,
// previous keeps what was typed between calls.
void CompleteComboText(CComboBox* pCombo, CString& text, CString& previous);

// The real in the item's text ("%f", at most 15 characters; 0 for no number)
// in one shared value: copy it at once.
float* GetDlgItemFloat(CWnd* pDialog, int nId);
// Writes "%.2f" with a ".00" shortened to ".": 12 shows "12.", 12.5 "12.50";
// values not above 0, above 1e12 or not numbers show "0.".
void SetDlgItemFloat(CWnd* pDialog, int nId, float value);

// Loads the four bitmaps (up, down, focused, disabled), binds the button to
// the dialog's control, sizes it to its bitmap and repaints it.
BOOL SetupBitmapButton(CWnd* pDialog, CBitmapButton& button, int nId, const char* up, const char* down,
                       const char* focused, const char* disabled);

// Adds the strings of the ids first to last, in order, to a list box or, with
// the flag, a combo box.
void AddStringRange(HWND control, bool combo, UINT firstId, UINT lastId);

// Adds each list item's name (each unit's text) in list order, the entry's item
// data being the record; with a map, map[record id text] := the record. The
// records stay the list's. Elements of other classes are passed over.
void FillComboFromItems(CComboBox* pCombo, const CObList& items, CMapStringToOb* pMap);
void FillComboFromItems(CComboBox* pCombo, const CObArray& items, CMapStringToOb* pMap);
void FillComboFromUnits(CComboBox* pCombo, const CObList& units, CMapStringToOb* pMap);

// WinHelp of the program's help file ("VXCULINX.HLP") at the topic
// g_nHelpContext, for the owner window.
BOOL OpenHelpTopic(HWND owner);
// Any WinHelp request of the program, through the handler below.
BOOL ShowHelp(HWND owner, const char* file, UINT command, DWORD_PTR data);
// Every help request goes through here, so that a test can see it; an empty
// handler restores WinHelp. Returns the previous handler.
using HelpHandler = std::function<BOOL(HWND owner, const char* file, UINT command, DWORD_PTR data)>;
HelpHandler SetHelpHandler(HelpHandler handler);
