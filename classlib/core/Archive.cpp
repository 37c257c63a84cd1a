/*
 * Moves numbers, texts and graphs of objects between memory and a CFile through one buffer, in one
 * direction per archive. Storing gives each class and object an index when it is first written and
 * writes only that index afterwards; loading hands out the same indices in the same order, so
 * shared and circular references come back as the same pointers. Reading must therefore follow the
 * order of writing exactly. Errors are thrown as CArchiveException. Close must be called to learn
 * of a failed last write, because the destructor swallows it; neither closes the file.
 */
#include "Archive.h"

#include <algorithm>
#include <cstring>

#include "File.h"

namespace {

const WORD kNullTag = 0;
const WORD kNewClassTag = 0xFFFF;
// A 16-bit tag with this bit set is a class index, without it an object index. Indices in this
// form stop at 0x7FFE, so the largest class tag is 0xFFFE and cannot be taken for kNewClassTag.
const WORD kClassTag = 0x8000;
const WORD kBigObjectTag = 0x7FFF;    // a 32-bit tag follows
const DWORD kBigClassTag = 0x80000000;
// Keeps each index clear of the top bit, which marks classes in the 32-bit form.
const DWORD kMaxMapCount = 0x3FFFFFFE;
const UINT kMaxClassName = 64;        // longer names are not ours: badClass
const size_t kTextChunk = 4096;       // texts are read in steps, so a damaged length costs nothing

}  // namespace

// A buffer size below 128, zero and negative values included, becomes 128.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize)
    : m_pFile(pFile),
      m_bLoading((nMode & load) != 0),
      m_bFlushOnDelete((nMode & bNoFlushOnDelete) == 0),
      m_nBufSize(static_cast<size_t>(std::max(nBufSize, 128)))
{
    m_buf.resize(m_nBufSize);
    // Slot 0 stands for the null tag, so that an entry's position in the array equals its index in
    // the archive.
    m_loadArray.push_back(LoadEntry{nullptr, nullptr, false, false});
}

CArchive::~CArchive()
{
    // After Close or Abort the file pointer is null, and nothing is written here.
    if (m_pFile && !m_bLoading && m_bFlushOnDelete) {
        try {
            WriteBuffer();
        } catch (...) {
            // A destructor must not throw; Close() reports write failures.
        }
    }
    m_pFile = nullptr;
}

UINT CArchive::GetObjectSchema()
{
    // The schema is handed out once: a second call gets the largest UINT, until ReadObjectFor sets
    // the value for the next object.
    UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

void CArchive::Fail(int cause) const
{
    throw CArchiveException(cause, m_pFile ? m_pFile->GetFilePath().c_str() : nullptr);
}

void CArchive::CheckOpen(bool loading) const
{
    // A closed archive is reported first, as generic; after that the error tells which direction
    // was wrong.
    if (!m_pFile)
        Fail(CArchiveException::generic);
    if (loading && !m_bLoading)
        Fail(CArchiveException::writeOnly);
    if (!loading && m_bLoading)
        Fail(CArchiveException::readOnly);
}

void CArchive::WriteBuffer()
{
    if (m_nCur > 0) {
        size_t n = m_nCur;
        m_nCur = 0;  // a failed write is not retried by the destructor
        m_pFile->Write(m_buf.data(), static_cast<UINT>(n));
    }
}

// Moves the unread bytes to the front and reads the file into the space behind them. With a buffer
// of 128 and 8 bytes unread, up to 120 are added. Returns only the count of new bytes, so 0 means
// that nothing more came.
size_t CArchive::FillBuffer()
{
    if (m_nCur < m_nEnd)
        std::memmove(m_buf.data(), m_buf.data() + m_nCur, m_nEnd - m_nCur);
    m_nEnd -= m_nCur;
    m_nCur = 0;
    UINT got = m_pFile->Read(m_buf.data() + m_nEnd, static_cast<UINT>(m_nBufSize - m_nEnd));
    m_nEnd += got;
    return got;
}

void CArchive::PutSlow(const void* p, size_t n)
{
    CheckOpen(false);
    const BYTE* s = static_cast<const BYTE*>(p);
    while (n > 0) {
        // A full buffer is written only when more bytes follow. With 120 of 128 bytes used,
        // storing 20 fills in 8, writes 128 and keeps 12.
        if (m_nCur == m_nBufSize)
            WriteBuffer();
        size_t step = std::min(n, m_nBufSize - m_nCur);
        std::memcpy(m_buf.data() + m_nCur, s, step);
        m_nCur += step;
        s += step;
        n -= step;
    }
}

void CArchive::GetSlow(void* p, size_t n)
{
    CheckOpen(true);
    // All or nothing for the caller: a short read throws, though the bytes that were there have
    // been consumed.
    if (Read(p, static_cast<UINT>(n)) != n)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Flush()
{
    if (!m_pFile || m_bLoading)
        return;
    WriteBuffer();
    m_pFile->Flush();
}

void CArchive::Close()
{
    if (!m_pFile)
        return;
    // If the flush throws, the lines below are not reached and the archive stays attached to its
    // file.
    if (!m_bLoading)
        Flush();
    m_nCur = m_nEnd = 0;
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    // Bytes still in the buffer are dropped, which is the difference from Close.
    m_nCur = m_nEnd = 0;
    m_pFile = nullptr;
}

// Returns fewer bytes than asked for only when the file gives no more; it is up to the caller to
// treat that as an error.
UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckOpen(true);
    BYTE* d = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        // The buffer must be empty before the file is read directly, or bytes would come out of
        // order. With a buffer of 4096 and 100 bytes in it, a read of 10,000 takes those 100 first
        // and the other 9,900 straight from the file.
        if (m_nCur == m_nEnd) {
            // A large read goes straight to the file.
            if (nMax - done >= m_nBufSize) {
                UINT got = m_pFile->Read(d + done, nMax - done);
                done += got;
                if (got == 0)
                    break;
                // A short but nonzero read is no end of file, so the loop asks again.
                continue;
            }
            if (FillBuffer() == 0)
                break;
        }
        size_t step = std::min<size_t>(nMax - done, m_nEnd - m_nCur);
        std::memcpy(d + done, m_buf.data() + m_nCur, step);
        m_nCur += step;
        done += static_cast<UINT>(step);
    }
    return done;
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    PutSlow(lpBuf, nMax);
}

CArchive& CArchive::operator<<(float f)
{
    // The bit pattern is copied into an integer so that PutLE can write it low byte first,
    // whatever the machine's own order.
    uint32_t bits;
    static_assert(sizeof bits == sizeof f, "float is 32-bit");
    std::memcpy(&bits, &f, sizeof bits);
    return PutLE(bits);
}

CArchive& CArchive::operator<<(double d)
{
    uint64_t bits;
    static_assert(sizeof bits == sizeof d, "double is 64-bit");
    std::memcpy(&bits, &d, sizeof bits);
    return PutLE(bits);
}

CArchive& CArchive::operator>>(float& f)
{
    uint32_t bits = GetLE<uint32_t>();
    std::memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    uint64_t bits = GetLE<uint64_t>();
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}

// Text lines.

void CArchive::WriteString(const char* lpsz)
{
    // Neither a length nor a terminator nor a line end is written; a line that ReadString is to
    // find needs its own '\n'. Null writes nothing.
    if (lpsz)
        Write(lpsz, static_cast<UINT>(std::strlen(lpsz)));
}

BOOL CArchive::ReadString(CString& rString)
{
    CheckOpen(true);
    std::string line;
    bool any = false;
    for (;;) {
        if (m_nCur == m_nEnd && FillBuffer() == 0)
            break;
        // Tells an empty line from the end of the file: "\n" gives an empty string and TRUE, no
        // bytes at all give FALSE. A last line without '\n' still counts.
        any = true;
        const BYTE* start = m_buf.data() + m_nCur;
        const BYTE* nl = static_cast<const BYTE*>(std::memchr(start, '\n', m_nEnd - m_nCur));
        if (nl) {
            line.append(reinterpret_cast<const char*>(start), static_cast<size_t>(nl - start));
            m_nCur += static_cast<size_t>(nl - start) + 1;
            // Tested on the collected line and not on the buffer, because '\r' may have come with
            // the previous filling.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            rString = CString(line);
            return TRUE;
        }
        line.append(reinterpret_cast<const char*>(start), m_nEnd - m_nCur);
        m_nCur = m_nEnd;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    rString = CString(line);
    return any ? TRUE : FALSE;
}

char* CArchive::ReadString(char* lpsz, UINT nMax)
{
    CheckOpen(true);
    if (!lpsz || nMax == 0)
        return nullptr;
    UINT n = 0;
    // Leaves room for the terminator. Unlike the CString form, this one keeps '\n' and '\r' in the
    // text. With nMax of 1 nothing is read, and the result is an empty text and a null return.
    while (n + 1 < nMax) {
        if (m_nCur == m_nEnd && FillBuffer() == 0)
            break;
        char ch = static_cast<char>(m_buf[m_nCur++]);
        lpsz[n++] = ch;
        if (ch == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n ? lpsz : nullptr;
}

// Counts.

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF is the escape for the long form, so it cannot be a short count: 65,534 takes two
    // bytes, 65,535 takes six.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF);
        *this << static_cast<uint32_t>(dwCount);
    }
}

DWORD CArchive::ReadCount()
{
    WORD w;
    *this >> w;
    if (w != 0xFFFF)
        return w;
    uint32_t dw;
    *this >> dw;
    return dw;
}

// Object references.

DWORD CArchive::NextIndex()
{
    // Classes and objects share this one counter, in storing and in loading alike.
    if (m_nMapCount > kMaxMapCount)
        Fail(CArchiveException::badIndex);
    return m_nMapCount++;
}

void CArchive::WriteTag(DWORD index, bool isClass)
{
    // Class 5 becomes 0x8005 and object 5 becomes 0x0005. From index 0x7FFF on, the escape word
    // comes first and the index follows in 32 bits.
    if (index < kBigObjectTag) {
        *this << static_cast<WORD>(isClass ? (kClassTag | index) : index);
    } else {
        *this << kBigObjectTag;
        *this << static_cast<uint32_t>(isClass ? (kBigClassTag | index) : index);
    }
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckOpen(false);
    // A schema of 0xFFFF marks a class that cannot be serialized; ReadNewClass refuses it too.
    if (!pClassRef || pClassRef->m_wSchema == 0xFFFF)
        Fail(CArchiveException::badClass);  // not a serializable class
    auto found = m_storeMap.find(pClassRef);
    if (found != m_storeMap.end()) {
        WriteTag(found->second, true);
        return;
    }
    size_t len = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag;
    *this << static_cast<WORD>(pClassRef->m_wSchema);
    *this << static_cast<WORD>(len);
    Write(pClassRef->m_lpszClassName, static_cast<UINT>(len));
    // The class takes its index here, ahead of its first object, which is the order in which
    // loading counts them.
    m_storeMap.emplace(pClassRef, NextIndex());
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckOpen(false);
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    // Objects are known by address alone. One deleted while storing goes on could lend its address
    // to another, which would then be written as a reference to the first.
    auto found = m_storeMap.find(pOb);
    if (found != m_storeMap.end()) {
        WriteTag(found->second, false);
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Entered before Serialize runs, so that an object reached again from within itself is written
    // as an index and does not recurse without end.
    m_storeMap.emplace(pOb, NextIndex());
    // Serialize is not const, but storing only reads the object.
    const_cast<CObject*>(pOb)->Serialize(*this);
}

void CArchive::MapObject(const CObject* pOb)
{
    if (!pOb)
        return;
    // Gives an object an index without writing anything, so the loading side must call this at the
    // same point of the sequence. The object belongs to the caller, hence it is entered as already
    // handed out.
    if (m_bLoading) {
        NextIndex();
        m_loadArray.push_back(LoadEntry{pOb->GetRuntimeClass(), const_cast<CObject*>(pOb), true, true});
    } else if (m_storeMap.find(pOb) == m_storeMap.end()) {
        m_storeMap.emplace(pOb, NextIndex());
    }
}

// The next tag as 32 bits: 0 null, the new-class marker kNewClassTag, a class
// index with kBigClassTag set, or an object index.
DWORD CArchive::ReadTag()
{
    WORD w;
    *this >> w;
    if (w == kNewClassTag)
        return kNewClassTag;
    if (w == kBigObjectTag) {
        uint32_t dw;
        *this >> dw;
        if (dw == kNewClassTag || (dw & ~kBigClassTag) == 0)
            Fail(CArchiveException::badIndex);
        return dw;
    }
    // Widens the short form: 0x8005 becomes 0x80000005, so callers test one class bit for both
    // forms.
    if (w & kClassTag)
        return kBigClassTag | (w & ~kClassTag);
    return w;
}

const CRuntimeClass* CArchive::ReadNewClass(UINT* pSchema)
{
    WORD schema;
    WORD len;
    *this >> schema >> len;
    // Checked before the name is read, because name has room for kMaxClassName characters and the
    // terminator.
    if (len == 0 || len > kMaxClassName)
        Fail(CArchiveException::badClass);
    char name[kMaxClassName + 1];
    Get(name, len);
    name[len] = '\0';
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    // The class must be registered, serializable and able to create objects, since ReadObjectFor
    // builds the instance from it.
    if (!cls || cls->m_wSchema == 0xFFFF || !cls->m_pfnCreateObject)
        Fail(CArchiveException::badClass);
    if (cls->m_wSchema != schema)
        Fail(CArchiveException::badSchema);
    NextIndex();
    m_loadArray.push_back(LoadEntry{cls, nullptr, false, false});
    if (pSchema)
        *pSchema = schema;
    return cls;
}

const CRuntimeClass* CArchive::ClassAt(DWORD index)
{
    // The slot must exist and hold a class; an object's index here means the data is damaged.
    if (index == 0 || index >= m_loadArray.size() || m_loadArray[index].bObject)
        Fail(CArchiveException::badIndex);
    return m_loadArray[index].pClass;
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema,
                                         DWORD* pObTag)
{
    CheckOpen(true);
    DWORD tag = ReadTag();
    const CRuntimeClass* cls;
    if (tag == kNewClassTag) {
        cls = ReadNewClass(pSchema);
    } else if (tag & kBigClassTag) {
        cls = ClassAt(tag & ~kBigClassTag);
        // A class seen before needs no stored schema: ReadNewClass accepted it only because the
        // two were equal.
        if (pSchema)
            *pSchema = cls->m_wSchema;
    } else {
        // A caller that passes no pObTag accepts a class and nothing else, as SerializeClass does.
        if (!pObTag)
            Fail(CArchiveException::badIndex);
        *pObTag = tag;
        return nullptr;
    }
    if (pClassRefRequested && !cls->IsDerivedFrom(pClassRefRequested))
        Fail(CArchiveException::badClass);
    return cls;
}

void CArchive::SerializeClass(const CRuntimeClass* pClassRef)
{
    if (IsStoring())
        WriteClass(pClassRef);
    else
        ReadClass(pClassRef);
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    return ReadObjectFor(pClassRefRequested, false);
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* pClassRefRequested)
{
    // An owning caller may get null or a new object, but not a reference to one read earlier,
    // which could otherwise end up with two owners.
    return ReadObjectFor(pClassRefRequested, true);
}

CObject* CArchive::ReadObjectFor(const CRuntimeClass* pClassRefRequested, bool bOwner)
{
    CheckOpen(true);
    UINT schema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* cls = ReadClass(pClassRefRequested, &schema, &obTag);
    if (!cls) {
        if (obTag == kNullTag)
            return nullptr;
        if (bOwner)
            Fail(CArchiveException::badIndex);
        // The pointer is null for class entries and for objects whose reading failed, so neither
        // can be returned.
        if (obTag >= m_loadArray.size() || !m_loadArray[obTag].pObject)
            Fail(CArchiveException::badIndex);
        LoadEntry& entry = m_loadArray[obTag];
        if (pClassRefRequested && !entry.pObject->IsKindOf(pClassRefRequested))
            Fail(CArchiveException::badClass);
        // Remembered for the catch block below: once someone holds the pointer, a failed read must
        // not delete the object.
        entry.bHandedOut = true;
        return entry.pObject;
    }

    CObject* pOb = cls->CreateObject();
    if (!pOb)
        Fail(CArchiveException::badClass);
    // Kept to tell in the catch block whether the entry was added at all; if NextIndex throws, the
    // array is still this long.
    size_t slot = m_loadArray.size();
    try {
        NextIndex();
        // Added before Serialize, like the entry made in WriteObject, so that references back to
        // this object resolve. In a fresh archive the first class has slot 1, its object slot 2,
        // and a second object of that class slot 3.
        m_loadArray.push_back(LoadEntry{cls, pOb, true, false});
        m_nObjectSchema = schema;
        pOb->Serialize(*this);
        m_nObjectSchema = static_cast<UINT>(-1);
    } catch (...) {
        // Nobody else holds the half-read object unless a reference inside it
        // pointed back at it; then it is left to them.
        // Later references to it, or to what it held, become bad indices
        // rather than dangling pointers.
        bool handedOut = slot < m_loadArray.size() && m_loadArray[slot].bHandedOut;
        for (size_t i = slot; i < m_loadArray.size(); ++i)
            m_loadArray[i].pObject = nullptr;
        if (!handedOut)
            delete pOb;
        throw;
    }
    return pOb;
}

// Free operators.

CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    // No class is asked for, so an object of any class is accepted.
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

static void WriteText(CArchive& ar, const char* text, size_t len)
{
    // The length grows with the text: 254 is one byte; 300 is 0xFF and a 16-bit 300; 65,535 is
    // 0xFF, 0xFFFF and a 32-bit length.
    if (len < 0xFF) {
        ar << static_cast<BYTE>(len);
    } else if (len < 0xFFFF) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(len);
    } else {
        if (len > 0xFFFFFFFFu)
            throw CArchiveException(CArchiveException::generic);
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<uint32_t>(len);
    }
    ar.Write(text, static_cast<UINT>(len));
}

CArchive& operator<<(CArchive& ar, const CString& string)
{
    WriteText(ar, string.c_str(), static_cast<size_t>(string.GetLength()));
    return ar;
}

CArchive& operator<<(CArchive& ar, const char* text)
{
    // Null is stored as a text of length 0 and so reads back as an empty string.
    WriteText(ar, text ? text : "", text ? std::strlen(text) : 0);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    BYTE b;
    ar >> b;
    uint32_t len = b;
    // Each length field is followed by a wider one only when it holds its largest value, the
    // reverse of WriteText.
    if (b == 0xFF) {
        WORD w;
        ar >> w;
        len = w;
        if (w == 0xFFFF)
            ar >> len;
    }
    std::string text;
    char chunk[kTextChunk];
    while (len > 0) {
        UINT step = static_cast<UINT>(std::min<uint32_t>(len, kTextChunk));
        if (ar.Read(chunk, step) != step)
            throw CArchiveException(CArchiveException::endOfFile,
                                    ar.GetFile() ? ar.GetFile()->GetFilePath().c_str() : nullptr);
        text.append(chunk, step);
        len -= step;
    }
    // Assigned only once the whole text has arrived, so a read that fails leaves the caller's
    // string unchanged.
    string = CString(text);
    return ar;
}
