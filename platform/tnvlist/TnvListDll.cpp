// TNVLIST.DLL: loading the library registers the window class "VLIST".

#include <windows.h>

#include "VList.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        ::DisableThreadLibraryCalls(module);
        return RegisterVListClass(module) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        UnregisterVListClass(module);
        return TRUE;
    default:
        return TRUE;
    }
}
