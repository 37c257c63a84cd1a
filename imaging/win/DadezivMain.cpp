// Entry point of the imaging library: its bitmaps get GDI palettes.

#include <windows.h>

#include "GdiPalette.h"
#include "KitPalette.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        SetKitPaletteOps(&kGdiPaletteOps);
    else if (reason == DLL_PROCESS_DETACH)
        SetKitPaletteOps(nullptr);
    return TRUE;
}
