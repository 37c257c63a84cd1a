#pragma once
// The window device of a text window: what a display job writes into, and how
// its pass ends (the paragraphs kept for the window to draw, the window
// repainted).

class COutputDevice;
class CTextWindow;

// A new device owned by the window; none when the window does not exist.
COutputDevice* OpenWindowOutput(CTextWindow* pWindow);
// Ends the pass keeping the paragraphs and repaints; answers result.
int CloseWindowOutput(COutputDevice* pDevice, int result);
// The text as one paragraph with no format, in a new device of the window.
int ShowWindowText(CTextWindow* pWindow, const char* text);
