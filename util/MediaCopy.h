#pragma once
// Copying picture and media files into the cookbook's media folder.

#include "CString.h"

enum CopyResult {
    kCopied = 0,
    kSourceNotFound = 1,
    kSourceUnreadable = 2,
    kDestinationUnwritable = 3,
    kDestinationFolderMissing = 4,
};

// A source without an extension is tried as ".CMP", then ".BMP"; the extension
// found is added to the destination too.
int CopyMediaFile(const char* source, const char* destination);
// A stop box with the words for a copy result; returns 0.
int ShowCopyError(int result, const char* source, const char* destination);
