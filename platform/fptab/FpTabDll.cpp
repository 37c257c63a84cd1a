// fptab10.vbx: loading the file registers the window class "fpTab".

#include <windows.h>

#include "TabControl.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        ::DisableThreadLibraryCalls(module);
        return RegisterTabClass(module) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        if (reserved == nullptr)
            UnregisterTabClass(module);
        return TRUE;
    default:
        return TRUE;
    }
}
