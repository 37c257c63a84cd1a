/*
 * Writes go to a sibling of the target, and the target changes only through one final rename. Open
 * starts the sibling, inherited writes fill it, and Commit syncs, closes and renames it, while
 * Close, Abort and the destructor drop it through Discard. The stream pointer is the shared state:
 * while it is set, there is an uncommitted file to remove.
 */
#include "SafeFile.h"

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

IMPLEMENT_DYNAMIC(CSafeFile, CFile)

namespace {

CString NewFileName(const char* target) { return CString(target) + ".new"; }

// The bytes must be on the disk before the rename makes them the file.
int SyncStream(FILE* f)
{
    // fflush hands the C library's buffer to the system first, since the sync below covers only
    // what has arrived there. A failure that left errno at 0 becomes EIO, because Commit reads 0
    // as success.
    if (std::fflush(f) != 0)
        return errno ? errno : EIO;
#ifdef _WIN32
    if (_commit(_fileno(f)) != 0)
        return errno ? errno : EIO;
#else
    if (fsync(fileno(f)) != 0 && errno != EINVAL)
        return errno;
#endif
    return 0;
}

}  // namespace

CSafeFile::CSafeFile(const char* lpszTarget, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszTarget, nOpenFlags, &error))
        throw error;
}

CSafeFile::~CSafeFile()
{
    Discard();
}

BOOL CSafeFile::Open(const char* lpszTarget, UINT nOpenFlags, CFileException* pError)
{
    Discard();
    m_strTarget = lpszTarget ? lpszTarget : "";
    // Clearing modeNoTruncate makes a leftover new file start empty, so its old bytes cannot trail
    // the new ones.
    UINT flags = (nOpenFlags & ~(UINT)(modeRead | modeReadWrite | modeNoTruncate)) | modeWrite | modeCreate;
    if (!CFile::Open(NewFileName(m_strTarget.c_str()).c_str(), flags, pError))
        return FALSE;
    return TRUE;
}

BOOL CSafeFile::Commit(CFileException* pError)
{
    if (!m_pStream) {
        if (pError)
            *pError = CFileException(CFileException::invalidFile, -1, m_strTarget.c_str());
        return FALSE;
    }
    CString newName = m_strFileName;
    FILE* f = m_pStream;
    // Cleared before the steps that can fail, so a later Discard neither closes the stream twice
    // nor removes a file by this name.
    m_pStream = nullptr;
    int error = SyncStream(f);
    if (std::fclose(f) != 0 && error == 0)
        error = errno ? errno : EIO;
    try {
        if (error != 0)
            throw CFileException(CFileException::ErrnoToCause(error), error, m_strTarget.c_str());
        ReplaceFile(newName.c_str(), m_strTarget.c_str());
    } catch (const CFileException& e) {
        std::remove(newName.c_str());
        if (pError)
            *pError = e;
        return FALSE;
    }
    return TRUE;
}

void CSafeFile::Close()
{
    Discard();
}

void CSafeFile::Abort()
{
    Discard();
}

void CSafeFile::Discard()
{
    if (!m_pStream)
        return;
    std::fclose(m_pStream);
    m_pStream = nullptr;
    std::remove(m_strFileName.c_str());
}

BOOL CSafeFile::WriteWhole(const char* lpszTarget, const void* lpBuf, size_t nCount)
{
    CSafeFile file;
    if (!file.Open(lpszTarget, modeWrite | typeBinary))
        return FALSE;
    try {
        file.Write(lpBuf, static_cast<UINT>(nCount));
    } catch (const CFileException&) {
        // The destructor removes the partly written file.
        return FALSE;
    }
    return file.Commit();
}

void CSafeFile::ReplaceFile(const char* lpszFrom, const char* lpszTo)
{
#ifdef _WIN32
    if (!MoveFileExA(lpszFrom, lpszTo, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DWORD code = GetLastError();
        // Windows codes become errno values so that both builds share ErrnoToCause; codes not
        // listed count as EIO.
        int error = code == ERROR_ACCESS_DENIED ? EACCES : code == ERROR_PATH_NOT_FOUND ? ENOENT : EIO;
        throw CFileException(CFileException::ErrnoToCause(error), error, lpszTo);
    }
#else
    if (std::rename(lpszFrom, lpszTo) != 0) {
        int error = errno;
        throw CFileException(CFileException::ErrnoToCause(error), error, lpszTo);
    }
#endif
}
