/*
 * Translates file names between the program's Windows form and the driver's Unix form by asking
 * Wine for its own drive mapping. Both directions pass through UTF-16, since Wine's exports pair a
 * wide Windows name with a UTF-8 Unix name while the program's text is in the ANSI code page.
 * Where Wine is absent, an export is missing or Wine returns no name, the caller gets the given
 * name back. Outside Windows builds the functions do no mapping.
 */
#include "OdbcPaths.h"

#ifdef _WIN32
#include <string>
#include <vector>

namespace {

// Wine exports these two with the C calling convention; a mismatched convention would unbalance
// the stack in a 32-bit build.
typedef char* (__cdecl* UnixFileNameProc)(const WCHAR*);
typedef WCHAR* (__cdecl* DosFileNameProc)(const char*);

// An export of Wine's own; void* first, so the cast to its real type is explicit.
void* WineExport(const char* module, const char* name)
{
    HMODULE h = GetModuleHandleA(module);
    return h ? reinterpret_cast<void*>(GetProcAddress(h, name)) : nullptr;
}

}  // namespace

BOOL OdbcRunsUnderWine()
{
    // The export's presence is the whole test; the function itself is not called.
    return WineExport("ntdll.dll", "wine_get_version") != nullptr;
}

CString OdbcDriverPath(const char* programPath)
{
    if (!programPath || !OdbcRunsUnderWine())
        return CString(programPath);
    auto toUnix = reinterpret_cast<UnixFileNameProc>(WineExport("kernel32.dll", "wine_get_unix_file_name"));
    if (!toUnix)
        return CString(programPath);
    // A length of -1 includes the terminating zero in the count, so the buffer filled below is
    // already a terminated string.
    int n = MultiByteToWideChar(CP_ACP, 0, programPath, -1, nullptr, 0);
    if (n <= 0)
        return CString(programPath);
    std::vector<WCHAR> wide(static_cast<size_t>(n));
    MultiByteToWideChar(CP_ACP, 0, programPath, -1, wide.data(), n);
    char* unixName = toUnix(wide.data());  // UTF-8, allocated on the process heap
    if (!unixName)
        return CString(programPath);
    // The program's text is Windows-1252; the Unix name is UTF-8.
    int wn = MultiByteToWideChar(CP_UTF8, 0, unixName, -1, nullptr, 0);
    // If measuring fails, one zeroed element remains, so the next conversion still reads a
    // terminated, empty string.
    std::vector<WCHAR> w(static_cast<size_t>(wn > 0 ? wn : 1));
    MultiByteToWideChar(CP_UTF8, 0, unixName, -1, w.data(), wn);
    // Wine hands over ownership of the name; it can be freed here because w already holds the
    // converted copy.
    HeapFree(GetProcessHeap(), 0, unixName);
    int an = WideCharToMultiByte(CP_ACP, 0, w.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> a(static_cast<size_t>(an > 0 ? an : 1));
    WideCharToMultiByte(CP_ACP, 0, w.data(), -1, a.data(), an, nullptr, nullptr);
    return CString(a.data());
}

CString OdbcProgramPath(const char* driverPath)
{
    // Only an absolute Unix name is mapped: "/home/cook/FAVORITE.PRV" goes on, while
    // "FAVORITE.PRV" or a name with a drive letter comes back unchanged.
    if (!driverPath || !OdbcRunsUnderWine() || driverPath[0] != '/')
        return CString(driverPath);
    auto toDos = reinterpret_cast<DosFileNameProc>(WineExport("kernel32.dll", "wine_get_dos_file_name"));
    if (!toDos)
        return CString(driverPath);
    // Our text is Windows-1252; Wine expects the Unix name in UTF-8.
    int wn = MultiByteToWideChar(CP_ACP, 0, driverPath, -1, nullptr, 0);
    std::vector<WCHAR> w(static_cast<size_t>(wn > 0 ? wn : 1));
    MultiByteToWideChar(CP_ACP, 0, driverPath, -1, w.data(), wn);
    int un = WideCharToMultiByte(CP_UTF8, 0, w.data(), -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> u(static_cast<size_t>(un > 0 ? un : 1));
    WideCharToMultiByte(CP_UTF8, 0, w.data(), -1, u.data(), un, nullptr, nullptr);
    WCHAR* dos = toDos(u.data());
    if (!dos)
        return CString(driverPath);
    int an = WideCharToMultiByte(CP_ACP, 0, dos, -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> a(static_cast<size_t>(an > 0 ? an : 1));
    WideCharToMultiByte(CP_ACP, 0, dos, -1, a.data(), an, nullptr, nullptr);
    HeapFree(GetProcessHeap(), 0, dos);
    return CString(a.data());
}

#else

BOOL OdbcRunsUnderWine()
{
    return FALSE;
}

CString OdbcDriverPath(const char* programPath)
{
    return CString(programPath);
}

CString OdbcProgramPath(const char* driverPath)
{
    return CString(driverPath);
}

#endif
