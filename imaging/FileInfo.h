#pragma once
// File information of a photo file (the work behind L_FILEINFO).

#include <cstddef>

struct PhotoFileInfo;

// The name part of `path`: what follows its last backslash, slash or colon, or its
// last blank together with that blank. Cut to 12 characters and zero-terminated.
void CopyFileNamePart(const char* path, char (&name)[13]);

// 1 and `info` filled for a recognised photo; -10 when the file cannot be opened,
// -7 when nothing can be read from it, -9 when it is not a compressed photo (the
// record then holds the name, the file size and the values before probing).
int ReadPhotoFileInfo(const char* path, PhotoFileInfo* info);
