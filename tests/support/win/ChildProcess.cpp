/*
 * Owns at most one process through its Win32 handle, where a null m_process means there is none.
 * Start and Attach both drop the process held before, and moves hand the handle over, so one
 * object at a time answers for it. Waiting goes through PumpUntil, which polls Running, and every
 * way of letting go ends in Release, which kills what still runs before closing the handle.
 */
#include "ChildProcess.h"

#include <utility>

#include "WindowHarness.h"

namespace {
constexpr DWORD kTerminateWaitMs = 5000;
}

std::string WindowsPath(const std::string& path)
{
    char buffer[MAX_PATH];
    DWORD n = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
    // A result of MAX_PATH or more is the size a larger buffer would need, and 0 is failure; both
    // give the path back unchanged.
    return (n > 0 && n < MAX_PATH) ? std::string(buffer, n) : path;
}

ChildProcess::~ChildProcess()
{
    Release();
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : m_process(std::exchange(other.m_process, nullptr)), m_id(std::exchange(other.m_id, 0))
{
}

ChildProcess& ChildProcess::operator=(ChildProcess&& other) noexcept
{
    // On a self-move, Release would kill the very process that is to be kept.
    if (this != &other) {
        Release();
        m_process = std::exchange(other.m_process, nullptr);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

bool ChildProcess::Start(const std::string& exePath, const std::string& arguments, int showCommand,
                         const std::string& workingFolder)
{
    Release();
    const std::string path = WindowsPath(exePath);
    // The quotes keep a path with spaces together as the program's first argument.
    std::string commandLine = "\"" + path + "\"";
    if (!arguments.empty())
        commandLine += " " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION info{};
    std::string folder = workingFolder.empty() ? std::string() : WindowsPath(workingFolder);
    if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &info))
        return false;
    // The thread handle is separate from the process handle; closing it does not stop the thread.
    CloseHandle(info.hThread);
    m_process = info.hProcess;
    m_id = info.dwProcessId;
    return true;
}

bool ChildProcess::Attach(DWORD processId)
{
    Release();
    m_process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    m_id = m_process ? processId : 0;
    return m_process != nullptr;
}

bool ChildProcess::Running() const
{
    // A process handle is signalled once the process ends, so a zero wait that times out means it
    // still runs.
    return m_process && WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(DWORD timeoutMs, DWORD* exitCode)
{
    if (!m_process)
        return false;
    if (!PumpUntil([&] { return !Running(); }, timeoutMs))
        return false;
    if (exitCode && !GetExitCodeProcess(m_process, exitCode))
        return false;
    return true;
}

// The handle stays open here, so WaitForExit can still read the exit code, 1 for a process ended
// this way.
void ChildProcess::Terminate()
{
    if (Running()) {
        TerminateProcess(m_process, 1);
        WaitForSingleObject(m_process, kTerminateWaitMs);
    }
}

void ChildProcess::Release()
{
    if (!m_process)
        return;
    Terminate();
    CloseHandle(m_process);
    m_process = nullptr;
    m_id = 0;
}
