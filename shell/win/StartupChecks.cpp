/*
 * Tests at startup whether the temporary folder's drive can be used and whether file locking
 * works. CheckTempSpace reads TEMP, asks for the free space of its drive and returns FALSE if
 * either step fails; low space brings only a warning. CheckShareInstalled locks and unlocks one
 * byte of a work file and returns whether the lock was granted.
 */
#include "StartupChecks.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

#include "Messages.h"
#include "SplashLink.h"
#include "resource.h"

namespace {

constexpr const char* kShareCheckFile = "share.chk";

struct HandleCloser {
    void operator()(HANDLE h) const
    {
        // CreateFile reports failure with INVALID_HANDLE_VALUE, which is not null, so unique_ptr
        // would pass it on to be closed.
        if (h != INVALID_HANDLE_VALUE)
            ::CloseHandle(h);
    }
};
using FileHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

HWND Owner(CWnd* pWnd)
{
    return pWnd ? pWnd->GetSafeHwnd() : nullptr;
}

bool ReadEnvironment(const char* name, std::string& value)
{
    ::SetLastError(ERROR_SUCCESS);
    // With no buffer the call returns the size including the terminator, with one the length
    // without it: for "C:\T" first 5, then 4.
    DWORD n = ::GetEnvironmentVariableA(name, nullptr, 0);
    if (n == 0)
        return ::GetLastError() != ERROR_ENVVAR_NOT_FOUND;  // set, but empty
    std::string buffer(n, '\0');
    DWORD got = ::GetEnvironmentVariableA(name, &buffer[0], n);
    // If the variable grew between the calls, got is not below n and the value is left empty.
    value.assign(buffer.c_str(), got < n ? got : 0);
    return true;
}

}  // namespace

BOOL ReadTempSpace(const char* temp, uint64_t& freeBytes)
{
    // A path without a colon, such as a network share, names no drive and is refused.
    if (!temp || !std::strchr(temp, ':'))
        return FALSE;
    char drive = temp[0];
    if (drive >= 'a' && drive <= 'z')
        drive = static_cast<char>(drive - 'a' + 'A');
    // From "d:\temp" this makes "D:\", so the drive is measured even if the folder does not exist.
    const char root[] = {drive, ':', '\\', '\0'};
    ULARGE_INTEGER available, total, free;
    if (!::GetDiskFreeSpaceExA(root, &available, &total, &free))
        return FALSE;
    // The space open to this user, which a disk quota can make smaller than the total free space.
    freeBytes = available.QuadPart;
    return TRUE;
}

BOOL CheckTempSpace(CWnd* pMainFrame)
{
    std::string temp;
    if (!ReadEnvironment("TEMP", temp)) {
        KillSplashScreen();
        ShowMessageById(Owner(pMainFrame), nullptr, IDS_TEMP_MISSING, MB_OK);
        return FALSE;
    }
    uint64_t freeBytes = 0;
    if (!ReadTempSpace(temp.c_str(), freeBytes)) {
        KillSplashScreen();
        ShowMessageById(Owner(pMainFrame), nullptr, IDS_TEMP_INVALID, MB_OK);
        return FALSE;
    }
    // Low space does not fail the check.
    if (TempSpaceIsLow(freeBytes)) {
        KillSplashScreen();
        // Below 2 MB the count fits the message's 32-bit number.
        CString text;
        text.Format(LoadStringById(IDS_TEMP_LOW), static_cast<long>(freeBytes));
        VxcMessageBox(Owner(pMainFrame), text, LoadStringById(IDS_PRODUCT_CAPTION), MB_OK);
    }
    return TRUE;
}

BOOL CheckShareInstalled(CWnd* pMainFrame)
{
    // Wine locks only through a handle that may write: the work file is opened
    // for reading and writing when it can be, else for reading, else made.
    const DWORD share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    FileHandle file(::CreateFileA(kShareCheckFile, GENERIC_READ | GENERIC_WRITE, share, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        file.reset(::CreateFileA(kShareCheckFile, GENERIC_READ, share, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                 nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        file.reset(::CreateFileA(kShareCheckFile, GENERIC_READ | GENERIC_WRITE, share, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.get() == INVALID_HANDLE_VALUE)
        return TRUE;  // no file to lock: the test is skipped
    // One byte at offset 0 is enough, and a lock may lie past the end of an empty file.
    BOOL locked = ::LockFile(file.get(), 0, 0, 1, 0);
    // Read at once, before the unlocking and closing calls can replace the error code.
    DWORD error = locked ? ERROR_SUCCESS : ::GetLastError();
    if (locked)
        ::UnlockFile(file.get(), 0, 0, 1, 0);
    file.reset();
    // Only this error, meaning locking is not supported, brings the message. A byte locked by
    // another process returns FALSE without one.
    if (!locked && error == ERROR_INVALID_FUNCTION)
        VxcMessageBox(Owner(pMainFrame), LoadStringById(IDS_SHARE_MISSING), "", MB_OK);
    return locked;
}
