/*
 * Reads and writes the program's settings in a profile file, with one section for each cookbook
 * and a "General" section for the last file used. The file's name comes from a string resource
 * unless an override is set, and is looked up afresh on each call, so a new override takes effect
 * at once.
 */
#include "Settings.h"

#include <sys/stat.h>

#include "ProgramPaths.h"

CString g_strCookbookName;

namespace {

CString& Override()
{
    static CString path;
    return path;
}

constexpr int kValueRoom = 260;  // 259 characters and the terminator
constexpr int kNameRoom = 16;    // file and key names: 15 characters

CString LoadName(UINT id)
{
    char buf[kNameRoom];
    VxcLoadString(id, buf, sizeof buf);
    return buf;
}

// Reading and writing both cut the section to 15 characters, so long cookbook names still find
// their own settings.
CString Section(const char* section)
{
    return CString(section ? section : "").Left(15);
}

}  // namespace

CString SettingsFileName()
{
    return Override().IsEmpty() ? LoadName(IDS_SETTINGS_FILE) : Override();
}

void SetSettingsFileOverride(const char* path)
{
    Override() = path ? path : "";
}

void ReadSetting(UINT keyId, const char* section, CString& value)
{
    CString file = SettingsFileName();
    CString key = LoadName(keyId);
    char buf[kValueRoom];
    // value goes in as the default and comes out as the result, so callers must fill it
    // beforehand.
    GetPrivateProfileString(Section(section), key, value, buf, sizeof buf, file);
    value = buf;
}

void WriteSetting(UINT keyId, const char* value, const char* section)
{
    CString file = SettingsFileName();
    CString key = LoadName(keyId);
    CString v = value ? value : "";
    // Keeps the folder part: "D:/pics/pie.cmp" is stored as "D:/pics/". A value without a
    // separator is stored whole.
    for (int i = v.GetLength() - 1; i >= 0; --i)
        if (IsPathSeparator(v[i])) {
            v = v.Left(i + 1);
            break;
        }
    WritePrivateProfileString(Section(section), key, v, file);
}

CString ReadLastUsed()
{
    char buf[kValueRoom];
    GetPrivateProfileString("General", "LastUsed", "", buf, sizeof buf, SettingsFileName());
    return buf;
}

bool LastUsedFileExists()
{
    CString path = ReadLastUsed();
    struct stat st;
    return !path.IsEmpty() && stat(path, &st) == 0;
}

void WriteLastUsed(const char* path)
{
    CString file = SettingsFileName();
    if (file.IsEmpty())
        return;
    WritePrivateProfileString("General", "LastUsed", path, file);
}

CString GetDataPath()
{
    // Must come first, as the default folder copied below may still be empty.
    InitProgramPaths();
    CString out = g_szDefaultDataDir;
    ReadSetting(IDS_KEY_DATAPATH, g_strCookbookName, out);
    AppendBackslash(out);
    return out;
}
