// The kit's painting operations: the screen palette and unscaled painting of a bitmap.

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "FixedPalette.h"
#include "GdiPalette.h"
#include "ImagingApi.h"
#include "ImagingErrors.h"

using namespace imaging;

namespace {

// A BITMAPINFO with room for a full colour table.
struct FullBitmapInfo {
    BITMAPINFOHEADER Header;
    RGBQUAD Colours[256];
};

int ScreenDepth()
{
    HDC screen = GetDC(nullptr);
    if (!screen)
        return 0;
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    return depth;
}

// The colour table to paint with: a table of indices is resolved through the
// palette it indexes, so that the bitmap paints the same on every display depth.
bool FillColourTable(const KitBitmap& bitmap, RGBQUAD* colours)
{
    if (!(bitmap.Flags & kKitIndexedColours)) {
        static_assert(sizeof(KitRgbQuad) == sizeof(RGBQUAD), "colour table entries must match");
        std::memcpy(colours, bitmap.Colors, sizeof bitmap.Colors);
        return true;
    }
    auto palette = static_cast<HPALETTE>((bitmap.Flags & kKitFixedPalette) ? bitmap.FixedPalette : bitmap.Palette);
    if (!palette)
        return false;
    PALETTEENTRY entries[256] = {};
    UINT count = GetPaletteEntries(palette, 0, 256, entries);
    uint16_t indices[256];
    std::memcpy(indices, bitmap.Colors, sizeof indices);
    for (int i = 0; i < 256; ++i) {
        const PALETTEENTRY& e = entries[indices[i] < count ? indices[i] : 0];
        colours[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    return true;
}

}  // namespace

extern "C" HPALETTE L_CREATESCREENPALETTE(void)
{
    int depth = ScreenDepth();
    if (depth == 8)
        return CreateGdiPalette(kFixedPalette, 256);
    if (depth == 4) {
        // The eight dark and the eight bright basic colours at the ends of the fixed palette.
        KitPaletteColour basic[16];
        std::copy(kFixedPalette, kFixedPalette + 8, basic);
        std::copy(kFixedPalette + 248, kFixedPalette + 256, basic + 8);
        return CreateGdiPalette(basic, 16);
    }
    if (depth == 1) {
        const KitPaletteColour mono[2] = {kFixedPalette[0], kFixedPalette[255]};
        return CreateGdiPalette(mono, 2);
    }
    return nullptr;
}

extern "C" int L_PAINTDEVICE(HWND, HDC dc, KitBitmap* bitmap, const RECT* dest, void* callback, uint16_t,
                             uint16_t)
{
    if (!dc || !bitmap || !dest || callback || !(bitmap->Flags & kKitAllocated) || !bitmap->Pixels)
        return kErrBadParameter;
    RECT source = {0, 0, bitmap->Width, bitmap->Height};
    if (bitmap->Flags & kKitUsePaintRect) {
        const KitRect16& r = bitmap->PaintRect;
        source = {std::max<LONG>(r.Left, 0), std::max<LONG>(r.Top, 0), std::min<LONG>(r.Right, bitmap->Width),
                  std::min<LONG>(r.Bottom, bitmap->Height)};
    }
    const LONG width = std::min(source.right - source.left, dest->right - dest->left);
    const LONG height = std::min(source.bottom - source.top, dest->bottom - dest->top);
    if (width <= 0 || height <= 0)
        return kSuccess;

    FullBitmapInfo info = {};
    info.Header.biSize = sizeof(BITMAPINFOHEADER);
    info.Header.biWidth = bitmap->Width;
    info.Header.biHeight = bitmap->Height;  // bottom row first
    info.Header.biPlanes = 1;
    info.Header.biBitCount = static_cast<WORD>(bitmap->BitsPerPixel);
    info.Header.biCompression = BI_RGB;
    if (bitmap->BitsPerPixel <= 8 && !FillColourTable(*bitmap, info.Colours))
        return kErrBadParameter;

    // The source's lower-left corner, counted from the bitmap's bottom row.
    const int lines = SetDIBitsToDevice(dc, dest->left, dest->top, static_cast<DWORD>(width),
                                        static_cast<DWORD>(height), source.left,
                                        bitmap->Height - (source.top + height), 0,
                                        static_cast<UINT>(bitmap->Height), bitmap->Pixels,
                                        reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    return lines > 0 ? kSuccess : kErrNoMemory;
}
