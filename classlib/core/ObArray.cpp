/*
 * Saves and loads the arrays whose contents can be archived. Storing writes the count and then the
 * elements in index order; loading hands LoadElements a lambda that reads one element, and it
 * empties the array and appends. The two branches of each Serialize must agree on the layout,
 * since the count alone tells the loader where the elements end.
 */
#include "ObArray.h"

#include "Archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)

namespace {

// Loading appends element by element: a damaged count cannot make us allocate
// more than the archive really holds, and what was read before a failure stays
// in the array (owning containers then delete it).
template <class Array, class ReadOne>
void LoadElements(CArchive& ar, Array& array, ReadOne readOne)
{
    // Loading replaces the contents, where the maps add to theirs. Object pointers are dropped
    // here without deleting the objects.
    array.RemoveAll();
    DWORD count = ar.ReadCount();
    for (DWORD i = 0; i < count; ++i)
        array.Add(readOne());
}

}  // namespace

void CObArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (CObject* p : m_data)
            ar << p;
    } else {
        LoadElements(ar, *this, [&ar] { return ar.ReadObject(nullptr); });
    }
}

void CStringArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (const CString& s : m_data)
            ar << s;
    } else {
        LoadElements(ar, *this, [&ar] {
            CString s;
            ar >> s;
            return s;
        });
    }
}

void CWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (WORD w : m_data)
            ar << w;
    } else {
        LoadElements(ar, *this, [&ar] {
            WORD w;
            ar >> w;
            return w;
        });
    }
}

void CByteArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        // The bytes go out as one block but come back one at a time: three bytes are stored as the
        // count 3 and a 3-byte block. An empty vector's data() may be null, so nothing is written
        // then.
        if (!m_data.empty())
            ar.Write(m_data.data(), static_cast<UINT>(m_data.size()));
    } else {
        LoadElements(ar, *this, [&ar] {
            BYTE b;
            ar >> b;
            return b;
        });
    }
}

void CDWordArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        // The cast fixes the stored element at 32 bits whatever type DWORD is; loading reads the
        // same uint32_t before converting back.
        for (DWORD dw : m_data)
            ar << static_cast<uint32_t>(dw);
    } else {
        LoadElements(ar, *this, [&ar] {
            uint32_t dw;
            ar >> dw;
            return static_cast<DWORD>(dw);
        });
    }
}
