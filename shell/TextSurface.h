#pragma once
// What the formatted text engine needs of a device: its resolution, fonts with
// their character widths, and a few drawing calls. The Windows build draws
// through GDI; the native tests use a fixed-width fake.

#include <cstdint>

#include "System.h"

struct SurfaceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct SurfaceFont {
    int height = 0;        // tmHeight
    int aveCharWidth = 0;  // tmAveCharWidth
    int widths[256] = {};  // GetCharWidth, or the average where that fails
};

class TextSurface {
public:
    virtual ~TextSurface() = default;

    virtual int LogPixelsX() = 0;
    virtual int LogPixelsY() = 0;
    virtual int HorzRes() = 0;
    virtual int VertRes() = 0;

    // The font selected in the device at this moment.
    virtual void CurrentFont(int* height, int* aveCharWidth) = 0;
    // Makes the font and selects it over the current one, which is kept.
    virtual void PushFont(const LogFont16& font, SurfaceFont* metrics) = 0;
    // Selects the kept font again and deletes the pushed one.
    virtual void PopFont() = 0;
    virtual bool HasFace(const char* face) = 0;

    virtual void SetCentred(bool centred) = 0;  // TA_CENTER, else TA_LEFT | TA_TOP
    virtual void SetColours(uint32_t text, uint32_t background) = 0;
    virtual void Text(int x, int y, const char* text, int length) = 0;
    virtual int TextWidth(const char* text, int length) = 0;
    virtual void Rule(int left, int right, int y, int thickness, uint32_t colour) = 0;
    // One line of a selected region: the rectangle filled, the text centred in it.
    virtual void HighlightLine(const SurfaceRect& r, uint32_t background, uint32_t text,
                               const LogFont16& font, const char* s, int length) = 0;
    // A whole region: filled and its text word-wrapped, centred, in its own font.
    virtual void DrawRegion(const SurfaceRect& r, uint32_t background, uint32_t text,
                            const LogFont16& font, const char* s) = 0;

    // Printing: a new sheet keeps the selected font and alignment.
    virtual void NewSheet() {}
};
