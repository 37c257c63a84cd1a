#pragma once
// How a program talks to the month calendar window of MHGCAL.VBX (class
// "Mh3dCalendar"): properties are read and written by name with two registered
// messages, and the control tells its parent of mouse and key releases with a
// third. Every message carries a pointer to one of the structures below, in the
// caller's process.

#include <windows.h>

#define VXC_CALENDAR_CLASS "Mh3dCalendar"
#define VXC_CALENDAR_GET_PROPERTY "VxcCalendarGetProperty"
#define VXC_CALENDAR_SET_PROPERTY "VxcCalendarSetProperty"
#define VXC_CALENDAR_EVENT "VxcCalendarEvent"

// wParam: the index of an array property (0 otherwise); lParam: this. The
// answer is TRUE when the property exists (and, to set, is writable).
struct VxcCalendarProperty {
    const char* name;
    double number;  // in and out
    char text[32];  // out: the value's text
};

// Sent to the parent: wParam the control's id, lParam this.
struct VxcCalendarEvent {
    const char* name;  // "MOUSEUP" or "KEYUP"
    int button;        // MOUSEUP: 1 left, 2 right
    int shift;         // MOUSEUP: 1 Shift, 2 Ctrl held
    int x, y;          // MOUSEUP: the point in the control's pixels
    int key;           // KEYUP: the virtual key
};
