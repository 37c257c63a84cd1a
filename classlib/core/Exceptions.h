#pragma once
// The class library's exceptions, thrown by value and caught by reference.

#include <exception>

#include "CString.h"
#include "Object.h"

class CException : public CObject, public std::exception {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    // The user-facing description of the failure.
    virtual BOOL GetErrorMessage(char* buffer, UINT size, UINT* helpContext = nullptr) const;
    virtual CString GetErrorText() const { return CString("Unknown error"); }
    const char* what() const noexcept override;

private:
    mutable CString m_what;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CString GetErrorText() const override { return CString("Out of memory."); }
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum Cause {
        none, generic, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
        removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation,
        diskFull, endOfFile
    };
    explicit CFileException(int cause = none, LONG osError = -1, const char* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    CString GetErrorText() const override;
    // Maps an errno value of the C library to a cause.
    static int ErrnoToCause(int error);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum Cause { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    explicit CArchiveException(int cause = none, const char* fileName = nullptr)
        : m_cause(cause), m_strFileName(fileName) {}
    CString GetErrorText() const override;

    int m_cause;
    CString m_strFileName;
};

// A failure reported by the ODBC driver: its return code, the driver's message
// and the SQLSTATE with the native error.
class CDBException : public CException {
    DECLARE_DYNAMIC(CDBException)
public:
    explicit CDBException(short retCode = 0) : m_nRetCode(retCode) {}
    CString GetErrorText() const override { return m_strError; }

    short m_nRetCode;
    CString m_strError;
    CString m_strStateNativeOrigin;
};
