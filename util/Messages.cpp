/*
 * Builds message boxes from string resources, putting an optional argument into the loaded text.
 */
#include "Messages.h"

#include <cstring>

#include "CString.h"

int ShowMessageById(HWND owner, const char* argument, UINT id, UINT type)
{
    if (!owner)
        owner = VxcMainWindow();
    // Loaded strings are limited to their buffers: 15 characters for the caption, 127 for a text
    // with an argument, 255 without.
    char caption[16];
    VxcLoadString(kProductCaption, caption, sizeof caption);
    CString text;
    if (!argument || !*argument) {
        char buf[256];
        VxcLoadString(id, buf, sizeof buf);
        text = buf;
    } else {
        char format[128];
        VxcLoadString(id, format, sizeof format);
        // The argument goes into the one "%s"; it is never read as a format.
        text = format;
        // Without a "%s" the text is shown unchanged and the argument dropped.
        int at = text.Find("%s");
        if (at >= 0)
            text = text.Left(at) + argument + text.Mid(at + 2);
    }
    return VxcMessageBox(owner, text, caption, type);
}

int ShowServingsRangeMessage()
{
    return ShowMessageById(nullptr, "999", 39, MB_OK);
}

void ShowStatusText(const char*, ...)
{
}
