// The reader's exports: file information and the two decoding entry points.

#include "CmpFormat.h"
#include "FileInfo.h"
#include "ImagingApi.h"
#include "ImagingErrors.h"
#include "PhotoDecoder.h"

using namespace imaging;

namespace {

// Where DecodedRowsToBitmap stores the next row; one per decode, so that nothing of
// a decode lives at module level.
struct BitmapRowCursor {
    int NextRow = 0;
};

int DecodedRowsToBitmap(KitBitmap* bitmap, uint8_t* rows, int rowCount, void* user)
{
    auto* cursor = static_cast<BitmapRowCursor*>(user);
    const uint32_t bytes = static_cast<uint32_t>(bitmap->BytesPerRow);
    for (int i = 0; i < rowCount; ++i) {
        int stored = L_PUTBITMAPROW(bitmap, rows + static_cast<size_t>(i) * bytes, cursor->NextRow, 0, bytes);
        if (stored != static_cast<int>(bytes))
            return stored;  // anything but 1 stops the decode
        ++cursor->NextRow;
    }
    return 1;
}

int DecompressFile(const char* fileName, KitBitmap* target, KitRowRoutine routine, int bitsPerPixel, void* user,
                   int alignment)
{
    if (DetectPhotoFileType(fileName, nullptr) != kPhotoTypeCompressed)
        return kErrNotRecognised;
    switch (bitsPerPixel) {
    case 4: case 8: case 16: case 24: case 32: break;
    default: return kErrBadDepth;
    }
    if (alignment < 0)
        return kErrBadParameter;
    if (!target || !routine || target->Marker > 1)
        return kErrBadParameter;
    // A plain record only describes the rows handed to the routine: 8 or 24 bits.
    if (target->Marker == 0 && bitsPerPixel != 8 && bitsPerPixel != 24)
        return kErrBadParameter;

    DecodeRequest request;
    request.FileName = fileName;
    request.Target = target;
    request.Routine = routine;
    request.User = user;
    request.BitsPerPixel = bitsPerPixel;
    request.Alignment = alignment == 0 ? 1 : alignment;
    return DecodePhotoFile(request);
}

}  // namespace

extern "C" int L_FILEINFO(const char* fileName, PhotoFileInfo* info)
{
    return ReadPhotoFileInfo(fileName, info);
}

extern "C" int L_DECOMPRESSFILE(const char* fileName, KitBitmap* target, KitRowRoutine routine, int bitsPerPixel,
                                void* user, int alignment)
{
    return DecompressFile(fileName, target, routine, bitsPerPixel, user, alignment);
}

extern "C" int L_DECOMPRESSBITMAP(const char* fileName, KitBitmap* bitmap, int bitsPerPixel)
{
    if (DetectPhotoFileType(fileName, nullptr) != kPhotoTypeCompressed)
        return kErrNotRecognised;
    if (bitsPerPixel != 24 && bitsPerPixel != 16 && bitsPerPixel != 8)
        return kErrBadDepth;
    if (!bitmap)
        return kErrBadParameter;
    if ((bitmap->Flags & kKitAllocated) || bitmap->Palette || bitmap->FixedPalette)
        L_FREEBITMAP(bitmap);  // L_INITBITMAP below clears the record

    PhotoFileInfo info{};
    int rc = L_FILEINFO(fileName, &info);
    if (rc != kSuccess)
        return rc;
    BitmapRowCursor cursor;
    L_INITBITMAP(bitmap, info.Width, info.Height, bitsPerPixel);
    rc = L_ALLOCATEBITMAP(bitmap, 1);
    if (rc != kSuccess)
        return rc;

    L_ACCESSBITMAP(bitmap);
    bitmap->Marker = 1;
    rc = DecompressFile(fileName, bitmap, DecodedRowsToBitmap, bitsPerPixel, &cursor, 4);
    bitmap->Marker = 0;
    L_RELEASEBITMAP(bitmap);
    // On failure the bitmap keeps its memory and the rows stored so far; the caller frees it.
    return rc == 0 || rc == kSuccess ? kSuccess : rc;
}
