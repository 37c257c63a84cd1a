#pragma once
// Archives: the class library's binary form of objects over a file.
//
// Every number is little-endian in its own width: BYTE and char 1 byte, WORD
// and short 2, int32_t/uint32_t (LONG/DWORD) and float 4, double 8 (IEEE).
// There are no operators for types whose width differs between builds.
// A text is its length and its characters without a terminator: a length
// below 255 as one byte; else the byte 0xFF and a 16-bit length; past 0xFFFE
// the bytes FF FF FF and a 32-bit length.
// Object references: a null pointer is the WORD 0. The first object of a class
// not seen before is preceded by WORD 0xFFFF, the class's WORD schema, the WORD
// length of its name and the name's characters; a class seen before by WORD
// 0x8000 | the class's index. An object written before is its WORD index.
// Indices count classes and objects together from 1 in the order they first
// appear. Past 0x7FFE the WORD 0x7FFF is followed by a 32-bit index (classes
// with the high bit set), so large archives stay readable.
// Counts of collections are a WORD, or 0xFFFF and a 32-bit count past 0xFFFE.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "CString.h"
#include "Exceptions.h"
#include "Object.h"
#include "WinSeam.h"

class CFile;
class CDocument;

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The archive reads or writes pFile through a buffer of nBufSize bytes; the
    // file stays the caller's. Close the archive before the file.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    // Writes out what is buffered (quietly) unless closed or aborted before.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsStoring() const { return !m_bLoading; }
    BOOL IsBufferEmpty() const { return m_nCur == m_nEnd; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being loaded, read from its class tag; valid
    // once inside that object's Serialize (reading it resets it to -1).
    UINT GetObjectSchema();

    // Writes the buffer to the file and flushes the file (storing only).
    void Flush();
    // Flushes when storing and lets go of the file; the archive is done.
    void Close();
    // Lets go of the file without writing what is buffered; never throws.
    void Abort();

    // Raw bytes. Read returns how many it got (fewer at the end of the file).
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Text lines: WriteString writes the characters as they are (no length,
    // no line end added); ReadString reads up to a "\n" and drops the line end
    // ("\r\n" or "\n"); FALSE at the end of the file with nothing read.
    void WriteString(const char* lpsz);
    BOOL ReadString(CString& rString);
    // At most nMax - 1 characters, keeping the "\n"; 0 at the end of the file.
    char* ReadString(char* lpsz, UINT nMax);

    // Object references (see the top of this header).
    void WriteObject(const CObject* pOb);
    // Reads an object reference; the object must be of pClassRefRequested or
    // derived from it (0 accepts any). New objects are created by class name.
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // ReadObject for an owning container: the object must be made by this
    // read (or be null). A back reference to an object loaded before would
    // give it a second owner, and is refused with badIndex.
    CObject* ReadOwnedObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    // Reads a class tag. An object tag gives 0 with the tag in *pObTag, or
    // badIndex without pObTag.
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr,
                                   UINT* pSchema = nullptr, DWORD* pObTag = nullptr);
    // WriteClass when storing, ReadClass (checked against pClassRef) when loading.
    void SerializeClass(const CRuntimeClass* pClassRef);
    // Enters an object in the index table without writing or reading it, so
    // later references to it are indices (both directions must map alike).
    void MapObject(const CObject* pOb);

    // Element counts of collections (see the top of this header).
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    CArchive& operator<<(BYTE by) { Put(&by, 1); return *this; }
    CArchive& operator<<(char ch) { Put(&ch, 1); return *this; }
    CArchive& operator<<(signed char ch) { Put(&ch, 1); return *this; }
    CArchive& operator<<(uint16_t w) { return PutLE(w); }
    CArchive& operator<<(int16_t n) { return PutLE(static_cast<uint16_t>(n)); }
    CArchive& operator<<(uint32_t dw) { return PutLE(dw); }
    CArchive& operator<<(int32_t l) { return PutLE(static_cast<uint32_t>(l)); }
#ifdef _WIN32
    // LONG and DWORD are long there, distinct from int32_t and uint32_t.
    CArchive& operator<<(LONG l) { return PutLE(static_cast<uint32_t>(l)); }
    CArchive& operator<<(DWORD dw) { return PutLE(static_cast<uint32_t>(dw)); }
#endif
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);
    CArchive& operator<<(bool) = delete;  // give the width: BYTE, WORD or int32_t

    CArchive& operator>>(BYTE& by) { Get(&by, 1); return *this; }
    CArchive& operator>>(char& ch) { Get(&ch, 1); return *this; }
    CArchive& operator>>(signed char& ch) { Get(&ch, 1); return *this; }
    CArchive& operator>>(uint16_t& w) { w = GetLE<uint16_t>(); return *this; }
    CArchive& operator>>(int16_t& n) { n = static_cast<int16_t>(GetLE<uint16_t>()); return *this; }
    CArchive& operator>>(uint32_t& dw) { dw = GetLE<uint32_t>(); return *this; }
    CArchive& operator>>(int32_t& l) { l = static_cast<int32_t>(GetLE<uint32_t>()); return *this; }
#ifdef _WIN32
    CArchive& operator>>(LONG& l) { l = static_cast<LONG>(GetLE<uint32_t>()); return *this; }
    CArchive& operator>>(DWORD& dw) { dw = GetLE<uint32_t>(); return *this; }
#endif
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);
    CArchive& operator>>(bool&) = delete;

    // The document being loaded or stored, for the objects that need it.
    CDocument* m_pDocument = nullptr;

private:
    CObject* ReadObjectFor(const CRuntimeClass* pClassRefRequested, bool bOwner);

    struct LoadEntry {
        const CRuntimeClass* pClass;  // a class entry, or the class of the object
        CObject* pObject;             // 0 for a class, or an object that failed to load
        bool bObject;                 // an object entry
        bool bHandedOut;              // returned by index while still loading
    };

    template <class U>
    CArchive& PutLE(U v)
    {
        BYTE b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i)
            b[i] = static_cast<BYTE>(v >> (8 * i));
        Put(b, sizeof(U));
        return *this;
    }
    template <class U>
    U GetLE()
    {
        BYTE b[sizeof(U)];
        Get(b, sizeof(U));
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            v = static_cast<U>(v | static_cast<U>(static_cast<U>(b[i]) << (8 * i)));
        return v;
    }
    void Put(const void* p, size_t n)
    {
        if (!m_bLoading && m_pFile && m_nBufSize - m_nCur >= n) {
            const BYTE* s = static_cast<const BYTE*>(p);
            for (size_t i = 0; i < n; ++i)
                m_buf[m_nCur + i] = s[i];
            m_nCur += n;
        } else {
            PutSlow(p, n);
        }
    }
    // Reads exactly n bytes or throws endOfFile.
    void Get(void* p, size_t n)
    {
        if (m_bLoading && m_nEnd - m_nCur >= n) {
            BYTE* d = static_cast<BYTE*>(p);
            for (size_t i = 0; i < n; ++i)
                d[i] = m_buf[m_nCur + i];
            m_nCur += n;
        } else {
            GetSlow(p, n);
        }
    }
    void PutSlow(const void* p, size_t n);
    void GetSlow(void* p, size_t n);
    size_t FillBuffer();       // loading: reads more of the file; 0 at its end
    void WriteBuffer();        // storing: hands the buffer to the file
    void CheckOpen(bool loading) const;
    [[noreturn]] void Fail(int cause) const;
    DWORD ReadTag();
    void WriteTag(DWORD index, bool isClass);
    DWORD NextIndex();
    const CRuntimeClass* ReadNewClass(UINT* pSchema);
    const CRuntimeClass* ClassAt(DWORD index);

    CFile* m_pFile;
    bool m_bLoading;
    bool m_bFlushOnDelete;
    std::vector<BYTE> m_buf;
    size_t m_nBufSize;
    size_t m_nCur = 0;  // storing: bytes buffered; loading: next byte to read
    size_t m_nEnd = 0;  // loading: end of the bytes in the buffer
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    DWORD m_nMapCount = 1;  // next index; 0 is the null tag
    std::unordered_map<const void*, DWORD> m_storeMap;  // classes and objects written
    std::vector<LoadEntry> m_loadArray;                 // by index; entry 0 is the null tag
};

CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
CArchive& operator<<(CArchive& ar, const CString& string);
CArchive& operator<<(CArchive& ar, const char* text);
CArchive& operator>>(CArchive& ar, CString& string);
