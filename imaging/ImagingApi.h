#pragma once
// The exports of the imaging library (DADEZIV): the compressed photo reader
// (Decompress.cpp), the kit's bitmap operations (KitBitmapOps.cpp) and, on Windows,
// its painting (win/KitPaint.cpp). All return 1 on success, a negative code on failure.

#include <cstdint>

#include "KitBitmap.h"
#include "PhotoFileInfo.h"

#ifdef _WIN32
#include <windows.h>
#endif

extern "C" {

// Receives `rowCount` consecutive rows, each target->BytesPerRow bytes apart, top row
// first; returns 1 to go on, anything else to stop the decode (which still succeeds).
typedef int (*KitRowRoutine)(KitBitmap* target, uint8_t* rows, int rowCount, void* user);

int L_FILEINFO(const char* fileName, PhotoFileInfo* info);
// Decodes into `bitmap` at 8, 16 or 24 bits, freeing what it held first.
int L_DECOMPRESSBITMAP(const char* fileName, KitBitmap* bitmap, int bitsPerPixel);
// Decodes at 4, 8, 16, 24 or 32 bits to `target`'s size, rows padded to `alignment`
// (0 counts as 1), and hands them to `routine`.
int L_DECOMPRESSFILE(const char* fileName, KitBitmap* target, KitRowRoutine routine, int bitsPerPixel,
                     void* user, int alignment);

int L_INITBITMAP(KitBitmap* bitmap, int width, int height, int bitsPerPixel);
int L_ALLOCATEBITMAP(KitBitmap* bitmap, int memoryKind);
int L_ACCESSBITMAP(KitBitmap* bitmap);
int L_RELEASEBITMAP(KitBitmap* bitmap);
int L_FREEBITMAP(KitBitmap* bitmap);
// Stores `bytes` bytes at byte `offset` of row `row` (0 is the top row); returns the
// bytes stored, or a negative code.
int L_PUTBITMAPROW(KitBitmap* bitmap, const uint8_t* data, int row, uint32_t offset, uint32_t bytes);

#ifdef _WIN32
// The kit's palette for the screen: the fixed palette on an 8-bit display, the 16
// basic colours on a 4-bit one, black and white on a 1-bit one; null for deeper ones.
HPALETTE L_CREATESCREENPALETTE(void);
// Paints the bitmap (its PaintRect with kKitUsePaintRect) unscaled at the top-left
// corner of `dest`, clipped to it. `callback` must be null.
int L_PAINTDEVICE(HWND window, HDC dc, KitBitmap* bitmap, const RECT* dest, void* callback, uint16_t reserved1,
                  uint16_t reserved2);
#endif
}
