/*
 * Posts by broadcast, so the sender never waits for a receiver, and drains the calling thread's
 * own queue before it returns.
 */
#include "SplashLink.h"

#include "WinSeam.h"

void PumpMessages()
{
#ifdef _WIN32
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
#endif
}

void KillSplashScreen()
{
#ifdef _WIN32
    static const UINT kill = RegisterWindowMessageA("KILL_SPLASH_SCREEN");
    PostMessageA(HWND_BROADCAST, kill, 0, 0);
    PumpMessages();
#endif
}
