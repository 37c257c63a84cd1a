/*
 * Gives files three forms over one interface: CFile on a C stream in binary, CStdioFile with text
 * lines, and CMemFile on a block of memory. The two stream classes open through OpenStream, which
 * turns the flags into an fopen mode and stores the stream, name and flags. Reads and writes then
 * check those flags and use m_lastOp to make the switch between directions that C streams require.
 * Open reports failure by FALSE and an optional exception object, while most other operations
 * throw. CMemFile replaces the stream with a buffer, a length and a position, and grows the buffer
 * when it owns it.
 */
#include "File.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

#ifdef _WIN32
typedef struct _stat64 StatBuf;
int StatPath(const char* path, StatBuf* st) { return _stat64(path, st); }
int StatStream(FILE* f, StatBuf* st) { return _fstat64(_fileno(f), st); }
bool IsDirectoryMode(unsigned mode) { return (mode & _S_IFMT) == _S_IFDIR; }
bool IsWritableMode(unsigned mode) { return (mode & _S_IWRITE) != 0; }
#else
typedef struct stat StatBuf;
int StatPath(const char* path, StatBuf* st) { return stat(path, st); }
int StatStream(FILE* f, StatBuf* st) { return fstat(fileno(f), st); }
bool IsDirectoryMode(unsigned mode) { return S_ISDIR(mode); }
// Judges by the owner's write bit, whoever runs the program.
bool IsWritableMode(unsigned mode) { return (mode & S_IWUSR) != 0; }
#endif

bool PathExists(const char* path)
{
    StatBuf st;
    return StatPath(path, &st) == 0;
}

// The folder part of a path ("" when it has none).
std::string ParentOf(const char* path)
{
    std::string p(path ? path : "");
    size_t cut = p.find_last_of("/\\");
    if (cut == std::string::npos)
        return std::string();
    // The separator of a root has to stay: "C:" alone would mean the drive's current folder, and
    // "/" would shrink to "", which stands for no folder. "dir/a.txt" simply gives "dir".
    if (cut == 0 || (cut == 2 && p[1] == ':'))
        return p.substr(0, cut + 1);  // a root: "/" or "C:\"
    return p.substr(0, cut);
}

// The cause of a failed open: a missing folder is a bad path, as on Windows.
int OpenCause(const char* path, int error)
{
    // "missing/a.txt" gives badPath when "missing" does not exist. A plain "a.txt" has no folder
    // part and stays fileNotFound.
    if (error == ENOENT) {
        std::string parent = ParentOf(path);
        if (!parent.empty() && !PathExists(parent.c_str()))
            return CFileException::badPath;
    }
    return CFileException::ErrnoToCause(error);
}

void FillStatus(const StatBuf& st, const char* path, CFileStatus& rStatus)
{
    rStatus.m_ctime = CTime(static_cast<time_t>(st.st_ctime));
    rStatus.m_mtime = CTime(static_cast<time_t>(st.st_mtime));
    rStatus.m_atime = CTime(static_cast<time_t>(st.st_atime));
    rStatus.m_size = static_cast<LONG>(st.st_size);
    rStatus.m_attribute = CFile::normal;
    if (IsDirectoryMode(st.st_mode))
        rStatus.m_attribute |= CFile::directory;
    if (!IsWritableMode(st.st_mode))
        rStatus.m_attribute |= CFile::readOnly;
    // Emptied first, so a missing path or a failed lookup leaves "" and not old contents.
    rStatus.m_szFullName[0] = '\0';
    if (!path || !*path)
        return;
#ifdef _WIN32
    if (!_fullpath(rStatus.m_szFullName, path, MAX_PATH))
        rStatus.m_szFullName[0] = '\0';
#else
    // With a null buffer realpath allocates the result, which must be freed here. It fails for a
    // file that no longer exists, and the name then stays empty.
    if (char* full = realpath(path, nullptr)) {
        std::strncpy(rStatus.m_szFullName, full, MAX_PATH - 1);
        // strncpy writes no terminator when the path fills the space.
        rStatus.m_szFullName[MAX_PATH - 1] = '\0';
        std::free(full);
    }
#endif
}

}  // namespace

// CFile

CFile::CFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    // In a constructor this calls CFile's own Open, so derived classes open the file in their own
    // constructors.
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw error;
}

// A failed last flush goes unnoticed here; call Close first where it matters.
CFile::~CFile()
{
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
}

BOOL CFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Drops typeText, so a plain CFile is binary whatever the caller asks.
    return OpenStream(lpszFileName, nOpenFlags & ~typeText, false, pError);
}

// Opens in steps: drop the old stream, work out the mode, try fopen, refuse folders, then store
// the result. pError is reset at the start, so after success it holds no error.
BOOL CFile::OpenStream(const char* lpszFileName, UINT nOpenFlags, bool textMode, CFileException* pError)
{
    Abort();
    if (pError)
        *pError = CFileException();
    if (!lpszFileName || !*lpszFileName) {
        if (pError)
            *pError = CFileException(CFileException::badPath, -1, lpszFileName);
        return FALSE;
    }

    // The low two bits hold the access mode; the other flags lie above them.
    UINT access = nOpenFlags & 0x3;
    bool create = (nOpenFlags & modeCreate) != 0;
    bool truncate = create && (nOpenFlags & modeNoTruncate) == 0;
    std::string mode;
    // Truncating uses a "w" mode even for read access, since "r" could not create the file.
    // Without truncation, writing uses "r+": "w" would empty the file. That stream can do more
    // than was asked for, which is why Read and Write check the flags themselves.
    if (truncate)
        mode = access == modeWrite ? "w" : "w+";
    else if (access == modeRead)
        mode = "r";
    else
        mode = "r+";
#ifdef _WIN32
    const char* kind = textMode ? "t" : "b";
#else
    // Only Windows knows the letter "t"; elsewhere text mode is the one without "b".
    const char* kind = textMode ? "" : "b";
#endif

    errno = 0;
    FILE* f = std::fopen(lpszFileName, (mode + kind).c_str());
    // Create with modeNoTruncate: an existing file was opened above with its contents, and only a
    // missing one is made here. Going straight to "w+" would have emptied it.
    if (!f && create && !truncate && errno == ENOENT)
        f = std::fopen(lpszFileName, (std::string("w+") + kind).c_str());
    // Saved at once, because the calls below may change errno.
    int error = errno;
    if (f) {
        // A folder opens natively; on Windows it is refused. Refuse it on both.
        StatBuf st;
        if (StatStream(f, &st) == 0 && IsDirectoryMode(st.st_mode)) {
            std::fclose(f);
            f = nullptr;
            error = EACCES;
        }
    }
    if (!f) {
        if (pError)
            *pError = CFileException(OpenCause(lpszFileName, error), error, lpszFileName);
        return FALSE;
    }
    // The members change after success alone, so a failed open leaves the earlier name and flags
    // in place.
    m_pStream = f;
    m_strFileName = lpszFileName;
    m_nOpenFlags = nOpenFlags;
    m_lastOp = LastOp::none;
    return TRUE;
}

FILE* CFile::Stream() const
{
    if (!m_pStream)
        throw CFileException(CFileException::invalidFile, -1, m_strFileName.c_str());
    return m_pStream;
}

void CFile::ThrowErrno(int error) const
{
    throw CFileException(CFileException::ErrnoToCause(error), error, m_strFileName.c_str());
}

void CFile::BeforeRead()
{
    // C allows no read straight after a write on one stream without a flush or a move. The flush
    // also brings a delayed write failure to light before the read.
    if (m_lastOp == LastOp::write && std::fflush(m_pStream) != 0)
        ThrowErrno(errno);
    m_lastOp = LastOp::read;
}

void CFile::BeforeWrite()
{
    // The opposite switch needs a positioning call; moving by 0 from the current place satisfies
    // the rule and stays put.
    if (m_lastOp == LastOp::read && std::fseek(m_pStream, 0, SEEK_CUR) != 0)
        ThrowErrno(errno);
    m_lastOp = LastOp::write;
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    FILE* f = Stream();
    if (nCount == 0)
        return 0;
    if ((m_nOpenFlags & 0x3) == modeWrite)
        throw CFileException(CFileException::accessDenied, EBADF, m_strFileName.c_str());
    BeforeRead();
    errno = 0;
    // Fewer bytes than asked for, or 0, means the end of the file and is no error; ferror tells
    // the two apart.
    size_t got = std::fread(lpBuf, 1, nCount, f);
    if (got < nCount && std::ferror(f)) {
        // The C standard does not oblige fread to set errno, so a failure without one is reported
        // as EIO, which maps to hardIO.
        int error = errno ? errno : EIO;
        // Without this the stream's error mark would make a later short read look like a failure.
        std::clearerr(f);
        ThrowErrno(error);
    }
    return static_cast<UINT>(got);
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    FILE* f = Stream();
    if (nCount == 0)
        return;
    if ((m_nOpenFlags & 0x3) == modeRead)
        throw CFileException(CFileException::accessDenied, EBADF, m_strFileName.c_str());
    BeforeWrite();
    errno = 0;
    // A partial write throws as well. Success means the stream took the bytes; a full disk may
    // show up later, in Flush or Close.
    if (std::fwrite(lpBuf, 1, nCount, f) != nCount) {
        int error = errno ? errno : EIO;
        std::clearerr(f);
        ThrowErrno(error);
    }
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    FILE* f = Stream();
    int whence = nFrom == begin ? SEEK_SET : nFrom == current ? SEEK_CUR : SEEK_END;
    // Relies on end being the largest of the three origins. An unknown value was mapped to
    // SEEK_END above but throws before it is used.
    if (nFrom > end)
        throw CFileException(CFileException::badSeek, EINVAL, m_strFileName.c_str());
    if (std::fseek(f, static_cast<long>(lOff), whence) != 0)
        throw CFileException(CFileException::badSeek, errno, m_strFileName.c_str());
    // The move itself counts as the break between reading and writing, so neither direction needs
    // another.
    m_lastOp = LastOp::none;
    return static_cast<LONG>(std::ftell(f));
}

DWORD CFile::GetLength() const
{
    FILE* f = Stream();
    // The size comes from the system, which does not know of bytes still in the stream's buffer:
    // ten bytes just written to a new file would give 0.
    if (m_lastOp == LastOp::write && std::fflush(f) != 0)
        ThrowErrno(errno);
    StatBuf st;
    if (StatStream(f, &st) != 0)
        ThrowErrno(errno);
    return static_cast<DWORD>(st.st_size);
}

DWORD CFile::GetPosition() const
{
    // ftell counts buffered bytes too, so no flush is needed.
    long pos = std::ftell(Stream());
    if (pos < 0)
        ThrowErrno(errno);
    return static_cast<DWORD>(pos);
}

void CFile::SetLength(DWORD dwNewLen)
{
    FILE* f = Stream();
    if ((m_nOpenFlags & 0x3) == modeRead)
        throw CFileException(CFileException::accessDenied, EBADF, m_strFileName.c_str());
    // Buffered bytes must reach the file before its length changes, or a later flush would write
    // them past the new end.
    if (std::fflush(f) != 0)
        ThrowErrno(errno);
#ifdef _WIN32
    int rc = _chsize_s(_fileno(f), static_cast<__int64>(dwNewLen));
    // _chsize_s returns the error code itself.
    if (rc != 0)
        ThrowErrno(rc);
#else
    if (ftruncate(fileno(f), static_cast<off_t>(dwNewLen)) != 0)
        ThrowErrno(errno);
#endif
    m_lastOp = LastOp::none;
}

void CFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        ThrowErrno(errno);
}

void CFile::Close()
{
    if (!m_pStream)
        return;
    FILE* f = m_pStream;
    // Cleared before fclose, which gives up the stream even when it fails; otherwise the
    // destructor would close it a second time.
    m_pStream = nullptr;
    if (std::fclose(f) != 0)
        ThrowErrno(errno);
}

void CFile::Abort()
{
    if (m_pStream)
        std::fclose(m_pStream);
    m_pStream = nullptr;
}

CString CFile::GetFileName() const
{
    // The later of the two separators counts, so "a\b/c.txt" gives "c.txt".
    int cut = std::max(m_strFileName.ReverseFind('\\'), m_strFileName.ReverseFind('/'));
    return m_strFileName.Mid(cut + 1);
}

BOOL CFile::GetStatus(CFileStatus& rStatus) const
{
    if (!m_pStream)
        return FALSE;
    StatBuf st;
    // Flushed so that m_size includes what was just written.
    if (m_lastOp == LastOp::write)
        std::fflush(m_pStream);
    if (StatStream(m_pStream, &st) != 0)
        return FALSE;
    FillStatus(st, m_strFileName.c_str(), rStatus);
    return TRUE;
}

void CFile::Remove(const char* lpszFileName)
{
    errno = 0;
#ifdef _WIN32
    int rc = std::remove(lpszFileName);
#else
    int rc = unlink(lpszFileName);  // files only, as on Windows
#endif
    if (rc != 0)
        throw CFileException(OpenCause(lpszFileName, errno), errno, lpszFileName);
}

void CFile::Rename(const char* lpszOldName, const char* lpszNewName)
{
    errno = 0;
#ifndef _WIN32
    // POSIX rename replaces an existing target; Windows refuses. Refuse on both.
    if (PathExists(lpszNewName))
        throw CFileException(CFileException::accessDenied, EEXIST, lpszOldName);
#endif
    if (std::rename(lpszOldName, lpszNewName) != 0) {
        // Saved first, since OpenCause may look up the folder and change errno.
        int error = errno;
        int cause = error == EEXIST ? CFileException::accessDenied : OpenCause(lpszOldName, error);
        throw CFileException(cause, error, lpszOldName);
    }
}

BOOL CFile::GetStatus(const char* lpszFileName, CFileStatus& rStatus)
{
    StatBuf st;
    if (!lpszFileName || StatPath(lpszFileName, &st) != 0)
        return FALSE;
    FillStatus(st, lpszFileName, rStatus);
    return TRUE;
}

// CStdioFile

CStdioFile::CStdioFile(const char* lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        throw error;
}

BOOL CStdioFile::Open(const char* lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Text is the default; typeBinary alone turns it off.
    return OpenStream(lpszFileName, nOpenFlags, (nOpenFlags & typeBinary) == 0, pError);
}

void CStdioFile::WriteString(const char* lpsz)
{
    // Called for its check: writing an empty or null string to a closed file throws too. No line
    // end is added to the text.
    Stream();
    if (lpsz && *lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

BOOL CStdioFile::ReadString(CString& rString)
{
    FILE* f = Stream();
    if ((m_nOpenFlags & 0x3) == modeWrite)
        throw CFileException(CFileException::accessDenied, EBADF, m_strFileName.c_str());
    BeforeRead();
    std::string line;
    // Tells an empty line (TRUE with "") from the end of the file (FALSE). A last line without
    // "\n" still returns TRUE.
    bool any = false;
    char chunk[256];
    for (;;) {
        errno = 0;
        // Each round takes up to 255 characters, so a line of 600 needs three: 255, 255 and 90
        // with its "\n". A chunk without "\n" means that the line goes on or the file ends.
        if (!std::fgets(chunk, sizeof chunk, f)) {
            if (std::ferror(f)) {
                int error = errno ? errno : EIO;
                std::clearerr(f);
                ThrowErrno(error);
            }
            break;
        }
        any = true;
        line += chunk;
        if (!line.empty() && line.back() == '\n')
            break;
    }
    if (!line.empty() && line.back() == '\n')
        line.pop_back();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();  // a "\r\n" file read natively
    rString = CString(line);
    return any ? TRUE : FALSE;
}

// Unlike the CString form, this one keeps the "\n" and stops after nMax - 1 characters, so a long
// line comes in pieces.
char* CStdioFile::ReadString(char* lpsz, UINT nMax)
{
    FILE* f = Stream();
    if (!lpsz || nMax == 0)
        return nullptr;
    if ((m_nOpenFlags & 0x3) == modeWrite)
        throw CFileException(CFileException::accessDenied, EBADF, m_strFileName.c_str());
    BeforeRead();
    errno = 0;
    // fgets takes an int, so a larger count is limited to keep it from turning negative.
    if (!std::fgets(lpsz, static_cast<int>(std::min<UINT>(nMax, 0x7FFFFFFF)), f)) {
        lpsz[0] = '\0';
        if (std::ferror(f)) {
            int error = errno ? errno : EIO;
            std::clearerr(f);
            ThrowErrno(error);
        }
        return nullptr;
    }
    size_t n = std::strlen(lpsz);
    // Makes "ab\r\n" into "ab\n", so callers see one kind of line end.
    if (n >= 2 && lpsz[n - 2] == '\r' && lpsz[n - 1] == '\n') {
        lpsz[n - 2] = '\n';
        lpsz[n - 1] = '\0';
    }
    return lpsz;
}

// CMemFile

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes ? nGrowBytes : 1024) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(nGrowBytes)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile()
{
    Release();
}

void CMemFile::Release()
{
    if (m_bOwnsBuffer)
        std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = 0;
    m_nFileSize = 0;
    m_nPosition = 0;
    // An empty file counts as the owner, so the next write may allocate; GrowTo refuses otherwise.
    // m_nGrowBytes is left for the caller to set.
    m_bOwnsBuffer = true;
}

// nGrowBytes decides the meaning of the block. With 0, a block of 100 bytes is a file of length
// 100, fixed in size, that the caller still frees. With 16, the same block is mere capacity for a
// file of length 0, and it now belongs to this object, which may realloc or free it; it must then
// come from malloc.
void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    Release();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = lpBuffer ? nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_nFileSize = nGrowBytes == 0 ? static_cast<DWORD>(m_nBufferSize) : 0;
    m_bOwnsBuffer = nGrowBytes != 0;
}

// Hands the block over and leaves an empty file that can grow again. The length is reset as well,
// so ask for it before. A block allocated here has to be released with std::free.
BYTE* CMemFile::Detach()
{
    BYTE* block = m_lpBuffer;
    m_bOwnsBuffer = false;  // the caller has it now
    Release();
    if (m_nGrowBytes == 0)
        m_nGrowBytes = 1024;
    return block;
}

BOOL CMemFile::Open(const char* lpszFileName, UINT, CFileException* pError)
{
    // A memory file has no path to open.
    if (pError)
        *pError = CFileException(CFileException::generic, -1, lpszFileName);
    return FALSE;
}

void CMemFile::GrowTo(size_t needed)
{
    if (needed <= m_nBufferSize)
        return;
    if (m_nGrowBytes == 0 || !m_bOwnsBuffer)
        throw CMemoryException();  // a fixed block of the caller's
    // At least half again as large, so many small writes stay linear.
    size_t size = std::max(needed, m_nBufferSize + m_nBufferSize / 2);
    // Rounds up to whole steps. With steps of 1024, a first write of 10 bytes allocates 1024;
    // needing 1025 then takes the larger of 1025 and 1536 and rounds it to 2048.
    size = (size + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    // Kept apart from m_lpBuffer, because a failed realloc leaves the old block valid and still
    // owned.
    BYTE* grown = static_cast<BYTE*>(std::realloc(m_lpBuffer, size));
    if (!grown)
        throw CMemoryException();
    m_lpBuffer = grown;
    m_nBufferSize = size;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // A position at or past the end reads nothing; without this test the unsigned subtraction
    // below would wrap to a huge count.
    if (nCount == 0 || m_nPosition >= m_nFileSize)
        return 0;
    UINT n = std::min<UINT>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, n);
    m_nPosition += n;
    return n;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0)
        return;
    // Summed in 64 bits so that it cannot wrap; positions are 32-bit, which sets the limit.
    uint64_t end = static_cast<uint64_t>(m_nPosition) + nCount;
    if (end > 0xFFFFFFFFu)
        throw CMemoryException();
    // Grown before anything changes, so when it throws the contents, length and position are as
    // before.
    GrowTo(static_cast<size_t>(end));
    // realloc does not clear new memory, and the block may hold bytes cut off by SetLength. With
    // length 4 and position 10, bytes 4 to 9 become zero.
    if (m_nPosition > m_nFileSize)
        std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);  // a gap after a seek
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = static_cast<DWORD>(end);
    m_nFileSize = std::max(m_nFileSize, m_nPosition);
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    int64_t base = nFrom == begin ? 0 : nFrom == current ? m_nPosition : m_nFileSize;
    int64_t pos = base + lOff;
    // A position past the end is allowed and changes neither length nor buffer until something is
    // written. The upper limit keeps the result within the signed return value.
    if (nFrom > end || pos < 0 || pos > 0x7FFFFFFF)
        throw CFileException(CFileException::badSeek, EINVAL, m_strFileName.c_str());
    m_nPosition = static_cast<DWORD>(pos);
    return static_cast<LONG>(pos);
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    if (dwNewLen > m_nFileSize) {
        GrowTo(dwNewLen);
        std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    }
    // Shrinking keeps the block at its size, so later writes can reuse it.
    m_nFileSize = dwNewLen;
    // A position beyond the new end is pulled back to it; lengthening leaves the position alone.
    m_nPosition = std::min(m_nPosition, dwNewLen);
}

void CMemFile::Close()
{
    // The contents are gone after this. A fixed block goes back to its caller untouched, and the
    // file can then be written again as a growing one.
    Release();
    if (m_nGrowBytes == 0)
        m_nGrowBytes = 1024;
}

void CMemFile::Abort()
{
    Close();
}
