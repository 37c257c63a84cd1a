/*
 * Brackets a display job: opening yields a device to write into, and closing ends the pass and
 * hands back the job's result.
 */
#include "WindowOutput.h"

#include "PageOutput.h"
#include "TextWindow.h"

COutputDevice* OpenWindowOutput(CTextWindow* pWindow)
{
    if (!pWindow || !pWindow->GetSafeHwnd())
        return nullptr;
    return new CPageOutput(pWindow);  // the window owns it
}

int CloseWindowOutput(COutputDevice* pDevice, int result)
{
    // A null device fails the cast too, so result still comes back unchanged.
    if (CPageOutput* page = dynamic_cast<CPageOutput*>(pDevice)) {
        page->Context().EndOutput(true);
        if (HWND window = static_cast<HWND>(page->Window()))
            ::InvalidateRect(window, nullptr, TRUE);
    }
    return result;
}

int ShowWindowText(CTextWindow* pWindow, const char* text)
{
    COutputDevice* pDevice = OpenWindowOutput(pWindow);
    if (!pDevice)
        return 0;
    // Null text still makes an empty write and returns 1.
    pDevice->WriteText(text ? text : "");
    return CloseWindowOutput(pDevice, 1);
}
