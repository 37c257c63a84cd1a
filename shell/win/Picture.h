#pragma once
// Pictures named without an extension: a compressed photo (".cmp", decoded by
// the imaging library at the depth the display needs), else a Windows bitmap
// (".bmp"), else the placeholder "!NOTFOUND". Also the bitmap helpers and the
// photo module the picture is built on.

#include <cstdint>

#include "ClassLibUi.h"
#include "ImagingApi.h"

class CFile;

// ---- Bitmaps in global memory: a packed bitmap, checked when it was read ----------
HGLOBAL ReadBitmapFile(CFile& file);
// Unscaled, from the destination's top-left corner; the number of rows painted.
int PaintBitmap(CDC* pDC, const CRect& dest, HGLOBAL hDib, const CRect& source, CPalette* pPalette);
BOOL MakeBitmapPalette(HGLOBAL hDib, CPalette* pPalette);
BOOL AttachPalette(LOGPALETTE* pLogPalette, CPalette* pPalette);
BOOL IsTrueColourBitmap(HGLOBAL hDib);

// ---- The photo module ---------------------------------------------------------------
// One per loaded photo, in movable global memory. The path has room for any
// path the media lookup gives.
struct PhotoBlock {
    uint16_t Loaded;
    char Path[MAX_PATH];
    PhotoFileInfo Info;
    KitBitmap Bitmap;
};

HGLOBAL LoadPhoto(const char* name);
void FreePhoto(HGLOBAL hPhoto);
BOOL PaintPhoto(CWnd* pWnd, CDC* pDC, HGLOBAL hPhoto);
// The depth photos are decoded for: the screen's, unless a test set another (0 resets).
int PhotoDisplayDepth();
void SetPhotoDisplayDepthForTest(int bitsPerPixel);

class CPicture {
public:
    CPicture() = default;
    explicit CPicture(const char* name) { Load(name); }
    ~CPicture() { Release(); }
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    BOOL Load(const char* name);
    void Release();
    void ReleasePhoto();
    void Prepare();
    BOOL Paint(CWnd* pWnd, CDC* pDC, CRect rect);

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    BOOL IsPhoto() const { return m_bIsPhoto; }
    HGLOBAL GetBitmap() const { return m_hBitmap; }
    HGLOBAL GetPhoto() const { return m_hPhoto; }
    const CPalette* GetPalette() const { return m_pPalette; }

private:
    HGLOBAL m_hBitmap = nullptr;
    CPalette* m_pPalette = nullptr;
    int16_t m_nWidth = 0;
    int16_t m_nHeight = 0;
    BOOL m_bIsPhoto = FALSE;
    HGLOBAL m_hPhoto = nullptr;
};
