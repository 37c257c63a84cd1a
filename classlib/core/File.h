#pragma once
// Files: CFile (binary, over the C library's streams, so both builds share the
// code), CStdioFile (text lines) and CMemFile (a growing block of memory).
// Paths are Windows-1252 texts as the program holds them. Failures of the
// world throw CFileException with the cause, the C library's errno and the
// path. A file closes itself quietly when destroyed; call Close() to hear of
// a failure to write.

#include <cstdio>

#include "CString.h"
#include "Exceptions.h"
#include "Object.h"
#include "Time.h"
#include "WinSeam.h"

struct CFileStatus {
    CTime m_ctime;         // creation (natively: last status change)
    CTime m_mtime;         // last change of the contents
    CTime m_atime;         // last access
    LONG m_size = 0;       // bytes
    BYTE m_attribute = 0;  // CFile::Attribute flags
    char m_szFullName[MAX_PATH] = {};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        // Share modes are accepted and not enforced: the program is the only
        // user of its files.
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,     // create, or truncate an existing file...
        modeNoTruncate = 0x2000, // ...unless this is given too
        typeText = 0x4000,       // CStdioFile only
        typeBinary = 0x8000,
    };
    enum Attribute {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(const char* lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with the cause in *pError when it is given.
    virtual BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);
    BOOL IsOpen() const { return m_pStream != nullptr; }

    // Returns the bytes read: fewer than nCount only at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);
    // Moves to lOff from begin, current or end; returns the new position.
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    virtual DWORD GetLength() const;
    virtual DWORD GetPosition() const;
    // Cuts or extends (with zero bytes) the file to dwNewLen bytes.
    virtual void SetLength(DWORD dwNewLen);
    virtual void Flush();
    virtual void Close();
    // Closes without reporting anything; never throws.
    virtual void Abort();

    // The path as given to Open, and its last component.
    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    void SetFilePath(const char* lpszNewName) { m_strFileName = lpszNewName; }
    BOOL GetStatus(CFileStatus& rStatus) const;

    // Throw CFileException on failure. Rename fails when the new name exists,
    // on both builds.
    static void Remove(const char* lpszFileName);
    static void Rename(const char* lpszOldName, const char* lpszNewName);
    // FALSE when the path does not exist.
    static BOOL GetStatus(const char* lpszFileName, CFileStatus& rStatus);

protected:
    // Opens the stream; text mode matters only on Windows, where "\r\n" on disk
    // is "\n" in memory.
    BOOL OpenStream(const char* lpszFileName, UINT nOpenFlags, bool textMode, CFileException* pError);
    FILE* Stream() const;  // the open stream, or throws
    [[noreturn]] void ThrowErrno(int error) const;
    // The C library needs a seek or a flush between reading and writing.
    void BeforeRead();
    void BeforeWrite();

    FILE* m_pStream = nullptr;
    CString m_strFileName;
    UINT m_nOpenFlags = 0;
    enum class LastOp { none, read, write } m_lastOp = LastOp::none;
};

// A file of text lines: "\n" in memory, "\r\n" on disk on Windows and "\n" on
// disk natively. Reading takes "\r\n" and "\n" as line ends on both builds.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    // Opens the file (text unless typeBinary) or throws CFileException.
    CStdioFile(const char* lpszFileName, UINT nOpenFlags);

    BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // Writes the text as it is; each "\n" ends a line.
    virtual void WriteString(const char* lpsz);
    // The next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& rString);
    // At most nMax - 1 characters, keeping the "\n"; 0 at the end of the file.
    virtual char* ReadString(char* lpsz, UINT nMax);

    using CFile::m_pStream;
};

// A file in memory. It grows by nGrowBytes steps as it is written; a block of
// the caller's can be attached and detached.
class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    explicit CMemFile(UINT nGrowBytes = 1024);
    // Attaches the caller's block (see Attach).
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    // With nGrowBytes 0 the file is the block's nBufferSize bytes and cannot
    // grow past it (writing further throws CMemoryException); the block stays
    // the caller's. With nGrowBytes above 0 the file starts empty and the block
    // passes to the file, which may realloc it: it must come from malloc.
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Gives the block back and leaves the file empty. The caller owns it and
    // frees it with free() unless it attached it without growth.
    BYTE* Detach();
    // The bytes held (GetLength() of them), valid until the next write.
    const BYTE* GetData() const { return m_lpBuffer; }

    BOOL Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetLength() const override { return m_nFileSize; }
    DWORD GetPosition() const override { return m_nPosition; }
    void SetLength(DWORD dwNewLen) override;
    void Flush() override {}
    // Frees the block if the file owns it; the file is then empty.
    void Close() override;
    void Abort() override;

private:
    void GrowTo(size_t needed);
    void Release();

    BYTE* m_lpBuffer = nullptr;
    size_t m_nBufferSize = 0;
    DWORD m_nFileSize = 0;
    DWORD m_nPosition = 0;
    UINT m_nGrowBytes;
    bool m_bOwnsBuffer = true;
};
