#pragma once
// What the import and export dialogs check before they touch a file: the
// export file's name and access, the free space of a drive, and the filter
// text of their file dialogs.

#include <cstdint>
#include <functional>
#include <string>

#include "CString.h"
#include "WinSeam.h"

// Every drive needs this much room per recipe written or imported.
constexpr uint64_t kBytesPerRecipe = 8192;

// 8.3 names only: at most 12 characters, 8 before the first dot and 4 from it on.
bool IsValidShortName(const char* name);

// The filter of a file dialog: the type's own pair (description | pattern |)
// followed by "All Files". Blanks around a pattern are dropped, so that the
// dialog matches the names; an empty type pair gives only "All Files".
std::string FileDialogFilter(const char* typePair);

// Why an export file is refused, or kExportFileOk.
enum ExportFileCheck {
    kExportFileOk,
    kExportFileEmpty,      // no name
    kExportFileExists,     // exists and may be overwritten: ask first
    kExportFileReadOnly,   // exists and may not be written
    kExportFileBadName,    // not a short name
    kExportFileNoCreate,   // the file cannot be made (a missing folder)
};
// Looks at the name and the file; a test file made to prove the folder is
// writable is deleted again at once.
ExportFileCheck CheckExportFile(const char* path);
// The check with its messages (string 145 to 149, the overwrite question
// with Yes and No): TRUE when the export may write the file.
BOOL ValidateExportFile(HWND owner, const char* path);

// The free bytes of the drive of the path ("X:..." names its drive, anything
// else means the current one), in 64 bits; false for a drive that does not
// exist. Tests may put their own query in place; an empty one restores this.
using FreeSpaceQuery = std::function<bool(const std::string& root, uint64_t& freeBytes)>;
FreeSpaceQuery SetFreeSpaceQuery(FreeSpaceQuery query);
bool QueryDriveFreeSpace(const char* path, uint64_t& freeBytes);
// 1 when the drive of the path has room for that many recipes, else 0 after
// the message (241 for an invalid drive, 240 with the free bytes).
int CheckExportSpace(HWND owner, const char* path, int recipeCount);
