/*
 * Copies a media file into an existing folder and reports the outcome as a number, which
 * ShowCopyError turns into words. The destination folder is checked first, then a missing
 * extension is settled, and after that the bytes are copied through CSafeFile, whose Commit puts
 * the finished copy in place.
 */
#include "MediaCopy.h"

#include <cstdio>
#include <sys/stat.h>

#include "ProgramPaths.h"
#include "SafeFile.h"
#include "WinSeam.h"
#include "resource.h"

namespace {

bool Exists(const char* path, bool folder)
{
    struct stat st;
    if (stat(path, &st) != 0)
        return false;
    return folder ? (st.st_mode & S_IFDIR) != 0 : (st.st_mode & S_IFREG) != 0;
}

}  // namespace

int CopyMediaFile(const char* sourcePath, const char* destinationPath)
{
    CString source = sourcePath;
    CString destination = destinationPath;
    int sep = LastSeparator(destination);
    if (sep < 0)
        return kDestinationFolderMissing;
    CString folder = destination.Left(sep);
    // An empty folder part means the separator comes first, as in "/pie.bmp"; the check is skipped
    // for such a root path.
    if (!folder.IsEmpty() && !Exists(folder, true))
        return kDestinationFolderMissing;
    int sourceSep = LastSeparator(source);
    // Searching after the last separator keeps a dot in a folder name from passing for an
    // extension.
    if (source.Mid(sourceSep + 1).Find('.') < 0) {
        CString ext = ".CMP";
        if (!Exists(source + ext, false))
            ext = ".BMP";
        source += ext;
        destination += ext;
    }
    // If neither extension exists, the name ends in ".BMP" here and is reported as not found.
    if (!Exists(source, false))
        return kSourceNotFound;
    FILE* in = std::fopen(source, "rb");
    if (!in)
        return kSourceUnreadable;
    // The copy is made beside the destination and renamed over it when whole:
    // a failed copy leaves an existing destination as it was, and a file
    // copied onto itself keeps its bytes.
    CSafeFile out;
    if (!out.Open(destination, CFile::modeWrite | CFile::typeBinary)) {
        std::fclose(in);
        return kDestinationUnwritable;
    }
    char buf[16384];
    size_t n;
    int result = kCopied;
    try {
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
            out.Write(buf, static_cast<UINT>(n));
    } catch (const CFileException&) {
        result = kDestinationUnwritable;
    }
    // fread returns 0 at the end and on an error alike; ferror tells them apart, so a partial copy
    // is not committed.
    if (result == kCopied && std::ferror(in))
        result = kSourceUnreadable;
    std::fclose(in);  // before the rename: Windows will not replace an open file
    if (result == kCopied && !out.Commit())
        result = kDestinationUnwritable;
    return result;
}

int ShowCopyError(int result, const char* source, const char* destination)
{
    CString text;
    switch (result) {
    case 1: text = LoadStringById(IDS_COPY_NOT_FOUND) + source; break;
    case 2: text = LoadStringById(IDS_COPY_UNREADABLE) + source; break;
    case 3: text = LoadStringById(IDS_COPY_UNWRITABLE) + destination; break;
    case 4: text = LoadStringById(IDS_COPY_NO_FOLDER); break;
    case 5: text = LoadStringById(IDS_COPY_PROTECTED); break;
    // Also reached by kCopied, so call this for failures.
    default:
        text = LoadStringById(IDS_COPY_UNKNOWN) + source + LoadStringById(IDS_COPY_TO) + destination;
    }
    VxcMessageBox(VxcMainWindow(), text, nullptr, MB_ICONSTOP);
    return 0;
}
