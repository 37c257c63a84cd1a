#pragma once
// The serif and sans-serif faces every font of the program is made from: the
// first choice when the display has it, else the Windows 3.1 bitmap face.

#include <cstdint>

#include "ClassLibUi.h"

// String ids of the chosen faces: 89 "Times New Roman" or 92 "MS Serif";
// 88 "Arial" or 93 "MS Sans Serif".
extern uint16_t g_nSerifFaceId;
extern uint16_t g_nSansFaceId;

// Looks the two first choices up among the font families of the frame's display.
void ChooseFaceNames(CWnd* pMainFrame);
// TRUE when the display has a font family of exactly this face name.
BOOL FaceIsInstalled(CWnd* pWnd, const char* faceName);
// The LOGFONT a face font is made from (height and weight as given).
LOGFONTA FaceLogFont(UINT nFaceId, int nHeight, int nWeight);
BOOL CreateFaceFont(CFont& font, UINT nFaceId, int nHeight, int nWeight);
