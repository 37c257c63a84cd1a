#pragma once
// A file written whole or not at all. The bytes go to a new file beside the
// target ("<target>.new"); Commit() flushes them to the disk, closes the new
// file and renames it over the target in one step. Until then, and after any
// failure, the target keeps every byte it had. A CSafeFile destroyed or
// aborted without a commit removes its new file.

#include "File.h"

class CSafeFile : public CFile {
    DECLARE_DYNAMIC(CSafeFile)
public:
    CSafeFile() = default;
    // Opens the new file for writing or throws CFileException.
    explicit CSafeFile(const char* lpszTarget, UINT nOpenFlags = modeWrite | modeCreate | typeBinary);
    ~CSafeFile() override;

    // The target is lpszTarget; modeWrite and modeCreate are implied. FALSE
    // when the new file cannot be made (a missing or read-only folder).
    BOOL Open(const char* lpszTarget, UINT nOpenFlags, CFileException* pError = nullptr) override;
    // Puts the written bytes in place of the target. FALSE, with the cause in
    // *pError, when a flush, the close or the rename fails; the target is then
    // unchanged and the new file is gone.
    BOOL Commit(CFileException* pError = nullptr);
    // Closing without Commit gives the bytes up: Close() and Abort() remove
    // the new file and leave the target as it was.
    void Close() override;
    void Abort() override;

    CString GetTargetPath() const { return m_strTarget; }

    // Writes the bytes as the whole new content of the target, through a new
    // file and a commit; FALSE (the target as it was) on any failure.
    static BOOL WriteWhole(const char* lpszTarget, const void* lpBuf, size_t nCount);

    // Renames lpszFrom over lpszTo, replacing it when it exists (Windows
    // refuses a plain rename onto an existing file). Throws CFileException.
    static void ReplaceFile(const char* lpszFrom, const char* lpszTo);

private:
    void Discard();

    CString m_strTarget;
};
