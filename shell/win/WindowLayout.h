#pragma once
// What every window of the program shares about its place: centring over the
// parent, and shrinking a form or dialog that is larger than the form area
// below the tool bar, together with its font and its controls.

#include "ClassLibUi.h"

// The form area's size (the navigator sets it) and the design size of the
// form or dialog scaled last.
extern CSize g_sizeFormArea;
extern CSize g_sizeFormDesign;
// The last horizontal and vertical ratios (1.0 until a first scaling in that
// direction); a ratio that is not recomputed keeps its last value.
extern float g_fScaleX;
extern float g_fScaleY;
// The font made by the last scaling; each scaling replaces it, shutdown
// deletes it. Every scaled window takes it again when it is scaled.
extern CFont* g_pScaledFormFont;

// Centres the window over the client area of pParent, or of the main window
// when pParent is null, and repaints it.
void CenterOverParent(CWnd* pParent, CWnd* pWnd);
// Shrinks a dialog larger than the form area to it (dialogs call it when they
// open).
void FitFormToScreen(CWnd* pWnd);
// The child callback of both scalings; always TRUE (go on).
BOOL ScaleChildWindowProc(HWND hChild, SIZE designSize);

// Scaling's shared steps: the window's font scaled by the current ratios
// becomes g_pScaledFormFont and the window's font; then every descendant is
// scaled from the design size.
void ApplyScaledFont(CWnd* pWnd);
void ScaleChildWindows(CWnd* pWnd, SIZE designSize);
// The scaled font height or width: value × ratio, rounded to the nearest.
LONG ScaleFontMeasure(LONG value, float ratio);
// Forgets the ratios and deletes the scaled font (shutdown, and tests).
void ResetFormScaling();
