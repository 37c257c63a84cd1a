#pragma once
// The main program's side of the talk with the splash program.

// Posts "KILL_SPLASH_SCREEN" to every top-level window, then handles what is
// pending in the queue. Does nothing in the native build.
void KillSplashScreen();

// Takes every pending message from the queue and dispatches it.
void PumpMessages();
