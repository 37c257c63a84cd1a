/*
 * Fills a photo's information record from its first 1000 bytes, its path and its length. The file
 * is opened and read before the record is touched, so those failures leave it unchanged; after
 * that it is reset, and the header parser alone decides whether the photo is recognised.
 */
#include "FileInfo.h"

#include <cstdint>
#include <cstring>

#include "CmpFormat.h"
#include "ImagingErrors.h"
#include "KitFileIo.h"
#include "PhotoFileInfo.h"

namespace {

constexpr uint32_t kProbeBytes = 1000;
constexpr size_t kProbeBuffer = 1024;

void ResetInfo(PhotoFileInfo& info)
{
    info.Format = kPhotoFormatUnknown;
    info.Width = 0;
    info.Height = 0;
    info.BitsPerPixel = 0;
    info.FileSize = 0;
    info.ImageSize = 0;
    info.ColourOrder = 0;
    info.OrderCode = -1;
    std::memset(info.Compression, 0, sizeof info.Compression);
    std::strcpy(info.Compression, "None");
}

}  // namespace

// The path "C:\pics\a b.cmp" gives " b.cmp": the walk back from the end stops at the blank. A null
// path gives an empty name.
void CopyFileNamePart(const char* path, char (&name)[13])
{
    std::memset(name, 0, sizeof name);
    if (!path)
        return;
    const char* start = path + std::strlen(path);
    while (start > path) {
        char c = start[-1];
        if (c == '\\' || c == '/' || c == ':')
            break;
        --start;
        if (c == ' ')
            break;  // a stopping blank stays as the name's first character
    }
    // Copies at most 12 characters; the 13th byte stays zero from the memset.
    std::strncpy(name, start, sizeof name - 1);
}

int ReadPhotoFileInfo(const char* path, PhotoFileInfo* info)
{
    using namespace imaging;
    if (!info)
        return kErrBadParameter;
    KitFile file(path);
    if (!file.IsOpen())
        return kErrOpen;
    uint8_t buffer[kProbeBuffer] = {};
    int32_t n = file.ReadFully(buffer, kProbeBytes);
    if (n <= 0)
        return kErrRead;

    ResetInfo(*info);
    CopyFileNamePart(path, info->Name);
    int64_t length = file.Length(0);
    // A length that is not positive leaves FileSize at 0, and one beyond 32 bits is capped.
    if (length > 0)
        info->FileSize = length > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<uint32_t>(length);

    if (ReadCmpInfoHeader(buffer, static_cast<size_t>(n), *info) == 1)
        return kSuccess;
    return kErrNotRecognised;
}
