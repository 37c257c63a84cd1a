/*
 * Locates the running executable's folder, looks for a process running a given executable, and
 * starts one. The search walks a process snapshot, filters by base name, then compares full paths,
 * both sides having gone through FullPath so that spellings agree. Failures come back as an empty
 * string or false, without a reason.
 */
#include "MainProgramLauncher.h"

#include <windows.h>
#include <tlhelp32.h>

#include "SplashRules.h"

namespace {

class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE h) : m_handle(h) {}
    ~ScopedHandle()
    {
        if (Valid())
            CloseHandle(m_handle);
    }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;

    // Both values mean failure: OpenProcess returns null, while the snapshot call returns
    // INVALID_HANDLE_VALUE.
    bool Valid() const { return m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// The absolute, long form of a path, so that a short (8.3) spelling of the same
// file compares equal.
std::string FullPath(const std::string& path)
{
    char full[MAX_PATH];
    DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    // When the buffer is too small, the call returns the size it needs, so a large n means full
    // was not filled.
    if (n == 0 || n >= MAX_PATH)
        return path;
    char longForm[MAX_PATH];
    DWORD m = GetLongPathNameA(full, longForm, MAX_PATH);
    // The long form needs an existing file; otherwise the absolute path is used.
    return (m > 0 && m < MAX_PATH) ? std::string(longForm, m) : std::string(full, n);
}

std::string ImagePathOf(DWORD processId)
{
    ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    // A process that has ended or denies access gives an empty path, which the caller treats as no
    // match.
    if (!process.Valid())
        return {};
    char buffer[MAX_PATH];
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameA(process.Get(), 0, buffer, &size))
        return {};
    return FullPath(std::string(buffer, size));
}

std::string BaseName(const std::string& path)
{
    size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ProgramFolder()
{
    char buffer[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return {};
    std::string path(buffer, n);
    size_t slash = path.find_last_of("\\/");
    // The slash is kept so a file name can be appended directly: "C:\Apps\a.exe" gives "C:\Apps\".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool IsProgramRunning(const std::string& exePath)
{
    const std::string wanted = FullPath(exePath);
    const std::string wantedName = BaseName(wanted);
    ScopedHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot.Valid())
        return false;
    PROCESSENTRY32 entry{};
    // Process32First fails unless dwSize is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot.Get(), &entry); more; more = Process32Next(snapshot.Get(), &entry)) {
        // The base name is cheap to compare; only those that match are opened.
        if (!SamePath(BaseName(entry.szExeFile), wantedName))
            continue;
        if (SamePath(ImagePathOf(entry.th32ProcessID), wanted))
            return true;
    }
    return false;
}

bool StartProgram(const std::string& exePath, int showCommand)
{
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION info{};
    // The path is quoted so that a folder with blanks is not split into arguments.
    std::string commandLine = "\"" + exePath + "\"";
    // CreateProcess takes a writable command line, hence the local string rather than exePath's
    // own buffer.
    if (!CreateProcessA(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        return false;
    // Closing these handles does not end the new process; it runs on independently.
    ScopedHandle process(info.hProcess);
    ScopedHandle thread(info.hThread);
    return true;
}
