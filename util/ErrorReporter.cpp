/*
 * Shows an error in a message box and then appends it to the log. Calls by code load their text
 * first and join the text variants; the fatal ones take the same path and then end the process.
 * The free functions at the end pick the reporter to use, so errors can be reported before the
 * global one exists.
 */
#include "ErrorReporter.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/stat.h>

#include "ProgramPaths.h"
#include "SplashLink.h"

CErrorReporter* g_pErrorReporter = nullptr;

namespace {

// A static inside the function is built on first use, so the folder can be set or read during
// static initialisation too.
CString& LogFolder()
{
    static CString folder;
    return folder;
}

}  // namespace

void CErrorReporter::SetLogFolder(const char* folder)
{
    LogFolder() = folder ? folder : "";
}

CString CErrorReporter::LogPath()
{
    CString folder = LogFolder();
    if (folder.IsEmpty()) {
        InitProgramFolder();
        folder = GetProgramFolder();
    }
    AppendBackslash(folder);
    return folder + kLogFile;
}

CString CErrorReporter::ErrorText(int code)
{
    // Code 4, for example, loads string 24660.
    return LoadStringById(kErrorBase + static_cast<UINT>(code));
}

int CErrorReporter::ShowErrorById(int code, const char* detail, UINT type)
{
    return ShowErrorText(ErrorText(code), detail, type);
}

int CErrorReporter::ShowErrorText(const char* text, const char* detail, UINT type)
{
    // 0 is also the value of MB_OK, so a plain OK box gets the warning icon.
    if (type == 0)
        type = MB_ICONWARNING;
    KillSplashScreen();  // the splash window must not cover the box
    CString caption = LoadStringById(kCaption);
    int answer = VxcMessageBox(VxcMainWindow(), text, caption, type);
    AppendLog(text, detail);
    return answer;
}

void CErrorReporter::FatalError(int code, const char* detail)
{
    FatalErrorText(ErrorText(code), detail);
}

void CErrorReporter::FatalErrorText(const char* text, const char* detail)
{
    ShowErrorText(text, detail, 0);
    // _Exit skips destructors and exit handlers and need not flush streams, so open output is
    // flushed here.
    std::fflush(nullptr);
    std::_Exit(kFatalExitCode);  // nothing is saved
}

void CErrorReporter::AppendLog(const char* text, const char* detail)
{
    const CString path = LogPath();
    struct stat st;
    // Checked before writing: a log of exactly 20000 bytes is kept, and one entry may take it past
    // the limit.
    if (stat(path.c_str(), &st) == 0 && st.st_size > kLogLimit)
        std::remove(path.c_str());
    // Text mode: the C library writes "\r\n" on Windows, "\n" elsewhere.
    FILE* f = std::fopen(path.c_str(), "a");
    if (!f)
        return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char date[16], clock[16];
    std::strftime(date, sizeof date, "%m/%d/%y", &local);
    std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
    std::fprintf(f, "Logged on %s %s\n", date, clock);
    std::fprintf(f, "%s\n", text ? text : "");
    if (detail)
        std::fprintf(f, "%s\n", detail);
    std::fputc('\n', f);
    std::fclose(f);
}

CErrorReporter& CurrentErrorReporter()
{
    static CErrorReporter early;
    return g_pErrorReporter ? *g_pErrorReporter : early;
}

int ReportErrorById(int code, const char* detail, UINT type)
{
    return CurrentErrorReporter().ShowErrorById(code, detail, type);
}

void ReportFatalError(int code, const char* detail)
{
    CurrentErrorReporter().FatalError(code, detail);
}
