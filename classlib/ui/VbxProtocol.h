#pragma once
// The protocol between the class library's VBX host (Vbx.h) and a VBX-style
// control: a window class that a control file (a DLL, named like the old
// "*.vbx" files) registers when it is loaded. A control file needs only this
// header; it links nothing of the library.
//
// Properties: the host sends the control the registered message
// VBX_PROPERTY_MESSAGE with wParam 0 and lParam a VBXPROPERTY. The property is
// named by pszName (case-insensitive), or, when pszName is null, by its
// number nProp; nIndex is the element of an array property (0 otherwise). On
// VBXP_GET the control fills nType and dValue (numbers) or szValue (texts);
// on VBXP_SET it reads them. The control answers TRUE when it has the
// property and took the value, FALSE otherwise. Setting a property from the
// host never raises an event.
//
// Events: a control tells its parent window of an event by sending it the
// registered message VBX_EVENT_MESSAGE with wParam its control id and lParam a
// VBXEVENT that names the event ("TABACTIVATE", "MOUSEUP" ...) and carries its
// parameters in order. The parent answers TRUE when it handled the event.

#include <windows.h>

#define VBX_PROPERTY_MESSAGE "VxcVbxProperty"
#define VBX_EVENT_MESSAGE "VxcVbxEvent"

enum { VBXP_GET = 0, VBXP_SET = 1 };
enum { VBXT_NUMBER = 1, VBXT_STRING = 2 };

#define VBX_TEXT_ROOM 512

struct VBXPROPERTY {
    UINT cbSize;         // sizeof(VBXPROPERTY)
    int nAction;         // VBXP_GET or VBXP_SET
    const char* pszName; // the property's name, or null to use nProp
    int nProp;           // the property's number when pszName is null
    int nIndex;          // element of an array property
    int nType;           // VBXT_NUMBER or VBXT_STRING
    double dValue;       // the number
    char szValue[VBX_TEXT_ROOM];  // the text, zero-terminated
};

struct VBXEVENTPARAM {
    int nType;           // VBXT_NUMBER or VBXT_STRING
    double dValue;
    const char* pszValue;
};

struct VBXEVENT {
    UINT cbSize;         // sizeof(VBXEVENT)
    HWND hWnd;           // the control
    int nID;             // its control id
    const char* pszEventName;
    int nParams;
    const VBXEVENTPARAM* pParams;
};

// Sends an event of a control to its parent; the parent's answer.
inline LRESULT VbxRaiseEvent(HWND control, const char* eventName, const VBXEVENTPARAM* params, int count)
{
    static const UINT message = ::RegisterWindowMessageA(VBX_EVENT_MESSAGE);
    HWND parent = ::GetParent(control);
    if (!parent)
        return 0;
    VBXEVENT ev = {sizeof(VBXEVENT), control, ::GetDlgCtrlID(control), eventName, count, params};
    return ::SendMessageA(parent, message, static_cast<WPARAM>(ev.nID), reinterpret_cast<LPARAM>(&ev));
}
