#pragma once
// The program folder, the default data folder beneath it, and the rule that
// turns a picture, sound or cookbook name into a full path.

#include "CString.h"

// The folder separator of paths the program builds: a backslash on Windows; the
// native build uses "/" and accepts both.
#ifdef _WIN32
constexpr char kPathSep = '\\';
#else
constexpr char kPathSep = '/';
#endif

constexpr UINT IDS_DEFAULT_COOKBOOK = 22;   // "FAVORITE"
constexpr UINT IDS_COOKBOOK_EXT = 24848;    // ".PRV"

extern char g_szProgramDir[261];      // with a trailing separator
extern char g_szDefaultDataDir[261];  // program folder + "FAVORITE" + separator
extern char g_szModuleDir[256];       // without a trailing separator

void InitProgramPaths();
void InitProgramFolder();
const char* GetProgramFolder();
bool ChangeToProgramFolder();
// Tests run the program's rules against a folder of their choice.
void SetProgramFolderForTest(const char* folder);

CString MakePath(const char* folder, const char* name, const char* extension);
void AppendBackslash(CString& path);
void StripTrailingBackslash(CString& path);
bool IsPathSeparator(char c);
// The position of the last separator in the path, -1 when it has none.
int LastSeparator(const CString& path);
// Appends the file to the folder; 0 when it exists.
int TryMediaFile(CString& path, const char* name, const char* extension);
// The full path of a media or cookbook name; callers test the file themselves.
int ResolveMediaPath(CString& out, const char* name, const char* extension);
bool FolderExists(const char* path);
