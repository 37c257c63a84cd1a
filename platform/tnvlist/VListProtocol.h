#pragma once
// The message protocol of the virtual list control "VLIST" (TNVLIST.DLL) and
// the program that hosts it. The control holds no rows of its own: it asks its
// parent for them, one at a time, with notifications that carry a VListNotify
// record, and copies each answered text at once (the text belongs to the
// parent and may go with its next answer).
//
// Both sides are ours: the record's text field is pointer-sized, so the record
// is 16 bytes in a 32-bit build and 24 in a 64-bit one.

#include <cstdint>

#define VLIST_CLASS "VLIST"

enum : unsigned {
    kVListUser = 0x400,
    // Sent to the control.
    VLM_RESET = kVListUser + 500,         // drop the rows shown and ask again
    VLM_COMMAND = kVListUser + 501,       // wParam command, lParam argument; 0: done
    VLM_GETCURRENT = kVListUser + 502,    // the current row, -1 for none
    VLM_GETROWTEXT = kVListUser + 503,    // lParam record: value = row, text = 72-byte buffer
    VLM_GETCOUNT = kVListUser + 505,      // the number of rows
    VLM_GETROWRECT = kVListUser + 508,    // lParam record: value = row, text = RECT
    VLM_SETROWHEIGHT = kVListUser + 511,  // lParam: the height in pixels
    VLM_GETROWHEIGHT = kVListUser + 512,
    VLM_OPENED = kVListUser + 514,        // the rows can be asked for now
    VLM_GETTOPROW = kVListUser + 516,
    VLM_GETVISIBLEROWS = kVListUser + 521,
    // Mouse notifications to the parent: wParam key flags, lParam the point.
    VLN_LBUTTONDOWN = kVListUser + 590,
    VLN_LBUTTONUP = kVListUser + 591,
    VLN_MOUSEMOVE = kVListUser + 592,
    VLN_RBUTTONDOWN = kVListUser + 593,
    // Row requests to the parent, lParam the record.
    VLN_FIRST = kVListUser + 606,
    VLN_PREV = kVListUser + 607,   // the row before the record's index
    VLN_NEXT = kVListUser + 608,   // the row after the record's index
    VLN_LAST = kVListUser + 609,
    VLN_GOTO = kVListUser + 610,   // the row with the record's index
    VLN_COUNT = kVListUser + 611,  // the number of rows, into value
};

// The one command of VLM_COMMAND: make the row (lParam, -1 for none) current.
const unsigned kVListSelectRow = VLN_GOTO;
// The buffer VLM_GETROWTEXT fills, terminator included.
const int kVListRowTextSize = 72;

struct VListNotify {
    uint16_t controlId;  // the sending control's dialog id
    int16_t status;      // -1 unanswered; 0 answered with a row or a count
    int32_t index;       // the row the control holds; in an answer, the row given
    int32_t value;       // the count, or the row again; the row asked for in requests
    void* text;          // the row's text in an answer; the buffer or RECT in requests
};
static_assert(sizeof(VListNotify) == 12 + sizeof(void*) + (sizeof(void*) == 8 ? 4 : 0), "the record's layout");
