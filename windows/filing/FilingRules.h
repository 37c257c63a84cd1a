#pragma once
// The decisions of the category, chapter and reference dialogs that need no
// window: when a name may be added, whether an unsaved change is asked
// about, how a photo's path is shown and how a chosen photo is stored.

#include <vector>

#include "CString.h"

// ---- Names added to a list ----
enum class AddAnswer {
    Nothing,        // no name typed
    Exists,         // a line of that name stands in the list already
    LevelHasItems,  // the level's category has items attached: no children there
    Ask,            // ask the user, then add
};
// A category name against the level's lines ("    " + name, any case).
AddAnswer DecideCategoryAdd(const std::vector<CString>& lines, const CString& name, bool levelHasItems);
// A chapter name against the chapters' lines (any case).
AddAnswer DecideChapterAdd(const std::vector<CString>& lines, const CString& name);

// ---- Pending reference edits ----
// Whether a change not yet saved is asked about before the dialog moves on:
// only when something changed, and in add mode only when a name or content
// was typed.
bool AsksToSaveReference(bool modified, bool adding, const CString& name, const CString& content);

// ---- Photo files ----
// The text shown after "Filename: ": up to two separators the whole path,
// otherwise its first folder, "...", the last folder and the file; always in
// lower case.
CString ShortenPath(const char* path);
// The file name without its folders and extension.
CString PhotoFileTitle(const char* path);

// What a chosen photo is stored as.
struct PhotoStore {
    bool ok = false;       // false: the file is missing ("File not found") and nothing is stored
    CString stored;        // the reference's content: the title, or the full path
    bool copied = false;   // the file was copied into the data folder
    int copyResult = 0;    // CopyMediaFile's result of a failed copy (0 none)
    bool nameTaken = false;  // another file of that name is in the data folder
};
// A photo directly in the data folder (given with its trailing separator) is
// stored by its title; one elsewhere is copied there (whole or not at all)
// and stored by its title too. When the data folder already holds another
// file of that name, or the copy fails, the photo stays where it is and its
// full path is stored. Shows no message.
PhotoStore StorePhotoFile(const char* path, const char* dataFolder);
// The message of a store that did not go as asked (missing file, failed copy,
// name taken), shown to the owner; nothing when it went well.
void ReportPhotoStore(const PhotoStore& result, const char* path, const char* dataFolder);
// The check of a chosen photo: StorePhotoFile with its message. False ("File
// not found:  %s" told) when the file is missing; stored gets what the
// reference keeps, empty then.
bool CheckMediaFile(const char* path, const char* dataFolder, CString& stored);
