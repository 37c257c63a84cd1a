#pragma once
// The file a print-to-file or export job writes. Line feeds reach the disk as
// CR LF on both builds, so a file is the same bytes wherever it was written.
// The text goes to a new file beside the target, which takes the old one's
// place only when every byte was written: a failed job leaves the old file.

#include <string>

#include "SafeFile.h"

class CReportFile {
public:
    CReportFile() = default;
    CReportFile(const CReportFile&) = delete;
    CReportFile& operator=(const CReportFile&) = delete;
    // Gives the bytes up unless Finish() ran.
    ~CReportFile() = default;

    // False when the file cannot be made (a missing folder, no right to write).
    bool Open(const char* path);
    // Writes the text, a lone "\n" as "\r\n"; after a failure it writes
    // nothing more and Failed() answers true.
    void Write(const char* text);
    void Write(const std::string& text) { Write(text.c_str()); }
    bool Failed() const { return m_bFailed; }
    // Puts the file in place; false (and the old file kept) on any failure.
    bool Finish();

private:
    void Flush();

    CSafeFile m_file;
    std::string m_buffer;
    bool m_bOpen = false;
    bool m_bFailed = false;
    char m_chLast = 0;
};
