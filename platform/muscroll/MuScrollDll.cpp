// Entry point of MUSCROLL.DLL: the class exists exactly while the library is loaded.

#include <windows.h>

#include "MicroScroll.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(module);
        // Failing here makes LoadLibrary fail, which the program reports.
        return RegisterMicroScrollClass(module) ? TRUE : FALSE;
    case DLL_PROCESS_DETACH:
        // At process exit (reserved set) the class goes with the process.
        if (reserved == nullptr)
            UnregisterMicroScrollClass(module);
        return TRUE;
    default:
        return TRUE;
    }
}
