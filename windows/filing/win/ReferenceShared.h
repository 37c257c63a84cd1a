#pragma once
// What both reference dialogs share: the pages and kinds they reopen on, the
// lists of one reference type, and the file dialog of a new photo.

#include <cstdint>
#include <functional>

#include "CString.h"
#include "WinSeam.h"

class CRefList;
class CWnd;

// The page shown when each dialog last closed (0 Media, 1 Info, 2 Related
// Items) and the kind of related items (0 recipes, 1 meal plans); the media
// kinds stay 0, photos.
extern int16_t g_EditRefTab;
extern int16_t g_EditRefMedia;
extern int16_t g_AttachRefTab;
extern int16_t g_AttachRefRelated;
extern int16_t g_AttachRefMedia;
// Back to the values the program starts with.
void ResetReferenceDialogState();

// Reads every reference of the type into refs and lists each name with its
// record id, in the order read; the number listed.
int FillReferenceList(CRefList& refs, char type, HWND list);
// The index of the first reference with that record id, -1 when none.
int FindReferenceIndex(const CRefList& refs, uint32_t id);

// The file dialog of a new photo (".bmp" and ".cmp" files), owned by the
// dialog; false when cancelled.
bool AskForPhotoFile(CWnd* owner, CString& path);

// A reference of the type with that name (any case) is in the cookbook.
bool ReferenceNameTaken(char type, const CString& name);
