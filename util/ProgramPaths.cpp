/*
 * Finds the folder of the running program, derives the default data folder from it and turns media
 * names into full paths. The results are kept in global buffers, where an empty string means not
 * yet set, so the Init functions can be called repeatedly. ResolveMediaPath fills the two it needs
 * by itself, but GetProgramFolder, ChangeToProgramFolder and MakePath without a folder read
 * g_szModuleDir as it stands, so InitProgramFolder must run before them.
 */
#include "ProgramPaths.h"

#include <cstring>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#else
#include <unistd.h>
#endif

#include "Settings.h"

char g_szProgramDir[261];
char g_szDefaultDataDir[261];
char g_szModuleDir[256];

namespace {

// The program file's full path, or empty.
CString ModulePath()
{
    char buf[MAX_PATH + 1] = {};
#ifdef _WIN32
    DWORD n = GetModuleFileNameA(nullptr, buf, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return CString();
#else
    // readlink adds no terminator and cuts long paths silently, so a result that fills the whole
    // room is treated as a failure.
    ssize_t n = readlink("/proc/self/exe", buf, MAX_PATH);
    if (n <= 0 || n >= MAX_PATH)
        return CString();
    buf[n] = '\0';
#endif
    return buf;
}

bool FileExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0;
}

void CopyInto(char* field, size_t size, const CString& text)
{
    std::strncpy(field, text, size - 1);
    // strncpy leaves a text that is too long without a terminator; this line ends it, cut to size
    // - 1 characters.
    field[size - 1] = '\0';
}

}  // namespace

bool IsPathSeparator(char c)
{
    return c == '\\' || c == '/';
}

int LastSeparator(const CString& s)
{
    for (int i = s.GetLength() - 1; i >= 0; --i)
        if (IsPathSeparator(s[i]))
            return i;
    return -1;
}

void AppendBackslash(CString& path)
{
    // An empty path stays empty; adding a separator would turn it into the root folder.
    if (!path.IsEmpty() && !IsPathSeparator(path[path.GetLength() - 1]))
        path += kPathSep;
}

void StripTrailingBackslash(CString& path)
{
    if (!path.IsEmpty() && IsPathSeparator(path[path.GetLength() - 1]))
        path = path.Left(path.GetLength() - 1);
}

void InitProgramPaths()
{
    if (!g_szProgramDir[0]) {
        CString p = ModulePath();
        int sep = LastSeparator(p);
        CopyInto(g_szProgramDir, sizeof g_szProgramDir, sep >= 0 ? p.Left(sep + 1) : CString());
    }
    if (!g_szDefaultDataDir[0]) {
        char name[16];
        VxcLoadString(IDS_DEFAULT_COOKBOOK, name, sizeof name);
        CString d = CString(g_szProgramDir) + name + kPathSep;
        CopyInto(g_szDefaultDataDir, sizeof g_szDefaultDataDir, d);
    }
}

void InitProgramFolder()
{
    if (g_szModuleDir[0])
        return;
    CString p = ModulePath();
    int sep = LastSeparator(p);
    if (sep >= 0)
        CopyInto(g_szModuleDir, sizeof g_szModuleDir, p.Left(sep));
}

void SetProgramFolderForTest(const char* folder)
{
    CString f = folder;
    StripTrailingBackslash(f);
    CopyInto(g_szModuleDir, sizeof g_szModuleDir, f);
    AppendBackslash(f);
    CopyInto(g_szProgramDir, sizeof g_szProgramDir, f);
    // Emptied so that InitProgramPaths builds it anew beneath the test folder.
    g_szDefaultDataDir[0] = '\0';
    InitProgramPaths();
}

const char* GetProgramFolder()
{
    return g_szModuleDir;
}

bool ChangeToProgramFolder()
{
    CString dir = g_szModuleDir;
    if (dir.IsEmpty())
        return false;
    // Paths of up to three characters keep their separator: "C:\" is the root, while "C:" means
    // the drive's current folder.
    if (dir.GetLength() > 3)
        StripTrailingBackslash(dir);
#ifdef _WIN32
    // _chdir changes the drive as well as the folder.
    return _chdir(dir) == 0;
#else
    return chdir(dir) == 0;
#endif
}

CString MakePath(const char* folder, const char* name, const char* extension)
{
    CString out = folder ? folder : g_szModuleDir;
    if (out.IsEmpty() || !IsPathSeparator(out[out.GetLength() - 1]))
        out += kPathSep;
    out += name;
    if (extension) {
        if (extension[0] != '.')
            out += '.';
        out += extension;
    }
    return out;
}

int TryMediaFile(CString& path, const char* name, const char* extension)
{
    AppendBackslash(path);
    path += name;
    // Four known endings count, in any case. "pie.BMP" stays as it is, but "pie.jpg" with ".cmp"
    // becomes "pie.jpg.cmp". The path keeps the added name even when the file is missing.
    CString tail = CString(name).Right(4);
    bool hasExt = false;
    for (const char* e : {".bmp", ".cmp", ".avi", ".wav"})
        hasExt |= tail.CompareNoCase(e) == 0;
    if (!hasExt && extension)
        path += extension;
    return FileExists(path) ? 0 : -1;
}

int ResolveMediaPath(CString& out, const char* name, const char* extension)
{
    CString n = name ? name : "";
    CString ext = extension ? extension : "";
    if (n.Find('\\') >= 0) {
        out = n;
        return 0;
    }
    if (!g_szProgramDir[0] || !g_szDefaultDataDir[0])
        InitProgramPaths();
    if (!n.IsEmpty() && n[0] == '!') {
        // "!bell" with ".wav" becomes "resource", separator, "bell.wav" beneath the program
        // folder.
        out = CString(g_szProgramDir) + "resource" + kPathSep + n.Mid(1) + ext;
        return 0;
    }
    out = g_szDefaultDataDir;
    if (ext == LoadStringById(IDS_COOKBOOK_EXT)) {
        AppendBackslash(out);
        out += n + ext;
        return 0;
    }
    // out already holds the default data folder, which stays in force when the cookbook has no
    // setting of its own.
    ReadSetting(IDS_KEY_DATAPATH, g_strCookbookName, out);
    if (TryMediaFile(out, n, ext) == 0)
        return 0;
    CString media;
    ReadSetting(IDS_KEY_MEDIAPATH, g_strCookbookName, media);
    if (!media.IsEmpty()) {
        out = media;
        // The result is ignored: with a media folder set, out names the file there even if it does
        // not exist.
        TryMediaFile(out, n, ext);
    }
    return 0;
}

bool FolderExists(const char* path)
{
    struct stat st;
    return stat(path, &st) == 0 && (st.st_mode & S_IFDIR);
}
