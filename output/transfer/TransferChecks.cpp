/*
 * Turns a typed path into a verdict on the disk before an export writes to it. CheckExportFile
 * probes the file system and returns a code, and ValidateExportFile turns that code into a message
 * and a yes or no. CheckExportSpace separately compares the bytes a number of recipes needs with
 * what QueryDriveFreeSpace reports. That query goes through one replaceable function shared by the
 * whole process, or to the file system library while none is installed. Null strings are taken as
 * empty ones.
 */
#include "TransferChecks.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "Messages.h"
#include "resource.h"

// Only the first dot counts. "RECIPES.MXP" has it at 7 and 11 - 7 = 4 passes; "a.html" has it at 1
// and 6 - 1 = 5 fails. An empty name passes, so callers test for that themselves.
bool IsValidShortName(const char* name)
{
    const std::string text = name ? name : "";
    if (text.size() > 12)
        return false;
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        return text.size() <= 8;
    return dot <= 8 && text.size() - dot <= 4;
}

namespace {

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "a | b |" -> "a|b|" with the blanks around the pattern dropped.
std::string FilterPair(const std::string& pair)
{
    const size_t bar = pair.find('|');
    if (bar == std::string::npos)
        return "";
    const size_t end = pair.find('|', bar + 1);
    // Without a closing bar the pattern runs to the end of the text. In "Text|*.txt|" the bars are
    // at 4 and 10, so 10 - 4 - 1 = 5 characters are taken.
    const std::string pattern = pair.substr(bar + 1, end == std::string::npos ? std::string::npos : end - bar - 1);
    std::string compact;
    // A list of patterns keeps its ";" without the blanks.
    for (size_t i = 0, next; i <= pattern.size(); i = next + 1) {
        // The end of the pattern counts as a last separator. In "*.a; *.b" the first piece ends at
        // 3, the second runs from 4 to 8, and i = 9 ends the loop.
        next = pattern.find(';', i);
        if (next == std::string::npos)
            next = pattern.size();
        if (!compact.empty())
            compact += ';';
        compact += Trimmed(pattern.substr(i, next - i));
    }
    return Trimmed(pair.substr(0, bar)) + "|" + compact + "|";
}

// A static inside a function is built on first use, so a query can be installed at any point of
// the start-up.
FreeSpaceQuery& InstalledQuery()
{
    static FreeSpaceQuery query;
    return query;
}

bool SystemFreeSpace(const std::string& root, uint64_t& freeBytes)
{
    std::error_code error;
    const std::filesystem::path where = root.empty() ? std::filesystem::current_path(error) : std::filesystem::path(root);
    // Looked at before space() reuses the same error variable.
    if (error)
        return false;
    // GetDiskFreeSpaceEx on Windows: the caller's free bytes, never wrapped.
    const std::filesystem::space_info info = std::filesystem::space(where, error);
    // The library reports an unknown size as -1, which unsigned would read as almost endless room.
    if (error || info.available == static_cast<std::uintmax_t>(-1))
        return false;
    freeBytes = info.available;
    return true;
}

}  // namespace

std::string FileDialogFilter(const char* typePair)
{
    return FilterPair(typePair ? typePair : "") + "All Files (*.*)|*.*||";
}

// The order decides the answer: an existing file is never refused for a long name, since the short
// name rule is reached only for a file still to be made.
ExportFileCheck CheckExportFile(const char* path)
{
    const std::string name = path ? path : "";
    if (name.empty())
        return kExportFileEmpty;
    std::error_code error;
    if (std::filesystem::is_directory(name, error))
        return kExportFileNoCreate;
    if (FILE* existing = std::fopen(name.c_str(), "rb")) {
        std::fclose(existing);
        // The read-only attribute shows as missing write rights; an
        // administrator could still open the file, so ask both.
        const auto rights = std::filesystem::status(name, error).permissions();
        if (!error && (rights & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
            return kExportFileReadOnly;
        // Opened for update, nothing of it changes.
        FILE* writable = std::fopen(name.c_str(), "r+b");
        if (!writable)
            return kExportFileReadOnly;
        std::fclose(writable);
        return kExportFileExists;
    }
    const size_t slash = name.find_last_of("\\/");
    if (!IsValidShortName(slash == std::string::npos ? name.c_str() : name.c_str() + slash + 1))
        return kExportFileBadName;
    // This mode empties a file that exists, so it comes only after the attempt to open one for
    // reading.
    FILE* created = std::fopen(name.c_str(), "wb");
    if (!created)
        return kExportFileNoCreate;
    std::fclose(created);
    std::remove(name.c_str());
    return kExportFileOk;
}

BOOL ValidateExportFile(HWND owner, const char* path)
{
    switch (CheckExportFile(path)) {
    case kExportFileOk:
        return TRUE;
    case kExportFileEmpty:
        ShowMessageById(owner, nullptr, IDS_EXPORT_NO_FILE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    case kExportFileExists:
        return ShowMessageById(owner, nullptr, IDS_EXPORT_OVERWRITE, MB_YESNO | MB_ICONQUESTION) == IDYES;
    case kExportFileReadOnly:
        ShowMessageById(owner, nullptr, IDS_EXPORT_READ_ONLY, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    case kExportFileBadName:
        ShowMessageById(owner, nullptr, IDS_EXPORT_BAD_NAME, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    case kExportFileNoCreate:
        ShowMessageById(owner, nullptr, IDS_EXPORT_CANNOT_CREATE, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    return FALSE;
}

FreeSpaceQuery SetFreeSpaceQuery(FreeSpaceQuery query)
{
    FreeSpaceQuery previous = InstalledQuery();
    InstalledQuery() = std::move(query);
    return previous;
}

bool QueryDriveFreeSpace(const char* path, uint64_t& freeBytes)
{
    const std::string text = path ? path : "";
    std::string root;
    if (text.find(':') != std::string::npos) {
        // A colon was found, so text[0] exists. The unsigned cast matters because toupper is
        // undefined for negative characters. "c:\books" gives the root "C:\".
        const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (drive < 'A' || drive > 'Z')
            return false;
        root = std::string(1, drive) + ":\\";
    }
    const FreeSpaceQuery& query = InstalledQuery();
    return query ? query(root, freeBytes) : SystemFreeSpace(root, freeBytes);
}

int CheckExportSpace(HWND owner, const char* path, int recipeCount)
{
    const CString caption = LoadStringById(IDS_PRODUCT_CAPTION);
    // Widened before the multiplication, so that a large count can't overflow an int. Three
    // recipes need 3 * 8192 = 24576 bytes; a negative count needs none.
    const uint64_t required = static_cast<uint64_t>(recipeCount > 0 ? recipeCount : 0) * kBytesPerRecipe;
    uint64_t freeBytes = 0;
    if (!QueryDriveFreeSpace(path, freeBytes)) {
        VxcMessageBox(owner, LoadStringById(IDS_DRIVE_INVALID), caption, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (freeBytes >= required)
        return 1;
    CString text = LoadStringById(IDS_DRIVE_SPACE_LOW);
    // The number goes in as text, because a long has only 32 bits on Windows and the count has 64.
    text.Replace("%ld", std::to_string(freeBytes).c_str());
    VxcMessageBox(owner, text, caption, MB_OK | MB_ICONEXCLAMATION);
    return 0;
}
