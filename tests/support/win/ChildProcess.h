#pragma once
// A program a test starts (or takes over by process id) and must not leave behind:
// a process still running when the object goes is terminated.

#include <windows.h>

#include <string>

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&& other) noexcept;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts exePath with the arguments after its quoted name; the show-window value
    // reaches the program as its WinMain show command.
    bool Start(const std::string& exePath, const std::string& arguments = std::string(),
               int showCommand = SW_SHOWNORMAL, const std::string& workingFolder = std::string());
    // Takes over a process that some other program started.
    bool Attach(DWORD processId);

    DWORD Id() const { return m_id; }
    bool Running() const;
    // Waits, keeping this thread's messages moving; true when the process ended.
    bool WaitForExit(DWORD timeoutMs, DWORD* exitCode = nullptr);
    void Terminate();

private:
    void Release();

    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};

// The full Windows form of a path (drive, backslashes) as the file system gives it.
std::string WindowsPath(const std::string& path);
