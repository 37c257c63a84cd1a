/*
 * Decides whether names may be added to lists and whether a reference edit needs a question, and
 * stores chosen photos in the data folder. StorePhotoFile does the file work silently and returns
 * a PhotoStore, which ReportPhotoStore turns into a message; CheckMediaFile runs the two in turn.
 * A photo that exists always gets a stored value, even when the copy fails.
 */
#include "FilingRules.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>

#include "MediaCopy.h"
#include "Messages.h"
#include "ProgramPaths.h"
#include "WinSeam.h"
#include "resource.h"

namespace {

bool HasLine(const std::vector<CString>& lines, const CString& text)
{
    for (const CString& line : lines)
        if (line.CompareNoCase(text) == 0)
            return true;
    return false;
}

bool IsFile(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && (st.st_mode & S_IFREG) != 0;
}

// Both files hold the same bytes.
bool SameContents(const char* a, const char* b)
{
    FILE* fa = std::fopen(a, "rb");
    FILE* fb = std::fopen(b, "rb");
    bool same = fa && fb;
    char ba[8192], bb[8192];
    while (same) {
        size_t na = std::fread(ba, 1, sizeof ba, fa);
        size_t nb = std::fread(bb, 1, sizeof bb, fb);
        // Different block lengths mean different file sizes, so the comparison of na bytes runs
        // only when both blocks are equally long. Two empty blocks at once are the common end.
        if (na != nb || std::memcmp(ba, bb, na) != 0)
            same = false;
        else if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return same;
}

CString FileName(const char* path)
{
    CString text = path ? path : "";
    return text.Mid(LastSeparator(text) + 1);
}

}  // namespace

AddAnswer DecideCategoryAdd(const std::vector<CString>& lines, const CString& name, bool levelHasItems)
{
    if (name.IsEmpty())
        return AddAnswer::Nothing;
    // The list's lines carry the indent, so the name is given the same four spaces before it is
    // compared.
    if (HasLine(lines, CString("    ") + name))
        return AddAnswer::Exists;
    if (levelHasItems)
        return AddAnswer::LevelHasItems;
    return AddAnswer::Ask;
}

AddAnswer DecideChapterAdd(const std::vector<CString>& lines, const CString& name)
{
    if (name.IsEmpty())
        return AddAnswer::Nothing;
    return HasLine(lines, name) ? AddAnswer::Exists : AddAnswer::Ask;
}

bool AsksToSaveReference(bool modified, bool adding, const CString& name, const CString& content)
{
    if (!modified)
        return false;
    // Changing an existing reference always asks, even if both boxes were emptied; a new one with
    // both boxes empty has nothing to keep.
    return !adding || !name.IsEmpty() || !content.IsEmpty();
}

CString ShortenPath(const char* path)
{
    CString text = path ? path : "";
    std::vector<int> seps;
    for (int i = 0; i < text.GetLength(); ++i)
        if (IsPathSeparator(text[i]))
            seps.push_back(i);
    CString shown = text;
    // With three or more separators the middle is cut: "C:\Data\Photos\Old\a.jpg" keeps "C:\",
    // then "...", then everything from the last separator but one, giving "c:\...\old\a.jpg".
    if (seps.size() > 2)
        shown = text.Left(seps.front() + 1) + "..." + text.Mid(seps[seps.size() - 2]);
    shown.MakeLower();
    return shown;
}

CString PhotoFileTitle(const char* path)
{
    CString name = FileName(path);
    int dot = name.ReverseFind('.');
    // Cuts at the last dot, so "pie.old.jpg" becomes "pie.old".
    return dot < 0 ? name : name.Left(dot);
}

PhotoStore StorePhotoFile(const char* path, const char* dataFolder)
{
    PhotoStore result;
    CString full = path ? path : "";
    if (full.IsEmpty() || !IsFile(full))
        return result;
    result.ok = true;
    // The full path is the answer unless a later step proves that the title is enough; a failed
    // copy or a taken name simply leaves it.
    result.stored = full;
    CString folder = dataFolder ? dataFolder : "";
    if (folder.IsEmpty())
        return result;
    AppendBackslash(folder);
    const CString title = PhotoFileTitle(full);
    // Only a file directly in the data folder is found again by its title
    // alone: one in a folder below it keeps its path.
    if (full.GetLength() > folder.GetLength() && full.Left(folder.GetLength()).CompareNoCase(folder) == 0 &&
        LastSeparator(full) == folder.GetLength() - 1) {
        // For the folder "D:\Pics\", 8 characters long, "D:\Pics\pie.jpg" has its last separator
        // at 7 and is stored as "pie". "D:\Pics\Old\pie.jpg" has it at 11 and goes on to the copy
        // step.
        result.stored = title;
        return result;
    }
    CString destination = folder + FileName(full);
    // An identical file already there counts as stored, so choosing the same photo twice makes no
    // second copy.
    if (IsFile(destination)) {
        // Another photo of that name is never written over.
        if (SameContents(full, destination))
            result.stored = title;
        else
            result.nameTaken = true;
        return result;
    }
    const int copy = CopyMediaFile(full, destination);
    if (copy == kCopied) {
        result.copied = true;
        result.stored = title;
    } else {
        result.copyResult = copy;
    }
    return result;
}

void ReportPhotoStore(const PhotoStore& result, const char* path, const char* dataFolder)
{
    // The cases are tested in this order because a missing file also has nameTaken false and
    // copyResult 0, and would otherwise pass without a message.
    if (!result.ok) {
        ShowMessageById(VxcMainWindow(), path ? path : "", IDS_REF_FILE_NOT_FOUND, MB_OK | MB_ICONEXCLAMATION);
    } else if (result.nameTaken) {
        ShowMessageById(VxcMainWindow(), FileName(path), IDS_REF_PHOTO_NAME_TAKEN, MB_OK | MB_ICONINFORMATION);
    } else if (result.copyResult != 0) {
        CString folder = dataFolder ? dataFolder : "";
        AppendBackslash(folder);
        ShowCopyError(result.copyResult, path, folder + FileName(path));
    }
}

bool CheckMediaFile(const char* path, const char* dataFolder, CString& stored)
{
    const PhotoStore result = StorePhotoFile(path, dataFolder);
    ReportPhotoStore(result, path, dataFolder);
    // Set in either case; for a missing file the text is empty.
    stored = result.stored;
    return result.ok;
}
