/*
 * Turns the library's exceptions into readable text. GetErrorMessage and what both ask the virtual
 * GetErrorText, so a derived class supplies its wording once. The file and archive classes choose
 * a sentence by cause and add the file name, and ErrnoToCause supplies the causes for failures of
 * the C library.
 */
#include "Exceptions.h"

#include <cerrno>
#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CDBException, CException)

BOOL CException::GetErrorMessage(char* buffer, UINT size, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (!buffer || size == 0)
        return FALSE;
    CString text = GetErrorText();
    // Keeps a byte for the terminator and cuts the rest: "Out of memory." in a buffer of 5 becomes
    // "Out ". A cut text still returns TRUE.
    size_t n = std::min<size_t>(static_cast<size_t>(text.GetLength()), size - 1);
    std::memcpy(buffer, text.c_str(), n);
    buffer[n] = '\0';
    return TRUE;
}

const char* CException::what() const noexcept
{
    try {
        // Kept in the object because the caller gets a bare pointer; it holds until the next
        // what() or the end of the exception. Building the text may itself throw, which noexcept
        // would turn into termination, hence the catch.
        m_what = GetErrorText();
        return m_what.c_str();
    } catch (...) {
        return "exception";
    }
}

CString CFileException::GetErrorText() const
{
    // Indexed by cause, so the order must follow CFileException::Cause entry by entry.
    static const char* const causes[] = {
        "No error occurred",
        "An unspecified error occurred",
        "The file could not be located",
        "All or part of the path is invalid",
        "The permitted number of open files was exceeded",
        "The file could not be accessed",
        "There was an attempt to use an invalid file handle",
        "The current working directory cannot be removed",
        "There are no more directory entries",
        "There was an error trying to set the file pointer",
        "There was a hardware error",
        "A sharing violation occurred",
        "There was an attempt to lock a region that was already locked",
        "The disk is full",
        "The end of file was reached",
    };
    // m_cause is a public int, so a value outside the enum is possible; it reads as generic
    // instead of indexing past the table.
    int c = (m_cause >= none && m_cause <= endOfFile) ? m_cause : generic;
    CString text = causes[c];
    if (!m_strFileName.IsEmpty())
        text += CString(": ") + m_strFileName;
    // The default of -1 means that no system error is known. ENOENT for "a.txt" gives "The file
    // could not be located: a.txt (...)", with the system's own words in the brackets.
    if (m_lOsError > 0) {
        text += " (";
        text += std::strerror(static_cast<int>(m_lOsError));
        text += ")";
    }
    return text;
}

// Errors without a case of their own become generic. ENOENT alone cannot tell a missing file from
// a missing folder; OpenCause in File.cpp separates the two.
int CFileException::ErrnoToCause(int error)
{
    switch (error) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    case ESPIPE:
    case EINVAL: return badSeek;
    default: return generic;
    }
}

CString CArchiveException::GetErrorText() const
{
    // Same rule as for files: the order is that of CArchiveException::Cause.
    static const char* const causes[] = {
        "No error occurred",
        "An unspecified archive error occurred",
        "There was an attempt to write to an archive opened for loading",
        "The end of the archive was reached",
        "There was an attempt to read from an archive opened for storing",
        "The archive holds an invalid object reference",
        "The archive names a class that is not known",
        "The archive holds an object of another schema",
    };
    int c = (m_cause >= none && m_cause <= badSchema) ? m_cause : generic;
    CString text = causes[c];
    if (!m_strFileName.IsEmpty())
        text += CString(": ") + m_strFileName;
    return text;
}
