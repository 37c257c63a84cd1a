#pragma once
// Failures shown in a box captioned "Culinex Error Message" and appended to the
// error log "log.txt" in the program's folder; the fatal variants end the
// program with exit code 255.

#include "CString.h"

class CErrorReporter {
public:
    static constexpr UINT kErrorBase = 24656;     // string of error code n: 24656 + n
    static constexpr UINT kCaption = 24860;
    static constexpr long kLogLimit = 20000;      // a larger log is started anew
    static constexpr const char* kLogFile = "log.txt";
    static constexpr int kFatalExitCode = 255;

    int ShowErrorById(int code, const char* detail = nullptr, UINT type = 0);
    int ShowErrorText(const char* text, const char* detail = nullptr, UINT type = 0);
    [[noreturn]] void FatalError(int code, const char* detail);
    [[noreturn]] void FatalErrorText(const char* text, const char* detail);
    void AppendLog(const char* text, const char* detail = nullptr);

    static CString ErrorText(int code);
    // The log's full path: in the folder set here (tests give a scratch
    // one; empty: none set), else the program's folder, never the current one.
    static CString LogPath();
    static void SetLogFolder(const char* folder);
};

extern CErrorReporter* g_pErrorReporter;

// g_pErrorReporter, or a reporter of its own while that does not exist yet
// (early start-up, tests of the data layer): the same boxes and log.
CErrorReporter& CurrentErrorReporter();

// Through the current reporter.
int ReportErrorById(int code, const char* detail = nullptr, UINT type = 0);
[[noreturn]] void ReportFatalError(int code, const char* detail);
